#pragma once
// The older login view of the authoring tool's scene: e-mail and password fields, a login button
// that signs nobody in, and a work-offline button that it presses itself on its first frame, so the
// tool's lobby opens at once. The first time it shows in a process it sends the last login along.
#include "arena/client/accounts/login/LoginCommand.h"
#include "arena/client/accounts/login/UsernameCheckView.h"
#include "platform/base/Ref.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

class LoginView : public platform::View {
 public:
  platform::Ref<platform::InputField> _userNameField, _passwordField;
  platform::Ref<platform::Toggle> _rememberMeToggle;
  platform::Ref<platform::Button> _loginButton, _registerButton, _quit, _aboutBtn, _workOfflineBtn;
  platform::Ref<platform::Label> emailCaption, passwordCaption, legalNoticeCaption;
  // The display-name prompt's manager, when the scene places one.
  platform::Ref<UsernameCheckViewManager> _usernameCheckViewManager;

  // True once per process: the first showing sends the last login.
  static inline bool autoLogin = true;
  static bool AutoLogin() { return std::exchange(autoLogin, false); }
  static void SetAutoLogin(bool value) { autoLogin = value; }

  std::string Password() const { return _passwordField ? _passwordField->Text() : std::string(); }
  bool Active() const { return Object()->ActiveSelf(); }
  void SetActive(bool value) { Object()->SetActive(value); }

  void Login();
  void WorkOffline();
  void Quit();
  void GoRegisterationMenu();
  void SetUpNewUser(const std::string& username, const std::string& password);
  void ErasePassword();
  // The client disconnected: an open display-name prompt closes.
  void OnDisconnect() {
    if (_usernameCheckViewManager) _usernameCheckViewManager->Close();
  }
  void CheckForUsername() {
    if (_usernameCheckViewManager) _usernameCheckViewManager->CheckUsername();
  }
  void RefreshFields() {}
  void TriggerRememberMe(platform::Toggle*) {}
  void OnRememberValueChanged(bool) {}

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnFirstFrame() override;
};

class LoginMediator : public platform::MediatorOf<LoginView> {
 public:
  static LoginMediator* Instance() { return s_instance.Get(); }
  LoginView* View() const { return GetView(); }
  void SetAutoLogin(bool value) { LoginView::SetAutoLogin(value); }
  void RefreshFields() {}

 protected:
  void OnRegister() override;
  void OnRemove() override;

 private:
  static inline platform::SingleInstance<LoginMediator> s_instance;
};
