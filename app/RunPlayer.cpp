#include "app/RunPlayer.h"

#include "app/ScreenPlays.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/ScreenTour.h"
#include "platform/base/Log.h"
#include "platform/application/Application.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/fight/BoxingSpellSlot.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/SpectatorObjectManager.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/fight/WeakSpotManager.h"
#include "zorv/mapscreen/NodeMapMinigame.h"
#include "zorv/mapscreen/NodeMapView.h"
#include "zorv/mapscreen/NodeNavigator.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/play/MiniGameEndScreen.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvItemData.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvWindow.h"

using namespace platform;

namespace {

bool Shown(const Button* b) { return b && b->Object()->ActiveInHierarchy() && b->Enabled() && b->IsInteractable(); }

std::string Caption(const Button* b) {
  Label* l = b->Object()->GetComponentInChildren<Label>(false);
  return l ? l->Text() : std::string();
}

std::vector<Button*> ButtonsUnder(const SceneObject* root) {
  std::vector<Button*> out;
  for (Button* b : root->GetComponentsInChildren<Button>(false))
    if (Shown(b)) out.push_back(b);
  return out;
}

}  // namespace

RunPlayer::RunPlayer(ScreenTour& tour) : _tour(tour) {}
RunPlayer::RunPlayer(ScreenTour& tour, Style s) : style(s), _tour(tour) {}

testing::HeadlessApp& RunPlayer::App() { return _tour.App(); }

// --- looking -------------------------------------------------------------------------------------

MiniGameType RunPlayer::Screen() {
  MiniGame* screen = MiniGameManager::MiniGame();
  return screen && screen->Object()->ActiveInHierarchy() ? screen->Type() : MiniGameType::Null;
}

std::vector<Button*> RunPlayer::VisibleButtons() {
  std::vector<Button*> out;
  // An open window covers what lies below it: the last one opened is on top.
  const std::vector<ZorvWindow*> windows = ZorvWindow::WindowsOpen();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it && (*it)->Object()->ActiveInHierarchy()) {
      std::vector<Button*> inside = ButtonsUnder((*it)->Object());
      if (!inside.empty()) return inside;
    }
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      for (Button* b : ButtonsUnder(root)) out.push_back(b);
  return out;
}

Button* RunPlayer::FindButton(const std::string& name) {
  for (Button* b : VisibleButtons())
    if (b->Object()->Name() == name) return b;
  return nullptr;
}

std::optional<Vector2> RunPlayer::ScreenPointOf(const SceneObject* object) {
  if (!object) return std::nullopt;
  if (RectTransform* rect = RectTransform::Get(const_cast<SceneObject*>(object))) {
    const Rect r = rect->ScreenRect();
    if (r.width > 0 && r.height > 0) return r.Center();
  }
  Camera* camera = MiniGameCamera::CurrentCamera();
  if (!camera) return std::nullopt;
  const Vector3 world = object->Position();
  const Vector3 p = camera->WorldToScreenPoint(world);
  return Vector2{p.x, p.y};
}

std::string RunPlayer::Describe() {
  std::string line = "screen " + EnumToString(Screen());
  const auto windows = ZorvWindow::WindowsOpen();
  if (!windows.empty()) {
    line += " windows";
    for (ZorvWindow* w : windows) line += " " + (w ? w->Object()->Name() : std::string("?"));
  }
  line += " buttons:";
  for (Button* b : VisibleButtons()) {
    const Rect r = RectTransform::Get(b->Object()) ? RectTransform::Get(b->Object())->ScreenRect() : Rect{};
    line += fmt::format(" [{} '{}' {:.0f},{:.0f}]", ScreenTour::PathOf(b->Object()), Caption(b), r.Center().x, r.Center().y);
  }
  return line;
}

// --- acting --------------------------------------------------------------------------------------

void RunPlayer::Step(int frames) {
  _tour.Step(frames);
  _frames += frames;
}
void RunPlayer::StepSeconds(float seconds) { Step(_tour.FramesIn(seconds)); }

void RunPlayer::Tap(Vector2 pixels) {
  App().Tap(pixels);
  _frames += 2;
}

bool RunPlayer::TapObject(const SceneObject* object) {
  std::optional<Vector2> at = ScreenPointOf(object);
  if (!at) return false;
  Note(fmt::format("tap {} at {:.0f},{:.0f}", ScreenTour::PathOf(object), at->x, at->y));
  Tap(*at);
  return true;
}

bool RunPlayer::TapButtonNamed(const std::string& name) {
  Button* b = FindButton(name);
  return b && TapObject(b->Object());
}

void RunPlayer::Key(KeyCode key) {
  App().Key(key);
  _frames += 2;
}

bool RunPlayer::WaitUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

bool RunPlayer::WaitForScreen(MiniGameType type, int maxFrames) {
  return WaitUntil([type] { return Screen() == type; }, maxFrames);
}

void RunPlayer::Note(const std::string& line) const {
  if (verbose) Log::Info("[player] " + line);
}

// --- the dispatcher ------------------------------------------------------------------------------

