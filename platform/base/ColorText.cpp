/*
 * Turns a colour text into four channels from 0 to 1. A leading '#' commits the text to the
 * hexadecimal path, where a wrong length or digit gives nullopt without trying the names; other
 * text is looked up in a fixed table. Neither path trims spaces, and no state is kept between
 * calls.
 */
#include "platform/base/ColorText.h"

#include <cctype>
#include <cstdint>

namespace platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};
// HTML values.
constexpr NamedColor kNamed[] = {
    {"black", 0x000000},   {"white", 0xffffff},    {"red", 0xff0000},       {"lime", 0x00ff00},
    {"green", 0x008000},   {"blue", 0x0000ff},     {"yellow", 0xffff00},    {"orange", 0xffa500},
    {"purple", 0x800080},  {"cyan", 0x00ffff},     {"aqua", 0x00ffff},      {"magenta", 0xff00ff},
    {"fuchsia", 0xff00ff}, {"grey", 0x808080},     {"gray", 0x808080},      {"brown", 0xa52a2a},
    {"maroon", 0x800000},  {"navy", 0x000080},     {"olive", 0x808000},     {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"darkblue", 0x0000a0}, {"lightblue", 0xadd8e6}, {"pink", 0xffc0cb},
    {"gold", 0xffd700},
};

// Only text is lowered, so a name in the table must be lower case to be found.
bool SameName(std::string_view text, std::string_view name) {
  if (text.size() != name.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != name[i]) return false;
  return true;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    std::string_view h = text.substr(1);
    if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return std::nullopt;
    int d[8];
    for (size_t i = 0; i < h.size(); ++i)
      if ((d[i] = HexDigit(h[i])) < 0) return std::nullopt;
    auto byte = [&](int a) { return static_cast<float>(d[a] * 16 + d[a + 1]) / 255.f; };
    // A digit d written twice is d * 16 + d, or d * 17: 'A' gives 170, as 'AA' does.
    auto nib = [&](int a) { return static_cast<float>(d[a] * 17) / 255.f; };
    switch (h.size()) {
      // Only the first h.size() entries of d are set, so no form may read past its own length.
      case 3: return Color{nib(0), nib(1), nib(2), 1};
      case 4: return Color{nib(0), nib(1), nib(2), nib(3)};
      case 6: return Color{byte(0), byte(2), byte(4), 1};
      default: return Color{byte(0), byte(2), byte(4), byte(6)};
    }
  }
  for (const auto& n : kNamed)
    if (SameName(text, n.name))
      return Color{static_cast<float>((n.rgb >> 16) & 0xff) / 255.f, static_cast<float>((n.rgb >> 8) & 0xff) / 255.f,
                   static_cast<float>(n.rgb & 0xff) / 255.f, 1};
  return std::nullopt;
}

}  // namespace platform
