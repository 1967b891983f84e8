/*
 * Construction installs this battery and stores the lease it gets.
 */
#include "platform/fakes/FakeBattery.h"

namespace platform::testing {

FakeBattery::FakeBattery() : _lease(Battery::SetInstance(this)) {}
FakeBattery::~FakeBattery() = default;

}  // namespace platform::testing
