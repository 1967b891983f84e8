#pragma once
// One arena battle: the units taking part, the fallen ones and the state machine. So far the room
// holds what the units need of it: the unit map (its order decides turn ties), the fallen list,
// target lists by spell target kind, and the developer switches; building, snapshots, waves and
// the end of a battle grow here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "foundation/records/GameType.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/UnitNameType.h"
#include "arena/server/battle/BattleController.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class PlayerInstance;
class UnitInstance;

class BattleInstance {
 public:
  using UnitPtr = std::shared_ptr<UnitInstance>;

  BattleInstance(::GameType gameType, server::PlayerInstance* player);
  ~BattleInstance();
  BattleInstance(const BattleInstance&) = delete;
  BattleInstance& operator=(const BattleInstance&) = delete;

  // The most recently created room; none once that room is gone.
  static BattleInstance* Instance();
  static UnitInstance* FindUnit(const std::string& characterId);
  UnitInstance* GetUnitInstance(const std::string& characterId) const;

  // Adds a unit under its character id (false when the id is taken).
  bool AddUnit(UnitPtr unit);
  std::vector<UnitInstance*> Units() const;
  // All live targets of a kind for the unit; the flag says whether a cast takes all of them.
  std::vector<UnitInstance*> GetPossibleTargets(UnitInstance* unit, SpellTarget target, bool attackingTeam,
                                                bool& mustIncludeAll) const;
  std::vector<UnitInstance*> GetLiveTargets(UnitInstance* unit, bool allyTeam, bool includeSelf) const;
  // A creature of a kind joins the summoner's team at a free summon place beside it; none without
  // room. Built from the kind's unit data until the enemy creator builds summons.
  UnitInstance* SummonEnemy(::UnitNameType kind, int32_t level, UnitInstance* summoner, bool joinedAtBeginning);
  // A copy of the unit (its kind, class, stats and spells) on its team beside it; none without room.
  UnitInstance* SummonIllusion(UnitInstance* original);
  // A unit leaves the field: worn, moved to the fallen list.
  void AddToDeadUnits(UnitInstance* unit);
  bool IsOnline() const;

  // Developer switches: only a debug build reads them as set.
  static inline bool hasAllAbilities = false, hasInfiniteSP = false, instaKill_ON = true, skipBossCutScene = false,
                     isPlayerInvinsible = false, allArenasUnlocked = true;
  static bool HasAllAbilities();
  static bool HasInfiniteSP();
  static bool InstaKill_ON();
  static bool IsPlayerInvinsible();

  ::GameType GameType;
  // The battle's map; its id picks the creatures a beast call brings.
  ::MapInitialData MapInitialData;
  server::PlayerInstance* PlayerInstance;
  platform::Dictionary<std::string, UnitPtr> UnitsOnScreen;
  std::vector<UnitPtr> DeadUnits;
  std::unique_ptr<server::BattleController> BattleController;
};

}  // namespace arena::server
