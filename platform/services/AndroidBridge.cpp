#include "platform/services/AndroidBridge.h"

#include "platform/core/Log.h"

namespace platform {
namespace {
AndroidBridge* g_bridge = nullptr;
std::function<void()> g_minimise;
std::function<void()> g_quit;
}  // namespace

AndroidBridge& AndroidBridge::Instance() {
  static LocalAndroidBridge local;
  return g_bridge ? *g_bridge : local;
}

void AndroidBridge::SetInstance(AndroidBridge* bridge) { g_bridge = bridge; }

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
