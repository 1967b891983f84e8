#include "arena/client/battle/TargetSelection.h"

#include "arena/client/battle/BattleMediator.h"

void TargetSelection::SilentConfirm() {
  BattleMediator* mediator = BattleMediator::Instance();
  if (!mediator) return;
  mediator->SetUIState(BattleMediator::BattleUIState::None);
  mediator->RequestAction();
}

void TargetSelection::Cancel() {
  if (BattleMediator* mediator = BattleMediator::Instance())
    mediator->SetUIState(BattleMediator::BattleUIState::AbilitySelection);
}
