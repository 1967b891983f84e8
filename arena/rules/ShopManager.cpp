/*
 * Fills the shop with random catalogue entries through the ShopStock registered with SetInstance.
 * When the shop level changes, UpdateShopItems runs a set of generators; each filters the
 * ItemCatalog into a list, SelectItemFromList picks from it, and AddItemToShop enlarges a stack or
 * adds a new item. Without a stock nothing is added, and without a catalogue the lists are empty.
 */
#include "arena/rules/ShopManager.h"

#include <array>
#include <functional>

#include "arena/rules/DropGenerator.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {
// Not owned: SetInstance just stores the pointer and nothing here deletes it. Whoever registers a
// stock must keep it alive, or set null before destroying it.
ShopStock* g_stock = nullptr;

// Scans the whole catalogue on each call. The result holds plain pointers to entries the catalogue
// owns, so it must not outlive them.
ShopManager::Entries Where(const std::function<bool(const CatalogItemExpanded&)>& keep) {
  ShopManager::Entries out;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog) return out;
  for (const auto& entry : catalog->Items())
    if (keep(*entry)) out.push_back(entry.get());
  return out;
}

// The result follows catalogue order, not the order of the ids, and an id the catalogue lacks adds
// nothing.
ShopManager::Entries WithIds(std::initializer_list<std::string_view> ids) {
  return Where([&](const CatalogItemExpanded& e) {
    for (std::string_view id : ids)
      if (e.ItemId() == id) return true;
    return false;
  });
}

bool IsNonStaffWeapon(const CatalogItemExpanded& e) {
  return ItemInfo::IsWeapon(e.ItemType()) && e.ItemSubType() != ItemSubType::Staff;
}

// One unit per rarity draw from the partition, among the entries of that rarity.
void AddByRarity(int32_t count, RarityType partition, bool (*keep)(const CatalogItemExpanded&)) {
  // Rarity is drawn anew for each unit. A failed draw, or a rarity with no matching entry, is
  // skipped without a retry, so fewer than count units may be added.
  for (int32_t i = 0; i < count; ++i) {
    auto drawn = DropGenerator::GetDropRarityPartition(partition);
    if (!drawn) continue;
    const RarityType rarity = drawn->RarityType;
    ShopManager::Entries list =
        Where([&](const CatalogItemExpanded& e) { return keep(e) && e.Rarity() == rarity; });
    if (const CatalogItemExpanded* pick = ShopManager::SelectItemFromList(&list)) ShopManager::AddItemToShop(pick->ItemId(), 1);
  }
}
}  // namespace

void ShopStock::SetInstance(ShopStock* stock) { g_stock = stock; }
ShopStock* ShopStock::Instance() { return g_stock; }

bool ShopManager::UpdateShopItems() {
  ShopStock* stock = ShopStock::Instance();
  ShopData* data = stock ? stock->GetShopData() : nullptr;
  if (!data) return false;
  if (data->NewShopLevel == data->CurrentShopLevel) return false;
  // Stored before generating, so the next call at the same level returns false and adds nothing
  // more. Going from 2 to 3 fills the shop once.
  data->CurrentShopLevel = data->NewShopLevel;
  UpdateShopItems(data->CurrentShopLevel);
  return true;
}

// Does not empty the stock first: the new units come on top of what is there. The level range of
// the daggers follows the last arena, not shopLevel.
void ShopManager::UpdateShopItems(int32_t shopLevel) {
  platform::Log::Debug("Generating shop items for level " + std::to_string(shopLevel));
  GenerateDagger(10);
  GenerateBooks(10);
  GeneratePotion(10);
  GenerateIdentification(10);
  GenerateAttributeBook(10);
}

std::vector<InventoryItem*> ShopManager::ShopList() {
  ShopStock* stock = ShopStock::Instance();
  return stock ? stock->ShopItems() : std::vector<InventoryItem*>{};
}

void ShopManager::AddItemToShop(const std::string& itemId, int32_t quantity) {
  ShopStock* stock = ShopStock::Instance();
  if (itemId.empty() || !stock) return;
  const std::vector<InventoryItem*> items = stock->ShopItems();
  for (InventoryItem* item : items) {
    // Only a stackable item with the same id is enlarged; any other gets an entry of its own.
    if (!item || item->ItemId() != itemId || !item->IsStackable()) continue;
    item->SetQuantity(item->Quantity() + 1);
    return;
  }
  // The second argument is the number of items before this one, so it is 0 for an empty shop.
  stock->AddItemToShop(itemId, static_cast<int32_t>(items.size()), quantity);
}

void ShopManager::RemoveItem(const InventoryItem& item) {
  if (ShopStock* stock = ShopStock::Instance()) stock->DeleteItemById(item.Id, 1);
}

