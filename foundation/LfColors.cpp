/*
 * Turns colour codes into colour texts and colours from one table, so both forms of a code agree.
 * A code goes through OwnText and then the text parser; one without a text becomes white before
 * any parsing.
 */
#include "foundation/LfColors.h"

#include <optional>

#include "platform/base/ColorText.h"
#include "platform/base/Log.h"

namespace {

// Null means the code has no text of its own, and each caller then picks white itself.
const char* OwnText(ColorCode code) {
  switch (code) {
    case ColorCode::Blue: return "#0000ffff";
    case ColorCode::Gold: return "#ffd200ff";
    case ColorCode::Grey: return "#808080ff";
    case ColorCode::Lime: return "#00ff00ff";
    case ColorCode::Red: return "#ff0000ff";
    case ColorCode::Teal: return "#0bec9fff";
    case ColorCode::Yellow: return "#ffd200ff";
    default: return nullptr;
  }
}

}  // namespace

std::string LfColors::GetColorString(ColorCode code) {
  const char* text = OwnText(code);
  return text ? text : "#ffffffff";
}

platform::Color LfColors::GetColor(ColorCode code) {
  const char* text = OwnText(code);
  return text ? GetColor(std::string_view(text)) : platform::Color::White();
}

platform::Color LfColors::GetColor(std::string_view text) {
  if (std::optional<platform::Color> color = platform::ParseHtmlColor(text)) return *color;
  platform::Log::Warning("not a colour text: \"" + std::string(text) + "\"; transparent black instead");
  return platform::Color{0, 0, 0, 0};
}
