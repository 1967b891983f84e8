/*
 * Gives a new item random extra stats, a level bonus and a price. UpdateInventoryItem turns the
 * item's level into a number of draws and hands over to UpdateItem, which takes candidates from
 * GetPossibleStats, writes the successful ones into the item's instance data, raises the level and
 * then prices the result. The random draws happen in a fixed order, so adding, removing or moving
 * one changes what a given seed yields.
 */
#include "arena/rules/ServerItemGenerator.h"

#include <cmath>

#include <fmt/format.h>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using SNM = ServerItemGenerator::StatNameMultiplier;

// Turns two ranges into a straight line: it draws the base, draws the value wanted at
// MAX_ITEM_LEVEL and spreads the difference over the levels. With a top level of 60, as the tests
// take it, base 3 and top 18 give a Multiplier of 0.25, so the stat is worth 8 at level 20.
ServerItemGenerator::StatNameMultiplier::StatNameMultiplier(::StatName stat, float baseMin, float baseMax, float topMin,
                                                            float topMax, int32_t chance, StatType kind)
    : StatName(stat), IsAdder(kind == StatType::Adder) {
  // A reversed range returns before anything is set, which leaves Base, Multiplier and Chance at
  // 0. A baseMax of 0 is let through because it marks a fixed base.
  if (baseMax != 0 && baseMin > baseMax) {
    platform::Log::Debug("Wrong max min!");
    return;
  }
  // A fixed base takes no random number, so the table's zeros also decide how many numbers a row
  // uses up.
  Base = baseMax != 0 ? platform::Random::Range(baseMin, baseMax) : baseMin;
  // With topMin at 0 the Multiplier stays 0 and the stat is worth its base at each level.
  if (topMin > 0) {
    const float top = topMax != 0 ? platform::Random::Range(topMin, topMax) : topMin;
    // A top below the base gives no growth rather than a shrinking stat: base 8 with top 6 stays
    // at 8, and Chance is still set.
    if (top >= Base) {
      Multiplier = (top - Base) / static_cast<float>(CharacterSpecs::MAX_ITEM_LEVEL);
    } else {
      platform::Log::Debug("Houston Problem");
    }
  }
  Chance = chance;
}

