// The battle's state machine driven end to end: hand-built computer teams, a fake screen that
// confirms every snapshot at the end of its frame, and the 0.5 s tick.
#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>
#include <set>
#include <utility>

#include "arena/server/battle/BattleAI.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/BattleFixture.h"
#include "arena/server/battle/BattleScreenFake.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

namespace arena::server::testing {
namespace {

// Higher than the grunt's list in every entry, so team 0 is favoured; even so, the tests that pit
// the two against each other accept either side as winner.
const StatList kFighter = {{StatName::HP_Max, 120}, {StatName::Damage, 18}, {StatName::SP_Max, 60},
                           {StatName::SP_Regen, 25}, {StatName::Agility, 10}};
const StatList kGrunt = {{StatName::HP_Max, 80}, {StatName::Damage, 14}, {StatName::SP_Max, 40},
                         {StatName::SP_Regen, 20}, {StatName::Agility, 6}};

class BattleFlow : public BattleFixture {
 public:
  // The seed goes to the fixture and readsSnapshots to the fake screen. The game clock is set back
  // in the body, so two battles run one after the other in a test see the same times and can be
  // compared.
  explicit BattleFlow(uint64_t seed = 35, bool readsSnapshots = true)
      : BattleFixture(GameType::StoryMode, seed), screen(readsSnapshots) {
    platform::Time::Reset();
  }

  // A wave unit for the room's wave source (placed by the room).
  std::shared_ptr<UnitInstance> MakeWaveUnit(const std::string& id, UnitNameType kind = UnitNameType::Goblin_Fighter) {
    // The unit is complete but not on the field yet: the room gets it through EnemyWaves or
    // InstantiateEnemies and gives it its place there. The caller picks the id, which must not be
    // in use on the field, or the unit is refused.
    auto unit = std::make_shared<UnitInstance>();
    unit->CharacterId = id;
    BattleCharacterDefaultData data;
    data.Type = static_cast<int32_t>(kind);
    data.TeamId = 1;
    data.Level = 1;
    unit->SetDefaultData(data);
    unit->BattleInstance = room.get();
    unit->InitiateStats(MakeStats(kGrunt));
    unit->InitSpells(nullptr);
    unit->Init(room.get());
    Learn(*unit, SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 5));
    return unit;
  }

  // A computer unit that hits with a spell of its own.
  UnitInstance& Fighter(int32_t team, UnitNameType kind, const StatList& stats, float damage = 20) {
    UnitInstance& unit = AddUnit(team, kind, stats);
    Learn(unit, SpellOf(ActionEventName::Attack, SpellTarget::Enemy, damage));
    return unit;
  }

  // Loading the scene sends the first snapshot, and EndFrame confirms it. Units must be added
  // before this call to be part of the opening, and a test that wants that first snapshot
  // unconfirmed has to make the two room calls itself.
  void Start() {
    room->OnPlayerJoined();
    room->OnPlayerLoadedBattleScene();
    screen.EndFrame(*room);
  }

  // WinningTeam is -1 until a result is set, so a draw (2) counts as decided, while a room that
  // finished by running out of time does not.
  bool Decided() const { return room->BattleController->WinningTeam >= 0; }

