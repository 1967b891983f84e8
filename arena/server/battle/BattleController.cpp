/*
 * Runs a battle as a state machine that is advanced by ticks and by the client's confirmations. A
 * turn passes from the queue through StartNewTurn, ResumeTurn and OnTurnResumed to a chosen
 * action; DoNextEvent then walks that action's sub-events until FinishTurn schedules the next
 * StartNewTurn. Where a step has to be shown first, a snapshot goes out with an event id, and the
 * method bound to that id carries on once OnEventResponse receives it. Many methods therefore end
 * by sending or scheduling, and the state they leave behind decides what the next tick or request
 * may do.
 */
#include "arena/server/battle/BattleController.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>

#include "arena/rules/GameInfo.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/PositionTracker.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace arena::server {

// The state lives in the room; this object only points at it, so the room must outlive any use of
// the state here. A null room leaves both pointers null.
BattleController::BattleController(server::BattleInstance* room)
    : BattleInstance(room),
      LastUpdateTime(platform::Time::GameTime()),
      PingCheckTime(platform::Time::GameTime()),
      StartTimeUtc(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()),
      _state(room ? &room->State : nullptr),
      _previousState(room ? &room->PreviousState : nullptr) {}

void BattleController::LogState(BattleState state) {
  platform::Log::Debug(fmt::format("<color=orange>GameState = {0}</color>", static_cast<int32_t>(state)));
}

// Stores a found unit together with the marks that show whether the find still holds: the change
// count of the current id, and the change count and size of the list of units on screen. A unit
// joining, leaving or a new current id makes the stored marks differ.
void BattleController::KeepCurrentPlayer(UnitInstance* unit) const {
  _screen = &BattleInstance->UnitsOnScreen;
  _screenChanges = &BattleInstance->UnitsOnScreenChanges;
  _lastCurrent = unit;
  _lastCurrentId = CurrentTurnCharacterId.Changes();
  _lastChanges = BattleInstance->UnitsOnScreenChanges;
  _lastCount = BattleInstance->UnitsOnScreen.size();
}

// Units on the field are searched first, then the dead, so a unit that fell during its own turn is
// still found. Callers therefore have to test IsAlive as well as null. Only a unit on the field is
// kept for later lookups.
UnitInstance* BattleController::FindCurrentPlayer() const {
  if (UnitInstance* unit = BattleInstance->GetUnitInstance(CurrentTurnCharacterId)) {
    KeepCurrentPlayer(unit);
    return unit;
  }
  for (const auto& dead : BattleInstance->DeadUnits)
    if (dead->CharacterId == CurrentTurnCharacterId) return dead.get();
  return nullptr;
}

// --- Tick ------------------------------------------------------------------------------------

bool BattleController::UpdateBattleController(float time) {
  ++updateCount;
  try {
    // Timed events and callbacks run before the state's own step, so a StartNewTurn that falls due
    // now has already changed the state when the switch looks at it.
    BattleEventManager.UpdateEvents(time);
    BattleEventManager.UpdateCallback(time);
    UpdateBattleProtocol(time);
    // Set last, because UpdateBattleProtocol measures elapsed time against the old value. After an
    // exception it stays put: with a last update at 10.0 and a failed tick at 10.1, a tick at 10.2
    // sees 0.2 elapsed.
    LastUpdateTime = time;
    return true;
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Error in battleController: ") + e.what());
    return false;
  }
}

void BattleController::UpdateBattleProtocol(float time) {
  const float elapsed = time - LastUpdateTime;
  switch (State()) {
    case BattleState::Null:
      // A battle that stays in the Null state for longer than null_max_time is closed, and its
      // in-progress mark is cleared with it.
      NullTimer += elapsed;
      if (NullTimer > null_max_time) {
        SetState(BattleState::Finished);
        BattleInstance->ClearInProgressMark();
      }
      break;
    case BattleState::Initializing:
      if (platform::Log::IsDebugBuild())
        platform::Log::Debug(fmt::format("Battle Starts in {0} Seconds...", GameSpecs::TIME_TO_BATTLE_START));
      BattleEventManager.AddTimedEvent(
          BattleEventManager::Method{"StartGame", [this] { SetState(BattleState::Starting); }},
          GameSpecs::TIME_TO_BATTLE_START);
      // Leaving Initializing in the same tick matters: the next tick would otherwise queue a
      // second StartGame event.
      SetState(BattleState::AwaitingResponse);
      break;
    case BattleState::Starting:
      StartNewTurn();
      break;
    case BattleState::PlayerTurn:
      // The countdown runs only in PlayerTurn. During animations, action sub-events and waits for
      // a client the state is a different one, so that time is not taken from the player.
      TurnTimerCountdown -= elapsed;
      if (TurnTimerCountdown <= 0)
        if (UnitInstance* unit = CurrentPlayer()) ForceFinishTurn(*unit);
      break;
    case BattleState::WaitingForDisconnectedPlayer:
      UpdateWaitingForPlayers(elapsed);
      break;
    default:
      break;
  }
}

