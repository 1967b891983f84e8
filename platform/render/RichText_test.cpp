#include "platform/render/RichText.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RichText, ParsesNestedTagsIntoRunsAndLines) {
  TextStyle base;
  base.size = 20;
  auto lines = RichText::Parse("a<color=red>b<b>c</b></color>\n<align=right><size=150%>d</size>e", base);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 3u);
  EXPECT_EQ(lines[0].runs[0].color, Color::White());
  EXPECT_EQ(lines[0].runs[1].color, Color(1, 0, 0, 1));
  EXPECT_TRUE(lines[0].runs[2].bold);
  EXPECT_EQ(lines[0].runs[2].color, Color(1, 0, 0, 1));
  EXPECT_EQ(lines[0].align, TextAlign::Left);
  EXPECT_EQ(lines[1].align, TextAlign::Right);
  EXPECT_FLOAT_EQ(lines[1].runs[0].size, 30);
  EXPECT_FLOAT_EQ(lines[1].runs[1].size, 20);
}

TEST(RichText, ColorsUnknownTagsAndEscapes) {
  struct Case {
    const char* text;
    bool ok;
    Color color;
  } cases[] = {{"#c851d6", true, {200 / 255.f, 81 / 255.f, 214 / 255.f, 1}},
               {"#ff000080", true, {1, 0, 0, 128 / 255.f}},
               {"#fff", true, {1, 1, 1, 1}},
               {"lime", true, {0, 1, 0, 1}},
               {"\"green\"", true, {0, 128 / 255.f, 0, 1}},
               {"#12", false, {}},
               {"nocolour", false, {}}};
  for (auto& c : cases) {
    Color out;
    EXPECT_EQ(RichText::ParseColor(c.text, out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(out, c.color) << c.text;
    }
  }
  // Unknown tags and a colour that does not parse stay visible.
  EXPECT_EQ(RichText::Strip("<wave>x</wave><color=nope>y"), "<wave>x</wave><color=nope>y");
  // Player text cannot open a tag, and reads back unchanged.
  std::string player = "<color=red>Bob</color> & co";
  std::string shown = RichText::Strip("<b>" + RichText::Escape(player) + "</b>");
  EXPECT_EQ(shown, player);
  auto lines = RichText::Parse(RichText::Escape(player), TextStyle{});
  ASSERT_EQ(lines[0].runs.size(), 1u);
  EXPECT_EQ(lines[0].runs[0].color, Color::White());
}

TEST(RichText, RendersLatinAndCyrillicWithWrapping) {
  TextStyle style;
  style.size = 24;
  SDL_Surface* one = RichText::Render("Привет, мир! Ação", style);
  ASSERT_NE(one, nullptr);
  EXPECT_GT(one->w, 100);
  int lineHeight = one->h;
  // Some pixel of the text is drawn opaque.
  bool opaque = false;
  SDL_LockSurface(one);
  for (int i = 0; i < one->w * one->h && !opaque; ++i) opaque = (static_cast<Uint32*>(one->pixels)[i] >> 24) > 200;
  SDL_UnlockSurface(one);
  EXPECT_TRUE(opaque);
  SDL_FreeSurface(one);

  style.maxWidth = 120;
  SDL_Surface* wrapped = RichText::Render("one two three four five six", style);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_GE(wrapped->h, 2 * lineHeight);
  EXPECT_LE(wrapped->w, 124);
  SDL_FreeSurface(wrapped);
  EXPECT_EQ(RichText::Render("", style), nullptr);
}

TEST(NumberFormat, ThousandsSeparators) {
  EXPECT_EQ(FormatThousands(0), "0");
  EXPECT_EQ(FormatThousands(999), "999");
  EXPECT_EQ(FormatThousands(1000), "1,000");
  EXPECT_EQ(FormatThousands(-1234567), "-1,234,567");
  EXPECT_EQ(FormatThousands(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatNumber(12345.678, 1), "12,345.7");
  EXPECT_EQ(FormatNumber(-0.04, 1), "0.0");
  EXPECT_EQ(FormatNumber(-2.5, 2, false), "-2.50");
}

}  // namespace
}  // namespace platform
