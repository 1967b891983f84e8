/*
 * Sets up the older login view and runs its two automatic steps: LoginSignal when it is shown, and
 * a press of the work-offline button on its first frame. Initialise must come before that press,
 * since it adds the listener that the press reaches. The parts used here are checked for null, so
 * a scene may leave them out. The auto-login flag is static and shared by every LoginView; a
 * ResetList entry sets it to true again.
 */
#include "arena/client/accounts/login/LoginView.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/ports/AuthoringPort.h"

#include <exception>

#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"

using platform::Log;

void LoginView::Initialise() {
  if (legalNoticeCaption) legalNoticeCaption->SetText(platform::BuildSettings::Get().Text("Application.LegalNotice"));
  // Both fields take the password's limit, so it also caps the user name.
  for (auto* field : {&_userNameField, &_passwordField})
    if (*field) (*field)->SetCharacterLimit(GameSpecs::PASSWORD_MAX_LIMIT);
  if (_passwordField) {
    _passwordField->SetContentType(platform::InputField::ContentType::Password);
    _passwordField->SetText({});
  }
  if (_rememberMeToggle) {
    // Switched off before the listener is added, so this reset does not reach
    // OnRememberValueChanged.
    _rememberMeToggle->SetIsOn(false);
    _rememberMeToggle->onValueChanged.Add(this, [this](bool value) { OnRememberValueChanged(value); });
  }
  if (_loginButton) _loginButton->onClick.Add(this, [this] { Login(); });
  if (_workOfflineBtn) _workOfflineBtn->onClick.Add(this, [this] { WorkOffline(); });
}

void LoginView::OnShown() {
  // Returns before AutoLogin is called, so a showing while the authoring port is open does not use
  // up the one automatic login.
  if (AuthoringPort::Get().IsOpen()) return;
  try {
    if (emailCaption) emailCaption->SetText(GameStringPool::GetString(StringValueType::EMAIL) + ":");
    if (passwordCaption) passwordCaption->SetText(GameStringPool::GetString(StringValueType::PASSWORD) + ":");
    // Reading the flag also clears it: it stays spent even if no signal is found or an exception
    // follows.
    if (!AutoLogin()) return;
    std::optional<LoginMessage> last = Option::Instance() ? Option::Instance()->LastSavedLoginMessage() : std::nullopt;
    // With no saved login the signal is still dispatched, carrying null, so its listeners must
    // accept that.
    if (auto* signal = Get<LoginSignal>())
      signal->Dispatch(last ? std::make_shared<LoginMessage>(*last) : nullptr);
  } catch (const std::exception& e) {
    Log::Debug(std::string("Login view: ") + e.what());
  }
}

void LoginView::OnFirstFrame() {
  View::OnFirstFrame();
  if (_workOfflineBtn) _workOfflineBtn->onClick.Invoke();
}

void LoginView::Login() {
  Log::Debug("button pressed");
  Log::Debug("Trying to login from: " + Object()->Name());
}

void LoginView::WorkOffline() { ShellPort::Get().WorkOffline(); }

void LoginView::Quit() { ShellPort::Get().QuitGame(); }

void LoginView::GoRegisterationMenu() { ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Register); }

void LoginView::SetUpNewUser(const std::string& username, const std::string& password) {
  if (_userNameField) _userNameField->SetText(username);
  if (_passwordField) _passwordField->SetText(password);
}

void LoginView::ErasePassword() {
  if (_passwordField) _passwordField->SetText({});
}

void LoginMediator::OnRegister() {
  s_instance.Claim(this);
  Log::Debug("Register Login mediator");
}

void LoginMediator::OnRemove() {
  s_instance.Release(this);
  Log::Debug("Removing LOGIN MEDIATOR");
}

namespace {
// The first showing of each run sends the last login.
const bool kReset = platform::ResetList::Add("login view auto-login", [] { LoginView::SetAutoLogin(true); });
}  // namespace