// Holds the battle while a player is away. A player counts if present or if its own timer still
// runs. With one present and one disconnected, the count is 2 and the wait goes on; when the timer
// ends the count is 1, the missing unit leaves the field and the battle resumes.
void BattleController::UpdateWaitingForPlayers(float elapsed) {
  int32_t counted = 0;
  bool waiting = false;
  std::vector<UnitInstance*> runAway;
  for (UnitInstance* unit : BattleInstance->Units()) {
    if (!unit->IsPlayerUnit()) continue;
    auto* player = static_cast<PlayerUnitInstance*>(unit);
    if (!player->IsDisconnected() && !player->IsNotResponding()) {
      ++counted;
      continue;
    }
    if (player->UpdateDisconnectedTimer(elapsed)) {
      ++counted;
      waiting = true;
      continue;
    }
    // Only a disconnected unit is taken off the field on timeout. One that merely does not respond
    // stays there but no longer counts as a player holding the battle.
    if (player->IsDisconnected()) {
      if (platform::Log::IsDebugBuild()) platform::Log::Debug("Disconnected Unit Timed Out: " + unit->CharacterId);
      runAway.push_back(unit);
    } else {
      if (platform::Log::IsDebugBuild()) platform::Log::Debug("None Responsive Unit timed out!: " + unit->CharacterId);
    }
  }
  // Checked before anyone is removed: with no player left the battle goes straight to Empty and
  // nothing is resumed.
  if (counted == 0) {
    platform::Log::Debug("All players have left -> State empty");
    SetState(BattleState::Empty);
    return;
  }
  // Units leave only after the loop, so none is taken off the field while players are still being
  // counted.
  for (auto it = runAway.rbegin(); it != runAway.rend(); ++it) (*it)->RunAwayFromScreen();
  if (waiting) return;
  platform::Log::Debug("Finished waiting for players");
  // The earlier state comes back before the cached callback runs, since that callback may read or
  // change it. If no callback was cached, the turn is resumed as one already begun, so its start
  // effects are not applied again.
  SetState(PreviousState());
  if (BattleEventManager.ExecuteCachedCallback())
    SendBattleInstanceUpdate(std::nullopt);
  else
    ResumeTurn(false);
}

// --- Play start, auras -----------------------------------------------------------------------

void BattleController::Play() {
  TurnCount = 0;
  battleStart = LastUpdateTime = platform::Time::GameTime();
  std::vector<UnitInstance*> units = BattleInstance->Units();
  // The walk uses a copied list, because RunAwayFromScreen takes units off the field. Player units
  // without a PlayerInstance leave before the first snapshot is sent.
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    if ((*it)->UnitEffectManager) (*it)->UnitEffectManager->RefreshAuras();
    if ((*it)->IsPlayerUnit() && !(*it)->PlayerInstance) (*it)->RunAwayFromScreen();
  }
  RefreshAuras();
  SendBattleInstanceUpdate(Bind<&BattleController::OnPlay>("OnPlay"));
}

// The countdown to the start begins only here, once the callback of the first snapshot runs, and
// not when Play is called.
void BattleController::OnPlay() { SetState(BattleState::Initializing); }

