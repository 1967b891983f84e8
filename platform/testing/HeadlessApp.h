#pragma once
// A headless application for tests: builds a scene, steps frames with a fixed delta, injects input,
// seeds the random source and fixes the clock. Everything is reset when it goes.
#include <functional>
#include <memory>
#include <string>

#include "platform/application/Application.h"
#include "platform/base/Clock.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/fakes/FakeLinks.h"
#include "platform/fakes/FakeStores.h"

namespace platform::testing {

struct HeadlessOptions {
  int width = 1280;
  int height = 720;
  float dt = 1.f / 60.f;
  uint64_t seed = 12345;
  // Settings and saves go to a fresh temporary folder (the real install is never touched).
  bool isolateStores = true;
  // Draws every frame (false: only frames with a screenshot), for long runs that look at rules.
  bool drawEveryFrame = true;
  // A window instead (on whatever video driver SDL has; benchmarks of the window's drawing).
  bool window = false;
};

class HeadlessApp {
 public:
  explicit HeadlessApp(HeadlessOptions options = {});
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  Application& App() { return *_app; }

  // Creates a scene "Test" (index 0) and builds it inside a build scope.
  Scene* BuildScene(const std::function<void(Scene&)>& builder, std::string name = "Test");

  void Step(int frames = 1);
  // Steps until `condition` holds or `maxFrames` have run; true when it held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
  void StepSeconds(float seconds);

  // Input in screen pixels (origin bottom-left); each press and release takes a frame.
  void Tap(Vector2 position);
  void Press(Vector2 position);
  void Release(Vector2 position);
  void Drag(Vector2 from, Vector2 to, int frames = 10);
  void Key(KeyCode key);
  void Type(const std::string& text);

  void Seed(uint64_t seed);
  void FixClock(DateTime utc, int32_t offsetMinutes = 0);
  bool Screenshot(const std::string& path);
  // One frame stepped and drawn, where frames are drawn only for screenshots.
  void StepDrawn();

  // The temporary stores (null when not isolated) and the recording link opener.
  FakeStores* Stores() { return _stores.get(); }
  FakeLinks& Links() { return _links; }

 private:
  static void ResetShared();
  std::unique_ptr<FakeStores> _stores;
  FakeLinks _links;  // no test opens a real browser
  std::unique_ptr<Application> _app;
  HeadlessOptions _options;
};

// Where tests write pictures and scratch files.
std::string OutputDir();

// Distinct colours of a written picture, sampled every third pixel in the top `heightShare` of its
// rows; 0 when it cannot be read. A flat or missing picture has one colour or none.
size_t DistinctColours(const std::string& path, float heightShare = 1.0f);

}  // namespace platform::testing
