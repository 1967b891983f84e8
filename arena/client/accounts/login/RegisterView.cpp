/*
 * Runs a paged sign-up form and the requests behind it. Initialise groups the input fields into
 * four pages, and SetCurrentPageIndex moves between them, offering Next or Register depending on
 * the page and on what has been filled in. ValidateField settles lengths, formats and matches
 * locally, then dispatches signals for name and email, whose commands ask the backend. Their
 * answers come back through RegisterMediator::Instance() to SetFieldValid, which updates the
 * paired field and the Next button. The field itself carries the shared state: its valid flag, its
 * error and the cached answers that spare a repeated query. Registration reads the values through
 * the same mediator, so the mediator must be registered before that command runs.
 */
#include "arena/client/accounts/login/RegisterView.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/login/CreateAccountRules.h"
#include "arena/client/accounts/login/LoginView.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/WordChecker.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/binding/CommandBinder.h"
#include "platform/binding/MediationBinder.h"
#include "platform/render/RichText.h"
#include "platform/services/Links.h"

using platform::Log;
using Type = RegisterInputField::RegisterFieldType;

namespace {

std::string Text(StringValueType key) { return GameStringPool::GetString(key); }

std::string Lower(const std::string& text) { return WordChecker::ToLower(text); }

bool EqualIgnoringCase(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

// Counts characters of the trimmed text, so whitespace that trimming removes does not help a value
// reach a minimum or push it over a maximum.
int32_t Length(const std::string& text) {
  return static_cast<int32_t>(CreateAccountRules::CharacterCount(RegisterInputField::Trimmed(text)));
}

// Pairs with HideLoading: both outcomes of a backend call start by hiding the pop-up, and a new
// callback must do the same or the pop-up is not closed from here. Without a PopUpSubHandler these
// helpers do nothing.
void ShowLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(8.f, false);
}

void HideLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
}

void ClosePopUp() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ClosePopUpWindow();
}

// A probe's value made valid: through the form's mediator, or the field's own form without one.
void MarkFree(RegisterInputField& field) {
  // The two routes through a form also compare the email with its confirmation and refresh Next.
  // The last route sets the flag alone.
  if (RegisterMediator* mediator = RegisterMediator::Instance())
    mediator->SetFieldValid(&field);
  else if (field.RegisterView)
    field.RegisterView->SetFieldValid(&field);
  else
    field.SetIsValid(true);
}

// A value the backend found unusable: shown, and remembered so it is not asked again.
void MarkUnusable(RegisterInputField& field, StringValueType error) {
  field.SetIsValid(false);
  field.SetError(Text(error));
  // The message is cached with the value because the same value can fail for different reasons,
  // such as profanity or a name already taken, and AnsweredFromCache has to show the right one
  // again.
  field.CachedErrorValue = Text(error);
  field.CachedInvalidValue = field.Value();
}

// The query failed (the backend is down, a timeout): shown, not remembered.
void MarkUnchecked(RegisterInputField& field) {
  field.SetIsValid(false);
  // The cache members stay untouched, so validating the same text again sends a new query instead
  // of repeating this message.
  field.SetError(RegisterText("REGISTER_CHECK_FAILED"));
}

// The steps both probes share: true when a cached answer settled it.
bool AnsweredFromCache(RegisterInputField& field, bool logCachedValid) {
  // An empty value never counts as a hit, since it would equal a cache string that has not been
  // filled yet.
  const std::string value = field.Value();
  if (!value.empty() && field.LastValid == value) {
    // A cached hit still goes through MarkFree rather than just returning, so the confirmation is
    // compared again and Next follows the current state.
    MarkFree(field);
    if (logCachedValid) Log::Debug("Cached valid");
    return true;
  }
  if (!value.empty() && field.CachedInvalidValue == value) {
    field.SetIsValid(false);
    field.SetError(field.CachedErrorValue);
    return true;
  }
  return false;
}

}  // namespace

// --- pages ------------------------------------------------------------------------------------

void RegisterViewPage::SetActive(bool value) {
  for (auto& o : ObjectsToShow)
    if (o) o->SetActive(value);
}

// Objects without an input field, and empty references, do not count against the page. A page
// holding just a toggle and a button is therefore valid, while the email page needs both of its
// fields valid.
bool RegisterViewPage::IsValid() const {
  for (const auto& o : ObjectsToShow) {
    if (!o) continue;
    if (auto* field = o->GetComponent<RegisterInputField>(); field && !field->IsValid()) return false;
  }
  return true;
}