bool RunPlayer::PlayUntil(const std::function<bool()>& done, int maxFrames) {
  const int start = _frames;
  while (_frames - start < maxFrames) {
    if (done()) return true;
    PlayStep();
  }
  return done();
}

void RunPlayer::PlayStep() {
  const MiniGameType screen = Screen();
  if (screen != _lastScreen) {
    Note("now on " + Describe());
    if (screen != MiniGameType::Null) tally.screensSeen.insert(screen);
    _lastScreen = screen;
    _screenFrames = 0;
    _usedItemThisVisit = _boughtThisVisit = false;
    _mapDrinks = 0;
    _mapItemUses = 0;
    _upgradeTries = 0;
    _spotsMissed.clear();
  }
  ++_screenFrames;
  if (screen != MiniGameType::Boxing && _heldKey) {
    Input::InjectKeyUp(*_heldKey);
    _heldKey.reset();
  }
  if (ZorvWindow::HasWindowOpen() && screen != MiniGameType::Boxing) {
    if (HandleWindows()) return;
  }
  // A finished screen shows its results with a return button.
  if (MiniGame_EndScreen* end = MiniGame_EndScreen::Instance(); end && end->ReturnShown()) {
    PlayEndScreen();
    return;
  }
  switch (screen) {
    case MiniGameType::Null: Step(); return;
    case MiniGameType::TapScreen: PlayTitle(); return;
    case MiniGameType::Avatar: PlayAvatar(); return;
    case MiniGameType::Lobby: PlayAvatar(); return;
    case MiniGameType::NodeMap: PlayMap(); return;
    case MiniGameType::Boxing: PlayFight(); return;
    case MiniGameType::Shop: PlayShop(); return;
    case MiniGameType::GameOver: PlayGameOver(); return;
    case MiniGameType::Cutscene_Credits: PlayCredits(); return;
    default:
      if (MiniGame::IsCutsceneRange(screen)) {
        PlayCutscene();
        return;
      }
      if (!PlayOtherScreen(*this, screen)) Step();
      return;
  }
}

// --- screens -------------------------------------------------------------------------------------

bool RunPlayer::HandleWindows() {
  // Buttons of the top window, by what a player would press to go on.
  static const char* kGoOn[] = {"/Learn|", "Choice0", "Resume", "OK", "Ok", "Yes", "Skip", "Close", "Continue", "Next"};
  // A spell's description opens over the book: learn it.
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      for (Button* b : ButtonsUnder(root))
        if (b->Object()->Name() == "Learn") {
          Note("learn a spell");
          TapObject(b->Object());
          StepSeconds(0.3f);
          return true;
        }
  std::vector<Button*> buttons;
  const std::vector<ZorvWindow*> windows = ZorvWindow::WindowsOpen();
  for (auto it = windows.rbegin(); it != windows.rend() && buttons.empty(); ++it)
    if (*it && (*it)->Object()->ActiveInHierarchy()) buttons = ButtonsUnder((*it)->Object());
  // A notice without buttons goes by itself.
  if (buttons.empty()) {
    Step();
    return true;
  }
  // The same window again and again: what was pressed did nothing; close it instead.
  const std::string seen = Describe();
  _sameWindow = seen == _lastWindow ? _sameWindow + 1 : 0;
  _lastWindow = seen;
  if (_sameWindow >= 4) {
    if (verbose)
      for (Button* b : buttons)
        if (std::optional<Vector2> at = ScreenPointOf(b->Object())) {
          Graphic* hit = EventSystem::Raycast(*at);
          Note("  " + ScreenTour::PathOf(b->Object()) + " is under " + (hit ? ScreenTour::PathOf(hit->Object()) : std::string("nothing")));
        }
    Note("stuck on " + seen);
    for (Button* b : buttons)
      if (b->Object()->Name() == "Close") {
        TapObject(b->Object());
        StepSeconds(0.3f);
        return true;
      }
    Key(KeyCode::Escape);
    return true;
  }
  // A spell to choose: one cast in a fight, that hits or keeps the fists going, before a lasting
  // one (which the player never casts).
  static const char* kSpells[] = {"Fireball", "Thunderbolt", "FrostBall", "Energyball", "RechargeStamina", "Heal",
                                  "Powerball", "LifeSteal",  "Poison",    "Bash",       "BreakArmor",      "Weaken"};
  for (const char* spell : kSpells)
    for (Button* b : buttons)
      if (ScreenTour::PathOf(b->Object()).find("/Choice/Choice") != std::string::npos && Caption(b) == spell) {
        Note(std::string("choose the spell ") + spell);
        TapObject(b->Object());
        StepSeconds(0.3f);
        return true;
      }
  for (const char* name : kGoOn)
    for (Button* b : buttons)
      if ((ScreenTour::PathOf(b->Object()) + "|" + Caption(b)).find(name) != std::string::npos) {
        Note("window: " + Describe());
        TapObject(b->Object());
        StepSeconds(0.3f);
        return true;
      }
  Note("window without a known button: " + Describe());
  TapObject(buttons.back()->Object());
  StepSeconds(0.3f);
  return true;
}

