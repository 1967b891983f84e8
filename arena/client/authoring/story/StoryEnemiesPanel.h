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

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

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

class StoryEnemySlot : public platform::Component {
 public:
  ::StageEnemy StageEnemy;
  platform::Ref<platform::Label> _unitName;
  platform::Ref<platform::SceneObject> _image;
  platform::Ref<platform::Button> _selectButton, _deleteButton, _editBtn;
  bool isSelected = false;

  void Init(const ::StageEnemy& enemy);
  void UpdateUnitName(const std::string& text);
  ::UnitNameType UnitNameType() const;
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value);
  void PromptDelete();
  void OnDelete();
  void OnSelect();
  void OnEdit();
  std::string LabelText() const;
  // "Name" or "Name (chance)" as a new slot shows it.
  static std::string NameWithChance(const ::StageEnemy& enemy);
};
