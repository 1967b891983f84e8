/*
 * Drives a player's item store through its public calls and checks the item list, the saved record
 * and the reports the fixture's client collects. Tests build their own PlayerFixture, so no stock
 * carries over from one test to the next, and they place items either with f.Give or through the
 * manager's own creation calls. Most checks read back in one of two ways: Tray() lists what lies
 * at a location by slot, and PlayerInventoryData() shows what a save would hold. Where rolls
 * matter the shared random generator is seeded first. Lists kept by the fake client are cleared
 * just before the step under test, because the setup may have added to them.
 */
#include "arena/server/player/InventoryManager.h"

#include <gtest/gtest.h>

#include "arena/server/player/PlayerFixture.h"
#include "platform/base/RecordSerializer.h"

namespace arena::server {
namespace {

using testing::PlayerFixture;
using ItemPtr = InventoryManager::ItemPtr;

// Location ids as the items store them. Ids below 20 are equipment, which is why the tests write 0
// and 6 directly for worn items.
constexpr int32_t kGrid = 20, kLoot = 100, kChest = 101, kDailyChest = 110, kShop = 112;

// Leaving out uses keeps RemainingUses unset, which is a case of its own: the capacity table below
// expects it to count as one upgrade.
ItemInstance Purchase(const std::string& itemId, std::optional<int32_t> uses = std::nullopt,
                      const std::string& itemClass = "Item") {
  ItemInstance item;
  item.ItemId = itemId;
  item.ItemClass = itemClass;
  item.RemainingUses = uses;
  return item;
}

// (slot, item id, quantity) of every item at a location, by slot.
std::vector<std::tuple<int32_t, std::string, int32_t>> Tray(const InventoryManager& inventory, int32_t location) {
  // Sorting puts the slot first, so the result does not depend on the order of the item list, and
  // when a tray is filled from slot 0 without gaps the index equals the slot.
  std::vector<std::tuple<int32_t, std::string, int32_t>> tray;
  for (const ItemPtr& item : inventory.ItemsAt(location)) tray.emplace_back(item->SlotId(), item->ItemId(), item->Quantity());
  std::sort(tray.begin(), tray.end());
  return tray;
}

// Capacity is 30 plus 6 for each unit of item 402, held at 60.
TEST(InventoryManagerTest, CapacityFollowsTheInventoryUpgradesAndStaysAtItsLargest) {
  struct Case {
    std::vector<ItemInstance> purchases;
    int32_t size;
  };
  // Four uses give 30 + 24 = 54. Uses add up over entries, so 2 and 3 give 30 + 30 = 60, while 6
  // uses would give 66 and stop at 60. In the last row the class is Character, so the same item id
  // adds nothing.
  const Case cases[] = {
      {{}, 30},
      {{Purchase("402")}, 36},
      {{Purchase("402", 4)}, 54},
      {{Purchase("402", 2), Purchase("402", 3)}, 60},
      {{Purchase("402", 6)}, 60},
      {{Purchase("402", 4, "Character")}, 30},
  };
  for (const Case& c : cases) {
    PlayerFixture f;
    f.inventory().InitializePurchases(&c.purchases);
    EXPECT_EQ(f.inventory().InventorySize(), c.size);
    // The size is also written to the player's own data, so both must agree.
    EXPECT_EQ(f.player->UserDefaultData.InventoryLevel, c.size);
  }

  PlayerFixture f;
  f.player->UserDefaultData.HelmetVisible = false;
  // One purchase list feeds three results: the uses of 374 become the crafting level, 373 lets the
  // hidden helmet stay hidden, and the Character entry goes to ItemCharacters.
  const std::vector<ItemInstance> bought{Purchase("374", 2), Purchase("373"), Purchase("408", std::nullopt, "Character")};
  f.inventory().InitializePurchases(&bought);
  EXPECT_EQ(f.player->UserDefaultData.CraftingData.CraftingLvl, 2);
  EXPECT_FALSE(f.player->UserDefaultData.HelmetVisible) << "the helmet toggle was bought";
  EXPECT_EQ(f.inventory().ItemCharacters().size(), 1u);
  // Without a purchase list the toggle no longer counts as bought, so the hidden helmet is shown
  // again.
  f.inventory().InitializePurchases(nullptr);
  EXPECT_TRUE(f.player->UserDefaultData.HelmetVisible);

  // The call with null left the size at 30, so one upgrade added afterwards gives 36 without a new
  // initialization.
  f.inventory().AddPurchasableItem(Purchase("402"));
  EXPECT_EQ(f.inventory().InventorySize(), 36);
}

TEST(InventoryManagerTest, LoadingKeepsItemsTheCatalogueDoesNotKnowAndDropsEmptyEntries) {
  PlayerFixture f;
  PlayerInventoryData saved;
  InventoryData sword;
  sword.ItemInstanceData.ItemId = "200";
  sword.ItemInstanceData.Qty = 1;
  sword.ItemInstanceData.HP = 77;
  sword.ItemLocationData.LId = kGrid;
  // Equal to the sword except for an id the catalogue lacks, so the later comparison covers the
  // whole entry, HP included.
  InventoryData future = sword;
  future.ItemInstanceData.ItemId = "9999";
  // Left at its defaults, so it names no item; loading drops it and key "c" must not come back in
  // the record.
  InventoryData empty;
  saved.Inventory.Set("a", sword);
  saved.Inventory.Set("b", future);
  saved.Inventory.Set("c", empty);
  f.inventory().InitPlayerInventoryData(&saved);

  // Only "a" is listed. "b" still reaches the record because the manager keeps it aside.
  ASSERT_EQ(f.inventory().Inventory().size(), 1u);
  EXPECT_EQ(f.inventory().Inventory()[0]->Id, "a");
  const PlayerInventoryData record = f.inventory().PlayerInventoryData();
  EXPECT_EQ(record.Inventory.Keys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*record.Inventory.Find("b"), future) << "an unknown item is kept exactly as stored";
  // The save writes the entries where they are: its text is the record's.
  auto savedAsRecord = [&f](const char* when) {
    // The two records differ in type, one sharing entries and the other copying them, so their
    // serialized text is compared.
    EXPECT_EQ(RecordSerializer::Serialize(f.inventory().SavedRecords()),
              RecordSerializer::Serialize(f.inventory().PlayerInventoryData()))
        << when;
  };
  savedAsRecord("loaded");

  // Changes made through an item are changes of the saved entry.
  f.inventory().Inventory()[0]->SetItemHP(50);
  // No save or sync call stands between the change and this read: the item writes straight into
  // the entry the record is built from.
  EXPECT_EQ(f.inventory().PlayerInventoryData().Inventory.Find("a")->ItemInstanceData.HP, 50);
  ASSERT_TRUE(f.inventory().AddItemToInventoryQuick("200", 1, false));
  savedAsRecord("changed and added to");
  f.inventory().ResetInventory();
  // A reset must also forget the entry kept aside for the unknown id, or "b" would still be here.
  EXPECT_TRUE(f.inventory().PlayerInventoryData().Inventory.empty());
  savedAsRecord("emptied");
}

TEST(InventoryManagerTest, NewItemsRollTheirStatsUnderTheSeedAndAreIdentifiedByWhereTheyGo) {
  // Seeds after the fixture is built, so random draws during setup cannot shift the roll. Two
  // calls with one seed then have to agree on both stats and status.
  auto roll = [](uint64_t seed) {
    PlayerFixture f;
    platform::Random::Seed(seed);
    ItemPtr sword = f.inventory().AddNewItemToInventory("200", 0, kLoot, "", 1, false);
    return std::make_pair(sword->ItemInstanceData()->Stats, sword->Status());
  };
  const auto first = roll(5);
  EXPECT_EQ(first, roll(5));
  EXPECT_EQ(first.second, static_cast<int32_t>(ItemStatus::Unknown)) << "loot equipment comes unidentified";
  EXPECT_TRUE(first.first.StatValues && !first.first.StatValues->empty()) << "random stats were rolled";

  PlayerFixture f;
  ItemPtr bought = f.inventory().AddNewItemToInventory("200", 1, kGrid, "", 1, true);
  EXPECT_TRUE(bought->ItemInstanceData()->Stats.StatValues->empty()) << "a purchase gets no random stats";
  EXPECT_EQ(bought->ItemInstanceData()->Name, "Steel Sword");
  EXPECT_EQ(bought->HP(), 100);
  // A refused id gives null and adds nothing, which the list size of 1 below confirms for all
  // three calls.
  EXPECT_EQ(f.inventory().AddNewItemToInventory("9999", 2, kGrid, "", 1, true), nullptr);
  EXPECT_EQ(f.inventory().AddNewItemToInventory("10", 2, kGrid, "", 1, true), nullptr) << "a spell is no item";
  EXPECT_EQ(f.inventory().AddNewItemToInventory("", 2, kGrid, "", 1, true), nullptr);
  EXPECT_EQ(f.inventory().Inventory().size(), 1u);

  // Potions: loot takes the known state, the shop identifies and teaches them.
  ItemPtr unknown = f.inventory().AddNewItemToInventory("336", 0, kLoot, "", 1, false);
  EXPECT_EQ(unknown->Status(), static_cast<int32_t>(ItemStatus::Unknown));
  // The order of these steps matters: stocking the shop teaches the potion, so the same loot that
  // was Unknown before this line comes out as OK after it.
  ItemPtr stock = f.inventory().AddItemToShop("336", 0, 10);
  EXPECT_EQ(stock->Status(), static_cast<int32_t>(ItemStatus::OK));
  EXPECT_TRUE(f.player->PlayerProgressManager->IsPotionKnown("336"));
  EXPECT_EQ(f.inventory().AddNewItemToInventory("336", 1, kLoot, "", 1, false)->Status(),
            static_cast<int32_t>(ItemStatus::OK));
  EXPECT_EQ(f.inventory().AddItemToShop("336", 1, 10), nullptr) << "same id and level already in stock";
}

TEST(InventoryManagerTest, TraysHoldFiveSlotsAndStackableUnitsJoinTheirStack) {
  PlayerFixture f;
  // Seven drops for five slots. The first five fill slots 0 to 4, 300 finds none free and goes to
  // the grid, and the second 98 still fits because it joins the stack in slot 3 instead of needing
  // a slot.
  f.inventory().CreateLootItems({"200", "201", "302", "98", "303", "300", "98"});
  EXPECT_EQ(Tray(f.inventory(), kLoot), (std::vector<std::tuple<int32_t, std::string, int32_t>>{
                                            {0, "200", 1}, {1, "201", 1}, {2, "302", 1}, {3, "98", 2}, {4, "303", 1}}));
  int32_t inGrid = 0;
  for (const auto& item : f.inventory().ItemsAt(kGrid)) inGrid += item->ItemId() == "300";
  EXPECT_EQ(inGrid, 1) << "loot past the tray's five slots goes to the grid";
  std::vector<ItemPtr> output;
  // The output list receives new items only, so a caller learns about a grown stack from its
  // quantity, here 3.
  f.inventory().AddItemToLocation("98", kLoot, &output);
  EXPECT_TRUE(output.empty()) << "a unit on a stack is not a new item";
  EXPECT_EQ(std::get<2>(Tray(f.inventory(), kLoot)[3]), 3);

  // New loot replaces what is left in the tray, and an empty list just clears it.
  f.inventory().CreateLootItems({"50"});
  EXPECT_EQ(Tray(f.inventory(), kLoot), (std::vector<std::tuple<int32_t, std::string, int32_t>>{{0, "50", 1}}));
  f.inventory().CreateLootItems({});
  EXPECT_TRUE(f.inventory().ItemsAt(kLoot).empty());
}

TEST(InventoryManagerTest, ChestsFillTheChestTray) {
  using Tray3 = std::vector<std::tuple<int32_t, std::string, int32_t>>;
  PlayerFixture f;
  ItemPtr bombs = f.Give("407", kGrid, 0);
  ItemPtr potions = f.Give("406", kGrid, 1);
  auto opened = f.inventory().CreateChestItems(*bombs);
  ASSERT_TRUE(opened);
  // The returned list counts stacks, not units: four bombs arrive as two items.
  EXPECT_EQ(opened->size(), 2u);
  EXPECT_EQ(Tray(f.inventory(), kChest), (Tray3{{0, "98", 2}, {1, "99", 2}}));

  // A second chest leaves what the first one put in the tray.
  opened = f.inventory().CreateChestItems(*potions);
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->size(), 3u) << "only the new stacks";
  EXPECT_EQ(Tray(f.inventory(), kChest),
            (Tray3{{0, "98", 2}, {1, "99", 2}, {2, "336", 3}, {3, "281", 3}, {4, "337", 3}}));

