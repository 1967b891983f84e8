// How a unit prepares an action and walks its sub-events, and how it reacts to what happens to it.
#include <algorithm>
#include <set>

#include "arena/rules/ActionEventInfo.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

namespace arena::server {

namespace {

// Rejections in PrepareAction and TrySetTargets are told apart only by these debug-build messages;
// the caller just gets false.
void DebugLog(const char* text) {
  if (platform::Log::IsDebugBuild()) platform::Log::Debug(text);
}

// Decides which spells TrySetTargets limits to one id. A new target kind that names one unit has
// to be added here, or the count check will let longer lists through for it.
bool IsSingleTarget(SpellTarget kind) {
  return kind == SpellTarget::Ally_Exclude_Self || kind == SpellTarget::Ally || kind == SpellTarget::Enemy ||
         kind == SpellTarget::Any;
}

}  // namespace

// Checks a request, pays for the spell and fills the queue that GetNextActionSubEvent later pops
// step by step. Nothing is paid or queued until the checks have passed, but a refused request has
// already dropped the old missile and may have changed CurrentSpell and CurrentSpellHold. With
// validate false, cooldown, cost and targets go unchecked and CurrentTargets stays as the caller
// left it, so it must be set beforehand, as OnForceFinishTurn does.
bool UnitInstance::PrepareAction(const BattleActionData* request, bool validate) {
  UnitMissile.reset();
  if (!request) return false;
  CurrentSpell = GetCurrentSpell(*request);
  if (!CurrentSpell) {
    DebugLog("<color=red>Error: Unknown Spell!</color>");
    return false;
  }
  // Held already when the unit casts the same spell again: no count to change.
  if (CurrentSpellHold.get() != CurrentSpell)
    for (const auto& spell : KnownSpells)
      if (spell.get() == CurrentSpell) {
        // CurrentSpell is a raw pointer into KnownSpells. This shared pointer keeps the spell
        // alive when a used-up item is erased from that list below, while the cost, the cooldown
        // and later steps still read it.
        CurrentSpellHold = spell;
        break;
      }
  if (validate) {
    if (!CurrentSpell->CanBeCast_ThisTurn() && !BattleInstance::HasAllAbilities()) {
      DebugLog("<color=red>NO ENOUGH TO CAST</color>");
      return false;
    }
    if (!TrySetTargets(*request)) {
      DebugLog("<color=red>INVALID TARGETS</color>");
      return false;
    }
  }
  if (CurrentSpell->IsItem) {
    CurrentSpell->ConsumeItem();
    if (CurrentSpell->IsConsumed)
      std::erase_if(KnownSpells, [&](const std::shared_ptr<BattleSpell>& s) { return s.get() == CurrentSpell; });
  }
  // Runs after the erase above and still dereferences CurrentSpell, which works because
  // CurrentSpellHold owns a share of it.
  UpdateHPMPSP(*CurrentSpell);
  CurrentSpell->StartCooldown();
  CurrentSpecialSubAction = SpecialSubAction::Null;
  CurrentActionEventName = static_cast<ActionEventName>(request->Name);
  // Must be read before CurrentActionSubEvent is reset below. A unit still on its way back from
  // the last action finishes that first: RunBack goes in front of the newly generated steps.
  const bool runningIn = CurrentActionSubEvent == ActionSubEvent::RunBack;
  CurrentActionEvent.assign(ActionSubEventCreator::GenerateSubEvents(CurrentActionEventName));
  if (runningIn) CurrentActionEvent.push_front(ActionSubEvent::RunBack);
  CurrentActionSubEvent = ActionSubEvent::Nothing;
  return true;
}

// Slot and action name must both match, so two spells with the same name in different slots stay
// distinct. The result is a raw pointer that KnownSpells owns; null means the unit has no such
// spell.
BattleSpell* UnitInstance::GetCurrentSpell(const BattleActionData& request) const {
  for (const auto& spell : KnownSpells)
    if (spell->ItemSlotId == request.SpecialActionID && static_cast<int32_t>(spell->ActionName()) == request.Name)
      return spell.get();
  return nullptr;
}

// Replaces CurrentTargets only once every check has passed, so a refused request leaves the
// previous targets in place. CurrentSpell has to be set first, because its target kind decides
// which units are possible.
bool UnitInstance::TrySetTargets(const BattleActionData& request) {
  if (request.Targets.empty()) {
    DebugLog("<color=red>Target NULL</color>");
    return false;
  }
  if (!BattleInstance || !CurrentSpell) return false;
  bool mustIncludeAll = false;
  const SpellTarget kind = CurrentSpell->TargetType();
  std::vector<UnitInstance*> possible = BattleInstance->GetPossibleTargets(this, kind, false, mustIncludeAll);
  // When the whole group must be named, a count that differs from the possible targets is refused.
  // With the duplicate check and the matching below, equal counts mean each possible unit was
  // named: 3 possible units need 3 different matching ids.
  if (mustIncludeAll && request.Targets.size() != possible.size()) return false;
  // A single-target action names exactly one unit, and no request names a unit twice: otherwise a
  // single-target spell could hit every enemy, or one enemy several times.
  if (IsSingleTarget(kind) && request.Targets.size() != 1) return false;
  if (std::set<std::string>(request.Targets.begin(), request.Targets.end()).size() != request.Targets.size()) return false;
  // One id outside the possible targets fails the whole request; there is no partial match.
  std::optional<std::vector<UnitInstance*>> matched = MatchTargets(request.Targets, possible);
  if (!matched) {
    DebugLog("<color=red>TARGET MATCH ERROR</color>");
    return false;
  }
  CurrentTargets = std::move(*matched);
  return true;
}

// Walks the ids from last to first, so the result is in reverse order: ids a, b, c give units c,
// b, a. Code that reads CurrentTargets.front() therefore sees the last unit named in the request.
// Null entries in units are skipped, and an empty id list gives an empty match, not a failure.
std::optional<std::vector<UnitInstance*>> UnitInstance::MatchTargets(const std::vector<std::string>& ids,
                                                                     const std::vector<UnitInstance*>& units) {
  std::vector<UnitInstance*> matched;
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    auto unit = std::find_if(units.begin(), units.end(), [&](const UnitInstance* u) { return u && u->CharacterId == *id; });
    if (unit == units.end()) return std::nullopt;
    matched.push_back(*unit);
  }
  return matched;
}

