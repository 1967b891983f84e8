/*
 * Lists the enemy groups of the current stage and edits one group's cutscenes and enemy counts in
 * a window. Each slot holds its own StageEnemies record; the window writes straight into the
 * record of the slot given to Open, then calls OnRecordEdited on the mediator. Adding or moving a
 * group sets IDs from the zero-based place in the list, while the title shows ID + 1. A new count
 * is checked against the other stored count before it is written.
 */
#include "arena/client/authoring/story/StoryEnemyGroupsPanel.h"

#include "arena/client/authoring/story/StoryCreatorView.h"
#include "arena/client/authoring/story/StoryOptions.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
namespace opts = story_options;

namespace {

StoryCreatorMediator* Story() { return StoryCreatorMediator::Instance(); }

}  // namespace

// ---- Panel ----

void StoryEnemyGroupsPanel::Init() {
  WireButtons();
}

void StoryEnemyGroupsPanel::OnAddSlot() {
  StoryCreatorMediator* story = Story();
  if (!story || !story->CurrentStage()) {
    StoryMessage("Select a stage");
    return;
  }
  StageEnemies group;
  // The count is read before the slot is added, so with three groups the new one gets ID 3 and the
  // title "4".
  group.ID = static_cast<int32_t>(Slots().size());
  AddGroup(group, true);
}

StoryEnemyGroupSlot* StoryEnemyGroupsPanel::AddGroup(const StageEnemies& group, bool isNew) {
  StoryEnemyGroupSlot* slot =
      _list.Add(SlotPrefab, Content.Get(), "story editor: the group slot template " + SlotPrefab + " makes no group slot");
  if (!slot) return nullptr;
  Log::Debug("Creating Group");
  // Init comes before OnNewGroupCreated so that the mediator receives a slot that already holds
  // its record and ID.
  slot->Init(group);
  if (isNew)
    if (StoryCreatorMediator* story = Story()) story->OnNewGroupCreated(slot);
  return slot;
}

void StoryEnemyGroupsPanel::Move(int direction) {
  if (_list.MoveSelected(direction)) RefreshSlotIDs();
}

void StoryEnemyGroupsPanel::RefreshSlotIDs() {
  int32_t id = 0;
  // Slots are walked in list order, which turns IDs 0, 2, 1 after a swap back into 0, 1, 2; the
  // summary is refreshed once, after the last ID is set.
  for (StoryEnemyGroupSlot* s : Slots()) s->UpdateId(id++);
  if (StoryCreatorMediator* story = Story()) story->RefreshSummary();
}

void StoryEnemyGroupsPanel::OnGroupSelected(StoryEnemyGroupSlot* slot) { _list.Select(slot); }

void StoryEnemyGroupsPanel::Clear(bool deleteData) {
  _list.Clear([deleteData](StoryEnemyGroupSlot* slot) {
    if (StoryCreatorMediator* story = Story()) story->OnDeleteGroup(slot, deleteData);
  });
  // The indexes are refreshed once after the whole list is cleared, not per slot, and also when
  // the list was empty.
  if (StoryCreatorMediator* story = Story()) story->RefreshIndexes();
}

// ---- Slot ----

void StoryEnemyGroupSlot::Init(const ::StageEnemies& group) {
  // UpdateId writes into the stored record, so the record must be copied first.
  StageEnemies = group;
  UpdateId(group.ID);
  WireButtons();
  SetIsSelected(false);
}

void StoryEnemyGroupSlot::UpdateId(int32_t id) {
  StageEnemies.ID = id;
  if (_titleText) _titleText->SetText(std::to_string(id + 1));
}

std::string StoryEnemyGroupSlot::TitleText() const {
  return _titleText ? _titleText->Text() : std::to_string(StageEnemies.ID + 1);
}

void StoryEnemyGroupSlot::PromptDelete() {
  StoryAskDelete("DELETE GROUP " + TitleText(), [self = platform::Ref<StoryEnemyGroupSlot>(this)] {
    if (self) self->OnDelete();
  });
}

void StoryEnemyGroupSlot::OnDelete() {
  if (StoryCreatorMediator* story = Story()) story->OnDeleteGroup(this, true);
  platform::SceneObject::Destroy(Object());
}

void StoryEnemyGroupSlot::OnSelect() {
  if (StoryCreatorMediator* story = Story()) story->OnSelectGroup(this);
}

void StoryEnemyGroupSlot::OnEdit() {
  if (StoryCreatorMediator* story = Story()) story->OnEdit(this);
}

// ---- Window ----

void StoryGroupsWindow::Init() {
  Object()->SetActive(false);
  // The dropdowns are filled before the handlers are added, so this first fill cannot reach them.
  InitDropdown(_startCutScene.Get());
  InitDropdown(_endCutScene.Get());
  if (_startCutScene) _startCutScene->onValueChanged.Add(this, [this](int o) { OnStartSceneChanaged(o); });
  if (_endCutScene) _endCutScene->onValueChanged.Add(this, [this](int o) { OnEndSceneChanged(o); });
  if (_minEnemies) _minEnemies->onEndEdit.Add(this, [this](const std::string& t) { OnMinCountChanaged(t); });
  if (_maxEnemies) _maxEnemies->onEndEdit.Add(this, [this](const std::string& t) { OnMaxCountChanaged(t); });
}