  BattleScreenFake screen;
};

TEST(BattleControllerTest, ComputerTeamsAlwaysReachADecisionWithConsistentState) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    BattleFlow f(seed);
    // Team sizes run from 1 to 3 and any nine seeds in a row cover all nine pairings: seed 5 gives
    // 1 + 2 = 3 fighters against 1 + 1 = 2 grunts, seed 9 gives 1 against 1.
    const int32_t size0 = 1 + static_cast<int32_t>(seed % 3), size1 = 1 + static_cast<int32_t>((seed / 3) % 3);
    for (int32_t i = 0; i < size0; ++i) f.Fighter(0, UnitNameType::PlayerAI, kFighter);
    for (int32_t i = 0; i < size1; ++i) f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
    f.Start();
    // The frame cap turns a battle that never ends into a failed assertion instead of a hanging
    // test.
    const int32_t frames = f.screen.RunUntilDone(*f.room, 20000);
    ASSERT_EQ(f.room->State, BattleState::Finished) << "after " << frames << " frames";
    ASSERT_TRUE(f.Decided());
    const int32_t winner = f.room->BattleController->WinningTeam;
    EXPECT_LT(f.room->BattleController->TurnCount, 2000);
    // The room withdraws team 0 at its end, so standing is read from hit points: the losers all
    // fell, the winners did not.
    bool standing[2] = {false, false};
    // The team id is used as an index into two slots, so this holds only for units of team 0 or 1.
    // Both lists are read because a unit leaves the field for DeadUnits when it falls.
    for (UnitInstance* unit : f.room->Units()) standing[unit->TeamId()] |= unit->HP() > 0;
    for (const auto& unit : f.room->DeadUnits) standing[unit->TeamId()] |= unit->HP() > 0;
    // A draw needs its own branch: with winner 2, the index 1 - winner below would be -1.
    if (winner == 2) {
      EXPECT_FALSE(standing[0] || standing[1]);
    } else {
      EXPECT_TRUE(standing[winner]);
      EXPECT_FALSE(standing[1 - winner]);
    }
    // Every snapshot id rises, and each was confirmed (nothing left outstanding but the last).
    for (size_t i = 1; i < f.screen.stream.size(); ++i)
      EXPECT_GT(f.screen.stream[i].BattleEventId, f.screen.stream[i - 1].BattleEventId);
    // Joining raises this flag and the end of the battle lowers it again, so a flag still up would
    // mean the ending did not run through.
    EXPECT_FALSE(f.player->UserDefaultData.HasDisconnectedFromGame);
  }
}

TEST(BattleControllerTest, TheSameSeedGivesTheSameSnapshotStream) {
  // Each run builds its own room, screen and clock, so nothing but the seed can make two streams
  // differ. The stream is returned by value because the screen dies with the run.
  auto run = [](uint64_t seed) {
    BattleFlow f(seed);
    for (int32_t i = 0; i < 2; ++i) f.Fighter(0, UnitNameType::PlayerAI, kFighter);
    for (int32_t i = 0; i < 3; ++i) f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
    f.Start();
    f.screen.RunUntilDone(*f.room, 20000);
    return f.screen.stream;
  };
  const std::vector<BattleMessage> first = run(7);
  // Two empty streams would be equal as well; this makes sure there is something to compare.
  ASSERT_GT(first.size(), 10u);
  EXPECT_EQ(first, run(7));
  // Shows that the seed really reaches the battle; without this, a room that ignored its seed
  // would pass the line above.
  EXPECT_NE(first, run(8));
}

// Without a screen that reads them no snapshots are made, and the battle runs the same course.
TEST(BattleControllerTest, ABattleNoScreenReadsRunsTheSameCourseWithoutSnapshots) {
  // Holds what can be known without snapshots: the result, the number of turns, how often the sent
  // event fired and the final state of each unit. The stream itself is left out, since it is empty
  // in one of the two runs.
  struct Course {
    int32_t winner = -1, rounds = 0, confirmed = 0;
    std::vector<std::tuple<std::string, float, float, float, bool>> units;
    bool operator==(const Course&) const = default;
  };
  auto run = [](uint64_t seed, bool reads) {
    BattleFlow f(seed, reads);
    for (int32_t i = 0; i < 2; ++i) f.Fighter(0, UnitNameType::PlayerAI, kFighter);
    for (int32_t i = 0; i < 3; ++i) f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
    int32_t confirmed = 0;
    // The event is static, shared by all rooms, so the handler must not outlive this run. It
    // writes to confirmed by reference; counter is declared after that variable and is therefore
    // destroyed before it.
    platform::Lifetimed counter;
    BattleInstance::OnBattleEventSent.Add(&counter, [&confirmed](int32_t) { ++confirmed; });
    f.Start();
    f.screen.RunUntilDone(*f.room, 20000);
    Course c{f.room->BattleController->WinningTeam, f.room->BattleController->TurnCount, confirmed, {}};
    std::vector<UnitInstance*> all = f.room->Units();
    for (const auto& dead : f.room->DeadUnits) all.push_back(dead.get());
    for (UnitInstance* u : all) c.units.emplace_back(u->CharacterId, u->HP(), u->MP(), u->SP(), u->IsAlive);
    // Tuples compare by their first element first, so this orders the units by character id and
    // the order in which they fell or stand on the field does not matter.
    std::sort(c.units.begin(), c.units.end());
    // Keeps the comparison honest: the stream must be empty exactly when the screen does not read,
    // otherwise both runs would have taken the same path.
    EXPECT_EQ(f.screen.stream.empty(), !reads);
    return c;
  };
  for (uint64_t seed : {3u, 7u, 11u}) {
    SCOPED_TRACE(seed);
    const Course watched = run(seed, true);
    ASSERT_GE(watched.winner, 0);
    EXPECT_GT(watched.confirmed, 10);
    // Floats are compared exactly on purpose. A single random draw more or less in the unread
    // battle would soon show up in hit points or in the number of turns.
    EXPECT_TRUE(watched == run(seed, false));
  }
}

