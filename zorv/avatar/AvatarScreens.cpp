// The avatar screen's templates, laid out as a scene editor would have: the figure in front of the
// chapter's backdrop, the sheet on the left, the points and submit on the right, the artifact slots
// under the figure.
#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/avatar/AvatarMiniGame.h"
#include "zorv/lobby/PlayerBody.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvItemSlot.h"

using namespace platform;

namespace {
// Ends in a slash because Art joins it to the file name without adding one.
constexpr const char* Folder = "Sprites/Zorv/Avatar/";
// Distance between row centres. A row's image is 6 shorter, so rows of height 60 stand 6 apart.
constexpr float RowHeight = 66;
// Distance between slot centres. The frames are 112 wide, which leaves 20 between neighbours.
constexpr float SlotGap = 132;

// The position is relative to the parent. Objects made with a bare SceneObject::Create are given a
// RectTransform before they are placed.
void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

// Labels are taken out of raycasts, so a text lying over or near a button can't catch the press
// meant for it.
Label* Text(SceneObject* parent, const char* name, const std::string& text, float size, Vector2 box, Vector2 at,
            TextAnchor anchor = TextAnchor::MiddleLeft) {
  Label* l = DefaultControls::CreateLabel(parent, name, text, size, box);
  l->SetAlignment(anchor);
  l->SetRaycastTarget(false);
  Place(l->Object(), at);
  return l;
}

// The result can be empty when there is no such picture, so callers either test it or accept a
// blank entry.
SpritePtr Art(const std::string& name) { return Sprite::TryLoad(std::string(Folder) + name); }

// All dots hang under one root, so the whole weather effect is switched by that object's active
// flag.
SceneObject* Dots(SceneObject* parent, const char* name, Color colour, int count, int order) {
  SceneObject* root = SceneObject::Create(name, parent);
  SpritePtr dot = Art("Dot");
  for (int i = 0; i < count; ++i) {
    SceneObject* o = SceneObject::Create("Particle", root);
    // A fixed scatter over the view, the same every time.
    const float x = -8.4f + static_cast<float>((i * 37) % 100) * 0.168f;
    // 37 and 53 share no factor with 100, so neither coordinate repeats within the first 100 dots.
    // For i = 3, 111 % 100 = 11 gives x = -6.552, and 159 % 100 = 59 gives y = 1.11.
    const float y = -4.2f + static_cast<float>((i * 53) % 100) * 0.09f;
    o->SetLocalPosition({x, y, 0});
    // The scale cycles through 0.5, 0.75 and 1.
    const float s = 0.5f + static_cast<float>(i % 3) * 0.25f;
    o->SetLocalScale({s, s});
    auto* r = o->AddComponent<SpriteRenderer>(dot);
    r->SetColor(colour);
    r->SetSortingOrder(order);
  }
  return root;
}

// Fills the component's sprite lists and references. The background and floor renderers get no
// sprite here, since the choice depends on the chapter and belongs to PlaceSetting.
void BuildScreen(SceneObject& root) {
  auto* screen = root.AddComponent<AvatarMiniGame>();
  screen->_type = MiniGameType::Avatar;
  screen->_backgroundColor = {0.1f, 0.1f, 0.14f, 1};
  // Each chapter has up to two backdrops. One that doesn't load is left out, so a list may hold
  // fewer than two and its length has to be read, not assumed.
  for (int chapter = 0; chapter < 3; ++chapter) {
    auto& list = chapter == 0 ? screen->bg_level_0 : chapter == 1 ? screen->bg_level_1 : screen->bg_level_2;
    for (int i = 0; i < 2; ++i)
      if (auto s = Art("Background" + std::to_string(chapter) + "_" + std::to_string(i))) list.push_back(s);
    // Pushed even when the load comes back empty, unlike the backdrops: the position in this list
    // is the chapter number, and skipping one would shift the floors after it.
    screen->_bgFloor.push_back(Art("Floor" + std::to_string(chapter)));
  }
  SceneObject* bg = SceneObject::Create("Background", &root);
  bg->SetLocalScale({3.75f, 3.75f});
  bg->SetLocalPosition({0, 0.5f, 2});
  screen->_background = bg->AddComponent<SpriteRenderer>();
  // The backdrop has the lowest order, the floor's -25 puts it in front of that, and the
  // particles' 30 puts the weather in front of both.
  screen->_background->SetSortingOrder(-30);
  SceneObject* floor = SceneObject::Create("Floor", &root);
  floor->SetLocalScale({3.75f, 3.75f});
  floor->SetLocalPosition({0, -3.9f, 1});
  screen->_floor = floor->AddComponent<SpriteRenderer>();
  screen->_floor->SetSortingOrder(-25);
  screen->_snowParticles = Dots(&root, "Snow", {1, 1, 1, 0.85f}, 40, 30);
  screen->_lavaParticles = Dots(&root, "Lava", {1, 0.55f, 0.15f, 0.9f}, 28, 30);
  PlayerBody* body = BuildPlayerBody(&root, 10);
  body->Object()->SetLocalPosition({0, -1.5f, 0});
  body->Object()->SetLocalScale({1.15f, 1.15f});
}

// Coordinates are laid out around the centre of a 1920 by 1080 canvas, with y pointing up. The
// left panel, 700 wide at x = -580, therefore runs from -930 to -230.
void BuildOverlay(SceneObject& root) {
  root.AddComponent<RectTransform>();
  RectTransform::Get(&root)->SetSizeDelta({1920, 1080});
  auto* ui = root.AddComponent<UI_Avatar>();
  ui->_type = MiniGameType::Avatar;

  // Level and experience, top centre (the heads-up display holds the top left).
  Image* levelBox = DefaultControls::CreateImage(&root, "Level", {600, 110}, {0.06f, 0.07f, 0.1f, 0.8f});
  levelBox->SetRaycastTarget(false);
  Place(levelBox->Object(), {280, 462});
  ui->_lvl = Text(levelBox->Object(), "Lv", "Lv: 1", 40, {240, 56}, {-160, 20});
  ui->_exp = Text(levelBox->Object(), "Exp", "0/1", 32, {300, 56}, {130, 20}, TextAnchor::MiddleRight);
  Image* barBack = DefaultControls::CreateImage(levelBox->Object(), "ExpBack", {560, 22}, {0.2f, 0.2f, 0.25f, 1});
  barBack->SetRaycastTarget(false);
  Place(barBack->Object(), {0, -30});
  Image* bar = DefaultControls::CreateImage(barBack->Object(), "ExpFill", {552, 16}, {0.95f, 0.78f, 0.2f, 1});
  // A filled image shows progress by how much of it is drawn, so its size stays fixed. At 552 by
  // 16 inside 560 by 22 it keeps a rim of 4 at the sides and 3 above and below.
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetRaycastTarget(false);
  ui->_expBar = bar;

  // The sheet: attribute rows over the derived stats.
  Image* left = DefaultControls::CreateImage(&root, "LeftPanel", {700, 720}, {0.04f, 0.05f, 0.07f, 0.92f});
  left->SetRaycastTarget(false);
  Place(left->Object(), {-580, -150});
  ui->_leftPanel = left->Object();
  SceneObject* rows = SceneObject::Create("Rows", left->Object());
  rows->AddComponent<RectTransform>();
  // Rows count downwards from this point. A fourth row has its centre at 366 - 198 = 168, clear of
  // the derived stats, whose boxes have their top edge at -150 + 200 = 50.
  Place(rows, {0, 366});
  // The template holds row 0 only. Further rows come from the same function with a higher index.
  BuildAttributeRow(rows, 0);
  ui->_leftColumn = Text(left->Object(), "Names", "", 30, {400, 400}, {-120, -150}, TextAnchor::UpperLeft);
  ui->_rightColumn = Text(left->Object(), "Values", "", 30, {340, 400}, {160, -150}, TextAnchor::UpperRight);
  // The columns carry colour and alignment tags in their text, which would appear as plain
  // characters without rich text.
  for (Label* l : {ui->_leftColumn.Get(), ui->_rightColumn.Get()}) l->SetRichText(true);

  // Points to spend and the submit button.
  Image* right = DefaultControls::CreateImage(&root, "RightPanel", {480, 320}, {0.06f, 0.07f, 0.1f, 0.82f});
  right->SetRaycastTarget(false);
  Place(right->Object(), {620, -20});
  ui->_rightPanel = right->Object();
  SetKeyedText(Text(right->Object(), "Title", GameStringPool::GetString(StringValueType::ZORV_AVATAR_POINTS), 34, {440, 56},
                    {0, 110}, TextAnchor::MiddleCenter),
               StringValueType::ZORV_AVATAR_POINTS);
  SceneObject* points = SceneObject::Create("StatPoint", right->Object());
  points->AddComponent<RectTransform>();
  Place(points, {0, 30});
  Label* pointsText = Text(points, "Text", "0", 72, {300, 90}, {0, 0}, TextAnchor::MiddleCenter);
  pointsText->SetColor({1, 0.85f, 0.3f, 1});
  ui->_statPoint = points;
  ui->_statPointText = pointsText;
  Button* submit =
      DefaultControls::CreateButton(right->Object(), "Submit", GameStringPool::GetString(StringValueType::ZORV_AVATAR_SUBMIT), {360, 90});
  SetKeyedCaption(submit->Object(), StringValueType::ZORV_AVATAR_SUBMIT);
  Place(submit->Object(), {0, -90});
  ui->_submitButton = submit->Object();

  // The four artifact slots under the figure.
  SceneObject* slots = SceneObject::Create("ArtifactSlots", &root);
  slots->AddComponent<RectTransform>();
  // Four slots centre on x = 90: the first stands at -198 + 90 = -108, and the others follow at
  // 24, 156 and 288.
  Place(slots, {-SlotGap * 1.5f + 90, -450});
  BuildArtifactSlot(slots, 0);

  // The way on: the run's map.
  Button* map =
      DefaultControls::CreateButton(&root, "Map", GameStringPool::GetString(StringValueType::ZORV_AVATAR_TO_MAP), {340, 100});
  SetKeyedCaption(map->Object(), StringValueType::ZORV_AVATAR_TO_MAP);
  Place(map->Object(), {740, -440});
  // The handler captures nothing, so the sound call after the change of screen doesn't depend on
  // the overlay still being there.
  map->onClick.Add(ui, [] {
    ZorvGameManager::GoToMap();
    ZorvSounds::PlayClick();
  });
}
}  // namespace

