/*
 * Answers rule questions about items from fixed tables and switches, keyed by item id, type or
 * subtype. The two larger results are built in steps: GetPrice adds up stat prices, effects and a
 * base by type, then applies rarity and rounds, while ConvertItemToSpell takes an item's generated
 * stats and picks damage, target, cost and cooldown for battle. Both depend on enum numbers,
 * either as map keys in text form or as ranges, so renumbering an enum changes results here. No
 * state is kept between calls.
 */
#include "arena/rules/ItemInfo.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/records/ActionEventName.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Saturate.h"

namespace {
struct IdAction {
  std::string_view id;
  ActionEventName action;
};
// Ids are matched as exact text. The action found here also decides the target and the level bonus
// in ConvertItemToSpell, so a new throwable needs its action number covered there as well.
constexpr std::array<IdAction, 19> kItemActions{{
    {"95", ActionEventName::Throw_Potion_Red},
    {"336", ActionEventName::Throw_Potion_Redx2},
    {"97", ActionEventName::Throw_Potion_Blue},
    {"281", ActionEventName::Throw_Potion_Bluex2},
    {"96", ActionEventName::Throw_Potion_Green},
    {"337", ActionEventName::Throw_Potion_Greenx2},
    {"365", ActionEventName::Throw_Potion_Power},
    {"363", ActionEventName::Throw_Potion_Weak},
    {"370", ActionEventName::Throw_Potion_Fire},
    {"369", ActionEventName::Throw_Potion_Ice},
    {"364", ActionEventName::Throw_Potion_Poison},
    {"494", ActionEventName::Throw_Potion_Invinsibility},
    {"495", ActionEventName::Throw_Potion_Darkness},
    {"366", ActionEventName::Throw_Spear},
    {"367", ActionEventName::Throw_Spear2},
    {"368", ActionEventName::Throw_Spear3},
    {"98", ActionEventName::Throw_Bomb},
    {"99", ActionEventName::Throw_Dynamite},
    {"", ActionEventName::Nothing},
}};

// Stat maps are keyed by the stat number in text form. The whole key must be a number from 0 to
// 255, so "12x" and "300" fail. stat may already be overwritten when the result is false, so read
// it only on true.
bool ParseStatKey(const std::string& key, int32_t& stat) {
  const char* end = key.data() + key.size();
  auto [ptr, ec] = std::from_chars(key.data(), end, stat);
  return ec == std::errc() && ptr == end && stat >= 0 && stat <= 255;
}
}  // namespace

// The result 0 doubles as "not a token", which IsToken relies on, so no token may be given the
// number 0.
int32_t ItemInfo::GetTrophy(std::string_view id) {
  if (id == TOKEN_DEV) return 50;
  if (id == TOKEN_TOP) return 51;
  if (id == TOKEN_TOP_10) return 52;
  if (id == TOKEN_TOP_50) return 53;
  return 0;
}

// Inverse of GetTrophy; a new token has to be entered in both, with the same number.
std::optional<std::string> ItemInfo::GetItemFromTrophy(int32_t trophy) {
  switch (trophy) {
    case 50: return std::string(TOKEN_DEV);
    case 51: return std::string(TOKEN_TOP);
    case 52: return std::string(TOKEN_TOP_10);
    case 53: return std::string(TOKEN_TOP_50);
    default: return std::nullopt;
  }
}

// Wider than the armour subtypes: shields, necklaces and rings count too, while Belt_X and Pants_X
// do not.
bool ItemInfo::IsArmor(const InventoryItem* item) {
  if (!item) return false;
  switch (item->ItemType()) {
    case ItemType::Armor:
    case ItemType::Boots:
    case ItemType::Gloves:
    case ItemType::Bracers_X:
    case ItemType::Helmet:
    case ItemType::Shield:
    case ItemType::Necklace:
    case ItemType::Ring: return true;
    default: return false;
  }
}

