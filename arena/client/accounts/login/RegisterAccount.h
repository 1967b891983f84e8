#pragma once
// The account-upgrade panel: turns the signed-in account (usually a guest bound to the device) into
// a registered one, by an e-mail address and a password added at the backend, or on iOS by linking
// the Game Center account. Afterwards the offline server marks the account registered, the client
// goes back to the title and signs in again by the new last login, which keeps the session ticket
// of a fresh sign-in and never the password.
#include <string>

#include "foundation/records/LoginMessage.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameBackend.h"
#include "platform/ui/InputField.h"

class RegisterAccount : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _email, _pwd, _pwd2;
  platform::Ref<platform::SceneObject> _register, _google, _ios, _return;
  platform::Ref<platform::SceneObject> _facebook, _or;
  bool isInitialize = false;

  platform::InputField* EmailField() const { return emailField.Get(); }
  void SetEmailField(platform::InputField* field) { emailField = field; }
  platform::InputField* PwdField() const { return pwdField.Get(); }
  void SetPwdField(platform::InputField* field) { pwdField = field; }
  platform::InputField* PwdField2() const { return pwdField2.Get(); }
  void SetPwdField2(platform::InputField* field) { pwdField2 = field; }

  void Init();
  // Register shows once the e-mail is given and both passwords are given and equal.
  void OnEndEdit(const std::string& text = {});
  void Close();
  void RegisterBackendAccount();
  void OnRegisterResult(const std::string& email, const std::string& password);
  void RegisterWithGoogle() {}
  void ForceLinkGoogleAccount() {}
  void OnRegisteredGoogleSuccess();
  void RegisterWithIOS();
  void LinkDeviceToGameCenter();
  void ForceLinkToGameCenter();
  void OnRegisteredGameCenterSuccess();
  void OnRegisteredSuccessfully();
  void OnBackendError(const platform::BackendError& error, LoginType loginType);
  void CancelForceLink();

  // What is wrong before anything is sent (the login screens' rules, and a valid user name, which
  // is the account's display name); empty when nothing is.
  static std::string Problem(const std::string& username, const std::string& email, const std::string& password);

 protected:
  void OnShown() override;

 private:
  void LinkGameCenter(bool force);
  platform::Ref<platform::InputField> emailField, pwdField, pwdField2;
};
