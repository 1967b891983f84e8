/*
 * Builds and runs the tile world's screen. Initialise makes the interface (world picture, minimap,
 * title, back button) and a separate stage with the grid, walker, fog and cameras, joined to the
 * interface through two render textures. Enter hides the current menu and switches the cameras to
 * the world; Tick turns the walker's requests into a target creature and starts a fight on
 * contact; Leave undoes what Enter did. Walker and enemies are placed later, when the camera
 * manager reports the world ready.
 */
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>
#include <optional>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterBodyPart.h"
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/rules/ArenaLockType.h"
#include "arena/data/LobbyContent.h"
#include "platform/input/Input.h"
#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/FogOfWar.h"
#include "arena/client/world/tileworld/WalkerFigure.h"
#include "arena/client/kit/ports/UnitViewPort.h"
#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "arena/client/world/tileworld/WorldObjects.h"
#include "arena/client/world/tileworld/WorldTileLabels.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/UnitNameType.h"
#include "platform/application/Application.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace world {

namespace {

constexpr const char* kTexts = "Setup/WorldTexts";
// Unit kinds from here on are bosses.
constexpr int32_t kFirstBossKind = 500;
// The first is held from Enter to Leave, the second from the template's build until the view is
// destroyed, so a view can be made without being shown.
SingleInstance<TileWorldView> s_shown, s_made;

// Drawing order on the world's stage: tile maps under the objects (10000 to 20000), fog over them.
constexpr int kGroundOrder = 0, kWaterOrder = 1, kTreesOrder = 2, kTileLabelOrder = 3, kFlagOrder = 25000, kFogOrder = 30000;
// Whole pixels per unit at 1080 and 720 rows (90, 60; the minimap 10), so tiles meet without seams.
constexpr float kViewSize = 6.f, kMinimapSize = 16.f;
// The fighter's sheets drawn about one and a half tiles tall, feet on the walker's shadow.
constexpr float kFighterScale = 2.4f, kFighterFeet = 0.62f;
// The fighter's eleven layers take 15000 to 15010 at the start, inside the band for objects.
constexpr int kWalkerOrder = 15000;
// Four short lines fit on one tile.
constexpr float kTileLabelSize = 1.6f;
// A battle unit's figure on the world's tiles.
constexpr float kCreatureScale = 1.2f;

// Read once, on the first call. A failed read is kept as well: it is logged a single time and
// later calls get null without trying again.
const GameStrings* Texts() {
  static const std::optional<GameStrings> texts = [] {
    std::optional<GameStrings> read;
    if (auto text = Resources::LoadText(kTexts)) read = RecordSerializer::Deserialize<GameStrings>(*text);
    if (!read) Log::Error(std::string("The world's texts could not be read: ") + kTexts);
    return read;
  }();
  return texts ? &*texts : nullptr;
}

// Remembers a label's text key so that the text is looked up again when the language changes and
// whenever the label is shown.
class WorldTextLabel : public Component {
 public:
  std::string key;
  void Refresh() {
    if (key.empty()) return;  // not keyed yet: the label keeps the text it was made with
    if (auto* label = GetComponent<Label>()) label->SetText(WorldText(key));
  }

 protected:
  void Initialise() override { Option::LanguageChanged.Add(this, [this] { Refresh(); }); }
  void OnShown() override { Refresh(); }
};

Label* AddText(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at,
               TextAnchor align) {
  Label* label = DefaultControls::CreateLabel(parent, name, WorldText(key), size, box);
  label->SetAlignment(align);
  label->SetRaycastTarget(false);
  // The label already has its text from creation, because the component starts without a key and
  // cannot fill it until this assignment.
  label->Object()->AddComponent<WorldTextLabel>()->key = key;
  RectTransform* rt = RectTransform::Get(label->Object());
  // Anchor and pivot are both the parent's top-left corner, so positions run right and down: {20,
  // -12} is 20 in and 12 below the top.
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  rt->SetAnchoredPosition(at);
  return label;
}

SceneObject* Figure(SceneObject* parent, const std::string& name, const std::string& picture, Vector2 at, int order) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetLocalPosition({at.x, at.y, 0});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::Load(picture));
  r->SetSortingOrder(order);
  return o;
}

