// The screens only the debug test switch reaches: castle defence and the space ship.
#include <gtest/gtest.h>

#include "zorv/arcade/games/ArcadeTestSupport.h"
#include "zorv/arcade/games/CastleDefenseMiniGame.h"
#include "zorv/arcade/games/SpaceShipMiniGame.h"

using namespace platform;
using Kind = Target_CastleDefense::CastleTargetType;

namespace {

TEST(CastleDefense, AShotHitsTheFirstEnemyOnItsLine) {
  ArcadeScene scene;
  auto* game = scene.Open<MiniGame_CastleDefense>(MiniGameType::CastleDefense);
  ASSERT_NE(game, nullptr);
  // The first enemy came at the first active frame.
  int shown = 0;
  for (Target_CastleDefense* t : game->Targets) shown += t->Object()->ActiveSelf();
  EXPECT_GE(shown, 1);
  for (Target_CastleDefense* t : game->Targets) t->Object()->SetActive(false);
  game->timer = -1000;  // no more spawns during the test

  const Vector3 o = game->_rayOrigine->Position();
  Target_CastleDefense* near = game->GetTarget(Kind::Goblin_Berserker);  // armour 3
  near->SpawnAt({o.x + 6, o.y}, 0);
  near->_speed = 0;
  Target_CastleDefense* far = game->GetTarget(Kind::Blob);
  far->SpawnAt({o.x + 9, o.y}, 0);
  far->_speed = 0;
  scene.app.Step(2);
  game->OnPointerDown({o.x + 12, o.y});
  EXPECT_FLOAT_EQ(near->HP, 9);  // damage 1 against armour 3 still takes 1
  EXPECT_FLOAT_EQ(far->HP, 10);
  EXPECT_NEAR(game->LastShotEnd.x, o.x + 5.6f, 0.05f);  // the ray ends on the enemy
  for (int i = 0; i < 9; ++i) {
    scene.app.Step(1);
    game->OnPointerDown({o.x + 12, o.y});
  }
  EXPECT_FALSE(near->Object()->ActiveSelf());
  Target_CastleDefense* coin = nullptr;
  for (Target_CastleDefense* t : game->Targets)
    if (t->Type() == Kind::Coin && t->Object()->ActiveSelf()) coin = t;
  ASSERT_NE(coin, nullptr);  // the defeated enemy left a coin
  EXPECT_NEAR(coin->Object()->Position().x, o.x + 6, 0.05f);
  coin->_speed = 0;
  // A shot through the coin collects it and draws nothing, the blob behind is untouched.
  scene.app.Step(2);
  game->LastShotEnd = {};
  game->OnPointerDown({o.x + 12, o.y});
  EXPECT_FALSE(coin->Object()->ActiveSelf());
  EXPECT_FLOAT_EQ(far->HP, 10);
  EXPECT_EQ(game->LastShotEnd, (Vector2{}));
  // A shot that meets nothing draws a ray 50 units long.
  game->OnPointerDown({o.x, o.y + 10});
  EXPECT_NEAR(game->LastShotEnd.y, o.y + 50, 1e-3f);
}

TEST(CastleDefense, EnemiesWalkToTheCastleAndAttackOnCooldown) {
  ArcadeScene scene;
  auto* game = scene.Open<MiniGame_CastleDefense>(MiniGameType::CastleDefense);
  ASSERT_NE(game, nullptr);
  for (Target_CastleDefense* t : game->Targets) t->Object()->SetActive(false);
  game->timer = -1000;
  Target_CastleDefense* walker = game->GetTarget(Kind::Goblin_Warrior);
  walker->SpawnAt({2, -2}, 0);
  walker->_speed = 4;
  ASSERT_TRUE(scene.app.StepUntil([&] { return walker->positionReached; }, 300));
  EXPECT_NEAR(walker->Object()->LocalPosition().x, walker->xMin, 1e-4f);
  using S = Target_CastleDefense::TargetState;
  ASSERT_TRUE(scene.app.StepUntil([&] { return walker->attackTimer > 0 && walker->State() == S::Idle; }, 120));
  // The next blow comes when the cooldown has run out.
  ASSERT_TRUE(scene.app.StepUntil([&] { return walker->State() == S::Attack; }, 240));
  EXPECT_LE(walker->attackTimer, 0);
}

TEST(SpaceShip, TheAngleBackIsTheShortWay) {
  struct Case {
    float original, current, d;
  };
  for (Case c : {Case{0, 190, 170}, Case{0, 10, -10}, Case{0, -10, 10}, Case{0, 180, 180}, Case{90, 0, 90}})
    EXPECT_FLOAT_EQ(SpaceShip::AngleDifference(c.original, c.current), c.d) << c.current;
}

TEST(SpaceShip, ThrustPushesAndTurnsAndTheShipStraightensItself) {
  ArcadeScene scene;
  auto* game = scene.Open<MiniGame_SpaceShip>(MiniGameType::Space_Ship);
  ASSERT_NE(game, nullptr);
  ASSERT_NE(game->Ship, nullptr);
  SpaceShip& ship = *game->Ship;
  // Turned before any thrust: no straightening.
  ship.Object()->GetTransform().localRotation = 30;
  EXPECT_FLOAT_EQ(ship.StabilizeRotation(0.1f), 0);
  ship.Object()->GetTransform().localRotation = 0;
  scene.app.Step(1);
  // Main thrust pushes along the ship's up.
  ship.ApplyForceUp();
  scene.app.StepSeconds(0.5f);
  EXPECT_GT(ship._body->Velocity().y, 0.1f);
  EXPECT_NEAR(ship._body->Velocity().x, 0, 1e-3f);
  EXPECT_FALSE(ship.isStabilized);
  // A side thrust turns the ship; with the side thruster on, no straightening torque.
  ship.onLeft = true;
  EXPECT_FLOAT_EQ(ship.StabilizeRotation(0.1f), 0);
  for (int i = 0; i < 20; ++i) {
    ship.ApplyLeftForce();
    scene.app.Step(1);
  }
  ship.onLeft = false;
  EXPECT_GT(std::fabs(ship._body->AngularVelocity()), 1.f);
  // Turned 190 degrees from the start: the torque turns it back the short way.
  ship.Object()->GetTransform().localRotation = ship.originalZAngle + 190;
  EXPECT_FLOAT_EQ(ship.StabilizeRotation(0.1f), 0.1f * 5 * 170);
  ship.Object()->GetTransform().localRotation = ship.originalZAngle + 20;
  EXPECT_FLOAT_EQ(ship.StabilizeRotation(0.1f), 0.1f * 5 * -20);
}

}  // namespace
