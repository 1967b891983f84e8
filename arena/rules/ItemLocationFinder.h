#pragma once
// Where an item can be worn: the hold type of a fighter's weapons and shield, the slot an item
// goes to when equipped, whether a destination is allowed, and the action a description window
// offers for an item. Stateless, except HoldSpecs.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/records/ClassType.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Record.h"

class InventoryItem;

#define DESCRIPTION_TYPE_MEMBERS(X) \
  X(Nothing, 0) \
  X(ItemBuy, 1) \
  X(ItemSell, 2) \
  X(ItemEquip, 3) \
  X(ItemUnEquip, 4) \
  X(ItemRead, 5) \
  X(ItemUse, 6) \
  X(ItemUnlock, 7) \
  X(ItemUse_In_Battle, 8) \
  X(ItemThrow_InBattle, 9) \
  X(ItemOpen, 10) \
  X(ItemEat, 11) \
  X(Item_Equip_to_Battle, 12) \
  X(Item_Unequip_to_Battle, 13) \
  X(Item_Equip_Secondary, 14) \
  X(ItemLoot, 15) \
  X(ItemChest, 16) \
  X(SpellSpellBook, 17) \
  X(SpellEquiped, 18) \
  X(SpellBuy, 19) \
  X(SpellChoose, 20) \
  X(Size, 21)
NAMED_ENUM(DescriptionType, uint8_t, DESCRIPTION_TYPE_MEMBERS)

// A legacy short item record: what the hold bookkeeping needs of a worn item.
struct ItemShortObject {
  int64_t id = 0;
  uint8_t location = 0;
  uint8_t type = 0;
  uint8_t sub_type = 0;
  bool operator==(const ItemShortObject&) const = default;
};
RECORD(ItemShortObject, id, location, type, sub_type)

class ItemLocationFinder {
 public:
  // The hold type from a fighter's worn items; Error for no list.
  static HoldType GetHoldType(const std::vector<ItemInfoData>* wornItems);
  // The location the item goes to when equipped, or Null (255) when it cannot be worn;
  // problemLocation names the slot in the way.
  static int32_t FindEquipmentLocation(const InventoryItem& item, const std::vector<ItemInfoData>* wornItems,
                                       DescriptionType descriptionType, ClassType classType, int32_t& problemLocation);
  static bool IsTargetValid(int32_t destination, const InventoryItem* item, const std::vector<ItemInfoData>* wornItems,
                            ClassType classType);
  // The own slot of an armour-like type (Bracers_X has none: Null).
  static std::optional<int32_t> ArmourSlot(ItemType type);
};

// What the description window needs of the client's current fighter.
struct CurrentFighterView {
  // Type of the main-hand item, none when it holds nothing.
  std::optional<ItemType> weaponType;
  ClassType classType = ClassType::Unassigned;
};

class DescriptionTypeConverter {
 public:
  static DescriptionType GetSpellDescriptionType() { return DescriptionType::SpellSpellBook; }
  // Reads the installed current fighter (none: a fighter holding nothing).
  static DescriptionType GetItemDescriptionType(int32_t location, ItemType type, ItemSubType subType, bool inBattle,
                                                bool equippedForBattle);
  static DescriptionType GetItemDescriptionType(int32_t location, ItemType type, ItemSubType subType, bool inBattle,
                                                bool equippedForBattle, const CurrentFighterView& fighter);
  // The client's player store installs the reader of its current fighter.
  static void SetCurrentFighter(std::function<CurrentFighterView()> reader);
};

// The weapons and shield a fighter holds, with change flags for the fighter's picture.
class HoldSpecs {
 public:
  HoldSpecs() = default;
  explicit HoldSpecs(const std::vector<ItemShortObject>* items) { Update(items); }

  ItemSubType Update(const std::vector<ItemShortObject>* items);
  const std::vector<ItemShortObject>& ItemsEquiped() const { return _itemsEquiped; }
  void SetItemsEquiped(std::vector<ItemShortObject> items) { _itemsEquiped = std::move(items); }
  // Read-and-clear.
  bool EquipedWeaponChanged();
  bool EquipedShieldChanged();
  HoldType GetHoldType() const { return HoldType::Empty; }

  bool hasShield = false;
  bool hasWeapon = false;
  bool hasTwoHandedWeapon = false;
  bool hasTwoWeapons = false;
  ItemSubType WeaponType = ItemSubType::Sword;
  int64_t weaponId = -1;
  int64_t shieldId = -1;

 private:
  bool equipedWeaponChanged = false;
  bool equipedShieldChanged = false;
  std::vector<ItemShortObject> _itemsEquiped;
};
