/*
 * Signs the developer panel in at the backend, by device id or by Google account, and reports
 * progress through BackendManager's display messages. Requests are asynchronous: SignIn returns at
 * once, and the answer comes back to OnLoginResult or OnBackendError on the same object, which
 * must still be alive then. Google sign-in has two steps, authenticating with the platform and
 * then trading its server code for a backend login. The last player id is kept in a static shared
 * by all the managers.
 */
#include "arena/client/accounts/login/SignInManager.h"

#include <exception>

#include "foundation/BackendManager.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/GameServices.h"
#include "platform/core/ResetList.h"

using platform::Log;

namespace {

// A line for the developer and the panel alike.
void Status(const std::string& line) {
  Log::Debug(line);
  BackendManager::OnDisplayMessage(line);
}

// Handles only exceptions thrown while a request is being made; a refusal by the backend arrives
// later through OnBackendError.
void Failed(const std::exception& e) {
  const std::string line = FormatText("Error {0} - {1}", {"sign-in", e.what()});
  Log::Debug(line);
  BackendManager::OnDisplayMessage(line);
}

}  // namespace

// The common end of a successful sign-in; the id overwrites that of any earlier manager.
void SignInManager::OnLoginResult(const platform::BackendLoginResult& result) {
  BackendId = result.PlayerId;
  Log::Debug("<color=lime> ON LOGIN Completed! GO TO LOBBY...</color> " + result.PlayerId);
  // Keys only: the values are the player's records.
  for (const auto& entry : result.InfoResultPayload.UserData) Log::Debug("UserData: " + entry.first);
}

void SignInManager::OnBackendError(const platform::BackendError& error) { BackendManager::OnBackendError(error); }

void AndroidSignInManager::SignIn() {
  platform::GameBackend& backend = platform::GameBackend::Instance();
  // An existing session is kept, and no second login is sent.
  if (backend.IsClientLoggedIn()) {
    Log::Info("Already logged in...");
    BackendManager::OnDisplayMessage("Already logged in...");
    return;
  }
  Status("Trying to sign in android");
  try {
    platform::Device& device = platform::Device::Instance();
    backend.LoginWithDeviceId({device.UniqueId(), device.Model(), true, RequiredParams()},
                              {this, [this](const platform::BackendLoginResult& r) { OnLoginResult(r); }},
                              {this, [this](const platform::BackendError& e) { OnBackendError(e); }});
  } catch (const std::exception& e) {
    Failed(e);
  }
}

// A known account finishes at once. A newly created one is linked to the device first, and its
// result is recorded only when the link succeeds; a failed link ends in OnBackendError.
void AndroidSignInManager::OnLoginResult(const platform::BackendLoginResult& result) {
  Status("Got a result!");
  if (!result.NewlyCreated) {
    SignInManager::OnLoginResult(result);
    return;
  }
  Log::Debug("NewlyCreated....!");
  platform::Device& device = platform::Device::Instance();
  // The result is captured by value because the reference is gone when the link answers. The base
  // method is named explicitly: a virtual call would find NewlyCreated still true and link again.
  platform::GameBackend::Instance().LinkDeviceId(
      device.UniqueId(), device.Model(), false, {this, [this, result] { SignInManager::OnLoginResult(result); }},
      {this, [this](const platform::BackendError& e) { OnBackendError(e); }});
}

void GoogleSignInManager::Init() {
  // The platform's client asks for a server code with the "profile" scope; its own log follows
  // the build.
  platform::GameServices::Instance().SetDebugLogging(Log::IsDebugBuild());
}

void GoogleSignInManager::SignIn() {
  Init();
  Status("GOOGLE PRESSED");
  platform::GameServices& services = platform::GameServices::Instance();
  // A player already authenticated with the platform skips straight to the backend login.
  if (services.IsAuthenticated()) {
    Status("already authenticated!");
    LoginInWithGoogle();
    return;
  }
  services.Authenticate({this, [this](bool success, const std::string& message) { OnAuthenticated(success, message); }});
}

// A refusal ends here with the status line; no backend request follows.
void GoogleSignInManager::OnAuthenticated(bool success, const std::string& message) {
  BackendManager::OnDisplayMessage("OnAuthenticated " + std::string(success ? "True" : "False") + " msg: " + message);
  if (success) LoginInWithGoogle();
}

void GoogleSignInManager::LoginInWithGoogle() {
  Status("Login in with GOOGLE");
  try {
    platform::BackendPlatformLogin request;
    request.Kind = platform::PlatformAccountKind::GooglePlay;
    request.ServerAuthCode = platform::GameServices::Instance().GetServerAuthCode();
    request.CreateAccount = true;
    request.InfoRequestParameters = RequiredParams();
    // The code proves the player once; it is never shown or logged.
    BackendManager::OnDisplayMessage("Signing in to the backend with the Google account");
    platform::GameBackend::Instance().LoginWithPlatformAccount(
        request, {this, [this](const platform::BackendLoginResult& r) { OnLoginResult(r); }},
        {this, [this](const platform::BackendError& e) { OnBackendError(e); }});
  } catch (const std::exception& e) {
    Failed(e);
  }
}

namespace {
// The id is static and outlives the managers, so it is registered to be cleared on reset.
const bool kReset = platform::ResetList::Add("sign-in backend id", [] { SignInManager::BackendId.clear(); });
}  // namespace
