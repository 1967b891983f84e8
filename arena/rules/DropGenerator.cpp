/*
 * Turns a fighter's level and class, or a chest's level, into item ids. The level becomes a
 * rarity, which steers how many drops are rolled and which weighted table each one uses; the Get_
 * methods then describe a drop by kind, type and rarity, and Get_Drop_ItemID resolves that to a
 * catalog item. GetSelectedLoot and GetLootFromList choose from the caller's own lists instead.
 * Rolls share one random generator, so adding, removing or reordering draws changes the loot a
 * given seed produces.
 */
#include "arena/rules/DropGenerator.h"

#include <algorithm>

#include "arena/rules/ArrayShuffler.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/ItemCatalog.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using ItemDrop = DropGenerator::ItemDrop;

namespace {
ItemDrop Weighted(int32_t value, int32_t weight) {
  ItemDrop d;
  d.Value = value;
  d.Probability = weight;
  return d;
}

// Weighted pick of a value from (value, weight) pairs, drawn as GameSpecs::GetRandomValue draws:
// one whole number below the total weight, the first running total above it. Fallback when
// nothing has weight.
int32_t PickValue(std::initializer_list<std::pair<int32_t, int32_t>> table, int32_t fallback) {
  int32_t total = 0;
  for (auto [value, weight] : table) total += weight;
  const int32_t r = platform::Random::Range(0, total);
  int32_t running = 0;
  // For weights 60, 25 and 15 the total is 100, and a draw of 70 passes the running total 60 but
  // is below 85, so the second value wins. Reordering a table keeps the chances but changes which
  // draw gives which value.
  for (auto [value, weight] : table) {
    running += weight;
    if (r < running) return value;
  }
  return fallback;
}

// Rolls the rarity first and then stamps kind and type on the result. Empty when the rarity has no
// table in GetDropRarityPartition.
std::optional<ItemDrop> WithRarity(RarityType rarity, DropType kind, ItemType type) {
  auto drawn = DropGenerator::GetDropRarityPartition(rarity);
  if (!drawn) return std::nullopt;
  drawn->DropType = kind;
  drawn->ItemType = type;
  return drawn;
}

// The list must not be empty, as the drawn number is used as an index without a check; callers
// test that first.
const CatalogItemExpanded* PickFrom(const ItemCatalog::EntryList& list) {
  const auto index = platform::Random::Range(0, static_cast<int32_t>(list.size()));
  return list[static_cast<size_t>(index)];
}

const ItemCatalog::EntryList& KindFiltered(const ItemCatalog& catalog, const ItemDrop& d, RarityType rarity) {
  switch (d.DropType) {
    case DropType::Throwable:
    case DropType::Chest:
      // Pairs with GetShortRaritySpread, which turns Uncommon into Rare for these two kinds: a
      // Rare drop therefore searches with UpToKind. The test reads the drop's own rarity, not the
      // lowered search rarity, so the choice stays the same while Get_Drop_ItemID steps down.
      if (d.RarityType == RarityType::Rare) return catalog.UpToKind(d.DropType, rarity);
      return catalog.ByKind(d.DropType, rarity);
    case DropType::Armor:
    case DropType::Weapon: return catalog.ByKindAndSubType(d.DropType, d.ItemSubType, rarity);
    case DropType::Ring_Necklace: return catalog.ByKindAndType(d.DropType, d.ItemType, rarity);
    default: return catalog.ByKind(d.DropType, rarity);
  }
}
}  // namespace

// Relative weights, not percentages: the listed ones add up to 99, so an ingredient comes up 53
// times in 99. A kind with rate 0 is never meant to win a roll.
int32_t DropGenerator::GetDropRate(DropType kind) {
  switch (kind) {
    case DropType::Ingredient: return 53;
    case DropType::Scroll: return 9;
    case DropType::Tome: return 4;
    case DropType::Food: return 8;
    case DropType::Throwable: return 8;
    case DropType::Potion: return 8;
    case DropType::Chest: return 2;
    case DropType::Armor: return 2;
    case DropType::Weapon: return 2;
    case DropType::Ring_Necklace: return 3;
    default: return 0;
  }
}

