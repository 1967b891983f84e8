#pragma once
// A control the keyboard can reach; the scene's menu list collects them, ordered by ID.
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Selectable;
}

class SelectableObject : public platform::Component {
 public:
#define SELECTABLE_BUTTON_TYPE(X)                                                                       \
  X(Any, 0) X(Login, 1) X(Register, 2) X(Submit_Registered_User, 3) X(Combine_Items, 4) \
      X(Accelerate_Combine_Items, 5) X(Quit, 6)
  NAMED_MEMBER_ENUM(ButtonType, int32_t, SELECTABLE_BUTTON_TYPE)

  int32_t _id = 0;
  bool IsPassword = false;
  bool IsLoginButton = false;
  ButtonType TypeOfButton = ButtonType::Any;
  platform::Ref<platform::Selectable> parentInteractable;

  int32_t ID() const { return _id; }
  // Writing the ID has no effect: the scene sets it.
  void SetID(int32_t) {}
  int CompareTo(const SelectableObject& other) const { return _id < other._id ? -1 : (_id > other._id ? 1 : 0); }
};