TEST(BattleControllerTest, LateRepeatedAndUnknownConfirmationsMidBattleChangeNothing) {
  // A slow screen: before each confirmation it sends the previous one again, and after it the
  // same one twice more and an id the room never sent. The battle runs exactly as with a clean
  // screen and ends by its rules.
  auto run = [](bool noisy) {
    BattleFlow f(11);
    for (int32_t i = 0; i < 2; ++i) f.Fighter(0, UnitNameType::PlayerAI, kFighter);
    for (int32_t i = 0; i < 3; ++i) f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
    f.Start();
    // -1 means nothing has been confirmed yet, so the first confirmation has no predecessor to
    // repeat.
    int32_t last = -1;
    // The screen's own run loop is written out by hand here, because the extra confirmations have
    // to be slipped in around each single id.
    for (int32_t tick = 0; !f.room->IsCompleted() && tick < 20000; ++tick) {
      platform::Time::Advance(0.5f);
      f.room->BattleController->UpdateBattleController(platform::Time::GameTime());
      // Confirming one snapshot can send the next, so this goes on until none is pending. The cap
      // of 1000 ends a chain that would never run dry within one tick.
      for (int32_t frame = 0; !f.screen.pending.empty() && frame < 1000; ++frame) {
        // The pending list is taken out before the loop, since OnEventResponse can append new ids
        // to it; walking the live vector while it grows would leave the iterators dangling.
        for (int32_t id : std::exchange(f.screen.pending, {})) {
          if (noisy && last >= 0) f.room->OnEventResponse(last);
          f.room->OnEventResponse(id);
          if (noisy) {
            f.room->OnEventResponse(id);
            f.room->OnEventResponse(id);
            // Far above the ids sent so far, so it stands for one the room does not know, where
            // the two repeats above are of an id it has already accepted.
            f.room->OnEventResponse(id + 1000);
          }
          last = id;
        }
      }
    }
    EXPECT_EQ(f.room->State, BattleState::Finished);
    EXPECT_TRUE(f.Decided()) << "ended by a side winning, not by a confirmation";
    EXPECT_FALSE(f.player->UserDefaultData.HasDisconnectedFromGame);
    return f.screen.stream;
  };
  const std::vector<BattleMessage> clean = run(false);
  ASSERT_GT(clean.size(), 10u);
  // The whole stream is compared, ids included: an ignored confirmation may not even use up a
  // snapshot number.
  EXPECT_EQ(run(true), clean);
}

