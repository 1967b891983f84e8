#pragma once
// The frame loop. The order of one frame is the table kFrame in Application.cpp (see FramePhases()).
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

class StateSet;

struct AppOptions {
  bool headless = false;
  int width = 1280;
  int height = 720;
  std::string title = "Zorv";
  // Fixed frame step in seconds; 0 means real time (headless runs default to 1/60).
  float fixedDt = 0;
  int targetFrameRate = 60;
  std::string scriptPath;  // timed taps, drags and keys for scripted runs
  // A headless run nobody watches draws only the frames whose picture is asked for.
  bool drawOnlyForScreenshots = false;
};

// Systems of the layer hook into the frame at these points.
enum class Phase { Input, Physics, Animators, Render, EndOfFrame, Scenes };

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Open(const AppOptions& options) = 0;
  // Feeds window events to Input; reports quit and focus changes.
  virtual void PollEvents(bool& quit, std::vector<bool>& focusChanges) = 0;
  virtual SDL_Renderer* Renderer() = 0;
  virtual SDL_Window* Window() { return nullptr; }
  // The memory the software renderer draws into, when there is one: renderers may write to it
  // directly (after flushing the renderer) where that is much cheaper than the renderer's own way.
  virtual SDL_Surface* SoftwareSurface() { return nullptr; }
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Writes what has been drawn this frame as PNG (before it is presented).
  virtual bool SaveScreenshot(const std::string& path) = 0;
  virtual void Present() = 0;
  virtual void Minimise() {}
  virtual bool IsHeadless() const = 0;
};

std::unique_ptr<Backend> MakeHeadlessBackend();
std::unique_ptr<Backend> MakeWindowBackend();

class Application {
 public:
  explicit Application(AppOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Instance();

  // Begins the platform's state afresh (world, time, input, scenes, tweens, physics, pointer
  // events, main-loop queue, open stores: see AppState.h) and opens the backend; false, with a log
  // line, when it cannot, or when an application is already started and not torn down.
  bool Start();
  bool IsStarted() const;
  // Runs frames until a quit is requested or `maxFrames` frames have run (-1: no limit). A
  // headless run without a limit keeps the target frame rate instead of spinning.
  int Run(int maxFrames = -1);
  // Tells every component the application is ending (OnQuitting), then destroys every object.
  // The stores stay open until the teardown, so the caller can still save them and see the result.
  void Shutdown();
  // Shuts down if that has not happened yet, then ends the platform's state and closes the backend;
  // the next Start begins clean. The destructor tears down too.
  void Teardown();
  // One frame with the configured step (fixed, or real time since the last frame).
  void Step();
  // One frame of `dt` seconds.
  void Step(float dt);
  // Step(30) would be one frame of 30 seconds, not 30 frames: say the seconds as a float.
  void Step(int) = delete;

  void RequestQuit() { _quit = true; }
  // SIGINT and SIGTERM end the run as a window's close does: the loop stops at the end of the
  // frame, and the caller shuts down and saves. A second signal ends the process at once.
  static void StopOnSignals();
  bool QuitRequested() const { return _quit; }
  void SetTargetFrameRate(int fps) { _options.targetFrameRate = fps; }
  int TargetFrameRate() const { return _options.targetFrameRate; }
  // Taken after the next render, before the frame is presented.
  void RequestScreenshot(std::string path) { _screenshotPath = std::move(path); }
  // The next frame is drawn even where only screenshots are (what is laid out at draw time settles).
  void RequestDraw() { _drawNext = true; }
  // True once a requested screenshot could not be written (logged).
  bool ScreenshotFailed() const { return _screenshotFailed; }
  // Off when a render-phase system clears the frame itself (it may keep the last one instead),
  // with ClearFrame.
  void SetClearBeforeRender(bool on) { _clearBeforeRender = on; }
  void ClearFrame();
  // Tells every component the application gained or lost focus.
  void SetFocus(bool focus);
  bool HasFocus() const { return _focus; }
  void MinimiseWindow();

  int AddSystem(Phase phase, std::function<void()> fn);
  void RemoveSystem(int id);
  // The names of the phases of one frame, in the order they run.
  static std::vector<std::string> FramePhases();

  Backend& GetBackend() { return *_backend; }
  bool IsHeadless() const { return _backend && _backend->IsHeadless(); }
  const AppOptions& Options() const { return _options; }
  int64_t FramesRun() const { return _frames; }

 private:
  bool OpenBackend();
  void RunPhase(Phase phase);
  void PollBackend();
  void RunPhysicsSteps();
  void RenderAndPresent();
  struct FramePhase {
    const char* name;
    void (*run)(Application&);
  };
  static const FramePhase kFrame[];

  AppOptions _options;
  std::unique_ptr<StateSet> _state;
  std::unique_ptr<Backend> _backend;
  struct System {
    int id;
    Phase phase;
    std::shared_ptr<std::function<void()>> fn;
  };
  std::vector<System> _systems;
  int _nextSystem = 0;
  int _runningSystems = 0;
  bool _quit = false;
  bool _shutDown = false;
  bool _focus = true;
  std::string _screenshotPath;
  bool _drawNext = false;
  bool _screenshotFailed = false;
  bool _clearBeforeRender = true;
  float _physicsAccumulator = 0;
  uint64_t _lastTicks = 0;
  int64_t _frames = 0;
  struct ScriptState;
  std::unique_ptr<ScriptState> _script;
};

// The size of what is drawn, in pixels.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
};

}  // namespace platform
