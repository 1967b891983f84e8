// The piano, the flapping game and arm wrestling: their rules, and each screen played headless.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "zorv/arcade/games/ArcadeTestSupport.h"
#include "zorv/arcade/games/ArmWrestlingMiniGame.h"
#include "zorv/arcade/games/FlappingMiniGame.h"
#include "zorv/arcade/games/PianoMiniGame.h"

using namespace platform;

namespace {

// The expected countdown is 5 seconds up to five notes and 9 up to ten. The cases beyond that fit
// 10 seconds plus half a second per note: 11 notes give 15.5 and 12 give 16.
TEST(Piano, CountdownAndGoldFollowTheTuneAndTheScore) {
  struct Case {
    size_t notes;
    float seconds;
  };
  for (Case c : {Case{3, 5}, Case{5, 5}, Case{6, 9}, Case{10, 9}, Case{11, 15.5f}, Case{12, 16}})
    EXPECT_FLOAT_EQ(PianoMiniGame::CountdownFor(c.notes), c.seconds) << c.notes;
  // Gold grows with the square of the score: 2 points give 20, 4 give 80 and 10 give 500.
  for (int32_t s : {0, 1, 2, 4, 7, 10}) EXPECT_EQ(PianoMiniGame::GoldFor(s), 5 * s * s) << s;
  EXPECT_EQ(PianoMiniGame::GetGoldPerScore(0), 0);
}

TEST(Piano, ToneSamplesFollowTheFormulaAndAreMadeOncePerVolume) {
  VolumeCurve curve;
  const std::vector<float> s = PianoNote::Synthesise(220.f, 0.8f, curve);
  // Three seconds at 44100 samples a second.
  ASSERT_EQ(s.size(), 132300u);
  for (size_t i : {size_t{0}, size_t{100}, size_t{4410}, size_t{70000}}) {
    // Computed in double because the phase grows to about 2194 radians at sample 70000, where
    // float would lose precision that the sine needs.
    const double phase = 2 * std::numbers::pi * 220.0 / 44100.0 * static_cast<double>(i);
    // Sine times volume times a fixed 0.65 times the fade curve, which is read over the share of
    // the three seconds gone: sample 70000 is at about 0.53.
    const float expected = static_cast<float>(std::sin(phase)) * 0.8f * 0.65f *
                           curve.Evaluate(static_cast<float>(i) / 44100.f / 3.f);
    EXPECT_NEAR(s[i], expected, 2e-4f) << i;
  }
  ArcadeScene scene;
  auto* game = scene.Open<PianoMiniGame>(MiniGameType::Piano);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->_notes.size(), 4u);
  const float expected[] = {174.61f, 196.f, 220.f, 246.94f};
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(game->_notes[i]->Frequency, expected[i]);
  PianoNote* key = game->_notes[2];
  auto first = key->ToneFor(0.5f);
  EXPECT_EQ(key->ToneFor(0.5f), first);
  EXPECT_NE(key->ToneFor(1.f), first);
  // Three requests with two different volumes leave two stored tones, so the repeated request made
  // none.
  EXPECT_EQ(key->CachedTones(), 2u);
  EXPECT_NEAR(first->Length(), 3.f, 1e-3f);
  EXPECT_FALSE(game->IsZorv);  // keys speak only on phones
  EXPECT_EQ(key->Label->Text(), "A");
}

