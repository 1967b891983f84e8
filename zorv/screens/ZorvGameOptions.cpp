/*
 * Runs the options window and builds its template. On the first frame it collects the audio
 * sources, wires the controls and shows the stored settings. A change made by the player goes into
 * Option first, and Apply then copies the stored switches and volumes to the sources. The two mail
 * buttons build a mailto link from the user name, app version and device model and hand it to
 * Links. RegisterZorvOptionsTemplate creates the controls and fills the fields that the window's
 * methods use.
 */
#include "zorv/screens/ZorvGameOptions.h"

#include <fmt/format.h>

#include "foundation/GameStringPool.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/core/World.h"
#include "platform/scene/Templates.h"
#include "platform/base/BuildSettings.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

// Every plus sign in the escaped text becomes "%20", because mail programs take a plus in a mailto
// link literally: "Bug+Report" would otherwise show its plus in the subject.
std::string ZorvGameOptions::MyEscapeURL(const std::string& text) {
  std::string out;
  for (char c : Links::EscapeUrl(text)) {
    if (c == '+') out += "%20";
    else out += c;
  }
  return out;
}

namespace {
// Subject and body are escaped one by one, while the separators "?subject=" and "&body=" stay raw.
// Escaping the finished link as a whole would break those separators.
std::string Mail(const std::string& subject, const std::string& body) {
  return "mailto:" + BuildSettings::Get().Text("Links.SupportMail") + "?subject=" + ZorvGameOptions::MyEscapeURL(subject) +
         "&body=" + ZorvGameOptions::MyEscapeURL(body);
}
}  // namespace

// The blank lines at the start of the body leave room to write above the info block. The line
// breaks go through the escaping in Mail with the rest of the text.
std::string ZorvGameOptions::BugReportLink(const std::string& user, const std::string& version,
                                           const std::string& device) {
  // clang-format off
  return Mail("Bug Report - The Scornel ", fmt::format("\r\n\r\n-------------- Important Bug Info --------------\r\nUserName: {0}\r\nVersion: {1} Device: {2}\r\n-------------- Important Bug Info --------------\r\n\r\n", user, version, device));
  // clang-format on
}

std::string ZorvGameOptions::AccountDeletionLink(const std::string& user, const std::string& version,
                                                 const std::string& device) {
  // clang-format off
  return Mail("Account Deletion Request - The Scornel ", fmt::format("\r\n\r\n-------------- Important Account Info --------------\r\nUserName: {0}\r\nVersion: {1} Device: {2} ID: {3}\r\n-------------- Important Account Info --------------\r\n\r\n", user, version, device, "0"));
  // clang-format on
}

void ZorvGameOptions::OnFirstFrame() {
  // The music source has to be known before the scan below, which leaves it out of AudioSources.
  // Otherwise Apply would give it the sound switch and volume after the music ones.
  MusicSources = SoundPlayer::GetMusicAudioSource();
  AudioSources.clear();
  // Walks every scene and includes inactive objects, so sources that are silent now also follow
  // the settings later. The list is taken once here; sources created afterwards are not added by
  // this window.
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      for (AudioSource* s : root->GetComponentsInChildren<AudioSource>(true))
        if (s != MusicSources.Get()) AudioSources.emplace_back(s);
  if (_bugReport) {
    // Clearing first leaves this window's handler as the only listener on the button.
    _bugReport->onClick.Clear();
    _bugReport->onClick.Add(this, [this] { OnBugReport(); });
  }
  if (_requestAccountDeletion) {
    _requestAccountDeletion->onClick.Clear();
    _requestAccountDeletion->onClick.Add(this, [this] { OnRequestAccountDeletion(); });
  }
  if (_default) {
    _default->onClick.Clear();
    _default->onClick.Add(this, [this] { OnDefault(); });
  }
  if (_languageLeft) _languageLeft->onClick.Add(this, [this] { OnLanguageStep(-1); });
  if (_languageRight) _languageRight->onClick.Add(this, [this] { OnLanguageStep(1); });
  // The language may also change from elsewhere, so the label listens for the event as well as
  // being updated by OnLanguageStep.
  Option::LanguageChanged.Add(this, [this] { ShowLanguage(); });
  // The stored values go in before the handlers are attached to the toggles and sliders.
  ShowStored();
  if (_soundToggle) _soundToggle->onValueChanged.Add(this, [this](bool on) { OnSound(on); });
  if (_musicToggle) _musicToggle->onValueChanged.Add(this, [this](bool on) { OnMusic(on); });
  if (_soundSlider) {
    _soundSlider->onValueChanged.Clear();
    _soundSlider->onValueChanged.Add(this, [this](float v) { OnSoundVolume(v); });
  }
  if (_musicSlider) {
    _musicSlider->onValueChanged.Clear();
    _musicSlider->onValueChanged.Add(this, [this](float v) { OnMusicVolume(v); });
  }
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Options);
}

