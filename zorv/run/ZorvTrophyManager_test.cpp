/*
 * Checks the award rules, the achievement ids and the shipped trophy table. The Trophies fixture
 * gives each of its tests a new run with default records; a test sets record fields, calls
 * RefreshTrophies and reads the result back through Earned. The definition test loads the shipped
 * table instead and compares it with what ZorvTrophyGenerator builds. The last part round-trips
 * the trophy records through the serializer.
 */
#include "zorv/run/ZorvTrophyManager.h"

#include <gtest/gtest.h>

#include "foundation/records/RecordRoundTripFixture.h"
#include "platform/base/RecordSerializer.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvTrophyGenerator.h"

namespace {

using T = ZorvTrophyName;

// The run lives in the static ZorvGameManager::GameData, so it is built before and dropped after
// each test to keep awards from leaking into the next one.
class Trophies : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->GameRecords = std::make_shared<ZorvRecords>();
  }
  void TearDown() override { ZorvGameManager::GameData.reset(); }
  // Valid only between SetUp and TearDown, since it dereferences both shared pointers unchecked.
  ZorvRecords& Records() { return *ZorvGameManager::GameData->GameRecords; }
  const ZorvTrophyData* Earned(T t) { return ZorvTrophyManager::GetPlayerTrophy(t); }
};

TEST_F(Trophies, FightTiersComeInOrderWithConsecutiveNumbers) {
  // 80 lies between the fifth threshold, 75, and the sixth, 100, so exactly five tiers are due.
  Records().Boxers = 80;
  ZorvTrophyManager::RefreshTrophies();
  const T tiers[] = {T::First_Battle, T::First_10, T::First_25, T::First_50, T::First_100};
  for (int i = 0; i < 5; ++i) {
    // Asserted rather than expected, because the next lines dereference the pointer.
    ASSERT_NE(Earned(tiers[i]), nullptr) << EnumToString(tiers[i]);
    EXPECT_EQ(Earned(tiers[i])->OrderId, i + 1);
    EXPECT_TRUE(Earned(tiers[i])->IsFresh);
  }
  EXPECT_EQ(Earned(T::First_250), nullptr) << "awarded at 100";
  EXPECT_EQ(ZorvGameManager::GameData->TrophiesEarned->size(), 5u);
}

TEST_F(Trophies, LaterChecksAddOnlyNewTiers) {
  Records().Boxers = 9;
  ZorvTrophyManager::RefreshTrophies();
  ASSERT_NE(Earned(T::First_Battle), nullptr);
  ZorvTrophyData before = *Earned(T::First_Battle);
  // A new entry starts out fresh, so clearing the flag makes an overwritten entry show up in the
  // comparison further down.
  before.IsFresh = false;
  *ZorvTrophyManager::GetPlayerTrophy(T::First_Battle) = before;
  // Going from 9 to 11 crosses only the threshold of 10, so the second refresh has one trophy to
  // add.
  Records().Boxers = 11;
  ZorvTrophyManager::RefreshTrophies();
  EXPECT_EQ(ZorvGameManager::GameData->TrophiesEarned->size(), 2u);
  EXPECT_EQ(Earned(T::First_10)->OrderId, 2);
  EXPECT_EQ(*Earned(T::First_Battle), before) << "an earned trophy is left alone";
  EXPECT_FALSE(ZorvTrophyManager::TryAddTrophy(T::First_10));
}

TEST_F(Trophies, WholeTableInItsOrder) {
  ZorvRecords& r = Records();
  // Every count sits exactly on its highest threshold and each time on its tightest bound, so one
  // refresh earns all tiers and also proves that the limits are inclusive.
  r.Boxers = 150;
  r.Zorv_0 = r.Zorv_1 = r.Zorv_2 = 1;
  r.TapTap = 60;
  r.PuzzleTime = 10;
  r.MemoryTime = 11;
  r.Piano = 10;
  r.Flitterwing = 40;
  r.ArmWrestler = 10;
  r.ComboMax = 30;
  r.Complete_Game = 1;
  r.Complete_Game_No_Hit = r.Complete_Game_No_Items = r.Complete_Game_No_Spells = true;
  ZorvTrophyManager::RefreshTrophies();
  // This is the order of the checks in RefreshTrophies, not that of the enum's numbers:
  // Finish_Game is 22 there, yet it comes after Combo_2, which is 45. Moving a check changes the
  // OrderId values expected here.
  const T order[] = {T::First_Battle, T::First_10, T::First_25, T::First_50, T::First_100, T::First_250, T::First_500,
                     T::Defeat_Zorv_0, T::Defeat_Zorv_1, T::Defeat_Zorv_2, T::TapTap_0, T::TapTap_1, T::TapTap_2,
                     T::Puzzle_0, T::Puzzle_1, T::Puzzle_2, T::MemoryPuzzle_0, T::MemoryPuzzle_1, T::MemoryPuzzle_2,
                     T::Piano_0, T::Piano_1, T::Piano_2, T::Flitterwing_0, T::Flitterwing_1, T::Flitterwing_2,
                     T::ArmWrestler_0, T::ArmWrestler_1, T::ArmWrestler_2, T::Combo_0, T::Combo_1, T::Combo_2,
                     T::Finish_Game, T::Finish_Game_No_Damage, T::Finish_Game_No_Items, T::Finish_Game_No_Spells};
  // Seven fight tiers, three Zorv defeats, seven groups of three tiers and four finish trophies
  // make 35.
  ASSERT_EQ(ZorvGameManager::GameData->TrophiesEarned->size(), 35u);
  for (size_t i = 0; i < std::size(order); ++i) {
    ASSERT_NE(Earned(order[i]), nullptr) << EnumToString(order[i]);
    EXPECT_EQ(Earned(order[i])->OrderId, static_cast<int32_t>(i) + 1) << EnumToString(order[i]);
  }
  // RefreshTrophies has no rule for these two members, so they stay unearned however high the
  // records go.
  EXPECT_EQ(Earned(T::First_750), nullptr);
  EXPECT_EQ(Earned(T::First_1000), nullptr);
}

