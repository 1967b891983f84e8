#pragma once
// One entry of the arena item catalogue: the backend catalogue item joined with its title entry
// (sprite, localised texts) and its decoded custom data. Items, spells and fighter classes are all
// entries. Entries are shared (std::shared_ptr) by the catalogue, item instances and spells; the
// backend item itself is shared too, never copied.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/rules/ItemEnums.h"
#include "foundation/records/BackendRecords.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/TitleRecords.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Product.h"

class InventoryItem;

struct ItemClass {
  static constexpr std::string_view Item = "Item";
  static constexpr std::string_view Spell = "Spell";
  static constexpr std::string_view Character = "Character";
  static constexpr std::string_view Purchasable = "Purchasable";
  static constexpr std::string_view Other = "Other";
  static constexpr std::string_view Reward = "Reward";
};

struct CurrencyInfo {
  static constexpr std::string_view Gold = "GD";
  static constexpr std::string_view Gem = "GM";
  static constexpr std::string_view RealMoney = "RM";
};

struct CatalogVersion {
  static constexpr std::string_view Main = "Main";
  static constexpr std::string_view Beta = "Beta";
};

struct CustomItemDataKey {
  static constexpr std::string_view Quantity = "q";
};

// Equipment pictures by body part, read by the sprite pool from "Setup/ItemBodyParts".
struct ItemBodyPart {
  // BodyPart number
  uint8_t body_part = 0;
  std::string body_part_sprite_id;
  bool hides_behind = false;
  bool operator==(const ItemBodyPart&) const = default;
};
RECORD(ItemBodyPart, body_part, body_part_sprite_id, hides_behind)

struct ItemBodyParts {
  std::string sprite_id;
  std::vector<::ItemBodyPart> BodyParts;
  bool operator==(const ItemBodyParts&) const = default;
};
RECORD(ItemBodyParts, sprite_id, BodyParts)

struct ItemBodyPartSet {
  std::vector<::ItemBodyParts> Sets;
  bool operator==(const ItemBodyPartSet&) const = default;
};
RECORD(ItemBodyPartSet, Sets)

// The quantity a backend item instance carries in its custom data ("q").
class CustomItemData {
 public:
  struct Data {
    int32_t Qty = 0;
    bool operator==(const Data&) const = default;
  };

  int32_t Quantity = 1;

  CustomItemData() = default;
  // With a map, the integer value of "q" (0 when missing or not an integer).
  explicit CustomItemData(const platform::Dictionary<std::string, std::string>* map);
  platform::Dictionary<std::string, std::string> GetCustomData() const;
  static std::string SerializeData(const Data& data);
  static std::optional<Data> DeserializeData(std::string_view text);
};
RECORD(CustomItemData::Data, Qty)

class CatalogItemCompressor {};

using TitleCatalogMap = platform::Dictionary<std::string, TitleCatalogItem>;

class CatalogItemExpanded {
 public:
  using Ptr = std::shared_ptr<CatalogItemExpanded>;
  using ConstPtr = std::shared_ptr<const CatalogItemExpanded>;

  explicit CatalogItemExpanded(std::shared_ptr<const ::CatalogItem> catalogItem);
  CatalogItemExpanded(std::shared_ptr<const ::CatalogItem> catalogItem, const TitleCatalogMap* titles);

  // One new entry per item, in list order, keyed by item id.
  static platform::Dictionary<std::string, Ptr> CreateDictionary(
      const std::vector<std::shared_ptr<const ::CatalogItem>>& items, const TitleCatalogMap* titles);

  void SetTitleData(const TitleCatalogMap* titles);
  const std::shared_ptr<const ::CatalogItem>& CatalogItem() const { return _catalogItem; }
  void SetCatalogItem(std::shared_ptr<const ::CatalogItem> catalogItem) { UpdateCatalogItem(std::move(catalogItem)); }
  void UpdateCatalogItem(std::shared_ptr<const ::CatalogItem> catalogItem);
  // Links the entry to its store product (products: the purchase service's list, none before it is ready).
  void UpdatePurchase(const std::vector<platform::Product>* products);
  void ConvertItemToSpell(const InventoryItem& item);

  std::string ItemId() const;
  ::ItemType ItemType() const;
  ::ItemSubType ItemSubType() const;
  RarityType Rarity() const;
  bool IsStackable() const;
  bool IsSpecialPurchase() const;
  ::DropType DropType() const;
  int32_t Level() const;
  ::SpellCategoryType SpellCategoryType() const;
  int32_t ActionEventName() const;
  // The spell's effects; none without spell data.
  const ItemEffects* Effects() const;
  // The recipe's entries, looked up in the installed catalogue on first read only.
  std::vector<ConstPtr> Ingredients() const;
  std::optional<std::string> SpriteId() const;
  std::string DisplayName() const;
  std::string Description() const;
  std::string GetEnglishDescription() const;

  std::optional<::TitleCatalogItem> TitleCatalogItem;
  std::optional<::CustomCatalogItemData> CustomCatalogItemData;
  std::optional<::CustomCatalogSpellData> CustomCatalogSpellData;
  std::optional<::CustomCatalogCharacterData> CustomCatalogCharacterData;
  uint32_t Gold = 0;
  uint32_t Gem = 0;
  std::string GoldString;
  std::string GemString;
  std::string MoneyString;
  int32_t OrderId = 0;
  std::optional<platform::Product> Product;
  bool IsVisibleItem = true;

  // Grouped by the title language, no decimals ("1,250", "1.250").
  static std::string FormatPrice(uint32_t value);

 private:
  void Expand();
  void UpdateCosts();
  std::string GetCost(std::string_view currency);
  std::string LocalisedText(bool names, const std::string& language) const;
  void UpdateVisibility() { IsVisibleItem = !GoldString.empty() || !GemString.empty() || !MoneyString.empty(); }

  std::shared_ptr<const ::CatalogItem> _catalogItem;
  int32_t _discount = 0;
  // Weak, so recipes that name each other never keep themselves alive.
  mutable std::optional<std::vector<std::weak_ptr<const CatalogItemExpanded>>> _ingredients;
};
