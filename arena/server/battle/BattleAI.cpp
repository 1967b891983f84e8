/*
 * Makes a computer unit's decision: the spells it can cast are collected, weighed against possible
 * targets and reduced to one choice, which is then prepared on the unit or returned as a record.
 * Both ways go through Choose, which also triggers the dialog and sets the unit's targets. Choices
 * are pointers into buffers that the next decision overwrites, so they must be used up before
 * then. TurnActionCounter ties the decisions of one turn together: it limits further actions,
 * raises the chance to recover and must be reset by OnTurnFinish when the turn ends.
 */
#include "arena/server/battle/BattleAI.h"

#include <algorithm>
#include <span>
#include <utility>

#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/UnitInstance.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

// In line in both callers below.
[[gnu::always_inline]] inline void BattleAI::CastableSpell::WeighWith(server::UnitInstance* unit, server::BattleSpell* spell,
                                                                     TargetFinder::Workspace& workspace) {
  // Every field is set again because the slot may hold an option from an earlier decision. clear()
  // empties the target list but keeps its memory.
  Priority = BattleSpellPriority::Low;
  BattleSpell = spell;
  Targets.clear();
  DamageOutput = 0;
  UnitInstance = unit;
  IsCastable = true;
  if (!unit || !spell) {
    IsCastable = false;
    return;
  }
  const ActionEventName action = spell->ActionName();
  if (action == ActionEventName::Cure && unit->HasEffect(EffectName::Cure)) IsCastable = false;
  if (action == ActionEventName::Illusion && unit->HasEffect(EffectName::Illusion)) IsCastable = false;
  // One summon at a time: a unit on screen that names this one as its SummonerParent rules the
  // spell out.
  if (action == ActionEventName::Summon && unit->BattleInstance)
    for (const server::UnitInstance* other : unit->BattleInstance->OnScreen())
      if (other->SummonerParent == unit) IsCastable = false;
  // An ethereal unit drops a normal-damage spell nine times out of ten, rolled afresh for each
  // such spell. Spells with zero damage or another damage type skip the roll.
  if (IsCastable && unit->IsEthereal() && spell->SpellDamageType() == SpellDamageType::Normal && spell->Damage() != 0 &&
      GameSpecs::IsSuccess(90)) {
    IsCastable = false;
    return;
  }
  if (!IsCastable) return;
  // The target finder fills in priority, damage and targets through its reference arguments. A
  // spell that finds nobody to hit counts as not castable, even if the finder reported success.
  IsCastable = TargetFinder::FindBestTarget(*spell, Priority, DamageOutput, Targets, workspace);
  IsCastable = IsCastable && !Targets.empty();
  // The sign is dropped so that ranking compares sizes: an output of -40 counts for more than one
  // of 30 at equal priority.
  DamageOutput = std::abs(DamageOutput);
}

void BattleAI::CastableSpell::Weigh(server::UnitInstance* unit, server::BattleSpell* spell, TargetFinder::Workspace* workspace) {
  if (workspace) {
    WeighWith(unit, spell, *workspace);
  } else {
    TargetFinder::Workspace own;
    WeighWith(unit, spell, own);
  }
}

// Flattened: the target finder's steps run in line, in one loop over the decision's spells.
[[gnu::flatten]] size_t BattleAI::WeighEach(std::span<server::BattleSpell* const> spells, CastableSpell* slots) {
  size_t count = 0;
  for (server::BattleSpell* spell : spells) {
    // A rejected spell stays in its slot until the next one overwrites it. With A, B and C where B
    // is rejected, A takes slot 0, B is weighed in slot 1, C replaces it there and the count is 2.
    // The slots need room for every spell, since all of them may be kept.
    slots[count].WeighWith(UnitInstance, spell, _workspace);
    if (slots[count].IsCastable) ++count;
  }
  return count;
}

BattleAI::BattleAI(server::UnitInstance* unit, server::BattleInstance* room) : UnitInstance(unit), BattleInstance(room) {
  // Only kinds with a script of their own get this object, and its presence alone sends
  // PreferedSpell down the scripted path. A boss of a generic kind is weighed like other units.
  if (unit && !BossActionAI::IsGeneric(unit->UnitNameType)) BossActionAI = std::make_unique<server::BossActionAI>();
}

