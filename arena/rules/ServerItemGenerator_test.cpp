/*
 * Checks the generator's stat ranges, draw counts, prices, repeatability and level bands. Tests
 * that involve chance seed platform::Random first, then assert bounds that must hold for each
 * seed, or that an outcome turns up at least once among many. The item tests build their items
 * from ItemCatalogFixture records and read the results back from the same record. DrawnStatCount
 * tells drawn stats from those of the catalogue.
 */
#include "arena/rules/ServerItemGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "arena/rules/ItemCatalogFixture.h"
#include "arena/rules/ItemInfo.h"
#include "platform/base/Random.h"

namespace {

// Own stats the catalogue entry does not have: only stat draws make those (a level step only
// grows the catalogue's own stats).
size_t DrawnStatCount(const InventoryItem& item) {
  // Works only for items with instance data and a catalogue entry with custom data, since both are
  // dereferenced at once.
  const auto& map = item.ItemInstanceData()->Stats.StatValues;
  const auto& catalog = item.CatalogItemExpanded()->CustomCatalogItemData->Stats.StatValues;
  if (!map) return 0;
  size_t n = 0;
  for (const auto& [key, value] : *map)
    if (!catalog || !catalog->ContainsKey(key)) ++n;
  return n;
}

TEST(ServerItemGeneratorTest, PossibleStatsGrowFromBaseToTopAtLevelSixty) {
  platform::Random::Seed(3);
  // Seeded once outside the loop, so each round sees different draws from the same ranges.
  for (int round = 0; round < 20; ++round) {
    auto stats = ServerItemGenerator::GetPossibleStats(ItemType::Weapon, ItemSubType::Sword);
    ASSERT_EQ(stats.size(), 6u);
    const auto& damage = stats[0];
    EXPECT_EQ(damage.StatName, StatName::Damage);
    EXPECT_GE(damage.Base, 1.f);
    EXPECT_LE(damage.Base, 5.f);
    const float top = damage.Base + damage.Multiplier * 60.f;
    // The Multiplier is a rounded quotient, so multiplying it by 60 can miss the drawn top by a
    // tiny amount; hence the tolerance.
    EXPECT_GE(top, 15.f - 1e-3f);
    EXPECT_LE(top, 20.f + 1e-3f);
    EXPECT_EQ(damage.Chance, 50);
  }
  auto ring = ServerItemGenerator::GetPossibleStats(ItemType::Ring, ItemSubType::NoneConsumable);
  ASSERT_EQ(ring.size(), 8u);
  // Relies on the row order of the ring table: index 1 is a direct row of 8 plus 3 per level, and
  // index 6 is the HP_Max multiplier, which has no top and so no growth.
  EXPECT_FLOAT_EQ(ring[1].Base, 8.f);
  EXPECT_FLOAT_EQ(ring[1].Multiplier, 3.f);
  EXPECT_FALSE(ring[6].IsAdder);
  EXPECT_FLOAT_EQ(ring[6].Multiplier, 0.f);
  EXPECT_TRUE(ServerItemGenerator::GetPossibleStats(ItemType::Bracers_X, ItemSubType::ArmorHeavy).size() == 0);
  EXPECT_TRUE(ServerItemGenerator::GetPossibleStats(ItemType::Weapon, ItemSubType::Staff).empty());
  EXPECT_EQ(ServerItemGenerator::GetPossibleStats(ItemType::Armor, ItemSubType::NoneConsumable).size(), 2u);

  // The base range 5 to 3 is reversed, so the constructor returns before it sets Base or Chance.
  ServerItemGenerator::StatNameMultiplier wrong(StatName::Damage, 5, 3, 10, 0, 50, StatType::Adder);
  EXPECT_EQ(wrong.Base, 0.f);
  EXPECT_EQ(wrong.Chance, 0);
}

TEST(ServerItemGeneratorTest, StatCountBandsAndPriceUnderSeed) {
  ItemCatalogFixture f;
  struct Case {
    const char* id;
    size_t low, high;
  };
  // Sword 20: 1 or 2 draws; dagger 30: 2 or 3; mace 45: 3 to 5; dagger 9: 0 to 2.
  const Case cases[] = {{"200", 0, 2}, {"202", 0, 3}, {"206", 0, 5}, {"203", 0, 2}};
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      platform::Random::Seed(seed);
      auto record = ItemCatalogFixture::Record(c.id, 1, 60);
      InventoryItem item("g", record);
      const int32_t level = item.Level();
      ServerItemGenerator::UpdateInventoryItem(item);
      // Only the upper bound is checked, because a draw that fails its chance or meets a taken key
      // adds nothing.
      EXPECT_LE(DrawnStatCount(item), c.high) << c.id;
      EXPECT_GE(item.Level(), level);
      EXPECT_LE(item.Level(), level + 5);
      EXPECT_EQ(item.HP(), 100.f);
      // Recomputes the price from the finished item. This matches only if the generator sets the
      // price after the stats and the level.
      EXPECT_EQ(record->ItemInstanceData.Price,
                static_cast<uint32_t>(ItemInfo::GetPrice(item.GenerateStats(), item.ItemEffects(), item.ItemType(),
                                                         item.ItemSubType(), item.Rarity())));
    }
  }
}

