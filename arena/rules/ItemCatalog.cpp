/*
 * Keeps the arena entries in one dictionary by id and derives from it the class lists, the recipe
 * table, the spell-by-action map and the loot indexes. Load and UpdateEntry change the dictionary
 * first and then run Rebuild, which discards the derived data and fills it again. The index lists
 * hold bare pointers to entries that the dictionary owns, so list references taken before a
 * rebuild must not be used after it. The By and UpTo queries pack their criteria into one integer
 * key and look it up.
 */
#include "arena/rules/ItemCatalog.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace {
const ItemCatalog* g_catalog = nullptr;

enum Mode : uint32_t { kByKind = 1, kByKindSub = 2, kByKindType = 3, kUpToKind = 4 };
constexpr uint8_t kAnyRarity = static_cast<uint8_t>(RarityType::Size);

// One byte per part with the mode on top, so the four index modes share one map without colliding:
// kByKindType, Potion (6), item type 14 and Rare (2) give 0x03060E02.
uint32_t Key(Mode mode, uint8_t kind, uint8_t extra, uint8_t rarity) {
  return (static_cast<uint32_t>(mode) << 24) | (static_cast<uint32_t>(kind) << 16) |
         (static_cast<uint32_t>(extra) << 8) | rarity;
}
}  // namespace

ItemCatalog::~ItemCatalog() {
  // Another catalogue may have been installed since, and its pointer must survive this destructor.
  if (g_catalog == this) g_catalog = nullptr;
}

void ItemCatalog::SetInstance(const ItemCatalog* catalog) { g_catalog = catalog; }
const ItemCatalog* ItemCatalog::Instance() { return g_catalog; }

void ItemCatalog::Load(const std::vector<::CatalogItem>& items, const TitleCatalogMap* titles) {
  std::vector<std::shared_ptr<const ::CatalogItem>> shared;
  shared.reserve(items.size());
  for (const auto& item : items) shared.push_back(std::make_shared<const ::CatalogItem>(item));
  Load(shared, titles);
}

void ItemCatalog::Load(const std::vector<std::shared_ptr<const ::CatalogItem>>& items, const TitleCatalogMap* titles) {
  _entries = CatalogItemExpanded::CreateDictionary(items, titles);
  Rebuild();
}

void ItemCatalog::UpdateEntry(const ::CatalogItem& item, const TitleCatalogMap* titles) {
  Entry* existing = _entries.Find(item.ItemId);
  if (item.CustomData.empty() && existing) {
    _entries.Remove(item.ItemId);
  } else if (existing) {
    (*existing)->UpdateCatalogItem(std::make_shared<const ::CatalogItem>(item));
    (*existing)->SetTitleData(titles);
  } else {
    _entries.Add(item.ItemId, std::make_shared<CatalogItemExpanded>(std::make_shared<const ::CatalogItem>(item), titles));
  }
  // Even an in-place update may change the class, kind or rarity an entry is filed under, so the
  // derived data is refilled in full.
  Rebuild();
}

void ItemCatalog::OnPurchasesInitialized(const std::vector<platform::Product>* products) {
  for (auto& [id, entry] : _entries) entry->UpdatePurchase(products);
}

const ItemCatalog::Entry& ItemCatalog::Get(const std::string& itemId) const {
  const Entry* entry = _entries.Find(itemId);
  return entry ? *entry : _noEntry;
}

const ItemCatalog::Entry& ItemCatalog::SpellByAction(int32_t actionName) const {
  auto it = _spellByAction.find(actionName);
  return it == _spellByAction.end() ? _noEntry : it->second;
}

