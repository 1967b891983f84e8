/*
 * Runs the options screen: it finds the controls inside the screen's containers, attaches
 * handlers, shows the values held by Option and passes the player's changes back to it.
 * CreateScreen builds the objects and fills the container fields, and Initialize needs those
 * fields before it can find anything. Language and server are kept as list indexes whose setters
 * wrap round at the ends, write to Option and then redraw the texts. Work outside the settings,
 * such as the click sound or a change of menu, goes through the callbacks in services, and each
 * one is tested before it is called because it may be unset.
 */
#include "foundation/OptionManager.h"

#include <fmt/format.h>

#include "foundation/GameStringPool.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/records/RegionManager.h"
#include "foundation/TextUpdater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/BuildSettings.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using platform::Button;
using platform::Label;
using platform::SceneObject;
using platform::Slider;
using platform::Toggle;

namespace {
// Signed on purpose of the comparisons below: stepping left from 0 gives -1, which would turn into
// a huge number if it were compared with the unsigned size().
constexpr int32_t kLanguageCount = static_cast<int32_t>(LanguageInfo::AvailableLanguages.size());

std::string Link(const char* key) { return platform::BuildSettings::Get().Text(key); }

void Open(const std::string& url) { platform::Links::Instance().OpenUrl(url); }
}  // namespace

// A missing container gives a row of empty references, and a row without a slider leaves just that
// one empty. Code that uses a row therefore tests the member it needs, not the row. The label is
// the first one found below the container, which for a toggle row is meant to be its caption.
OptionManager::Row OptionManager::FindRow(SceneObject* container) {
  Row row;
  if (!container) return row;
  row.toggle = container->GetComponentInChildren<Toggle>(true);
  row.label = container->GetComponentInChildren<Label>(true);
  row.slider = container->GetComponentInChildren<Slider>(true);
  return row;
}

Button* OptionManager::FindButton(SceneObject* container) {
  return container ? container->GetComponentInChildren<Button>(true) : nullptr;
}

void OptionManager::Click() {
  if (services.PlayClick) services.PlayClick();
}

// Switches off the object that carries this component, not the canvas above it, so the register
// window beside it can still be shown.
void OptionManager::Hide() { Object()->SetActive(false); }

