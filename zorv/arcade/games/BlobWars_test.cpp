// Blob wars: the kinds' damage circle, poison, the red ray, the bases and the spawn rhythm.
#include <gtest/gtest.h>

#include "foundation/SpriteAlternator.h"
#include "zorv/arcade/games/ArcadeTestSupport.h"
#include "zorv/arcade/games/BlobWarsMiniGame.h"
#include "zorv/play/SceneHelpers.h"

using namespace platform;
using Kind = BlobWars_Target::BlobWarsTargetType;
using Facing = BlobWars_Target::BlobDirection;
using SpawnState = MiniGameSpawnPoint::SpawnPointState;

namespace {

// Each test builds its own Field, so no blobs, timers or scores carry over between tests. Open may
// leave game null, which is why the tests assert on it before calling Place, which dereferences
// it.
struct Field {
  ArcadeScene scene;
  BlobWars_MiniGame* game = nullptr;
  Field() { game = scene.Open<BlobWars_MiniGame>(MiniGameType::BlobWars); }
  // A still blob on the field.
  BlobWars_Target* Place(Kind kind, int team, Vector2 at, Facing facing) {
    BlobWars_Target* b = game->GenerateNewBlob();
    b->Object()->SetPosition({at.x, at.y, 0});
    b->Init(facing, game, kind, team);
    // All placed blobs are given lane 1, whatever height they stand at; the tests tell them apart
    // by position.
    b->SpawnAt(at, 1);
    b->UpdateFacingDirection(facing);
    // Pausing comes last, after the blob is fully set up. A test that wants the blob to act clears
    // the flag itself and then calls Step or runs the scene.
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
  // The defender comes first in both Case and Factor, so {blue, green, 2} reads as blue taking
  // double damage from green. Green beats blue, red beats green and blue beats red. A base, kind
  // Player, takes the plain factor of 1.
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
  // The default DMG of 10 times the factor 0.5 gives 5, and 30 - 5 leaves 25.
  EXPECT_EQ(green->HP, 25);  // blue against green: 5
  green->CurrentTarget = blue;
  green->HitTarget();
  EXPECT_EQ(blue->HP, 10);  // green against blue: 20, and poisoned
  ASSERT_EQ(blue->Effects.size(), 1u);
  // The first hit left 10 HP and the next also costs 20, so without this refill the blob would die
  // before the renewal could be checked.
  blue->HP = 30;
  green->HitTarget();  // renews the poison, no second one
  EXPECT_EQ(blue->Effects.size(), 1u);
  blue->HP = 30;
  // Setting both clocks by hand gives the poison a known start, so the number of ticks below is
  // exact.
  blue->Effects.front()->effectTime = 5;
  blue->Effects.front()->timer = 0;
  blue->isPaused = false;
  // A long wait keeps the unpaused blob from walking or striking back while its effects run.
  blue->Action = BlobWars_Target::TargetAction::Waiting;
  blue->waitTimer = 100;
  // 24 steps of 0.25 are 6 s, one more than the effect lasts. That last second shows that the
  // damage stops at 5 ticks, 30 - 5 * 2 = 20, and that the effect is dropped from the list.
  for (int i = 0; i < 24; ++i) blue->Step(0.25f);
  EXPECT_EQ(blue->HP, 20);  // 2 a second for 5 s
  EXPECT_TRUE(blue->Effects.empty());
  // Poison on a red blob shows "+0" and does nothing.
  BlobWars_Target* red = f.Place(Kind::Blob_2_Red, 0, {0, -1.5f}, Facing::Right);
  red->AddEffect(BlobWars_MiniGame::Poison);
  red->isPaused = false;
  red->Action = BlobWars_Target::TargetAction::Waiting;
  red->waitTimer = 100;
  // Four quarter steps make one effect_interval, enough for a single tick.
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
  // The frames let the physics take in the freshly placed colliders before the ray looks for them.
  f.scene.app.Step(2);
  red->CurrentTarget = enemy;
  red->HitTarget();
  EXPECT_EQ(enemy->HP, 10);        // red beats green: 20
  // The enemy at -1.2 stands nearer to the red blob than the friend at -0.8, so this hit also
  // shows that the ray goes on through the first blob it meets.
  EXPECT_EQ(friendAhead->HP, 25);  // red against blue: 5
  // One blob stands 1 unit behind the shooter, the other 3.5 units ahead and out of reach; both
  // keep their full HP.
  EXPECT_EQ(behind->HP, 30);
  EXPECT_EQ(farAway->HP, 30);
}

TEST(BlobWars, TheFourthBlobAtTheOpponentsBaseWins) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  ASSERT_EQ(f.game->Bases.size(), 2u);
  BlobWarsPlayer* theirs = f.game->Bases[1];
  // A base starts with 4 HP and loses one per call, so three calls leave 1 and the game is still
  // open.
  for (int i = 0; i < 3; ++i) theirs->ReceiveDamage();
  EXPECT_FALSE(f.game->IsWin);
  theirs->ReceiveDamage();
  EXPECT_TRUE(f.game->IsWin);
  EXPECT_EQ(*f.game->EndGameData, (std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 10}}));
  // A further hit on a fallen base must leave HP at 0 rather than take it to -1.
  theirs->ReceiveDamage();
  EXPECT_EQ(theirs->HP, 0);
}

