#pragma once
// The terms and conditions window: the terms of the player's language (the entry at the language's
// number, or the first entry when the list has none that far), cut into pieces of about 12,000
// characters at line ends so no one label holds too much, every piece shown one under the other.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

class TermsWindow : public platform::Component {
 public:
  static constexpr size_t kPieceLength = 12000;

  platform::Ref<platform::RectTransform> Content;      // the scroll view's content
  platform::Ref<platform::SceneObject> TextTemplate;   // copied for each piece; never shown itself
  platform::Ref<platform::Label> TermsText;            // nothing reads or writes it

  // The terms for a language number (a negative one is the device's language); empty when the
  // resource is missing or holds no entry.
  static std::string TermsFor(int32_t language);
  // A piece ends with the first carriage return after more than kPieceLength characters.
  static std::vector<std::string> CutIntoPieces(const std::string& text);
  void DisplayTerms(const std::string& text);
  // The pieces shown now, in order.
  std::vector<platform::SceneObject*> Pieces() const;

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;
};
