#pragma once
// What the shell's commands, the client manager and the lobby entry ask of screens that live in
// the features and the menu shell. Each is installed by the screen that owns the answer while it
// exists; unset, a call does nothing (or answers false).
#include <cstdint>
#include <string>

#include "platform/base/Event.h"

struct ShellSeams {
  // The hub's currency displays refresh.
  static inline platform::Event<> UpdateCurrencies;
};
