#include "foundation/PerformanceAdjuster.h"

#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

using namespace platform;

void PerformanceAdjuster::OnFirstFrame() {
  time = 0;
  frames = 0;
}

void PerformanceAdjuster::Tick() { Step(Time::DeltaTime()); }

bool PerformanceAdjuster::Step(float dt) {
  if (_completed) return true;
  time += dt;
  frames += 1;
  if (time < SampleTime) return false;
  Complete();
  return true;
}

void PerformanceAdjuster::Complete() {
  _completed = true;
  // Summed frame times run a little over or under the true span; a device at exactly 30 frames a
  // second must not lose its blur to that rounding.
  const bool slow = time > 0 && frames < MinimumFramesPerSecond * time * 0.9999f;
  if (Option* option = Option::Instance()) {
    option->SetPerformanceChecked(true);
    if (slow) option->SetBlur(false);
  } else {
    Log::Warning("performance check: no settings to write the result to");
  }
  SetEnabled(false);
  if (Object()) SceneObject::Destroy(Object(), 0.1f);
}
