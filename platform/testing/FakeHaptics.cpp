#include "platform/testing/FakeHaptics.h"

namespace platform::testing {

FakeHaptics::FakeHaptics() : _previous(&Haptics::Instance()) { Haptics::SetInstance(this); }
FakeHaptics::~FakeHaptics() { Haptics::SetInstance(_previous); }

}  // namespace platform::testing
