#pragma once
// The battery indicator: a bar coloured by the charge, the level in per cent, a symbol while
// charging; refreshed every 6 s while shown, and shown only when the battery setting is on.
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Battery.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class BatteryStatus : public platform::Component {
 public:
  static BatteryStatus* Instance() { return s_instance.Get(); }
  static constexpr float RefreshSeconds = 6;

  platform::Ref<platform::Image> batteryBar;
  platform::Ref<platform::SceneObject> chargingSymbole;
  platform::Ref<platform::Label> batteryLevelText;

  // Shows one reading of the battery.
  void Show(platform::BatteryState state, float level);
  void Refresh() { Show(platform::Battery::Instance().State(), platform::Battery::Instance().Level()); }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnShown() override { _untilRefresh = 0; }
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  float _untilRefresh = 0;
  static inline platform::SingleInstance<BatteryStatus> s_instance;
};