// The row comes out unbound, with empty title and value. ZorvAttributeSlot::Init has to give it an
// attribute before it can show or change anything.
ZorvAttributeSlot* BuildAttributeRow(SceneObject* parent, size_t index) {
  Image* row = DefaultControls::CreateImage(parent, "Slot", {640, RowHeight - 6}, {1, 1, 1, 0.06f});
  row->SetRaycastTarget(false);
  // Row 0 sits on the parent's origin and row 2 sits 132 below it.
  Place(row->Object(), {0, -RowHeight * static_cast<float>(index)});
  auto* slot = row->Object()->AddComponent<ZorvAttributeSlot>();
  slot->_title = Text(row->Object(), "Title", "", 32, {300, 56}, {-150, 0});
  slot->_qty = Text(row->Object(), "Value", "", 34, {120, 56}, {60, 0}, TextAnchor::MiddleCenter);
  // A pending value is wrapped in a green colour tag, so this label needs rich text as well.
  slot->_qty->SetRichText(true);
  Button* minus = DefaultControls::CreateButton(row->Object(), "Minus", "-", {70, 54});
  Place(minus->Object(), {190, 0});
  Button* plus = DefaultControls::CreateButton(row->Object(), "Plus", "+", {70, 54});
  Place(plus->Object(), {275, 0});
  // The numbered names carry a meaning: 1 is minus, shown when there is something to take back,
  // and 2 is plus, shown while points remain. Swapping them would hide the wrong button.
  slot->_buttonObj1 = minus->Object();
  slot->_buttonObj2 = plus->Object();
  return slot;
}

