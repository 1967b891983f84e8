#pragma once
// A banner with one tip under a heading: four seconds, fading out over the last one, closed at once
// when a new screen loads.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class AudioClip;
class Label;
class CanvasGroup;
}  // namespace platform

class ZorvTipWindow : public ZorvWindow {
 public:
  static constexpr float ShowTime = 4.f;
  std::vector<std::shared_ptr<platform::AudioClip>> _clips;
  platform::Ref<platform::Label> TMP;
  platform::Ref<platform::CanvasGroup> CG;
  float timer = 0;
  bool isActive = true;
  static ZorvTipWindow* Instance() { return s_instance.Get(); }
  static inline platform::SingleInstance<ZorvTipWindow> s_instance;

  void SetTip(const std::string& value);
  static void CloseTipWindow();
  void OnNewMiniGame() { CloseTipWindow(); }
  void UpdateAlpha();

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;
};

void RegisterZorvTipWindowTemplate(const char* path);
