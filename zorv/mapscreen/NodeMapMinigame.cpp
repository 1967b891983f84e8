/*
 * Builds the map screen with its overlay and passes input on while it runs. RegisterMapScreens
 * files the builder functions under template paths; BuildScreen then wires the navigator, chapter
 * pictures, clouds and map view, and BuildOverlay adds the legend, options button, player head and
 * cover. BuildScreen itself instantiates the node, line and selectable templates, so those must be
 * registered before the screen is made. Once running, pointer releases and drags go first to the
 * navigator and then to the lobby boxer. The screen also picks the Boss voice that the map's Boss
 * view plays.
 */
#include "zorv/mapscreen/NodeMapMinigame.h"

#include "foundation/records/StringValueType.h"
#include "zorv/mapscreen/ZorvWidgets.h"

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/lobby/Boxer_Player_Lobby.h"
#include "zorv/mapscreen/NodeMapView.h"
#include "zorv/mapscreen/NodeNavigator.h"
#include "zorv/mapscreen/ZorvHud.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

// ---- NodeMapMinigame ----

void NodeMapMinigame::Initialise() {
  MiniGame::Initialise();
  // The search takes in inactive children too. The member has the same name as its type, so the
  // type needs the leading :: here.
  NodeNavigator = Object()->GetComponentInChildren<::NodeNavigator>(true);
  if (NodeNavigator) NodeNavigator->Init(this);
  Boxer_Player_Lobby::Mount();
}

void NodeMapMinigame::OnGameStart() {
  MiniGame::OnGameStart();
  SoundPlayer::OnEnter_Lobby();
  SoundPlayer::PlayWindLoop();
  ZorvGameManager::CheckGameRated();
}

void NodeMapMinigame::OnHidden() {
  // Stops the wind loop that OnGameStart began. The check covers a screen that is hidden when
  // there is no sound player.
  if (SoundPlayer::Instance()) SoundPlayer::StopWindLoop();
}

void NodeMapMinigame::OnPointerDown(Vector2 p) {
  MiniGame::OnPointerDown(p);
  if (NodeNavigator) NodeNavigator->OnPointerDown(p);
}

void NodeMapMinigame::OnPointerUp(Vector2 p) {
  MiniGame::OnPointerUp(p);
  if (NodeNavigator) NodeNavigator->OnPointerUp(p);
  Log::Debug("On Pointer UP: " + std::to_string(p.x) + ", " + std::to_string(p.y));
  Boxer_Player_Lobby::Release(p);
}

// A click runs the whole release path, so the navigator and the lobby boxer see it as a pointer up
// at the same place.
void NodeMapMinigame::OnPointerClick(Vector2 p) { OnPointerUp(p); }

// The three drag handlers do not call the base class, unlike pointer down and up.
void NodeMapMinigame::OnBeginDrag(Vector2 p) {
  if (NodeNavigator) NodeNavigator->OnBeginDrag(p);
  Boxer_Player_Lobby::ScrollBegin(p);
}

void NodeMapMinigame::OnDrag(Vector2 p) {
  if (NodeNavigator) NodeNavigator->OnDrag(p);
  Boxer_Player_Lobby::Scroll(p);
}

void NodeMapMinigame::OnEndDrag(Vector2 p) {
  if (NodeNavigator) NodeNavigator->OnEndDrag(p);
  Boxer_Player_Lobby::StopScrolling();
}

void NodeMapMinigame::OnPointerEnter(Vector2 p) {
  if (NodeNavigator) NodeNavigator->OnPointerEnter(p);
  if (_debugTarget) _debugTarget->SetPosition({p.x, p.y, 0});
}

// Chapter 1 has the fixed index 2. Chapter 0 draws from the start of the list, and other values,
// negative ones included, draw from index 3 on. Each call draws anew, so two calls for one chapter
// may differ.
int NodeMapMinigame::ClipIndex(int chapter) {
  if (chapter == 1) return 2;
  if (chapter == 0) return Random::Range(0, 2);
  return Random::Range(3, 5);
}

