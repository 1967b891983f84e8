#pragma once
// A label that shows one text of the shared string table in the player's language and follows
// language changes.
#include <string>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace kit {

class StringValueLabel : public platform::Component {
 public:
  StringValueType key{};
  std::string suffix;  // put after the text (a caption's ":")

  void Refresh() {
    if (auto* label = GetComponent<platform::Label>()) label->SetText(GameStringPool::GetString(key) + suffix);
  }

 protected:
  void Initialise() override {
    Option::LanguageChanged.Add(this, [this] { Refresh(); });
    Refresh();
  }
  void OnShown() override { Refresh(); }
};

}  // namespace kit