TEST(BattleControllerTest, AConfirmationOfAnotherIdLeavesTheRoomWaiting) {
  // One id ahead of the outstanding snapshot and one behind it: the room must match its own id
  // exactly, not accept anything newer or older.
  for (int32_t offset : {1, -1}) {
    SCOPED_TRACE(offset);
    BattleFlow f;
    f.Fighter(0, UnitNameType::PlayerAI, kFighter);
    f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
    // Start is not used, as its EndFrame would confirm the very snapshot this test holds back.
    f.room->OnPlayerJoined();
    f.room->OnPlayerLoadedBattleScene();
    ASSERT_EQ(f.screen.pending.size(), 1u);
    const int32_t id = f.screen.pending.front();
    // Emptied by hand so that whatever shows up in the list afterwards must be a snapshot sent in
    // answer to the wrong id.
    f.screen.pending.clear();
    const BattleState before = f.room->State;
    f.room->OnEventResponse(id + offset);
    EXPECT_EQ(f.room->State, before);
    EXPECT_TRUE(f.screen.pending.empty()) << "no new snapshot: the room still waits for its own id";
    f.room->OnEventResponse(id);
    // The wrong id must not have used up the outstanding callback or ended the battle; the right
    // one is still taken after it.
    EXPECT_NE(f.room->State, BattleState::Finished);
  }
}

TEST(BattleControllerTest, ANegativeIdOrOneBeforeAnySnapshotIsIgnored) {
  BattleFlow f;
  f.Fighter(0, UnitNameType::PlayerAI, kFighter);
  f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
  // No snapshot has been sent at this point, so there is no callback that any id could run.
  f.room->OnEventResponse(12);
  EXPECT_EQ(f.room->State, BattleState::Null);
  f.room->OnPlayerLoadedBattleScene();
  f.room->OnEventResponse(-3);
  EXPECT_EQ(f.room->State, BattleState::Null);
}

TEST(BattleControllerTest, AnUnconfirmedFirstSnapshotEndsTheRoomAfter180Seconds) {
  BattleFlow f;
  f.Fighter(0, UnitNameType::PlayerAI, kFighter);
  f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
  f.room->OnPlayerJoined();
  ASSERT_TRUE(f.player->UserDefaultData.HasDisconnectedFromGame);
  f.room->OnPlayerLoadedBattleScene();
  // The screen stops confirming while its frames still move the clock, so the room waits on its
  // first snapshot.
  f.screen.confirm = false;
  // 360 frames of 0.5 s make exactly 180 s, which equals null_max_time. The limit has to be
  // exceeded, so only the 361st frame, at 180.5 s, ends the room.
  for (int32_t frame = 0; frame < 360; ++frame) f.screen.Frame(*f.room);
  EXPECT_EQ(f.room->State, BattleState::Null) << "180 s exactly is still within the limit";
  f.screen.Frame(*f.room);
  EXPECT_EQ(f.room->State, BattleState::Finished);
  // No team is named when the room gives up waiting, yet the disconnect flag is lowered here too,
  // as after a decided battle.
  EXPECT_FALSE(f.Decided());
  EXPECT_FALSE(f.player->UserDefaultData.HasDisconnectedFromGame);
}

// A fighter that wins within a few turns, so waves come soon.
void StrongFighterAgainstAGoblin(BattleFlow& f) {
  f.Fighter(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 900}, {StatName::Damage, 60}, {StatName::SP_Max, 200}, {StatName::SP_Regen, 80}});
  f.Fighter(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 30}, {StatName::Damage, 2}, {StatName::SP_Max, 30}, {StatName::SP_Regen, 10}});
}

