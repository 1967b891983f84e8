#pragma once
// The world arena's choice buttons: a game kind (GameTypeButton) and the fighters per side
// (PlayerNumberButton). A press goes to the world arena screen, which answers with SetSelected on
// every button; a locked button ignores both.
#include <cstdint>

#include "foundation/Option.h"
#include "platform/core/SceneObject.h"

// What both choices share: the press bound once, the text, the selected look, the lock and the
// place among the row's buttons.
class WorldArenaChoiceButton : public platform::Component {
 public:
  bool isLocked = false;

  void Init();
  virtual void RefreshText() = 0;
  virtual void OnButtonPressed() = 0;
  virtual void SetSelected(bool value) = 0;
  virtual void SetLocked(bool value) = 0;
  virtual int32_t GetSiblingIndex() const = 0;

 private:
  bool _bound = false;
};

class GameTypeButton : public WorldArenaChoiceButton {
 public:
  ::TypeOfGame _typeOfGame = ::TypeOfGame::World;
  bool IsSimple = false;

  void RefreshText() override;
  void OnButtonPressed() override;
  void SetSelected(bool value) override;
  void SetLocked(bool value) override;
  int32_t GetSiblingIndex() const override;
  ::TypeOfGame TypeOfGame() const { return _typeOfGame; }
};

class PlayerNumberButton : public WorldArenaChoiceButton {
 public:
  ::NumberOfPlayersType _numberOfPlayers = ::NumberOfPlayersType::player_1v1;

  void RefreshText() override;
  void OnButtonPressed() override;
  void SetSelected(bool value) override;
  void SetLocked(bool value) override;
  int32_t GetSiblingIndex() const override;
  ::NumberOfPlayersType NumberOfPlayersType() const { return _numberOfPlayers; }
};