void StoryGroupsWindow::InitDropdown(platform::Dropdown* dropDown) {
  StoryCreatorMediator* story = Story();
  if (dropDown) opts::Fill(*dropDown, opts::Cinematics(story ? story->AssetMakerData() : nullptr));
}

void StoryGroupsWindow::Open(StoryEnemyGroupSlot* slot) {
  // Slot is set before the dropdowns are chosen, because Choose can run the change handlers and
  // these write through Slot. A null slot leaves Slot empty, which makes each edit handler return
  // at once.
  Slot = platform::Ref<StoryEnemyGroupSlot>(slot);
  if (!slot) {
    Log::Debug("NULL SLOT !");
    return;
  }
  // The cinematic options depend on the mediator's AssetMakerData, so they are filled again on
  // each opening with a slot.
  InitDropdown(_startCutScene.Get());
  InitDropdown(_endCutScene.Get());
  const ::StageEnemies& group = slot->StageEnemies;
  if (_startCutScene) opts::Choose(*_startCutScene, opts::CinematicName(group.OnAppearCutscene));
  if (_endCutScene) opts::Choose(*_endCutScene, opts::CinematicName(group.OnDeathCutscene));
  if (_maxEnemies) _maxEnemies->SetTextWithoutNotify(std::to_string(group.EnemyMaxCount));
  if (_minEnemies) _minEnemies->SetTextWithoutNotify(std::to_string(group.EnemyMinCount));
  Object()->SetActive(true);
}

std::optional<int32_t> StoryGroupsWindow::Cinematic(platform::Dropdown* dropDown, int) const {
  // The option index is ignored: the shown text is looked up in a freshly built list. An unknown
  // name gives a message and no value, and the callers then leave the record alone.
  const std::string text = dropDown ? opts::ChosenText(*dropDown) : std::string();
  StoryCreatorMediator* story = Story();
  std::optional<int32_t> id = opts::ValueOf(opts::Cinematics(story ? story->AssetMakerData() : nullptr), text);
  if (!id) StoryMessage("No cinematic is named " + text);
  return id;
}

void StoryGroupsWindow::OnStartSceneChanaged(int option) {
  if (!Slot) return;
  if (std::optional<int32_t> id = Cinematic(_startCutScene.Get(), option)) {
    Slot->StageEnemies.OnAppearCutscene = *id;
    if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
  }
}

void StoryGroupsWindow::OnEndSceneChanged(int option) {
  if (!Slot) return;
  if (std::optional<int32_t> id = Cinematic(_endCutScene.Get(), option)) {
    Slot->StageEnemies.OnDeathCutscene = *id;
    if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
  }
}

// A maximum of 0 means "no maximum"; any other maximum is at least the minimum.
void StoryGroupsWindow::OnMaxCountChanaged(const std::string& text) {
  if (!Slot) return;
  std::optional<int32_t> max = opts::ParseWhole(text);
  if (!max) {
    StoryMessage("COULD NOT PARSE " + text);
    return;
  }
  if (*max > GameSpecs::MAX_ENEMY_COUNT) {
    StoryMessage("MAX ENEMIES IS " + std::to_string(GameSpecs::MAX_ENEMY_COUNT));
    return;
  }
  // With a minimum of 3, a maximum of 2 is refused, 3 passes this check, and 0 passes because it
  // sets no limit.
  if (*max != 0 && *max < Slot->StageEnemies.EnemyMinCount) {
    StoryMessage("MAX ENEMIES IS AT LEAST " + std::to_string(Slot->StageEnemies.EnemyMinCount) + " (0: NO MAXIMUM)");
    return;
  }
  Slot->StageEnemies.EnemyMaxCount = *max;
  // The field is rewritten from the parsed number, so "+05" is shown as "5".
  if (_maxEnemies) _maxEnemies->SetTextWithoutNotify(std::to_string(*max));
  if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
}

void StoryGroupsWindow::OnMinCountChanaged(const std::string& text) {
  if (!Slot) return;
  std::optional<int32_t> min = opts::ParseWhole(text);
  if (!min) {
    StoryMessage("COULD NOT PARSE " + text);
    return;
  }
  if (*min < 1) {
    StoryMessage("MIN ENEMIES IS 1");
    return;
  }
  // A stored maximum of 0 sets no upper bound; with a maximum of 5, a minimum of 5 fits and 6 is
  // refused.
  const int32_t max = Slot->StageEnemies.EnemyMaxCount;
  if (max != 0 && *min > max) {
    StoryMessage("MIN ENEMIES IS AT MOST " + std::to_string(max));
    return;
  }
  Slot->StageEnemies.EnemyMinCount = *min;
  if (_minEnemies) _minEnemies->SetTextWithoutNotify(std::to_string(*min));
  if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
}
