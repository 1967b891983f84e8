#pragma once
// Colours written as HTML colour texts, as labels and game data give them.
#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace platform {

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" (hexadecimal digits in either case; a short form's digit
// stands for itself twice) or an HTML colour name in any case ("red", "Black", "lightblue", ...).
// Nothing for any other text; each caller decides what that means.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace platform
