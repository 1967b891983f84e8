// The tap-tap dummy's taps throw the player's screen fists at the tapped point, hit or miss.
#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"

#include "zorv/hubscreens/HubFixture.h"
#include "zorv/hubscreens/TapTapMiniGame.h"
#include "zorv/lobby/Boxer_Player_Lobby.h"

using namespace platform;
using St = Boxer_Player::PlayerBoxerState;

namespace {

// The tap sequence covers both outcomes: one point inside the head's bounds, then one well away
// from its centre.
TEST(TapTapFists, EveryTapThrowsAFistAtThePoint) {
  HubArea area;
  auto* screen = area.Enter<MiniGame_TapTap>(NodeType::Dummy);
  ASSERT_NE(screen, nullptr);
  Boxer_Player_Lobby* fists = Boxer_Player_Lobby::Instance();
  ASSERT_NE(fists, nullptr);
  EXPECT_TRUE(fists->Object()->ActiveInHierarchy());
  // StartTimer runs 3.15 seconds after the game starts, so this step ends just after it; before
  // that a tap returns early and throws nothing.
  area.app->StepSeconds(3.25f);
  ASSERT_TRUE(screen->IsActive());
  const Vector2 head = screen->_headCollider->Bounds().Center();
  screen->OnPointerDown(head);
  EXPECT_EQ(fists->State(), St::Punching);
  // A point level with or left of the fists' own x belongs to the left hand, otherwise to the
  // right one.
  SceneObject* fist = head.x <= fists->Object()->Position().x ? fists->_leftHand : fists->_rightHand;
  EXPECT_NEAR(fist->Position().x, head.x, 1e-3f);
  EXPECT_NEAR(fist->Position().y, head.y, 1e-3f);
  const Vector2 beside{head.x + 7, head.y + 3};
  screen->OnPointerDown(beside);
  EXPECT_EQ(fists->PlayerDirection, Direction::Right);
  EXPECT_NEAR(fists->_rightHand->Position().x, beside.x, 1e-3f);
}

}  // namespace
