/*
 * Keeps the enemy list of the story editor's current group as one slot per StageEnemy record; each
 * slot holds its own copy, and the panel collects the copies on request. New and existing records
 * both go through AddEnemy, which fills the slot before the view hears of it. The panel reports to
 * the StoryCreatorView given to Init, while slots pass selecting, editing and deleting to the
 * StoryCreatorMediator instance.
 */
#include "arena/client/authoring/story/StoryEnemiesPanel.h"

#include "arena/client/authoring/story/StoryCreatorView.h"
#include "arena/client/authoring/story/StoryOptions.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
namespace opts = story_options;

namespace {

StoryCreatorMediator* Story() { return StoryCreatorMediator::Instance(); }

}  // namespace

// ---- Panel ----

void StoryEnemiesPanel::Init(::StoryCreatorView* view) {
  // The member shares its class's name, so the type is written with a leading :: here.
  StoryCreatorView = platform::Ref<::StoryCreatorView>(view);
  LastSelected = UnitNameType::VarrinAI;
  WireButtons();
}

std::vector<StageEnemy> StoryEnemiesPanel::GetEnemies() const {
  std::vector<StageEnemy> enemies;
  for (StoryEnemySlot* s : Slots()) enemies.push_back(s->StageEnemy);
  return enemies;
}

void StoryEnemiesPanel::OnAddSlot() {
  if (!StoryCreatorView || !StoryCreatorView->CurrentGroup()) {
    StoryMessage("Select a group");
    return;
  }
  // Chance 100 and MinLevel 0 are the values that the slot label leaves out; AddEnemy fills in the
  // unit type.
  StageEnemy enemy;
  enemy.Chance = 100;
  enemy.Class = 0;
  enemy.MinLevel = 0;
  enemy.MaxLevel = 0;
  AddEnemy(enemy, true);
}

StoryEnemySlot* StoryEnemiesPanel::AddEnemy(const StageEnemy& enemy, bool isNew) {
  StoryEnemySlot* slot =
      _list.Add(SlotPrefab, Content.Get(), "story editor: the enemy slot template " + SlotPrefab + " makes no enemy slot");
  if (!slot) return nullptr;
  StageEnemy record = enemy;
  // Only a new enemy takes LastSelected; with isNew false the record keeps its own type and the
  // view is not told.
  if (isNew) record.UnitType = static_cast<int32_t>(LastSelected);
  slot->Init(record);
  if (isNew && StoryCreatorView) StoryCreatorView->OnNewEnemy(slot);
  return slot;
}

void StoryEnemiesPanel::OnEnemySelected(StoryEnemySlot* slot) {
  for (StoryEnemySlot* s : Slots()) {
    LastSelected = s->UnitNameType();
    s->SetIsSelected(s == slot);
  }
}

void StoryEnemiesPanel::Move(int direction) {
  _list.MoveSelected(direction);
  if (StoryCreatorView) StoryCreatorView->RefreshGroupEnemyOrder();
}

void StoryEnemiesPanel::Clear(bool deleteData) {
  _list.Clear([this, deleteData](StoryEnemySlot* slot) {
    if (StoryCreatorView) StoryCreatorView->OnDeleteEnemy(slot, deleteData);
  });
  // Cleared, the list holds no group's enemies (also when it was empty).
  if (!deleteData && StoryCreatorView) StoryCreatorView->OnDeleteEnemy(nullptr, false);
}

// ---- Slot ----

std::string StoryEnemySlot::NameWithChance(const ::StageEnemy& enemy) {
  const std::string chance = enemy.Chance != 100 ? " (" + std::to_string(enemy.Chance) + ")" : std::string();
  return opts::NameOf(opts::UnitTypes(), enemy.UnitType) + chance;
}

void StoryEnemySlot::Init(const ::StageEnemy& enemy) {
  // The record is stored first because UpdateUnitName reads its MinLevel.
  StageEnemy = enemy;
  WireButtons();
  SetIsSelected(false);
  UpdateUnitName(NameWithChance(enemy));
}

void StoryEnemySlot::UpdateUnitName(const std::string& text) {
  // For the text "Wolf (40)" and MinLevel 3 the label reads "Wolf (40) Lv:3"; MinLevel 0 adds no
  // level.
  const std::string level = StageEnemy.MinLevel != 0 ? "Lv:" + std::to_string(StageEnemy.MinLevel) : std::string();
  if (_unitName) _unitName->SetText(text + " " + level);
}

UnitNameType StoryEnemySlot::UnitNameType() const { return static_cast<::UnitNameType>(StageEnemy.UnitType); }

std::string StoryEnemySlot::LabelText() const { return _unitName ? _unitName->Text() : NameWithChance(StageEnemy); }

void StoryEnemySlot::PromptDelete() {
  // The callback holds a Ref and tests it when the answer comes, so OnDelete is skipped if the Ref
  // is empty by then.
  StoryAskDelete("DELETE ENEMY " + LabelText(), [self = platform::Ref<StoryEnemySlot>(this)] {
    if (self) self->OnDelete();
  });
}

void StoryEnemySlot::OnDelete() {
  // The mediator is told before Destroy, while the slot and its record can still be read.
  if (StoryCreatorMediator* story = Story()) story->OnDeleteEnemy(this, true);
  platform::SceneObject::Destroy(Object());
}

void StoryEnemySlot::OnSelect() {
  if (StoryCreatorMediator* story = Story()) story->OnSelectEnemy(this);
}

void StoryEnemySlot::OnEdit() {
  if (StoryCreatorMediator* story = Story()) story->OnEdit(this);
}
