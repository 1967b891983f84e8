// The chapter map on screen: drawing, scrolling, keys, taps, the looks of lock states and the walk
// from one node back to the map.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"
#include "zorv/map/NodeMap.h"
#include "zorv/mapscreen/MapFixture.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

NodeMapData& CurrentMap() {
  auto& run = *ZorvGameManager::GameData;
  return run.Story->Maps[run.StoryId];
}

TEST(NodeMapScreen, NewRunDrawsItsFirstChapterAndScrollsToTheUnlockedNodes) {
  MapArea area;
  ASSERT_TRUE(area.OpenMap());
  NodeMapView* map = area.Map();
  ASSERT_NE(map, nullptr);
  const NodeMapData& saved = CurrentMap();
  // One view per linked node, one line per link.
  EXPECT_EQ(map->Links.size(), saved.Links.size());
  size_t linesShown = 0;
  for (LineRenderer* line : map->Object()->GetComponentsInChildren<LineRenderer>()) linesShown += line->Object()->ActiveInHierarchy();
  EXPECT_EQ(linesShown, saved.Links.size());
  for (auto& view : map->NodeList) EXPECT_TRUE(view->Object()->ActiveSelf());
  // The extent lies one unit outside the link ends and yShift lower.
  float minY = 1e9f;
  for (auto& link : map->Links) minY = std::min({minY, link->NodeA->Y, link->NodeB->Y});
  EXPECT_NEAR(map->MinPosition.y, minY - 1 - NodeMapView::yShift, 1e-3f);
  // The last unlocked view in view order came to the navigator's starting place.
  Node* last = nullptr;
  for (auto& view : map->NodeList)
    if (view->LockType() == StageLockType::Unlocked) last = view.Get();
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->Object()->Position().x, 0, 0.05f);
  EXPECT_NEAR(last->Object()->Position().y, 0, 0.05f);
  EXPECT_NEAR(last->GetPosition().x, last->Object()->Position().x, 1e-3f) << "cached positions follow the map";
  // The overlay's cover went and the legend lists its nine kinds in order.
  auto* ui = dynamic_cast<UI_Lobby_MiniGame*>(MiniGameManager::MiniGameUI());
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->_hideScreen->ActiveSelf());
  std::vector<std::string> texts;
  for (auto& slot : ui->Slots)
    if (slot->Object()->ActiveSelf()) texts.push_back(slot->_text->Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"Boss", "Opponent", "Elite Opponent", "Shop", "Camp", "Puzzle",
                                             "Pigflutter", "Encounter", "Unknown"}));
}

TEST(NodeMapScreen, KeysAndDragsMoveTheMapWithinItsBounds) {
  MapArea area;
  ASSERT_TRUE(area.OpenMap());
  NodeNavigator* nav = area.Navigator();
  nav->MoveBy({0, (nav->MinBound.y + nav->MaxBound.y) / 2 - nav->latestPosition.y});
  const Vector2 start = nav->latestPosition;
  // W and S together: W wins, the map goes down at 4 units a second.
  Input::InjectKeyDown(KeyCode::W);
  Input::InjectKeyDown(KeyCode::S);
  area.app->StepSeconds(0.5f);
  Input::InjectKeyUp(KeyCode::W);
  Input::InjectKeyUp(KeyCode::S);
  area.app->Step();
  EXPECT_NEAR(nav->latestPosition.y, start.y - 2, 0.15f);
  // The arrows do the same as their letters; left moves the map right.
  const Vector2 before = nav->latestPosition;
  Input::InjectKeyDown(KeyCode::Left);
  area.app->StepSeconds(0.25f);
  Input::InjectKeyUp(KeyCode::Left);
  area.app->Step();
  EXPECT_GT(nav->latestPosition.x, before.x);
  // A drag far past the side stops at the bound on that axis; the other axis still moves.
  const Vector2 mid = nav->latestPosition;
  nav->OnBeginDrag({0, 0});
  nav->OnDrag({500, 1});
  EXPECT_FLOAT_EQ(nav->latestPosition.x, nav->MaxBound.x);
  EXPECT_NEAR(nav->latestPosition.y, mid.y + 1, 1e-4f);
  EXPECT_NEAR(nav->Object()->Position().x, nav->MaxBound.x, 1e-4f);
  // A drag through the screen moves the map by the pointer's travel in world units.
  nav->MoveBy({0, (nav->MinBound.y + nav->MaxBound.y) / 2 - nav->latestPosition.y});
  nav->MoveBy({-nav->latestPosition.x, 0});
  const float y0 = nav->latestPosition.y;
  area.app->Drag({960, 300}, {960, 300 + 216}, 12);
  area.app->Step(2);
  EXPECT_NEAR(nav->latestPosition.y, y0 + 2, 0.2f);
}

