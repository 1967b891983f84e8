#pragma once
// The login signal and its command. Nothing in this build sends a login through it (the sign-in
// views do it themselves); its answers hand a backend login to the shell like every other sign-in.
#include <memory>

#include "foundation/records/LoginMessage.h"
#include "platform/binding/Command.h"
#include "platform/binding/Signal.h"
#include "platform/services/GameBackend.h"

class LoginCommand : public platform::Command {
 public:
  std::shared_ptr<::LoginMessage> LoginMessage;
  void SetPayload(const std::shared_ptr<::LoginMessage>& message) { LoginMessage = message; }
  void Execute() override;
  void OnSuccess(const platform::BackendLoginResult& result);
  void OnFail(const platform::BackendError& error);
};

class LoginSignal : public platform::Signal<std::shared_ptr<LoginMessage>> {};
