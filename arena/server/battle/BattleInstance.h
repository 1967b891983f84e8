#pragma once
// One arena battle: the units taking part, the fallen ones and the state machine. The unit map's
// order decides turn ties. The room builds the snapshots the battle screen shows (raised through
// OnBattleUpdate), places waves from its wave source and answers target questions.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "foundation/records/GameType.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/UnitNameType.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/LocalBattleDeathRecord.h"
#include "arena/server/battle/UnitInstance.h"
#include "foundation/records/MessageRecords.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Event.h"

namespace arena::server {

class CharacterInstance;
class EnemyCreator;
class PlayerInstance;
class UnitInstance;

class BattleInstance {
 public:
  using UnitPtr = std::shared_ptr<UnitInstance>;

  BattleInstance(::GameType gameType, server::PlayerInstance* player);
  // A room for the lobby preferences: its enemy creator is built and the first wave placed. Check
  // HasError and NoFirstWave before joining it.
  BattleInstance(const ::GameLobbyPreferenceData* preferences, server::PlayerInstance* player);
  // The same, with other players' fighters as the first wave, played by the computer on the other
  // team; later waves (an endless arena's) come from the enemy creator.
  BattleInstance(const ::GameLobbyPreferenceData* preferences, server::PlayerInstance* player,
                 const std::vector<server::CharacterInstance*>& opponents);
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
  // The same in place: the units on screen in map order, a list kept while no unit joins or
  // leaves (read at every step). Valid until the next unit joins or leaves.
  std::span<UnitInstance* const> OnScreen() const {
    if (!_onScreenMade.Still(0, UnitsOnScreenChanges, UnitsOnScreen.size())) MakeOnScreen();
    return _onScreen;
  }
  // All live targets of a kind for the unit; the flag says whether a cast takes all of them.
  std::vector<UnitInstance*> GetPossibleTargets(UnitInstance* unit, SpellTarget target, bool attackingTeam,
                                                bool& mustIncludeAll) const;
  std::vector<UnitInstance*> GetLiveTargets(UnitInstance* unit, bool allyTeam, bool includeSelf) const;
  // The same into a list the caller keeps (emptied first), so weighing spells allocates nothing.
  void CollectPossibleTargets(UnitInstance* unit, SpellTarget target, bool attackingTeam, bool& mustIncludeAll,
                              std::vector<UnitInstance*>& targets) const;
  void CollectLiveTargets(UnitInstance* unit, bool allyTeam, bool includeSelf, std::vector<UnitInstance*>& targets) const;
  // A creature of a kind joins the summoner's team at a free summon place beside it; none without
  // room. Built from the kind's unit data until the enemy creator builds summons.
  UnitInstance* SummonEnemy(::UnitNameType kind, int32_t level, UnitInstance* summoner, bool joinedAtBeginning);
  // A copy of the unit (its kind, class, stats and spells) on its team beside it; none without room.
  UnitInstance* SummonIllusion(UnitInstance* original);
  // A unit leaves the field: worn, moved to the fallen list.
  void AddToDeadUnits(UnitInstance* unit);
  bool IsOnline() const;

  // Hand-built waves instead of the enemy creator's (the next wave's units, or none when no wave is left).
  using WaveSource = std::function<std::optional<std::vector<UnitPtr>>()>;
  // Asks for the first wave and places it; false (nothing to play) when there is none or the
  // source failed. The room then stays in Null with HasError or NoFirstWave set.
  bool BuildFirstWave();
  std::optional<std::vector<UnitPtr>> GetNextEnemyWave();
  std::vector<UnitInstance*> InstantiateEnemies(std::vector<UnitPtr> enemies, UnitInstance* summoner);
  std::vector<UnitInstance*> GetNextBatchOfEnemies(std::vector<UnitPtr> enemies) {
    return InstantiateEnemies(std::move(enemies), nullptr);
  }
  // Places the player's fighters on team 0 and marks the battle as in progress in the save.
  void OnPlayerJoined();
  void OnPlayerLoadedBattleScene();
  void OnActionRequested(const BattleActionData& request);
  void OnEventResponse(int32_t eventId);
  bool TryToRunAway();
  void OnFailedToRunAway();
  void EndGame();
  // Settles a player who quits: the quit result, the roster's completion and the quitting wear.
  void OnPlayerQuitting();
  void Kill();
  void UpdatePlayerElo(server::PlayerInstance*, GameResult) {}
  // A random number in 0 to 1 with two decimals.
  static std::string GetOffset();
  int32_t CurrentEnemyWave() const;
  int32_t CurrentEnemyGroupNumber() const;
  // The end of the battle (see BattleEnd.cpp).
  void GenerateLoot();
  void AddLootToPlayer(GameResult result);
  EndGameValues CalculateEndGameResult(server::PlayerInstance* player, GameResult result);
  // A fighter's unit, on the field or fallen.
  UnitInstance* FindFighterUnit(const std::string& characterId) const;
  // Every end of a battle: the in-progress mark goes and the player is saved.
  void ClearInProgressMark();
  void RefreshDeadUnits();
  void AddStringValue(const StringValue& value) { StringValues.push_back(value); }
  std::vector<StringValue> GetStringValues() { return std::exchange(StringValues, {}); }
  BattleInstanceData GetBattleInstanceData(bool includeAll);
  platform::Dictionary<std::string, BattleCharacterData> GetBattleCharacterData(bool includeAll);
  // The units a snapshot carries, in its order (a dead unit's mark of having just died is cleared).
  // Defined in the .cpp, its only user: called at every step, it takes no std::function.
  template <class Take>
  void ForEachSnapshotUnit(bool includeAll, Take&& take, bool onScreen = true);
  // The fallen part of that walk.
  template <class Take>
  void ForEachFallenSnapshotUnit(Take&& take);
  void SendBattleInstanceUpdate(int32_t eventId, std::optional<BattleInstanceData> data);
  void SendBattleSpecificationUpdate();
  bool IsCompleted() const { return State == BattleState::Empty || State == BattleState::Finished; }
  bool IsBattleFinished() const { return State == BattleState::Finishing; }
  // Every live unit on screen, in map order.
  std::vector<UnitInstance*> LiveUnits() const;

