/*
 * Checks the item rules through real records: a test builds a record, wraps it in an
 * InventoryItem, calls the item's methods and then reads the result back from the item, from the
 * shared record, or from both. Reading the record matters because the two share one object, so a
 * change that stayed in the item alone would show up there. Catalogue data comes from
 * ItemCatalogFixture, which the tests that need it create first and keep until their end. The
 * closing cases feed in out-of-range and NaN numbers to pin down how stored values are bounded.
 */
#include "arena/rules/InventoryItem.h"

#include <gtest/gtest.h>

#include <limits>

#include "arena/rules/ItemCatalogFixture.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Random.h"

namespace {

// Gives 0 both when the set holds no values and when the key is absent, so an expected 0 does not
// prove that the stat is stored.
float StatA(const Stats& stats, StatName stat) {
  if (!stats.StatValues) return 0;
  const StatFloat* v = stats.StatValues->Find(StatBuilder::Key(stat));
  return v ? v->A : 0;
}

TEST(InventoryItemTest, ChangesGoThroughToTheSavedRecordAndSurviveItsRemoval) {
  ItemCatalogFixture f;
  platform::Dictionary<std::string, std::shared_ptr<InventoryData>> inventory;
  inventory.Add("a", ItemCatalogFixture::Record("200", 1, 80));
  // The item takes the same shared pointer the dictionary holds, so both own one InventoryData and
  // neither needs the other to keep it alive.
  auto item = std::make_unique<InventoryItem>("a", *inventory.Find("a"));
  item->SetQuantity(3);
  item->SetLocation(0);
  item->UpdateItem(ItemUpdateType::Enchantment_Red);
  // The double dereference binds to the InventoryData itself and not to the dictionary's slot, so
  // the reference does not depend on where the slot lies.
  const InventoryData& saved = **inventory.Find("a");
  EXPECT_EQ(saved.ItemInstanceData.Qty, 3);
  EXPECT_EQ(saved.ItemLocationData.LId, 0);
  // The record began at 80, so a full 100 shows that the enchantment restores health as well as
  // adding its effect.
  EXPECT_EQ(saved.ItemInstanceData.HP, 100);
  ASSERT_EQ(saved.ItemInstanceData.Effects.Effects.size(), 1u);
  EXPECT_EQ(saved.ItemInstanceData.Effects.Effects[0].N, 1500);

  // The inventory lets go of the entry (and grows, moving its slots); the item stays whole.
  inventory.Remove("a");
  for (int i = 0; i < 64; ++i) inventory.Add("x" + std::to_string(i), ItemCatalogFixture::Record("50"));
  item->DegradeItem(30, 0, InventoryItem::ItemDegradeType::Normal);
  EXPECT_FLOAT_EQ(item->HP(), 92.f);
  EXPECT_EQ(item->GetInventoryItemData().ItemInstanceData.Qty, 3);

  // A null list is accepted and yields an empty map.
  auto map = InventoryItem::GetCompressedItems(nullptr);
  EXPECT_EQ(map.size(), 0u);
  std::vector<InventoryItem*> items{item.get()};
  map = InventoryItem::GetCompressedItems(&items);
  ASSERT_TRUE(map.Find("a"));
  EXPECT_EQ(map.Find("a")->ItemInstanceData.Enchants, 1);
}

TEST(InventoryItemTest, ConstructionForms) {
  ItemCatalogFixture f;
  InventoryItem fresh;
  EXPECT_EQ(fresh.Id.size(), 36u);
  EXPECT_EQ(fresh.Quantity(), 0);
  EXPECT_EQ(fresh.HP(), 0.f);
  // Health is 0 here, yet IsBroken also needs a non-zero quantity, so an item with nothing in it
  // does not count as broken.
  EXPECT_FALSE(fresh.IsBroken());
  EXPECT_FALSE(fresh.Stats);

  auto emptyRecord = std::make_shared<InventoryData>();
  emptyRecord->ItemLocationData.LId = 20;
  InventoryItem empty("b", emptyRecord);
  // The id passed in is dropped for a record without an item, and later setters no longer reach
  // that record.
  EXPECT_EQ(empty.Id, "");
  empty.SetQuantity(5);
  EXPECT_EQ(emptyRecord->ItemInstanceData.Qty, 0);  // the damaged entry is not written over

  InventoryItem shown(f.Entry("200"));
  EXPECT_EQ(shown.ItemId(), "200");
  EXPECT_EQ(shown.Level(), 20);
  EXPECT_EQ(shown.Quantity(), 0);
  EXPECT_EQ(shown.Id, "");

  InventoryItem located("c", ItemCatalogFixture::Record("200", 1, 100, 20));
  located.SetSlotId(5);
  located.SetCharacterId("f");
  // The key joins location 20 and slot 5, each padded to three digits, with the character id: 020,
  // 005, f.
  EXPECT_EQ(located.GetItemKey(), "020005f");
}

TEST(InventoryItemTest, CombinedStatsAddTheNativeMissChanceOnlyToGeneratedStats) {
  ItemCatalogFixture f;
  auto record = ItemCatalogFixture::Record("200");
  (*record->ItemInstanceData.Stats.StatValues)["10"] = StatFloat{5, 0};
  InventoryItem sword("s", record);
  EXPECT_FLOAT_EQ(sword.GetStat(StatName::Damage), 20.f);
  EXPECT_FLOAT_EQ(sword.GetStat(StatName::Miss_Chance), 0.f);
  // GetStat reads 0 for the same sword, so code that needs the native miss chance has to take it
  // from GenerateStats.
  EXPECT_FLOAT_EQ(StatA(sword.GenerateStats(), StatName::Miss_Chance), 5.f);
  EXPECT_TRUE(sword.IsVariableItem());
  EXPECT_FALSE(InventoryItem("r", ItemCatalogFixture::Record("305")).IsVariableItem());
}

TEST(InventoryItemTest, GoldSellAndGemPrices) {
  ItemCatalogFixture f;
  struct Case {
    uint32_t price;
    float hp;
    int32_t sell;
  };
  // Half the price is scaled by health, from one half at 0 to the whole at 100: for 1000 at health
  // 50 that is 500 x 0.75 = 375. A stored price of 0 means no price of its own, not a worthless
  // item, and still sells for 500.
  const Case cases[] = {{1000, 100, 500}, {1000, 0, 250}, {1000, 50, 375}, {0, 100, 500}};
  for (const Case& c : cases) {
    auto record = ItemCatalogFixture::Record("200", 1, c.hp);
    record->ItemInstanceData.Price = c.price;
    InventoryItem item("i", record);
    EXPECT_EQ(item.SellPrice(), c.sell) << c.price << " " << c.hp;
  }
  InventoryItem herb("h", ItemCatalogFixture::Record("600"));
  EXPECT_EQ(herb.GoldCost(), 750);  // discount 25
  InventoryItem tome("t", ItemCatalogFixture::Record("11"));
  EXPECT_EQ(tome.GemCost(), 5);
  EXPECT_EQ(InventoryItem("x", ItemCatalogFixture::Record("601")).GoldCost(), 0);
}

TEST(InventoryItemTest, CraftingUpgradeRaisesLevelStatsAndPriceUntilTheLimit) {
  ItemCatalogFixture f;
  // The seed makes the run repeatable, but the damage check below holds for any draw: 0.24 x r
  // lies between 0.48 and 0.96, which rounds up to 1.
  platform::Random::Seed(7);
  auto record = ItemCatalogFixture::Record("203", 1, 40);
  record->ItemInstanceData.Lvl = 2;
  InventoryItem dagger("d", record);
  ASSERT_EQ(dagger.Level(), 9);
  dagger.UpdateItemLevel(11, true);
  EXPECT_EQ(dagger.Level(), 11);
  // Crafting moves the upgrade count by the levels gained: 9 to 11 is two, so 2 becomes 4.
  EXPECT_EQ(record->ItemInstanceData.Lvl, 4);
  // ceil(2 x 0.03 x 4 x r) with r in [2, 4] is 1.
  EXPECT_FLOAT_EQ(StatA(record->ItemInstanceData.Stats, StatName::Damage), 1.f);
  EXPECT_EQ(record->ItemInstanceData.Price, 200u + 3030u);
  EXPECT_FLOAT_EQ(dagger.HP(), 100.f);

  // Health is lowered again so that the next call shows its repair even though the level increase
  // is refused.
  dagger.SetItemHP(10);
  dagger.UpdateItem(ItemUpdateType::Upgrade_Weap);  // Lvl 4 has passed the limit
  EXPECT_EQ(dagger.Level(), 11);
  EXPECT_FLOAT_EQ(dagger.HP(), 100.f);
  EXPECT_EQ(dagger.DropType(), ItemDropType::ItemDropOnEmpty);
}

// Levels and upgrade counts from a damaged save: upgrades neither overflow nor push them further out.
TEST(InventoryItemTest, UpgradesOfDamagedLevelsAndCountsStayInRange) {
  ItemCatalogFixture f;
  // The first literal rounds to 2^31 as a float, one more than int32_t can hold, so a plain cast
  // of it would be undefined. The second is exactly the lowest int32_t.
  constexpr float kHuge = 2147483647.f, kLow = -2147483648.f;
  // The explicit reference return type matters: a deduced one would hand back a copy, and the
  // assignments below would not reach the record.
  auto levelStat = [](std::shared_ptr<InventoryData>& r) -> StatFloat& {
    return (*r->ItemInstanceData.Stats.StatValues)[StatBuilder::Key(StatName::Level)];
  };

  auto high = ItemCatalogFixture::Record("203");
  levelStat(high).A = kHuge;
  InventoryItem top("t", high);
  top.UpdateItem(ItemUpdateType::Upgrade_Weap);
  EXPECT_EQ(top.Level(), ItemInfo::MAX_ITEM_LEVEL);
  EXPECT_EQ(high->ItemInstanceData.Lvl, 0) << "no upgrade above the highest level";

  auto low = ItemCatalogFixture::Record("203");
  levelStat(low).A = kLow;
  InventoryItem bottom("b", low);
  EXPECT_EQ(bottom.Level(), 0);
  // Adding the ten levels to the stored number would have no effect, since floats of this size lie
  // more than 100 apart. The step has to start from the bounded level of 0.
  bottom.UpdateItemLevel(10, false);
  EXPECT_EQ(bottom.Level(), 10) << "the damaged level is mended, not moved further out";

  auto counted = ItemCatalogFixture::Record("203");
  counted->ItemInstanceData.Lvl = std::numeric_limits<int32_t>::min();
  InventoryItem dagger("d", counted);
  const int32_t start = dagger.Level();
  // Six calls are more than the limit allows, so the loop ends against it. Counting up from the
  // stored minimum would let all six through.
  for (int i = 0; i < 6; ++i) dagger.UpdateItem(ItemUpdateType::Upgrade_Weap);
  EXPECT_EQ(dagger.Level(), start + GameSpecs::MAX_ITEM_ADDED_LEVEL) << "a negative count lifts no limit";
  EXPECT_EQ(counted->ItemInstanceData.Lvl, GameSpecs::MAX_ITEM_ADDED_LEVEL);

  // Four different enchantments are tried against a limit of three. Were -5 taken at face value,
  // all four would fit.
  counted->ItemInstanceData.Enchants = -5;
  for (ItemUpdateType e : {ItemUpdateType::Enchantment_Red, ItemUpdateType::Enchantment_Green,
                           ItemUpdateType::Enchantment_Blue, ItemUpdateType::Enchantment_Dark})
    dagger.UpdateItem(e);
  EXPECT_EQ(counted->ItemInstanceData.Effects.Effects.size(), size_t(GameSpecs::MAX_ITEM_ADDED_EFFECTS));
}

TEST(InventoryItemTest, JewelUpgradeAddsTheWholeCatalogueStatsOnce) {
  ItemCatalogFixture f;
  auto record = ItemCatalogFixture::Record("400");
  InventoryItem ring("r", record);
  ring.UpdateItemLevel(12, false);
  EXPECT_EQ(ring.Level(), 12);
  EXPECT_FLOAT_EQ(StatA(record->ItemInstanceData.Stats, StatName::Strength), 2.f);
  EXPECT_FLOAT_EQ(StatA(record->ItemInstanceData.Stats, StatName::HP_Max), 20.f);
  // The ring's own 20 and the catalogue's 20 add up to 40. The own share is one whole catalogue
  // set, not one set for each level gained.
  EXPECT_FLOAT_EQ(ring.GetStat(StatName::HP_Max), 40.f);
  EXPECT_EQ(record->ItemInstanceData.Price, 1500u + 3600u);
  // Without the crafting flag the level rises but the upgrade count stays as it was.
  EXPECT_EQ(record->ItemInstanceData.Lvl, 0);
}

TEST(InventoryItemTest, EnchantmentsAreLimitedUniqueAndPriced) {
  ItemCatalogFixture f;
  auto record = ItemCatalogFixture::Record("300");
  InventoryItem armour("a", record);
  armour.UpdateItem(ItemUpdateType::Enchantment_Red);
  // A repeated enchantment is ignored: it adds no effect, no count and no price.
  armour.UpdateItem(ItemUpdateType::Enchantment_Red);
  EXPECT_EQ(record->ItemInstanceData.Enchants, 1);
  armour.UpdateItem(ItemUpdateType::Enchantment_Blue);
  armour.UpdateItem(ItemUpdateType::Enchantment_Dark);
  // Red, Blue and Dark have filled the three places, so Green is refused.
  armour.UpdateItem(ItemUpdateType::Enchantment_Green);
  EXPECT_EQ(record->ItemInstanceData.Enchants, 3);
  EXPECT_EQ(*armour.WeaponEnchantments(), (std::vector<int32_t>{1750, 1751, 1752}));
  // Five calls were made, but only the three accepted ones are charged.
  EXPECT_EQ(record->ItemInstanceData.Price, 2000u + 3 * 2400u);
}

TEST(InventoryItemTest, MaterialsNameTheirUpdate) {
  const std::pair<const char*, ItemUpdateType> cases[] = {
      {"434", ItemUpdateType::Upgrade_Weap},  {"435", ItemUpdateType::Upgrade_Armr},
      {"335", ItemUpdateType::Repair},        {"334", ItemUpdateType::Sharpen},
      {"57", ItemUpdateType::Enchantment_Blue}, {"58", ItemUpdateType::Enchantment_Dark},
      {"59", ItemUpdateType::Enchantment_Red}, {"478", ItemUpdateType::Dismantle_Item},
      {"11", ItemUpdateType::Null},           {"", ItemUpdateType::Null}};
  for (auto [id, type] : cases) {
    auto record = std::make_shared<InventoryData>();
    record->ItemInstanceData.ItemId = id;
    EXPECT_EQ(InventoryItem("m", record).ItemUpdateType(), type) << id;
  }
}

TEST(InventoryItemTest, WearByHitsAndKind) {
  ItemCatalogFixture f;
  using K = InventoryItem::ItemDegradeType;
  struct Case {
    const char* id;
    int32_t dealt, received;
    K kind;
    float hp;
  };
  // For the sword 200, up to 20 hits wear in proportion, 20 / 300 x 100 = 6.67, while 21 or more
  // cost a flat 8, not the 7 that the same line would give. Item 204 loses four fifths of that,
  // 6.4. Item 303 loses 1 even without hits, and kind Null wears nothing.
  const Case cases[] = {
      {"200", 21, 0, K::Normal, 92.f},      {"200", 20, 0, K::Normal, 100.f - 20.f / 300.f * 100.f},
      {"301", 0, 30, K::Normal, 96.5f},     {"305", 50, 50, K::Normal, 100.f},
      {"303", 0, 0, K::Normal, 99.f},       {"300", 0, 0, K::High, 90.f},
      {"204", 30, 0, K::Normal, 100.f - 6.4f}, {"200", 30, 0, K::Null, 100.f},
      {"400", 30, 30, K::High, 100.f},
  };
  for (const Case& c : cases) {
    InventoryItem item("w", ItemCatalogFixture::Record(c.id));
    item.DegradeItem(c.dealt, c.received, c.kind);
    EXPECT_NEAR(item.HP(), c.hp, 1e-4) << c.id << " " << c.dealt << " " << c.received;
  }
  // Item 303 loses at least 1 per battle, more than the 0.5 left, so health stops at 0 instead of
  // going negative. Breaking also clears the status of 11.
  auto record = ItemCatalogFixture::Record("303", 1, 0.5f);
  record->ItemLocationData.Status = 11;
  InventoryItem cap("c", record);
  cap.DegradeItem(0, 10, K::Normal);
  EXPECT_EQ(cap.HP(), 0.f);
  EXPECT_EQ(cap.Status(), 0);
  EXPECT_TRUE(cap.IsBroken());
}

TEST(InventoryItemTest, EffectsMergeWithoutChangingTheRecords) {
  ItemCatalogFixture f;
  auto record = ItemCatalogFixture::Record("401");
  record->ItemInstanceData.Effects.Effects = {{1500, 100}, {1750, 50}};
  InventoryItem necklace("n", record);
  const auto first = necklace.ItemEffects();
  // A second call must match the first; if merging wrote into either record, the sum would grow
  // with each read.
  EXPECT_EQ(first, necklace.ItemEffects());
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].N, 1750);
  // Effect 1750 is in both records, so its values add up, 50 + 100, while 1500 passes through from
  // the instance alone.
  EXPECT_FLOAT_EQ(first[1].C, 150.f);
  EXPECT_FLOAT_EQ(record->ItemInstanceData.Effects.Effects[1].C, 50.f);
  EXPECT_FLOAT_EQ(f.Entry("401")->CustomCatalogItemData->Effects.Effects[0].C, 100.f);
}

