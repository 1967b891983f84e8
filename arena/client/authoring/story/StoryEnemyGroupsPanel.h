#pragma once
// The story editor's group list (the enemy groups of the current stage, numbered from 1) and the
// group window (appear and death cinematics, minimum and maximum enemy counts).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/authoring/SlotList.h"
#include "foundation/records/StoryRecords.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Button;
class Dropdown;
class InputField;
class Label;
}  // namespace platform

class StoryEnemyGroupSlot;

class StoryEnemyGroupsPanel : public SlotListPanel<StoryEnemyGroupSlot> {
 public:
  void Init();
  void OnAddSlot() override;
  StoryEnemyGroupSlot* AddGroup(const StageEnemies& group, bool isNew);
  void RefreshSlotIDs();
  void OnGroupSelected(StoryEnemyGroupSlot* slot);
  void Clear(bool deleteData);

 private:
  void Move(int direction) override;
};

class StoryEnemyGroupSlot : public platform::Component {
 public:
  ::StageEnemies StageEnemies;
  platform::Ref<platform::Label> _titleText;
  platform::Ref<platform::Button> _selectButton, _deleteButton, _editBtn;
  platform::Ref<platform::SceneObject> _selectImage;
  bool isSelected = false;

  void Init(const ::StageEnemies& group);
  void UpdateId(int32_t id);
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value);
  void PromptDelete();
  void OnDelete();
  void OnSelect();
  void OnEdit();
  std::string TitleText() const;
};

class StoryGroupsWindow : public platform::Component {
 public:
  platform::Ref<platform::Dropdown> _startCutScene, _endCutScene;
  platform::Ref<platform::InputField> _minEnemies, _maxEnemies;
  platform::Ref<StoryEnemyGroupSlot> Slot;

  void Init();
  void InitDropdown(platform::Dropdown* dropDown);
  void Open(StoryEnemyGroupSlot* slot);
  void OnStartSceneChanaged(int option);
  void OnEndSceneChanged(int option);
  void OnMinCountChanaged(const std::string& text);
  void OnMaxCountChanaged(const std::string& text);

 private:
  std::optional<int32_t> Cinematic(platform::Dropdown* dropDown, int option) const;
};