  // Snapshots for the battle screen; the screen confirms each id at the end of its frame.
  static inline platform::Event<const BattleMessage&> OnBattleUpdate;
  // Each snapshot's id, after OnBattleUpdate: for a screen that only confirms. Without an
  // OnBattleUpdate listener the snapshot is not made at all.
  static inline platform::Event<int32_t> OnBattleEventSent;
  static bool IsWatched() { return OnBattleUpdate.Count() > 0; }
  // Leaves the room and its units as GetBattleInstanceData(false) would, without making it. Asked
  // at every step: with no message waiting, no unit marked or dying and none joined or left since
  // the last drop, there is nothing to let go, which is seen here without a call.
  void DropBattleInstanceData() {
    if (StringValues.empty() && _clean.Still(UnitInstance::DirtyMarks(), UnitsOnScreenChanges, UnitsOnScreen.size()) &&
        _deadSettled.Still(UnitInstance::DyingMarks(), _deadChanges, DeadUnits.size()))
      return;
    DropChangedData();
  }
  // The player's end-game record for the end screen.
  static inline platform::Event<const BattleSpecificationData&> OnBattleSpecificationUpdate;

  BattleState State = BattleState::Null;
  BattleState PreviousState = BattleState::Null;
  WaveSource EnemyWaves;
  int32_t CurrentEnemyGroup = 0;
  bool HasError = false;
  bool NoFirstWave = false;
  // The stage has a boss, and the arena number (roaming arenas are easier to leave).
  bool StageHasBoss = false;
  int32_t ArenaNumber = 0;
  std::vector<StringValue> StringValues;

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
  // Counts the units that joined or left UnitsOnScreen: a look-up kept from before is good while
  // it stands.
  uint32_t UnitsOnScreenChanges = 0;
  std::vector<UnitPtr> DeadUnits;
  // Numbers the ids of summons and illusions; per battle, so a seeded battle names them the same.
  int32_t SummonCount = 0;
  // Every fighter's unit stays alive for the end of the battle, even once trimmed from DeadUnits.
  std::vector<UnitPtr> FighterUnits;
  std::unique_ptr<server::BattleController> BattleController;
  std::optional<::GameLobbyPreferenceData> GameLobbyPreferenceData;
  std::unique_ptr<server::EnemyCreator> BattleEnemyCreator;
  LocalBattleDeathRecord BattleDeathRecord{this};
  std::array<std::vector<LootDropData>, 2> LootData;
  int32_t GamePlayerLimit = 0;

 private:
  [[gnu::noinline, gnu::cold]] static void LogResponse(int32_t eventId);
  // DropBattleInstanceData's walk, when something may have changed; the fallen's part apart, as
  // it is seldom needed.
  void DropChangedData();
  [[gnu::noinline]] void DropFallenData();
  // Units that come before any other wave.
  std::vector<UnitPtr> _openingWave;
  void MakeOnScreen() const;
  // How a list stood (the unit marks, its count of changes, its size) when something was worked
  // out from it: what was worked out holds while the list still stands so.
  struct Stand {
    uint64_t marks = 0;
    uint32_t changes = 0;
    size_t count = 0;
    bool taken = false;
    bool Still(uint64_t m, uint32_t c, size_t n) const { return taken && marks == m && changes == c && count == n; }
    void Take(uint64_t m, uint32_t c, size_t n) { *this = {m, c, n, true}; }
  };
  // OnScreen's list, and how UnitsOnScreen stood when it was made.
  mutable std::vector<UnitInstance*> _onScreen;
  mutable Stand _onScreenMade;
  // How the units on screen stood at the end of the last drop.
  Stand _clean;
  // Counts the units that joined or left DeadUnits here.
  uint32_t _deadChanges = 0;
  // How the fallen stood when last found settled.
  Stand _deadSettled;
};

}  // namespace arena::server
