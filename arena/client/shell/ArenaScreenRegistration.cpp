#include "arena/client/shell/ArenaScreenRegistration.h"

#include "arena/client/accounts/ArenaAccountsScreens.h"
#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/battle/ArenaBattleScreens.h"
#include "arena/client/hub/ArenaHubScreens.h"
#include "arena/client/kit/ItemSlotScreens.h"
#include "arena/client/kit/CinematicPrefabs.h"
#include "arena/client/kit/PopUpScreens.h"
#include "arena/client/kit/SplashEffects.h"
#include "arena/client/kit/TabScreens.h"
#include "arena/client/shell/MenuShellScreens.h"
#include "arena/client/world/ArenaWorldScreens.h"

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
