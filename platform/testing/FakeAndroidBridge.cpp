/*
 * Serves as the current AndroidBridge while it lives, then restores the one it replaced.
 */
#include "platform/testing/FakeAndroidBridge.h"

namespace platform::testing {

FakeAndroidBridge::FakeAndroidBridge() : _previous(&AndroidBridge::Instance()) { AndroidBridge::SetInstance(this); }
FakeAndroidBridge::~FakeAndroidBridge() { AndroidBridge::SetInstance(_previous); }

}  // namespace platform::testing