MiniGame::ClipPtr NodeMapMinigame::GetClipById(int chapter) const {
  const int index = ClipIndex(chapter);
  Log::Debug("Playing long clip: " + std::to_string(index));
  // A clip list shorter than the index gives null, and the Boss view then starts no sound.
  if (index < 0 || index >= static_cast<int>(_speech_new.size())) return nullptr;
  return _speech_new[index];
}

// ---- Legend ----

std::string NodeMapLegendSlot::LegendText(::NodeType kind) {
  StringValueType key = StringValueType::NULL_;
  const char* english = "";
  switch (kind) {
    case ::NodeType::TableGame: key = StringValueType::ZORV_LEGEND_PUZZLE, english = "Puzzle"; break;
    case ::NodeType::Varrin: key = StringValueType::ZORV_LEGEND_OPPONENT, english = "Opponent"; break;
    case ::NodeType::Boss: key = StringValueType::ZORV_LEGEND_BOSS, english = "Boss"; break;
    case ::NodeType::Chest: key = StringValueType::ZORV_LEGEND_TREASURE, english = "Treasure"; break;
    case ::NodeType::Fire: key = StringValueType::ZORV_LEGEND_CAMP, english = "Camp"; break;
    case ::NodeType::ArmWrestling: key = StringValueType::ZORV_LEGEND_ARMWRESTLING, english = "Armwrestling!"; break;
    case ::NodeType::Hogwhirl: key = StringValueType::ZORV_LEGEND_PIGFLUTTER, english = "Pigflutter"; break;
    case ::NodeType::Dummy: key = StringValueType::ZORV_LEGEND_PUNCH_TRAINING, english = "Punch Training"; break;
    case ::NodeType::Shop: key = StringValueType::ZORV_LEGEND_SHOP, english = "Shop"; break;
    case ::NodeType::Quest: key = StringValueType::ZORV_LEGEND_ENCOUNTER, english = "Encounter"; break;
    case ::NodeType::Varrin_Elite: key = StringValueType::ZORV_LEGEND_ELITE_OPPONENT, english = "Elite Opponent"; break;
    case ::NodeType::Unknown: key = StringValueType::ZORV_LEGEND_UNKNOWN, english = "Unknown"; break;
    // Kinds without a legend entry, such as Piano, give an empty text, which makes InitSlot hide
    // the row.
    default: return {};
  }
  // The English word stands in when the string pool gives an empty text: a Shop row then reads
  // "Shop".
  std::string text = GameStringPool::GetString(key);
  return text.empty() ? std::string(english) : text;
}

void NodeMapLegendSlot::InitSlot(::NodeType kind) {
  // Storing the kind also marks the row as taken, since AddLegend looks for rows whose kind is
  // still Null.
  NodeType = kind;
  Log::Debug("Init slot type: " + EnumToString(kind));
  if (_icon) _icon->SetSprite(ZorvSpritePool::GetZorvIcon(kind));
  const std::string text = LegendText(kind);
  // The label gets a function instead of a fixed string, so the text can be fetched again in
  // another language. The kind is captured by value, so the function does not depend on this slot.
  if (_text) SetBoundText(_text.Get(), [kind] { return LegendText(kind); });
  Object()->SetActive(!text.empty());
}

// ---- UI_Lobby_MiniGame ----

