#pragma once
// Scripted bosses: each action comes from the boss's hit-point band, a battle-long counter of its
// scripted choices (a signature move on a 4- or 12-step rhythm) and a few random draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/records/ActionEventName.h"
#include "foundation/records/UnitNameType.h"

namespace arena::server {

class BattleSpell;
class UnitInstance;

class BossActionAI {
 public:
  using Spells = std::vector<std::shared_ptr<BattleSpell>>;

  // The spell for the boss's next scripted choice; none when it knows neither the move nor Recover.
  BattleSpell* GetBossAction(UnitInstance& boss);
  static bool IsGeneric(::UnitNameType kind);
  int32_t GetActionCounter() const { return ActionCounter; }

  // Each answers the scripted action for counter c and hit-point ratio r.
  ActionEventName GetAction_LostKnight(float r) const;
  ActionEventName GetAction_Criximus(float r) const;
  ActionEventName GetAction_Stoneus(float r) const;
  ActionEventName GetAction_Alien(float r) const;
  ActionEventName GetAction_Glutonius(float r) const;
  ActionEventName GetAction_DarkAngel(float r) const;
  ActionEventName GetAction_Saturnus(float r) const;
  ActionEventName GetAction_SaturnusUltimate(float r) const;
  ActionEventName GetAction_Amadeus(float r) const;
  ActionEventName GetAction_Collector0(float r) const;
  ActionEventName GetAction_Collector1(float r) const;

  int32_t ActionCounter = 0;
};

}  // namespace arena::server
