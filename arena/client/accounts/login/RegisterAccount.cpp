/*
 * The upgrade panel checks what was typed, sends it to the backend in asynchronous calls and goes
 * on in their callbacks. The e-mail road adds the credentials, signs in again with them and then
 * finishes; the Game Center road authenticates if it has to, links the account and joins the same
 * finish. Failed requests of both roads meet in one error handler, where the login type decides
 * whether a forced link is offered. The last login has to be stored before the finish, because
 * that step leaves the session and starts the next sign-in.
 */
#include "arena/client/accounts/login/RegisterAccount.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/login/CreateAccountRules.h"
#include "arena/client/accounts/login/LoginManagerView.h"
#include "arena/client/accounts/login/RegisterInputField.h"
#include "arena/client/accounts/login/RegisterView.h"
#include "arena/client/accounts/login/SignInViewManager.h"
#include "arena/client/kit/ports/OnlineSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/services/Device.h"
#include "platform/services/GameServices.h"

using platform::Log;

namespace {

// A missing object gives null, so Init can skip a control that the panel was built without.
platform::Button* ButtonIn(const platform::Ref<platform::SceneObject>& o) {
  return o ? o->GetComponentInChildren<platform::Button>(true) : nullptr;
}

platform::InputField* InputIn(const platform::Ref<platform::SceneObject>& o) {
  return o ? o->GetComponentInChildren<platform::InputField>(true) : nullptr;
}

void SetActive(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// A missing field reads as empty text, which OnEndEdit takes as not filled in, so Register stays
// hidden.
std::string TextOf(const platform::Ref<platform::InputField>& field) { return field ? field->Text() : std::string(); }

void ClosePopUp() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ClosePopUpWindow();
}

}  // namespace

// The first broken rule gives the message: user name, then e-mail, then the shared rules for the
// password. Whether the two passwords match is not tested here; OnEndEdit keeps the button hidden
// until they do.
std::string RegisterAccount::Problem(const std::string& username, const std::string& email,
                                     const std::string& password) {
  // The name is measured by CharacterCount and not by its size in bytes. It must also survive
  // trimming unchanged: " Rookie" trims to "Rookie", differs, and is refused.
  const int32_t length = static_cast<int32_t>(CreateAccountRules::CharacterCount(username));
  if (length < GameSpecs::USERNAME_MIN_LIMIT || length > GameSpecs::USERNAME_MAX_LIMIT ||
      RegisterInputField::Trimmed(username) != username)
    return RegisterText("UPGRADE_NEEDS_NAME");
  if (!CreateAccountRules::IsValidEmail(email)) return GameStringPool::GetString(StringValueType::ERROR_EMAIL_FORMAT);
  return CreateAccountRules::Problem(email, password);
}

// Init goes first because OnEndEdit reads the fields that Init finds. OnEndEdit then sets the
// Register button for the text now in them, which after a Close means hidden, as both passwords
// are blank.
void RegisterAccount::OnShown() {
  Init();
  // An iPhone gets Game Center alone, Android gets Google and Facebook, and any other platform
  // gets Facebook without the "or" line.
  const platform::PlatformKind kind = platform::Device::Instance().Platform();
  const bool ios = kind == platform::PlatformKind::IPhone, android = kind == platform::PlatformKind::Android;
  SetActive(_google, android);
  SetActive(_ios, ios);
  SetActive(_facebook, !ios);
  SetActive(_or, ios || android);
  OnEndEdit();
}

// The panel can be shown many times, but its listeners are to be added once; without the flag each
// showing would add another set and one tap could send several requests.
void RegisterAccount::Init() {
  if (isInitialize) return;
  isInitialize = true;
  if (platform::Button* b = ButtonIn(_register)) b->onClick.Add(this, [this] { RegisterBackendAccount(); });
  if (platform::Button* b = ButtonIn(_google)) b->onClick.Add(this, [this] { RegisterWithGoogle(); });
  if (platform::Button* b = ButtonIn(_ios)) b->onClick.Add(this, [this] { RegisterWithIOS(); });
  if (platform::Button* b = ButtonIn(_return)) b->onClick.Add(this, [this] { Close(); });
  emailField = InputIn(_email);
  pwdField = InputIn(_pwd);
  pwdField2 = InputIn(_pwd2);
  if (emailField) emailField->SetContentType(platform::InputField::ContentType::EmailAddress);
  for (auto* field : {&pwdField, &pwdField2}) {
    if (!*field) continue;
    (*field)->SetContentType(platform::InputField::ContentType::Password);
    (*field)->SetCharacterLimit(GameSpecs::PASSWORD_MAX_LIMIT);
  }
  for (auto* field : {&emailField, &pwdField, &pwdField2}) {
    if (!*field) continue;
    (*field)->onEndEdit.Add(this, [this](const std::string& text) { OnEndEdit(text); });
    // A field left by a tap elsewhere still ends its edit; the button follows every change too.
    (*field)->onValueChanged.Add(this, [this](const std::string& text) { OnEndEdit(text); });
  }
}

