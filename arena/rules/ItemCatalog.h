#pragma once
// The expanded arena catalogue the rules read: every entry by item id, the item, spell and class
// entries in catalogue order, the recipe table, and indexes the loot and shop generators search.
// The client's title-data store owns one and installs it with ItemCatalog::Set; tests install a
// fixture. The indexes are built once per load, so a chest search is a lookup, not a scan.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"

class ItemCatalog {
 public:
  using Entry = CatalogItemExpanded::Ptr;
  using EntryList = std::vector<const CatalogItemExpanded*>;

  ItemCatalog() = default;
  ItemCatalog(const ItemCatalog&) = delete;
  ItemCatalog& operator=(const ItemCatalog&) = delete;
  ~ItemCatalog();

  // Replaces the whole catalogue (an empty one for no list).
  void Load(const std::vector<::CatalogItem>& items, const TitleCatalogMap* titles);
  void Load(const std::vector<std::shared_ptr<const ::CatalogItem>>& items, const TitleCatalogMap* titles);
  // Replaces or adds one entry; a listed entry updated with empty custom data is removed, and a
  // new id is added whatever its custom data.
  void UpdateEntry(const ::CatalogItem& item, const TitleCatalogMap* titles);
  // Links every entry to its store product.
  void OnPurchasesInitialized(const std::vector<platform::Product>* products);

  const platform::Dictionary<std::string, Entry>& CatalogExpanded() const { return _entries; }
  // The entry of an id; a null entry for an unknown id. Valid until the catalogue changes.
  const Entry& Get(const std::string& itemId) const;
  // Entries of class "Item", "Spell" and "Character", in catalogue order.
  const std::vector<Entry>& Items() const { return _items; }
  const std::vector<Entry>& Spells() const { return _spells; }
  const std::vector<Entry>& Characters() const { return _characters; }
  // The first spell entry, in catalogue order, whose spell data casts the action; a null entry
  // for none.
  const Entry& SpellByAction(int32_t actionName) const;
  // Crafted item id -> its ingredient ids, for every item with a recipe.
  const platform::Dictionary<std::string, std::vector<std::string>>& IngredientData() const { return _ingredients; }

  // Item entries of a drop kind and rarity, in catalogue order (rarity Size: every rarity).
  const EntryList& ByKind(DropType kind, RarityType rarity) const;
  const EntryList& ByKindAndSubType(DropType kind, ItemSubType subType, RarityType rarity) const;
  const EntryList& ByKindAndType(DropType kind, ItemType type, RarityType rarity) const;
  // Item entries whose drop kind is at most the given kind (by number).
  const EntryList& UpToKind(DropType kind, RarityType rarity) const;
  // The same list ordered by level, lowest first, catalogue order among equals.
  const EntryList& SortedByLevel(const EntryList& list) const;

  static void SetInstance(const ItemCatalog* catalog);
  static const ItemCatalog* Instance();

 private:
  void Rebuild();
  const EntryList& Find(uint32_t key) const;

  platform::Dictionary<std::string, Entry> _entries;
  std::vector<Entry> _items, _spells, _characters;
  platform::Dictionary<std::string, std::vector<std::string>> _ingredients;
  std::unordered_map<uint32_t, EntryList> _index;
  std::unordered_map<int32_t, Entry> _spellByAction;
  mutable std::unordered_map<const EntryList*, EntryList> _sorted;
  EntryList _none;
  Entry _noEntry;
};