void OptionManager::Initialize() {
  if (isInitialized) return;
  // Set before the work is done, because UpdateLanguage further down can reach RefreshText, which
  // returns at once while this flag is false.
  isInitialized = true;
  Option* option = Option::Instance();

  _soundRow = FindRow(_sound);
  _musicRow = FindRow(_music);
  _hdrRow = FindRow(_hdr);
  _blurRow = FindRow(_blur);
  _fpsRow = FindRow(_fps);
  _pingRow = FindRow(_ping);
  _batteryRow = FindRow(_battery);
  _bloodRow = FindRow(_blood);
  _cutsceneRow = FindRow(_skippable_cutscenes);
  _cameraRow = FindRow(_cameraMotion);
  _localRow = FindRow(_local);
  _serverlessRow = FindRow(_serverless);
  // Set-up runs again after a reset to defaults. Without emptying the lists, each run would append
  // the same buttons once more.
  _languageButtons.clear();
  _serverButtons.clear();
  if (_language)
    for (Button* b : _language->GetComponentsInChildren<Button>(true)) _languageButtons.emplace_back(b);
  if (_server)
    for (Button* b : _server->GetComponentsInChildren<Button>(true)) _serverButtons.emplace_back(b);
  _defaultButton = FindButton(_default);
  _loginAsButton = FindButton(_login_as);
  _creditsButton = FindButton(_credits);
  _registerButton = FindButton(_register_account);
  _bugReportButton = FindButton(_bugReport);
  // These three buttons are cleared and wired on the spot, so they are missing from the general
  // clearing below. The address is read once here and copied into the handler; a button whose
  // container is absent is skipped.
  const std::pair<platform::Ref<SceneObject>, const char*> links[] = {
      {_contact, "Links.Contact"}, {_discord, "Links.Community"}, {_facebook, "Links.Social"}};
  for (auto [container, key] : links) {
    if (Button* b = FindButton(container)) {
      b->onClick.Clear();
      const std::string url = Link(key);
      b->onClick.Add(this, [url] { Open(url); });
    }
  }

  // One switch hides both developer rows, since CreateScreen puts the local network and serverless
  // toggles inside this container.
  if (_developer_transform) _developer_transform->SetActive(Option::HasLocalToggle);
  if (_copyright) _copyright->SetText(CopyrightLine());

  // Exactly one handler per control, however often set-up runs.
  for (const Row* row : {&_soundRow, &_musicRow, &_hdrRow, &_blurRow, &_fpsRow, &_pingRow, &_batteryRow, &_bloodRow,
                         &_cutsceneRow, &_cameraRow, &_localRow, &_serverlessRow}) {
    if (row->toggle) row->toggle->onValueChanged.Clear();
    if (row->slider) row->slider->onValueChanged.Clear();
  }
  for (auto& b : _languageButtons)
    if (b) b->onClick.Clear();
  for (auto& b : _serverButtons)
    if (b) b->onClick.Clear();
  for (Button* b : {_defaultButton.Get(), _loginAsButton.Get(), _creditsButton.Get(), _registerButton.Get(),
                    _bugReportButton.Get()})
    if (b) b->onClick.Clear();

  // Without the local toggle no handler is attached to these two rows. The handlers were cleared
  // above, so setting the toggle to off in the else branch cannot reach OnLocalNetworkChanged and
  // leaves the stored setting as it is.
  if (Option::HasLocalToggle) {
    if (_localRow.toggle) {
      _localRow.toggle->onValueChanged.Add(this, [this](bool on) { OnLocalNetworkChanged(on); });
      _localRow.toggle->SetIsOn(option && option->LocalNetwork());
    }
    if (_serverlessRow.toggle) {
      _serverlessRow.toggle->onValueChanged.Add(this, [this](bool on) { OnServerlessChanged(on); });
      _serverlessRow.toggle->SetIsOn(Option::HasServerAuthority);
    }
  } else if (_localRow.toggle) {
    _localRow.toggle->SetIsOn(false);
  }

  // Ties a toggle to one of the handler methods. The inner function copies the method pointer,
  // because it runs long after this call has returned; a row without a toggle is passed over.
  auto wire = [this](const Row& row, void (OptionManager::*handler)(bool)) {
    if (row.toggle) row.toggle->onValueChanged.Add(this, [this, handler](bool on) { (this->*handler)(on); });
  };
  wire(_soundRow, &OptionManager::OnSoundStatusChanged);
  wire(_musicRow, &OptionManager::OnMusicStatusChanged);
  wire(_hdrRow, &OptionManager::OnHDRChanged);
  wire(_blurRow, &OptionManager::OnBlurChanged);
  wire(_fpsRow, &OptionManager::OnFPSChanged);
  wire(_pingRow, &OptionManager::OnPingChanged);
  wire(_batteryRow, &OptionManager::OnBatteryLvlChanged);
  wire(_bloodRow, &OptionManager::OnBloodChanged);
  wire(_cutsceneRow, &OptionManager::OnCutsceneSkipChanged);
  wire(_cameraRow, &OptionManager::OnCameraMotionChanged);
  if (_soundRow.slider) _soundRow.slider->onValueChanged.Add(this, [this](float v) { OnSoundVolumeChanged(v); });
  if (_musicRow.slider) _musicRow.slider->onValueChanged.Add(this, [this](float v) { OnMusicVolumeChanged(v); });
  // The first button found steps back and the second steps forward, which matches the order in
  // which Picker creates them. With fewer than two buttons the picker stays without handlers.
  if (_languageButtons.size() >= 2) {
    _languageButtons[0]->onClick.Add(this, [this] { OnLanguageToggleLeft(); });
    _languageButtons[1]->onClick.Add(this, [this] { OnLanguageToggleRight(); });
  }
  if (_serverButtons.size() >= 2) {
    _serverButtons[0]->onClick.Add(this, [this] { OnServerLeft(); });
    _serverButtons[1]->onClick.Add(this, [this] { OnServerRight(); });
  }
  if (_defaultButton) _defaultButton->onClick.Add(this, [this] { OnResetToDefault(); });
  if (_loginAsButton) _loginAsButton->onClick.Add(this, [this] { OnLoginAs(); });
  if (_creditsButton) _creditsButton->onClick.Add(this, [this] { OnCredits(); });
  if (_registerButton) _registerButton->onClick.Add(this, [this] { OnRegisterAccount(); });
  if (_bugReportButton) _bugReportButton->onClick.Add(this, [this] { OnBugReportPressed(); });

  // Must come after the rows are found: when the stored language differs from the current index,
  // this ends in RefreshText, which writes to the rows' labels.
  UpdateLanguage();

  // Show the stored values; a changed control runs its handler, which stores the same value again.
  if (option) {
    if (_soundRow.toggle) _soundRow.toggle->SetIsOn(option->HasSound());
    if (_musicRow.toggle) _musicRow.toggle->SetIsOn(option->HasMusic());
    if (_soundRow.slider) _soundRow.slider->SetValue(option->SoundVolume());
    if (_musicRow.slider) _musicRow.slider->SetValue(option->MusicVolume());
    if (_hdrRow.toggle) _hdrRow.toggle->SetIsOn(Option::Bloom());
    if (_blurRow.toggle) _blurRow.toggle->SetIsOn(option->Blur());
    if (_fpsRow.toggle) _fpsRow.toggle->SetIsOn(option->Fps());
    if (_pingRow.toggle) _pingRow.toggle->SetIsOn(option->Ping());
    if (_batteryRow.toggle) _batteryRow.toggle->SetIsOn(option->Battery());
    if (_bloodRow.toggle) _bloodRow.toggle->SetIsOn(option->Blood());
    if (_cutsceneRow.toggle) _cutsceneRow.toggle->SetIsOn(option->CutsceneSkip());
    if (_cameraRow.toggle) _cameraRow.toggle->SetIsOn(option->CameraMotion());
  }

  // Shown only in a debug build; GoToAssetMaker makes the same test again, so calling it by
  // another way does not open the tool either.
  if (_assetMakerButton) _assetMakerButton->SetActive(platform::Log::IsDebugBuild());
  if (_resetStringDataButton) _resetStringDataButton->SetActive(false);
}

