/*
 * Makes itself the Haptics instance when constructed, holding what SetInstance returns as a
 * member.
 */
#include "platform/testing/FakeHaptics.h"

namespace platform::testing {

FakeHaptics::FakeHaptics() : _lease(Haptics::SetInstance(this)) {}
FakeHaptics::~FakeHaptics() = default;

}  // namespace platform::testing