TEST(BlobWars, QueuesAndFirstSpawnsComeAfterFiveSeconds) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  // Counts only blobs that are out in a lane: inactive ones, those on display and those without a
  // row are left out.
  auto fielded = [&] {
    int n = 0;
    for (BlobWars_Target* b : f.game->Targets) n += b->Object()->ActiveSelf() && !b->isOnDisplay && b->RowId >= 0;
    return n;
  };
  // 4.8 s and then 5.1 s lie on either side of the 5 s spawn_timer, with room for the length of a
  // frame.
  f.scene.app.StepSeconds(4.8f);
  EXPECT_EQ(fielded(), 0);
  EXPECT_TRUE(f.game->PlayerQueue.empty());
  f.scene.app.StepSeconds(0.3f);
  // One blob from each side.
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

TEST(BlobWars, TheLaneStartsShowTheChosenLanes) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  // The first three points are the player's lane starts in row order, the last three the
  // opponent's.
  ASSERT_EQ(f.game->SpawnPoints.size(), 6u);
  f.scene.app.Step();
  EXPECT_EQ(f.game->CurrentPlayerRowId, 1);
  const SpawnState middle[] = {SpawnState::Default, SpawnState::Selected, SpawnState::Default};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(f.game->SpawnPoints[i]->State(), middle[i]) << i;
  ASSERT_NE(f.game->SpawnPoints[1]->_path.Get(), nullptr);
  EXPECT_EQ(f.game->SpawnPoints[1]->_path->State(), MiniGamePath::PathState::Selected);
  // The state follows at the end of the frame; a release far away clears all three.
  f.game->OnPointerUp(f.game->SpawnPoints[2]->Position);
  // Read before a frame has run, the point still has its old state.
  EXPECT_EQ(f.game->SpawnPoints[2]->State(), SpawnState::Default);
  f.scene.app.Step();
  EXPECT_EQ(f.game->SpawnPoints[2]->State(), SpawnState::Selected);
  EXPECT_EQ(f.game->SpawnPoints[1]->State(), SpawnState::Default);
  f.game->OnPointerUp({0, 4});
  f.scene.app.Step();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(f.game->SpawnPoints[i]->State(), SpawnState::Default) << i;
  // Clearing the marks does not clear the choice: the row stays at 2, the last lane start released
  // on.
  EXPECT_EQ(f.game->CurrentPlayerRowId, 2);
  // The opponent's next lane start is marked.
  f.game->UpdateNextOpponentSpawnLocation();
  f.scene.app.Step();
  int marked = 0;
  for (size_t i = 3; i < 6; ++i) {
    // Comparing with OpponentSpawnPoint lets the check hold whichever lane the game picks.
    const bool chosen = f.game->SpawnPoints[i] == f.game->OpponentSpawnPoint;
    EXPECT_EQ(f.game->SpawnPoints[i]->State(), chosen ? SpawnState::Selected : SpawnState::Default) << i;
    marked += chosen;
  }
  // If OpponentSpawnPoint were null, the loop would pass with all three points at Default; the
  // count rules that out.
  EXPECT_EQ(marked, 1);
}

TEST(BlobWars, TappingAQueueBlobPlacesBothMarkersOnIt) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  ASSERT_NE(f.game->UnitSelector, nullptr);
  ASSERT_NE(f.game->SpawnTimer, nullptr);
  EXPECT_FALSE(f.game->UnitSelector->Object()->ActiveSelf());
  EXPECT_FALSE(f.game->SpawnTimer->Object()->ActiveSelf());
  f.scene.app.StepSeconds(5.1f);
  ASSERT_EQ(f.game->PlayerQueue.size(), 5u);
  BlobWars_Target* waiting = f.game->PlayerQueue.back();
  f.scene.app.StepSeconds(1);  // the queue has shuffled forward
  const Vector3 at = waiting->Object()->Position();
  // The tap aims half a unit above the blob's position, the same offset UnitCenter uses.
  f.game->OnPointerDown({at.x, at.y + 0.5f});
  EXPECT_EQ(f.game->PlayerSelected, waiting);
  EXPECT_TRUE(f.game->UnitSelector->Object()->ActiveSelf());
  EXPECT_TRUE(f.game->SpawnTimer->Object()->ActiveSelf());
  // The markers go to the blob's own position, not to the tapped point, which is 0.5 higher.
  EXPECT_FLOAT_EQ(f.game->UnitSelector->Object()->Position().x, at.x);
  EXPECT_FLOAT_EQ(f.game->SpawnTimer->Object()->Position().y, at.y);
  // The bar shows a fraction, capped at a full bar, and hides at none.
  SpawnTimerMiniGame* timer = f.game->SpawnTimer;
  const float full = timer->_bar->Object()->LocalScale().x;
  timer->UpdateValue(0.5f);
  EXPECT_TRUE(timer->_bar->Object()->ActiveSelf());
  EXPECT_FLOAT_EQ(timer->_bar->Object()->LocalScale().x, full * 0.5f);
  // Coming after the half-width call, this also shows that the scale is worked out from the
  // remembered full width and not from the current one.
  timer->UpdateValue(3);
  EXPECT_FLOAT_EQ(timer->_bar->Object()->LocalScale().x, full);
  timer->UpdateValue(0);
  EXPECT_FALSE(timer->_bar->Object()->ActiveSelf());
}

