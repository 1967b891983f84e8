// Using an item from the grid (books, scrolls, potions, food, chests) and learning recipes.
#include <algorithm>

#include "arena/rules/ItemCatalog.h"
#include "arena/rules/ItemInfo.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/SpellManager.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {
constexpr int32_t kSpellOffers = 3;
}  // namespace

// Looks the item up in the grid, keeps it in _itemUsed and passes control to the handler for its
// type, which reads it from there instead of taking a parameter. A nullopt result means an error
// code was sent; a map, which may be empty, is the reply. Stat books, the unlearning tome and food
// need a selected fighter, and that is tested here because their handlers don't test it again.
std::optional<InventoryManager::ClientMap> InventoryManager::UseItem(const SlotData* slot) {
  if (!slot) {
    ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ITEM_ID_NOT_FOUND));
    return std::nullopt;
  }
  ItemPtr found;
  // Only the grid's own items are used: the shop's stock, the trays and the forge panels hold
  // items the player has not taken yet.
  if (slot->LocationId == static_cast<int32_t>(ItemLocation::Inventory)) {
    // The slot only says where to look: the stored item must match its location and slot and have
    // a quantity above zero. If several match, the last one wins.
    for (const ItemPtr& item : _inventory)
      if (item->Location() == slot->LocationId && item->SlotId() == slot->SlotId && item->Quantity() > 0) found = item;
  }
  if (!found) {
    ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ITEM_ID_NOT_FOUND));
    return std::nullopt;
  }
  _itemUsed = found;
  const std::string id = found->ItemId();
  switch (found->ItemType()) {
    case ItemType::Book:
      if (id == ItemInfo::BOOK_OF_STRENGTH || id == ItemInfo::BOOK_OF_AGILITY || id == ItemInfo::BOOK_OF_INTELLECT) {
        if (!_owner->SelectedCharacter()) return CannotUse();
        return ReadStatBook();
      }
      if (id == ItemInfo::TOME_UNLEARN) {
        if (!_owner->SelectedCharacter()) return CannotUse();
        return ReadUnlearningTome();
      }
      return ReadBook();
    case ItemType::Scroll: return ReadScroll();
    case ItemType::Potion: return UsePotion();
    case ItemType::Food:
      if (!_owner->SelectedCharacter()) return CannotUse();
      return EatFood();
    case ItemType::Chest: return OpenChest();
    default: return CannotUse();
  }
}

// The nullopt_t result lets UseItem refuse an item in a single return statement. _itemUsed is
// dropped so that the refused item doesn't stay behind as the one in use.
std::nullopt_t InventoryManager::CannotUse() {
  ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_ITEM_CANNOT_BE_USED));
  _itemUsed.reset();
  return std::nullopt;
}

InventoryManager::ClientMap InventoryManager::ReadStatBook() {
  // The book's point lands on the fighter in the same request that uses the book, so the one
  // save after it holds both; the reply only shows it.
  const std::string id = _itemUsed->ItemId();
  // Intellect is the fallback, so UseItem must let only the three stat books through: another id
  // would raise Intellect.
  const StatName stat = id == ItemInfo::BOOK_OF_STRENGTH ? StatName::Strength
                        : id == ItemInfo::BOOK_OF_AGILITY ? StatName::Agility
                                                          : StatName::Intellect;
  _itemUsed->SetItemDropType(ItemDropType::BookRead);
  // What DeleteItemById returns replaces _itemUsed, and that is the item PrepareUsedItems lists in
  // the reply.
  _itemUsed = DeleteItemById(_itemUsed->Id, 1);
  _owner->AddStatToCharacter(stat, 1);
  return PrepareUsedItems(nullptr);
}

InventoryManager::ClientMap InventoryManager::ReadUnlearningTome() {
  // Refused (the tome kept) when the fighter's spells past the new slot limit find no room in the book.
  if (!_owner->CharacterManager->UnlearnAll()) {
    ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::FAILED_UNLEARN_SPELL));
    _itemUsed.reset();
    // UseItem wraps this in its optional, so the caller gets an empty map here and not the nullopt
    // that CannotUse gives.
    return {};
  }
  _itemUsed->SetItemDropType(ItemDropType::BookRead);
  _itemUsed = DeleteItemById(_itemUsed->Id, 1);
  return PrepareUsedItems(nullptr);
}