// Presses and releases at a world point, through the screen, with the given hold.
void TapAt(MapArea& area, Vector2 world, float hold) {
  const Vector2 px = area.Pixels(world);
  area.app->Press(px);
  if (hold > 0) area.app->StepSeconds(hold);
  area.app->Release(px);
}

TEST(NodeMapScreen, ATapEntersANodeOnlyWhenReleasedWithinAFractionOfASecond) {
  MapArea area;
  ASSERT_TRUE(area.OpenMap());
  Node* view = area.FirstView(StageLockType::Unlocked);
  ASSERT_NE(view, nullptr);
  // Held too long: nothing.
  TapAt(area, view->GetPosition(), 0.45f);
  area.app->StepSeconds(0.4f);
  EXPECT_EQ(MiniGameManager::MiniGame()->Type(), MiniGameType::NodeMap);
  EXPECT_TRUE(area.Navigator()->isActive);
  // A locked node is out of reach.
  if (Node* locked = area.FirstView(StageLockType::Locked)) {
    EXPECT_FALSE(locked->CheckDistance(locked->GetPosition().x, locked->GetPosition().y));
  }
  // A quick tap enters after 0.2 s; further taps are ignored meanwhile.
  const int32_t row = view->NodeData->Row, col = view->NodeData->Col;
  TapAt(area, view->GetPosition(), 0.1f);
  EXPECT_FALSE(area.Navigator()->isActive);
  ASSERT_TRUE(area.app->StepUntil([] { return MiniGameManager::MiniGame()->Type() != MiniGameType::NodeMap; }, 120));
  EXPECT_EQ(ZorvGameManager::GameData->LastRow, row);
  EXPECT_EQ(ZorvGameManager::GameData->LastCol, col);
}

TEST(NodeMapScreen, AHiddenNodeIsRevealedByItsTap) {
  MapArea area;
  for (auto& node : CurrentMap().Nodes)
    if (node->GetLockType() == StageLockType::Unlocked) node->IsHidden = true;
  ASSERT_TRUE(area.OpenMap());
  Node* view = area.FirstView(StageLockType::Unlocked);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->NodeData->IsHidden);
  const auto unknownFrames = area.Map()->GetAnimatedSprites(static_cast<int>(NodeType::Unknown));
  ASSERT_EQ(unknownFrames.size(), 3u);
  EXPECT_EQ(view->AnimatedSprite, unknownFrames) << "a hidden enterable node idles with the unknown frames";
  view->OnPointerDown(view->CheckDistance(view->GetPosition().x, view->GetPosition().y));
  EXPECT_TRUE(view->OnPointerClicked());
  EXPECT_FALSE(view->NodeData->IsHidden);
  EXPECT_NE(view->AnimatedSprite, unknownFrames);
}

