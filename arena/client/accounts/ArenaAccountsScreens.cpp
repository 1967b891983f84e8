/*
 * Runs the registration of the five groups of accounts screens from one call; a group that is not
 * called here does not get its screens registered by that call.
 */
#include "arena/client/accounts/ArenaAccountsScreens.h"

#include "arena/client/accounts/login/GemWindowManager.h"
#include "arena/client/accounts/login/LoginScreens.h"
#include "arena/client/accounts/login/RegisterScreens.h"
#include "arena/client/accounts/online/OnlineScreens.h"
#include "arena/client/accounts/rankings/RankingsScreens.h"
#include "arena/client/kit/ArenaScreens.h"

// Each screen of this feature joins here as it is built.
void RegisterArenaAccountsScreens() {
  RegisterAccountsLoginScreens();
  RegisterAccountsRegisterScreens();
  RegisterLoginGemScreens();
  RegisterAccountsOnlineScreens();
  RegisterAccountsRankingsScreens();
}