// Works by mark and sweep. Aura marks are cleared, main auras are offered again to the units they
// reach, and received auras still unmarked after that are removed, for instance because their
// emitter has fallen.
void BattleController::RefreshAurasNow() {
  std::vector<UnitInstance*> team0, team1;
  // Main auras by effect name, the first of a name winning; the emitter offers them.
  std::vector<std::pair<UnitInstance*, UnitEffect*>> main0, main1;
  std::vector<std::pair<UnitInstance*, EffectName>> received;
  for (UnitInstance* unit : BattleInstance->LiveUnits()) {
    (unit->TeamId() == 0 ? team0 : team1).push_back(unit);
    if (!unit->UnitEffectManager) continue;
    for (const auto& [key, effect] : unit->UnitEffectManager->UnitEffects) {
      if (effect->IsDestroyed || !effect->IsAura()) continue;
      effect->AuraRefreshed = false;
      if (effect->IsMainAura) {
        auto& main = unit->TeamId() == 0 ? main0 : main1;
        // If two units of one side emit the same aura, only the first one found offers it, so a
        // target is not offered the same name twice by one side.
        if (std::none_of(main.begin(), main.end(), [&](const auto& m) { return m.second->EffectName == effect->EffectName; }))
          main.emplace_back(unit, effect.get());
      } else {
        // The name is kept instead of a pointer, since the offers below may change the table that
        // owns the effect.
        received.emplace_back(unit, effect->EffectName);
      }
    }
  }
  auto offer = [](const std::vector<std::pair<UnitInstance*, UnitEffect*>>& mains, std::vector<UnitInstance*>& own,
                  std::vector<UnitInstance*>& other) {
    // Copies of the names: offering may change the emitter's own table.
    std::vector<std::tuple<UnitInstance*, EffectName, bool>> list;
    // A positive aura goes to the emitter's own side, any other to the opposing side.
    for (const auto& [emitter, aura] : mains) list.emplace_back(emitter, aura->EffectName, aura->EffectType == EffectType::Positive_Aura);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      auto& [emitter, name, positive] = *it;
      std::vector<UnitInstance*>& targets = positive ? own : other;
      for (auto t = targets.rbegin(); t != targets.rend(); ++t)
        if ((*t)->UnitEffectManager) (*t)->UnitEffectManager->TryAddEffectOnUnit(emitter, name, false);
    }
  };
  offer(main0, team0, team1);
  offer(main1, team1, team0);
  // The effect is looked up again by name because the offers may have replaced or removed it. The
  // IsMainAura test protects a holder whose entry under that name has since become an aura of its
  // own.
  for (const auto& [holder, name] : received) {
    UnitInstanceEffectManager::EffectPtr effect;
    if (holder->UnitEffectManager && holder->UnitEffectManager->TryGetEffect(name, effect) && effect && !effect->IsMainAura &&
        !effect->AuraRefreshed)
      holder->RemoveEffect(name);
  }
  AuraNeedsToBeChecked = false;
}

// --- Turn order ------------------------------------------------------------------------------

UnitInstance* BattleController::GetNextPlayer() {
  // The queue goes round: with A, B, C and A alive, A is returned and the queue becomes B, C, A. A
  // unit that is found but not alive loses its entry and is still returned, so the caller must
  // test IsAlive. Null means the queue is empty.
  while (!TurnCharacters.empty()) {
    UnitInstance* unit = BattleInstance->GetUnitInstance(TurnCharacters.front());
    if (!unit) {
      TurnCharacters.pop_front();  // fallen and gone: leaves the queue for good
      continue;
    }
    // A live unit's entry moves to the back as it is, without copying its id.
    if (unit->IsAlive) TurnCharacters.splice(TurnCharacters.end(), TurnCharacters, TurnCharacters.begin());
    else TurnCharacters.pop_front();
    return unit;
  }
  return nullptr;
}

// Rebuilds the queue from the live units that are not illusions, leaving out the given unit if
// there is one. When nobody qualifies, the old queue is left as it was.
void BattleController::CreateTurnCharacters(const UnitInstance* current) {
  std::vector<UnitInstance*> units;
  for (UnitInstance* unit : BattleInstance->LiveUnits())
    if (!unit->IsIllusion && !(current && current->CharacterId == unit->CharacterId)) units.push_back(unit);
  if (units.empty()) {
    platform::Log::Debug("<color=red> No Characters on screen found</color>");
    return;
  }
  TurnCharacters.clear();
  for (UnitInstance* unit : UnitOrderCreator::GetOrderedList(&units)) TurnCharacters.push_back(unit->CharacterId);
}

