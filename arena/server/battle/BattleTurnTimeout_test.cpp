// A player's turn online lasts 10 s of game time: then the unit recovers and the turn passes.
// Offline the battle waits for the player however long it takes.
#include <gtest/gtest.h>

#include "arena/server/battle/BattleFixture.h"
#include "arena/server/battle/BattleScreenFake.h"

namespace arena::server::testing {
namespace {

// The negative default means the turn never passed within the frames that were run, which is the
// expected result offline.
struct Turn {
  float secondsUntilPassed = -1;
  bool recovered = false;
};

// Plays one battle in which the fighter never acts, and reports how long its turn lasted and
// whether it recovered.
Turn WaitOutAPlayerTurn(GameType type) {
  // The clock is shared by the whole process, so the second run in a test would otherwise begin at
  // the time the first one ended.
  platform::Time::Reset();
  BattleFixture f(type, 12);
  BattleScreenFake screen;
  PlayerUnitInstance& fighter = f.JoinFighter(ClassType::Warrior);
  // The fighter is far quicker, so its turn comes first.
  fighter.InitiateStats(MakeStats({{StatName::HP_Max, 500}, {StatName::SP_Max, 100}, {StatName::Agility, 500}}));
  UnitInstance& enemy = f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 500}, {StatName::SP_Max, 40}});
  BattleFixture::Learn(enemy, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 1));
  f.room->OnPlayerLoadedBattleScene();
  // Loading the scene can already send snapshots, and they are confirmed before the first tick.
  // The screen was made earlier so that it hears them.
  screen.EndFrame(*f.room);
  Turn turn;
  float waited = 0;
  bool started = false;
  // At 0.5 s a tick, 200 ticks give 100 s, ten times the limit, so an offline wait ends here
  // instead of running forever.
  for (int32_t frame = 0; frame < 200 && f.room->State != BattleState::Finished; ++frame) {
    screen.Frame(*f.room);
    const bool fightersTurn = f.room->BattleController->CurrentTurnCharacterId == fighter.CharacterId;
    if (fightersTurn && f.room->State == BattleState::PlayerTurn) started = true;
    // Counting includes both the tick that first shows the fighter's turn and the one that shows
    // it gone, so the result can run slightly over the real length.
    if (started) waited += 0.5f;
    if (started && !fightersTurn) {
      turn.secondsUntilPassed = waited;
      break;
    }
  }
  for (const BattleMessage& m : screen.stream)
    if (const BattleCharacterData* r = m.BattleInstanceData.Characters.Find(fighter.CharacterId); r && r->Action &&
                                                                                                  r->Action->Name == static_cast<int32_t>(ActionEventName::Recover))
      turn.recovered = true;
  return turn;
}

TEST(BattleTurnTest, AnOnlinePlayerTurnTimesOutAfterTenSecondsAndTheUnitRecovers) {
  const Turn online = WaitOutAPlayerTurn(GameType::Normal1v1);
  ASSERT_GT(online.secondsUntilPassed, 0) << "the turn passed on";
  // The upper bound leaves 2 s, or four ticks, for that coarse counting and for the recovery to
  // play out.
  EXPECT_GE(online.secondsUntilPassed, 10.0f);
  EXPECT_LE(online.secondsUntilPassed, 12.0f);
  EXPECT_TRUE(online.recovered);
  const Turn offline = WaitOutAPlayerTurn(GameType::StoryMode);
  EXPECT_LT(offline.secondsUntilPassed, 0) << "offline the battle waits for the player";
}

}  // namespace
}  // namespace arena::server::testing
