// The tile world's debug labels by input alone, at 1920x1080: in a developer run every tile on the
// screen carries its centre, row and column, and the labels follow the view as the walker goes; a
// normal run's world carries none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "arena/client/shell/RoadFixture.h"
#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/world/tileworld/WalkByTaps.h"
#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "arena/client/world/tileworld/WorldTileLabels.h"
#include "arena/data/MapGenerator.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace {

class TileLabelsRoadTest : public road_testing::TitleRoadTest {
 protected:
  // A new player's road into the world by taps.
  world::TileWorldView* EnterTheWorld(const std::string& email) {
    app.Seed(11);
    MakeAccountByTaps(email, "secret-word");
    CreateWarriorByTaps("Labeller");
    CloseLobbyGreetings();
    TapAt("LandingLobby/RoadWorld");
    app.Step(4);
    return world::TileWorldView::Shown();
  }
  static std::vector<platform::WorldText*> LabelsShown(world::TileWorldView& view) {
    std::vector<platform::WorldText*> shown;
    for (auto* label : view.Stage->GetComponentsInChildren<world::WorldTileLabel>(false))
      if (auto* text = label->GetComponent<platform::WorldText>(); text && text->Enabled()) shown.push_back(text);
    return shown;
  }
  static std::string Expected(const MapGenerator::TileNode& t) {
    char text[96];
    std::snprintf(text, sizeof text, "Pos: (%g, %g)\nRow: %d\nCol: %d", t.Center.x, t.Center.y, t.RowId, t.ColId);
    return text;
  }
  // Every tile whose centre the world's picture shows carries a label naming that tile, on it.
  static void EveryTileInViewIsLabelled(world::TileWorldView& view) {
    Camera* camera = world::WorldCameraController::Camera();
    ASSERT_NE(camera, nullptr);
    std::map<const MapGenerator::TileNode*, std::string> labelled;
    for (platform::WorldText* text : LabelsShown(view)) {
      const Vector3 at = text->Object()->Position();
      const MapGenerator::TileNode* t = MapGenerator::GetTileAtPosition(at.x, at.y);
      ASSERT_NE(t, nullptr) << at.x << ", " << at.y;
      EXPECT_FLOAT_EQ(at.x, t->Center.x);
      EXPECT_FLOAT_EQ(at.y, t->Center.y);
      EXPECT_TRUE(labelled.emplace(t, text->Text()).second) << "one label per tile: " << text->Text();
    }
    int inView = 0;
    for (const MapGenerator::TileNode& t : MapGenerator::RoomTiles().nodes) {
      const Vector3 s = camera->WorldToScreenPoint({t.Center.x, t.Center.y, 0});
      if (s.x < 0 || s.y < 0 || s.x > 1920 || s.y > 1080) continue;
      ++inView;
      auto it = labelled.find(&t);
      ASSERT_NE(it, labelled.end()) << "no label on the tile at " << t.Center.x << ", " << t.Center.y;
      EXPECT_EQ(it->second, Expected(t));
    }
    EXPECT_GT(inView, 200);
    // Only the view and one ring around it hold labels, not the whole world.
    EXPECT_LT(labelled.size(), MapGenerator::RoomTiles().nodes.size() / 4);
  }
};

TEST_F(TileLabelsRoadTest, ADeveloperRunLabelsTheTilesInViewAsTheWalkerGoes) {
  world::TileWorldView* view = EnterTheWorld("labels@example.com");
  ASSERT_NE(view, nullptr);
  ASSERT_NO_FATAL_FAILURE(EveryTileInViewIsLabelled(*view));
  world::CharacterController& walker = *view->Walker.Get();
  const Vector2 feet = walker.LatestPosition().XY();
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-tile-world-labels.png");

  // A walk to the far end of the largest ground area by taps: the view moves and its tiles are labelled.
  const std::vector<MapGenerator::TileNode*> area = view->Grid->MapGenerator->LargestGroundArea();
  ASSERT_FALSE(area.empty());
  const MapGenerator::TileNode* far = area.front();
  for (const MapGenerator::TileNode* t : area)
    if (Vector2::Distance(t->Center, feet) > Vector2::Distance(far->Center, feet)) far = t;
  ASSERT_GT(Vector2::Distance(far->Center, feet), 8.f);
  Camera* camera = world::WorldCameraController::Camera();
  const Vector3 before = camera->Object()->Position();
  auto tap = [&](Vector2 p) {
    const Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
    if (s.x < 1 || s.y < 1 || s.x > 1919 || s.y > 1079) return false;
    if (Graphic* hit = EventSystem::Raycast({s.x, s.y}); !hit || hit->Object()->Name() != "WorldPicture") return false;
    app.Tap({s.x, s.y});
    return true;
  };
  EXPECT_TRUE(world::WalkByTaps(app, walker, far, tap));
  app.Step(60);  // the camera settles on the walker
  EXPECT_GT(Vector3::Distance(camera->Object()->Position(), before), 4.f) << "the view moved";
  ASSERT_NO_FATAL_FAILURE(EveryTileInViewIsLabelled(*view));
}

TEST_F(TileLabelsRoadTest, ANormalRunsWorldCarriesNoLabels) {
  Log::SetDebugBuild(false);
  world::TileWorldView* view = EnterTheWorld("plain@example.com");
  ASSERT_NE(view, nullptr);
  app.Step(10);
  EXPECT_TRUE(view->Stage->GetComponentsInChildren<world::WorldTileLabel>(true).empty());
  EXPECT_EQ(view->Grid->GetComponent<world::WorldTileLabels>(), nullptr);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-tile-world-plain.png");
}

}  // namespace