bool ItemInfo::IsWeapon(const InventoryItem* item) { return item && IsWeapon(item->ItemType()); }
bool ItemInfo::IsFood(const InventoryItem* item) { return item && item->ItemType() == ItemType::Food; }
bool ItemInfo::IsIngredient(const InventoryItem* item) { return item && item->ItemType() == ItemType::Other; }

// Food is not in this list and has its own test, IsFood.
bool ItemInfo::IsUsable(const InventoryItem* item) {
  if (!item) return false;
  switch (item->ItemType()) {
    case ItemType::Book:
    case ItemType::Scroll:
    case ItemType::Potion:
    case ItemType::Chest:
    case ItemType::Throwable: return true;
    default: return false;
  }
}

bool ItemInfo::IsGem(std::string_view id) { return id == GEM_0 || id == GEM_1 || id == GEM_2 || id == GEM_3; }

// An amount of 0 is the sign that the id is no gem pack; the Gold beside it is only a filler. The
// ids must stay the same four that IsGem accepts.
std::pair<int32_t, CurrencyType> ItemInfo::CheckCurrencyItem(std::string_view id) {
  if (id == GEM_0) return {100, CurrencyType::Gem};
  if (id == GEM_1) return {250, CurrencyType::Gem};
  if (id == GEM_2) return {600, CurrencyType::Gem};
  if (id == GEM_3) return {1000, CurrencyType::Gem};
  return {0, CurrencyType::Gold};
}

std::optional<std::string> ItemInfo::BurnItem(std::string_view id) {
  if (id == FISH_RAW) return std::string(FISH_COOKED);
  if (id == MEAT_RAW) return std::string(MEAT_COOKED);
  return std::nullopt;
}

std::vector<std::string> ItemInfo::GetStartingItemsIds() { return {"133", "114"}; }

// Some of these literals repeat named ids of the header: 366 is SPEAR_0, 95, 97 and 96 are the
// first heal, mana and SP potions, 335 is REPAIR_HAMMER and 334 is SHARPENNING_STONE. Changing a
// constant there does not change this list.
std::vector<std::string> ItemInfo::GetDefaultIngredients() {
  return {"133", "50", "55", "53", "67", "69", "83", "366", "95", "97", "96", "335", "334"};
}

bool ItemInfo::HasHP(ItemType type) {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::Weapon_Two_Hand:
    case ItemType::Armor:
    case ItemType::Boots:
    case ItemType::Gloves:
    case ItemType::Helmet:
    case ItemType::Shield: return true;
    default: return false;
  }
}

// Armour is recognised by subtype, weapons and jewellery by type, so a helmet with subtype
// Consumable gives false.
bool ItemInfo::HasVariableStats(ItemType type, ItemSubType subType) {
  return IsArmorSubType(subType) || type == ItemType::Weapon || type == ItemType::Weapon_Two_Hand ||
         type == ItemType::Necklace || type == ItemType::Ring;
}

int32_t ItemInfo::GetItemActionName(std::string_view id) {
  if (id.empty()) return 0;
  for (const IdAction& entry : kItemActions)
    if (entry.id == id) return static_cast<int32_t>(entry.action);
  return 0;
}

// Items without a case of their own, potions among them, share the shortest cooldown of 2.
int32_t ItemInfo::GetCooldown(const InventoryItem& item) {
  const std::string id = item.ItemId();
  if (id == BOMB) return 5;
  if (id == TNT) return 4;
  if (id == SPEAR_0 || id == SPEAR_1 || id == SPEAR_2) return 3;
  return 2;
}

int32_t ItemInfo::GetAddedThrowableDamage(int32_t action, int32_t level) {
  static constexpr std::array<int32_t, 5> kPerLevel{5, 9, 12, 17, 15};
  const int32_t first = static_cast<int32_t>(ActionEventName::Throw_Spear);
  // The five rates belong to five consecutive action numbers starting at Throw_Spear, and this
  // check keeps the index below inside the table. At level 10 the first action adds 50 and the
  // fourth adds 170.
  if (action < first || action > first + 4) return 0;
  return level * kPerLevel[static_cast<size_t>(action - first)];
}

