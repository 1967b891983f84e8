/*
 * Answers class questions from switch tables and literal lists and stores nothing between calls.
 * GetRandomClassType chains those tables: it picks a first-tier class, then one of the pair from
 * Get_Second_Tier, and gathers abilities through Get_Class_Abilities, drawing from the shared
 * random generator. A class stat is likewise reached in two steps, from class to category to stat.
 * GameClasses does plain index arithmetic and uses none of the tables.
 */
#include "arena/rules/ClassInfo.h"

#include <algorithm>
#include <limits>

#include "arena/rules/CharacterSpecs.h"
#include "platform/base/Random.h"

using A = ActionEventName;
using C = ClassType;

bool ClassInfo::IsWarrior(ClassType c) { return c == C::Warrior || c == C::Knight || c == C::Paladin; }

// Whatever IsWarrior does not name is penalised, Unassigned included.
bool ClassInfo::HasShieldPenalty(ClassType c) { return !IsWarrior(c); }

ClassType ClassInfo::GetUnitClass(UnitNameType) { return C::Warrior; }

int32_t ClassInfo::ClassOrderId(ClassType c) {
  switch (c) {
    case C::Warrior: return 0;
    case C::Rogue: return 1;
    case C::Mage: return 2;
    case C::Barbarian: return 3;
    case C::Hunter: return 4;
    case C::Shaman: return 5;
    // Classes sharing this number compare equal, so sorting by it leaves their order among
    // themselves open.
    default: return std::numeric_limits<int32_t>::max();
  }
}

std::vector<ActionEventName> ClassInfo::Get_Base_Abilities() { return {A::Attack, A::Defend, A::Recover}; }

// Not a union of Get_Class_Abilities: PowerScream, MagicMissile, Totem, DemonForm and Multi_Shot
// are left out, so Get_Learnables keeps them.
std::vector<ActionEventName> ClassInfo::ClassSpecificSpells() {
  return {A::Shout,      A::Strong_Attack, A::Protect,      A::Berserk, A::Taunt,
          A::SmokeBomb,  A::Illusion,      A::Rogue,        A::Arrow,   A::Beast_Call,
          A::RechargeMana, A::Refresh,     A::BloodPrice,   A::DevineProtection, A::Holy_Strength};
}

std::vector<ActionEventName> ClassInfo::Get_Learnables(std::vector<ActionEventName>* abilities) {
  if (!abilities) return {};
  const std::vector<ActionEventName> base = Get_Base_Abilities();
  const std::vector<ActionEventName> specific = ClassSpecificSpells();
  auto excluded = [&](ActionEventName a) {
    return std::find(base.begin(), base.end(), a) != base.end() ||
           std::find(specific.begin(), specific.end(), a) != specific.end();
  };
  // Walks from the back because an erase then shifts only entries already checked. For Attack,
  // MagicMissile, Shout, Totem it removes index 2, then index 0, leaving MagicMissile and Totem.
  for (size_t i = abilities->size(); i-- > 0;)
    if (excluded((*abilities)[i])) abilities->erase(abilities->begin() + static_cast<std::ptrdiff_t>(i));
  return *abilities;
}

std::vector<ActionEventName> ClassInfo::Get_Class_Abilities(ClassType c) {
  switch (c) {
    case C::Warrior: return {A::Shout};
    case C::Knight: return {A::Strong_Attack};
    case C::Paladin: return {A::Protect, A::Holy_Strength};
    case C::Barbarian: return {A::PowerScream};
    case C::Berserker: return {A::Berserk};
    case C::WarLord: return {A::Taunt};
    case C::Mage: return {A::RechargeMana, A::MagicMissile};
    case C::Wizard: return {A::Refresh};
    case C::BloodMage: return {A::BloodPrice};
    case C::Shaman: return {A::Totem, A::MagicMissile};
    case C::Warlock: return {A::DemonForm};
    case C::Priest: return {A::DevineProtection};
    case C::Rogue: return {A::SmokeBomb};
    case C::Assassin: return {A::Rogue};
    case C::Ninja: return {A::Illusion};
    case C::Hunter: return {A::Arrow};
    case C::BeastMaster: return {A::Beast_Call};
    case C::Ranger: return {A::Multi_Shot};
    default: return {};
  }
}

