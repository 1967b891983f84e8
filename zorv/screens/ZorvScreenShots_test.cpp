// The windows of the Zorv screens drawn at 1920x1080 in every language, for a person to look at;
// each picture must be written and hold more than the background.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "foundation/ScreenShotLanguages.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/screens/ZorvNotifications.h"
#include "zorv/screens/ZorvWindow.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

namespace {

// Builds one headless scene, then walks the same series of windows for each language. Windows are
// closed between pictures so that one does not show in the next. The run's data is not rebuilt
// between languages, so each pass has to set up or clear the data its windows show.
TEST(ZorvScreenShots, WindowsInEveryLanguage) {
  platform::testing::HeadlessApp app({.width = 1920, .height = 1080});
  // The template registry is shared by the whole process, so entries left by an earlier test are
  // dropped before this one registers its own.
  Templates::Clear();
  RegisterStandInScreens();
  RegisterZorvWindowTemplates();
  // The game state is static and is filled before the scene is built, so the components find a run
  // and a catalogue from their first step on.
  ZorvGameManager::GameStarted = true;
  ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
  ZorvGameManager::GameData->CreateNewGame();
  ZorvGameManager::LoadTrophies();
  ZorvCatalogue::LoadAll();
  Option* option = nullptr;
  SceneObject* canvas = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* settings = SceneObject::Create("Settings");
    option = settings->AddComponent<Option>();
    settings->AddComponent<GameStringPool>();
    SceneObject::Create("Updater")->AddComponent<Updater>();
    canvas = DefaultControls::CreateCanvas("MainCanvas")->Object();
    auto* tap = DefaultControls::CreatePanel(canvas, "TapScreen", {0, 0, 0, 0})->Object()->AddComponent<MiniGameTapScreen>();
    SceneObject::Create("ZorvWindowManager", canvas)->AddComponent<ZorvWindowManager>();
    auto* manager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
    // The tap screen is created before the manager, so the link can only be set here, once both
    // exist.
    tap->_miniGameManager = manager;
  });
  app.Step(2);
  const std::string dir = platform::testing::OutputDir();
  auto shoot = [&](const std::string& name) {
    // The window was opened just before this call; the steps let the scene process that before the
    // picture is taken.
    app.Step(3);
    const std::string path = dir + "/zorv-" + name + ".png";
    EXPECT_TRUE(app.Screenshot(path)) << path;
  };
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    // Adds the language to the message of a failure in this pass, which would otherwise not show
    // which round of the loop it came from.
    SCOPED_TRACE(l.name);
    option->SetLanguage(l.type);
    MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
    ZorvWindowManager::OpenOptions();
    shoot(std::string("options-") + l.name);
    ZorvWindow::CloseAllWindows();
    ZorvWindowManager::ShowQuitScreen();
    shoot(std::string("quit-") + l.name);
    ZorvWindow::CloseAllWindows();
    // A new player's first fight opens with its tutorial.
    MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
    shoot(std::string("tutorial-") + l.name);
    ZorvWindow::CloseAllWindows();
    // Back on the map: a trophy with the longest title, then the level-up with points to spend.
    MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
    app.Step(2);
    ZorvTrophyData trophy;
    trophy.TrophyName = ZorvTrophyName::MemoryPuzzle_1;
    ZorvNotificationManager::ShowTrophies({trophy});
    app.StepSeconds(0.8f);
    shoot(std::string("trophy-") + l.name);
    ZorvPlayerData* sheet = ZorvGameManager::GetPlayerData();
    // ASSERT ends the test on null, where EXPECT would go on and dereference the sheet on the next
    // line.
    ASSERT_NE(sheet, nullptr);
    // The amount is asked for at the sheet's current level because experience from earlier
    // languages stays in the run. A fixed amount could be enough in the first pass and too little
    // in a later one, and the level-up assertion below would then fail.
    ZorvGameManager::AddExp(ZorvGameManager::GetExpTotalForLevel(sheet->Level()));
    ZorvWindow::CloseAllWindows();
    app.Step();
    ASSERT_NE(ZorvNotificationLayer::Instance()->LevelUp(), nullptr);
    shoot(std::string("levelup-") + l.name);
    ZorvWindow::CloseAllWindows();
    ZorvWindowManager::OpenPurchaseWindow();
    shoot(std::string("store-") + l.name);
    ZorvWindow::CloseAllWindows();
    // The item windows with a stocked run.
    auto& run = ZorvGameManager::GameData;
    run->ShopUnlocked = true;
    std::vector<ZorvItemData> items;
    // Each entry is a name, a slot id and a quantity. Only the hammer has a slot id that is not
    // negative. The first entry spells out std::tuple so that the type of the other braces can be
    // deduced from it.
    for (auto [name, slot, qty] : {std::tuple{ZorvItemName::Potion_Red, -1, 3}, {ZorvItemName::Bomb, -1, 1},
                                   {ZorvItemName::Ration, -1, 2}, {ZorvItemName::Artif_Hammer, 0, 1},
                                   {ZorvItemName::Artif_Card, -1, 1}, {ZorvItemName::Scroll_Blue, -1, 1},
                                   {ZorvItemName::Tome_Exp, -1, 1}, {ZorvItemName::Chest_0, -1, 1},
                                   {ZorvItemName::Padded_Gloves, -1, 1}}) {
      ZorvItemData item;
      item.Name = name;
      item.ItemSlotId = slot;
      item.Qty = qty;
      item.Level = name == ZorvItemName::Padded_Gloves ? 1 : 0;
      items.push_back(item);
    }
    run->Inventory = items;
    ZorvWindowManager::OpenInventory();
    shoot(std::string("inventory-") + l.name);
    ZorvWindow::CloseAllWindows();
    std::vector<ZorvSpellData> book;
    int n = 0;
    for (ZorvSpellName name : {ZorvSpellName::Fireball, ZorvSpellName::Heal, ZorvSpellName::Poison, ZorvSpellName::Haste,
                               ZorvSpellName::Strenghten, ZorvSpellName::LifeSteal, ZorvSpellName::Thunderbolt}) {
      ZorvSpellData spell;
      spell.SpellName = name;
      // The first spell, Fireball, gets slot 0 and so counts as learned; the other six get -1.
      // With seven entries and six columns in the book, Thunderbolt also shows the wrap to a
      // second row.
      spell.slotId = n++ == 0 ? 0 : -1;
      book.push_back(spell);
    }
    run->SpellBook = book;
    ZorvSpellData a, b, c;
    a.SpellName = ZorvSpellName::FrostBall;
    b.SpellName = ZorvSpellName::MagicShield;
    c.SpellName = ZorvSpellName::Deathcoil;
    run->SpellChoice = std::vector<ZorvSpellData>{a, b, c};
    ZorvWindowManager::ShowSpellWindow();
    shoot(std::string("spellbook-") + l.name);
    ZorvWindow::CloseAllWindows();
    // The pending choice belongs to the shared run, so it would otherwise still be there for the
    // windows that follow, in this language and the next.
    run->SpellChoice.reset();
    // Picks the red potion, the bomb and the card. The inventory took a copy of items, so the
    // local list is still complete here.
    ZorvWindowManager::ShowLootWindow({items[0], items[1], items[4]});
    app.StepSeconds(1.2f);
    shoot(std::string("loot-") + l.name);
    ZorvWindow::CloseAllWindows();
  }
  // Run and catalogue are static and would outlive this test, so both are dropped for whatever
  // runs after it in the same process.
  ZorvGameManager::GameData = nullptr;
  ZorvCatalogue::Clear();
}

}  // namespace
