/*
 * Runs the program: opens a window or headless backend, then plays each frame as the fixed table
 * of phases in kFrame. Start claims the single started slot and creates fresh platform state, Run
 * or Step advances time and walks the table, and Teardown undoes it all in a set order. Layers
 * join through AddSystem, whose functions run when their Phase comes up in the table. Because of
 * the slot, a second application can be constructed but not started until the first is torn down.
 */
#include "platform/application/Application.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/base/AppState.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

// The application constructed last; Instance falls back to it while none is started.
Application* g_app = nullptr;
// The one started application; a second start without a teardown is refused.
Application* g_started = nullptr;
struct ScreenSize {
  int width = 1280, height = 720;
};
constexpr int kMaxPhysicsSteps = 8;
// Written in a signal handler and polled by Run, hence the type: a handler may do little more than
// set such a flag.
volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int) { g_stopSignal = 1; }

}  // namespace

int Screen::Width() { return AppState<ScreenSize>().width; }
int Screen::Height() { return AppState<ScreenSize>().height; }
void Screen::SetSize(int w, int h) {
  AppState<ScreenSize>() = ScreenSize{w, h};
  Input::SetScreenSize(w, h);
}

struct Application::ScriptState {
  InputScript script;
};

Application::Application(AppOptions options) : _options(std::move(options)) { g_app = this; }

Application::~Application() {
  // Does nothing for an application that is not the started one, so destroying a refused one
  // leaves the running one alone.
  Teardown();
  if (g_app == this) g_app = nullptr;
}

// The started one first: an application made meanwhile whose start is refused takes nothing over.
Application* Application::Instance() { return g_started ? g_started : g_app; }

bool Application::Start() {
  if (g_started) {
    Log::Error(g_started == this ? "the application is already started: a second start is refused"
                                 : "another application is started: a start before its teardown is refused");
    return false;
  }
  // Everything of the platform from here to the teardown is this application's, made fresh.
  g_started = this;
  _state = std::make_unique<StateSet>();
  StateSet::SetInstance(_state.get());
  // A failed open goes through Teardown, which frees the slot, so that a later Start is possible.
  if (!OpenBackend()) {
    Teardown();
    return false;
  }
  // Has to come after OpenBackend, which may have switched to headless. Without a window or a
  // given step, frames then advance by 1/60 s whatever the real time.
  if (_options.headless && _options.fixedDt <= 0) _options.fixedDt = 1.f / 60.f;
  // Takes the size the backend reports, not the one asked for in the options.
  Screen::SetSize(_backend->Width(), _backend->Height());
  // A script that cannot be read or parsed is logged and dropped; the start still succeeds.
  if (!_options.scriptPath.empty()) {
    std::ifstream in(_options.scriptPath);
    std::stringstream ss;
    ss << in.rdbuf();
    auto state = std::make_unique<ScriptState>();
    std::string error;
    if (!in) {
      Log::Error("input script not readable: " + _options.scriptPath);
    } else if (!InputScript::Parse(ss.str(), state->script, error)) {
      Log::Error("input script " + _options.scriptPath + ": " + error);
    } else {
      _script = std::move(state);
    }
  }
  // Taken last, so the time spent starting up is not counted in the first frame.
  _lastTicks = SDL_GetPerformanceCounter();
  return true;
}

bool Application::OpenBackend() {
  // Only a failed window is retried as headless; a failed headless backend fails the start.
  _backend = _options.headless ? MakeHeadlessBackend() : MakeWindowBackend();
  if (_backend->Open(_options)) return true;
  if (_options.headless) return false;
  Log::Warning("no window could be opened; running headless");
  _options.headless = true;
  _backend = MakeHeadlessBackend();
  return _backend->Open(_options);
}

int Application::AddSystem(Phase phase, std::function<void()> fn) {
  // Ids start at 1, because 0 marks a removed entry.
  _systems.push_back(System{++_nextSystem, phase, std::make_shared<std::function<void()>>(std::move(fn))});
  return _nextSystem;
}

void Application::RemoveSystem(int id) {
  // Only marked while a phase runs: the pass goes on by index.
  for (auto& s : _systems)
    if (s.id == id) s.id = 0;
  if (!_runningSystems) std::erase_if(_systems, [](const System& s) { return s.id == 0; });
}

