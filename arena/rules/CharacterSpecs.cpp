/*
 * Computes spell slots, the experience and gold a unit is worth, level-ups, the default growth
 * table and fighter names from the constants in the header. Nothing is kept between calls; the
 * outside inputs are the random source, used for gold, and the title data, used for names.
 * Adjust_Level_Exp climbs one level at a time and asks GetRequired_EXP for the price of each step.
 * A name passes a digit check first, and only then do its two halves become list positions.
 */
#include "arena/rules/CharacterSpecs.h"

#include <algorithm>

#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"

// Only the A part of entries "2" (intellect) and "3" (level) counts. A missing entry stays at 0,
// so absent data ends at 0 + 1 + 0, one slot.
int32_t CharacterSpecs::GetSpellSlotCount(const Stats* stats) {
  if (!stats) return 1;
  float intellect = 0.0f, level = 0.0f;
  if (stats->StatValues) {
    if (const StatFloat* e = stats->StatValues->Find("2")) intellect = e->A;
    if (const StatFloat* e = stats->StatValues->Find("3")) level = e->A;
  }
  const float n = intellect / 10.0f + (SPELL_COUNT_BASE + level * SPELL_COUNT_PER_LEVEL);
  // Clamp before the conversion so a huge or NaN total cannot overflow the integer.
  if (!(n >= 1.0f)) return 1;
  if (n >= static_cast<float>(CAP_SPELL_COUNT)) return CAP_SPELL_COUNT;
  return std::clamp(static_cast<int32_t>(n), 1, CAP_SPELL_COUNT);
}

namespace {

// Both reward functions ask this before UnitInfo::IsBoss, so a kind listed here earns nothing even
// if it also counts as a boss.
bool IsNoRewardKind(UnitNameType kind) {
  switch (kind) {
    case UnitNameType::Dark_Champion:
    case UnitNameType::Amadeus_Normal:
    case UnitNameType::Saturnus_Fusion:
    case UnitNameType::Demonus_Fusion:
    case UnitNameType::Boss_Collector_0:
      return true;
    default:
      return false;
  }
}

}  // namespace

float CharacterSpecs::GetUnit_EXP(float level, UnitNameType kind) {
  float factor;
  if (kind == UnitNameType::Player) factor = 1.0f;
  else if (kind == UnitNameType::Dummy || kind == UnitNameType::VarrinAI) factor = EXP_GLAD_AI;
  else if (IsNoRewardKind(kind)) factor = 0.0f;
  else if (UnitInfo::IsBoss(kind)) factor = EXP_BOSS_RATIO;
  else factor = EXP_CREEP_RATIO;

  // Whole levels 0 to 4 match exactly; any other value takes the straight line, which passes 300
  // at level 5. Level 6 gives 1 * 105 + 300 = 405.
  float base;
  if (level == 0.0f) base = 0.0f;
  else if (level == 1.0f) base = 100.0f;
  else if (level == 2.0f) base = 120.0f;
  else if (level == 3.0f) base = 160.0f;
  else if (level == 4.0f) base = 220.0f;
  else base = (level - 5.0f) * EXP_RECEIVED_BASE_LVL5 + 300.0f;
  return factor * base;
}

float CharacterSpecs::GetUnit_GOLD(float level, UnitNameType kind) {
  float factor;
  if (kind == UnitNameType::Player) factor = 1.0f;
  else if (kind == UnitNameType::Dummy || kind == UnitNameType::VarrinAI) factor = GOLD_GLAD_AI;
  else if (IsNoRewardKind(kind)) factor = 0.0f;
  else if (UnitInfo::IsBoss(kind)) factor = GOLD_BOSS_RATIO;
  else factor = GOLD_CREEP_RATIO;

  float base;
  if (level == 0.0f) base = 0.0f;
  else if (level == 1.0f) base = 10.0f;
  else if (level == 2.0f) base = 20.0f;
  else if (level == 3.0f) base = 30.0f;
  else if (level == 4.0f) base = 40.0f;
  else base = (level - 5.0f) * GOLD_GAINED_AFTER_LVL5 + 50.0f;
  // The draw happens even when factor or base is 0, so the shared random sequence advances alike
  // for any kind. At level 10 the base is 66 and the draw runs from 49.5 to 82.5 before the
  // factor.
  return factor * platform::Random::Range(0.75f * base, 1.25f * base);
}

float CharacterSpecs::GetRequired_EXP(float level) {
  // Without this cut the formula would give -120 at level 0.
  if (level <= 1.0f) return 0.0f;
  // Level 3 costs (1 + 3/24) * (9 + 3 - 2) * 60 = 675.
  return (1.0f + level / 24.0f) * (level * level + level - 2.0f) * EXP_BASE;
}

namespace {

// Float to int that cannot overflow: values beyond the 32-bit range are held at its edge.
int32_t TruncateExp(float value) { return platform::SaturateCast<int32_t>(value); }

}  // namespace