bool BattleAI::IsBoss() const { return UnitInstance && UnitInfo::IsBoss(UnitInstance->UnitNameType); }

void BattleAI::DoNextAction() {
  BattleController* controller = UnitInstance ? UnitInstance->BattleController : nullptr;
  if (!controller) return;
  const CastableSpell* choice = Choose();
  // PrepareAction reads only the action of a request it does not check.
  _request.CharacterId = UnitInstance->CharacterId;
  if (choice) _request.Name = static_cast<int32_t>(choice->BattleSpell->ActionName());
  // No choice means no action: the turn ends.
  if (!choice || !UnitInstance->PrepareAction(&_request, false)) {
    controller->FinishTurn();
    return;
  }
  // The event holds a plain pointer to the controller, so it must not run after the controller is
  // gone.
  controller->BattleEventManager.AddTimedEvent(
      BattleEventManager::Method{"DoNextEvent", [controller] { controller->DoNextEvent(); }}, time_to_wait);
}

// Flattened: the castability test runs in line for each of the unit's spells.
[[gnu::flatten]] size_t BattleAI::CollectAvailable(const std::vector<std::shared_ptr<server::BattleSpell>>& known,
                                                   server::BattleSpell** available) const {
  size_t count = 0;
  // Testing changes nothing: the unit is read once for all of its spells.
  const BattleSpell::Caster caster(*UnitInstance);
  // Writes without a bounds check and relies on Choose having sized the buffer to the number of
  // known spells. The order of the known spells is kept and later decides between equal options.
  for (const auto& spell : known)
    if (spell->SpellType() == SpellType::Impact && spell->CanBeCast_ThisTurn(caster)) available[count++] = spell.get();
  return count;
}

const BattleAI::CastableSpell* BattleAI::Choose() {
  if (!UnitInstance || UnitInstance->KnownSpells.empty()) return nullptr;
  const auto& known = UnitInstance->KnownSpells;
  // The buffer must grow before data() is taken, because a resize may move it.
  if (_available.size() < known.size()) _available.resize(known.size());
  BattleSpell** available = _available.data();
  const size_t count = CollectAvailable(known, available);
  if (count == 0) return nullptr;
  const CastableSpell* choice = PreferedSpell({available, count});
  if (!choice || !choice->BattleSpell) return nullptr;
  DetermineDialog(*choice);
  UnitInstance->SetTargets(&choice->Targets);
  return choice;
}

std::optional<BattleActionData> BattleAI::GetTurnAction() {
  // Asking for the action is a full decision: it can raise TurnActionCounter and make the unit
  // speak, so asking twice in a turn can give different answers. The target ids below rely on
  // Choose having set the targets.
  const CastableSpell* choice = Choose();
  if (!choice) return std::nullopt;
  BattleActionData action;
  action.CharacterId = UnitInstance->CharacterId;
  action.Name = static_cast<int32_t>(choice->BattleSpell->ActionName());
  action.Targets = UnitInstance->TargetIds();
  return action;
}

// Offers Recover alone. If the unit has none available the result is null, which makes
// DoNextAction end the turn.
const BattleAI::CastableSpell* BattleAI::RecoverChoice(std::span<BattleSpell* const> available) {
  for (BattleSpell* spell : available)
    if (spell->ActionName() == ActionEventName::Recover) {
      WeighEach({&spell, 1}, &_single);
      return &_single;
    }
  return nullptr;
}

const BattleAI::CastableSpell* BattleAI::GetPreferedSpellFromAvailableSpells(const std::vector<BattleSpell*>& available) {
  return PreferedSpell(available);
}

