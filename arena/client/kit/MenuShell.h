#pragma once
// What the menu shell asks of the features while it switches menus; each is installed by the screen
// that owns the answer while that screen exists. Unset, each does nothing (or answers none/false).
// The menus themselves are reached through ShellPort.
#include <functional>
#include <optional>

#include "arena/client/kit/Menu.h"
#include "platform/base/Event.h"

struct MenuShellHooks {
  // The battle screen's share of the back step: true when a battle is open (it took the step).
  static inline platform::Provider<bool()> BattleTakesBackStep;
  // The player store's fighters: none without a player store.
  struct Fighters {
    bool any = false;       // the player has a fighter
    bool selected = false;  // one of them is selected
  };
  static inline platform::Provider<std::optional<Fighters>()> PlayerFighters;
  // Raised when the lobby is entered with a fighter selected (trophies asked, the spell choice
  // offered).
  static inline platform::Event<> EnteringLobby;
  // The cinematic viewer plays a story cinematic over the menus; false when it did not start.
  static inline platform::Provider<bool(int32_t cinematicName, bool autoSkip)> PlayCinematic;
  // The cinematic viewer calls this back when its cinematic closes (CinematicViewer.AddOnFinishMethod).
  static inline platform::Provider<void(std::function<void()> onFinishMethod)> AddOnFinishMethod;
};