  // With the tray full, the contents go to the grid's free slots.
  const size_t gridBefore = f.inventory().ItemsAt(kGrid).size();
  // The first two chests took 2 + 3 = 5 slots, so the tray is full and 200 does not stack with
  // anything there.
  opened = f.inventory().CreateChestItems(std::vector<std::string>{"200"});
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->size(), 1u);
  EXPECT_EQ((*opened)[0]->Location(), kGrid);
  EXPECT_EQ(f.inventory().ItemsAt(kGrid).size(), gridBefore + 1);
  EXPECT_EQ(f.inventory().ItemsAt(kChest).size(), 5u);

  f.inventory().ClearChest();
  // The tray is not cleared between rounds, so the five-slot limit is tried with leftovers as well
  // as with different rolls. Deleting the opened chest frees grid slot 2 for the next one.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    platform::Random::Seed(seed);
    ItemPtr chest = f.Give("100", kGrid, 2);
    f.inventory().CreateChestItems(*chest);
    EXPECT_LE(f.inventory().ItemsAt(kChest).size(), 5u);
    f.inventory().DeleteItemById(chest->Id, 1);
  }
  // An item that is no chest gives nullopt, which is distinct from a chest without contents.
  EXPECT_EQ(f.inventory().CreateChestItems(*f.Give("200", kGrid, 3)), std::nullopt);
}