bool RunPlayer::PlayTitle() {
  // The title goes on with a tap anywhere that is not a button.
  StepSeconds(0.5f);
  if (Screen() != MiniGameType::TapScreen) return true;
  const Vector2 size{static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())};
  Tap({size.x * 0.08f, size.y * 0.14f});
  return WaitUntil([] { return Screen() != MiniGameType::TapScreen; }, 900);
}

bool RunPlayer::PlayCutscene() {
  const MiniGameType type = Screen();
  // The skip button shows after a moment; Escape skips too.
  StepSeconds(0.6f);
  if (Screen() != type) return true;
  if (!TapButtonNamed("Skip")) Key(KeyCode::Escape);
  return WaitUntil([type] { return Screen() != type; }, 180);
}

namespace {
int InventoryCount() {
  auto& run = ZorvGameManager::GameData;
  int n = 0;
  if (run && run->Inventory)
    for (const ZorvItemData& item : *run->Inventory) n += std::max(1, item.Qty);
  return n;
}
bool Owns(ZorvItemName name) { return ZorvGameManager::HasItem(name); }
int QtyOf(ZorvItemName name) {
  auto& run = ZorvGameManager::GameData;
  int n = 0;
  if (run && run->Inventory)
    for (const ZorvItemData& item : *run->Inventory)
      if (item.Name == name) n += std::max(1, item.Qty);
  return n;
}
bool HasSpells() {
  auto& run = ZorvGameManager::GameData;
  return run && run->SpellBook && !run->SpellBook->empty();
}
// What the map shows of a node: a hidden one is an unknown one.
NodeType ShownType(const Node* n) { return n->NodeData->IsHidden ? NodeType::Unknown : n->NodeData->GetNodeType(); }
// A node that is, or may be, a fight.
bool MayFight(NodeType kind) {
  return kind == NodeType::Varrin || kind == NodeType::Varrin_Elite || kind == NodeType::Boss || kind == NodeType::Unknown;
}
}  // namespace

bool RunPlayer::PlayAvatar() {
  StepSeconds(0.4f);
  // Spend pending points, then submit. Blocking decides a fight: agility (armour, guard points,
  // stamina) twice, then vitality. Strength adds little to a punch; the damage comes from gear.
  static const char* kRows[] = {"Slot_Attribute_1_Agility/Plus", "Slot_Attribute_1_Agility/Plus", "Slot_Attribute_4_Vitality/Plus"};
  bool spent = false;
  for (int i = 0; i < 12; ++i) {
    Button* plus = nullptr;
    for (Button* b : VisibleButtons())
      if (ScreenTour::PathOf(b->Object()).find(kRows[_pointsSpent % 3]) != std::string::npos) plus = b;
    if (!plus) break;
    TapObject(plus->Object());
    ++_pointsSpent;
    spent = true;
  }
  if (spent && TapButtonNamed("Submit")) {
    ++tally.levelUps;
    StepSeconds(0.3f);
  }
  if (!_usedItemThisVisit && UseAnItem()) _usedItemThisVisit = true;
  if (TapButtonNamed("Map")) return WaitUntil([] { return Screen() != MiniGameType::Avatar; }, 240);
  Note("avatar without a map button: " + Describe());
  Key(KeyCode::Escape);
  return false;
}

std::vector<Node*> RunPlayer::ReachableNodes() {
  std::vector<Node*> out;
  auto* map = dynamic_cast<NodeMapMinigame*>(MiniGameManager::MiniGame());
  NodeNavigator* nav = map ? map->NodeNavigator.Get() : nullptr;
  NodeMapView* view = nav ? nav->NodeMap.Get() : nullptr;
  if (!view) return out;
  for (auto& n : view->NodeList)
    if (n && n->NodeData && n->LockType() == StageLockType::Unlocked) out.push_back(n.Get());
  return out;
}

namespace {
// Whether the map shows a shop somewhere up the links from a node (towards the boss; shops are
// never hidden).
bool ShopAhead(const NodeMapView& view, const NodeData* from) {
  std::vector<const NodeData*> open{from};
  std::set<const NodeData*> seen;
  while (!open.empty()) {
    const NodeData* n = open.back();
    open.pop_back();
    if (!n || !seen.insert(n).second) continue;
    if (!n->IsHidden && n->GetNodeType() == NodeType::Shop) return true;
    for (const auto& link : view.Links)
      if (link && link->NodeA && link->NodeB) {
        if (link->NodeA.get() == n && link->NodeB->Row < n->Row) open.push_back(link->NodeB.get());
        if (link->NodeB.get() == n && link->NodeA->Row < n->Row) open.push_back(link->NodeA.get());
      }
  }
  return false;
}
}  // namespace