// The argument is ignored and all three fields are read again, so it does not matter which one
// changed. The passwords are compared exactly: "abc" and "Abc" keep the button hidden.
void RegisterAccount::OnEndEdit(const std::string&) {
  const std::string pwd = TextOf(pwdField);
  SetActive(_register, pwd == TextOf(pwdField2) && !pwd.empty() && !TextOf(emailField).empty());
}

// Only the passwords are wiped; the e-mail address stays for the next showing. The wipe gives no
// notice, so the button is not worked out again until OnShown does it.
void RegisterAccount::Close() {
  for (auto* field : {&pwdField, &pwdField2})
    if (*field) (*field)->SetTextWithoutNotify({});
  Object()->SetActive(false);
  // The parent is the window with the shade. Hiding the panel alone would leave the shade over the
  // screen.
  if (platform::SceneObject* parent = Object()->Parent()) parent->SetActive(false);
}

void RegisterAccount::RegisterBackendAccount() {
  // The user name is the one the shell already holds; this panel has no field for it.
  const std::string username = ShellPort::Get().Username();
  // Read once and copied into the callback, so the later sign-in uses exactly what was sent, even
  // if the fields have changed meanwhile.
  const std::string email = TextOf(emailField), password = TextOf(pwdField);
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  // A local problem ends here, before the wait is shown, and leaves the panel open for correction.
  if (std::string problem = Problem(username, email, password); !problem.empty()) {
    if (popUps) popUps->ShowErrorPopUp(problem);
    return;
  }
  if (popUps) popUps->ShowLoadingPopUp(8.f, false);
  platform::GameBackend::Instance().AddUsernamePassword(
      username, email, password, {this, [this, email, password] { OnRegisterResult(email, password); }},
      {this, [this](const platform::BackendError& error) { OnBackendError(error, LoginType::Normal); }});
}

// By now the credentials are on the account, so a failed sign-in does not undo the upgrade. Both
// outcomes therefore end in OnRegisteredSuccessfully and differ only in what is stored as the last
// login.
void RegisterAccount::OnRegisterResult(const std::string& email, const std::string& password) {
  // The last login keeps the ticket of a sign-in with the new e-mail address, never the password.
  platform::GameBackend::Instance().LoginWithEmail(
      email, password, SignInViewManager::RequiredParams(),
      {this, [this, email](const platform::BackendLoginResult& result) {
         if (Option* option = Option::Instance())
           option->RememberLogin(LoginMessage{email, "", static_cast<int32_t>(LoginType::Normal)}, result);
         OnRegisteredSuccessfully();
       }},
      {this, [this, email](const platform::BackendError& error) {
         Log::Info("The upgraded account could not sign in again: " + error.ErrorName());
         if (Option* option = Option::Instance()) {
           // No ticket came back, so only the address and the login type are stored, after the old
           // login has been dropped.
           option->ForgetLogin();
           option->SetLastSavedLoginMessage(LoginMessage{email, "", static_cast<int32_t>(LoginType::Normal)});
         }
         OnRegisteredSuccessfully();
       }});
}

// An authenticated player is linked at once. Otherwise the link waits for the callback, and a
// refusal shows an error and sends nothing to the backend.
void RegisterAccount::RegisterWithIOS() {
  platform::GameServices& services = platform::GameServices::Instance();
  if (services.IsAuthenticated()) {
    Log::Debug("Social is already Authenticated -> signing in");
    LinkDeviceToGameCenter();
    return;
  }
  Log::Debug("Social is NOOT Authenticated");
  services.Authenticate({this, [this](bool success, const std::string&) {
                           if (success) return LinkDeviceToGameCenter();
                           Log::Debug("Failed to Authenticate User!");
                           if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
                             popUps->ShowErrorPopUp(StringValueType::ERROR_SIGN_IN_FAILED);
                         }});
}

void RegisterAccount::LinkDeviceToGameCenter() { LinkGameCenter(false); }
// Reached from the YES answer in OnBackendError, after a link without force was refused as already
// claimed.
void RegisterAccount::ForceLinkToGameCenter() { LinkGameCenter(true); }