TEST(InventoryManagerTest, TheDailyChestComesOnlyIntoAnEmptyTray) {
  PlayerFixture f;
  ItemPtr chest = f.inventory().AddDailyChest();
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->ItemId(), "100");
  EXPECT_EQ(chest->Location(), kDailyChest);
  EXPECT_TRUE(chest->ItemInstanceData()->Stats.StatValues->empty());
  // The first chest is still in its tray, so the second call adds nothing and returns null.
  EXPECT_EQ(f.inventory().AddDailyChest(), nullptr);
  EXPECT_EQ(f.inventory().ItemsAt(kDailyChest).size(), 1u);
}

TEST(InventoryManagerTest, SaleOfAWholeLocationOrOneSlotPaysOnceAndReportsTheItems) {
  PlayerFixture f;
  f.player->UserDefaultData.Gold = 10;
  ItemPtr stack = f.Give("98", kGrid, 0, "", 4);
  ItemPtr single = f.Give("200", kGrid, 1);
  // Worked out before the sale, since the sale sets the quantities to 0.
  const int32_t expected = 4 * stack->SellPrice() + single->SellPrice();
  f.client.balances.clear();
  // Slot -1 stands for the whole location; the quantity of 0 plays no part in what is sold.
  ASSERT_TRUE(f.inventory().SellItem(SlotData{0, -1, kGrid, ""}));
  EXPECT_EQ(f.player->UserDefaultData.Gold, 10 + expected);
  EXPECT_EQ(f.client.balances.size(), 1u) << "gold is added once";
  // Taking the results also empties them, which the second call further down relies on.
  std::vector<ItemPtr> result = f.inventory().GetResultItems();
  ASSERT_EQ(result.size(), 2u);
  for (const ItemPtr& item : result) {
    EXPECT_EQ(item->Quantity(), 0);
    EXPECT_EQ(item->Annotation()->DropType, static_cast<uint8_t>(ItemDropType::ItemSold));
  }
  EXPECT_EQ(single->Annotation()->Price, single->SellPrice());
  EXPECT_TRUE(f.inventory().Inventory().empty());
  EXPECT_TRUE(f.inventory().GetResultItems().empty()) << "the list is handed over once";

  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  ItemPtr worn = f.Give("303", 6, 0, fighter->CharacterId());
  ItemPtr potions = f.Give("336", kGrid, 3, "", 5);
  const int32_t gold = f.player->UserDefaultData.Gold;
  // Sells 2 of the 5 potions in slot 3, leaving 3 and paying for two.
  ASSERT_TRUE(f.inventory().SellItem(SlotData{2, 3, kGrid, ""}));
  EXPECT_EQ(potions->Quantity(), 3);
  EXPECT_EQ(f.player->UserDefaultData.Gold, gold + 2 * potions->SellPrice());
  ASSERT_TRUE(f.inventory().SellItem(SlotData{1, 0, 6, fighter->CharacterId()}));
  EXPECT_EQ(f.inventory().FindItem(worn->Id), nullptr);
}

