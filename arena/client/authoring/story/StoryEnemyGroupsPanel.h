/*
 * Declares the group list, its slots and the window that edits one of them. The panel creates
 * slots from records, each slot keeps its own record and reports clicks to the mediator, and the
 * window changes that record through its Slot reference.
 */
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
#include "platform/ui/UiForward.h"

class StoryEnemyGroupSlot;

class StoryEnemyGroupsPanel : public SlotListPanel<StoryEnemyGroupSlot> {
 public:
  void Init();
  void OnAddSlot() override;
  StoryEnemyGroupSlot* AddGroup(const StageEnemies& group, bool isNew);
  // Sets each slot's ID to its place in the list; needed after a change of order.
  void RefreshSlotIDs();
  void OnGroupSelected(StoryEnemyGroupSlot* slot);
  void Clear(bool deleteData);

 private:
  void Move(int direction) override;
};

// The record member is named like its type, so the type is written ::StageEnemies inside this
// class.
class StoryEnemyGroupSlot : public ListSlot {
 public:
  ::StageEnemies StageEnemies;
  platform::Ref<platform::Label> _titleText;

  void Init(const ::StageEnemies& group);
  void UpdateId(int32_t id);
  void PromptDelete() override;
  void OnDelete();
  void OnSelect() override;
  void OnEdit() override;
  std::string TitleText() const;
};

class StoryGroupsWindow : public platform::Component {
 public:
  platform::Ref<platform::Dropdown> _startCutScene, _endCutScene;
  platform::Ref<platform::InputField> _minEnemies, _maxEnemies;
  // The group being edited; while it is empty the edit handlers change nothing.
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
