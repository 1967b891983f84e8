#pragma once
// The player's general play counters and trophies. Battle rules, crafting, purchases and ad views
// report to it; it counts in the statistics record, unlocks trophies as counts pass their
// thresholds, marks new ones for the client's animation and sends the live ones at once.
#include <cstdint>
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "foundation/records/GameType.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/TrophyName.h"
#include "foundation/records/UnitNameType.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class PlayerInstance;

// How an ad view ended, as the ad rewards report it.
#define SHOW_RESULT_MEMBERS(X) X(Failed, 0) X(Skipped, 1) X(Finished, 2)
NAMED_ENUM(ShowResult, int32_t, SHOW_RESULT_MEMBERS)

class TrophyManager {
 public:
  // Reads the owner's statistics record (creating its lists when missing).
  explicit TrophyManager(server::PlayerInstance* owner);

  bool TryAddTrophy(TrophyName trophy);
  void TryAddMedal(TrophyName trophy);
  std::vector<TrophyProgessData> GetNewTrophies();
  void TrySendLiveTrophy(TrophyName trophy);
  void Update_Tokens();
  void UpdateGame(GameType gameType, GameResult result, int32_t wave);
  void Update_Battle_Count();
  void Update_Online_Wins();
  void Update_Online_Losses();
  // notComputerControlled: the killed fighter was a human player's.
  void Update_Kill(UnitNameType killed, bool notComputerControlled);
  void Update_Death_By_Effect(EffectName effect);
  void Update_Craft_Trophies(ItemUpdateType updateType);
  void Update_Ads_Watched(ShowResult result);
  void OnArenaCompleted(int32_t arena, int32_t stage);
  void Update_Death_Count();
  void Update_Die_By_Bounce() { TryAddTrophy(TrophyName::Die_Bounce); }
  void Update_Insta_Kill() { TryAddTrophy(TrophyName::Insta_Kill); }
  void Update_Bounce_Kill() { TryAddTrophy(TrophyName::Kill_by_Bounce); }
  void Update_Friendly_Fire() { TryAddTrophy(TrophyName::Friendly_Fire); }
  void Update_Kill_Self() { TryAddTrophy(TrophyName::Kill_Self); }
  void Update_Sacrifice() { TryAddTrophy(TrophyName::Sacrifice); }
  void Update_Protect_Ally() { TryAddTrophy(TrophyName::Protect_Ally); }
  void Update_Resurrect_Ally() { TryAddTrophy(TrophyName::Resurrect_Ally); }
  void Update_Kill_CounterStrike() { TryAddTrophy(TrophyName::Kill_Counterstrike); }
  void Update_Block_Attack() { TryAddTrophy(TrophyName::Block); }
  void Update_Endless(int32_t) {}
  void UpdateWorldArena(GameResult) {}

  ::PlayerGeneralStats& GeneralStats();
  // Unlocked so far (value always 1); rebuilt at sign-in, not saved.
  platform::Dictionary<int32_t, int32_t> TrophyUnlocked;

 private:
  // Unlocks each trophy whose threshold the count has reached.
  void UnlockFrom(int32_t count, std::initializer_list<std::pair<int32_t, TrophyName>> thresholds);
  TrophyProgessData* FindEntry(TrophyName trophy);

  server::PlayerInstance* _owner;
};

}  // namespace arena::server
