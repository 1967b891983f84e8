/*
 * Checks how catalogue entries decode, price and describe themselves, and how ItemCatalog keeps
 * its indexes right while entries change. Tests of the whole catalogue take their data from
 * ItemCatalogFixture, so their ids, counts and positions are tied to it. Price and store tests
 * build single entries with the Item and Custom helpers instead. In the ItemCatalog tests each
 * update works on the state left by the one before, so their order matters.
 */
#include "arena/rules/CatalogItemExpanded.h"

#include <gtest/gtest.h>

#include "arena/rules/ItemCatalogFixture.h"
#include "platform/base/RecordSerializer.h"

namespace {

// The class defaults to "Item", the only class for which prices and visibility are worked out. The
// price map is always set, so passing {} means an empty map and not an absent one.
std::shared_ptr<const CatalogItem> Item(const std::string& id, const std::string& custom,
                                        platform::Dictionary<std::string, uint32_t> prices,
                                        const std::string& cls = "Item") {
  auto item = std::make_shared<CatalogItem>();
  item->ItemId = id;
  item->ItemClass = cls;
  item->DisplayName = "Catalogue " + id;
  item->CustomData = custom;
  item->VirtualCurrencyPrices = std::move(prices);
  return item;
}

// Serialized the way Expand reads it back. Only these three fields are set; the rarity keeps its
// default, which the catalogue update test relies on.
std::string Custom(int type, int sub, int discount) {
  CustomCatalogItemData data;
  data.type = static_cast<uint8_t>(type);
  data.sub_type = static_cast<uint8_t>(sub);
  data.discount = discount;
  return *RecordSerializer::Serialize(data);
}

TEST(CatalogItemExpandedTest, FixtureEntriesExpandWithKindsLevelsAndPrices) {
  ItemCatalogFixture f;
  struct Case {
    const char* id;
    ItemType type;
    DropType drop;
    int32_t level;
    uint32_t gold;
    const char* goldText;
    bool visible;
  };
  // Entries without a level stat give 0. The shield is the worn piece that has no drop type, and
  // 601 has neither a gold nor a gem price, so its text is empty and it stays hidden until a store
  // product is linked.
  const Case cases[] = {
      {"200", ItemType::Weapon, DropType::Weapon, 20, 1000, "1,000", true},
      {"204", ItemType::Weapon_Two_Hand, DropType::Weapon, 40, 6000, "6,000", true},
      {"300", ItemType::Armor, DropType::Armor, 25, 2000, "2,000", true},
      {"301", ItemType::Boots, DropType::Armor, 5, 150, "150", true},
      {"302", ItemType::Shield, DropType::Null, 10, 700, "700", true},
      {"303", ItemType::Helmet, DropType::Armor, 8, 200, "200", true},
      {"400", ItemType::Ring, DropType::Ring_Necklace, 10, 1500, "1,500", true},
      {"11", ItemType::Book, DropType::Tome, 0, 500, "500", true},
      {"95", ItemType::Potion, DropType::Potion, 0, 100, "100", true},
      {"50", ItemType::Other, DropType::Ingredient, 0, 20, "20", true},
      {"100", ItemType::Chest, DropType::Chest, 0, 300, "300", true},
      {"366", ItemType::Throwable, DropType::Throwable, 0, 60, "60", true},
      {"600", ItemType::Other, DropType::Ingredient, 0, 750, "750", true},
      {"601", ItemType::Purchasable_Real_Money, DropType::Null, 0, 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto e = f.Entry(c.id);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ItemType(), c.type);
    EXPECT_EQ(e->DropType(), c.drop);
    EXPECT_EQ(e->Level(), c.level);
    EXPECT_EQ(e->Gold, c.gold);
    EXPECT_EQ(e->GoldString, c.goldText);
    EXPECT_EQ(e->IsVisibleItem, c.visible);
  }
  EXPECT_EQ(f.Entry("11")->GemString, "5");
  EXPECT_TRUE(f.Entry("95")->IsStackable());
  EXPECT_TRUE(f.Entry("601")->IsSpecialPurchase());
  // These totals cover the whole fixture and must change along with it.
  EXPECT_EQ(f.catalog.Items().size(), 35u);
  EXPECT_EQ(f.catalog.Spells().size(), 1u);
  EXPECT_EQ(f.catalog.Characters().size(), 1u);
  EXPECT_EQ(f.Entry("700")->ActionEventName(), 750);
  EXPECT_EQ(f.Entry("700")->SpellCategoryType(), SpellCategoryType::Other);
  ASSERT_TRUE(f.Entry("800")->CustomCatalogCharacterData);
  EXPECT_EQ(f.Entry("800")->CustomCatalogCharacterData->class_name, 2);
}

TEST(CatalogItemExpandedTest, DamagedAndForeignCustomDataLeaveDefaults) {
  ItemCatalogFixture f;
  // Its class is Item but its custom data can't be decoded, so each getter gives its fallback:
  // Size stands for no type, and -1 for no stats. With no prices worked out, the entry is hidden.
  auto damaged = f.Entry("603");
  EXPECT_FALSE(damaged->CustomCatalogItemData);
  EXPECT_EQ(damaged->ItemType(), ItemType::Size);
  EXPECT_EQ(damaged->ItemSubType(), ItemSubType::Size);
  EXPECT_EQ(damaged->Rarity(), RarityType::CommonOrDefault);
  EXPECT_EQ(damaged->DropType(), DropType::Null);
  EXPECT_EQ(damaged->Level(), -1);
  EXPECT_FALSE(damaged->IsVisibleItem);

  auto purchasable = f.Entry("602");
  EXPECT_EQ(purchasable->ItemType(), ItemType::Size);
  // Has no decoded item data either, yet it is visible: its class is not Item, so Expand leaves
  // the initial visibility alone.
  EXPECT_TRUE(purchasable->IsVisibleItem);
}

TEST(CatalogItemExpandedTest, DiscountsFollowThePriceRule) {
  // From 1000 gold, 25 percent off leaves 750. A discount of 150 stops at 0 instead of going
  // negative, and -10 doesn't raise the price.
  const std::pair<int, uint32_t> cases[] = {{25, 750}, {150, 0}, {-10, 1000}, {0, 1000}};
  for (auto [discount, gold] : cases) {
    CatalogItemExpanded e(Item("1", Custom(17, 9, discount), {{"GD", 1000}}));
    EXPECT_EQ(e.Gold, gold) << discount;
    EXPECT_EQ(e.GoldString, CatalogItemExpanded::FormatPrice(gold));
  }
  EXPECT_EQ(CatalogItemExpanded::FormatPrice(1234567), "1,234,567");
}

TEST(CatalogItemExpandedTest, RealMoneyEntryBecomesVisibleThroughItsStoreProduct) {
  // The two differ in the "RM" price: 199 marks the first as a store item, while the second has no
  // such price.
  CatalogItemExpanded withMarker(Item("601", Custom(20, 9, 0), {{"RM", 199}}));
  CatalogItemExpanded noMarker(Item("602", Custom(20, 9, 0), {}));
  EXPECT_FALSE(withMarker.IsVisibleItem);

  std::vector<platform::Product> products(2);
  products[0].Definition.Id = "other";
  products[0].Metadata.LocalizedPriceString = "$9.99";
  products[1].Definition.Id = "601";
  products[1].Metadata.LocalizedPriceString = "$1.99";
  // A null product list changes nothing, as before the purchase service is ready.
  withMarker.UpdatePurchase(nullptr);
  EXPECT_FALSE(withMarker.IsVisibleItem);
  withMarker.UpdatePurchase(&products);
  EXPECT_TRUE(withMarker.IsVisibleItem);
  // The text is the product's own, not built from 199, and the product listed first is passed over
  // because its id differs.
  EXPECT_EQ(withMarker.MoneyString, "$1.99");
  ASSERT_TRUE(withMarker.Product);

  // Now a product matches the second entry's id, but without an "RM" price UpdatePurchase returns
  // before comparing ids.
  products[0].Definition.Id = "602";
  noMarker.UpdatePurchase(&products);
  EXPECT_FALSE(noMarker.IsVisibleItem);
}

TEST(CatalogItemExpandedTest, NamesFallBackToTheCatalogueAndThenToNull) {
  ItemCatalogFixture f;
  // Texts are looked up at each call, so the language set here applies to entries that were
  // already built.
  f.title.language = "POR";
  EXPECT_EQ(f.Entry("95")->DisplayName(), "Poção de Cura");
  EXPECT_EQ(f.Entry("95")->Description(), "Restores health.");  // English fallback
  EXPECT_EQ(f.Entry("95")->GetEnglishDescription(), "Restores health.");
  EXPECT_EQ(f.Entry("200")->Description(), "Steel Sword");  // catalogue name, not a description
  EXPECT_EQ(f.Entry("201")->DisplayName(), "NULL");           // no title entry
  EXPECT_EQ(f.Entry("95")->SpriteId(), "potion_red");
  EXPECT_FALSE(f.Entry("201")->SpriteId());
}

TEST(CatalogItemExpandedTest, IngredientsSkipUnknownIdsKeepRepeatsAndLoadOnce) {
  ItemCatalogFixture f;
  auto sword = f.Entry("200");
  auto first = sword->Ingredients();
  // The recipe lists 50, 53, 999 and 50: the unknown 999 is left out and the second 50 stays,
  // which leaves three in recipe order.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->ItemId(), "50");
  EXPECT_EQ(first[1]->ItemId(), "53");
  EXPECT_EQ(first[2]->ItemId(), "50");
  // With no catalogue installed a new lookup would find nothing, so the three entries below must
  // come from the first read. The fixture still holds the entries, which keeps the weak references
  // alive.
  ItemCatalog::SetInstance(nullptr);
  EXPECT_EQ(sword->Ingredients().size(), 3u);  // fixed after the first read
  EXPECT_TRUE(f.Entry("95")->Ingredients().empty());
  // The raw recipe keeps the unknown 999; only Ingredients filters it out.
  EXPECT_EQ(*f.catalog.IngredientData().Find("200"), (std::vector<std::string>{"50", "53", "999", "50"}));
}

TEST(CatalogItemExpandedTest, CustomItemDataQuantity) {
  EXPECT_EQ(CustomItemData().Quantity, 1);
  // An empty map is not the same as no map: the quantity is 0 here, against 1 for the default
  // constructor.
  platform::Dictionary<std::string, std::string> empty;
  EXPECT_EQ(CustomItemData(&empty).Quantity, 0);
  platform::Dictionary<std::string, std::string> seven{{"q", "7"}};
  EXPECT_EQ(CustomItemData(&seven).Quantity, 7);
  platform::Dictionary<std::string, std::string> bad{{"q", "7x"}};
  EXPECT_EQ(CustomItemData(&bad).Quantity, 0);
  EXPECT_EQ(*CustomItemData(&seven).GetCustomData().Find("q"), "7");
  // This form goes through the Data record and its Qty field, separate from the "q" map above.
  auto back = CustomItemData::DeserializeData(CustomItemData::SerializeData({12}));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Qty, 12);
}

}  // namespace