// Newcomers go in before the last entry. The acting unit sits at the back after GetNextPlayer, so
// B, C, A joined by X and Y becomes B, C, X, Y, A: they act before A comes round again.
void BattleController::AddToTurnCharacters(const std::vector<UnitInstance*>& units) {
  if (units.empty()) return;
  std::list<UnitInstance*> ordered = UnitOrderCreator::GetOrderedList(&units);
  std::optional<std::string> last;
  if (!TurnCharacters.empty()) {
    last = TurnCharacters.back();
    TurnCharacters.pop_back();
  }
  for (UnitInstance* unit : ordered)
    if (unit && !unit->IsIllusion) TurnCharacters.push_back(unit->CharacterId);
  if (last) TurnCharacters.push_back(*last);
}

void BattleController::StartNewTurn() {
  UnitInstance* next = nullptr;
  // A round of this loop either finds a live unit, drops a fallen one, or finds the queue empty.
  // An empty queue is refilled only after the end of the battle has been ruled out.
  for (;;) {
    next = GetNextPlayer();
    if (next && next->IsAlive) break;
    if (next) continue;
    if (CheckEndGameCondition()) return;
    // CheckEndGameCondition also returns false when it has started an animation or brought in a
    // wave. The callback of that snapshot will resume the battle, so starting a turn here as well
    // would run two flows at once.
    const BattleState state = State();
    if (state == BattleState::OnAnimation || state == BattleState::Finished || state == BattleState::Empty) return;
    CreateTurnCharacters(nullptr);
    // TurnCount rises when the queue is rebuilt, not with each unit's turn.
    ++TurnCount;
    // Live units on both sides but none that acts (only illusions): nothing can change any more.
    if (TurnCharacters.empty()) {
      DecideWithoutActors();
      return;
    }
  }
  CurrentTurnCharacterId = next->CharacterId;
  // The unit was just found on the field under this id (its queue entry, now at the back): what
  // CurrentPlayer would look up again.
  if (TurnCharacters.back() == next->CharacterId) KeepCurrentPlayer(next);
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug("<color=aqua>Starting NEW turn - CurrentPlayer: </color>" + next->DisplayName);
  // The story length applies only to a player's unit in a battle that is not online; other turns
  // get the normal length.
  TurnTimerCountdown = !BattleInstance->IsOnline() && next->IsPlayerUnit() ? GameSpecs::TURN_LENGTH_STORY : GameSpecs::TURN_LENGTH;
  ResumeTurn(true);
}

void BattleController::DecideWithoutActors() {
  bool real0 = false, real1 = false;
  std::vector<UnitInstance*> illusions;
  for (UnitInstance* unit : BattleInstance->LiveUnits()) {
    if (unit->IsIllusion) illusions.push_back(unit);
    else (unit->TeamId() == 0 ? real0 : real1) = true;
  }
  for (auto it = illusions.rbegin(); it != illusions.rend(); ++it) (*it)->RunAwayFromScreen();
  SendBattleInstanceUpdate(std::nullopt);
  // The result is 0 or 1 if only that side has a live unit that is not an illusion, and 2
  // otherwise. The flags were gathered before the illusions were sent away, so their leaving does
  // not alter it.
  PrepareEndGame(real0 && !real1 ? 0 : (real1 && !real0 ? 1 : 2));
}

// --- Turns -----------------------------------------------------------------------------------

