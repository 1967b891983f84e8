/*
 * Merges, converts and totals stat sets whose entries pair an adder A with a percent multiplier M.
 * Combine sums several sets into one, and Compress and Decompress move between a map and a list of
 * single entries. CalculateStatsTotal turns a combined set into final numbers: it reads the three
 * main stats, asks GetPerLevelAdder for the growth they give each stat, then applies multiplier
 * and cap. Its results sit in A with M at 0, so they are end values rather than input for another
 * round.
 */
#include "arena/rules/StatBuilder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/TitleDataSource.h"
#include "platform/base/Log.h"

namespace {

using StatMap = std::remove_reference_t<decltype(*std::declval<Stats&>().StatValues)>;

// Folds "no set" and "set without a map" into one null result. The pointer leads into the caller's
// set and is valid only as long as that set is.
const StatMap* MapOf(const Stats* stats) {
  if (!stats || !stats->StatValues) return nullptr;
  return &*stats->StatValues;
}

// Calling this even when nothing will be added makes the result's map present but empty, which
// differs from absent.
StatMap& EnsureMap(Stats& stats) {
  if (!stats.StatValues) stats.StatValues.emplace();
  return *stats.StatValues;
}

void AddInto(StatMap& target, const std::string& key, float a, float m) {
  if (StatFloat* existing = target.Find(key)) {
    existing->A += a;
    existing->M += m;
  } else {
    StatFloat entry;
    entry.A = a;
    entry.M = m;
    target.Add(key, entry);
  }
}

// The number a key written by StatBuilder::Key stands for, below 256; -1 for any other text.
int32_t SmallStatNumber(const std::string& key) {
  // Refusing leading zeros keeps "041" apart from "41", while "0" itself passes. The limit of
  // three characters keeps n at 999 or less, so the sum below cannot overflow.
  if (key.empty() || key.size() > 3 || (key.size() > 1 && key[0] == '0')) return -1;
  int32_t n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n < 256 ? n : -1;
}

}  // namespace

Stats StatBuilder::Combine(const std::vector<const Stats*>& sets) {
  // The sums are made by stat number, without hashing a key per entry; the map is then filled
  // once, its keys in the order they first appear and each sum added in the sets' order.
  struct Sum {
    // Borrowed from an input map, which outlives the call; the text is not copied until the result
    // is filled.
    const std::string* key;
    StatFloat value;
  };
  std::vector<Sum> sums;
  size_t largest = 0;
  for (const Stats* set : sets)
    if (const StatMap* map = MapOf(set)) largest = std::max(largest, map->size());
  sums.reserve(largest + 8);
  // Maps a stat number to its index in sums, -1 meaning not seen yet. Indices stay valid when sums
  // grows and reallocates, where pointers would not.
  std::array<int32_t, 256> at;
  at.fill(-1);
  for (const Stats* set : sets) {
    const StatMap* map = MapOf(set);
    if (!map) continue;
    for (const auto& [key, value] : *map) {
      Sum* sum = nullptr;
      if (const int32_t n = SmallStatNumber(key); n >= 0) {
        // For a new number, the current size is the index its entry gets from the push_back below,
        // so nothing may be appended in between.
        if (at[static_cast<size_t>(n)] >= 0) sum = &sums[static_cast<size_t>(at[static_cast<size_t>(n)])];
        else at[static_cast<size_t>(n)] = static_cast<int32_t>(sums.size());
      } else {
        // Other keys have no slot in the table and are searched for by exact text, at a cost that
        // grows with the number of sums.
        for (Sum& other : sums)
          if (*other.key == key) {
            sum = &other;
            break;
          }
      }
      if (sum) {
        sum->value.A += value.A;
        sum->value.M += value.M;
      } else {
        // The first value is copied rather than added to zero, since 0.0f + -0.0f would lose the
        // negative sign.
        sums.push_back(Sum{&key, StatFloat{value.A, value.M}});
      }
    }
  }
  Stats result;
  StatMap& out = EnsureMap(result);
  out.Reserve(sums.size());
  for (const Sum& sum : sums) out.Add(*sum.key, sum.value);
  return result;
}

Stats StatBuilder::Combine(const std::vector<Stats>& sets) {
  std::vector<const Stats*> pointers;
  pointers.reserve(sets.size());
  for (const Stats& s : sets) pointers.push_back(&s);
  return Combine(pointers);
}

// A given set without a map comes back with an empty map, because it passes through Combine; a
// null set alone gives an absent one.
Stats StatBuilder::CopyStats(const Stats* stats) {
  if (!stats) return Stats{};
  return Combine(std::vector<const Stats*>{stats});
}

// Entries for the same stat add up: adders of 5 and 3 with a multiplier of 10 become A 8, M 10.
Stats StatBuilder::Compress(const std::vector<Stat>& entries) {
  Stats result;
  StatMap& out = EnsureMap(result);
  for (const Stat& entry : entries) {
    float a = entry.stat_type == 0 ? entry.stat_value : 0.0f;
    float m = entry.stat_type == 1 ? entry.stat_value : 0.0f;
    // Another stat_type still creates the key, with zeros.
    AddInto(out, Key(static_cast<int32_t>(entry.stat_name)), a, m);
  }
  return result;
}

