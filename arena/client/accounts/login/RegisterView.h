#pragma once
// The registration form (menu Register): a user name, an e-mail address twice and a password twice,
// page by page, then the terms. Each field is checked when its editing ends; the user name and the
// e-mail address are asked of the backend's availability query. Next shows only while every field
// of the page is valid, Register only on the terms page while the terms are accepted.
#include <memory>
#include <string>
#include <vector>

#include "arena/client/accounts/login/RegisterInputField.h"
#include "platform/base/Ref.h"
#include "platform/binding/Command.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/Signal.h"
#include "platform/binding/View.h"
#include "platform/services/GameBackend.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace platform {
class CommandBinder;
class MediationBinder;
}  // namespace platform

// Marks the objects of the terms page; the first toggle under one is the terms toggle.
class TermsField : public platform::Component {};

// What the form would send, for callers that want it as one record (nothing here asks for it).
struct RegisterMessage {
  std::string username;
  std::string email;
  std::string password;
};

struct RegisterViewPage {
  std::string PageTitle;
  std::vector<platform::Ref<platform::SceneObject>> ObjectsToShow;
  void SetActive(bool value);
  // No object of the page carries an invalid field.
  bool IsValid() const;
};

class RegisterUserCommand;
class CheckUserNameAvailableSignal : public platform::Signal<platform::Ref<RegisterInputField>> {};
class CheckEmailAvailableSignal : public platform::Signal<platform::Ref<RegisterInputField>> {};
class RegisterUserSignal : public platform::Signal<std::shared_ptr<RegisterUserCommand>> {};

class RegisterView : public platform::View {
 public:
  platform::Ref<platform::SceneObject> _buttonRegister, _buttonPrevious, _buttonNext;
  platform::Ref<platform::Button> _termsLinkBtn;
  platform::Ref<platform::Label> _WindowTitle;
  std::vector<RegisterViewPage> Pages;
  std::vector<platform::Ref<RegisterInputField>> RegisterInputFields;
  platform::Ref<platform::Toggle> TermsConditionsToggle;

  int32_t CurrentPageIndex() const { return currentIndex; }
  void SetCurrentPageIndex(int32_t value);
  bool IsCurrentPageValid() const;
  void OnClickNext() { SetCurrentPageIndex(currentIndex + 1); }
  void OnClickPrevious() { SetCurrentPageIndex(currentIndex - 1); }
  void OnValueChanged(RegisterInputField* field);
  void OnEndEdit(RegisterInputField* field) { ValidateField(field); }
  void ValidateField(RegisterInputField* field);
  void SetFieldValid(RegisterInputField* field);
  void SendRegisterUserRequest();
  void ToggleTermsCondition(bool value);
  void GoToTerms();
  void ClearAll();
  void Refresh();
  RegisterMessage GetNewUserInfo() const;
  RegisterInputField* Field(int32_t index) const;

  bool UsernameValid() const { return usernameValid; }
  void SetUsernameValid(bool value) { usernameValid = value; }
  bool PasswordValid() const { return passwordValid; }
  void SetPasswordValid(bool value) { passwordValid = value; }
  bool EmailValid() const { return emailValid; }
  void SetEmailValid(bool value) { emailValid = value; }
  bool IsInitialized() const { return isInitialized; }
  void SetIsInitialized(bool value) { isInitialized = value; }

  static bool IsValidEmail(const std::string& email);

 protected:
  void Initialise() override;
  void OnShown() override { Refresh(); }
  void OnHidden() override { ClearAll(); }

 private:
  void ShowNext();
  int32_t currentIndex = 0;
  bool usernameValid = false, passwordValid = false, emailValid = false, isInitialized = false;
};

class RegisterMediator : public platform::MediatorOf<RegisterView> {
 public:
  static RegisterMediator* Instance() { return s_instance.Get(); }
  RegisterView* View() const { return GetView(); }
  void SetFieldValid(RegisterInputField* field);
  void OnUserCreated();
  void OnFailedToCreateUser();
  // What the form holds: the user name, the e-mail and the password as typed.
  std::string Username() const;
  std::string Email() const;
  std::string Password() const;

 protected:
  void OnRegister() override;
  void OnRemove() override;

 private:
  static inline platform::SingleInstance<RegisterMediator> s_instance;
};

// The availability probes: a cached answer at once, else the backend's availability query. Only
// "free" or "taken" (or a malformed value) is remembered; a failed query is not, so it is asked again.
class CheckUserNameAvailableCommand : public platform::Command {
 public:
  platform::Ref<RegisterInputField> Field;
  void SetPayload(const platform::Ref<RegisterInputField>& field) { Field = field; }
  void Execute() override;
};

class CheckEmailAvailableCommand : public platform::Command {
 public:
  platform::Ref<RegisterInputField> Field;
  void SetPayload(const platform::Ref<RegisterInputField>& field) { Field = field; }
  void Execute() override;
};

class RegisterUserCommand : public platform::Command {
 public:
  void Execute() override;
};

// A text of the registration screens' own file ("Setup/LoginRegisterTexts").
std::string RegisterText(const std::string& key);

// The form's signals, commands and mediator in a context.
void BindRegisterRequests(platform::CommandBinder& commands, platform::MediationBinder& mediation);