void Application::RunPhase(Phase phase) {
  // A depth, not a flag, because a system may itself cause a phase to run. Only the outermost pass
  // erases marked entries; erasing earlier would shift the indexes of a loop still under way.
  ++_runningSystems;
  // A system may add systems (they join next frame) or remove them.
  const size_t n = _systems.size();
  for (size_t i = 0; i < n; ++i)
    if (_systems[i].id != 0 && _systems[i].phase == phase) {
      auto fn = _systems[i].fn;  // the vector may grow while it runs
      (*fn)();
    }
  if (--_runningSystems == 0) std::erase_if(_systems, [](const System& s) { return s.id == 0; });
}

void Application::SetFocus(bool focus) {
  // Reports changes only, so a repeated focus event does not reach the world twice.
  if (_focus == focus) return;
  _focus = focus;
  World::Get().RunFocusChanged(focus);
}

void Application::MinimiseWindow() {
  if (_backend) _backend->Minimise();
}

void Application::Step() {
  // A positive fixed step wins over the clock and makes each frame the same length.
  float dt = _options.fixedDt;
  if (dt <= 0) {
    uint64_t now = SDL_GetPerformanceCounter();
    dt = static_cast<float>(static_cast<double>(now - _lastTicks) / static_cast<double>(SDL_GetPerformanceFrequency()));
    _lastTicks = now;
    dt = std::min(dt, 0.25f);  // a stall (debugger, suspend) must not fast-forward the game
  }
  Step(dt);
}

// One frame, phase by phase; nothing else runs in a frame. Service answers, stores' saves and other
// owner-bound tasks run as main-loop tasks; the systems of the layer join at their Phase.
const Application::FramePhase Application::kFrame[] = {
    {"main-loop tasks (service answers, store saves)", [](Application&) { MainLoop::RunDue(); }},
    {"input (script, events, pointer events of the interface)", [](Application& a) { a.PollBackend(); }},
    {"fixed physics steps (PhysicsTick, then the world step)", [](Application& a) { a.RunPhysicsSteps(); }},
    {"OnFirstFrame of new components", [](Application&) { World::Get().RunFirstFrames(); }},
    {"Tick", [](Application&) { World::Get().RunTicks(); }},
    {"delayed calls and routines", [](Application&) { World::Get().RunDelayedAndRoutines(); }},
    {"animators and tweens", [](Application& a) { a.RunPhase(Phase::Animators); }},
    {"LateTick", [](Application&) { World::Get().RunLateTicks(); }},
    {"render, screenshot, present", [](Application& a) { a.RenderAndPresent(); }},
    {"end-of-frame calls and routines", [](Application&) { World::Get().RunEndOfFrame(); }},
    {"end-of-frame systems (audio)", [](Application& a) { a.RunPhase(Phase::EndOfFrame); }},
    {"scene loads and unloads", [](Application& a) { a.RunPhase(Phase::Scenes); }},
    {"deferred destruction", [](Application&) { World::Get().FlushDestroyed(); }},
};

std::vector<std::string> Application::FramePhases() {
  std::vector<std::string> out;
  // Reads the table that Step runs, so the names are in the real order of a frame.
  for (const FramePhase& p : kFrame) out.emplace_back(p.name);
  return out;
}

void Application::PollBackend() {
  // Before BeginFrame, which applies the scripted events; the other way round they would come a
  // frame late.
  if (_script) _script->script.Apply(Time::UnscaledTime());
  Input::BeginFrame();  // applies injected and scripted events
  if (_backend) {
    bool quit = false;
    std::vector<bool> focus;
    _backend->PollEvents(quit, focus);
    if (quit) _quit = true;
    // Passed on one by one, so focus lost and regained within a frame is seen as two changes.
    for (bool f : focus) SetFocus(f);
  }
  RunPhase(Phase::Input);
}

