/*
 * Keeps one unit's battle state and counts the sub-event reports it owes the mediator. InitUnit
 * and UpdateBattleCharacterData raise the count, Tick pays it off one per frame, and DestroyUnit
 * drops whatever is left.
 */
#include "arena/client/battle/Unit.h"

#include "arena/client/battle/BattleDialogManager.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/rules/UnitInfo.h"
#include "foundation/records/GameSpecs.h"

void Unit::InitUnit(const std::string& characterId, const BattleCharacterDefaultData& data, bool isMenuUnit) {
  CharacterId = characterId;
  IsMenuUnit = isMenuUnit;
  UnitType = static_cast<::UnitNameType>(data.Type);
  TeamId = data.TeamId;
  PositionId = data.PositionId;
  DefaultData = data;
  Object()->SetName("Unit " + characterId);
  // Joining after the start: the walk to its place is done as soon as it is shown.
  if (!data.JoinedAtBeginning && !isMenuUnit) ++_reportsDue;
}

void Unit::UpdateDefaultData(const BattleCharacterDefaultData& data) {
  // Compared before TeamId is overwritten below; afterwards the two would always be equal and the
  // unit would never move.
  const bool teamChanged = data.TeamId != TeamId;
  DefaultData = data;
  TeamId = data.TeamId;
  if (teamChanged) {
    // PlaceUnit reads TeamId and PositionId from the unit, so both are set before the call.
    PositionId = data.PositionId;
    if (VisualBattleManager* manager = VisualBattleManager::Instance()) manager->PlaceUnit(*this);
  }
}

void Unit::UpdateBattleCharacterData(const BattleCharacterData& data) {
  // A record without STS leaves the earlier stats and IsAlive as they were.
  if (data.STS) {
    Stats = data.STS;
    IsAlive = data.STS->H > 0;
  }
  if (data.Action) NextAction = data.Action;
  // The screen waits for this record's action to play out.
  if (data.UpdateType == static_cast<uint8_t>(CharacterUpdateType::ConfirmAfterCompletion)) ++_reportsDue;
  if (data.Dialog) {
    Dialog = data.Dialog;
    DialogLine = BattleDialogManager::GetDialogString(&*data.Dialog).value_or("");
  }
}

void Unit::OnTurnStart() {
  ++TurnStarts;
  IsTurnLifted = true;
  Mark = Selector::SelectorType::Actor;
}

void Unit::OnTurnEnds() {
  IsTurnLifted = false;
  Mark = Selector::SelectorType::None;
}

void Unit::DestroyUnit() {
  IsDestroyed = true;
  // Reports still owed are dropped, so a dying unit sends none during the 1.5 seconds before its
  // object goes.
  _reportsDue = 0;
  Object()->SetActive(false);
  platform::SceneObject::Destroy(Object(), 1.5f);
}

bool Unit::IsBoss() const { return UnitInfo::IsBoss(UnitType); }

void Unit::Tick() {
  // One report per frame: each sub-event ends on its own frame.
  if (_reportsDue <= 0) return;
  // Counted down before the call, so a report added during the callback is kept for a later frame.
  // Three due reports take three frames.
  --_reportsDue;
  if (BattleMediator* mediator = BattleMediator::Instance()) mediator->OnActionSubEventCompleted(this);
}

void Unit::OnDestroyed() {
  IsDestroyed = true;
  if (BattleMediator* mediator = BattleMediator::Instance()) mediator->OnUnitDestroyed(this);
}
