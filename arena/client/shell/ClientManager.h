#pragma once
// The arena client: its connection state and the signed-in player's backend id.
#include <string>

#include "foundation/Diagnostics.h"
#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"

class ClientManager : public platform::Component {
 public:
#define CLIENT_CONNECTION_STATE(X) X(Null, 0) X(Disconnected, 1) X(Connecting, 2) X(Authenticating, 3) X(Connected, 4)
  NAMED_MEMBER_ENUM(ConnectionState, int32_t, CLIENT_CONNECTION_STATE)

  static ClientManager* Instance() { return s_instance.Get(); }

  // The backend account id of the signed-in player (empty before the first sign-in).
  static inline std::string BackendId;
  ConnectionState StateOfConnection = ConnectionState::Null;
  bool IsLocalNetwork = false;
  std::string Username;

 protected:
  void Initialise() override {
    s_instance.Claim(this);
    Debugger::ConnectionState.Set(this, [this] { return std::string(EnumToString(StateOfConnection)); });
  }
  void OnDestroyed() override {
    s_instance.Release(this);
  }

 private:
  static inline platform::SingleInstance<ClientManager> s_instance;
};
