#pragma once
// The story editor's enemy list: the possible enemies of the current group, in order. A new
// enemy takes the unit type of the last enemy listed when an enemy was last selected.
#include <cstdint>
#include <string>
#include <vector>

#include "arena/client/authoring/SlotList.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/UnitNameType.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class StoryCreatorView;
class StoryEnemySlot;

class StoryEnemiesPanel : public SlotListPanel<StoryEnemySlot> {
 public:
  platform::Ref<::StoryCreatorView> StoryCreatorView;
  UnitNameType LastSelected = UnitNameType::VarrinAI;

  void Init(::StoryCreatorView* view);
  void OnAddSlot() override;
  StoryEnemySlot* AddEnemy(const StageEnemy& enemy, bool isNew);
  std::vector<StageEnemy> GetEnemies() const;
  void OnEnemySelected(StoryEnemySlot* slot);
  void Clear(bool deleteData);

 private:
  void Move(int direction) override;
};

class StoryEnemySlot : public ListSlot {
 public:
  ::StageEnemy StageEnemy;
  platform::Ref<platform::Label> _unitName;

  void Init(const ::StageEnemy& enemy);
  void UpdateUnitName(const std::string& text);
  ::UnitNameType UnitNameType() const;
  void PromptDelete() override;
  void OnDelete();
  void OnSelect() override;
  void OnEdit() override;
  std::string LabelText() const;
  // "Name" or "Name (chance)" as a new slot shows it.
  static std::string NameWithChance(const ::StageEnemy& enemy);
};
