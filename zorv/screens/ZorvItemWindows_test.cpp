// The item windows of the run: the confirmation pop-up's answers, the loot window and the inventory.
#include <gtest/gtest.h>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/screens/ZorvInventory.h"
#include "zorv/screens/ZorvItemDescriptionWindow.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvLootWindow.h"
#include "zorv/screens/ZorvShopInventoryPanel.h"
#include "zorv/screens/ZorvSpellWindow.h"
#include "zorv/screens/ZorvTipWindow.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;
using platform::testing::HeadlessApp;

namespace {

// Each test gets its own app and its own run. ZorvGameManager::GameData points at the same run
// object, so a test that edits run changes what the windows read, without any further call.
class ItemWindows : public ::testing::Test {
 protected:
  HeadlessApp app;
  std::shared_ptr<ZorvGameData> run;

  // The templates, the catalogue and the run are in place before the scene is built, so that
  // components waking in it can already look them up. The mini-game manager is created last and
  // then handed to the tap screen by hand.
  void SetUp() override {
    Templates::Clear();
    RegisterStandInScreens();
    RegisterZorvWindowTemplates();
    ZorvCatalogue::LoadAll();
    run = std::make_shared<ZorvGameData>();
    run->CreateNewGame();
    run->Gold = 1000;
    run->ShopUnlocked = true;
    run->Inventory = std::vector<ZorvItemData>{};
    ZorvGameManager::GameData = run;
    ZorvGameManager::GameStarted = true;
    app.BuildScene([&](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SceneObject::Create("Updater")->AddComponent<Updater>();
      SceneObject* canvas = DefaultControls::CreateCanvas("MainCanvas")->Object();
      auto* tap = DefaultControls::CreatePanel(canvas, "TapScreen", {0, 0, 0, 0})->Object()->AddComponent<MiniGameTapScreen>();
      SceneObject::Create("ZorvWindowManager", canvas)->AddComponent<ZorvWindowManager>();
      tap->_miniGameManager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
    });
    // Two frames pass before a test body runs, so that the components just added have started.
    app.Step(2);
  }
  void TearDown() override {
    // GameData and the catalogue are static and outlive the fixture; left set, they would hand
    // this run and any entries a test replaced to whatever runs next.
    ZorvGameManager::GameData = nullptr;
    ZorvCatalogue::Clear();
  }
  ZorvWindowManager& Windows() { return *ZorvWindowManager::Instance(); }
  // A slot of -1 means that the item is carried but not equipped. Item(name, 1, 0) is therefore
  // one piece worn in artifact slot 0, while Item(name) is one loose piece of level 0.
  static ZorvItemData Item(ZorvItemName name, int32_t qty = 1, int32_t slot = -1, int32_t level = 0) {
    ZorvItemData item;
    item.Name = name;
    item.Qty = qty;
    item.ItemSlotId = slot;
    item.Level = level;
    return item;
  }
  // Replaces the whole bag without telling an open window. Open the inventory afterwards, or call
  // RefreshItems on it, before looking at its slots.
  void Give(std::vector<ZorvItemData> items) { run->Inventory = std::move(items); }
  ZorvInventory* OpenInventory() {
    ZorvWindowManager::OpenInventory();
    app.Step();
    return Windows()._inventory.Get();
  }
  // Counts the slots switched on themselves, whatever the state of their parents. This can be less
  // than slots.size(), because a slot may be kept but hidden.
  static int Shown(const ZorvInventory* w) {
    int n = 0;
    for (auto& s : w->slots)
      if (s && s->Object()->ActiveSelf()) ++n;
    return n;
  }
  // The change of mini-game gets three frames to finish; code that needs the new game should fetch
  // it only after this call.
  void Go(MiniGameType type) {
    MiniGameManager::GoToMiniGame(type, false);
    app.Step(3);
  }
};

// ---- Confirmation pop-up ----

TEST_F(ItemWindows, BackingOutOfAQuestionAnswersNoAndOfAMessageRunsItsOnlyAction) {
  ZorvConfirmationPopUp* popUp = Windows().PopUp();
  ASSERT_NE(popUp, nullptr);
  // The actions below capture these counters by reference, so they must be declared outside the
  // loop and reset for each case.
  int yes = 0, no = 0;
  struct Case {
    const char* what;
    std::function<void()> show;
    int yes, no;
  };
  // The two numbers are how often the yes and no actions must run when the player backs out. With
  // a no button, backing out counts as no: "Sell?" with both actions gives 0 and 1, and 0 and 0 if
  // no has no action. With a single button, backing out counts as pressing it, so a message with
  // an action gives 1 and 0.
  const Case cases[] = {
      {"question with a no action", [&] { Windows().ShowPopUp("Sell?", "Yes", [&] { ++yes; }, "No", [&] { ++no; }); }, 0, 1},
      {"question without a no action", [&] { Windows().ShowPopUp("Sell?", std::string("Yes"), [&] { ++yes; }, "No"); }, 0, 0},
      {"message with an action", [&] { Windows().ShowPopUp(std::string("Done."), std::string("OK"), [&] { ++yes; }); }, 1, 0},
      {"message without an action", [&] { Windows().ShowPopUp(std::string("Done."), std::string("OK")); }, 0, 0},
      {"id form without a no", [&] { Windows().ShowPopUp(StringValueType::BUY_ITEM, StringValueType::YES, [&] { ++yes; }); }, 1, 0},
      {"id form with a no", [&] {
         Windows().ShowPopUp(StringValueType::BUY_ITEM, StringValueType::YES, [&] { ++yes; }, StringValueType::NO);
       }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yes = no = 0;
    c.show();
    app.Step();
    ASSERT_TRUE(popUp->Object()->ActiveSelf());
    // Closing has to give the answer as well as hide the window; the counters are read straight
    // afterwards, without another frame.
    ZorvWindowManager::CloseLastWindow();
    EXPECT_FALSE(popUp->Object()->ActiveSelf());
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(no, c.no);
    // Answered once: pressing the stale buttons runs nothing more.
    EXPECT_FALSE(popUp->Press(0));
    EXPECT_EQ(yes, c.yes);
  }
}

// The pop-up holds one question at a time. Showing the second drops the actions of the first
// instead of queueing them, so button 0 raises second to 1 and leaves first at 0.
TEST_F(ItemWindows, ANewQuestionReplacesTheOpenOnesAction) {
  int first = 0, second = 0;
  Windows().ShowPopUp("First?", "Yes", [&] { ++first; }, "No");
  Windows().ShowPopUp("Second?", "Yes", [&] { ++second; }, "No");
  EXPECT_TRUE(Windows().PopUp()->Press(0));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// ---- Loot window ----

TEST_F(ItemWindows, TheLootChestOpensAfterASecondAndEscapeHandsOverToTheItemReceivedWindow) {
  // The loot is announced through the event rather than by calling the window, which also proves
  // that the window manager listens to it.
  ZorvGameManager::OnLootHandedOut.Invoke({Item(ZorvItemName::Potion_Red), Item(ZorvItemName::Bomb)});
  app.Step();
  ZorvLootWindow* loot = Windows()._lootWindow.Get();
  ASSERT_NE(loot, nullptr);
  EXPECT_TRUE(loot->Object()->ActiveSelf());
  EXPECT_FALSE(Windows().PopUp() && Windows().PopUp()->Object()->ActiveSelf()) << "no stand-in pop-up";
  // The argument true includes inactive objects. Without it the two unused slots, which are
  // hidden, would be missing from the list and the count would not be 4.
  std::vector<ZorvLootSlot*> slots = loot->Object()->GetComponentsInChildren<ZorvLootSlot>(true);
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_TRUE(slots[0]->ShowsItem());
  EXPECT_TRUE(slots[1]->ShowsItem());
  EXPECT_FALSE(slots[2]->ShowsItem());
  EXPECT_FALSE(slots[3]->ShowsItem());
  // Each found item is named under its picture; the slots left over show no empty box.
  ASSERT_NE(slots[0]->_name, nullptr);
  EXPECT_EQ(slots[0]->_name->Text(), GameStringPool::GetZorvItemName(ZorvItemName::Potion_Red).value_or("?"));
  EXPECT_EQ(slots[1]->_name->Text(), GameStringPool::GetZorvItemName(ZorvItemName::Bomb).value_or("?"));
  EXPECT_TRUE(slots[1]->Object()->ActiveSelf());
  EXPECT_FALSE(slots[2]->Object()->ActiveSelf());
  EXPECT_FALSE(slots[3]->Object()->ActiveSelf());
  // For gold the caption shows Value, not Qty: here Qty stays 1 and Value 1250 gives "1,250"
  // followed by the word for gold.
  ZorvItemData gold = Item(ZorvItemName::Gold);
  gold.Value = 1250;
  EXPECT_EQ(ZorvItemCaption(gold), "1,250 " + GameStringPool::GetString(StringValueType::GOLD));
  EXPECT_TRUE(loot->_chestPanel->ActiveSelf());
  // The chest opens one second after the window is shown. After 0.8 s the loot panel must still be
  // closed, and another 0.4 s brings the total to 1.2 s, past the limit.
  app.StepSeconds(0.8f);
  EXPECT_FALSE(loot->_lootPanel->ActiveSelf()) << "still closed before a second";
  app.StepSeconds(0.4f);
  EXPECT_TRUE(loot->_lootPanel->ActiveSelf());
  EXPECT_FALSE(loot->_chestPanel->ActiveSelf());

  // The key is held for one frame and released before the next, so that one press is seen and no
  // held key is left for later steps.
  Input::InjectKeyDown(KeyCode::Escape);
  app.Step();
  Input::InjectKeyUp(KeyCode::Escape);
  app.Step();
  EXPECT_FALSE(loot->Object()->ActiveSelf());
  ZorvItemReceivedWindow* received = Windows()._itemReceived.Get();
  ASSERT_NE(received, nullptr);
  EXPECT_TRUE(received->Object()->ActiveSelf());
  // Nothing is pressed here: the item received window has to go away by its own timer within these
  // 0.8 s.
  app.StepSeconds(0.8f);
  EXPECT_FALSE(received->Object()->ActiveSelf()) << "closes itself";
}

// Prices and amounts group their digits as the player's language does, not always with an English comma.
TEST_F(ItemWindows, PricesAndAmountsAreGroupedAsThePlayersLanguageGroupsThem) {
  struct Case {
    LanguageType language;
    const char* grouped;
  };
  ZorvItemData gold = Item(ZorvItemName::Gold);
  gold.Value = 1250;
  // The Russian separator is a no-break space (U+00A0), not an ordinary one, so a comparison with
  // "1 250" typed with a plain space would fail.
  for (const Case& c : {Case{LanguageType::English, "1,250"}, Case{LanguageType::Spanish, "1.250"},
                        Case{LanguageType::Portuguese, "1.250"}, Case{LanguageType::Russian, "1\u00a0250"}}) {
    SCOPED_TRACE(EnumToString(c.language));
    Option::Instance()->SetLanguage(c.language);
    EXPECT_EQ(ZorvThousands(1250), c.grouped);
    // The word for gold is read after the language switch, since both the number and the word
    // change with it.
    EXPECT_EQ(ZorvItemCaption(gold), std::string(c.grouped) + " " + GameStringPool::GetString(StringValueType::GOLD));
  }
  // English is put back because other tests here compare against English forms such as "1,250".
  Option::Instance()->SetLanguage(LanguageType::English);
}

TEST_F(ItemWindows, SpaceClosesTheLootWindowBeforeTheChestOpensAndAnEmptyLootShowsNothing) {
  // This check has to come first. A window that was created once stays referenced after closing,
  // so the null test would say nothing after a real loot.
  ZorvWindowManager::ShowLootWindow({});
  EXPECT_EQ(Windows()._lootWindow.Get(), nullptr);
  ZorvWindowManager::ShowLootWindow({Item(ZorvItemName::Ration)});
  app.Step();
  ZorvLootWindow* loot = Windows()._lootWindow.Get();
  ASSERT_NE(loot, nullptr);
  // Only one frame has passed, well short of the second the chest needs, so this closes the window
  // while the chest is still shut.
  Input::InjectKeyDown(KeyCode::Space);
  app.Step();
  Input::InjectKeyUp(KeyCode::Space);
  app.Step();
  EXPECT_FALSE(loot->Object()->ActiveSelf());
  // Closing early skips the view of the loot but not the hand-over: the item received window
  // follows just as after an opened chest.
  EXPECT_TRUE(Windows()._itemReceived->Object()->ActiveSelf());
}

TEST_F(ItemWindows, TheFoundLootVoicePlaysAtMostOncePerThirtySeconds) {
  // Game time moves on without frames; the delayed openings are not what is looked at here.
  auto after = [](float seconds) { Time::Advance(seconds); };
  ZorvWindowManager::ShowLootWindow({Item(ZorvItemName::Ration)});
  // The later calls reuse this window, so its counter adds up over the whole test.
  ZorvLootWindow* loot = Windows()._lootWindow.Get();
  ASSERT_NE(loot, nullptr);
  EXPECT_EQ(loot->VoicesPlayed, 0) << "not within the first 30 s";
  after(31);
  ZorvWindowManager::ShowLootWindow({Item(ZorvItemName::Ration)});
  EXPECT_EQ(loot->VoicesPlayed, 1);
  after(10);
  ZorvWindowManager::ShowLootWindow({Item(ZorvItemName::Ration)});
  EXPECT_EQ(loot->VoicesPlayed, 1);
  // The wait counts from the last voice that played, not from the last loot. Voice one plays at 31
  // s, the loot at 41 s is silent, and at 62 s 31 s have passed since voice one, so voice two
  // plays. Had the silent loot restarted the wait, only 21 s would have passed and the count would
  // stay at 1.
  after(21);
  ZorvWindowManager::ShowLootWindow({Item(ZorvItemName::Ration)});
  EXPECT_EQ(loot->VoicesPlayed, 2);
}

// ---- Inventory ----

TEST_F(ItemWindows, TheListIsSortedByGoldThenGemCostKeepingEqualItemsInOrder) {
  // Replaces catalogue entries so that the prices are known to the test and do not depend on the
  // loaded data.
  auto entry = [](ZorvItemName name, int32_t gold, int32_t gems) {
    auto s = std::make_shared<ZorvItemScriptable>();
    s->_itemName = name;
    s->_itemType = ZorvItemType::Potion;
    s->_cost = gold;
    s->_cost_gems = gems;
    ZorvCatalogue::Items.Set(name, s);
  };
  entry(ZorvItemName::Potion_Blue, 100, 9);
  entry(ZorvItemName::Potion_Green, 100, 5);
  entry(ZorvItemName::Potion_Red, 50, 20);
  entry(ZorvItemName::Potion_Yellow, 100, 5);
  // Red comes first with 50 gold, although it costs the most gems, because gems only decide
  // between equal gold prices. The other three cost 100 gold: Yellow and Green with 5 gems go
  // before Blue with 9, and Yellow stays ahead of Green because it was ahead in this list.
  const std::vector<ZorvItemData> sorted = ZorvInventory::Sorted(
      {Item(ZorvItemName::Potion_Blue), Item(ZorvItemName::Potion_Yellow), Item(ZorvItemName::Potion_Green),
       Item(ZorvItemName::Potion_Red)});
  std::vector<ZorvItemName> names;
  for (const ZorvItemData& i : sorted) names.push_back(i.Name);
  EXPECT_EQ(names, (std::vector<ZorvItemName>{ZorvItemName::Potion_Red, ZorvItemName::Potion_Yellow,
                                              ZorvItemName::Potion_Green, ZorvItemName::Potion_Blue}));
}

TEST_F(ItemWindows, TheButtonTableInAndOutOfAFight) {
  // The expected texts come from the string pool, so the table checks which action a button offers
  // and not how it is worded.
  const std::string use = GameStringPool::GetString(StringValueType::USE);
  const std::string thr = GameStringPool::GetString(StringValueType::THROW);
  const std::string eat = GameStringPool::GetString(StringValueType::EAT);
  const std::string equip = GameStringPool::GetString(StringValueType::EQUIP);
  const std::string unequip = GameStringPool::GetString(StringValueType::UNEQUIP);
  const std::string open = GameStringPool::GetString(StringValueType::OPEN);
  const std::string read = GameStringPool::GetString(StringValueType::READ);
  const std::string sell = GameStringPool::GetString(StringValueType::SELL);
  // outside0 and outside1 are the texts of buttons 0 and 1 outside a fight; fight0 is the text of
  // button 0 during one.
  struct Case {
    ZorvItemData item;
    std::string outside0, outside1, fight0;
  };
  // The hammer appears twice to show that the slot id decides the text: -1 offers equip, 0 offers
  // unequip. The red potion is used in both places, while the orange and purple potions and the
  // bomb are for throwing in a fight.
  const Case cases[] = {
      {Item(ZorvItemName::Potion_Red), use, sell, use},
      {Item(ZorvItemName::Potion_Orange), "", sell, thr},
      {Item(ZorvItemName::Potion_Purple), "", sell, thr},
      {Item(ZorvItemName::Bomb), "", sell, thr},
      {Item(ZorvItemName::Ration), eat, sell, ""},
      {Item(ZorvItemName::Artif_Hammer), equip, sell, ""},
      {Item(ZorvItemName::Artif_Hammer, 1, 0), unequip, sell, ""},
      {Item(ZorvItemName::Chest_0), open, sell, ""},
      {Item(ZorvItemName::Scroll_Red), read, sell, ""},
      {Item(ZorvItemName::Tome_Exp), read, sell, ""},
  };
  for (bool fight : {false, true}) {
    Go(fight ? MiniGameType::Boxing : MiniGameType::NodeMap);
    // The change of game may have left windows open; they are closed so that the inventory opens
    // on its own.
    ZorvWindow::CloseAllWindows();
    for (const Case& c : cases) {
      SCOPED_TRACE(EnumToString(c.item.Name) + (fight ? " in a fight" : " outside"));
      // Checked first so that a missing catalogue entry is reported as such and not as a puzzling
      // wrong button text.
      ASSERT_NE(ZorvGameManager::GetScriptableItem(c.item.Name), nullptr);
      // The item is alone in the bag and is therefore the one selected on opening, so the buttons
      // speak of it without a press.
      Give({c.item});
      ZorvInventory* w = OpenInventory();
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->ButtonText(0), fight ? c.fight0 : c.outside0);
      EXPECT_EQ(w->ButtonText(1), fight ? "" : c.outside1);
      EXPECT_EQ(w->ButtonText(2), "");
      w->OnClose();
      app.Step();
    }
  }
}

TEST_F(ItemWindows, EquipmentShowsOnlyAnUpgradeBelowTheTopLevelAndTheFightPausesWhileOpen) {
  // The item is picked from the catalogue by its properties instead of by name: equippable and
  // with a price for level 3. If several fit, the last one visited is used.
  ZorvItemName upgradable = ZorvItemName::Null;
  for (auto& [name, entry] : ZorvCatalogue::Items)
    if (entry->_itemType == ZorvItemType::Equippable && entry->_lvl_3_cost > 0) upgradable = name;
  ASSERT_NE(upgradable, ZorvItemName::Null);
  Give({Item(upgradable, 1, -1, 1)});
  ZorvInventory* w = OpenInventory();
  EXPECT_EQ(w->ButtonText(0), "");
  EXPECT_EQ(w->ButtonText(1), "") << "equipment is never sold";
  // The word is searched for within the text, since the button may show more than the word itself.
  EXPECT_NE(w->ButtonText(2).find(GameStringPool::GetString(StringValueType::UPGRADE)), std::string::npos);
  w->OnClose();
  // The same item at level 3, the top level, has nothing left to buy, so the upgrade disappears.
  Give({Item(upgradable, 1, -1, 3)});
  w = OpenInventory();
  EXPECT_EQ(w->ButtonText(2), "");
  w->OnClose();

  Go(MiniGameType::Boxing);
  ZorvWindow::CloseAllWindows();
  // Fetched after the change of game; a pointer taken earlier would belong to the previous one.
  MiniGame* fight = MiniGameManager::MiniGame();
  ASSERT_TRUE(fight && fight->IsBoxingFight());
  w = OpenInventory();
  // Opening the inventory pauses the fight and OnClose resumes it, so the two have to stay paired.
  EXPECT_FALSE(fight->IsActive());
  w->OnClose();
  app.Step();
  EXPECT_TRUE(fight->IsActive());
}

TEST_F(ItemWindows, EquippingWithEverySlotTakenTakesTheLastSlot) {
  // The number of usable slots comes from the game manager. With 2 slots, for example, the hammer
  // sits in 0 and the dagger in 1. Equipping the knuckles gives them slot 1, sends the dagger to
  // -1 and leaves the hammer in 0.
  const int32_t n = ZorvGameManager::ArtifactSlotCount();
  ASSERT_GE(n, 1);
  const ZorvItemName held[] = {ZorvItemName::Artif_Hammer, ZorvItemName::Artif_Dagger, ZorvItemName::Artif_Card,
                               ZorvItemName::Artif_Cross};
  std::vector<ZorvItemData> items;
  for (int32_t i = 0; i < n; ++i) items.push_back(Item(held[i], 1, i));
  items.push_back(Item(ZorvItemName::Artif_Knuckles));
  Give(items);
  ZorvInventory* w = OpenInventory();
  // The slot is searched by item name because the list is sorted by price, so an item's place in
  // the bag does not tell its place in the window.
  ZorvItemSlot* target = nullptr;
  for (auto& s : w->slots)
    if (s->Item && s->Item->Name == ZorvItemName::Artif_Knuckles) target = s.Get();
  ASSERT_NE(target, nullptr);
  // Pressing only selects the slot; TryEquipUnequip then acts on the selection.
  w->OnItemSlotPressed(target);
  w->TryEquipUnequip();
  for (const ZorvItemData& i : *run->Inventory) {
    if (i.Name == ZorvItemName::Artif_Knuckles) {
      EXPECT_EQ(i.ItemSlotId, n - 1);
    }
    else if (i.Name == held[n - 1]) EXPECT_EQ(i.ItemSlotId, -1) << "gave up the last slot";
    else EXPECT_GE(i.ItemSlotId, 0);
  }
  // And off again.
  for (auto& s : w->slots)
    if (s->Item && s->Item->Name == ZorvItemName::Artif_Knuckles) target = s.Get();
  // The slot was looked up again because a refilled list can put another item into the same
  // widget.
  w->OnItemSlotPressed(target);
  EXPECT_EQ(w->ButtonText(0), GameStringPool::GetString(StringValueType::UNEQUIP));
  // The same call works as a toggle: the item is now worn, so this time it goes back to -1 and
  // stays in the bag.
  w->TryEquipUnequip();
  for (const ZorvItemData& i : *run->Inventory)
    if (i.Name == ZorvItemName::Artif_Knuckles) { EXPECT_EQ(i.ItemSlotId, -1); }
}

TEST_F(ItemWindows, SellingAfterConfirmationTrimsSlotsAndKeepsTheSelectedSlot) {
  Give({Item(ZorvItemName::Potion_Red), Item(ZorvItemName::Ration), Item(ZorvItemName::Bomb),
        Item(ZorvItemName::Scroll_Red), Item(ZorvItemName::Chest_0)});
  ZorvInventory* w = OpenInventory();
  ASSERT_EQ(w->slots.size(), 5u);
  EXPECT_EQ(w->CurrentSlot.Get(), w->slots[0].Get()) << "the first slot is selected on opening";
  // The pointer stays valid through the sale, because the list is shortened at its end and the
  // remaining widgets are filled anew. With five items, slot 1 survives and takes over another
  // item.
  ZorvItemSlot* second = w->slots[1].Get();
  w->OnItemSlotPressed(second);
  // Copied now, since the slot holds a different item once the sale is done.
  const ZorvItemName sold = second->Item->Name;
  const int32_t gold = run->Gold;
  w->TrySellItem();
  ZorvConfirmationPopUp* popUp = Windows().PopUp();
  ASSERT_TRUE(popUp->Object()->ActiveSelf());
  ZorvWindowManager::CloseLastWindow();  // backing out sells nothing
  EXPECT_EQ(run->Inventory->size(), 5u);
  // TrySellItem only asks. The sale takes place when button 0 of the pop-up is pressed, and having
  // backed out once must not prevent asking again.
  w->TrySellItem();
  EXPECT_TRUE(popUp->Press(0));
  EXPECT_GT(run->Gold, gold);
  EXPECT_EQ(run->Inventory->size(), 4u);
  for (const ZorvItemData& i : *run->Inventory) EXPECT_NE(i.Name, sold);
  EXPECT_EQ(w->slots.size(), 4u) << "the trailing slot goes";
  EXPECT_EQ(w->CurrentSlot.Get(), second) << "the selection stays on the slot";
  EXPECT_NE(second->Item->Name, sold);

  Give({Item(ZorvItemName::Potion_Red), Item(ZorvItemName::Ration)});
  w->RefreshItems();
  EXPECT_EQ(w->slots.size(), 2u);
  // An empty bag still leaves one widget, because further slots are made from it; it is only
  // hidden. That is why the size is 1 while the number of shown slots is 0.
  Give({});
  w->RefreshItems();
  ASSERT_EQ(w->slots.size(), 1u) << "the template slot is kept";
  EXPECT_EQ(Shown(w), 0);
  EXPECT_TRUE(w->_emptyTMP->Object()->ActiveSelf());
  EXPECT_EQ(w->_emptyTMP->Text(), "Inventory Empty");
  EXPECT_FALSE(w->_description->ActiveSelf());
}

}  // namespace

namespace {

// ---- Spell book ----

ZorvSpellData Spell(ZorvSpellName name, int32_t slot = -1) {
  // A slot of -1 puts the spell in the book without placing it in a learned slot.
  ZorvSpellData s;
  s.SpellName = name;
  s.slotId = slot;
  return s;
}

TEST_F(ItemWindows, AnEmptyBookShowsItsTextAndDimsTheLearnedSlotsBeyondTheUsableCount) {
  run->SpellBook = std::vector<ZorvSpellData>{};
  // No value means that no choice is pending; learning a spell brings the run back to this state.
  run->SpellChoice.reset();
  ZorvWindowManager::ShowSpellWindow();
  app.Step();
  ZorvSpellWindow* book = Windows()._spellWindow.Get();
  ASSERT_NE(book, nullptr);
  EXPECT_TRUE(book->_emptyTMP->Object()->ActiveSelf());
  EXPECT_EQ(book->_emptyTMP->Text(), "You know nothing, Scornel...");
  ASSERT_EQ(book->learnedSlots.size(), 4u);
  const int usable = ZorvGameManager::SpellSlotCount();
  // Guards the test itself: with all four slots usable, the loop below would never check a faded
  // one.
  ASSERT_LT(usable, 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(book->learnedSlots[static_cast<size_t>(i)]->ZorvSpellData.has_value());
    // The four slots are shown whatever the count. With 2 usable, slots 0 and 1 have an alpha of
    // 1, and slots 2 and 3 have 0.4.
    EXPECT_EQ(book->learnedSlots[static_cast<size_t>(i)]->IsUsable(), i < usable);
    EXPECT_FLOAT_EQ(book->learnedSlots[static_cast<size_t>(i)]->Alpha(), i < usable ? 1.f : 0.4f);
  }
  EXPECT_FALSE(book->_spellChoiceParent->Object()->ActiveSelf());
}

TEST_F(ItemWindows, APendingChoiceOfTwoShowsTwoSlotsAndTheSavedChoiceStaysWithoutEmptyEntries) {
  run->SpellBook = std::vector<ZorvSpellData>{};
  run->SpellChoice = std::vector<ZorvSpellData>{Spell(ZorvSpellName::Fireball), Spell(ZorvSpellName::Heal)};
  ZorvGameManager::CheckForNewSpells();
  app.Step();
  ZorvSpellWindow* book = Windows()._spellWindow.Get();
  ASSERT_NE(book, nullptr) << "a pending choice opens the book";
  ASSERT_TRUE(book->Object()->ActiveSelf());
  ASSERT_TRUE(book->_spellChoiceParent->Object()->ActiveSelf());
  // Inactive slots are included, which is why three are found for a choice of two.
  std::vector<ZorvSpellBookSlot*> choice = book->_spellChoiceParent->Object()->GetComponentsInChildren<ZorvSpellBookSlot>(true);
  ASSERT_EQ(choice.size(), 3u);
  EXPECT_EQ(choice[0]->ZorvSpellData->SpellName, ZorvSpellName::Fireball);
  EXPECT_EQ(choice[1]->ZorvSpellData->SpellName, ZorvSpellName::Heal);
  // The slot's parent is what gets hidden, so the check has to look there and not at the slot.
  EXPECT_FALSE(choice[2]->Object()->Parent()->ActiveSelf());
  ASSERT_EQ(run->SpellChoice->size(), 2u) << "the saved choice is not padded";

  // Learning one of them from its description puts it in the first slot and ends the choice.
  choice[1]->OnPressed();
  ZorvSpellDescription* description = Windows()._spellDescription.Get();
  ASSERT_NE(description, nullptr);
  // As with the choice slots, the parents of the two buttons are switched. A spell on offer shows
  // learn, and a learned one shows unlearn.
  EXPECT_TRUE(description->_learn->Object()->Parent()->ActiveSelf());
  EXPECT_FALSE(description->_unlearn->Object()->Parent()->ActiveSelf());
  description->_learn->onClick.Invoke();
  app.Step();
  EXPECT_FALSE(run->SpellChoice.has_value());
  ASSERT_EQ(run->SpellBook->size(), 1u);
  EXPECT_EQ((*run->SpellBook)[0].slotId, 0);
  ASSERT_TRUE(book->learnedSlots[0]->ZorvSpellData.has_value());
  EXPECT_EQ(book->learnedSlots[0]->ZorvSpellData->SpellName, ZorvSpellName::Heal);
  EXPECT_FALSE(book->_emptyTMP->Object()->ActiveSelf());
  // The count follows the spells in the book, not the choice that has just ended: one here, and
  // two in the test with Poison and Haste.
  ASSERT_EQ(book->spellChoiceSlots.size(), 1u);

  // And unlearning it frees the slot.
  book->learnedSlots[0]->OnPressed();
  EXPECT_TRUE(description->_unlearn->Object()->Parent()->ActiveSelf());
  description->_unlearn->onClick.Invoke();
  app.Step();
  // Unlearning empties the slot but does not remove the spell; its book entry remains with -1 and
  // can be placed again.
  EXPECT_EQ((*run->SpellBook)[0].slotId, -1);
  EXPECT_FALSE(book->learnedSlots[0]->ZorvSpellData.has_value());
}

// Both spells claim slot 1. Opening the book corrects the run's own data and not just the picture:
// Poison falls back to -1, Haste keeps 1, and both remain listed.
TEST_F(ItemWindows, TwoBookSpellsInOneSlotLeaveItToTheLaterOne) {
  run->SpellBook = std::vector<ZorvSpellData>{Spell(ZorvSpellName::Poison, 1), Spell(ZorvSpellName::Haste, 1)};
  ZorvWindowManager::ShowSpellWindow();
  app.Step();
  ZorvSpellWindow* book = Windows()._spellWindow.Get();
  EXPECT_EQ((*run->SpellBook)[0].slotId, -1);
  EXPECT_EQ((*run->SpellBook)[1].slotId, 1);
  EXPECT_EQ(book->learnedSlots[1]->ZorvSpellData->SpellName, ZorvSpellName::Haste);
  EXPECT_EQ(book->spellChoiceSlots.size(), 2u);
}

}  // namespace

namespace {

// ---- Tip ----

TEST_F(ItemWindows, ATipShowsFourSecondsFadingOverTheLastAndANewScreenHidesIt) {
  ZorvWindowManager::OpenTip("Hit the weak spot.");
  ZorvTipWindow* tip = Windows()._tip.Get();
  ASSERT_NE(tip, nullptr);
  EXPECT_NE(tip->TMP->Text().find("Hit the weak spot."), std::string::npos);
  // The alpha falls from 1 to 0 between the third and the fourth second. At 2.9 s it is still 1,
  // at 3.5 s about 0.5, and at 4.1 s the tip is gone. The middle check allows 0.05 because time
  // moves in whole frames.
  app.StepSeconds(2.9f);
  EXPECT_FLOAT_EQ(tip->CG->Alpha(), 1.f);
  app.StepSeconds(0.6f);
  EXPECT_NEAR(tip->CG->Alpha(), 0.5f, 0.05f);
  app.StepSeconds(0.6f);
  EXPECT_FALSE(tip->Object()->ActiveSelf());

  // A second tip restarts the four seconds; a new screen hides it at once.
  ZorvWindowManager::OpenTip("One");
  app.StepSeconds(2);
  ZorvWindowManager::OpenTip("Two");
  // 4.5 s have now passed since "One" but only 2.5 s since "Two". The tip is still up and unfaded
  // only because the second call restarted the time.
  app.StepSeconds(2.5f);
  EXPECT_TRUE(tip->Object()->ActiveSelf());
  EXPECT_FLOAT_EQ(tip->CG->Alpha(), 1.f);
  Go(MiniGameType::NodeMap);
  EXPECT_FALSE(tip->Object()->ActiveSelf());

  // An inactive banner ignores tips and never counts down.
  tip->isActive = false;
  tip->Object()->SetActive(true);
  tip->SetTip("Ignored");
  app.StepSeconds(5);
  EXPECT_TRUE(tip->Object()->ActiveSelf());
  EXPECT_EQ(tip->TMP->Text().find("Ignored"), std::string::npos);
}

}  // namespace

namespace {

// ---- Buying from the item description ----

TEST_F(ItemWindows, BuyingForGoldOrGemsWaitsForTheConfirmation) {
  // Two units are in stock, so the first purchase leaves the window open and the second can show
  // what selling out does.
  ZorvItemData stock = Item(ZorvItemName::Potion_Red, 2);
  run->AddedShopItems = std::vector<ZorvItemData>{stock};
  run->Gold = 1000;
  run->Gems = 0;
  ZorvItemDescriptionWindow* w = ZorvWindowManager::ShowItemDescription(stock);
  ASSERT_NE(w, nullptr);
  // A price above zero is needed, or the gold checks below would pass without any payment.
  ASSERT_GT(stock.GetCost(), 0);
  EXPECT_TRUE(w->_purchaseButton->ActiveSelf());
  EXPECT_EQ(w->_purchaseButtonGems->ActiveSelf(), stock.GetGemCost() > 0);

  w->TryToPurchaseItem();
  ZorvConfirmationPopUp* popUp = Windows().PopUp();
  ASSERT_TRUE(popUp->Object()->ActiveSelf());
  ZorvWindowManager::CloseLastWindow();
  EXPECT_EQ(run->Gold, 1000) << "backing out buys nothing";
  EXPECT_FALSE(ZorvGameManager::HasItem(ZorvItemName::Potion_Red));

  w->TryToPurchaseItem();
  EXPECT_TRUE(popUp->Press(0));
  EXPECT_EQ(run->Gold, 1000 - stock.GetCost());
  EXPECT_TRUE(ZorvGameManager::HasItem(ZorvItemName::Potion_Red));
  EXPECT_TRUE(w->Object()->ActiveSelf()) << "one unit is left";
  EXPECT_EQ((*run->AddedShopItems)[0].Qty, 1);

  // For gems with none: nothing moves.
  if (stock.GetGemCost() > 0) {
    w->TryToPurchaseItemGems();
    // The pop-up accepts the press in either case, so only the unchanged stock shows that nothing
    // was bought.
    EXPECT_TRUE(popUp->Press(0));
    EXPECT_EQ((*run->AddedShopItems)[0].Qty, 1);
    // Exactly the price is given, so the gems must end at 0.
    run->Gems = stock.GetGemCost();
    ZorvWindow::CloseAllWindows();
    // The window is opened again from the run's entry, which has one unit left; the local copy
    // still says two.
    w = ZorvWindowManager::ShowItemDescription((*run->AddedShopItems)[0]);
    w->TryToPurchaseItemGems();
    EXPECT_TRUE(popUp->Press(0));
    EXPECT_EQ(run->Gems, 0);
    // A sold-out entry stays in the stock with a quantity of 0 instead of being erased, and lists
    // have to expect such entries.
    EXPECT_EQ((*run->AddedShopItems)[0].Qty, 0);
    EXPECT_FALSE(w->Object()->ActiveSelf()) << "sold out closes the window";
  }
}

}  // namespace

namespace {

// ---- Shop stock list ----

TEST_F(ItemWindows, TheStockIsListedByPriceWithSoldOutSlotsHiddenInPlaceAndTrailingSlotsTrimmed) {
  SceneObject* canvas = SceneObject::Find("MainCanvas");
  SceneObject* list = DefaultControls::CreatePanel(canvas, "Stock", {0, 0, 0, 0})->Object();
  // The slot is placed under the list before the panel is added, so that the panel finds it and
  // starts with one slot.
  MakeInventorySlot(list, {-700, 0});
  auto* panel = list->AddComponent<ZorvShopInventoryPanel>();
  app.Step();
  ASSERT_EQ(panel->slots.size(), 1u);
  // Five entries, the third (by price) sold out.
  std::vector<ZorvItemData> stock{Item(ZorvItemName::Chest_0), Item(ZorvItemName::Ration), Item(ZorvItemName::Bomb, 0),
                                  Item(ZorvItemName::Potion_Red), Item(ZorvItemName::Tome_Exp)};
  // The run gets the unsorted list; the local copy is sorted afterwards and serves as the expected
  // order. The sort is stable, so entries of equal price keep their stock order.
  run->AddedShopItems = stock;
  std::stable_sort(stock.begin(), stock.end(), [](auto& a, auto& b) { return a.GetCost() < b.GetCost(); });
  // RefreshItems takes no list but reads the run's stock, so a change to the stock shows only
  // after this call.
  panel->RefreshItems();
  ASSERT_EQ(panel->slots.size(), 5u);
  int shown = 0;
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The slot of a sold-out entry may hold no item, so its item must not be read without checking
    // the quantity first.
    ASSERT_TRUE(panel->slots[i]->Item.has_value() || stock[i].Qty <= 0);
    if (stock[i].Qty > 0) { EXPECT_EQ(panel->slots[i]->Item->Name, stock[i].Name); }
    if (panel->slots[i]->Object()->ActiveSelf()) ++shown;
  }
  EXPECT_EQ(shown, 4) << "the sold-out entry's slot is hidden, not removed";
  for (size_t i = 1; i < 5; ++i)
    if (stock[i].Qty > 0 && stock[i - 1].Qty > 0) { EXPECT_LE(stock[i - 1].GetCost(), stock[i].GetCost()); }

