#pragma once
// The login menu: three panels (choose an account, sign in to an existing one, create a new one)
// and a return button, and the router that a tap on the title runs: the last login decides whether
// the player is signed in again at once or chooses how.
#include <string>

#include "foundation/records/LoginMessage.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"

class LoginManagerView;

class ChooseAccountView : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> quickPlayObject, descriptionObject, existingAccountObject, newAccountObject;
  // Off the phones, where there is no guest quick play: play offline, without an account.
  platform::Ref<platform::SceneObject> offlineObject, offlineNoteObject;
  platform::Ref<LoginManagerView> LoginManagerView_;

  void Init(LoginManagerView* view);
  void OnQuickPlay();
  void OnPlayOffline();
  void OnExistingAccount();
  void OnNewAccount();
};

class ExistingAccountView : public platform::Component {
 public:
  platform::Ref<LoginManagerView> LoginManagerView_;
  platform::Ref<platform::SceneObject> usernameObject, passwordObject, loginObject, registerObject, orObject,
      googleObject, gameCenterObject, facebookObject;

  void Init(LoginManagerView* view);
  void OnLogin();
  void OnRegister();
  void OnGoogleSignIn();
  void OnGameCenterSignIn();
  void OnFacebookSignIn();

 protected:
  // Only the name of a remembered user-name login is filled in; the password never is.
  void OnShown() override;

 private:
  platform::InputField* Field(platform::SceneObject* object) const;
};

class CreateAccountView : public platform::Component {
 public:
  platform::Ref<platform::InputField> _emailField, _pwdField, _pwd2Field;
  platform::Ref<platform::Button> _createBtn;
  // Why the create button cannot be pressed yet; hidden once it can.
  platform::Ref<platform::Label> _reasonText;
  platform::Ref<LoginManagerView> LoginManagerView_;
  bool isInitialized = false;

  // What is wrong with an e-mail and password before anything is sent; empty when nothing is.
  static std::string Problem(const std::string& email, const std::string& password);

  void Init(LoginManagerView* view);
  // The create button can be pressed once the e-mail and both passwords are given and the passwords
  // match; until then it is greyed and the reason under the fields says what is missing.
  void OnEndEdit();
  // What keeps the create button from being pressed; empty when nothing does.
  std::string ReasonNotReady() const;
  void OnCreate();

 protected:
  void OnShown() override { OnEndEdit(); }

 private:
  void OnAccountCreated(const std::string& email, const std::string& password);
};

class LoginManagerView : public platform::View {
 public:
  static LoginManagerView* Instance() { return s_instance.Get(); }
#define LOGIN_WINDOW_MODE(X) X(Null, 0) X(ChooseAccount, 1) X(ExistingAccount, 2) X(NewAccount, 3)
  NAMED_MEMBER_ENUM(LoginWindowMode, int32_t, LOGIN_WINDOW_MODE)

  platform::Ref<ChooseAccountView> _chooseAcc;
  platform::Ref<ExistingAccountView> _existingAcc;
  platform::Ref<CreateAccountView> _newAcc;
  platform::Ref<platform::Button> _returnBtn;

  void Init();
  LoginWindowMode Mode() const { return mode; }
  void SetMode(LoginWindowMode value);
  void OnModeChanged();
  void OnReturnPressed();
  void LoginAs() { SetMode(LoginWindowMode::ChooseAccount); }

  // The router of the title's tap.
  void OnTapToPlay();

  void OnQuickPlayPressed();
  void OnExistingAccountPressed() { SetMode(LoginWindowMode::ExistingAccount); }
  void OnNewAccountPressed() { SetMode(LoginWindowMode::NewAccount); }
  void OnRegisterPressed() { SetMode(LoginWindowMode::NewAccount); }
  void OnLogin(const LoginMessage& message);
  void OnGoogleSignIn();
  void OnGameCenterSignIn();
  void OnSignIn();
  void OnFacebookSignIn();

 protected:
  // Registers at creation: the title's tap reaches the router while this menu is still hidden.
  void Initialise() override;
  void OnShown() override { SetMode(LoginWindowMode::ChooseAccount); }
  void OnHidden() override { SetMode(LoginWindowMode::Null); }
  void OnDestroyed() override;

 private:
  // A panel is shown instead of a sign-in: the title's loading pop-up has nothing to wait for.
  void ShowPanel(LoginWindowMode value);
  // A remembered user-name login signs in again by its ticket alone.
  void SignInAgain();
  bool _initialised = false;
  LoginWindowMode mode = LoginWindowMode::Null;
  static inline platform::SingleInstance<LoginManagerView> s_instance;
};

class LoginManagerMediator : public platform::MediatorOf<LoginManagerView> {
 public:
  static LoginManagerMediator* Instance() { return s_instance.Get(); }
  LoginManagerView* View() const { return GetView(); }

  void OnTapToPlay();
  void OnFailedToSignIn();
  void SetAutoLogin(bool value);

 protected:
  void OnRegister() override;
  void OnRemove() override;

 private:
  static inline platform::SingleInstance<LoginManagerMediator> s_instance;
};