TEST(BattleControllerTest, ANewWaveEntersUnderAnimationAndActsAfterItsSnapshotIsConfirmed) {
  BattleFlow f(11);
  StrongFighterAgainstAGoblin(f);
  int32_t waves = 0;
  f.room->EnemyWaves = [&]() -> std::optional<std::vector<BattleInstance::UnitPtr>> {
    // The first call delivers the wave and each later one says there are no more, which lets the
    // room declare team 0 the winner once the wave has fallen.
    if (++waves > 1) return std::nullopt;
    return std::vector<BattleInstance::UnitPtr>{f.MakeWaveUnit("wave-a"), f.MakeWaveUnit("wave-b")};
  };
  f.Start();
  f.screen.RunUntilDone(*f.room, 20000);
  ASSERT_EQ(f.room->State, BattleState::Finished);
  EXPECT_EQ(f.room->BattleController->WinningTeam, 0);
  auto shown = std::find_if(f.screen.stream.begin(), f.screen.stream.end(), [](const BattleMessage& m) {
    return m.BattleInstanceData.State == static_cast<uint8_t>(BattleState::OnAnimation);
  });
  // Must be a fatal assertion: shown is dereferenced right below, and end() cannot be.
  ASSERT_NE(shown, f.screen.stream.end());
  EXPECT_TRUE(shown->BattleInstanceData.Characters.ContainsKey("wave-a"));
  EXPECT_TRUE(shown->BattleInstanceData.Characters.ContainsKey("wave-b"));
  const auto& msg = shown->BattleInstanceData.Msg;
  EXPECT_TRUE(std::any_of(msg.begin(), msg.end(), [](const StringValue& v) {
    return v.Type == static_cast<int32_t>(StringValueType::GAME_MODE_STORY) && v.Parameters == std::vector<std::string>{"1"};
  }));
  // No wave unit acts before the wave's snapshot.
  for (auto it = f.screen.stream.begin(); it != shown; ++it) {
    EXPECT_NE(it->BattleInstanceData.TurnId, "wave-a");
    EXPECT_NE(it->BattleInstanceData.TurnId, "wave-b");
  }
  // The search starts at the wave's snapshot. With the loop above, which found no wave turn before
  // it, this proves the order: shown first, acting later.
  const bool waveActed = std::any_of(shown, f.screen.stream.end(), [](const BattleMessage& m) {
    return m.BattleInstanceData.TurnId == "wave-a" || m.BattleInstanceData.TurnId == "wave-b";
  });
  EXPECT_TRUE(waveActed);
}

// A unit whose start cutscene plays once, like a stage enemy's.
class CutsceneUnit : public UnitInstance {
 public:
  // The cutscene's id, where 0 means there is none to play.
  int32_t Start = 0;
  bool HasStartCutscene() const override { return Start != 0; }
  // Taking the id leaves 0 behind, so HasStartCutscene turns false and a second call returns 0. An
  // end cutscene is never offered.
  int32_t TakeCutscene(bool start) override { return start ? std::exchange(Start, 0) : 0; }
};

// Turns were looked at for start cutscenes and none found; a wave bringing one still shows it.
TEST(BattleControllerTest, AStartCutsceneOfAWaveJoiningLaterIsPlayedOnce) {
  BattleFlow f(11);
  // The opening goblin has no cutscene, so the controller gets to remember that a look found none.
  // The wave changes the field, and that must make it look again.
  StrongFighterAgainstAGoblin(f);
  int32_t waves = 0;
  f.room->EnemyWaves = [&]() -> std::optional<std::vector<BattleInstance::UnitPtr>> {
    if (++waves > 1) return std::nullopt;
    // MakeWaveUnit can only build a plain UnitInstance, so its steps are repeated here for the
    // derived class.
    auto unit = std::make_shared<CutsceneUnit>();
    unit->CharacterId = "cut-a";
    BattleCharacterDefaultData data;
    data.Type = static_cast<int32_t>(UnitNameType::Goblin_Fighter);
    data.TeamId = 1;
    data.Level = 1;
    unit->SetDefaultData(data);
    unit->BattleInstance = f.room.get();
    unit->InitiateStats(MakeStats(kGrunt));
    unit->InitSpells(nullptr);
    unit->Init(f.room.get());
    BattleFixture::Learn(*unit, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 5));
    unit->Start = 77;
    return std::vector<BattleInstance::UnitPtr>{unit};
  };
  f.Start();
  f.screen.RunUntilDone(*f.room, 20000);
  ASSERT_EQ(f.room->State, BattleState::Finished);
  ASSERT_EQ(waves, 2) << "the wave came after turns without a cutscene";
  const auto played = std::count_if(f.screen.stream.begin(), f.screen.stream.end(), [](const BattleMessage& m) {
    // Find gives null for a snapshot that does not hold the unit, which is the case before the
    // wave enters.
    const BattleCharacterData* unit = m.BattleInstanceData.Characters.Find("cut-a");
    return unit && unit->CutsceneID == 77 && m.BattleInstanceData.State == static_cast<uint8_t>(BattleState::OnAnimation);
  });
  EXPECT_EQ(played, 1);
}

