#pragma once
// Controls the player presses: the Selectable base (interactable, colour tint of its target graphic
// for normal, highlighted, pressed and disabled), Button, Toggle with ToggleGroup, and Slider.
// Listeners go through Event: `button->onClick.Add(owner, fn)`, `onClick.Clear()` removes them all,
// `onClick.Invoke()` clicks from code.
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {


struct ColorBlock {
  Color normal = Color::White();
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier = 1;
};

class Selectable : public Component, public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on);
  // Interactable, enabled, and no canvas group above turns interaction off.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return _target.Get(); }
  void SetTargetGraphic(Graphic* g) { _target = g; }
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& c) { _colors = c; }
  bool IsPressed() const { return _pressed; }
  bool IsHighlighted() const { return _inside; }

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void Initialise() override;
  void Tick() override;
  void OnHidden() override;
  void UpdateVisual();

 private:
  bool _interactable = true;
  Ref<Graphic> _target;
  ColorBlock _colors;
  bool _inside = false;
  bool _pressed = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& data) override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Receives the new state whenever it changes, from a click or from SetIsOn.
  Event<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  // Shows the state and runs the handlers when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // The mark shown while on.
  Graphic* GetGraphic() const { return _graphic.Get(); }
  void SetGraphic(Graphic* g);
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDestroyed() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowState();
  bool _isOn = false;
  Ref<Graphic> _graphic;
  Ref<ToggleGroup> _group;
};

// At most one toggle of the group is on; with switch-off disallowed, exactly one once any is.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  std::vector<Toggle*> Toggles() const;
  void SetAllTogglesOff(bool notify = true);
  // Turns the first toggle on when switch-off is disallowed and none is on.
  void EnsureValidState();

 protected:
  void OnFirstFrame() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool notify);
  std::vector<Ref<Toggle>> _toggles;
  bool _allowSwitchOff = false;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  Event<float> onValueChanged;

  float Value() const { return _value; }
  // Clamped (and rounded for whole numbers); runs the handlers when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return _whole; }
  void SetWholeNumbers(bool on);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  SliderDirection Direction() const { return _direction; }
  void SetDirection(SliderDirection d) { _direction = d, UpdateVisuals(); }
  // The fill stretches from the start to the value; the handle sits at the value.
  RectTransform* FillRect() const { return _fill.Get(); }
  void SetFillRect(RectTransform* r) { _fill = r, UpdateVisuals(); }
  RectTransform* HandleRect() const { return _handle.Get(); }
  void SetHandleRect(RectTransform* r) { _handle = r, UpdateVisuals(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void FromPointer(Vector2 screen);
  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _whole = false;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
};

}  // namespace platform
