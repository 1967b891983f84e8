#pragma once
// The story editor's stage list (one slot per stage of the current arena: number, lock letter,
// boss marker, chance, group sizes, loot count and the cinematic icons) and the stage window
// (start and finish cinematics, chance).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/authoring/SlotList.h"
#include "foundation/records/StoryRecords.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class StoryStageSlot;

class StoryStagePanel : public SlotListPanel<StoryStageSlot> {
 public:
  void Init();
  void OnAddSlot() override;
  StoryStageSlot* AddStage(const StageData& stage, bool isNew);
  void RefreshSlotIDs();
  void OnStageSelected(StoryStageSlot* slot);
  void Clear(bool deleteData);

 private:
  void Move(int direction) override;
};

class StoryStageSlot : public ListSlot {
 public:
  ::StageData StageData;
  platform::Ref<platform::Label> _text;
  platform::Ref<platform::SceneObject> _startCutscene, _endCutscene;

  // The default group a stage without one gets: one VarrinAI enemy.
  static StageEnemies DefaultGroup();
  static ::StageData NewStage(int32_t id);
  // The label text of a stage.
  static std::string Label(const ::StageData& stage);

  void Init(const ::StageData& stage);
  void UpdateSlotId(int32_t id);
  void PromptDelete() override;
  void OnDelete();
  void OnSelect() override;
  void OnEdit() override;
  void OnStartCutscenePressed();
  void OnEndCutscenePressed();
  std::string LabelText() const;
};

class StoryStageWindow : public platform::Component {
 public:
  platform::Ref<platform::Dropdown> _startCutScene, _endCutScene;
  platform::Ref<platform::InputField> _roamingChance;
  platform::Ref<StoryStageSlot> Slot;

  void Init();
  void InitDropdown(platform::Dropdown* dropDown);
  void Open(StoryStageSlot* slot);
  void OnChanceChanged(const std::string& text);
  void OnStartSceneChanaged(int option);
  void OnEndSceneChanged(int option);

 private:
  // The cinematic a list's option names; nothing (and a message) when it names none.
  std::optional<int32_t> Cinematic(platform::Dropdown* dropDown, int option) const;
};
