/*
 * Decides where an item can be worn and which action its description offers. GetHoldType reduces
 * the worn items to one HoldType, and FindEquipmentLocation and IsTargetValid look that value up
 * in lists of accepted holds. Armour skips this step, since ArmourSlot gives it a fixed slot. The
 * description converter works from a small view of the current fighter, supplied by a reader that
 * is installed once for the whole process. HoldSpecs keeps its own summary of held items and
 * remembers ids between updates to notice changes.
 */
#include "arena/rules/ItemLocationFinder.h"

#include "arena/rules/ClassInfo.h"
#include "arena/rules/InventoryItem.h"
#include "platform/base/Log.h"

namespace {
// Locations arrive as plain integers, so the enum values are converted once here. kNull serves
// both as "cannot be worn" and as "no slot in the way".
constexpr int32_t kNull = static_cast<int32_t>(ItemLocation::Null);
constexpr int32_t kWeaponSlot = static_cast<int32_t>(ItemLocation::Weapon);
constexpr int32_t kShieldSlot = static_cast<int32_t>(ItemLocation::Shield);

// The function-local static is built on first use, so a reader can be installed during start-up
// regardless of the order in which files are initialised.
std::function<CurrentFighterView()>& FighterReader() {
  static std::function<CurrentFighterView()> reader;
  return reader;
}

// Matches by the numeric value of HoldType, so renumbering that enum would silently change each
// rule that uses these lists.
bool In(HoldType hold, std::initializer_list<int32_t> values) {
  for (int32_t v : values)
    if (static_cast<int32_t>(hold) == v) return true;
  return false;
}
}  // namespace

// Three answers are possible: a slot, Null for a type that is armour but has no slot here, and no
// value for types such as weapons and shields, which the hand rules must decide.
std::optional<int32_t> ItemLocationFinder::ArmourSlot(ItemType type) {
  switch (type) {
    case ItemType::Armor: return static_cast<int32_t>(ItemLocation::Armor);
    case ItemType::Boots: return static_cast<int32_t>(ItemLocation::Boots);
    case ItemType::Gloves: return static_cast<int32_t>(ItemLocation::Glove);
    case ItemType::Helmet: return static_cast<int32_t>(ItemLocation::Helmet);
    case ItemType::Pants_X: return static_cast<int32_t>(ItemLocation::Pants);
    case ItemType::Belt_X: return static_cast<int32_t>(ItemLocation::Belt);
    case ItemType::Necklace: return static_cast<int32_t>(ItemLocation::Necklace);
    case ItemType::Ring: return static_cast<int32_t>(ItemLocation::Ring);
    case ItemType::Bracers_X: return kNull;
    default: return std::nullopt;
  }
}

// First notes which kinds of item sit in which hand, then tests the combinations from the most
// specific to the least.
HoldType ItemLocationFinder::GetHoldType(const std::vector<ItemInfoData>* wornItems) {
  if (!wornItems) return HoldType::Error;
  bool mainOne = false, offOne = false, shield = false, mainTwo = false, offTwo = false;
  for (const ItemInfoData& worn : *wornItems) {
    const auto type = static_cast<ItemType>(worn.CustomCatalogItemData.type);
    // Whatever is not in the shield slot counts as main hand, so the list must hold worn items
    // only; a weapon lying in the inventory would be taken as held.
    const bool atOffHand = worn.ItemLocationData.LId == kShieldSlot;
    if (type == ItemType::Weapon) (atOffHand ? offOne : mainOne) = true;
    else if (type == ItemType::Weapon_Two_Hand) (atOffHand ? offTwo : mainTwo) = true;
    else if (type == ItemType::Shield) shield = true;
  }
  if (!mainTwo) {
    // The pairs must be tested before the single items, or a sword with a shield would already end
    // as Single_Weapon.
    if (mainOne && offOne) return HoldType::Two_Weapons;
    if (mainOne && shield) return HoldType::Single_Weapon_and_Shield;
    if (mainOne) return HoldType::Single_Weapon;
    if (offOne) return HoldType::Secondary_Weapoon;
    if (shield) return HoldType::Shield_Only;
    return HoldType::Empty;
  }
  if (offOne) return HoldType::Two_Large_Weapons;
  // Tested before offTwo, so a pair of two-handed weapons also ends here, as Double_Handed_Weapon.
  if (!mainOne && !shield) return HoldType::Double_Handed_Weapon;
  if (offTwo) return HoldType::Two_Large_Weapons;
  // Reached when a main-hand two-handed weapon is combined with a shield or a main-hand weapon and
  // the off hand holds no weapon.
  platform::Log::Debug("Hold type error:  " + std::to_string(wornItems->size()));
  return HoldType::Error;
}

