/*
 * Applies the offline server's battle snapshots to the screen and answers each event once the
 * screen is done with it. A snapshot passes the id check, then sets the battle state, the units,
 * the turn and the character records in that order, and finally drops units that no longer belong.
 * CurrentEventType decides when the answer goes out: at the end of the snapshot, after a report
 * from the acting unit, after a number of reports, or not at all. Answers are collected and sent
 * together at the end of the frame. The player's choices go the other way, through the action
 * builder to the server.
 */
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>

#include "arena/client/battle/BattleCommands.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/hud/StringValueReader.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "foundation/Missile.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

using arena::server::LocalServerManager;
using platform::Log;

namespace {
// Null when there is no visual manager, so callers have to check the result.
VisualBattleManager* Visuals() { return VisualBattleManager::Instance(); }
// The highest state number a snapshot may carry. Empty has to stay the last enumerator, or states
// added after it would be refused as unknown.
constexpr uint8_t kLastBattleState = static_cast<uint8_t>(BattleMediator::State::Empty);
}  // namespace

// --- Registration ----------------------------------------------------------------------------

void BattleMediator::OnRegister() {
  s_instance.Claim(this);
  ExitGameSignal = Get<ExitBattleSignal>();
  if (BattleView* view = View()) view->Init();
  // The builder exists before the first UI state is announced, since the view and the visuals
  // react to that announcement and may come back with questions about the action.
  BattleActionBuilder = std::make_unique<::BattleActionBuilder>();
  SetUIState(BattleUIState::None);
  // Written directly and not through SetBattleState, so no state reaction runs during
  // registration.
  _battleState = State::Initializing;
  SoundPlayer::OnEntered_Battle();
  // Subscriptions are keyed by this object, which lets StopListening take them off again. The
  // handlers capture the object, so each one added here needs its counterpart there.
  arena::server::BattleInstance::OnBattleUpdate.Add(this, [this](const BattleMessage& m) { LocalOnBattleUpdate(&m); });
  arena::server::BattleInstance::OnBattleSpecificationUpdate.Add(
      this, [this](const BattleSpecificationData& s) { HandleBattleDetailsUpdate(&s); });
  Missile::OnActionSubEventCompleted.Add(this, [this](platform::Component* caster) {
    // A caster that is not a unit must not be passed on as null: OnActionSubEventCompleted takes a
    // null unit as the order to confirm a waiting event at once, so a stray missile would end the
    // event too early.
    Unit* unit = dynamic_cast<Unit*>(caster);
    if (!unit) {
      Log::Debug("A missile without a casting unit reported; ignored");
      return;
    }
    OnActionSubEventCompleted(unit);
  });
  Unit::Seams::OnSubEventReported.Add(this, [this](Unit& unit) { OnActionSubEventCompleted(&unit); });
  // A cinematic over the battle pauses its status slots; its end lets the pending event go on.
  CinematicViewer::BattleCinematicStart.Add(this, [this] { OnCinematicStart(); });
  CinematicViewer::BattleCinematicFinish.Add(this, [this] { OnCinematicFinish(); });
  // Here null is meant: the cinematic has no unit to name, and the report closes whichever event
  // is waiting.
  CinematicViewer::BattleSubEventCompleted.Add(this, [this] { OnActionSubEventCompleted(nullptr); });
}

void BattleMediator::OnFirstFrame() {
  MapData = ShellPort::Get().MapInitialData();
  if (MapData) SoundPlayer::PlayBattleMusic(MapData->MusicId);
}

// Called both on removal and on destruction, whichever comes, so it has to bear being run twice.
void BattleMediator::StopListening() {
  arena::server::BattleInstance::OnBattleUpdate.RemoveAll(this);
  arena::server::BattleInstance::OnBattleSpecificationUpdate.RemoveAll(this);
  Missile::OnActionSubEventCompleted.RemoveAll(this);
  Unit::Seams::OnSubEventReported.RemoveAll(this);
  for (auto* e : {&CinematicViewer::BattleCinematicStart, &CinematicViewer::BattleCinematicFinish,
                  &CinematicViewer::BattleSubEventCompleted})
    e->RemoveAll(this);
}

