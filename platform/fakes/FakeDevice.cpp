/*
 * Construction makes this the current device and keeps the lease.
 */
#include "platform/fakes/FakeDevice.h"

namespace platform::testing {

FakeDevice::FakeDevice() : _lease(Device::SetInstance(this)) {}
FakeDevice::~FakeDevice() = default;

}  // namespace platform::testing
