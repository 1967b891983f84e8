// A fight in the tile world by input alone, at 1920x1080: a new player takes the road into the world,
// whose creatures are the current chapter's, drawn as the battle draws them and walking and standing
// as they do there, and leaves it by Back with nothing of it drawn; in again, the player walks into
// a creature by taps, the battle with it loads and leaves nothing of the world drawn, is played by
// taps to its end, and the player is back on the base.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "arena/client/battle/hud/EndGameScreens.h"
#include "arena/client/kit/ports/UnitViewPort.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/facade/BattleServer.h"
#include "foundation/SceneLoaderView.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

using namespace platform;
using Code = kit::Menu::TypeOfMenu;

namespace {

class TileWorldFightRoadTest : public road_testing::TitleRoadTest {
 protected:
  // Taps the world's point on its picture; false when it lies off the screen or under a button.
  bool TapWorld(Vector2 p) {
    Camera* camera = world::WorldCameraController::Camera();
    if (!camera) return false;
    const Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
    if (s.x < 1 || s.y < 1 || s.x > 1919 || s.y > 1079) return false;
    if (Graphic* hit = EventSystem::Raycast({s.x, s.y}); !hit || hit->Object()->Name() != "WorldPicture") return false;
    app.Tap({s.x, s.y});
    return true;
  }
  static SceneObject* WorldStage() {
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
      for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects())
        if (root->Name() == "TileWorldStage") return root;
    return nullptr;
  }
  static std::vector<std::string> WorldRenderersShown() {
    std::vector<std::string> shown;
    if (SceneObject* stage = WorldStage())
      for (Renderer* r : stage->GetComponentsInChildren<Renderer>(false)) shown.push_back(r->Object()->Name());
    return shown;
  }
};

