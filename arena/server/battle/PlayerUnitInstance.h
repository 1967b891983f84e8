#pragma once
// The battle unit of one of the player's fighters. It starts from the fighter's combined stats,
// spells and battle items, keeps the fighter's bars, and hands the bars back when the battle ends.
#include <string>

#include "arena/server/battle/UnitInstance.h"

namespace arena::server {

class CharacterInstance;

class PlayerUnitInstance : public UnitInstance {
 public:
  // room: the open battle (the current room when none is given).
  PlayerUnitInstance(server::CharacterInstance* fighter, const BattleCharacterDefaultData& data,
                     server::BattleInstance* room = nullptr);

  bool IsPlayerUnit() const override { return true; }
  void OnTurnResumed() override;
  void OnTurnFinish() override;

  void UpdateHungerRatio(const server::CharacterInstance* fighter);
  void SetPlayerDisplayName();
  void UpdateDisconnectTimer();
  // False once the timer has run out.
  bool UpdateDisconnectedTimer(float elapsedSeconds);
  void SetCharacterInstance(server::CharacterInstance* fighter);
  void OnEndGame();
  void OnQuit();

  bool IsDisconnected() const { return disconnected; }
  void SetIsDisconnected(bool value);
  bool IsNotResponding() const { return isNotResponding; }
  void SetIsNotResponding(bool value);

  bool disconnected = false;
  bool isNotResponding = false;
  float DisconnectTimer = 0;
  server::CharacterInstance* CharacterInstance = nullptr;
};

}  // namespace arena::server