TEST(InventoryItemTest, UnknownPotionShowsThePlaceholderUntilIdentified) {
  ItemCatalogFixture f;
  FakePotionKnowledge potions;
  auto record = ItemCatalogFixture::Record("95");
  // Building the item is enough to mark the record: the constructor finds the potion unknown and
  // sets status 11.
  InventoryItem potion("p", record);
  EXPECT_EQ(potion.Status(), 11);
  EXPECT_EQ(potion.DisplayName(), "Unknown Potion");
  EXPECT_EQ(potion.SpriteId(), "potion_unknown");
  potion.TryIdentifyPotion();
  EXPECT_EQ(potion.Status(), 0);
  EXPECT_EQ(potion.DropType(), ItemDropType::ItemIdentified);
  EXPECT_EQ(potion.DisplayName(), "Healing Potion");
  EXPECT_TRUE(potions.known.count("95"));
  // Knowledge belongs to the item id, not to one potion, so a new record of the same kind starts
  // out identified.
  EXPECT_EQ(InventoryItem("q", ItemCatalogFixture::Record("95")).Status(), 0);  // now known

  InventoryItem sword("s", ItemCatalogFixture::Record("200"));
  sword.UnidentifyItem();
  EXPECT_EQ(sword.Status(), 11);
  sword.IdentifyItem();
  EXPECT_EQ(sword.Status(), 0);
  InventoryItem belt("b", ItemCatalogFixture::Record("305"));
  belt.UnidentifyItem();
  // Item 305, which is also not a variable item, cannot be made unidentified, and the call leaves
  // it unchanged.
  EXPECT_EQ(belt.Status(), 0);
}