void BattleMediator::OnRemove() {
  StopListening();
  s_instance.Release(this);
}

void BattleMediator::OnDestroyed() {
  StopListening();
  s_instance.Release(this);
}

// --- Properties ------------------------------------------------------------------------------

void BattleMediator::SetUIState(BattleUIState state) {
  // There is no check for an equal state: setting the same one again makes the view and the
  // visuals react again.
  _uiState = state;
  OnUIStateChanged();
}

void BattleMediator::OnUIStateChanged() {
  if (BattleView* view = View()) view->OnUIStateChanged();
  if (VisualBattleManager* visuals = Visuals()) visuals->OnUIStateChanged();
}

// Null means that no state was given and leaves everything as it is. The new value is stored
// before the reaction runs, so code called from there already reads the new state.
void BattleMediator::SetBattleState(State state) {
  if (state == State::Null) return;
  const State previous = _battleState;
  _battleState = state;
  OnBattleStateUpdated(previous, state);
}

void BattleMediator::SetIsTurn(bool isTurn) {
  _isTurn = isTurn;
  OnTurnUpdated(isTurn);
}

// False as well when there is no offline player, no character manager or no acting unit, so false
// does not prove that another character is acting.
bool BattleMediator::IsMainCharacterTurn() const {
  arena::server::PlayerInstance* player = LocalServerManager::PlayerInstance();
  if (!player || !player->CharacterManager || !CurrentUnit) return false;
  std::optional<std::string> main = player->CharacterManager->MainCharacterId();
  return main && *main == CurrentUnit->CharacterId;
}

bool BattleMediator::IsOurUnit(const Unit* unit) const {
  return unit && std::any_of(OurUnits.begin(), OurUnits.end(), [unit](const platform::Ref<Unit>& u) { return u.Get() == unit; });
}

// --- Snapshots -------------------------------------------------------------------------------

void BattleMediator::LocalOnBattleUpdate(const BattleMessage* battleMessage) {
  if (!battleMessage) {
    // Nothing to apply; the event is still answered with the id it has.
    CurrentEventType = BattleEventType::Instant;
    DispatchEventConfirmation();
    return;
  }
  const int32_t id = battleMessage->BattleEventId;
  // A repeated or older snapshot is answered again with its own id and never applied again; the
  // event under way keeps its id and its way of being confirmed.
  if (id != -1 && id <= PreviousEventId) {
    // Id 0 stands for a snapshot that wants no answer, so a stale one is dropped silently.
    if (id != 0) ScheduleConfirmation(id);
    return;
  }
  // This is only the starting value. Character records, cutscenes and countdowns handled while the
  // snapshot is applied may replace it with a type that waits, so it has to be set before
  // ApplySnapshot and not after.
  CurrentEventType = id == 0 ? BattleEventType::NoConfirmation : BattleEventType::Instant;
  ApplySnapshot(*battleMessage);
}

