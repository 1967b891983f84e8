// Blob wars: the kinds' damage circle, poison, the red ray, the bases and the spawn rhythm.
#include <gtest/gtest.h>

#include "zorv/arcade/games/ArcadeTestSupport.h"
#include "zorv/arcade/games/BlobWarsMiniGame.h"

using namespace platform;
using Kind = BlobWars_Target::BlobWarsTargetType;
using Facing = BlobWars_Target::BlobDirection;

namespace {

struct Field {
  ArcadeScene scene;
  BlobWars_MiniGame* game = nullptr;
  Field() { game = scene.Open<BlobWars_MiniGame>(MiniGameType::BlobWars); }
  // A still blob on the field.
  BlobWars_Target* Place(Kind kind, int team, Vector2 at, Facing facing) {
    BlobWars_Target* b = game->GenerateNewBlob();
    b->Object()->SetPosition({at.x, at.y, 0});
    b->Init(facing, game, kind, team);
    b->SpawnAt(at, 1);
    b->UpdateFacingDirection(facing);
    b->isPaused = true;
    game->Targets.push_back(b);
    return b;
  }
};

TEST(BlobWars, KindsBeatEachOtherInACircle) {
  struct Case {
    Kind defender, attacker;
    float factor;
  };
  for (Case c : {Case{Kind::Blob_0_Blue, Kind::Blob_0_Blue, 1}, Case{Kind::Blob_0_Blue, Kind::Blow_1_Green, 2},
                 Case{Kind::Blob_0_Blue, Kind::Blob_2_Red, 0.5f}, Case{Kind::Blow_1_Green, Kind::Blob_0_Blue, 0.5f},
                 Case{Kind::Blow_1_Green, Kind::Blob_2_Red, 2}, Case{Kind::Blob_2_Red, Kind::Blob_0_Blue, 2},
                 Case{Kind::Blob_2_Red, Kind::Blow_1_Green, 0.5f}, Case{Kind::Player, Kind::Blob_2_Red, 1}})
    EXPECT_FLOAT_EQ(BlobWars_Target::Factor(c.defender, c.attacker), c.factor);
}

TEST(BlobWars, HitsScaleByKindAndGreenPoisons) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  f.game->timerPlayer = f.game->timerOpponent = -1000;  // no spawns
  BlobWars_Target* blue = f.Place(Kind::Blob_0_Blue, 0, {0, 0}, Facing::Right);
  BlobWars_Target* green = f.Place(Kind::Blow_1_Green, 1, {0.8f, 0}, Facing::Left);
  blue->CurrentTarget = green;
  blue->HitTarget();
  EXPECT_EQ(green->HP, 25);  // blue against green: 5
  green->CurrentTarget = blue;
  green->HitTarget();
  EXPECT_EQ(blue->HP, 10);  // green against blue: 20, and poisoned
  ASSERT_EQ(blue->Effects.size(), 1u);
  blue->HP = 30;
  green->HitTarget();  // renews the poison, no second one
  EXPECT_EQ(blue->Effects.size(), 1u);
  blue->HP = 30;
  blue->Effects.front()->effectTime = 5;
  blue->Effects.front()->timer = 0;
  blue->isPaused = false;
  blue->Action = BlobWars_Target::TargetAction::Waiting;
  blue->waitTimer = 100;
  for (int i = 0; i < 24; ++i) blue->Step(0.25f);
  EXPECT_EQ(blue->HP, 20);  // 2 a second for 5 s
  EXPECT_TRUE(blue->Effects.empty());
  // Poison on a red blob shows "+0" and does nothing.
  BlobWars_Target* red = f.Place(Kind::Blob_2_Red, 0, {0, -1.5f}, Facing::Right);
  red->AddEffect(BlobWars_MiniGame::Poison);
  red->isPaused = false;
  red->Action = BlobWars_Target::TargetAction::Waiting;
  red->waitTimer = 100;
  for (int i = 0; i < 4; ++i) red->Step(0.25f);
  EXPECT_EQ(red->HP, 30);
  ASSERT_FALSE(red->DamageTexts.empty());
  EXPECT_EQ(red->DamageTexts.back(), "+0");
}

TEST(BlobWars, TheRedRayHitsEveryBlobInFrontFriendsToo) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  f.game->timerPlayer = f.game->timerOpponent = -1000;
  BlobWars_Target* red = f.Place(Kind::Blob_2_Red, 0, {-2, 1.5f}, Facing::Right);
  BlobWars_Target* friendAhead = f.Place(Kind::Blob_0_Blue, 0, {-0.8f, 1.5f}, Facing::Right);
  BlobWars_Target* enemy = f.Place(Kind::Blow_1_Green, 1, {-1.2f, 1.5f}, Facing::Left);
  BlobWars_Target* behind = f.Place(Kind::Blow_1_Green, 1, {-3, 1.5f}, Facing::Left);
  BlobWars_Target* farAway = f.Place(Kind::Blow_1_Green, 1, {1.5f, 1.5f}, Facing::Left);
  f.scene.app.Step(2);
  red->CurrentTarget = enemy;
  red->HitTarget();
  EXPECT_EQ(enemy->HP, 10);        // red beats green: 20
  EXPECT_EQ(friendAhead->HP, 25);  // red against blue: 5
  EXPECT_EQ(behind->HP, 30);
  EXPECT_EQ(farAway->HP, 30);
}

TEST(BlobWars, TheFourthBlobAtTheOpponentsBaseWins) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  ASSERT_EQ(f.game->Bases.size(), 2u);
  BlobWarsPlayer* theirs = f.game->Bases[1];
  for (int i = 0; i < 3; ++i) theirs->ReceiveDamage();
  EXPECT_FALSE(f.game->IsWin);
  theirs->ReceiveDamage();
  EXPECT_TRUE(f.game->IsWin);
  EXPECT_EQ(*f.game->EndGameData, (std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 10}}));
  theirs->ReceiveDamage();
  EXPECT_EQ(theirs->HP, 0);
}

TEST(BlobWars, QueuesAndFirstSpawnsComeAfterFiveSeconds) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  auto fielded = [&] {
    int n = 0;
    for (BlobWars_Target* b : f.game->Targets) n += b->Object()->ActiveSelf() && !b->isOnDisplay && b->RowId >= 0;
    return n;
  };
  f.scene.app.StepSeconds(4.8f);
  EXPECT_EQ(fielded(), 0);
  EXPECT_TRUE(f.game->PlayerQueue.empty());
  f.scene.app.StepSeconds(0.3f);
  EXPECT_EQ(fielded(), 2);
  EXPECT_EQ(f.game->PlayerQueue.size(), 5u);
  EXPECT_EQ(f.game->OpponentQueue.size(), 5u);
  // A release far from every lane start keeps the lane; near one it moves the flag.
  const int lane = f.game->CurrentPlayerRowId;
  f.game->OnPointerUp({0, 4});
  EXPECT_EQ(f.game->CurrentPlayerRowId, lane);
  f.game->OnPointerUp({-6.2f, 1.5f});
  EXPECT_EQ(f.game->CurrentPlayerRowId, 0);
}

}  // namespace