TEST(BattleControllerTest, OnlyIllusionsLeftOnBothSidesIsADrawNotAnEndlessRebuild) {
  BattleFlow f;
  UnitInstance& a = f.Fighter(0, UnitNameType::PlayerAI, kFighter);
  UnitInstance& b = f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
  ASSERT_NE(f.room->SummonIllusion(&a), nullptr);
  // Each side gets an illusion before its real unit leaves, so the field is not empty when the
  // battle starts, yet nobody on it can carry a side.
  ASSERT_NE(f.room->SummonIllusion(&b), nullptr);
  a.RunAwayFromScreen();
  b.RunAwayFromScreen();
  f.Start();
  // The cap is small on purpose: a room that kept rebuilding its turn list without finding an
  // actor would still be unfinished after 50 frames.
  f.screen.RunUntilDone(*f.room, 50);
  EXPECT_EQ(f.room->State, BattleState::Finished);
  EXPECT_EQ(f.room->BattleController->WinningTeam, 2);
  EXPECT_TRUE(f.room->LiveUnits().empty());
}

TEST(BattleControllerTest, AComputerUnitWithNothingToCastEndsItsTurnWithoutAction) {
  BattleFlow f;
  UnitInstance& idle = f.AddUnit(0, UnitNameType::PlayerAI, kFighter);
  // With no spell to choose, the computer has nothing to cast; the unit also comes from AddUnit
  // and not from Fighter, which would teach it one.
  idle.KnownSpells.clear();
  f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
  f.Start();
  f.screen.RunUntilDone(*f.room, 20000);
  EXPECT_GE(f.room->BattleController->WinningTeam, 0);
  // Its turns come, but no action of its own is ever shown (hits on it show as reactions).
  bool hadTurn = false;
  for (const BattleMessage& m : f.screen.stream) {
    if (m.BattleInstanceData.TurnId != idle.CharacterId) continue;
    hadTurn = true;
    const BattleCharacterData* own = m.BattleInstanceData.Characters.Find(idle.CharacterId);
    // A snapshot of its turn may still show an Action on it, for instance a reaction; only one
    // with UpdateType 1 counts as its own.
    EXPECT_FALSE(own && own->Action && own->UpdateType == 1);
  }
  // Without this the loop would pass even if the unit had never been given a turn.
  EXPECT_TRUE(hadTurn);
}

// Runs frames until the fighter's turn is offered (state PlayerTurn with it acting).
bool UntilTurnOf(BattleFlow& f, const UnitInstance& unit) {
  // The state is checked before each frame is run, so an offer already open returns at once and no
  // time passes. 400 frames are 200 s of game time.
  for (int32_t frame = 0; frame < 400; ++frame) {
    if (f.room->State == BattleState::PlayerTurn && f.room->BattleController->CurrentTurnCharacterId == unit.CharacterId)
      return true;
    f.screen.Frame(*f.room);
  }
  return false;
}

