#pragma once
// What the online lobby's match-making asks that nobody answers yet; the signed-in client's state
// itself comes through ShellPort.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Event.h"

struct OnlineSeams {
};
