/*
 * Runs the login menu, where one manager view shows the choose, existing-account or new-account
 * panel according to its mode. The panels are wired once by Init and pass their presses back to
 * the manager, which hands sign-ins to SignInViewManager. A tap on the title takes another path:
 * OnTapToPlay reads the last saved login and either signs in with it or opens the choose panel. A
 * new account is registered with the backend first and then signs in through the same OnLogin as a
 * typed name and password.
 */
#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/login/CreateAccountRules.h"
#include "arena/client/accounts/login/SignInViewManager.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/services/Device.h"

using platform::Log;
using Mode = LoginManagerView::LoginWindowMode;

namespace {

bool OnPhone() {
  const platform::PlatformKind kind = platform::Device::Instance().Platform();
  return kind == platform::PlatformKind::Android || kind == platform::PlatformKind::IPhone;
}

void SetActive(const platform::Ref<platform::SceneObject>& object, bool value) {
  if (object) object->SetActive(value);
}

// Gives null for a missing object or one without a button, so callers test the result before
// wiring it.
platform::Button* ButtonIn(const platform::Ref<platform::SceneObject>& object) {
  return object ? object->GetComponentInChildren<platform::Button>(true) : nullptr;
}

void CloseLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
}

// May return null, after logging a warning; every caller has to test the result.
SignInViewManager* SignIns() {
  SignInViewManager* manager = SignInViewManager::Instance();
  if (!manager) Log::Warning("No sign-in manager: the login screens cannot sign in");
  return manager;
}

}  // namespace

// --- choose an account ------------------------------------------------------------------------

void ChooseAccountView::Init(LoginManagerView* view) {
  // Kept for the button handlers, which do nothing when no manager view was given.
  LoginManagerView_ = view;
  if (OnPhone()) {
    SetActive(quickPlayObject, true);
    SetActive(descriptionObject, true);
    SetActive(existingAccountObject, true);
    SetActive(newAccountObject, false);
  } else {
    // Off the phone only quick play and its description are switched here; the two account buttons
    // keep the state the window was built with.
    SetActive(quickPlayObject, false);
    SetActive(descriptionObject, false);
  }
  // Offline play is the counterpart of quick play: phones show quick play, other platforms show
  // offline play.
  SetActive(offlineObject, !OnPhone());
  SetActive(offlineNoteObject, !OnPhone());
  if (platform::Button* b = ButtonIn(offlineObject)) b->onClick.Add(this, [this] { OnPlayOffline(); });
  if (platform::Button* b = ButtonIn(quickPlayObject)) b->onClick.Add(this, [this] { OnQuickPlay(); });
  if (platform::Button* b = ButtonIn(existingAccountObject)) b->onClick.Add(this, [this] { OnExistingAccount(); });
  if (platform::Button* b = ButtonIn(newAccountObject)) b->onClick.Add(this, [this] { OnNewAccount(); });
}

void ChooseAccountView::OnQuickPlay() {
  if (LoginManagerView_) LoginManagerView_->OnQuickPlayPressed();
}
void ChooseAccountView::OnPlayOffline() {
  // The same hand-over as the title's tap without a last login: the local backend's player.
  if (ShellPort::IsLent()) {
    ShellPort::Get().WorkOffline();
    return;
  }
  Log::Warning("Offline play was pressed with no client to sign in");
}
void ChooseAccountView::OnExistingAccount() {
  if (LoginManagerView_) LoginManagerView_->SetMode(Mode::ExistingAccount);
}
void ChooseAccountView::OnNewAccount() {
  if (LoginManagerView_) LoginManagerView_->SetMode(Mode::NewAccount);
}

// --- an existing account ----------------------------------------------------------------------