  // Pressing a slot opens the description of its item.
  panel->slots[0]->OnPressed();
  ASSERT_NE(Windows()._itemDescription.Get(), nullptr);
  EXPECT_EQ(Windows()._itemDescription->Item->Name, stock[0].Name);
  ZorvWindow::CloseAllWindows();

  // Eight slots, five entries: the three trailing go. An empty stock keeps the first slot, hidden.
  run->AddedShopItems = std::vector<ZorvItemData>{};
  for (int i = 0; i < 8; ++i) run->AddedShopItems->push_back(Item(ZorvItemName::Ration));
  panel->RefreshItems();
  ASSERT_EQ(panel->slots.size(), 8u);
  run->AddedShopItems->resize(5);
  panel->RefreshItems();
  EXPECT_EQ(panel->slots.size(), 5u);
  run->AddedShopItems->clear();
  panel->RefreshItems();
  ASSERT_EQ(panel->slots.size(), 1u);
  EXPECT_FALSE(panel->slots[0]->Object()->ActiveSelf());
}

}  // namespace

// Goes through the same choice as the earlier test, but with taps at screen positions instead of
// direct calls. It therefore also fails if a slot or the learn button is covered or lies outside
// the area that takes input.
TEST_F(ItemWindows, TappingAChoiceSlotOpensItsDescriptionAndLearnLearnsIt) {
  run->SpellBook = std::vector<ZorvSpellData>{};
  run->SpellChoice = std::vector<ZorvSpellData>{Spell(ZorvSpellName::Fireball), Spell(ZorvSpellName::Heal)};
  ZorvGameManager::CheckForNewSpells();
  // The extra frames let the layout settle before screen positions are read from it.
  app.Step(3);
  ZorvSpellWindow* book = Windows()._spellWindow.Get();
  ASSERT_NE(book, nullptr);
  std::vector<ZorvSpellBookSlot*> choice = book->_spellChoiceParent->Object()->GetComponentsInChildren<ZorvSpellBookSlot>(true);
  ASSERT_GE(choice.size(), 2u);
  const Rect r = RectTransform::Get(choice[0]->Object())->ScreenRect();
  const Vector2 centre = r.Center();
  app.Tap(centre);
  app.Step(2);
  ZorvSpellDescription* description = Windows()._spellDescription.Get();
  ASSERT_NE(description, nullptr) << "the tap opened no description";
  ASSERT_TRUE(description->Object()->ActiveInHierarchy());
  // Read only now, because the description window has just been opened and laid out.
  const Rect learn = RectTransform::Get(description->_learn->Object())->ScreenRect();
  app.Tap(learn.Center());
  app.Step(2);
  EXPECT_FALSE(run->SpellChoice.has_value()) << "learning ends the choice";
  ASSERT_EQ(run->SpellBook->size(), 1u);
  EXPECT_EQ((*run->SpellBook)[0].SpellName, ZorvSpellName::Fireball);
}