// Two-handed swords, axes and maces miss more often than one-handed ones (7, 10 and 8 against 5, 7
// and 6), daggers less. A staff has a miss chance only as a two-handed weapon.
int32_t ItemInfo::GetNativeMissChance(ItemType type, ItemSubType subType) {
  if (type == ItemType::Weapon) {
    switch (subType) {
      case ItemSubType::Sword: return 5;
      case ItemSubType::Dagger: return 2;
      case ItemSubType::Axe: return 7;
      case ItemSubType::Mace: return 6;
      default: return 0;
    }
  }
  if (type == ItemType::Weapon_Two_Hand) {
    switch (subType) {
      case ItemSubType::Sword: return 7;
      case ItemSubType::Dagger: return 0;
      case ItemSubType::Axe: return 10;
      case ItemSubType::Mace: return 8;
      case ItemSubType::Staff: return 2;
      default: return 0;
    }
  }
  return 0;
}

std::pair<int32_t, StatName> ItemInfo::GetItemRequirement(ItemType type, ItemSubType subType, int32_t itemLevel,
                                                          int32_t fighterLevel) {
  // Belts and jewellery ignore the item level and ask for about half the fighter's own level: a
  // fighter of level 7 gives 4.5, rounded up to 5.
  if (type == ItemType::Belt_X || type == ItemType::Necklace || type == ItemType::Ring)
    return {TruncateToInt(std::ceil(static_cast<float>(fighterLevel) * 0.5f + 1.f)), StatName::Level};
  struct Rule {
    StatName stat;
    float f;
    float g;
  };
  // Indexed by the ItemSubType number, Sword (0) to ArmorLight (7), so the rows must stay in enum
  // order. f scales with the item level and g with a third of the allocatable points: a sword of
  // item level 10 needs 9 plus seven such thirds, rounded up.
  static constexpr std::array<Rule, 8> kRules{{
      {StatName::Strength, 0.9f, 7},
      {StatName::Agility, 0.8f, 7},
      {StatName::Strength, 1.1f, 8},
      {StatName::Strength, 1.1f, 9},
      {StatName::Intellect, 0.9f, 7},
      {StatName::Strength, 1.1f, 7},
      {StatName::Agility, 1.0f, 7},
      {StatName::Intellect, 0.8f, 7},
  }};
  const auto index = static_cast<size_t>(subType);
  // Subtypes from Consumable (8) on have no rule; -1 with StatName::Size tells the caller there is
  // no requirement.
  if (index >= kRules.size()) return {-1, StatName::Size};
  const Rule& rule = kRules[index];
  const float points = static_cast<float>(CharacterSpecs::CHARACTER_POITNS_TO_ALLOCATE) / 3.f;
  return {TruncateToInt(std::ceil(rule.f * static_cast<float>(itemLevel) + points * rule.g)), rule.stat};
}

float ItemInfo::GetStatPrice(float value, int32_t stat, StatType kind, ItemType type, ItemSubType subType) {
  float unit = 0;
  if (stat == static_cast<int32_t>(StatName::Level)) {
    // Whole tenths of the base maximum level, so the unit price rises in steps. At half the
    // maximum the step is 5, and one level costs 38.75 on armour, 37.5 on boots and 31.25 on a
    // dagger, against 25 on a sword. The step is not capped above the maximum.
    const float step =
        std::trunc(value / static_cast<float>(GameSpecs::MAX_ITEM_LEVEL_BASE) * 10.f);
    float factor = 1;
    if (type == ItemType::Armor || type == ItemType::Shield) factor = 1.f + step * 0.1f * 1.1f;
    else if (type == ItemType::Boots || type == ItemType::Gloves) factor = 1.f + step * 0.1f;
    else if (subType == ItemSubType::Dagger) factor = 1.f + step * 0.1f * 0.5f;
    unit = 25.f * factor;
  } else if (stat >= 0 && stat <= 2) {
    unit = 50;
  } else if (stat >= 10 && stat <= 39) {
    unit = 20;
  } else if (stat >= 40 && stat <= 59) {
    unit = 5;
  } else if (stat >= 60 && stat <= 99) {
    unit = 20;
  }
  // A stat number outside the ranges above, such as 5 or 120, leaves the unit at 0 and adds
  // nothing to the price.
  float price = unit * value;
  if (kind == StatType::Multiplier) price *= 1.6f;
  return price;
}