void ExistingAccountView::Init(LoginManagerView* view) {
  // Shows the sign-in buttons that fit the platform: Android gets Facebook and Google, an iPhone
  // gets Game Center alone, and a desktop gets Facebook alone. The name and password rows are
  // shown everywhere.
  LoginManagerView_ = view;
  const platform::PlatformKind kind = platform::Device::Instance().Platform();
  for (auto* o : {&usernameObject, &passwordObject, &loginObject, &registerObject, &orObject}) SetActive(*o, true);
  SetActive(facebookObject, kind != platform::PlatformKind::IPhone);
  SetActive(googleObject, kind == platform::PlatformKind::Android);
  SetActive(gameCenterObject, kind == platform::PlatformKind::IPhone);
  if (platform::InputField* password = Field(passwordObject.Get())) {
    password->SetContentType(platform::InputField::ContentType::Password);
    password->SetCharacterLimit(GameSpecs::PASSWORD_MAX_LIMIT);
  }
  // The new-account panel puts the same limit on its email field, so an address registered there
  // can be typed here in full.
  if (platform::InputField* name = Field(usernameObject.Get())) name->SetCharacterLimit(GameSpecs::PASSWORD_MAX_LIMIT);
  if (platform::Button* b = ButtonIn(loginObject)) b->onClick.Add(this, [this] { OnLogin(); });
  if (platform::Button* b = ButtonIn(registerObject)) b->onClick.Add(this, [this] { OnRegister(); });
  if (platform::Button* b = ButtonIn(gameCenterObject)) b->onClick.Add(this, [this] { OnGameCenterSignIn(); });
  if (platform::Button* b = ButtonIn(googleObject)) b->onClick.Add(this, [this] { OnGoogleSignIn(); });
  if (platform::Button* b = ButtonIn(facebookObject)) b->onClick.Add(this, [this] { OnFacebookSignIn(); });
}

platform::InputField* ExistingAccountView::Field(platform::SceneObject* object) const {
  return object ? object->GetComponentInChildren<platform::InputField>(true) : nullptr;
}

// Refills the panel each time it appears. The name is offered only if the last saved login was a
// Normal one, since other login types have no typed name to repeat. The password starts empty each
// time.
void ExistingAccountView::OnShown() {
  std::optional<LoginMessage> last = Option::Instance() ? Option::Instance()->LastSavedLoginMessage() : std::nullopt;
  const bool normal = last && last->LoginType == static_cast<int32_t>(LoginType::Normal);
  if (platform::InputField* name = Field(usernameObject.Get())) name->SetText(normal ? last->username : std::string());
  if (platform::InputField* password = Field(passwordObject.Get())) password->SetText({});
}

void ExistingAccountView::OnLogin() {
  platform::InputField* name = Field(usernameObject.Get());
  platform::InputField* password = Field(passwordObject.Get());
  // Both texts are copied into the message before the password field is cleared, so the clearing
  // does not affect what is sent. A missing field gives an empty string, and no check is made
  // here.
  LoginMessage message{name ? name->Text() : std::string(), password ? password->Text() : std::string(),
                       static_cast<int32_t>(LoginType::Normal)};
  if (password) password->SetText({});
  if (LoginManagerView_) LoginManagerView_->OnLogin(message);
}

void ExistingAccountView::OnRegister() {
  if (LoginManagerView_) LoginManagerView_->SetMode(Mode::NewAccount);
}
void ExistingAccountView::OnGoogleSignIn() {
  if (LoginManagerView_) LoginManagerView_->OnGoogleSignIn();
}
void ExistingAccountView::OnGameCenterSignIn() {
  if (LoginManagerView_) LoginManagerView_->OnGameCenterSignIn();
}
void ExistingAccountView::OnFacebookSignIn() {
  if (LoginManagerView_) LoginManagerView_->OnFacebookSignIn();
}

// --- a new account ----------------------------------------------------------------------------

std::string CreateAccountView::Problem(const std::string& email, const std::string& password) {
  // The email format is tested first, so a bad address is reported before any password problem. An
  // empty result means that both are acceptable.
  if (!CreateAccountRules::IsValidEmail(email)) return GameStringPool::GetString(StringValueType::ERROR_EMAIL_FORMAT);
  return CreateAccountRules::Problem(email, password);
}

