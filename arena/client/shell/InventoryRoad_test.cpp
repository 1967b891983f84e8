// The inventory through the arena's real hub by input: the lobby's fighter button opens the
// inventory menu, and a sword dragged onto the fighter is worn, on the server and on the screen.
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"

#include <map>

#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/hub/items/Forge.h"
#include "arena/client/hub/items/LootWindows.h"
#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "platform/ui/Label.h"
#include "arena/rules/ItemInfo.h"
#include "platform/base/Clock.h"
#include "platform/scene/SceneManager.h"
#include "platform/base/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// Helpers for the inventory tests. Taps and drags go through `app`, while Player() and Store() let
// a test compare the server's state with the client's. The helpers here find controls by
// component, location or item id and not by the text on screen, because the same tests run in
// several languages.
class InventoryRoadTest : public road_testing::InLanguage<road_testing::SheetRoadTest> {
 protected:
  // The rectangle is read at the moment of the call, so ask again after anything has moved or a
  // page has changed.
  static Vector2 Centre(SceneObject* o) { return RectTransform::Get(o)->ScreenRect().Center(); }
  // A player's first craft earns a trophy: its window covers the screen until tapped away.
  void TapAwayTheFirstCraftsTrophy() {
    QuickUIAnimationManager* quick = QuickUIAnimationManager::Instance();
    ASSERT_TRUE(quick && quick->IsShowing()) << "the first craft's trophy shows";
    QuickUIAnimation* shown = nullptr;
    // The list also holds animations that are not on screen. If several are active, the last one
    // in the list is taken.
    for (QuickUIAnimation* animation : quick->Animations)
      if (animation->Object()->ActiveInHierarchy()) shown = animation;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->AnimationType(), QuickUIAnimation::QuickUIAnimationType::TrophyEarned);
    EXPECT_FALSE(shown->_text->Text().empty());
    app.StepSeconds(1);
    app.Tap(Centre(shown->Object()));
    app.Step(3);
    // A fatal assertion in a helper ends only the helper, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_FALSE(quick->IsShowing());
  }
  // What a won battle leaves: a stack of `count` potions waiting in the loot (their id into `id`).
  void LeavePotionsInTheLoot(int32_t count, std::string* id = nullptr) {
    // The potion is looked up in the lobby's catalogue, the first one found, so the tests do not
    // depend on a particular id.
    std::string potionId;
    for (const auto& entry : LobbyContent::Items())
      if (InventoryItem(entry).ItemType() == ItemType::Potion) {
        potionId = entry->ItemId();
        break;
      }
    ASSERT_FALSE(potionId.empty());
    // The stack is put straight into the server's inventory and not won by play. Only what follows
    // in the test goes by input.
    auto loot = Player()->InventoryManager->AddNewItemToInventory(potionId, 0, 100, "", count, false);
    ASSERT_NE(loot, nullptr);
    // The client's store is handed the same item under its instance id, in the form a server reply
    // would carry, so that screen and server agree before the first tap.
    ReplyItems added;
    added.Set(loot->Id, loot->GetInventoryItemDataForClient());
    Store()->UpdateInventoryItems(&added);
    app.Step();
    // Written only once everything above has succeeded; after a failure the caller's string is
    // left as it was.
    if (id) *id = potionId;
  }
  // A null object fails the test but ends only this helper. The steps after the tap let its
  // effects run before the caller looks at the result.
  void TapOn(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    app.Tap(Centre(o));
    app.Step(3);
  }
  // Goes to the menu through the port, for tests that are not about the way there;
  // TapIntoInventory takes the road by taps. Null when the inventory has no mediator yet, so
  // callers assert on the result.
  InventoryView* OpenInventory() {
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::InventorySelect);
    app.Step(30);
    return InventoryMediator::Instance() ? InventoryMediator::Instance()->View.Get() : nullptr;
  }
  // Null when the view has no panel for that location; the first match wins.
  ItemSlotPanel* PanelOf(InventoryView* view, ItemLocation location) {
    for (const auto& panel : view->SlotPanelArray)
      if (panel->Location() == location) return panel.Get();
    return nullptr;
  }

  // The lobby's fighter button, then the character page's Inventory button.
  void TapIntoInventory() {
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
    app.Step(30);
    ASSERT_NO_FATAL_FAILURE(road_testing::TapIntoInventory(app));
  }
  // With no current menu the answer is false, so this can be polled while one menu gives way to
  // another.
  static bool IsCurrent(kit::Menu::TypeOfMenu type) {
    return ShellPort::Get().CurrentMenu() && ShellPort::Get().CurrentMenu()->MenuType() == type;
  }
};

