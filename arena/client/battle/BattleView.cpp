/*
 * Drives the battle's interface canvas. Init collects the panels by name, the first frame
 * schedules one ready signal, and from then on the view shows or hides panels according to the
 * state it reads from BattleMediator. Escape and the quit button both lead to a confirmation
 * pop-up before the server is asked to let the player leave. Once an end screen has been shown, a
 * flag stops later state changes from bringing the battle panels back.
 */
#include "arena/client/battle/BattleView.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <charconv>
#include <type_traits>

#include "arena/client/battle/BattleCommands.h"
#include "arena/client/battle/hud/BattleItemSlotPanel.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/hud/StringValueReader.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/data/transfer/ObjectSerializer.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/core/Updater.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/ui/Selectable.h"

using arena::server::LocalServerManager;
using platform::Log;

// Expects the canvas children to exist already. A child that is not found leaves its reference
// empty, which is why the other methods test each piece before using it.
void BattleView::Init() {
  const auto find = [this](const char* name) {
    return platform::Ref<platform::SceneObject>(Object()->FindChild(name));
  };
  BattleAbilityPanel = find(ABILITY_PANEL);
  BattleInventory = find(BATTLE_INVENTORY);
  if (platform::SceneObject* panel = Object()->FindChild(TARGET_SELECTION)) {
    ::TargetSelection* selection = panel->GetComponent<::TargetSelection>();
    // The panel may come without its component, so one is added before Init; the other panels are
    // used only if they bring theirs.
    if (!selection) selection = panel->AddComponent<::TargetSelection>();
    selection->Init();
    TargetSelection = platform::Ref<::TargetSelection>(selection);
  }
  _quit_Button = find(QUIT_BUTTON);
  if (_quit_Button)
    if (auto* button = _quit_Button->GetComponent<platform::Button>()) button->onClick.Add(this, [this] { RequestQuitBattle(); });
  EndGameScreen = find(END_GAME_SCREEN);
  GameOverScreen = find(GAME_OVER_SCREEN);
  WaitingScreen = find(WAITING_SCREEN);
  // The component type is deduced from the target reference. If the object is missing, the target
  // is left as it was.
  const auto take = []<class Piece>(const platform::Ref<platform::SceneObject>& object, platform::Ref<Piece>& into) {
    if (object) into = platform::Ref<Piece>(object->GetComponent<Piece>());
  };
  take(BattleAbilityPanel, _abilityPanel);
  if (_abilityPanel) _abilityPanel->Init();
  take(EndGameScreen, _endGameScreen);
  take(GameOverScreen, _gameOverScreen);
  take(WaitingScreen, _waitingScreen);
  take(find(ENEMY_WAVE_COUNTER), _enemyWaveCounter);
  take(find(WAVE_DISPLAY), _waveDisplay);
  take(find(TEXT_FIELD), BattleTextField);
  if (_endGameScreen) _endGameScreen->Init();
  if (_waitingScreen) _waitingScreen->Init();
  if (_enemyWaveCounter) _enemyWaveCounter->Init();
  if (_waveDisplay) _waveDisplay->Init();
  // Hiding comes last, after the pieces have been initialised.
  Show(GameOverScreen, false);
  Show(EndGameScreen, false);
}

void BattleView::OnFirstFrame() {
  View::OnFirstFrame();
  // After every component of the scene has started: the server answers with the first snapshot
  // inside the call, so the mediator and the unit registry must be ready.
  if (!Updater::Instance()) {
    Log::Error("The battle scene has no scheduler: the ready signal goes at once");
    SendReadyForBattle();
    return;
  }
  // The canvas may start before the unit registry, the case BuildBattle sets up with viewFirst.
  // Waiting for the end of the frame makes the order within the scene irrelevant.
  Updater::InvokeAtEndOfFrame([this] { SendReadyForBattle(); }, this);
}

