#pragma once
// A battle unit on the field, as the battle protocol needs it: its character id, kind, team and
// place, whether it lives, its selection mark and the records the snapshots gave it. This actor
// plays nothing yet: each record the screen waits on, and a unit that joined after the start,
// reports its sub-event completed on its next frame.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/LobbyRecords.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Record.h"
#include "platform/core/SceneObject.h"

namespace Selector {
#define SELECTOR_TYPE_MEMBERS(X) X(None, 0) X(Actor, 1) X(Target, 2) X(TargetFriendly, 3)
NAMED_ENUM(SelectorType, int32_t, SELECTOR_TYPE_MEMBERS)
}  // namespace Selector

class Unit : public platform::Component {
 public:
  // The kind of figure this template makes (read before a unit is created from it).
  ::UnitNameType UnitType = ::UnitNameType::Player;

  std::string CharacterId;
  int32_t TeamId = 0;
  int32_t PositionId = 0;
  bool IsAlive = true;
  // Named since the last full snapshot.
  bool WasUpdated = false;
  bool IsDestroyed = false;
  bool IsPlayer = false;
  bool IsMenuUnit = false;
  bool IsTurnLifted = false;
  Selector::SelectorType Mark = Selector::SelectorType::None;
  std::optional<BattleCharacterDefaultData> DefaultData;
  std::optional<BattleCharacterStats> Stats;
  std::optional<BattleActionData> NextAction;
  std::optional<UnitBattleDialog> Dialog;
  // The line the unit says now, resolved in the player's language; empty when silent.
  std::string DialogLine;
  int32_t Celebrations = 0;
  int32_t TurnStarts = 0;

  void InitUnit(const std::string& characterId, const BattleCharacterDefaultData& data, bool isMenuUnit);
  // Looks, team and, when the team changes, the place.
  void UpdateDefaultData(const BattleCharacterDefaultData& data);
  // Splash effect, stats, damages, next action and dialog line, in that order.
  void UpdateBattleCharacterData(const BattleCharacterData& data);
  void OnTurnStart();
  void OnTurnEnds();
  void Celebrate() { ++Celebrations; }
  // Hidden at once, removed a moment later.
  void DestroyUnit();
  void Select(Selector::SelectorType type) { Mark = type; }
  void UnSelect() { Mark = Selector::SelectorType::None; }
  // A unit of a boss kind (champions included) and a unit drawn as a boss; two different bands.
  bool IsBoss() const;
  bool IsBossFigure() const { return static_cast<int32_t>(UnitType) >= 500; }

 protected:
  void Tick() override;
  void OnDestroyed() override;

 private:
  int32_t _reportsDue = 0;
};