// From level 1 with 1000 added, 260 pays for level 2 and leaves 740, then 675 pays for level 3 and
// leaves 65, which is short of the 1260 for level 4.
void CharacterSpecs::Adjust_Level_Exp(float level, float currentExp, float addedExp, int32_t& newLevel,
                                      int32_t& remainingExp) {
  for (;;) {
    if (level >= static_cast<float>(MAX_LEVEL)) {
      newLevel = MAX_LEVEL;
      remainingExp = TruncateExp(GetRequired_EXP(level));
    } else {
      newLevel = TruncateExp(level);
      remainingExp = TruncateExp(currentExp + addedExp);
    }
    const float required = GetRequired_EXP(level + 1.0f);
    // Strictly greater: exactly 260 at level 1 stays there with 260 stored. The truncated integer
    // is compared, so a fraction above the price does not lift the level.
    if (!(static_cast<float>(remainingExp) > required)) return;
    // The price is 0 down there, so without this exit the loop would not end.
    if (level + 1.0f == level) return;  // a level too far below 1 to count up from
    newLevel = TruncateExp(level + 1.0f);
    if (newLevel >= MAX_LEVEL) {
      newLevel = MAX_LEVEL;
      // level is still the one before the step, so going from 59 to 60 stores the price of 59,
      // 734135, while a call that starts at 60 stores 768180.
      remainingExp = TruncateExp(GetRequired_EXP(level));
      return;
    }
    remainingExp = TruncateExp(static_cast<float>(remainingExp) - required);
    level += 1.0f;
    // The remainder travels in addedExp alone, because the next pass sums both again.
    currentExp = 0.0f;
    addedExp = static_cast<float>(remainingExp);
  }
}

StatsData CharacterSpecs::GetStatsData() {
  struct Row {
    StatName stat;
    StatName governing;
    float perAttribute;
  };
  static constexpr Row kRows[] = {
      {StatName::HP_Max, StatName::Strength, HP_PER_LEVEL},
      {StatName::MP_Max, StatName::Intellect, MP_PER_LEVEL},
      {StatName::SP_Max, StatName::Strength, SP_PER_LEVEL},
      {StatName::HP_Regen, StatName::Strength, HP_REG_PER_LEVEL},
      {StatName::MP_Regen, StatName::Intellect, MP_REG_PER_LEVEL},
      {StatName::SP_Regen, StatName::Agility, SP_REG_PER_LEVEL},
      {StatName::Damage, StatName::ClassSpecificAttribute, ATTACK_PER_LEVEL},
      {StatName::Magic_Damage, StatName::Intellect, MAGIC_ATTACK_PER_LEVEL},
      {StatName::Armor, StatName::Agility, ARMOR_PER_LEVEL},
      {StatName::Magic_Armor, StatName::Intellect, MAGIC_ARMOR_PER_LEVEL},
      {StatName::Stun_Chance, StatName::Strength, STUN_PER_LEVEL},
      {StatName::Evasion_Chance, StatName::Agility, EVASION_PER_LEVEL},
      {StatName::Critical_Chance, StatName::Agility, CRITICAL_PER_LEVEL},
  };
  StatsData table;
  for (const Row& row : kRows) {
    ::StatData data;
    data.StatName = std::string(EnumName(row.governing));
    data.GoverningStat = static_cast<uint8_t>(row.governing);
    data.PerAttribute = row.perAttribute;
    table.StatData.Add(std::to_string(static_cast<int32_t>(row.stat)), data);
  }
  return table;
}

namespace {

// A pass also means std::stoi gets plain digits later, so it can neither throw nor return a
// negative number.
bool IsNameCode(const std::string& code) {
  if (code.size() != 6) return false;
  return std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The list for the language, else the English one; null when neither exists.
using LanguageStringMap = platform::Dictionary<std::string, StringData>;

const std::vector<std::string>* ListFor(const LanguageStringMap& lists, const std::string& language) {
  // A list that exists but is empty is still returned, without falling back to English; Pick then
  // yields an empty string.
  if (const StringData* data = lists.Find(language)) return &data->Values;
  if (const StringData* data = lists.Find("ENG")) return &data->Values;
  return nullptr;
}

std::string Pick(const LanguageStringMap* lists, const std::string& language, int32_t number) {
  if (!lists) return {};
  const std::vector<std::string>* values = ListFor(*lists, language);
  if (!values || values->empty()) return {};
  // Numbers wrap around the list: 12 with five names takes index 2. The emptiness check above
  // keeps the modulo from dividing by zero.
  return (*values)[static_cast<size_t>(number) % values->size()];
}

}  // namespace

std::string CharacterSpecs::GetVarrinName(const std::string& code, int32_t sex) {
  // Only a code of exactly six digits is read as one; names typed by players ("123", "-12345")
  // stay as they are instead of being cut apart.
  if (!IsNameCode(code)) return code;
  // Read in base ten despite a leading zero, so "012" is 12.
  const int32_t first = std::stoi(code.substr(0, 3));
  const int32_t second = std::stoi(code.substr(3, 3));
  const VarrinNameData* names = TitleData::GetVarrinNameData();
  const std::string language = TitleData::LanguageCode();
  std::string firstName, title;
  if (names) {
    firstName = Pick(sex == 0 ? &names->Male : &names->Female, language, first);
    title = Pick(&names->Title, language, second);
  }
  // The space is added even when a part is empty, so a code without any title data becomes " ".
  return firstName + " " + title;
}