// A null list empties the targets. A list of more than one must not be CurrentTargets itself,
// since assign may not read from the vector it is filling.
void UnitInstance::SetTargets(const std::vector<UnitInstance*>* targets) {
  // Assigned in place: the list keeps its room from one action to the next.
  // Most choices name one target: no copy call for it.
  if (targets && targets->size() == 1) {
    // Read before the clear, so that a one-element list stays usable even if it is CurrentTargets
    // itself.
    UnitInstance* only = targets->front();
    CurrentTargets.clear();
    CurrentTargets.push_back(only);
  } else if (targets) {
    CurrentTargets.assign(targets->begin(), targets->end());
  } else {
    CurrentTargets.clear();
  }
}

// A null target gives a list holding one null, not an empty list, which is why loops over
// CurrentTargets test each entry.
void UnitInstance::SetTarget(UnitInstance* target) {
  std::vector<UnitInstance*> one{target};
  SetTargets(&one);
}

// Rebuilds the list for side-wide and field-wide spells from the units on screen now, so units
// that came or went since the spell was chosen are accounted for. Other target kinds keep their
// chosen list.
void UnitInstance::RefreshSpellTargets() {
  if (!CurrentSpell || !BattleInstance) return;
  const SpellTarget kind = CurrentSpell->TargetType();
  if (kind != SpellTarget::Allies_All && kind != SpellTarget::Enemies_All && kind != SpellTarget::All) return;
  // Stays -1 for SpellTarget::All, which switches the team filter in the loop off.
  int32_t team = -1;
  // The side is taken from the first current target, so a spell already aimed at a team stays on
  // that team; the caster's own team is the fallback when there is no target. This has to be read
  // before the list is cleared.
  if (kind == SpellTarget::Allies_All) team = !CurrentTargets.empty() && CurrentTargets.front() ? CurrentTargets.front()->TeamId() : TeamId();
  if (kind == SpellTarget::Enemies_All)
    team = !CurrentTargets.empty() && CurrentTargets.front() ? CurrentTargets.front()->TeamId() : EnemyTeamId();
  // Filled in place: the list keeps its room.
  CurrentTargets.clear();
  for (UnitInstance* unit : BattleInstance->OnScreen())
    if (team < 0 || unit->TeamId() == team) CurrentTargets.push_back(unit);
}

