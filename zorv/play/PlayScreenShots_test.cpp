// The end screen after a won screen and the game-over screen at 1920x1080 in every language, for a
// person to look at; each picture must be written and hold more than a flat background.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ScreenShotLanguages.h"
#include "zorv/play/PlayFixture.h"

using namespace platform;

namespace {

// Distinct colours of the picture, and of its top third (where both screens put their title).
std::pair<size_t, size_t> Colours(const std::string& path) {
  return {platform::testing::DistinctColours(path), platform::testing::DistinctColours(path, 1.0f / 3)};
}

TEST(PlayScreenShots, EndScreenAndGameOverInEveryLanguage) {
  const std::string dir = platform::testing::OutputDir();
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    SCOPED_TRACE(l.name);
    PlayArea area({.width = 1920, .height = 1080});
    area.option->SetLanguage(l.type);
    ZorvGameManager::LoadItems();
    auto& run = *ZorvGameManager::GameData;
    run.Loot = std::make_shared<ZorvLoot>();
    run.Loot->Items = std::vector<ZorvItemData>(3);
    (*run.Loot->Items)[0].Name = ZorvItemName::Potion_Red;
    (*run.Loot->Items)[1].Name = ZorvItemName::Bomb;
    (*run.Loot->Items)[2].Name = ZorvItemName::Artif_Elven_Shield;

    // A won stand-in screen; its results and the loot count up on the end screen.
    MiniGameManager::GoToMiniGame(MiniGameType::TapTap, false);
    area.app->Step(2);
    auto* screen = dynamic_cast<StandInMiniGame*>(MiniGameManager::MiniGame());
    ASSERT_NE(screen, nullptr);
    // A second result besides the screen's own gold, so the rows show both kinds of label.
    screen->Done();
    ZorvGameManager::GameData->EndGameData->push_back({ZorvAttribute::ExpTotal, 3});
    MiniGame_EndScreen* end = MiniGame_EndScreen::Instance();
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(area.app->StepUntil([&] { return end->ReturnShown(); }, 600));
    area.app->Step(3);
    const std::string endPath = dir + "/zorv-end-screen-" + l.name + ".png";
    std::remove(endPath.c_str());
    EXPECT_TRUE(area.app->Screenshot(endPath));
    area.app->Step();
    auto [endAll, endTop] = Colours(endPath);
    EXPECT_GT(endAll, 8u) << endPath;
    EXPECT_GT(endTop, 2u) << "the title shows: " << endPath;

    // The game-over screen after the run has ended.
    end->OnReturnButtonPressed();
    run.IsGameOver = true;
    run.EndGameScore = 1340;
    run.EndGameGold = 212;
    run.EndGameLevel = 7;
    MiniGameManager::GoToMiniGame(MiniGameType::GameOver, false);
    area.app->Step(4);
    ASSERT_EQ(MiniGameManager::MiniGame()->Type(), MiniGameType::GameOver);
    const std::string overPath = dir + "/zorv-game-over-" + l.name + ".png";
    std::remove(overPath.c_str());
    EXPECT_TRUE(area.app->Screenshot(overPath));
    area.app->Step();
    auto [overAll, overTop] = Colours(overPath);
    EXPECT_GT(overAll, 8u) << overPath;
    EXPECT_GT(overTop, 2u) << "the title shows: " << overPath;
  }
}

}  // namespace
