#pragma once
// A menu of the hub: the kit's menu with the effects of its pages' kinds (music, the hub camera,
// badges cleared), the lobby's entry sequence (the day banner, the new-fighter offer, the queued
// story cinematics one at a time, then the character screen when loot or points wait, later the
// rating) and the lobby's destinations, which the hub camera opens when it arrives.
#include <functional>

#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/menu/Menu.h"

namespace hub {

class Menu : public kit::Menu {
 public:
  static constexpr float kCharacterJumpSeconds = 0.5f;
  static constexpr float kAfterCinematicsSeconds = 1.f;

  bool onLobbyEntered = false;

  // The effects of a page of this menu becoming current (camera, sounds, badges, the lobby entry).
  void OnPageShown(SubMenu& page);
  void OnEnterLobby();
  void CheckForNextCinematic();
  bool HasLevelUp() const;
  void EnterCharacterSubMenu();
  void OnEnteredLobby_AfterCinematics() {}

  void GoToCharacter();
  void GoToShop();
  void GoToLeaders();
  void GoToForge();
  void GoToSpells();
  void GoToOnline();
  void GoToWorldArena();
  void GoToSurvival();

  void StartNewGame();
  void ResetGame();

 protected:
  // The lobby chain goes on each time the cinematic viewer closes one, while this menu is current.
  void Initialise() override;

 private:
  // Hides this menu and has the camera travel; its arrival (at once without a camera) opens `open`.
  void GoTo(WorldPort::Destination where, std::function<void()> open);
  static void OpenCharacterTab(int32_t tab);
};

}  // namespace hub
