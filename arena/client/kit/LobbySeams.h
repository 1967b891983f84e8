#pragma once
// What the lobby menu, its buttons and the sign-in screens ask of screens that live elsewhere (the
// hub camera, the character screen, the inventory, the shop) and of the shell (the hand-over of a
// finished sign-in). Each is installed by its owner while it exists; unset, a call does nothing
// (or answers none/false), and the lobby opens a destination at once as if the camera had arrived.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Event.h"

namespace platform {
struct BackendLoginResult;
}

struct LobbySeams {
  // The hub camera's resting places and the destinations it travels to.
  enum class BackgroundTarget { Sky, MainBase };
  enum class Destination { Character, Forge, Spells, Shop, Leaderboards, Online, World, Survival };

  static inline platform::Provider<void(BackgroundTarget)> MoveCamera;
  // The camera travels there and runs onArrived; false when there is no hub camera.
  static inline platform::Provider<bool(Destination, std::function<void()> /*onArrived*/)> CameraGoTo;
  // The roaming world's camera on or off.
  static inline platform::Provider<void(bool)> SwitchToWorldCamera;

  // The character screen: its current tab (0 none, 2 blacksmith, 3 spells) and a tab selected
  // without its sound.
  static constexpr int32_t kBlacksmithTab = 2;
  static constexpr int32_t kSpellsTab = 3;
  static constexpr int32_t kCharacterTab = 1;
  static inline platform::Provider<int32_t()> CharacterTab;
  static inline platform::Provider<void(int32_t /*tab*/)> SelectCharacterTab;
  // The inventory screen exists / is shown / holds loot or a chest.
  static inline platform::Provider<bool()> InventoryExists;
  static inline platform::Provider<bool()> InventoryShown;
  static inline platform::Provider<bool()> InventoryHasLootOrChest;
  // The story's chapter page opens (the world's); false when there is none.
  static inline platform::Provider<bool()> OpenChapterPage;
  // The shop refreshes its items.
  static inline platform::Provider<void()> UpdateShopItems;

  // The title's tap reaches the login router (installed by the login menu).
  static inline platform::Provider<void()> TapToPlay;
};
