#pragma once
// The sign-ins themselves: one view per way (user name or e-mail with password, the device as a
// guest, the platform's account) behind one manager, the single entry of the login screens. Every
// way that succeeds ends in SignInView::OnLoginResult, which remembers the login (its kind, and the
// backend's session ticket in the encrypted store; never a password) and hands the result to the
// shell, which enters the lobby. Answers that arrive after a view is gone are dropped.
#include <memory>
#include <string>

#include "arena/client/accounts/login/SignInManager.h"
#include "foundation/records/LoginMessage.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameBackend.h"

class SignInView : public platform::Component {
 public:
  ::LoginType LoginType = ::LoginType::Normal;

  virtual void Init() = 0;
  virtual void SignIn() = 0;
  virtual void SignOut() {}
  virtual void OnLoginResult(const platform::BackendLoginResult& result);
  // A refused sign-in: the loading pop-up closes and the player is told why; nobody is signed in.
  virtual void OnBackendError(const platform::BackendError& error);
  virtual void LinkDevice() {}

 protected:
  // The loading pop-up while the backend answers.
  static void ShowLoading();
};

// The user name or e-mail and password, checked by the backend; remembered only once it succeeded.
class NormalSignInView : public SignInView {
 public:
  // What the last sign-in was asked with (the password is dropped once the answer came).
  std::string Email;

  void Init() override { LoginType = ::LoginType::Normal; }
  void SignIn() override {}
  void SignIn(const LoginMessage& message);
  void OnLoginResult(const platform::BackendLoginResult& result) override;
  void OnBackendError(const platform::BackendError& error) override;
};

// The device as a guest account, by its id (created when missing; a new account is linked to the
// device first). `checksLoggedIn`: a phone's view does nothing while a player is signed in.
class DeviceSignInView : public SignInView {
 public:
  bool checksLoggedIn = false;
  bool showsLoading = true;

  void Init() override { LoginType = ::LoginType::Device; }
  void SignIn() override;
  void OnLoginResult(const platform::BackendLoginResult& result) override;
};
class AndroidDeviceSignInView : public DeviceSignInView {
 public:
  AndroidDeviceSignInView() { checksLoggedIn = true; }
};
class IOSDeviceSignInView : public DeviceSignInView {
 public:
  IOSDeviceSignInView() {
    checksLoggedIn = true;
    showsLoading = false;
  }
};

// The platform's account: the platform signs its user in, then the backend by the platform's
// one-time server code; remembered as a Google login.
class GoogleSignInView : public SignInView {
 public:
  void Init() override { LoginType = ::LoginType::Google; }
  void SignIn() override;
  void LoginInWithGoogle();
};

// Game Center is not offered by this build: a press only closes the loading pop-up.
class GameCenterSignInView : public SignInView {
 public:
  void Init() override {}
  void SignIn() override;
};

class SignInViewManager : public platform::Component {
 public:
  static SignInViewManager* Instance() { return s_instance.Get(); }

  platform::Ref<SignInView> SignInView_;
  platform::Ref<SignInView> DeviceSignInView_;
  platform::Ref<NormalSignInView> NormalSignInView_;

  static bool IsAuthenticated();
  static platform::BackendInfoRequest RequiredParams() { return platform::BackendInfoRequest::All(); }

  void SignIn();
  void QuickPlay();
  // Checks the e-mail and password before anything is sent.
  void NormalSignIn(const LoginMessage& message);
  void SignOut();
  // No social sign-in in this build: the loading pop-up closes.
  void SignInFacebook();

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  // The developer panel's sign-in in progress (a new press replaces it).
  std::unique_ptr<SignInManager> _panelSignIn;
  static inline platform::SingleInstance<SignInViewManager> s_instance;
};

// A sign-in button: shown only where its way exists, and on its first frame it signs in again by
// itself when the last login was of its kind.
class SignInButton : public platform::Component {
 public:
  ::LoginType LoginType = ::LoginType::Normal;
  bool IsVisible = false;
  bool isInit = false;

  void Init();
  void InitButton();
  virtual void OnPressed() = 0;
  virtual void CheckIfVisible() = 0;
  virtual void CheckLastLogin();

 protected:
  void OnFirstFrame() override;
};

class AppleSignInButton : public SignInButton {
 public:
  void OnPressed() override;
  void CheckIfVisible() override;
};
class GoogleSignInButton : public SignInButton {
 public:
  void OnPressed() override;
  void CheckIfVisible() override;
};
// Social sign-in is not offered by this build: a press closes the loading pop-up.
class FacebookSignInButton : public SignInButton {
 public:
  void OnPressed() override;
  void CheckIfVisible() override {
    LoginType = ::LoginType::Facebook;
    IsVisible = true;
  }
};
