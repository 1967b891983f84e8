// The tile world played by taps on its screen: the paint of a generated world, the walker, the flag
// and a chest's loot, the fog over real tile maps, the follow camera, enemies, and bad input.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/FogOfWar.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/world/tileworld/WalkByTaps.h"
#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "arena/client/world/tileworld/WorldObjects.h"
#include "arena/client/world/tileworld/WorldTileLabels.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"

namespace {

using namespace world;
using platform::Vector2;
using TileNode = MapGenerator::TileNode;

class TileWorldTest : public ::testing::Test {
 protected:
  explicit TileWorldTest(uint64_t seed = 21)
      : app({.width = 1920, .height = 1080, .seed = seed, .drawEveryFrame = false}) {}

  void SetUp() override {
    RegisterWorldTileWorldScreens();
    app.BuildScene([&](platform::Scene&) {
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas", 10);
      platform::SceneObject* shown = platform::Templates::Instantiate(TileWorldView::TEMPLATE, canvas->Object());
      view = shown->GetComponent<TileWorldView>();
    });
    app.Step(3);
    ASSERT_NE(view->Walker.Get(), nullptr);
  }

  CharacterController& Walker() { return *view->Walker.Get(); }
  WorldGrid& Grid() { return *view->Grid.Get(); }

  // Taps the world point; false when it lies off the screen.
  bool TapWorld(Vector2 p) {
    platform::Camera* camera = WorldCameraController::Camera();
    const platform::Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
    if (s.x < 1 || s.y < 1 || s.x > 1919 || s.y > 1079) return false;
    app.Tap({s.x, s.y});
    return true;
  }

  bool Idle() { return Walker().State() != CharacterControllerState::Walking; }

  // Walks to the tile by taps on the farthest path tile on screen; false when it does not get there.
  bool WalkTo(const TileNode* target, int maxLegs = 12) {
    return WalkByTaps(app, Walker(), target, [this](Vector2 p) { return TapWorld(p); }, maxLegs);
  }

  // A placed chest the walker can reach, nearest first.
  WorldChest* ReachableChest() {
    WorldChest* best = nullptr;
    size_t bestLength = 0;
    for (TileNode* t : Grid().MapGenerator->NodeList)
      for (TileItem* item : t->Items) {
        auto* chest = dynamic_cast<WorldChest*>(item);
        if (!chest || !chest->IsAvailable()) continue;
        const size_t length = MapGenerator::MakePath(Walker().LatestPosition().XY(), t->Center).size();
        if (length > 0 && (!best || length < bestLength)) best = chest, bestLength = length;
      }
    return best;
  }

