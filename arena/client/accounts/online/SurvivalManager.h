#pragma once
// The survival menu: a row of stage slots scrolled sideways over a background that drifts with the
// scroll, and a return button. Each time it shows, the slots take the survival arena's stages as
// the player's progress holds them (opened once the story is done); a slot with no stage stays locked.
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/records/GeneratedStoryRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

#define SURVIVAL_STAGE_LOCK_MEMBERS(X) X(Locked, 0) X(Unlocked, 1) X(Completed, 2) X(Unreachable, 3)

class SurvivalSlot : public platform::Component {
 public:
  NAMED_MEMBER_ENUM(StageLockType, int32_t, SURVIVAL_STAGE_LOCK_MEMBERS)

  int32_t Id = 0;
  platform::Ref<platform::Image> UnitImg;
  platform::Ref<platform::SceneObject> LockGO;
  platform::Ref<platform::Image> MedalImg;
  std::optional<Gen_StageData> StageData;
  StageLockType StageLockType_ = StageLockType::Locked;

  void Init(int32_t id);
  void SetLocked(bool value);
  void SetData(const Gen_StageData& stage);
  void OnPressed();

 private:
  bool _bound = false;
};

class SurvivalManager : public platform::Component {
 public:
  platform::Ref<platform::Button> _returnBtn;
  platform::Ref<platform::SceneObject> _bg;
  // "Finish the story…": only while no stage is open.
  platform::Ref<platform::SceneObject> _note;
  std::vector<platform::Ref<SurvivalSlot>> SurvivalSlots;
  platform::Ref<platform::ScrollRect> ScrollView;
  platform::Vector2 InitialBGLocalPosition;

  // Once, by the menu's builder when the screen has been made.
  void Init();
  void UpdateProgressData();
  void OnScrollViewValueChanged(float x, float y);
  void OnReturnPressed();
  // The background's drift for a horizontal scroll position.
  static float OffsetFor(float x);

 protected:
  void OnShown() override { UpdateProgressData(); }

};