// Unlike GetDropRate these are separate chances, so they need not add up to 100. Zero also has a
// second role: GetChestDrop leaves such a kind out of its candidates altogether.
int32_t DropGenerator::GetChestLootRate_Percent(DropType kind) {
  switch (kind) {
    case DropType::Ingredient: return 30;
    case DropType::Tome: return 20;
    case DropType::Throwable: return 45;
    case DropType::Potion: return 20;
    case DropType::Armor: return 60;
    case DropType::Weapon: return 60;
    case DropType::Ring_Necklace: return 45;
    default: return 0;
  }
}

// Thresholds are tested from the highest share of MAX_LEVEL down, so the first match wins and the
// order must stay. Uncommon is never returned. The top threshold is computed in double and the
// others in float; changing either can shift a level that sits exactly on a boundary.
RarityType DropGenerator::ConvertUnitLevelToRarity(int32_t level) {
  const auto maxLevel = CharacterSpecs::MAX_LEVEL;
  const float l = static_cast<float>(level);
  if (static_cast<double>(level) >= maxLevel * 0.85) return RarityType::EpicOrBoss;
  if (l >= static_cast<float>(maxLevel) * 0.68f) return RarityType::Legendary;
  if (l >= static_cast<float>(maxLevel) * 0.5f) return RarityType::Extremly_Rare;
  if (l >= static_cast<float>(maxLevel) * 0.34f) return RarityType::Very_Rare;
  if (l >= static_cast<float>(maxLevel) * 0.18f) return RarityType::Rare;
  return RarityType::CommonOrDefault;
}

int32_t DropGenerator::GetItemCount(RarityType rarity) {
  int32_t count = 1;
  switch (rarity) {
    case RarityType::CommonOrDefault:
    case RarityType::Uncommon:
    // Here the weights total 250: draws 0 to 119 give one item, 120 to 219 two, and 220 to 249
    // three.
    case RarityType::Rare: count = PickValue({{1, 120}, {2, 100}, {3, 30}}, 1); break;
    case RarityType::Very_Rare: count = PickValue({{1, 60}, {2, 80}, {3, 50}, {4, 8}}, 1); break;
    case RarityType::Extremly_Rare: count = PickValue({{1, 40}, {2, 80}, {3, 70}, {4, 10}}, 1); break;
    case RarityType::Legendary:
    case RarityType::EpicOrBoss: count = PickValue({{1, 10}, {2, 30}, {3, 80}, {4, 25}, {5, 15}}, 1); break;
    default: return 1;
  }
  // LOOT_SIZE caps the rolled number, and the next line keeps it at 1 or more.
  count = std::min(count, GameSpecs::LOOT_SIZE);
  return count < 2 ? 1 : count;
}

std::optional<ItemDrop> DropGenerator::GetDropRarityPartition(RarityType rarity) {
  using R = RarityType;
  // These numbers are cast straight to RarityType below, so they must stay in step with that enum.
  constexpr int32_t U = 1, Ra = 2, V = 3, X = 4, L = 5, Ep = 6;
  int32_t drawn = -1;
  switch (rarity) {
    case R::Rare: drawn = PickValue({{U, 110}, {Ra, 80}, {V, 8}, {X, 1}}, -1); break;
    case R::Very_Rare: drawn = PickValue({{U, 50}, {Ra, 50}, {V, 25}, {X, 2}}, -1); break;
    case R::Extremly_Rare: drawn = PickValue({{U, 40}, {Ra, 40}, {V, 25}, {X, 10}, {L, 1}}, -1); break;
    case R::Legendary: drawn = PickValue({{U, 10}, {Ra, 10}, {V, 30}, {X, 20}, {L, 5}}, -1); break;
    // The only table that can yield Ep, with 6 of 72 in weight.
    case R::EpicOrBoss: drawn = PickValue({{U, 8}, {Ra, 9}, {V, 25}, {X, 19}, {L, 5}, {Ep, 6}}, -1); break;
    case R::CommonOrDefault:
    case R::Uncommon: drawn = PickValue({{U, 140}, {Ra, 50}, {V, 1}}, -1); break;
    default: return std::nullopt;
  }
  if (drawn < 0) return std::nullopt;
  ItemDrop d;
  d.Value = drawn;
  d.RarityType = static_cast<R>(drawn);
  return d;
}