// The build's holder as it names itself, the reservation in the player's language.
std::string OptionManager::CopyrightLine() {
  const std::string holder = platform::BuildSettings::Get().Text("Application.Copyright");
  // Loaded on the first call and kept for the rest of the run. The pointers taken below point into
  // this object, so they stay valid until the line is put together.
  static const std::optional<GameStrings> texts = GameStringPool::LoadObjectFromSetup<GameStrings>("OptionsTexts");
  const GameStringSet* set = texts ? texts->GameStringSets.Find("OPTIONS_RIGHTS_RESERVED") : nullptr;
  const std::string* reserved = set ? set->Strings.Find(Option::CurrentLanguage()) : nullptr;
  // A language without its own entry falls back to the English one. If that or the whole set is
  // missing, the result is the holder alone, with no trailing space.
  if (set && !reserved) reserved = set->Strings.Find("ENG");
  return reserved ? holder + " " + *reserved : holder;
}

// Turns the stored language into its place in the list. The language is read once before the loop,
// so the SetLanguage call made by the index setter does not disturb the comparison. A language
// that is not in the list leaves the index unchanged.
void OptionManager::UpdateLanguage() {
  Option* option = Option::Instance();
  if (!option) return;
  const LanguageType language = option->Language();
  for (int32_t i = 0; i < kLanguageCount; ++i)
    if (LanguageInfo::AvailableLanguages[static_cast<size_t>(i)] == language) SetCurrentLanguageIndex(i);
}

