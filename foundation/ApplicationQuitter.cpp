/*
 * Sends both ways of leaving through AndroidBridge, so its Quit also serves the platforms that are
 * not Android.
 */
#include "foundation/ApplicationQuitter.h"

#include "platform/base/Log.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Device.h"

void ApplicationQuitter::Quit() {
  platform::Log::Debug("Quit");
  if (platform::Device::Instance().Platform() == platform::PlatformKind::Android)
    platform::AndroidBridge::Instance().MoveTaskToBack();
  else
    platform::AndroidBridge::Instance().Quit();
}