void BattleMediator::ApplySnapshot(const BattleMessage& message) {
  UnitsUpdated = {};
  const BattleInstanceData& data = message.BattleInstanceData;
  // Both ids are stored before anything reacts, so a confirmation raised while the snapshot is
  // being applied carries the right id.
  CurrentEventId = message.BattleEventId;
  PreviousEventId = message.BattleEventId;
  // The raw number is checked before the cast. An unknown value or Null keeps the present state,
  // and the rest of the snapshot is still applied.
  if (data.State > kLastBattleState)
    Log::Warning("A battle snapshot with the unknown state " + std::to_string(data.State) + " keeps the state it had");
  else if (data.State != static_cast<uint8_t>(State::Null))
    SetBattleState(static_cast<State>(data.State));
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  // This tests the stored state, not the one in the message, so a snapshot without a state of its
  // own still counts as waiting if the battle was waiting before.
  if (_battleState == State::WaitingForDisconnectedPlayer) ShowWaitingWindow(data);
  else if (popUps) popUps->HideReconnect();

  BattleView* view = View();
  VisualBattleManager* visuals = Visuals();
  bool includesAll = data.IncludesAll;
  if (includesAll && data.Characters.empty()) {
    // A full snapshot with nobody in it would clear the field: read it as a partial one.
    Log::Warning("A full battle snapshot without characters (event " + std::to_string(message.BattleEventId) +
                 ") is read as a partial one");
    includesAll = false;
  }
  if (view) view->UpdateSpells(data.Spells);
  // Units are brought up to date before the turn is looked at, because CheckIfNewTurn and
  // OnCharactersUpdated find units by id and skip those they cannot find.
  if (visuals) visuals->UpdateCharacters(&data.Characters, includesAll);
  CheckIfNewTurn(data.TurnId);
  OnCharactersUpdated(data.Characters);
  if (view) view->OnBattleMessageUpdate(&data.Msg);
  if (visuals && visuals->BattleTimer) visuals->BattleTimer->UpdateCountdown(data.Timer);
  // Asked only after the records are through: if one of them has made the event wait for a report,
  // the type is no longer Instant and the answer is left to OnActionSubEventCompleted.
  if (CurrentEventType == BattleEventType::Instant) DispatchEventConfirmation();
  RemoveDirtyUnits();
  GameStarted = true;
}

void BattleMediator::HandleBattleDetailsUpdate(const BattleSpecificationData* details) {
  if (!details) return;
  OnEndGameDataReceived(&details->EndGameData);
}

// --- Confirmation ----------------------------------------------------------------------------

void BattleMediator::DispatchEventConfirmation() {
  // Clearing the type closes the event: a late second report finds nothing waiting and does not
  // confirm it again.
  CurrentEventType = BattleEventType::Null;
  ScheduleConfirmation(CurrentEventId);
}

// Queues an id for the end of the frame. The same id twice within one frame is sent once, and
// several ids share one flush.
void BattleMediator::ScheduleConfirmation(int32_t eventId) {
  if (std::find(_pendingConfirmations.begin(), _pendingConfirmations.end(), eventId) != _pendingConfirmations.end()) {
    Log::Debug("Event " + std::to_string(eventId) + " is confirmed once this frame already");
    return;
  }
  _pendingConfirmations.push_back(eventId);
  if (_flushScheduled) return;
  Updater* updater = Updater::Instance();
  if (!updater || !updater->IsActiveAndEnabled()) {
    Log::Error("The battle has no scheduler: event " + std::to_string(eventId) + " is not confirmed");
    // The list is emptied because an id left in it would look like a duplicate, and a later
    // attempt to confirm it would be swallowed.
    _pendingConfirmations.clear();
    return;
  }
  _flushScheduled = true;
  Updater::InvokeAtEndOfFrame([this] { OnDelayedDispatchEventConfirmation(); }, this);
}

void BattleMediator::OnDelayedDispatchEventConfirmation() {
  // The flag falls before the ids are sent, and the list is swapped for an empty one. A
  // confirmation that leads straight to a new snapshot can therefore queue its own id and schedule
  // a new flush without touching the list being walked.
  _flushScheduled = false;
  // A confirmation may bring the next snapshot at once; its own confirmation waits a frame.
  for (int32_t id : std::exchange(_pendingConfirmations, {})) LocalServerManager::OnBattleEventConfirmed(id);
}

// A report that something on the screen has finished; it confirms the event only if that event
// waits for such a report. Spectators do not answer at all.
void BattleMediator::OnActionSubEventCompleted(Unit* unit) {
  if (ShellPort::Get().IsSpectator()) return;
  if (CurrentEventType == BattleEventType::OnCountdownZero) {
    // Reports are counted whichever unit they come from. With a countdown of 3, the third report
    // brings it to 0 and confirms; a report without a unit confirms at once, whatever is left.
    --EventCountDown;
    if (EventCountDown <= 0 || !unit) DispatchEventConfirmation();
    return;
  }
  if (unit) {
    // An action event is closed only by the unit whose turn it is. Reports from other units, or
    // for an event that is not waiting, are dropped.
    if (unit != CurrentUnit.Get() || CurrentEventType != BattleEventType::OnBattleActionCompleted) return;
  } else if (CurrentEventType != BattleEventType::OnBattleActionCompleted) {
    // Only an event that waits for a report is answered; anything else was confirmed already.
    Log::Debug("A report without a unit while no event awaits one is ignored");
    return;
  }
  DispatchEventConfirmation();
}

