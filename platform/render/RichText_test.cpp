#include "platform/render/Font.h"
#include "platform/render/RichText.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

TEST(RichText, LinksAndSmallCapsParseIntoRuns) {
  TextStyle base;
  base.size = 40;
  const struct {
    const char* text;
    std::vector<std::string> runs;   // run texts
    std::vector<std::string> links;  // the link of each run
    std::vector<float> sizes;
  } cases[] = {
      {"a<link=https://x.example/>b</link>c", {"a", "b", "c"}, {"", "https://x.example/", ""}, {40, 40, 40}},
      {"<link=\"q\"><color=red>in</color></link>", {"in"}, {"q"}, {40}},
      {"<link=o><link=i>x</link>y</link>", {"x", "y"}, {"i", "o"}, {40, 40}},
      // A stray closing tag closes nothing.
      {"</link>z", {"z"}, {""}, {40}},
      {"<smallcaps>Ab1</smallcaps>c", {"A", "B", "1", "c"}, {"", "", "", ""}, {40, 32, 40, 40}},
      {"<smallcaps>Éñя</smallcaps>", {"É", "ÑЯ"}, {"", ""}, {40, 32}},
  };
  for (const auto& c : cases) {
    auto lines = RichText::Parse(c.text, base);
    ASSERT_EQ(lines.size(), 1u) << c.text;
    std::vector<std::string> runs, links;
    std::vector<float> sizes;
    for (const auto& r : lines[0].runs) {
      runs.push_back(r.text);
      links.push_back(r.link);
      sizes.push_back(r.size);
    }
    EXPECT_EQ(runs, c.runs) << c.text;
    EXPECT_EQ(links, c.links) << c.text;
    EXPECT_EQ(sizes, c.sizes) << c.text;
  }
  // Escaped text never opens a link.
  auto lines = RichText::Parse(RichText::Escape("<link=javascript:x>y</link>"), base);
  ASSERT_EQ(lines[0].runs.size(), 1u);
  EXPECT_EQ(lines[0].runs[0].link, "");
}

TEST(RichText, LinkAtFindsTheLinkUnderAPointOfThePicture) {
  TextStyle style;
  style.size = 30;
  const std::string text = "go <link=a>there</link> now\n<link=b>second</link>";
  const Vector2 size = RichText::Measure(text, style);
  const float line = size.y / 2;
  const float lead = RichText::Measure("go ", style).x, linkWidth = RichText::Measure("there", style).x;
  EXPECT_EQ(RichText::LinkAt(text, style, 1, {lead / 2, line / 2}), "");
  EXPECT_EQ(RichText::LinkAt(text, style, 1, {lead + linkWidth / 2, line / 2}), "a");
  EXPECT_EQ(RichText::LinkAt(text, style, 1, {lead + linkWidth + 10, line / 2}), "");
  EXPECT_EQ(RichText::LinkAt(text, style, 1, {10, line * 1.5f}), "b");
  EXPECT_EQ(RichText::LinkAt(text, style, 1, {size.x - 2, line * 1.5f}), "") << "past the short second line";
  EXPECT_EQ(RichText::LinkAt(text, style, 1, {10, size.y + 5}), "") << "below the text";
  // At twice the scale the same place is twice as far.
  EXPECT_EQ(RichText::LinkAt(text, style, 2, {2 * (lead + linkWidth / 2), line}), "a");
  // A centred line starts further right.
  style.align = TextAlign::Center;
  style.maxWidth = 600;
  const float shift = (600 - RichText::Measure("go there now", style).x) / 2;
  EXPECT_EQ(RichText::LinkAt(text, style, 1, {lead + linkWidth / 2, line / 2}), "");
  EXPECT_EQ(RichText::LinkAt(text, style, 1, {shift + lead + linkWidth / 2, line / 2}), "a");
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

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch, static_cast<const char*>(b->pixels) + y * b->pitch,
                    static_cast<size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

// A label seen through a zooming camera is drawn at a new scale each frame: its picture is kept
// while the scale leaves every font's whole pixel size (and the wrap width) as it was, and it is
// always the picture a fresh rasterisation at that scale makes.
TEST(RichText, TextImageKeepsItsPictureOnlyWhileTheScaleChangesNoPixel) {
  TextStyle style;
  style.size = 20;
  const std::string text = "<size=150%>Rat</size> Lv: 3";
  struct Case {
    float maxWidth, scale;
    bool kept;
  };
  // One line's width unwrapped: each of its later words was compared with the wrap width.
  const float natural = RichText::Measure(text, style).x, wide = natural + 40;
  const Case cases[] = {
      {0, 1.01f, true},     // 20.2 and 30.3 px round as 20 and 30 did
      {0, 1.02f, false},    // 30.6 px: the larger font grows
      {0, 0.99f, true},     //
      {0, 1.03f, false},    // 20.6 px
      {60, 1.004f, true},   // wraps at 60.24: the same whole pixels
      {60, 1.009f, false},  // 60.54: the picture's width rounds up
      // A hair under a whole pixel of wrap width: nothing compared lies between.
      {wide, (wide - 0.01f) / wide, true},
      // Just under the line's own width: its last word now breaks the line.
      {natural, (natural - 0.01f) / natural, false},
  };
  for (const Case& c : cases) {
    style.maxWidth = c.maxWidth;
    TextImage image;
    image.Set(text, style, 1);
    ASSERT_GT(image.Width(), 0);
    SDL_Surface* before = image.Surface();
    ++before->refcount;  // held here, so that a new picture cannot take its address
    image.Set(text, style, c.scale);
    image.Width();
    EXPECT_EQ(image.Surface() == before, c.kept) << c.maxWidth << " at " << c.scale;
    SDL_FreeSurface(before);
    SDL_Surface* fresh = RichText::Render(text, style, c.scale);
    EXPECT_TRUE(SamePixels(image.Surface(), fresh)) << c.maxWidth << " at " << c.scale;
    SDL_FreeSurface(fresh);
  }
}

// A zooming view asks for a new font size every few frames: sizes left unused are closed, those in
// use stay the same fonts, and a size asked for again draws as it did.
TEST(Fonts, SizesLeftUnusedAreClosedBetweenFramesAndComeBackTheSame) {
  TextStyle style;
  style.size = 20;
  SDL_Surface* before = RichText::Render("Rat <b>Lv</b> 3", style, 1);
  ASSERT_NE(before, nullptr);
  TTF_Font* kept = Font::Get(20);
  for (int px = 100; px < 100 + static_cast<int>(Font::kKept) + 10; ++px) ASSERT_NE(Font::Get(px), nullptr);
  Font::EndFrame();
  EXPECT_GE(Font::OpenCount(), Font::kKept + 10);  // all asked for in this frame
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Font::Get(20), kept);
    Font::EndFrame();
  }
  EXPECT_EQ(Font::OpenCount(), Font::kKept);
  EXPECT_EQ(Font::Get(20), kept);
  SDL_Surface* after = RichText::Render("Rat <b>Lv</b> 3", style, 1);
  EXPECT_TRUE(SamePixels(before, after));
  SDL_FreeSurface(before);
  SDL_FreeSurface(after);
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