namespace {
using S = StatName;

// Each row is built in list order, so its draws happen in list order.
struct Row {
  S stat;
  float baseMin, baseMax, topMin, topMax;
  int32_t chance;
  // Selects StatType::Multiplier, whose value UpdateItem stores in the second part of StatFloat
  // instead of the first.
  bool multiplier = false;
  bool direct = false;  // base + growth per level, given as baseMin and topMin
};

// b0 to b1 is the base range and t0 to t1 the range at the top level. A zero in b1 or t1 fixes the
// value at b0 or t0.
Row R(S s, float b0, float b1, float t0, float t1, int32_t c) { return {s, b0, b1, t0, t1, c}; }
Row M(S s, float b0, float b1, float t0, float t1, int32_t c) { return {s, b0, b1, t0, t1, c, true}; }
// Reuses topMin for the growth per level, so no range is drawn. A base of 8 with 3 per level gives
// 8 at level 0 and 38 at level 10.
Row D(S s, float base, float perLevel, int32_t c) { return {s, base, 0, perLevel, 0, c, false, true}; }

// The order of the rows matters: GetPossibleStats draws their ranges in this order and UpdateItem
// picks them by index, so moving a row changes the items a seed produces. A type and subtype
// without rows give an empty list, and the item then gets no drawn stats.
std::vector<Row> Rows(ItemType type, ItemSubType sub) {
  using T = ItemType;
  using U = ItemSubType;
  switch (type) {
    case T::Weapon:
      switch (sub) {
        case U::Sword:
          return {R(S::Damage, 1, 5, 15, 20, 50), R(S::Life_Steal, 5, 10, 15, 20, 50), R(S::Mana_Burn, 5, 10, 25, 30, 15),
                  R(S::Armor_Penetration, 5, 10, 20, 30, 100), R(S::Destabilize_Chance, 5, 10, 12, 15, 100),
                  R(S::Bleed_Chance, 5, 10, 20, 25, 100)};
        case U::Dagger:
          return {R(S::Damage, 1, 3, 10, 15, 50), R(S::Bleed_Chance, 5, 10, 25, 50, 100),
                  R(S::Mana_Burn, 5, 10, 25, 35, 60), R(S::CounterAttack_Chance, 5, 10, 15, 20, 50),
                  R(S::Life_Steal, 5, 10, 15, 20, 40)};
        case U::Axe:
          return {R(S::Damage, 1, 5, 15, 20, 50), R(S::Armor_Penetration, 5, 10, 35, 55, 100),
                  R(S::Destabilize_Chance, 5, 10, 20, 25, 100), R(S::Mana_Burn, 5, 10, 15, 20, 15),
                  R(S::Life_Steal, 5, 10, 15, 20, 5), R(S::Bleed_Chance, 5, 10, 20, 25, 100)};
        case U::Mace:
          return {R(S::Damage, 1, 5, 15, 20, 50), R(S::Stun_Chance, 3, 5, 15, 20, 100),
                  R(S::Armor_Penetration, 5, 10, 25, 75, 100), R(S::Bleed_Chance, 5, 10, 10, 15, 100),
                  R(S::Destabilize_Chance, 5, 10, 20, 30, 100)};
        // A staff of type Weapon ends here and has no candidates; staffs have rows under
        // Weapon_Two_Hand.
        default: return {};
      }
    case T::Weapon_Two_Hand:
      switch (sub) {
        case U::Sword:
          return {R(S::Damage, 3, 8, 20, 25, 50), R(S::Destabilize_Chance, 3, 5, 15, 20, 100),
                  R(S::Splash, 5, 10, 15, 20, 5), R(S::Life_Steal, 5, 10, 15, 20, 40), R(S::Mana_Burn, 5, 10, 20, 25, 40),
                  R(S::Bleed_Chance, 5, 10, 20, 25, 40)};
        case U::Axe:
          return {R(S::Damage, 3, 8, 20, 25, 50), R(S::Splash, 5, 10, 20, 30, 100), R(S::Life_Steal, 5, 10, 15, 20, 25),
                  R(S::Mana_Burn, 5, 10, 25, 35, 25), R(S::Bleed_Chance, 5, 10, 25, 35, 100)};
        case U::Mace:
          return {R(S::Damage, 3, 8, 20, 25, 50), R(S::Stun_Chance, 3, 5, 15, 20, 100),
                  R(S::Life_Steal, 5, 10, 15, 20, 5), R(S::Mana_Burn, 5, 10, 20, 25, 5),
                  R(S::Bleed_Chance, 5, 10, 20, 25, 5), R(S::Destabilize_Chance, 5, 10, 20, 30, 100)};
        case U::Staff:
          return {R(S::Damage, 1, 4, 8, 10, 50), R(S::Magic_Damage, 3, 10, 50, 100, 100),
                  R(S::Intellect, 3, 6, 10, 15, 60), R(S::Magic_Penetration, 5, 10, 30, 60, 25)};
        default: return {};
      }
    case T::Armor:
      switch (sub) {
        case U::ArmorHeavy:
          // HP_Max is listed both as a multiplier and as an adder. Both use the same stat key, so
          // in UpdateItem the first one added keeps the other out.
          return {R(S::SP_CostReduction, 3, 8, 10, 15, 10), R(S::MP_CostReduction, 5, 10, 10, 15, 10),
                  M(S::HP_Max, 3, 5, 10, 0, 10), R(S::HP_Max, 10, 25, 150, 200, 100), R(S::Strength, 1, 5, 10, 12, 80),
                  R(S::Agility, 1, 5, 7, 8, 20), R(S::Intellect, 1, 5, 7, 8, 20),
                  R(S::Magic_Dmg_Reduction, 5, 8, 10, 15, 100), R(S::Damage_Return, 5, 8, 10, 15, 100),
                  R(S::Magic_Damage_Return, 5, 10, 12, 15, 30), R(S::Resist_Effect_Chance, 5, 8, 10, 20, 10)};
        case U::ArmorMedium:
          return {R(S::SP_CostReduction, 3, 8, 10, 15, 10), R(S::MP_CostReduction, 5, 10, 10, 15, 10),
                  R(S::HP_Max, 10, 25, 50, 100, 100), R(S::Resist_Effect_Chance, 5, 8, 10, 20, 25),
                  R(S::Strength, 1, 5, 7, 8, 20), R(S::Agility, 1, 5, 10, 12, 80), R(S::Intellect, 1, 5, 7, 8, 30),
                  R(S::Magic_Dmg_Reduction, 5, 8, 10, 15, 100), R(S::Damage_Return, 5, 8, 10, 15, 100),
                  R(S::Magic_Damage_Return, 5, 10, 12, 15, 30)};
        case U::ArmorLight:
          return {R(S::SP_CostReduction, 3, 8, 10, 15, 10), R(S::MP_CostReduction, 5, 10, 10, 15, 10),
                  R(S::HP_Max, 5, 10, 30, 60, 100), R(S::MP_Max, 10, 25, 50, 75, 100),
                  R(S::Resist_Effect_Chance, 5, 10, 15, 25, 100), R(S::Intellect, 1, 7, 10, 12, 100),
                  R(S::Strength, 1, 4, 7, 8, 100), R(S::Agility, 1, 4, 7, 8, 100),
                  R(S::Magic_Dmg_Reduction, 5, 8, 10, 15, 100), R(S::Damage_Return, 5, 8, 10, 0, 100),
                  R(S::Magic_Damage_Return, 5, 10, 12, 18, 30)};
        // Armor of any other subtype still gets the two cost reductions, where the other types
        // with subtypes give an empty list.
        default: return {R(S::SP_CostReduction, 3, 8, 10, 15, 10), R(S::MP_CostReduction, 5, 10, 10, 15, 10)};
      }
    case T::Boots:
      switch (sub) {
        case U::ArmorHeavy:
          return {R(S::HP_Max, 5, 15, 25, 50, 25), R(S::Strength, 2, 4, 6, 0, 60), R(S::Agility, 1, 3, 5, 0, 60),
                  R(S::Intellect, 1, 3, 5, 0, 60), R(S::Magic_Dmg_Reduction, 1, 3, 5, 6, 25),
                  R(S::Damage_Return, 1, 3, 5, 0, 25), R(S::Magic_Damage_Return, 1, 3, 5, 0, 25)};
        case U::ArmorMedium:
          return {R(S::HP_Max, 5, 10, 15, 30, 25), R(S::MP_Max, 5, 10, 15, 20, 60), R(S::Strength, 1, 3, 5, 0, 60),
                  R(S::Agility, 2, 4, 6, 0, 60), R(S::Intellect, 1, 3, 5, 0, 60),
                  R(S::Magic_Dmg_Reduction, 1, 3, 5, 6, 25), R(S::Damage_Return, 1, 3, 5, 0, 25),
                  R(S::Magic_Damage_Return, 1, 3, 5, 0, 25)};
        case U::ArmorLight:
          return {R(S::MP_Max, 5, 10, 15, 25, 60), R(S::Strength, 1, 3, 5, 0, 60), R(S::Agility, 1, 3, 5, 0, 60),
                  R(S::Intellect, 2, 4, 6, 0, 60), R(S::Magic_Dmg_Reduction, 1, 3, 5, 6, 60),
                  R(S::Damage_Return, 1, 3, 5, 0, 60), R(S::Magic_Damage_Return, 1, 3, 5, 0, 60),
                  R(S::Magic_Penetration, 1, 3, 5, 0, 60)};
        default: return {};
      }
    case T::Gloves:
      switch (sub) {
        case U::ArmorHeavy:
          return {R(S::HP_Max, 5, 15, 25, 50, 25), R(S::Strength, 2, 4, 7, 0, 50), R(S::Agility, 1, 3, 5, 0, 50),
                  R(S::Intellect, 1, 3, 5, 0, 50), R(S::Magic_Dmg_Reduction, 1, 3, 5, 8, 25),
                  R(S::Damage_Return, 1, 3, 5, 0, 25), R(S::Magic_Damage_Return, 1, 3, 5, 0, 25)};
        case U::ArmorMedium:
          return {R(S::HP_Max, 5, 10, 15, 40, 20), R(S::Strength, 1, 3, 5, 0, 50), R(S::Agility, 2, 4, 7, 0, 50),
                  R(S::Intellect, 1, 3, 5, 0, 50), R(S::Magic_Dmg_Reduction, 1, 3, 5, 7, 25),
                  R(S::Damage_Return, 1, 3, 5, 7, 25), R(S::Magic_Damage_Return, 1, 3, 5, 7, 25)};
        case U::ArmorLight:
          // b1 is 0 for HP_Max, so its base is 5 each time and only the top, 15 to 25, is drawn.
          return {R(S::HP_Max, 5, 0, 15, 25, 60), R(S::Strength, 1, 3, 5, 0, 60), R(S::Agility, 1, 3, 5, 0, 60),
                  R(S::Intellect, 2, 4, 7, 0, 60), R(S::Magic_Dmg_Reduction, 1, 3, 5, 8, 60),
                  R(S::Damage_Return, 1, 3, 5, 0, 60), R(S::Magic_Damage_Return, 1, 3, 5, 0, 60),
                  R(S::Magic_Penetration, 1, 3, 5, 0, 60)};
        default: return {};
      }
    case T::Helmet:
      switch (sub) {
        case U::ArmorHeavy:
          return {R(S::HP_Max, 5, 15, 25, 40, 25), R(S::Strength, 2, 4, 7, 0, 50), R(S::Agility, 1, 3, 5, 0, 50),
                  R(S::Intellect, 1, 3, 5, 0, 50), R(S::Magic_Dmg_Reduction, 1, 3, 5, 8, 25),
                  R(S::Damage_Return, 1, 3, 5, 0, 25), R(S::Magic_Damage_Return, 1, 3, 5, 0, 25)};
        case U::ArmorMedium:
          return {R(S::HP_Max, 5, 10, 15, 30, 25), R(S::Strength, 1, 3, 5, 0, 50), R(S::Agility, 2, 4, 7, 0, 50),
                  R(S::Intellect, 1, 3, 5, 0, 50), R(S::Magic_Dmg_Reduction, 1, 3, 5, 8, 25),
                  R(S::Damage_Return, 1, 3, 5, 0, 25), R(S::Magic_Damage_Return, 1, 3, 5, 0, 25)};
        case U::ArmorLight:
          return {R(S::HP_Max, 5, 0, 15, 25, 100), R(S::Strength, 1, 3, 5, 0, 50), R(S::Agility, 1, 3, 5, 0, 50),
                  R(S::Intellect, 2, 4, 7, 0, 50), R(S::Magic_Dmg_Reduction, 1, 3, 5, 10, 100),
                  R(S::Damage_Return, 1, 3, 5, 0, 100), R(S::Magic_Damage_Return, 1, 3, 5, 0, 100),
                  R(S::Magic_Penetration, 1, 3, 5, 0, 60)};
        default: return {};
      }
    // Shields, necklaces and rings have one list each, whatever the subtype.
    case T::Shield:
      return {R(S::Magic_Damage_Return, 1, 3, 10, 15, 25), R(S::Damage_Return, 1, 3, 10, 15, 25),
              R(S::Bounce_Missile_Chance, 1, 3, 5, 0, 25), R(S::Magic_Dmg_Reduction, 1, 2, 7, 10, 25),
              R(S::Dmg_Reduction, 1, 2, 7, 10, 25)};
    case T::Necklace:
      // Bounce_Missile_Chance and the HP_Max multiplier have no top, so they do not grow with the
      // item's level.
      return {R(S::HP_Max, 10, 15, 50, 70, 10), R(S::Bounce_Missile_Chance, 1, 5, 0, 0, 10),
              R(S::Strength, 1, 5, 10, 0, 100), R(S::Agility, 1, 5, 10, 0, 100), R(S::Intellect, 1, 5, 10, 0, 100),
              D(S::CounterAttack_Chance, 10, 3, 0), D(S::Resist_Effect_Chance, 15, 3, 0), M(S::HP_Max, 5, 8, 0, 0, 10)};
    case T::Ring:
      return {R(S::HP_Max, 8, 10, 100, 200, 100), D(S::Critical_Chance, 8, 3, 0), D(S::CounterAttack_Chance, 10, 3, 0),
              D(S::Agility, 4, 1, 0), D(S::Intellect, 4, 1, 0), D(S::Strength, 4, 1, 0), M(S::HP_Max, 2, 5, 0, 0, 0),
              M(S::MP_Max, 3, 10, 0, 0, 0)};
    default: return {};
  }
}
}  // namespace

