// The rooms beside the run, reached from the title through input alone: the trophy room and the
// gallery and back, the hub, and from the hub both ad screens, each showing the ad service's card
// before the game goes on to the hub screen the router picks. And the language switched on the
// options window over the hub and over the map: what stays on the screen speaks the new language.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/RunPlayer.h"
#include "app/ScreenTour.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/core/World.h"
#include "platform/serviceui/AdPlaceholder.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/hubscreens/HubText.h"
#include "zorv/mapscreen/NodeMapMinigame.h"

namespace {

using T = MiniGameType;
constexpr int kMinute = 60 * 60;

bool AdCardShown() {
  for (platform::Scene* scene : platform::World::Get().Scenes())
    for (platform::SceneObject* root : scene->RootObjects())
      if (root->ActiveInHierarchy() && root->GetComponentInChildren<platform::AdPlaceholder>(false)) return true;
  return false;
}

struct Roads : ::testing::Test {
  ScreenTour tour{960, 540};
  RunPlayer player{tour};

  void SetUp() override {
    ASSERT_TRUE(tour.StartGame());
    // A first start plays its story screens before the title.
    ASSERT_TRUE(player.PlayUntil([] { return RunPlayer::Screen() == T::TapScreen; }, 3 * kMinute)) << RunPlayer::Describe();
    player.StepSeconds(0.5f);
  }

  // Taps a button by name once it shows, then waits for the screen it leads to.
  void Go(const std::string& button, T to) {
    ASSERT_TRUE(player.WaitUntil([&] { return RunPlayer::FindButton(button) != nullptr; }, 300))
        << "no " << button << ": " << RunPlayer::Describe();
    ASSERT_TRUE(player.TapButtonNamed(button));
    ASSERT_TRUE(player.WaitForScreen(to, 300)) << button << " did not lead to " << EnumToString(to) << ": " << RunPlayer::Describe();
    // The dimmer uncovers the new screen before it takes a tap.
    if (to != T::AdScreenInterstitial && to != T::AdScreenReward) player.StepSeconds(1.0f);
  }

  // An ad screen shows the ad card, then goes on by itself to a hub screen.
  void AdThenHub(T ad) {
    ASSERT_TRUE(player.WaitUntil(AdCardShown, 120)) << EnumToString(ad) << " showed no ad";
    ASSERT_TRUE(player.WaitUntil([] { return RunPlayer::Screen() == T::Avatar || RunPlayer::Screen() == T::NodeMap; }, 300))
        << EnumToString(ad) << " did not go on: " << RunPlayer::Describe();
    EXPECT_FALSE(AdCardShown());
  }
};

TEST_F(Roads, FromTheTitleToTheTrophyRoomTheGalleryTheHubAndBothAdScreens) {
  ASSERT_NO_FATAL_FAILURE(Go("TrophyRoomButton", T::TrophyRoom));
  ASSERT_NO_FATAL_FAILURE(Go("ReturnButton", T::TapScreen));
  ASSERT_NO_FATAL_FAILURE(Go("GalleryButton", T::CutsceneScreen));
  ASSERT_NO_FATAL_FAILURE(Go("Return", T::TapScreen));

  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));
  ASSERT_NO_FATAL_FAILURE(Go("WatchAdButton", T::AdScreenReward));
  ASSERT_NO_FATAL_FAILURE(AdThenHub(T::AdScreenReward));

  // The avatar screen's own way back leads to the title again.
  player.StepSeconds(1.0f);
  player.Key(platform::KeyCode::Escape);
  ASSERT_TRUE(player.WaitForScreen(T::TapScreen, 300)) << RunPlayer::Describe();
  player.StepSeconds(1.0f);
  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));
  // The hub's way on passes an ad break.
  ASSERT_NO_FATAL_FAILURE(Go("PlayButton", T::AdScreenInterstitial));
  ASSERT_NO_FATAL_FAILURE(AdThenHub(T::AdScreenInterstitial));
}