// Items cost no HP or MP here, but their SP cost still applies.
void UnitInstance::UpdateHPMPSP(const BattleSpell& spell) {
  float hp = spell.IsItem ? 0 : static_cast<float>(spell.HPCost());
  const float mp = spell.IsItem ? 0 : static_cast<float>(spell.MPCost());
  const float sp = static_cast<float>(spell.SPCost());
  // A unit with this trait pays missing MP in HP. With 3 MP and a cost of 10, the shortfall of 7
  // is added to the HP cost, while the full 10 is still passed to ChangeMP. The shortfall must be
  // worked out before ChangeMP runs.
  if (HasHpForMp() && MP() - mp < 0) {
    hp += mp - MP();
    SetNextSplashEffect(SplashEffectName::Little_Blood);
  }
  ChangeHP(nullptr, -hp, DamageType::Normal, false, SoundType::None);
  // A bar left as it is changes nothing.
  if (mp != 0) ChangeMP(-mp, DamageType::Mana, false);
  if (sp != 0) ChangeSP(-sp, DamageType::Stamina, false);
}

// Takes the next step off the queue. An empty queue gives Nothing and leaves the current step and
// position alone.
ActionSubEvent UnitInstance::GetNextActionSubEvent() {
  if (CurrentActionEvent.empty()) return ActionSubEvent::Nothing;
  ActionSubEvent next = CurrentActionEvent.front();
  CurrentActionEvent.pop_front();
  SetCurrentSubEvent(next);
  if (next == ActionSubEvent::ChargeLong) {
    if (HasEffect(EffectName::Power)) {
      // Changes only the returned step; SetCurrentSubEvent has already been given ChargeLong. With
      // Power the charge count is not started either.
      next = ActionSubEvent::ChargeShort;
    } else {
      TryMakeUnitSpeak_AngryOrCharge(100);
      turnChargeCount = 1;
    }
  }
  // Reads CurrentActionSubEvent, so it has to come after SetCurrentSubEvent.
  UpdateCurrentPosition();
  return next;
}

