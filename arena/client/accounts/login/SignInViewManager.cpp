/*
 * Runs the player's sign-ins, from a button press to the hand-over to the lobby. SignInViewManager
 * adds the views that suit the platform and forwards each request to one of them; the view raises
 * the loading pop-up, calls the backend and receives the answer. Successful logins meet in
 * SignInView::OnLoginResult, which passes the result to the shell, and failures take the loading
 * pop-up down before showing an error. The buttons initialise first, since that sets their login
 * type, and then repeat the last saved sign-in if it was of their type.
 */
#include "arena/client/accounts/login/SignInViewManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/accounts/login/CreateAccountRules.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/BackendManager.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/services/Device.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Selectable.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/TextFormat.h"

using platform::Log;

namespace {

void CloseLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
}

// The loading pop-up goes first, so the error does not appear while the wait is still showing.
void ShowError(const std::string& text) {
  CloseLoading();
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(text);
}

}  // namespace

// --- the common end -------------------------------------------------------------------------

void SignInView::ShowLoading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowLoadingPopUp(8.f, false);
}

void SignInView::OnLoginResult(const platform::BackendLoginResult& result) {
  Log::Debug("Login in!");
  // Saves the login type with an empty name and password; the result supplies the rest. Normal is
  // left out because NormalSignInView has already saved its own record, with the name.
  if (LoginType != ::LoginType::Normal)
    if (Option* option = Option::Instance())
      option->RememberLogin(LoginMessage{"", "", static_cast<int32_t>(LoginType)}, result);
  Log::Debug(" ---------------- Entering Local Server");
  // On this path the loading pop-up is left up, as the shell takes over from here. Without a shell
  // nothing would follow, so it is closed below.
  if (ShellPort::IsLent()) {
    ShellPort::Get().SignedIn(result);
    return;
  }
  Log::Warning("A sign-in ended with nothing to enter the lobby");
  CloseLoading();
}

void SignInView::OnBackendError(const platform::BackendError& error) {
  Log::Info("Sign-in refused: " + error.ErrorName());
  // The backend's message is escaped before it goes into the text, so markup characters in it are
  // shown and not interpreted.
  ShowError(FormatText(GameStringPool::GetString(StringValueType::ERROR_WITH_DETAIL),
                       {platform::RichText::Escape(error.ErrorMessage)}));
}

// --- user name or e-mail ----------------------------------------------------------------------

void NormalSignInView::SignIn(const LoginMessage& message) {
  // Holds whatever the player typed, user name or e-mail, until the answer arrives and the login
  // can be remembered under it.
  Email = message.username;
  Log::Debug("NORMAL SIGN IN PRESSED user: " + Email);
  ShowLoading();
  auto onResult = platform::GameBackend::ResultCallback<platform::BackendLoginResult>(
      this, [this](const platform::BackendLoginResult& r) { OnLoginResult(r); });
  auto onError = platform::GameBackend::ErrorCallback(this, [this](const platform::BackendError& e) { OnBackendError(e); });
  if (message.username.find('@') != std::string::npos)
    platform::GameBackend::Instance().LoginWithEmail(message.username, message.password, SignInViewManager::RequiredParams(),
                                                     onResult, onError);
  else
    platform::GameBackend::Instance().LoginWithUsername(message.username, message.password,
                                                        SignInViewManager::RequiredParams(), onResult, onError);
}

void NormalSignInView::OnLoginResult(const platform::BackendLoginResult& result) {
  // Remembered only now that the backend took the password, and then by its ticket alone.
  if (Option* option = Option::Instance())
    option->RememberLogin(LoginMessage{Email, "", static_cast<int32_t>(::LoginType::Normal)}, result);
  // Comes after the login is saved, because the base may leave this screen for the lobby.
  SignInView::OnLoginResult(result);
}

void NormalSignInView::OnBackendError(const platform::BackendError& error) {
  Log::Info("User-name sign-in refused: " + error.ErrorName());
  // A wrong password and an unknown account give the same text, so the screen does not tell which
  // of the two it was.
  if (error.Error == platform::BackendErrorCode::InvalidUsernameOrPassword ||
      error.Error == platform::BackendErrorCode::AccountNotFound)
    ShowError(GameStringPoolText::WrongLogin());
  else
    SignInView::OnBackendError(error);
}

// --- the device ---------------------------------------------------------------------------------