Node* RunPlayer::ChooseNode() const {
  std::vector<Node*> nodes = ReachableNodes();
  if (nodes.empty()) return nullptr;
  // With gold to spend and health enough, keep to a way that passes a shop, when the map shows one.
  if (ZorvGameManager::Gold() >= 300 && ZorvGameManager::HPRatio() >= 0.5f)
    if (auto* map = dynamic_cast<NodeMapMinigame*>(MiniGameManager::MiniGame()); map && map->NodeNavigator && map->NodeNavigator->NodeMap) {
      const NodeMapView& view = *map->NodeNavigator->NodeMap;
      std::vector<Node*> towardShop;
      for (Node* n : nodes)
        if (ShopAhead(view, n->NodeData.get())) towardShop.push_back(n);
      if (!towardShop.empty()) nodes = towardShop;
    }
  auto first = [&](NodeType kind) -> Node* {
    for (Node* n : nodes)
      if (ShownType(n) == kind) return n;
    return nullptr;
  };
  // Hurt: rest at a camp, or stock up at a shop, or at least keep out of a fight.
  const float health = ZorvGameManager::HPRatio();
  const bool stocked = QtyOf(ZorvItemName::Potion_Red) + QtyOf(ZorvItemName::Ration) >= 3;
  if (health < 0.5f)
    if (Node* camp = first(NodeType::Fire)) return camp;
  // A shop too when the gold would buy gear.
  if ((health < 0.7f || !stocked || ZorvGameManager::Gold() >= 1200) && ZorvGameManager::Gold() >= 300)
    if (Node* shop = first(NodeType::Shop)) return shop;
  if (health < 0.5f && !stocked)
    for (Node* n : nodes)
      if (!MayFight(ShownType(n))) return n;
  // An elite only in good health; otherwise the plain fight beside it.
  auto fine = [&](const Node* n) { return ShownType(n) != NodeType::Varrin_Elite || health >= 0.8f; };
  for (NodeType want : wanted)
    for (Node* n : nodes)
      if (ShownType(n) == want && !tally.nodesEntered.contains(want) && fine(n)) return n;
  for (Node* n : nodes)
    if (!tally.nodesEntered.contains(ShownType(n)) && fine(n)) return n;
  for (Node* n : nodes)
    if (ShownType(n) != NodeType::Varrin_Elite) return n;
  return nodes.front();
}

bool RunPlayer::PlayMap() {
  auto* map = dynamic_cast<NodeMapMinigame*>(MiniGameManager::MiniGame());
  NodeNavigator* nav = map ? map->NodeNavigator.Get() : nullptr;
  // Wait for the map to settle after its own scroll.
  if (!nav || !nav->isActive || nav->State() != NodeNavigator::NodeNavigatorState::MovingByPlayer) {
    Step();
    return false;
  }
  if (_mapItemUses < 3 && UseAnItem()) {
    ++_mapItemUses;
    return true;
  }
  _mapItemUses = 3;
  if (_upgradeTries < 3 && UpgradeGear()) return true;
  _upgradeTries = 3;
  Node* node = ChooseNode();
  // Before a fight: eat or drink back to health (nearly full before a boss). Food keeps the
  // potions for the fights, where food cannot be eaten.
  const NodeType ahead = node ? ShownType(node) : NodeType::Null;
  const float healthy = ahead == NodeType::Boss ? 0.85f : 0.6f;
  if (MayFight(ahead) && _mapDrinks < 6 && ZorvGameManager::HPRatio() < healthy &&
      (Owns(ZorvItemName::Ration) || Owns(ZorvItemName::Potion_Red)) && TapButtonNamed("Inventory")) {
    ++_mapDrinks;
    StepSeconds(0.4f);
    const int before = InventoryCount();
    if (TapItemSlot({ZorvItemName::Ration, ZorvItemName::Potion_Red}, -1) && TapButtonNamed("Action0")) {
      StepSeconds(0.5f);
      if (InventoryCount() < before) {
        ++tally.itemsUsed;
        Note("ate or drank before a fight");
      }
    }
    for (int i = 0; i < 4 && ZorvWindow::HasWindowOpen(); ++i) HandleWindows();
    return true;
  }
  if (!node) {
    Note("map without a reachable node: " + Describe());
    StepSeconds(0.5f);
    return false;
  }
  Camera* camera = MiniGameCamera::CurrentCamera();
  if (!camera) return false;
  const Vector2 world = node->GetPosition();
  Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
  const float w = static_cast<float>(platform::Screen::Width()), h = static_cast<float>(platform::Screen::Height());
  // Off screen, or under a panel of the display: drag the map towards the middle first.
  auto covered = [](Vector3 at) {
    const Graphic* top = EventSystem::Raycast({at.x, at.y});
    return top && top->Object()->Name() != "MiniGameTapScreen";
  };
  for (int tries = 0; tries < 6 && (p.y < h * 0.15f || p.y > h * 0.85f || p.x < w * 0.1f || p.x > w * 0.9f || covered(p)); ++tries) {
    const Vector2 centre{w * 0.5f, h * 0.5f};
    const Vector2 delta{std::clamp(centre.x - p.x, -h * 0.3f, h * 0.3f), std::clamp(centre.y - p.y, -h * 0.3f, h * 0.3f)};
    App().Drag(centre, centre + delta, 12);
    _frames += 14;
    StepSeconds(0.3f);
    p = camera->WorldToScreenPoint({world.x, world.y, 0});
  }
  const NodeType type = node->NodeData->GetNodeType();
  const bool hidden = node->NodeData->IsHidden;
  Note(fmt::format("map: enter {} {} at {:.0f},{:.0f}", hidden ? "hidden" : "", EnumToString(type), p.x, p.y));
  Tap({p.x, p.y});
  // A hidden node shows itself on the first tap; the second enters it.
  if (hidden && Screen() == MiniGameType::NodeMap) {
    StepSeconds(0.5f);
    if (nav->isActive) Tap({p.x, p.y});
  }
  const bool left = WaitUntil([] { return Screen() != MiniGameType::NodeMap; }, 240);
  if (left) tally.nodesEntered.insert(type);
  return left;
}

