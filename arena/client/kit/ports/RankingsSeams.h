#pragma once
// What the statistics screen and the server monitor ask of the shell, and what the shell hands
// them. Each is installed by the shell's owner of the answer; unset, a call does nothing.
#include <string>

#include "foundation/records/LobbyRecords.h"
#include "platform/base/Event.h"

struct RankingsSeams {
};