TEST_F(Roads, TheHubsRoomsLeadBackToTheTitle) {
  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));
  ASSERT_NO_FATAL_FAILURE(Go("TrophyRoomButton", T::TrophyRoom));
  ASSERT_NO_FATAL_FAILURE(Go("ReturnButton", T::TapScreen));
  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));
  ASSERT_NO_FATAL_FAILURE(Go("GalleryButton", T::CutsceneScreen));
  ASSERT_NO_FATAL_FAILURE(Go("Return", T::TapScreen));
}

// A text as the table file holds it for a language ("ENG", "POR", "RUS"), read apart from the game.
std::string TableText(const std::string& table, const std::string& key, const std::string& code) {
  std::optional<std::string> text = platform::Resources::LoadText(table);
  if (!text) return "<no " + table + ">";
  std::optional<GameStrings> read = RecordSerializer::Deserialize<GameStrings>(*text);
  const GameStringSet* set = read ? read->GameStringSets.Find(key) : nullptr;
  const std::string* found = set ? set->Strings.Find(code) : nullptr;
  return found ? *found : "<no " + key + " in " + code + ">";
}
std::string Interface(const std::string& key, const std::string& code) {
  return TableText(std::string("Setup/") + GameStringPool::FILENAME_STRINGS, key, code);
}
std::string Hub(const std::string& key, const std::string& code) { return TableText(HubText::TextsPath, key, code); }

// The caption of a shown button, also while a window lies over it.
std::string CaptionOf(const std::string& button) {
  for (platform::Scene* scene : platform::World::Get().Scenes())
    for (platform::SceneObject* root : scene->RootObjects())
      for (platform::Button* b : root->GetComponentsInChildren<platform::Button>(false))
        if (b->Object()->Name() == button)
          if (auto* label = b->Object()->GetComponentInChildren<platform::Label>(false)) return label->Text();
  return "<no " + button + ">";
}

// Every label the player can see now.
std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (platform::Scene* scene : platform::World::Get().Scenes())
    for (platform::SceneObject* root : scene->RootObjects())
      if (root->ActiveInHierarchy())
        for (platform::Label* label : root->GetComponentsInChildren<platform::Label>(false))
          if (label->Enabled() && !label->Text().empty()) texts.push_back(label->Text());
  return texts;
}

