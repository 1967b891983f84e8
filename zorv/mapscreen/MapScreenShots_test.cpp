// The map screen of the first and the third chapter at 1920x1080 in every language, for a person to
// look at; each picture must be written and hold more than a flat background.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ScreenShotLanguages.h"
#include "zorv/mapscreen/MapFixture.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

namespace {

using platform::testing::DistinctColours;

// The HUD is hung under the object named MainCanvas, so the area has to be built before this is
// called.
void AddHud(MapArea& area) {
  area.app->BuildScene([&](Scene&) { CreateZorvHud(SceneObject::Find("MainCanvas")); }, "Hud");
  area.app->Step();
}

TEST(MapScreenShots, FirstAndThirdChapterInEveryLanguage) {
  const std::string dir = platform::testing::OutputDir();
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    for (int chapter : {0, 2}) {
      SCOPED_TRACE(std::string(l.name) + " chapter " + std::to_string(chapter));
      MapArea area;
      AddHud(area);
      area.option->SetLanguage(l.type);
      // The chapter must be set before the map opens, because loading picks the map by StoryId. It
      // counts from zero, so 2 is the third chapter and gives a picture named zorv-map-chapter3.
      ZorvGameManager::GameData->StoryId = chapter;
      ASSERT_TRUE(area.OpenMap());
      // A buff and a passive on the effect panel.
      ZorvGameManager::LoadEffects();
      ZorvGameManager::LoadSpells();
      auto& run = *ZorvGameManager::GameData;
      run.SpellBook = std::vector<ZorvSpellData>(1);
      (*run.SpellBook)[0].SpellName = ZorvSpellName::Strenghten;
      (*run.SpellBook)[0].slotId = 0;
      ZorvGameManager::AddBuff(ZorvEffectInformation{MiniGameEffectType::Buff_Armor, {}, 5, 0});
      // The spell book above was written straight into the run, so the display is asked to catch
      // up before the picture is taken.
      ZorvStats::RefreshAll();
      area.app->Step(3);
      const std::string path = dir + "/zorv-map-chapter" + std::to_string(chapter + 1) + "-" + l.name + ".png";
      // The old picture is deleted first, so a failed screenshot cannot pass on a file left by an
      // earlier run.
      std::remove(path.c_str());
      EXPECT_TRUE(area.app->Screenshot(path));
      area.app->Step();
      EXPECT_GT(DistinctColours(path), 16u) << path;
    }
  }
}

TEST(MapScreenShots, TheDisplayOverAFightInEveryLanguage) {
  const std::string dir = platform::testing::OutputDir();
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    SCOPED_TRACE(l.name);
    MapArea area;
    AddHud(area);
    area.option->SetLanguage(l.type);
    auto& run = *ZorvGameManager::GameData;
    run.Gold = 1234;
    run.Gems = 5;
    ZorvGameManager::LoadItems();
    // The first item is put in slot 0, while the second keeps the slot id it was constructed with.
    run.Inventory = std::vector<ZorvItemData>(2);
    (*run.Inventory)[0].Name = ZorvItemName::Artif_Elven_Shield;
    (*run.Inventory)[0].ItemSlotId = 0;
    (*run.Inventory)[1].Name = ZorvItemName::Potion_Red;
    MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
    area.app->Step(3);
    ZorvStats::RefreshAll();
    ASSERT_TRUE(ZorvStats::Instance()->Object()->ActiveSelf());
    // A blow taken: the HP bar runs down.
    if (auto* p = ZorvGameManager::GetPlayerData()) p->AddAttribute(ZorvAttribute::HP, -0.4f * static_cast<float>(p->HPMax()), false);
    ZorvStats::RefreshBars(true);
    // Game time has to pass between the blow and the picture for the bars to move. With an HPMax
    // of 100 the blow takes 40, and the picture shows the bars 0.3 seconds later.
    area.app->StepSeconds(0.3f);
    const std::string path = dir + "/zorv-hud-fight-" + l.name + ".png";
    std::remove(path.c_str());
    EXPECT_TRUE(area.app->Screenshot(path));
    area.app->Step();
    EXPECT_GT(DistinctColours(path), 8u) << path;
  }
}

}  // namespace
