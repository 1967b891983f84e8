/*
 * Checks how the shop is stocked, restocked and changed, using an in-memory stock in place of the
 * player's inventory. Each test creates the catalogue fixture and a FakeStock, which installs
 * itself as the shared ShopStock, so the static ShopManager calls read and change its item list.
 * Generation draws from platform::Random, so it is seeded first wherever the outcome depends on
 * the draw. The tests then look at the fake's items directly, by id, quantity and level.
 */
#include "arena/rules/ShopManager.h"

#include <gtest/gtest.h>

#include <map>

#include "arena/rules/ItemCatalogFixture.h"
#include "arena/rules/ServerItemGenerator.h"
#include "platform/base/Guid.h"
#include "platform/base/Random.h"

namespace {

// The shop part of a player's inventory, following the inventory's rules for new shop items.
class FakeStock : public ShopStock {
 public:
  // ShopStock has one shared instance, so two fakes must not be alive at once: the second would
  // replace the first.
  FakeStock() { ShopStock::SetInstance(this); }
  // Uninstalling here keeps later tests from reaching a destroyed fake.
  ~FakeStock() override { ShopStock::SetInstance(nullptr); }

  ShopData* GetShopData() override { return hasPlayer ? &shop : nullptr; }
  int32_t LastArenaID() const override { return lastArena; }
  std::vector<InventoryItem*> ShopItems() override {
    std::vector<InventoryItem*> out;
    for (auto& item : items) out.push_back(item.get());
    return out;
  }
  // The duplicate test runs on the finished item because it compares levels. A new item whose id
  // and level match a held one is dropped along with its quantity; nothing is merged.
  void AddItemToShop(const std::string& itemId, int32_t slot, int32_t quantity) override {
    auto record = ItemCatalogFixture::Record(itemId, quantity, 100, static_cast<int32_t>(ItemLocation::Shop));
    record->ItemLocationData.SId = slot;
    auto item = std::make_unique<InventoryItem>(platform::Guid::NewGuid(), record);
    ServerItemGenerator::UpdateInventoryItem(*item);
    for (auto& held : items)
      if (held->ItemId() == itemId && held->Level() == item->Level()) return;
    items.push_back(std::move(item));
  }
  // Reaching 0 or going below it removes the item. The erase shifts the vector, so the method
  // returns at once instead of continuing the loop. An unknown id changes nothing.
  void DeleteItemById(const std::string& instanceId, int32_t quantity) override {
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i]->Id != instanceId) continue;
      items[i]->SetQuantity(items[i]->Quantity() - quantity);
      if (items[i]->Quantity() <= 0) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }

  // Adds up quantities per item id, so daggers that share an id but differ in level fall under one
  // count.
  std::map<std::string, int32_t> Counts() const {
    std::map<std::string, int32_t> counts;
    for (const auto& item : items) counts[item->ItemId()] += item->Quantity();
    return counts;
  }

  bool hasPlayer = true;
  ShopData shop;
  int32_t lastArena = 3;
  std::vector<std::unique_ptr<InventoryItem>> items;
};

// Arena 3 gives the dagger band 8 to 25. Ids 498, 499 and 500 share ten random draws, so their sum
// is fixed while the split is not. The 6 stacks besides the daggers are 11, 494, 526 and those
// three.
TEST(ShopManagerTest, NewPlayerIsStockedOnceWithTheFiveLiveKinds) {
  ItemCatalogFixture f;
  FakeStock stock;
  platform::Random::Seed(21);
  EXPECT_TRUE(ShopManager::UpdateShopItems());
  EXPECT_EQ(stock.shop.CurrentShopLevel, 0);
  const auto counts = stock.Counts();
  EXPECT_EQ(counts.at("11"), 10);
  EXPECT_EQ(counts.at("494"), 10);
  EXPECT_EQ(counts.at("526"), 10);
  EXPECT_EQ(counts.at("498") + counts.at("499") + counts.at("500"), 10);
  int32_t daggers = 0;
  for (const auto& item : stock.items) {
    if (item->ItemSubType() != ItemSubType::Dagger) continue;
    ++daggers;
    const int32_t catalogLevel = item->CatalogItemExpanded()->Level();
    EXPECT_GE(catalogLevel, 8);
    EXPECT_LE(catalogLevel, 25);
  }
  EXPECT_GE(daggers, 1);
  EXPECT_EQ(stock.items.size(), static_cast<size_t>(daggers) + 6);  // one stack per stackable id

  const size_t before = stock.items.size();
  // The level is already stocked, so a second call reports false and adds nothing.
  EXPECT_FALSE(ShopManager::UpdateShopItems());
  EXPECT_EQ(stock.items.size(), before);
}

