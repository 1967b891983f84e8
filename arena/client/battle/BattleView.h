#pragma once
// The battle scene's interface view: sets up the interface pieces, tells the offline server the
// screen is ready, shows the ability bar, the target selection and the quit button for each
// interface state, routes the battle texts to the wave displays and the message line, plays
// in-battle cinematics, takes the back key and the quit button (a flee attempt), and opens the end
// screens. Its mediator is the BattleMediator.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/data/transfer/TransferObjects.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/Ref.h"
#include "platform/binding/View.h"
#include "arena/client/battle/hud/BattleAbilityBar.h"
#include "arena/client/battle/BattleCommands.h"
#include "arena/client/battle/hud/BattleHud.h"
#include "arena/client/battle/hud/EndGameScreens.h"
#include "arena/client/battle/hud/TargetSelection.h"
#include "platform/core/SceneObject.h"

class BattleView : public platform::View {
 public:
  // The interface pieces, found by name among the view's children in Init; each may be absent.
  static constexpr const char* ABILITY_PANEL = "BattleAbilityPanel";
  static constexpr const char* BATTLE_INVENTORY = "BattleInventory";
  static constexpr const char* TARGET_SELECTION = "TargetSelection";
  static constexpr const char* QUIT_BUTTON = "QuitButton";
  static constexpr const char* END_GAME_SCREEN = "EndGameScreen";
  static constexpr const char* GAME_OVER_SCREEN = "GameOverScreen";
  static constexpr const char* WAITING_SCREEN = "WaitingScreen";
  static constexpr const char* ENEMY_WAVE_COUNTER = "EnemyWaveCounter";
  static constexpr const char* WAVE_DISPLAY = "BattleWaveDisplay";
  static constexpr const char* TEXT_FIELD = "BattleTextField";

  platform::Ref<platform::SceneObject> BattleAbilityPanel, BattleInventory, _quit_Button, EndGameScreen, GameOverScreen,
      WaitingScreen;
  platform::Ref<::TargetSelection> TargetSelection;
  platform::Ref<::BattleAbilityPanel> _abilityPanel;
  platform::Ref<::EndGameScreen> _endGameScreen;
  platform::Ref<::GameOverScreen> _gameOverScreen;
  platform::Ref<::WaitingScreen> _waitingScreen;
  platform::Ref<::EnemyWaveCounter> _enemyWaveCounter;
  platform::Ref<::BattleWaveDisplay> _waveDisplay;
  platform::Ref<::BattleTextField> BattleTextField;
  // The context's ready signals, taken when the view starts.
  PlayerReadyForBattleSignal* PlayerReadySignal = nullptr;
  SpectatorReadyForBattleSignal* SpectatorReadySignal = nullptr;

  // What the pieces show, as far as the protocol drives them.
  std::vector<BattleSpellData> OfferedSpells;
  std::optional<EndGameData> ShownEndGameData;
  bool ReadySent = false;

  void Init();
  void OnUIStateChanged();
  void OnBattleMessageUpdate(const std::vector<StringValue>* records);
  // The ability bar's spells and items of the unit whose turn it is.
  void UpdateSpells(const std::vector<BattleSpellData>& spells) {
    OfferedSpells = spells;
    if (_abilityPanel) _abilityPanel->UpdateSpells(&spells);
  }
  void PlayCutscene(int32_t cutsceneID);
  void HideWaitingScreen();
  void OnEscapePressed();
  void RequestQuitBattle();
  void SendRequestLeaveBattle();
  // The older action request: the action is written in the transfer format and the text dropped;
  // nothing is sent.
  void SendActionEventRequest(const transfer::PlayerActionEventObject& action);
  void ShowEndGameScreen(const EndGameData& data);
  bool TryOnEndGameEscape();
  void StartBattle();
  void OnTurnChanaged() {}

  static bool Shown(const platform::Ref<platform::SceneObject>& piece) { return piece && piece->ActiveSelf(); }
  static bool Shown(const platform::Ref<::TargetSelection>& piece) { return piece && piece->IsShown(); }

 protected:
  void OnFirstFrame() override;

 private:
  void SendReadyForBattle();
  static void Show(const platform::Ref<platform::SceneObject>& piece, bool shown) {
    if (piece) piece->SetActive(shown);
  }
  static void Show(const platform::Ref<::TargetSelection>& piece, bool shown) {
    if (piece) piece->Show(shown);
  }
  bool _endShown = false;
};