namespace {
// The legend is a strip along the bottom edge, two rows of six: where the map opens, the node to
// enter sits in the middle of the screen with the rows ahead above it, so only rows already behind
// the player reach this low.
constexpr int LegendColumns = 6;
constexpr Vector2 SlotSize{276, 46};
// The strip measures 6 * 276 + 14 = 1670 by 2 * 46 + 10 = 102.
constexpr Vector2 LegendSize{LegendColumns * SlotSize.x + 14, 2 * SlotSize.y + 10};

NodeMapLegendSlot* BuildLegendSlot(SceneObject* parent, size_t index) {
  Image* row = DefaultControls::CreateImage(parent, "Slot", SlotSize, {0, 0, 0, 0});
  RectTransform* rt = RectTransform::Get(row->Object());
  const auto column = static_cast<float>(index % LegendColumns), line = static_cast<float>(index / LegendColumns);
  // Places are counted from the middle of the strip. Index 0 lands at (-690, 23); index 7 is
  // column 1 of the second line and lands at (-414, -23). Twelve slots fit; index 12 would sit at
  // y -69, below the strip's edge at -51.
  rt->SetAnchoredPosition({SlotSize.x * (column - (LegendColumns - 1) / 2.f), SlotSize.y * (0.5f - line)});
  auto* slot = row->Object()->AddComponent<NodeMapLegendSlot>();
  Image* icon = DefaultControls::CreateImage(row->Object(), "Icon", {40, 40});
  RectTransform::Get(icon->Object())->SetAnchoredPosition({-SlotSize.x / 2 + 26, 0});
  // The label is 276 - 58 = 218 wide. Centred at 24 it starts at -85, just right of the icon,
  // which ends at -92.
  Label* text = DefaultControls::CreateLabel(row->Object(), "Text", "", 26, {SlotSize.x - 58, SlotSize.y});
  text->SetAlignment(TextAnchor::MiddleLeft);
  // Longer names in some languages shrink to stay inside their cell.
  text->SetWordWrap(false);
  text->SetAutoSize(true, 14, 26);
  RectTransform::Get(text->Object())->SetAnchoredPosition({24, 0});
  slot->_icon = icon;
  slot->_text = text;
  return slot;
}
}  // namespace

void UI_Lobby_MiniGame::Initialise() {
  MiniGameUI::Initialise();
  if (_hideScreen) _hideScreen->SetActive(true);
}

void UI_Lobby_MiniGame::OnFirstFrame() {
  // The order here is the order on screen: the first six kinds fill the upper line and Hogwhirl
  // starts the lower one.
  for (::NodeType kind : {::NodeType::Boss, ::NodeType::Varrin, ::NodeType::Varrin_Elite, ::NodeType::Shop,
                          ::NodeType::Fire, ::NodeType::TableGame, ::NodeType::Hogwhirl, ::NodeType::Quest,
                          ::NodeType::Unknown})
    AddLegend(kind);
}

void UI_Lobby_MiniGame::OnFinishedLoadingMap() {
  // Until this is called the cover stays over the whole screen, because Initialise switches it on.
  if (_hideScreen) _hideScreen->SetActive(false);
}

void UI_Lobby_MiniGame::OnOptionPressed() {
  Log::Debug("TODO OPTION PRESSED");
  // The hook may be unset, and then the press has no effect beyond the log line.
  if (auto& open = MiniGameScreenHooks::Get().OpenOptions) open();
}

void UI_Lobby_MiniGame::AddLegend(::NodeType kind) {
  // The first call collects the slots the template brought along and hides them until they are
  // given a kind. The flag keeps later calls from clearing rows already filled.
  if (!_slotsTaken) {
    _slotsTaken = true;
    Slots.clear();
    if (_legend)
      for (NodeMapLegendSlot* slot : _legend->GetComponentsInChildren<NodeMapLegendSlot>(true)) {
        slot->Object()->SetActive(false);
        Slots.emplace_back(slot);
      }
  }
  // Null is the mark of a free row, so it cannot be added as a kind.
  if (kind == ::NodeType::Null) return;
  NodeMapLegendSlot* row = nullptr;
  for (auto& slot : Slots)
    if (slot && slot->NodeType == ::NodeType::Null) {
      row = slot.Get();
      break;
    }
  if (!row) {
    // New rows are built only when the legend came with at least one slot, which is why
    // BuildOverlay makes one.
    if (!_legend || Slots.empty()) return;
    // The count of slots so far is the index of the next place. With the one slot of the template,
    // Boss takes index 0 and Varrin, finding no free row, gets a new one at index 1.
    row = BuildLegendSlot(_legend.Get(), Slots.size());
    Slots.emplace_back(row);
  }
  row->InitSlot(kind);
}

// ---- Templates ----

namespace {
constexpr const char* NodePath = "MapScreen/Node";
constexpr const char* LinePath = "MapScreen/Line";
constexpr const char* SelectablePath = "MapScreen/Selectable";
constexpr const char* ArtFolder = "Sprites/Zorv/Map/";

SpriteRenderer* AddSprite(SceneObject* parent, const char* name, SpritePtr sprite, int order) {
  SceneObject* o = SceneObject::Create(name, parent);
  auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite));
  r->SetSortingOrder(order);
  return r;
}