int32_t ItemInfo::GetPrice(const Stats& stats, const std::vector<ItemEffect>& effects, ItemType type,
                           ItemSubType subType, RarityType rarity) {
  float sum = 0;
  if (stats.StatValues) {
    for (const auto& [key, value] : *stats.StatValues) {
      int32_t stat = 0;
      // A key that is no valid stat number is skipped, so one bad entry does not spoil the price
      // of the rest.
      if (!ParseStatKey(key, stat)) continue;
      sum += GetStatPrice(value.A, stat, StatType::Adder, type, subType) +
             GetStatPrice(value.M, stat, StatType::Multiplier, type, subType);
    }
  }
  for (const ItemEffect& effect : effects) sum += effect.C * 10.f;

  auto bySubType = [&](float heavy, float medium, float light) {
    switch (subType) {
      case ItemSubType::ArmorHeavy: return heavy;
      case ItemSubType::ArmorMedium: return medium;
      case ItemSubType::ArmorLight: return light;
      default: return 0.f;
    }
  };
  // Cleared for jewellery and for types without a case, whose price then ignores rarity.
  bool rarityApplies = true;
  switch (type) {
    case ItemType::Weapon:
    case ItemType::Weapon_Two_Hand:
      switch (subType) {
        case ItemSubType::Sword: sum += 200; break;
        case ItemSubType::Dagger: sum += 120; break;
        case ItemSubType::Axe:
        case ItemSubType::Mace: sum += 180; break;
        case ItemSubType::Staff: sum += 100; break;
        default: break;
      }
      break;
    case ItemType::Armor: sum += bySubType(300, 250, 200); break;
    case ItemType::Boots:
    case ItemType::Gloves: sum += bySubType(100, 80, 50); break;
    case ItemType::Helmet: sum += bySubType(150, 110, 80); break;
    // Shields get no base amount and are priced by stats and effects alone, but rarity still
    // multiplies the sum.
    case ItemType::Shield: break;
    case ItemType::Necklace:
      sum += 400;
      rarityApplies = false;
      break;
    case ItemType::Ring:
      sum += 250;
      rarityApplies = false;
      break;
    default: rarityApplies = false; break;
  }
  float factor = 1;
  if (rarityApplies) {
    switch (rarity) {
      case RarityType::Rare: factor = 1.15f; break;
      case RarityType::Very_Rare: factor = 1.35f; break;
      case RarityType::Extremly_Rare: factor = 1.6f; break;
      case RarityType::Legendary:
      case RarityType::EpicOrBoss: factor = 2.f; break;
      default: break;
    }
  }
  // Prices are multiples of 5, cut toward zero: a Very_Rare sword with stats worth 220 sums to
  // 420, times 1.35 is 567, which gives 113 fifths and a price of 565. The bounds below keep the
  // multiplication by 5 from overflowing for huge sums.
  const int32_t fifths = TruncateToInt(sum * factor / 5.f);
  return fifths > std::numeric_limits<int32_t>::max() / 5 ? std::numeric_limits<int32_t>::max() / 5 * 5
         : fifths < std::numeric_limits<int32_t>::min() / 5 ? std::numeric_limits<int32_t>::min() / 5 * 5
                                                            : fifths * 5;
}

int32_t ItemInfo::GetPrice(const InventoryItem& item) {
  return GetPrice(item.GenerateStats(), item.ItemEffects(), item.ItemType(), item.ItemSubType(), item.Rarity());
}

