/*
 * Gives the rules one place to ask what an item is, what it costs and what it does in battle. Most
 * tests are one-line comparisons on an id, a type or a subtype and need no item object; those that
 * take an InventoryItem pointer accept null and answer false. Several compare the number of the
 * ItemType instead of naming members, so they hold only while that enum keeps its order. Ids are
 * compared as text, without parsing. The larger formulas are defined out of line and use these
 * same tests and constants.
 */
#pragma once
// The arena item rule book: named item ids, kind tests, the gold price formula, equip
// requirements, native miss chance, stamina cost of weapons, battle actions of usable items and
// their conversion into battle spells. Stateless.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/records/ClassType.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/StatName.h"
#include "foundation/records/CatalogRecords.h"
#include "platform/base/Saturate.h"

// A forward declaration is enough because items appear here only as pointers and references.
class InventoryItem;

#define CURRENCY_TYPE_MEMBERS(X) X(Gold, 0) X(Gem, 1)
NAMED_ENUM(CurrencyType, int32_t, CURRENCY_TYPE_MEMBERS)

class ItemInfo {
 public:
  // Ids are plain text and must match exactly, so "011" would not be TOME. Several are written
  // again as literals in the action table and the default ingredient list, which have to be
  // changed together with them.
  static constexpr std::string_view TOME = "11";
  static constexpr std::string_view STORM_ORB = "57";
  static constexpr std::string_view DARK_ORB = "58";
  static constexpr std::string_view FIRE_ORB = "59";
  static constexpr std::string_view BOMB = "98";
  static constexpr std::string_view TNT = "99";
  static constexpr std::string_view CHEST_0 = "100";
  static constexpr std::string_view CHEST_1 = "101";
  static constexpr std::string_view CHEST_2 = "102";
  static constexpr std::string_view CHEST_3 = "103";
  static constexpr std::string_view CHEST_4 = "525";
  static constexpr std::string_view FISH_RAW = "110";
  static constexpr std::string_view FISH_COOKED = "111";
  static constexpr std::string_view MEAT_RAW = "344";
  static constexpr std::string_view MEAT_COOKED = "345";
  static constexpr std::string_view SHARPENNING_STONE = "334";
  static constexpr std::string_view REPAIR_HAMMER = "335";
  static constexpr std::string_view SPEAR_0 = "366";
  static constexpr std::string_view SPEAR_1 = "367";
  static constexpr std::string_view SPEAR_2 = "368";
  static constexpr std::string_view UPGRADE_WEAP = "434";
  static constexpr std::string_view UPGRADE_ARMR = "435";
  static constexpr std::string_view DISMANTLE_ITEM = "478";
  static constexpr std::string_view LENS_IDENTIFICATION = "526";
  static constexpr std::string_view UNKNOWN_POTION = "527";
  static constexpr std::string_view POTION_HEAL_0 = "95";
  static constexpr std::string_view POTION_SP_0 = "96";
  static constexpr std::string_view POTION_MANA_0 = "97";
  static constexpr std::string_view POTION_MANA_1 = "281";
  static constexpr std::string_view POTION_HEAL_1 = "336";
  static constexpr std::string_view POTION_SP_1 = "337";
  static constexpr std::string_view POTION_WEAKNESS = "363";
  static constexpr std::string_view POTION_POISON = "364";
  static constexpr std::string_view POTION_POWER = "365";
  static constexpr std::string_view POTION_ICE = "369";
  static constexpr std::string_view POTION_FIRE = "370";
  static constexpr std::string_view POTION_INVINSIBILITY = "494";
  static constexpr std::string_view POTION_DARKNESS = "495";
  // The packs credit 100, 250, 600 and 1000 gems in this order.
  static constexpr std::string_view GEM_0 = "438";
  static constexpr std::string_view GEM_1 = "439";
  static constexpr std::string_view GEM_2 = "440";
  static constexpr std::string_view GEM_3 = "441";
  // The four tokens map to trophy numbers 50 to 53 in this order.
  static constexpr std::string_view TOKEN_DEV = "484";
  static constexpr std::string_view TOKEN_TOP = "485";
  static constexpr std::string_view TOKEN_TOP_10 = "486";
  static constexpr std::string_view TOKEN_TOP_50 = "487";
  static constexpr std::string_view BOOK_OF_STRENGTH = "498";
  static constexpr std::string_view BOOK_OF_AGILITY = "499";
  static constexpr std::string_view BOOK_OF_INTELLECT = "500";
  static constexpr std::string_view TOME_UNLEARN = "462";

  // Special purchases.
  static constexpr std::string_view OPTIONAL_HELMET = "373";
  static constexpr std::string_view CRAFT_UPGRADE = "374";
  static constexpr std::string_view INVENTORY_UPGRADE = "402";
  static constexpr std::string_view POTION_CHEST = "406";
  static constexpr std::string_view BOMB_CHEST = "407";
  static constexpr std::string_view CHARACTER_EXTRA = "408";
  static constexpr std::string_view HAIR_STYLE_0 = "409";
  static constexpr std::string_view CRAFT_BOOST = "410";
  static constexpr std::string_view HUNGER_REDUCTION = "411";
  static constexpr std::string_view BARBARIAN_CLASS = "424";
  static constexpr std::string_view HUNTER_CLASS = "425";
  static constexpr std::string_view SHAMAN_CLASS = "426";
  static constexpr std::string_view MASTER_RECIPE = "427";