void ItemCatalog::Rebuild() {
  _items.clear();
  _spells.clear();
  _characters.clear();
  _ingredients.Clear();
  _index.clear();
  // The keys are addresses of lists in _index. After that map is cleared a new list could land on
  // an old address and be given a stale order.
  _sorted.clear();
  _spellByAction.clear();
  for (const auto& [id, entry] : _entries) {
    const auto& catalogItem = entry->CatalogItem();
    if (!catalogItem) continue;
    if (catalogItem->ItemClass == ItemClass::Spell) {
      _spells.push_back(entry);
      // emplace keeps the entry already stored, which is what makes the first spell win when two
      // cast the same action.
      if (entry->CustomCatalogSpellData) _spellByAction.emplace(entry->CustomCatalogSpellData->actionName, entry);
    }
    if (catalogItem->ItemClass == ItemClass::Character) _characters.push_back(entry);
    if (catalogItem->ItemClass != ItemClass::Item) continue;
    _items.push_back(entry);
    if (entry->CustomCatalogItemData && !entry->CustomCatalogItemData->ingredientIds.empty())
      _ingredients.Add(id, entry->CustomCatalogItemData->ingredientIds);

    const auto kind = static_cast<uint8_t>(entry->DropType());
    const auto rarity = static_cast<uint8_t>(entry->Rarity());
    const auto sub = static_cast<uint8_t>(entry->ItemSubType());
    const auto type = static_cast<uint8_t>(entry->ItemType());
    const CatalogItemExpanded* raw = entry.get();
    // Filing under the item's own rarity and again under the any-rarity slot lets a query with
    // rarity Size be a single lookup too.
    for (uint8_t r : {rarity, kAnyRarity}) {
      _index[Key(kByKind, kind, 0, r)].push_back(raw);
      _index[Key(kByKindSub, kind, sub, r)].push_back(raw);
      _index[Key(kByKindType, kind, type, r)].push_back(raw);
      // The item joins the list of each limit from its own kind up to 10: a Potion (6) lands under
      // 6, 7, 8, 9 and 10, so a query up to Armor (8) finds it.
      for (uint8_t top = kind; top < static_cast<uint8_t>(DropType::Size); ++top)
        _index[Key(kUpToKind, top, 0, r)].push_back(raw);
    }
  }
}

const ItemCatalog::EntryList& ItemCatalog::Find(uint32_t key) const {
  auto it = _index.find(key);
  return it == _index.end() ? _none : it->second;
}

const ItemCatalog::EntryList& ItemCatalog::ByKind(DropType kind, RarityType rarity) const {
  return Find(Key(kByKind, static_cast<uint8_t>(kind), 0, static_cast<uint8_t>(rarity)));
}

const ItemCatalog::EntryList& ItemCatalog::ByKindAndSubType(DropType kind, ItemSubType subType, RarityType rarity) const {
  return Find(Key(kByKindSub, static_cast<uint8_t>(kind), static_cast<uint8_t>(subType), static_cast<uint8_t>(rarity)));
}

const ItemCatalog::EntryList& ItemCatalog::ByKindAndType(DropType kind, ItemType type, RarityType rarity) const {
  return Find(Key(kByKindType, static_cast<uint8_t>(kind), static_cast<uint8_t>(type), static_cast<uint8_t>(rarity)));
}

const ItemCatalog::EntryList& ItemCatalog::UpToKind(DropType kind, RarityType rarity) const {
  return Find(Key(kUpToKind, static_cast<uint8_t>(kind), 0, static_cast<uint8_t>(rarity)));
}

// The result is cached under the address of the list, not its content, so pass a list this
// catalogue returned and not a temporary copy. The method is const but writes to the mutable cache
// on the first call for a list.
const ItemCatalog::EntryList& ItemCatalog::SortedByLevel(const EntryList& list) const {
  if (list.empty()) return _none;
  auto it = _sorted.find(&list);
  if (it != _sorted.end()) return it->second;
  EntryList sorted = list;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CatalogItemExpanded* a, const CatalogItemExpanded* b) { return a->Level() < b->Level(); });
  return _sorted.emplace(&list, std::move(sorted)).first->second;
}