void BattleMediator::PlayCutscene(int32_t cutsceneID) {
  // The type is changed before the view is called, so a report that arrives during the call
  // already finds an event waiting.
  CurrentEventType = BattleEventType::OnBattleActionCompleted;
  if (BattleView* view = View()) view->PlayCutscene(cutsceneID);
}

// Only arms the counter; the confirmation needs a report. Even with 0 it goes out at the first
// report, not in this call.
void BattleMediator::SetCountdownEvent(int32_t countdown) {
  EventCountDown = countdown;
  CurrentEventType = BattleEventType::OnCountdownZero;
}

// --- Turns, states, characters ---------------------------------------------------------------

void BattleMediator::CheckIfNewTurn(const std::string& characterId) {
  // While a disconnected player is awaited the turn stays where it was. The same holds for an
  // empty id, an id without a unit, and the unit already acting, so repeated snapshots within a
  // turn do not start it again.
  if (_battleState == State::WaitingForDisconnectedPlayer) return;
  if (CurrentUnit && CurrentUnit->CharacterId == characterId) return;
  if (characterId.empty()) return;
  VisualBattleManager* visuals = Visuals();
  Unit* unit = visuals ? visuals->GetUnit(characterId) : nullptr;
  if (!unit) {
    Log::Debug(StringValueReader::Fill("<color=red>\t\t\tUnit: {0} NOT found! </color>", {characterId}));
    return;
  }
  PreviousUnit = CurrentUnit;
  CurrentUnit = platform::Ref<Unit>(unit);
  if (PreviousUnit.Get() == unit) return;
  // The old unit ends its turn before the new one starts, and the UI follows last, when
  // CurrentUnit already names the new unit.
  if (PreviousUnit) PreviousUnit->OnTurnEnds();
  // Slow motion or speed-up of the last action ends with it.
  platform::Time::SetTimeScale(1);
  unit->OnTurnStart();
  SetIsTurn(IsOurUnit(unit));
}

void BattleMediator::OnBattleStateUpdated(State previous, State current) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (current != State::WaitingForDisconnectedPlayer && popUps) popUps->CloseReconnectWindow();
  if (BattleView* view = View()) view->HideWaitingScreen();
  // A repeated state changes nothing, except PlayerTurn. When the same unit acts again,
  // CheckIfNewTurn returns early, so this is where ability selection is opened once more after the
  // last action.
  if (current == previous && current != State::PlayerTurn) return;
  bool timerShown = false;
  if (current == State::ActionInProgress) {
    SetUIState(BattleUIState::None);
  } else if (current == State::PlayerTurn) {
    // The state is applied before the turn, so _isTurn still belongs to the previous turn holder
    // here. When the turn passes to our side, it is OnTurnUpdated that opens the selection a
    // moment later.
    if (_isTurn) SetUIState(BattleUIState::AbilitySelection);
    timerShown = true;
  }
  // Every state other than PlayerTurn that gets this far hides the timer.
  if (VisualBattleManager* visuals = Visuals()) visuals->ShowBattleTimer(timerShown);
}

void BattleMediator::OnCharactersUpdated(const platform::Dictionary<std::string, BattleCharacterData>& characters) {
  std::string copyingId;
  const BattleCharacterData* acting = nullptr;
  for (const auto& [id, record] : characters) {
    // This record's action has to play out first. Changing the type keeps ApplySnapshot from
    // confirming at its end, and the record is remembered for a unit that copies it.
    if (record.UpdateType == static_cast<uint8_t>(CharacterUpdateType::ConfirmAfterCompletion)) {
      CurrentEventType = BattleEventType::OnBattleActionCompleted;
      acting = &record;
    }
    // A copying unit is held back, since the acting record may come later in the dictionary. If
    // "u2" copies and "u1" acts, u1 is updated in the loop and u2 receives u1's record after it;
    // without an acting record u2 is not updated here.
    if (record.Action && record.Action->SubEvent == static_cast<int32_t>(ActionSubEvent::CopyActingUnit)) {
      copyingId = id;
      continue;
    }
    UpdateCharacter(id, record);
  }
  if (!copyingId.empty() && acting) UpdateCharacter(copyingId, *acting);
}