TEST(NodeMapScreen, AfterANodeTheMapShowsItCompletedItsNeighboursOpenAndEarlierRowsClosed) {
  MapArea area;
  ASSERT_TRUE(area.OpenMap());
  // The start row is open; enter its first node.
  Node* view = area.FirstView(StageLockType::Unlocked);
  ASSERT_NE(view, nullptr);
  const int32_t row = view->NodeData->Row, col = view->NodeData->Col;
  TapAt(area, view->GetPosition(), 0.05f);
  ASSERT_TRUE(area.app->StepUntil([] { return MiniGameManager::MiniGame()->Type() != MiniGameType::NodeMap; }, 120));
  area.app->Step(3);
  // The node's screens (stand-ins: a story scene may come first) are won until the map returns.
  bool back = false;
  for (int frame = 0; frame < 4000 && !back; ++frame) {
    area.app->Step();
    MiniGame* screen = MiniGameManager::MiniGame();
    MiniGame_EndScreen* end = MiniGame_EndScreen::Instance();
    if (end && end->ReturnShown()) end->OnReturnButtonPressed();
    else if (auto* standIn = dynamic_cast<StandInMiniGame*>(screen); standIn && standIn->IsActive()) standIn->Done();
    back = area.Navigator() && area.Navigator()->isActive &&
           area.Navigator()->State() == NodeNavigator::NodeNavigatorState::MovingByPlayer;
  }
  ASSERT_TRUE(back);
  NodeMapView* map = area.Map();
  Node* done = nullptr;
  for (auto& v : map->NodeList)
    if (v->NodeData->Row == row && v->NodeData->Col == col) done = v.Get();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->LockType(), StageLockType::Completed);
  int unlocked = 0;
  for (auto& v : map->NodeList) {
    const StageLockType lock = v->LockType();
    if (v->NodeData->Row == row && v.Get() != done) {
      EXPECT_EQ(lock, StageLockType::Unreachable) << v->ToString();
    }
    if (lock == StageLockType::Unlocked) {
      ++unlocked;
      EXPECT_EQ(v->NodeData->Row, row - 1) << "only the next row opens";
      bool linked = false;
      for (auto& link : map->Links) linked |= link->GetLink(v->NodeData.get()) && link->GetLink(v->NodeData.get())->Row == row &&
                                              link->GetLink(v->NodeData.get())->Col == col;
      EXPECT_TRUE(linked) << v->ToString();
    }
  }
  EXPECT_GT(unlocked, 0);
  // The marker of the node the player comes from sits on the completed view.
  EXPECT_EQ(area.Navigator()->_currentPositionTarget->Parent(), done->Object());
}