void Application::RunPhysicsSteps() {
  // Time too short for a step is carried over: with a fixed step of 0.02 s, a frame of 0.05 s runs
  // two steps and keeps 0.01 s for the next. Scaled time is used, so a time scale of zero stops
  // physics.
  _physicsAccumulator += Time::DeltaTime();
  int steps = 0;
  while (_physicsAccumulator >= Time::FixedDeltaTime() && steps < kMaxPhysicsSteps) {
    _physicsAccumulator -= Time::FixedDeltaTime();
    World::Get().RunPhysicsTicks();
    RunPhase(Phase::Physics);
    ++steps;
  }
  // At the cap the backlog is dropped. Otherwise slow steps would make long frames, which ask for
  // still more steps. With a fixed step of 0.02 s, a frame of 0.25 s runs eight steps (0.16 s) and
  // gives up the remaining 0.09 s.
  if (steps == kMaxPhysicsSteps) _physicsAccumulator = 0;
}

void Application::ClearFrame() {
  if (SDL_Renderer* r = _backend ? _backend->Renderer() : nullptr) {
    SDL_SetRenderDrawColor(r, 20, 22, 30, 255);
    SDL_RenderClear(r);
  }
}

void Application::RenderAndPresent() {
  if (!_backend) return;
  // Skips drawing only when all four hold: a pending screenshot, a requested draw or a real window
  // each still gets its frame.
  if (_options.drawOnlyForScreenshots && _screenshotPath.empty() && !_drawNext && _backend->IsHeadless()) return;
  _drawNext = false;
  if (_clearBeforeRender) ClearFrame();
  RunPhase(Phase::Render);
  // Between drawing and presenting, because SDL does not keep the back buffer's contents after a
  // present.
  if (!_screenshotPath.empty()) {
    if (!_backend->SaveScreenshot(_screenshotPath)) {
      Log::Error("screenshot failed: " + _screenshotPath);
      _screenshotFailed = true;
    }
    // Cleared on failure too: a request is tried once, and the failure stays in the flag.
    _screenshotPath.clear();
  }
  _backend->Present();
}

void Application::Step(float dt) {
  // Before the first phase, so all phases of a frame see the same time.
  Time::Advance(dt);
  ++_frames;
  for (const FramePhase& p : kFrame) p.run(*this);
}

void Application::StopOnSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // a second signal is not caught: it ends a run that hangs
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// A negative maxFrames runs until something asks to quit. Returns 1 only when the start fails, and
// leaves the application started when it ends.
int Application::Run(int maxFrames) {
  if (!_backend && !Start()) return 1;
  int64_t ran = 0;
  // A headless run with a frame limit goes as fast as it can; a window or an open-ended run is
  // held to the target rate.
  const bool paced = !_backend->IsHeadless() || maxFrames < 0;
  while (!_quit && (maxFrames < 0 || ran < maxFrames)) {
    if (g_stopSignal) {
      _quit = true;
      break;
    }
    uint64_t begin = SDL_GetPerformanceCounter();
    Step();
    ++ran;
    if (g_stopSignal) _quit = true;
    if (paced && _options.targetFrameRate > 0) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - begin) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
      double budget = 1.0 / _options.targetFrameRate;
      // Sleeps for what is left of the frame: at a target of 50 a second with 5 ms spent, about 15
      // ms.
      if (spent < budget) SDL_Delay(SaturateCast<uint32_t>((budget - spent) * 1000.0));
    }
  }
  return 0;
}

void Application::Shutdown() {
  if (g_started != this || _shutDown) return;
  // Set before the hooks run, so a quitting hook that calls Shutdown again returns at once, as
  // does the call from Teardown after an explicit Shutdown.
  _shutDown = true;
  // The quitting hooks come before the reset, while the world still has its objects.
  World::Get().RunQuitting();
  World::Get().Reset();
}

void Application::Teardown() {
  if (g_started != this) return;
  Shutdown();
  MainLoop::Clear();
  _systems.clear();
  _script.reset();
  // The objects are gone; now their systems' state goes, the newest first.
  StateSet::SetInstance(nullptr);
  _state.reset();
  // Closed after the state is released, so destructors in that state run while the backend still
  // exists.
  _backend.reset();
  g_started = nullptr;
  // These go back to their starting values so that the same application can be started again.
  _shutDown = false;
  _quit = false;
  _frames = 0;
  _physicsAccumulator = 0;
}

bool Application::IsStarted() const { return g_started == this; }

}  // namespace platform