Tilemap* MakeMap(SceneObject* parent, const std::string& name, int order) {
  SceneObject* o = SceneObject::Create(name, parent);
  auto* map = o->AddComponent<Tilemap>();
  map->SetSortingOrder(order);
  return map;
}

// The picture sits on a child raised by 0.1, so the root's own position can stay on the tile. The
// renderer gets no sprite here.
void BuildChest(SceneObject& root) {
  SceneObject* look = SceneObject::Create("Sprite", &root);
  look->SetLocalPosition({0, 0.1f, 0});
  look->AddComponent<SpriteRenderer>();
  root.AddComponent<Animator>()->SetController("WorldChest");
  root.AddComponent<WorldChest>();
}

// The player's own fighter as the hub draws it, in sprite layers: dressed from the fighter's look and
// gear on each entry.
CharacterBodyManager* BuildFighter(SceneObject* walkerObject, CharacterController& walker) {
  // Offset and scale go on this outer object and the body on the inner one, so the walker object
  // itself keeps the plain map position that movement, shadow and camera use.
  SceneObject* drawn = SceneObject::Create("Figure", walkerObject);
  drawn->SetLocalPosition({0, kFighterFeet, 0});
  drawn->SetLocalScale({kFighterScale, kFighterScale});
  SceneObject* sizable = SceneObject::Create("Sizable", drawn);
  sizable->AddComponent<CharacterFacialExpressionManager>();  // the body finds its face on Init
  auto* body = sizable->AddComponent<CharacterBodyManager>();
  auto* figure = drawn->AddComponent<WalkerFigure>();
  using P = CharacterBodyPartType;
  // Listed from back to front: each part is drawn one step above the one before it, so hair covers
  // the head and the helmet covers the hair.
  const P drawOrder[] = {P::Body, P::Armor, P::Boots, P::Gloves, P::Eyes, P::Brows, P::Beard, P::Hair, P::Helmet, P::Sword, P::Shield};
  int order = kWalkerOrder;
  for (P type : drawOrder) {
    SceneObject* layer = SceneObject::Create(std::string(EnumToString(type)), sizable);
    auto* renderer = layer->AddComponent<SpriteRenderer>();
    renderer->SetSortingOrder(order++);
    layer->AddComponent<CharacterBodyPart>()->type = type;
    figure->Layers.emplace_back(renderer);
  }
  // The walker knows one renderer only, so the body layer stands for the whole figure; the
  // complete list is with the WalkerFigure. The body is not initialised here, Dress does that.
  walker.Player = figure->Layers.front().Get();
  return body;
}

void BuildView(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  s_made.Claim(root.AddComponent<TileWorldView>());
}

}  // namespace

// Counts up from arena 1 and stops at the first one that is locked or has no progress record. With
// 1 and 2 open and 3 locked the result is 2; with arena 1 locked it is 0. An open arena behind a
// locked one is not reached.
int32_t CurrentChapter() {
  int32_t chapter = 0;
  for (int32_t arena = 1;; ++arena) {
    const std::optional<ArenaProgress> progress = PlayerData::GetArenaProgress(arena);
    if (!progress || progress->ArenaLockType == static_cast<int32_t>(ArenaLockType::Locked)) break;
    chapter = arena;
  }
  return chapter;
}