std::vector<Stat> StatBuilder::Decompress(const Stats& stats) {
  std::vector<Stat> result;
  const StatMap* map = MapOf(&stats);
  if (!map) return result;
  for (const auto& [key, value] : *map) {
    int32_t number = -1;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The end check rejects text with a tail, such as "12x". Leading zeros are accepted here, so
    // "041" is written out as stat 41.
    if (ec != std::errc{} || end != key.data() + key.size() || number < 0 || number > 255) {
      // A single entry holds the stat in one byte; anything else cannot be edited as one.
      platform::Log::Warning("Skipping stat key '" + key + "': not a stat number from 0 to 255");
      continue;
    }
    // A key with both values at zero yields no entry, so it does not survive a round trip through
    // Compress.
    if (value.A != 0.0f) {
      Stat adder;
      adder.stat_name = static_cast<uint8_t>(number);
      adder.stat_type = 0;
      adder.stat_value = value.A;
      result.push_back(adder);
    }
    if (value.M != 0.0f) {
      Stat multiplier;
      multiplier.stat_name = static_cast<uint8_t>(number);
      multiplier.stat_type = 1;
      multiplier.stat_value = value.M;
      result.push_back(multiplier);
    }
  }
  return result;
}

// With A 10 and M 50 this gives 1.5 * 10 = 15. Neither growth nor a cap is applied.
float StatBuilder::GetMainStatValue(int32_t stat, const Stats* stats) {
  const StatMap* map = MapOf(stats);
  if (!map) return 0.0f;
  const StatFloat* entry = map->Find(Key(stat));
  if (!entry) return 0.0f;
  return (1.0f + entry->M / 100.0f) * entry->A;
}

// Growth is the governing main stat times the row's PerAttribute, for example strength 15 at 7 per
// point gives 105. No level enters the product. A missing table or row, or an unknown governing
// stat, gives 0.
float StatBuilder::GetPerLevelAdder(int32_t stat, const StatsData* table, float strength, float agility,
                                    float intellect, ClassType classType) {
  if (!table) return 0.0f;
  const StatData* row = table->StatData.Find(Key(stat));
  if (!row) return 0.0f;
  float governing = 0.0f;
  switch (row->GoverningStat) {
    case 0:
      governing = strength;
      break;
    case 1:
      governing = agility;
      break;
    case 2:
      governing = intellect;
      break;
    case static_cast<int>(StatName::ClassSpecificAttribute):
      switch (ClassInfo::GetClassCategory(classType)) {
        case ClassCategory::Agility_Base:
          governing = agility;
          break;
        case ClassCategory::Intellect_Based:
          governing = intellect;
          break;
        // Strength serves every class category not named above.
        default:
          governing = strength;
          break;
      }
      break;
    default:
      return 0.0f;
  }
  return governing * row->PerAttribute;
}

Stats StatBuilder::CalculateStatsTotal(const Stats& stats, ClassType classType, const StatsData* table) {
  if (!table) table = TitleData::GetStatData();
  // The main stats are taken from the input before growth and caps, so a main stat's own growth
  // does not raise the others, and the order of the loop does not affect the numbers.
  const float strength = GetMainStatValue(StatName::Strength, &stats);
  const float agility = GetMainStatValue(StatName::Agility, &stats);
  const float intellect = GetMainStatValue(StatName::Intellect, &stats);
  const StatMap* input = MapOf(&stats);

  Stats result;
  StatMap& out = EnsureMap(result);
  const int32_t last = static_cast<int32_t>(StatName::ClassSpecificAttribute);
  for (int32_t n = 0; n <= last; ++n) {
    // Numbers without a StatName member have an empty name and are left out. Input keys that match
    // no member are dropped too, as the loop never looks them up.
    if (EnumName(static_cast<StatName>(n)).empty()) continue;
    const std::string key = Key(n);
    float a = 0.0f, m = 0.0f;
    if (input) {
      if (const StatFloat* entry = input->Find(key)) {
        a = entry->A;
        m = entry->M;
      }
    }
    const float growth = GetPerLevelAdder(n, table, strength, agility, intellect, classType);
    StatFloat total;
    // Growth is added before the multiplier and the cap comes last: A 30, M 50 and growth 10 give
    // 1.5 * 40 = 60, which is then capped.
    total.A = CharacterSpecs::GetStatCap(n, (1.0f + m / 100.0f) * (a + growth));
    // The multiplier is already inside A; keeping it would apply it twice when GetMainStatValue
    // reads the total.
    total.M = 0.0f;
    out.Add(key, total);
  }
  return result;
}

// The inputs' own M values are ignored, and a key found in one input has 0 for the other half.
// Initial 100 and updated 120 become {100, 120}, which GetMainStatValue would misread as 220.
Stats StatBuilder::CombineTotals(const Stats& initial, const Stats& updated) {
  Stats result;
  StatMap& out = EnsureMap(result);
  if (const StatMap* map = MapOf(&initial))
    for (const auto& [key, value] : *map) AddInto(out, key, value.A, 0.0f);
  if (const StatMap* map = MapOf(&updated))
    for (const auto& [key, value] : *map) AddInto(out, key, 0.0f, value.A);
  return result;
}

// With no adder the set is worth 0 alone; it takes effect once combined with a set that has a
// damage value.
Stats StatBuilder::GetKnightDamageBonus() {
  Stats result;
  AddInto(EnsureMap(result), Key(StatName::Damage), 0.0f, static_cast<float>(CharacterSpecs::KNIGHT_DMG_BONUS));
  return result;
}

Stats StatBuilder::GetKnightArmorBonus() {
  Stats result;
  AddInto(EnsureMap(result), Key(StatName::Dmg_Reduction), 0.0f,
          static_cast<float>(CharacterSpecs::KNIGHT_ARMOR_BONUS));
  return result;
}

bool StatNameInfo::IsPercent(int32_t stat) {
  // The range is purely numeric, so it also covers numbers without a StatName member, such as 79.
  return stat == static_cast<int32_t>(StatName::Dmg_Reduction) ||
         stat == static_cast<int32_t>(StatName::Magic_Dmg_Reduction) || (stat >= 60 && stat <= 99);
}