TEST(InventoryItemTest, EquipRequirementsByLevelAndGoverningStat) {
  ItemCatalogFixture f;
  Stats totals;
  totals.StatValues.emplace();
  (*totals.StatValues)["0"] = StatFloat{25.9f, 0};
  InventoryItem ring("r", ItemCatalogFixture::Record("400"));
  EXPECT_FALSE(ring.CanBeEquipedBy(1, &totals));
  EXPECT_TRUE(ring.CanBeEquipedBy(2, &totals));
  // Missing totals refuse the ring even at a sufficient level.
  EXPECT_FALSE(ring.CanBeEquipedBy(2, nullptr));
  InventoryItem sword("s", ItemCatalogFixture::Record("200"));  // level 20: Strength 25
  // The sword is judged by Strength and not by fighter level: level 1 passes with 25.9 against 25,
  // and level 60 fails below with 24.9.
  EXPECT_TRUE(sword.CanBeEquipedBy(1, &totals));
  (*totals.StatValues)["0"] = StatFloat{24.9f, 0};
  EXPECT_FALSE(sword.CanBeEquipedBy(60, &totals));
  InventoryItem shield("h", ItemCatalogFixture::Record("302"));  // no governing stat
  EXPECT_FALSE(shield.CanBeEquipedBy(60, &totals));
}