  platform::testing::HeadlessApp app;
  platform::Lifetimed owner;
  TileWorldView* view = nullptr;
  FakeShellPort shell;
  std::vector<int32_t>& lootLevels = shell.chestLevels;
};

TEST_F(TileWorldTest, TheGridPaintsEveryTileOnItsLayerWithGroundUnderEdges) {
  auto* ground = Grid().Tilemaps.Find(TileMapLayer::Ground)->Get()->Tilemap.Get();
  auto* trees = Grid().Tilemaps.Find(TileMapLayer::Wall)->Get()->Tilemap.Get();
  auto* water = Grid().Tilemaps.Find(TileMapLayer::Water)->Get()->Tilemap.Get();
  int edges = 0, inner = 0;
  for (const TileNode* t : Grid().MapGenerator->NodeList) {
    const platform::Vector3Int cell{t->Position.x, t->Position.y};
    ASSERT_EQ(trees->HasTile(cell), t->tileMapLayer == TileMapLayer::Wall);
    ASSERT_EQ(water->HasTile(cell), t->tileMapLayer == TileMapLayer::Water);
    const bool under = t->IsGround() || t->HasGroundNearby();
    ASSERT_EQ(ground->HasTile(cell), under) << t->ToString();
    if (!t->IsGround()) (under ? edges : inner)++;
    // Trees show their joined-up picture, not nothing.
    if (t->tileMapLayer == TileMapLayer::Wall) {
      ASSERT_NE(trees->GetTileData(cell).sprite, nullptr);
    }
  }
  EXPECT_GT(edges, 0);
  EXPECT_GT(inner, 0);
  EXPECT_EQ(ground->GetColor(), WorldGrid::GroundColor());
}

TEST_F(TileWorldTest, TheWalkerStartsInTheLargestGroundAreaUnderClearedFog) {
  const TileNode* start = MapGenerator::GetTileAtPosition(Walker().LatestPosition().x, Walker().LatestPosition().y);
  ASSERT_NE(start, nullptr);
  EXPECT_TRUE(start->IsGround());
  const auto area = Grid().MapGenerator->LargestGroundArea();
  EXPECT_NE(std::find(area.begin(), area.end(), start), area.end());
  FogOfWar* fog = FogOfWar::Instance();
  ASSERT_NE(fog, nullptr);
  EXPECT_GE(fog->Refreshes(), 1);
  const platform::Vector3Int here{start->Position.x, start->Position.y};
  EXPECT_FALSE(fog->Fog->HasTile(here));
  EXPECT_FALSE(fog->Darkness->HasTile(here));
  EXPECT_EQ(start->GetTileVisibility(), TileVisibility::Revealed);
  // Far corners stay dark.
  EXPECT_TRUE(fog->Darkness->HasTile({-8, -8}));
  EXPECT_TRUE(fog->Fog->HasTile({47, 47}));
}

TEST_F(TileWorldTest, TheFlagMarksTapsAndTheWalkerFollowsThePath) {
  // A ground tile a few steps away, and a wall on screen.
  const TileNode* start = MapGenerator::GetTileAtPosition(Walker().LatestPosition().x, Walker().LatestPosition().y);
  const TileNode* goal = nullptr;
  const TileNode* wall = nullptr;
  for (const TileNode* t : Grid().MapGenerator->NodeList) {
    const float d = Vector2::Distance(t->Center, start->Center);
    if (!goal && t->IsGround() && d >= 3 && d <= 5 && !MapGenerator::MakePath(start->Center, t->Center).empty() &&
        t->Items.empty())
      goal = t;
    if (!wall && t->tileMapLayer == TileMapLayer::Wall && d <= 5) wall = t;
  }
  ASSERT_NE(goal, nullptr);
  ASSERT_NE(wall, nullptr);
  WorldFlag* flag = WorldFlag::Instance();
  ASSERT_TRUE(TapWorld(wall->Center));
  app.Step(2);
  EXPECT_TRUE(flag->Object()->ActiveSelf());
  EXPECT_TRUE(flag->_top->ActiveSelf());
  EXPECT_FALSE(flag->_bottom->ActiveSelf());
  app.StepUntil([&] { return Idle(); }, 600);
  ASSERT_TRUE(TapWorld(goal->Center));
  app.Step(2);
  EXPECT_TRUE(flag->_bottom->ActiveSelf());
  EXPECT_NEAR(WorldFlag::position.x, goal->Center.x, 0.01f);  // the tapped point, to a pixel
  EXPECT_NEAR(WorldFlag::position.y, goal->Center.y, 0.01f);
  EXPECT_EQ(Walker().State(), CharacterControllerState::Walking);
  ASSERT_TRUE(app.StepUntil([&] { return Idle(); }, 600));
  app.Step(40);  // the flag's appear animation ends: a reached flag hides
  // The last waypoint is the tile's centre (a waypoint within 0.05 counts as reached).
  EXPECT_LE(Vector2::Distance(Walker().LatestPosition().XY(), goal->Center), CharacterController::kReach);
  EXPECT_FALSE(WorldFlag::isVisible);
  EXPECT_FALSE(flag->Object()->ActiveSelf());
  EXPECT_EQ(Walker().Position, goal->Position);
}

TEST_F(TileWorldTest, AReachedChestOpensOnceAndAsksForItsLootOnce) {
  WorldChest* chest = ReachableChest();
  ASSERT_NE(chest, nullptr);
  const TileNode* tile = MapGenerator::GetTileAtPosition(chest->Center().x, chest->Center().y);
  // Walk beside it first, then tap the chest itself.
  std::vector<TileNode*> path = MapGenerator::MakePath(Walker().LatestPosition().XY(), tile->Center);
  ASSERT_GE(path.size(), 2u);
  ASSERT_TRUE(WalkTo(path[1]));
  ASSERT_TRUE(TapWorld(tile->Center + Vector2{0.3f, -0.2f}));
  app.Step(2);
  EXPECT_EQ(WorldFlag::position, chest->Center());  // on the chest, not the tapped point
  EXPECT_EQ(chest->MainSprite->GetColor(), WorldItem::kSelectedTint);
  EXPECT_FALSE(WorldFlag::Instance()->_bottom->ActiveSelf());
  ASSERT_TRUE(app.StepUntil([&] { return chest->State() == WorldChest::ChestState::Open; }, 600));
  EXPECT_TRUE(Walker().isPaused);
  EXPECT_FALSE(chest->IsAvailable());
  EXPECT_EQ(chest->MainSprite->GetColor(), chest->initialColor);
  // Paused: taps are ignored until the loot has been asked for.
  TapWorld(Walker().LatestPosition().XY() + Vector2{2, 0});
  app.Step(1);
  EXPECT_NE(Walker().State(), CharacterControllerState::Walking);
  ASSERT_TRUE(app.StepUntil([&] { return !lootLevels.empty(); }, 120));
  EXPECT_FALSE(Walker().isPaused);
  EXPECT_EQ(lootLevels.front(), WorldChest::LootLevel(static_cast<int32_t>(chest->_level)));
  EXPECT_TRUE(lootLevels.front() >= 1 && lootLevels.front() <= 4);
  // Tapping the open chest again asks for nothing more.
  TapWorld(tile->Center);
  app.StepSeconds(2);
  EXPECT_EQ(lootLevels.size(), 1u);
}

TEST_F(TileWorldTest, ASecondTapBeforeArrivalMovesTheFlagAndUntintsTheFirstItem) {
  WorldChest* chest = ReachableChest();
  ASSERT_NE(chest, nullptr);
  std::vector<TileNode*> path = MapGenerator::MakePath(Walker().LatestPosition().XY(), chest->Center());
  ASSERT_TRUE(WalkTo(path[std::min<size_t>(1, path.size() - 1)]));
  ASSERT_TRUE(TapWorld(chest->Center()));
  app.Step(2);
  ASSERT_EQ(chest->MainSprite->GetColor(), WorldItem::kSelectedTint);
  ASSERT_TRUE(TapWorld(Walker().LatestPosition().XY()));
  app.Step(2);
  EXPECT_EQ(chest->MainSprite->GetColor(), chest->initialColor);
  app.StepSeconds(2);
  EXPECT_TRUE(chest->IsAvailable());
  EXPECT_TRUE(lootLevels.empty());
}

TEST_F(TileWorldTest, TheFollowCameraEasesAndStaysInsideTheMap) {
  platform::Camera* camera = WorldCameraController::Camera();
  ASSERT_NE(camera, nullptr);
  auto* follow = camera->GetComponent<WorldCameraController>();
  for (Vector2 at : {Vector2{-8, -8}, Vector2{48, 48}, Vector2{20, 20}, Vector2{-8, 30}}) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
    const Vector2 p = WorldCameraController::PinToMap(at, *camera);
    const float h = camera->OrthographicSize(), w = h * camera->Aspect();
    EXPECT_GE(p.x - w, MapGenerator::XMin() + 1 - 1e-3f);
    EXPECT_LE(p.x + w, MapGenerator::XMax() - 1 + 1e-3f);
    EXPECT_GE(p.y - h, MapGenerator::YMin() + 1 - 1e-3f);
    EXPECT_LE(p.y + h, MapGenerator::YMax() - 1 + 1e-3f);
  }
  // A jump of the followed object is about 65 % covered in 10 frames (t = 0.1 a frame).
  follow->SnapToTarget();
  const Vector2 from = camera->Object()->Position().XY();
  platform::SceneObject* marker = platform::SceneObject::Create("Marker");
  marker->SetPosition({from.x + 4, from.y});
  follow->_followedTransform = marker;
  app.Step(10);
  const float covered = (camera->Object()->Position().x - from.x) / 4;
  EXPECT_NEAR(covered, 1 - std::pow(0.9f, 10.f), 0.03f);
}

