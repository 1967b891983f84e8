#pragma once
// What the hub's ambient life (the chickens, the daily chests) asks of the hub's screens: the rating
// prompt of the lobby's buttons and the inventory's grab of an item through the item road. Each is
// installed by its owner while it exists; unset, a call does nothing (or answers false).
#include <cstdint>
#include <string>

#include "arena/rules/InventoryItem.h"
#include "platform/base/Event.h"

struct AmbientSeams {
  // The rating prompt (the lobby buttons' notification manager).
  static inline platform::Provider<void()> ShowRate;
  // Sends the grab request for `quantity` of the item into the inventory; false when nothing could send it.
  static inline platform::Provider<bool(int32_t /*quantity*/, const std::string& /*characterId*/, const InventoryItem&)>
      GrabItemFrom;
};
