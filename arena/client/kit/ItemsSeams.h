#pragma once
// What the hub's inventory asks of the shell that it cannot send through the hub's context: the
// helmet toggle, whose request the manager scene's listener sends. Unset, nothing is sent.
#include "platform/base/Event.h"

struct ItemsSeams {
  static inline platform::Provider<void()> ToggleHelmet;
};
