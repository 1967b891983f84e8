/*
 * Picks the targets of one spell for a computer-played unit and rates how urgent the cast is.
 * FindBestTarget gets the possible targets from the Workspace, then takes the whole set or one
 * unit by a rule for the spell's action, and lets the rating of the spell's effects raise the
 * priority and replace the target. The Workspace shares target lists between spells weighed in the
 * same decision, so Begin must be called before a new decision once units or their states have
 * changed. Choices use random rolls, so the same field can give different answers.
 */
#include "arena/server/battle/TargetFinder.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <fmt/format.h>

#include "arena/rules/TitleDataSource.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/UnitInstance.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {

using P = BattleSpellPriority;

// Compares the numeric values of the enum, so its members must stay in rising order of urgency.
P Max(P a, P b) { return static_cast<int32_t>(a) >= static_cast<int32_t>(b) ? a : b; }

// Nulls are skipped and an empty list gives null. With a strict comparison such as < or >, the
// first of several equal units wins.
template <class Value, class Better>
UnitInstance* Select(const std::vector<UnitInstance*>& units, Value value, Better better) {
  UnitInstance* chosen = nullptr;
  for (UnitInstance* unit : units) {
    if (!unit) continue;
    if (!chosen || better(value(unit), value(chosen))) chosen = unit;
  }
  return chosen;
}

UnitInstance* Lowest(const std::vector<UnitInstance*>& units, float (*value)(const UnitInstance*)) {
  return Select(units, value, [](float a, float b) { return a < b; });
}
UnitInstance* Highest(const std::vector<UnitInstance*>& units, float (*value)(const UnitInstance*)) {
  return Select(units, value, [](float a, float b) { return a > b; });
}

// Kinds of target that leave nothing to choose: the spell takes the full list.
bool IsWholeSet(SpellTarget kind) {
  return kind == SpellTarget::Self || kind == SpellTarget::Allies_All || kind == SpellTarget::Enemies_All ||
         kind == SpellTarget::All;
}

}  // namespace

// Makes earlier lists stale by raising one counter instead of clearing them, so their storage is
// reused. The value 0 means not made, which is why the count skips it when it wraps.
void TargetFinder::Workspace::Begin() {
  if (++_decision == 0) {
    // Wrapped: no list may look made for the new count.
    for (auto& kind : _kinds) kind[0].made = kind[1].made = 0;
    _decision = 1;
  }
  _caster = nullptr;
}

// In line: every spell weighed asks for its list, most often one already made.
[[gnu::always_inline]] inline const std::vector<UnitInstance*>& TargetFinder::Workspace::PossibleTargets(const BattleSpell& spell,
                                                                                                      bool& mustIncludeAll) {
  // Set on every path, so a caller never sees the value of the spell weighed before.
  mustIncludeAll = false;
  UnitInstance* unit = spell.UnitInstance;
  // Without a caster or room the list is empty, and FindBestTarget answers false.
  if (!unit || !unit->BattleInstance) {
    _other.clear();
    return _other;
  }
  if (unit != _caster) {
    // Another caster after Begin: its first list begins the decision; an unset caster has none.
    if (_caster) Begin();
    _caster = unit;
    // Weighing changes no effect: the caster is read once for the decision.
    _confused = unit->IsConfused();
  }
  // Rolled anew for every spell, so a confused caster may see swapped sides for one spell and not
  // for the next. A caster that is not confused draws no random number here.
  const bool flipped = _confused && GameSpecs::IsSuccess(70);
  const auto kindIndex = static_cast<size_t>(spell.TargetType());
  // A kind outside the table is collected each time into the shared spare list, which the next
  // such call overwrites.
  if (kindIndex >= kKinds) {
    unit->BattleInstance->CollectPossibleTargets(unit, spell.TargetType(), flipped, mustIncludeAll, _other);
    return _other;
  }
  // Plain and swapped lists are kept apart, so a changed roll does not return the wrong side.
  Kind& kind = _kinds[kindIndex][flipped ? 1 : 0];
  if (kind.made != _decision) {
    if (spell.TargetType() == SpellTarget::Self) {
      // The caster alone, whatever the sides: no walk over the field.
      kind.units.resize(1);
      kind.units[0] = unit;
      kind.mustIncludeAll = true;
    } else {
      unit->BattleInstance->CollectPossibleTargets(unit, spell.TargetType(), flipped, kind.mustIncludeAll, kind.units);
    }
    kind.made = _decision;
  }
  mustIncludeAll = kind.mustIncludeAll;
  return kind.units;
}