// --- the form ---------------------------------------------------------------------------------

bool RegisterView::IsValidEmail(const std::string& email) { return CreateAccountRules::IsValidEmail(email); }

// Gives null for an index outside the collected fields, so callers can cope with an incomplete
// form. With five fields, 4 is the last usable index and 5 gives null.
RegisterInputField* RegisterView::Field(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < RegisterInputFields.size() ? RegisterInputFields[index].Get()
                                                                              : nullptr;
}

// The order matters: fields are collected first, then given their type, then placed on pages by
// index, and the first page is selected last because that needs the finished page list.
void RegisterView::Initialise() {
  View::Initialise();
  Log::Debug("Register awakes");
  auto bind = [this](const platform::Ref<platform::SceneObject>& holder, auto method) {
    if (!holder) return;
    if (auto* button = holder->GetComponentInChildren<platform::Button>(true))
      button->onClick.Add(this, [this, method] { (this->*method)(); });
  };
  // Register starts hidden and appears once the terms page is reached with the toggle on.
  if (_buttonRegister) _buttonRegister->SetActive(false);
  if (_buttonPrevious) _buttonPrevious->SetActive(true);
  if (_buttonNext) _buttonNext->SetActive(true);
  bind(_buttonRegister, &RegisterView::SendRegisterUserRequest);
  bind(_buttonNext, &RegisterView::OnClickNext);
  bind(_buttonPrevious, &RegisterView::OnClickPrevious);

  RegisterInputFields.clear();
  for (RegisterInputField* field : Object()->GetComponentsInChildren<RegisterInputField>(true))
    RegisterInputFields.emplace_back(field);
  if (_termsLinkBtn) _termsLinkBtn->onClick.Add(this, [this] { GoToTerms(); });
  // A field's position decides its type, so the search must return them as name, email, email
  // confirmation, password, password confirmation. The rest of the form relies on the same
  // numbers, for example Field(3) for the password; adding or moving a field means changing the
  // enum, the pages and those indices together.
  for (size_t i = 0; i < RegisterInputFields.size(); ++i)
    RegisterInputFields[i]->Init(static_cast<Type>(static_cast<int32_t>(i)), this);

  // Wraps a missing field as an empty reference, which the page methods skip, so the page still
  // exists and the page numbers do not shift.
  auto objectOf = [this](int32_t index) {
    RegisterInputField* field = Field(index);
    return platform::Ref<platform::SceneObject>(field ? field->Object() : nullptr);
  };
  Pages.clear();
  Pages.push_back({Text(StringValueType::USERNAME), {objectOf(0)}});
  Pages.push_back({Text(StringValueType::EMAIL), {objectOf(1), objectOf(2)}});
  Pages.push_back({Text(StringValueType::PASSWORD), {objectOf(3), objectOf(4)}});
  RegisterViewPage terms{Text(StringValueType::TERMS_CONDITIONS), {}};
  for (TermsField* marker : Object()->GetComponentsInChildren<TermsField>(true)) {
    terms.ObjectsToShow.emplace_back(marker->Object());
    if (auto* toggle = marker->Object()->GetComponentInChildren<platform::Toggle>(true)) {
      TermsConditionsToggle = toggle;
      toggle->onValueChanged.Add(this, [this](bool on) { ToggleTermsCondition(on); });
      // Unticked without notifying, so ToggleTermsCondition does not run during set-up.
      toggle->SetIsOnWithoutNotify(false);
    }
  }
  // Register belongs to the terms page so that leaving the page hides it along with the terms.
  terms.ObjectsToShow.push_back(_buttonRegister);
  Pages.push_back(std::move(terms));
  isInitialized = true;
  SetCurrentPageIndex(0);
}

