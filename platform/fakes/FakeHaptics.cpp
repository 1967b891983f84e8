/*
 * Construction installs this recorder and keeps the lease it receives.
 */
#include "platform/fakes/FakeHaptics.h"

namespace platform::testing {

FakeHaptics::FakeHaptics() : _lease(Haptics::SetInstance(this)) {}
FakeHaptics::~FakeHaptics() = default;

}  // namespace platform::testing