// Rewrites the texts of the controls found by Initialize, so it does nothing before that. The two
// developer rows are not in the table and keep the captions they were created with.
void OptionManager::RefreshText() {
  if (!isInitialized) return;
  using S = StringValueType;
  const std::pair<const Row*, S> rows[] = {{&_soundRow, S::SOUND},       {&_musicRow, S::MUSIC},
                                           {&_hdrRow, S::BLOOM},         {&_blurRow, S::BLUR},
                                           {&_batteryRow, S::BATTERY_LVL}, {&_bloodRow, S::BLOOD},
                                           {&_cutsceneRow, S::CUTSCENE_SKIP}, {&_cameraRow, S::CAMERA_MOTION}};
  for (auto [row, key] : rows)
    if (row->label) row->label->SetText(GameStringPool::GetString(key));
  if (_fpsRow.label) _fpsRow.label->SetText("FPS");
  if (_pingRow.label) _pingRow.label->SetText("Ping");
  if (_default)
    if (Label* label = _default->GetComponentInChildren<Label>(true)) label->SetText(GameStringPool::GetString(S::DEFAULT));
  // The language's name is itself a game string, so it is looked up by key and changes along with
  // the other texts.
  if (_languageLabel && Option::Instance())
    _languageLabel->SetText(GameStringPool::GetString(LanguageInfo::GetLanguageConverted(Option::Instance()->Language())));
  if (_copyright) _copyright->SetText(CopyrightLine());
  if (_serverLabel)
    _serverLabel->SetText(RegionManager::GetServerName(RegionManager::GetRegionFromIndex(CurrentServerIndex())));
  // Follows the build switch HasServerAuthority: while that is false, the picker's buttons and its
  // label are switched off, though the label's text is still updated above.
  if (_server)
    for (SceneObject* child : _server->Children()) child->SetActive(Option::HasServerAuthority);
}

// Accepts one step past either end and wraps it. With five languages, 5 becomes 0 and -1 becomes
// 4.
void OptionManager::SetCurrentLanguageIndex(int32_t v) {
  if (v >= kLanguageCount)
    v = 0;
  else if (v < 0)
    v = kLanguageCount - 1;
  // Choosing the current language again stops here, so the setting is not written and
  // LanguageChanged is not raised a second time.
  if (v == currentLanguageIndex) return;
  currentLanguageIndex = v;
  const LanguageType language = LanguageInfo::AvailableLanguages[static_cast<size_t>(v)];
  if (Option* option = Option::Instance()) option->SetLanguage(language);
  platform::Log::Debug(fmt::format("Language set to: {0} - Language: {1}", v, EnumToString(language)));
  // Has to follow SetLanguage, which reloads the strings; before it, the labels would be filled
  // with the old language's texts.
  RefreshText();
}

// -1 means that the index has not been looked up yet. It is then derived from Option's region, and
// remains -1 as long as there is no settings object.
int32_t OptionManager::CurrentServerIndex() {
  if (currentServerIndex == -1 && Option::Instance())
    currentServerIndex = RegionManager::GetServerIndex(Option::Instance()->Region());
  return currentServerIndex;
}

// Wraps like the language index, but has no early return for an unchanged value. With a single
// server, both 1 and -1 become 0, and the same region is stored again.
void OptionManager::SetCurrentServerIndex(int32_t v) {
  const int32_t n = static_cast<int32_t>(RegionManager::Servers().size());
  if (v < 0)
    v = n - 1;
  else if (v >= n)
    v = 0;
  currentServerIndex = v;
  if (Option* option = Option::Instance()) option->SetRegion(RegionManager::GetRegionFromIndex(v));
  RefreshText();
}

// Stores the state before the click, the other way round from the music handler, so PlayClick
// already runs under the new sound setting.
void OptionManager::OnSoundStatusChanged(bool state) {
  if (Option* o = Option::Instance()) o->SetHasSound(state);
  Click();
}
// Plays no click: dragging the slider changes the value many times, and each change arrives here.
void OptionManager::OnSoundVolumeChanged(float value) {
  if (Option* o = Option::Instance()) o->SetSoundVolume(value);
}
void OptionManager::OnMusicStatusChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetHasMusic(state);
}
void OptionManager::OnMusicVolumeChanged(float value) {
  if (Option* o = Option::Instance()) o->SetMusicVolume(value);
}
// SetBloom is static, so this handler needs no settings object, unlike its neighbours.
void OptionManager::OnHDRChanged(bool state) {
  Click();
  Option::SetBloom(state);
}
void OptionManager::OnBlurChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetBlur(state);
}
void OptionManager::OnFPSChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetFps(state);
}
void OptionManager::OnPingChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetPing(state);
}
void OptionManager::OnBatteryLvlChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetBattery(state);
}
void OptionManager::OnBloodChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetBlood(state);
}
void OptionManager::OnCutsceneSkipChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetCutsceneSkip(state);
}
void OptionManager::OnCameraMotionChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetCameraMotion(state);
}
void OptionManager::OnLocalNetworkChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetLocalNetwork(state);
}
void OptionManager::OnVibrationChanged(bool state) {
  Click();
  if (Option* o = Option::Instance()) o->SetVibration(state);
}