// Accepts any index. A negative one leaves the form, and one past the end is stepped down to the
// last page: with four pages, 5 becomes 4, then 3.
void RegisterView::SetCurrentPageIndex(int32_t value) {
  currentIndex = value;
  if (value < 0) {
    // The index is reset before leaving, so it stays usable for Pages. This branch does not switch
    // any page objects; they keep their state until a call with an index of zero or more.
    currentIndex = 0;
    ShellPort::Get().GoToPreviousMenu();
    return;
  }
  if (Pages.empty()) return;
  if (static_cast<size_t>(value) >= Pages.size()) return SetCurrentPageIndex(value - 1);
  // The other pages are hidden before the current one is shown, so an object listed on two pages
  // would end up visible.
  for (size_t i = 0; i < Pages.size(); ++i)
    if (static_cast<int32_t>(i) != currentIndex) Pages[i].SetActive(false);
  Pages[currentIndex].SetActive(true);
  if (_WindowTitle) _WindowTitle->SetText(Pages[currentIndex].PageTitle);
  if (static_cast<size_t>(currentIndex) == Pages.size() - 1) {
    if (_buttonNext) _buttonNext->SetActive(false);
    // Must come after the page's SetActive(true), which has just shown Register as one of the
    // page's objects. This line hides it again unless the terms are ticked.
    if (_buttonRegister) _buttonRegister->SetActive(TermsConditionsToggle && TermsConditionsToggle->IsOn());
    return;
  }
  // A page that is already valid, such as one returned to after being filled in, offers Next at
  // once. An unfinished page waits for ShowNext.
  const bool valid = Pages[currentIndex].IsValid();
  if (valid)
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("bubble", 1.f);
  if (_buttonNext) _buttonNext->SetActive(valid);
}

bool RegisterView::IsCurrentPageValid() const {
  return currentIndex >= 0 && static_cast<size_t>(currentIndex) < Pages.size() && Pages[currentIndex].IsValid();
}

void RegisterView::ShowNext() {
  // The terms page has no Next.
  if (static_cast<size_t>(currentIndex) + 1 >= Pages.size()) return;
  // Called after edits, validation and backend answers, so Next follows the page now open even
  // when the answer concerns a field on another page.
  if (_buttonNext) _buttonNext->SetActive(IsCurrentPageValid());
}

// Clears the errors of both fields in a pair, because a mismatch message may sit on the field that
// is not being edited. Valid flags are not changed directly here; ValidateField and the backend
// answers do that.
void RegisterView::OnValueChanged(RegisterInputField* field) {
  if (!field) return;
  if (field->Type == Type::Email || field->Type == Type::EmailConfirm) {
    for (int32_t i : {1, 2})
      if (RegisterInputField* f = Field(i)) f->SetError({});
  } else if (field->Type == Type::Password || field->Type == Type::PasswordConfirm) {
    for (int32_t i : {3, 4})
      if (RegisterInputField* f = Field(i)) f->SetError({});
  }
  ShowNext();
}

