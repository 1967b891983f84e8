#include "platform/application/Application.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

Application* g_app = nullptr;
int g_screenW = 1280, g_screenH = 720;
constexpr int kMaxPhysicsSteps = 8;

}  // namespace

int Screen::Width() { return g_screenW; }
int Screen::Height() { return g_screenH; }
void Screen::SetSize(int w, int h) {
  g_screenW = w;
  g_screenH = h;
  Input::SetScreenSize(w, h);
}

struct Application::ScriptState {
  InputScript script;
};

Application::Application(AppOptions options) : _options(std::move(options)) { g_app = this; }

Application::~Application() {
  if (g_app == this) g_app = nullptr;
}

Application* Application::Instance() { return g_app; }

bool Application::Start() {
  _backend = _options.headless ? MakeHeadlessBackend() : MakeWindowBackend();
  if (!_backend->Open(_options)) {
    if (_options.headless) return false;
    Log::Warning("no window could be opened; running headless");
    _options.headless = true;
    _backend = MakeHeadlessBackend();
    if (!_backend->Open(_options)) return false;
  }
  if (_options.headless && _options.fixedDt <= 0) _options.fixedDt = 1.f / 60.f;
  Screen::SetSize(_backend->Width(), _backend->Height());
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
  _lastTicks = SDL_GetPerformanceCounter();
  return true;
}

int Application::AddSystem(Phase phase, std::function<void()> fn) {
  _systems.push_back(System{++_nextSystem, phase, std::move(fn)});
  return _nextSystem;
}

void Application::RemoveSystem(int id) {
  std::erase_if(_systems, [id](const System& s) { return s.id == id; });
}

void Application::RunPhase(Phase phase) {
  auto systems = _systems;  // a system may add or remove systems
  for (auto& s : systems)
    if (s.phase == phase) s.fn();
}

void Application::SetFocus(bool focus) {
  if (_focus == focus) return;
  _focus = focus;
  World::Get().RunFocusChanged(focus);
}

void Application::MinimiseWindow() {
  if (_backend) _backend->Minimise();
}

void Application::Step() {
  float dt = _options.fixedDt;
  if (dt <= 0) {
    uint64_t now = SDL_GetPerformanceCounter();
    dt = static_cast<float>(static_cast<double>(now - _lastTicks) / static_cast<double>(SDL_GetPerformanceFrequency()));
    _lastTicks = now;
    dt = std::min(dt, 0.25f);  // a stall (debugger, suspend) must not fast-forward the game
  }
  Step(dt);
}

void Application::Step(float dt) {
  World& world = World::Get();
  Time::Advance(dt);
  ++_frames;

  MainLoop::RunDue();

  if (_script) _script->script.Apply(Time::UnscaledTime());
  Input::BeginFrame();  // applies injected and scripted events
  if (_backend) {
    bool quit = false;
    std::vector<bool> focus;
    _backend->PollEvents(quit, focus);
    if (quit) _quit = true;
    for (bool f : focus) SetFocus(f);
  }
  RunPhase(Phase::Input);

  _physicsAccumulator += Time::DeltaTime();
  int steps = 0;
  while (_physicsAccumulator >= Time::FixedDeltaTime() && steps < kMaxPhysicsSteps) {
    _physicsAccumulator -= Time::FixedDeltaTime();
    world.RunPhysicsTicks();
    RunPhase(Phase::Physics);
    ++steps;
  }
  if (steps == kMaxPhysicsSteps) _physicsAccumulator = 0;

  world.RunFirstFrames();
  world.RunTicks();
  world.RunDelayedAndRoutines();
  RunPhase(Phase::Animators);
  world.RunLateTicks();

  if (_backend) {
    SDL_Renderer* r = _backend->Renderer();
    if (r) {
      SDL_SetRenderDrawColor(r, 20, 22, 30, 255);
      SDL_RenderClear(r);
    }
    RunPhase(Phase::Render);
    if (!_screenshotPath.empty()) {
      if (!_backend->SaveScreenshot(_screenshotPath)) Log::Error("screenshot failed: " + _screenshotPath);
      _screenshotPath.clear();
    }
    _backend->Present();
  }

  world.RunEndOfFrame();
  RunPhase(Phase::EndOfFrame);
  world.FlushDestroyed();
}

int Application::Run(int maxFrames) {
  if (!_backend && !Start()) return 1;
  int64_t ran = 0;
  while (!_quit && (maxFrames < 0 || ran < maxFrames)) {
    uint64_t begin = SDL_GetPerformanceCounter();
    Step();
    ++ran;
    if (!_backend->IsHeadless() && _options.targetFrameRate > 0) {
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - begin) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
      double budget = 1.0 / _options.targetFrameRate;
      if (spent < budget) SDL_Delay(static_cast<uint32_t>((budget - spent) * 1000.0));
    }
  }
  return 0;
}

void Application::Shutdown() {
  World::Get().RunQuitting();
  World::Get().Reset();
}

}  // namespace platform