// The picker's buttons are wired to this pair, which plays no click; GoLanguageLeft and
// GoLanguageRight make the same step with one.
void OptionManager::OnLanguageToggleLeft() {
  platform::Log::Debug("Going left");
  SetCurrentLanguageIndex(currentLanguageIndex - 1);
}
void OptionManager::OnLanguageToggleRight() {
  platform::Log::Debug("Going right");
  SetCurrentLanguageIndex(currentLanguageIndex + 1);
}
void OptionManager::GoLanguageLeft() {
  Click();
  SetCurrentLanguageIndex(currentLanguageIndex - 1);
}
void OptionManager::GoLanguageRight() {
  Click();
  SetCurrentLanguageIndex(currentLanguageIndex + 1);
}
void OptionManager::OnServerLeft() { SetCurrentServerIndex(CurrentServerIndex() - 1); }
void OptionManager::OnServerRight() { SetCurrentServerIndex(CurrentServerIndex() + 1); }

// Clearing the flag lets Initialize run in full again. The defaults must be restored before that
// call, since it copies Option's values into the controls; it also clears old handlers first, so
// none is attached twice.
void OptionManager::OnResetToDefault() {
  isInitialized = false;
  Click();
  if (Option* o = Option::Instance()) o->ResetToDefault();
  Initialize();
}

// The order matters: the screen is hidden and the running connection ended before the login menu
// opens, and LoginAs starts only once that menu has been requested. A callback that is not set is
// simply left out.
void OptionManager::OnLoginAs() {
  Hide();
  if (services.TryDisconnectAndQuit) services.TryDisconnectAndQuit(true);
  if (services.GoToLoginMenu) services.GoToLoginMenu();
  if (services.LoginAs) services.LoginAs();
}

void OptionManager::OnCredits() {
  Hide();
  if (services.GoToAboutPage) services.GoToAboutPage();
}

// Hides the screen in every case, but opens the register window only when the remembered login is
// of the device kind. With no remembered login, or another kind, nothing follows.
void OptionManager::OnRegisterAccount() {
  std::optional<LoginMessage> login = Option::Instance() ? Option::Instance()->LastSavedLoginMessage() : std::nullopt;
  Hide();
  if (login && login->LoginType == static_cast<int32_t>(LoginType::Device) && _register_window)
    _register_window->SetActive(true);
}

// The register button appears only for a device login whose device is known to be unregistered. If
// IsDeviceRegistered is not set, the answer counts as not unregistered and the button stays
// hidden; the same goes for a missing remembered login.
void OptionManager::OnShown() {
  RefreshText();
  if (!_register_account) return;
  std::optional<LoginMessage> login = Option::Instance() ? Option::Instance()->LastSavedLoginMessage() : std::nullopt;
  const bool deviceLogin = login && login->LoginType == static_cast<int32_t>(LoginType::Device);
  const bool unregistered = services.IsDeviceRegistered && !services.IsDeviceRegistered();
  _register_account->SetActive(deviceLogin && unregistered);
}

// In a mail link a plus sign is a literal plus, not a space, so "Bug+Report" has to become
// "Bug%20Report". This relies on EscapeUrl writing a real plus in the text as %2B; otherwise that
// would turn into a space too.
std::string OptionManager::MyEscapeURL(const std::string& text) {
  std::string escaped = platform::Links::EscapeUrl(text);
  std::string out;
  for (char c : escaped) {
    if (c == '+')
      out += "%20";
    else
      out += c;
  }
  return out;
}

