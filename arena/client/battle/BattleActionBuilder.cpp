/*
 * Gathers one battle action step by step and hands it out as BattleActionData. SetActionEvent
 * comes first, because the ability's target kind decides which targets GetDefaultTargets proposes
 * and which ones TrySelectTarget accepts. The outcome is kept in TargetIds as character ids, not
 * as unit pointers. The ids of earlier single targets are remembered per target kind, so that a
 * later ability can propose the same unit again.
 */
#include "arena/client/battle/BattleActionBuilder.h"

#include <algorithm>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/BattleView.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

Unit* CurrentUnit() {
  BattleMediator* mediator = BattleMediator::Instance();
  return mediator ? mediator->CurrentUnit.Get() : nullptr;
}

// A missing list counts as one that does not hold the unit.
bool Holds(const std::optional<std::vector<Unit*>>& units, const Unit* unit) {
  return units && std::find(units->begin(), units->end(), unit) != units->end();
}

}  // namespace

bool BattleActionBuilder::SetActionEvent(::CatalogItemExpanded::Ptr entry, int32_t itemSlotId,
                                         std::shared_ptr<::InventoryItem> item) {
  SlotId = itemSlotId;
  InventoryItem = std::move(item);
  if (!entry || !entry->CustomCatalogSpellData) {
    platform::Log::Error("Null action");
    return false;
  }
  const auto action = static_cast<::ActionEventName>(entry->CustomCatalogSpellData->actionName);
  IsActionAvailable(action);
  // The entry is moved from only after the action name has been read out of it.
  CatalogItemExpanded = std::move(entry);
  ActionEventName = action;
  return true;
}

std::optional<SpellTarget> BattleActionBuilder::Target() const {
  if (!CatalogItemExpanded || !CatalogItemExpanded->CustomCatalogSpellData) return std::nullopt;
  return static_cast<SpellTarget>(CatalogItemExpanded->CustomCatalogSpellData->target);
}

// The remembered unit when it still stands on the right side; the memory is cleared either way
// once the unit is found.
Unit* BattleActionBuilder::Remembered(std::string& memory, bool sameTeam) const {
  VisualBattleManager* manager = VisualBattleManager::Instance();
  if (memory.empty() || !manager) return nullptr;
  Unit* unit = manager->GetUnit(memory);
  if (!unit) return nullptr;
  memory.clear();
  Unit* self = CurrentUnit();
  if (!unit->IsAlive || !self) return nullptr;
  // With sameTeam false, a remembered enemy passes only if its team differs from the current
  // unit's.
  return (unit->TeamId == self->TeamId) == sameTeam ? unit : nullptr;
}