// Collects each kind once, in the order the stages first use it. A chapter without data gives an
// empty list, and so does one whose creatures are all bosses or have no picture.
std::vector<int32_t> ChapterCreatures(int32_t chapter) {
  std::vector<int32_t> kinds;
  const ArenaData* arena = LobbyContent::GetArenaData(chapter);
  if (!arena) return kinds;
  for (const StageData& stage : arena->StageData)
    for (const StageEnemies& group : stage.Groups)
      for (const StageEnemy& enemy : group.Enemies) {
        // Bosses keep to their stage; a creature shows only where it has a world picture.
        if (enemy.UnitType >= kFirstBossKind) continue;
        // Tested before the picture is looked for, so an accepted kind costs one texture lookup
        // however many stages use it.
        if (std::find(kinds.begin(), kinds.end(), enemy.UnitType) != kinds.end()) continue;
        const std::string name(EnumToString(static_cast<UnitNameType>(enemy.UnitType)));
        if (name.empty() || !Texture::TryLoad("Sprites/Arena/World/Creatures/" + name)) continue;
        kinds.push_back(enemy.UnitType);
      }
  return kinds;
}

namespace {

// The fixed four stand in when the chapter yields nothing, for example chapter 0 with no arena
// data, so enemy placement always has kinds to choose from.
std::vector<int32_t> Creatures() {
  std::vector<int32_t> kinds = ChapterCreatures(CurrentChapter());
  if (kinds.empty())
    for (UnitNameType k : {UnitNameType::Rat, UnitNameType::Bat, UnitNameType::Demonling, UnitNameType::DemonBird})
      kinds.push_back(static_cast<int32_t>(k));
  return kinds;
}

}  // namespace

// Falls back in steps: the current language, then English when that text is missing or empty, then
// an empty string. An unknown key is logged and also gives an empty string, so callers need no
// check.
std::string WorldText(const std::string& key) {
  const GameStrings* texts = Texts();
  const GameStringSet* set = texts ? texts->GameStringSets.Find(key) : nullptr;
  if (!set) {
    Log::Warning("No world text for " + key);
    return {};
  }
  if (const std::string* text = set->Strings.Find(Option::CurrentLanguage()); text && !text->empty()) return *text;
  const std::string* english = set->Strings.Find("ENG");
  return english ? *english : std::string();
}

TileWorldView* TileWorldView::Shown() { return s_shown.Get(); }
TileWorldView* TileWorldView::Made() { return s_made.Get(); }

void TileWorldView::Initialise() {
  // Starting size only; OnFirstFrame fits it to the screen. Camera and picture share this object,
  // so resizing it serves both.
  Picture = std::make_shared<RenderTexture>(1920, 1080);
  Minimap = std::make_shared<RenderTexture>(320, 320);
  // The picture of the world takes the taps.
  RawImage* picture = DefaultControls::CreateRawImage(Object(), "WorldPicture", {1920, 1080});
  picture->SetRenderTexture(Picture);
  RectTransform::Get(picture->Object())->Stretch();
  auto* tap = picture->Object()->AddComponent<WorldTapController>();

  Image* frame = DefaultControls::CreateImage(Object(), "MinimapFrame", {340, 340}, {0.08f, 0.09f, 0.12f, 0.9f});
  RectTransform* frt = RectTransform::Get(frame->Object());
  frt->SetAnchors({1, 1}, {1, 1});
  frt->SetPivot({1, 1});
  frt->SetAnchoredPosition({-30, -30});
  // Neither the frame nor the minimap takes pointer events, so a tap on them still reaches the
  // world picture behind.
  frame->SetRaycastTarget(false);
  RawImage* minimap = DefaultControls::CreateRawImage(frame->Object(), "Minimap", {320, 320});
  minimap->SetRenderTexture(Minimap);
  minimap->SetRaycastTarget(false);
  RectTransform* mrt = RectTransform::Get(minimap->Object());
  mrt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  mrt->SetPivot({0.5f, 0.5f});
  mrt->SetAnchoredPosition({0, 0});

  Image* plate = DefaultControls::CreateImage(Object(), "TitlePlate", {860, 180}, {0.08f, 0.09f, 0.12f, 0.78f});
  RectTransform* prt = RectTransform::Get(plate->Object());
  prt->SetAnchors({0, 1}, {0, 1});
  prt->SetPivot({0, 1});
  prt->SetAnchoredPosition({30, -30});
  plate->SetRaycastTarget(false);
  AddText(plate->Object(), "Title", "WORLD_TITLE", 48, {820, 64}, {20, -12}, TextAnchor::MiddleLeft);
  AddText(plate->Object(), "Hint", "WORLD_HINT", 28, {820, 90}, {20, -80}, TextAnchor::UpperLeft);

  Button* back = DefaultControls::CreateButton(Object(), "Back", WorldText("WORLD_BACK"), {420, 96});
  RectTransform* brt = RectTransform::Get(back->Object());
  brt->SetAnchors({0, 0}, {0, 0});
  brt->SetPivot({0, 0});
  brt->SetAnchoredPosition({30, 30});
  // The button was created with the text of the moment; the key lets its label follow a later
  // change of language.
  if (SceneObject* text = back->Object()->FindChild("Text")) text->AddComponent<WorldTextLabel>()->key = "WORLD_BACK";
  back->onClick.Add(this, [this] { Leave(); });

  BuildStage();
  // The walker and the grid exist only once BuildStage has run, so the tap target is connected
  // after it.
  tap->m_CharacterController = Walker.Get();
  if (WorldGrid* grid = Grid.Get()) grid->_tapArea = picture->Object();
}

