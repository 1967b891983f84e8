#pragma once
// The sign-ins of the developer's backend panel: by the device id, or by the platform's account
// and its one-time server code. They report progress as lines of the panel's status text and sign
// in at the backend only; nothing enters the lobby.
#include <string>

#include "platform/base/Ref.h"
#include "platform/services/GameBackend.h"

class SignInManager : public platform::Lifetimed {
 public:
  // The player id of the last login result.
  static inline std::string BackendId;
  static platform::BackendInfoRequest RequiredParams() { return platform::BackendInfoRequest::All(); }

  ~SignInManager() override = default;
  virtual void SignIn() = 0;
  virtual void SignOut() {}
  virtual void OnLoginResult(const platform::BackendLoginResult& result);
  virtual void LinkDevice() {}
  virtual void OnBackendError(const platform::BackendError& error);
};

class AndroidSignInManager : public SignInManager {
 public:
  void SignIn() override;
  void OnLoginResult(const platform::BackendLoginResult& result) override;
};

class GoogleSignInManager : public SignInManager {
 public:
  void Init();
  void SignIn() override;
  void LoginInWithGoogle();
  void OnAuthenticated(bool success, const std::string& message);
};

// Not offered by this build.
class GameCenterSignInManager : public SignInManager {
 public:
  void SignIn() override {}
};
class IOSSignInManager : public SignInManager {
 public:
  void SignIn() override {}
};
