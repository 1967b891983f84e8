/*
 * Hands out the bridge in use and passes its two calls on to hooks set by the application.
 */
#include "platform/services/AndroidBridge.h"

#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"

namespace platform {
namespace {
// Held for the process and not per object, so the static setters serve every LocalAndroidBridge;
// an empty hook turns the matching call into a warning.
std::function<void()> g_minimise;
std::function<void()> g_quit;
}  // namespace

AndroidBridge& AndroidBridge::Instance() { return ServiceSlot<AndroidBridge, LocalAndroidBridge>::Get(); }

Lease AndroidBridge::SetInstance(AndroidBridge* bridge) {
  return ServiceSlot<AndroidBridge, LocalAndroidBridge>::Lend(bridge);
}

void LocalAndroidBridge::SetMinimiseHook(std::function<void()> hook) { g_minimise = std::move(hook); }
void LocalAndroidBridge::SetQuitHook(std::function<void()> hook) { g_quit = std::move(hook); }

void LocalAndroidBridge::MoveTaskToBack() {
  if (g_minimise)
    g_minimise();
  else
    Log::Warning("move to background: no window to minimise");
}

void LocalAndroidBridge::Quit() {
  if (g_quit)
    g_quit();
  else
    Log::Warning("quit: no application to end");
}

}  // namespace platform