// Throwables and chests use fewer rarities: Uncommon is raised to Rare, the next three pass
// unchanged, and the rest, EpicOrBoss among them, give no drop.
std::optional<ItemDrop> DropGenerator::GetShortRaritySpread(RarityType rarity, ItemType type) {
  ItemDrop d;
  d.ItemType = type;
  d.DropType = type == ItemType::Chest ? DropType::Chest : DropType::Throwable;
  switch (rarity) {
    case RarityType::Uncommon:
    case RarityType::Rare: d.RarityType = RarityType::Rare; return d;
    case RarityType::Very_Rare:
    case RarityType::Extremly_Rare:
    case RarityType::Legendary: d.RarityType = rarity; return d;
    default: return std::nullopt;
  }
}

std::optional<ItemDrop> DropGenerator::Get_Ingredient(RarityType rarity) {
  return WithRarity(rarity, DropType::Ingredient, ItemType::Other);
}
std::optional<ItemDrop> DropGenerator::Get_Food(RarityType rarity) {
  return WithRarity(rarity, DropType::Food, ItemType::Food);
}
std::optional<ItemDrop> DropGenerator::Get_Potion(RarityType rarity) {
  return WithRarity(rarity, DropType::Potion, ItemType::Potion);
}

std::optional<ItemDrop> DropGenerator::Get_Throwable(RarityType rarity) {
  auto drawn = GetDropRarityPartition(rarity);
  if (!drawn) return std::nullopt;
  // The given rarity only selects the table; the rarity drawn from it is what gets narrowed. An
  // Uncommon draw thus ends as Rare, and an EpicOrBoss draw as no drop.
  return GetShortRaritySpread(drawn->RarityType, ItemType::Throwable);
}

std::optional<ItemDrop> DropGenerator::Get_Chest(RarityType rarity) {
  auto drawn = GetDropRarityPartition(rarity);
  if (!drawn) return std::nullopt;
  return GetShortRaritySpread(drawn->RarityType, ItemType::Chest);
}

std::optional<ItemDrop> DropGenerator::Get_Ring_Necklace(RarityType rarity) {
  auto drawn = WithRarity(rarity, DropType::Ring_Necklace, ItemType::Ring);
  if (!drawn) return std::nullopt;
  // Replaces the Ring set above in one case out of three. This second draw comes after the rarity
  // draw and is skipped when no rarity was found.
  drawn->ItemType = platform::Random::Range(0, 3) == 0 ? ItemType::Necklace : ItemType::Ring;
  return drawn;
}

std::optional<ItemDrop> DropGenerator::Get_Armor(RarityType rarity, ClassType classType) {
  auto drawn = WithRarity(rarity, DropType::Armor, ItemType::Armor);
  if (!drawn) return std::nullopt;
  using U = ItemSubType;
  // The table values 5, 6 and 7 are ItemSubType numbers and are cast back below. The class
  // category shifts the weights without ruling a type out: intellect classes still get number 5 in
  // 10 of 100 rolls.
  const int32_t fallback = static_cast<int32_t>(U::ArmorHeavy);
  int32_t sub = fallback;
  switch (ClassInfo::GetClassCategory(classType)) {
    case ClassCategory::Strength_Based: sub = PickValue({{5, 60}, {6, 25}, {7, 15}}, fallback); break;
    case ClassCategory::Agility_Base: sub = PickValue({{5, 25}, {6, 60}, {7, 15}}, fallback); break;
    case ClassCategory::Intellect_Based: sub = PickValue({{5, 10}, {6, 25}, {7, 65}}, fallback); break;
    default: sub = PickValue({{5, 10}, {6, 10}, {7, 10}}, fallback); break;
  }
  drawn->ItemSubType = static_cast<U>(sub);
  return drawn;
}