TEST(Piano, ATuneRepeatedScoresAndGrowsAndAWrongKeyLoses) {
  ArcadeScene scene;
  auto* game = scene.Open<PianoMiniGame>(MiniGameType::Piano);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->NotesList.size(), 3u);
  // Taps during the demonstration count for nothing.
  auto tap = [&](size_t key) {
    // Taps go through the pointer handlers at the key's own position, so the hit test of the keys
    // is covered too.
    const Vector3 at = game->_notes[key]->Object()->Position();
    game->OnPointerDown({at.x, at.y});
    game->OnPointerUp({at.x, at.y});
  };
  tap(0);
  EXPECT_TRUE(game->PlayerNotes.empty());
  // Idle is the state in which the player's taps count, so each round has to wait for it after the
  // demonstration.
  ASSERT_TRUE(scene.app.StepUntil([&] { return game->State() == PianoMiniGame::PianoState::Idle; }, 600));
  // The three-note tune gets the 5 seconds that CountdownFor gives; the tolerance allows for
  // frames already gone.
  EXPECT_NEAR(game->RemainingTime(), 5, 0.1f);
  // NoteId serves as the index of the key in _notes.
  for (size_t i = 0; i < 3; ++i) tap(static_cast<size_t>(game->NotesList[i].NoteId));
  EXPECT_EQ(game->Score(), 1);
  EXPECT_EQ(game->NotesList.size(), 4u);
  // Holds for any record of at least 1, so a higher record from before is accepted as well.
  EXPECT_EQ(scene.Records().Piano, std::max(1, scene.Records().Piano));
  // The old notes are shown shorter than the new one.
  ASSERT_TRUE(scene.app.StepUntil([&] { return game->State() == PianoMiniGame::PianoState::Playing; }, 200));
  EXPECT_NEAR(game->NotesList[0].CurrentLife, 0.28f, 0.05f);
  ASSERT_TRUE(scene.app.StepUntil([&] { return game->State() == PianoMiniGame::PianoState::Idle; }, 600));
  // The added note counts as new only until its first demonstration is over.
  EXPECT_FALSE(game->NotesList[3].IsNew);
  const int32_t first = game->NotesList[0].NoteId;
  // The next key, wrapping from the last to the first, is wrong whatever the tune starts with.
  tap(static_cast<size_t>((first + 1) % 4));
  EXPECT_FALSE(game->IsWin);
  EXPECT_FALSE(game->IsActive());
  // A loss still pays for the points made: 5 * 1 * 1.
  EXPECT_EQ(*game->EndGameData, (std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 5}}));
}

TEST(Piano, TenPointsWin) {
  ArcadeScene scene;
  auto* game = scene.Open<PianoMiniGame>(MiniGameType::Piano);
  ASSERT_NE(game, nullptr);
  // Setting the score directly reaches the winning limit without playing ten rounds.
  game->SetScore(10);
  EXPECT_TRUE(game->IsWin);
  EXPECT_EQ(game->State(), PianoMiniGame::PianoState::Finished);
  EXPECT_EQ((*game->EndGameData)[0], (MiniGameEndData{ZorvAttribute::Gold, 500}));
  EXPECT_EQ(scene.Records().Piano, 10);
}

TEST(Flapping, FlightKinematics) {
  ArcadeScene scene;
  auto* game = scene.Open<FlappyBat_MiniGame>(MiniGameType::FlappyBat);
  ASSERT_NE(game, nullptr);
  FlappyBat_Player& body = *game->Player;
  body.LatestPosition = {0, 0};
  body.Flap();
  // A flap from rest gives an upward speed of 9.
  EXPECT_FLOAT_EQ(body.speedY, 9);
  body.Move(0.5f);
  // 9 - 16 * 0.5 = 1. The position then moves by the new speed, 1 * 0.5 = 0.5; using the old speed
  // would give 4.5.
  EXPECT_FLOAT_EQ(body.speedY, 1);
  EXPECT_FLOAT_EQ(body.LatestPosition.y, 0.5f);
  body.speedY = -79;
  body.Move(1);
  // -79 - 16 would be -95, which the limit cuts to -80.
  EXPECT_FLOAT_EQ(body.speedY, -80);  // never faster than 80 down
  // At the top bound it climbs no further.
  body.LatestPosition = {0, body.topBound};
  body.Flap();
  // Without the bound, the speed of 7.4 left after this step would lift the body by 0.74.
  body.Move(0.1f);
  EXPECT_FLOAT_EQ(body.LatestPosition.y, body.topBound);
  EXPECT_FLOAT_EQ(body.speedY, 0);
  // Resting on the ground it stays.
  body.isStopped = true;
  // A falling speed is set on purpose, to show that the stopped flag and not a zero speed holds
  // the body.
  body.speedY = -3;
  body.LatestPosition = {0, -4};
  body.Move(0.1f);
  EXPECT_FLOAT_EQ(body.LatestPosition.y, -4);
}