const BattleAI::CastableSpell* BattleAI::PreferedSpell(std::span<BattleSpell* const> available) {
  server::UnitInstance& unit = *UnitInstance;
  // Opens the shared workspace once per decision, before the first spell is weighed, since all
  // weighings below use it.
  _workspace.Begin();
  // A unit that cannot act is limited to Recover, and this exit does not count as an action. The
  // next line holds bosses to one free choice per turn in the same way.
  if (unit.IsAsleep() || unit.IsStunned() || unit.IsFrozen()) return RecoverChoice(available);
  if (IsBoss() && TurnActionCounter > 0) return RecoverChoice(available);
  if (BossActionAI) {
    // Counted before the script answers, so even an empty answer uses up the boss's choice for
    // this turn.
    ++TurnActionCounter;
    BattleSpell* spell = BossActionAI->GetBossAction(unit);
    if (!spell) return nullptr;
    WeighEach({&spell, 1}, &_single);
    return &_single;
  }
  if ((UnitInfo::IsCreature(unit.UnitNameType) || UnitInfo::IsGiantCreature(unit.UnitNameType)) && TurnActionCounter > 0) {
    const int32_t level = unit.Level();
    // After its first action a creature needs luck to go on: no chance below level 9, 15 percent
    // from 9, 25 from 15 and 40 from 20. Player-like units skip this test.
    const int32_t chance = level >= 20 ? 40 : level >= 15 ? 25 : level >= 9 ? 15 : 0;
    if (!GameSpecs::IsSuccess(chance)) return RecoverChoice(available);
    // The level test passed: the general choice counts it below.
  }
  ++TurnActionCounter;
  // The castable ones come first in _weighed; the slots after them keep their lists for later.
  if (_weighed.size() < available.size()) _weighed.resize(available.size());
  const size_t count = WeighEach(available, _weighed.data());
  const std::span<CastableSpell> kept(_weighed.data(), count);
  CastableSpell* attack = nullptr;
  for (CastableSpell& c : kept)
    if (c.BattleSpell->ActionName() == ActionEventName::Attack) attack = &c;
  // Read before the effect is removed, because the test further down still needs it. The taunt is
  // spent even when no Attack is castable; the unit then picks at random, as a confused one does.
  const bool taunted = unit.IsTaunted();
  if (taunted) {
    unit.RemoveEffect(EffectName::Taunt);
    if (attack) return attack;
  }
  if (taunted || unit.IsConfused()) {
    if (kept.empty()) return nullptr;
    return &kept[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(kept.size())))];
  }
  if (_ranked.size() < count) _ranked.resize(count);
  const std::span<CastableSpell*> ranked(_ranked.data(), count);
  for (size_t i = 0; i < count; ++i) ranked[i] = &kept[i];
  // Priority outweighs damage: an option with 10 damage leads one with 50 if its priority is
  // higher. Full ties keep the order of the known spells. Pointers are sorted rather than options,
  // so attack stays valid.
  StableSortSmall(ranked, [](const CastableSpell* a, const CastableSpell* b) {
    if (a->Priority != b->Priority) return a->Priority > b->Priority;
    return a->DamageOutput > b->DamageOutput;
  });
  CastableSpell* recover = nullptr;
  CastableSpell* defend = nullptr;
  for (CastableSpell* c : ranked) {
    if (!recover && c->BattleSpell->ActionName() == ActionEventName::Recover) recover = c;
    if (!defend && c->BattleSpell->ActionName() == ActionEventName::Defend) defend = c;
  }
  // The chances apply one after another. If Recover fails and both Attack and Defend are castable
  // with a threat present, Attack is taken in 27.5 percent of cases, Defend in 8 percent of the
  // rest, about 5.8, and the remaining 66.7 percent go on to the ranked group, which may contain
  // either again.
  if (GameSpecs::IsSuccess(DetermineChanceToRecover()) && recover) return recover;
  if (attack && GameSpecs::IsSuccess(27.5f)) return attack;
  if (defend && HasAThreat() && GameSpecs::IsSuccess(8.f)) return defend;
  // The most urgent options lead the ranked list: the pick is among them.
  if (ranked.empty()) return nullptr;
  if (_group.size() < count) _group.resize(count);
  const BattleSpellPriority top = ranked.front()->Priority;
  size_t leading = 0;
  while (leading < count && ranked[leading]->Priority == top) {
    _group[leading] = ranked[leading];
    ++leading;
  }
  const std::span<const CastableSpell* const> group(_group.data(), leading);
  // Among options of Low priority the order means little, so each has an equal chance; above that
  // the strongest is favoured.
  return top == BattleSpellPriority::Low ? SelectAny(group) : SelectFrontWeighted(group);
}

