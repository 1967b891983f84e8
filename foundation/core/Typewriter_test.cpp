#include "foundation/core/Typewriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Frames until the text is complete, with what each frame showed.
std::vector<size_t> TypeAll(Typewriter& t, float dt, int maxFrames = 200) {
  std::vector<size_t> shown;
  for (int i = 0; i < maxFrames && !t.Complete(); ++i) {
    t.Tick(dt);
    shown.push_back(t.ShownChars());
  }
  return shown;
}

}  // namespace

TEST(Typewriter, AFrameTakesAtMostOneStepWhateverItsLength) {
  struct Case {
    float dt;
    size_t framesForFive;
  };
  // 0.0125 s a step: 60 and 40 frames a second both type one character a frame; 100 frames a
  // second need two frames a character.
  for (Case c : {Case{1.f / 60, 5}, Case{1.f / 40, 5}, Case{0.5f, 5}, Case{0.01f, 10}}) {
    Typewriter t;
    t.Start("abcde");
    std::vector<size_t> shown = TypeAll(t, c.dt);
    EXPECT_EQ(shown.size(), c.framesForFive) << c.dt;
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i] - shown[i - 1], 1u) << c.dt;
    EXPECT_EQ(t.Shown(), "abcde");
  }
}

TEST(Typewriter, ClicksOnEveryThirdStepAcrossTextsAndResets) {
  Typewriter t;
  t.Start("abcdefg");
  std::vector<int> clicked;
  for (int i = 1; i <= 7; ++i)
    if (t.Advance().click) clicked.push_back(i);
  EXPECT_EQ(clicked, (std::vector<int>{1, 4, 7}));
  // The count runs on: a reset counts as a step, so the next text's first click moves.
  EXPECT_FALSE(t.CountClick());  // 8th step
  t.Start("abc");
  EXPECT_FALSE(t.Advance().click);  // 9th
  EXPECT_TRUE(t.Advance().click);   // 10th
}

TEST(Typewriter, GroupsOfCharactersMultibyteTextAndTheEmptyText) {
  Typewriter t;
  t.charsPerStep = 3;
  t.Start("Привет!");  // seven characters, thirteen bytes
  EXPECT_EQ(t.Length(), 7u);
  t.Advance();
  EXPECT_EQ(t.Shown(), "При");
  t.Advance();
  Typewriter::Step last = t.Advance();
  EXPECT_TRUE(last.complete);
  EXPECT_EQ(t.Shown(), "Привет!");
  EXPECT_FALSE(t.Advance().taken) << "nothing after the end";

  t.Start("");
  Typewriter::Step empty = t.Tick(1);
  EXPECT_TRUE(empty.taken);
  EXPECT_TRUE(empty.complete);
  EXPECT_EQ(t.Shown(), "");
  // A cut-off character at the end does not read past the text.
  t.Start(std::string("ab\xD0", 3));
  while (!t.Complete()) t.Advance();
  EXPECT_EQ(t.Shown().size(), 3u);
}
