#pragma once
// The options window: sound and music switches and volumes kept in the settings, the language
// (stepped through the game's four with two arrows; every shown text follows at once), a defaults
// button, and two buttons that open a prepared e-mail to the support address.
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Button;
class Label;
class Slider;
class Toggle;
}  // namespace platform

class ZorvGameOptions : public ZorvWindow {
 public:
  static constexpr float DefaultSoundVolume = 0.65f;
  static constexpr float DefaultMusicVolume = 0.12f;

  platform::Ref<platform::Toggle> _soundToggle, _musicToggle;
  platform::Ref<platform::Slider> _soundSlider, _musicSlider;
  platform::Ref<platform::Button> _bugReport, _requestAccountDeletion, _default;
  platform::Ref<platform::Button> _languageLeft, _languageRight;
  platform::Ref<platform::Label> _languageName;

  // Weak handles: a source destroyed after the window started is skipped.
  std::vector<platform::Ref<platform::AudioSource>> AudioSources;
  platform::Ref<platform::AudioSource> MusicSources;

  void OnSound(bool on);
  void OnMusic(bool on);
  void OnSoundVolume(float v);
  void OnMusicVolume(float v);
  void OnDefault();
  // The next (+1) or previous (-1) of the four languages, wrapping round.
  void OnLanguageStep(int step);
  void OnBugReport();
  void OnRequestAccountDeletion();
  static std::string MyEscapeURL(const std::string& text);
  static std::string BugReportLink(const std::string& user, const std::string& version, const std::string& device);
  static std::string AccountDeletionLink(const std::string& user, const std::string& version,
                                         const std::string& device);
  void CloseWindow() override;

 protected:
  void OnFirstFrame() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void Apply();
  void ShowStored();
  void ShowLanguage();
};

void RegisterZorvOptionsTemplate(const std::string& path);