InventoryManager::ClientMap InventoryManager::ReadBook() {
  _itemUsed->SetItemDropType(ItemDropType::BookRead);
  std::vector<CatalogEntryPtr> candidates;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  for (const SpellData& entry : _owner->PlayerSpellData.SpellBook) {
    // A spell with Qty 2 can still be offered, one with 3 can't. Without a catalogue there are no
    // candidates at all.
    if (entry.Qty > 2 || !catalog) continue;
    if (CatalogEntryPtr spell = catalog->Get(entry.ItemId)) candidates.push_back(spell);
  }
  const std::vector<CatalogEntryPtr> offer = SpellManager::GetPossibleSpellsToLearn(candidates, kSpellOffers);
  // The offer is stored on the player as choosable spells; no spell is learned in this method.
  _owner->AddChoosableSpells(offer);
  _itemUsed = DeleteItemById(_itemUsed->Id, 1);
  std::vector<ItemPtr> offers;
  for (const CatalogEntryPtr& spell : offer) {
    // These records only show the offer in the reply: they get an item id and a drop type and are
    // not put into _inventory.
    auto record = std::make_shared<InventoryItem>();
    record->ItemInstanceData()->ItemId = spell->ItemId();
    record->SetItemDropType(ItemDropType::Spell);
    offers.push_back(record);
  }
  return PrepareUsedItems(&offers);
}

InventoryManager::ClientMap InventoryManager::ReadScroll() {
  // The scroll is spent only if a recipe could be drawn. Otherwise _itemUsed is cleared first,
  // which makes PrepareUsedItems return an empty map.
  if (!LearnRandomIngredient()) {
    _itemUsed.reset();
    _owner->UserDefaultData.HasAllIngredients = true;
    return PrepareUsedItems(nullptr);
  }
  _itemUsed->SetItemDropType(ItemDropType::ScrollRead);
  _itemUsed = DeleteItemById(_itemUsed->Id, 1);
  return PrepareUsedItems(nullptr);
}

InventoryManager::ClientMap InventoryManager::UsePotion() {
  _itemUsed->SetItemDropType(ItemDropType::PotionUsed);
  _itemUsed = DeleteItemById(_itemUsed->Id, 1);
  return PrepareUsedItems(nullptr);
}

InventoryManager::ClientMap InventoryManager::EatFood() {
  CharacterInstance* fighter = _owner->SelectedCharacter();
  // Hunger is updated before the food is deleted, and the fighter's data is read after both, so
  // FoodEaten carries the state after the meal. The fighter can't be null because UseItem has
  // tested it.
  fighter->HungerCalculator.UpdateHunger(*_itemUsed);
  _itemUsed = DeleteItemById(_itemUsed->Id, 1);
  const CharacterDataExpanded expanded = fighter->CharacterDataExpanded();
  ClientReplies::Instance().FoodEaten(_itemUsed->ItemId(), expanded);
  return PrepareUsedItems(nullptr);
}

InventoryManager::ClientMap InventoryManager::OpenChest() {
  // The contents are made from the chest before DeleteItemById replaces _itemUsed. If no tray
  // comes back, only the chest is listed.
  std::optional<std::vector<ItemPtr>> tray = CreateChestItems(*_itemUsed);
  _itemUsed->SetItemDropType(ItemDropType::ChestOpened);
  _itemUsed = DeleteItemById(_itemUsed->Id, 1);
  std::vector<ItemPtr> listed = tray.value_or(std::vector<ItemPtr>{});
  return PrepareUsedItems(&listed);
}

// Builds the reply, keyed by item Id, from the given items with the used item added last; null
// entries are skipped. The local list shares ownership, so the used item outlives the reset of
// _itemUsed.
InventoryManager::ClientMap InventoryManager::PrepareUsedItems(const std::vector<ItemPtr>* items) {
  std::vector<ItemPtr> listed = items ? *items : std::vector<ItemPtr>{};
  if (_itemUsed) listed.push_back(_itemUsed);
  _itemUsed.reset();
  ClientMap map;
  for (const ItemPtr& item : listed)
    if (item) map.Set(item->Id, item->GetInventoryItemDataForClient());
  return map;
}