TEST_F(TileWorldTest, EnemiesStandFarAwayAndShowOnlyWhereRevealed) {
  ASSERT_EQ(Grid().Enemies.size(), 4u);
  const Vector2 start = Walker().LatestPosition().XY();
  for (const auto& ref : Grid().Enemies) {
    EnemyController* enemy = ref.Get();
    ASSERT_NE(enemy, nullptr);
    const TileNode* t = MapGenerator::GetTileAtPosition(enemy->initialPosition.x, enemy->initialPosition.y);
    EXPECT_TRUE(t->IsGround());
    EXPECT_GE(Vector2::Distance(t->Center, start), WorldGrid::kEnemyDistance);
    const TileNode* now = MapGenerator::GetTileAtPosition(enemy->LatestPosition().x, enemy->LatestPosition().y);
    const bool revealed = now && now->GetTileVisibility() == TileVisibility::Revealed;
    EXPECT_EQ(enemy->Player->Enabled(), revealed);
  }
  // One put beside the walker sees it at its next scan and follows.
  EnemyController* enemy = Grid().Enemies.front().Get();
  enemy->Object()->SetPosition({start.x + 3, start.y, 0});
  enemy->InitializePosition();
  EXPECT_TRUE(enemy->CanSee(Walker()));
  app.StepSeconds(1.1f);
  EXPECT_EQ(enemy->GetEnemyState(), EnemyState::FollowingPlayer);
}