  static constexpr int32_t ENCHANTMENT_PRICE_ADDER = 2400;
  static constexpr int32_t UPDATE_PRICE_ADDER = 3000;
  static constexpr float LEVEL_PRICE_MULTIPLIER = 0.15f;
  static constexpr float RING_LEVEL_PRICE_MULTIPLIER = 0.4f;
  // Beyond any item the game makes: a stored level past it is damaged and reads as this.
  static constexpr int32_t MAX_ITEM_LEVEL = 999;
  static constexpr int32_t SHIELD_PENALITY_SP = 5;
  // A flat cost: ConvertItemToSpell sets it for each item it converts, whatever its kind or
  // strength.
  static constexpr int32_t USABLE_ITEM_SP_COST = 5;

  // Float to int toward zero, saturated (0 for NaN): stored stats may hold any float. In line, as
  // every spell's costs go through it at each choice.
  static int32_t TruncateToInt(float value) { return platform::SaturateCast<int32_t>(value); }

  static bool IsToken(std::string_view id) { return GetTrophy(id) != 0; }
  // TrophyName number of a token item; 0 for any other id.
  static int32_t GetTrophy(std::string_view id);
  static std::optional<std::string> GetItemFromTrophy(int32_t trophy);
  static bool IsArmor(const InventoryItem* item);
  static bool IsWeapon(const InventoryItem* item);
  // Takes a bare type, for callers that have no item at hand; the pointer form adds the null test
  // and then asks this one.
  static bool IsWeapon(ItemType type) { return type == ItemType::Weapon || type == ItemType::Weapon_Two_Hand; }
  static bool IsFood(const InventoryItem* item);
  static bool IsIngredient(const InventoryItem* item);
  static bool IsUsable(const InventoryItem* item);
  static bool IsGem(std::string_view id);
  // (amount, currency) a gem pack credits; (0, Gold) for every other id.
  static std::pair<int32_t, CurrencyType> CheckCurrencyItem(std::string_view id);
  // The cooked form of raw fish or raw meat. An empty result means that burning turns the id into
  // nothing else, which includes food that is already cooked.
  static std::optional<std::string> BurnItem(std::string_view id);
  static bool IsTome(std::string_view id) { return id == TOME || id == TOME_UNLEARN; }
  static std::vector<std::string> GetStartingItemsIds();
  static std::vector<std::string> GetDefaultIngredients();
  // True for types 19 and 21 only; Purchasable_Real_Money (20) gives false.
  static bool IsPurchasable(ItemType type) {
    return type == ItemType::Purchasable_Unique || type == ItemType::Purchasable_Stackable;
  }
  // Types below 2 are Weapon and Weapon_Two_Hand. The subtype is accepted but plays no part.
  static bool IsRepairableWeapon(ItemType type, ItemSubType) { return static_cast<int32_t>(type) < 2; }
  // The reverse of the weapon test: the type is ignored and the subtype decides. A shield passes
  // only if it carries one of the armour subtypes.
  static bool IsRepairableArmor(ItemType, ItemSubType subType) { return IsArmorSubType(subType); }
  // Narrower than IsEquipment: belts, bracers, pants, necklaces and rings are equipment but have
  // no HP.
  static bool HasHP(ItemType type);
  // Types 12 to 18 run from Book to Throwable. A reward-locked item does not stack even when its
  // type would allow it.
  static bool IsStackable(ItemType type, bool rewardLocked) {
    return !rewardLocked && static_cast<int32_t>(type) >= 12 && static_cast<int32_t>(type) <= 18;
  }
  static bool ItemDisplaysLevel(ItemType type) { return static_cast<int32_t>(type) < 12; }
  // Types 0 to 11 run from Weapon to Ring. A new kind of equipment numbered 12 or above would be
  // missed here and, up to 18, taken for stackable.
  static bool IsEquipment(ItemType type) { return static_cast<int32_t>(type) < 12; }
  static bool HasVariableStats(ItemType type, ItemSubType subType);
  // Types 0 to 2, which are the two weapon types and Armor itself; boots, gloves, helmets and
  // shields are left out.
  static bool IsEnchantable(ItemType type) { return static_cast<int32_t>(type) < 3; }
  // Concerns the orb that is applied, not the item that receives it; IsEnchantable answers for the
  // receiving side.
  static bool IsEnchanting(std::string_view id) { return id == STORM_ORB || id == DARK_ORB || id == FIRE_ORB; }
  static bool IsDismantling(std::string_view id) { return id == DISMANTLE_ITEM; }
  static bool IsDissmentleItem(std::string_view id) { return id == DISMANTLE_ITEM; }
  static bool IsRepairHammer(std::string_view id) { return id == REPAIR_HAMMER; }
  static bool IsSharpeningStone(std::string_view id) { return id == SHARPENNING_STONE; }
  static bool IsWeaponUpgrade(std::string_view id) { return id == UPGRADE_WEAP; }
  static bool IsArmorUpgrade(std::string_view id) { return id == UPGRADE_ARMR; }
  static bool IsPotion(ItemType type) { return type == ItemType::Potion; }
  static bool IsThrowable(ItemType type) { return type == ItemType::Throwable; }
  // Narrower than IsUsable, which also accepts books, scrolls and chests.
  static bool IsBattleEquipable(ItemType type) { return IsPotion(type) || IsThrowable(type); }
  // Shared by IsRepairableArmor and HasVariableStats, so another armour subtype added here changes
  // both.
  static bool IsArmorSubType(ItemSubType subType) {
    return subType == ItemSubType::ArmorHeavy || subType == ItemSubType::ArmorMedium || subType == ItemSubType::ArmorLight;
  }