bool RunPlayer::PlayEndScreen() {
  MiniGame_EndScreen* end = MiniGame_EndScreen::Instance();
  if (!end) return false;
  if (Screen() == MiniGameType::Boxing) {
    auto* fight = dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame());
    if (fight && fight->Opponent && !fight->Opponent->IsAlive()) ++tally.fightsWon;
    if (verbose && fight) {
      std::map<std::string, int> actions;
      for (const BoxingRecordData& r : fight->Record.Record()) ++actions[EnumToString(r.Action)];
      std::string line = fmt::format("fight over after {} frames:", _screenFrames);
      for (const auto& [name, n] : actions) line += fmt::format(" {} {}", name, n);
      Note(line);
    }
  }
  Note("end screen: " + Describe());
  const MiniGameType was = Screen();
  if (!TapButtonNamed("ReturnButton")) {
    StepSeconds(0.3f);
    return false;
  }
  return WaitUntil([was] { return Screen() != was; }, 300);
}

std::vector<ZorvItemSlot*> RunPlayer::VisibleItemSlots() {
  std::vector<ZorvItemSlot*> out;
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      for (ZorvItemSlot* slot : root->GetComponentsInChildren<ZorvItemSlot>(false))
        if (slot->Item && slot->Item->Name != ZorvItemName::Null) out.push_back(slot);
  return out;
}

bool RunPlayer::TapItemSlot(const std::vector<ZorvItemName>& wishes, int32_t budget) {
  const std::vector<ZorvItemSlot*> slots = VisibleItemSlots();
  for (ZorvItemName wish : wishes)
    for (ZorvItemSlot* slot : slots)
      if (slot->Item->Name == wish && (budget < 0 || slot->Item->GetCost() <= budget)) {
        Note("item slot " + EnumToString(wish));
        // A long stock list runs past the screen's edge: drag it until the piece is in view.
        const float w = static_cast<float>(platform::Screen::Width());
        for (int drags = 0; drags < 8; ++drags) {
          const std::optional<Vector2> at = ScreenPointOf(slot->Object());
          if (!at || (at->x >= w * 0.06f && at->x <= w * 0.94f)) break;
          const float shift = std::clamp(w * 0.5f - at->x, -w * 0.35f, w * 0.35f);
          App().Drag({w * 0.5f, at->y}, {w * 0.5f + shift, at->y}, 12);
          _frames += 14;
          StepSeconds(0.4f);
        }
        TapObject(slot->Object());
        StepSeconds(0.3f);
        return true;
      }
  return false;
}

// The description window's buy button, then the confirmation; false when no buy button showed.
bool RunPlayer::BuyShownItem() {
  const int before = InventoryCount();
  Button* buy = nullptr;
  for (Button* b : VisibleButtons())
    if (ScreenTour::PathOf(b->Object()).find("/Buy/Button") != std::string::npos) buy = b;
  if (!buy) {
    HandleWindows();
    return false;
  }
  TapObject(buy->Object());
  StepSeconds(0.3f);
  for (int i = 0; i < 4 && ZorvWindow::HasWindowOpen() && InventoryCount() == before; ++i) HandleWindows();
  if (InventoryCount() > before) {
    ++tally.purchases;
    Note("bought; gold left " + std::to_string(ZorvGameManager::Gold()));
  }
  for (int i = 0; i < 4 && ZorvWindow::HasWindowOpen(); ++i) HandleWindows();
  StepSeconds(1.2f);
  return true;
}