void BattleMediator::UpdateCharacter(const std::string& id, const BattleCharacterData& record) {
  VisualBattleManager* visuals = Visuals();
  Unit* unit = visuals ? visuals->GetUnit(id) : nullptr;
  if (!unit) {
    Log::Debug("<color=red>NULL UNIT ERROR</color> " + id);
    return;
  }
  UnitsUpdated.emplace_back(unit);
  unit->UpdateBattleCharacterData(record);
}

// Each message entry stands for one missing player, and its parameters become that player's row in
// the window.
void BattleMediator::ShowWaitingWindow(const BattleInstanceData& data) {
  if (data.Msg.empty()) {
    Log::Debug("No players to wait for...");
    return;
  }
  std::vector<std::vector<std::string>> players;
  for (const StringValue& value : data.Msg) players.push_back(value.Parameters);
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowReconnectWindowForPlayers(players);
}

// Selection opens only if the state allows a choice too. Otherwise a turn that begins during an
// action would offer abilities too soon.
void BattleMediator::OnTurnUpdated(bool isTurn) {
  if (isTurn && (_battleState == State::PlayerTurn || _battleState == State::AwaitingResponse))
    SetUIState(BattleUIState::AbilitySelection);
  else
    SetUIState(BattleUIState::None);
}

void BattleMediator::RemoveDirtyUnits() {
  VisualBattleManager* visuals = Visuals();
  if (!visuals) return;
  // The units are copied out first, so the visual manager's map is not being walked while units
  // are taken out of it.
  std::vector<Unit*> units;
  for (const auto& [id, held] : visuals->Units)
    if (held) units.push_back(held.Get());
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    Unit* unit = *it;
    if (unit->WasUpdated || unit->IsDestroyed) continue;
    // References that have already died are swept out along with this unit.
    std::erase_if(OurUnits, [unit](const platform::Ref<Unit>& u) { return !u || u.Get() == unit; });
    // The turn references are cleared before the unit is destroyed, so nothing reached from
    // DestroyUnit still finds it as the acting unit.
    if (CurrentUnit.Get() == unit) CurrentUnit = {};
    if (PreviousUnit.Get() == unit) PreviousUnit = {};
    unit->DestroyUnit();
    visuals->RemoveUnitFromVisualManager(unit);
  }
}

void BattleMediator::AddToOurUnits(Unit* unit) {
  if (!unit) return;
  if (!IsOurUnit(unit)) OurUnits.emplace_back(unit);
  // The team is taken over even when the unit was already listed, so the last unit passed in
  // decides it.
  TeamID = unit->TeamId;
}

void BattleMediator::OnUpdateBattleMessage(const std::vector<StringValue>& values) {
  if (BattleView* view = View()) view->OnBattleMessageUpdate(&values);
}

void BattleMediator::OnUnitDestroyed(Unit* unit) {
  if (VisualBattleManager* visuals = Visuals(); visuals && unit) visuals->OnUnitDestroyed(unit);
}

// --- The end ---------------------------------------------------------------------------------

