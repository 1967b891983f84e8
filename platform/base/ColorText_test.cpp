/*
 * Runs ParseHtmlColor over one table of texts and expected results, with nullopt for a refusal.
 */
#include "platform/base/ColorText.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ParseHtmlColor, HexFormsNamesAndRefusals) {
  struct Case {
    const char* text;
    std::optional<Color> color;
  };
  // Channels are written as divisions by 255.f, as the parser computes them: the last digit of
  // "#FfA" doubles to 0xAA, which is 170.
  const Case cases[] = {
      {"#FfA", Color{1, 1, 170 / 255.f, 1}},
      {"#0000A0", Color{0, 0, 160 / 255.f, 1}},
      {"#11223344", Color{0x11 / 255.f, 0x22 / 255.f, 0x33 / 255.f, 0x44 / 255.f}},
      {"LightBlue", Color{173 / 255.f, 216 / 255.f, 230 / 255.f, 1}},
      {"purple", Color{128 / 255.f, 0, 128 / 255.f, 1}},
      {"gray", Color{128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
      {"#", std::nullopt},
      {"#12345", std::nullopt},
      {"#1234567", std::nullopt},
      {"#123456789", std::nullopt},
      {"#12345g", std::nullopt},
      {" red", std::nullopt},
      {"ff0000", std::nullopt},
  };
  // The text is printed on failure because the cases share this line.
  for (const auto& c : cases) EXPECT_EQ(ParseHtmlColor(c.text), c.color) << c.text;
}

}  // namespace
}  // namespace platform