TEST_F(Trophies, TimeTrophiesCountInclusiveBoundsAndIgnoreNoTime) {
  // Without the lower limit of 0, -1 would pass as a time better than every bound.
  Records().PuzzleTime = -1;
  ZorvTrophyManager::RefreshTrophies();
  EXPECT_EQ(Earned(T::Puzzle_0), nullptr);
  // 12 is within 20 and 15 but misses 10.
  Records().PuzzleTime = 12;
  ZorvTrophyManager::RefreshTrophies();
  EXPECT_NE(Earned(T::Puzzle_0), nullptr);
  EXPECT_NE(Earned(T::Puzzle_1), nullptr);
  EXPECT_EQ(Earned(T::Puzzle_2), nullptr);
  // Exactly the loosest memory bound, so the first tier counts and the one at 18 does not.
  Records().MemoryTime = 25;
  ZorvTrophyManager::RefreshTrophies();
  EXPECT_NE(Earned(T::MemoryPuzzle_0), nullptr);
  EXPECT_EQ(Earned(T::MemoryPuzzle_1), nullptr);
}

TEST_F(Trophies, AchievementIdsShareOneArmWrestlingAchievement) {
  int32_t progress = 0;
  const std::string shared = ZorvTrophyManager::GetGoogleTrophyID(T::ArmWrestler_1, progress);
  EXPECT_FALSE(shared.empty());
  EXPECT_EQ(progress, 67);
  // The same variable is passed again, which shows that each call overwrites the progress.
  EXPECT_EQ(ZorvTrophyManager::GetGoogleTrophyID(T::ArmWrestler_0, progress), shared);
  EXPECT_EQ(progress, 33);
  EXPECT_FALSE(ZorvTrophyManager::GetGoogleTrophyID(T::Combo_2, progress).empty());
  EXPECT_EQ(progress, 100);
  EXPECT_TRUE(ZorvTrophyManager::GetGoogleTrophyID(T::First_750, progress).empty());
  // Here the arm-wrestling tiers have ids of their own, while Combo_2 falls through to the shared
  // lookup.
  EXPECT_NE(ZorvTrophyManager::GetIOSTrophyID(T::ArmWrestler_0), ZorvTrophyManager::GetIOSTrophyID(T::ArmWrestler_1));
  EXPECT_EQ(ZorvTrophyManager::GetIOSTrophyID(T::Combo_2), ZorvTrophyManager::GetGoogleTrophyID(T::Combo_2, progress));
}

TEST(TrophyDefinitions, ShippedTableIsTheGeneratedOne) {
  // Must succeed first, because the comparisons below read the table it loads.
  ASSERT_TRUE(ZorvGameManager::LoadTrophies());
  ZorvTrophiesData generated = ZorvTrophyGenerator::GenerateTrophies();
  EXPECT_EQ(generated.Data.size(), 35u);
  EXPECT_EQ(ZorvGameManager::Trophies, generated.Data);
  // The description gives the real threshold, 75, whatever number the member's name carries.
  EXPECT_EQ(ZorvGameManager::GetTrophy(T::First_100).Desc, "Defeat 75 opponents.");
  EXPECT_EQ(ZorvGameManager::GetTrophy(T::First_750).Name, "NA - First_750");
  EXPECT_EQ(ZorvGameManager::GetTrophy(T::Finish_Game_No_Spells).Name, "Anti-Mage");
}

}  // namespace

namespace {

using TrophyRecords = ::testing::Types<ZorvTrophyData, ZorvTrophiesData>;
// Runs the shared EveryRecord suite once for each type in the list.
INSTANTIATE_TYPED_TEST_SUITE_P(ZorvTrophyRecords, EveryRecord, TrophyRecords, RecordNames);

// Trophy records keep their member names and numbers in saves.
TEST(ZorvTrophyDataTest, RoundTripsWithTheTrophyByName) {
  ZorvTrophyData trophy;
  trophy.TrophyName = ZorvTrophyName::Defeat_Zorv_2;
  // A failed serialization turns into an empty text, so the search below reports it as a test
  // failure.
  const std::string json = RecordSerializer::Serialize(trophy).value_or("");
  EXPECT_NE(json.find(R"("TrophyName":"Defeat_Zorv_2")"), std::string::npos) << json;
  std::optional<ZorvTrophyData> back = RecordSerializer::Deserialize<ZorvTrophyData>(json);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, trophy);
}

}  // namespace