void CreateAccountView::Init(LoginManagerView* view) {
  LoginManagerView_ = view;
  // OnEndEdit returns early until this is set, so the create button is not judged before the panel
  // is ready.
  isInitialized = true;
  if (_createBtn) _createBtn->onClick.Add(this, [this] { OnCreate(); });
  // All three fields share the limit and the handlers, while the masking below applies to the two
  // password fields only. A field absent from the layout is skipped.
  for (auto* field : {&_emailField, &_pwdField, &_pwd2Field}) {
    if (!*field) continue;
    (*field)->SetCharacterLimit(GameSpecs::PASSWORD_MAX_LIMIT);
    (*field)->onEndEdit.Add(this, [this](const std::string&) { OnEndEdit(); });
    // A field left by a tap elsewhere still ends its edit; the button follows every change too.
    (*field)->onValueChanged.Add(this, [this](const std::string&) { OnEndEdit(); });
  }
  for (auto* field : {&_pwdField, &_pwd2Field})
    if (*field) (*field)->SetContentType(platform::InputField::ContentType::Password);
}

// Gives the text that explains why the form cannot be sent, or an empty string when it can. It
// checks only that the fields are filled and the passwords agree; the finer rules wait for Problem
// when the button is pressed.
std::string CreateAccountView::ReasonNotReady() const {
  const std::string email = _emailField ? _emailField->Text() : std::string();
  const std::string pwd = _pwdField ? _pwdField->Text() : std::string();
  const std::string pwd2 = _pwd2Field ? _pwd2Field->Text() : std::string();
  // Tested before the empty fields, so a mismatch shows even while the email is missing. Passwords
  // "abc" and "abd" give the mismatch text, whereas "abc" and an empty second field give the
  // fill-in text.
  if (!pwd.empty() && !pwd2.empty() && pwd != pwd2) return GameStringPool::GetString(StringValueType::ERROR_PASSWORDS_NO_MATCH);
  if (email.empty() || pwd.empty() || pwd2.empty()) return kit::MenuText("LOGIN_FILL_IN_ALL", "Setup/LoginTexts");
  return {};
}

// Keeps the button and the reason label in step: an empty reason enables the button and hides the
// label, any other reason does the opposite.
void CreateAccountView::OnEndEdit() {
  if (!isInitialized || !_createBtn) return;
  const std::string reason = ReasonNotReady();
  _createBtn->SetInteractable(reason.empty());
  if (_reasonText) {
    _reasonText->SetText(reason);
    _reasonText->Object()->SetActive(!reason.empty());
  }
}

// Tests the form again before sending, then applies the email and password rules. The loading
// pop-up opens only after both have passed, so a refused form leaves none behind.
void CreateAccountView::OnCreate() {
  if (!ReasonNotReady().empty()) return;
  const std::string email = _emailField ? _emailField->Text() : std::string();
  const std::string password = _pwdField ? _pwdField->Text() : std::string();
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (std::string problem = Problem(email, password); !problem.empty()) {
    if (popUps) popUps->ShowErrorPopUp(problem);
    return;
  }
  if (popUps) popUps->ShowLoadingPopUp(8.f, false);
  platform::BackendRegisterRequest request;
  request.Email = email;
  request.Password = password;
  // The request carries an email and no username, so asking for both would make the registration
  // fail.
  request.RequireBothUsernameAndEmail = false;
  // The success handler holds its own copies of the email and password, because the fields may
  // have changed by the time the backend answers.
  platform::GameBackend::Instance().RegisterUser(
      request,
      {this, [this, email, password](const platform::BackendRegisterResult&) { OnAccountCreated(email, password); }},
      {this, [](const platform::BackendError& error) {
         // Only the error's name goes to the log. The player sees the backend's message, escaped
         // so that it cannot act as rich text.
         Log::Info("Registration refused: " + error.ErrorName());
         CloseLoading();
         if (PopUpSubHandler* p = PopUpSubHandler::Instance())
           p->ShowErrorPopUp(FormatText(GameStringPool::GetString(StringValueType::ERROR_WITH_DETAIL),
                                        {platform::RichText::Escape(error.ErrorMessage)}));
       }});
}

