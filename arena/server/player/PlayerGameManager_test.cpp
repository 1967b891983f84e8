/*
 * Tests the lobby preferences and battle counting of PlayerGameManager, the seats and stages of
 * MapManager, and the spell choices of SpellManager. Tests that need a player or the item catalog
 * build a PlayerFixture, so no state is carried from one test to the next. Where a result is
 * random, the test either seeds the generator first or repeats the call and checks a rule that
 * must hold for each draw.
 */
#include "arena/server/player/PlayerGameManager.h"

#include <gtest/gtest.h>

#include "arena/server/player/MapManager.h"
#include "arena/server/player/PlayerFixture.h"
#include "arena/server/player/SpellManager.h"

namespace arena::server {
namespace {

using testing::PlayerFixture;

// Chapter_3 and Roam_2 have no case of their own in GameTypeOfArena, so they cover its story mode
// default.
TEST(PlayerGameManagerTest, ArenaPreferencesNameTheGameTypeTheFightersAndTheMap) {
  struct Case {
    ArenaName arena;
    GameType type;
  };
  const Case cases[] = {
      {ArenaName::Survival_0, GameType::Survival1}, {ArenaName::World_1, GameType::World1v1},
      {ArenaName::World_3, GameType::World3v3},     {ArenaName::Endless_2, GameType::Infinity2},
      {ArenaName::Chapter_3, GameType::StoryMode},  {ArenaName::Roam_2, GameType::StoryMode},
  };
  PlayerFixture f;
  const std::string a = f.AddFighter(ClassType::Warrior)->CharacterId();
  const std::string b = f.AddFighter(ClassType::Mage)->CharacterId();
  for (const Case& c : cases) {
    // prefs refers to the record held by the manager, which each pass overwrites. The checks
    // therefore have to finish before the next CreateArena.
    const GameLobbyPreferenceData& prefs = f.player->PlayerGameManager->CreateArena(c.arena, 1);
    EXPECT_EQ(prefs.GameType, static_cast<int32_t>(c.type));
    EXPECT_EQ(prefs.ArenaID, static_cast<int32_t>(c.arena));
    // The order matters too: fighters are listed in the order they were added.
    EXPECT_EQ(prefs.CharacterIds, (std::vector<std::string>{a, b}));
    EXPECT_EQ(prefs.MapInitialData.SpectatorData.Units.size(), 36u);
    EXPECT_EQ(f.player->PlayerGameManager->GetGameLobbyPrefs(), prefs) << "the preferences are held";
  }
}

TEST(PlayerGameManagerTest, TheMapFollowsSurvivalStagesAndRoamingArenasDrawTheirStage) {
  PlayerFixture f;
  EXPECT_EQ(f.player->PlayerGameManager->CreateArena(ArenaName::Survival_0, 4).MapInitialData.MapId,
            static_cast<int32_t>(MapType::Winters_Peak));

  ArenaData roam;
  // The record is stored below under "102", the arena id written as text.
  roam.ArenaID = 102;
  roam.MapID = 2;
  // With chances 0 and 5 the draw has one possible outcome, stage 1, so the test needs no seed.
  // The request asks for stage 0, which shows that the drawn stage wins.
  StageData never, always;
  never.StageID = 0;
  never.Chance = 0;
  always.StageID = 1;
  always.Chance = 5;
  roam.StageData = {never, always};
  f.title.story.Arenas.Set("102", roam);
  const GameLobbyPreferenceData& prefs = f.player->PlayerGameManager->CreateArena(ArenaName::Roam_2, 0);
  EXPECT_EQ(prefs.MapInitialData.MapId, static_cast<int32_t>(MapType::Dark_Desert_Slum));
  EXPECT_EQ(prefs.StageID, 1) << "the stage comes from the draw, not the request";

  // Outside roaming arenas every seat is taken and at most one speakable seat holds a special guest.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    platform::Random::Seed(seed);
    MapManager map(GameType::StoryMode);
    map.SetArena(3, 0);
    int specials = 0;
    for (const SpectatorUnitData& seat : map.GetMapData().SpectatorData.Units) {
      // The smallest int32 marks an empty seat, so no seat may hold it here. Other values of 0 or
      // less mark a special guest.
      EXPECT_NE(seat.RandomInt, std::numeric_limits<int32_t>::min());
      if (seat.RandomInt <= 0) {
        ++specials;
        // The 36 seats form two rows of 18. Seat 22 is place 4 of the second row and may hold a
        // guest; seat 35 is place 17 and may not.
        const int32_t inRow = seat.Id % 18;
        EXPECT_TRUE(inRow >= 4 && inRow <= 13) << seat.Id;
      }
    }
    EXPECT_LE(specials, 1);
  }
}

// The expected lists follow from the count before each battle, 0 to 8. At 950 seconds counts 0, 4
// and 8 are due, at 2000 seconds counts 0, 3 and 6, and at 899 seconds none, since that is just
// below the 900 second threshold.
TEST(PlayerGameManagerTest, EnteringBattlesCountsThemAndMarksInterstitialsByPlayTime) {
  struct Case {
    float secondsPlayed;
    std::vector<bool> due;  // battles 1 to 9
  };
  const Case cases[] = {
      {950, {true, false, false, false, true, false, false, false, true}},
      {2000, {true, false, false, true, false, false, true, false, false}},
      {899, {false, false, false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    // A fresh player per case starts the battle count at zero again.
    PlayerFixture f;
    PlayerGameManager& games = *f.player->PlayerGameManager;
    f.player->PlayerStatsData.SecondsPlayed = c.secondsPlayed;
    // No preferences are held yet, and that reads as InProgress. CreateArena has to come next,
    // because the Quit and Joining states have nowhere to be stored without a record.
    EXPECT_EQ(games.GameResult(), GameResult::InProgress);
    games.CreateArena(ArenaName::Chapter_0, 0);
    std::vector<bool> due;
    for (int i = 0; i < 9; ++i) {
      games.OnGameEntered();
      due.push_back(f.player->UserDefaultData.HasInterstitalAd);
    }
    EXPECT_EQ(due, c.due) << c.secondsPlayed;
    EXPECT_EQ(f.player->PlayerStatsData.GeneralStats.Battles_Entered, 9);
    EXPECT_EQ(games.GameResult(), GameResult::Quit);
    games.SetToJoining();
    EXPECT_EQ(games.GameResult(), GameResult::Joining);
  }
}

TEST(SpellManagerTest, LearnableSpellsLeaveOutCommonBossAndClassSpells) {
  PlayerFixture f;
  EXPECT_EQ(SpellManager::GetLearnableSpells(),
            (std::vector<ActionEventName>{ActionEventName::MagicMissile, ActionEventName::Fireball,
                                          ActionEventName::Heal, ActionEventName::BreathOfIce}));
  std::vector<std::string> base;
  for (const auto& entry : SpellManager::Get_BaseSpells()) base.push_back(entry->ItemId());
  EXPECT_EQ(base, (std::vector<std::string>{"1", "2", "3"}));
}

// Asking for six spells when four can be learned forces the search to give up. The generator state
// after the call is compared with one advanced by exactly 102 draws, so a change in the number of
// draws or their kind fails the test even if the picked spells stay the same.
TEST(SpellManagerTest, RandomSpellsAreDistinctAndStopAfter102Draws) {
  PlayerFixture f;
  platform::Random::Seed(9);
  const std::vector<ActionEventName> picked = SpellManager::GetRandomSpells(6);
  const platform::Random::State after = platform::Random::GetState();
  EXPECT_EQ(picked.size(), 4u) << "only four learnable spells exist";
  EXPECT_EQ(std::set<ActionEventName>(picked.begin(), picked.end()).size(), 4u);
  platform::Random::Seed(9);
  for (int i = 0; i < 102; ++i) platform::Random::Range(0, 4);
  const platform::Random::State expected = platform::Random::GetState();
  EXPECT_TRUE(std::equal(std::begin(after.s), std::end(after.s), std::begin(expected.s)));

  EXPECT_EQ(SpellManager::GetRandomSpells(2).size(), 2u);
  for (int i = 0; i < 50; ++i) {
    const int32_t rarity = SpellManager::GetRandomRarity();
    // Fifty draws check the bounds, not how often each rarity comes up.
    EXPECT_TRUE(rarity >= 1 && rarity <= 5);
  }
}

TEST(SpellManagerTest, BookChoicesLeaveOutSpellsKnownTenTimes) {
  PlayerFixture f;
  const CatalogEntryPtr fireball = f.catalog.Get("10");
  // Nine copies are one short of the limit, so Fireball can still be offered and all four
  // learnable spells come back. The tenth copy below removes it and leaves three.
  std::vector<CatalogEntryPtr> known(9, fireball);
  for (int i = 0; i < 20; ++i) {
    std::vector<CatalogEntryPtr> offered = SpellManager::GetPossibleSpellsToLearn(known, 4);
    EXPECT_EQ(offered.size(), 4u);
  }
  known.push_back(fireball);
  for (int i = 0; i < 20; ++i) {
    std::vector<CatalogEntryPtr> offered = SpellManager::GetPossibleSpellsToLearn(known, 4);
    // ASSERT stops the test here if the size is wrong, before the entries are looked at.
    ASSERT_EQ(offered.size(), 3u);
    for (const auto& entry : offered) EXPECT_NE(entry->ItemId(), "10");
  }
  // Ten copies of each of the four learnable spells, 40 entries in all, leave nothing to offer.
  // PlayerInstance relies on this empty answer to tell that a player has all spells.
  std::vector<CatalogEntryPtr> everything;
  for (const char* id : {"7", "10", "11", "12"})
    for (int i = 0; i < 10; ++i) everything.push_back(f.catalog.Get(id));
  EXPECT_TRUE(SpellManager::GetPossibleSpellsToLearn(everything, 1).empty());
}

}  // namespace
}  // namespace arena::server