// For a single question: the workspace is made and dropped here, so no list is shared with other
// calls. An empty optional means there was no possible target.
std::optional<std::vector<UnitInstance*>> TargetFinder::FindBestTarget(BattleSpell& spell, BattleSpellPriority& priority,
                                                                        float& damageOutput) {
  Workspace workspace;
  std::vector<UnitInstance*> targets;
  if (!FindBestTarget(spell, priority, damageOutput, targets, workspace)) return std::nullopt;
  return targets;
}

// False means there was no possible target at all. True does not promise an entry in targets: a
// spell with no damage and no effect worth casting can leave it empty, with priority Low. The
// outputs are reset first, so nothing from an earlier call remains.
bool TargetFinder::FindBestTarget(BattleSpell& spell, BattleSpellPriority& priority, float& damageOutput,
                                  std::vector<UnitInstance*>& targets, Workspace& workspace) {
  priority = P::Low;
  P cost = P::Low;
  damageOutput = 0;
  targets.clear();
  bool mustIncludeAll = false;
  const std::vector<UnitInstance*>& possible = workspace.PossibleTargets(spell, mustIncludeAll);
  if (possible.empty()) return false;
  // A list was made: the spell has its caster, read by the workspace.
  UnitInstance* caster = spell.UnitInstance;
  // A confused caster takes any unit from the list when there is a choice. Priority stays Low and
  // damage 0, as nothing is weighed.
  if (!mustIncludeAll && workspace._confused) {
    targets.push_back(possible[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(possible.size())))]);
    return true;
  }

  const ActionEventName action = spell.ActionName();
  P effect = P::Low;
  UnitInstance* candidate = nullptr;
  if (IsWholeSet(spell.TargetType())) {
    // Defend stays at Low and skips the effect rating below, even if the spell has an effect.
    if (action == ActionEventName::Defend) {
    } else if (action == ActionEventName::RechargeStamina) {
      // Worth High only below 65 %: a ratio of 0.6 gives High, 0.65 leaves Low.
      if (caster && caster->SpRatio < 0.65f) priority = P::High;
    } else if (action == ActionEventName::RechargeMana) {
      if (caster && caster->MpRatio < 0.65f) priority = P::High;
    } else {
      // Most spells carry no effect: they earn nothing here.
      if (spell.HasEffect()) effect = EffectPriority(&spell, possible, true, candidate, workspace._lacking);
    }
    // Most whole sets weighed are the caster alone: no copy call for one entry.
    if (possible.size() == 1) targets.push_back(possible.front());
    else targets.assign(possible.begin(), possible.end());
  } else {
    UnitInstance* chosen = nullptr;
    switch (action) {
      case ActionEventName::DevineProtection:
        // The unit is picked by HP points, but its urgency comes from its ratio. Between 50 of 400
        // HP and 40 of 50 HP the second is chosen, and its ratio of 0.8 leaves the priority at
        // Low.
        chosen = GetLowestHPTarget(possible);
        if (chosen && chosen->HpRatio < 0.15f) priority = P::Highest;
        else if (chosen && chosen->HpRatio < 0.25f) priority = P::High;
        break;
      case ActionEventName::MagicShield:
        // Goes by HPBase, not current HP, and leaves the priority at Low.
        chosen = GetLowestHPBaseTarget(possible);
        break;
      case ActionEventName::Etheral:
        chosen = GetHighestAttackTarget(possible);
        priority = P::High;
        break;
      case ActionEventName::ManaSteal:
        // The target is the unit with the most mana, but the urgency depends on how little the
        // caster has. StaminaSteal works the same way.
        chosen = GetHighestMPTarget(possible);
        if (caster && caster->MpRatio < 0.65f) priority = P::High;
        break;
      case ActionEventName::StaminaSteal:
        chosen = GetHighestSPTarget(possible);
        if (caster && caster->SpRatio < 0.65f) priority = P::High;
        break;
      case ActionEventName::HealthSteal:
        // A caster under 70 % HP goes for the unit with the fewest HP at High; a healthier one
        // weighs the spell like ordinary damage.
        if (caster && caster->HpRatio < 0.7f) {
          chosen = GetLowestHPTarget(possible);
          priority = P::High;
        } else {
          chosen = MostCostEffectiveTarget(spell, possible, cost, damageOutput, workspace._candidates);
        }
        break;
      default:
        chosen = MostCostEffectiveTarget(spell, possible, cost, damageOutput, workspace._candidates);
        // Runs after the cost weighing and overrides its pick, so an enemy summon is chosen
        // whatever the spell's damage.
        if (action == ActionEventName::Cure)
          if (UnitInstance* summon = GetEnemySummon(possible, caster)) {
            chosen = summon;
            priority = P::Highest;
          }
        if (spell.HasEffect()) effect = EffectPriority(&spell, possible, false, candidate, workspace._lacking);
        break;
    }
    if (chosen) targets.push_back(chosen);
  }
  // Merged before the effect is compared, so an effect must beat both the action's own priority
  // and the cost. At Normal against Normal the target stays; an effect at High puts its candidate
  // there instead.
  priority = Max(priority, cost);
  if (static_cast<int32_t>(effect) > static_cast<int32_t>(priority)) {
    priority = effect;
    // The target is exchanged only where a choice exists; otherwise just the priority rises.
    if (!mustIncludeAll && candidate) targets.assign(1, candidate);
  }
  // Drops any estimate made while choosing: the result is a total for two or more targets and 0
  // for fewer.
  damageOutput = 0;
  if (targets.size() < 2 || !caster) return true;
  for (UnitInstance* target : targets) {
    const float roll = spell.Damage();
    // A negative Damage() stands for healing.
    const bool healing = spell.Damage() < 0;
    damageOutput += target->ComputeDamageDealt(caster, roll, spell.SpellDamageType(), action, healing);
  }
  return true;
}

