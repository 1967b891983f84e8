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

// The words of three Latin letters or more of a text, lower-cased, its tags left out.
std::vector<std::string> LatinWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (word.size() >= 3) words.push_back(word);
    word.clear();
  };
  for (char c : RichText::Strip(text)) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else flush();
  }
  flush();
  return words;
}

// The words of the arena's text tables: what the English texts use, and what each language's own
// texts use. A text table is any map of language codes in a file of "Setup/", texts held inside a
// text (the title data's tables) included.
struct TableWords {
  std::set<std::string> english;
  std::map<std::string, std::set<std::string>> own;

  static const TableWords& Get() {
    static const TableWords words = [] {
      TableWords w;
      for (const std::string& name : Resources::ListFolder("Setup", ".json"))
        if (std::optional<std::string> text = Resources::LoadText("Setup/" + name))
          w.Read(nlohmann::json::parse(*text, nullptr, false));
      return w;
    }();
    return words;
  }

  void Read(const nlohmann::json& node) {
    if (node.is_string()) {
      const std::string& text = node.get_ref<const std::string&>();
      if (!text.empty() && (text.front() == '{' || text.front() == '['))
        if (nlohmann::json inner = nlohmann::json::parse(text, nullptr, false); !inner.is_discarded()) Read(inner);
      return;
    }
    if (node.is_array()) {
      for (const nlohmann::json& item : node) Read(item);
      return;
    }
    if (!node.is_object()) return;
    if (node.contains("ENG") && node["ENG"].is_string()) {
      for (std::string& word : LatinWords(node["ENG"].get<std::string>())) english.insert(std::move(word));
      for (const auto& [code, value] : node.items())
        if (code != "ENG" && value.is_string())
          for (std::string& word : LatinWords(value.get<std::string>())) own[code].insert(std::move(word));
      return;
    }
    for (const auto& [key, value] : node.items()) Read(value);
  }
};

// Names of people and places a screen writes as they are in every language: the fighters' names of
// the name list, and the game's own name.
const std::set<std::string>& NamesOfPeopleAndPlaces() {
  static const std::set<std::string> names = [] {
    std::set<std::string> all{"zorv"};
    std::istringstream list(Resources::LoadText("Setup/Varrin_Names/male_names").value_or(""));
    for (std::string name; list >> name;)
      for (std::string& word : LatinWords(name)) all.insert(std::move(word));
    return all;
  }();
  return names;
}

// Screens of a developer run only (the authoring tool, the battle harness, the camera recorder):
// they speak the developer's English.
bool DevelopersScreen(const std::string& stop) {
  return stop.starts_with("authoring-") || stop.starts_with("developer-") || stop == "world-camera-recorder";
}

// What the tour's sample screens show as players wrote it (lobby and fighter names, chat lines),
// the mock menu behind the pop-ups, and the credits' names of people and studios.
constexpr const char* kWrittenByPlayers[] = {"<link=y>Den of the Bold</link>", "Only mages", "Tanya joined the chat.",
                                             "Ready when you are", "Asked to be friends", "<size=200>Big</size>", "<link=x>",
                                             "Arena9", "ARENA"};
constexpr const char* kCredits[] = {"The Brightkiln testers", "Everyone who played the early builds"};
// The server monitor is an administrator's screen: it names modes, chapters and states as the server does.
constexpr const char* kMonitorNames[] = {"Normal1v1", "Normal2v2", "Chapter_1", "PlayerTurn"};

std::string WithoutAllowed(std::string text) {
  auto drop = [&text](const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  };
  for (const char* part : kWrittenByPlayers) drop(part);
  for (const char* part : kCredits) drop(part);
  for (const char* part : kMonitorNames) drop(part);
  return text;
}

// The shown texts (screen labels and texts written in the world) holding an English word of the
// text tables that the language's own texts never use, as "path: text (words)".
std::vector<std::string> EnglishWordsShown(LanguageType language) {
  const TableWords& tables = TableWords::Get();
  const std::string code = LanguageInfo::GetLanguageCode(language);
  const std::set<std::string> none;
  const auto own = tables.own.find(code);
  const std::set<std::string>& ownWords = own == tables.own.end() ? none : own->second;
  std::vector<std::string> found;
  auto check = [&](const SceneObject* o, const std::string& text) {
    std::vector<std::string> english;
    std::string plain = RichText::Strip(text);
    for (const std::string& word : LatinWords(WithoutAllowed(plain)))
      if (tables.english.contains(word) && !ownWords.contains(word) && !NamesOfPeopleAndPlaces().contains(word))
        english.push_back(word);
    if (english.empty()) return;
    std::replace(plain.begin(), plain.end(), '\n', '|');
    found.push_back(fmt::format("{}: \"{}\" ({})", ScreenTour::PathOf(o), plain, fmt::join(english, " ")));
  };
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects()) {
      if (!root->ActiveInHierarchy()) continue;
      for (Label* label : root->GetComponentsInChildren<Label>(false))
        if (label->Enabled() && !label->Text().empty() && label->GetColor().a > 0.01f) check(label->Object(), label->Text());
      for (WorldText* text : root->GetComponentsInChildren<WorldText>(false))
        if (text->Enabled() && !text->Text().empty() && text->GetColor().a > 0.01f) check(text->Object(), text->Text());
    }
  return found;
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