std::optional<std::string> ClassInfo::UnlockableClassItemId(ClassType c) {
  switch (c) {
    case C::Barbarian: return "424";
    case C::Hunter: return "425";
    case C::Shaman: return "426";
    default: return std::nullopt;
  }
}

// The order within a pair matters: GetRandomClassType uses its draw as an index here, so swapping
// two entries changes what a given seed produces.
std::vector<ClassType> ClassInfo::Get_Second_Tier(ClassType c) {
  switch (c) {
    case C::Warrior: return {C::Knight, C::Paladin};
    case C::Barbarian: return {C::Berserker, C::WarLord};
    case C::Mage: return {C::Wizard, C::BloodMage};
    case C::Shaman: return {C::Warlock, C::Priest};
    case C::Rogue: return {C::Ninja, C::Assassin};
    case C::Hunter: return {C::Ranger, C::BeastMaster};
    default: return {};
  }
}

// Derived from the pair table, so a class added there must also join Get_First_Tier before it can
// be drawn at random.
bool ClassInfo::IsFirstTier(ClassType c) { return !Get_Second_Tier(c).empty(); }

std::vector<ClassType> ClassInfo::Get_First_Tier() {
  return {C::Warrior, C::Barbarian, C::Rogue, C::Hunter, C::Mage, C::Shaman};
}

std::vector<ClassType> ClassInfo::GetRandomClassType(int32_t level, std::vector<ActionEventName>& abilities) {
  std::vector<ClassType> classes;
  abilities.clear();
  const std::vector<ClassType> firstTier = Get_First_Tier();
  const ClassType first = firstTier[static_cast<size_t>(
      platform::Random::Range(0, static_cast<int32_t>(firstTier.size())))];
  for (ActionEventName a : Get_Class_Abilities(first)) abilities.push_back(a);
  classes.push_back(first);
  if (level < CharacterSpecs::SECOND_TIER_LEVEL) return classes;
  const std::vector<ClassType> secondTier = Get_Second_Tier(first);
  // Indexing needs a non-empty pair, which holds because each class in Get_First_Tier has a case
  // in Get_Second_Tier.
  const ClassType second = secondTier[static_cast<size_t>(
      platform::Random::Range(0, static_cast<int32_t>(secondTier.size())))];
  for (ActionEventName a : Get_Class_Abilities(second)) abilities.push_back(a);
  classes.push_back(second);
  return classes;
}

// Works on the enum's numbers, so renumbering or inserting a class can move it to another
// category. Number 6 is strength, 7 intellect, 14 agility, while 0 and 20 give Null.
ClassCategory ClassInfo::GetClassCategory(ClassType c) {
  const int32_t n = static_cast<int32_t>(c);
  if (n >= 1 && n <= 6) return ClassCategory::Strength_Based;
  if (n >= 7 && n <= 13) return ClassCategory::Intellect_Based;
  if (n >= 14 && n <= 19) return ClassCategory::Agility_Base;
  return ClassCategory::Null;
}

StatName ClassInfo::GetClassStat(ClassCategory category) {
  switch (category) {
    case ClassCategory::Intellect_Based: return StatName::Intellect;
    case ClassCategory::Agility_Base: return StatName::Agility;
    // Null ends here too, so a class without a category still gets Strength.
    default: return StatName::Strength;
  }
}

// With length 5, index 4 steps to 5, which is past the last index, and wraps to 0. The length must
// be at least 1 for the result to be a valid index.
int32_t GameClasses::GetNext(int32_t index, int32_t length) {
  const int32_t next = index + 1;
  return next > length - 1 ? 0 : next;
}

int32_t GameClasses::GetPrevious(int32_t index, int32_t length) {
  const int32_t previous = index - 1;
  return previous < 0 ? length - 1 : previous;
}
