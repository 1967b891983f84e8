#pragma once
// How a computer-controlled unit weighs one of its spells: whom it would be cast at, how urgent
// casting it is, and how much damage it would deal in all. Keeps no state of its own beyond a
// caller's workspace; every spell read rolls its damage afresh from the shared random source.
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "arena/rules/EffectEnums.h"

namespace arena::server {

class BattleSpell;
class UnitInstance;

// Larger is more urgent.
enum class BattleSpellPriority : int32_t { Low = 0, Normal = 1, High = 2, Highest = 3, Size = 4 };

// std::stable_sort's order (a stable order is unique) without its buffer: the lists sorted at every
// decision hold a handful of entries.
template <class Items, class Less>
void StableSortSmall(Items&& items, Less less) {
  using T = std::remove_reference_t<decltype(items[0])>;
  for (size_t i = 1; i < items.size(); ++i) {
    if (!less(items[i], items[i - 1])) continue;
    T moving = std::move(items[i]);
    size_t j = i;
    for (; j > 0 && less(moving, items[j - 1]); --j) items[j] = std::move(items[j - 1]);
    items[j] = std::move(moving);
  }
}

class TargetFinder {
 public:
  struct TargetUnitInstance {
    server::UnitInstance* UnitInstance = nullptr;
    float PriorityValue = 0;
  };

  // What one decision's weighing reads and fills. Weighing changes nothing on the field, so the
  // possible targets of a kind of spell are the same for every spell of the decision: each list
  // is made once, at the first spell of its kind after Begin. The lists keep their room from one
  // decision to the next.
  class Workspace {
   public:
    // A new decision: every list is made again when next asked for.
    void Begin();
    // The spell's possible targets, as BattleSpell::CollectPossibleTargets gives them (with its
    // draw for a confused caster); valid until the next call.
    const std::vector<UnitInstance*>& PossibleTargets(const BattleSpell& spell, bool& mustIncludeAll);

   private:
    friend class TargetFinder;
    static constexpr size_t kKinds = static_cast<size_t>(SpellTarget::EnumLength);
    struct Kind {
      // The decision the list was made for; 0 for none.
      uint32_t made = 0;
      bool mustIncludeAll = false;
      std::vector<UnitInstance*> units;
    };
    // By target kind, then whether confusion flipped the sides.
    Kind _kinds[kKinds][2];
    const UnitInstance* _caster = nullptr;
    // Whether _caster is confused.
    bool _confused = false;
    // Counts the decisions, so a new one drops every list without a walk over them.
    uint32_t _decision = 1;
    std::vector<UnitInstance*> _other, _lacking;
    std::vector<TargetUnitInstance> _candidates;
  };

  // None when the spell has no possible target.
  static std::optional<std::vector<UnitInstance*>> FindBestTarget(BattleSpell& spell, BattleSpellPriority& priority,
                                                                  float& damageOutput);
  // The same into the caller's list (emptied first); false for none.
  static bool FindBestTarget(BattleSpell& spell, BattleSpellPriority& priority, float& damageOutput,
                             std::vector<UnitInstance*>& targets, Workspace& workspace);
  // The priority the spell's effects earn over the units; outside a group one candidate is named.
  static BattleSpellPriority GetEffectPriority(BattleSpell* spell, const std::vector<UnitInstance*>& units, bool group,
                                               UnitInstance*& candidate);
  static UnitInstance* GetMostCostEffectiveTarget(BattleSpell& spell, const std::vector<UnitInstance*>& units,
                                                  BattleSpellPriority& priority, float& damageOutput);

  // Each keeps the first unit and replaces it only by a strictly smaller (larger) value; none for
  // an empty list.
  static UnitInstance* GetLowestHPTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetHighestHPTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetLowestMPTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetHighestMPTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetLowestSPTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetHighestSPTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetLowestHPBaseTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetHighestHPBaseTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetLowestAttackTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetHighestAttackTarget(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetWeakestArmor(const std::vector<UnitInstance*>& units);
  static UnitInstance* GetHighestArmor(const std::vector<UnitInstance*>& units);
  // The last summon in list order that is not on the caster's team.
  static UnitInstance* GetEnemySummon(const std::vector<UnitInstance*>& units, const UnitInstance* caster);

 private:
  static BattleSpellPriority EffectPriority(BattleSpell* spell, const std::vector<UnitInstance*>& units, bool group,
                                            UnitInstance*& candidate, std::vector<UnitInstance*>& lacking);
  static UnitInstance* MostCostEffectiveTarget(BattleSpell& spell, const std::vector<UnitInstance*>& units,
                                               BattleSpellPriority& priority, float& damageOutput,
                                               std::vector<TargetUnitInstance>& candidates);
};

}  // namespace arena::server