TEST(Flapping, RewardsFromScoreAndCoins) {
  for (int32_t s : {0, 9, 10, 29, 30, 39, 40, 80}) EXPECT_EQ(FlappyBat_MiniGame::BonusFor(s), s >= 30 ? 3 : s / 10);
  ArcadeScene scene;
  auto* game = scene.Open<FlappyBat_MiniGame>(MiniGameType::FlappyBat);
  ASSERT_NE(game, nullptr);
  game->RefreshEndResults();
  // With no points and no coins the gold entry is still there, while the experience and coin
  // entries are left out.
  EXPECT_EQ(*game->EndGameData, (std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 0}}));
  for (int i = 0; i < 29; ++i) game->AddPoint();
  EXPECT_FALSE(game->hasTreasure);
  // The 30th point is the one that brings the treasure.
  game->AddPoint();
  EXPECT_TRUE(game->hasTreasure);
  game->AddCoin();
  game->AddCoin();
  game->RefreshEndResults();
  // 30 points pay 3 experience and 300 gold, and two coins pay 2 * 30 = 60.
  EXPECT_EQ(*game->EndGameData, (std::vector<MiniGameEndData>{
                                    {ZorvAttribute::ExpTotal, 3}, {ZorvAttribute::Gold, 300}, {ZorvAttribute::Gold_Bonus, 60}}));
  for (int i = 0; i < 50; ++i) game->AddPoint();
  // The score is now 80, but gold stops growing at 50 points.
  EXPECT_EQ(game->GetGold(), 500);
}

TEST(Flapping, AFallToTheGroundEndsTheGameAndKeepsTheBestScore) {
  ArcadeScene scene;
  scene.Records().Flitterwing = 4;
  auto* game = scene.Open<FlappyBat_MiniGame>(MiniGameType::FlappyBat);
  ASSERT_NE(game, nullptr);
  const float y = game->Player->Object()->Position().y;
  scene.app.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(game->Player->Object()->Position().y, y);  // still until the first tap
  game->OnPointerDown({0, 0});
  // After the single tap nobody keeps the body up, so it has to come down.
  ASSERT_TRUE(scene.app.StepUntil([&] { return !game->Player->isAlive; }, 600));
  EXPECT_TRUE(game->Player->isStopped);
  EXPECT_FALSE(game->IsWin);
  // A crash is not a win, yet it still produces results to pay out.
  ASSERT_TRUE(game->EndGameData.has_value());
  // The stored best of 4 must survive a run that does not beat it.
  EXPECT_EQ(scene.Records().Flitterwing, 4);
}