// Copies the settings into the controls without notifying. A notifying setter would run the
// handlers once they are attached, which play clicks and write the same values back. Without an
// Option the controls keep what they show.
void ZorvGameOptions::ShowStored() {
  Option* o = Option::Instance();
  if (!o) return;
  if (_soundToggle) _soundToggle->SetIsOnWithoutNotify(o->HasSound());
  if (_musicToggle) _musicToggle->SetIsOnWithoutNotify(o->HasMusic());
  if (_soundSlider) _soundSlider->SetValueWithoutNotify(o->SoundVolume());
  if (_musicSlider) _musicSlider->SetValueWithoutNotify(o->MusicVolume());
  ShowLanguage();
}

void ZorvGameOptions::ShowLanguage() {
  Option* o = Option::Instance();
  if (!o || !_languageName) return;
  // The label gets a function instead of a finished string, so the text can be worked out again.
  // It fetches Option anew on each run and captures nothing from this call; without an Option only
  // the caption and the colon remain.
  SetBoundText(_languageName.Get(), [] {
    Option* now = Option::Instance();
    const std::string name = now ? GameStringPool::GetString(LanguageInfo::GetLanguageConverted(now->Language())) : std::string();
    return GameStringPool::GetString(StringValueType::LANGUAGE) + ": " + name;
  });
}

void ZorvGameOptions::OnLanguageStep(int step) {
  Option* o = Option::Instance();
  if (!o) return;
  ZorvSounds::PlayClick();
  const auto& languages = LanguageInfo::AvailableLanguages;
  const int count = static_cast<int>(languages.size());
  int at = 0;  // a stored language the game does not offer steps from English
  for (int i = 0; i < count; ++i)
    if (languages[static_cast<size_t>(i)] == o->Language()) at = i;
  // The remainder of a negative number is negative in C++, hence the added count. With four
  // languages, stepping back from 0 gives (-1 + 4) % 4 = 3, and stepping on from 3 gives 0. The
  // list must not be empty, as count is the divisor.
  at = ((at + step) % count + count) % count;
  o->SetLanguage(languages[static_cast<size_t>(at)]);
  ShowLanguage();
}

void ZorvGameOptions::OnShown() {
  ZorvWindow::OnShown();
  ZorvSounds::PlayClick();
}

void ZorvGameOptions::OnHidden() {
  ZorvWindow::OnHidden();
  ZorvSounds::PlayClick();
}

// Reads everything back from Option, so a handler must store its value before calling this. Music
// and sound are both written whichever of them changed. The switch and the volume are set
// separately, so turning sound off does not lose the chosen volume.
void ZorvGameOptions::Apply() {
  Option* o = Option::Instance();
  if (!o) return;
  if (MusicSources) {
    MusicSources->SetEnabled(o->HasMusic());
    MusicSources->volume = o->MusicVolume();
  }
  for (auto& s : AudioSources) {
    // The source may have been destroyed since the scan.
    if (!s) continue;
    s->SetEnabled(o->HasSound());
    s->volume = o->SoundVolume();
  }
}

void ZorvGameOptions::OnSound(bool on) {
  ZorvSounds::PlayClick();
  if (Option* o = Option::Instance()) o->SetHasSound(on);
  Apply();
}

void ZorvGameOptions::OnMusic(bool on) {
  ZorvSounds::PlayClick();
  if (Option* o = Option::Instance()) o->SetHasMusic(on);
  Apply();
}

// A slider reports again and again while it is dragged, so unlike the switches it plays no click.
void ZorvGameOptions::OnSoundVolume(float v) {
  if (Option* o = Option::Instance()) o->SetSoundVolume(v);
  Apply();
}

void ZorvGameOptions::OnMusicVolume(float v) {
  if (Option* o = Option::Instance()) o->SetMusicVolume(v);
  Apply();
}

// Goes through the ordinary handlers, so the defaults are stored and applied like a player's
// choice. Those handlers do not move the controls, which is why ShowStored follows. The language
// is left alone.
void ZorvGameOptions::OnDefault() {
  OnSound(true);
  OnMusic(true);
  OnSoundVolume(DefaultSoundVolume);
  OnMusicVolume(DefaultMusicVolume);
  ShowStored();
}

