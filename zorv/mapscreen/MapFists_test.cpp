// The player's fists on the map: a release throws the right fist at the point, a drag carries a
// fist and its end sends both home without a punch; and a picture of a punch for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "zorv/lobby/Boxer_Player_Lobby.h"
#include "zorv/mapscreen/MapFixture.h"
#include "zorv/mapscreen/ZorvWidgets.h"

using namespace platform;
using St = Boxer_Player::PlayerBoxerState;

namespace {

Vector2 World(MapArea& area, Vector2 px) {
  const Vector3 w = area.tap->GetEventWorldMapPosition(px);
  return {w.x, w.y};
}

TEST(MapFists, ReleasesPunchAndDragsCarryAFist) {
  MapArea area;
  ASSERT_TRUE(area.OpenMap());
  Boxer_Player_Lobby* fists = Boxer_Player_Lobby::Instance();
  ASSERT_NE(fists, nullptr);
  EXPECT_TRUE(fists->Object()->ActiveInHierarchy());
  area.app->Drag({700, 300}, {760, 420}, 12);
  EXPECT_EQ(fists->State(), St::Idle);
  EXPECT_FLOAT_EQ(fists->_leftHand->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(fists->_rightHand->LocalPosition().y, 0);
  const Vector2 at{1500, 700};
  area.app->Tap(at);
  EXPECT_EQ(fists->State(), St::Punching);
  EXPECT_EQ(fists->PlayerDirection, Direction::Right);
  const Vector2 world = World(area, at);
  const Vector3 fist = fists->_rightHand->Position();
  EXPECT_NEAR(fist.x, world.x, 0.2f);
  EXPECT_NEAR(fist.y, world.y, 0.2f);
  // The punch ends on this screen: the fist comes home and the fists stand idle.
  area.app->StepSeconds(Boxer_Player_Lobby::PunchSeconds + 0.1f);
  EXPECT_EQ(fists->State(), St::Idle);
  EXPECT_FLOAT_EQ(fists->_rightHand->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(fists->_rightHand->LocalPosition().y, 0);
}

TEST(MapScreenShots, TheFistsMidPunch) {
  MapArea area;
  area.app->BuildScene([&](Scene&) { CreateZorvHud(SceneObject::Find("MainCanvas")); }, "Hud");
  area.app->Step();
  ASSERT_TRUE(area.OpenMap());
  area.app->Step(3);
  area.app->Tap({1300, 640});
  area.app->Step(4);
  ASSERT_NE(Boxer_Player_Lobby::Instance(), nullptr);
  EXPECT_EQ(Boxer_Player_Lobby::Instance()->State(), St::Punching);
  const std::string path = platform::testing::OutputDir() + "/zorv-map-fists-punch.png";
  std::remove(path.c_str());
  EXPECT_TRUE(area.app->Screenshot(path));
  area.app->Step();
  EXPECT_GT(platform::testing::DistinctColours(path), 16u) << path;
}

}  // namespace