// Applies what happens as a step begins and returns the step to play, which may differ from the
// one passed in: RunBack on immunity, Bounce for a bouncing missile, CriticalStrikex2 for a
// critical hit. Callers should go on with the returned value.
ActionSubEvent UnitInstance::OnActionSubEventStarted(ActionSubEvent subEvent) {
  // Every step asks: the in-line test answers most without a look-up.
  if (HasEffect(EffectName::Illusion)) {
    UnitInstanceEffectManager::EffectPtr illusion;
    if (UnitEffectManager->TryGetEffect(EffectName::Illusion, illusion) && !illusion->LinkedUnits.empty())
      illusion->LinkedUnits.front()->SetNextSubEvent(ActionSubEvent::CopyActingUnit);
  }
  // Only a spell on a whole side or the whole field has its list made again.
  if (CurrentSpell) {
    const SpellTarget kind = CurrentSpell->TargetType();
    // Comes before the immunity loop, so that loop tests the rebuilt list.
    if (kind == SpellTarget::Allies_All || kind == SpellTarget::Enemies_All || kind == SpellTarget::All) RefreshSpellTargets();
  }
  bool immune = false;
  for (UnitInstance* target : CurrentTargets)
    if (target && UnitInfo::IsImmuneToAction(target->UnitNameType, subEvent, CurrentActionEventName)) {
      // The IMMUNE value travels in the damage amount's place, as a marker and not as a number of
      // hit points.
      target->AddBattleDamage(DamageType::Normal, static_cast<int32_t>(StringValueType::IMMUNE));
      immune = true;
    }
  // One immune target ends the action for all of them. SetNextSubEvent empties the queue, and
  // changing subEvent makes the switch below fall to its default, so no missile is created and no
  // collision is worked out.
  if (immune) {
    SetNextSubEvent(ActionSubEvent::RunBack);
    subEvent = ActionSubEvent::RunBack;
  }
  switch (subEvent) {
    case ActionSubEvent::Defend:
      SetDefend();
      break;
    case ActionSubEvent::Cast:
      TryCreateMissile();
      break;
    case ActionSubEvent::CollideWithTarget:
      if (UnitMissile && CurrentSpecialSubAction == SpecialSubAction::Bounce) {
        OnMissileBounce();
        return ActionSubEvent::Bounce;
      }
      switch (CurrentActionEventName) {
        case ActionEventName::Attack:
        case ActionEventName::Blink_Attack:
        case ActionEventName::Strong_Attack:
          DetermineCollision(true, true, true, false, false);
          // Set after DetermineCollision so that it replaces whatever result that call left, and
          // before the critical test so that the test sees Miss.
          if (IsEthereal()) CurrentSpecialSubAction = SpecialSubAction::Miss;
          if (ActionEventInfo::IsCritical(CurrentSpecialSubAction)) return ActionSubEvent::CriticalStrikex2;
          break;
        case ActionEventName::SelfDestruct:
        case ActionEventName::SelfDestructAtTarget:
          KillUnit();
          break;
        case ActionEventName::Dark_Champion_Transform:
          if (BattleInstance)
            for (UnitInstance* unit : BattleInstance->GetLiveTargets(this, true, true))
              unit->SetNextSplashEffect(SplashEffectName::Recharge_Darkness);
          KillUnit();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return subEvent;
}

// Effects on the targets are applied when a step ends, not when it starts: OnActionSubEventStarted
// settles the kind of collision, and this method lands the hit or sends the missile on.
void UnitInstance::OnActionSubEventFinished(ActionSubEvent subEvent) {
  switch (subEvent) {
    case ActionSubEvent::Recover:
      Recover(1);
      break;
    case ActionSubEvent::Channeling:
    case ActionSubEvent::CollideWithTarget:
    case ActionSubEvent::BreathOfFire:
      if (CurrentActionEventName == ActionEventName::Refresh)
        for (const auto& spell : KnownSpells) spell->RefreshCooldown();
      if (CurrentActionEventName == ActionEventName::Taunt) SetAggressiveStance();
      if (CurrentSpecialSubAction == SpecialSubAction::Bounce && UnitMissile) OnMissileBounce();
      else TryToHitTargets(nullptr);
      break;
    default:
      break;
  }
}

// Derives the position from the kind of movement in CurrentActionSubEvent. Steps that do not move
// the unit leave the position as it was.
void UnitInstance::UpdateCurrentPosition() {
  switch (CurrentActionSubEvent) {
    case ActionSubEvent::TeleportToTarget:
    case ActionSubEvent::RunToTarget:
    case ActionSubEvent::JumpToTarget:
      CurrentPosition = UnitInstancePosittion::AtEnemyTeam;
      break;
    case ActionSubEvent::TeleportBack:
    case ActionSubEvent::RunBack:
    case ActionSubEvent::JumpBack:
      CurrentPosition = UnitInstancePosittion::AtTeam;
      break;
    case ActionSubEvent::TeleportAwayFromScreen:
    case ActionSubEvent::RunAwayFromScreen:
    case ActionSubEvent::JumpAwayFromScreen:
      CurrentPosition = UnitInstancePosittion::AtOutsideOfScreen;
      break;
    case ActionSubEvent::JumpToAbilityPosition:
    case ActionSubEvent::RunToAbilityPosition:
    case ActionSubEvent::TeleportToAbilityPosition:
      CurrentPosition = UnitInstancePosittion::AtCenter;
      break;
    default:
      break;
  }
}

// Forces a reaction or step on the unit from outside the normal queue. Each case adjusts the queue
// and the current step, and the tail then records the step in CurrentBattleActionData for
// GetBattleAction to collect. Cases that return early skip that tail, so they neither record a
// step nor mark the unit dirty here.
void UnitInstance::SetNextSubEvent(ActionSubEvent subEvent) {
  // Runs before the switch changes CurrentActionSubEvent, so the movement being interrupted still
  // counts towards the position.
  UpdateCurrentPosition();
  const bool turn = IsTurn();
  bool pendingPart = true;
  ActionSubEvent s = subEvent;
  switch (s) {
    case ActionSubEvent::Ressurect:
      if (IsIllusion) return;
      IsResurrecting = true;
      if (UnitEffectManager) UnitEffectManager->ClearAllEffects();
      // Off turn, the nested Die call below adds its own 2 points, making 8 in all; on turn the
      // total is 6.
      BonusPointsCount += 6;
      if (!turn) {
        // The screen shows the fall, with the resurrect flag.
        SetNextSubEvent(ActionSubEvent::Die);
        return;
      }
      CurrentActionEvent = {ActionSubEvent::RunBack, ActionSubEvent::Recover};
      break;
    case ActionSubEvent::Wait:
      // Comes before the alive test, so a dead unit's charge is cancelled too.
      turnChargeCount = -1;
      if (!IsAlive) return;
      CurrentActionEvent = {ActionSubEvent::Nothing};
      CurrentActionSubEvent = ActionSubEvent::Wait;
      break;
    case ActionSubEvent::RunBack:
      CurrentActionEvent.clear();
      // PrepareAction looks for this value to know that the next action must begin with the run
      // back.
      CurrentActionSubEvent = ActionSubEvent::RunBack;
      break;
    case ActionSubEvent::RunAwayFromScreen:
      if (IsIllusion) return;
      CurrentActionEvent = {ActionSubEvent::RunAwayFromScreen};
      // Fleeing costs one point but does not go below zero: 3 becomes 2, and 0 stays 0.
      BonusPointsCount = std::max(0, BonusPointsCount - 1);
      if (UnitEffectManager) UnitEffectManager->ClearAllEffects();
      break;
    case ActionSubEvent::TakeDamage:
      // A stronger reaction waiting for the next snapshot stays.
      if (CurrentBattleActionData && CurrentBattleActionData->SubEvent != static_cast<int32_t>(ActionSubEvent::Nothing))
        pendingPart = false;
      break;
    case ActionSubEvent::Nothing:
      pendingPart = false;
      break;
    case ActionSubEvent::Die:
      // A bomber that knows the blast spell explodes instead of falling. Without that spell
      // TrySelfDestruct returns false before changing anything, and the ordinary death follows.
      if (UnitNameType == ::UnitNameType::Goblin_Bomber && TrySelfDestruct()) {
        s = ActionSubEvent::Self_Explode;
      } else {
        turnChargeCount = -1;
        CurrentActionEvent.clear();
        if (IsIllusion) {
          s = ActionSubEvent::Disappear;
        } else {
          // A knock-back that has not been collected yet is merged with the death into
          // DieFallback. This has to be read before the tail overwrites the waiting SubEvent.
          const bool fallingBack =
              CurrentBattleActionData && CurrentBattleActionData->SubEvent == static_cast<int32_t>(ActionSubEvent::FallBack);
          s = fallingBack ? ActionSubEvent::DieFallback : ActionSubEvent::Die;
          CurrentActionEvent = {s};
        }
      }
      BonusPointsCount += 2;
      SetCurrentSubEvent(s);
      break;
    case ActionSubEvent::DieingAnimation:
      if (IsIllusion) {
        // An illusion has no animation of its own here: it is killed at once and no step is
        // recorded by this call. Fall and FallBack do the same.
        KillUnit();
        return;
      }
      CurrentActionEvent = {ActionSubEvent::DieingAnimation};
      SetCurrentSubEvent(ActionSubEvent::DieingAnimation);
      break;
    case ActionSubEvent::Bounce:
      CurrentActionSubEvent = ActionSubEvent::Bounce;
      // Gives the missile another collision step after the bounce; OnActionSubEventStarted and
      // OnActionSubEventFinished then handle the next hit.
      CurrentActionEvent.push_back(ActionSubEvent::CollideWithTarget);
      break;
    case ActionSubEvent::Fall:
    case ActionSubEvent::FallBack:
      if (IsIllusion) {
        KillUnit();
        return;
      }
      turnChargeCount = -1;
      CurrentActionEvent.clear();
      // On its own turn the unit must still return, so RunBack is queued after the fall. Off turn
      // there is no action to finish, so the action name is cleared and the fall becomes the
      // current step directly.
      if (turn) {
        CurrentActionEvent = {s, ActionSubEvent::RunBack};
      } else {
        CurrentActionEventName = ActionEventName::Nothing;
        SetCurrentSubEvent(s);
      }
      RemoveEffect(EffectName::Freeze);
      // Also takes away AggressiveStance, through RemoveEffect.
      RemoveEffect(EffectName::Defend);
      if (!IsAlive) {
        CurrentActionSubEvent = ActionSubEvent::DieFallback;
        s = ActionSubEvent::DieFallback;
      }
      break;
    case ActionSubEvent::Self_Explode:
      if (IsIllusion) return;
      turnChargeCount = -1;
      CurrentActionEvent.clear();
      CurrentActionSubEvent = ActionSubEvent::Self_Explode;
      if (IsPlayerUnit() && PlayerInstance && PlayerInstance->TrophyManager) PlayerInstance->TrophyManager->Update_Sacrifice();
      BonusPointsCount += 10;
      break;
    case ActionSubEvent::Dark_Champion_Transform:
      turnChargeCount = -1;
      CurrentActionEvent = {ActionSubEvent::Dark_Champion_Transform};
      CurrentActionSubEvent = ActionSubEvent::Dark_Champion_Transform;
      break;
    default:
      break;
  }
  // Skipped for Nothing, and for TakeDamage when another step is waiting; whatever is already held
  // then stays untouched.
  if (pendingPart) {
    // A fresh part with these two fields, made over the one in place.
    if (!CurrentBattleActionData) {
      CurrentBattleActionData.emplace();
    } else {
      BattleActionData& held = *CurrentBattleActionData;
      held.CharacterId.clear();
      held.Name = 0;
      held.SpecialActionID = 0;
      held.Targets.clear();
    }
    // Uses s and not subEvent, because several cases replace the step, such as Die turning into
    // Disappear for an illusion.
    CurrentBattleActionData->SubEvent = static_cast<int32_t>(s);
    CurrentBattleActionData->IsResurrect = turn ? false : IsResurrecting;
  }
  // Has to follow the copy into the waiting part, or the off-turn fall would lose its resurrect
  // flag. On turn the flag stays set until a later off-turn call or OnForceFinishTurn clears it.
  if (!turn) IsResurrecting = false;
  SetAsDirty();
}

// Hands out the waiting step once: it resets the stored data, so a second call gives nullopt until
// SetNextSubEvent records another step. Name and SpecialActionID come from the unit's state at
// this moment, since SetNextSubEvent leaves those fields at zero in a reused part.
std::optional<BattleActionData> UnitInstance::GetBattleAction() {
  if (!CurrentBattleActionData) return std::nullopt;
  BattleActionData action;
  action.Name = static_cast<int32_t>(CurrentActionEventName);
  action.SubEvent = CurrentBattleActionData->SubEvent;
  action.IsResurrect = CurrentBattleActionData->IsResurrect;
  action.SpecialActionID = static_cast<int32_t>(CurrentSpecialSubAction);
  if (CurrentActionSubEvent == ActionSubEvent::Bounce && UnitMissile && UnitMissile->TargetUnit)
    action.Targets = {UnitMissile->TargetUnit->CharacterId};
  else
    action.Targets = CurrentBattleActionData->Targets;
  // Cleared after being copied into the action, so a result such as Miss is not reported again
  // with the next step.
  CurrentSpecialSubAction = SpecialSubAction::Null;
  CurrentBattleActionData.reset();
  return action;
}

// During a bounce the missile's present target is reported in place of the chosen list. Null
// targets are left out, so the result can be shorter than CurrentTargets.
std::vector<std::string> UnitInstance::TargetIds() const {
  if (CurrentActionSubEvent == ActionSubEvent::Bounce && UnitMissile && UnitMissile->TargetUnit)
    return {UnitMissile->TargetUnit->CharacterId};
  std::vector<std::string> ids;
  for (const UnitInstance* target : CurrentTargets)
    if (target) ids.push_back(target->CharacterId);
  return ids;
}

void UnitInstance::UpdateSpells() {
  for (const auto& spell : KnownSpells) spell->UpdateCooldown();
}

void UnitInstance::UpdateEffects() {
  if (UnitEffectManager) UnitEffectManager->TurnUpdateEffects();
}

// Goes through the Wait case, which sets turnChargeCount to -1 and replaces the queue. Illusions
// are left as they are.
void UnitInstance::InterruptCharge() {
  if (IsIllusion) return;
  SetNextSubEvent(ActionSubEvent::Wait);
}

void UnitInstance::Fall() { SetNextSubEvent(ActionSubEvent::Fall); }
void UnitInstance::FallBack() { SetNextSubEvent(ActionSubEvent::FallBack); }

// The factor scales all three regeneration values: with 0.5 an HP regeneration of 10 gives back 5.
// Defending uses the full amount, the aggressive stance half.
void UnitInstance::Recover(float factor) {
  ChangeHP(nullptr, HP_Regen() * factor, DamageType::Normal, true, SoundType::None);
  ChangeMP(MP_Regen() * factor, DamageType::Mana, true);
  ChangeSP(SP_Regen() * factor, DamageType::Stamina, true);
}

void UnitInstance::SetDefend() {
  Recover(1);
  if (UnitEffectManager && UnitEffectManager->TryAddEffectOnUnit(this, EffectName::Defend, false)) SetAsDirty();
  else _dirty = false;
}

void UnitInstance::SetAggressiveStance() {
  Recover(0.5f);
  if (UnitEffectManager && UnitEffectManager->TryAddEffectOnUnit(this, EffectName::AggressiveStance, false)) SetAsDirty();
  else _dirty = false;
}

// Removing Defend takes AggressiveStance with it, but the result speaks for the named effect
// alone: it can be false although the stance was removed.
bool UnitInstance::RemoveEffect(EffectName name) {
  if (!UnitEffectManager) return false;
  const bool removed = UnitEffectManager->RemoveEffect(name);
  if (name == EffectName::Defend) UnitEffectManager->RemoveEffect(EffectName::AggressiveStance);
  return removed;
}

// Called from the Die case of SetNextSubEvent. The blast becomes the current spell and action
// before TryToHitTargets runs, and the nearby units are passed as an explicit list, so
// CurrentTargets is not replaced here.
bool UnitInstance::TrySelfDestruct() {
  BattleSpell* blast = FindKnownSpell(ActionEventName::SelfDestructAtTarget);
  if (!blast) return false;
  CurrentSpell = blast;
  CurrentActionEventName = ActionEventName::SelfDestructAtTarget;
  std::vector<UnitInstance*> close = GetUnitsCloseBy(true);
  TryToHitTargets(&close);
  return true;
}

// Recover is left out, so a unit whose one castable spell is Recover counts as unable to cast.
bool UnitInstance::CanDoASpell() const {
  return std::any_of(KnownSpells.begin(), KnownSpells.end(), [](const auto& spell) {
    return spell->ActionName() != ActionEventName::Recover && spell->CanBeCast_ThisTurn();
  });
}

void UnitInstance::ConsumeItem(const BattleSpell& spell) {
  if (!spell.IsItem) return;
  const int32_t slot = spell.ItemSlotId;
  // Loops over a copy of the list, so the iteration and the spells in it stay valid even if
  // KnownSpells changes during a call. Every item entry in the slot is consumed, not just the
  // first.
  for (const auto& known : std::vector<std::shared_ptr<BattleSpell>>(KnownSpells))
    if (known->IsItem && known->ItemSlotId == slot) known->ConsumeItem();
}

void UnitInstance::AddLinkedEffect(std::shared_ptr<UnitEffect> effect) {
  if (UnitEffectManager) UnitEffectManager->TryAddEffect(std::move(effect));
}

// Ends the turn by preparing a Recover action on the unit itself. A dead unit only has its
// resurrect flag cleared.
void UnitInstance::OnForceFinishTurn() {
  IsResurrecting = false;
  if (!IsAlive) return;
  BattleActionData recover;
  recover.Name = static_cast<int32_t>(ActionEventName::Recover);
  // Needed before PrepareAction, which with validate false does not set targets. Since the request
  // is not null, the one way left for that call to fail is that no known spell matches.
  SetTarget(this);
  if (!PrepareAction(&recover, false)) platform::Log::Error("A unit without a Recover spell cannot end its turn: " + CharacterId);
}

}  // namespace arena::server