void InventoryManager::ClearUsedItem() {
  // The annotation goes first, since the reset gives up the pointer needed to reach it.
  if (_itemUsed) _itemUsed->ClearAnnotation();
  _itemUsed.reset();
}

// ---- recipes

std::optional<std::string> InventoryManager::GetRandomIngredient() const {
  // Draws a recipe the player doesn't know, without adding it. The result is nullopt if the
  // catalogue is missing or none is left to draw.
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog || catalog->IngredientData().Count() == 0) return std::nullopt;
  const std::vector<std::string>& known = _owner->UserDefaultData.CraftingData.KnownIngredients;
  std::vector<CatalogEntryPtr> candidates;
  for (const auto& [itemId, ingredients] : catalog->IngredientData()) {
    if (std::find(known.begin(), known.end(), itemId) != known.end()) continue;
    if (CatalogEntryPtr entry = catalog->Get(itemId)) candidates.push_back(entry);
  }
  if (candidates.empty()) return std::nullopt;
  // Sorting by rarity turns the quarters cut below into rarity bands; equal rarities keep the
  // order they were collected in.
  std::stable_sort(candidates.begin(), candidates.end(), [](const CatalogEntryPtr& a, const CatalogEntryPtr& b) {
    return static_cast<int32_t>(a->Rarity()) < static_cast<int32_t>(b->Rarity());
  });
  const int32_t n = static_cast<int32_t>(candidates.size());
  const int32_t q = n / 4;
  const int32_t r = platform::Random::Range(0, 100);
  // Range leaves out its upper end, so r is 0 to 99: 56 values pick the first quarter, 20 the
  // second, 15 the third and 9 the last, which also takes the remainder of n / 4. With 10
  // candidates q is 2 and the bands are 0-1, 2-3, 4-5 and 6-9, so r = 80 gives lo = 4 and hi = 6.
  int32_t lo = 3 * q, hi = n;
  if (r <= 55) {
    lo = 0;
    hi = q;
  } else if (r <= 75) {
    lo = q;
    hi = 2 * q;
  } else if (r <= 90) {
    lo = 2 * q;
    hi = 3 * q;
  }
  // Below four candidates q is 0 and the first three bands are empty, so index 0 is taken unless r
  // is above 90, when the draw covers them all.
  const int32_t index = hi > lo ? platform::Random::Range(lo, hi) : 0;
  return candidates[static_cast<size_t>(index)]->ItemId();
}

// Sends a reply in every case, with null data when nothing was added. The drawn id is returned
// either way, and ReadScroll takes nullopt to mean that nothing was left to draw.
std::optional<std::string> InventoryManager::LearnRandomIngredient() {
  std::optional<std::string> drawn = GetRandomIngredient();
  const bool added = drawn && AddNewIngredient(*drawn);
  ClientReplies::Instance().IngredientLearned(added ? &_owner->UserDefaultData : nullptr, drawn.value_or(std::string()));
  return drawn;
}

// Keeps KnownIngredients free of empty ids and duplicates; false means the list was not changed.
bool InventoryManager::AddNewIngredient(const std::string& itemId) {
  if (itemId.empty()) return false;
  std::vector<std::string>& known = _owner->UserDefaultData.CraftingData.KnownIngredients;
  if (std::find(known.begin(), known.end(), itemId) != known.end()) return false;
  known.push_back(itemId);
  return true;
}

// Unlike LearnRandomIngredient, a failure here is answered with an empty id, so the reply doesn't
// say which recipe was refused.
void InventoryManager::LearnNewIngredient(const std::string& itemId, bool /*showAnimation*/) {
  if (AddNewIngredient(itemId))
    ClientReplies::Instance().IngredientLearned(&_owner->UserDefaultData, itemId);
  else
    ClientReplies::Instance().IngredientLearned(nullptr, std::string());
}

// Adds only the defaults that are missing, so it can be run again without creating duplicates. No
// reply is sent.
void InventoryManager::CheckDefaultIngredients() {
  std::vector<std::string>& known = _owner->UserDefaultData.CraftingData.KnownIngredients;
  for (const std::string& id : ItemInfo::GetDefaultIngredients())
    if (std::find(known.begin(), known.end(), id) == known.end()) known.push_back(id);
}

}  // namespace arena::server
