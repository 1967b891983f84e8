#pragma once
// What the lobby menu, its buttons and the sign-in screens ask of screens that live elsewhere (the
// character screen, the inventory, the shop; the hub camera is WorldPort's) and of the shell (the
// hand-over of a finished sign-in). Each is installed by its owner while it exists; unset, a call
// does nothing (or answers none/false).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Event.h"

namespace platform {
struct BackendLoginResult;
}

struct LobbySeams {
  // The character screen's tabs (0 none).
  static constexpr int32_t kBlacksmithTab = 2;
  static constexpr int32_t kSpellsTab = 3;
  static constexpr int32_t kCharacterTab = 1;
};