void TileWorldView::BuildStage() {
  // Created without a parent, so hiding or destroying the view does not touch it; OnDestroyed has
  // to remove it explicitly.
  SceneObject* stage = SceneObject::Create("TileWorldStage");
  Stage = stage;
  auto* manager = stage->AddComponent<WorldCameraManager>();
  Manager = manager;

  SceneObject* gridObject = SceneObject::Create("WorldGrid", stage);
  gridObject->SetActive(false);  // shown once the road leads into the world
  auto* grid = gridObject->AddComponent<WorldGrid>();
  Grid = grid;
  grid->world_0 = WorldTilePreset::World0();
  const struct {
    const char* name;
    TileMapLayer layer;
    int order;
  } maps[] = {{"Ground", TileMapLayer::Ground, kGroundOrder}, {"Water", TileMapLayer::Water, kWaterOrder},
              {"Trees", TileMapLayer::Wall, kTreesOrder}};
  for (const auto& m : maps) {
    Tilemap* map = MakeMap(gridObject, m.name, m.order);
    auto* layer = map->Object()->AddComponent<WorldTilemap>();
    layer->_layer = m.layer;
    layer->Tilemap = map;
  }

  // The developer's tile labels: over the tiles, under what stands on them and the fog.
  SceneObject* infoObject = SceneObject::Create("WorldTileInfo", gridObject);
  auto* info = infoObject->AddComponent<WorldTileInfo>();
  info->_grassTile = grid->world_0.Ground();
  SceneObject* pattern = SceneObject::Create("TileText", gridObject);
  // This object is only the model for tile labels, handed over below, and stays hidden itself. Its
  // layer is what the minimap camera leaves out.
  pattern->SetActive(false);
  pattern->SetLayer(WorldTileLabels::Layer());
  auto* text = pattern->AddComponent<platform::WorldText>();
  text->SetFontSize(kTileLabelSize);
  text->SetMaxWidth(0.96f);
  text->SetColor({0.08f, 0.1f, 0.06f, 0.9f});
  text->SetRichText(false);
  text->SetSortingOrder(kTileLabelOrder);
  info->_textMesh = text;

  SceneObject* poolObject = SceneObject::Create("WorldObjectPool", gridObject);
  poolObject->AddComponent<WorldObjectPool>();
  for (int i = 0; i < kChests; ++i) {
    SceneObject* chest = Templates::Instantiate(CHEST_TEMPLATE, poolObject);
    // If the template gives nothing, further attempts are pointless; the world then has fewer
    // chests or none.
    if (!chest) break;
    chest->SetName("Chest " + std::to_string(i));
    if (auto* c = chest->GetComponent<WorldChest>()) c->SetLevel(static_cast<WorldChest::ChestLevel>(Random::Range(0, 7)));
    chest->SetActive(false);
  }

  SceneObject* flagObject = SceneObject::Create("WorldFlag", gridObject);
  flagObject->AddComponent<Animator>()->SetController("WorldFlag");
  auto* flag = flagObject->AddComponent<WorldFlag>();
  flag->_top = Figure(flagObject, "Top", "Sprites/Arena/World/Flag", {0.15f, 0.55f}, kFlagOrder + 1);
  flag->_bottom = Figure(flagObject, "Bottom", "Sprites/Arena/World/FlagMark", {0, 0}, kFlagOrder);
  flagObject->SetActive(false);

  // The player's walker, its shadow under it.
  SceneObject* walkerObject = SceneObject::Create("Walker", gridObject);
  auto* walker = walkerObject->AddComponent<CharacterController>();
  Walker = walker;
  // One step below the band for objects, so the shadow stays under whatever stands on the map.
  SceneObject* shadow = Figure(gridObject, "WalkerShadow", "Sprites/Arena/World/Shadow", {0, 0}, 9999);
  shadow->AddComponent<ShaddowTracker>()->_parentTracked = walkerObject;
  Fighter = BuildFighter(walkerObject, *walker);
  manager->_character = walkerObject;

  auto fogTile = std::make_shared<Tile>(Sprite::Load("TileSprites/Fog"));
  fogTile->name = "Fog";
  Tilemap* fogMap = MakeMap(gridObject, "Fog", kFogOrder);
  // Fog is half transparent and the darkness above it opaque: cells seen before show dimly, cells
  // never seen do not show at all.
  fogMap->SetColor({0.05f, 0.06f, 0.1f, 0.55f});
  auto* fog = fogMap->Object()->AddComponent<FogOfWar>();
  fog->_fogTile = fogTile;
  fog->Fog = fogMap;
  Tilemap* darkness = MakeMap(fogMap->Object(), "Darkness", kFogOrder + 1);
  darkness->SetColor({0.02f, 0.02f, 0.04f, 1});
  fog->Darkness = darkness;
  // What the darkness hides need not be drawn.
  fogMap->SetCoveredBy(darkness);
  for (const auto& m : maps)
    if (SceneObject* layer = gridObject->FindChild(m.name))
      if (auto* map = layer->GetComponent<Tilemap>()) map->SetCoveredBy(darkness);

  // Makes one enemy ready for use. EnemyController's first-frame step does nothing, so Init has to
  // be called here, and only after position, kind and picture are set.
  grid->MakeEnemy = [gridObject](int32_t kind, Vector2 at) -> EnemyController* {
    const std::string name(EnumToString(static_cast<UnitNameType>(kind)));
    SceneObject* o = SceneObject::Create("Enemy " + name, gridObject);
    o->SetPosition({at.x, at.y, 0});
    auto* enemy = o->AddComponent<EnemyController>();
    enemy->UnitKind = kind;
    // Drawn as the battle draws the creature, walking and standing as it does there.
    if (SceneObject* unit = UnitViewPort::Get().MakeStandingUnit(o, kind)) {
      unit->SetLocalScale({kCreatureScale, kCreatureScale});
      enemy->Unit = unit;
      enemy->Init();
      return enemy;
    }
    // Reached when the port lends no unit view: a still picture takes its place, one that does not
    // turn with the walking direction.
    SceneObject* look = Figure(o, "Figure", "Sprites/Arena/World/Creatures/" + name, {0, 0.3f}, 14000);
    enemy->Player = look->GetComponent<SpriteRenderer>();
    auto* figure = look->AddComponent<WalkerFigure>();
    figure->Layers = {enemy->Player};
    figure->Turns = false;
    enemy->Init();
    return enemy;
  };

  // Cameras: the follow camera draws the world picture, its child the minimap.
  SceneObject* eye = SceneObject::Create("WorldCamera", stage);
  eye->SetPosition({20, 20, -100});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetOrthographic(true);
  // The size is half the visible height, so 1080 rows over 12 units give 90 pixels per unit. The
  // minimap's 320 rows over 32 units give 10.
  camera->SetOrthographicSize(kViewSize);
  camera->SetBackgroundColor({0.05f, 0.06f, 0.1f, 1});
  camera->SetTargetTexture(Picture);
  // Only the full-screen image shows the picture: the camera draws straight onto the screen there.
  camera->SetDrawsStraight(true);
  camera->SetFarClip(1000);
  // Stays off until the view is entered, so nothing is drawn into the textures for a world nobody
  // sees.
  eye->SetActive(false);
  auto* follow = eye->AddComponent<WorldCameraController>();
  follow->_followedTransform = walkerObject;
  manager->_worldCamera = camera;
  SceneObject* mini = SceneObject::Create("MinimapCamera", eye);
  auto* miniCamera = mini->AddComponent<Camera>();
  miniCamera->SetOrthographic(true);
  miniCamera->SetOrthographicSize(kMinimapSize);
  miniCamera->SetBackgroundColor({0.02f, 0.02f, 0.04f, 1});
  miniCamera->SetTargetTexture(Minimap);
  miniCamera->SetFarClip(1000);
  // All layers except the one bit of the tile labels, which would be unreadable at the minimap's
  // scale.
  miniCamera->SetCullingMask(~(1u << WorldTileLabels::Layer()));
  mini->AddComponent<WorldMinimapCamera>();

  // The stage can be gone or incomplete by the time this runs, so both references are tested
  // again. The walker is placed first because the enemies are placed in relation to its position.
  manager->OnWorldReady = [this] {
    WorldGrid* g = Grid.Get();
    CharacterController* w = Walker.Get();
    if (!g || !w) return;
    g->PlaceWalker(*w);
    const int count = static_cast<int>(BuildSettings::Get().Int("World.EnemyCount", 4));
    g->PlaceEnemies(count, w->Object()->Position().XY(), Creatures());
  };
}