void BattleAI::DetermineDialog(const CastableSpell& choice) {
  if (!choice.BattleSpell) return;
  const ActionEventName action = choice.BattleSpell->ActionName();
  if (!IsBoss()) {
    if (action == ActionEventName::Defend) UnitInstance->TryMakeUnitSpeak_Taunt(75);
    else UnitInstance->TryMakeUnitSpeak_Generic(15);
  } else if (action == ActionEventName::Defend || action == ActionEventName::Krustna_Anticipate) {
    UnitInstance->TryMakeUnitSpeak_Taunt(50);
  }
}

float BattleAI::DetermineChanceToRecover() const {
  const ::UnitNameType kind = UnitInstance->UnitNameType;
  if (kind == UnitNameType::Player || kind == UnitNameType::PlayerAI) return 0;
  const int32_t level = UnitInstance->Level();
  const float factor = level >= 20 ? 3.f : level >= 15 ? 4.f : level >= 10 ? 5.f : 7.f;
  // The first action adds nothing, as the counter is already 1 by then; max() covers a call made
  // while it is still 0. A level 10 unit on its third action gets 5 * 2 = 10, and an SpRatio of
  // 0.9 adds 10 more, giving 20.
  float chance = std::max(0.f, factor * static_cast<float>(TurnActionCounter - 1));
  if (UnitInstance->SpRatio > 0.85f) chance += 10;
  else if (UnitInstance->SpRatio > 0.65f) chance += 5;
  return chance;
}

bool BattleAI::HasAThreat() const {
  if (!UnitInstance->BattleInstance) return false;
  // Enemies that are asleep, stunned or frozen pose no threat, so with no other enemy on screen
  // Defend is not given its special chance.
  for (const server::UnitInstance* other : UnitInstance->BattleInstance->OnScreen())
    if (other->TeamId() != UnitInstance->TeamId() && !(other->IsAsleep() || other->IsStunned() || other->IsFrozen())) return true;
  return false;
}

const BattleAI::CastableSpell* BattleAI::SelectACastableSpell(const std::vector<const CastableSpell*>& c) {
  return SelectFrontWeighted(c);
}

const BattleAI::CastableSpell* BattleAI::SelectFrontWeighted(std::span<const CastableSpell* const> c) {
  // Expects the best option first. Three options get 90, 8 and 2 percent; four or more get 80, 14,
  // 3.6 and 2.4, and anything behind the fourth is never picked.
  switch (c.size()) {
    case 0: return nullptr;
    case 1: return c[0];
    case 2: return GameSpecs::IsSuccess(90) ? c[0] : c[1];
    case 3: return GameSpecs::IsSuccess(90) ? c[0] : (GameSpecs::IsSuccess(80) ? c[1] : c[2]);
    default:
      if (GameSpecs::IsSuccess(80)) return c[0];
      if (GameSpecs::IsSuccess(70)) return c[1];
      return GameSpecs::IsSuccess(60) ? c[2] : c[3];
  }
}

const BattleAI::CastableSpell* BattleAI::SelectRandomCastableSpell(const std::vector<const CastableSpell*>& c) {
  return SelectAny(c);
}

const BattleAI::CastableSpell* BattleAI::SelectAny(std::span<const CastableSpell* const> c) {
  if (c.empty()) return nullptr;
  return c[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(c.size())))];
}

std::vector<server::UnitInstance*> BattleAI::GetTargetForConfused(const BattleSpell& spell, bool& mustIncludeAll) const {
  mustIncludeAll = false;
  if (!UnitInstance->BattleInstance) return {};
  server::BattleInstance& room = *UnitInstance->BattleInstance;
  // The draw runs from 0 to 99, so the default of 70 makes 70 values in 100 request the team's
  // list. The fallback works one way: an empty list from the other side is replaced by the team's,
  // while an empty team list is returned as it is.
  if (platform::Random::Range(0, 100) < confused_chanceToAttackTeam)
    return room.GetPossibleTargets(UnitInstance, spell.TargetType(), true, mustIncludeAll);
  std::vector<server::UnitInstance*> targets = room.GetPossibleTargets(UnitInstance, spell.TargetType(), false, mustIncludeAll);
  if (targets.empty()) targets = room.GetPossibleTargets(UnitInstance, spell.TargetType(), true, mustIncludeAll);
  return targets;
}

}  // namespace arena::server
