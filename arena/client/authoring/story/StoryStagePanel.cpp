/*
 * Keeps the story editor's stage list and the window that edits one stage. Each slot holds its own
 * copy of the stage data; the window writes into the copy of the slot it was opened for and then
 * tells the mediator that the record was edited. A stage's id is its place in the list, and the
 * lock type and label are derived from that id, so a change of order has to be followed by a
 * renumbering. The mediator is looked up at each use, and the calls to it are skipped when there
 * is none.
 */
#include "arena/client/authoring/story/StoryStagePanel.h"

#include "arena/client/authoring/story/StoryCreatorView.h"
#include "arena/client/authoring/story/StoryOptions.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Log.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
namespace opts = story_options;

namespace {

StoryCreatorMediator* Story() { return StoryCreatorMediator::Instance(); }

void Show(platform::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// ---- Panel ----

void StoryStagePanel::Init() {
  WireButtons();
}

void StoryStagePanel::OnAddSlot() {
  // The id is the slot count before the new slot is added: 0 for the first stage, 3 when three
  // slots exist.
  AddStage(StoryStageSlot::NewStage(static_cast<int32_t>(Slots().size())), true);
}

StoryStageSlot* StoryStagePanel::AddStage(const StageData& stage, bool isNew) {
  StoryStageSlot* slot =
      _list.Add(SlotPrefab, Content.Get(), "story editor: the stage slot template " + SlotPrefab + " makes no stage slot");
  // Without a slot nothing is initialised and the mediator hears nothing; callers get null.
  if (!slot) return nullptr;
  slot->Init(stage);
  // Comes after Init, so the mediator sees a slot that already holds its stage, default group
  // included.
  if (isNew)
    if (StoryCreatorMediator* story = Story()) story->OnNewStageCreated(slot);
  return slot;
}

void StoryStagePanel::Move(int direction) {
  // When nothing moved, the ids are left alone and no edit is reported.
  if (!_list.MoveSelected(direction)) return;
  Log::Debug(direction < 0 ? "Going UP stage" : "Going down stage");
  RefreshSlotIDs();
  if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
}

void StoryStagePanel::RefreshSlotIDs() {
  int32_t id = 0;
  // UpdateSlotId also derives the lock type again: a stage moved to the top gets type 1, and the
  // one it pushed to second place gets 0.
  for (StoryStageSlot* s : Slots()) s->UpdateSlotId(id++);
}

void StoryStagePanel::OnStageSelected(StoryStageSlot* slot) { _list.Select(slot); }

void StoryStagePanel::Clear(bool deleteData) {
  _list.Clear([deleteData](StoryStageSlot* slot) {
    if (StoryCreatorMediator* story = Story()) story->OnDeleteStage(slot, deleteData);
  });
  // Runs once after the whole list is cleared, not for each slot.
  if (StoryCreatorMediator* story = Story()) story->RefreshIndexes();
}

// ---- Slot ----

StageEnemies StoryStageSlot::DefaultGroup() {
  StageEnemies group;
  group.ID = 0;
  group.EnemyMinCount = 1;
  group.EnemyMaxCount = 0;
  StageEnemy enemy;
  enemy.UnitType = static_cast<int32_t>(UnitNameType::VarrinAI);
  group.Enemies.push_back(enemy);
  return group;
}

::StageData StoryStageSlot::NewStage(int32_t id) {
  ::StageData stage;
  stage.StageID = id;
  stage.Chance = 100;
  // The stage with id 0 gets lock type 1, the others 0. UpdateSlotId applies the same rule, so the
  // two must change together.
  stage.StageLockType = id == 0 ? 1 : 0;
  stage.Groups.push_back(DefaultGroup());
  return stage;
}

// Ignoring the markup, id 1 with chance 50, groups of two and three enemies below type 500 and one
// loot entry reads "2: L (50)", then " 2 3", then "lt: 1". The number is the id plus one, the
// letter comes from the id, and a chance of 100 is left out.
std::string StoryStageSlot::Label(const ::StageData& stage) {
  const int32_t id = stage.StageID;
  std::string counts;
  bool boss = false;
  if (!stage.Groups.empty()) {
    counts = "\t";
    for (const StageEnemies& group : stage.Groups) {
      if (!group.Enemies.empty()) counts += " " + std::to_string(group.Enemies.size());
      // A unit type of 500 or more counts as a boss. The group's size is added before this test,
      // so the boss group's own size is shown, and the sizes of later groups are not.
      if (std::any_of(group.Enemies.begin(), group.Enemies.end(), [](const StageEnemy& e) { return e.UnitType >= 500; })) {
        boss = true;
        break;
      }
    }
  }
  const std::string bossMark = boss ? " <color=red>\tB</color>" : "";
  const std::string chance = stage.Chance != 100 ? " (" + std::to_string(stage.Chance) + ")" : "";
  const std::string loot = !stage.Loot.empty()
                               ? "<color=blue><size=24>\tlt: " + std::to_string(stage.Loot.size()) + "</size></color>"
                               : "";
  return "<size=32>" + std::to_string(id + 1) + ": " + (id == 0 ? "U" : "L") + bossMark + chance +
         "<color=white><size=32>" + counts + "</size></color>" + loot + "</size>";
}

void StoryStageSlot::Init(const ::StageData& stage) {
  StageData = stage;
  // Changes the slot's copy, not the stage passed in, so that a slot starts with at least one
  // group.
  if (StageData.Groups.empty()) StageData.Groups.push_back(DefaultGroup());
  // The id stays the same here; the call is made for the lock type, label and icons, so StageData
  // has to be filled first.
  UpdateSlotId(StageData.StageID);
  WireButtons();
  if (_startCutscene)
    if (auto* b = _startCutscene->GetComponent<platform::Button>()) b->onClick.Add(this, [this] { OnStartCutscenePressed(); });
  if (_endCutscene)
    if (auto* b = _endCutscene->GetComponent<platform::Button>()) b->onClick.Add(this, [this] { OnEndCutscenePressed(); });
  SetIsSelected(false);
}

void StoryStageSlot::UpdateSlotId(int32_t id) {
  StageData.StageID = id;
  StageData.StageLockType = id == 0 ? 1 : 0;
  if (_text) _text->SetText(Label(StageData));
  // Cinematic number 0 means none, so its icon is hidden.
  Show(_startCutscene.Get(), StageData.OnStartCutscene != 0);
  Show(_endCutscene.Get(), StageData.OnFinishCutscene != 0);
}

std::string StoryStageSlot::LabelText() const { return _text ? _text->Text() : Label(StageData); }

void StoryStageSlot::PromptDelete() {
  // The callback keeps a Ref and tests it instead of using a raw pointer, as the slot may be gone
  // by the time the question is answered.
  StoryAskDelete("DELETE STAGE " + LabelText(), [self = platform::Ref<StoryStageSlot>(this)] {
    if (self) self->OnDelete();
  });
}

void StoryStageSlot::OnDelete() {
  // The mediator is handed the slot itself, so it has to be told before the object is destroyed.
  if (StoryCreatorMediator* story = Story()) story->OnDeleteStage(this, true);
  platform::SceneObject::Destroy(Object());
}

void StoryStageSlot::OnSelect() {
  if (StoryCreatorMediator* story = Story()) story->OnSelectStage(this);
}

void StoryStageSlot::OnEdit() {
  if (StoryCreatorMediator* story = Story()) story->OnEdit(this);
}

void StoryStageSlot::OnStartCutscenePressed() {
  if (CinematicViewer* viewer = CinematicViewer::Instance()) viewer->TryPlayCutscene(StageData.OnStartCutscene, false);
}

void StoryStageSlot::OnEndCutscenePressed() {
  if (CinematicViewer* viewer = CinematicViewer::Instance()) viewer->TryPlayCutscene(StageData.OnFinishCutscene, false);
}

// ---- Window ----

void StoryStageWindow::Init() {
  Object()->SetActive(false);
  // The lists are filled before the change handlers are attached below, so this first filling
  // cannot reach them.
  InitDropdown(_startCutScene.Get());
  InitDropdown(_endCutScene.Get());
  if (_startCutScene) _startCutScene->onValueChanged.Add(this, [this](int o) { OnStartSceneChanaged(o); });
  if (_endCutScene) _endCutScene->onValueChanged.Add(this, [this](int o) { OnEndSceneChanged(o); });
  if (_roamingChance) _roamingChance->onEndEdit.Add(this, [this](const std::string& t) { OnChanceChanged(t); });
}

void StoryStageWindow::InitDropdown(platform::Dropdown* dropDown) {
  StoryCreatorMediator* story = Story();
  if (dropDown) opts::Fill(*dropDown, opts::Cinematics(story ? story->AssetMakerData() : nullptr));
}

void StoryStageWindow::Open(StoryStageSlot* slot) {
  // Set before the lists are touched: Choose runs the change handlers, and these write into Slot.
  // With the former slot still here, this stage's cinematics would be written into that one. A
  // null slot is stored too, which makes the handlers return early.
  Slot = platform::Ref<StoryStageSlot>(slot);
  if (!slot) {
    Log::Debug("NULL SLOT !");
    return;
  }
  // The table may have gained cinematics since the window was made.
  InitDropdown(_startCutScene.Get());
  InitDropdown(_endCutScene.Get());
  const ::StageData& stage = slot->StageData;
  if (_startCutScene) opts::Choose(*_startCutScene, opts::CinematicName(stage.OnStartCutscene));
  if (_endCutScene) opts::Choose(*_endCutScene, opts::CinematicName(stage.OnFinishCutscene));
  if (_roamingChance) _roamingChance->SetTextWithoutNotify(std::to_string(stage.Chance));
  Object()->SetActive(true);
}

std::optional<int32_t> StoryStageWindow::Cinematic(platform::Dropdown* dropDown, int) const {
  const std::string text = dropDown ? opts::ChosenText(*dropDown) : std::string();
  StoryCreatorMediator* story = Story();
  // The option index is not used. The chosen text is looked up in a newly built list, so the
  // result does not depend on the order the drop-down was filled in.
  std::optional<int32_t> id = opts::ValueOf(opts::Cinematics(story ? story->AssetMakerData() : nullptr), text);
  if (!id) StoryMessage("No cinematic is named " + text);  // nothing is written for it
  return id;
}

void StoryStageWindow::OnStartSceneChanaged(int option) {
  if (!Slot) return;
  if (std::optional<int32_t> id = Cinematic(_startCutScene.Get(), option)) {
    Slot->StageData.OnStartCutscene = *id;
    if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
  }
}

void StoryStageWindow::OnEndSceneChanged(int option) {
  if (!Slot) return;
  if (std::optional<int32_t> id = Cinematic(_endCutScene.Get(), option)) {
    Slot->StageData.OnFinishCutscene = *id;
    if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
  }
}

// Empty text stores 0 and "75" stores 75. Text such as "7.5" is no whole number: the stored chance
// stays and no edit is reported.
void StoryStageWindow::OnChanceChanged(const std::string& text) {
  if (!Slot) return;
  if (text.empty()) {
    Slot->StageData.Chance = 0;
  } else if (std::optional<int32_t> chance = opts::ParseWhole(text)) {
    Slot->StageData.Chance = *chance;
  } else {
    Log::Debug("Not an int!");
    return;
  }
  if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
}
