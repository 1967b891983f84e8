#pragma once
// The rule book of fighter classes: the class tree, categories, abilities, display order, shield
// penalty, the two-large-weapons rule, unlock items and the random class of generated fighters.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/ActionEventName.h"
#include "foundation/records/ClassType.h"
#include "foundation/records/StatName.h"
#include "foundation/records/UnitNameType.h"

class ClassInfo {
 public:
  static bool IsWarrior(ClassType classType);
  static bool HasShieldPenalty(ClassType classType);
  static bool CanWearTwoLargeWeapons(ClassType c) {
    return c == ClassType::Barbarian || c == ClassType::Berserker || c == ClassType::WarLord;
  }
  static bool IsBarbarian(ClassType classType) { return CanWearTwoLargeWeapons(classType); }
  static ClassType GetUnitClass(UnitNameType kind);
  // Display order of the first-tier classes; the largest 32-bit integer for every other class.
  static int32_t ClassOrderId(ClassType classType);
  static std::vector<ActionEventName> Get_Base_Abilities();
  static std::vector<ActionEventName> ClassSpecificSpells();
  // Removes every base ability and class-specific spell from the list itself and returns it.
  static std::vector<ActionEventName> Get_Learnables(std::vector<ActionEventName>* abilities);
  static std::vector<ActionEventName> Get_Learnables(std::vector<ActionEventName> abilities) {
    return Get_Learnables(&abilities);
  }
  static std::vector<ActionEventName> Get_Class_Abilities(ClassType classType);
  static std::optional<std::string> UnlockableClassItemId(ClassType classType);
  static bool IsFirstTier(ClassType classType);
  static std::vector<ClassType> Get_Second_Tier(ClassType classType);
  static std::vector<ClassType> Get_First_Tier();

  // The entry for the second class when it is set and listed, else the one for the first class.
  // classOf reads an entry's class number (its character custom data's class_name).
  template <class Entry, class ClassOf>
  static const Entry* GetClass(ClassType first, ClassType second, const std::vector<Entry>& entries,
                               ClassOf classOf) {
    auto find = [&](ClassType wanted) -> const Entry* {
      for (const Entry& entry : entries)
        if (static_cast<int32_t>(classOf(entry)) == static_cast<int32_t>(wanted)) return &entry;
      return nullptr;
    };
    if (second != ClassType::Unassigned)
      if (const Entry* found = find(second)) return found;
    if (first == ClassType::Unassigned) return nullptr;
    return find(first);
  }

  // One first-tier class (one draw of 6), and from level 10 one of its two second-tier classes
  // (one more draw of 2); abilities gets the classes' abilities in that order.
  static std::vector<ClassType> GetRandomClassType(int32_t level, std::vector<ActionEventName>& abilities);
  static ClassCategory GetClassCategory(ClassType classType);
  static StatName GetClassStat(ClassCategory category);
  static StatName GetClassStat(ClassType classType) { return GetClassStat(GetClassCategory(classType)); }
};

// Wrap-around stepping through an array of classes on selection screens.
class GameClasses {
 public:
  static int32_t GetNext(int32_t index, int32_t length);
  static int32_t GetPrevious(int32_t index, int32_t length);
};