TEST(NodeMapView, EachLockStateHasItsLook) {
  MapArea area;
  ASSERT_TRUE(area.OpenMap());
  Node* view = area.FirstView(StageLockType::Unlocked);
  ASSERT_NE(view, nullptr);
  struct Look {
    StageLockType lock;
    bool hidden;
    Color colour;
    bool mark;
    bool glow;
    float scale;
    NodeType icon;  // Null: the node's own
  };
  const NodeType own = view->NodeData->GetNodeType();
  const float boss = own == NodeType::Boss ? 1.25f : 1;
  for (const Look& l : std::vector<Look>{
           {StageLockType::Locked, false, {0.85f, 0.85f, 0.85f, 1}, true, true, 0.85f, NodeType::Null},
           {StageLockType::Locked, true, {0.85f, 0.85f, 0.85f, 1}, false, true, 0.85f, NodeType::Unknown},
           {StageLockType::Completed, true, {0.4f, 0.4f, 0.4f, 1}, true, true, 0.85f, NodeType::Null},
           {StageLockType::Unreachable, true, {0.4f, 0.4f, 0.4f, 0.64f}, false, false, 0.85f, NodeType::Null},
           {StageLockType::Unlocked, false, {1, 1, 1, 1}, false, true, 1.2f, NodeType::Null},
       }) {
    SCOPED_TRACE(EnumToString(l.lock) + (l.hidden ? " hidden" : ""));
    view->NodeData->NodeLockType = static_cast<int32_t>(l.lock);
    view->NodeData->IsHidden = l.hidden;
    view->RefreshNode();
    const Color c = view->iconSprite->GetColor();
    EXPECT_FLOAT_EQ(c.r, l.colour.r);
    EXPECT_FLOAT_EQ(c.a, l.colour.a);
    EXPECT_EQ(view->completedSprite->Object()->ActiveSelf(), l.mark);
    EXPECT_EQ(view->_glow->ActiveSelf(), l.glow);
    EXPECT_NEAR(view->iconSprite->Object()->LocalScale().x, l.scale * boss, 1e-4f);
    EXPECT_EQ(view->isAnimating, l.lock == StageLockType::Unlocked);
    if (l.icon != NodeType::Null) { EXPECT_EQ(view->iconSprite->GetSprite(), ZorvSpritePool::GetZorvIcon(l.icon)); }
    if (l.lock != StageLockType::Unlocked && l.icon == NodeType::Null) {
      EXPECT_EQ(view->iconSprite->GetSprite(), ZorvSpritePool::GetZorvIcon(own));
    }
    EXPECT_EQ(view->IsLocked(), l.lock != StageLockType::Unlocked);
  }
  // The lines: one material per lock state; anything else leaves the line as it was.
  SceneObject* o = SceneObject::Create("line");
  auto* line = o->AddComponent<LineRenderer>();
  auto* look = o->AddComponent<NodeLinkLine>();
  for (auto [lock, m] : std::vector<std::pair<StageLockType, Material>>{{StageLockType::Locked, look->_locked},
                                                                        {StageLockType::Unlocked, look->_unlocked},
                                                                        {StageLockType::Completed, look->_completed},
                                                                        {StageLockType::Unreachable, look->_unreachable}}) {
    look->SetSolid(lock, line);
    EXPECT_EQ(line->GetMaterial(), m);
  }
  look->SetSolid(static_cast<StageLockType>(9), line);
  EXPECT_EQ(line->GetMaterial(), look->_unreachable);
  look->SetSolid(StageLockType::Locked, nullptr);
}

// What a node view draws, in world units: its pictures and its coin label (about a tenth of its
// font size high, each letter some six tenths of that wide).
std::vector<Rect> DrawnParts(const Node& view) {
  std::vector<Rect> out;
  for (const SpriteRenderer* r : view.Object()->GetComponentsInChildren<SpriteRenderer>(false))
    if (r->GetSprite() && r->GetColor().a > 0.05f) out.push_back(r->Bounds());
  for (const WorldText* t : view.Object()->GetComponentsInChildren<WorldText>(false)) {
    if (t->Text().empty()) continue;
    const float h = t->FontSize() / 10 * t->Object()->LossyScale().y, w = 0.6f * h * static_cast<float>(t->Text().size());
    const Vector3 at = t->Object()->Position();
    out.push_back({at.x - w / 2, at.y - h / 2, w, h});
  }
  return out;
}

bool Apart(const Rect& a, const Rect& b, float gap) {
  return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
         b.y + b.height + gap <= a.y;
}

