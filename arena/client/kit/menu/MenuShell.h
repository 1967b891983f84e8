#pragma once
// What the menu shell asks of the features while it switches menus; each is installed by the screen
// that owns the answer while that screen exists. Unset, each does nothing (or answers none/false).
// The menus themselves are reached through ShellPort.
#include <functional>
#include <optional>

#include "arena/client/kit/menu/Menu.h"
#include "platform/base/Event.h"

struct MenuShellHooks {
  // Raised when the lobby is entered with a fighter selected (trophies asked, the spell choice
  // offered).
  static inline platform::Event<> EnteringLobby;
};