void ZorvGameOptions::OnBugReport() {
  ZorvSounds::PlayClick();
  const Device& d = Device::Instance();
  // Without a game manager the mail still opens, with an empty user name.
  const std::string user = ZorvGameManager::Instance() ? ZorvGameManager::Instance()->Username() : std::string();
  Links::Instance().OpenUrl(BugReportLink(user, d.ApplicationVersion(), d.Model()));
}

void ZorvGameOptions::OnRequestAccountDeletion() {
  ZorvSounds::PlayClick();
  const Device& d = Device::Instance();
  const std::string user = ZorvGameManager::Instance() ? ZorvGameManager::Instance()->Username() : std::string();
  Links::Instance().OpenUrl(AccountDeletionLink(user, d.ApplicationVersion(), d.Model()));
}

// After the base class has closed the window its object is destroyed, so the controls and the
// collected source list go with it.
void ZorvGameOptions::CloseWindow() {
  ZorvWindow::CloseWindow();
  SceneObject::Destroy(Object());
}

void RegisterZorvOptionsTemplate(const std::string& path) {
  Templates::Register(path, [](SceneObject& root) {
    // The window is built switched off, and nothing in this builder switches it on.
    root.SetActive(false);
    auto* options = root.AddComponent<ZorvGameOptions>();
    options->_priority = 10;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.6f});
    SceneObject* w = DefaultControls::CreateImage(&root, "Window", {1200, 820}, {0.13f, 0.14f, 0.2f, 0.97f})->Object();
    auto at = [](SceneObject* o, Vector2 p) { RectTransform::Get(o)->SetAnchoredPosition(p); };
    // Captions are created empty where FollowLanguage supplies the text. The arrows and the close
    // button carry fixed signs that need no translation.
    Label* title = DefaultControls::CreateLabel(w, "Title", "", 64, {1000, 100});
    FollowLanguage(title->Object(), StringValueType::OPTION);
    title->SetAlignment(TextAnchor::MiddleCenter);
    at(title->Object(), {0, 330});
    options->_soundToggle = DefaultControls::CreateToggle(w, "Sound", "", {400, 70});
    FollowLanguage(options->_soundToggle->Object(), StringValueType::SOUND);
    at(options->_soundToggle->Object(), {-300, 200});
    options->_musicToggle = DefaultControls::CreateToggle(w, "Music", "", {400, 70});
    FollowLanguage(options->_musicToggle->Object(), StringValueType::MUSIC);
    at(options->_musicToggle->Object(), {-300, 90});
    // Each slider shares the height of its toggle, 200 for sound and 90 for music, so they read as
    // one row.
    options->_soundSlider = DefaultControls::CreateSlider(w, "SoundVolume", {440, 44});
    at(options->_soundSlider->Object(), {260, 200});
    options->_musicSlider = DefaultControls::CreateSlider(w, "MusicVolume", {440, 44});
    at(options->_musicSlider->Object(), {260, 90});
    options->_languageLeft = DefaultControls::CreateButton(w, "LanguageLeft", "<", {90, 80});
    at(options->_languageLeft->Object(), {-400, -30});
    // Starts empty because ShowLanguage fills it. The automatic size, from 44 down to 16, lets a
    // long language name fit between the arrows.
    options->_languageName = DefaultControls::CreateLabel(w, "Language", "", 44, {620, 80});
    options->_languageName->SetAlignment(TextAnchor::MiddleCenter);
    options->_languageName->SetAutoSize(true, 16, 44);
    at(options->_languageName->Object(), {0, -30});
    options->_languageRight = DefaultControls::CreateButton(w, "LanguageRight", ">", {90, 80});
    at(options->_languageRight->Object(), {400, -30});
    options->_default = DefaultControls::CreateButton(w, "Default", "", {420, 90});
    FollowLanguage(options->_default->Object(), StringValueType::DEFAULT);
    at(options->_default->Object(), {0, -150});
    options->_bugReport = DefaultControls::CreateButton(w, "BugReport", "", {500, 90});
    FollowLanguage(options->_bugReport->Object(), StringValueType::BUG_REPORT);
    at(options->_bugReport->Object(), {-270, -280});
    options->_requestAccountDeletion = DefaultControls::CreateButton(w, "AccountDeletion", "", {500, 90});
    FollowLanguage(options->_requestAccountDeletion->Object(), StringValueType::DELETE);
    at(options->_requestAccountDeletion->Object(), {270, -280});
    Button* close = DefaultControls::CreateButton(w, "Close", "X", {90, 90});
    at(close->Object(), {540, 350});
    // Handed over as the window's return button; no click handler is attached here.
    options->_returnBtn = close->Object();
  });
}