void TileWorldView::OnFirstFrame() {
  // The lower bound of 1 keeps a window of zero width or height from asking for an empty texture.
  if (Picture) Picture->Resize(std::max(1, Screen::Width()), std::max(1, Screen::Height()));
  Enter();
}

void TileWorldView::OnShown() {
  if (_entered) Enter();
}

void TileWorldView::Enter() {
  s_shown.Claim(this);
  WorldCameraManager* manager = Manager.Get();
  // Looked up only while no town camera is known; without a hub or its view the entry goes on and
  // a later Enter tries again.
  if (manager && !manager->_townCamera)
    if (CameraMediator* hub = CameraMediator::Instance())
      if (CameraView* view = hub->View()) {
        // The hub's camera and its world stop drawing while the tile world has the screen.
        manager->_townCamera = view->Object();
        if (SceneObject* parent = view->Object()->Parent()) manager->_town = parent->FindChild("Backgrounds");
      }
  // Enter can run again while the view is already entered. Hiding the menu and announcing the
  // entry must happen once, or the menu remembered for Leave could be replaced by another.
  if (!_entered) {
    _entered = true;
    if (kit::Menu* menu = ShellPort::Get().CurrentMenu()) {
      _hiddenMenu = menu->Object();
      _hiddenMenu->SetActive(false);
    }
    WorldSeams::EnteredTileWorld.Invoke();
  }
  if (manager) manager->SwitchToWorld();
  Dress();
}

