/*
 * Fills the trophy room from the trophy table and shows details of a pressed trophy. The room's
 * Initialise defers RefreshTrophies to the end of the frame; that method loads the table, places
 * and initialises one icon per entry, then colours the icons by what the run has earned. A press
 * travels from the icon to its room, which instantiates a description window and hands it the
 * trophy. Icons and windows both read the earned state from the shared ZorvGameManager::GameData.
 * The build functions at the end create the objects whose references these classes use.
 */
#include "zorv/hubscreens/TrophyRoom.h"

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/hubscreens/HubText.h"
#include "zorv/play/SmallScreens.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

namespace {
// Trophies are stored under the enum's number written as text, so a name with value 3 is looked up
// as "3". Without a run or its dictionary nothing counts as earned.
bool IsEarned(const ZorvTrophyData& trophy) {
  const auto& run = ZorvGameManager::GameData;
  return run && run->TrophiesEarned &&
         run->TrophiesEarned->ContainsKey(std::to_string(static_cast<int32_t>(trophy.TrophyName)));
}
// Nine cells of 128 make a grid 1152 units wide.
constexpr int Columns = 9;
// Four rows between the display's bag and the player's fists at the bottom of the screen.
constexpr float Cell = 128;
}  // namespace

void ZorvTrophyIcon::Init(const ZorvTrophyData& trophy, UI_TrophyRoom* room) {
  Trophy = trophy;
  Room = room;
  if (auto* button = Object()->GetComponentInChildren<Button>(true)) {
    button->onClick.Clear();
    // The handler reads Trophy at the moment of the press, so it passes on whatever the icon holds
    // then, and checks that the room is still there.
    button->onClick.Add(this, [this] {
      if (Room) Room->OnTrophyPressed(Trophy);
    });
  }
  if (_image) _image->SetSprite(ZorvSpritePool::GetTrophySprite(trophy.TrophyName));
  // Every icon starts dimmed as locked; its true state appears once RefreshTrophy runs, which
  // RefreshTrophies does after all icons are placed.
  Earned = false;
  if (_image) _image->SetColor({0.25f, 0.25f, 0.28f, 1});
}

void ZorvTrophyIcon::RefreshTrophy() {
  // An icon that was never given a trophy counts as not earned.
  Earned = Trophy && IsEarned(*Trophy);
  if (_image) _image->SetColor(Earned ? Color::White() : Color{0.25f, 0.25f, 0.28f, 1});
}

void ZorvTrophyDescription::CheckParent() {
  // Called on the first frame, so a window needs its trophy before then; OnTrophyPressed supplies
  // it directly after creating the window.
  if (!Trophy) CloseWindow();
}

void ZorvTrophyDescription::RefreshTrophy(const std::optional<ZorvTrophyData>& trophy) {
  Trophy = trophy;
  const auto& run = ZorvGameManager::GameData;
  // A window with nothing to show, or no earned list to judge by, closes itself and leaves its
  // images and text untouched.
  if (!Trophy || !run || !run->TrophiesEarned) return CloseWindow();
  const SpritePtr sprite = ZorvSpritePool::GetTrophySprite(Trophy->TrophyName);
  const bool earned = IsEarned(*Trophy);
  // Both formats take the name as {0} and the description as {1}; they differ only in colour,
  // white for earned and grey for locked.
  const char* format = earned
      ? "<color=white><size=64><align=center>{0}</align></size>\n\n<size=42><align=center>{1}</align></size></color>"
      : "<color=grey><size=64><align=center>{0}</align></size>\n\n<size=42><align=center>{1}</align></size></color>";
  if (_locked) {
    // The two images get opposite states, so exactly one is visible when both exist, and just that
    // one receives the sprite.
    _locked->Object()->SetActive(!earned);
    if (!earned) _locked->SetSprite(sprite);
  }
  if (_unlocked) {
    _unlocked->Object()->SetActive(earned);
    if (earned) _unlocked->SetSprite(sprite);
  }
  // The data file's texts where the trophy table has none in the player's language.
  const std::string name = GameStringPool::GetZorvTrophyName(Trophy->TrophyName).value_or(Trophy->Name);
  // Name and description fall back separately, so a translated name can stand above the data
  // file's description.
  const std::string desc = GameStringPool::GetZorvTrophyDesc(Trophy->TrophyName).value_or(Trophy->Desc);
  if (_title) _title->SetText(FormatText(format, {name, desc}));
}

void ZorvTrophyDescription::OnHidden() {
  ZorvWindow::OnHidden();
  // Each press creates a new window, so a closed one is destroyed and not kept; otherwise hidden
  // windows would pile up under the room.
  SceneObject::Destroy(Object(), DestroyDelay);
}

std::string UI_TrophyRoom::FormatSeconds(float seconds) { return HubText::FormatSeconds(seconds); }

