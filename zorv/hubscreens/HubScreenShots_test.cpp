// The trophy room, the camp and a quest at 1920x1080 in every language, and the chest row and the
// dummy once, for a person to look at; each picture must be written and hold more than a flat fill.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ScreenShotLanguages.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/hubscreens/CampMiniGame.h"
#include "zorv/hubscreens/GuessMiniGame.h"
#include "zorv/hubscreens/HubFixture.h"
#include "zorv/hubscreens/QuestMiniGame.h"
#include "zorv/hubscreens/TapTapMiniGame.h"
#include "zorv/screens/ZorvNotifications.h"

using namespace platform;

namespace {

using platform::testing::DistinctColours;

// An earlier picture of the same name is removed first, so the checks cannot pass on a stale file.
// The colours are counted only after one more step of the app, and nine distinct ones are the
// least that counts as more than a flat fill.
void Shoot(HubArea& area, const std::string& name) {
  const std::string path = platform::testing::OutputDir() + "/" + name + ".png";
  std::remove(path.c_str());
  EXPECT_TRUE(area.app->Screenshot(path)) << path;
  area.app->Step();
  EXPECT_GT(DistinctColours(path), 8u) << path;
}

// Each block makes its own HubArea, so no screen inherits the run or language of the one before.
// The language is set before the screen is entered, because the builders read captions from
// GameStringPool while they build.
TEST(HubScreenShots, TrophyRoomCampAndQuestInEveryLanguage) {
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    SCOPED_TRACE(l.name);
    {
      HubArea area({.width = 1920, .height = 1080});
      area.option->SetLanguage(l.type);
      auto& run = *ZorvGameManager::GameData;
      run.GameRecords = std::make_shared<ZorvRecords>();
      // 3725 s is one hour, two minutes and five seconds, so the clock shows a figure in each
      // place: 1:02:05.
      run.GameRecords->TotalTimePlayed = 3725;
      ZorvGameManager::GoToTrophyRoom();
      area.app->Step(6);
      ASSERT_EQ(MiniGameManager::MiniGame()->Type(), MiniGameType::TrophyRoom);
      Shoot(area, std::string("zorv-trophy-room-") + l.name);
    }
    {
      HubArea area({.width = 1920, .height = 1080});
      area.option->SetLanguage(l.type);
      ASSERT_NE(area.Enter<MiniGame_Sleep>(NodeType::Fire), nullptr);
      // The return button stays hidden for the first 0.7 s, so at 0.9 s it is in the picture.
      area.app->StepSeconds(0.9f);
      Shoot(area, std::string("zorv-camp-") + l.name);
    }
    {
      HubArea area({.width = 1920, .height = 1080});
      area.option->SetLanguage(l.type);
      ASSERT_NE(area.Enter<ZorvQuestMiniGame>(NodeType::Quest), nullptr);
      auto* ui = dynamic_cast<ZorvQuestMiniGameUI*>(MiniGameManager::MiniGameUI());
      ASSERT_NE(ui, nullptr);
      // The longest event, so the box is seen at its fullest.
      ui->Quest = ZorvQuestData::Make(0, 0);
      // The event was swapped by hand, so its text has to be loaded again.
      ui->LoadDescription();
      area.app->Step(2);
      Shoot(area, std::string("zorv-quest-") + l.name);
      ui->Quest = ZorvQuestData::Make(2, 1);
      ui->LoadDescription();
      ui->OnOptionAPressed();
      // Succeeded gets a value on a loss as well as on a win, so the wait ends whatever the die
      // shows.
      area.app->StepUntil([&] { return ui->Succeeded.has_value(); }, 120);
      Shoot(area, std::string("zorv-quest-rolled-") + l.name);
    }
  }
  // Open, showing the named items, in every language.
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    HubArea area({.width = 1920, .height = 1080});
    area.option->SetLanguage(l.type);
    ASSERT_NE(area.Enter<Guess_MiniGame>(NodeType::Chest), nullptr);
    // 1.5 s lies past OpenDelay (1 s) and well short of SwapStartDelay (3.5 s).
    area.app->StepSeconds(1.5f);
    Shoot(area, std::string("zorv-chest-guess-") + l.name);
  }
  {
    // The level-up window while its dice replay.
    HubArea area({.width = 1920, .height = 1080});
    RegisterZorvNotificationTemplates();
    // Faces count from zero, so these two read 2 and 3 and the sum is 5.
    ZorvGameManager::GameData->DiceRollStatpoints = std::vector<DiceData>{{3, 1}, {3, 2}};
    area.app->BuildScene([&](Scene&) {
      Canvas* canvas = DefaultControls::CreateCanvas("Notifications", 10);
      Templates::Instantiate(ZorvNotificationLayer::LevelUpTemplate, canvas->Object())->SetActive(true);
    }, "LevelUp");
    area.app->StepSeconds(1.2f);
    Shoot(area, "zorv-level-up-dice");
  }
  HubArea dummy({.width = 1920, .height = 1080});
  auto* tap = dummy.Enter<MiniGame_TapTap>(NodeType::Dummy);
  ASSERT_NE(tap, nullptr);
  // Taps count only from GO! at 3.15 s; the 1.2 s after them still falls within the six seconds of
  // play.
  dummy.app->StepSeconds(3.3f);
  for (int i = 0; i < 7; ++i) tap->OnPointerDown(tap->_headCollider->Bounds().Center());
  dummy.app->StepSeconds(1.2f);
  Shoot(dummy, "zorv-tap-tap");
}

}  // namespace