CustomCatalogSpellData ItemInfo::ConvertItemToSpell(const InventoryItem& item, const int32_t* unitLevel) {
  CustomCatalogSpellData spell;
  spell.Stats = item.GenerateStats();
  spell.Effects.Effects = item.ItemEffects();

  float damage = 0;
  SpellDamageType kind = SpellDamageType::Normal;
  if (spell.Stats.StatValues) {
    const std::pair<StatName, SpellDamageType> order[] = {{StatName::Damage, SpellDamageType::Normal},
                                                          {StatName::HP_Max, SpellDamageType::HP},
                                                          {StatName::MP_Max, SpellDamageType::MP},
                                                          {StatName::SP_Max, SpellDamageType::SP}};
    // The first stat present wins, even when its value is 0, and only its adder part A is read. An
    // item with both Damage and HP_Max therefore deals Normal damage, and one with none of the
    // four keeps damage 0.
    for (const auto& [stat, damageKind] : order) {
      if (const StatFloat* value = spell.Stats.StatValues->Find(std::to_string(static_cast<int32_t>(stat)))) {
        damage = value->A;
        kind = damageKind;
        break;
      }
    }
  }

  const int32_t action = GetItemActionName(item.ItemId());
  SpellTarget target = SpellTarget::Any;
  // Potions keep the target Any whatever their action. For the rest, the single numbers are tested
  // before the range 830 to 843 that contains them; swapping the order would turn 838 to 841 into
  // Ally.
  if (!item.IsPotion()) {
    if (action == 837) target = SpellTarget::Any;
    else if (action == 838 || action == 840) target = SpellTarget::Enemy;
    else if (action == 839 || action == 841) target = SpellTarget::Enemies_All;
    else if (action >= 830 && action <= 843) target = SpellTarget::Ally;
    else if (action >= 900 && action <= 904) target = SpellTarget::Enemy;
  }
  // Without a unit level the spell carries only the item's own damage. The bonus is 0 for actions
  // other than the five throwables with a rate.
  if (unitLevel) damage += static_cast<float>(GetAddedThrowableDamage(action, *unitLevel));

  spell.actionName = action;
  spell.damage = damage;
  spell.sp_cost = USABLE_ITEM_SP_COST;
  spell.target = static_cast<uint8_t>(target);
  spell.damage_type = static_cast<uint8_t>(kind);
  spell.cooldown = GetCooldown(item);
  return spell;
}

// Judged by target alone, so the result is either Protective or Other; a harmful spell aimed at
// All also counts as Protective.
SpellCategoryType SpellInfo::GetSpellCategory(const CustomCatalogSpellData* spell) {
  if (!spell) return SpellCategoryType::Other;
  switch (static_cast<SpellTarget>(spell->target)) {
    case SpellTarget::Self:
    case SpellTarget::Ally_Exclude_Self:
    case SpellTarget::Ally:
    case SpellTarget::Allies_All:
    case SpellTarget::All: return SpellCategoryType::Protective;
    default: return SpellCategoryType::Other;
  }
}

ItemEffects EffectBuilder::Compress(const std::vector<ItemEffect>& effects) {
  // One slot per effect number merges duplicates and sorts at once: counts of 2 for number 7, 1
  // for number 3 and 1 for number 7 come out as 1 for number 3, then 3 for number 7.
  std::array<float, kEffectCount> totals{};
  for (const ItemEffect& effect : effects) {
    if (effect.N < 0 || effect.N >= kEffectCount) {
      platform::Log::Warning("Effect number out of range: " + std::to_string(effect.N));
      continue;
    }
    totals[static_cast<size_t>(effect.N)] += effect.C;
  }
  ItemEffects out;
  // Counts that cancel out, such as 3 and -3, leave a total of 0 and so no effect.
  for (int32_t n = 0; n < kEffectCount; ++n)
    if (totals[static_cast<size_t>(n)] != 0) out.Effects.push_back(ItemEffect{n, totals[static_cast<size_t>(n)]});
  return out;
}