TEST(BlobWars, EachKindWearsItsSpriteSetAndPooledBlobsChangeKind) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  f.game->timerPlayer = f.game->timerOpponent = -1000;
  BlobWars_Target* b = f.Place(Kind::Blow_1_Green, 0, {0, 0}, Facing::Right);
  ASSERT_NE(b->Alternator, nullptr);
  struct Case {
    Kind kind;
    int32_t index;
    const char* sprite;
  };
  // The same blob is initialised again for each case. Blue uses index -1, so the step from red to
  // blue must undo an alternate set, and the last case must bring one back.
  for (Case c : {Case{Kind::Blow_1_Green, 0, "Blobs/Blob_Green"}, Case{Kind::Blob_2_Red, 1, "Blobs/Blob_Red"},
                 Case{Kind::Blob_0_Blue, -1, "Blobs/Blob_Blue"}, Case{Kind::Blow_1_Green, 0, "Blobs/Blob_Green"}}) {
    b->Init(Facing::Right, f.game, c.kind, 0);
    f.scene.app.Step();
    EXPECT_EQ(b->Alternator->AlternateIndex(), c.index);
    EXPECT_EQ(b->Picture->GetSprite(), arcade::Picture(c.sprite)) << c.sprite;
  }
}

TEST(BlobWars, TheAttackAnimationLandsTheBlowAndReturnsToIdle) {
  Field f;
  ASSERT_NE(f.game, nullptr);
  f.game->timerPlayer = f.game->timerOpponent = -1000;
  BlobWars_Target* blue = f.Place(Kind::Blob_0_Blue, 0, {0, 0}, Facing::Right);
  BlobWars_Target* red = f.Place(Kind::Blob_2_Red, 1, {0.6f, 0}, Facing::Left);
  ASSERT_NE(blue->Animation, nullptr);
  f.scene.app.Step(2);  // the placing settles while both stand still
  // It looks around, finds the enemy ahead and attacks: the attack state swings for half a second
  // and lands its blow part-way.
  blue->isPaused = false;
  ASSERT_TRUE(f.scene.app.StepUntil([&] { return blue->Animation->IsInState("Attack"); }, 20));
  EXPECT_EQ(blue->CurrentTarget, red);
  // Entering the attack state alone costs the enemy nothing; the damage comes with the blow's
  // event.
  EXPECT_EQ(red->HP, 30);
  ASSERT_TRUE(f.scene.app.StepUntil([&] { return red->HP < 30; }, 40));
  EXPECT_EQ(red->HP, 10);  // blue beats red: 20
  ASSERT_TRUE(f.scene.app.StepUntil([&] { return blue->Animation->IsInState("Idle"); }, 30));
  EXPECT_EQ(blue->State(), BlobWars_Target::TargetState::Idle);
  // The next blow waits for the attack speed.
  f.scene.app.StepSeconds(1);
  // With an _attackSpeed of 2, one second is too soon for another blow. The 1.2 s that follow pass
  // the mark, and a second 20 takes the 10 HP left below zero.
  EXPECT_EQ(red->HP, 10);
  f.scene.app.StepSeconds(1.2f);
  EXPECT_LE(red->HP, 0);
  // A killed blob is switched off, not destroyed, so the pointer can still be read here.
  EXPECT_FALSE(red->Object()->ActiveSelf());
  // The button hook sets the walk state; a finished game stops the animations.
  blue->OnButton();
  EXPECT_EQ(blue->State(), BlobWars_Target::TargetState::Walk);
  EXPECT_TRUE(blue->Animation->GetBool("Walk"));
  // Setting one state must clear the others' booleans in the animator.
  EXPECT_FALSE(blue->Animation->GetBool("Attack"));
  f.game->FinishGame();
  EXPECT_TRUE(blue->isPaused);
  EXPECT_FLOAT_EQ(blue->Animation->speed, 0);
}

}  // namespace