SpritePtr Art(const std::string& name) { return Sprite::TryLoad(std::string(ArtFolder) + name); }

void BuildNode(SceneObject& root) {
  auto* node = root.AddComponent<Node>();
  // The mark first and the icon second: the view finds them in that order.
  AddSprite(&root, "Mark", nullptr, 6);
  AddSprite(&root, "Icon", nullptr, 4);
  SpriteRenderer* glow = AddSprite(&root, "Glow", Art("Glow"), 2);
  node->_glow = glow->Object();
  SceneObject* bonus = SceneObject::Create("Bonus", &root);
  bonus->SetLocalPosition({0.42f, 0.38f, 0});
  bonus->SetLocalScale({0.45f, 0.45f});
  // The sprite must be the first child of the bonus and the text the second, because
  // Node::RefreshLoot fetches them by index.
  AddSprite(bonus, "Sprite", nullptr, 7);
  SceneObject* text = SceneObject::Create("Text", bonus);
  text->SetLocalPosition({0, -0.55f, 0});
  auto* label = text->AddComponent<WorldText>();
  label->SetFontSize(2.6f);
  label->SetBold(true);
  label->SetColor({1, 0.92f, 0.3f, 1});
  label->SetSortingOrder(8);
  node->_bonus = bonus;
  SceneObject* cost = SceneObject::Create("Cost", &root);
  cost->SetActive(false);
  node->_cherryCost = cost;
}

void BuildLine(SceneObject& root) {
  auto* line = root.AddComponent<LineRenderer>();
  // Local points let the lines follow the map object when it is moved.
  line->SetUseWorldSpace(false);
  line->SetWidth(NodeLinkLine::Width);
  line->SetSortingOrder(1);
  root.AddComponent<NodeLinkLine>();
}

void BuildSelectable(SceneObject& root) {
  root.AddComponent<SpriteRenderer>(Art("Selectable"))->SetSortingOrder(5);
}

// The chapters' ground colours behind their pictures.
const Color ChapterColours[] = {{0.24f, 0.42f, 0.25f, 1}, {0.55f, 0.46f, 0.3f, 1}, {0.3f, 0.34f, 0.48f, 1}};