std::optional<ItemDrop> DropGenerator::Get_Weapon(RarityType rarity, ClassType classType) {
  auto drawn = WithRarity(rarity, DropType::Weapon, ItemType::Weapon);
  if (!drawn) return std::nullopt;
  using U = ItemSubType;
  // ItemSubType numbers again. Each category leans towards some of them; for agility classes, da
  // has 40 of a total weight of 67.
  constexpr int32_t sw = 0, da = 1, ax = 2, ma = 3, st = 4;
  int32_t sub = sw;
  switch (ClassInfo::GetClassCategory(classType)) {
    case ClassCategory::Strength_Based: sub = PickValue({{sw, 17}, {ax, 15}, {ma, 15}, {da, 15}, {st, 5}}, sw); break;
    case ClassCategory::Agility_Base: sub = PickValue({{sw, 10}, {ax, 8}, {ma, 6}, {da, 40}, {st, 3}}, sw); break;
    case ClassCategory::Intellect_Based: sub = PickValue({{sw, 10}, {ax, 8}, {ma, 6}, {da, 5}, {st, 40}}, sw); break;
    default: sub = PickValue({{sw, 10}, {ax, 9}, {ma, 9}, {da, 11}, {st, 8}}, sw); break;
  }
  drawn->ItemSubType = static_cast<U>(sub);
  return drawn;
}

std::optional<ItemDrop> DropGenerator::Get_Drop(DropType kind, RarityType rarity, ClassType classType, bool forChest) {
  // Outside chests, the kinds using q are rolled as Uncommon whatever the fighter's rarity. Armor,
  // weapons, rings and necklaces take the real rarity in both cases, so a high level improves
  // those.
  const RarityType q = forChest ? rarity : RarityType::Uncommon;
  switch (kind) {
    case DropType::Ingredient: return Get_Ingredient(q);
    // Scrolls and tomes get no rarity roll, so they consume no draw here; Get_Drop_ItemID treats
    // the two kinds separately for that reason.
    case DropType::Scroll: {
      ItemDrop d;
      d.DropType = DropType::Scroll;
      d.ItemType = ItemType::Scroll;
      return d;
    }
    case DropType::Tome: {
      ItemDrop d;
      d.DropType = DropType::Tome;
      d.ItemType = ItemType::Book;
      return d;
    }
    case DropType::Food: return Get_Food(q);
    case DropType::Throwable: return Get_Throwable(q);
    case DropType::Potion: return Get_Potion(q);
    case DropType::Chest: return Get_Chest(q);
    case DropType::Armor: return Get_Armor(rarity, classType);
    case DropType::Weapon: return Get_Weapon(rarity, classType);
    case DropType::Ring_Necklace: return Get_Ring_Necklace(rarity);
    default: return std::nullopt;
  }
}

std::optional<ItemDrop> DropGenerator::GenerateRandomDrop(RarityType rarity, ClassType classType) {
  std::vector<ItemDrop> kinds;
  // Relies on the kinds being numbered without gaps from Ingredient up to, but not including,
  // Size. Kinds without a rate go in with weight 0.
  for (int32_t k = static_cast<int32_t>(DropType::Ingredient); k < static_cast<int32_t>(DropType::Size); ++k) {
    ItemDrop d = Weighted(k, GetDropRate(static_cast<DropType>(k)));
    d.DropType = static_cast<DropType>(k);
    kinds.push_back(d);
  }
  const ItemDrop* kind = GameSpecs::GetRandomValue(kinds);
  // When no kind was chosen, Null falls into the default case of Get_Drop and gives an empty
  // result, which is logged and passed on.
  auto drop = Get_Drop(kind ? kind->DropType : DropType::Null, rarity, classType, false);
  if (!drop || drop->DropType == DropType::Null) platform::Log::Debug("NULL DROPTYPE!");
  return drop;
}

// A null list gives null. The result is a pointer, not a copy, so use it only while the list is
// alive and unchanged.
const ItemDrop* DropGenerator::GetDropFromList(const std::vector<ItemDrop>* list) {
  return list ? GameSpecs::GetRandomValue(*list) : nullptr;
}