// On the run's three chapter maps and on more generated ones, no node's icon, halo, mark or coin
// label lies on another node's; a lock's badge leaves the middle of the node's own icon free.
TEST(NodeMapView, NodesHalosAndLabelsStandApartAndLocksShowTheKind) {
  MapArea area;
  ASSERT_TRUE(area.OpenMap());
  NodeMapView* map = area.Map();
  ASSERT_NE(map, nullptr);
  std::vector<NodeMapData> maps = ZorvGameManager::GameData->Story->Maps;
  const int32_t rows[] = {ZorvGameManager::NODE_COUNT_0, ZorvGameManager::NODE_COUNT_1, ZorvGameManager::NODE_COUNT_2};
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Random::Seed(seed);
    maps.push_back(NodeMap::GenerateNodes(rows[seed % 3], static_cast<int32_t>(seed % 3)));
  }
  constexpr float kGap = 0.05f;
  for (size_t m = 0; m < maps.size(); ++m) {
    SCOPED_TRACE(m);
    map->LoadNodeMap(&maps[m]);
    area.app->Step(2);
    std::vector<std::pair<const Node*, std::vector<Rect>>> drawn;
    for (auto& view : map->NodeList)
      if (view && view->Object()->ActiveInHierarchy()) drawn.emplace_back(view.Get(), DrawnParts(*view));
    ASSERT_GT(drawn.size(), 5u);
    int touching = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
      for (size_t j = i + 1; j < drawn.size(); ++j)
        for (const Rect& a : drawn[i].second)
          for (const Rect& b : drawn[j].second)
            if (!Apart(a, b, kGap) && touching++ < 3)
              ADD_FAILURE() << drawn[i].first->ToString() << " touches " << drawn[j].first->ToString();
    EXPECT_EQ(touching, 0);
    for (const auto& [view, parts] : drawn) {
      if (view->LockType() != StageLockType::Locked) continue;
      ASSERT_TRUE(view->completedSprite && view->iconSprite);
      // A hidden node shows no kind, so no badge beside it.
      EXPECT_EQ(view->completedSprite->Object()->ActiveSelf(), !view->NodeData->IsHidden) << view->ToString();
      if (view->NodeData->IsHidden) continue;
      const Rect badge = view->completedSprite->Bounds(), icon = view->iconSprite->Bounds();
      EXPECT_FALSE(badge.Contains(icon.Center())) << view->ToString();
      EXPECT_LT(badge.width * badge.height, icon.width * icon.height / 4) << view->ToString();
    }
  }
}

TEST(NodeMapView, IdleFramesRunUpAndDownAndOnlyKindsWithFramesAnimate) {
  MapArea area;
  ASSERT_TRUE(area.OpenMap());
  NodeMapView* map = area.Map();
  EXPECT_TRUE(map->GetAnimatedSprites(static_cast<int>(NodeType::Start)).empty());
  EXPECT_TRUE(map->GetAnimatedSprites(static_cast<int>(NodeType::Spell)).empty());
  EXPECT_EQ(map->GetAnimatedSprites(static_cast<int>(NodeType::Quest)).front(), map->_animatedSprites[36]);
  Node* view = area.FirstView(StageLockType::Unlocked);
  view->NodeData->NodeType = static_cast<int32_t>(NodeType::Varrin);
  view->RefreshNode();
  ASSERT_TRUE(view->isAnimating);
  view->animIndex = 0;
  view->animUp = true;
  view->animTimer = 0;
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    area.app->StepSeconds(Node::anim_length);
    seen.push_back(view->animIndex);
  }
  // Frames step every 0.16 s and turn at the ends.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 0, 1, 2}));
}

TEST(NodeMapView, ASavedLinkToAMissingNodeIsSkippedAndTheArenaMayDrawWithoutARun) {
  MapArea area;
  ZorvGameManager::GameData = nullptr;
  NodeMapData data;
  auto a = std::make_shared<NodeData>();
  a->Row = 0, a->Col = 0, a->X = 0, a->Y = 0;
  a->NodeLockType = static_cast<int32_t>(StageLockType::Unlocked);
  auto b = std::make_shared<NodeData>();
  b->Row = 1, b->Col = 0, b->X = 1, b->Y = -2;
  data.Nodes = {a, b};
  auto good = std::make_shared<NodeLink_Serializable>();
  good->Nodes = {0, 0, 1, 0};
  auto broken = std::make_shared<NodeLink_Serializable>();
  broken->Nodes = {0, 0, 5, 5};
  data.Links = {good, broken};
  SceneObject* root = Templates::Instantiate(NodeMapMinigame::TemplatePath);
  NodeMapView* map = root->GetComponentInChildren<NodeMapView>(true);
  ASSERT_NE(map, nullptr);
  map->NodeNavigator = nullptr;
  LogCapture log;
  map->LoadNodeMap(&data);
  area.app->Step(3);
  EXPECT_TRUE(log.Contains("link")) << log.Text();
  EXPECT_EQ(map->Links.size(), 1u);
  EXPECT_EQ(map->NodeList.size(), 2u);
  EXPECT_NEAR(map->MaxPosition.x, 2, 1e-4f);
  map->LoadNodeMap(nullptr);
  EXPECT_TRUE(map->NodeList.empty());
}

