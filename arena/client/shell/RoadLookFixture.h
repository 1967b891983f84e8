#pragma once
// Test use only: a road's step looked at as a player would, once the hub's camera has come to rest.
// Nothing interactive overlaps, no text leaves its box, no button lies over the base's boards where
// they show, and in Russian or Spanish no English word shows where the language has its own; with
// ROAD_SHOTS naming a folder, the step is kept there as a picture named by the test, the language,
// the screen's size and the step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "arena/client/shell/EnglishWordsFixture.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/cameras/CameraView.h"
#include "foundation/Option.h"
#include "platform/application/Application.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/testing/LayoutCheck.h"

namespace road_testing {

inline void LookAt(platform::testing::HeadlessApp& app, const std::string& step,
                   const platform::testing::LayoutOptions& options = {}) {
  // A screen that opened the hub's camera glides it to its place: the player reads the screen there.
  const auto resting = [] {
    CameraMediator* mediator = CameraMediator::Instance();
    CameraView* view = mediator ? mediator->View() : nullptr;
    return !view || !view->IsActiveAndEnabled() ||
           (view->State() != CameraView::CameraState::moving && view->ZoomState == CameraView::CameraZoomState::nothing);
  };
  EXPECT_TRUE(app.StepUntil(resting, 60 * 20)) << step << ": the hub's camera comes to rest";
  // Drawn once: world-space texts take their screen scale when drawn.
  app.Step();
  app.StepDrawn();
  const std::string where = Option::CurrentLanguage() + " " + std::to_string(platform::Screen::Width()) + "x" +
                            std::to_string(platform::Screen::Height()) + " " + step;
  // The boards carry the names of the base's buildings.
  platform::testing::LayoutOptions checked = options;
  checked.marks.push_back("Sign Board");
  for (const std::string& fault : platform::testing::LayoutFaults(checked)) ADD_FAILURE() << where << ": " << fault;
  // Russian and Spanish have their own word for every English one the tables use.
  if (Option* option = Option::Instance()) {
    const LanguageType language = option->Language();
    if (language == LanguageType::Russian || language == LanguageType::Spanish)
      for (const std::string& line : english_words::EnglishWordsShown(language)) ADD_FAILURE() << where << ": English: " << line;
  }
  if (const char* folder = std::getenv("ROAD_SHOTS"); folder && *folder) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    app.Screenshot(std::string(folder) + "/" + name + "-" + Option::CurrentLanguage() + "-" +
                   std::to_string(platform::Screen::Width()) + "-" + step + ".png");
  }
}

// A road played in English and in the two languages that differ most from it, each its own case:
// the language is chosen once the road's first screen is up, as a player would in the options.
template <class Road>
class InLanguage : public Road, public ::testing::WithParamInterface<LanguageType> {
 protected:
  void SetUp() override {
    Road::SetUp();
    if (this->HasFatalFailure()) return;
    ASSERT_NE(Option::Instance(), nullptr);
    Option::Instance()->SetLanguage(this->GetParam());
    this->app.Step(2);
  }
  static LanguageType Language() { return Option::Instance()->Language(); }
  static bool InEnglish() { return Language() == LanguageType::English; }
};

inline const auto kRoadLanguages = ::testing::Values(LanguageType::English, LanguageType::Russian, LanguageType::Spanish);
inline std::string LanguageCaseName(const ::testing::TestParamInfo<LanguageType>& info) {
  return std::string(EnumToString(info.param));
}

}  // namespace road_testing
