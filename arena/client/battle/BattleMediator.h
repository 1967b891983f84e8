#pragma once
// The client end of the battle snapshot protocol and the mediator of the battle view. The offline
// server hands it every snapshot; it applies the snapshot (state, turn, units, texts, timer), passes
// the orders to the units, and confirms each event back at the end of the frame in which the event
// was finished: at once, after the acting unit's report, after the reports of joining units, or
// after a cinematic. It also owns the interface state and turns the player's choice into an action.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/battle/BattleActionBuilder.h"
#include "arena/client/battle/BattleView.h"
#include "arena/server/battle/BattleController.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/MessageRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/binding/Mediator.h"

class Unit;

class BattleMediator : public platform::MediatorOf<BattleView> {
 public:
#define BATTLE_EVENT_TYPE_MEMBERS(X) \
  X(Null, 0) X(Instant, 1) X(OnBattleActionCompleted, 2) X(OnCountdownZero, 3) X(NoConfirmation, 4)
  NAMED_MEMBER_ENUM(BattleEventType, int32_t, BATTLE_EVENT_TYPE_MEMBERS)
#define BATTLE_UI_STATE_MEMBERS(X) X(AbilitySelection, 0) X(TargetSelection, 1) X(None, 2)
  NAMED_MEMBER_ENUM(BattleUIState, int32_t, BATTLE_UI_STATE_MEMBERS)
  using State = arena::server::BattleState;
  // Who the camera closes in on at the end (the camera itself is not on this screen yet).
  enum class CloseUp { None, Unit, Spectator };

  static BattleMediator* Instance() { return s_instance.Get(); }

  BattleView* View() const { return GetView(); }

  // The context's signals, taken on registration.
  ExitBattleSignal* ExitGameSignal = nullptr;
  int32_t TeamID = 0;
  std::vector<platform::Ref<Unit>> OurUnits;
  platform::Ref<Unit> PreviousUnit, CurrentUnit;
  std::vector<platform::Ref<Unit>> UnitsUpdated;
  std::unique_ptr<::BattleActionBuilder> BattleActionBuilder;
  bool IsGameOver = false;
  bool GameStarted = false;
  std::optional<::MapInitialData> MapData;
  int32_t EventCountDown = 0;
  BattleEventType CurrentEventType = BattleEventType::Null;
  int32_t CurrentEventId = 0;
  int32_t PreviousEventId = 0;
  CloseUp EndCloseUp = CloseUp::None;

  BattleUIState UIState() const { return _uiState; }
  void SetUIState(BattleUIState state);
  State BattleState() const { return _battleState; }
  // Null is not stored; any other state runs the state change.
  void SetBattleState(State state);
  bool IsTurn() const { return _isTurn; }
  void SetIsTurn(bool isTurn);
  bool IsMainCharacterTurn() const;
  bool IsOurUnit(const Unit* unit) const;

  // From the offline server.
  void LocalOnBattleUpdate(const BattleMessage* battleMessage);
  void HandleBattleDetailsUpdate(const BattleSpecificationData* details);

  // From units, missiles, cinematics and the view.
  void OnActionSubEventCompleted(Unit* unit);
  void PlayCutscene(int32_t cutsceneID);
  void SetCountdownEvent(int32_t countdown);
  void AddToOurUnits(Unit* unit);
  void OnUpdateBattleMessage(const std::vector<StringValue>& values);
  void OnUnitDestroyed(Unit* unit);
  // The fighters' screen columns hide while a cinematic plays.
  void OnCinematicStart();
  void OnCinematicFinish();
  bool StatusSlotsHidden() const { return _statusSlotsHidden; }
  void MakeCrowdScream() {}
  void MakeCrowdBoo() {}
  void OnEscapePressed();
  bool TryOnEndGameEscape();
  void OnQuitGame();
  void OnServerError();

  // The player's action.
  bool SetActionEvent(CatalogItemExpanded::Ptr spell, int32_t itemSlotId, std::shared_ptr<InventoryItem> item);
  // The item window's use button: the item bar starts the item's action from its slot.
  void UseItem(const std::shared_ptr<InventoryItem>& item);
  CatalogItemExpanded::Ptr GetCatalogItemExpanded() const;
  std::vector<Unit*> GetDefaultTargets();
  void ClearTargets();
  bool TrySelectTarget(Unit* unit);
  void RequestAction();

  // Event ids waiting for the end of the frame, in the order they will be sent.
  const std::vector<int32_t>& PendingConfirmations() const { return _pendingConfirmations; }

 protected:
  void OnRegister() override;
  void OnRemove() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void ApplySnapshot(const BattleMessage& message);
  void DispatchEventConfirmation();
  // Sends the id at the end of this frame; an id already waiting is sent once.
  void ScheduleConfirmation(int32_t eventId);
  void OnDelayedDispatchEventConfirmation();
  void CheckIfNewTurn(const std::string& characterId);
  void OnBattleStateUpdated(State previous, State current);
  void OnCharactersUpdated(const platform::Dictionary<std::string, BattleCharacterData>& characters);
  void UpdateCharacter(const std::string& id, const BattleCharacterData& record);
  void ShowWaitingWindow(const BattleInstanceData& data);
  void OnTurnUpdated(bool isTurn);
  void OnUIStateChanged();
  void RemoveDirtyUnits();
  void OnEndGameDataReceived(const EndGameData* data);
  void StopListening();

  BattleUIState _uiState = BattleUIState::None;
  State _battleState = State::Initializing;
  bool _isTurn = false;
  bool _statusSlotsHidden = false;
  std::vector<int32_t> _pendingConfirmations;
  bool _flushScheduled = false;
  static inline platform::SingleInstance<BattleMediator> s_instance;
};