TEST_F(TileWorldTest, BadInputChangesNothing) {
  // Off the grid: the walker heads for the first ground on the line back and stays on ground.
  platform::LogCapture log;
  Walker().OnMouseClicked(-500, 900);
  app.StepSeconds(0.5f);
  Walker().OnMouseClicked(-8.5f, 20);
  app.StepSeconds(0.5f);
  const TileNode* on = MapGenerator::GetTileAtPosition(Walker().LatestPosition().x, Walker().LatestPosition().y);
  ASSERT_NE(on, nullptr);
  EXPECT_TRUE(on->IsGround());
  // A chest of an unknown level shows as level 0, and asks for level 1 loot.
  WorldChest* chest = ReachableChest();
  ASSERT_NE(chest, nullptr);
  chest->SetLevel(static_cast<WorldChest::ChestLevel>(99));
  EXPECT_EQ(chest->_level, WorldChest::ChestLevel::Level_0);
  EXPECT_TRUE(log.Contains("level 99"));
  EXPECT_EQ(WorldChest::LootLevel(0), 1);
  EXPECT_EQ(WorldChest::LootLevel(6), 4);
  EXPECT_EQ(WorldChest::LootLevel(99), 4);
  // A tile map asked to paint no tile is ignored.
  Grid().Tilemaps.Find(TileMapLayer::Ground)->Get()->UpdateTile(nullptr);
}

TEST(WorldGridTest, SetVisibleBeforeAnyGridDoesNothing) {
  platform::testing::HeadlessApp app;
  WorldGrid::SetVisible(true);
  EXPECT_EQ(WorldGrid::Instance(), nullptr);
  EXPECT_EQ(WorldGrid::GetTileBase(TileMapLayer::Ground), nullptr);
}

}  // namespace

