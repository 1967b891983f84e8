#pragma once
// Developer panels and tests: a free 2D camera, a canvas-scale tuner, an ad-test panel, a thread
// and routine test and a play-time test timer. Each runs only where a developer scene holds it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Camera;
class Canvas;
class Image;
class Label;
class Slider;
}  // namespace platform

namespace leftovers::debug {

// Arrow keys move the camera, minus and equals zoom it out and in.
class CameraController : public platform::Component {
 public:
  static constexpr float MinimumSize = 0.001f;
  platform::Ref<platform::Camera> Camera;
  float _speed = 2;
  float _zoomSpeed = 2;

 protected:
  void OnFirstFrame() override;
  void Tick() override;
};

// Two sliders that set a canvas's scale factor and reference pixels per unit, with a read-out.
class CanvasDebugger : public platform::Component {
 public:
  platform::Ref<platform::Canvas> _canvasScaller;
  platform::Ref<platform::Label> ReadOut;
  platform::Ref<platform::Slider> _s0, _s1;

 protected:
  void OnFirstFrame() override;
  void Tick() override;
};

// The ad-test panel: buttons that request ads and a log of what happened.
class AdTester : public platform::Component {
 public:
  struct AdvertisingId {
    std::string id;
    bool limitAdTracking = false;
  };
  // The platform's advertising-id client; none here (only the phone's store services have one),
  // in which case the reason is given back.
  using IdSource = std::function<std::optional<AdvertisingId>(std::string& failure)>;

  static AdTester* instance() { return s_instance.Get(); }
  platform::Ref<platform::SceneObject> _openButton, _closeButton, _log;
  platform::Ref<platform::Label> LogText;
  IdSource FetchId;
  std::string DeviceName;

  void Open();
  void Close();
  void ShowRewardAd();
  void OnReward();
  void Clear();
  void AddLine(const std::string& line);
  static void Log(const std::string& text);
  void FetchAdvertisingID();

 protected:
  void Initialise() override;
  void OnFirstFrame() override { Close(); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void InitButton(platform::SceneObject* button, const std::string& label, std::function<void()> action);
  static inline platform::SingleInstance<AdTester> s_instance;
};

// A worker thread and a routine that each log a line a second; nothing starts them but a developer.
class ThreadTest : public platform::Component {
 public:
  platform::Vector3 startPoint, endPoint;
  std::vector<platform::Vector3> calculatedPath;
  bool isFindingPath = false;
  std::chrono::milliseconds Interval{1000};

  void TestCoroutines();
  void SetPathfindingPoints(platform::Vector3 start, platform::Vector3 end) { startPoint = start, endPoint = end; }
  const std::vector<platform::Vector3>& GetCalculatedPath() const { return calculatedPath; }
  bool ThreadRunning() const { return pathfindingThread.joinable(); }
  int32_t ThreadLines() const { return _threadLines.load(); }
  // Asks the worker to stop and waits for it.
  void StopThread();
  ~ThreadTest() override { StopThread(); }

 protected:
  void OnDestroyed() override { StopThread(); }

 private:
  void FindPath();
  std::thread pathfindingThread;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _stop = false;
  std::atomic<int32_t> _threadLines{0};
};

// The time spent in developer test runs, kept as seconds under one preference.
class TestTimer : public platform::Component {
 public:
  static constexpr const char* TEST_TIME = "TsThI-00129-TestTime-Location";
  std::chrono::steady_clock::time_point StartTime;
  std::string TimeTested;

  static float TimePlayed();
  static void SetTimePlayed(float seconds);
  // The stored hours, rounded, in at least three digits ("002").
  static std::string FormatHours(float seconds);

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  bool _started = false;
};

// Empty leftovers.
class NewBehaviourScript : public platform::Component {};
class EngineTest : public platform::Component {};
class GameNotes {};

// The developer panels' screens: the canvas tuner, the ad test and the timer; registered under
// "Prefabs/Developer/...".
void RegisterDebugPanelScreens();
inline constexpr const char* CanvasTunerTemplate = "Prefabs/Developer/CanvasTuner";
inline constexpr const char* AdTestTemplate = "Prefabs/Developer/AdTest";
// The prototypes, each on a page of its own: the gun, the mouse look and the marine.
inline constexpr const char* GunPrototypeTemplate = "Prefabs/Developer/GunPrototype";
inline constexpr const char* MouseLookPrototypeTemplate = "Prefabs/Developer/MouseLookPrototype";
inline constexpr const char* MarinePrototypeTemplate = "Prefabs/Developer/MarinePrototype";

}  // namespace leftovers::debug
