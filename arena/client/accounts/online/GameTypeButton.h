#pragma once
// The world arena's choice buttons: a game kind (GameTypeButton) and the fighters per side
// (PlayerNumberButton). A press goes to the world arena screen, which answers with SetSelected on
// every button; a locked button ignores both.
#include <cstdint>

#include "foundation/Option.h"
#include "platform/core/SceneObject.h"

class GameTypeButton : public platform::Component {
 public:
  ::TypeOfGame _typeOfGame = ::TypeOfGame::World;
  bool IsSimple = false;
  bool isLocked = false;

  void Init();
  void RefreshText();
  void OnButtonPressed();
  void SetSelected(bool value);
  void SetLocked(bool value);
  int32_t GetSiblingIndex() const;
  ::TypeOfGame TypeOfGame() const { return _typeOfGame; }

 private:
  bool _bound = false;
};

class PlayerNumberButton : public platform::Component {
 public:
  ::NumberOfPlayersType _numberOfPlayers = ::NumberOfPlayersType::player_1v1;
  bool isLocked = false;

  void Init();
  void RefreshText();
  void OnButtonPressed();
  void SetSelected(bool value);
  void SetLocked(bool value);
  int32_t GetSiblingIndex() const;
  ::NumberOfPlayersType NumberOfPlayersType() const { return _numberOfPlayers; }

 private:
  bool _bound = false;
};
