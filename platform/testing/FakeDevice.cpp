/*
 * Acts as the current Device until destroyed, then reinstates the one before it.
 */
#include "platform/testing/FakeDevice.h"

namespace platform::testing {

FakeDevice::FakeDevice() : _previous(&Device::Instance()) { Device::SetInstance(this); }
FakeDevice::~FakeDevice() { Device::SetInstance(_previous); }

}  // namespace platform::testing
