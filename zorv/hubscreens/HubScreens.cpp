/*
 * Builds the hub's screens in code and registers the builders as templates. Most games here have
 * two: one lays out the world side from sprites, the other an overlay of labels, panels and
 * buttons stretched over its parent, and both carry the same MiniGameType. The overlay is
 * registered under the screen's name with UI added. The builders create objects and fill in the
 * components' fields, while the play itself is in those components. RegisterHubScreens is the
 * entry point and leaves a name that is already taken as it is, so it has to run before any
 * registration that should only fill the gaps.
 */
#include "zorv/hubscreens/HubScreens.h"

#include <string>

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/audio/Audio.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/hubscreens/CampMiniGame.h"
#include "zorv/hubscreens/GuessMiniGame.h"
#include "zorv/hubscreens/LobbyScreens.h"
#include "zorv/hubscreens/QuestMiniGame.h"
#include "zorv/hubscreens/TapTapMiniGame.h"
#include "zorv/hubscreens/TitleScreen.h"
#include "zorv/hubscreens/TrophyRoom.h"
#include "zorv/hubscreens/ZorvDice.h"
#include "zorv/play/SmallScreens.h"
#include "zorv/screens/ZorvNotifications.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/play/SceneHelpers.h"

using namespace platform;

namespace {
const std::string Folder = std::string(MiniGameManager::PrefabFolder) + "/";
constexpr const char* Art = "Sprites/Zorv/Hub/";
const Color Paper{0.95f, 0.93f, 0.87f, 1};
const Color Panel{0.07f, 0.08f, 0.11f, 0.86f};

// Names are relative to Art, so "Chest" loads "Sprites/Zorv/Hub/Chest".
SpritePtr Picture(const std::string& name) { return Sprite::Load(std::string(Art) + name); }

// Anchors at opposite corners with no size of its own make the root follow its parent's size. The
// overlay builders call this first, so the root has its rect before children are placed in it.
void FullScreen(SceneObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
}

// Rich text is switched on for each label, so colour tags inside a text colour it instead of being
// printed.
Label* AddLabel(SceneObject* parent, const std::string& name, const std::string& text, float size, Vector2 at,
                Vector2 box, Color colour = Paper, TextAnchor align = TextAnchor::MiddleCenter) {
  Label* label = DefaultControls::CreateLabel(parent, name, text, size, box);
  label->SetAlignment(align);
  label->SetColor(colour);
  label->SetRichText(true);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

// The default colour lets some of the scene show through; a colour with alpha 0 turns the panel
// into a bare holder, as the tap-tap score uses it.
Image* AddPanel(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size, Color colour = Panel) {
  Image* image = DefaultControls::CreateImage(parent, name, size, colour);
  RectTransform::Get(image->Object())->SetAnchoredPosition(at);
  return image;
}

SceneObject* AddButton(SceneObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size) {
  Button* b = DefaultControls::CreateButton(parent, name, text, size);
  RectTransform::Get(b->Object())->SetAnchoredPosition(at);
  // Dark buttons, so the captions' coloured figures stay readable.
  if (auto* face = b->Object()->GetComponent<Image>()) face->SetColor({0.2f, 0.22f, 0.3f, 0.95f});
  if (auto* caption = b->Object()->GetComponentInChildren<Label>(true)) {
    caption->SetColor(Paper);
    caption->SetRichText(true);
    // The caption may shrink from 40 down to 18, which leaves room for longer translations on the
    // same button.
    caption->SetAutoSize(true, 18, 40);
  }
  return b->Object();
}

// The key must name the same string as the text the button is created with, or the caption would
// change once the key is applied.
SceneObject* ReturnButton(SceneObject& root) {
  SceneObject* button = AddButton(&root, "ReturnButton", GameStringPool::GetString(StringValueType::CONTINUE), {-720, 440}, {360, 100});
  SetKeyedCaption(button, StringValueType::CONTINUE);
  return button;
}

// --- quest ---------------------------------------------------------------------------------------

void BuildQuest(SceneObject& root) {
  auto* screen = root.AddComponent<ZorvQuestMiniGame>();
  screen->_type = MiniGameType::Quest;
  screen->_backgroundColor = {0.1f, 0.12f, 0.14f, 1};
  screen->bg_level_0 = {Picture("QuestBg0")};
  screen->bg_level_1 = {Picture("QuestBg1")};
  screen->bg_level_2 = {Picture("QuestBg2")};
  // front() needs a picture in bg_level_0, so the lists are filled before the background is made.
  screen->_background = AddScaledSprite(&root, "Background", screen->bg_level_0.front(), {0, 0}, 5.6f, -10);
  // The screen switches these two by chapter: the last one shows lava and no snow.
  screen->_snowParticles = SceneObject::Create("Snow", &root);
  screen->_lavaParticles = SceneObject::Create("Lava", &root);
}

void BuildQuestUI(SceneObject& root) {
  FullScreen(root);
  auto* ui = root.AddComponent<ZorvQuestMiniGameUI>();
  ui->_type = MiniGameType::Quest;
  AddPanel(&root, "TextPanel", {0, 140}, {1500, 460});
  ui->_text = AddLabel(&root, "Text", "", 40, {0, 140}, {1400, 410}, Paper, TextAnchor::MiddleLeft);
  // Wrapping and a size between 22 and 40 work together to keep the longest event inside the 1400
  // by 410 box.
  ui->_text->SetWordWrap(true);
  ui->_text->SetAutoSize(true, 22, 40);
  ui->_buttonA = AddButton(&root, "ButtonA", "", {0, -380}, {720, 110});
  ui->_buttonB = AddButton(&root, "ButtonB", "", {0, -500}, {720, 90});
  Image* dice = AddPanel(&root, "DicePanel", {0, -215}, {420, 220});
  auto* panel = dice->Object()->AddComponent<ZorvDicePanelQuest>();
  CreateDie(dice->Object(), "Die", {180, 180});
  // Picks the die as the panel's first child, which holds only while the sum label is added after
  // it. Anything created in the panel before the die would be moved in its place.
  RectTransform::Get(dice->Object()->Children().front())->SetAnchoredPosition({-90, 0});
  panel->_sumText = AddLabel(dice->Object(), "Sum", "", 96, {110, 0}, {180, 180}, {1, 0.82f, 0, 1});
  ui->_returnButton = ReturnButton(root);
  ui->_win = SoundPlayer::GetClip("success_sound");
  ui->_fail = SoundPlayer::GetClip("error_sound");
}

// --- chest guess ---------------------------------------------------------------------------------

void BuildChest(SceneObject& root) {
  // The body sits on the root itself, so the bounds that take the tap travel with the chest when
  // it swaps places.
  auto* chest = root.AddComponent<Guess_Chest>();
  chest->_body = root.AddComponent<SpriteRenderer>(Picture("Chest"));
  root.SetLocalScale({1.4f, 1.4f});
  SpriteRenderer* item = AddScaledSprite(&root, "Item", nullptr, {0, 0.95f}, 1.1f, 2);
  chest->_item = item->Object();
  // Created without a picture and hidden: what lies in the chest is not known until SetItemData.
  chest->_item->SetActive(false);
  // The pictures carry only initials: the name says what lies in the chest.
  SceneObject* name = SceneObject::Create("Name", item->Object());
  // Being a child of the item, the name shows and hides with the picture and needs no switching of
  // its own.
  name->SetLocalPosition({0, 0.36f, 0});
  chest->_itemName = name->AddComponent<WorldText>();
  chest->_itemName->SetFontSize(2.1f);
  // Within the room beside the next chest, growing upwards from just over the picture.
  chest->_itemName->SetMaxWidth(1.35f);
  chest->_itemName->SetPivot({0.5f, 0});
  chest->_itemName->SetSortingOrder(4);
}

void BuildGuess(SceneObject& root) {
  auto* screen = root.AddComponent<Guess_MiniGame>();
  screen->_type = MiniGameType::GuessTheHand;
  screen->_backgroundColor = {0.16f, 0.12f, 0.1f, 1};
  screen->_guessingGame = SoundPlayer::GetClip("male_speak_1");
  SceneObject* row = SceneObject::Create("Chests", &root);
  row->SetLocalPosition({0, -0.8f, 0});
  // Places a single chest; the game fills the row with copies of the same template, up to
  // chestCount (4 by default). The chest template must therefore be registered before this builder
  // runs.
  Templates::Instantiate(Guess_MiniGame::ChestTemplate, row);
}

void BuildGuessUI(SceneObject& root) {
  FullScreen(root);
  root.AddComponent<MiniGameUI>()->_type = MiniGameType::GuessTheHand;
  SetKeyedText(AddLabel(&root, "Title", GameStringPool::GetString(StringValueType::ZORV_GUESS_PICK), 64, {0, 400}, {1400, 110}),
               StringValueType::ZORV_GUESS_PICK);
}

// --- tap-tap -------------------------------------------------------------------------------------

void BuildTapTap(SceneObject& root) {
  auto* screen = root.AddComponent<MiniGame_TapTap>();
  screen->_type = MiniGameType::TapTap;
  screen->_backgroundColor = {0.12f, 0.14f, 0.2f, 1};
  SpriteRenderer* body = AddScaledSprite(&root, "Body", Picture("DummyBody"), {0, -1.2f}, 1.8f, 0);
  SpriteRenderer* head = AddScaledSprite(&root, "Head", Picture("DummyHead"), {0, 2.0f}, 1.6f, 1);
  screen->_bodyCollider = body;
  // The head is one object in three roles: tap area, face and animated part. Moving or resizing it
  // also moves or resizes the area that counts hits.
  screen->_headCollider = head;
  screen->_face = head;
  screen->_faces = {Picture("DummyHead")};
  screen->_animator = head->Object();
  SpriteRenderer* bar = AddScaledSprite(&root, "TimeBar", Picture("TimeBar"), {0, -4.2f}, 1.5f, 3);
  screen->_timer = bar->Object();
  screen->_ticSound = SoundPlayer::GetClip("keystroke_0");
  screen->_whistleSound = SoundPlayer::GetClip("warning_sound");
  screen->_onCount = SoundPlayer::GetClip("click");
  screen->_onGo = SoundPlayer::GetClip("music_burst");
}

void BuildTapTapUI(SceneObject& root) {
  FullScreen(root);
  auto* ui = root.AddComponent<TapTapUI>();
  ui->_type = MiniGameType::TapTap;
  // No backdrop: the score is empty until the first hit.
  Image* score = AddPanel(&root, "Score", {-700, 380}, {300, 160}, {0, 0, 0, 0});
  AddLabel(score->Object(), "Text", "", 96, {0, 0}, {280, 150}, {1, 0.82f, 0, 1});
  ui->_score = score->Object();
  ui->_timer = AddLabel(&root, "Seconds", "", 96, {700, 380}, {280, 150});
  ui->_callout = AddLabel(&root, "Callout", "", 160, {520, 0}, {600, 220});
  // There is no way back by hand here, as the game ends by itself when its time runs out.
  ui->_returnButton = nullptr;
}

// --- camp ----------------------------------------------------------------------------------------

void BuildSleep(SceneObject& root) {
  auto* screen = root.AddComponent<MiniGame_Sleep>();
  screen->_type = MiniGameType::Sleep;
  screen->_backgroundColor = {0.05f, 0.06f, 0.14f, 1};
  // Fire and sleeper hang under one object, so a drag that turns the view carries both together.
  SceneObject* view = SceneObject::Create("View", &root);
  AddScaledSprite(view, "Fire", Picture("CampFire"), {1.2f, -1.6f}, 2.2f, 1);
  AddScaledSprite(view, "Sleeper", Picture("Sleeper"), {-2.6f, -2.2f}, 2.0f, 0);
  screen->_view = view;
  screen->_snore = SoundPlayer::GetClip("snore");
  screen->_fireBurning = SoundPlayer::GetClip("long_burn");
}

void BuildSleepUI(SceneObject& root) {
  FullScreen(root);
  auto* ui = root.AddComponent<SleepUI>();
  ui->_type = MiniGameType::Sleep;
  AddPanel(&root, "QuotePanel", {0, 250}, {1500, 240});
  ui->_quote = AddLabel(&root, "Quote", "", 44, {0, 250}, {1400, 200});
  ui->_quote->SetItalic(true);
  ui->_quote->SetWordWrap(true);
  ui->_quote->SetAutoSize(true, 22, 44);
  ui->_zzz = AddLabel(&root, "Zzz", "", 90, {-420, -60}, {300, 130}, {0.75f, 0.82f, 1, 1});
  // SleepUI keeps this button hidden for the first 0.7 s.
  ui->_returnButton = ReturnButton(root);
  ui->_music = AudioClip::Load("Audio/InGame/sky_music");
}
}  // namespace

void RegisterHubScreens() {
  // The first registration of a name wins, so a repeated call adds nothing. The builder is a plain
  // function pointer and cannot carry state of its own.
  auto add = [](const std::string& name, void (*build)(SceneObject&)) {
    if (!Templates::Exists(Folder + name)) Templates::Register(Folder + name, build);
  };
  // A piece, not a screen: it stays out of the screens' folder the manager reads types from.
  if (!Templates::Exists(Guess_MiniGame::ChestTemplate)) Templates::Register(Guess_MiniGame::ChestTemplate, BuildChest);
  // Each name in this folder must parse as a MiniGameType, either whole or once a closing UI is
  // dropped: "GuessTheHandUI" gives GuessTheHand.
  add("Quest", BuildQuest);
  add("QuestUI", BuildQuestUI);
  add("GuessTheHand", BuildGuess);
  add("GuessTheHandUI", BuildGuessUI);
  add("TapTap", BuildTapTap);
  add("TapTapUI", BuildTapTapUI);
  add("Sleep", BuildSleep);
  add("SleepUI", BuildSleepUI);
  RegisterTrophyRoomScreens();
  RegisterTitleScreen();
  RegisterLobbyScreens();
  // Unlike the templates above, this hook is set again on each call. It adds the dice panel to the
  // window next to the given content, and ZorvLevelUpPanel shows first the one and then the other.
  ZorvNotificationLayer::DecorateLevelUp = [](SceneObject* window, SceneObject* content) {
    Image* dice = AddPanel(window, "DicePanel", {0, 0}, {640, 300});
    // Hidden before the dice and their panel are added, so nothing in it starts while it is half
    // built.
    dice->Object()->SetActive(false);
    for (int i = 0; i < 2; ++i) {
      ZorvDiceRoll* die = CreateDie(dice->Object(), "Die" + std::to_string(i), {180, 180});
      // The dice land at -200 and 0 and the sum at 200. At 180 wide each they leave gaps of 20 and
      // fill -290 to 290 of a panel that reaches from -320 to 320.
      RectTransform::Get(die->Object())->SetAnchoredPosition({-200.f + 200.f * static_cast<float>(i), 0});
    }
    auto* panel = dice->Object()->AddComponent<ZorvDicePanel>();
    panel->_sumText = AddLabel(dice->Object(), "Sum", "", 110, {200, 0}, {180, 180}, {1, 0.82f, 0, 1});
    auto* levelUp = window->AddComponent<ZorvLevelUpPanel>();
    levelUp->_mainPanel = content;
    levelUp->_dicePanel = panel;
  };
}