int32_t ItemLocationFinder::FindEquipmentLocation(const InventoryItem& item, const std::vector<ItemInfoData>* wornItems,
                                                  DescriptionType descriptionType, ClassType classType,
                                                  int32_t& problemLocation) {
  // Reset first, so that an early return cannot leave the answer of a previous call in the
  // caller's variable.
  problemLocation = kNull;
  const ItemType type = item.ItemType();
  if (auto slot = ArmourSlot(type)) return *slot;
  const HoldType hold = GetHoldType(wornItems);
  // Contradictory hands refuse the item without naming a slot in the way.
  if (hold == HoldType::Error) return kNull;
  const bool secondary = descriptionType == DescriptionType::Item_Equip_Secondary;
  const bool large = ClassInfo::CanWearTwoLargeWeapons(classType);
  switch (type) {
    case ItemType::Weapon:
      if (!secondary) return kWeaponSlot;
      // The off hand needs a suitable hold: with one sword held the result is the shield slot,
      // with empty hands it is Null.
      return In(hold, {2, 3, 5, 7}) ? kShieldSlot : kNull;
    case ItemType::Weapon_Two_Hand:
      if (secondary) {
        // A refusal because of the class leaves problemLocation at Null, unlike the refusal below,
        // which names the shield slot.
        if (In(hold, {2, 3, 4, 5})) return large ? kShieldSlot : kNull;
        if (hold == HoldType::Two_Large_Weapons) return kShieldSlot;
        problemLocation = kShieldSlot;
        return kNull;
      }
      if (In(hold, {0, 2, 4, 7})) return kWeaponSlot;
      if (hold == HoldType::Two_Weapons && large) return kWeaponSlot;
      // For example, a fighter with only a shield gets Null, and the shield slot is named as the
      // one to clear.
      problemLocation = kShieldSlot;
      return kNull;
    case ItemType::Shield:
      if (In(hold, {0, 1, 2, 3, 5, 6})) return kShieldSlot;
      problemLocation = kWeaponSlot;
      // The blocked shield returns the weapon slot instead of Null, so a caller must read
      // problemLocation to notice the conflict.
      return kWeaponSlot;
    default: return kNull;
  }
}

bool ItemLocationFinder::IsTargetValid(int32_t destination, const InventoryItem* item,
                                       const std::vector<ItemInfoData>* wornItems, ClassType classType) {
  if (!item) return false;
  // Locations from 20 upwards are not worn slots, so neither the item type nor the hands matter
  // there. HoldSpecs::Update uses the same limit.
  if (destination >= 20) return true;
  const ItemType type = item->ItemType();
  if (auto slot = ArmourSlot(type)) return *slot != kNull && *slot == destination;
  const HoldType hold = GetHoldType(wornItems);
  if (hold == HoldType::Error) return false;
  const bool large = ClassInfo::CanWearTwoLargeWeapons(classType);
  switch (type) {
    // The same list decides the shield in FindEquipmentLocation; a change to one needs the other
    // to follow.
    case ItemType::Shield: return destination == kShieldSlot && In(hold, {0, 1, 2, 3, 5, 6});
    case ItemType::Weapon_Two_Hand:
      if (destination == kShieldSlot) return large && In(hold, {2, 3, 4, 5, 7});
      if (destination == kWeaponSlot) return In(hold, {0, 2, 4}) || (large && In(hold, {5, 7}));
      return false;
    case ItemType::Weapon:
      if (destination == kWeaponSlot) return true;
      if (destination != kShieldSlot) return false;
      if (hold == HoldType::Two_Weapons) return true;
      if (In(hold, {4, 7})) return large;
      // With a single weapon held, an equipped item is already in use, so only one coming from
      // elsewhere may go to the off hand.
      if (In(hold, {2, 3})) return !item->IsEquiped();
      return false;
    default: return false;
  }
}

// ---- description actions

void DescriptionTypeConverter::SetCurrentFighter(std::function<CurrentFighterView()> reader) {
  // Replaces any earlier reader. An empty function is allowed and brings back the default fighter
  // who holds nothing.
  FighterReader() = std::move(reader);
}

DescriptionType DescriptionTypeConverter::GetItemDescriptionType(int32_t location, ItemType type, ItemSubType subType,
                                                                 bool inBattle, bool equippedForBattle) {
  const auto& reader = FighterReader();
  // The reader is called for each request, so the answer follows the fighter of that moment.
  return GetItemDescriptionType(location, type, subType, inBattle, equippedForBattle,
                                reader ? reader() : CurrentFighterView{});
}

