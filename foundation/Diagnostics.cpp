/*
 * Feeds the on-screen diagnostic labels. DebugText accumulates lines pushed through a static call,
 * while Debugger rebuilds its text on a frame counter from the saved login and the ConnectionState
 * provider, and keeps its visibility in the preferences. GameStatusDebugger reads the same two
 * sources every tick. DDOL keeps its object across scene loads and removes later copies.
 */
#include "foundation/Diagnostics.h"

#include <fmt/format.h>

#include "foundation/records/LoginMessage.h"
#include "foundation/Option.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Label.h"

using namespace platform;


void DebugText::Initialise() {
  s_instance.Claim(this);
  TMP = Object()->GetComponentInChildren<Label>();
  if (TMP) TMP->SetText("");
}

void DebugText::OnDestroyed() {
  s_instance.Release(this);
}

// Each string goes on a new line after the existing text, which grows until something else resets
// it. Without an instance or a label the string is dropped.
void DebugText::DisplayString(const std::string& str) {
  if (!Instance() || !Instance()->TMP) return;
  Instance()->TMP->SetText(Instance()->TMP->Text() + "\n" + str);
}

void Debugger::Initialise() {
  s_instance.Claim(this);
  s_text = Object()->GetComponentInChildren<Label>(true);
}

void Debugger::OnFirstFrame() {
  isVisible = SavedStatus();
  Object()->SetActive(isVisible);
}

void Debugger::Tick() {
  if (++counter < 6) return;
  counter = 0;
  UpdateText();
}

void Debugger::OnDestroyed() {
  // Tested before the release, because afterwards this object would no longer be the instance; a
  // different overlay being destroyed must not clear the shared label.
  if (s_instance.Get() == this) {
    s_instance.Release(this);
    s_text.Reset();
  }
}

bool Debugger::SavedStatus() const { return Preferences::Shared().GetInt(STATUS_PREF, 0) == 1; }

void Debugger::SetSavedStatus(bool visible) { Preferences::Shared().SetInt(STATUS_PREF, visible ? 1 : 0); }

void Debugger::Toggle() {
  // Starts from the object's real active state, not from isVisible, so it still flips correctly if
  // other code showed or hid the overlay.
  isVisible = !Object()->ActiveSelf();
  SetSavedStatus(isVisible);
  Object()->SetActive(isVisible);
}

std::string Debugger::Format(const LoginMessage* login, const std::string& connectionState) {
  // The password itself is never shown: only whether one is kept.
  std::string kind = login ? std::to_string(login->LoginType) : "null";
  std::string name = login ? login->username : "null";
  std::string pwd = login && login->password.empty() ? "EMPTY" : "*****";
  return fmt::format(
      "LastLogin: {0}\t\tUsername: \t{1}\t\tPwd: {2}\nisConnected: \t{3}\nClient last Error: \t{4}\nState of Connection: \t{5}",
      kind, name, pwd, "True", "null", connectionState);
}

void Debugger::UpdateText() {
  Label* text = Text();
  if (!text) return;
  std::optional<LoginMessage> login;
  if (Option* o = Option::Instance()) login = o->LastSavedLoginMessage();
  // Without a client the state is the first one, "Null".
  std::string state = ConnectionState ? ConnectionState() : std::string("Null");
  // The pointer refers to the local optional, which lives until Format has returned its own
  // string.
  text->SetText(Format(login ? &*login : nullptr, state));
}

void GameStatusDebugger::Tick() {
  if (!Debugger::ConnectionState) return;  // no game client
  Label* label = GetComponent<Label>();
  if (!label) return;
  std::string last = "null";
  if (Option* o = Option::Instance())
    if (auto login = o->LastSavedLoginMessage()) last = EnumToString(static_cast<LoginType>(login->LoginType));
  label->SetText(fmt::format("Connected: {0}\nLast Login: {1}", "True", last));
}

void DDOL::Initialise() {
  // Comparing with its own object lets a repeated call for the holder pass without destroying it.
  if (Instance && Instance.Get() != Object()) {
    SceneObject::Destroy(Object());
    return;
  }
  Instance = Object();
  SceneManager::DontDestroyOnLoad(Object());
}