void BattleMediator::OnEndGameDataReceived(const EndGameData* data) {
  if (!data) return;
  IsGameOver = true;
  Unit* candidate = nullptr;
  if (VisualBattleManager* visuals = Visuals())
    if (std::optional<std::vector<Unit*>> living = visuals->GetAllUnits())
      for (Unit* unit : *living) {
        unit->UnSelect();
        unit->Celebrate();
        // The draw is made only for Player units, and a later success replaces an earlier one. The
        // candidate merely selects the kind of close-up; which unit it was is not kept.
        if (unit->UnitType == ::UnitNameType::Player && GameSpecs::IsSuccess(25)) candidate = unit;
      }
  if (VisualBattleManager* visuals = Visuals(); visuals && visuals->BattleTimer) visuals->BattleTimer->SetGameOver();
  if (candidate) EndCloseUp = CloseUp::Unit;
  else if (platform::Random::Range(0, 3) == 0) EndCloseUp = CloseUp::Spectator;
  else EndCloseUp = CloseUp::None;
  if (BattleView* view = View()) view->ShowEndGameScreen(*data);
  // The end screen borrows the cinematic's way of hiding the status slots; they stay hidden until
  // OnCinematicFinish is called.
  OnCinematicStart();
}

void BattleMediator::OnEscapePressed() {
  if (BattleView* view = View()) view->OnEscapePressed();
}

bool BattleMediator::TryOnEndGameEscape() {
  BattleView* view = View();
  return view && view->TryOnEndGameEscape();
}

void BattleMediator::OnQuitGame() {
  // Leaving goes through the signal taken at registration, whose command makes the server quit the
  // battle. An empty message is enough, because that command does not read it.
  if (ExitGameSignal) ExitGameSignal->Dispatch(BattleMessage{});
  else Log::Error("The battle has no exit signal; the battle goes on");
}

void BattleMediator::OnServerError() {
  if (!ShellPort::IsLent()) Log::Warning("A broken battle cannot leave: no client manager answers");
  ShellPort::Get().TryDisconnectAndQuit(false);
}

// --- The player's action ---------------------------------------------------------------------

bool BattleMediator::SetActionEvent(CatalogItemExpanded::Ptr spell, int32_t itemSlotId, std::shared_ptr<InventoryItem> item) {
  // The spell and the item are moved into the builder, so neither may be used after this line. A
  // refusal leaves the UI state untouched.
  if (!BattleActionBuilder || !BattleActionBuilder->SetActionEvent(std::move(spell), itemSlotId, std::move(item)))
    return false;
  // Announcing the state makes the screen ask for default targets, and a forced choice is
  // confirmed within this call. The UI may thus be back at None on return: true means that the
  // ability was accepted, not that a target is still being chosen.
  SetUIState(BattleUIState::TargetSelection);
  return true;
}

void BattleMediator::OnCinematicStart() {
  // The flag is kept even when no slot manager exists to be told.
  _statusSlotsHidden = true;
  if (InGameStatusSlotManager* columns = InGameStatusSlotManager::Instance()) columns->OnCinematicStart();
}

void BattleMediator::OnCinematicFinish() {
  _statusSlotsHidden = false;
  if (InGameStatusSlotManager* columns = InGameStatusSlotManager::Instance()) columns->OnCinematicFinish();
}

void BattleMediator::UseItem(const std::shared_ptr<InventoryItem>& item) {
  BattleView* view = View();
  if (view && view->_abilityPanel) view->_abilityPanel->UseItem(item);
}

CatalogItemExpanded::Ptr BattleMediator::GetCatalogItemExpanded() const {
  return BattleActionBuilder ? BattleActionBuilder->CatalogItemExpanded : nullptr;
}

// More than a getter: the builder also confirms the action here when the choice is forced, so it
// should not be called just to look.
std::vector<Unit*> BattleMediator::GetDefaultTargets() {
  return BattleActionBuilder ? BattleActionBuilder->GetDefaultTargets() : std::vector<Unit*>{};
}

void BattleMediator::ClearTargets() {
  if (BattleActionBuilder) BattleActionBuilder->ClearTargets();
}

bool BattleMediator::TrySelectTarget(Unit* unit) { return BattleActionBuilder && BattleActionBuilder->TrySelectTarget(unit); }

// The request is put together at this moment from what the builder holds, so the ability and its
// targets have to be set before.
void BattleMediator::RequestAction() {
  if (!BattleActionBuilder) return;
  LocalServerManager::RequestBattleAction(BattleActionBuilder->GetBattleActionData());
}