TEST(ServerItemGeneratorTest, SameSeedSameItem) {
  ItemCatalogFixture f;
  auto roll = [](uint64_t seed) {
    // Seeding inside the lambda makes each roll independent of the rolls before it.
    platform::Random::Seed(seed);
    auto record = ItemCatalogFixture::Record("300");
    InventoryItem item("g", record);
    ServerItemGenerator::UpdateItem(item, 4);
    return record->ItemInstanceData;
  };
  EXPECT_EQ(roll(11), roll(11));
  bool differs = false;
  // Tries up to eight other seeds, since a single one could give the same item by chance.
  for (uint64_t s = 12; s < 20 && !differs; ++s) differs = !(roll(s) == roll(11));
  EXPECT_TRUE(differs);
}

TEST(ServerItemGeneratorTest, DrawsSkipStatsTheCatalogueGivesExceptDamage) {
  ItemCatalogFixture f;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random::Seed(seed);
    auto shieldRecord = ItemCatalogFixture::Record("302");
    InventoryItem shield("s", shieldRecord);
    ServerItemGenerator::UpdateItem(shield, 5);
    // Dmg_Reduction comes from the catalogue; only a level step may grow it, never a draw.
    if (shield.Level() == 10) {
      // The map exists even when nothing was added, because UpdateItem creates it for a statCount
      // above 0.
      EXPECT_FALSE(shieldRecord->ItemInstanceData.Stats.StatValues->ContainsKey("16")) << seed;
    }

    auto beltRecord = ItemCatalogFixture::Record("305");
    InventoryItem belt("b", beltRecord);
    ServerItemGenerator::UpdateInventoryItem(belt);
    EXPECT_EQ(DrawnStatCount(belt), 0u);
  }
  bool damageAdded = false;
  for (uint64_t seed = 1; seed <= 60 && !damageAdded; ++seed) {
    platform::Random::Seed(seed);
    auto record = ItemCatalogFixture::Record("200");
    InventoryItem sword("s", record);
    ServerItemGenerator::UpdateItem(sword, 6);
    // Damage may be drawn although the catalogue gives it, so it has to appear for some seed. The
    // level must still be 20, or a level step that grew the catalogue's Damage could pass for a
    // draw.
    damageAdded = sword.Level() == 20 && record->ItemInstanceData.Stats.StatValues->ContainsKey("10");
  }
  EXPECT_TRUE(damageAdded);
}

TEST(ServerItemGeneratorTest, StatCountsByLevelBand) {
  platform::Random::Seed(17);
  const std::tuple<int32_t, int32_t, int32_t> bands[] = {{0, 0, 2},  {14, 0, 2}, {15, 1, 2}, {29, 1, 2}, {30, 2, 3},
                                                         {44, 2, 3}, {45, 3, 5}, {49, 3, 5}, {50, 0, 2}, {60, 0, 2}};
  for (auto [level, low, high] : bands) {
    std::set<int32_t> seen;
    // 400 samples make it practically certain that each count shows up; the rarest, 3 draws at
    // level 45, has a chance of 15 percent.
    for (int i = 0; i < 400; ++i) seen.insert(ServerItemGenerator::StatCount(level));
    EXPECT_EQ(*seen.begin(), low) << level;
    EXPECT_EQ(*seen.rbegin(), high) << level;
    // With both ends matched, the size proves there is no gap, such as a missing 4 between 3 and
    // 5.
    EXPECT_EQ(seen.size(), static_cast<size_t>(high - low + 1)) << level;
  }
}

TEST(ServerItemGeneratorTest, RarityAndLevelBonusBands) {
  const std::pair<int32_t, RarityType> rarities[] = {
      {0, RarityType::CommonOrDefault}, {5, RarityType::Uncommon},      {14, RarityType::Uncommon},
      {15, RarityType::Very_Rare},      {30, RarityType::Extremly_Rare}, {45, RarityType::Legendary},
      {50, RarityType::EpicOrBoss}};
  for (auto [level, rarity] : rarities) EXPECT_EQ(ServerItemGenerator::GetRarity(level), rarity) << level;
  // Pairs such as 50 and 51 pin the exact value at which a bonus begins.
  const std::pair<int32_t, int32_t> bonuses[] = {{0, 0}, {50, 0}, {51, 1}, {76, 2}, {86, 3}, {93, 4}, {99, 5}, {100, 5}};
  for (auto [r, bonus] : bonuses) EXPECT_EQ(ServerItemGenerator::LevelBonus(r), bonus) << r;
}

}  // namespace