TEST_P(InventoryRoadTest, FromTheLobbyASwordDraggedOntoTheFighterIsWorn) {
  TapIntoInventory();
  // The assertions inside TapIntoInventory return only from that helper. Without this check the
  // test would go on with an inventory that never opened.
  if (HasFatalFailure()) return;
  InventoryView* view = InventoryMediator::Instance() ? InventoryMediator::Instance()->View.Get() : nullptr;
  ASSERT_NE(view, nullptr);
  road_testing::LookAt(app, "inventory");

  // A new sword in the bag, taken off first if the fighter came with one.
  ItemSlot* weapon = nullptr;
  ItemSlot* sword = nullptr;
  // One pass finds both ends of the drag: the first slot of the weapon panel and the first weapon
  // in the bag. The `!sword` test keeps a later weapon from replacing the first.
  for (const auto& panel : view->SlotPanelArray) {
    if (panel->Location() == ItemLocation::Weapon) weapon = panel->ItemSlotArray.at(0).Get();
    if (panel->Location() == ItemLocation::Inventory)
      for (const auto& slot : panel->ItemSlotArray)
        if (!slot->IsEmpty && slot->InventoryItem && slot->InventoryItem->ItemType() == ItemType::Weapon && !sword)
          sword = slot.Get();
  }
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(sword, nullptr) << "a new fighter's bag holds a sword";
  // Copied before the drag, because afterwards the bag's slot no longer has to hold this item.
  const std::string id = sword->InventoryItem->ItemId();
  app.Drag(Centre(sword->Object()), Centre(weapon->Object()), 20);
  app.Step(5);
  // The swap must appear among the recorded replies, which shows that the drag went through a
  // server request and did not merely redraw the slots.
  EXPECT_NE(std::find(road_testing::g_replies.begin(), road_testing::g_replies.end(), "SwapItem:0"),
            road_testing::g_replies.end());
  EXPECT_FALSE(weapon->IsEmpty);
  EXPECT_EQ(weapon->InventoryItem->ItemId(), id);
  // The store is checked as well as the slot on screen. The match is by ItemId, the kind of item,
  // together with the weapon location, and not by instance id.
  bool worn = false;
  for (const InventoryItem& item : Store()->CharacterEquipement())
    worn |= item.ItemId() == id && item.Location() == static_cast<int32_t>(ItemLocation::Weapon);
  EXPECT_TRUE(worn);
  EXPECT_FALSE(view->IsHoldingItem());
}

