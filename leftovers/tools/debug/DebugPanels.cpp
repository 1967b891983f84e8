/*
 * Builds the developer panels and prototype pages in code and runs the components behind them.
 * RegisterDebugPanelScreens ties template paths to builder functions, and a builder lays out its
 * objects in an order the components rely on: CanvasDebugger and AdTester find sliders, labels and
 * buttons by their position among the children. The components do these lookups when they start,
 * then work frame by frame or from button callbacks. Shared state is small: one claimed AdTester
 * instance that the static Log writes through, one preference holding the tested seconds, and a
 * mutex-guarded stop flag between ThreadTest and its worker.
 */
#include "leftovers/tools/debug/DebugPanels.h"

#include <charconv>
#include <cmath>

#include "arena/client/kit/ArenaScreens.h"
#include "foundation/AdManager.h"
#include "leftovers/tools/ToolTexts.h"
#include "leftovers/tools/debug/Prototypes.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/core/Routine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/services/Device.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"

using namespace platform;

namespace leftovers::debug {

namespace {

// Uses the shortest text that reads back as the same float, whatever the locale: 0.5 gives "0.5"
// and 64 gives "64", where std::to_string would pad both to six decimals.
std::string Number(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

float FrameTime() { return platform::Time::DeltaTime(); }

}  // namespace

// The camera has to sit on the same object as this component; with none there, Tick returns early.
void CameraController::OnFirstFrame() { Camera = GetComponent<platform::Camera>(); }

void CameraController::Tick() {
  platform::Camera* camera = Camera.Get();
  if (!camera) return;
  // Scaling by the frame time makes the speed units per second, so the distance covered does not
  // depend on the frame rate.
  const float step = _speed * FrameTime();
  Vector3 position = camera->Object()->LocalPosition();
  // Independent checks rather than a chain: two arrows together move diagonally, and opposite
  // arrows cancel out.
  if (Input::GetKey(KeyCode::Down)) position.y -= step;
  if (Input::GetKey(KeyCode::Up)) position.y += step;
  if (Input::GetKey(KeyCode::Left)) position.x -= step;
  if (Input::GetKey(KeyCode::Right)) position.x += step;
  camera->Object()->SetLocalPosition(position);
  float size = camera->OrthographicSize();
  // A larger orthographic size shows more of the scene, so adding to it zooms out. Minus wins when
  // both keys are held.
  if (Input::GetKey(KeyCode::Minus)) size += _zoomSpeed * FrameTime();
  else if (Input::GetKey(KeyCode::Equals)) size -= _zoomSpeed * FrameTime();
  // An orthographic view needs a positive size. One fast frame can step past zero: 0.05 - 100 *
  // 0.016 is -1.55, which becomes 0.001 here.
  if (size <= 0) size = MinimumSize;
  camera->SetOrthographicSize(size);
}

// Finds its parts by position: the first label below this object is the read-out, the first slider
// sets the scale and the second the reference pixels. The argument true takes in inactive
// children. Whoever builds the panel must keep that order.
void CanvasDebugger::OnFirstFrame() {
  ReadOut = Object()->GetComponentInChildren<Label>(true);
  std::vector<Slider*> sliders = Object()->GetComponentsInChildren<Slider>(true);
  if (sliders.size() > 0) _s0 = sliders[0];
  if (sliders.size() > 1) _s1 = sliders[1];
  Canvas* canvas = _canvasScaller.Get();
  if (!canvas) return;
  // The sliders start from the canvas's present values because Tick writes them back every frame;
  // unseeded, they would overwrite the canvas with their own starting values at once.
  if (Slider* s = _s0.Get()) {
    s->SetRange(0, 1);
    s->SetValueWithoutNotify(canvas->ScaleFactor());
  }
  if (Slider* s = _s1.Get()) {
    s->SetRange(0, 200);
    s->SetValueWithoutNotify(canvas->ReferencePixelsPerUnit());
  }
}

// Polls the sliders instead of listening to them. The text is written before the slider values are
// applied, so a change reaches the canvas in one frame and the read-out in the next.
void CanvasDebugger::Tick() {
  Canvas* canvas = _canvasScaller.Get();
  if (!canvas) return;
  if (Label* text = ReadOut.Get())
    text->SetText("ScaleFactor: " + Number(canvas->ScaleFactor()) + "\nRefrerencePixels: " +
                  Number(canvas->ReferencePixelsPerUnit()));
  if (Slider* s = _s0.Get()) canvas->SetScaleFactor(s->Value());
  if (Slider* s = _s1.Get()) canvas->SetReferencePixelsPerUnit(s->Value());
}

// Puts the caption on a button and wires its click. An empty action is not added, since calling an
// empty std::function throws; such a button still makes the click sound.
void AdTester::InitButton(SceneObject* button, const std::string& label, std::function<void()> action) {
  if (Label* text = button->GetComponentInChildren<Label>(true)) text->SetText(label);
  if (Button* b = button->GetComponent<Button>()) {
    if (action) b->onClick.Add(this, std::move(action));
    b->onClick.Add(this, [] { ZorvSounds::PlayClick(); });
  }
}

void AdTester::Initialise() {
  // Claimed before anything is logged: Log finds the panel through this instance, and
  // FetchAdvertisingID below would otherwise lose its lines. LogText has to be found first for the
  // same reason.
  s_instance.Claim(this);
  if (SceneObject* log = _log.Get()) LogText = log->GetComponentInChildren<Label>(true);
  Clear();
  if (SceneObject* open = _openButton.Get())
    if (Button* b = open->GetComponentInChildren<Button>(true)) b->onClick.Add(this, [this] { Open(); });
  if (SceneObject* close = _closeButton.Get())
    if (Button* b = close->GetComponentInChildren<Button>(true)) b->onClick.Add(this, [this] { Close(); });
  // The first child holds the action buttons, and its children are matched to the entries by
  // index. Adding or reordering buttons in BuildAdTest therefore means changing this table too.
  const std::vector<SceneObject*> children = Object()->Children();
  if (!children.empty()) {
    const std::vector<SceneObject*> buttons = children[0]->Children();
    const struct {
      const char* label;
      std::function<void()> action;
    } entries[] = {
        {"Interstital", [] { ::AdManager::ShowInterstitial(); }},
        {"Reward", [this] { ShowRewardAd(); }},
        {"Load Interst", [] {}},
        {"Show Interst", [] {}},
        {"TODO", nullptr},
        {"TODO", nullptr},
        {"Clear", [this] { Clear(); }},
    };
    // Stops at the shorter of the two lists, so surplus buttons stay unwired and surplus entries
    // are ignored.
    for (size_t i = 0; i < buttons.size() && i < std::size(entries); ++i)
      InitButton(buttons[i], entries[i].label, entries[i].action);
  }
  FetchAdvertisingID();
}

// Shows the parts one by one and leaves the panel's own object alone, as this component and the
// close button live on it. The open button sits outside the panel and is swapped for the close
// button.
void AdTester::Open() {
  const std::vector<SceneObject*> children = Object()->Children();
  if (!children.empty()) children[0]->SetActive(true);
  if (Image* background = GetComponent<Image>()) background->SetEnabled(true);
  if (_openButton) _openButton->SetActive(false);
  if (_closeButton) _closeButton->SetActive(true);
  if (LogText) LogText->Object()->SetActive(true);
  ZorvSounds::PlayClick();
}

// The reverse of Open, but silent: OnFirstFrame also calls it to start the panel closed, when no
// one has clicked.
void AdTester::Close() {
  const std::vector<SceneObject*> children = Object()->Children();
  if (!children.empty()) children[0]->SetActive(false);
  if (Image* background = GetComponent<Image>()) background->SetEnabled(false);
  if (_openButton) _openButton->SetActive(true);
  if (LogText) LogText->Object()->SetActive(false);
  if (_closeButton) _closeButton->SetActive(false);
}

// The reward may arrive after the panel is destroyed. The callback therefore holds a Ref and
// checks it, where a captured this would dangle.
void AdTester::ShowRewardAd() {
  ::AdManager::ShowRewardAd([self = platform::Ref<AdTester>(this)] {
    if (AdTester* tester = self.Get()) tester->OnReward();
  });
}

void AdTester::OnReward() {
  if (platform::Log::IsDebugBuild()) platform::Log::Debug("Reward received!");
}

void AdTester::Clear() {
  if (Label* text = LogText.Get()) text->SetText("");
}

// The line break goes in front of the line, so after Clear the first entry "a" makes the text
// "\na". The text grows until the next Clear.
void AdTester::AddLine(const std::string& line) {
  if (Label* text = LogText.Get()) text->SetText(text->Text() + "\n" + line);
}

// Callable from anywhere: without a live panel the line is dropped.
void AdTester::Log(const std::string& text) {
  if (AdTester* panel = instance()) panel->AddLine(text);
}

// Runs once from Initialise and can be called again after FetchId is set. It reports through Log,
// so its lines go to the claimed instance.
void AdTester::FetchAdvertisingID() {
  Log("Device Name: " + (DeviceName.empty() ? Device::Instance().Model() : DeviceName));
  // Preset so that an unset FetchId still leaves a reason to print; a source that fails can
  // replace it through the reference.
  std::string failure = "no advertising-id client on this platform";
  std::optional<AdvertisingId> info = FetchId ? FetchId(failure) : std::nullopt;
  if (!info) {
    Log("Failed to fetch Advertising ID: " + failure);
    return;
  }
  // The id identifies the player to advertisers: only a developer run shows it.
  Log("Advertising ID: " + (platform::Log::IsDebugBuild() ? info->id : std::string("(hidden)")));
  Log(std::string("Limit Ad Tracking Enabled: ") + (info->limitAdTracking ? "True" : "False"));
}

namespace {
// Has no end of its own: it suspends for a second, logs and repeats for as long as something
// resumes it.
Routine CoroutineTest() {
  while (true) {
    co_await WaitSeconds(1);
    platform::Log::Info("Test! Coroutine...");
  }
}
}  // namespace

void ThreadTest::TestCoroutines() {
  StartRoutine(CoroutineTest());
  // The thread stays joinable until StopThread joins it, and assigning over a joinable std::thread
  // terminates the program.
  if (pathfindingThread.joinable()) return;
  {
    std::lock_guard lock(_mutex);
    // Cleared so that a worker can be started again after StopThread; left true, the new one would
    // leave its loop at once without logging.
    _stop = false;
  }
  pathfindingThread = std::thread([this] { FindPath(); });
}

// The worker's loop. wait_for gives false when Interval passes with no stop, which logs a line,
// and true once _stop is set, which ends the loop. The predicate also absorbs spurious wake-ups.
// Interval is read here without protection, so set it before starting the worker.
void ThreadTest::FindPath() {
  std::unique_lock lock(_mutex);
  while (!_wake.wait_for(lock, Interval, [this] { return _stop; })) {
    ++_threadLines;
    platform::Log::Info("Test! Thread...");
  }
}

// Wakes the worker instead of letting it sleep out its Interval, then blocks until it has ended.
// Both OnDestroyed and the destructor call this; after the join the thread is no longer joinable,
// so the second call returns at once. It must not be called on the worker itself, which cannot
// join itself.
void ThreadTest::StopThread() {
  if (!pathfindingThread.joinable()) return;
  {
    // Setting the flag under the mutex keeps the notification from falling between the worker's
    // check of _stop and its going to sleep.
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_all();
  pathfindingThread.join();
}

float TestTimer::TimePlayed() { return Preferences::Shared().GetFloat(TEST_TIME, 0); }

void TestTimer::SetTimePlayed(float seconds) { Preferences::Shared().SetFloat(TEST_TIME, seconds); }

std::string TestTimer::FormatHours(float seconds) {
  const long hours = std::lround(seconds / 3600.0f);
  std::string digits = std::to_string(hours < 0 ? -hours : hours);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return hours < 0 ? "-" + digits : digits;
}

void TestTimer::OnFirstFrame() {
  // The monotonic clock: a change of the wall clock must not count as time tested.
  StartTime = std::chrono::steady_clock::now();
  _started = true;
  // A snapshot of the earlier runs' total; the present run is added on destruction and does not
  // change this text.
  TimeTested = FormatHours(TimePlayed());
}

void TestTimer::OnDestroyed() {
  // Without a first frame StartTime was never set, and the difference would be the clock's whole
  // reading. Clearing the flag below keeps one run from being added twice.
  if (!_started) return;
  const float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - StartTime).count();
  // Reads the stored total again instead of using one from the start, so time saved meanwhile is
  // kept.
  SetTimePlayed(TimePlayed() + elapsed);
  _started = false;
}

namespace {

Label* Caption(SceneObject* parent, const std::string& text, Vector2 at, float size, Vector2 box = {900, 60}) {
  Label* label = DefaultControls::CreateLabel(parent, "Caption", text, size, box);
  label->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

// The order of creation matters here: CanvasDebugger takes the scale slider as the first and the
// pixel slider as the second.
void BuildCanvasTuner(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", {0.06f, 0.07f, 0.1f, 1});
  Image* panel = DefaultControls::CreateImage(&root, "CanvasDebugger", {900, 520}, {0.1f, 0.11f, 0.15f, 0.96f});
  Caption(panel->Object(), ToolText("TOOL_CANVAS_TITLE"), {0, 200}, 48);
  auto* tuner = panel->Object()->AddComponent<CanvasDebugger>();
  Label* readOut = DefaultControls::CreateLabel(panel->Object(), "ReadOut", "", 36, {760, 120});
  readOut->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(readOut->Object())->SetAnchoredPosition({0, 80});
  // The read-out must be the first text under the tuner: it goes before the title in the order.
  readOut->Object()->SetSiblingIndex(0);
  Slider* scale = DefaultControls::CreateSlider(panel->Object(), "ScaleFactor", {700, 44});
  RectTransform::Get(scale->Object())->SetAnchoredPosition({0, -60});
  Slider* pixels = DefaultControls::CreateSlider(panel->Object(), "ReferencePixels", {700, 44});
  RectTransform::Get(pixels->Object())->SetAnchoredPosition({0, -160});
  // The tuner drives the root canvas above this screen, so it rescales the very panel it is on.
  // With no canvas above, it stays idle.
  if (Canvas* canvas = root.GetComponentInParent<Canvas>()) tuner->_canvasScaller = canvas->RootCanvas();
}

void BuildAdTest(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", {0.06f, 0.07f, 0.1f, 1});
  Image* panel = DefaultControls::CreateImage(&root, "AdTester", {1100, 760}, {0.1f, 0.11f, 0.15f, 0.96f});
  // First child: the seven action buttons.
  SceneObject* actions = SceneObject::Create("Actions", panel->Object());
  RectTransform::Get(actions)->SetSizeDelta({1000, 300});
  RectTransform::Get(actions)->SetAnchoredPosition({0, 150});
  // Seven buttons for the seven entries in AdTester::Initialise, three to a row. Index 4 is column
  // 1, row 1: x = -330 + 330 = 0 and y = 100 - 90 = 10.
  for (int i = 0; i < 7; ++i) {
    Button* b = DefaultControls::CreateButton(actions, "Action" + std::to_string(i), "", {300, 70});
    RectTransform::Get(b->Object())->SetAnchoredPosition({-330.f + 330.f * static_cast<float>(i % 3), 100.f - 90.f * static_cast<float>(i / 3)});
  }
  Caption(panel->Object(), ToolText("TOOL_ADS_TITLE"), {0, 330}, 44);
  // Placed under the root and not the panel, beside the object that AdTester opens and closes.
  Button* open = DefaultControls::CreateButton(&root, "OpenButton", ToolText("TOOL_OPEN"), {280, 80});
  RectTransform::Get(open->Object())->SetAnchoredPosition({0, -440});
  Button* close = DefaultControls::CreateButton(panel->Object(), "CloseButton", ToolText("TOOL_CLOSE"), {280, 80});
  RectTransform::Get(close->Object())->SetAnchoredPosition({0, -320});
  SceneObject* log = SceneObject::Create("Log", panel->Object());
  RectTransform::Get(log)->SetAnchoredPosition({0, -150});
  Label* logText = DefaultControls::CreateLabel(log, "LogText", "", 26, {1000, 220});
  logText->SetAlignment(TextAnchor::UpperLeft);
  auto* tester = panel->Object()->AddComponent<AdTester>();
  // Initialise reads these three references, so they must be set before it runs; a null one just
  // leaves its part unwired.
  tester->_openButton = open->Object();
  tester->_closeButton = close->Object();
  tester->_log = log;
}

// A prototype's page: its title and what to do, over a backdrop; the prototype's object under it.
SceneObject* PrototypePage(SceneObject& root, const char* title, const char* hint) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", {0.06f, 0.07f, 0.1f, 1});
  Caption(&root, ToolText(title), {0, 300}, 56);
  Caption(&root, ToolText(hint), {0, 200}, 34);
  SceneObject* prototype = SceneObject::Create("Prototype", &root);
  RectTransform::Get(prototype)->Stretch();
  return prototype;
}

void BuildGunPrototype(SceneObject& root) {
  SceneObject* o = PrototypePage(root, "TOOL_GUN_TITLE", "TOOL_GUN_HINT");
  Label* ammunition = DefaultControls::CreateLabel(o, "Ammunition", "", 64, {600, 100});
  ammunition->SetAlignment(TextAnchor::MiddleCenter);
  auto* gun = o->AddComponent<Carbineshoot>();
  gun->ammunitionDisplay = ammunition;
}

void BuildMouseLookPrototype(SceneObject& root) {
  PrototypePage(root, "TOOL_LOOK_TITLE", "TOOL_LOOK_HINT")->AddComponent<FirstPersonMovement>();
}

void BuildMarinePrototype(SceneObject& root) {
  PrototypePage(root, "TOOL_MARINE_TITLE", "TOOL_MARINE_HINT")->AddComponent<Marine>();
}

}  // namespace

// Must run before one of these paths is instantiated. The tuner and the ad test also get an
// ArenaScreens entry; the three prototypes are registered here as templates alone.
void RegisterDebugPanelScreens() {
  Templates::Register(GunPrototypeTemplate, BuildGunPrototype);
  Templates::Register(MouseLookPrototypeTemplate, BuildMouseLookPrototype);
  Templates::Register(MarinePrototypeTemplate, BuildMarinePrototype);
  Templates::Register(CanvasTunerTemplate, BuildCanvasTuner);
  Templates::Register(AdTestTemplate, BuildAdTest);
  ArenaScreens::Add({"developer", "developer-canvas-tuner", CanvasTunerTemplate});
  ArenaScreens::Add({"developer", "developer-ad-test", AdTestTemplate});
}

}  // namespace leftovers::debug
