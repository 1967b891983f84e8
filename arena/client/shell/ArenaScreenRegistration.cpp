/*
 * Gathers the features' registration functions into one call, so that start-up code needs to know
 * only this one. Registering hands over builders under template paths, as the tab screens do, and
 * the objects are made later, on demand.
 */
#include "arena/client/shell/ArenaScreenRegistration.h"

#include "arena/client/accounts/ArenaAccountsScreens.h"
#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/battle/ArenaBattleScreens.h"
#include "arena/client/hub/ArenaHubScreens.h"
#include "arena/client/kit/items/ItemSlotScreens.h"
#include "arena/client/kit/cinematics/CinematicPrefabs.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/kit/widgets/TabScreens.h"
#include "arena/client/shell/MenuShellScreens.h"
#include "arena/client/world/ArenaWorldScreens.h"

// Call this before scenes are built, since their roots instantiate templates by path. A new
// feature's screens need their own line here.
void RegisterArenaScreens() {
  RegisterArenaPopUpScreens();
  RegisterArenaHubScreens();
  RegisterArenaBattleScreens();
  RegisterArenaAccountsScreens();
  RegisterArenaWorldScreens();
  RegisterArenaAuthoringScreens();
  RegisterArenaTabScreens();
  RegisterArenaItemSlotScreens();
  kit::RegisterArenaEffectPrefabs();
  kit::RegisterArenaEffectScreens();
  RegisterArenaMenuShellScreens();
  RegisterArenaCinematicScreens();
}
