#pragma once
// What the item requests' replies ask of the screens that show items (the inventory, the
// description windows, the dragged item, the hunger display, the helmet button, the statistics
// screen) and of the sign-in. Each screen listens while it exists; with no listener a reply
// changes the stores only.
#include <memory>
#include <string>

#include "arena/rules/InventoryItem.h"
#include "platform/base/Event.h"

struct ItemRequestSeams {
  // The open description window closes.
  static inline platform::Event<> CloseDescription;
  // A refused drag: the dragged item goes back to its slot.
  static inline platform::Event<> ReturnToParent;
  // The inventory's eat or read animation with the catalog item's picture and a message.
  static inline platform::Event<const std::string& /*itemId*/, bool /*isFood*/, const std::string& /*message*/>
      PlayEatAnimation;
  // The spells offered by a book are ready for the player's choice.
  static inline platform::Event<> TryShowSpellSelection;
  static inline platform::Event<const std::shared_ptr<InventoryItem>& /*chest*/> OnChestOpenned;
  // The hunger display of the fighter's stats plays its eat animation.
  static inline platform::Event<> OnEatAnimation;
  static inline platform::Event<> RefreshHelmetButton;
  static inline platform::Event<> OnSavedPlayerStats;
  // The stat reset: the fighter's id is kept for the next sign-in, the client leaves to the
  // sign-in and taps to play again at once.
  static inline platform::Event<const std::string& /*characterId*/> CacheCharacterId;
  static inline platform::Event<> OnExitToLogin;
  static inline platform::Event<> OnTapToPlay;
};