void BattleController::ResumeTurn(bool turnStarting) {
  // If a cut-scene starts, its callback leads back here through ResumeTurnAfterAnimation, so
  // nothing more may be done now.
  if (!(BattleInstance::skipBossCutScene && platform::Log::IsDebugBuild()) && CheckForInGameCutScenes()) return;
  UnitInstance* unit = CurrentPlayer();
  if (!unit) {
    StartNewTurn();
    return;
  }
  // These updates belong to the start of a turn only. Resuming after a rejected action or a
  // finished one must not run them a second time.
  if (turnStarting) {
    unit->UpdateSpells();
    unit->UpdateEffects();
    RefreshAuras();
  }
  // The updates above can kill the unit. In that case the code below shows the death in a snapshot
  // and then finishes the turn.
  if (unit->IsAlive || !turnStarting) {
    // The return value is not enough here: false also covers a new wave or a death animation, so
    // the state is read to see whether the turn may go on.
    CheckEndGameCondition();
    const BattleState state = State();
    if (state == BattleState::OnAnimation || state == BattleState::Finishing || state == BattleState::Finished ||
        state == BattleState::Empty)
      return;
    // A unit in a long charge is not offered a choice; DoNextEvent advances the charge instead.
    if (unit->CurrentActionSubEvent == ActionSubEvent::ChargeLong) {
      DoNextEvent();
      return;
    }
    SetState(BattleState::PlayerTurn);
    if (unit->IsAIControlled() || !unit->IsPlayerUnit()) {
      // This state is visible only to the snapshot sent next, because OnTurnResumed sets
      // PlayerTurn again at once. A player's turn waits for the callback instead, so its unit is
      // not asked to act before the screen is up to date.
      SetState(BattleState::PlayerTurn_AutoResponse);
      SendBattleInstanceUpdate(std::nullopt);
      OnTurnResumed();
    } else {
      SendBattleInstanceUpdate(Bind<&BattleController::OnTurnResumed>("OnTurnResumed"));
    }
    return;
  }
  SendBattleInstanceUpdate(Bind<&BattleController::FinishTurn>("FinishTurn"));
}

void BattleController::OnTurnResumed() {
  SetState(BattleState::PlayerTurn);
  UnitInstance* unit = CurrentPlayer();
  // The unit may have fallen or gone between the snapshot and its callback, so it is looked up and
  // tested again.
  if (unit && unit->IsAlive) {
    unit->OnTurnResumed();
    return;
  }
  platform::Log::Debug("Dead unit resuming turn");
  StartNewTurn();
}

// Used when the countdown runs out or the acting unit quits. OnForceFinishTurn may leave Recover
// pending, which is then played like a chosen action; otherwise the turn simply ends.
void BattleController::ForceFinishTurn(UnitInstance& unit) {
  unit.OnForceFinishTurn();
  // No Recover known (or a fallen unit): nothing to play, the turn ends here.
  if (unit.IsAlive && unit.CurrentActionEventName == ActionEventName::Recover && !unit.CurrentActionEvent.empty())
    DoNextEvent();
  else
    FinishTurn();
}

// Closes the sub-event just shown, asks the unit for the next and sends it with this same method
// as callback. An action thus advances by one sub-event per confirmation until the unit answers
// FinishTurn, Die, RunAwayFromScreen or Nothing.
void BattleController::DoNextEvent() {
  UnitInstance* unit = CurrentPlayer();
  if (!unit) {
    FinishTurn();
    return;
  }
  if (!unit->IsAlive) {
    if (unit->CurrentActionEventName == ActionEventName::Dark_Champion_Transform)
      FinishTurnNoDelay();
    else
      FinishTurn();
    return;
  }
  const ActionSubEvent current = unit->CurrentActionSubEvent;
  if (current == ActionSubEvent::ChargeLong) {
    unit->UpdateChargeCount();
    // While the charge lasts, the turn ends here and ResumeTurn comes back to this point on the
    // unit's next turn. Once it is complete, the code falls through to the next sub-event.
    if (unit->IsCharging()) {
      FinishTurn();
      return;
    }
  } else if (current != ActionSubEvent::Nothing) {
    unit->OnActionSubEventFinished(current);
  }
  // Asked only after the current sub-event was closed, and the auras are refreshed before the
  // result is shown, since that sub-event may have changed who is alive.
  const ActionSubEvent next = unit->GetNextActionSubEvent();
  RefreshAuras();
  switch (next) {
    case ActionSubEvent::Nothing:
      ResumeTurn(false);
      break;
    case ActionSubEvent::RunAwayFromScreen:
    case ActionSubEvent::Die:
      SendBattleInstanceUpdate(Bind<&BattleController::FinishTurn>("FinishTurn"));
      break;
    case ActionSubEvent::FinishTurn:
      FinishTurn();
      break;
    default: {
      // The unit may answer with a different sub-event from the one started, and that answer is
      // what the client is shown.
      const ActionSubEvent shown = unit->OnActionSubEventStarted(next);
      SendBattleActionInstanceUpdate(Bind<&BattleController::DoNextEvent>("DoNextEvent"), shown);
      break;
    }
  }
}

