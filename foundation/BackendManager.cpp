/*
 * Wires two sign-in buttons and a status label to backend calls, and writes the current run's JSON
 * as the player's user data. A click reaches StartSignIn, which runs whichever provider is
 * installed at that moment; progress, exceptions and backend errors become lines appended to the
 * label. That label is shared through one static reference set by Bind, so the static methods need
 * no panel pointer and skip the label when there is none. Outside a debug build no panel is
 * created or bound.
 */
#include "foundation/BackendManager.h"

#include <exception>

#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {
// The save's answers outlive any one panel: the error still reaches the log and the current label.
const Lifetimed& SaveOwner() {
  static const Lifetimed owner;
  return owner;
}

void Place(SceneObject* object, Vector2 position) {
  if (RectTransform* rect = RectTransform::Get(object)) rect->SetAnchoredPosition(position);
}
}  // namespace

void BackendManager::Initialise() {
  if (!Log::IsDebugBuild()) {
    // The panel signs in and writes the run on the backend: a tool for developer runs only.
    Log::Info("backend panel left out: not a developer run");
    // Returning before Bind also leaves s_debugTmp alone, so a hidden panel does not take the
    // status lines away from another one.
    Object()->SetActive(false);
    return;
  }
  Bind();
}

// Can run twice on one panel, from Initialise and from CreatePanel, so each button is cleared
// before its handler is added; otherwise one click would start two sign-ins. Missing buttons are
// skipped, but a missing label still empties s_debugTmp.
void BackendManager::Bind() {
  s_debugTmp = _debugTmp;
  if (_debugTmp) _debugTmp->SetText("");
  if (_signInButton) {
    _signInButton->onClick.Clear();
    _signInButton->onClick.Add(this, [] { SignIn_Google(); });
  }
  if (_androidSignIn) {
    _androidSignIn->onClick.Clear();
    _androidSignIn->onClick.Add(this, [] { SignIn_Android(); });
  }
}

void BackendManager::OnDisplayMessage(const std::string& str) {
  Label* label = DebugTmp();
  if (!label) return;
  label->SetText(label->Text() + "\n" + RichText::Escape(str));
}

void BackendManager::OnBackendError(const BackendError& error) {
  // Only the name and message are escaped. The colour tags must stay live, so the finished line
  // goes straight to the label: OnDisplayMessage would escape them too.
  const std::string line = FormatText("<color=red>{0} msg: {1}</color>",
                                      {RichText::Escape(error.ErrorName()), RichText::Escape(error.ErrorMessage)});
  if (Log::IsDebugBuild()) Log::Error(line);
  if (Label* label = DebugTmp()) label->SetText(label->Text() + "\n" + line);
}

void BackendManager::StartSignIn(const Provider<void()>& manager) {
  OnDisplayMessage("Sign in pressed! ");
  if (!manager) {
    // The accounts' managers are not in this build or scene: say so rather than wait for nothing.
    Log::Warning("sign-in unavailable");
    OnDisplayMessage("sign-in unavailable");
    return;
  }
  // An exception from the provider ends here as a status line instead of unwinding into the click
  // event. The same text fills two places: runtime_error("x") gives "Oops: x Message: x Stack: ".
  try {
    manager();
  } catch (const std::exception& e) {
    OnDisplayMessage(FormatText("Oops: {0} Message: {1} Stack: {2}", {e.what(), e.what(), ""}));
  } catch (...) {
    OnDisplayMessage(FormatText("Oops: {0} Message: {1} Stack: {2}", {"unknown error", "unknown error", ""}));
  }
}

void BackendManager::SignIn_Google() { StartSignIn(StartGoogleSignIn); }

void BackendManager::SignIn_Android() { StartSignIn(StartAndroidSignIn); }

void BackendManager::SaveTest() {
  if (!Log::IsDebugBuild()) {
    Log::Warning("SaveTest is for developer runs only");
    return;
  }
  SaveGameData();
}

void BackendManager::SaveGameData() {
  const std::string json = RunRecordJson ? RunRecordJson() : std::string();
  // A missing provider and one that returns an empty string both stop here, before the backend is
  // called, so stored data is not replaced by an empty value.
  if (json.empty()) return;
  Log::Debug(std::string("tryign to save... ") + UserDataKey + " Data: " + json);
  // Private: the run is the player's own, never readable by other players.
  GameBackend::Instance().UpdateUserData(
      {{UserDataKey, json}}, BackendPermission::Private,
      GameBackend::DoneCallback{&SaveOwner(), [] { Log::Debug("<color=lime>Game data saved on the backend</color>"); }},
      GameBackend::ErrorCallback{&SaveOwner(), [](const BackendError& e) { OnBackendError(e); }});
}

BackendManager* BackendManager::CreatePanel(SceneObject* parent) {
  if (!Log::IsDebugBuild()) {
    Log::Info("backend panel left out: not a developer run");
    return nullptr;
  }
  Canvas* canvas = DefaultControls::CreateCanvas("BackendCanvas", 40, parent);
  Image* panel = DefaultControls::CreatePanel(canvas->Object(), "BackendPanel");
  SceneObject* root = panel->Object();
  Button* signIn = DefaultControls::CreateButton(root, "SignInButton", "Sign in (game services)", {520, 90});
  Place(signIn->Object(), {-560, 380});
  Button* device = DefaultControls::CreateButton(root, "AndroidSignIn", "Sign in (device)", {520, 90});
  Place(device->Object(), {0, 380});
  Button* save = DefaultControls::CreateButton(root, "SaveTest", "Save run to backend", {520, 90});
  Place(save->Object(), {560, 380});
  Label* status = DefaultControls::CreateLabel(root, "Status", "", 30, {1700, 760});
  status->SetRichText(true);
  Place(status->Object(), {0, -60});

  auto* m = root->AddComponent<BackendManager>();
  m->_signInButton = signIn;
  m->_androidSignIn = device;
  m->_debugTmp = status;
  // Bind does not know the save button, so its handler is added here, once.
  save->onClick.Add(m, [m] { m->SaveTest(); });
  // Outside a builder the component was initialised before its fields were set.
  m->Bind();
  return m;
}