std::optional<std::string> DropGenerator::Get_Drop_ItemID(const ItemDrop& drop) {
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog) return std::nullopt;
  // These kinds are looked up with RarityType::Size in place of a real rarity, and the step-down
  // loop below is skipped for them.
  const bool anyRarity = drop.DropType == DropType::Scroll || drop.DropType == DropType::Tome;
  RarityType search = drop.RarityType;
  const ItemCatalog::EntryList* found = &KindFiltered(*catalog, drop, anyRarity ? RarityType::Size : search);
  // Lowers the rarity one number at a time until a list has entries. If rarities 4 and 3 are empty
  // and 2 is not, the item comes from 2; the loop ends after CommonOrDefault has been tried.
  while (found->empty() && !anyRarity && search > RarityType::CommonOrDefault) {
    search = static_cast<RarityType>(static_cast<int32_t>(search) - 1);
    found = &KindFiltered(*catalog, drop, search);
  }
  if (found->empty()) {
    platform::Log::Debug("Loot not found!");
    return std::nullopt;
  }
  // Tests the rarity where the search ended, not the one asked for: a Legendary drop that had to
  // step down gets the plain pick at the bottom.
  if (search == RarityType::Legendary || search == RarityType::EpicOrBoss) {
    const ItemCatalog::EntryList& sorted = catalog->SortedByLevel(*found);
    // Favours the front of the sorted list. With a 60 percent chance per position, the first item
    // is taken in 60 percent of cases, the second in 24 and the third in 9.6. A list shorter than
    // five falls back to an even pick once it runs out; with five or more, about 1 percent of
    // cases yield nothing.
    for (size_t position = 0; position < 5; ++position) {
      if (position >= sorted.size()) return PickFrom(sorted)->ItemId();
      if (GameSpecs::IsSuccess(60)) return sorted[position]->ItemId();
    }
    return std::nullopt;
  }
  return PickFrom(*found)->ItemId();
}

// Draws entries without replacement from its own copy, so the caller's order of drops gives no
// priority. Entries that fail to resolve are used up but take none of the LOOT_SIZE places.
std::vector<LootDropData> DropGenerator::GenerateLootIDs(std::vector<ItemDrop> drops) {
  std::vector<LootDropData> result;
  int32_t step = 0;
  for (; step < kLootSteps; ++step) {
    if (drops.empty()) break;
    const auto index = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(drops.size())));
    ItemDrop drop = std::move(drops[index]);
    drops.erase(drops.begin() + static_cast<std::ptrdiff_t>(index));
    // An entry that already carries an id, as a fighter's own drops do, bypasses the catalog.
    std::optional<std::string> id = drop.ItemID.empty() ? Get_Drop_ItemID(drop) : std::optional(drop.ItemID);
    if (id) result.push_back(LootDropData{*id, 0});
    if (static_cast<int32_t>(result.size()) >= GameSpecs::LOOT_SIZE) break;
  }
  // Reached only when the loop used all its steps without either break, which bounds the work for
  // very long lists.
  if (step >= kLootSteps) platform::Log::Debug("Infinite LOOP");
  return result;
}

std::vector<LootDropData> DropGenerator::GetLootDrop(int32_t unitLevel, ClassType unitClass,
                                                     const std::vector<LootDropData>* ownDrops) {
  const RarityType rarity = ConvertUnitLevelToRarity(unitLevel);
  std::vector<ItemDrop> drops;
  if (ownDrops) {
    std::vector<ItemDrop> chances;
    for (const LootDropData& own : *ownDrops) {
      ItemDrop d;
      d.ItemID = own.ItemID;
      // Entries of 100 percent or more skip the roll; the rest are collected, shuffled and rolled
      // one by one.
      if (own.Percent >= 100) {
        drops.push_back(d);
      } else {
        d.Probability = own.Percent;
        chances.push_back(d);
      }
    }
    ArrayShuffler::ShuffleList(&chances, 0);
    for (const ItemDrop& d : chances)
      if (GameSpecs::IsSuccess(d.Probability)) drops.push_back(d);
  }
  const int32_t count = GetItemCount(rarity);
  // Adds random drops on top of the own ones. An empty roll is not repeated, so fewer than count
  // may be added, and GenerateLootIDs applies the final limit to both sorts together.
  for (int32_t i = 0; i < count; ++i)
    if (auto drop = GenerateRandomDrop(rarity, unitClass)) drops.push_back(*drop);
  return GenerateLootIDs(std::move(drops));
}