// Draws the ranges anew on each call, so two calls for the same item give different numbers. The
// values are not scaled here; UpdateItem applies the level.
std::vector<SNM> ServerItemGenerator::GetPossibleStats(ItemType type, ItemSubType subType, int32_t) {
  std::vector<SNM> list;
  for (const Row& row : Rows(type, subType)) {
    const StatType kind = row.multiplier ? StatType::Multiplier : StatType::Adder;
    // The direct constructor takes the multiplier before the base and the kind before the chance,
    // the reverse of the range constructor. That is why topMin, the growth, comes first.
    if (row.direct) list.emplace_back(row.stat, row.topMin, row.baseMin, kind, row.chance);
    else list.emplace_back(row.stat, row.baseMin, row.baseMax, row.topMin, row.topMax, row.chance, kind);
  }
  return list;
}

// Bands are tested from the top down, so each line needs just its lower bound: 44 is Extremly_Rare
// and 45 is Legendary. Reordering the lines would let a low band catch high levels.
RarityType ServerItemGenerator::GetRarity(int32_t level) {
  if (level >= 50) return RarityType::EpicOrBoss;
  if (level >= 45) return RarityType::Legendary;
  if (level >= 30) return RarityType::Extremly_Rare;
  if (level >= 15) return RarityType::Very_Rare;
  if (level >= 5) return RarityType::Uncommon;
  return RarityType::CommonOrDefault;
}

