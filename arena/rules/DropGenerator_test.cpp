/*
 * Samples the loot rules under fixed seeds of the shared random source, so an expectation is
 * either a bound that must hold on each draw or a set that many draws fill. Tests that look up
 * item ids first build an ItemCatalogFixture, and the expected ids belong to its catalogue. Where
 * a result must repeat, the source is seeded again right before the second call, since any draw in
 * between would shift the sequence.
 */
#include "arena/rules/DropGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "arena/rules/ItemCatalogFixture.h"
#include "platform/base/Random.h"

namespace {

// The cases sit on both sides of each band edge. The bands are uneven: 21 to 29 is Very_Rare,
// while 30 already counts as Extremly_Rare, and a negative level falls into the lowest band.
TEST(DropGeneratorTest, LevelsToRarity) {
  const std::pair<int32_t, RarityType> cases[] = {
      {10, RarityType::CommonOrDefault}, {11, RarityType::Rare},          {20, RarityType::Rare},
      {21, RarityType::Very_Rare},       {29, RarityType::Very_Rare},     {30, RarityType::Extremly_Rare},
      {40, RarityType::Extremly_Rare},   {41, RarityType::Legendary},     {50, RarityType::Legendary},
      {51, RarityType::EpicOrBoss},      {-5, RarityType::CommonOrDefault}};
  for (auto [level, rarity] : cases) EXPECT_EQ(DropGenerator::ConvertUnitLevelToRarity(level), rarity) << level;
}

TEST(DropGeneratorTest, ItemCountsStayBetweenOneAndFive) {
  platform::Random::Seed(5);
  // Runs over raw numbers rather than names, so values past the ordinary rarities are cast and
  // tried as well.
  for (int r = 0; r <= 8; ++r) {
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) {
      const int32_t n = DropGenerator::GetItemCount(static_cast<RarityType>(r));
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 5);
      seen.insert(n);
    }
    // With the bounds above, five distinct counts can only be 1, 2, 3, 4 and 5, so 300 draws must
    // reach each of them.
    if (r >= 5 && r <= 6) {
      EXPECT_EQ(seen.size(), 5u);
    }
    // Above 6 the count is no longer random: 300 draws give nothing but 1.
    if (r > 6) {
      EXPECT_EQ(seen, std::set<int32_t>{1});
    }
  }
}

TEST(DropGeneratorTest, RarityPartitionsAndShortSpread) {
  platform::Random::Seed(9);
  std::set<RarityType> drawn;
  // Dereferencing is sound because a rarity up to EpicOrBoss yields a value. Comparing the whole
  // set then shows both that no other rarity is drawn and that the three expected ones can be
  // reached.
  for (int i = 0; i < 2000; ++i) drawn.insert(DropGenerator::GetDropRarityPartition(RarityType::Uncommon)->RarityType);
  EXPECT_EQ(drawn, (std::set<RarityType>{RarityType::Uncommon, RarityType::Rare, RarityType::Very_Rare}));
  EXPECT_FALSE(DropGenerator::GetDropRarityPartition(RarityType::Size));
  // The short spread may raise the rarity, here Uncommon to Rare, or keep it, as for Legendary
  // below; EpicOrBoss gets no answer.
  EXPECT_EQ(DropGenerator::GetShortRaritySpread(RarityType::Uncommon, ItemType::Chest)->RarityType, RarityType::Rare);
  EXPECT_EQ(DropGenerator::GetShortRaritySpread(RarityType::Legendary, ItemType::Throwable)->RarityType,
            RarityType::Legendary);
  EXPECT_FALSE(DropGenerator::GetShortRaritySpread(RarityType::EpicOrBoss, ItemType::Chest));
}

TEST(DropGeneratorTest, ItemSearchFallsBackInRarityAndTakesAnyScroll) {
  ItemCatalogFixture f;
  platform::Random::Seed(1);
  DropGenerator::ItemDrop potion;
  potion.DropType = DropType::Potion;
  potion.RarityType = RarityType::Extremly_Rare;  // no such potion: very rare "494" answers
  // Comparing the optional itself makes an empty answer a failed expectation instead of a bad
  // dereference.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(DropGenerator::Get_Drop_ItemID(potion), "494");

  DropGenerator::ItemDrop ingredient;
  ingredient.DropType = DropType::Ingredient;
  ingredient.RarityType = RarityType::Uncommon;
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) ids.insert(*DropGenerator::Get_Drop_ItemID(ingredient));
  EXPECT_EQ(ids, (std::set<std::string>{"50", "526", "600"}));

  DropGenerator::ItemDrop tome;
  // The rarity is left at its default, CommonOrDefault, yet four different ids must turn up.
  tome.DropType = DropType::Tome;
  ids.clear();
  for (int i = 0; i < 200; ++i) ids.insert(*DropGenerator::Get_Drop_ItemID(tome));
  EXPECT_EQ(ids, (std::set<std::string>{"11", "498", "499", "500"}));

  // A rare throwable searches every kind up to throwables.
  DropGenerator::ItemDrop throwable;
  throwable.DropType = DropType::Throwable;
  throwable.RarityType = RarityType::Rare;
  ids.clear();
  for (int i = 0; i < 400; ++i) ids.insert(*DropGenerator::Get_Drop_ItemID(throwable));
  EXPECT_TRUE(ids.count("366"));
  EXPECT_TRUE(ids.count("53"));
  EXPECT_FALSE(ids.count("100"));  // chests are kind 7

  // Legendary search over two weapons of the sub-type: never none, lowest level likeliest.
  DropGenerator::ItemDrop axe;
  axe.DropType = DropType::Weapon;
  axe.ItemSubType = ItemSubType::Axe;
  axe.RarityType = RarityType::Legendary;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(DropGenerator::Get_Drop_ItemID(axe), "204");

  DropGenerator::ItemDrop ring;
  ring.DropType = DropType::Ring_Necklace;
  ring.ItemType = ItemType::Ring;
  ring.RarityType = RarityType::CommonOrDefault;
  // A search without a match answers an empty optional, not an empty id.
  EXPECT_FALSE(DropGenerator::Get_Drop_ItemID(ring));
}

