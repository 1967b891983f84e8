// Every picture and sound the Zorv game names resolves to a file it ships: the pictures of the
// catalogue's records, and everything the screens and windows load while each is shown.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "app/ScreenTour.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/records/ZorvCatalogue.h"

using namespace platform;

namespace {

TEST(GameAssets, EveryCatalogueRecordsPictureResolves) {
  ZorvCatalogue::LoadAll();
  ASSERT_GT(ZorvCatalogue::Items.size(), 0u);
  std::vector<std::string> missing;
  auto check = [&](const std::string& owner, const std::string& sprite) {
    if (sprite.empty() || !Resources::Find(sprite, {".png"})) missing.push_back(owner + " -> \"" + sprite + "\"");
  };
  for (const auto& [name, item] : ZorvCatalogue::Items) check("item " + EnumToString(name), item->_sprite);
  for (const auto& [name, spell] : ZorvCatalogue::Spells) check("spell " + EnumToString(name), spell->_sprite);
  for (const auto& [name, effect] : ZorvCatalogue::Effects) check("effect " + EnumToString(name), effect->_sprite);
  EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, "\n"));
  ZorvCatalogue::Clear();
}

// The screen dimmer's icon of every switch the router can make (screen kind by node kind).
TEST(GameAssets, EveryTransitionIconResolves) {
  std::set<std::string> missing;
  for (const auto& screen : EnumEntries(MiniGameType{}))
    for (const auto& node : EnumEntries(NodeType{})) {
      const std::string icon = MiniGameManager::TransitionIcon(screen.value, node.value);
      if (!icon.empty() && !Resources::Find("Sprites/Icons/" + icon, {".png"})) missing.insert(icon);
    }
  EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, ", "));
}

// The resources the loaders report as missing in the captured log, by kind, without repeats.
std::set<std::string> MissingIn(const std::string& log) {
  const char* markers[] = {"picture not found, using a placeholder: ", "sheet not found, using a placeholder: ",
                           "sound not found, using a generated tone: "};
  std::set<std::string> missing;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    for (const char* marker : markers)
      if (size_t at = line.find(marker); at != std::string::npos)
        missing.insert(std::string(marker).substr(0, std::string(marker).find(' ')) + " " + line.substr(at + std::strlen(marker)));
  return missing;
}

TEST(GameAssets, EveryScreenFindsItsPicturesAndSounds) {
  LogCapture capture;
  ScreenTour tour(1920, 1080);
  tour.settleSeconds = 0.3f;  // a screen loads what it shows when it starts
  ASSERT_TRUE(tour.StartGame());
  std::vector<std::string> notShown;
  for (const ScreenTour::Stop& stop : ScreenTour::Stops())
    if (!stop.show(tour)) notShown.push_back(stop.name);
  EXPECT_TRUE(notShown.empty()) << fmt::format("{}", fmt::join(notShown, ", "));
  const std::set<std::string> missing = MissingIn(capture.Text());
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing:\n" << fmt::format("{}", fmt::join(missing, "\n"));
}

}  // namespace