TEST(Flapping, PassingAColumnScoresAndItsWallsKill) {
  ArcadeScene scene;
  auto* game = scene.Open<FlappyBat_MiniGame>(MiniGameType::FlappyBat);
  ASSERT_NE(game, nullptr);
  FlappyBat_Target* column = game->Mover->Targets[0];
  const Vector3 at = column->Object()->Position();
  // The body held in the gap while a column passes.
  game->GameStarted = true;
  // Without pull or speed the body hangs still, so only the column's movement can cause a score or
  // a crash.
  game->Player->_acc = 0;
  game->Player->speedY = 0;
  game->Player->LatestPosition = {game->Player->LatestPosition.x, at.y - 1};
  // The other targets are sent far to the right, so that just the chosen column reaches the body
  // within the 120 steps.
  for (FlappyBat_Target* t : game->Mover->Targets) t->Object()->SetLocalPosition({40, t->Object()->LocalPosition().y, 0});
  column->Object()->SetLocalPosition({game->Player->LatestPosition.x + 2, at.y, 0});
  ASSERT_TRUE(scene.app.StepUntil([&] { return game->Score == 1; }, 120));
  EXPECT_TRUE(game->Player->isAlive);
  // Then into the lower wall.
  game->Player->LatestPosition = {game->Player->LatestPosition.x, at.y - 4};
  column->Object()->SetLocalPosition({game->Player->LatestPosition.x + 1.5f, at.y, 0});
  ASSERT_TRUE(scene.app.StepUntil([&] { return !game->Player->isAlive; }, 120));
}

struct Arms {
  ArcadeScene scene;
  ArmWrestlerArms* arms = nullptr;
  // Fatal assertions cannot be used in a constructor, so a failed start leaves arms null and each
  // test checks it first.
  Arms() {
    auto* game = scene.Open<MiniGame_ArmWrestling>(MiniGameType::ArmWrestling);
    arms = game ? game->Arms : nullptr;
  }
};

TEST(ArmWrestling, TapsBlocksAndPushesMoveTheBalance) {
  Arms f;
  ASSERT_NE(f.arms, nullptr);
  ArmWrestlerArms& a = *f.arms;
  using S = ArmWrestlerArms::WrestlerState;
  struct Case {
    float adjust;
    S opponent;
    float opponentStamina;
    float balanceChange;
    float staminaCost;
  };
  // A lower value favours the player. A tap at adjust 1 moves the balance by -0.02 and costs 5
  // stamina, both scaled by adjust. A pushing opponent halves the gain, a blocking one with
  // stamina turns it into a small loss, and one without stamina blocks nothing.
  for (Case c : {Case{0.5f, S::Idle, 100, -0.01f, 2.5f}, Case{2, S::Idle, 100, -0.04f, 10},
                 Case{2, S::Pushing, 100, -0.02f, 10}, Case{1, S::Blocking, 100, 0.0014f, 5},
                 Case{1, S::Blocking, 0, -0.02f, 5}}) {
    // Balance and stamina are reset for each case, so that no case builds on the result of the one
    // before.
    a.value = 0.5f;
    a.valueAdjust = c.adjust;
    a.Player.Stamina = 100;
    a.Opponent.SetState(c.opponent);
    a.Opponent.Stamina = c.opponentStamina;
    a.OnPointerDown();
    a.OnPointerUp();
    EXPECT_NEAR(a.value - 0.5f, c.balanceChange, 1e-5f) << c.adjust << " " << static_cast<int>(c.opponent);
    EXPECT_NEAR(100 - a.Player.Stamina, c.staminaCost, 1e-4f);
  }
  // No stamina: a tap costs and pushes nothing.
  a.value = 0.5f;
  a.Opponent.SetState(S::Idle);
  a.Player.Stamina = 0;
  a.OnPointerDown();
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  // An opponent push is slowed to 4 % by a block with stamina, not without.
  a.OnPointerUp();
  a.valueAdjust = 1;
  a.Opponent.SetState(S::Pushing);
  a.Player.SetState(S::Blocking);
  a.Player.Stamina = 50;
  a.value = 0.5f;
  a.Opponent.UpdateWrestler(1);
  // One second of pushing moves the balance by 0.1, and the block lets 4 % through: 0.004.
  EXPECT_NEAR(a.value, 0.5f + 0.1f * 0.04f, 1e-6f);
  EXPECT_TRUE(a.CameraShaking);
  a.Player.Stamina = 0;
  a.value = 0.5f;
  a.Opponent.UpdateWrestler(1);
  EXPECT_NEAR(a.value, 0.6f, 1e-6f);
  // Stamina rates: pushing -10/s, blocking -5/s, resting +10/s, times the speed factor.
  a.Opponent.Stamina = 50;
  // One second of pushing takes 10 from the 50 stamina set above.
  a.Opponent.UpdateWrestler(1);
  EXPECT_NEAR(a.Opponent.Stamina, 40, 1e-4f);
}