// Signs the new player in with the values that were just registered, so they need not be typed
// again. The password fields are cleared first, since the copies in the parameters are enough.
void CreateAccountView::OnAccountCreated(const std::string& email, const std::string& password) {
  CloseLoading();
  for (auto* field : {&_pwdField, &_pwd2Field})
    if (*field) (*field)->SetText({});
  // The email goes in the message's username slot, because the account was registered without a
  // separate name.
  if (LoginManagerView_) LoginManagerView_->OnLogin(LoginMessage{email, password, static_cast<int32_t>(LoginType::Normal)});
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowPopUp(WarningCategory::Success,
                      FormatText(GameStringPool::GetString(StringValueType::ACCOUNT_CREATED), {platform::RichText::Escape(email)}),
                      GameStringPool::GetString(StringValueType::OK), [] {
                        if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                      });
}

// --- the login menu ---------------------------------------------------------------------------

void LoginManagerView::Initialise() {
  s_instance.Claim(this);
  View::Initialise();
  // Without a context (a screen drawn on its own) nothing would prepare the panels.
  if (!RegisterWithContext()) Init();
}

void LoginManagerView::OnDestroyed() {
  s_instance.Release(this);
  View::OnDestroyed();
}

// Can be reached from Initialise and again from the mediator's OnRegister. The guard keeps a
// second call from running the set-up of the panels and the return button again.
void LoginManagerView::Init() {
  if (_initialised) return;
  _initialised = true;
  if (_chooseAcc) _chooseAcc->Init(this);
  if (_existingAcc) _existingAcc->Init(this);
  if (_newAcc) _newAcc->Init(this);
  if (_returnBtn) _returnBtn->onClick.Add(this, [this] { OnReturnPressed(); });
}

// The mode is stored first, because OnModeChanged takes no argument and reads it from the field.
void LoginManagerView::SetMode(LoginWindowMode value) {
  mode = value;
  OnModeChanged();
}

void LoginManagerView::OnModeChanged() {
  int32_t shown = static_cast<int32_t>(mode);
  // A value outside 0 to 3 leaves the panels as they were. Past this test at most one panel is
  // active, and Null hides all three together with the return button.
  if (shown < 0 || shown > 3) return;
  auto show = [](auto& panel, bool on) {
    if (panel) panel->Object()->SetActive(on);
  };
  show(_chooseAcc, mode == LoginWindowMode::ChooseAccount);
  show(_existingAcc, mode == LoginWindowMode::ExistingAccount);
  show(_newAcc, mode == LoginWindowMode::NewAccount);
  show(_returnBtn, mode != LoginWindowMode::Null);
}

// Steps back one level at a time: from either account panel to the choose panel, and from there to
// the title.
void LoginManagerView::OnReturnPressed() {
  if (mode == LoginWindowMode::ChooseAccount)
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::TouchScreen);
  else
    SetMode(LoginWindowMode::ChooseAccount);
}

// Also used after a refused sign-in, so a loading pop-up that is still open is closed first.
void LoginManagerView::ShowPanel(LoginWindowMode value) {
  CloseLoading();
  // The panels live in the login menu, which the title hides.
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Login);
  SetMode(value);
}