namespace {

// Played by taps alone at 1920x1080: the start, a walk under the fog with the flag out, a chest
// opened, and an enemy met at the fog's edge, each written as a picture to look at.
TEST_F(TileWorldTest, APlayedWalkIsPictured) {
  const std::string dir = platform::testing::OutputDir();
  ASSERT_TRUE(app.Screenshot(dir + "/world-start.png"));
  WorldChest* chest = ReachableChest();
  ASSERT_NE(chest, nullptr);
  std::vector<TileNode*> path = MapGenerator::MakePath(Walker().LatestPosition().XY(), chest->Center());
  ASSERT_GE(path.size(), 2u);
  ASSERT_TRUE(WalkTo(path[1]));
  ASSERT_TRUE(TapWorld(chest->Center()));
  app.Step(20);
  ASSERT_TRUE(app.Screenshot(dir + "/world-walk-flag.png"));
  ASSERT_TRUE(app.StepUntil([&] { return !lootLevels.empty(); }, 600));
  app.Step(10);
  ASSERT_TRUE(app.Screenshot(dir + "/world-chest-open.png"));
  // An enemy brought to the edge of the walker's view.
  EnemyController* enemy = Grid().Enemies.front().Get();
  const Vector2 at = Walker().LatestPosition().XY();
  for (const TileNode* t : Grid().MapGenerator->NodeList)
    if (t->IsGround() && t->GetTileVisibility() == TileVisibility::Revealed && Vector2::Distance(t->Center, at) > 4.5f &&
        Vector2::Distance(t->Center, at) < 6.f) {
      enemy->Object()->SetPosition({t->Center.x, t->Center.y, 0});
      enemy->InitializePosition();
      break;
    }
  app.Step(2);
  EXPECT_TRUE(enemy->Player->Enabled());
  ASSERT_TRUE(app.Screenshot(dir + "/world-enemy-fog-edge.png"));
}

// A developer run: the tiles in view carry labels, and a new world takes them over from the old one.
class TileLabelsTest : public TileWorldTest {
 protected:
  void SetUp() override {
    platform::Log::SetDebugBuild(true);
    TileWorldTest::SetUp();
  }
  void TearDown() override { platform::Log::SetDebugBuild(false); }
  // The tiles whose label sits on them with their own text; fails on a label naming another tile.
  size_t LabelledTiles() {
    size_t count = 0;
    for (auto* label : view->Stage->GetComponentsInChildren<WorldTileLabel>(false)) {
      const platform::Vector3 at = label->Object()->Position();
      const TileNode* t = MapGenerator::GetTileAtPosition(at.x, at.y);
      EXPECT_NE(t, nullptr);
      if (!t) continue;
      EXPECT_EQ(t->Label(), label);
      EXPECT_EQ(label->GetComponent<platform::WorldText>()->Text(), t->DebugText());
      ++count;
    }
    return count;
  }
};

TEST_F(TileLabelsTest, ANewWorldTakesTheLabelsOverAndMakesNoMore) {
  auto* labels = Grid().GetComponent<WorldTileLabels>();
  ASSERT_NE(labels, nullptr);
  const size_t first = LabelledTiles();
  EXPECT_GT(first, 200u);
  EXPECT_EQ(labels->LabelCount(), first);
  Grid().GenerateMap();  // the old tiles go; their labels serve the new ones
  app.Step(2);
  EXPECT_EQ(LabelledTiles(), first);
  EXPECT_EQ(labels->LabelCount(), first) << "no label is made twice";
  MapGenerator::ClearNodeText();
  for (auto* label : view->Stage->GetComponentsInChildren<WorldTileLabel>(false))
    EXPECT_EQ(label->GetComponent<platform::WorldText>()->Text(), "");
}

}  // namespace