// Checks one field and writes the result to it, and sometimes to its partner. Name and email are
// not marked valid here when they pass: that waits for the dispatched check, which may be answered
// from the cache or later by the backend. Lengths equal to either limit are accepted.
void RegisterView::ValidateField(RegisterInputField* field) {
  if (!field) return;
  const std::string value = field->Value();
  RegisterInputField* email = Field(1);
  RegisterInputField* password = Field(3);
  RegisterInputField* passwordConfirm = Field(4);
  const int32_t min = GameSpecs::PASSWORD_MIN_LIMIT, max = GameSpecs::PASSWORD_MAX_LIMIT;
  switch (field->Type) {
    case Type::Username:
      if (Length(value) > GameSpecs::USERNAME_MAX_LIMIT)
        field->SetError(Text(StringValueType::ERROR_USERNAME_TOO_LONG));
      else if (Length(value) < GameSpecs::USERNAME_MIN_LIMIT)
        field->SetError(Text(StringValueType::ERROR_USERNAME_TOO_SHORT));
      else if (auto* signal = Get<CheckUserNameAvailableSignal>())
        signal->Dispatch(platform::Ref<RegisterInputField>(field));
      break;
    case Type::Email:
      if (IsValidEmail(value)) {
        if (auto* signal = Get<CheckEmailAvailableSignal>()) signal->Dispatch(platform::Ref<RegisterInputField>(field));
      } else {
        field->SetError(Text(StringValueType::ERROR_EMAIL_FORMAT));
        field->SetIsValid(false);
      }
      break;
    case Type::EmailConfirm:
      if (!IsValidEmail(value)) {
        field->SetError(Text(StringValueType::ERROR_EMAIL_FORMAT));
        field->SetIsValid(false);
      } else if (email && EqualIgnoringCase(value, email->Value())) {
        // The confirmation needs no query of its own, as it matches the email apart from letter
        // case. The check is dispatched for the email field instead, and a cached answer can
        // settle it without another request.
        SetFieldValid(field);
        if (auto* signal = Get<CheckEmailAvailableSignal>()) signal->Dispatch(platform::Ref<RegisterInputField>(email));
      } else {
        field->SetError(Text(StringValueType::ERROR_EMAIL_NO_MATCH));
      }
      break;
    // Passwords compare exactly: a confirmation that differs only in letter case is a typing slip.
    case Type::Password:
      if (Length(value) > max)
        field->SetError(Text(StringValueType::ERROR_PASSWORD_TOO_LONG));
      else if (Length(value) < min)
        field->SetError(Text(StringValueType::ERROR_PASSWORD_TOO_SHORT));
      else {
        SetFieldValid(field);
        // Changing the password after confirming it makes the earlier comparison stale, so it is
        // repeated here. An empty confirmation is left alone, so no mismatch is shown before the
        // user has typed one.
        if (passwordConfirm && !passwordConfirm->Value().empty()) {
          if (passwordConfirm->Value() == value)
            SetFieldValid(passwordConfirm);
          else
            passwordConfirm->SetError(Text(StringValueType::ERROR_PASSWORDS_NO_MATCH));
        }
      }
      break;
    case Type::PasswordConfirm: {
      if (!password) break;
      // The length is taken from the password, not the confirmation, and length errors land on the
      // password field. Two identical entries that are too short thus report the length rather
      // than count as a match.
      const int32_t length = Length(password->Value());
      if (length > max) {
        password->SetError(Text(StringValueType::ERROR_PASSWORD_TOO_LONG));
        password->SetIsValid(false);
      } else if (length < min) {
        password->SetError(Text(StringValueType::ERROR_PASSWORD_TOO_SHORT));
        password->SetIsValid(false);
      } else if (password->Value() == value) {
        // A match marks both fields valid, since the page needs both before Next appears.
        SetFieldValid(password);
        SetFieldValid(field);
      } else {
        field->SetError(Text(StringValueType::ERROR_PASSWORDS_NO_MATCH));
      }
      break;
    }
  }
  ShowNext();
}

// Marks a field valid and refreshes Next. For an email it first compares a filled-in confirmation,
// so an answer that arrives after both were typed settles the pair. The call for the confirmation
// goes no deeper, because its type is not Email.
void RegisterView::SetFieldValid(RegisterInputField* field) {
  if (!field) return;
  RegisterInputField* confirm = Field(2);
  if (field->Type == Type::Email && confirm && !confirm->Value().empty()) {
    if (EqualIgnoringCase(field->Value(), confirm->Value()))
      SetFieldValid(confirm);
    else
      confirm->SetError(Text(StringValueType::ERROR_EMAIL_NO_MATCH));
  }
  field->SetIsValid(true);
  ShowNext();
}

// Carries no form values: the command reads them from the mediator when it executes. Nothing is
// validated again here, so the gate is the visibility of Register, reached through valid pages and
// the ticked terms.
void RegisterView::SendRegisterUserRequest() {
  Log::Debug("Try to register");
  if (auto* signal = Get<RegisterUserSignal>()) signal->Dispatch(std::make_shared<RegisterUserCommand>());
}

void RegisterView::ToggleTermsCondition(bool value) {
  if (_buttonRegister) _buttonRegister->SetActive(value);
}

void RegisterView::GoToTerms() { platform::Links::Instance().OpenUrl(platform::BuildSettings::Get().Text("Links.Terms")); }

void RegisterView::Refresh() {
  for (auto& field : RegisterInputFields)
    if (field) field->Refresh();
  if (_buttonPrevious) _buttonPrevious->SetActive(true);
  if (_buttonRegister)
    if (auto* label = _buttonRegister->GetComponentInChildren<platform::Label>(true))
      label->SetText(Text(StringValueType::REGISTER));
  if (TermsConditionsToggle)
    if (auto* label = TermsConditionsToggle->Object()->GetComponentInChildren<platform::Label>(true))
      label->SetText(Text(StringValueType::ACCEPT_TERMS_CONDITIONS));
}