// Picks the shortest way in from the last saved login. With no saved login or no sign-in manager
// the player has to choose, and the same panel is the end of every case below that does not
// return.
void LoginManagerView::OnTapToPlay() {
  Option* option = Option::Instance();
  std::optional<LoginMessage> last = option ? option->LastSavedLoginMessage() : std::nullopt;
  if (last) Log::Debug("lastLogin: " + std::to_string(last->LoginType));
  SignInViewManager* signIns = SignIns();
  if (!last || !signIns) {
    ShowPanel(LoginWindowMode::ChooseAccount);
    return;
  }
  // The type is stored as a plain number, so a value that matches no case goes to default and
  // opens the choose panel.
  switch (static_cast<LoginType>(last->LoginType)) {
    case LoginType::Google:
    case LoginType::IOS:
      // SignIn is called either way; being authenticated already only takes the panels away
      // beforehand.
      if (SignInViewManager::IsAuthenticated()) {
        Log::Debug("Is alredy authenticated");
        SetMode(LoginWindowMode::Null);
      }
      signIns->SignIn();
      return;
    case LoginType::Device: signIns->QuickPlay(); return;
    case LoginType::Normal:
      // Option is known to be non-null here, because the saved login was read from it. A
      // remembered login is used only if the saved entry also has a name.
      if (!last->username.empty() && option->HasRememberedLogin()) {
        SetMode(LoginWindowMode::Null);
        SignInAgain();
        return;
      }
      // An entry written by an older version still holds its password: used once, then the
      // sign-in's ticket replaces it.
      if (std::string legacy = option->TakeLegacyPassword(); !last->username.empty() && !legacy.empty()) {
        SetMode(LoginWindowMode::Null);
        signIns->NormalSignIn(LoginMessage{last->username, legacy, static_cast<int32_t>(LoginType::Normal)});
        return;
      }
      break;
    default: break;
  }
  ShowPanel(LoginWindowMode::ChooseAccount);
}

// Signs in with what Option remembers, without a password. OnTapToPlay calls it after reading the
// saved login from Option, so the instance is used without a test.
void LoginManagerView::SignInAgain() {
  Option::Instance()->SignInWithRememberedLogin(
      SignInViewManager::RequiredParams(),
      {this, [](const platform::BackendLoginResult& result) {
         Log::Debug("Signed in again by the remembered login");
         // The shell takes over from here when there is one; without it the loading pop-up has to
         // be closed on the spot.
         if (ShellPort::IsLent())
           ShellPort::Get().SignedIn(result);
         else
           CloseLoading();
       }},
      {this, [this](const platform::BackendError& error) {
         Log::Info("The remembered login was refused: " + error.ErrorName());
         // OnTapToPlay set the mode to Null before this attempt, so a refusal must bring the login
         // menu and a panel back or the player would have nothing to press.
         ShowPanel(LoginWindowMode::ChooseAccount);
       }});
}

void LoginManagerView::OnQuickPlayPressed() {
  if (SignInViewManager* s = SignIns()) s->QuickPlay();
}
void LoginManagerView::OnLogin(const LoginMessage& message) {
  if (SignInViewManager* s = SignIns()) s->NormalSignIn(message);
}
// Google and Game Center end in the same SignIn call, which is not told which button was pressed.
// Facebook has its own call.
void LoginManagerView::OnGoogleSignIn() { OnSignIn(); }
void LoginManagerView::OnGameCenterSignIn() { OnSignIn(); }
void LoginManagerView::OnSignIn() {
  if (SignInViewManager* s = SignIns()) s->SignIn();
}
void LoginManagerView::OnFacebookSignIn() {
  if (SignInViewManager* s = SignIns()) s->SignInFacebook();
}

// --- its mediator -----------------------------------------------------------------------------

void LoginManagerMediator::OnRegister() {
  s_instance.Claim(this);
  Log::Debug("Register Login Manager mediator");
  // Prepares the panels when the view is registered with a context; Initialise does it itself when
  // there is none.
  if (LoginManagerView* view = View()) view->Init();
}

void LoginManagerMediator::OnRemove() {
  s_instance.Release(this);
  Log::Debug("Removing LOGIN MEDIATOR");
}

void LoginManagerMediator::OnTapToPlay() {
  if (LoginManagerView* view = View()) view->OnTapToPlay();
}

void LoginManagerMediator::OnFailedToSignIn() {
  // Changes only the panel. Unlike ShowPanel, it neither closes the loading pop-up nor moves to
  // the login menu.
  if (LoginManagerView* view = View()) view->SetMode(LoginManagerView::LoginWindowMode::ChooseAccount);
}

// The value is ignored; whether a tap signs in directly depends on the saved login read in
// OnTapToPlay.
void LoginManagerMediator::SetAutoLogin(bool) {}
