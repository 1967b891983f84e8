#pragma once
// The terms and conditions window of the account screens: shows the terms of the player's language
// (the entry at the language's number), or the first entry when the list has none that far.
#include <string>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

class TermsWindow : public platform::Component {
 public:
  platform::Label* _text = nullptr;  // where the terms go; the first label below the window when unset

  // The terms for a language number; empty when the resource is missing or holds no entry.
  static std::string TermsFor(int32_t language) {
    std::optional<TermsAndConditions> terms = GameStringPool::LoadObjectFromSetup<TermsAndConditions>("Terms");
    if (!terms || terms->Terms.empty()) return {};
    const size_t index = language >= 0 && static_cast<size_t>(language) < terms->Terms.size() ? static_cast<size_t>(language) : 0;
    return terms->Terms[index].Value;
  }

 protected:
  void OnShown() override {
    platform::Label* label = _text ? _text : Object()->GetComponentInChildren<platform::Label>(true);
    if (!label) return;
    const int32_t language = Option::Instance() ? static_cast<int32_t>(Option::Instance()->Language()) : 0;
    label->SetText(TermsFor(language));
  }
};