// Builds a mailto link with subject and body. Both are escaped because spaces, line breaks or an
// ampersand in a name would otherwise break the link or start a new field. The body opens with two
// line breaks, which leaves room for the player's own words above the details.
std::string OptionManager::BugReportLink(const std::string& username, const std::string& version,
                                         const std::string& model) {
  // clang-format off
  const std::string body = fmt::format("\r\n\r\n-------------- Important Bug Info --------------\r\nUserName: {0}\r\nVersion: {1} Device: {2}\r\n-------------- Important Bug Info --------------\r\n\r\n", username, version, model);
  // clang-format on
  return "mailto:" + Link("Links.SupportMail") + "?subject=" + MyEscapeURL("Bug Report - Ostrafen II ") +
         "&body=" + MyEscapeURL(body);
}

// Without a Username callback the report is still opened, with nothing after "UserName:".
void OptionManager::OnBugReportPressed() {
  const platform::Device& device = platform::Device::Instance();
  Open(BugReportLink(services.Username ? services.Username() : std::string(), device.ApplicationVersion(),
                     device.Model()));
}

void OptionManager::GoToAssetMaker() {
  Click();
  if (!platform::Log::IsDebugBuild()) {
    platform::Log::Warning("the authoring tool opens only in a developer run (--debug); not loaded");
    return;
  }
  if (services.LoadScene) services.LoadScene("AssetMaker");
}

// ---- The screen's template ----

namespace {
using namespace platform;

// Returns the object it was given, so that creating and placing can be written as one expression.
SceneObject* Place(SceneObject* o, Vector2 position) {
  RectTransform::Get(o)->SetAnchoredPosition(position);
  return o;
}

SceneObject* Container(SceneObject* parent, const std::string& name, Vector2 position, Vector2 size) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->SetSizeDelta(size);
  return Place(o, position);
}

// The name serves both as the object's name and as the first caption; for most rows RefreshText
// later replaces the caption.
SceneObject* ToggleRow(SceneObject* parent, const std::string& name, Vector2 position) {
  SceneObject* row = Container(parent, name, position, {700, 70});
  DefaultControls::CreateToggle(row, "Toggle", name, {700, 70});
  return row;
}

// Measured from the middle of the 700 wide row, with centred pivots, the toggle covers -350 to -50
// and the slider -10 to 350, which leaves a gap of 40. A change to either width has to move its
// position as well.
SceneObject* VolumeRow(SceneObject* parent, const std::string& name, Vector2 position) {
  SceneObject* row = Container(parent, name, position, {700, 70});
  Place(DefaultControls::CreateToggle(row, "Toggle", name, {300, 70})->Object(), {-200, 0});
  Place(DefaultControls::CreateSlider(row, "Volume", {360, 36})->Object(), {170, 0});
  return row;
}

// Back must be created before Forward, because Initialize tells the two apart by their order. The
// label is handed out through the pointer, since a search for the first label in the row could
// find a button's caption instead.
SceneObject* Picker(SceneObject* parent, const std::string& name, Vector2 position, Label** label) {
  SceneObject* row = Container(parent, name, position, {700, 80});
  Place(DefaultControls::CreateButton(row, "Back", "<", {90, 70})->Object(), {-300, 0});
  Place(DefaultControls::CreateButton(row, "Forward", ">", {90, 70})->Object(), {300, 0});
  *label = DefaultControls::CreateLabel(row, "Name", name, 36, {460, 70});
  (*label)->SetAlignment(TextAnchor::MiddleCenter);
  return row;
}

// A label of the template that follows the language whenever it is shown.
void Localise(Label* label, StringValueType key) {
  FollowLanguage(label->Object(), key, 14);
}

// With a key the caption follows the language and the text is only a placeholder; without one, as
// for "Asset Maker", the text stays as given.
SceneObject* ButtonRow(SceneObject* parent, const std::string& name, std::optional<StringValueType> key,
                       const std::string& text, Vector2 position, Vector2 size = {340, 80}) {
  SceneObject* row = Container(parent, name, position, size);
  Button* button = DefaultControls::CreateButton(row, "Button", text, size);
  if (key)
    if (Label* label = button->Object()->GetComponentInChildren<Label>(true)) Localise(label, *key);
  return row;
}
}  // namespace