bool RunPlayer::PlayShop() {
  // The vendor greets first, then lays out the stock.
  StepSeconds(2.5f);
  if (Screen() != MiniGameType::Shop) return true;
  if (!_boughtThisVisit) {
    _boughtThisVisit = true;
    Note(fmt::format("shop with {} gold, {} in stock, {} slots shown: {}", ZorvGameManager::Gold(), ZorvGameManager::GetShopItems().size(),
                     VisibleItemSlots().size(), Describe()));
    std::vector<ZorvItemName> wishes;
    if (!HasSpells() && !Owns(ZorvItemName::Tome_Exp)) wishes.push_back(ZorvItemName::Tome_Exp);
    for (ZorvItemName n : {ZorvItemName::Potion_Red, ZorvItemName::Ration, ZorvItemName::Potion_Blue, ZorvItemName::Potion_Green,
                           ZorvItemName::Bomb, ZorvItemName::Scroll_Red, ZorvItemName::Scroll_Green, ZorvItemName::Scroll_Blue,
                           ZorvItemName::Scroll_Orange})
      wishes.push_back(n);
    for (int buys = 0; buys < 3; ++buys) {
      if (!TapItemSlot(wishes, ZorvGameManager::Gold())) break;
      if (!BuyShownItem()) break;
    }
    // With gold to spare: gear that lasts, then a stock of potions.
    static const ZorvItemName kGear[] = {ZorvItemName::Artif_Hammer,     ZorvItemName::Padded_Gloves,      ZorvItemName::Artif_BloodStone,
                                         ZorvItemName::Artif_FirstAid,   ZorvItemName::Artif_Cross,        ZorvItemName::Artif_Barbarian_Axe,
                                         ZorvItemName::Artif_Dagger_1,   ZorvItemName::Artif_Elven_Shield, ZorvItemName::Artif_Knuckles,
                                         ZorvItemName::Streak_Vest,      ZorvItemName::Neckband,           ZorvItemName::Lensmar_Glasses};
    for (int buys = 0; buys < 12 && ZorvGameManager::Gold() >= 500; ++buys) {
      std::vector<ZorvItemName> gear;
      for (ZorvItemName n : kGear)
        if (!Owns(n)) gear.push_back(n);
      const bool tapped = TapItemSlot(gear, ZorvGameManager::Gold() - 400) ||
                          (QtyOf(ZorvItemName::Potion_Red) < 10 && TapItemSlot({ZorvItemName::Potion_Red}, ZorvGameManager::Gold()));
      if (!tapped) break;
      if (!BuyShownItem()) break;
    }
  }
  if (TapButtonNamed("ReturnButton")) {
    StepSeconds(0.3f);
    // "Leave the shop?" "Yes".
    for (int i = 0; i < 3 && Screen() == MiniGameType::Shop && ZorvWindow::HasWindowOpen(); ++i) HandleWindows();
    return WaitUntil([] { return Screen() != MiniGameType::Shop; }, 240);
  }
  StepSeconds(0.3f);
  return false;
}

bool RunPlayer::UpgradeGear() {
  // Spare gold goes into the gear worn, fists first: an upgrade lasts the whole run. Enough stays
  // back for the potions of the next shop.
  static const ZorvItemName kOrder[] = {ZorvItemName::Padded_Gloves, ZorvItemName::Streak_Vest, ZorvItemName::Neckband,
                                        ZorvItemName::Bandana,       ZorvItemName::Hat,         ZorvItemName::Lensmar_Glasses};
  auto& run = ZorvGameManager::GameData;
  if (!run || !run->Inventory) return false;
  auto affordable = [](const ZorvItemData& item) {
    if (!item.IsUpgradable() || item.Level < 1 || item.Level >= 3) return false;
    const auto asset = item.GetScriptable();
    return (item.Level == 1 ? asset->_lvl_2_cost : asset->_lvl_3_cost) + 300 <= ZorvGameManager::Gold();
  };
  std::optional<ZorvItemName> pick;
  for (ZorvItemName wish : kOrder)
    if (!pick && std::ranges::any_of(*run->Inventory, [&](const ZorvItemData& i) { return i.Name == wish && affordable(i); }))
      pick = wish;
  if (!pick) return false;
  ++_upgradeTries;
  if (!TapButtonNamed("Inventory")) return false;
  StepSeconds(0.4f);
  const int32_t gold = ZorvGameManager::Gold();
  if (TapItemSlot({*pick}, -1) && TapButtonNamed("Action2")) {
    StepSeconds(0.3f);
    // "Upgrade it?" "Yes".
    for (int i = 0; i < 3 && ZorvWindow::HasWindowOpen() && ZorvGameManager::Gold() == gold; ++i) HandleWindows();
  }
  if (ZorvGameManager::Gold() < gold) {
    ++tally.upgrades;
    Note(fmt::format("upgraded {}; gold left {}", EnumToString(*pick), ZorvGameManager::Gold()));
  }
  for (int i = 0; i < 4 && ZorvWindow::HasWindowOpen(); ++i) HandleWindows();
  return true;
}

bool RunPlayer::UseAnItem() {
  // Something worth using outside a fight: a tome teaches a spell, scrolls raise a stat. Food
  // waits until health is low before a fight.
  const std::vector<ZorvItemName> wishes = {ZorvItemName::Tome_Exp, ZorvItemName::Scroll_Red, ZorvItemName::Scroll_Green,
                                            ZorvItemName::Scroll_Blue, ZorvItemName::Scroll_Orange};
  bool any = false;
  for (ZorvItemName n : wishes) any |= Owns(n);
  if (!any || !TapButtonNamed("Inventory")) return false;
  StepSeconds(0.4f);
  const int before = InventoryCount();
  const bool hadSpells = HasSpells();
  if (TapItemSlot(wishes, -1) && TapButtonNamed("Action0")) {
    StepSeconds(0.5f);
    if (InventoryCount() < before) {
      ++tally.itemsUsed;
      Note("used an item");
    }
  }
  // A tome's spell choice opens the book: pick the first spell and learn it; then close what is open.
  for (int i = 0; i < 8 && ZorvWindow::HasWindowOpen(); ++i) HandleWindows();
  if (!hadSpells && HasSpells()) ++tally.spellsLearned;
  return true;
}