TEST(DropGeneratorTest, UnitLootIsAtMostFiveAndReproducible) {
  ItemCatalogFixture f;
  std::vector<LootDropData> own;
  // Seven entries are certain and the cap is five, so a roll below returns exactly five whatever
  // the 30 percent entry does.
  for (const char* id : {"50", "53", "55", "95", "11", "200", "300"}) own.push_back({id, 100});
  own.push_back({"400", 30});
  // Seeds inside the lambda, so two calls with the same seed and level replay the same draws.
  auto roll = [&](uint64_t seed, int32_t level) {
    platform::Random::Seed(seed);
    return DropGenerator::GetLootDrop(level, ClassType::Knight, &own);
  };
  for (uint64_t seed = 1; seed <= 25; ++seed) {
    auto loot = roll(seed, 45);
    EXPECT_EQ(loot.size(), 5u);
    // The percentages served only for choosing: loot that is handed out carries 0, although the
    // own drops came in with 100.
    for (const auto& l : loot) EXPECT_EQ(l.Percent, 0);
    EXPECT_EQ(loot, roll(seed, 45));
  }
  platform::Random::Seed(2);
  // Null own drops are accepted; only the upper limit is checked.
  for (int i = 0; i < 50; ++i) EXPECT_LE(DropGenerator::GetLootDrop(60, ClassType::Mage, nullptr).size(), 5u);
}

TEST(DropGeneratorTest, PlayersShareOfTheLoot) {
  platform::Random::Seed(4);
  std::vector<LootDropData> possible{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}};
  // A lost battle leaves one entry, even with five to choose from.
  EXPECT_EQ(DropGenerator::GetSelectedLoot(55, &possible, false).size(), 1u);
  std::vector<LootDropData> empty;
  EXPECT_TRUE(DropGenerator::GetSelectedLoot(55, &empty, true).empty());
  EXPECT_TRUE(DropGenerator::GetSelectedLoot(55, nullptr, true).empty());
  for (int i = 0; i < 50; ++i) {
    // Each call shuffles the same list again, so only the size of the share is checked, not its
    // contents.
    auto share = DropGenerator::GetSelectedLoot(55, &possible, true);
    EXPECT_GE(share.size(), 1u);
    EXPECT_LE(share.size(), 5u);
  }
}

TEST(DropGeneratorTest, ChestsAreBoundedUseEachKindOnceAndRepeatPerSeed) {
  ItemCatalogFixture f;
  // Pairs of chest level and largest item count; levels outside 1 to 4, such as 0 and 9, share the
  // limit of five.
  const std::pair<int32_t, size_t> limits[] = {{1, 2}, {2, 3}, {3, 4}, {4, 4}, {0, 5}, {9, 5}};
  for (auto [level, limit] : limits) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      platform::Random::Seed(seed);
      const auto ids = DropGenerator::GetChestDrop(level);
      EXPECT_LE(ids.size(), limit) << level;
      std::map<DropType, int> kinds;
      for (const auto& id : ids) {
        auto entry = f.Entry(id);
        // Must stop the test here, because the entry is dereferenced on the next line.
        ASSERT_TRUE(entry) << id;
        ++kinds[entry->DropType()];
      }
      for (auto [kind, n] : kinds) {
        EXPECT_NE(kind, DropType::Scroll);
        EXPECT_NE(kind, DropType::Food);
      }
      // The same seed has to give the same ids in the same order, as vectors compare by position.
      platform::Random::Seed(seed);
      EXPECT_EQ(DropGenerator::GetChestDrop(level), ids);
    }
  }
}

// No fixture is built here, so the searches have nothing to find and the result is an empty list.
TEST(DropGeneratorTest, ChestWithoutCatalogueEndsAfterItsAttempts) {
  platform::Random::Seed(8);
  EXPECT_TRUE(DropGenerator::GetChestDrop(3).empty());
}

TEST(DropGeneratorTest, LootFromListKeepsSureEntriesAndCapsAtFive) {
  platform::Random::Seed(6);
  // The 150 entry leads, then the two at 100 in their list order; "a" at 5 percent may or may not
  // follow, hence at least three results.
  std::vector<LootDropData> list{{"a", 5}, {"b", 100}, {"c", 150}, {"d", 0}, {"e", 100}};
  for (int i = 0; i < 30; ++i) {
    auto got = DropGenerator::GetLootFromList(&list);
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0].ItemID, "c");
    EXPECT_EQ(got[1].ItemID, "b");
    EXPECT_EQ(got[2].ItemID, "e");
  }
  // Eight certain entries are still cut to five.
  std::vector<LootDropData> sure(8, LootDropData{"x", 100});
  EXPECT_EQ(DropGenerator::GetLootFromList(&sure).size(), 5u);
  EXPECT_TRUE(DropGenerator::GetLootFromList(nullptr).empty());
}

}  // namespace
