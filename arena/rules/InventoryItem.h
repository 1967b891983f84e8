#pragma once
// One concrete arena item: a catalogue entry plus the item's own saved state, its instance record
// (what it is) and its location record (where it lies).
//
// Ownership: the item does not copy its records. It holds shared pointers that alias the very
// InventoryData object the player's inventory keeps for it (constructor from id and record), so
// every change made through the item is a change of that saved record, and removing the entry
// from the inventory's list cannot leave the item dangling: the record lives until its last
// holder lets go. The saved PlayerInventoryData and replies are snapshots built from the items
// (GetCompressedItems), so they always show the items' current state.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/StatName.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"

using CatalogEntryPtr = std::shared_ptr<const CatalogItemExpanded>;

// What the item rules read of the player's story progress: which potions are known.
class PotionKnowledge {
 public:
  virtual ~PotionKnowledge() = default;
  virtual bool IsPotionKnown(const std::string& itemId) const = 0;
  virtual void IdentifyPotion(const std::string& itemId) = 0;

  // The signed-in player's progress installs itself for as long as it keeps the lease; without one
  // no potion is known. The lease clears the slot only if it still holds this knowledge.
  [[nodiscard]] static platform::Lease SetInstance(PotionKnowledge* knowledge);
  static PotionKnowledge* Instance();
};

#define ITEM_DEGRADE_TYPE_MEMBERS(X) X(Null, 0) X(Normal, 1) X(High, 2)

class InventoryItem {
 public:
  // How hard a battle wore the equipment.
  NAMED_MEMBER_ENUM(ItemDegradeType, int32_t, ITEM_DEGRADE_TYPE_MEMBERS)

  // A new empty item with a fresh instance id.
  InventoryItem();
  // Wraps the record's own instance and location records.
  InventoryItem(std::string id, std::shared_ptr<InventoryData> record);
  // A shown item of the entry (shop, descriptions, battle abilities): new records, no id.
  explicit InventoryItem(CatalogEntryPtr entry);

  void MakeEmpty();

  std::string Id;
  bool IsShopItem = false;
  std::string CatalogTimeStamp;
  // The combined stats (own + catalogue); none for a new empty item.
  std::optional<::Stats> Stats;

  const std::shared_ptr<::ItemInstanceData>& ItemInstanceData() const { return _instance; }
  const std::shared_ptr<::ItemLocationData>& ItemLocationData() const { return _location; }
  // The inventory record the item was built from (none for other constructors).
  const std::shared_ptr<InventoryData>& Record() const { return _record; }

  // Record access.
  int32_t Quantity() const { return _instance ? _instance->Qty : 0; }
  void SetQuantity(int32_t value);
  int32_t Location() const;
  void SetLocation(int32_t value);
  int32_t SlotId() const { return _location ? _location->SId : 0; }
  void SetSlotId(int32_t value);
  int32_t Status() const { return _location ? _location->Status : 0; }
  void SetStatus(int32_t value);
  std::string CharacterId() const { return _location ? _location->CId : std::string(); }
  void SetCharacterId(std::string value);
  // Stored health held to 0 .. the full health (NaN reads as 0).
  float HP() const;
  void SetItemHP(float value);
  std::optional<::Annotation> Annotation() const { return _instance ? _instance->Annotation : std::nullopt; }
  void SetAnnotation(std::optional<::Annotation> value);
  void ClearAnnotation() { SetAnnotation(std::nullopt); }
  bool IsEquipedToBattle() const { return _instance && _instance->BattleEquiped; }
  void SetIsEquipedToBattle(bool value);
  std::string ItemId() const { return _instance ? _instance->ItemId : std::string(); }
  void SetId(std::string id) { Id = std::move(id); }
  // Replaces the instance record; the item is left without a location record.
  void SetItemInstanceData(std::shared_ptr<::ItemInstanceData> record);

