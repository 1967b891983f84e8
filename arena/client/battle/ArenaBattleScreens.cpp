#include "arena/client/battle/ArenaBattleScreens.h"

#include <string>

#include "arena/client/battle/BattleFieldScreen.h"
#include "arena/client/kit/ArenaScreens.h"

// Each screen of this feature joins here as it is built.
void RegisterArenaBattleScreens() {
  RegisterBattleFieldTemplate();
  ArenaScreens::Add({"battle", "battle-field", std::string(BATTLE_FIELD_TEMPLATE)});
}
