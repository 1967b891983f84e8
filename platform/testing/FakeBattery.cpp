/*
 * Stands in for the current Battery during its lifetime, then puts the previous one back.
 */
#include "platform/testing/FakeBattery.h"

namespace platform::testing {

FakeBattery::FakeBattery() : _previous(&Battery::Instance()) { Battery::SetInstance(this); }
FakeBattery::~FakeBattery() { Battery::SetInstance(_previous); }

}  // namespace platform::testing