void DeviceSignInView::SignIn() {
  platform::GameBackend& backend = platform::GameBackend::Instance();
  // With the check switched on, an existing session ends the attempt: no login is sent, and a
  // loading pop-up raised by the caller is taken down.
  if (checksLoggedIn && backend.IsClientLoggedIn()) {
    if (showsLoading) Log::Info("Already logged in!");
    CloseLoading();
    return;
  }
  if (showsLoading) ShowLoading();
  platform::Device& device = platform::Device::Instance();
  backend.LoginWithDeviceId({device.UniqueId(), device.Model(), true, SignInViewManager::RequiredParams()},
                            {this, [this](const platform::BackendLoginResult& r) { OnLoginResult(r); }},
                            {this, [this](const platform::BackendError& e) { OnBackendError(e); }});
}

// An existing account goes straight on to the common end, while a new one waits for its device
// link. If the link fails, the error is shown and the lobby is not entered.
void DeviceSignInView::OnLoginResult(const platform::BackendLoginResult& result) {
  if (!result.NewlyCreated) {
    SignInView::OnLoginResult(result);
    return;
  }
  // A new account is bound to this device before it is used; the login's own answer goes on.
  platform::Device& device = platform::Device::Instance();
  // The result is copied into the callback, since the reference does not last until the link
  // answers. Calling the base by name keeps this override from seeing NewlyCreated again and
  // linking in a loop.
  platform::GameBackend::Instance().LinkDeviceId(
      device.UniqueId(), device.Model(), false, {this, [this, result] { SignInView::OnLoginResult(result); }},
      {this, [this](const platform::BackendError& e) { OnBackendError(e); }});
}

// --- the platform's account ---------------------------------------------------------------------

void GoogleSignInView::SignIn() {
  Log::Debug("GOOGLE PRESSED");
  platform::GameServices& services = platform::GameServices::Instance();
  // Needs no loading pop-up of its own, because LoginInWithGoogle raises one once it has a code.
  if (services.IsAuthenticated()) {
    LoginInWithGoogle();
    return;
  }
  ShowLoading();
  services.Authenticate({this, [this](bool success, const std::string&) {
                           if (success) {
                             LoginInWithGoogle();
                             return;
                           }
                           Log::Debug("Failed to Authenticated with google");
                           ShowError(GameStringPool::GetString(StringValueType::ERROR_SIGN_IN_FAILED));
                         }});
}

void GoogleSignInView::LoginInWithGoogle() {
  Log::Debug("Login in with GOOGLE");
  const std::string code = platform::GameServices::Instance().GetServerAuthCode();
  // Being authenticated does not guarantee a server code. Without one there is nothing to send, so
  // the attempt ends with the general failure text.
  if (code.empty()) {
    ShowError(GameStringPool::GetString(StringValueType::ERROR_SIGN_IN_FAILED));
    return;
  }
  ShowLoading();
  platform::BackendPlatformLogin request;
  request.Kind = platform::PlatformAccountKind::GooglePlay;
  request.ServerAuthCode = code;
  request.CreateAccount = true;
  request.InfoRequestParameters = SignInViewManager::RequiredParams();
  platform::GameBackend::Instance().LoginWithPlatformAccount(
      request, {this, [this](const platform::BackendLoginResult& r) { OnLoginResult(r); }},
      {this, [this](const platform::BackendError& e) { OnBackendError(e); }});
}

// Starts no sign-in; it only ends a wait that the caller may have put on screen.
void GameCenterSignInView::SignIn() { CloseLoading(); }

// --- the manager --------------------------------------------------------------------------------

void SignInViewManager::Initialise() {
  // The buttons find the manager through this instance, and do nothing while there is none.
  s_instance.Claim(this);
  // The developer's backend panel signs in through its own managers.
  BackendManager::StartGoogleSignIn.Set(this, [this] {
    // Held in a member because the answer arrives after this handler returns, and its callbacks
    // belong to the manager. Another press replaces the previous manager.
    _panelSignIn = std::make_unique<GoogleSignInManager>();
    _panelSignIn->SignIn();
  });
  BackendManager::StartAndroidSignIn.Set(this, [this] {
    _panelSignIn = std::make_unique<AndroidSignInManager>();
    _panelSignIn->SignIn();
  });
  NormalSignInView_ = Object()->AddComponent<NormalSignInView>();
  NormalSignInView_->Init();
  // Stays null off the phones, where only the device view is created and SignInView_ remains empty
  // until SignIn fills it.
  SignInView* platformView = nullptr;
  SignInView* deviceView = nullptr;
  switch (platform::Device::Instance().Platform()) {
    case platform::PlatformKind::IPhone:
      platformView = Object()->AddComponent<GameCenterSignInView>();
      deviceView = Object()->AddComponent<IOSDeviceSignInView>();
      break;
    case platform::PlatformKind::Android:
      platformView = Object()->AddComponent<GoogleSignInView>();
      deviceView = Object()->AddComponent<AndroidDeviceSignInView>();
      break;
    default:
      // Off the phones the guest account is this machine's.
      deviceView = Object()->AddComponent<DeviceSignInView>();
      break;
  }
  if (platformView) {
    platformView->Init();
    SignInView_ = platformView;
  }
  // Every case of the switch sets deviceView, so it needs no null check.
  deviceView->Init();
  DeviceSignInView_ = deviceView;
}