// OnTurnFinish comes before the id is cleared, because the unit is found through that id. The next
// turn is scheduled instead of called, so a long run of turns does not nest ever deeper on the
// stack.
void BattleController::FinishTurn() {
  if (UnitInstance* unit = CurrentPlayer(); unit && unit->IsAlive) unit->OnTurnFinish();
  CurrentTurnCharacterId.clear();
  BattleEventManager.AddTimedEvent(Bind<&BattleController::StartNewTurn>("StartNewTurn"), 0.1f);
}

void BattleController::FinishTurnNoDelay() {
  if (UnitInstance* unit = CurrentPlayer(); unit && unit->IsAlive) unit->OnTurnFinish();
  CurrentTurnCharacterId.clear();
  // Even with no delay the next turn goes through the timed events, for the same reason as in
  // FinishTurn.
  BattleEventManager.AddTimedEvent(Bind<&BattleController::StartNewTurn>("StartNewTurn"), 0);
}

void BattleController::OnFailedToRunAway() {
  if (UnitInstance* unit = CurrentPlayer(); unit && unit->IsAlive) {
    // The number passed as damage is a StringValueType code, not an amount of hit points.
    unit->AddBattleDamage(DamageType::Normal, static_cast<int32_t>(StringValueType::FAILED_TO_RUN));
    unit->OnTurnFinish();
  }
  CurrentTurnCharacterId.clear();
  BattleEventManager.AddTimedEvent(Bind<&BattleController::StartNewTurn>("StartNewTurn"), 0.1f);
}

// --- Cut-scenes ------------------------------------------------------------------------------

bool BattleController::CheckForInGameCutScenes() {
  // A start cutscene comes with a unit as it joins and goes once played: while no unit has
  // joined or left since a look found none, there is still none.
  const server::BattleInstance& room = *BattleInstance;
  // Both the change count and the size must match the last fruitless look; otherwise the field is
  // searched again.
  if (_noStartCutscene && _noCutsceneChanges == room.UnitsOnScreenChanges && _noCutsceneCount == room.UnitsOnScreen.size())
    return false;
  // Looked up in place: this runs at every turn and seldom finds one.
  UnitInstance* unit = nullptr;
  // The rare answer asked first: one question a unit.
  for (UnitInstance* candidate : BattleInstance->OnScreen())
    if (candidate->HasStartCutscene() && !candidate->IsPlayerUnit()) {
      unit = candidate;
      break;
    }
  if (unit) {
    SetState(BattleState::OnAnimation);
    unit->PlayCutscene(true);
    SendBattleInstanceUpdate(Bind<&BattleController::ResumeTurnAfterAnimation>("ResumeTurnAfterAnimation"));
    return true;
  }
  // Remembered only after a full search found nothing. When a cut-scene is found, the mark is left
  // alone and the next call compares or searches anew.
  _noStartCutscene = true;
  _noCutsceneChanges = room.UnitsOnScreenChanges;
  _noCutsceneCount = room.UnitsOnScreen.size();
  return false;
}

// Plays at most one death per call. ResumeTurnAfterAnimation then leads through ResumeTurn back to
// CheckEndGameCondition, which calls this again for the next one.
bool BattleController::CheckForEndCutScenes() {
  for (const auto& unit : BattleInstance->DeadUnits) {
    if (unit->CurrentActionSubEvent != ActionSubEvent::DieingAnimation) continue;
    SetState(BattleState::OnAnimation);
    unit->PlayCutscene(false);
    SendBattleInstanceUpdate(Bind<&BattleController::ResumeTurnAfterAnimation>("ResumeTurnAfterAnimation"));
    unit->OnDieingAnimationSent();
    return true;
  }
  return false;
}

void BattleController::ResumeTurnAfterAnimation() {
  // OnAnimation has to be left first: ResumeTurn returns early in that state, and the battle would
  // stand still.
  SetState(BattleState::AwaitingResponse);
  ResumeTurn(false);
}

// --- Snapshots and the client's requests -----------------------------------------------------

void BattleController::SendBattleInstanceUpdate(BattleEventManager::Method&& callback) {
  // The callback is registered before the snapshot goes out, so an answer that arrives during the
  // send already finds it. Without a callback an id is still drawn for the snapshot.
  const int32_t id = BattleEventManager.AddCallbackEvent(std::move(callback));
  BattleInstance->SendBattleInstanceUpdate(id, std::nullopt);
}

