#pragma once
// The arena game's options screen: a panel of rows whose controls show the stored settings when the
// screen is set up and write them back the moment the player changes them.
#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Button;
class Label;
class Slider;
class Toggle;
}  // namespace platform

class OptionManager : public platform::Component {
 public:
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

  // Row containers, one per row or button; their controls are found at set-up.
  platform::SceneObject* _sound = nullptr;
  platform::SceneObject* _music = nullptr;
  platform::SceneObject* _hdr = nullptr;
  platform::SceneObject* _blur = nullptr;
  platform::SceneObject* _fps = nullptr;
  platform::SceneObject* _ping = nullptr;
  platform::SceneObject* _battery = nullptr;
  platform::SceneObject* _blood = nullptr;
  platform::SceneObject* _skippable_cutscenes = nullptr;
  platform::SceneObject* _cameraMotion = nullptr;
  platform::SceneObject* _local = nullptr;
  platform::SceneObject* _serverless = nullptr;
  platform::SceneObject* _developer_transform = nullptr;
  platform::SceneObject* _language = nullptr;
  platform::SceneObject* _server = nullptr;
  platform::SceneObject* _default = nullptr;
  platform::SceneObject* _credits = nullptr;
  platform::SceneObject* _login_as = nullptr;
  platform::SceneObject* _register_account = nullptr;
  platform::SceneObject* _register_window = nullptr;
  platform::SceneObject* _bugReport = nullptr;
  platform::SceneObject* _contact = nullptr;
  platform::SceneObject* _discord = nullptr;
  platform::SceneObject* _facebook = nullptr;
  platform::Label* _copyright = nullptr;
  platform::Label* _languageLabel = nullptr;
  platform::Label* _serverLabel = nullptr;
  platform::SceneObject* _assetMakerButton = nullptr;
  platform::SceneObject* _resetStringDataButton = nullptr;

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
    platform::Toggle* toggle = nullptr;
    platform::Label* label = nullptr;
    platform::Slider* slider = nullptr;
  };
  static Row FindRow(platform::SceneObject* container);
  static platform::Button* FindButton(platform::SceneObject* container);
  void Click();
  // Selects the stored language in the picker.
  void UpdateLanguage();
  void Hide();

  bool isInitialized = false;
  int32_t currentLanguageIndex = -1;
  int32_t currentServerIndex = -1;
  Row _soundRow, _musicRow, _hdrRow, _blurRow, _fpsRow, _pingRow, _batteryRow, _bloodRow, _cutsceneRow, _cameraRow,
      _localRow, _serverlessRow;
  std::vector<platform::Button*> _languageButtons, _serverButtons;
  platform::Button* _defaultButton = nullptr;
  platform::Button* _loginAsButton = nullptr;
  platform::Button* _creditsButton = nullptr;
  platform::Button* _registerButton = nullptr;
  platform::Button* _bugReportButton = nullptr;
};
