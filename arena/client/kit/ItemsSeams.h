#pragma once
// What the hub's inventory asks of the shell that it cannot send through the hub's context: the
// helmet toggle and the forge's ad reward, whose requests the manager scene's listener sends.
// Unset, nothing is sent.
#include <cstdint>

#include "platform/base/Event.h"

struct ItemsSeams {
  static inline platform::Provider<void()> ToggleHelmet;
  static inline platform::Provider<void(uint8_t /*rewardType*/)> RequestReward;
};
