#pragma once
// Test use only: a road's step looked at as a player would. Nothing interactive overlaps, no text
// leaves its box; with ROAD_SHOTS naming a folder, the step is kept there as a picture named by the
// test, the language, the screen's size and the step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/Option.h"
#include "platform/application/Application.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/testing/LayoutCheck.h"

namespace road_testing {

inline void LookAt(platform::testing::HeadlessApp& app, const std::string& step,
                   const platform::testing::LayoutOptions& options = {}) {
  // Drawn once: world-space texts take their screen scale when drawn.
  app.Step();
  app.StepDrawn();
  const std::string where = Option::CurrentLanguage() + " " + std::to_string(platform::Screen::Width()) + "x" +
                            std::to_string(platform::Screen::Height()) + " " + step;
  for (const std::string& fault : platform::testing::LayoutFaults(options)) ADD_FAILURE() << where << ": " << fault;
  if (const char* folder = std::getenv("ROAD_SHOTS"); folder && *folder) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    app.Screenshot(std::string(folder) + "/" + name + "-" + Option::CurrentLanguage() + "-" +
                   std::to_string(platform::Screen::Width()) + "-" + step + ".png");
  }
}

}  // namespace road_testing