// The inventory's button stands while points wait; its tap brings the fighter's page up with the
// allocator, where the points are spent; then the button is gone.
TEST_P(InventoryRoadTest, TheAllocatorButtonOpensThePanelWhilePointsWait) {
  ASSERT_GT(Store()->Character()->CombinedData.Pts, 0) << "a new fighter has points to spend";
  TapIntoInventory();
  if (HasFatalFailure()) return;
  InventoryView* view = InventoryMediator::Instance()->View.Get();
  ASSERT_NE(view->StatsAllocatorButton(), nullptr);
  // Kept for the last check, which is made after the lobby has replaced the inventory as the
  // current menu.
  SceneObject* button = view->StatsAllocatorButton()->Object();
  ASSERT_TRUE(button->ActiveInHierarchy()) << "the points wait";
  TapOn(button);
  ASSERT_TRUE(app.StepUntil([] { return IsCurrent(kit::Menu::TypeOfMenu::Lobby); }, 600));
  // The search includes inactive children, since the panel may not be in view yet; the wait below
  // is for it to become active.
  AttributeAllocator* allocator = ShellPort::Get().CurrentMenu()->Object()->GetComponentInChildren<AttributeAllocator>(true);
  ASSERT_NE(allocator, nullptr);
  ASSERT_TRUE(app.StepUntil([&] { return allocator->Object()->ActiveInHierarchy(); }, 120)) << "the panel is in view";
  app.Step(10);
  // Read once before the loop, so the number of taps stays fixed whatever the store does
  // meanwhile. Every point goes to the first attribute: with 5 points, its up button is tapped 5
  // times.
  const int32_t points = Store()->Character()->CombinedData.Pts;
  for (int32_t i = 0; i < points; ++i) TapOn(allocator->Slots.front()->_UpBtn->Object());
  TapOn(allocator->_ConfirmBtn->Object());
  ASSERT_TRUE(app.StepUntil([&] { return Store()->Character()->CombinedData.Pts == 0; }, 120));
  app.Step(10);
  // ActiveSelf reads the button's own flag. The lobby is the current menu now, so
  // ActiveInHierarchy could be false merely because a parent is hidden and would prove nothing
  // about the button.
  EXPECT_FALSE(button->ActiveSelf()) << "nothing left to spend";
}

TEST_P(InventoryRoadTest, LootIsTakenByItsButtonsAndAStackSoldByTheSlider) {
  InventoryView* view = OpenInventory();
  ASSERT_NE(view, nullptr);
  std::string potionId;
  // An odd count, so that half of the stack is not a whole number and the selector has to round.
  LeavePotionsInTheLoot(7, &potionId);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(view->HasLoot());
  ASSERT_TRUE(view->_lootButton->Object()->ActiveSelf());
  TapOn(view->_lootButton->Object());
  ASSERT_TRUE(app.StepUntil([&] { return view->LootWindow->Object()->ActiveInHierarchy(); }, 60));
  road_testing::LookAt(app, "loot-window");
  TapOn(view->LootWindow->_grabAllButton->Object());
  EXPECT_FALSE(view->HasLoot());
  EXPECT_FALSE(view->LootWindow->Object()->ActiveSelf());
  EXPECT_FALSE(view->_lootButton->Object()->ActiveSelf());

  // The stack in the bag: its window's Sell opens the selector; half of 7 is 4.
  ItemSlot* stack = nullptr;
  // The quantity is part of the match, so a potion stack of another size that the fighter already
  // had is not mistaken for this one.
  for (const auto& slot : PanelOf(view, ItemLocation::Inventory)->ItemSlotArray)
    if (!slot->IsEmpty && slot->InventoryItem->ItemId() == potionId && slot->Quantity() == 7) stack = slot.Get();
  ASSERT_NE(stack, nullptr);
  TapOn(stack->Object());
  SceneObject* sell = nullptr;
  // The whole hub is searched, inactive windows included, so a Sell button counts only when it is
  // really on screen.
  for (ItemButton* b : HubRoot()->GetComponentsInChildren<ItemButton>(true))
    if (b->ButtonType() == DescriptionButtonType::Sell && b->Object()->ActiveInHierarchy()) sell = b->Object();
  ASSERT_NE(sell, nullptr);
  road_testing::LookAt(app, "item-description");
  TapOn(sell);
  auto* selector = view->Object()->GetComponentInChildren<ItemQuantitySelector>(true);
  ASSERT_TRUE(selector->Object()->ActiveInHierarchy());
  // The slider is set directly and not dragged. Half of 7 is 3.5, which the selector must show as
  // 4; selling those leaves 7 - 4 = 3 in the slot.
  selector->Slider->SetValue(0.5f);
  EXPECT_EQ(selector->Quantity(), 4);
  // The amount is copied, not the pointer, so the later comparison is with the gold before the
  // sale. The test asks only that it grew and does not fix a price.
  const int32_t gold = *Store()->Currencies()->Find(std::string(CurrencyInfo::Gold));
  TapOn(selector->ConfirmBtn->Object());
  EXPECT_FALSE(selector->Object()->ActiveSelf());
  EXPECT_NE(std::find(road_testing::g_replies.begin(), road_testing::g_replies.end(), "GrabLootItem"),
            road_testing::g_replies.end());
  EXPECT_GT(*Store()->Currencies()->Find(std::string(CurrencyInfo::Gold)), gold);
  EXPECT_EQ(stack->Quantity(), 3);
}