// Empties the form and returns to the name page. The toggle is reset without notifying, so its
// handler does not touch Register.
void RegisterView::ClearAll() {
  SetCurrentPageIndex(0);
  for (auto& field : RegisterInputFields)
    if (field) field->Clear();
  if (TermsConditionsToggle) TermsConditionsToggle->SetIsOnWithoutNotify(false);
  // Selected a second time because the first call judged the page by its old contents. Now that
  // the fields are cleared, Next is worked out from the empty ones.
  if (!Pages.empty()) SetCurrentPageIndex(0);
}

// Lowercases the name but passes email and password as typed. Missing fields give empty strings.
RegisterMessage RegisterView::GetNewUserInfo() const {
  RegisterInputField* name = Field(0);
  RegisterInputField* email = Field(1);
  RegisterInputField* password = Field(3);
  return {name ? Lower(name->Value()) : std::string(), email ? email->Value() : std::string(),
          password ? password->Value() : std::string()};
}

// --- its mediator -----------------------------------------------------------------------------

void RegisterMediator::OnRegister() { s_instance.Claim(this); }
// From here on Instance() may give null, which is why the commands look the mediator up at each
// use and check it instead of keeping a pointer.
void RegisterMediator::OnRemove() { s_instance.Release(this); }

void RegisterMediator::SetFieldValid(RegisterInputField* field) {
  if (RegisterView* view = View()) view->SetFieldValid(field);
}

// Refreshes the login fields before leaving, then uses page -1, which resets the index and goes to
// the previous menu.
void RegisterMediator::OnUserCreated() {
  if (LoginMediator* login = LoginMediator::Instance()) login->RefreshFields();
  if (RegisterView* view = View()) view->SetCurrentPageIndex(-1);
}

void RegisterMediator::OnFailedToCreateUser() {
  if (RegisterView* view = View()) view->SetCurrentPageIndex(-1);
}

// This and the two getters below give an empty string when the view or field is missing, so a
// caller cannot tell that from an empty input. They use indices 0, 1 and 3, skipping the
// confirmations.
std::string RegisterMediator::Username() const {
  RegisterInputField* field = View() ? View()->Field(0) : nullptr;
  return field ? field->Value() : std::string();
}
std::string RegisterMediator::Email() const {
  RegisterInputField* field = View() ? View()->Field(1) : nullptr;
  return field ? field->Value() : std::string();
}
std::string RegisterMediator::Password() const {
  RegisterInputField* field = View() ? View()->Field(3) : nullptr;
  return field ? field->Value() : std::string();
}

// --- the commands -----------------------------------------------------------------------------

void CheckUserNameAvailableCommand::Execute() {
  Log::Debug("Check username");
  if (!Field) return;
  RegisterInputField& field = *Field;
  // Cached answers and the word check come before the loading pop-up and Retain, so a locally
  // settled name shows no pop-up and leaves nothing to release.
  if (AnsweredFromCache(field, true)) return;
  if (WordChecker* words = WordChecker::Instance(); words && words->ContainsBadWords(field.Value())) {
    MarkUnusable(field, StringValueType::ERROR_PROFANITY_CHECK);
    return;
  }
  ShowLoading();
  // Keeps the command alive until the backend answers, as both callbacks use it through this.
  // Retaining before the call also covers an answer delivered at once. Each callback calls Release
  // last, after its final use of Field.
  Retain();
  platform::GameBackend::Instance().IsUsernameAvailable(
      field.Value(),
      {this, [this](const bool& free) {
         HideLoading();
         Log::Debug(free ? "fail result" : "success result");
         if (Field) {
           if (free)
             MarkFree(*Field);
           else
             MarkUnusable(*Field, StringValueType::ERROR_USERNAME_ALREADY_EXISTS);
         }
         Release();
       }},
      {this, [this](const platform::BackendError& error) {
         HideLoading();
         Log::Debug("Check username: " + error.ErrorName());
         if (Field) {
           // InvalidParams is a verdict on the name itself, so it is cached with the value. Other
           // errors say nothing about the name and leave it open to another try.
           if (error.Error == platform::BackendErrorCode::InvalidParams)
             MarkUnusable(*Field, StringValueType::ERROR_USERNAME_NOT_VALID);
           else
             MarkUnchecked(*Field);
         }
         Release();
       }});
}