TEST_F(TileWorldFightRoadTest, ACreatureOfTheChapterWalkedIntoIsFoughtAndThePlayerIsBackOnTheBase) {
  app.Seed(7);
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("walker@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Walker"));
  CloseLobbyGreetings();
  TapAt("LandingLobby/RoadWorld");
  app.Step(3);
  world::TileWorldView* view = world::TileWorldView::Shown();
  ASSERT_NE(view, nullptr);
  app.Step(3);
  world::CharacterController& walker = *view->Walker.Get();
  world::WorldGrid& grid = *view->Grid.Get();

  // The chapter's creatures, each a battle unit view.
  const std::vector<int32_t> kinds = world::ChapterCreatures(world::CurrentChapter());
  ASSERT_FALSE(kinds.empty());
  ASSERT_FALSE(grid.Enemies.empty());
  for (const auto& enemy : grid.Enemies) {
    ASSERT_TRUE(enemy);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), enemy->UnitKind), kinds.end()) << enemy->UnitKind;
    EXPECT_NE(enemy->Unit.Get(), nullptr) << "drawn as the battle draws it";
    EXPECT_EQ(enemy->Player.Get(), nullptr) << "no picture of the world's own beside it";
  }

  // Out by the world's Back and in again: with the creatures' unit views too, nothing of the world
  // stays drawn on the base.
  TapOn(view->Object()->FindChild("Back"));
  app.Step(3);
  ASSERT_EQ(world::TileWorldView::Shown(), nullptr);
  EXPECT_EQ(WorldRenderersShown(), std::vector<std::string>{});
  TapAt("LandingLobby/RoadWorld");
  app.Step(3);
  ASSERT_EQ(world::TileWorldView::Shown(), view);

  // The nearest creature the walker can reach, walked to by taps until they meet; on the way the
  // creature is seen both walking and standing.
  world::EnemyController* prey = nullptr;
  size_t best = 0;
  for (const auto& enemy : grid.Enemies) {
    const size_t length = MapGenerator::MakePath(walker.LatestPosition().XY(), enemy->LatestPosition().XY()).size();
    if (length > 0 && (!prey || length < best)) prey = enemy.Get(), best = length;
  }
  ASSERT_NE(prey, nullptr);
  Ref<SceneObject> preyView(prey->Unit.Get());
  const int32_t preyKind = prey->UnitKind;
  std::set<bool> preyWalked;
  bool shot = false;
  const bool met = app.StepUntil(
      [&] {
        if (world::TileWorldView::Shown() != view) return true;
        if (preyView) preyWalked.insert(UnitViewPort::Get().UnitWalking(preyView.Get()));
        if (!shot && Vector2::Distance(prey->LatestPosition().XY(), walker.LatestPosition().XY()) < 4 &&
            prey->Visibility() == TileVisibility::Revealed) {
          app.Screenshot(platform::testing::OutputDir() + "/arena-road-tile-world-creature.png");
          shot = true;
        }
        // Whenever the walker stands, a tap as far along the way to the creature as the screen shows.
        if (walker.State() != CharacterControllerState::Walking) {
          std::vector<MapGenerator::TileNode*> path =
              MapGenerator::MakePath(walker.LatestPosition().XY(), prey->LatestPosition().XY());
          for (MapGenerator::TileNode* t : path)
            if (TapWorld(t->Center)) break;
          app.Step(2);
        }
        return false;
      },
      60 * 90);
  ASSERT_TRUE(met) << "the walker and the creature meet";
  EXPECT_TRUE(shot) << "the creature was seen close by";
  EXPECT_TRUE(preyWalked.contains(true)) << "the creature's walk played";
  EXPECT_TRUE(preyWalked.contains(false)) << "and its idle";
  EXPECT_EQ(view->FoughtKind(), preyKind);

  // The fight: the roaming arena of the chapter loads, and nothing of the world is drawn.
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle() && BattleMediator::Instance(); }, 600));
  arena::server::BattleRoom* room = arena::server::LocalServerManager::BattleInstance();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(static_cast<arena::server::BattleServerRoom*>(room)->Room().ArenaNumber,
            world::TileWorldView::FightArena(world::CurrentChapter()));
  EXPECT_EQ(world::TileWorldView::Shown(), nullptr);
  EXPECT_EQ(WorldRenderersShown(), std::vector<std::string>{}) << "the world is not drawn under the battle";
  road_testing::BattleByTaps taps(app);
  // Looked at once the player has chosen a first action.
  taps.PlayUntil([&] { return taps.abilitiesTapped > 0; });
  app.Step(30);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-tile-world-fight.png");
  ASSERT_TRUE(taps.PlayToTheEnd()) << taps.abilitiesTapped << " abilities tapped";

  // Its end screen's button: a win leads back to the base, a fall to the title.
  BattleView& battleView = *BattleMediator::Instance()->View();
  ASSERT_TRUE(battleView.ShownEndGameData);
  const auto result = static_cast<GameResult>(battleView.ShownEndGameData->GameEndType);
  SceneObject* leave = nullptr;
  if (result == GameResult::Loss) {
    ASSERT_TRUE(app.StepUntil([&] { return battleView.Shown(battleView.GameOverScreen); }, 300));
    leave = battleView._gameOverScreen->_btn_quit->Object();
  } else {
    EndGameScreen& end = *battleView._endGameScreen;
    ASSERT_TRUE(app.StepUntil(
        [&] { return battleView.Shown(battleView.EndGameScreen) && !end.Counting() && end._btn_quit->Object()->ActiveInHierarchy(); },
        900));
    leave = end._btn_quit->Object();
  }
  TapOn(leave);
  ASSERT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main && MenuManagerMediator::Instance() &&
                                        MenuManagerMediator::Instance()->CurrentMenu(); },
                            900));
  app.Step(30);
  EXPECT_EQ(Current(), result == GameResult::Loss ? Code::TouchScreen : Code::Lobby) << EnumToString(result);
  EXPECT_EQ(world::TileWorldView::Shown(), nullptr);
  EXPECT_EQ(WorldRenderersShown(), std::vector<std::string>{}) << "back on the base, nothing of the world is drawn";
}

}  // namespace
