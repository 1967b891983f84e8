/*
 * Drives the trophy manager through a PlayerFixture, which supplies a player with its statistics
 * record and a client that collects the trophy lists sent to it. The tests set counters in the
 * record by hand, call an update and then look at three places: the unlocked index, the record's
 * entries and what the client received. Thresholds are checked from both sides, and fresh fixtures
 * are used where an earlier unlock would blur the result.
 */
#include "arena/server/player/TrophyManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "arena/server/player/PlayerFixture.h"

namespace arena::server {
namespace {

using testing::PlayerFixture;
using T = TrophyName;

// Looks at the fixture's own manager; tests that build a second one must query that one directly.
bool Has(const PlayerFixture& f, T trophy) {
  return f.player->TrophyManager->TrophyUnlocked.ContainsKey(static_cast<int32_t>(trophy));
}

// Keeps the order of the entries, so comparing the result checks order as well as content.
std::vector<int32_t> Ids(const std::vector<TrophyProgessData>& list) {
  std::vector<int32_t> ids;
  for (const auto& entry : list) ids.push_back(entry.TrophyId);
  return ids;
}

TEST(TrophyManagerTest, ATrophyUnlocksOnceWithOneEntryAndIsHandedOutOnce) {
  PlayerFixture f;
  TrophyManager& trophies = *f.player->TrophyManager;
  EXPECT_FALSE(trophies.TryAddTrophy(T::Null));
  EXPECT_TRUE(trophies.TryAddTrophy(T::Block));
  EXPECT_FALSE(trophies.TryAddTrophy(T::Block));
  // Must stop the test on failure, because the next line reads the first entry.
  ASSERT_EQ(f.player->PlayerStatsData.Trophies.size(), 1u);
  const TrophyProgessData& entry = f.player->PlayerStatsData.Trophies[0];
  EXPECT_TRUE(entry.IsAchieved);
  EXPECT_TRUE(entry.IsAnimating);
  EXPECT_EQ(entry.Date.size(), 19u) << "yyyy-MM-dd HH:mm:ss";
  EXPECT_TRUE(f.client.trophies.empty()) << "not a live trophy";

  // 509 is the ID of Block, the one trophy unlocked above.
  EXPECT_EQ(Ids(trophies.GetNewTrophies()), (std::vector<int32_t>{509}));
  EXPECT_TRUE(trophies.GetNewTrophies().empty());
}

TEST(TrophyManagerTest, SignInUnlocksOnlyAchievedEntriesAndMedalsRenewTheirEntry) {
  PlayerFixture f;
  // One entry not achieved, one medal and one ordinary trophy, the last two with no animation
  // pending and a recognisable old date.
  f.player->PlayerStatsData.Trophies = {{10, false, false, ""}, {825, true, false, "old"}, {500, true, false, "old"}};
  // The record is read in the constructor, so a new manager is needed to see the entries just put
  // there.
  TrophyManager trophies(f.player.get());
  EXPECT_FALSE(trophies.TrophyUnlocked.ContainsKey(10));
  // First_Battle counts as new because the index lacks it, yet the record keeps its three entries.
  EXPECT_TRUE(trophies.TryAddTrophy(T::First_Battle));
  EXPECT_EQ(f.player->PlayerStatsData.Trophies.size(), 3u) << "no second entry";

  trophies.TryAddMedal(T::Medal_Solo_0);
  EXPECT_TRUE(f.player->PlayerStatsData.Trophies[1].IsAnimating);
  EXPECT_NE(f.player->PlayerStatsData.Trophies[1].Date, "old");
  trophies.TryAddMedal(T::Insta_Kill);
  EXPECT_FALSE(f.player->PlayerStatsData.Trophies[2].IsAnimating) << "only medals are renewed";
  trophies.TryAddMedal(T::Medal_Team_2);
  // No entry existed for this medal, so one is appended at the end instead of being renewed.
  EXPECT_EQ(f.player->PlayerStatsData.Trophies.back().TrophyId, 852);
}

TEST(TrophyManagerTest, BattleCountThresholds) {
  const std::pair<int32_t, T> thresholds[] = {{10, T::First_10},   {25, T::First_25},   {50, T::First_50},
                                              {100, T::First_100}, {250, T::First_250}, {500, T::First_500},
                                              {750, T::First_750}, {1000, T::First_1000}, {2000, T::First_2000}};
  for (size_t i = 0; i < std::size(thresholds); ++i) {
    const auto [count, trophy] = thresholds[i];
    PlayerFixture f;
    // Two updates follow, one on each side of the threshold: for 10, the stored 8 becomes 9 and
    // unlocks nothing, then 10 and unlocks First_10.
    f.player->PlayerStatsData.GeneralStats.Battle_Count = count - 2;
    f.player->TrophyManager->Update_Battle_Count();
    EXPECT_FALSE(Has(f, trophy)) << count;
    EXPECT_TRUE(Has(f, T::First_Battle));
    // The second update goes through UpdateGame with an offline win, which also shows that such a
    // win never reaches the online trophies.
    f.player->TrophyManager->UpdateGame(GameType::StoryMode, GameResult::Win, 0);
    EXPECT_TRUE(Has(f, trophy)) << count;
    // The last threshold has no successor to check.
    if (i + 1 < std::size(thresholds)) {
      EXPECT_FALSE(Has(f, thresholds[i + 1].second));
    }
    EXPECT_FALSE(Has(f, T::Online_First)) << "a story battle is not online";
  }
}

// Runs one table of counter families through the same two checks, just below and exactly at each
// threshold.
TEST(TrophyManagerTest, EveryCounterThreshold) {
  // Each family: how to set the counter just before the update, the update, and its thresholds.
  struct Family {
    const char* name;
    // The number passed in is the count the update should judge. Updates that raise the counter
    // before checking therefore store one less, while those that check the stored value take it as
    // it is.
    std::function<void(PlayerGeneralStats&, int32_t)> setBefore;
    std::function<void(TrophyManager&)> update;
    std::vector<std::pair<int32_t, T>> thresholds;
  };
  const Family families[] = {
      {"online wins", [](PlayerGeneralStats& s, int32_t n) { s.Online_Wins = n - 1; },
       [](TrophyManager& t) { t.Update_Online_Wins(); },
       {{1, T::Online_Win_1}, {10, T::Online_Win_10}, {25, T::Online_Win_25}, {50, T::Online_Win_50},
        {100, T::Online_Win_100}, {250, T::Online_Win_250}, {500, T::Online_Win_500}}},
      // The count before the kill decides.
      {"computer fighters killed", [](PlayerGeneralStats& s, int32_t n) { s.Kills_Varrin_AI = n; },
       [](TrophyManager& t) { t.Update_Kill(UnitNameType::VarrinAI, false); },
       {{10, T::Varrins_10}, {25, T::Varrins_25}, {50, T::Varrins_50}, {75, T::Varrins_75},
        {100, T::Varrins_100}, {250, T::Varrins_250}}},
      // Crafting counts the item before it reports.
      {"items crafted", [](PlayerGeneralStats& s, int32_t n) { s.ItemsCrafted = n; },
       [](TrophyManager& t) { t.Update_Craft_Trophies(ItemUpdateType::Repair); },
       {{3, T::Craft_3}, {10, T::Craft_10}, {25, T::Craft_25}, {50, T::Craft_50}, {100, T::Craft_100},
        {250, T::Craft_250}}},
      {"ads watched", [](PlayerGeneralStats& s, int32_t n) { s.AdsWatched = n - 1; },
       [](TrophyManager& t) { t.Update_Ads_Watched(ShowResult::Finished); },
       {{10, T::Ads_Watched_10}, {100, T::Ads_Watched_100}, {200, T::Ads_Watched_200}}},
  };
  for (const Family& family : families) {
    for (size_t i = 0; i < family.thresholds.size(); ++i) {
      const auto [count, trophy] = family.thresholds[i];
      SCOPED_TRACE(std::string(family.name) + " " + std::to_string(count));
      // For Online_Win_1 this stores -1, which the update raises to 0, one short of the threshold.
      // For Varrins_10 it stores 9, which is judged unchanged.
      PlayerFixture below;
      family.setBefore(below.player->PlayerStatsData.GeneralStats, count - 1);
      family.update(*below.player->TrophyManager);
      EXPECT_FALSE(Has(below, trophy));
      // A separate player, so that the unlock can only come from this single update.
      PlayerFixture at;
      family.setBefore(at.player->PlayerStatsData.GeneralStats, count);
      family.update(*at.player->TrophyManager);
      EXPECT_TRUE(Has(at, trophy));
      // Reaching one threshold must not unlock the next one up.
      if (i + 1 < family.thresholds.size()) {
        EXPECT_FALSE(Has(at, family.thresholds[i + 1].second));
      }
    }
  }
}

TEST(TrophyManagerTest, OnlineWinsAndStreaks) {
  PlayerFixture f;
  TrophyManager& trophies = *f.player->TrophyManager;
  trophies.UpdateGame(GameType::Normal1v1, GameResult::Win, 0);
  EXPECT_TRUE(Has(f, T::Online_First));
  EXPECT_TRUE(Has(f, T::Online_Win_1));
  trophies.UpdateGame(GameType::Normal1v1, GameResult::Win, 0);
  // A different online mode continues the same streak, so it stands at 3 after this win.
  trophies.UpdateGame(GameType::Ranked2v2, GameResult::Win, 0);
  // A reference to the live record, so the checks below see the effect of later updates too.
  const PlayerGeneralStats& stats = f.player->PlayerStatsData.GeneralStats;
  EXPECT_EQ(stats.LongestOnlineWinStreak, 3);
  trophies.UpdateGame(GameType::Normal3v3, GameResult::Loss, 0);
  EXPECT_EQ(stats.LongestOnlineWinStreak, 0);
  EXPECT_EQ(stats.LongestOnlineLossStreak, 1);
  EXPECT_EQ(stats.Online_Wins, 3);
  // Three wins and one loss: lost battles count as well.
  EXPECT_EQ(stats.Battle_Count, 4);

  // Jumps ahead to 9 so that a single win reaches 10 without playing the games between.
  f.player->PlayerStatsData.GeneralStats.Online_Wins = 9;
  trophies.Update_Online_Wins();
  EXPECT_TRUE(Has(f, T::Online_Win_10));
  EXPECT_FALSE(Has(f, T::Online_Win_25));
}

TEST(TrophyManagerTest, KillsByKind) {
  PlayerFixture f;
  TrophyManager& trophies = *f.player->TrophyManager;
  const PlayerGeneralStats& stats = f.player->PlayerStatsData.GeneralStats;
  // These ten kills are judged by the counts 0 to 9, all short of 10.
  for (int i = 0; i < 10; ++i) trophies.Update_Kill(UnitNameType::VarrinAI, false);
  EXPECT_FALSE(Has(f, T::Varrins_10)) << "the tenth kill unlocks nothing";
  // The eleventh kill is judged by 10. A Player unit that is not human-controlled shares the
  // computer fighters' counter.
  trophies.Update_Kill(UnitNameType::Player, false);
  EXPECT_TRUE(Has(f, T::Varrins_10));
  EXPECT_EQ(stats.Kills_Varrin_AI, 11);
  // The same unit type with the flag set goes to the other counter and leaves the 11 alone.
  trophies.Update_Kill(UnitNameType::Player, true);
  EXPECT_EQ(stats.Kills_Varrin, 1);
  EXPECT_EQ(stats.Kills_Varrin_AI, 11);
  trophies.Update_Kill(static_cast<UnitNameType>(202), false);
  EXPECT_EQ(stats.Kills_Creatures, 1);

  const std::pair<int32_t, T> bosses[] = {{500, T::Boss_0}, {501, T::Boss_5},  {502, T::Boss_1},  {503, T::Boss_6},
                                          {504, T::Boss_4}, {505, T::Boss_3},  {506, T::Boss_2},  {510, T::Boss_9},
                                          {511, T::Boss_8}, {512, T::Boss_7},  {513, T::Boss_10}, {514, T::Boss_11},
                                          {516, T::Boss_12}};
  for (const auto& [kind, trophy] : bosses) {
    trophies.Update_Kill(static_cast<UnitNameType>(kind), false);
    EXPECT_TRUE(Has(f, trophy)) << kind;
  }
  const size_t before = f.player->PlayerStatsData.Trophies.size();
  // Unit 507 counts as a boss but has no trophy, so the record must not grow.
  trophies.Update_Kill(static_cast<UnitNameType>(507), false);
  EXPECT_EQ(f.player->PlayerStatsData.Trophies.size(), before);
  // Thirteen bosses from the table plus 507.
  EXPECT_EQ(stats.Kills_Boss, 14);
}

TEST(TrophyManagerTest, DeathsByEffectAndSurvivalStages) {
  struct Case {
    int32_t effect;
    T trophy;
  };
  // Null marks the effect for which no trophy is expected; 502 sits between handled numbers and
  // must unlock nothing.
  const Case cases[] = {{500, T::Death_Bleed}, {501, T::Death_Fire}, {503, T::Death_Poison}, {504, T::Death_Wildfire},
                        {502, T::Null}};
  for (const Case& c : cases) {
    // A fresh player for each case, so the entry count is 0 or 1 for that effect alone.
    PlayerFixture f;
    f.player->TrophyManager->Update_Death_By_Effect(static_cast<EffectName>(c.effect));
    EXPECT_EQ(f.player->PlayerStatsData.Trophies.size(), c.trophy == T::Null ? 0u : 1u);
    if (c.trophy != T::Null) {
      EXPECT_TRUE(Has(f, c.trophy));
    }
  }
  PlayerFixture f;
  f.player->TrophyManager->OnArenaCompleted(50, 3);
  EXPECT_TRUE(Has(f, T::Survival_3));
  // Neither a valid stage in another arena nor stage 13, one past the last, may add to the single
  // entry from above.
  f.player->TrophyManager->OnArenaCompleted(2, 4);
  f.player->TrophyManager->OnArenaCompleted(50, 13);
  EXPECT_EQ(f.player->PlayerStatsData.Trophies.size(), 1u);
}

TEST(TrophyManagerTest, CraftingAndAdsSendTheirLiveTrophiesAtOnce) {
  PlayerFixture f;
  TrophyManager& trophies = *f.player->TrophyManager;
  PlayerGeneralStats& stats = f.player->PlayerStatsData.GeneralStats;
  // Set by hand because the craft update reads this count without raising it.
  stats.ItemsCrafted = 1;
  trophies.Update_Craft_Trophies(ItemUpdateType::Repair);
  ASSERT_EQ(f.client.trophies.size(), 1u);
  // Craft_First is live, so it left with this send and no longer appears in the collection further
  // down.
  EXPECT_EQ(Ids(f.client.trophies[0]), (std::vector<int32_t>{600}));
  // Two items stay below the threshold of 3, which leaves the enchantment trophy as the only new
  // one.
  stats.ItemsCrafted = 2;
  trophies.Update_Craft_Trophies(ItemUpdateType::Enchantment_Blue);
  EXPECT_EQ(f.client.trophies.size(), 1u) << "the enchantment trophy waits for the next request";
  // Collecting it here also clears its flag; otherwise the next send would carry 601 along with
  // 602.
  EXPECT_EQ(Ids(trophies.GetNewTrophies()), (std::vector<int32_t>{601}));
  stats.ItemsCrafted = 3;
  trophies.Update_Craft_Trophies(ItemUpdateType::Sharpen);
  EXPECT_EQ(Ids(f.client.trophies.back()), (std::vector<int32_t>{602}));

  // One short of the threshold, so that wrongly counting the failed or the skipped ad would unlock
  // Ads_Watched_10.
  stats.AdsWatched = 9;
  trophies.Update_Ads_Watched(ShowResult::Failed);
  trophies.Update_Ads_Watched(ShowResult::Skipped);
  EXPECT_EQ(stats.AdsShown, 2);
  EXPECT_EQ(stats.AdsWatched, 9);
  EXPECT_FALSE(Has(f, T::Ads_Watched_10));
  trophies.Update_Ads_Watched(ShowResult::Finished);
  EXPECT_TRUE(Has(f, T::Ads_Watched_10));
  EXPECT_EQ(Ids(f.client.trophies.back()), (std::vector<int32_t>{700}));
  stats.AdsWatched = 200;
  // The skipped ad leaves the count at 200, but the thresholds are still checked and both
  // remaining trophies unlock.
  trophies.Update_Ads_Watched(ShowResult::Skipped);
  EXPECT_TRUE(Has(f, T::Ads_Watched_100));
  EXPECT_TRUE(Has(f, T::Ads_Watched_200));
}

TEST(TrophyManagerTest, TokenPurchasesUnlockTheirTrophies) {
  PlayerFixture f;
  ItemInstance token;
  token.ItemId = "485";
  token.ItemClass = "Item";
  const std::vector<ItemInstance> purchases{token};
  f.inventory().InitializePurchases(&purchases);
  // Built after the purchases are in place, so its constructor finds the token. The check below
  // asks this manager, not the fixture's.
  TrophyManager atSignIn(f.player.get());
  EXPECT_TRUE(atSignIn.TrophyUnlocked.ContainsKey(static_cast<int32_t>(T::Token_Top_1)));

  token.ItemId = "484";
  // Covers a purchase made after sign-in, which has to reach the manager the player already has.
  f.player->AddPurchasedItem(token);
  EXPECT_TRUE(Has(f, T::Token_Dev));
}

}  // namespace
}  // namespace arena::server