// Entry for callers without a workspace; the scratch list lives for this call.
BattleSpellPriority TargetFinder::GetEffectPriority(BattleSpell* spell, const std::vector<UnitInstance*>& units, bool group,
                                                    UnitInstance*& candidate) {
  std::vector<UnitInstance*> lacking;
  return EffectPriority(spell, units, group, candidate, lacking);
}

// Averages, over all pairs of effect and unit, C / 100 for the pairs where the unit lacks the
// effect. One effect with C 100 and two units, one of them lacking it, gives 1 / 2 = 0.5, which is
// High for two units. A single unit and C 60 give 0.6 and Normal. An effect without a definition
// adds nothing but still counts in the pairs, which lowers the ratio.
BattleSpellPriority TargetFinder::EffectPriority(BattleSpell* spell, const std::vector<UnitInstance*>& units, bool group,
                                                 UnitInstance*& candidate, std::vector<UnitInstance*>& lacking) {
  candidate = nullptr;
  // Also keeps the division below from meeting zero units.
  if (!spell || units.empty() || !spell->HasEffect()) return P::Low;
  const std::vector<ItemEffect>& effects = spell->Effects().Effects;
  const float pairs = static_cast<float>(effects.size() * units.size());
  float sum = 0;
  bool transforming = false;
  // One effect outside a group: the units lacking it are the candidates, found in the same pass.
  const bool pickLacking = !group && effects.size() == 1;
  bool lackingMade = false;
  lacking.clear();
  for (const ItemEffect& effect : effects) {
    const EffectData* definition = TitleData::GetEffectData(effect.N);
    if (!definition) {
      if (platform::Log::IsDebugBuild())
        platform::Log::Debug(fmt::format("<color=red>EFFECT NOT FOUND: </color>{}", EnumName(static_cast<EffectName>(effect.N))));
      continue;
    }
    for (UnitInstance* unit : units)
      if (!unit->HasEffect(static_cast<EffectName>(effect.N))) {
        sum += effect.C / 100;
        if (pickLacking) lacking.push_back(unit);
      }
    lackingMade = true;
    if (static_cast<EffectType>(definition->effectType) == EffectType::Transformation) transforming = true;
  }
  // A group spell reaches every unit, so candidate stays null for it.
  if (!group) {
    if (pickLacking) {
      // Reached when the one effect has no definition and the loop above skipped it.
      if (!lackingMade)
        for (UnitInstance* unit : units)
          if (!unit->HasEffect(static_cast<EffectName>(effects.front().N))) lacking.push_back(unit);
      // Every unit already has the effect. This comes before the transformation rule, so even a
      // transformation is Low here.
      if (lacking.empty()) return P::Low;
      candidate = lacking[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(lacking.size())))];
    } else {
      // With several effects the pick is random among all units, whether or not they have some of
      // them.
      candidate = units[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(units.size())))];
    }
  }
  const float ratio = sum / pairs;
  P result = P::Low;
  if (ratio >= 1) result = P::High;
  else if (ratio >= 0.5f) result = units.size() < 2 ? P::Normal : P::High;
  // A transformation is High whatever the ratio.
  return transforming ? P::High : result;
}