namespace {

TEST(ItemCatalogTest, SingleUpdatesReplaceRemoveAndAddWithFreshIndexes) {
  ItemCatalogFixture f;
  ASSERT_EQ(f.catalog.ByKind(DropType::Potion, RarityType::Very_Rare).size(), 1u);
  // Holds the entry itself across the updates, to show which of them keep the object and which
  // only drop it from the catalogue.
  auto keep = f.Entry("494");

  CatalogItem changed = f.data.Catalog[2];  // "494"
  // Guards the position used above: if the fixture's order changes, the test stops here and
  // doesn't update the wrong item.
  ASSERT_EQ(changed.ItemId, "494");
  // Custom leaves the rarity at its default, so the potion has to leave the Very_Rare list and
  // join the common one, which then holds two.
  changed.CustomData = Custom(static_cast<int>(ItemType::Potion), 8, 0);  // now common
  f.catalog.UpdateEntry(changed, &f.titles.ItemDefinitions);
  EXPECT_TRUE(f.catalog.ByKind(DropType::Potion, RarityType::Very_Rare).empty());
  EXPECT_EQ(f.catalog.ByKind(DropType::Potion, RarityType::CommonOrDefault).size(), 2u);
  EXPECT_EQ(f.Entry("494"), keep);  // the same entry object, updated

  CatalogItem removed = changed;
  // For an id already in the catalogue, empty custom data means removal.
  removed.CustomData.clear();
  f.catalog.UpdateEntry(removed, nullptr);
  EXPECT_FALSE(f.Entry("494"));
  EXPECT_EQ(keep->ItemId(), "494");  // holders keep their entry

  CatalogItem added;
  added.ItemId = "9000";
  added.ItemClass = "Item";
  added.CustomData = Custom(static_cast<int>(ItemType::Ring), 9, 0);
  f.catalog.UpdateEntry(added, nullptr);
  EXPECT_EQ(f.catalog.ByKindAndType(DropType::Ring_Necklace, ItemType::Ring, RarityType::CommonOrDefault).size(), 1u);
  EXPECT_EQ(f.catalog.Items()[2]->ItemId(), "9000");  // takes the freed slot, as the catalogue map does
  // The group up to Throwable must hold exactly the five kinds summed here, so an entry missing
  // from one index or counted twice shows up as a different total.
  EXPECT_EQ(f.catalog.UpToKind(DropType::Throwable, RarityType::Size).size(),
            f.catalog.ByKind(DropType::Null, RarityType::Size).size() +
                f.catalog.ByKind(DropType::Ingredient, RarityType::Size).size() +
                f.catalog.ByKind(DropType::Tome, RarityType::Size).size() +
                f.catalog.ByKind(DropType::Food, RarityType::Size).size() +
                f.catalog.ByKind(DropType::Throwable, RarityType::Size).size());

  // A new id without custom data (a currency or a bundle, say) is added all the same.
  CatalogItem plain;
  plain.ItemId = "9001";
  plain.ItemClass = "Item";
  f.catalog.UpdateEntry(plain, nullptr);
  ASSERT_TRUE(f.Entry("9001"));
  EXPECT_EQ(f.Entry("9001")->ItemId(), "9001");
}

TEST(ItemCatalogTest, SpellsByActionAreTheFirstInCatalogueOrderAndFollowEveryChange) {
  auto spell = [](const std::string& id, int32_t action) {
    CatalogItem item;
    item.ItemId = id;
    item.ItemClass = ItemClass::Spell;
    CustomCatalogSpellData data;
    data.actionName = action;
    item.CustomData = *RecordSerializer::Serialize(data);
    return item;
  };
  // Comes first in the catalogue, but its data can't be decoded, so it has no action and must not
  // be returned for action 5.
  CatalogItem unreadable = spell("broken", 5);
  unreadable.CustomData = "not a spell";
  ItemCatalog catalog;
  // The order matters: "first" and "second" share action 5, and the earlier one wins.
  catalog.Load({unreadable, spell("first", 5), spell("second", 5), spell("other", 6)}, nullptr);
  ASSERT_TRUE(catalog.SpellByAction(5));
  EXPECT_EQ(catalog.SpellByAction(5)->ItemId(), "first");
  ASSERT_TRUE(catalog.SpellByAction(6));
  EXPECT_EQ(catalog.SpellByAction(6)->ItemId(), "other");
  EXPECT_FALSE(catalog.SpellByAction(7));
  EXPECT_FALSE(catalog.Get("missing"));

  // Removing the first hands the action to the next; a changed action moves with its entry.
  CatalogItem removed = spell("first", 5);
  removed.CustomData.clear();
  catalog.UpdateEntry(removed, nullptr);
  ASSERT_TRUE(catalog.SpellByAction(5));
  EXPECT_EQ(catalog.SpellByAction(5)->ItemId(), "second");
  // The same id now carries action 7, so the old key 6 has to go when the new one is added.
  catalog.UpdateEntry(spell("other", 7), nullptr);
  EXPECT_FALSE(catalog.SpellByAction(6));
  ASSERT_TRUE(catalog.SpellByAction(7));
  EXPECT_EQ(catalog.SpellByAction(7)->ItemId(), "other");

  // Loading replaces the whole catalogue, so the actions of the previous load must be gone too.
  catalog.Load(std::vector<CatalogItem>{}, nullptr);
  EXPECT_FALSE(catalog.SpellByAction(5));
  EXPECT_FALSE(catalog.SpellByAction(7));
}

}  // namespace
