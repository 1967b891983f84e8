#pragma once
// The pop-up text of an ability slot: the ability's name and what it costs, or that it is passive.
#include <string>

#include "foundation/records/LobbyRecords.h"

class BattleAbilityDescription {
 public:
  // The name in purple, then "passive" or the stamina, mana and health costs (yellow when above
  // zero, grey otherwise).
  static std::string Text(const std::string& displayName, bool passive, const BattleSpellData* costs);
};