bool SignInViewManager::IsAuthenticated() { return platform::GameServices::Instance().IsAuthenticated(); }

void SignInViewManager::SignIn() {
  Log::Debug(Object()->Name() + " Signing in ... ");
  SignOut();
  // Reached where Initialise chose no platform view, as on a desktop. The Google view is added
  // once and reused by later calls.
  if (!SignInView_) {
    SignInView* view = Object()->AddComponent<GoogleSignInView>();
    view->Init();
    SignInView_ = view;
  }
  SignInView_->SignIn();
}

void SignInViewManager::QuickPlay() {
  SignOut();
  if (DeviceSignInView_) DeviceSignInView_->SignIn();
}

// The name and password are checked locally first; a problem is shown at once and no request goes
// to the backend.
void SignInViewManager::NormalSignIn(const LoginMessage& message) {
  Log::Debug("Last login user: " + message.username);
  if (std::string problem = CreateAccountRules::Problem(message.username, message.password); !problem.empty()) {
    ShowError(problem);
    return;
  }
  if (NormalSignInView_) NormalSignInView_->SignIn(message);
}

void SignInViewManager::SignOut() {
  // The cast gives the list a single element type. Views that were not created are null and
  // skipped.
  for (SignInView* view : {SignInView_.Get(), static_cast<SignInView*>(NormalSignInView_.Get()), DeviceSignInView_.Get()})
    if (view) view->SignOut();
}

void SignInViewManager::SignInFacebook() { CloseLoading(); }

// --- the sign-in buttons ------------------------------------------------------------------------

void SignInButton::OnFirstFrame() {
  // Init has to run first: it sets LoginType through CheckIfVisible, and CheckLastLogin compares
  // the saved login with that.
  Init();
  CheckLastLogin();
}

void SignInButton::Init() {
  // A second run would add the press handler again, and one click would then sign in twice.
  if (isInit) return;
  isInit = true;
  // Must come before the test below, since it is what decides IsVisible.
  CheckIfVisible();
  if (IsVisible)
    InitButton();
  else
    Object()->SetActive(false);
}

void SignInButton::InitButton() {
  if (auto* button = Object()->GetComponentInChildren<platform::Button>(true))
    button->onClick.Add(this, [this] { OnPressed(); });
}

// Repeats the last sign-in without a click if it was made with this button's type. With no saved
// login, or one of another type, the menu stays as it is.
void SignInButton::CheckLastLogin() {
  Option* option = Option::Instance();
  std::optional<LoginMessage> last = option ? option->LastSavedLoginMessage() : std::nullopt;
  if (!last || last->LoginType != static_cast<int32_t>(LoginType)) return;
  // The menu is hidden and the loading pop-up raised before the press, so the player sees the wait
  // and not the sign-in choices.
  if (kit::Menu* current = ShellPort::Get().CurrentMenu()) current->Object()->SetActive(false);
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowLoadingPopUp(StringValueType::ENTERING_LOBBY, StringValueType::SERVER_TIMEOUT, 8.f, false);
  OnPressed();
}

void AppleSignInButton::CheckIfVisible() {
  // Set even where the button stays hidden, as the comparison with the last login reads it either
  // way.
  LoginType = ::LoginType::IOS;
  IsVisible = platform::Device::Instance().Platform() == platform::PlatformKind::IPhone;
}
void AppleSignInButton::OnPressed() {
  if (SignInViewManager* manager = SignInViewManager::Instance()) manager->SignIn();
}

void GoogleSignInButton::CheckIfVisible() {
  LoginType = ::LoginType::Google;
  IsVisible = platform::Device::Instance().Platform() == platform::PlatformKind::Android;
}
void GoogleSignInButton::OnPressed() {
  // The button names no view itself; the manager uses the one chosen for the platform, which on
  // Android is the Google view.
  if (SignInViewManager* manager = SignInViewManager::Instance()) manager->SignIn();
}

// No sign-in is started; the press only takes down a loading pop-up.
void FacebookSignInButton::OnPressed() { CloseLoading(); }