  // ActionEventName number of a usable item's battle action; 0 otherwise.
  static int32_t GetItemActionName(std::string_view id);
  static int32_t GetCooldown(const InventoryItem& item);
  // Extra damage for the unit's level, a fixed rate per level for each of five throw actions; any
  // other action gives 0.
  static int32_t GetAddedThrowableDamage(int32_t action, int32_t level);
  static int32_t GetNativeMissChance(ItemType type, ItemSubType subType);
  // In line: every spell's stamina cost reads it at each choice.
  static int32_t GetItemStaminaHandicap(ItemType type, ItemSubType subType, ClassType classType,
                                        ItemSubType secondarySubType) {
    const bool twoHanded = type == ItemType::Weapon_Two_Hand;
    int32_t cost = 0;
    switch (subType) {
      case ItemSubType::Sword:
        // Returns before the second switch, so with a one-handed sword in the main hand the cost
        // is 5 whatever the second weapon is.
        if (!twoHanded) return 5;
        // Classes that can wear two large weapons pay half: 4 instead of 8 here, and 6 instead of
        // 12 for a two-handed axe or mace.
        cost = ClassInfo::CanWearTwoLargeWeapons(classType) ? 4 : 8;
        break;
      case ItemSubType::Axe:
      case ItemSubType::Mace: cost = twoHanded ? (ClassInfo::CanWearTwoLargeWeapons(classType) ? 6 : 12) : 7; break;
      // Daggers, staffs and anything else cost nothing by themselves, but the second weapon below
      // is still charged.
      default: cost = 0; break;
    }
    // The second weapon adds its own surcharge: a two-handed axe with a mace beside it costs 6 +
    // 10 = 16 for a class that can wear two large weapons, and 12 + 10 = 22 for others. A subtype
    // without a case, such as Staff or Size, adds nothing.
    switch (secondarySubType) {
      case ItemSubType::Axe:
      case ItemSubType::Mace: return cost + 10;
      case ItemSubType::Sword: return cost + 8;
      case ItemSubType::Dagger: return cost + 5;
      default: return cost;
    }
  }
  // (required value, governing stat).
  static std::pair<int32_t, StatName> GetItemRequirement(ItemType type, ItemSubType subType, int32_t itemLevel,
                                                         int32_t fighterLevel);
  // The gold value of one stat. An adder and a multiplier of the same stat are priced in separate
  // calls, and the multiplier counts 1.6 times as much per point.
  static float GetStatPrice(float value, int32_t stat, StatType kind, ItemType type, ItemSubType subType);
  static int32_t GetPrice(const Stats& stats, const std::vector<ItemEffect>& effects, ItemType type, ItemSubType subType,
                          RarityType rarity);
  // Prices the item from its generated stats, effects and rarity through the overload above, so
  // both give the same result for the same data.
  static int32_t GetPrice(const InventoryItem& item);
  // The usable item as a battle spell; unitLevel: the level of the unit using it, when there is one.
  static CustomCatalogSpellData ConvertItemToSpell(const InventoryItem& item, const int32_t* unitLevel);
};

// The category of a spell by its target kind.
class SpellInfo {
 public:
  // A null spell gives Other, so callers may pass missing spell data.
  static SpellCategoryType GetSpellCategory(const CustomCatalogSpellData* spell);
};

// Merging of effect lists.
class EffectBuilder {
 public:
  // One more than the highest valid effect number, and also the size of the totals table in
  // Compress. An effect numbered 1754 or above is dropped there until this is raised.
  static constexpr int32_t kEffectCount = 1754;
  // One effect per number, counts summed, ascending number, zero totals dropped. Numbers outside
  // 0 to 1753 are skipped with a log line.
  static ItemEffects Compress(const std::vector<ItemEffect>& effects);
  // Returns a copy of the list as it stands. Entries that Compress merged are not split again, so
  // a round trip keeps the totals but not the original entries.
  static std::vector<ItemEffect> Decompress(const ItemEffects& effects) { return effects.Effects; }
};