TEST(NodeMapScreen, TheBossVoiceByChapter) {
  std::set<int> zero, later;
  for (int i = 0; i < 60; ++i) {
    zero.insert(NodeMapMinigame::ClipIndex(0));
    later.insert(NodeMapMinigame::ClipIndex(2 + i % 3));
    EXPECT_EQ(NodeMapMinigame::ClipIndex(1), 2);
  }
  EXPECT_EQ(zero, (std::set<int>{0, 1}));
  EXPECT_EQ(later, (std::set<int>{3, 4}));
}

TEST(MapCamera, BoundsMomentumAndAPausedFrame) {
  MapArea area;
  SceneObject* o = SceneObject::Create("MapCamera");
  auto* cam = o->AddComponent<MapCamera>();
  {
    LogCapture log;
    cam->UpdateCameraBounds({{0, 0}});
    EXPECT_TRUE(log.Contains("BOUNDS error!!!"));
  }
  cam->UpdateCameraBounds({{-2, -20}, {4, 10}});
  EXPECT_FLOAT_EQ(cam->cameraCenterX, 1);
  EXPECT_FLOAT_EQ(cam->minBounds.y, -25);
  EXPECT_FLOAT_EQ(cam->maxBounds.y, 15);
  // Pinned: the view's lower edge stays a unit above the lower bound.
  EXPECT_FLOAT_EQ(cam->PinToBounds({7, -30}).y, -25 + 1 + 5);
  EXPECT_FLOAT_EQ(cam->PinToBounds({7, -30}).x, 1);
  EXPECT_FLOAT_EQ(cam->PinToBounds({7, 0}).y, 0);
  cam->SetState(MapCamera::ScrollState::PlayerControlled);
  cam->OnDragBegin({0, 0});
  // No frame time (a paused game): the drag moves, no momentum is left.
  cam->UpdatePosition({0, -0.1f}, 0);
  EXPECT_EQ(cam->currentSpeed, 0);
  EXPECT_TRUE(std::isfinite(o->Position().y));
  cam->UpdatePosition({0, -0.2f}, 1.f / 60);
  EXPECT_GT(cam->currentSpeed, 0);
  // Momentum never exceeds 10 and loses 0.12 a frame.
  cam->currentSpeed = 50;
  cam->Step(1.f / 60, 1.f / 60);
  EXPECT_NEAR(cam->currentSpeed, 10 - 0.12f, 1e-4f);
  cam->currentSpeed = -0.1f;
  cam->Step(1.f / 60, 1.f / 60);
  EXPECT_EQ(cam->currentSpeed, 0);
}

// Where the map opens, after any node of a chapter, no node of the open row or the rows ahead lies
// under the legend, and no node to enter lies under any of the screen's fixed panels (the display's
// bars, counters, effect and artifact rows, the buttons, the player's head): on a 16:9 screen and
// on a wide phone.
// One case a screen width, so that the two run side by side.
class NodeMapScreenWidth : public ::testing::TestWithParam<int> {};

