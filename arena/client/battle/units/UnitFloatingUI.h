#pragma once
// The interface that follows a unit on the field: its status display, its speech bubble and the
// invisible button through which the unit is tapped, on a world canvas of its own.
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Selectable.h"

class Unit;
class BattleSpeachBubble;

class UnitFloatingUI : public platform::Component {
 public:
  static constexpr float PIXELS_PER_UNIT = 400;
  // The canvas with a status display over the unit's head and the tap area over its body.
  static UnitFloatingUI* Create(platform::SceneObject* figure);

  platform::Ref<::Unit> Unit;
  platform::Vector3 UnitInitialPosition, InitialPosition;
  platform::Ref<platform::Button> UnitButton;
  platform::Ref<BattleSpeachBubble> SpeachBubble;
  platform::Ref<platform::SceneObject> SpeachBubbleParent;

  void Init(::Unit* unit);
  void OnUnitPressed();
  void UpdateDialog(const std::string& dialog);
  // The speech bubble's holder: the unit's head point.
  platform::Vector3 HeadPosition() const;

 protected:
  // After the frame's moves: over the animated body while it flies or animates, else over the unit.
  void LateTick() override;
};
