#pragma once
// The stage panel of the chapter page: it keeps its stage-slot template hidden and clears the slots.
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

// Marks a stage slot of the panel (the template and its copies).
class ArenaStageSlot : public platform::Component {};

class ArenaPanel : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> SlotPrefab, SlotParent;

  void Init();
  // Destroys every slot but the template, last first.
  void Clear();

 protected:
  void OnShown() override;
};
