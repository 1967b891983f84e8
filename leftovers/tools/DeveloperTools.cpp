/*
 * Builds the developer list and opens its tools on top of it. Registration ties template paths to
 * builder functions, and a lasting key object instantiates the list when F12 is pressed. BuildList
 * then fills the list and wires its buttons to DeveloperToolList, which puts an opened tool in a
 * holder beneath itself. Templates have to be registered before F12 or a button asks for them.
 * Objects that may vanish between frames are held as Refs and looked up again at each use.
 */
#include "leftovers/tools/DeveloperTools.h"

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/world/cameras/CameraResolutionRecorder.h"
#include "foundation/BackendManager.h"
#include "leftovers/tools/ToolTexts.h"
#include "leftovers/tools/debug/DebugPanels.h"
#include "leftovers/tools/debug/WordTiles.h"
#include "leftovers/tools/harness/BattleHarness.h"
#include "leftovers/tools/library/DataGeneration.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace leftovers {

namespace {

constexpr const char* BackendPanelTemplate = "Prefabs/Developer/BackendPanel";

Button* ListButton(SceneObject* parent, const std::string& caption, Vector2 at) {
  Button* button = DefaultControls::CreateButton(parent, caption, caption, {620, 74});
  RectTransform::Get(button->Object())->SetAnchoredPosition(at);
  if (Label* text = button->Object()->GetComponentInChildren<Label>(true)) text->SetAutoSize(true, 14, 36);
  return button;
}

// The box height follows the text size, so a size of 56 gets a box 89.6 high.
Label* Line(SceneObject* parent, const std::string& text, Vector2 at, float size) {
  Label* label = DefaultControls::CreateLabel(parent, "Line", text, size, {1300, size * 1.6f});
  label->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

void BuildList(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", {0.05f, 0.06f, 0.09f, 1});
  // The list, timer and thread test share the root object, which is how StartThreadTest finds its
  // component with a plain GetComponent.
  auto* list = root.AddComponent<DeveloperToolList>();
  root.AddComponent<debug::TestTimer>();
  root.AddComponent<debug::ThreadTest>();
  Line(&root, ToolText("TOOL_LIST_TITLE"), {0, 430}, 56);
  struct Entry {
    const char* key;
    std::function<void(DeveloperToolList&)> action;
  };
  const Entry entries[] = {
      {"TOOL_HARNESS_TITLE", [](DeveloperToolList& l) { l.Open(harness::HarnessTemplate); }},
      {"TOOL_CANVAS_TITLE", [](DeveloperToolList& l) { l.Open(debug::CanvasTunerTemplate); }},
      {"TOOL_ADS_TITLE", [](DeveloperToolList& l) { l.Open(debug::AdTestTemplate); }},
      {"TOOL_GUN_TITLE", [](DeveloperToolList& l) { l.Open(debug::GunPrototypeTemplate); }},
      {"TOOL_LOOK_TITLE", [](DeveloperToolList& l) { l.Open(debug::MouseLookPrototypeTemplate); }},
      {"TOOL_MARINE_TITLE", [](DeveloperToolList& l) { l.Open(debug::MarinePrototypeTemplate); }},
      {"TOOL_LETTERS_TITLE", [](DeveloperToolList& l) { l.Open(debug::WordTilesTemplate); }},
      {"TOOL_LIST_BACKEND", [](DeveloperToolList& l) { l.Open(BackendPanelTemplate); }},
      {"TOOL_LIST_RECORDER", [](DeveloperToolList& l) { l.Open(CameraResolutionRecorder::ScreenTemplate, true); }},
      {"TOOL_LIST_CAMERA", [](DeveloperToolList& l) { l.StartFreeCamera(); }},
      {"TOOL_LIST_THREADS", [](DeveloperToolList& l) { l.StartThreadTest(); }},
      {"TOOL_LIST_LIBRARY", [](DeveloperToolList& l) { l.GenerateLibraryData(); }},
  };
  // Two columns, so every entry stays on a 1080-pixel-high screen.
  const size_t rows = (std::size(entries) + 1) / 2;
  // The left column fills first and takes the extra entry when the count is odd. With 12 entries
  // there are 6 rows, so entry 7 goes to the right column at row 1, at x 340 and y 248.
  for (size_t i = 0; i < std::size(entries); ++i) {
    const Vector2 at{i < rows ? -340.f : 340.f, 330.f - 82.f * static_cast<float>(i % rows)};
    // The action is copied into the handler because the entries array is gone once BuildList
    // returns.
    ListButton(&root, ToolText(entries[i].key), at)->onClick.Add(list, [list, action = entries[i].action] { action(*list); });
  }
  // The two text lines sit below the last row: with 6 rows y is -162, so they land at -172 and
  // -232. Adding rows moves them down.
  const float y = 330.f - 82.f * static_cast<float>(rows);
  list->TimeTested = Line(&root, "", {0, y - 10}, 34);
  list->Status = Line(&root, "", {0, y - 70}, 32);
}

}  // namespace

// Checks for a developer run itself, since the list template can be instantiated without going
// through the F12 key. It returns the tool's own object, while OpenTool keeps the holder around
// it.
SceneObject* DeveloperToolList::Open(const std::string& templatePath, bool seeThrough) {
  if (!Log::IsDebugBuild()) {
    Log::Warning("The developer tools open only in a developer run (--debug)");
    return nullptr;
  }
  // Closing first brings back whatever an earlier see-through tool hid, so those children are
  // active again when the loop below collects what to hide.
  CloseTool();
  if (seeThrough)
    for (size_t i = 0; i < Object()->ChildCount(); ++i)
      if (SceneObject* child = Object()->GetChild(i); child->ActiveSelf()) {
        // Children that were already inactive are not recorded, so CloseTool will not switch them
        // on by mistake. The new holder is created after this loop and therefore stays visible.
        child->SetActive(false);
        _hiddenForTool.emplace_back(child);
      }
  SceneObject* holder = SceneObject::Create("OpenTool", Object());
  RectTransform::Get(holder)->Stretch();
  SceneObject* tool = Templates::Instantiate(templatePath, holder);
  // The Back button belongs to the holder, not the list, so it stays visible over a see-through
  // tool and goes away with it.
  Button* back = DefaultControls::CreateButton(holder, "Back", ToolText("TOOL_BACK"), {240, 80});
  RectTransform* rt = RectTransform::Get(back->Object());
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetAnchoredPosition({140, -60});
  back->onClick.Add(this, [this] { CloseTool(); });
  OpenTool = holder;
  return tool;
}

// Also fine to call with nothing open: the Ref is then null and the hidden list is empty. Hidden
// objects that have since been destroyed are skipped.
void DeveloperToolList::CloseTool() {
  if (SceneObject* open = OpenTool.Get()) SceneObject::Destroy(open);
  OpenTool = nullptr;
  for (const platform::Ref<SceneObject>& hidden : _hiddenForTool)
    if (SceneObject* o = hidden.Get()) o->SetActive(true);
  _hiddenForTool.clear();
}

void DeveloperToolList::GenerateLibraryData() {
  if (!Log::IsDebugBuild()) return;
  // Pressing the button again replaces the earlier run, so at most one run is followed by
  // _library.
  if (SceneObject* previous = Object()->FindChild("LibraryData")) SceneObject::Destroy(previous);
  SceneObject* holder = SceneObject::Create("LibraryData", Object());
  auto* run = holder->AddComponent<library::DataGenerationComponent>();
  run->Generator.Seed = platform::Random::Next();
  if (Label* status = Status.Get()) status->SetText(ToolText("TOOL_LIST_LIBRARY_RUNNING"));
  // From here on Tick polls this run and reports its result.
  _library = run;
}

void DeveloperToolList::StartFreeCamera() {
  Camera* camera = Camera::Main();
  // Without a main camera, or with the controller already on it, nothing changes, so repeated
  // presses do not stack controllers.
  if (!camera || camera->GetComponent<debug::CameraController>()) return;
  camera->Object()->AddComponent<debug::CameraController>();
  if (Label* status = Status.Get()) status->SetText(ToolText("TOOL_LIST_CAMERA_ON"));
}

void DeveloperToolList::StartThreadTest() {
  if (debug::ThreadTest* test = GetComponent<debug::ThreadTest>()) test->TestCoroutines();
  if (Label* status = Status.Get()) status->SetText(ToolText("TOOL_LIST_THREADS_ON"));
}

// Waits for the first frame because BuildList assigns TimeTested after it has added this
// component. The text is set once and does not count on while the list is open.
void DeveloperToolList::OnFirstFrame() {
  if (Label* line = TimeTested.Get())
    line->SetText(ToolText("TOOL_TIMER_TITLE") + ": " + debug::TestTimer::FormatHours(debug::TestTimer::TimePlayed()));
}

void DeveloperToolList::Tick() {
  library::DataGenerationComponent* run = _library.Get();
  // Succeeded holds no value until the run has ended, which is distinct from holding false for a
  // failure.
  if (!run || !run->Succeeded) return;
  if (Label* status = Status.Get())
    status->SetText(ToolText(*run->Succeeded ? "TOOL_LIST_LIBRARY_DONE" : "TOOL_LIST_LIBRARY_FAILED"));
  // Letting go of the run makes the result appear once, so a later status text from another button
  // is not overwritten.
  _library = nullptr;
}

// Closing destroys the list, so the next opening builds it afresh with no tool open and empty
// status text.
void DeveloperToolKey::Toggle() {
  if (SceneObject* list = List.Get()) {
    SceneObject::Destroy(list);
    List = nullptr;
    return;
  }
  Canvas* canvas = Object()->GetComponentInChildren<Canvas>(true);
  if (!canvas) return;
  List = Templates::Instantiate(DeveloperListTemplate, canvas->Object());
}

void DeveloperToolKey::Tick() {
  if (Input::GetKeyDown(KeyCode::F12)) Toggle();
}

void AddDeveloperToolKey() {
  // Without the keeper object no component polls F12 at all.
  if (!Log::IsDebugBuild()) return;
  SceneObject* keeper = SceneObject::Create("DeveloperTools");
  SceneManager::DontDestroyOnLoad(keeper);
  // Toggle looks for this canvas among the keeper's children and gives up when there is none.
  // Since the keeper outlasts scene loads, so do the canvas and an open list.
  Canvas* canvas = DefaultControls::CreateCanvas("DeveloperCanvas", 900, keeper);
  (void)canvas;
  keeper->AddComponent<DeveloperToolKey>();
}

// Runs regardless of the debug flag; the checks come when the key is added and when a tool is
// opened. The camera recorder's template is not registered here, so its entry depends on the arena
// world screens being registered too.
void RegisterDeveloperToolScreens() {
  harness::RegisterHarnessScreens();
  debug::RegisterDebugPanelScreens();
  debug::RegisterWordTileScreens();
  Templates::Register(DeveloperListTemplate, BuildList);
  Templates::Register(BackendPanelTemplate, [](SceneObject& root) { BackendManager::CreatePanel(&root); });
  ArenaScreens::Add({"developer", "developer-tool-list", DeveloperListTemplate});
}

}  // namespace leftovers