TEST_P(InventoryRoadTest, TwoIngredientsDraggedIntoTheForgeAreCraftedAndTheResultTaken) {
  InventoryView* view = OpenInventory();
  ASSERT_NE(view, nullptr);
  const platform::DateTime start = platform::MakeDateTime(2026, 12, 29, 8, 0, 0);
  // The clock is held at a set moment, so the craft's duration passes when the test advances it
  // and not while the test happens to run.
  platform::Clock::SetFake(start);
  // The second argument is the bag slot: the drags below pick the ingredients up from slots 20 and
  // 21.
  ASSERT_TRUE(Give("1", 20));
  ASSERT_TRUE(Give("2", 21));
  app.Step();
  ItemSlotPanel* bag = PanelOf(view, ItemLocation::Inventory);
  ItemSlotPanel* forgeSlots = PanelOf(view, ItemLocation::Crafting_1);
  hub::CraftingManager* forge = view->CraftingManagers.at(0).Get();
  // Each goes to the forge by a drag; the forge's slots take them directly.
  app.Drag(Centre(bag->ItemSlotArray[20]->Object()), Centre(forgeSlots->ItemSlotArray[0]->Object()), 20);
  // These steps let the first drag settle before the second begins.
  app.Step(3);
  app.Drag(Centre(bag->ItemSlotArray[21]->Object()), Centre(forgeSlots->ItemSlotArray[1]->Object()), 20);
  app.Step(3);
  ASSERT_FALSE(forgeSlots->ItemSlotArray[0]->IsEmpty);
  ASSERT_FALSE(forgeSlots->ItemSlotArray[1]->IsEmpty);
  ASSERT_TRUE(forge->_craftButton->Interactable());
  // The craft button plays the hammering, whose end sends the craft; the fire and countdown start.
  TapOn(forge->_craftButton->Object());
  ASSERT_TRUE(app.StepUntil([&] { return forge->IsBurning(); }, 180));
  road_testing::LookAt(app, "forge-burning");
  EXPECT_TRUE(forge->_timerDisplay->ActiveSelf());
  EXPECT_GT(forge->TotalTime, 0);
  // The job's time passes (the device clock and the game's, sped up).
  platform::Clock::Advance(std::chrono::microseconds(static_cast<int64_t>((forge->TotalTime + 1) * 1e6)));
  Time::SetTimeScale(30);
  const bool done = app.StepUntil([&] { return !forge->IsBurning(); }, 600);
  // The scale goes back to 1 before `done` is asserted. A failed assertion leaves the test at
  // once, and the faster time would otherwise carry over into whatever runs next.
  Time::SetTimeScale(1);
  ASSERT_TRUE(done);
  // The result appears in the first forge slot, where ingredient "1" lay. That is why the test
  // also checks that the id has changed.
  ItemSlot* result = forgeSlots->ItemSlotArray[0].Get();
  ASSERT_FALSE(result->IsEmpty);
  ASSERT_NO_FATAL_FAILURE(TapAwayTheFirstCraftsTrophy());
  // Copied before the drag, which empties this slot.
  const std::string made = result->InventoryItem->ItemId();
  EXPECT_NE(made, "1");
  // Taken out into the bag.
  app.Drag(Centre(result->Object()), Centre(bag->ItemSlotArray[25]->Object()), 20);
  app.Step(3);
  EXPECT_TRUE(result->IsEmpty);
  ASSERT_FALSE(bag->ItemSlotArray[25]->IsEmpty);
  EXPECT_EQ(bag->ItemSlotArray[25]->InventoryItem->ItemId(), made);
  platform::Clock::ClearFake();
}