bool RunPlayer::PlayGameOver() {
  StepSeconds(0.5f);
  Note("game over: " + Describe());
  if (TapButtonNamed("ReturnButton")) {
    ++tally.gameOvers;
    return WaitUntil([] { return Screen() != MiniGameType::GameOver; }, 600);
  }
  return false;
}

bool RunPlayer::PlayCredits() {
  tally.creditsReached = true;
  StepSeconds(0.5f);
  if (TapButtonNamed("Return") || TapButtonNamed("ReturnButton") || TapButtonNamed("Skip")) return true;
  return false;
}

// --- the fight -----------------------------------------------------------------------------------

bool RunPlayer::PlayFight() {
  FightFrame();
  return Screen() != MiniGameType::Boxing;
}

bool RunPlayer::TrySpell() {
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      for (BoxingSpellSlot* slot : root->GetComponentsInChildren<BoxingSpellSlot>(false)) {
        // A slot shows its spell, mana enough and no cooldown running.
        if (!slot->ScriptableSpell || !slot->HasMana || slot->timer > 0) continue;
        const std::optional<Vector2> at = ScreenPointOf(slot->Object());
        if (!at) continue;
        auto& run = ZorvGameManager::GameData;
        const int32_t before = run ? run->SpellsUsed_Count : 0;
        Note("cast " + EnumToString(slot->ScriptableSpell->_spellName));
        // Pressed and held: the channel fills, then the spell flies.
        App().Press(*at);
        _frames += 1;
        for (int i = 0; i < 240 && slot->onPressed; ++i) Step();
        App().Release(*at);
        _frames += 1;
        StepSeconds(0.5f);
        if (run && run->SpellsUsed_Count > before) ++tally.spellsCast;
        return true;
      }
  return false;
}

bool RunPlayer::TryPotion() {
  if (!Owns(ZorvItemName::Potion_Red) || !TapButtonNamed("InventoryButton")) return false;
  StepSeconds(0.3f);
  const int before = InventoryCount();
  if (TapItemSlot({ZorvItemName::Potion_Red}, -1) && TapButtonNamed("Action0")) {
    StepSeconds(0.3f);
    if (InventoryCount() < before) {
      ++tally.itemsUsed;
      Note("drank a potion");
    }
  }
  for (int i = 0; i < 4 && ZorvWindow::HasWindowOpen(); ++i) {
    if (!TapButtonNamed("Close")) HandleWindows();
    StepSeconds(0.2f);
  }
  return true;
}