void BattleView::SendReadyForBattle() {
  if (ReadySent) return;
  // Set before dispatching, because the server answers inside the call: anything that leads back
  // here finds the flag set and cannot send a second signal.
  ReadySent = true;
  // A view that registered before its context started finds the signals only now.
  if (!PlayerReadySignal) PlayerReadySignal = Get<PlayerReadyForBattleSignal>();
  if (!SpectatorReadySignal) SpectatorReadySignal = Get<SpectatorReadyForBattleSignal>();
  // A spectator sends its own signal and leaves, so the server is not told that a player is ready.
  if (ShellPort::Get().IsSpectator()) {
    if (SpectatorReadySignal) SpectatorReadySignal->Dispatch(std::make_shared<SpectatorReadyForBattleCommand>());
    return;
  }
  if (PlayerReadySignal) PlayerReadySignal->Dispatch(std::make_shared<PlayerReadyForBattleCommand>());
  else Log::Error("The battle view has no ready signal: the battle does not start");
}

// Takes no state but asks the mediator for the current one, so repeated calls do no harm. During
// target selection on the main fighter's turn, for example, the ability panel is hidden while the
// target panel and the quit button are shown.
void BattleView::OnUIStateChanged() {
  BattleMediator* mediator = BattleMediator::Instance();
  if (!mediator || _endShown) return;
  const BattleMediator::BattleUIState state = mediator->UIState();
  const bool choosing = state != BattleMediator::BattleUIState::None;
  Show(BattleAbilityPanel, state == BattleMediator::BattleUIState::AbilitySelection);
  Show(TargetSelection, state == BattleMediator::BattleUIState::TargetSelection);
  // Every state change closes the inventory. The ability panel does it when present; the bare
  // object is switched only without that panel.
  if (_abilityPanel) _abilityPanel->SetInventoryVisible(false);
  else Show(BattleInventory, false);
  Show(_quit_Button, choosing && mediator->IsMainCharacterTurn());
}

// Sorts the records: wave records go to their counters, the rest become text. A text, a story wave
// "3" and another text set the counter to 3 and show the two texts together.
void BattleView::OnBattleMessageUpdate(const std::vector<StringValue>* records) {
  if (!records) return;
  std::vector<StringValue> shown;
  for (const StringValue& record : *records) {
    if (record.Type == static_cast<int32_t>(StringValueType::GAME_MODE_STORY)) {
      int32_t wave = 0;
      const std::string first = record.Parameters.empty() ? std::string() : record.Parameters.front();
      auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), wave);
      // The whole parameter must be a number: "3a" parses as 3 but stops before the end and is
      // refused. An empty text fails too, and the counter keeps its value.
      if (error == std::errc() && end == first.data() + first.size() && !first.empty()) {
        if (_enemyWaveCounter) _enemyWaveCounter->UpdateWave(wave);
      } else {
        Log::Warning("A story wave record without a wave number: '" + first + "'");
      }
      continue;
    }
    if (record.Type == static_cast<int32_t>(StringValueType::ENDLESS_ARENA)) {
      if (_waveDisplay) _waveDisplay->UpdateBattleWave(record.Parameters.empty() ? std::string() : record.Parameters.front());
      // Unlike a story record, this one ends the update, so the text field keeps what it showed
      // before.
      return;
    }
    shown.push_back(record);
  }
  if (BattleTextField) BattleTextField->UpdateText(StringValueReader::ReadString(&shown));
}

void BattleView::PlayCutscene(int32_t cutsceneID) {
  if (cutsceneID == 0) {
    Log::Debug("Null Cinematic!");
    return;
  }
  // When the cinematic starts, nothing is reported from here. When it cannot, the step is reported
  // as completed below, or the battle would keep waiting for it.
  if (ShellPort::Get().TryShowCinematic(cutsceneID, false)) return;
  Log::Debug("Cinematic " + std::to_string(cutsceneID) + " cannot be shown; the battle goes on");
  if (BattleMediator* mediator = BattleMediator::Instance()) mediator->OnActionSubEventCompleted(nullptr);
}

void BattleView::HideWaitingScreen() {
  if (_waitingScreen) _waitingScreen->MakeDisappear();
  else if (WaitingScreen) WaitingScreen->SetActive(false);
}