// Each run uses its own fake, destroyed before the next run starts. Item ids and instance data are
// compared, not the items' Id, which is a new Guid every time.
TEST(ShopManagerTest, SameSeedSameStock) {
  ItemCatalogFixture f;
  auto stockFor = [](uint64_t seed) {
    FakeStock stock;
    platform::Random::Seed(seed);
    ShopManager::UpdateShopItems(0);
    std::vector<std::pair<std::string, ItemInstanceData>> out;
    for (const auto& item : stock.items) out.emplace_back(item->ItemId(), *item->ItemInstanceData());
    return out;
  };
  EXPECT_EQ(stockFor(5), stockFor(5));
}

TEST(ShopManagerTest, DaggerBandsAndEmptyBands) {
  ItemCatalogFixture f;
  FakeStock stock;
  // Each row is last arena, lowest and highest level. Arenas 11 and -1 both get the wide band 0 to
  // 25. The outputs start at -1, which no row expects, so a value left unwritten would show.
  const std::tuple<int32_t, int32_t, int32_t> bands[] = {{0, 0, 8}, {3, 8, 25}, {10, 43, 60}, {11, 0, 25}, {-1, 0, 25}};
  for (auto [arena, low, high] : bands) {
    stock.lastArena = arena;
    int32_t l = -1, h = -1;
    ShopManager::GetMinMax(l, h);
    EXPECT_EQ(l, low) << arena;
    EXPECT_EQ(h, high) << arena;
  }
  stock.lastArena = 10;  // no dagger of level 43 to 60 in the catalogue
  platform::Random::Seed(2);
  ShopManager::UpdateShopItems(0);
  const auto counts = stock.Counts();
  EXPECT_FALSE(counts.count("201") || counts.count("202") || counts.count("203"));
  EXPECT_EQ(counts.at("11"), 10);
}

TEST(ShopManagerTest, StockChangesAndOfferedGenerators) {
  ItemCatalogFixture f;
  FakeStock stock;
  ShopManager::AddItemToShop("", 1);
  EXPECT_TRUE(stock.items.empty());
  ShopManager::AddItemToShop("11", 1);
  // The fake would drop a second "11" rather than merge it, so the quantity of 2 has to come from
  // ShopManager raising the held item.
  ShopManager::AddItemToShop("11", 1);
  ASSERT_EQ(stock.items.size(), 1u);
  EXPECT_EQ(stock.items[0]->Quantity(), 2);
  ShopManager::RemoveItem(*stock.items[0]);
  EXPECT_EQ(stock.items[0]->Quantity(), 1);
  EXPECT_EQ(ShopManager::ShopList().size(), 1u);

  EXPECT_EQ(ShopManager::SelectItemFromList(nullptr), nullptr);
  ShopManager::Entries none;
  EXPECT_EQ(ShopManager::SelectItemFromList(&none), nullptr);
  platform::Random::Seed(3);
  const CatalogItemExpanded* dagger = ShopManager::GenerateItem(ItemType::Weapon, ItemSubType::Dagger, 9, 30);
  ASSERT_TRUE(dagger);
  EXPECT_EQ(dagger->ItemId(), "201");  // strictly inside the band
  EXPECT_EQ(ShopManager::GenerateItem(ItemType::Weapon, ItemSubType::Dagger, RarityType::Extremly_Rare)->ItemId(), "202");
  ShopManager::GenerateStaff(20);
  for (const auto& item : stock.items)
    if (item->ItemSubType() == ItemSubType::Staff) {
      EXPECT_EQ(item->ItemId(), "205");
    }

  // Without a player GetShopData returns null, and the update reports false.
  stock.hasPlayer = false;
  EXPECT_FALSE(ShopManager::UpdateShopItems());
}

}  // namespace
