// The game-over reveal: its lines follow one another with the run's end values, the counters of
// the heads-up display come with the gold line, and the way back leads to the title.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "foundation/ScreenShotLanguages.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/mapscreen/GameOverReveal.h"
#include "zorv/mapscreen/MapFixture.h"
#include "zorv/mapscreen/ZorvWidgets.h"

using namespace platform;
using RollType = ZorvTextValueRoll::ZorvTextValueRollType;

namespace {

// A map area with the game-over template registered and the heads-up display built. The template
// has to be in place before Open starts the overlay, and the display gives the gold line counters
// to bring up.
struct OverArea : MapArea {
  ZorvStats* stats = nullptr;
  OverArea() {
    RegisterGameOverScreen();
    app->BuildScene([&](Scene&) { stats = CreateZorvHud(SceneObject::Find("MainCanvas")); }, "Hud");
    app->Step();
  }
  // The end values are written into the run before the overlay opens, since the screen copies them
  // as it starts. The gems are a fixed 9, so the gem line is hidden although there is something to
  // show. The result is null if another screen is open, so the callers assert on it.
  UI_GameOver* Open(int32_t score, int32_t gold, float rate, int32_t hits) {
    auto& run = *ZorvGameManager::GameData;
    run.IsGameOver = true;
    run.EndGameScore = score;
    run.EndGameGold = gold;
    run.EndGameGem = 9;
    run.EndHitRate = rate;
    run.EndGameHits = hits;
    MiniGameManager::GoToMiniGame(MiniGameType::GameOver, false);
    app->Step();
    return dynamic_cast<UI_GameOver*>(MiniGameUI::Instance());
  }
  static SceneObject* Line(UI_GameOver* ui, size_t i) { return ui->_objectsToShow.at(i).Get(); }
  // The tests ask for rolls while the lines are still hidden, so the search is told to take in
  // inactive objects.
  static ZorvTextValueRoll* Roll(UI_GameOver* ui, size_t i) {
    return Line(ui, i)->GetComponentInChildren<ZorvTextValueRoll>(true);
  }
};

TEST(UI_GameOver, RevealsTheLinesInOrderWithTheRunsEndValues) {
  OverArea area;
  UI_GameOver* ui = area.Open(1340, 212, 61.25f, 7);
  ASSERT_NE(ui, nullptr);
  ASSERT_EQ(ui->_objectsToShow.size(), 6u);
  EXPECT_EQ(ui->score, 1340);
  EXPECT_EQ(ui->gold, 212);
  EXPECT_EQ(ui->gem, 9);
  EXPECT_FLOAT_EQ(ui->hitRate, 61.25f);
  EXPECT_EQ(ui->hitsReceived, 7);
  const RollType order[] = {RollType::Score, RollType::Gold, RollType::Gem, RollType::HitRate, RollType::Hits_Received};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(OverArea::Roll(ui, i)->Type(), order[i]);
  EXPECT_EQ(OverArea::Roll(ui, 5), nullptr) << "the way back carries no roll";
  // All six lines start hidden, the button included, so the player cannot leave by it before the
  // reveal reaches it.
  for (size_t i = 0; i < 6; ++i) EXPECT_FALSE(OverArea::Line(ui, i)->ActiveSelf()) << i;

  // Nothing before 1.6 s; then the score rolls up and ends on its exact value.
  area.app->StepSeconds(1.5f);
  EXPECT_EQ(ui->index, -1);
  EXPECT_FALSE(OverArea::Line(ui, 0)->ActiveSelf());
  // 1.5 s and 0.15 s together pass the first delay of 1.6 s, but the score is still counting, so
  // the second line stays hidden.
  area.app->StepSeconds(0.15f);
  EXPECT_EQ(ui->index, 0);
  EXPECT_TRUE(OverArea::Line(ui, 0)->ActiveSelf());
  EXPECT_FALSE(OverArea::Line(ui, 1)->ActiveSelf());
  EXPECT_FALSE(area.stats->Object()->ActiveSelf()) << "the display waits for the gold line";

  // The wait is on the index, not on a time, because the length of a roll is not fixed here. The
  // index reaches 1 only through the score's callback, so the score must have ended on its exact
  // value by then.
  ASSERT_TRUE(area.app->StepUntil([&] { return ui->index >= 1; }, 200));
  EXPECT_EQ(OverArea::Roll(ui, 0)->CurrentValue(), 1340);
  // The gold line brings the counters (without the bars) and clears the run's end values.
  EXPECT_TRUE(area.stats->Object()->ActiveSelf());
  EXPECT_FALSE(area.stats->_main->ActiveSelf());
  EXPECT_EQ(ZorvGameManager::GameData->EndGameScore, 0);
  EXPECT_EQ(ZorvGameManager::GameData->EndGameGold, 0);
  // The run was reset when this line appeared, yet the roll still has to count to 212.
  EXPECT_EQ(ui->gold, 212) << "the screen keeps its own copy";

  // The gem line is index 2 and passes on its own, so the wait goes straight to the hit rate.
  ASSERT_TRUE(area.app->StepUntil([&] { return ui->index >= 3; }, 200));
  EXPECT_EQ(OverArea::Roll(ui, 1)->CurrentValue(), 212);
  EXPECT_FALSE(OverArea::Line(ui, 2)->ActiveSelf()) << "the gem line goes again at once";
  auto* rate = OverArea::Line(ui, 3)->GetComponent<Label>();
  ASSERT_NE(rate, nullptr);
  // 61.25 is exact in a float, so this really tests a half and shows it rounding up.
  EXPECT_EQ(rate->Text(), "<color=grey>Hit Rate: 61.3%</color>");
  EXPECT_EQ(ui->index, 3);

  // 0.1 s to each of the last lines; the reveal stops on the way back.
  area.app->StepSeconds(0.12f);
  // 0.12 s is more than one line delay of 0.1 s and less than two, so each of these steps reveals
  // exactly one line.
  EXPECT_EQ(ui->index, 4);
  EXPECT_EQ(OverArea::Line(ui, 4)->GetComponent<Label>()->Text(), "<color=grey>Hits Received: 7</color>");
  area.app->StepSeconds(0.12f);
  EXPECT_EQ(ui->index, 5);
  EXPECT_TRUE(OverArea::Line(ui, 5)->ActiveSelf());
  area.app->StepSeconds(1);
  // A full second without a step shows that nothing was scheduled after the button.
  EXPECT_EQ(ui->index, 5);

  // Past the last line nothing more happens.
  ui->ShowNext();
  ui->ShowNext();
  // The index goes on counting from 5 to 7, but with no line there the calls have no other effect.
  EXPECT_EQ(ui->index, 7);
}

TEST(UI_GameOver, ARevealOfZerosEndsAtOnceAndTheWayBackLeadsToTheTitle) {
  OverArea area;
  UI_GameOver* ui = area.Open(0, 0, 0, 0);
  ASSERT_NE(ui, nullptr);
  area.app->StepSeconds(1.7f);
  // Zero rolls take no time, so only the first delay and the two line delays count: 1.6 + 0.1 +
  // 0.1 = 1.8 s, within the 2.0 s stepped here.
  area.app->StepSeconds(0.3f);
  EXPECT_EQ(ui->index, 5) << "zero rolls end at once";
  EXPECT_EQ(OverArea::Roll(ui, 0)->CurrentValue(), 0);
  EXPECT_EQ(OverArea::Line(ui, 3)->GetComponent<Label>()->Text(), "<color=grey>Hit Rate: 0.0%</color>");
  auto* button = OverArea::Line(ui, 5)->GetComponentInChildren<Button>(true);
  ASSERT_NE(button, nullptr);
  // The click handler is called directly, so the test needs no pointer or screen position.
  button->onClick.Invoke();
  // The change of screen may take several frames, and the check for a current screen covers a
  // moment when there is none.
  ASSERT_TRUE(area.app->StepUntil(
      [] { return MiniGameManager::MiniGame() && MiniGameManager::MiniGame()->Type() == MiniGameType::TapScreen; },
      300));
}

TEST(UI_GameOver, LineTextsFillTheirNumberInEveryLanguage) {
  OverArea area;
  EXPECT_EQ(UI_GameOver::HitRateText(75), "<color=grey>Hit Rate: 75.0%</color>");
  EXPECT_EQ(UI_GameOver::HitRateText(std::numeric_limits<float>::quiet_NaN()), "<color=grey>Hit Rate: 0.0%</color>");
  EXPECT_EQ(UI_GameOver::HitsReceivedText(12), "<color=grey>Hits Received: 12</color>");
  // In the other languages only the number and a leftover placeholder are checked, so a
  // translation may change its wording freely. Searching for "{0" also finds a placeholder that
  // carries a format.
  for (LanguageType l : {LanguageType::Portuguese, LanguageType::Russian, LanguageType::Spanish}) {
    area.option->SetLanguage(l);
    const std::string rate = UI_GameOver::HitRateText(12.5f), hits = UI_GameOver::HitsReceivedText(3);
    EXPECT_NE(rate.find("12.5%"), std::string::npos) << rate;
    EXPECT_EQ(rate.find("{0"), std::string::npos) << rate;
    EXPECT_NE(hits.find(": 3<"), std::string::npos) << hits;
  }
}

// At 1920x1080 in every language once the reveal has ended, for a person to look at.
TEST(UI_GameOver, ScreenshotsInEveryLanguage) {
  const std::string dir = platform::testing::OutputDir();
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    SCOPED_TRACE(l.name);
    // A fresh area for each language, with the language set before the overlay opens, so the
    // screen is built in it from the start.
    OverArea area;
    area.option->SetLanguage(l.type);
    UI_GameOver* ui = area.Open(1340, 212, 61.25f, 7);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(area.app->StepUntil([&] { return ui->index >= 5; }, 900));
    area.app->Step(3);
    const std::string path = dir + "/zorv-game-over-reveal-" + l.name + ".png";
    // An old picture is removed first, so the checks below cannot pass on a file left by an
    // earlier run.
    std::remove(path.c_str());
    EXPECT_TRUE(area.app->Screenshot(path));
    // A blank or single-coloured picture has too few colours and fails; whether the layout is
    // right is left to the person looking.
    EXPECT_GT(platform::testing::DistinctColours(path), 8u) << path;
  }
}

}  // namespace