std::vector<Unit*> BattleActionBuilder::GetDefaultTargets() {
  // Cleared first, so without an ability or a manager the proposal is empty and SetTargets below
  // empties TargetIds too.
  CurrentSelection = {};
  AutoConfirm = false;
  VisualBattleManager* manager = VisualBattleManager::Instance();
  std::optional<SpellTarget> target = Target();
  if (target && manager) {
    const std::optional<std::vector<Unit*>> enemies = manager->GetAllEnemies();
    const std::optional<std::vector<Unit*>> allies = manager->GetAllAllies();
    const size_t enemyCount = enemies ? enemies->size() : 0, allyCount = allies ? allies->size() : 0;
    Unit* self = CurrentUnit();
    // Prefers the remembered unit, whose memory Remembered has just cleared; it is not written
    // again here. A fallback's id is stored, so it can be proposed next time. With neither, the
    // selection stays empty.
    const auto single = [&](std::string& memory, bool sameTeam, Unit* fallback) {
      Unit* chosen = Remembered(memory, sameTeam);
      if (!chosen) {
        chosen = fallback;
        if (chosen) memory = chosen->CharacterId;
      }
      if (chosen) CurrentSelection.push_back(chosen);
    };
    switch (*target) {
      case SpellTarget::Self:
        AutoConfirm = true;
        if (self) CurrentSelection.push_back(self);
        break;
      case SpellTarget::Ally_Exclude_Self:
        // The allies counted here include the unit itself, so two means there is just one other to
        // choose. For the plain ally kind below, the same holds at a count of one.
        AutoConfirm = allyCount == 2;
        single(PreviousSingleAllyExcludingSelf, true, manager->GetRandomAllyExcludingSelf());
        break;
      case SpellTarget::Ally:
        AutoConfirm = allyCount == 1;
        single(PreviousSingleAlly, true, self);
        break;
      case SpellTarget::Allies_All:
        AutoConfirm = true;
        if (allies) CurrentSelection = *allies;
        break;
      case SpellTarget::Enemy:
        AutoConfirm = enemyCount == 1;
        single(PreviousSingleEnemy, false, manager->GetRandomEnemy());
        break;
      case SpellTarget::Enemies_All:
        AutoConfirm = true;
        if (enemies) CurrentSelection = *enemies;
        break;
      case SpellTarget::Any:
        // The unit itself is only a suggestion here: AutoConfirm stays false, so the choice still
        // has to be confirmed.
        if (self) {
          CurrentSelection.push_back(self);
          PreviousAny = self->CharacterId;
        }
        break;
      case SpellTarget::All:
        AutoConfirm = true;
        if (auto all = manager->GetAllUnits()) CurrentSelection = *all;
        break;
      default:
        platform::Log::Warning("An ability with an unknown target kind " + std::to_string(static_cast<int32_t>(*target)) +
                               " has no default targets");
        break;
    }
  }
  // The ids have to be in place before the automatic confirmation below requests the action.
  SetTargets(&CurrentSelection);
  // The proposal as made: confirming clears the builder's selection, and the caller marks it still.
  std::vector<Unit*> proposal = CurrentSelection;
  if (AutoConfirm) {
    BattleMediator* mediator = BattleMediator::Instance();
    BattleView* view = mediator ? mediator->View() : nullptr;
    // The target panel confirms when there is one. Without it the mediator's state is reset and
    // the action requested directly.
    if (view && view->TargetSelection) {
      view->TargetSelection->SilentConfirm();
    } else if (mediator) {
      mediator->SetUIState(BattleMediator::BattleUIState::None);
      mediator->RequestAction();
    }
  }
  AutoConfirm = false;
  return proposal;
}

bool BattleActionBuilder::TrySelectTarget(Unit* target) {
  std::optional<SpellTarget> kind = Target();
  VisualBattleManager* manager = VisualBattleManager::Instance();
  if (!kind || !target || !manager) return false;
  switch (*kind) {
    case SpellTarget::Ally_Exclude_Self:
      // For the three single-target kinds, the membership test comes before any change, so a
      // refused unit leaves both the memory and the targets as they were.
      if (!Holds(manager->GetAllAlliesExcludingSelf(), target)) return false;
      PreviousSingleAllyExcludingSelf = target->CharacterId;
      SetTarget(target);
      return true;
    case SpellTarget::Ally:
      if (!Holds(manager->GetAllAllies(), target)) return false;
      PreviousSingleAlly = target->CharacterId;
      SetTarget(target);
      return true;
    case SpellTarget::Enemy:
      if (!Holds(manager->GetAllEnemies(), target)) return false;
      PreviousSingleEnemy = target->CharacterId;
      SetTarget(target);
      return true;
    case SpellTarget::Enemies_All:
      SetTarget(target);
      return Holds(manager->GetAllEnemies(), target);
    case SpellTarget::Any:
      PreviousAny = target->CharacterId;
      SetTarget(target);
      return true;
    case SpellTarget::All:
      SetTarget(target);
      return Holds(manager->GetAllUnits(), target);
    // Kinds such as Self and Allies_All leave nothing to pick, so a selection is refused.
    default:
      return false;
  }
}

void BattleActionBuilder::SetTarget(Unit* unit) {
  std::vector<Unit*> one{unit};
  SetTargets(&one);
}

void BattleActionBuilder::SetTargets(const std::vector<Unit*>* units) {
  // Null leaves the present targets alone, while an empty list clears them. Null units within a
  // list are skipped.
  if (!units) return;
  TargetIds.clear();
  for (const Unit* unit : *units)
    if (unit) TargetIds.push_back(unit->CharacterId);
}

BattleActionData BattleActionBuilder::GetBattleActionData() {
  BattleActionData data;
  if (Unit* self = CurrentUnit()) data.CharacterId = self->CharacterId;
  data.Name = static_cast<int32_t>(ActionEventName);
  data.Targets = TargetIds;
  data.SpecialActionID = SlotId;
  // The slot is used up by one action, so the next one does not carry it along unless
  // SetActionEvent sets it again. The targets and the action name stay.
  SlotId = 0;
  return data;
}

void BattleActionBuilder::SetActor(const Unit* unit) {
  // A null unit keeps the actor set before.
  if (unit) CharacterId = unit->CharacterId;
}