TEST_P(NodeMapScreenWidth, WhereTheMapOpensTheLegendAndPanelsHideNoNodeAhead) {
  const int32_t rows[] = {ZorvGameManager::NODE_COUNT_0, ZorvGameManager::NODE_COUNT_1, ZorvGameManager::NODE_COUNT_2};
  {
    const int width = GetParam();
    MapArea area({.width = width, .height = 1080, .drawEveryFrame = false});
    area.app->BuildScene([&](Scene&) { CreateZorvHud(SceneObject::Find("MainCanvas")); }, "Hud");
    area.app->Step();
    ZorvStats::SetVisible(true);
    int opened = 0, covered = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed)
      for (int32_t chapter = 0; chapter < 3; ++chapter) {
        Random::Seed(seed * 7 + static_cast<uint64_t>(chapter));
        NodeMapData map = NodeMap::GenerateNodes(rows[chapter], chapter);
        auto find = [&](int32_t row, int32_t col) -> NodeData* {
          for (auto& n : map.Nodes)
            if (n && n->Row == row && n->Col == col) return n.get();
          return nullptr;
        };
        // Every node with a way on: done, with the rows before it, and the nodes it leads to open.
        for (auto& from : map.Nodes) {
          if (!from || from->Row == 0) continue;
          std::vector<NodeData*> next;
          for (auto& link : map.Links) {
            if (!link || link->Nodes.size() < 4) continue;
            const auto& e = link->Nodes;
            if (e[0] == from->Row && e[1] == from->Col && e[2] == from->Row - 1) next.push_back(find(e[2], e[3]));
            if (e[2] == from->Row && e[3] == from->Col && e[0] == from->Row - 1) next.push_back(find(e[0], e[1]));
          }
          std::erase(next, nullptr);
          if (next.empty()) continue;
          for (auto& n : map.Nodes)
            if (n) n->NodeLockType = static_cast<int32_t>(n->Row > from->Row ? StageLockType::Completed : StageLockType::Locked);
          from->NodeLockType = static_cast<int32_t>(StageLockType::Completed);
          for (NodeData* n : next) n->NodeLockType = static_cast<int32_t>(StageLockType::Unlocked);
          auto& run = *ZorvGameManager::GameData;
          run.StoryId = chapter;
          run.Story->Maps[static_cast<size_t>(chapter)] = map;
          MiniGameManager::GoToMiniGame(MiniGameType::TrophyRoom, false);
          area.app->Step(2);
          ASSERT_TRUE(area.OpenMap());
          ++opened;
          std::vector<std::pair<std::string, Rect>> panels;
          auto panel = [&](SceneObject* root, const char* path) {
            SceneObject* o = root ? root->FindChild(path) : nullptr;
            if (o && o->ActiveInHierarchy()) panels.emplace_back(path, RectTransform::Get(o)->ScreenRect());
          };
          SceneObject* overlay = MiniGameManager::MiniGameUI() ? MiniGameManager::MiniGameUI()->Object() : nullptr;
          for (const char* path : {"Legend", "Options", "ZorvPlayerHead"}) panel(overlay, path);
          SceneObject* hud = ZorvStats::Instance() ? ZorvStats::Instance()->Object() : nullptr;
          for (const char* path : {"Main/HP", "Main/SP", "Main/MP", "Main/Level", "Main/Inventory", "Gold", "Gems", "Effects", "Artifacts"})
            panel(hud, path);
          ASSERT_GE(panels.size(), 10u);
          ASSERT_EQ(panels.front().first, "Legend");
          const Rect screen{0, 0, static_cast<float>(width), 1080};
          EXPECT_TRUE(panels.front().second.x >= 0 && panels.front().second.x + panels.front().second.width <= screen.width);
          for (auto& view : area.Map()->NodeList) {
            if (!view || !view->Object()->ActiveInHierarchy() || view->NodeData->Row > from->Row - 1) continue;
            const bool enterable = view->LockType() == StageLockType::Unlocked;
            for (const Rect& part : DrawnParts(*view)) {
              const Vector2 a = area.Pixels({part.x, part.y}), b = area.Pixels({part.x + part.width, part.y + part.height});
              const Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
              if (Apart(px, screen, 0)) continue;
              for (const auto& [name, r] : panels)
                if ((enterable || name == "Legend") && !Apart(px, r, 0) && covered++ < 5)
                  ADD_FAILURE() << view->ToString() << " under " << name << " on map " << seed << "/" << chapter << " after "
                                << from->Row << "," << from->Col;
            }
          }
        }
      }
    EXPECT_GT(opened, 100);
    EXPECT_EQ(covered, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, NodeMapScreenWidth, ::testing::Values(1920, 2400));

}  // namespace
