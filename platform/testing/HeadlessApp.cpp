/*
 * Runs an Application frame by frame for tests. The constructor sets up stores and the random seed
 * before starting it, and the destructor takes things down again. In between, the input helpers
 * inject events into the shared Input state and then step, so that a frame sees them. World,
 * SceneManager, MainLoop, Input and Time are shared by the whole process, which is why they are
 * reset rather than owned here.
 */
#include "platform/testing/HeadlessApp.h"

#include <SDL_image.h>

#include <cstdlib>
#include <set>

#include "platform/base/MainLoop.h"
#include "platform/base/Random.h"
#include "platform/core/ResetList.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/install/InstallPlatform.h"
#include "platform/base/Saturate.h"

namespace platform::testing {

HeadlessApp::HeadlessApp(HeadlessOptions options) : _options(options) {
  // The stores come first, so the application already starts against the temporary folder.
  if (options.isolateStores) _stores = std::make_unique<FakeStores>();
  Random::Seed(options.seed);
  AppOptions o;
  o.headless = !options.window;
  o.width = options.width;
  o.height = options.height;
  o.fixedDt = options.dt;
  o.drawOnlyForScreenshots = !options.drawEveryFrame;
  _app = std::make_unique<Application>(o);
  // The same start as the executable's: the platform's state begins fresh.
  if (!_app->Start()) ResetShared();
  InstallPlatform(*_app);
}

HeadlessApp::~HeadlessApp() {
  Clock::ClearFake();
  if (_app->IsStarted()) {
    _app->Shutdown();
    ResetList::ResetAll();
    _app->Teardown();
  } else {
    ResetShared();
    ResetList::ResetAll();
  }
  // The application goes before the stores, so the temporary folder outlives whatever it does
  // while being destroyed.
  _app.reset();
  _stores.reset();
}

// An app whose start was refused (another is running) shares the running one's state, and empties
// it as the fixture always has.
void HeadlessApp::ResetShared() {
  World::Get().Reset();
  SceneManager::Reset();
  MainLoop::Clear();
  Input::Reset();
  Time::Reset();
}

Scene* HeadlessApp::BuildScene(const std::function<void(Scene&)>& builder, std::string name) {
  World& w = World::Get();
  Scene* scene = w.CreateScene(std::move(name), 0);
  Scene* previous = w.ActiveScene();
  // Made active before the builder runs, so the builder works with its own scene as the active
  // one.
  w.SetActiveScene(scene);
  {
    BuildScope scope;
    builder(*scene);
  }
  if (previous && previous != scene) w.SetActiveScene(previous);
  w.SetActiveScene(scene);
  return scene;
}

void HeadlessApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) _app->Step(_options.dt);
}

bool HeadlessApp::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  // Checked once more after the last step, so a condition met by that frame counts, and maxFrames
  // of 0 still tests it once.
  return condition();
}

void HeadlessApp::StepSeconds(float seconds) {
  // Adding 0.5 rounds to the nearest frame. At a dt of 1/60, 0.001 seconds gives 0.56, and at
  // least one frame is run in any case.
  int frames = SaturateCast<int>(seconds / _options.dt + 0.5f);
  Step(frames < 1 ? 1 : frames);
}

void HeadlessApp::Press(Vector2 p) {
  Input::InjectPointerMove(p);
  Input::InjectPointerDown(p);
  Step();
}

void HeadlessApp::Release(Vector2 p) {
  Input::InjectPointerUp(p);
  Step();
}

void HeadlessApp::Tap(Vector2 p) {
  Press(p);
  Release(p);
}

void HeadlessApp::Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  // Counting from 1 makes the last move land exactly on `to`. With press and release, the default
  // 10 moves take 12 frames.
  for (int i = 1; i <= frames; ++i) {
    Input::InjectPointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  Release(to);
}

void HeadlessApp::Key(KeyCode key) {
  Input::InjectKeyDown(key);
  // Down and up get separate frames, so the key is seen held for one.
  Step();
  Input::InjectKeyUp(key);
  Step();
}

void HeadlessApp::Type(const std::string& text) {
  Input::InjectText(text);
  Step();
}

void HeadlessApp::Seed(uint64_t seed) { Random::Seed(seed); }

void HeadlessApp::FixClock(DateTime utc, int32_t offsetMinutes) { Clock::SetFake(utc, offsetMinutes); }

void HeadlessApp::StepDrawn() {
  _app->RequestDraw();
  Step();
}

bool HeadlessApp::Screenshot(const std::string& path) {
  _app->RequestScreenshot(path);
  // The request is served by the frame stepped here, so the picture can be read once this returns.
  Step();
  return true;
}

std::string OutputDir() {
  // A variable that is set but empty counts as unset.
  if (const char* d = std::getenv("ZORV_TEST_OUTPUT"); d && *d) return d;
  return ".";
}

size_t DistinctColours(const std::string& path, float heightShare) {
  SDL_Surface* png = IMG_Load(path.c_str());
  if (!png) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  if (!s) return 0;
  std::set<uint32_t> seen;
  // With 720 rows and a share of 0.5 this is 360, of which every third is read, 120 in all. The
  // pitch is in bytes, hence the division by 4 for 32-bit pixels, and the mask drops alpha so that
  // only colour counts.
  const int rows = static_cast<int>(static_cast<float>(s->h) * heightShare);
  for (int y = 0; y < rows; y += 3)
    for (int x = 0; x < s->w; x += 3) seen.insert(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff);
  SDL_FreeSurface(s);
  return seen.size();
}

}  // namespace platform::testing