// Builds the screen and fills the container fields, but does not call Initialize. The caller has
// to do that after this returns, because the fields are still empty when the component is added.
OptionManager* OptionManager::CreateScreen(SceneObject* parent) {
  using S = StringValueType;
  Canvas* canvas = DefaultControls::CreateCanvas("OptionsCanvas", 10, parent);
  // Under another canvas it must still cover the screen.
  RectTransform::Get(canvas->Object())->Stretch();
  Image* panel = DefaultControls::CreatePanel(canvas->Object(), "Options");
  SceneObject* root = panel->Object();
  auto* m = root->AddComponent<OptionManager>();

  Label* title = DefaultControls::CreateLabel(root, "Title", "", 56, {900, 90});
  title->SetAlignment(TextAnchor::MiddleCenter);
  Localise(title, S::OPTION);
  Place(title->Object(), {0, 460});

  // The two columns mirror each other: rows 700 wide around -420 and 420 cover -770 to -70 and 70
  // to 770. Rows are 90 apart and mostly 70 high, so 20 stays free between them.
  const float left = -420, right = 420;
  m->_sound = VolumeRow(root, "Sound", {left, 340});
  m->_music = VolumeRow(root, "Music", {left, 250});
  m->_hdr = ToggleRow(root, "Bloom", {left, 160});
  m->_blur = ToggleRow(root, "Blur", {left, 70});
  m->_fps = ToggleRow(root, "FPS", {left, -20});
  m->_ping = ToggleRow(root, "Ping", {left, -110});
  m->_battery = ToggleRow(root, "Battery", {right, 340});
  m->_blood = ToggleRow(root, "Blood", {right, 250});
  m->_skippable_cutscenes = ToggleRow(root, "Cutscenes", {right, 160});
  m->_cameraMotion = ToggleRow(root, "CameraMotion", {right, 70});
  Label* languageLabel = nullptr;
  Label* serverLabel = nullptr;
  m->_language = Picker(root, "Language", {right, -20}, &languageLabel);
  m->_server = Picker(root, "Server", {right, -110}, &serverLabel);
  m->_languageLabel = languageLabel;
  m->_serverLabel = serverLabel;

  m->_developer_transform = Container(root, "Developer", {0, -200}, {1400, 70});
  m->_local = ToggleRow(m->_developer_transform.Get(), "LocalNetwork", {-360, 0});
  m->_serverless = ToggleRow(m->_developer_transform.Get(), "Serverless", {360, 0});

  m->_default = ButtonRow(root, "Default", S::DEFAULT, "", {-555, -290});
  m->_login_as = ButtonRow(root, "LoginAs", S::LOGIN_AS, "", {-185, -290});
  m->_credits = ButtonRow(root, "Credits", S::CREDITS, "", {185, -290});
  m->_register_account = ButtonRow(root, "RegisterAccount", S::REGISTER_ACCOUNT, "", {555, -290});
  m->_bugReport = ButtonRow(root, "BugReport", S::BUG_REPORT, "", {-555, -390});
  m->_contact = ButtonRow(root, "Contact", S::CONTACT_US, "", {-185, -390});
  m->_discord = ButtonRow(root, "Community", S::COMMUNITY, "", {185, -390});
  m->_facebook = ButtonRow(root, "Social", S::VISIT_US, "", {555, -390});
  m->_assetMakerButton = ButtonRow(root, "AssetMaker", std::nullopt, "Asset Maker", {-740, 460}, {300, 70});
  m->_resetStringDataButton =
      ButtonRow(root, "ResetStringData", std::nullopt, "Reset Strings", {740, 460}, {300, 70});

  m->_copyright = DefaultControls::CreateLabel(root, "Copyright", "", 24, {1600, 50});
  m->_copyright->SetAlignment(TextAnchor::MiddleCenter);
  Place(m->_copyright->Object(), {0, -490});

  // A child of the canvas and not of the options panel. OnRegisterAccount hides the panel first,
  // and a window inside it would disappear along with it.
  m->_register_window = DefaultControls::CreatePanel(canvas->Object(), "RegisterWindow")->Object();
  m->_register_window->SetActive(false);
  return m;
}