void RegisterAccount::LinkGameCenter(bool force) {
  // The platform account proves itself with a fresh one-time code, not by its id.
  platform::GameBackend::Instance().LinkPlatformAccount(
      platform::PlatformAccountKind::GameCenter, platform::GameServices::Instance().GetServerAuthCode(), force,
      {this, [this] { OnRegisteredGameCenterSuccess(); }},
      {this, [this](const platform::BackendError& error) { OnBackendError(error, LoginType::IOS); }});
}

void RegisterAccount::OnRegisteredGameCenterSuccess() {
  // This kind of login has no address or password to store; the type alone tells the next sign-in
  // which road to take.
  if (Option* option = Option::Instance())
    option->SetLastSavedLoginMessage(LoginMessage{"", "", static_cast<int32_t>(LoginType::IOS)});
  OnRegisteredSuccessfully();
}

void RegisterAccount::OnRegisteredGoogleSuccess() {
  if (Option* option = Option::Instance())
    option->SetLastSavedLoginMessage(LoginMessage{"", "", static_cast<int32_t>(LoginType::Google)});
  OnRegisteredSuccessfully();
}

void RegisterAccount::OnRegisteredSuccessfully() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (popUps) {
    popUps->HideLoadingPopUp();
    // The OK handler captures nothing of this panel, which is closed a few steps further on while
    // the pop-up may still be open.
    popUps->ShowPopUp(WarningCategory::Success, GameStringPool::GetString(StringValueType::ACCOUNT_REGISTERED),
                      GameStringPool::GetString(StringValueType::OK), [] { ClosePopUp(); });
  }
  Log::Debug("Register Device...");
  arena::server::LocalServerManager::RegisterDevice();
  // The mark must outlast the sign-in again, which reloads the saved records.
  arena::server::LocalServerManager::SavePlayerData();
  // The old session is left first, Close then wipes the passwords, and the tap to play comes last
  // because it starts the new sign-in.
  ShellPort::Get().TryDisconnectAndQuit(false);
  Close();
  if (LoginManagerMediator* login = LoginManagerMediator::Instance()) login->OnTapToPlay();
}

// The two "already claimed" cases leave the panel open so that the player can choose again; every
// other error closes it.
void RegisterAccount::OnBackendError(const platform::BackendError& error, LoginType loginType) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  // The question may be answered after this panel is gone, so its handler holds this reference and
  // tests it before use.
  platform::Ref<RegisterAccount> self(this);
  switch (error.Error) {
    case platform::BackendErrorCode::LinkedAccountAlreadyClaimed:
      if (!popUps) return;
      // Nothing to offer on the e-mail road; the wait ends all the same.
      popUps->HideLoadingPopUp();
      // For example, Normal stops here with the wait hidden, while IOS goes on to the question,
      // and YES leads to LinkGameCenter(true).
      if (loginType != LoginType::Google && loginType != LoginType::IOS) return;
      popUps->ShowPopUp(
          WarningCategory::Warning, GameStringPool::GetString(StringValueType::ANOTHER_DEVICE_REGISTERED),
          GameStringPool::GetString(StringValueType::YES),
          [self, loginType] {
            // The question is closed before the link is sent, so that a pop-up raised by the
            // link's result is not closed in its place.
            ClosePopUp();
            if (!self) return;
            if (loginType == LoginType::IOS)
              self->ForceLinkToGameCenter();
            else
              self->ForceLinkGoogleAccount();
          },
          GameStringPool::GetString(StringValueType::CANCEL), [] { ClosePopUp(); });
      return;
    case platform::BackendErrorCode::DeviceAlreadyClaimed:
      if (!popUps) return;
      popUps->HideLoadingPopUp();
      popUps->ShowPopUp(WarningCategory::Error, GameStringPool::GetString(StringValueType::DEVICE_ALREADY_CLAIMED),
                        GameStringPool::GetString(StringValueType::OK), [] { ClosePopUp(); });
      return;
    default:
      Close();
      if (!popUps) return;
      popUps->HideLoadingPopUp();
      // The details are escaped so that markup characters in them show as plain text and do not
      // restyle the message.
      popUps->ShowErrorPopUp(FormatText("{0}: {1}", {error.ErrorName(), platform::RichText::Escape(error.ErrorDetails)}));
      return;
  }
}

void RegisterAccount::CancelForceLink() { ClosePopUp(); }
