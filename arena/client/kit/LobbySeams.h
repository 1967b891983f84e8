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
  // The lobby makes this character the selected fighter (a tap on a menu figure).
  static inline platform::Provider<void(const std::string& /*characterId*/)> SelectCharacter;

  // The shell's one hand-over of a finished sign-in: the offline server's login (data, catalog,
  // player), the loading pop-up closed, the lobby entered, the story fighters refreshed.
  static inline platform::Provider<void(const platform::BackendLoginResult&)> SignedIn;
  // Straight into the lobby, offline (the client manager's offline sign-in).
  static inline platform::Provider<void()> WorkOffline;
  // The game's quit question (the hub) or the way back to the hub (the authoring tool).
  static inline platform::Provider<void()> QuitGame;
  // The authoring tool is open.
  static inline platform::Provider<bool()> AuthoringOpen;
};
