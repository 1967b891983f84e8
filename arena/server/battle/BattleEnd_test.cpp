/*
 * Checks what a finished battle gives the player: gold, experience, gems, bonuses, loot and the
 * saved state. A fixture freezes the clock and builds one room, and each test drops chosen fallen
 * enemies into it. Pricing tests then question the death record directly, while the later ones go
 * through the room or its controller, where player data changes too. Pricing uses up the fallen,
 * so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "arena/server/battle/BattleFixture.h"
#include "arena/server/battle/EnemyInstance.h"
#include "arena/server/player/PlayerSave.h"
#include "platform/base/Clock.h"
#include "platform/base/RecordSerializer.h"

namespace arena::server {
namespace {

using testing::BattleFixture;
using U = UnitNameType;

// Noon matters for the daily bonus test: 23 hours later is already the next calendar date, so that
// case tells elapsed hours from a change of date.
const platform::DateTime kNow = platform::MakeDateTime(2026, 6, 1, 12, 0, 0);

// A chapter or roaming room whose fallen enemies carry chosen gold and experience.
class Rewards : public BattleFixture {
 public:
  // The arena number is written to both the lobby preferences and the room, so code reading either
  // one sees the same arena. The clock is frozen before the daily stamp is compared with it.
  explicit Rewards(int32_t arena = 0, GameType type = GameType::StoryMode) : BattleFixture(type) {
    platform::Clock::SetFake(kNow);
    GameLobbyPreferenceData p;
    p.GameType = static_cast<int32_t>(type);
    p.ArenaID = arena;
    room->GameLobbyPreferenceData = p;
    room->ArenaNumber = arena;
    // Today's daily bonus is already taken unless a case says otherwise.
    player->UserDefaultData.DailyWinTime = PlayerSave::FormatUtc(kNow);
  }
  // The fake clock is static state that outlives the object, so it is cleared here to keep later
  // tests off the frozen time.
  ~Rewards() { platform::Clock::ClearFake(); }

  // Gold and experience are set before the unit joins the dead, so a record made at that moment
  // already has them. Team 1 is the enemy side and team 0 the player's.
  UnitInstance& Fallen(float gold, float exp, U kind = U::Rat, int32_t team = 1) {
    UnitInstance& unit = AddUnit(team, kind, {{StatName::HP_Max, 10}});
    unit.Gold = gold;
    unit.Exp = exp;
    room->AddToDeadUnits(&unit);
    return unit;
  }
  // A missing result becomes default values, so callers can compare fields without checking first.
  // Each call takes the recorded fallen with it.
  EndGameValues Price(GameResult result) {
    return room->BattleDeathRecord.GetEndGameValues(player.get(), result, 0).value_or(EndGameValues{});
  }
};

// The wins here add bases of 10 gold and 25 experience, and chapter results are then raised by
// 1.1: (100 + 10) x 1.1 = 121 gold and (50 + 25) x 1.1 = 82.5 experience. A draw halves the
// fallen's share without bases: 100 x 0.5 x 1.1 = 55.
TEST(RewardsTest, TheDeathRecordPricesEachResult) {
  struct Case {
    const char* name;
    int32_t arena;
    GameResult result;
    float enemyGold, enemyExp;
    float gold, exp;
  } cases[] = {
      {"a bare chapter win pays the bases x 1.1", 0, GameResult::Win, 0, 0, 11, 27.5f},
      {"a chapter win adds the fallen", 0, GameResult::Win, 100, 50, 121, 82.5f},
      {"a roaming win is not raised", 101, GameResult::Win, 100, 50, 110, 75},
      {"a draw pays half, no bases", 0, GameResult::Draw, 100, 50, 55, 27.5f},
      {"running away pays the fallen, no bases", 0, GameResult::RanAway, 100, 50, 110, 55},
      {"a loss pays nothing", 0, GameResult::Loss, 100, 50, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for every row, since pricing consumes the fallen and would carry over into the
    // next case.
    Rewards f(c.arena);
    f.Fallen(c.enemyGold, c.enemyExp);
    f.Fallen(0, 0, U::Rat, 0);  // the player's own fallen pay nothing
    const EndGameValues v = f.Price(c.result);
    EXPECT_FLOAT_EQ(v.Gold, static_cast<float>(static_cast<int32_t>(c.gold)));
    EXPECT_FLOAT_EQ(v.EXP, c.exp);
    if (c.result != GameResult::Win) {
      EXPECT_EQ(v.Gem, 0);
    }
    EXPECT_FALSE(v.DailyGold);
    // Taken once: pricing again pays only the bases.
    const EndGameValues again = f.Price(c.result);
    // An upper bound rather than equality, because the base is 11 in a chapter but 10 when
    // roaming.
    EXPECT_LE(again.Gold, c.result == GameResult::Win ? 11 : 0);
  }
}

TEST(RewardsTest, BossesPayGemsAndACompletedStagePaysATenth) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Rewards f;
    // Seeded after the fixture is built, so random draws during setup cannot shift the gem roll.
    // Twenty seeds sample the 4 to 6 range.
    platform::Random::Seed(seed);
    f.Fallen(0, 0, U::Boss_Lich);
    const int32_t gems = f.Price(GameResult::Win).Gem;
    EXPECT_GE(gems, 4);
    EXPECT_LE(gems, 6);
  }
  Rewards f;
  StageData stage;
  ArenaData arena;
  arena.StageData.push_back(stage);
  f.title.story.Arenas.Set("0", arena);
  f.player->PlayerProgressManager->ResetProgress();
  f.player->PlayerProgressManager->OnStageFinished(0, 0, GameResult::Win, GameType::StoryMode);
  // Stops here if the stage is not completed, as the reduced prices below depend on it.
  ASSERT_EQ(f.player->PlayerProgressManager->GetStageLockType(0, 0), StageLockType::Completed);
  f.Fallen(100, 50, U::Boss_Lich);
  const EndGameValues v = f.Price(GameResult::Win);
  // The full win would be 121 gold and 82.5 experience. A tenth is 12.1 and 8.25: gold drops its
  // fraction, experience keeps it.
  EXPECT_EQ(v.Gold, 12);
  EXPECT_FLOAT_EQ(v.EXP, 8.25f);
  EXPECT_EQ(v.Gem, 0);
}

TEST(RewardsTest, TheCrowdBonusIsFourPerPointUpTo200AndTheDailyWinOncePerDay) {
  Rewards f;
  PlayerUnitInstance& a = f.JoinFighter(ClassType::Warrior, "Ana");
  PlayerUnitInstance& b = f.JoinFighter(ClassType::Mage, "Bo");
  a.BonusPointsCount = 20;
  b.BonusPointsCount = 10;
  f.Fallen(0, 0);
  // (20 + 10) x 4 = 120.
  EXPECT_FLOAT_EQ(f.Price(GameResult::Win).Gold_Bonus, 120);
  b.BonusPointsCount = 100;
  // (20 + 100) x 4 = 480, held at 200.
  EXPECT_FLOAT_EQ(f.Price(GameResult::Win).Gold_Bonus, 200);
  a.BonusPointsCount = -80;
  // Points are summed over the fighters before multiplying, so a negative count lowers the others'
  // share: (-80 + 100) x 4 = 80.
  EXPECT_FLOAT_EQ(f.Price(GameResult::Win).Gold_Bonus, 80);
  a.BonusPointsCount = b.BonusPointsCount = 0;

  // The first win of a day; nothing more within 24 h; again after them.
  f.player->UserDefaultData.DailyWinTime.clear();
  EndGameValues first = f.Price(GameResult::Win);
  EXPECT_TRUE(first.DailyGold && first.DailyGems);
  // The crowd points are zero by now, so the whole 150 comes from the daily win. No boss fell
  // either, which makes the gems below daily ones as well.
  EXPECT_FLOAT_EQ(first.Gold_Bonus, 150);
  EXPECT_GE(first.Gem, 4);
  EXPECT_FALSE(f.Price(GameResult::Draw).DailyGold) << "only a win";
  platform::Clock::SetFake(kNow + std::chrono::hours(23));
  EXPECT_FALSE(f.Price(GameResult::Win).DailyGold);
  platform::Clock::SetFake(kNow + std::chrono::hours(25));
  // Still counted from the first win: had the refused win at 23 hours renewed the stamp, only 2
  // hours would have passed here.
  EXPECT_TRUE(f.Price(GameResult::Win).DailyGold);
  // An unreadable stamp gives no bonus and stays as it was.
  f.player->UserDefaultData.DailyWinTime = "not a time";
  EXPECT_FALSE(f.Price(GameResult::Win).DailyGold);
  EXPECT_EQ(f.player->UserDefaultData.DailyWinTime, "not a time");
}

TEST(RewardsTest, CustomGamesAndBattlesWithoutFallenPayAndDropNothing) {
  Rewards custom(0, GameType::Custom1);
  custom.room->GameType = GameType::Custom1;
  custom.Fallen(100, 100);
  custom.room->GenerateLoot();
  EXPECT_TRUE(custom.room->LootData[1].empty());
  const int32_t gold = custom.player->UserDefaultData.Gold;
  const EndGameValues v = custom.room->CalculateEndGameResult(custom.player.get(), GameResult::Win);
  EXPECT_EQ(v.Gold, 0);
  EXPECT_EQ(custom.player->UserDefaultData.Gold, gold);
  Rewards none;
  // Nobody fell, so even a chapter win pays 0, whereas pricing one worthless fallen enemy gives
  // the base of 11.
  EXPECT_EQ(none.room->CalculateEndGameResult(none.player.get(), GameResult::Win).Gold, 0);
  // Endless battles keep no kill record.
  Rewards endless(200, GameType::Infinity1);
  // Must be set before the enemy falls, since whether a kill is recorded is decided as the unit
  // joins the dead.
  endless.room->GameType = GameType::Infinity1;
  endless.Fallen(100, 100);
  EXPECT_TRUE(endless.room->BattleDeathRecord.Records.empty());
}

TEST(RewardsTest, StageLootIsTakenFirstAndNothingPastTheTrayIsLost) {
  Rewards f;
  StageData stage;
  // Six items against a tray of five, so the last one, "400", has to overflow before an enemy's
  // item is even considered.
  for (const char* id : {"200", "201", "302", "303", "300", "400"}) stage.Loot.push_back(LootDropData{id, 100});
  ArenaData arena;
  arena.StageData.push_back(stage);
  f.title.story.Arenas.Set("0", arena);
  f.room->LootData[1] = {LootDropData{"110", 100}, LootDropData{"111", 100}};
  f.room->AddLootToPlayer(GameResult::Win);
  std::vector<std::string> tray, grid;
  for (const auto& item : f.inventory().ItemsAt(static_cast<int32_t>(ItemLocation::Loot))) tray.push_back(item->ItemId());
  for (const auto& item : f.inventory().ItemsAt(static_cast<int32_t>(ItemLocation::Inventory))) grid.push_back(item->ItemId());
  EXPECT_EQ(tray.size(), 5u);
  // Six stage items and one fallen enemy's: the two past the tray wait in the grid.
  EXPECT_NE(std::find(grid.begin(), grid.end(), "400"), grid.end());
  EXPECT_NE(std::find(grid.begin(), grid.end(), "110"), grid.end());
  EXPECT_EQ(std::find(grid.begin(), grid.end(), "111"), grid.end());
}

TEST(RewardsTest, TheEndOfARoamingBattlePassesADayAndSaves) {
  Rewards f(101);
  PlayerUnitInstance& fighter = f.JoinFighter(ClassType::Warrior);
  f.Fallen(30, 30);
  f.player->UserDefaultData.DayCount = 3;
  // Set beforehand so that its clearing shows both in memory and in the saved copy.
  f.player->UserDefaultData.HasDisconnectedFromGame = true;
  f.room->BattleController->PrepareEndGame(0);
  // A passed day adds one to the magnitude and leaves the count negative: 3 becomes -4, and
  // further down -4 becomes -5.
  EXPECT_EQ(f.player->UserDefaultData.DayCount, -4);
  EXPECT_EQ(f.room->State, BattleState::Finished);
  EXPECT_FALSE(f.player->UserDefaultData.HasDisconnectedFromGame);
  EXPECT_EQ(f.player->EndGameData.GameEndType, static_cast<int32_t>(GameResult::Win));
  // 30 from the fallen plus the base of 10, without the chapter's 1.1.
  EXPECT_EQ(f.player->EndGameData.GoldEarned, 40);
  EXPECT_TRUE(fighter.WeaponsAndArmorsDegraded);
  // The copy written at the end holds the finished battle: the day passed, the mark cleared.
  const std::optional<PlayerSave::SaveMap> copy = PlayerSave::ReadDeviceCopy("");
  ASSERT_TRUE(copy.has_value());
  const auto saved = RecordSerializer::Deserialize<UserDefaultData>(copy->at("UserDefaultData"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->DayCount, -4);
  EXPECT_FALSE(saved->HasDisconnectedFromGame);
  f.room->BattleController->PrepareEndGame(0);
  EXPECT_EQ(f.player->UserDefaultData.DayCount, -4) << "once per room";

  Rewards g(101);
  g.JoinFighter(ClassType::Warrior);
  g.player->UserDefaultData.DayCount = -4;
  // Ending with 1, the enemy team's number, makes this a loss, where 0 above made a win. A second
  // room is needed because the first has already ended.
  g.room->BattleController->PrepareEndGame(1);
  EXPECT_EQ(g.player->UserDefaultData.DayCount, -5);
  EXPECT_EQ(g.player->EndGameData.GameEndType, static_cast<int32_t>(GameResult::Loss));
  EXPECT_TRUE(g.player->UserDefaultData.IsGameOver) << "a loss ends the run";
  EXPECT_EQ(g.player->EndGameData.GoldEarned, 0);
}

TEST(RewardsTest, AQuittingPlayerIsPaidTheFallenWithoutBasesAndMarkedAsQuitting) {
  Rewards f;
  PlayerUnitInstance& fighter = f.JoinFighter(ClassType::Warrior);
  f.Fallen(100, 50);
  const int32_t gold = f.player->UserDefaultData.Gold;
  f.room->OnPlayerQuitting();
  // 100 x 1.1 = 110; with the base it would have been 121. Comparing the difference keeps the
  // check independent of the starting gold.
  EXPECT_EQ(f.player->UserDefaultData.Gold - gold, 110);
  EXPECT_TRUE(f.player->IsQuitting);
  EXPECT_TRUE(fighter.WeaponsAndArmorsDegraded);
  EXPECT_EQ(BattleInstance::GetOffset().size(), 4u) << "0.xx";
}

}  // namespace
}  // namespace arena::server
