/*
 * The constructor installs the object and holds the returned lease.
 */
#include "platform/fakes/FakeAndroidBridge.h"

namespace platform::testing {

FakeAndroidBridge::FakeAndroidBridge() : _lease(AndroidBridge::SetInstance(this)) {}
FakeAndroidBridge::~FakeAndroidBridge() = default;

}  // namespace platform::testing
