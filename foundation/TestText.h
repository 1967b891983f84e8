#pragma once
// Finds the text label on its object; nothing more.
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

class TestText : public platform::Component {
 public:
  platform::Ref<platform::Label> text;

 protected:
  void Initialise() override { text = GetComponent<platform::Label>(); }
};