const CatalogItemExpanded* ShopManager::SelectItemFromList(const Entries* list) {
  // Callers rely on null for an empty list, which is how a filter that matches nothing ends up
  // adding nothing.
  if (!list || list->empty()) return nullptr;
  return (*list)[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(list->size())))];
}

// Each pick is made from the full list, so an entry can come up repeatedly. A list of one entry
// gives count units of it.
void ShopManager::AddItems(const Entries& list, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (const CatalogItemExpanded* pick = SelectItemFromList(&list)) AddItemToShop(pick->ItemId(), 1);
}

// Gives the level range for the last arena: arena 3 yields 8 to 25. Without a stock the arena
// counts as 0, which yields 0 to 8.
void ShopManager::GetMinMax(int32_t& lowest, int32_t& highest) {
  static constexpr std::array<int32_t, 11> kLow{0, 4, 5, 8, 10, 15, 20, 20, 30, 40, 43};
  static constexpr std::array<int32_t, 11> kHigh{8, 10, 15, 25, 35, 38, 40, 45, 50, 50, 60};
  ShopStock* stock = ShopStock::Instance();
  const int32_t arena = stock ? stock->LastArenaID() : 0;
  // Must come before the casts below, where a negative arena would become a huge index. The limit
  // of 10 goes with the 11 entries of each table, so they have to change together.
  if (arena < 0 || arena > 10) {
    lowest = 0;
    highest = 25;
    return;
  }
  lowest = kLow[static_cast<size_t>(arena)];
  highest = kHigh[static_cast<size_t>(arena)];
}

void ShopManager::GenerateDagger(int32_t count) {
  int32_t lowest = 0, highest = 0;
  GetMinMax(lowest, highest);
  // Both limits are included here, unlike in GenerateItem.
  AddItems(Where([&](const CatalogItemExpanded& e) {
             return e.ItemSubType() == ItemSubType::Dagger && e.Level() >= lowest && e.Level() <= highest;
           }),
           count);
}

void ShopManager::GenerateBooks(int32_t count) { AddItems(WithIds({ItemInfo::TOME}), count); }
void ShopManager::GeneratePotion(int32_t count) { AddItems(WithIds({ItemInfo::POTION_INVINSIBILITY}), count); }
void ShopManager::GenerateIdentification(int32_t count) { AddItems(WithIds({ItemInfo::LENS_IDENTIFICATION}), count); }

// The count is shared among the three books at random; it is not a count for each.
void ShopManager::GenerateAttributeBook(int32_t count) {
  AddItems(WithIds({ItemInfo::BOOK_OF_STRENGTH, ItemInfo::BOOK_OF_AGILITY, ItemInfo::BOOK_OF_INTELLECT}), count);
}

const CatalogItemExpanded* ShopManager::GenerateItem(ItemType type, ItemSubType subType, int32_t lowest, int32_t highest) {
  Entries list = Where([&](const CatalogItemExpanded& e) {
    // Both limits are excluded: 5 and 10 select levels 6 to 9, and two neighbouring levels select
    // nothing, which returns null.
    return e.ItemType() == type && e.ItemSubType() == subType && e.Level() > lowest && e.Level() < highest;
  });
  return SelectItemFromList(&list);
}

const CatalogItemExpanded* ShopManager::GenerateItem(ItemType type, ItemSubType subType, RarityType rarity) {
  Entries list = Where([&](const CatalogItemExpanded& e) {
    return e.ItemType() == type && e.ItemSubType() == subType && e.Rarity() == rarity;
  });
  return SelectItemFromList(&list);
}

void ShopManager::GenerateAttributeTome(int32_t count) { AddItems(Where(IsNonStaffWeapon), count); }

void ShopManager::GenerateWeapon(int32_t count) { AddByRarity(count, RarityType::EpicOrBoss, IsNonStaffWeapon); }

void ShopManager::GenerateArmor(int32_t count) {
  // The lambda captures nothing, which lets it convert to the plain function pointer AddByRarity
  // takes.
  AddByRarity(count, RarityType::EpicOrBoss, [](const CatalogItemExpanded& e) { return e.ItemType() == ItemType::Armor; });
}

void ShopManager::GenerateStaff(int32_t count) {
  // Staffs draw their rarity from the Extremly_Rare partition, where weapons, armor and
  // ingredients use EpicOrBoss.
  AddByRarity(count, RarityType::Extremly_Rare,
              [](const CatalogItemExpanded& e) { return e.ItemSubType() == ItemSubType::Staff; });
}

void ShopManager::GenerateIngredient(int32_t count) {
  AddByRarity(count, RarityType::EpicOrBoss, [](const CatalogItemExpanded& e) { return e.ItemType() == ItemType::Other; });
}
