#pragma once
// A frame-rate probe for a first run: it counts frames for SampleTime seconds, marks the performance
// check done and turns the blur off on a device that draws fewer than 30 frames a second, then goes.
#include "platform/core/SceneObject.h"

class PerformanceAdjuster : public platform::Component {
 public:
  static constexpr float MinimumFramesPerSecond = 30;
  float time = 0;
  float frames = 0;
  float SampleTime = 3.0f;

  // One frame of sampling; true once the sample is complete.
  bool Step(float dt);

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void Complete();
  bool _completed = false;
};
