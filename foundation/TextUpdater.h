#pragma once
// Puts a keyed interface text into the label on its object, between a fixed prefix and suffix,
// and again whenever the object is shown or the language changes.
#include <string>

#include "platform/core/SceneObject.h"

class TextUpdater : public platform::Component {
 public:
  std::string _before;
  std::string _after;
  std::string _code;  // a StringValueType name, matched in any letter case

  void Refresh();

 protected:
  void Initialise() override;
  void OnShown() override { Refresh(); }
};
