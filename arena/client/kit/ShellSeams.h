#pragma once
// What the shell's commands, the client manager and the lobby entry ask of screens that live in
// the features and the menu shell. Each is installed by the screen that owns the answer while it
// exists; unset, a call does nothing (or answers false).
#include <cstdint>
#include <string>

#include "platform/base/Event.h"

struct ShellSeams {
  // The cinematic viewer closes at once.
  static inline platform::Provider<void()> ForceCloseCinematic;
  // The sign-in screen's view closes its user-name request.
  static inline platform::Provider<void()> LoginOnDisconnect;
  // The hub's backdrops: shown; and their object activated and shown.
  static inline platform::Provider<void(bool)> SetBackgroundsVisible;
  static inline platform::Provider<void()> ActivateBackgrounds;
  // The inventory: completes the crafting of each forge panel.
  static inline platform::Provider<void()> InventoryOnDisconnect;
  // The forge panels of that location go idle / show their finished craft.
  static inline platform::Provider<void(int32_t /*itemLocation*/)> FailedToCraft;
  static inline platform::Provider<void(int32_t /*itemLocation*/)> CraftingCompleted;
  // The inventory view refreshes what the user data decides (its size).
  static inline platform::Provider<void()> InventoryUserDataUpdated;
  // The hub camera returns to the sky.
  static inline platform::Provider<void()> CameraReturnToSky;
  // The spell selection window closes; a dragged spell is dropped.
  static inline platform::Provider<void()> CloseSpellSelection;
  static inline platform::Provider<void()> DropHeldSpell;
  // A hub button gets its badge (1 character, 2 blacksmiths).
  static inline platform::Provider<void(int32_t /*button*/)> AddButtonNotification;
  // The shop: its list rebuilt (keeping its tab), the catalog arrived or changed.
  static inline platform::Provider<void(bool /*changeTab*/)> ShopUpdateCatalog;
  static inline platform::Provider<void()> ShopCatalogReceived;
  static inline platform::Provider<void()> ShopCatalogUpdated;
  // The next-class choice panel closes; the attribute allocator's button hides.
  static inline platform::Provider<void()> CloseNextClassSelection;
  static inline platform::Provider<void()> HideAllocatorButton;
  // The hub's currency displays refresh.
  static inline platform::Event<> UpdateCurrencies;
  // The world's story characters are refreshed after a sign-in.
  static inline platform::Provider<void()> RefreshStoryCharacters;
  // The server-status screen takes pushed data (false: failed).
  static inline platform::Provider<bool()> ServerStatusUpdate;
};