void BuildScreen(SceneObject& root) {
  auto* screen = root.AddComponent<NodeMapMinigame>();
  screen->_type = MiniGameType::NodeMap;
  screen->_backgroundColor = ChapterColours[0];
  // ClipIndex counts on this order: index 2 must stay the clip for chapter 1, and the last two
  // serve the later chapters.
  for (const char* clip : {"boss_say_0", "boss_say_1", "boss_say_2", "boss_say_3", "boss_laughing_0"})
    screen->_speech_new.push_back(AudioClip::Load(std::string("Audio/Sounds/") + clip));

  SceneObject* navObject = SceneObject::Create("NodeNavigator", &root);
  auto* navigator = navObject->AddComponent<NodeNavigator>();
  for (int i = 0; i < 3; ++i) {
    SpriteRenderer* picture = AddSprite(navObject, ("Map" + std::to_string(i)).c_str(),
                                        Art("Chapter" + std::to_string(i)), -20);
    picture->Object()->SetLocalScale({5, 5});
    // Picture and ground colour share the index i, which is also the picture's place in
    // _mapTemplates. All three start inactive.
    picture->Object()->AddComponent<ZorvMap>()->_color = ChapterColours[i];
    picture->Object()->SetActive(false);
    navigator->_mapTemplates.emplace_back(picture->Object());
  }
  SpriteRenderer* icon = AddSprite(navObject, "Icon", nullptr, 3);
  navigator->_icon = icon;
  SceneObject* selectable = Templates::Instantiate(SelectablePath, navObject);
  navigator->_selectable = selectable;
  navigator->_selectablePath = SelectablePath;
  navigator->_currentPositionTarget = AddSprite(navObject, "CurrentPosition", Art("Current"), 7)->Object();
  navigator->_currentPositionTarget->SetActive(false);

  SceneObject* clouds = SceneObject::Create("Clouds", navObject);
  auto* cloudSystem = clouds->AddComponent<ZorvCloudSystem>();
  // Cloud pictures that fail to load are left out, so the list may hold fewer than three.
  for (int i = 0; i < 3; ++i)
    if (auto s = Art("Cloud" + std::to_string(i))) cloudSystem->_sprites.push_back(s);
  cloudSystem->_ground = clouds;
  cloudSystem->cloudCount = 4;
  cloudSystem->_cloudBoundsCentre = {0, -12};
  cloudSystem->_cloudBoundsExtents = {11, 20};

  SceneObject* mapObject = SceneObject::Create("NodeMap", navObject);
  // The first Boss view copies volume, pitch and mute from this source and then destroys it.
  mapObject->AddComponent<AudioSource>();
  auto* map = mapObject->AddComponent<NodeMapView>();
  map->_nodeTemplatePath = NodePath;
  map->_lineTemplatePath = LinePath;
  SceneObject* nodeTemplate = Templates::Instantiate(NodePath, mapObject);
  nodeTemplate->SetActive(false);
  map->_nodeTemplate = nodeTemplate->GetComponent<Node>();
  // This hidden line is required: DrawLinks uses the first line under the map for the first link
  // and draws no links when it finds none.
  Templates::Instantiate(LinePath, mapObject)->SetActive(false);
  map->_locked = ZorvSpritePool::GetZorvIcon(ZorvIconName::Lock);
  map->_checkmark = ZorvSpritePool::GetZorvIcon(ZorvIconName::Check_Mark);
  // Three frames for each of 13 kinds make the 39 sprites that GetAnimatedSprites indexes. Without
  // the texture the list stays empty and the nodes keep still icons.
  if (auto tex = Texture::TryLoad(std::string(ArtFolder) + "NodeFrames"))
    map->_animatedSprites = ZorvSpritePool::SplitTextureIntoSprites(tex, 3, 13);
  map->_nodeSound = AudioClip::Load("Audio/Sounds/bubble");
}

void BuildOverlay(SceneObject& root) {
  root.AddComponent<RectTransform>();
  RectTransform::Get(&root)->SetSizeDelta({1920, 1080});
  auto* ui = root.AddComponent<UI_Lobby_MiniGame>();
  ui->_type = MiniGameType::NodeMap;

  // Along the bottom edge, right of the player's head.
  Image* legend = DefaultControls::CreateImage(&root, "Legend", LegendSize, {0.08f, 0.09f, 0.12f, 0.72f});
  // The strip's centre comes to (115, -485), so its right edge is at 950 and its bottom edge at
  // -536, inside the canvas limits of 960 and -540. Its left edge at -720 leaves room for the
  // head.
  RectTransform::Get(legend->Object())->SetAnchoredPosition({950 - LegendSize.x / 2, -536 + LegendSize.y / 2});
  BuildLegendSlot(legend->Object(), 0);
  ui->_legend = legend->Object();

  Button* options =
      DefaultControls::CreateButton(&root, "Options", GameStringPool::GetString(StringValueType::OPTION), {300, 90});
  SetKeyedCaption(options->Object(), StringValueType::OPTION);
  RectTransform::Get(options->Object())->SetAnchoredPosition({760, 440});
  options->onClick.Add(ui, [ui] { ui->OnOptionPressed(); });

  // The player's head, bottom left, beside the legend.
  CreateZorvPlayerHead(&root, {-830, -440}, 160);

  // The cover is opaque, as large as the overlay, and added after the other parts.
  Image* cover = DefaultControls::CreateImage(&root, "Cover", {1920, 1080}, {0.05f, 0.06f, 0.08f, 1});
  ui->_hideScreen = cover->Object();
}
}  // namespace

void RegisterMapScreens() {
  Templates::Register(NodePath, BuildNode);
  Templates::Register(LinePath, BuildLine);
  Templates::Register(SelectablePath, BuildSelectable);
  Templates::Register(NodeMapMinigame::TemplatePath, BuildScreen);
  // The overlay's path is the screen's path with "UI" added, here MiniGamePrefabs/NodeMapUI.
  Templates::Register(std::string(NodeMapMinigame::TemplatePath) + "UI", BuildOverlay);
}