void RunPlayer::FightFrame() {
  auto* fight = dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame());
  if (ZorvWindow::HasWindowOpen()) {
    HandleWindows();
    return;
  }
  if (!fight || !fight->Opponent || !fight->IsActive()) {
    Step();
    return;
  }
  Boxer_Opponent& opp = *fight->Opponent;
  using S = Boxer_Opponent::BoxerState;
  const S state = opp.State();
  if (_screenFrames % _tour.FramesIn(10) == 0)
    Note(fmt::format("fight: hp {:.0f} sp {:.0f} opponent {}/{} blocks {}", ZorvGameManager::HP(), ZorvGameManager::SP(), opp.HP,
                     opp.HP_Max, tally.blocks));
  const bool windingUp = state == S::Punch || state == S::UpPunch || state == S::Hook;
  // A blow is on its way from the wind-up's first moments (the warning arrow follows) until it
  // lands; raising the guard only for that keeps stamina coming back the rest of the time (a held
  // guard stops it). A second blow of the same wind-up shows its arrow afresh.
  const std::vector<BoxingRecordData>& events = fight->Record.Record();
  const UI_Boxing* ui = UI_Boxing::Current();
  const float arrowTimer = ui ? ui->arrowTimer : 0;
  if (windingUp && !_wasWinding) {
    _windStart = _screenFrames;
    _incoming = true;
  }
  if (windingUp && arrowTimer > _lastArrowTimer + 1e-4f) _incoming = true;
  if (events.size() != _events && !events.empty() &&
      (events.back().Action == PlayerAction::Blocked_By_Player || events.back().Action == PlayerAction::Hit_Received))
    _incoming = false;
  _events = events.size();
  _lastArrowTimer = arrowTimer;
  _wasWinding = windingUp;
  const bool guardUp = windingUp && _incoming && _screenFrames - _windStart >= _tour.FramesIn(1 / 6.f);
  if (style.blocks && guardUp) {
    // A straight comes from the front, an uppercut from above; a hook thrown with the opponent's
    // right lands on the player's left, and the other way round.
    KeyCode want = KeyCode::S;
    if (state == S::UpPunch) want = KeyCode::W;
    else if (state == S::Hook) want = opp.BoxerDirection == Direction::Right ? KeyCode::A : KeyCode::D;
    if (_heldKey != want) {
      if (_heldKey) Input::InjectKeyUp(*_heldKey);
      Input::InjectKeyDown(want);
      _heldKey = want;
      ++tally.blocks;
    }
    Step();
    return;
  }
  if (_heldKey) {
    Input::InjectKeyUp(*_heldKey);
    _heldKey.reset();
    Step();
    return;
  }
  const float w = static_cast<float>(platform::Screen::Width()), h = static_cast<float>(platform::Screen::Height());
  const float now = static_cast<float>(_frames) / static_cast<float>(_tour.FramesPerSecond());
  const bool calm = state == S::Idle || state == S::Stunned || state == S::Sleep;
  if (style.drinks && calm && ZorvGameManager::HPRatio() < 0.4f && now >= _nextDrink) {
    _nextDrink = now + 3;
    if (TryPotion()) return;
  }
  if (style.casts && calm && now >= _nextCast) {
    _nextCast = now + 2;
    if (TrySpell()) return;
  }
  // What the crowd throws (coins, drinks, gems, armour) is caught with a tap.
  if (style.blocks && _screenFrames >= _nextCatch)
    if (SpectatorObjectManager* crowd = SpectatorObjectManager::Instance())
      for (SpectatorObject* thrown : crowd->Targets)
        if (thrown && thrown->Object()->ActiveInHierarchy() && thrown->timer > 0.25f) {
          Camera* camera = MiniGameCamera::CurrentCamera();
          if (!camera) break;
          const Vector3 p = camera->WorldToScreenPoint(thrown->Object()->Position());
          if (p.x < 0 || p.y < 0 || p.x > w || p.y > h) continue;
          Note("catch " + EnumToString(thrown->Type()));
          Tap({p.x, p.y});
          _nextCatch = _screenFrames + _tour.FramesIn(0.1f);
          return;
        }
  // Weak spots: the glowing marks break a charge or a grab and take double damage otherwise. A
  // spot the punch did not reach (a guard or armour stood in front of it) is left alone after.
  std::erase_if(_spotsMissed, [&](const WeakSpot* s) { return !std::ranges::count(fight->LiveWeakSpots, s) || s->IsDead(); });
  for (WeakSpot* spot : fight->LiveWeakSpots)
    if (spot && !spot->IsDead() && !_spotsMissed.contains(spot) && ZorvGameManager::SP() >= 10) {
      // Where it is now, as the fight's camera shows it (the spots stand in the world).
      Camera* camera = MiniGameCamera::CurrentCamera();
      if (!camera) break;
      const Vector3 at = camera->WorldToScreenPoint(spot->Object()->Position());
      if (at.x < 0 || at.y < 0 || at.x > w || at.y > h) continue;
      Tap({at.x, at.y});
      if (!spot->IsDead() && spot->Type == WeakSpotType::Default) _spotsMissed.insert(spot);
      return;
    }
  // Keep stamina for a block; punch head and body with both fists in turn, and round a guard:
  // a raised guard leaves the stomach open, a lowered one the head.
  const float reserve = style.blocks ? 14.f : 10.f;
  const bool guarded = state == S::Blocking;
  if (now >= _nextPunch && ZorvGameManager::SP() >= reserve && state != S::Evading && (!guarded || style.blocks)) {
    const bool head = guarded ? opp.blockDirection != Direction::Up : (_punchSide / 2 % 2 == 0);
    const float side = (_punchSide % 2 == 0) ? -0.2f : 0.2f;
    ++_punchSide;
    std::optional<Vector2> at;
    if (Camera* camera = MiniGameCamera::CurrentCamera(); camera && style.blocks) {
      if (const Collider2D* part = head ? opp._headCol : opp._stomachCol; part && part->IsActiveAndEnabled()) {
        const Bounds2D b = part->Bounds();
        const Vector2 c = b.Center();
        const Vector3 p = camera->WorldToScreenPoint({c.x + side * (b.max.x - b.min.x), c.y, 0});
        if (p.x >= 0 && p.y >= 0 && p.x <= w && p.y <= h) at = Vector2{p.x, p.y};
      }
    }
    if (!at) at = Vector2{w * (side < 0 ? 0.469f : 0.531f), h * (head ? 0.583f : 0.458f)};
    Tap(*at);
    _nextPunch = now + 0.3f;
    return;
  }
  Step();
}

// --- the other screens ---------------------------------------------------------------------------

bool PlayOtherScreen(RunPlayer& player, MiniGameType type) {
  // The arcade and hub screens have players of their own; the end screen after them is ours.
  if (HasScreenPlayer(type)) {
    const int before = player.Tour().FramesRun();
    const bool ended = PlayScreen(player.Tour(), type);
    // An ended screen whose results are still coming in returns at once: let a frame pass, or
    // nothing would ever move on.
    if (player.Tour().FramesRun() == before) player.Step();
    return ended;
  }
  player.StepSeconds(0.5f);
  if (RunPlayer::Screen() != type) return true;
  for (const char* name : {"ReturnButton", "Return", "Done", "Leave", "WalkAway"})
    if (player.TapButtonNamed(name)) return true;
  // Nothing to press: the screen runs out by itself (a countdown lost is an end too).
  return false;
}
