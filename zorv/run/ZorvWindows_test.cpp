/*
 * Drives the plain pop-ups in a headless app, first by a real tap on screen and then through
 * Press.
 */
#include "zorv/run/ZorvWindows.h"

#include <gtest/gtest.h>

#include "platform/testing/HeadlessApp.h"

using namespace platform;

namespace {

TEST(ZorvPlainPopUps, AQuestionIsAnsweredByTappingItsButton) {
  platform::testing::HeadlessApp app({.width = 1920, .height = 1080});
  ZorvPlainPopUps popUps;
  std::string answer;
  popUps.ShowPopUp("Would you like to overwrite local data with your Cloud Save? ",
                   {{"Overwrite", [&] { answer = "overwrite"; }}, {"Keep Local", [&] { answer = "keep"; }}});
  app.Step(2);
  EXPECT_TRUE(app.Screenshot(platform::testing::OutputDir() + "/zorv-popup.png"));
  // Buttons sit side by side under the text: the right one keeps the device copy.
  app.Tap({960 + 210, 540 - 170});
  app.Step(2);
  EXPECT_EQ(answer, "keep");
  EXPECT_EQ(popUps.OpenCount(), 0u);

  // This pop-up has an empty action and lies under the next one. Pressing button 0 must answer and
  // close only the newer, leaving this text on top.
  popUps.ShowPopUp("Data overwritten successfully!", {{"OK", {}}});
  popUps.ShowPopUp("second", {{"OK", [&] { answer = "second"; }}});
  EXPECT_EQ(popUps.TopText(), "second");
  EXPECT_TRUE(popUps.Press(0));
  EXPECT_EQ(answer, "second");
  EXPECT_EQ(popUps.TopText(), "Data overwritten successfully!");
}

}  // namespace
