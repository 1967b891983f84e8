#include "platform/fakes/WorldStepper.h"

#include "platform/base/MainLoop.h"
#include "platform/base/Random.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/core/ResetList.h"
#include "platform/core/World.h"

namespace platform::testing {

namespace {
void ResetShared() {
  World::Get().Reset();
  MainLoop::Clear();
  Time::Reset();
}
}  // namespace

WorldStepper::WorldStepper(float dt, uint64_t seed) : _dt(dt) {
  ResetShared();
  Random::Seed(seed);
  Time::SetFixedDeltaTime(dt);
}

WorldStepper::~WorldStepper() {
  World::Get().RunQuitting();
  ResetShared();
  ResetList::ResetAll();
}

Scene* WorldStepper::BuildScene(const std::function<void(Scene&)>& builder, std::string name) {
  World& w = World::Get();
  Scene* scene = w.CreateScene(std::move(name), 0);
  w.SetActiveScene(scene);
  BuildScope scope;
  builder(*scene);
  return scene;
}

void WorldStepper::Step(int frames) {
  World& w = World::Get();
  for (int i = 0; i < frames; ++i) {
    Time::Advance(_dt);
    MainLoop::RunDue();
    w.RunFirstFrames();
    w.RunTicks();
    w.RunDelayedAndRoutines();
    w.RunLateTicks();
    w.RunEndOfFrame();
    w.FlushDestroyed();
  }
}

void WorldStepper::StepSeconds(float seconds) {
  int frames = SaturateCast<int>(seconds / _dt + 0.5f);
  Step(frames < 1 ? 1 : frames);
}

}  // namespace platform::testing
