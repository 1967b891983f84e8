#pragma once
// A radio group over the toggles of its direct children: choosing one switches the others off and
// clicks the button on the group's own object.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Toggle;
}

class MultiToggle : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Toggle>> ToggleList;

  int32_t Value() const { return _value; }
  void SetValue(int32_t v);
  // Switches off every toggle but the one at `lvl`.
  void Toggle(int32_t lvl);

 protected:
  void Initialise() override;

 private:
  int32_t _value = 0;
  bool _setting = false;
};

// On a child's toggle: switching it on chooses its place in the group.
class MultiToggleChild : public platform::Component {
 public:
  platform::Ref<MultiToggle> parent;
  void CallMultiToggle();

 protected:
  void Initialise() override;
};