void UI_TrophyRoom::Initialise() {
  MiniGameUI::Initialise();
  if (_debugText) _debugText->SetActive(false);
  // Waits until the end of the frame, so the icons are filled after the rest of this frame's
  // set-up.
  Updater::InvokeAtEndOfFrame([this] { RefreshTrophies(); }, this);
}

void UI_TrophyRoom::OnShown() {
  MiniGameUI::OnShown();
  const auto& run = ZorvGameManager::GameData;
  if (_timePlayed && run && run->GameRecords)
    SetBoundText(_timePlayed.Get(), [played = FormatSeconds(run->GameRecords->TotalTimePlayed)] {
      return GameStringPool::GetString(StringValueType::ZORV_TIME_PLAYED) + played;
    });
}

void UI_TrophyRoom::RefreshTrophies() {
  Trophies = {};
  auto& run = ZorvGameManager::GameData;
  // An empty dictionary is created when there is none, because the description window closes
  // itself without one; locked trophies can then be opened before any has been earned.
  if (run && !run->TrophiesEarned) run->TrophiesEarned.emplace();
  // Starts empty and is replaced only by a successful parse, so a missing or unreadable file makes
  // the loop below run zero times.
  ZorvTrophiesData table;
  if (std::optional<std::string> text = Resources::LoadText(ZorvGameManager::TROPHY_FILE)) {
    Log::Debug("Loading trophies: " + *text);
    std::string reason;
    if (auto parsed = RecordSerializer::Deserialize<ZorvTrophiesData>(*text, reason)) table = std::move(*parsed);
    // A damaged table shows an empty room, not a broken one.
    else Log::Error("The trophy table cannot be read; the room stays empty: " + reason);
  }
  if (!_iconTemplate) return;
  int index = 0;
  for (const auto& [key, trophy] : table.Data) {
    ZorvTrophyIcon* icon = _iconTemplate.Get();
    // The first trophy takes the icon already in the grid, whose Trophy is still unset. Init sets
    // it, so the following trophies get copies under the same parent.
    if (icon->Trophy) {
      SceneObject* copy = Templates::Instantiate(IconTemplate, _iconTemplate->Object()->Parent());
      icon = copy ? copy->GetComponent<ZorvTrophyIcon>() : nullptr;
      // If a copy cannot be made, the loop stops but the icons placed so far stay and are still
      // refreshed below.
      if (!icon) break;
    }
    // Columns are centred on the grid and rows run downwards. Index 0 lands at (-512, 0); index 10
    // is column 1 of row 1, at (-384, -128).
    if (auto* rect = RectTransform::Get(icon->Object()))
      rect->SetAnchoredPosition({(static_cast<float>(index % Columns) - (Columns - 1) / 2.f) * Cell,
                                 -static_cast<float>(index / Columns) * Cell});
    icon->Init(trophy, this);
    Trophies[trophy.TrophyName] = icon;
    ++index;
  }
  for (auto& [name, icon] : Trophies)
    if (icon) icon->RefreshTrophy();
}

void UI_TrophyRoom::OnTrophyPressed(const std::optional<ZorvTrophyData>& trophy) {
  if (!trophy) return;
  SceneObject* window = Templates::Instantiate(DescriptionTemplate, Object());
  if (!window) return;
  // Puts the new window at the room's centre in normal size, whatever position and scale the
  // template brought along.
  window->SetLocalPosition({0, 0, 0});
  window->SetLocalScale({1, 1});
  if (auto* description = window->GetComponent<ZorvTrophyDescription>()) description->RefreshTrophy(trophy);
}

void UI_TrophyRoom::PlayChairNoise() {
  if (_chairNoise) SoundPlayer::PlayClip(_chairNoise);
  // MyOffice is scheduled whether or not a chair clip is set.
  Updater::InvokeOnDelay([this] { MyOffice(); }, OfficeDelay, this);
}

void UI_TrophyRoom::MyOffice() {
  if (_myOffice) ZorvSounds::PlayZorvClip(_myOffice, -1);
}