// Runs on each Enter so that changed gear shows. The body is initialised the first time and only
// updated afterwards; without a fighter the look is null and the default one is used.
void TileWorldView::Dress() {
  CharacterBodyManager* body = Fighter.Get();
  PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  if (!body) return;
  const CharacterAppearanceData* look = fighter ? &fighter->AppearanceData : nullptr;
  if (!fighter) Log::Warning("The tile world has no selected fighter to draw: the default look walks");
  if (!body->IsInitialised()) body->Init(0, look);
  else body->UpdateAppearance(look, false);
}

// The chapter is an offset from the first roaming arena: chapter 0 gives Roam_0 itself, chapter 3
// the value three above it, and chapters past the tenth stay at the tenth.
int32_t TileWorldView::FightArena(int32_t chapter) {
  return static_cast<int32_t>(ArenaName::Roam_0) + std::clamp(chapter, 0, static_cast<int32_t>(ArenaName::Chapter_10));
}

void TileWorldView::Tick() {
  if (!_entered) return;
  CharacterController* walker = Walker.Get();
  WorldGrid* grid = Grid.Get();
  // While a pop-up is open, neither targets nor contact are looked at; a request made meanwhile is
  // noticed once it closes.
  if (!walker || !grid || PopUpSubHandler::Instance() && PopUpSubHandler::Instance()->IsPopUpOn()) return;
  // A tap on a creature the player can see sends the walker at it; walking into it starts the fight
  // with it, and the battle ends on the base.
  if (walker->RequestedPosition != _lastRequest) {
    _lastRequest = walker->RequestedPosition;
    _target = nullptr;
    for (const Ref<EnemyController>& enemy : grid->Enemies) {
      if (!enemy || !enemy->isInitialized) continue;
      const TileVisibility seen = enemy->Visibility();
      // An enemy whose visibility has not been set counts as seen, like one in full view; other
      // states cannot be targeted.
      if (seen != TileVisibility::Revealed && seen != TileVisibility::Null) continue;
      // Measured from the tapped point, not from the walker. If several enemies are in reach, the
      // last one in the list is kept.
      if (Vector2::Distance(enemy->LatestPosition().XY(), _lastRequest) <= kTargetReach) _target = enemy.Get();
    }
  }
  EnemyController* enemy = _target.Get();
  // Only the chosen target can start a fight; another enemy that comes this close to the walker
  // does not.
  if (!enemy || Vector2::Distance(enemy->LatestPosition().XY(), walker->LatestPosition().XY()) > kContactDistance) return;
  _target = nullptr;
  _foughtKind = enemy->UnitKind;
  Log::Info("tile world: the walker meets a " + std::string(EnumToString(static_cast<UnitNameType>(enemy->UnitKind))) +
            "; they fight");
  const int32_t arena = FightArena(CurrentChapter());
  // Leaving first brings back the town camera and the hidden menu, so the battle is joined from
  // the base and returns there.
  Leave();
  ShellPort::Get().JoinArenaStage(arena, 0);
}