UnitInstance* TargetFinder::GetMostCostEffectiveTarget(BattleSpell& spell, const std::vector<UnitInstance*>& units,
                                                       BattleSpellPriority& priority, float& damageOutput) {
  std::vector<TargetUnitInstance> candidates;
  return MostCostEffectiveTarget(spell, units, priority, damageOutput, candidates);
}

// Estimates the spell on each unit and picks one by weighted chance. A killing blow, or a heal for
// a unit at or below 25 % HP, ends the search at once with Highest, so the first such unit in list
// order is taken. Otherwise priority is Normal.
UnitInstance* TargetFinder::MostCostEffectiveTarget(BattleSpell& spell, const std::vector<UnitInstance*>& units,
                                                    BattleSpellPriority& priority, float& damageOutput,
                                                    std::vector<TargetUnitInstance>& candidates) {
  priority = P::Normal;
  damageOutput = 0;
  UnitInstance* caster = spell.UnitInstance;
  const ActionEventName action = spell.ActionName();
  // Read once, so every unit is compared on the same amount.
  const float roll = spell.Damage();
  // Filled from the front: the buffer only grows, and no entry is pushed.
  if (candidates.size() < units.size()) candidates.resize(units.size());
  // Counts the entries written in this call; the reused buffer may hold older ones beyond it.
  size_t count = 0;
  if (roll > 0) {
    for (UnitInstance* unit : units) {
      const float damage = unit->ComputeDamageDealt(caster, roll, spell.SpellDamageType(), action, false);
      // Damage equal to the remaining HP already counts as a kill.
      if (damage >= unit->HP() || (action == ActionEventName::Cure && unit->IsSummon)) {
        priority = P::Highest;
        return unit;
      }
      // A summon's estimate is weighed at 80 %: 50 counts as 40.
      candidates[count++] = {unit, std::fabs(unit->IsSummon ? damage * 0.8f : damage)};
    }
  } else if (roll < 0) {
    for (UnitInstance* unit : units) {
      // Illusions are never healed, and so are not among the entries sorted below.
      if (unit->IsIllusion) continue;
      if (unit->HpRatio <= 0.25f) {
        priority = P::Highest;
        return unit;
      }
      const float healing = unit->ComputeDamageDealt(caster, roll, spell.SpellDamageType(), action, true);
      // The sign is dropped for sorting: an estimate of -30 counts as 30, or as 3 for a summon.
      candidates[count++] = {unit, std::fabs(unit->IsSummon ? healing * 0.1f : healing)};
    }
  } else {
    // A spell with no damage or healing has nothing to compare; its target can then come from its
    // effect.
    priority = P::Low;
    return nullptr;
  }
  const std::span<TargetUnitInstance> sorted(candidates.data(), count);
  // Ascending, so the smallest value stands in front. Being stable, it keeps equal values in list
  // order.
  StableSortSmall(sorted, [](const TargetUnitInstance& a, const TargetUnitInstance& b) { return a.PriorityValue < b.PriorityValue; });
  // The front of the list is favoured: 60 % of two, 80 % of three, 90 % of four or more.
  switch (count) {
    // Happens with an empty list, or when a heal meets nothing but illusions.
    case 0: return nullptr;
    case 1: return sorted[0].UnitInstance;
    case 2: return sorted[GameSpecs::IsSuccess(60) ? 0 : 1].UnitInstance;
    case 3:
      if (GameSpecs::IsSuccess(80)) return sorted[0].UnitInstance;
      // Rolls on the remaining 20 %: 12 % overall for the second and 8 % for the third.
      return sorted[GameSpecs::IsSuccess(60) ? 1 : 2].UnitInstance;
    default:
      // Overall 90 %, 7.5 %, 1.25 % and 1.25 %. From the fifth entry on, none is chosen.
      if (GameSpecs::IsSuccess(90)) return sorted[0].UnitInstance;
      if (GameSpecs::IsSuccess(75)) return sorted[1].UnitInstance;
      return sorted[GameSpecs::IsSuccess(50) ? 2 : 3].UnitInstance;
  }
}