// What the inventory screen shows, slot by slot, and the gold.
std::map<std::string, std::string> ShownInventory(InventoryView* view) {
  // Keys are the panel's name and the slot's id, such as "Weapon/0" or "Inventory/29"; empty slots
  // get no entry. Two maps are equal only if the same kinds of item lie in the same places with
  // the same quantity, level and hit points. Instance ids are not part of the comparison.
  std::map<std::string, std::string> shown;
  for (const auto& panel : view->SlotPanelArray)
    for (const auto& slot : panel->ItemSlotArray)
      if (slot && !slot->IsEmpty)
        shown[std::string(EnumToString(panel->Location())) + "/" + std::to_string(slot->SlotId)] =
            slot->InventoryItem->ItemId() + " x" + std::to_string(slot->Quantity()) + " level " +
            std::to_string(slot->Level()) + " hp " + std::to_string(slot->InventoryItem->HP());
  // Without a store or a gold entry the key is left out and not shown as 0, so missing gold
  // differs from having none.
  if (PlayerData* store = PlayerData::Instance(); store && store->Currencies())
    if (const int32_t* gold = store->Currencies()->Find(std::string(CurrencyInfo::Gold)))
      shown["gold"] = std::to_string(*gold);
  return shown;
}

// Worn, looted, sold and crafted by input; after the app starts again from what it saved, the
// inventory shows the same things in the same places.
TEST_P(InventoryRoadTest, AfterARestartTheInventoryShowsWhatWasLeft) {
  TapIntoInventory();
  if (HasFatalFailure()) return;
  InventoryView* view = InventoryMediator::Instance()->View.Get();
  // The bag and the slots found here belong to the scene as it is now and are used only up to the
  // reload further down.
  ItemSlotPanel* bag = PanelOf(view, ItemLocation::Inventory);
  // A sword worn.
  ItemSlot* weapon = PanelOf(view, ItemLocation::Weapon)->ItemSlotArray.at(0).Get();
  ItemSlot* sword = nullptr;
  for (const auto& slot : bag->ItemSlotArray)
    if (!slot->IsEmpty && slot->InventoryItem->ItemType() == ItemType::Weapon && !sword) sword = slot.Get();
  ASSERT_NE(sword, nullptr);
  app.Drag(Centre(sword->Object()), Centre(weapon->Object()), 20);
  app.Step(5);
  ASSERT_FALSE(weapon->IsEmpty);
  // Loot taken by its button.
  LeavePotionsInTheLoot(6);
  if (HasFatalFailure()) return;
  TapOn(view->_lootButton->Object());
  ASSERT_TRUE(app.StepUntil([&] { return view->LootWindow->Object()->ActiveInHierarchy(); }, 60));
  TapOn(view->LootWindow->_grabAllButton->Object());
  ASSERT_FALSE(view->HasLoot());
  // Two ingredients crafted in the forge, the result taken into the bag.
  const platform::DateTime start = platform::MakeDateTime(2026, 12, 29, 8, 0, 0);
  platform::Clock::SetFake(start);
  // Slots 27 and 28 take the ingredients and 29 the result; the check on "Inventory/29" below
  // relies on this choice.
  ASSERT_TRUE(Give("1", 27));
  ASSERT_TRUE(Give("2", 28));
  app.Step();
  ItemSlotPanel* forgeSlots = PanelOf(view, ItemLocation::Crafting_1);
  hub::CraftingManager* forge = view->CraftingManagers.at(0).Get();
  app.Drag(Centre(bag->ItemSlotArray.at(27)->Object()), Centre(forgeSlots->ItemSlotArray[0]->Object()), 20);
  app.Step(3);
  app.Drag(Centre(bag->ItemSlotArray.at(28)->Object()), Centre(forgeSlots->ItemSlotArray[1]->Object()), 20);
  app.Step(3);
  TapOn(forge->_craftButton->Object());
  ASSERT_TRUE(app.StepUntil([&] { return forge->IsBurning(); }, 180));
  platform::Clock::Advance(std::chrono::microseconds(static_cast<int64_t>((forge->TotalTime + 1) * 1e6)));
  Time::SetTimeScale(30);
  const bool done = app.StepUntil([&] { return !forge->IsBurning(); }, 600);
  Time::SetTimeScale(1);
  ASSERT_TRUE(done);
  ASSERT_FALSE(forgeSlots->ItemSlotArray[0]->IsEmpty);
  // The trophy's window covers the screen, so it has to go before the result can be dragged out.
  ASSERT_NO_FATAL_FAILURE(TapAwayTheFirstCraftsTrophy());
  app.Drag(Centre(forgeSlots->ItemSlotArray[0]->Object()), Centre(bag->ItemSlotArray.at(29)->Object()), 20);
  app.Step(3);
  ASSERT_FALSE(bag->ItemSlotArray.at(29)->IsEmpty);
  platform::Clock::ClearFake();
  // Taken last, when nothing is being dragged or crafted any more, so it describes a settled
  // inventory.
  const std::map<std::string, std::string> before = ShownInventory(view);
  // Without these two checks, a pair of snapshots that both lacked the sword and the crafted item
  // would still compare equal.
  ASSERT_TRUE(before.count("Weapon/0"));
  ASSERT_TRUE(before.count("Inventory/29"));

  // The app starts again: the server and the stores from the device's save, the scenes anew.
  arena::server::LocalServerManager::SavePlayerDataLocally();
  const std::string fighter = FighterId();
  arena::server::LocalServerManager::Reset();
  // From here on the old view, panels and slots must not be touched; the test gets a new view from
  // OpenInventory.
  platform::SceneManager::LoadScene(0);
  // The scene is ready only when the hub, the menu manager and the camera are all there, since the
  // steps below open a menu again.
  ASSERT_TRUE(app.StepUntil([] { return HubRoot() && MenuManagerMediator::Instance() && CameraMediator::Instance(); }, 400));
  app.Step(2);
  // An empty login result starts the server again; the next check makes sure that it has a player
  // once more.
  arena::server::LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
  ASSERT_NE(Player(), nullptr);
  arena::server::LocalServerManager::SelectCharacter(fighter);
  // The client's store is filled from the server's payload: first the player's data, then the one
  // character whose id matches the fighter selected before the restart.
  const PlayerCombinedPayLoad payLoad = Player()->CreatePayLoad();
  Store()->UpdatePlayerData(&payLoad);
  for (const CharacterDataExpanded& f : payLoad.CharacterList)
    if (f.CombinedData.CharacterId == fighter) Store()->SetCharacter(&f);
  app.Step(2);
  InventoryView* again = OpenInventory();
  ASSERT_NE(again, nullptr);
  // The maps are compared whole, so an item that is lost, added, moved or changed fails the test,
  // as does a different amount of gold.
  EXPECT_EQ(ShownInventory(again), before);
}

// Runs each of the tests above once for every language in kRoadLanguages.
INSTANTIATE_TEST_SUITE_P(Languages, InventoryRoadTest, road_testing::kRoadLanguages, road_testing::LanguageCaseName);

}  // namespace
