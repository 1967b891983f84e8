#pragma once
// Puts a keyed interface text into the label on its object, between a fixed prefix and suffix,
// and again whenever the object is shown or the language changes.
#include <string>

#include "platform/core/SceneObject.h"

enum class StringValueType : int32_t;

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

// The label of a control (the control itself or its first label inside) reads `key` again whenever
// it is shown or the language changes, and its text shrinks to fit its box, down to `minSize`, when
// a language needs more room. No label: nothing.
void FollowLanguage(platform::SceneObject* control, StringValueType key, float minSize = 16);
