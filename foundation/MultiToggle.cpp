#include "foundation/MultiToggle.h"

#include "platform/ui/Selectable.h"

void MultiToggle::Initialise() {
  ToggleList.clear();
  for (platform::SceneObject* child : Object()->Children())
    if (auto* toggle = child->GetComponent<platform::Toggle>()) ToggleList.emplace_back(toggle);
}

void MultiToggle::Toggle(int32_t lvl) {
  for (size_t i = 0; i < ToggleList.size(); ++i)
    if (static_cast<int32_t>(i) != lvl && ToggleList[i]) ToggleList[i]->SetIsOn(false);
}

void MultiToggle::SetValue(int32_t v) {
  // Switching the chosen toggle on from here calls back with the same value: once is enough.
  if (_setting && v == _value) return;
  _setting = true;
  Toggle(v);
  _value = v;
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Invoke();
  if (v >= 0 && static_cast<size_t>(v) < ToggleList.size())
    if (platform::Toggle* chosen = ToggleList[static_cast<size_t>(v)].Get(); chosen && !chosen->IsOn()) chosen->SetIsOn(true);
  _setting = false;
}

void MultiToggleChild::Initialise() {
  if (!parent && Object()->Parent()) parent = Object()->Parent()->GetComponent<MultiToggle>();
  if (auto* toggle = GetComponent<platform::Toggle>())
    toggle->onValueChanged.Add(this, [this](bool) { CallMultiToggle(); });
}

void MultiToggleChild::CallMultiToggle() {
  auto* toggle = GetComponent<platform::Toggle>();
  MultiToggle* group = parent.Get();
  if (!toggle || !toggle->IsOn() || !group) return;
  // Its place among the group's toggles: a child that is no toggle (a caption) takes no place.
  for (size_t i = 0; i < group->ToggleList.size(); ++i)
    if (group->ToggleList[i].Get() == toggle) {
      group->SetValue(static_cast<int32_t>(i));
      return;
    }
}