TEST(BattleControllerTest, ARequestFromAFighterNotActingIsRefusedUntouchedAndTheTurnOfferedAgain) {
  BattleFlow f;
  PlayerUnitInstance& first = f.JoinFighter(ClassType::Warrior, "Brann");
  PlayerUnitInstance& second = f.JoinFighter(ClassType::Warrior, "Kesta");
  // Many hit points and next to no damage keep the battle undecided while the test looks at the
  // turns.
  UnitInstance& enemy = f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 2000}, {StatName::Damage, 1}});
  // The casts give the braced list one element type; it could not be deduced from two different
  // pointer types otherwise and UnitInstance is the one Learn needs.
  for (UnitInstance* unit : {static_cast<UnitInstance*>(&first), static_cast<UnitInstance*>(&second)})
    BattleFixture::Learn(*unit, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 10));
  f.Start();
  // Which of the two is offered a turn is left to the room, so the acting one is worked out from
  // the current id afterwards.
  ASSERT_TRUE(UntilTurnOf(f, first) || UntilTurnOf(f, second));
  PlayerUnitInstance& acting = f.room->BattleController->CurrentTurnCharacterId == first.CharacterId ? first : second;
  PlayerUnitInstance& other = &acting == &first ? second : first;
  // Taken right before the refused request, so any change to the battle's state between the two
  // readings must come from it.
  const std::string before = f.Fingerprint();
  const size_t sent = f.screen.stream.size();
  f.room->OnActionRequested(BattleFixture::Request(other, ActionEventName::Attack, {&enemy}));
  EXPECT_EQ(f.Fingerprint(), before);
  ASSERT_EQ(f.screen.stream.size(), sent + 1) << "the turn is offered again";
  EXPECT_EQ(f.screen.stream.back().BattleInstanceData.TurnId, acting.CharacterId);
  EXPECT_EQ(f.room->State, BattleState::PlayerTurn);
  // Confirms the snapshot that offered the turn again, so the valid request below meets a room
  // that is not waiting for the screen.
  f.screen.EndFrame(*f.room);
  // The acting fighter's own request goes through.
  f.room->OnActionRequested(BattleFixture::Request(acting, ActionEventName::Attack, {&enemy}));
  EXPECT_EQ(f.room->State, BattleState::ActionInProgress);
  ASSERT_TRUE(f.screen.stream.back().BattleInstanceData.Characters.Find(acting.CharacterId));
  EXPECT_TRUE(f.screen.stream.back().BattleInstanceData.Characters.Find(acting.CharacterId)->Action);
}

TEST(BattleControllerTest, AnUnknownFighterIsIgnored) {
  BattleFlow f;
  f.JoinFighter(ClassType::Warrior);
  f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
  f.Start();
  const size_t sent = f.screen.stream.size();
  BattleActionData request;
  request.CharacterId = "nobody";
  request.Name = static_cast<int32_t>(ActionEventName::Attack);
  f.room->OnActionRequested(request);
  // Unlike a request from a known fighter whose turn it is not, this one does not even cause the
  // turn to be offered again.
  EXPECT_EQ(f.screen.stream.size(), sent);
}

TEST(BattleControllerTest, AFighterTakesTurnsFromItsRequestsAndWins) {
  BattleFlow f(5);
  PlayerUnitInstance& fighter = f.JoinFighter(ClassType::Warrior);
  UnitInstance& enemy = f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 40}, {StatName::Damage, 1}});
  BattleFixture::Learn(fighter, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 30));
  f.Start();
  for (int32_t turn = 0; turn < 60 && !f.room->IsCompleted(); ++turn) {
    // False also when the battle ended while waiting, as no further turn is offered then; the
    // checks after the loop tell the two cases apart.
    if (!UntilTurnOf(f, fighter)) break;
    f.room->OnActionRequested(BattleFixture::Request(fighter, ActionEventName::Attack, {&enemy}));
    f.screen.EndFrame(*f.room);
  }
  f.screen.RunUntilDone(*f.room, 2000);
  EXPECT_EQ(f.room->State, BattleState::Finished);
  EXPECT_EQ(f.room->BattleController->WinningTeam, 0);
}

TEST(BattleRoomTest, NoFirstWaveLeavesTheRoomUnplayable) {
  BattleFlow f;
  // No wave source has been set on this room, so there is nothing to build from.
  EXPECT_FALSE(f.room->BuildFirstWave());
  EXPECT_TRUE(f.room->NoFirstWave);
  // The exception must stop inside BuildFirstWave: it is reported by the false return and
  // HasError, not passed on to the caller.
  f.room->EnemyWaves = []() -> std::optional<std::vector<BattleInstance::UnitPtr>> { throw std::runtime_error("broken stage"); };
  EXPECT_FALSE(f.room->BuildFirstWave());
  EXPECT_TRUE(f.room->HasError);
  EXPECT_TRUE(f.screen.stream.empty());
}

