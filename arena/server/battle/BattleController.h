#pragma once
// The battle room's state machine. Advanced by the 0.5 s tick (timed events, then one step) and by
// the battle screen's confirmations, each of which runs the one outstanding callback attached to
// the snapshot it confirms. Decides who acts next, offers turns, steps the acting unit through the
// sub-events of its action, brings in waves and decides the winning team.
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "arena/server/battle/BattleEventManager.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"

namespace arena::server {

class BattleInstance;
class UnitInstance;

#define BATTLE_STATE_MEMBERS(X) \
  X(Null, 0) X(Initializing, 1) X(Starting, 2) X(OnAnimation, 3) X(AwaitingResponse, 4) X(ActionInProgress, 5) \
  X(Paused, 6) X(PlayerTurn, 7) X(PlayerTurn_AutoResponse, 8) X(Finishing, 9) X(Finished, 10) \
  X(WaitingForDisconnectedPlayer, 11) X(Empty, 12)
NAMED_ENUM(BattleState, uint8_t, BATTLE_STATE_MEMBERS)
#undef BATTLE_STATE_MEMBERS

// The acting unit's character id, with a count of its changes: an answer kept for one id is good
// while the count stands, without comparing the text again.
class TurnCharacterId {
 public:
  TurnCharacterId& operator=(const std::string& id) {
    _id = id;
    ++_changes;
    return *this;
  }
  operator const std::string&() const { return _id; }
  bool empty() const { return _id.empty(); }
  void clear() {
    _id.clear();
    ++_changes;
  }
  uint64_t Changes() const { return _changes; }
  friend bool operator==(const TurnCharacterId& a, const std::string& b) { return a._id == b; }
  friend std::ostream& operator<<(std::ostream& out, const TurnCharacterId& id) { return out << id._id; }

 private:
  std::string _id;
  uint64_t _changes = 0;
};

class BattleController {
 public:
  explicit BattleController(server::BattleInstance* room);

  // One tick at game time `time`; false when the step failed (logged; the next tick goes on).
  bool UpdateBattleController(float time);
  void Play();
  void OnEventResponse(int32_t eventId);
  void OnActionRequested(const BattleActionData& request);
  void OnFailedToRunAway();

  void StartNewTurn();
  void ResumeTurn(bool turnStarting);
  void OnTurnResumed();
  void DoNextEvent();
  void FinishTurn();
  void FinishTurnNoDelay();
  // The acting unit ran out of time or cannot act: it recovers when it can, else its turn ends.
  void ForceFinishTurn(UnitInstance& unit);
  bool CheckEndGameCondition();
  void AddToTurnCharacters(const std::vector<UnitInstance*>& units);
  // Asked at every step and seldom due: the check is in line.
  void RefreshAuras() {
    if (AuraNeedsToBeChecked) RefreshAurasNow();
  }
  void SendBattleInstanceUpdate(std::nullopt_t) { SendBattleInstanceUpdate(BattleEventManager::Method{}); }
  void SendBattleInstanceUpdate(BattleEventManager::Method&& callback);
  void SendBattleActionInstanceUpdate(BattleEventManager::Method&& callback, ActionSubEvent subEvent);
  void EndGame();
  void PrepareEndGame(int32_t winningTeam);
  void TryAddNewVarrin();
  void WaitOnDisconnectedPlayer();
  void OnUnitQuit(UnitInstance* unit);
  void SkipCurrentPlayer() { FinishTurn(); }
  void ResumeTurnFalse() { ResumeTurn(false); }
  void ResumeTurnTrue() { ResumeTurn(true); }
  void OnPlayerTimedOut() {}