// One press closes one layer, tried in this order: item window, ability panel, target selection,
// quit request. The end screens are left to TryOnEndGameEscape.
void BattleView::OnEscapePressed() {
  if (Shown(EndGameScreen) || Shown(GameOverScreen)) return;
  if (BattleItemWindow* window = BattleItemWindow::Instance(); window && window->IsShown()) {
    window->Close();
    return;
  }
  if (_abilityPanel && _abilityPanel->OnEscapePressed()) return;
  if (Shown(TargetSelection)) {
    TargetSelection->Cancel();
    return;
  }
  // The button's visibility is the permission: while it is hidden, Escape cannot ask to quit
  // either.
  if (Shown(_quit_Button)) RequestQuitBattle();
}

void BattleView::RequestQuitBattle() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) {
    Log::Warning("Quitting the battle needs the pop-up service; the battle goes on");
    return;
  }
  // The pop-up can outlive the view, so the callback holds a checked reference instead of a bare
  // pointer.
  platform::Ref<BattleView> self(this);
  popUps->ShowPopUp(WarningCategory::Warning, StringValueType::QUIT_BATTLE, StringValueType::QUIT,
                    [self] {
                      if (self) self->SendRequestLeaveBattle();
                    },
                    StringValueType::CANCEL, [] {
                      if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                    });
}

// The server decides. If it agrees, a loading pop-up covers the wait and the mediator is told; if
// it refuses, the battle goes on and the room is informed.
void BattleView::SendRequestLeaveBattle() {
  if (LocalServerManager::TryToRunAwayFromBattle()) {
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
      popUps->ShowLoadingPopUp(StringValueType::LOADING, StringValueType::SERVER_AUTHENTICATION_ERROR, 10.f, false);
    if (BattleMediator* mediator = BattleMediator::Instance()) mediator->OnQuitGame();
    return;
  }
  // The cast gives null when there is no room or it is of another kind, such as the recording room
  // of the tests, and then nothing is sent.
  if (auto* room = dynamic_cast<arena::server::BattleServerRoom*>(LocalServerManager::BattleInstance()))
    room->Room().OnFailedToRunAway();
}

void BattleView::ShowEndGameScreen(const EndGameData& data) {
  arena::server::PlayerInstance* player = LocalServerManager::PlayerInstance();
  if (!player) {
    Log::Warning("The end of the battle came without a signed-in player; no end screen");
    return;
  }
  Show(BattleAbilityPanel, false);
  Show(TargetSelection, false);
  Show(_quit_Button, false);
  Show(BattleInventory, false);
  // Set only after the player check, so a call without a signed-in player leaves the battle panels
  // working.
  _endShown = true;
  ShownEndGameData = data;
  if (_enemyWaveCounter) _enemyWaveCounter->OnGameEnded();
  // The player's own data, not the battle result, picks the screen. Where the screen's component
  // exists, showing it is left to SetEndGameData.
  if (player->UserDefaultData.IsGameOver) {
    if (_gameOverScreen) _gameOverScreen->SetEndGameData(data);
    else Show(GameOverScreen, true);
  } else {
    if (_endGameScreen) _endGameScreen->SetEndGameData(data);
    else Show(EndGameScreen, true);
  }
}

// Returns true whenever an end screen is up, even if it has no component to pass the press to, so
// the caller knows the key is used.
bool BattleView::TryOnEndGameEscape() {
  if (Shown(GameOverScreen)) {
    if (_gameOverScreen) _gameOverScreen->OnQuitPressed();
    return true;
  }
  if (Shown(EndGameScreen)) {
    if (_endGameScreen) _endGameScreen->OnQuitPressed();
    return true;
  }
  return false;
}

void BattleView::StartBattle() {
  if (BattleTextField) BattleTextField->UpdateText(GameStringPool::GetString(StringValueType::GAME_STARTS));
}

void BattleView::SendActionEventRequest(const transfer::PlayerActionEventObject& action) {
  // The check also saves building the text outside debug builds.
  if (Log::IsDebugBuild())
    Log::Debug("Sending Action Request... => " + EnumToString(static_cast<ActionEventName>(action.actionName)));
  (void)transfer::ObjectSerializer::XMLSerialize(&action);
}
