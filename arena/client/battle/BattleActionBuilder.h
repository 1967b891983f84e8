#pragma once
// The player's action while it is put together on the battle screen: the chosen ability or item,
// its targets, and the last single target chosen for each kind, proposed again while it stands.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/LobbyRecords.h"

class Unit;

class BattleActionBuilder {
 public:
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;
  std::shared_ptr<::InventoryItem> InventoryItem;
  int32_t SlotId = 0;
  ::ActionEventName ActionEventName = ::ActionEventName::Nothing;
  std::vector<std::string> TargetIds;
  std::vector<Unit*> CurrentSelection;
  std::string PreviousSingleAlly;
  std::string PreviousSingleAllyExcludingSelf;
  std::string PreviousSingleEnemy;
  std::string PreviousAny;
  bool AutoConfirm = false;
  std::string CharacterId;

  bool SetActionEvent(::CatalogItemExpanded::Ptr entry, int32_t itemSlotId, std::shared_ptr<::InventoryItem> item);
  // The proposed targets of the chosen ability; confirms the action at once when the choice is forced.
  std::vector<Unit*> GetDefaultTargets();
  // The player tapped a unit: whether it may be the target.
  bool TrySelectTarget(Unit* target);
  void ClearTargets() { CurrentSelection = {}; }
  void SetTarget(Unit* unit);
  void SetTargets(const std::vector<Unit*>* units);
  BattleActionData GetBattleActionData();
  void SetActor(const Unit* unit);
  static bool IsActionAvailable(::ActionEventName) { return true; }

 private:
  std::optional<SpellTarget> Target() const;
  Unit* Remembered(std::string& memory, bool sameTeam) const;
};
