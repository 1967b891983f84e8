#pragma once
// The arena game's options screen: a panel of rows whose controls show the stored settings when the
// screen is set up and write them back the moment the player changes them.
#include <functional>
#include <string>

#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Button;
class Label;
class Slider;
class Toggle;
}  // namespace platform

class OptionManager : public platform::Component {
 public:
  static std::string CopyrightLine();
  // What the screen asks of the arena client, set by the client while it runs. Each may be unset.
  struct Services {
    platform::Provider<void()> PlayClick;                   // the one-shot "click"
    platform::Provider<void()> GoToAboutPage;               // the credits
    platform::Provider<bool(bool hard)> TryDisconnectAndQuit;
    platform::Provider<void()> GoToLoginMenu;
    platform::Provider<void()> LoginAs;                     // the login screen's other-account mode
    platform::Provider<bool()> IsDeviceRegistered;          // the player's data
    platform::Provider<std::string()> Username;             // the signed-in display name
    platform::Provider<void(const std::string&)> LoadScene;
  };
  static inline Services services;

  // Builds the screen (the template of its rows) under `parent` and returns its manager.
  static OptionManager* CreateScreen(platform::SceneObject* parent);

  // Row containers, one per row or button; their controls are found at set-up. Handles, not
  // pointers: a row destroyed while the screen lives tests false instead of dangling.
  platform::Ref<platform::SceneObject> _sound;
  platform::Ref<platform::SceneObject> _music;
  platform::Ref<platform::SceneObject> _hdr;
  platform::Ref<platform::SceneObject> _blur;
  platform::Ref<platform::SceneObject> _fps;
  platform::Ref<platform::SceneObject> _ping;
  platform::Ref<platform::SceneObject> _battery;
  platform::Ref<platform::SceneObject> _blood;
  platform::Ref<platform::SceneObject> _skippable_cutscenes;
  platform::Ref<platform::SceneObject> _cameraMotion;
  platform::Ref<platform::SceneObject> _local;
  platform::Ref<platform::SceneObject> _serverless;
  platform::Ref<platform::SceneObject> _developer_transform;
  platform::Ref<platform::SceneObject> _language;
  platform::Ref<platform::SceneObject> _server;
  platform::Ref<platform::SceneObject> _default;
  platform::Ref<platform::SceneObject> _credits;
  platform::Ref<platform::SceneObject> _login_as;
  platform::Ref<platform::SceneObject> _register_account;
  platform::Ref<platform::SceneObject> _register_window;
  platform::Ref<platform::SceneObject> _bugReport;
  platform::Ref<platform::SceneObject> _contact;
  platform::Ref<platform::SceneObject> _discord;
  platform::Ref<platform::SceneObject> _facebook;
  platform::Ref<platform::Label> _copyright;
  platform::Ref<platform::Label> _languageLabel;
  platform::Ref<platform::Label> _serverLabel;
  platform::Ref<platform::SceneObject> _assetMakerButton;
  platform::Ref<platform::SceneObject> _resetStringDataButton;

  void Initialize();
  void RefreshText();

  int32_t CurrentLanguageIndex() const { return currentLanguageIndex; }
  void SetCurrentLanguageIndex(int32_t v);
  int32_t CurrentServerIndex();
  void SetCurrentServerIndex(int32_t v);

  void OnSoundStatusChanged(bool state);
  void OnSoundVolumeChanged(float value);
  void OnMusicStatusChanged(bool state);
  void OnMusicVolumeChanged(float value);
  void OnHDRChanged(bool state);
  void OnBlurChanged(bool state);
  void OnFPSChanged(bool state);
  void OnPingChanged(bool state);
  void OnBatteryLvlChanged(bool state);
  void OnBloodChanged(bool state);
  void OnCutsceneSkipChanged(bool state);
  void OnCameraMotionChanged(bool state);
  void OnLocalNetworkChanged(bool state);
  void OnServerlessChanged(bool /*state*/) {}
  void OnVibrationChanged(bool state);
  void OnLanguageToggleLeft();
  void OnLanguageToggleRight();
  void GoLanguageLeft();
  void GoLanguageRight();
  void OnServerLeft();
  void OnServerRight();
  void OnResetToDefault();
  void OnLoginAs();
  void OnCredits();
  void OnRegisterAccount();
  void OnBugReportPressed();
  void GoToAssetMaker();

  // The bug-report mail link with the player's details.
  static std::string BugReportLink(const std::string& username, const std::string& version, const std::string& model);
  static std::string MyEscapeURL(const std::string& text);

  bool IsInitialized() const { return isInitialized; }

 protected:
  void OnFirstFrame() override { Initialize(); }
  void OnShown() override;

 private:
  struct Row {
    platform::Ref<platform::Toggle> toggle;
    platform::Ref<platform::Label> label;
    platform::Ref<platform::Slider> slider;
  };
  static Row FindRow(platform::SceneObject* container);
  static platform::Button* FindButton(platform::SceneObject* container);
  static Row FindRow(const platform::Ref<platform::SceneObject>& container) { return FindRow(container.Get()); }
  static platform::Button* FindButton(const platform::Ref<platform::SceneObject>& container) {
    return FindButton(container.Get());
  }
  void Click();
  // Selects the stored language in the picker.
  void UpdateLanguage();
  void Hide();

  bool isInitialized = false;
  int32_t currentLanguageIndex = -1;
  int32_t currentServerIndex = -1;
  Row _soundRow, _musicRow, _hdrRow, _blurRow, _fpsRow, _pingRow, _batteryRow, _bloodRow, _cutsceneRow, _cameraRow,
      _localRow, _serverlessRow;
  std::vector<platform::Ref<platform::Button>> _languageButtons, _serverButtons;
  platform::Ref<platform::Button> _defaultButton;
  platform::Ref<platform::Button> _loginAsButton;
  platform::Ref<platform::Button> _creditsButton;
  platform::Ref<platform::Button> _registerButton;
  platform::Ref<platform::Button> _bugReportButton;
};