void BattleController::SendBattleActionInstanceUpdate(BattleEventManager::Method&& callback, ActionSubEvent subEvent) {
  const int32_t id = BattleEventManager.AddCallbackEvent(std::move(callback));
  SetState(BattleState::ActionInProgress);
  // With nobody watching, no snapshot is built, but the effects of sending one are kept: the
  // resurrect mark is reset and the event id is announced to the listeners.
  if (!BattleInstance::IsWatched()) {
    BattleInstance->DropBattleInstanceData();
    if (UnitInstance* unit = CurrentPlayer()) unit->ResetResurrect();
    // What SendBattleInstanceUpdate does unwatched with a snapshot in hand, without making one.
    server::BattleInstance::OnBattleEventSent.Invoke(id);
    return;
  }
  BattleInstanceData data = BattleInstance->GetBattleInstanceData(false);
  if (UnitInstance* unit = CurrentPlayer()) {
    BattleCharacterData* record = data.Characters.Find(unit->CharacterId);
    // The snapshot may hold no record for the acting unit; an empty one is added so that the
    // action has somewhere to go.
    if (!record) {
      data.Characters.Set(unit->CharacterId, BattleCharacterData{});
      record = data.Characters.Find(unit->CharacterId);
    }
    record->UpdateType = 1;
    BattleActionData action;
    action.Name = static_cast<int32_t>(unit->CurrentActionEventName);
    action.SubEvent = static_cast<int32_t>(subEvent);
    action.SpecialActionID = static_cast<int32_t>(unit->CurrentSpecialSubAction);
    action.IsResurrect = unit->IsResurrecting;
    action.Targets = unit->TargetIds();
    record->Action = action;
    // Reset only after IsResurrecting was copied into the action, or the client would never see
    // it.
    unit->ResetResurrect();
  }
  BattleInstance->SendBattleInstanceUpdate(id, std::move(data));
}

void BattleController::OnActionRequested(const BattleActionData& request) {
  PlayerUnitInstance* unit = nullptr;
  // The requested id is resolved among the characters of this room's player, so an id that is not
  // among them ends as "not found".
  if (PlayerInstance* player = BattleInstance->PlayerInstance; player && player->CharacterManager)
    if (CharacterInstance* fighter = player->CharacterManager->FindCharacterById(request.CharacterId))
      unit = fighter->PlayerUnitInstance;
  if (!unit) {
    platform::Log::Error("Unit NOT found");
    return;
  }
  UnitInstance* acting = CurrentPlayer();
  // Only the acting unit and only while its turn is offered: anything else would pay costs and
  // leave an action pending outside its turn.
  if (unit != acting || State() != BattleState::PlayerTurn) {
    platform::Log::Error(fmt::format("Action Request received from wrong unit - Requesting: {0} Current: {1}", unit->DisplayName,
                                     acting ? acting->DisplayName : std::string("none")));
    // If a turn is being offered, it is offered again with a fresh snapshot, which brings the
    // requester's screen back in line. In other states the request is only logged.
    if (acting && State() == BattleState::PlayerTurn) ResumeTurn(false);
    return;
  }
  // The request is checked and prepared by the unit. When it refuses, the same turn is offered
  // again and the battle does not move on.
  if (unit->PrepareAction(&request, true)) {
    DoNextEvent();
    return;
  }
  platform::Log::Debug("INVALID ACTION");
  ResumeTurn(false);
}

void BattleController::OnEventResponse(int32_t eventId) {
  if (platform::Log::IsDebugBuild()) LogResponse(eventId);
  // A negative id never matches a callback and is dropped without a warning.
  if (eventId < 0) return;
  if (BattleEventManager.HasACallback() && BattleEventManager.OnCallbackResponse(eventId)) {
    BattleEventManager.ExecuteCallback();
    return;
  }
  IgnoreResponse(eventId);
}

void BattleController::LogResponse(int32_t eventId) { platform::Log::Debug(fmt::format("Response ID: {0}", eventId)); }