TEST(InventoryManagerTest, DeletingWornItemsUpdatesTheSelectedFighter) {
  PlayerFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  f.roster().SelectCharacter(fighter->CharacterId());
  ItemPtr sword = f.Give("200", 0, 0, fighter->CharacterId());
  ItemPtr ore = f.Give("50", kGrid, 0, "", 3);
  f.client.updates.clear();
  // Taking part of a grid stack returns the same item with what is left, and no fighter update
  // follows because nothing worn changed.
  EXPECT_EQ(f.inventory().DeleteItemById(ore->Id, 1)->Quantity(), 2);
  EXPECT_TRUE(f.client.updates.empty());
  // The removed item is still returned, so a caller can report it after it has left the list.
  EXPECT_EQ(f.inventory().DeleteItemById(sword->Id, 1), sword);
  EXPECT_EQ(f.inventory().FindItem(sword->Id), nullptr);
  ASSERT_EQ(f.client.updates.size(), 1u);
  EXPECT_EQ(f.client.updates[0][0].AppearanceData.EquipmentData.SwordId, "");
  EXPECT_EQ(f.inventory().DeleteItemById("missing", 1), nullptr);

  std::vector<ItemPtr> markers;
  f.Give("303", 6, 0, fighter->CharacterId());
  // A null keepId spares nothing. The cleared items come back with quantity 0, which tells the
  // client to empty those slots.
  f.inventory().ClearItemsAtLocation(6, nullptr, &markers);
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0]->Quantity(), 0);
  EXPECT_EQ(markers[0]->ItemId(), "303");
  EXPECT_EQ(f.client.updates.size(), 2u);
}