TEST(InventoryItemTest, ChestLockFoodAndUnlock) {
  ItemCatalogFixture f;
  InventoryItem chest("c", ItemCatalogFixture::Record("100"));
  // At 100 percent the lock is certain, so no seed is needed.
  chest.TryLockChest(100);
  EXPECT_TRUE(chest.IsRewardLocked());
  EXPECT_FALSE(chest.IsStackable());
  chest.UnlockItem();
  EXPECT_EQ(chest.Status(), 0);
  EXPECT_EQ(chest.DropType(), ItemDropType::ItemUnlocked);
  InventoryItem sword("s", ItemCatalogFixture::Record("200"));
  sword.TryLockChest(100);
  // Even at 100 percent the call leaves an item that is not a chest unlocked.
  EXPECT_FALSE(sword.IsRewardLocked());

  auto record = ItemCatalogFixture::Record("110", 1, 30);
  InventoryItem fish("f", record);
  // BurnItem returns something that may be empty, so dereferencing it relies on 110 having a burnt
  // form. The conversion rewrites the same record in place and restores its health from 30.
  fish.ConvertFoodItem(*ItemInfo::BurnItem("110"));
  EXPECT_EQ(record->ItemInstanceData.ItemId, "111");
  EXPECT_EQ(record->ItemInstanceData.Lvl, 2);
  EXPECT_EQ(fish.HP(), 100.f);
}

}  // namespace

namespace {

TEST(InventoryItemTest, DamagedStoredNumbersStayDefined) {
  ItemCatalogFixture f;
  auto record = ItemCatalogFixture::Record("200", 1, 1e30f);
  (*record->ItemInstanceData.Stats.StatValues)["3"] = StatFloat{1e30f, 0};
  (*record->ItemInstanceData.Stats.StatValues)["10"] = StatFloat{std::numeric_limits<float>::quiet_NaN(), 0};
  InventoryItem item("d", record);
  EXPECT_EQ(item.Level(), ItemInfo::MAX_ITEM_LEVEL) << "a damaged level reads as the highest one an item can have";
  EXPECT_GT(item.SellPrice(), 0);
  EXPECT_EQ(ItemInfo::TruncateToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  // Truncation goes towards zero; rounding down would give -4.
  EXPECT_EQ(ItemInfo::TruncateToInt(-3.9f), -3);
  (void)ItemInfo::GetPrice(item);
  // These totals hold no values at all, which refuses the item just as a stat that is too low
  // does.
  Stats totals;
  EXPECT_FALSE(item.CanBeEquipedBy(1, &totals));
}

}  // namespace