namespace {
const Color Paper{0.95f, 0.93f, 0.87f, 1};

void BuildIcon(SceneObject& root) {
  // An icon measures 108 units in a cell of 128, leaving a gap of 20 between neighbours. The image
  // inside is 94 wide, so a rim of 7 shows the button's colour.
  root.AddComponent<RectTransform>()->SetSizeDelta({Cell - 20, Cell - 20});
  auto* icon = root.AddComponent<ZorvTrophyIcon>();
  Button* button = DefaultControls::CreateButton(&root, "Button", "", {Cell - 20, Cell - 20});
  button->Object()->GetComponent<Image>()->SetColor({0.24f, 0.2f, 0.16f, 1});
  icon->_image = DefaultControls::CreateImage(button->Object(), "Image", {Cell - 34, Cell - 34});
}

void BuildDescription(SceneObject& root) {
  root.AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
  auto* window = root.AddComponent<ZorvTrophyDescription>();
  // Created before the panel so that it lies behind it and darkens the room around it.
  Image* shade = DefaultControls::CreateImage(&root, "Shade", {1920, 1080}, {0, 0, 0, 0.6f});
  (void)shade;
  Image* panel = DefaultControls::CreateImage(&root, "Panel", {1000, 640}, {0.1f, 0.11f, 0.15f, 0.97f});
  window->_locked = DefaultControls::CreateImage(panel->Object(), "Locked", {200, 200}, {0.3f, 0.3f, 0.32f, 1});
  // Same place as the unlocked image below: RefreshTrophy shows one or the other, never both.
  RectTransform::Get(window->_locked->Object())->SetAnchoredPosition({0, 170});
  window->_unlocked = DefaultControls::CreateImage(panel->Object(), "Unlocked", {200, 200});
  RectTransform::Get(window->_unlocked->Object())->SetAnchoredPosition({0, 170});
  window->_title = DefaultControls::CreateLabel(panel->Object(), "Title", "", 42, {900, 300});
  // The title text carries colour, size and alignment tags from RefreshTrophy, which would appear
  // as plain characters without rich text.
  window->_title->SetRichText(true);
  window->_title->SetWordWrap(true);
  window->_title->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(window->_title->Object())->SetAnchoredPosition({0, -120});
  Button* close = DefaultControls::CreateButton(panel->Object(), "Close", "X", {90, 90});
  RectTransform::Get(close->Object())->SetAnchoredPosition({440, 260});
  // Handed to the field of the window base class; no click handler is added here.
  window->_returnBtn = close->Object();
}

void BuildRoomUI(SceneObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  // Anchors in opposite corners with a zero size delta make the room fill its parent at any size.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* ui = root.AddComponent<UI_TrophyRoom>();
  ui->_type = MiniGameType::TrophyRoom;
  Label* title = DefaultControls::CreateLabel(&root, "Title", GameStringPool::GetString(StringValueType::ZORV_TROPHY_ROOM), 80, {1400, 120});
  SetKeyedText(title, StringValueType::ZORV_TROPHY_ROOM);
  title->SetAlignment(TextAnchor::MiddleCenter);
  title->SetColor({1, 0.82f, 0, 1});
  RectTransform::Get(title->Object())->SetAnchoredPosition({0, 440});
  SceneObject* grid = SceneObject::Create("Grid", &root);
  // Below the display's rows and its bag, top left and top right, and above the fists.
  grid->AddComponent<RectTransform>()->SetAnchoredPosition({0, 172});
  // The result is used directly, so the icon template must be registered before this builder runs.
  // The instance is the grid's first real icon as well as the marker for where copies go.
  ui->_iconTemplate = Templates::Instantiate(UI_TrophyRoom::IconTemplate, grid)->GetComponent<ZorvTrophyIcon>();
  ui->_timePlayed = DefaultControls::CreateLabel(&root, "TimePlayed", "", 48, {1000, 90});
  ui->_timePlayed->SetAlignment(TextAnchor::MiddleCenter);
  ui->_timePlayed->SetColor(Paper);
  RectTransform::Get(ui->_timePlayed->Object())->SetAnchoredPosition({0, -440});
  Button* back = DefaultControls::CreateButton(&root, "ReturnButton", GameStringPool::GetString(StringValueType::CONTINUE), {360, 100});
  SetKeyedCaption(back->Object(), StringValueType::CONTINUE);
  back->Object()->GetComponent<Image>()->SetColor({0.2f, 0.22f, 0.3f, 0.95f});
  back->Object()->GetComponentInChildren<Label>(true)->SetColor(Paper);
  // Bottom right: the display takes the top left corner.
  RectTransform::Get(back->Object())->SetAnchoredPosition({720, -440});
  ui->_returnButton = back->Object();
  // Initialise switches this label off.
  ui->_debugText = DefaultControls::CreateLabel(&root, "Debug", "", 24, {400, 40})->Object();
}
}  // namespace

void RegisterTrophyRoomScreens() {
  const std::string folder = std::string(MiniGameManager::PrefabFolder) + "/";
  // Each template has its own check, so a second call registers nothing new and a partly
  // registered set is completed. The icon comes first because BuildRoomUI instantiates it.
  if (!Templates::Exists(UI_TrophyRoom::IconTemplate)) Templates::Register(UI_TrophyRoom::IconTemplate, BuildIcon);
  if (!Templates::Exists(UI_TrophyRoom::DescriptionTemplate))
    Templates::Register(UI_TrophyRoom::DescriptionTemplate, BuildDescription);
  if (!Templates::Exists(folder + "TrophyRoom"))
    Templates::Register(folder + "TrophyRoom", [](SceneObject& root) {
      auto* screen = root.AddComponent<TrophyRoomMiniGame>();
      screen->_type = MiniGameType::TrophyRoom;
      screen->_backgroundColor = {0.12f, 0.09f, 0.07f, 1};
    });
  if (!Templates::Exists(folder + "TrophyRoomUI")) Templates::Register(folder + "TrophyRoomUI", BuildRoomUI);
}