TEST(ArmWrestling, PoseAndOutcome) {
  EXPECT_FLOAT_EQ(ArmWrestlerArms::PoseFor(0.5f), 0.337f);
  // The lower half is a straight line through zero: 0.25 * 0.674 = 0.1685.
  EXPECT_FLOAT_EQ(ArmWrestlerArms::PoseFor(0.25f), 0.1685f);
  EXPECT_NEAR(ArmWrestlerArms::PoseFor(0.9925f), 0.99f, 1e-4f);
  EXPECT_FLOAT_EQ(ArmWrestlerArms::PoseFor(0), 0);
  Arms f;
  ASSERT_NE(f.arms, nullptr);
  auto* game = dynamic_cast<MiniGame_ArmWrestling*>(MiniGameManager::MiniGame());
  const int32_t before = f.scene.Records().ArmWrestler;
  // Zero is the player's end of the balance, and updating the arm position is what notices the
  // win.
  f.arms->value = 0;
  f.arms->UpdateArmPosition();
  EXPECT_TRUE(game->IsWin);
  EXPECT_EQ(f.scene.Records().ArmWrestler, before + 1);
  ASSERT_EQ(game->EndGameData->size(), 1u);
  const MiniGameEndData xp = game->EndGameData->front();
  EXPECT_EQ(xp.Attribute, ZorvAttribute::ExpTotal);
  // The experience is accepted as a range because its exact value is not fixed by this test.
  EXPECT_TRUE(xp.Value >= 1 && xp.Value <= 3);
  f.arms->UpdateArmPosition();  // a second win is ignored
  EXPECT_EQ(f.scene.Records().ArmWrestler, before + 1);
}

TEST(ArmWrestling, TheOpponentNeverPushesThreeTimesInARow) {
  Arms f;
  ASSERT_NE(f.arms, nullptr);
  int run = 0, longest = 0, pushes = 0;
  for (int i = 0; i < 3000; ++i) {
    f.arms->DecideOnNextAction();
    EXPECT_TRUE(f.arms->actionTimer >= 1 && f.arms->actionTimer <= 2);
    const bool push = f.arms->State() == ArmWrestlerArms::WrestlerState::Pushing;
    pushes += push;
    // Anything but a push sets the run back to zero, so longest holds the longest unbroken series.
    run = push ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  // Exactly 2 checks both sides: two pushes in a row do occur, and a third never follows.
  EXPECT_EQ(longest, 2);
  // More than one decision in five must be a push, so the limit is not met by an opponent that
  // hardly attacks.
  EXPECT_GT(pushes, 600);
}

TEST(ArmWrestling, TheBoutStartsAndTheBalanceMovesInPlay) {
  Arms f;
  ASSERT_NE(f.arms, nullptr);
  auto* game = dynamic_cast<MiniGame_ArmWrestling*>(MiniGameManager::MiniGame());
  // The wrestler state stays Null until the bout begins, so leaving it is the sign that taps
  // count.
  ASSERT_TRUE(f.scene.app.StepUntil([&] { return f.arms->State() != ArmWrestlerArms::WrestlerState::Null; }, 300));
  EXPECT_TRUE(game->Opponent->gameStarted);
  EXPECT_GT(f.arms->valueAdjust, 0.5f);
  const float before = f.arms->value;
  game->OnPointerDown({0, 0});
  game->OnPointerUp({0, 0});
  // Only a change is required, since the direction depends on what the opponent is doing: a tap
  // against a block moves the balance the other way.
  EXPECT_NE(f.arms->value, before);
}

}  // namespace
