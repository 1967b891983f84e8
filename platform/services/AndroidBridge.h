#pragma once
// The platform bridge: send the application to the background instead of ending it (Android),
// or end it (elsewhere).
#include "platform/base/CurrentInstance.h"
#include <functional>

namespace platform {

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  static AndroidBridge& Instance();
  // Puts `bridge` in place (not owned) while the lease lives; the local one again once every lease has ended.
  [[nodiscard]] static Lease SetInstance(AndroidBridge* bridge);

  // Keeps running in the background; on a desktop the window is minimised.
  virtual void MoveTaskToBack() = 0;
  // Ends the application.
  virtual void Quit() = 0;
};

// The window belongs to the application, which sets the two hooks when it starts
// (minimise the window; request the end of the frame loop). Without them each call logs.
class LocalAndroidBridge : public AndroidBridge {
 public:
  static void SetMinimiseHook(std::function<void()> hook);
  static void SetQuitHook(std::function<void()> hook);

  void MoveTaskToBack() override;
  void Quit() override;
};

}  // namespace platform