ZorvItemSlotArtifact* BuildArtifactSlot(SceneObject* parent, size_t index) {
  Image* frame = DefaultControls::CreateImage(parent, "ArtifactSlot", {112, 112}, {0.12f, 0.12f, 0.16f, 0.9f});
  frame->SetSprite(Sprite::TryLoad("Sprites/Zorv/SlotUnselected"));
  frame->SetRaycastTarget(false);
  Place(frame->Object(), {SlotGap * static_cast<float>(index), 0});
  Image* picture = DefaultControls::CreateImage(frame->Object(), "Item", {88, 88});
  picture->SetRaycastTarget(false);
  // Starts hidden, so a slot without an artifact shows just its frame instead of a blank white
  // square.
  picture->Object()->SetActive(false);
  auto* slot = frame->Object()->AddComponent<ZorvItemSlotArtifact>();
  slot->_itemImage = picture;
  return slot;
}

// The overlay's name is the screen's path with "UI" added, giving "MiniGamePrefabs/AvatarUI". Both
// must be registered before the avatar screen is opened, and the two names have to change
// together.
void RegisterAvatarScreens() {
  Templates::Register(AvatarMiniGame::TemplatePath, BuildScreen);
  Templates::Register(std::string(AvatarMiniGame::TemplatePath) + "UI", BuildOverlay);
}
