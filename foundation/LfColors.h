#pragma once
// The colour table of the interface: colour codes to colour texts, and colour texts to colours.
// Both games and every arena screen read it, so it lives below them all.
#include <string>
#include <string_view>

#include "foundation/records/ColorCode.h"
#include "platform/base/Math.h"

class LfColors {
 public:
  // The code's colour text; "#ffffffff" for codes without one of their own (values outside the
  // table included).
  static std::string GetColorString(ColorCode code);
  // The colour of the code's own text; opaque white for every other code.
  static platform::Color GetColor(ColorCode code);
  // An HTML colour text ("#ff0000ff"); transparent black, with a log line, for a text that is not
  // a colour.
  static platform::Color GetColor(std::string_view text);
};
