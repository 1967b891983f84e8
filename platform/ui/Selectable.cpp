/*
 * Turns pointer events and setter calls into control state, then shows that state through a
 * graphic's tint, a mark's enabled flag or a rect's anchors. Toggle and Slider send changes
 * through a private Set, which updates the visuals before running handlers and runs none when the
 * value is unchanged. A ToggleGroup keeps references to its toggles, and when one turns on it
 * writes the others' state directly.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// --- Selectable ----------------------------------------------------------------------------

void Selectable::Initialise() {
  RectTransform::Get(Object());
  if (!_target) _target = GetComponent<Graphic>();
  UpdateVisual();
}

void Selectable::SetInteractable(bool on) {
  _interactable = on;
  UpdateVisual();
}

bool Selectable::IsInteractable() const {
  return _interactable && Object() && CanvasGroup::InteractableAt(Object());
}

// Polled because a canvas group higher up can change the result of IsInteractable without calling
// this control.
void Selectable::Tick() { UpdateVisual(); }

void Selectable::OnHidden() {
  // Otherwise only exit and up events clear these flags, so a control hidden while held would
  // still look pressed when shown again.
  _inside = _pressed = false;
  UpdateVisual();
}

void Selectable::UpdateVisual() {
  Graphic* g = _target.Get();
  if (!g) return;
  // Disabled outranks pressed, and pressed outranks highlighted, so a held control keeps its
  // pressed colour after the pointer leaves it.
  Color c = !IsInteractable() ? _colors.disabled : _pressed ? _colors.pressed : _inside ? _colors.highlighted : _colors.normal;
  // The multiplier scales alpha too, and each channel is capped at 1: with 1.5, the default
  // pressed 0.78 becomes 1.17 and is cut to 1, while the disabled alpha 0.5 becomes 0.75.
  float m = _colors.multiplier;
  g->SetTint({std::min(c.r * m, 1.f), std::min(c.g * m, 1.f), std::min(c.b * m, 1.f), std::min(c.a * m, 1.f)});
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _inside = true;
  UpdateVisual();
}
void Selectable::OnPointerExit(PointerEventData&) {
  _inside = false;
  UpdateVisual();
}
void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  UpdateVisual();
}
void Selectable::OnPointerUp(PointerEventData&) {
  // Unlike the press, this has no interactable check: a control disabled while held must still let
  // go.
  _pressed = false;
  UpdateVisual();
}

// --- Button --------------------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// --- Toggle --------------------------------------------------------------------------------

void Toggle::SetGraphic(Graphic* g) {
  _graphic = g;
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->Unregister(this);
  _group = group;
  if (group) {
    group->Register(this);
    // A toggle that joins while on wins: the group's other lit toggles go off and their handlers
    // run.
    if (_isOn) group->NotifyToggleOn(this, true);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == _isOn) return;
  ToggleGroup* group = _group.Get();
  // The last toggle of a group without switch-off stays on.
  if (!on && group && !group->AllowSwitchOff()) {
    bool otherOn = false;
    for (Toggle* t : group->ActiveToggles()) otherOn = otherOn || t != this;
    if (!otherOn) return;
  }
  // Written before the group is told, so handlers of the toggles going off already find this one
  // on. They run before this toggle's own handlers.
  _isOn = on;
  ShowState();
  if (on && group) group->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnDestroyed() {
  if (ToggleGroup* g = _group.Get()) g->Unregister(this);
}

// --- ToggleGroup ---------------------------------------------------------------------------

void ToggleGroup::Register(Toggle* t) {
  for (auto& r : _toggles)
    if (r.Get() == t) return;
  _toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

// Builds a new list in registration order, so a handler that registers or unregisters toggles does
// not disturb a loop over the result.
std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (auto& r : _toggles)
    if (Toggle* t = r.Get()) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->IsOn()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  for (Toggle* t : Toggles()) {
    if (t == on || !t->IsOn()) continue;
    t->_isOn = false;
    t->ShowState();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : Toggles()) {
    if (!t->IsOn()) continue;
    // Written directly, since Set would refuse to turn off the last toggle of a group without
    // switch-off.
    t->_isOn = false;
    t->ShowState();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  if (_allowSwitchOff || AnyTogglesOn()) return;
  auto all = Toggles();
  if (!all.empty()) all.front()->SetIsOn(true);
}

// --- Slider --------------------------------------------------------------------------------

float Slider::ClampValue(float v) const {
  // The ends may be given in reverse: a range of 10 to 0 clamps to 0..10, and NormalizedValue for
  // 2 is then (2 - 10) / (0 - 10) = 0.8.
  v = math::Clamp(v, std::min(_min, _max), std::max(_min, _max));
  if (_whole) v = std::round(v);
  return v;
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  _whole = on;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  if (v == _value) {
    // The value can stay the same while its place in the range moves: 5 sits at 0.5 in 0..10 but
    // at 0.25 in 0..20.
    UpdateVisuals();
    return;
  }
  _value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
  if (std::fabs(_max - _min) < 1e-9f) return 0;
  return math::Clamp01((_value - _min) / (_max - _min));
}

void Slider::SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * math::Clamp01(t)); }

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  bool reverse = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  int axis = (_direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft) ? 0 : 1;
  if (RectTransform* fill = _fill.Get()) {
    // At t = 0.3 the fill spans 0..0.3, or 0.7..1 when reversed; the other axis stays fully
    // stretched.
    Vector2 mn{0, 0}, mx{1, 1};
    if (axis == 0) {
      if (reverse) mn.x = 1 - t; else mx.x = t;
    } else {
      if (reverse) mn.y = 1 - t; else mx.y = t;
    }
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = _handle.Get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    float p = reverse ? 1 - t : t;
    if (axis == 0) mn.x = mx.x = p; else mn.y = mx.y = p;
    handle->SetAnchors(mn, mx);
  }
}

void Slider::FromPointer(Vector2 screen) {
  // The area the handle or fill moves in; the slider's own rectangle without them.
  RectTransform* area = RectTransform::Get(Object());
  if (RectTransform* h = _handle.Get(); h && h->Object()->Parent()) area = RectTransform::Get(h->Object()->Parent());
  else if (RectTransform* f = _fill.Get(); f && f->Object()->Parent()) area = RectTransform::Get(f->Object()->Parent());
  Vector2 local = area->ScreenToLocal(screen);
  Rect r = area->LocalRect();
  bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
  // With a rect starting at x -100 and 200 wide, local x 50 gives 0.75, or 0.25 right to left.
  // SetNormalizedValue clamps the result, so a drag beyond the area rests at the nearer end.
  float t = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  FromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  FromPointer(data.position);
}

}  // namespace platform
