#pragma once
// The developer's backend sign-in panel: two buttons start a sign-in (the platform's game-services
// account, or the device identity) and a status label collects the progress and error lines of
// those sign-ins, which the arena's sign-in managers write too. It lives only in a developer run.
#include <string>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameBackend.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

class BackendManager : public platform::Component {
 public:
  platform::Ref<platform::Button> _signInButton;
  platform::Ref<platform::Button> _androidSignIn;
  platform::Ref<platform::Label> _debugTmp;

  // The status label of the last created panel; none before one exists.
  static platform::Label* DebugTmp() { return s_debugTmp.Get(); }

  // The arena accounts' sign-in managers, installed while they exist: create the manager and sign in.
  static inline platform::Provider<void()> StartGoogleSignIn;
  static inline platform::Provider<void()> StartAndroidSignIn;
  // The Zorv run record as JSON, installed by the Zorv game; empty while no run is loaded.
  static inline platform::Provider<std::string()> RunRecordJson;

  static constexpr const char* UserDataKey = "ZorvGameData";

  // Appends a line break and the text (escaped: the label is rich text) to the status label.
  static void OnDisplayMessage(const std::string& str);
  static void OnBackendError(const platform::BackendError& error);
  static void SignIn_Google();
  static void SignIn_Android();
  // Writes the run record as the signed-in player's private user data.
  static void SaveGameData();

  void AndroidSignIn() { SignIn_Google(); }
  // Developer runs only.
  void SaveTest();

  // A panel with its buttons and label under `parent`; nothing outside a developer run.
  static BackendManager* CreatePanel(platform::SceneObject* parent = nullptr);

 protected:
  void Initialise() override;

 private:
  void Bind();
  static void StartSignIn(const platform::Provider<void()>& manager);
  static inline platform::Ref<platform::Label> s_debugTmp;
};

// A placeholder the scenes carry; it has no behaviour.
class NetworkManager : public platform::Component {};