TEST(InventoryManagerTest, WearBurningFoodAndCurrencyItems) {
  PlayerFixture f;
  CharacterInstance* a = f.AddFighter(ClassType::Warrior);
  CharacterInstance* b = f.AddFighter(ClassType::Warrior);
  ItemPtr mine = f.Give("200", 0, 0, a->CharacterId());
  ItemPtr theirs = f.Give("200", 0, 0, b->CharacterId());
  // The limit of 40 makes the test fail rather than hang if wear ever stops lowering HP.
  for (int battle = 0; battle < 40 && mine->HP() >= 33; ++battle)
    f.inventory().DegradeEquipment(30, 0, InventoryItem::ItemDegradeType::High, a->CharacterId());
  EXPECT_LT(mine->HP(), 33);
  // The other sword has the same id, location and slot, so only the fighter id keeps it from
  // wearing.
  EXPECT_EQ(theirs->HP(), 100);
  f.inventory().DegradeEquipment(30, 0, InventoryItem::ItemDegradeType::High, a->CharacterId());
  // Compares the whole list, so recording the cinematic twice over several worn-out battles would
  // fail.
  EXPECT_EQ(f.player->PlayerProgressManager->PlayerGameProgress.CinematicIDs, (std::vector<int32_t>{2109}));
  EXPECT_TRUE(f.inventory().weaponDegraded_TutorialFound);

  ItemPtr fish = f.Give("110", kGrid, 0, "", 3);
  // Food in the loot tray burns too, not just food in the grid.
  ItemPtr meat = f.Give("344", kLoot, 0);
  ItemPtr ore = f.Give("50", kGrid, 1);
  f.inventory().BurnFood();
  EXPECT_EQ(fish->ItemId(), "111");
  EXPECT_EQ(fish->Quantity(), 3);
  EXPECT_EQ(meat->ItemId(), "345");
  EXPECT_EQ(ore->ItemId(), "50");
  // The burnt item keeps its instance id, so the record is looked up under the same key and shows
  // the new item id.
  EXPECT_EQ(f.inventory().PlayerInventoryData().Inventory.Find(fish->Id)->ItemInstanceData.ItemId, "111");

  f.player->UserDefaultData.Gem = 5;
  // Item 438 is worth 100 gems, so 5 becomes 105; ore is no currency and leaves the balance alone.
  f.inventory().CheckToAddCurrency("438");
  f.inventory().CheckToAddCurrency("50");
  EXPECT_EQ(f.player->UserDefaultData.Gem, 105);
}

TEST(InventoryManagerTest, QuickPlacementAndCopies) {
  PlayerFixture f;
  f.Give("50", kGrid, 0);
  f.Give("50", kGrid, 2);
  // Slots 0 and 2 are taken, so the first free slot is 1.
  f.inventory().AddItemToInventoryQuick("201", 1, true);
  EXPECT_EQ(f.inventory().FindItemAt(kGrid, 1, "")->ItemId(), "201");
  // Slots 0 to 2 are taken already and this fills 3 to 29, which reaches the default capacity of
  // 30.
  for (int32_t slot = 3; slot < 30; ++slot) f.Give("50", kGrid, slot);
  f.inventory().AddItemToInventoryQuick("201", 1, true);
  EXPECT_EQ(f.inventory().Inventory().size(), 30u) << "a full grid takes nothing";

  ItemPtr source = f.inventory().FindItemAt(kGrid, 1, "");
  source->SetItemHP(40);
  ItemPtr copy = f.inventory().AddNewItemToInventory(*source);
  EXPECT_NE(copy->Id, source->Id);
  EXPECT_EQ(copy->ItemId(), "201");
  EXPECT_EQ(copy->HP(), 40);
  // The copy keeps the slot of its source, so whoever makes one has to move it, as GrabLootItem
  // does.
  EXPECT_EQ(copy->SlotId(), 1);
}

}  // namespace
}  // namespace arena::server