  // Catalogue-derived.
  CatalogEntryPtr CatalogItemExpanded() const;
  std::shared_ptr<const ::CatalogItem> CatalogItem() const;
  ::ItemType ItemType() const;
  ::ItemSubType ItemSubType() const;
  RarityType Rarity() const;
  int32_t DiscountPercent() const;
  bool IsVariableItem() const;
  int32_t MissChance() const;
  bool IsToken() const;
  bool IsPotion() const { return ItemType() == ::ItemType::Potion; }
  bool IsThrowable() const { return ItemType() == ::ItemType::Throwable; }
  bool IsWeapon() const;
  bool IsRepairableWeapon() const { return IsWeapon(); }
  bool IsRepairableArmor() const;
  bool IsEquipment() const { return static_cast<int32_t>(ItemType()) < 12; }
  bool IsPurchasable() const;
  bool IsBattleEquipable() const;
  bool IsEnchantable() const;
  bool IsEnchanting() const;
  bool IsRepairHammer() const;
  bool IsSharpeningStone() const;
  bool IsUpgradeWeapon() const;
  bool IsUpgradeArmor() const;
  bool IsDismantling() const;
  bool IsIdentificationLens() const;
  bool IsPotionIdentified() const;
  bool IsStackable() const;
  bool IsRewardLocked() const { return _location && _location->Status == static_cast<int32_t>(ItemStatus::RewardLocked); }
  bool IsEquiped() const { return Location() < 20; }
  bool IsBroken() const { return Quantity() != 0 && HP() <= 0; }
  const std::vector<std::string>* Ingredients() const;
  bool IsDismantlable() const;
  std::optional<std::vector<int32_t>> WeaponEnchantments() const;
  ::ItemUpdateType ItemUpdateType() const;
  int32_t Level() const;
  ::ItemDropType DropType();
  int32_t GoldCost() const;
  int32_t GemCost() const;
  std::string RealMoneyCost() const;
  std::string RealItemPrice() const { return RealMoneyCost(); }
  int32_t SellPrice() const;
  std::optional<std::string> DisplayName() const;
  std::optional<std::string> Description() const;
  std::optional<std::string> SpriteId() const;
  // The instance effects, then the catalogue's merged in by number; nothing stored changes.
  std::vector<ItemEffect> ItemEffects() const;
  // Instance stats + catalogue stats (+ the native miss chance); a new set.
  ::Stats GenerateStats() const;

  float GetStatValue(StatType kind, StatName stat) const;
  float GetStat(StatName stat) const { return GetStatValue(StatType::Adder, stat); }

  void RefreshStats();
  void UpdateItemLevel(int32_t newLevel, bool crafting);
  void UpdateItem(::ItemUpdateType updateType);
  void RepairItem() { SetItemHP(static_cast<float>(GameSpecsItemHpMax)); }
  void AddEnchantment(int32_t effect);
  void ConvertFoodItem(const std::string& itemId);
  void DegradeItem(int32_t hitsDealt, int32_t hitsReceived, ItemDegradeType kind);
  // The fighter's level and stat totals (none when it has none).
  bool CanBeEquipedBy(int32_t fighterLevel, const ::Stats* fighterTotals) const;
  void SetItemDropType(ItemDropType kind);
  void SetItemPrice(int32_t value);
  void TryLockChest(int32_t percent);
  void UnlockItem();
  void CheckIfIdentified();
  void TryIdentifyPotion();
  void UnidentifyItem();
  void IdentifyItem();

  static std::string GetItemName(const std::string& itemId);
  static CatalogEntryPtr GetUnknownPotion();
  std::string GetItemKey() const;
  InventoryData GetInventoryItemData() const;
  InventoryData GetInventoryItemDataForClient() const { return GetInventoryItemData(); }
  static platform::Dictionary<std::string, InventoryData> GetCompressedItems(const std::vector<InventoryItem*>* items);
  static std::vector<ItemInfoData> ItemsInfoData(const std::vector<InventoryItem*>* items);
  static ItemInfoData GetItemInfoData(const InventoryItem& item);

 private:
  static constexpr int32_t GameSpecsItemHpMax = 100;
  ::Annotation& EnsureAnnotation();
  bool IsUnknownPotion() const;
  const ::CustomCatalogItemData* CatalogData() const;

  std::shared_ptr<InventoryData> _record;
  std::shared_ptr<::ItemInstanceData> _instance;
  std::shared_ptr<::ItemLocationData> _location;
  mutable CatalogEntryPtr _entry;
};