// Reads the level out of freshly generated stats. No stat map or no Level key gives 0, and only
// the first part of the value, A, counts.
int32_t ServerItemGenerator::GetItemLevel(const InventoryItem& item) {
  const Stats stats = item.GenerateStats();
  if (!stats.StatValues) return 0;
  const StatFloat* level = stats.StatValues->Find(StatBuilder::Key(StatName::Level));
  return level ? ItemInfo::TruncateToInt(level->A) : 0;
}

// Of the 101 values from 0 to 100, 51 give no bonus, 25 give 1, 10 give 2, 7 give 3, 6 give 4 and
// 2 give 5.
int32_t ServerItemGenerator::LevelBonus(int32_t r) {
  if (r >= 99) return 5;
  if (r >= 93) return 4;
  if (r >= 86) return 3;
  if (r >= 76) return 2;
  if (r >= 51) return 1;
  return 0;
}

int32_t ServerItemGenerator::StatCount(int32_t level) {
  // Works out at 50 percent for five draws, 35 percent for four and 15 percent for three, since
  // the 70 percent draw is made only after the first one fails.
  if (level >= 45 && level <= 49) return GameSpecs::IsSuccess(50.f) ? 5 : 3 + (GameSpecs::IsSuccess(70.f) ? 1 : 0);
  if (level >= 30 && level <= 44) return 2 + (GameSpecs::IsSuccess(50.f) ? 1 : 0);
  if (level >= 15 && level <= 29) return 1 + (GameSpecs::IsSuccess(50.f) ? 1 : 0);
  // Below 15, and also from 50 on.
  return GameSpecs::IsSuccess(25.f) ? 2 : (GameSpecs::IsSuccess(25.f) ? 1 : 0);
}