std::vector<LootDropData> DropGenerator::GetSelectedLoot(int32_t level, std::vector<LootDropData>* possibleLoot, bool won) {
  // The count is rolled before the list is checked, so a win consumes this draw even when there is
  // nothing to choose from. A loss gives a single item.
  const int32_t count = won ? GetItemCount(ConvertUnitLevelToRarity(level)) : 1;
  if (!possibleLoot || possibleLoot->empty()) return {};
  // Shuffles the caller's list in place, so its order changes; the result is a copy of its front
  // part.
  ArrayShuffler::ShuffleList(possibleLoot, count);
  const auto n = std::min(static_cast<size_t>(count), possibleLoot->size());
  return std::vector<LootDropData>(possibleLoot->begin(), possibleLoot->begin() + static_cast<std::ptrdiff_t>(n));
}

std::vector<std::string> DropGenerator::GetChestDrop(int32_t chestLevel) {
  // One even draw from 0 to 4 sets the item count, each value standing for 20 percent. It is made
  // for level 1 too, where the count is fixed. At level 3, 0 gives four items, 4 gives three and
  // the other values two.
  const int32_t d = platform::Random::Range(0, 5);
  int32_t count = 0;
  RarityType rarity = RarityType::EpicOrBoss;
  switch (chestLevel) {
    case 1:
      count = 2;
      rarity = RarityType::Rare;
      break;
    case 2:
      count = (d == 0 || d == 4) ? 3 : 2;
      rarity = RarityType::Very_Rare;
      break;
    case 3:
      count = d == 0 ? 4 : d == 4 ? 3 : 2;
      rarity = RarityType::Extremly_Rare;
      break;
    case 4:
      count = d == 0 ? 4 : d == 1 ? 2 : 3;
      rarity = RarityType::Legendary;
      break;
    // Any level outside 1 to 4 lands here, zero and negative ones included, and gets the richest
    // chest.
    default:
      count = d == 0 ? 5 : d == 1 ? 3 : 4;
      rarity = RarityType::EpicOrBoss;
      break;
  }
  std::vector<DropType> candidates;
  for (int32_t k = static_cast<int32_t>(DropType::Ingredient); k < static_cast<int32_t>(DropType::Size); ++k)
    if (GetChestLootRate_Percent(static_cast<DropType>(k)) != 0) candidates.push_back(static_cast<DropType>(k));

  std::vector<std::string> ids;
  // A failed roll or lookup costs an attempt but leaves the kind available for another try. The
  // attempt limit ends the loop, so a chest can hold fewer than count items.
  for (int32_t attempt = 0; attempt < kChestAttempts && static_cast<int32_t>(ids.size()) < count; ++attempt) {
    if (candidates.empty()) break;
    const auto index = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(candidates.size())));
    const DropType kind = candidates[index];
    if (!GameSpecs::IsSuccess(GetChestLootRate_Percent(kind))) continue;
    // Passing true lets the chest's rarity apply to all the rolled kinds, where ordinary drops
    // would use Uncommon for some.
    auto drop = Get_Drop(kind, rarity, ClassType::Unassigned, true);
    if (!drop) continue;
    if (auto id = Get_Drop_ItemID(*drop)) {
      ids.push_back(*id);
      // Removing the kind only after success means a chest holds at most one item of each kind.
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
  return ids;
}

std::vector<LootDropData> DropGenerator::GetLootFromList(const std::vector<LootDropData>* possible) {
  if (!possible) return {};
  // Works on a copy, so the caller's list keeps its order and entries.
  std::vector<LootDropData> remaining = *possible;
  std::stable_sort(remaining.begin(), remaining.end(),
                   [](const LootDropData& a, const LootDropData& b) { return a.Percent > b.Percent; });
  std::vector<LootDropData> order;
  while (!remaining.empty()) {
    size_t index = 0;
    // Sorting put the highest percentage first, and erasing keeps that order, so a front below 100
    // means no certain entry is left. Certain ones are thus taken in order and the others at
    // random: 30, 100, 50 becomes 100 first, then 50 and 30 in either order.
    if (remaining.front().Percent < 100)
      index = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(remaining.size())));
    order.push_back(remaining[index]);
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
  }
  std::vector<LootDropData> result;
  for (const LootDropData& entry : order) {
    // Checked before each roll, so certain entries, which lead the order, fill the LOOT_SIZE
    // places before chance ones are rolled.
    if (static_cast<int32_t>(result.size()) >= GameSpecs::LOOT_SIZE) break;
    if (entry.Percent >= 100 || GameSpecs::IsSuccess(entry.Percent)) result.push_back(entry);
  }
  return result;
}