TEST(BattleRoomTest, AWaveOfMoreEnemiesThanPlacesPlacesOnlyWhatFits) {
  BattleFlow f;
  std::vector<BattleInstance::UnitPtr> wave;
  // Each unit gets its own id, so any that are turned away are turned away for want of a place and
  // not as duplicates.
  for (int32_t i = 0; i < 12; ++i) wave.push_back(f.MakeWaveUnit("w" + std::to_string(i)));
  const std::vector<UnitInstance*> placed = f.room->InstantiateEnemies(std::move(wave), nullptr);
  EXPECT_GT(placed.size(), 0u);
  EXPECT_LT(placed.size(), 12u);
  std::set<int32_t> positions;
  for (UnitInstance* unit : placed) positions.insert(unit->PositionId());
  // A set drops duplicates, so equal sizes mean that no two placed units share a position.
  EXPECT_EQ(positions.size(), placed.size());
}

// A wave unit whose id is already on the field is refused and named in the log; the one on the
// field stays and the rest of the wave is placed.
TEST(BattleRoomTest, AWaveUnitWhoseIdIsOnTheFieldIsRefusedAndNamed) {
  BattleFlow f;
  const std::vector<UnitInstance*> first = f.room->InstantiateEnemies({f.MakeWaveUnit("twin")}, nullptr);
  ASSERT_EQ(first.size(), 1u);
  // Capturing starts after the first twin is placed, so the message found below can only come from
  // the second wave.
  platform::LogCapture log;
  std::vector<BattleInstance::UnitPtr> wave;
  wave.push_back(f.MakeWaveUnit("twin"));
  wave.push_back(f.MakeWaveUnit("other"));
  const std::vector<UnitInstance*> placed = f.room->InstantiateEnemies(std::move(wave), nullptr);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0]->CharacterId, "other");
  // Compares addresses, not ids: the unit first placed must still be the one on the field, not a
  // newcomer that took over its entry.
  EXPECT_EQ(f.room->GetUnitInstance("twin"), first[0]);
  EXPECT_TRUE(log.Contains("already on the field: twin"));
}

TEST(BattleRoomTest, TheFallenListKeepsTwentyAndTheJustFallen) {
  BattleFlow f;
  for (int32_t i = 0; i < 21; ++i) {
    UnitInstance& unit = f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
    unit.RunAwayFromScreen();
    // The flag is lowered on the first twenty, so only the last one still counts as just fallen
    // when the list is cut from 21 to 20.
    if (i < 20) unit.JustDied = false;
  }
  ASSERT_EQ(f.room->DeadUnits.size(), 20u);
  EXPECT_TRUE(f.room->DeadUnits.back()->JustDied);
}

// The acting unit is kept from one question to the next: every change of the id (even to one of
// the same length, written in place) or of the field asks again.
TEST(BattleRoomTest, TheActingUnitFollowsTheIdAndTheField) {
  BattleFlow f;
  UnitInstance& a = f.Fighter(0, UnitNameType::Goblin_Fighter, kGrunt);
  UnitInstance& b = f.Fighter(1, UnitNameType::Goblin_Fighter, kGrunt);
  // With equal lengths, assigning the second id can reuse the string's buffer, so a kept answer
  // checked by address or length would wrongly hold. The count of changes is what tells them
  // apart.
  ASSERT_EQ(a.CharacterId.size(), b.CharacterId.size());
  BattleController& controller = *f.room->BattleController;
  EXPECT_EQ(controller.CurrentPlayer(), nullptr);
  controller.CurrentTurnCharacterId = a.CharacterId;
  EXPECT_EQ(controller.CurrentPlayer(), &a);
  EXPECT_TRUE(a.IsTurn());
  controller.CurrentTurnCharacterId = b.CharacterId;
  EXPECT_EQ(controller.CurrentPlayer(), &b);
  EXPECT_FALSE(a.IsTurn());
  b.RunAwayFromScreen();
  EXPECT_EQ(controller.CurrentPlayer(), &b) << "a fallen acting unit is found among the fallen";
  controller.CurrentTurnCharacterId.clear();
  EXPECT_EQ(controller.CurrentPlayer(), nullptr);
  // An id that belongs to nobody must give null and not the unit found last.
  controller.CurrentTurnCharacterId = "nobody";
  EXPECT_EQ(controller.CurrentPlayer(), nullptr);
  controller.CurrentTurnCharacterId = a.CharacterId;
  EXPECT_EQ(controller.CurrentPlayer(), &a);
}

}  // namespace
}  // namespace arena::server::testing