// This and the getters below compare absolute points, not ratios, so a unit with a small maximum
// can count as lowest while its bar is full.
UnitInstance* TargetFinder::GetLowestHPTarget(const std::vector<UnitInstance*>& u) { return Lowest(u, [](const UnitInstance* x) { return x->HP(); }); }
UnitInstance* TargetFinder::GetHighestHPTarget(const std::vector<UnitInstance*>& u) { return Highest(u, [](const UnitInstance* x) { return x->HP(); }); }
UnitInstance* TargetFinder::GetLowestMPTarget(const std::vector<UnitInstance*>& u) { return Lowest(u, [](const UnitInstance* x) { return x->MP(); }); }
UnitInstance* TargetFinder::GetHighestMPTarget(const std::vector<UnitInstance*>& u) { return Highest(u, [](const UnitInstance* x) { return x->MP(); }); }
UnitInstance* TargetFinder::GetLowestSPTarget(const std::vector<UnitInstance*>& u) { return Lowest(u, [](const UnitInstance* x) { return x->SP(); }); }
UnitInstance* TargetFinder::GetHighestSPTarget(const std::vector<UnitInstance*>& u) { return Highest(u, [](const UnitInstance* x) { return x->SP(); }); }
UnitInstance* TargetFinder::GetLowestHPBaseTarget(const std::vector<UnitInstance*>& u) { return Lowest(u, [](const UnitInstance* x) { return x->HPBase; }); }
UnitInstance* TargetFinder::GetHighestHPBaseTarget(const std::vector<UnitInstance*>& u) { return Highest(u, [](const UnitInstance* x) { return x->HPBase; }); }
UnitInstance* TargetFinder::GetLowestAttackTarget(const std::vector<UnitInstance*>& u) { return Lowest(u, [](const UnitInstance* x) { return x->Attack(); }); }
UnitInstance* TargetFinder::GetHighestAttackTarget(const std::vector<UnitInstance*>& u) { return Highest(u, [](const UnitInstance* x) { return x->Attack(); }); }
UnitInstance* TargetFinder::GetWeakestArmor(const std::vector<UnitInstance*>& u) { return Lowest(u, [](const UnitInstance* x) { return x->Armor(); }); }
UnitInstance* TargetFinder::GetHighestArmor(const std::vector<UnitInstance*>& u) { return Highest(u, [](const UnitInstance* x) { return x->Armor(); }); }

// The last matching summon in the list wins. A null caster has no enemies here, so the answer is
// null.
UnitInstance* TargetFinder::GetEnemySummon(const std::vector<UnitInstance*>& units, const UnitInstance* caster) {
  UnitInstance* found = nullptr;
  for (UnitInstance* unit : units)
    if (unit && caster && unit->TeamId() != caster->TeamId() && unit->IsSummon) found = unit;
  return found;
}

}  // namespace arena::server