  BattleState State() const { return *_state; }
  BattleState PreviousState() const { return *_previousState; }
  // Set several times a step: in line, through the room's own fields.
  void SetState(BattleState state) {
    const BattleState from = *_state;
    if (from == BattleState::Finished) return;
    if ((from == BattleState::Empty || from == BattleState::Finishing) && state != BattleState::Finished) return;
    *_previousState = from;
    *_state = state;
    if (platform::Log::IsDebugBuild()) LogState(state);
  }
  // Asked for many times a step, in line: the unit found last is the answer while no unit has
  // joined or left the field and the id is the one it was found by.
  UnitInstance* CurrentPlayer() const {
    if (CurrentTurnCharacterId.empty()) return nullptr;
    if (_lastCurrent && _lastCurrentId == CurrentTurnCharacterId.Changes() && _lastChanges == *_screenChanges &&
        _lastCount == _screen->size())
      return _lastCurrent;
    return FindCurrentPlayer();
  }
  bool IsTurnQueueEmpty() const { return TurnCharacters.empty(); }

  int32_t TurnCount = 0;
  server::BattleInstance* BattleInstance;
  server::BattleEventManager BattleEventManager;
  std::list<std::string> TurnCharacters;
  bool HasTurnCharacters = false;
  // The acting unit's character id; empty between turns.
  TurnCharacterId CurrentTurnCharacterId;
  float battleStart = 0;
  float LastUpdateTime = 0;
  // Raised when a unit joins, leaves or changes sides: auras must be worked out again.
  bool AuraNeedsToBeChecked = false;
  float NullTimer = 0;
  float null_max_time = 180;
  float TurnTimerCountdown = 0;
  float PingCheckTime = 0;
  int64_t StartTimeUtc = 0;
  int32_t updateCount = 0;
  // Winning team once decided: 0, 1, or 2 for a draw; -1 before.
  int32_t WinningTeam = -1;

 private:
  void UpdateBattleProtocol(float time);
  void UpdateWaitingForPlayers(float elapsed);
  UnitInstance* GetNextPlayer();
  void CreateTurnCharacters(const UnitInstance* current);
  bool CheckForInGameCutScenes();
  bool CheckForEndCutScenes();
  void ResumeTurnAfterAnimation();
  void OnPlay();
  void DecideWithoutActors();
  void RefreshAurasNow();
  // The member is a template argument, so the bound call is a plain function of `this`: one is
  // made for nearly every step.
  template <void (BattleController::*Member)()>
  BattleEventManager::Method Bind(const char* name) {
    return BattleEventManager::Method{name, [](void* self) { (static_cast<BattleController*>(self)->*Member)(); }, this};
  }
  [[gnu::noinline, gnu::cold]] static void LogState(BattleState state);
  // The room's state and the one before it.
  BattleState* _state;
  BattleState* _previousState;
  // The rare sides of a confirmation, out of line so the usual one stays short.
  [[gnu::noinline, gnu::cold]] void LogResponse(int32_t eventId);
  [[gnu::noinline, gnu::cold]] void IgnoreResponse(int32_t eventId);
  // Set when a look found no start cutscene on the field, with the field's count of changes and
  // size then.
  bool _noStartCutscene = false;
  uint32_t _noCutsceneChanges = 0;
  size_t _noCutsceneCount = 0;
  // CurrentPlayer's look-up when the kept answer does not hold; out of line, so the check stays short.
  [[gnu::noinline]] UnitInstance* FindCurrentPlayer() const;
  // Keeps the unit as the one on the field under the current id.
  void KeepCurrentPlayer(UnitInstance* unit) const;
  // The unit CurrentPlayer found on the field last, with the id's and the field's counts of
  // changes and the field's size then; while they hold it is still there under that id.
  mutable UnitInstance* _lastCurrent = nullptr;
  // The field and its count of changes of the room the unit was kept from, read by the in-line
  // check.
  mutable const platform::Dictionary<std::string, std::shared_ptr<UnitInstance>>* _screen = nullptr;
  mutable const uint32_t* _screenChanges = nullptr;
  mutable uint64_t _lastCurrentId = 0;
  mutable uint32_t _lastChanges = 0;
  mutable size_t _lastCount = 0;
};

}  // namespace arena::server