DescriptionType DescriptionTypeConverter::GetItemDescriptionType(int32_t location, ItemType type, ItemSubType subType,
                                                                 bool inBattle, bool equippedForBattle,
                                                                 const CurrentFighterView& fighter) {
  using D = DescriptionType;
  // Tested before the type, so everything lying in loot or a chest gets the same action.
  if (location == static_cast<int32_t>(ItemLocation::Loot) || location == static_cast<int32_t>(ItemLocation::Chest))
    return D::ItemLoot;
  const bool inHand = location == kWeaponSlot || location == kShieldSlot;
  switch (type) {
    case ItemType::Weapon:
      if (inHand) return D::ItemUnEquip;
      return fighter.weaponType == ItemType::Weapon ? D::Item_Equip_Secondary : D::ItemEquip;
    case ItemType::Weapon_Two_Hand:
      if (inHand) return D::ItemUnEquip;
      // Any main-hand item is enough here, whereas the one-handed case above needs it to be a
      // Weapon.
      return fighter.weaponType && ClassInfo::CanWearTwoLargeWeapons(fighter.classType) ? D::Item_Equip_Secondary
                                                                                        : D::ItemEquip;
    case ItemType::Armor:
    case ItemType::Boots:
    case ItemType::Gloves:
    case ItemType::Bracers_X:
    case ItemType::Helmet:
    case ItemType::Pants_X:
    case ItemType::Belt_X:
    case ItemType::Shield:
    case ItemType::Necklace:
    case ItemType::Ring: {
      // Bracers and the shield must be handled first: ArmourSlot gives Null for the one and no
      // value for the other. The dereference relies on each remaining type of this case group
      // having a slot there.
      int32_t own = type == ItemType::Bracers_X ? static_cast<int32_t>(ItemLocation::Bracer)
                    : type == ItemType::Shield  ? kShieldSlot
                                                : *ItemLocationFinder::ArmourSlot(type);
      return location == own ? D::ItemUnEquip : D::ItemEquip;
    }
    case ItemType::Book:
    case ItemType::Scroll: return D::ItemRead;
    case ItemType::Food: return D::ItemEat;
    case ItemType::Chest: return D::ItemOpen;
    case ItemType::Other: return subType == ItemSubType::Consumable ? D::ItemUse : D::ItemSell;
    case ItemType::Potion:
    case ItemType::Throwable:
      // Being in battle takes precedence, so equippedForBattle counts only outside of it.
      if (inBattle) return type == ItemType::Potion ? D::ItemUse_In_Battle : D::ItemThrow_InBattle;
      return equippedForBattle ? D::Item_Unequip_to_Battle : D::Item_Equip_to_Battle;
    default: return D::ItemSell;
  }
}

// ---- HoldSpecs

ItemSubType HoldSpecs::Update(const std::vector<ItemShortObject>* items) {
  // The summary is rebuilt from nothing, but weaponId, shieldId and the change flags survive,
  // since a change is found by comparing with the last id seen.
  hasShield = hasWeapon = hasTwoHandedWeapon = hasTwoWeapons = false;
  WeaponType = ItemSubType::Sword;
  _itemsEquiped.clear();
  if (!items || items->empty()) return WeaponType;
  for (const ItemShortObject& item : *items) {
    // Skips empty entries and items that are not worn; the rest are kept in _itemsEquiped whatever
    // their type.
    if (item.id <= 0 || item.location >= 20) continue;
    _itemsEquiped.push_back(item);
    const auto type = static_cast<ItemType>(item.type);
    if (type == ItemType::Shield) {
      hasShield = true;
      // The id starts at -1, so the first shield ever seen counts as a change.
      if (item.id != shieldId) equipedShieldChanged = true;
      shieldId = item.id;
      continue;
    }
    bool weapon = false;
    if (type == ItemType::Weapon_Two_Hand) {
      hasWeapon = hasTwoHandedWeapon = true;
      weapon = true;
    } else if (type == ItemType::Weapon) {
      if (item.location == kShieldSlot) hasTwoWeapons = true;
      else if (item.location == kWeaponSlot) hasWeapon = true;
      weapon = true;
    }
    if (weapon) {
      // If several weapons are listed, the last one in list order determines the subtype and the
      // remembered id.
      WeaponType = static_cast<ItemSubType>(item.sub_type);
      if (item.id != weaponId) equipedWeaponChanged = true;
      weaponId = item.id;
    }
  }
  return WeaponType;
}

bool HoldSpecs::EquipedWeaponChanged() {
  // The value is copied before the flag is cleared. Until this call the flag stays raised across
  // further updates, and a second caller gets false.
  const bool changed = equipedWeaponChanged;
  equipedWeaponChanged = false;
  return changed;
}

bool HoldSpecs::EquipedShieldChanged() {
  const bool changed = equipedShieldChanged;
  equipedShieldChanged = false;
  return changed;
}