void TileWorldView::Leave() {
  // Back button, back key and fight all end here, so a second call must do nothing.
  if (!_entered) return;
  Log::Info("tile world: back to the base");
  if (WorldCameraManager* manager = Manager.Get()) manager->SwitchToTown();
  // Cleared before the listeners are told, so one that calls Leave again returns at once.
  _entered = false;
  s_shown.Release(this);
  if (SceneObject* menu = _hiddenMenu.Get()) menu->SetActive(true);
  _hiddenMenu = nullptr;
  WorldSeams::LeftTileWorld.Invoke();
  Object()->SetActive(false);
}

// The result says whether the key was used: false, with nothing changed, when no tile world is
// shown or it is inactive in the hierarchy.
bool TileWorldView::TakeBackKey() {
  TileWorldView* shown = Shown();
  if (!shown || !shown->Object()->ActiveInHierarchy()) return false;
  shown->Leave();
  return true;
}

void TileWorldView::OnDestroyed() {
  s_shown.Release(this);
  s_made.Release(this);
  // The stage may already have been destroyed on its own, so the reference is tested.
  if (SceneObject* stage = Stage.Get()) SceneObject::Destroy(stage);
}

// Has to run before the screen is opened: the screen entry names the view's template, and building
// the view in turn instantiates the chest template.
void RegisterWorldTileWorldScreens() {
  Templates::Register(TileWorldView::CHEST_TEMPLATE, BuildChest);
  Templates::Register(TileWorldView::TEMPLATE, BuildView);
  ArenaScreens::Add({"world", "world-start", TileWorldView::TEMPLATE});
}

}  // namespace world