bool Shows(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct LanguageRoads : Roads {
  // Opens the options window by its button, steps the language forward once and closes nothing.
  void StepLanguageOnOptions(const std::string& optionsButton, LanguageType expected) {
    ASSERT_TRUE(player.TapButtonNamed(optionsButton)) << RunPlayer::Describe();
    ASSERT_TRUE(player.WaitUntil([] { return RunPlayer::FindButton("LanguageRight") != nullptr; }, 300))
        << "no options window: " << RunPlayer::Describe();
    player.StepSeconds(0.5f);
    ASSERT_TRUE(player.TapButtonNamed("LanguageRight"));
    player.Step(2);
    ASSERT_EQ(Option::Instance()->Language(), expected);
  }
  void CloseOptions() {
    ASSERT_TRUE(player.TapButtonNamed("Close"));
    ASSERT_TRUE(player.WaitUntil([] { return RunPlayer::FindButton("LanguageRight") == nullptr; }, 300));
    player.StepSeconds(0.5f);
  }
};

TEST_F(LanguageRoads, TheLanguageSwitchedOverTheHubAndTheMapRelabelsWhatStaysOnTheScreen) {
  ASSERT_EQ(Option::Instance()->Language(), LanguageType::English);
  ASSERT_NO_FATAL_FAILURE(Go("HubButton", T::Lobby));

  // Over the hub, English to Portuguese: the hub's own table and the interface table both follow.
  ASSERT_NO_FATAL_FAILURE(StepLanguageOnOptions("OptionsButton", LanguageType::Portuguese));
  {
    const std::vector<std::string> shown = VisibleTexts();
    EXPECT_TRUE(Shows(shown, Interface("OPTION", "POR"))) << "the options title";
    EXPECT_TRUE(Shows(shown, Interface("LANGUAGE", "POR") + ": " + Interface("PORTUGUESE", "POR")));
    EXPECT_TRUE(Shows(shown, Hub("HUB_TITLE", "POR"))) << "the hub's title";
    EXPECT_EQ(CaptionOf("PlayButton"), Hub("HUB_PLAY", "POR"));
    EXPECT_EQ(CaptionOf("TrophyRoomButton"), Hub("HUB_TROPHIES", "POR"));
    EXPECT_EQ(CaptionOf("OptionsButton"), Interface("OPTION", "POR"));
    EXPECT_FALSE(Shows(shown, Hub("HUB_PLAY", "ENG")));
    EXPECT_TRUE(tour.Screenshot(platform::testing::OutputDir() + "/zorv-road-hub-portuguese.png"));
  }
  ASSERT_NO_FATAL_FAILURE(CloseOptions());

  // On to the map (past the ad break and, on a first run, the character screen).
  ASSERT_NO_FATAL_FAILURE(Go("PlayButton", T::AdScreenInterstitial));
  ASSERT_TRUE(player.WaitUntil([] { return RunPlayer::Screen() == T::Avatar || RunPlayer::Screen() == T::NodeMap; }, 300))
      << RunPlayer::Describe();
  player.StepSeconds(1.0f);
  if (RunPlayer::Screen() == T::Avatar) {
    EXPECT_EQ(CaptionOf("Map"), Interface("ZORV_AVATAR_TO_MAP", "POR")) << "the screen made after the switch";
    ASSERT_NO_FATAL_FAILURE(Go("Map", T::NodeMap));
  }
  NodeMapLegendSlot* shop = nullptr;
  for (platform::Scene* scene : platform::World::Get().Scenes())
    for (platform::SceneObject* root : scene->RootObjects())
      for (NodeMapLegendSlot* slot : root->GetComponentsInChildren<NodeMapLegendSlot>(false))
        if (slot->NodeType == ::NodeType::Shop) shop = slot;
  ASSERT_NE(shop, nullptr) << "the map's legend names the shop";
  ASSERT_TRUE(shop->_text);

  // Over the map, Portuguese to Russian. The legend's shop and the interface's shop share their
  // English text and differ in Russian: the legend reads its own key's.
  ASSERT_NE(Interface("ZORV_LEGEND_SHOP", "RUS"), Interface("SHOP", "RUS"));
  ASSERT_EQ(Interface("ZORV_LEGEND_SHOP", "ENG"), Interface("SHOP", "ENG"));
  ASSERT_NO_FATAL_FAILURE(StepLanguageOnOptions("Options", LanguageType::Russian));
  const std::vector<std::string> shown = VisibleTexts();
  EXPECT_EQ(shop->_text->Text(), Interface("ZORV_LEGEND_SHOP", "RUS"));
  EXPECT_EQ(CaptionOf("Options"), Interface("OPTION", "RUS"));
  EXPECT_EQ(CaptionOf("Inventory"), Interface("ZORV_INVENTORY", "RUS"));
  EXPECT_TRUE(Shows(shown, Interface("LANGUAGE", "RUS") + ": " + Interface("RUSSIAN", "RUS")));
  // Nothing shown still reads a Portuguese or English text of the table that Russian has its own for.
  std::optional<platform::Dictionary<std::string, GameStringSet>> sets = GameStringPool::LoadStrings();
  ASSERT_TRUE(sets.has_value());
  std::vector<std::string> stale;
  for (const std::string& text : shown)
    for (const auto& [name, set] : *sets) {
      const std::string* ru = set.Strings.Find("RUS");
      for (const char* code : {"ENG", "POR"})
        if (const std::string* old = set.Strings.Find(code); old && ru && !old->empty() && *old != *ru && *old == text)
          stale.push_back(fmt::format("\"{}\" ({} of {})", text, code, name));
    }
  EXPECT_TRUE(stale.empty()) << fmt::format("{}", fmt::join(stale, ", "));
  EXPECT_TRUE(tour.Screenshot(platform::testing::OutputDir() + "/zorv-road-options-russian.png"));
  ASSERT_NO_FATAL_FAILURE(CloseOptions());
  EXPECT_EQ(shop->_text->Text(), Interface("ZORV_LEGEND_SHOP", "RUS"));
  EXPECT_TRUE(tour.Screenshot(platform::testing::OutputDir() + "/zorv-road-map-russian.png"));
}

}  // namespace
