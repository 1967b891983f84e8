#include "app/ArenaScreenTour.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScreenTour.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/shell/EnglishWordsFixture.h"
#include "foundation/LanguageInfo.h"
#include "platform/base/Resources.h"
#include "platform/core/World.h"
#include "platform/render/RichText.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

using english_words::DevelopersScreen;
using english_words::EnglishWordsShown;

// The stops are dealt out to several cases a size and language, so that the cases run side by side
// and none runs long.
constexpr int kShares = 8;

struct TourCase {
  int width, height;
  LanguageType language;
  int share;
};

std::string CaseName(const ::testing::TestParamInfo<TourCase>& info) {
  return fmt::format("{}x{}_{}_{}", info.param.width, info.param.height, EnumToString(info.param.language), info.param.share);
}

std::vector<TourCase> AllCases() {
  std::vector<TourCase> cases;
  for (int width : {1920, 2400})
    for (LanguageType language : {LanguageType::English, LanguageType::Portuguese, LanguageType::Russian, LanguageType::Spanish})
      for (int share = 0; share < kShares; ++share) cases.push_back({width, 1080, language, share});
  return cases;
}

// What the tour finds wrong on the stop shown now.
std::vector<std::string> ProblemsOf(ArenaScreenTour& tour, const std::string& stop, LanguageType language = LanguageType::English) {
  std::vector<std::string> problems;
  // Russian and Spanish have their own word for every English one the tables use.
  if ((language == LanguageType::Russian || language == LanguageType::Spanish) && !DevelopersScreen(stop))
    for (const std::string& line : EnglishWordsShown(language)) problems.push_back(stop + ": English: " + line);
  for (const ScreenTour::Overflow& o : ScreenTour::Overflows())
    problems.push_back(fmt::format("{}: {}: \"{}\" is {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}", stop, o.path, o.text,
                                   o.textWidth, o.textHeight, o.boxWidth, o.boxHeight));
  for (const std::string& line : tour.OffScreenTexts()) problems.push_back(stop + ": off the screen: " + line);
  for (const std::string& line : tour.StandInPictures()) problems.push_back(stop + ": no picture: " + line);
  return problems;
}

class ArenaScreens_ : public ::testing::TestWithParam<TourCase> {};

// Every registered arena screen, from the started game on, comes up, keeps its texts in their
// boxes and on the screen, shows only real pictures and draws something.
TEST_P(ArenaScreens_, EveryScreenComesUpInsideTheScreenWithItsTextsAndPictures) {
  const TourCase c = GetParam();
  // Only the pictured frames are drawn: a stop's settling frames show nobody anything.
  ArenaScreenTour tour(c.width, c.height, 7, /*drawEveryFrame=*/false);
  ASSERT_TRUE(tour.StartGame());
  tour.SetLanguage(c.language);
  std::vector<std::string> problems;
  const std::vector<ArenaScreenTour::Stop> stops = ArenaScreenTour::Stops();
  for (size_t i = 0; i < stops.size(); ++i) {
    if (static_cast<int>(i % kShares) != c.share) continue;
    const ArenaScreenTour::Stop& stop = stops[i];
    if (!tour.Show(stop)) {
      problems.push_back(stop.name + ": did not come up");
      continue;
    }
    // One file per case: the cases run side by side.
    const std::string path = fmt::format("{}/arena-tour-{}-{}x{}-{}.png", platform::testing::OutputDir(), stop.name,
                                         c.width, c.height, EnumToString(c.language));
    ASSERT_TRUE(tour.Screenshot(path));
    EXPECT_GT(platform::testing::DistinctColours(path), 1u) << stop.name << " draws nothing";
    // Looked at on the pictured frame: a text in the world learns its scale as it is drawn.
    for (std::string& p : ProblemsOf(tour, stop.name, c.language)) problems.push_back(std::move(p));
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << fmt::format("{}", fmt::join(problems, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Tour, ArenaScreens_, ::testing::ValuesIn(AllCases()), CaseName);

// A feature's screen joins the tour by registering, and each check finds its fault on it.
TEST(ArenaScreenTour, ARegisteredScreenIsShownAndItsFaultsAreFound) {
  ArenaScreenTour tour(1920, 1080);
  ASSERT_TRUE(tour.StartGame());
  Templates::Register("Prefabs/TourTest/Faulty", [](SceneObject& root) {
    DefaultControls::CreateLabel(&root, "Long", "a text far too long for the small box it was given", 32, {60, 40});
    Label* away = DefaultControls::CreateLabel(&root, "Away", "off", 32, {100, 40});
    RectTransform::Get(away->Object())->SetAnchoredPosition({3000, 0});
    Image* image = DefaultControls::CreateImage(&root, "Picture", {100, 100});
    image->SetSprite(Sprite::Load("Sprites/NoSuchPicture"));
    // A text of the world its camera does not see is not drawn, so not off the screen either.
    Canvas* world = DefaultControls::CreateCanvas("WorldText", 5);
    world->SetRenderMode(RenderMode::WorldSpace);
    world->Object()->SetPosition({100000, 100000, 0});
    DefaultControls::CreateLabel(world->Object(), "FarAway", "far", 32, {100, 40});
  });
  ArenaScreens::Add({"hub", "tour-test", "Prefabs/TourTest/Faulty"});
  std::vector<ArenaScreenTour::Stop> stops = ArenaScreenTour::Stops();
  ASSERT_EQ(stops.front().name, "manager");
  ASSERT_EQ(stops.back().name, "tour-test");
  ASSERT_TRUE(tour.Show(stops.back()));
  const std::string all = fmt::format("{}", fmt::join(ProblemsOf(tour, "tour-test"), "\n"));
  EXPECT_NE(all.find("/Long: \"a text far too long"), std::string::npos) << all;
  EXPECT_NE(all.find("off the screen: "), std::string::npos) << all;
  EXPECT_NE(all.find("/Away: off"), std::string::npos) << all;
  EXPECT_NE(all.find("no picture: "), std::string::npos) << all;
  EXPECT_EQ(all.find("/FarAway"), std::string::npos) << all;
  // In Russian an English text of the tables is found; a fighter's name and the numbers are not.
  Templates::Register("Prefabs/TourTest/English", [](SceneObject& root) {
    DefaultControls::CreateLabel(&root, "Back", "Back to base", 32, {400, 40});
    DefaultControls::CreateLabel(&root, "Name", "Galormar 12", 32, {400, 40});
    SceneObject* sign = SceneObject::Create("Sign", &root);
    sign->AddComponent<WorldText>("<b>Forge</b>");
  });
  ArenaScreens::Add({"hub", "tour-test-english", "Prefabs/TourTest/English"});
  tour.SetLanguage(LanguageType::Russian);
  ASSERT_TRUE(tour.Show(ArenaScreenTour::Stops().back()));
  const std::string russian = fmt::format("{}", fmt::join(ProblemsOf(tour, "tour-test-english", LanguageType::Russian), "\n"));
  EXPECT_NE(russian.find("/Back: \"Back to base\" (back base)"), std::string::npos) << russian;
  EXPECT_NE(russian.find("/Sign: \"Forge\" (forge)"), std::string::npos) << russian;
  EXPECT_EQ(russian.find("Galormar"), std::string::npos) << russian;
  tour.SetLanguage(LanguageType::English);
  // The next stop takes the screen away again.
  ASSERT_TRUE(tour.Show(stops.front()));
  EXPECT_TRUE(ProblemsOf(tour, "manager").empty());
  EXPECT_FALSE(tour.Show({"missing", "Prefabs/TourTest/NoSuchTemplate"}));
}

}  // namespace