void BattleController::IgnoreResponse(int32_t eventId) {
  if (!BattleEventManager.HasACallback()) {
    platform::Log::Warning(fmt::format("A confirmation of event {0} with none awaited is ignored", eventId));
    return;
  }
  // A late or repeated confirmation (a slow screen answering an earlier snapshot) is no reason to
  // end the battle: the awaited one is still to come.
  platform::Log::Warning(fmt::format("A confirmation of event {0} the battle is not awaiting is ignored", eventId));
}

// --- The end ---------------------------------------------------------------------------------

bool BattleController::CheckEndGameCondition() {
  // True is returned only when this call itself decided the battle. False also covers a battle
  // already ending, a missing player, a death animation and a new wave, so callers that go on must
  // read the state.
  if (State() == BattleState::Finishing || State() == BattleState::Finished) return false;
  if (!BattleInstance->PlayerInstance) {
    platform::Log::Error("Oops: null PlayerInstance");
    EndGame();
    return false;
  }
  // Pending deaths are shown before the sides are counted, so the battle does not end ahead of the
  // animation.
  if (CheckForEndCutScenes()) return false;
  bool live0 = false, live1 = false;
  for (const UnitInstance* unit : BattleInstance->OnScreen()) {
    // Illusions count as live here. That is why a field with only illusions on both sides is not
    // settled by this method and falls to DecideWithoutActors.
    if (unit->IsAlive) (unit->TeamId() == 0 ? live0 : live1) = true;
    if (live0 && live1) return false;
  }
  int32_t winner;
  if (live1) {
    if (live0) return false;
    winner = 1;
  } else {
    // Side 1 is empty at this point, so a further wave is tried before a winner is named. If
    // creating it throws, the error is logged and the result is decided as if there were none: 0
    // when side 0 still lives, 2 when nobody does.
    try {
      if (std::optional<std::vector<BattleInstance::UnitPtr>> wave = BattleInstance->GetNextEnemyWave()) {
        SetState(BattleState::OnAnimation);
        std::vector<UnitInstance*> placed = BattleInstance->GetNextBatchOfEnemies(std::move(*wave));
        // The newcomers are queued before the callback can resume the turn, so they already have
        // their places in the order by then.
        AddToTurnCharacters(placed);
        AuraNeedsToBeChecked = true;
        SendBattleInstanceUpdate(Bind<&BattleController::ResumeTurnAfterAnimation>("ResumeTurnAfterAnimation"));
        // Raised only after the snapshot that brings the wave in has been sent.
        for (UnitInstance* unit : placed) unit->DefaultData.JoinedAtBeginning = true;
        return false;
      }
    } catch (const std::exception& e) {
      platform::Log::Error(std::string("A new wave failed: ") + e.what());
    }
    winner = live0 ? 0 : 2;
  }
  SendBattleInstanceUpdate(std::nullopt);
  PrepareEndGame(winner);
  return true;
}

void BattleController::EndGame() {
  // Makes a repeated call harmless: the final updates go out once.
  if (State() == BattleState::Finished) return;
  SetState(BattleState::Finished);
  BattleInstance->SendBattleSpecificationUpdate();
  BattleInstance->EndGame();
}

void BattleController::WaitOnDisconnectedPlayer() {
  // The awaited callback is put aside first; UpdateWaitingForPlayers runs it when the wait is
  // over, so the interrupted step continues where it stopped.
  BattleEventManager.CacheACallback();
  // A second disconnection during the wait does not set the state again, which keeps the state to
  // return to from being replaced by the waiting state itself.
  if (State() != BattleState::Null && State() != BattleState::WaitingForDisconnectedPlayer)
    SetState(BattleState::WaitingForDisconnectedPlayer);
  SendBattleInstanceUpdate(std::nullopt);
}

void BattleController::OnUnitQuit(UnitInstance* unit) {
  if (!unit) {
    platform::Log::Error("NUll unit quit");
    return;
  }
  // When the acting unit quits during its turn, the turn is forced to an end so the battle does
  // not wait for it. If another unit quits, the turn goes on and only a snapshot is sent, unless
  // the battle is decided by it.
  if (unit == CurrentPlayer()) {
    if (unit->IsTurn()) ForceFinishTurn(*unit);
    else CheckEndGameCondition();
    return;
  }
  if (!CheckEndGameCondition()) SendBattleInstanceUpdate(std::nullopt);
}

}  // namespace arena::server
