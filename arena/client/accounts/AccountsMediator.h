#pragma once
// The accounts room's answer to the others: it lends itself as the accounts port while it lives and
// hands each call to the screen of this room that owns it, when that screen is there.
#include <string>

#include "arena/client/kit/ports/AccountsPort.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class AccountsMediator : public platform::Component, public AccountsPort {
 public:
  // The game server of a local-network match: the test server on this machine.
  static constexpr const char* kLocalGameServerAddress = "127.0.0.1";

  bool TapToPlay() override;
  bool GameLobbyTakesBackKey() override;
  void CheckUsername() override;
  void LoginOnDisconnect() override;
  bool ServerStatusUpdate(const ServerStatusData& data) override;
  std::string LocalGameServerAddress() override { return kLocalGameServerAddress; }

 protected:
  void Initialise() override { _portLease = AccountsPort::Lend(this); }
  void OnDestroyed() override { _portLease = {}; }

 private:
  platform::Lease _portLease;
};