// Follows the same steps as the name check without the word check. The field may be gone when the
// answer arrives, so both callbacks test it again but still hide the pop-up and release the
// command.
void CheckEmailAvailableCommand::Execute() {
  if (!Field) return;
  RegisterInputField& field = *Field;
  Log::Debug("Checking email: " + field.Value());
  if (AnsweredFromCache(field, false)) return;
  ShowLoading();
  Retain();
  platform::GameBackend::Instance().IsEmailAvailable(
      field.Value(),
      {this, [this](const bool& free) {
         HideLoading();
         if (Field) {
           if (free)
             MarkFree(*Field);
           else
             MarkUnusable(*Field, StringValueType::ERROR_EMAIL_ALREADY_EXISTS);
         }
         Release();
       }},
      {this, [this](const platform::BackendError& error) {
         HideLoading();
         Log::Debug("Error: " + error.ErrorName() + " " + error.ErrorDetails);
         if (Field) {
           if (error.Error == platform::BackendErrorCode::InvalidParams)
             MarkUnusable(*Field, StringValueType::ERROR_EMAIL_FORMAT);
           else
             MarkUnchecked(*Field);
         }
         Release();
       }});
}

void RegisterUserCommand::Execute() {
  RegisterMediator* mediator = RegisterMediator::Instance();
  // Returns before the pop-up is shown and before Retain, so there is nothing to undo.
  if (!mediator) {
    Log::Warning("Registration: the form is not registered");
    return;
  }
  ShowLoading();
  platform::BackendRegisterRequest request;
  request.Username = mediator->Username();
  request.Email = mediator->Email();
  request.Password = mediator->Password();
  // The display name starts out equal to the username.
  request.DisplayName = request.Username;
  const std::string titleId = platform::BuildSettings::Get().Text("Backend.TitleId");
  // Never the password.
  Log::Debug("Register user: " + request.Username + " " + request.Email + " title " + titleId + " display name " +
             request.DisplayName);
  Retain();
  platform::GameBackend::Instance().RegisterUser(
      request,
      {this, [this, name = request.Username](const platform::BackendRegisterResult& result) {
         // The name is captured by value and the success pop-up waits half a second, by which time
         // this command may be gone. The delayed step therefore uses no member of it and looks up
         // the pop-up handler and the mediator afresh.
         HideLoading();
         Log::Debug("YEYE! " + result.PlayerId);
         // The delayed step outlives the command: it belongs to the form's mediator.
         if (RegisterMediator* m = RegisterMediator::Instance())
           Updater::InvokeOnDelay(
               [name] {
                 if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
                   popUps->ShowPopUp(WarningCategory::Success,
                                     FormatText(Text(StringValueType::ACCOUNT_CREATED), {platform::RichText::Escape(name)}),
                                     Text(StringValueType::OK), [] { ClosePopUp(); });
                 if (RegisterMediator* again = RegisterMediator::Instance()) again->OnUserCreated();
               },
               0.5f, m);
         Release();
       }},
      {this, [this](const platform::BackendError& error) {
         HideLoading();
         Log::Debug("Registration refused: " + error.ErrorName() + " " + error.ErrorMessage + " " + error.ErrorDetails);
         // The backend's message is escaped so that markup characters in it show as text. The form
         // is left after a refusal too, through OnFailedToCreateUser.
         if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
           popUps->ShowPopUp(WarningCategory::Error,
                             FormatText("{0}\n{1}", {error.ErrorName(), platform::RichText::Escape(error.ErrorMessage)}),
                             Text(StringValueType::OK), [] { ClosePopUp(); });
         if (RegisterMediator* m = RegisterMediator::Instance()) m->OnFailedToCreateUser();
         Release();
       }});
}

// Looks the key up in this form's own text table, separate from the StringValueType strings that
// Text() reads.
std::string RegisterText(const std::string& key) { return kit::MenuText(key, "Setup/LoginRegisterTexts"); }

// Ties the form together: the mediator binding gives commands their way back to the view, and the
// three signals are the ones the view dispatches. A new request needs its signal bound here as
// well as dispatched.
void BindRegisterRequests(platform::CommandBinder& commands, platform::MediationBinder& mediation) {
  mediation.Bind<RegisterView, RegisterMediator>();
  commands.Bind<CheckUserNameAvailableSignal, CheckUserNameAvailableCommand>();
  commands.Bind<CheckEmailAvailableSignal, CheckEmailAvailableCommand>();
  commands.Bind<RegisterUserSignal, RegisterUserCommand>();
}