void ServerItemGenerator::UpdateInventoryItem(InventoryItem& item) {
  // An item that is not variable is left untouched: no stats, no level bonus and no new price.
  if (!item.IsVariableItem()) return;
  UpdateItem(item, StatCount(item.Level()));
}

// The order is fixed: stat draws, level bonus, price. The price comes last because it is computed
// from the stats the first two steps leave. statCount is a number of attempts, not of stats added:
// a failed chance or a refused key uses one up as well.
void ServerItemGenerator::UpdateItem(InventoryItem& item, int32_t statCount, int32_t) {
  const int32_t level = item.Level();
  // The ranges of all candidates are drawn here, before statCount is looked at, so even a count of
  // 0 uses up random numbers.
  std::vector<SNM> possible = GetPossibleStats(item.ItemType(), item.ItemSubType());
  const auto& instance = item.ItemInstanceData();
  auto entry = item.CatalogItemExpanded();
  // Stays null when the item has no catalogue entry or the entry has no custom data; no stat then
  // counts as given by the catalogue.
  const Stats* catalog = entry && entry->CustomCatalogItemData ? &entry->CustomCatalogItemData->Stats : nullptr;
  // Every new item passes here: its debug lines are not even made outside a debug build.
  const bool debug = platform::Log::IsDebugBuild();
  if (debug) {
    platform::Log::Debug("Updating Item " + item.DisplayName().value_or(std::string()));
    for (const SNM& s : possible)
      platform::Log::Debug(fmt::format("<color=orange>Stat: {0} {1}({2}x{3})) + {4}</color>", EnumToString(s.StatName),
                                       s.IsAdder ? "A" : "M", s.Multiplier, level, s.Base));
  }

  if (instance && statCount > 0) {
    // A new instance record may come without a map; it is the item's own (empty) stat set.
    if (!instance->Stats.StatValues) instance->Stats.StatValues.emplace();
    auto& own = *instance->Stats.StatValues;
    // Ends when the candidates run out or the attempts are used up, whichever comes first.
    while (!possible.empty()) {
      // The upper bound has to be exclusive for the index to stay inside the list; the loop
      // condition rules out an empty one.
      const auto index = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(possible.size())));
      // A copy, because the erase below would leave a reference pointing at another element or
      // past the end.
      const SNM pick = possible[index];
      // A candidate that fails its chance stays in the list and may be picked again. One that
      // succeeds is removed even if its key is then refused.
      if (GameSpecs::IsSuccess(pick.Chance)) {
        possible.erase(possible.begin() + static_cast<std::ptrdiff_t>(index));
        const std::string key = StatBuilder::Key(pick.StatName);
        const bool catalogHas = catalog && catalog->StatValues && catalog->StatValues->ContainsKey(key);
        // A key the item already has is not overwritten. A stat the catalogue gives is refused
        // too, except Damage and Level, which may be drawn on top of the catalogue's own.
        if (!own.ContainsKey(key) &&
            (!catalogHas || pick.StatName == StatName::Damage || pick.StatName == StatName::Level)) {
          // Stats are stored as whole numbers. Base 3.2 with Multiplier 0.25 at level 20 makes
          // 8.2, stored as 8; in the default rounding mode ties go to the even number, so 2.5
          // becomes 2.
          const float value = std::rint(pick.Base + pick.Multiplier * static_cast<float>(level));
          own.Add(key, pick.IsAdder ? StatFloat{value, 0} : StatFloat{0, value});
        }
      }
      // Counts the attempt whatever its outcome.
      if (--statCount <= 0) break;
    }
    // The map was written directly and not through the item, so the item has to refresh before its
    // level and price are worked out.
    item.RefreshStats();
  }

  const int32_t bonus = LevelBonus(platform::Random::Range(0, 101));
  if (debug) platform::Log::Debug("item level adder: " + std::to_string(bonus));
  // Adds to the level read at the start, the same one the drawn stats were scaled with; the bonus
  // does not feed back into those draws.
  item.UpdateItemLevel(level + bonus, false);

  // Generates the stats again so that the price includes the drawn stats and the new level.
  const int32_t price = ItemInfo::GetPrice(item.GenerateStats(), item.ItemEffects(), item.ItemType(),
                                           item.ItemSubType(), item.Rarity());
  // A negative price would wrap round in the unsigned field, -1 becoming 4294967295, so it is
  // stored as 0.
  if (instance) instance->Price = static_cast<uint32_t>(std::max(price, 0));
  if (debug) platform::Log::Debug(fmt::format("<color=orange>Setting PRICE: {0}</color>", price));
}
