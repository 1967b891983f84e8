/*
 * Shows one enemy's record in input controls and writes each accepted edit straight back into the
 * slot's StageEnemy. Open binds the window to a slot and loads the controls; after that each
 * handler returns if no slot is bound, reads and checks the value, stores it and reports through
 * Edited. A rejected value leaves the record as it was. Each level limit is checked against the
 * other one as stored, so the order of two edits can matter.
 */
#include "arena/client/authoring/story/StoryEnemyWindow.h"

#include "arena/client/authoring/story/StoryCreatorView.h"
#include "arena/client/authoring/story/StoryEnemiesPanel.h"
#include "arena/client/authoring/story/StoryOptions.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

namespace opts = story_options;

namespace {

StoryCreatorMediator* Story() { return StoryCreatorMediator::Instance(); }

void Edited() {
  if (StoryCreatorMediator* story = Story()) story->OnRecordEdited();
}

}  // namespace

void StoryEnemyWindow::Init() {
  Object()->SetActive(false);
  // Both option lists are fixed, so one fill here is enough, and it runs before the handlers are
  // attached.
  InitTypeDropdown(_unitTypeDrp.Get());
  InitClassDropdown(_classDrp.Get());
  if (_chance) _chance->onEndEdit.Add(this, [this](const std::string& t) { OnEndEditChance(t); });
  if (_minLvl) _minLvl->onEndEdit.Add(this, [this](const std::string& t) { OnEndEditMin(t); });
  if (_maxLvl) _maxLvl->onEndEdit.Add(this, [this](const std::string& t) { OnEndEditMax(t); });
  if (_unitTypeDrp) _unitTypeDrp->onValueChanged.Add(this, [this](int o) { OnEndEditType(o); });
  if (_classDrp) _classDrp->onValueChanged.Add(this, [this](int o) { OnEndEditClass(o); });
}

void StoryEnemyWindow::InitTypeDropdown(platform::Dropdown* dropDown) {
  if (dropDown) opts::Fill(*dropDown, opts::UnitTypes());
}

void StoryEnemyWindow::InitClassDropdown(platform::Dropdown* dropDown) {
  if (dropDown) opts::Fill(*dropDown, opts::Classes());
}

void StoryEnemyWindow::Open(StoryEnemySlot* slot) {
  // Slot is bound first because Choose can fire OnEndEditType and OnEndEditClass, which must write
  // to this enemy and not to the one shown before.
  Slot = platform::Ref<StoryEnemySlot>(slot);
  if (!slot) return;
  const StageEnemy& enemy = slot->StageEnemy;
  // The text fields are set without notifying, so loading them runs no range check and reports no
  // edit.
  if (_chance) _chance->SetTextWithoutNotify(std::to_string(enemy.Chance));
  if (_minLvl) _minLvl->SetTextWithoutNotify(std::to_string(enemy.MinLevel));
  if (_maxLvl) _maxLvl->SetTextWithoutNotify(std::to_string(enemy.MaxLevel));
  if (_unitTypeDrp) opts::Choose(*_unitTypeDrp, opts::NameOf(opts::UnitTypes(), enemy.UnitType));
  if (_classDrp) opts::Choose(*_classDrp, opts::NameOf(opts::Classes(), enemy.Class));
  slot->UpdateUnitName(opts::NameOf(opts::UnitTypes(), slot->StageEnemy.UnitType));
  Object()->SetActive(true);
}

void StoryEnemyWindow::OnEndEditType(int) {
  if (!Slot || !_unitTypeDrp) return;
  // The name is resolved, not the option index, so the order of the options does not affect the
  // stored value.
  const std::string text = opts::ChosenText(*_unitTypeDrp);
  std::optional<int32_t> type = opts::ValueOf(opts::UnitTypes(), text);
  if (!type) {
    StoryMessage("No unit type is named " + text);  // the enemy keeps its type
    return;
  }
  Slot->StageEnemy.UnitType = *type;
  Slot->UpdateUnitName(text);
  Edited();
}

void StoryEnemyWindow::OnEndEditClass(int) {
  if (!Slot || !_classDrp) return;
  const std::string text = opts::ChosenText(*_classDrp);
  std::optional<int32_t> cls = opts::ValueOf(opts::Classes(), text);
  if (!cls) {
    StoryMessage("No class is named " + text);
    return;
  }
  Slot->StageEnemy.Class = *cls;
  Edited();
}

void StoryEnemyWindow::OnEndEditChance(const std::string& text) {
  if (!Slot) return;
  std::optional<int32_t> chance = opts::ParseWhole(text);
  // Text that does not parse is dropped without a message. Below, 0 is allowed and there is no
  // upper limit.
  if (!chance) return;
  if (*chance < 0) {
    StoryMessage("Chance negative!");
    return;
  }
  if (_chance) _chance->SetTextWithoutNotify(text);
  Slot->StageEnemy.Chance = *chance;
  Edited();
}

// A maximum level of 0 means "no maximum"; any other maximum is at least the minimum.
void StoryEnemyWindow::OnEndEditMin(const std::string& text) {
  if (!Slot) return;
  std::optional<int32_t> level = opts::ParseWhole(text);
  if (!level) return;
  if (*level < 0) {
    StoryMessage("Negative MIN level");
    return;
  }
  // To move the levels from 5-10 up to 20-30, the maximum must be edited first: a minimum of 20 is
  // refused while 10 is stored.
  const int32_t max = Slot->StageEnemy.MaxLevel;
  if (max != 0 && *level > max) {
    StoryMessage("MIN level is above MAX level " + std::to_string(max));
    return;
  }
  if (_minLvl) _minLvl->SetTextWithoutNotify(text);
  Slot->StageEnemy.MinLevel = *level;
  Edited();
}

void StoryEnemyWindow::OnEndEditMax(const std::string& text) {
  if (!Slot) return;
  std::optional<int32_t> level = opts::ParseWhole(text);
  if (!level) return;
  if (*level < 0) {
    StoryMessage("Negative MAX level");
    return;
  }
  // With a minimum of 5, a maximum of 4 is refused, 5 is accepted and 0 removes the limit.
  if (*level != 0 && *level < Slot->StageEnemy.MinLevel) {
    StoryMessage("MAX level is below MIN level " + std::to_string(Slot->StageEnemy.MinLevel) + " (0: no maximum)");
    return;
  }
  if (_maxLvl) _maxLvl->SetTextWithoutNotify(text);
  Slot->StageEnemy.MaxLevel = *level;
  Edited();
}
