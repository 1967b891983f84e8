// The inventory screen against a player signed in on the offline server with the shipped content:
// drags and their requests, the forge's countdown, the quantity selector.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/client/hub/items/Forge.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/hub/items/ItemsScreens.h"
#include "arena/client/hub/HubSceneFixture.h"
#include "arena/client/hub/items/LootWindows.h"
#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/items/ItemSlotScreens.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemLocationFinder.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/CraftStamp.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace {

using arena::server::LocalServerManager;
using platform::SceneObject;

// One request as the view sent it. `slots[0]` is where the item came from and `slots[1]` where it
// should go; `quantity` is how many units move, which can be less than the source held.
struct Swap {
  std::vector<SwapSlot> slots;
  int32_t quantity;
};

// Runs the real view in a headless scene and puts recorders on its two outgoing signals, so a test
// drives the view by direct calls and then reads `swaps` and `crafts`. The recorders send no
// answer: a test plays the server's part itself, through `ItemRequestSeams`, `Place` or the
// forge's update methods.
class InventoryTest : public HubSceneTest {
 protected:
  // The order matters. Content is loaded before the sign-in, and the hub objects get a frame
  // before the store is filled. The screen comes last, so it is built over a filled store, and
  // gets a frame of its own before its view is fetched.
  void SetUp() override {
    LoadShippedContent();
    RegisterArenaItemSlotScreens();
    SignIn();
    app.BuildScene([&](platform::Scene&) { CreateHubObjects(); });
    app.Step();
    FillStore();
    app.BuildScene([&](platform::Scene&) {
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
      BuildInventoryScreen(canvas->Object());
    }, "Hub");
    app.Step();
    // A missing mediator becomes a null view, so the assert below reports it instead of the test
    // crashing here. A fatal failure in `SetUp` makes gtest skip the test body, which is why the
    // tests use `view` without checking it.
    view = InventoryMediator::Instance() ? InventoryMediator::Instance()->View.Get() : nullptr;
    ASSERT_NE(view, nullptr);
    view->SwapItemSignal = [this](std::vector<SwapSlot> slots, int32_t quantity) { swaps.push_back({slots, quantity}); };
    // Only the message code is kept; the second argument is dropped, so tests can count questions
    // by kind but not tell which forge values went with them.
    view->CraftSignal = [this](int16_t code, int32_t) { crafts.push_back(code); };
  }
  // The fake clock is static and outlives the fixture. Clearing it here, whichever test ran and
  // however it ended, keeps a frozen time from reaching the next test.
  void TearDown() override {
    platform::Clock::ClearFake();
    HubSceneTest::TearDown();
  }

  // `nth` counts matching panels only: the location is compared first, so `nth--` does not run for
  // the others. With `nth` = 1 the first match compares 1 with 0 and leaves 0, and the second
  // match is returned. Null when there are too few matches.
  ItemSlotPanel* Panel(ItemLocation location, size_t nth = 0) {
    for (const auto& panel : view->SlotPanelArray)
      if (panel && panel->Location() == location && nth-- == 0) return panel.Get();
    return nullptr;
  }
  // Looks in the first panel of that location only. `index` is a position in the panel's array;
  // for the bag the tests rely on it being equal to the item's slot id. A missing panel or an
  // index past the end gives null.
  ItemSlot* Slot(ItemLocation location, size_t index = 0) {
    ItemSlotPanel* panel = Panel(location);
    return panel && index < panel->ItemSlotArray.size() ? panel->ItemSlotArray[index].Get() : nullptr;
  }
  // An item the signed-in warrior wears in `where`, placed at the slot.
  std::shared_ptr<InventoryItem> Place(ItemType type, ItemLocation at, int32_t slot, int32_t quantity = 1,
                                       std::optional<ItemLocation> wornIn = std::nullopt) {
    // Takes the first content entry that fits, so two calls with the same type and no `wornIn`
    // give the same kind of item; the stacking test depends on that. With no fitting entry the
    // result is null, hence the `ASSERT_TRUE` around the calls.
    for (const auto& entry : LobbyContent::Items()) {
      auto item = std::make_shared<InventoryItem>(entry);
      if (item->ItemType() != type) continue;
      // The type alone doesn't say that a warrior can wear the item. The rules are asked with an
      // empty list of other items, and an entry is skipped unless they answer exactly this
      // location. `problem` is only there because the call needs it.
      if (wornIn) {
        int32_t problem = 255;
        std::vector<ItemInfoData> none;
        if (ItemLocationFinder::FindEquipmentLocation(*item, &none, DescriptionType::ItemEquip, ClassType::Warrior,
                                                      problem) != static_cast<int32_t>(*wornIn))
          continue;
      }
      item->SetLocation(static_cast<int32_t>(at));
      item->SetSlotId(slot);
      item->SetQuantity(quantity);
      item->SetItemHP(100);
      // Goes straight into the view as an item arriving would, not through a drag, so placing adds
      // nothing to `swaps`.
      view->AddItem(item);
      return item;
    }
    return nullptr;
  }

  InventoryView* view = nullptr;
  // Grows in sending order and is not emptied between steps, so the sizes that tests expect are
  // running totals.
  std::vector<Swap> swaps;
  std::vector<int16_t> crafts;
};

TEST_F(InventoryTest, ALiftTakesOneOrTheStackAndADropSendsOneSwapOrReturnsTheItem) {
  ASSERT_TRUE(Place(ItemType::Potion, ItemLocation::Inventory, 20, 5));
  ItemSlot* stack = Slot(ItemLocation::Inventory, 20);
  ASSERT_NE(stack, nullptr);
  // A drag lifts one: the slot shows what stays.
  view->PickUp(stack, false);
  // The units are split, not copied: 1 held and 4 in the slot still make the 5 placed.
  EXPECT_EQ(view->Holder()->QuantityHeld, 1);
  EXPECT_EQ(stack->Quantity(), 4);
  EXPECT_FALSE(view->InventoryTabManager->Object()->ActiveSelf()) << "the tabs hide while an item is held";
  // Released at once over its own slot: nothing is sent, the slot has its stack back.
  view->Drop();
  EXPECT_TRUE(swaps.empty());
  EXPECT_EQ(stack->Quantity(), 5);
  EXPECT_TRUE(view->InventoryTabManager->Object()->ActiveSelf());

  // A hold lifts the stack; released over another slot, one request with the whole stack.
  view->PickUp(stack, true);
  EXPECT_EQ(view->Holder()->QuantityHeld, 5);
  EXPECT_EQ(stack->Quantity(), 0);
  // Stands in for the finger moving over a slot. It has to come between the lift and the drop:
  // without it the target is still the slot the item came from, as in the first drop, and no
  // request goes out.
  view->SetCurrentSlot(Slot(ItemLocation::Inventory, 21));
  view->Drop();
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].quantity, 5);
  EXPECT_EQ(swaps[0].slots[0].SlotId, 20);
  EXPECT_EQ(swaps[0].slots[1].SlotId, 21);
  // The hold ends when the request is sent, not when it is answered. Until then a refusal must
  // still be able to restore the stack, which the next step checks.
  EXPECT_FALSE(view->IsHoldingItem());
  // The server refused it: the stack is back where it was.
  ItemRequestSeams::ReturnToParent.Invoke();
  EXPECT_EQ(stack->Quantity(), 5);

  // Leaving the screen while holding drops as a lifted finger does.
  view->PickUp(stack, false);
  view->SetCurrentSlot(Slot(ItemLocation::Inventory, 22));
  HubPort::Get().DropHeldItems();
  // One swap from the whole stack plus this one. The drop over its own slot added none, and
  // leaving the screen must send the request, not just let go of the item.
  EXPECT_EQ(swaps.size(), 2u);
  EXPECT_FALSE(view->IsHoldingItem());
}

TEST_F(InventoryTest, ItemsNoPanelTakesAreLeftAlone) {
  // Plain numbers, because some of these places have no slot to name. Each item goes through
  // `AddItems`, which must ignore it without failing; the weapon slot is checked afterwards to
  // show that none landed there by mistake.
  for (auto [location, slot] : {std::pair{254, 0}, {255, 0}, {20, 200}, {0, 7}}) {
    auto item = std::make_shared<InventoryItem>(LobbyContent::Items().front());
    item->SetLocation(location);
    item->SetSlotId(slot);
    item->SetQuantity(1);
    view->AddItems({item});
  }
  EXPECT_TRUE(Slot(ItemLocation::Weapon)->IsEmpty);
  // A drop with no target at all (outside every area) puts the item back.
  ASSERT_TRUE(Place(ItemType::Potion, ItemLocation::Inventory, 20, 2));
  view->PickUp(Slot(ItemLocation::Inventory, 20), false);
  // A null target is a different case from the item's own slot but must end the same way: no
  // request, and the lifted unit rejoins the one left behind, 1 + 1 = 2.
  view->SetCurrentSlot(nullptr);
  view->Drop();
  EXPECT_TRUE(swaps.empty());
  EXPECT_EQ(Slot(ItemLocation::Inventory, 20)->Quantity(), 2);
}

TEST_F(InventoryTest, TheAreasPickTheirTargets) {
  // `wornIn` is needed here: the first weapon in the content might be one a warrior can't wear,
  // and then the equipment area would have no weapon slot to choose.
  ASSERT_TRUE(Place(ItemType::Weapon, ItemLocation::Inventory, 23, 1, ItemLocation::Weapon));
  ASSERT_TRUE(Place(ItemType::Potion, ItemLocation::Inventory, 24, 3));
  ASSERT_TRUE(Place(ItemType::Potion, ItemLocation::Inventory, 25, 1));
  ItemSlot* sword = Slot(ItemLocation::Inventory, 23);
  view->PickUp(sword, false);
  // Over the fighter: the weapon slot, in a white glow, and the equipment area lit.
  view->EnteredEquipmentArea(EquipmentArea::EquipmentAreaType::Equipment);
  ItemSlot* weapon = Slot(ItemLocation::Weapon);
  ASSERT_EQ(view->CurrentSlot(), weapon);
  // There is one glow, owned by the holder, and it is moved under the target slot. It therefore
  // has to follow each change of target.
  EXPECT_EQ(view->Holder()->Glow()->Parent(), weapon->_glowParent.Get());
  EXPECT_EQ(view->Holder()->GlowImage->GetColor(), platform::Color::White());
  EXPECT_TRUE(view->_equipmentGlow->ActiveSelf());
  // The equipment slots keep the target while the finger wanders off them.
  EXPECT_FALSE(weapon->Object()->GetComponent<platform::Image>()->RaycastTarget());
  // Out of the area: back to the first free bag slot.
  view->ExitEquipmentArea(EquipmentArea::EquipmentAreaType::Equipment);
  EXPECT_EQ(view->CurrentSlot()->Location, ItemLocation::Inventory);
  // Over the forge: its first free slot.
  view->EnteredEquipmentArea(EquipmentArea::EquipmentAreaType::Blacksmith);
  EXPECT_EQ(view->CurrentSlot(), Slot(ItemLocation::Crafting_1, 0));
  // Entered without leaving the forge area first: the area entered last decides the target, so the
  // drop below must go to the weapon slot and not to the forge.
  view->EnteredEquipmentArea(EquipmentArea::EquipmentAreaType::Equipment);
  view->Drop();
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].slots[0].Location, static_cast<int32_t>(ItemLocation::Inventory));
  EXPECT_EQ(swaps[0].slots[1].Location, static_cast<int32_t>(ItemLocation::Weapon));
  // The drop has to undo what the lift changed. If raycasts stayed off, the weapon slot would no
  // longer answer to touches.
  EXPECT_TRUE(weapon->Object()->GetComponent<platform::Image>()->RaycastTarget());
  EXPECT_FALSE(view->_equipmentGlow->ActiveSelf());

  // A stackable item leaving an area goes to a partial stack of its own kind.
  view->PickUp(Slot(ItemLocation::Inventory, 25), false);
  view->ExitEquipmentArea(EquipmentArea::EquipmentAreaType::Equipment);
  EXPECT_EQ(view->CurrentSlot(), Slot(ItemLocation::Inventory, 24));
  view->Drop();
}

TEST_F(InventoryTest, AnItemFromTheForgeOverTheForgeGoesBackToTheBag) {
  ASSERT_TRUE(Place(ItemType::Other, ItemLocation::Crafting_1, 0, 1));
  view->PickUp(Slot(ItemLocation::Crafting_1, 0), false);
  // The same area picks the opposite way for an item that already lies in the forge: a bag item is
  // sent to a forge slot, a forge item to the bag.
  view->EnteredEquipmentArea(EquipmentArea::EquipmentAreaType::Blacksmith);
  ASSERT_NE(view->CurrentSlot(), nullptr);
  EXPECT_EQ(view->CurrentSlot()->Location, ItemLocation::Inventory);
  view->Drop();
}

TEST_F(InventoryTest, ATwoHandedWeaponShowsFaintlyInTheEmptyShieldSlot) {
  ItemSlot* shield = Slot(ItemLocation::Shield);
  ASSERT_TRUE(shield->IsEmpty);
  ASSERT_TRUE(Place(ItemType::Weapon_Two_Hand, ItemLocation::Weapon, 0));
  EXPECT_FLOAT_EQ(shield->ItemImage->GetColor().a, 0.3f);
  // Placed in the same weapon slot, over the two-handed one. The shield slot's image must return
  // to full alpha, or the faint picture would outlast the weapon it stands for.
  ASSERT_TRUE(Place(ItemType::Weapon, ItemLocation::Weapon, 0));
  EXPECT_FLOAT_EQ(shield->ItemImage->GetColor().a, 1.f);
}

TEST_F(InventoryTest, TheTabsFilterAndGiveWayToAHeldItem) {
  InventoryTabManager* tabs = view->InventoryTabManager.Get();
  InventoryTab* food = nullptr;
  for (const auto& tab : tabs->Tabs)
    if (tab->type == InventoryTabType::Food) food = tab.Get();
  ASSERT_NE(food, nullptr);
  ASSERT_TRUE(Place(ItemType::Weapon, ItemLocation::Inventory, 20));
  food->OnPressed();
  ItemSlotPanel* bag = Panel(ItemLocation::Inventory);
  // Checks only slots still shown, so it passes without checking anything if the filter hides them
  // all. The weapon in slot 20, checked after the loop, proves that the filter really hid
  // something.
  for (const auto& slot : bag->ItemSlotArray)
    if (slot->Object()->ActiveSelf()) {
      EXPECT_TRUE(!slot->IsEmpty && slot->InventoryItem->ItemType() == ItemType::Food);
    }
  EXPECT_FALSE(Slot(ItemLocation::Inventory, 20)->Object()->ActiveSelf());
  EXPECT_FLOAT_EQ(food->Object()->LocalScale().x, 1.1f);
  // A lift hides the bar and shows every slot; the drop brings the bar back on its first tab.
  view->PickUp(Slot(ItemLocation::Inventory, 20), false);
  EXPECT_FALSE(tabs->Object()->ActiveSelf());
  for (const auto& slot : bag->ItemSlotArray) EXPECT_TRUE(slot->Object()->ActiveSelf());
  view->Drop();
  EXPECT_TRUE(tabs->Object()->ActiveSelf());
  // The filter chosen before the lift is not restored: Food was pressed, yet the bar returns on
  // All.
  EXPECT_EQ(tabs->CurrentTab->type, InventoryTabType::All);
}

TEST_F(InventoryTest, WithoutTheHelmetOptionTheHelmetShowsAndTheToggleHides) {
  store->UserDefaultData()->HelmetVisible = false;
  HelmetOnOffButton* helmet = view->_helmetButton.Get();
  helmet->RefreshHelmetButton();
  EXPECT_TRUE(store->UserDefaultData()->HelmetVisible) << "forced on, and saved";
  EXPECT_FALSE(helmet->Object()->ActiveSelf());
  std::vector<ItemInstance> owned{ItemInstance{"373", "i1", "", "", std::nullopt}};
  store->UpdatePurcharses(&owned);
  // Set again because the refresh above turned it on. Now that the option is owned, the refresh
  // must keep the player's choice and show it as OFF.
  store->UserDefaultData()->HelmetVisible = false;
  helmet->RefreshHelmetButton();
  EXPECT_TRUE(helmet->Object()->ActiveSelf());
  EXPECT_EQ(helmet->Object()->GetComponentInChildren<platform::Label>(true)->Text(), "<color=#ffd200ff>OFF</color>");
}

TEST_F(InventoryTest, PurchasesGrowTheBagAndRetireTheForgeUpgrade) {
  ItemSlotPanel* bag = Panel(ItemLocation::Inventory);
  // Measured, not written as a number, so the test holds for whatever bag size the signed-in
  // player starts with.
  const size_t before = bag->ItemSlotArray.size();
  std::vector<ItemInstance> owned{ItemInstance{"402", "i1", "", "", std::nullopt}};
  store->UpdatePurcharses(&owned);
  // The bag grows after this notice and a frame. The forge button further down is checked right
  // after `UpdatePurcharses`, with neither.
  store->OnUserDefaultDataUpdated();
  app.Step();
  EXPECT_EQ(bag->ItemSlotArray.size(), before + 6);
  EXPECT_TRUE(view->_forgeUpgradeButton->Object()->ActiveSelf());
  // Added to the same list, so the bag purchase stays owned while three upgrades join it, each
  // with its own second string (u0, u1, u2).
  for (int i = 0; i < 3; ++i) owned.push_back(ItemInstance{"374", "u" + std::to_string(i), "", "", std::nullopt});
  store->UpdatePurcharses(&owned);
  EXPECT_FALSE(view->_forgeUpgradeButton->Object()->ActiveSelf());
}

TEST_F(InventoryTest, APotionQueuesItsTutorialOnce) {
  FakeShellPort shell;
  // A reference, not a copy, so cinematics queued later show up in it.
  const std::vector<int32_t>& played = shell.cinematics;
  store->GameProgress()->TutSeen_Pot = false;
  ASSERT_TRUE(Place(ItemType::Potion, ItemLocation::Inventory, 20, 1));
  // The check runs when the screen is enabled, so the potion is placed first and the screen then
  // switched off and on. The second round finds `TutSeen_Pot` already set and must queue nothing
  // more.
  view->Object()->SetActive(false);
  view->Object()->SetActive(true);
  view->Object()->SetActive(false);
  view->Object()->SetActive(true);
  EXPECT_EQ(std::count(played.begin(), played.end(), 2107), 1);
  EXPECT_TRUE(store->GameProgress()->TutSeen_Pot);
}

TEST_F(InventoryTest, TheForgeCountsDownFromTheServersTimesAndAsksOncePerExpiry) {
  hub::CraftingManager* forge = view->CraftingManagers.at(0).Get();
  const platform::DateTime now = platform::MakeDateTime(2026, 12, 29, 8, 0, 0);
  // With time frozen, the job below has 30 s behind it and 90 s to go. The ring shows the part
  // that remains: 90 / 120 = 0.75.
  platform::Clock::SetFake(now);
  ItemCraftData job;
  job.ItemId = "1";
  job.Location = 21;
  job.TimeStarted = FormatCraftStamp(now - std::chrono::seconds(30));
  job.TimeOfFinish = FormatCraftStamp(now + std::chrono::seconds(90));
  forge->OnUpdateCraftingData(&job);
  EXPECT_TRUE(forge->IsBurning());
  EXPECT_NEAR(forge->timeFillImage->FillAmount(), 0.75f, 1e-3f);
  EXPECT_TRUE(forge->_timerDisplay->ActiveSelf());
  EXPECT_TRUE(forge->_burningEffect->ActiveSelf());
  // At zero and for 600 frames after it: one completion question.
  forge->UpdateCraftingTimer(0, 120000);
  app.Step(600);
  EXPECT_EQ(std::count(crafts.begin(), crafts.end(), LobbyMessageType::Craft_Completed), 1);
  // The reply's new times re-arm it.
  forge->UpdateCraftingTimer(0, 120000);
  app.Step(10);
  EXPECT_EQ(std::count(crafts.begin(), crafts.end(), LobbyMessageType::Craft_Completed), 2);
  // Idle, nothing is asked.
  forge->OnCompletedCrafting();
  app.Step(60);
  EXPECT_EQ(std::count(crafts.begin(), crafts.end(), LobbyMessageType::Craft_Completed), 2);

  // An unreadable finish time: no countdown, a log line, nothing thrown.
  platform::LogCapture log;
  job.TimeOfFinish = "2026-13-99";
  forge->OnUpdateCraftingData(&job);
  EXPECT_FALSE(forge->IsBurning());
  EXPECT_NE(log.Text().find("unreadable time"), std::string::npos);

  // A job that ends before it starts asks once at once, with an empty ring.
  crafts.clear();
  // Starts at 8:00:00 and ends at 7:59:55, so both the time left and the length are -5 s. Plain
  // division would give 1, a full ring; the forge must show 0.
  job.TimeStarted = FormatCraftStamp(now);
  job.TimeOfFinish = FormatCraftStamp(now - std::chrono::seconds(5));
  forge->OnUpdateCraftingData(&job);
  EXPECT_FLOAT_EQ(forge->timeFillImage->FillAmount(), 0);
  app.Step(30);
  // Counts every code, not just completions, which works because the list was emptied at the start
  // of this step.
  EXPECT_EQ(crafts.size(), 1u);

  CraftingData crafting;
  crafting.CraftBoost = 3;
  EXPECT_FLOAT_EQ(hub::CraftingManager::AnimationSpeed(&crafting), 4);
  // With the boost at 0 the level decides the speed: level 2 gives 2.6. No data at all gives 1.
  crafting.CraftBoost = 0;
  crafting.CraftingLvl = 2;
  EXPECT_FLOAT_EQ(hub::CraftingManager::AnimationSpeed(&crafting), 2.6f);
  EXPECT_FLOAT_EQ(hub::CraftingManager::AnimationSpeed(nullptr), 1);
}

TEST_F(InventoryTest, TheCraftButtonWantsTwoUnits) {
  hub::CraftingManager* forge = view->CraftingManagers.at(0).Get();
  EXPECT_FALSE(forge->_craftButton->Interactable());
  ASSERT_TRUE(Place(ItemType::Other, ItemLocation::Crafting_1, 0, 1));
  EXPECT_FALSE(forge->_craftButton->Interactable());
  // Two units in one slot are enough; they need not lie in two. No frame is stepped between
  // placing and checking, so adding the item must refresh the button at once.
  ASSERT_TRUE(Place(ItemType::Other, ItemLocation::Crafting_1, 0, 2));
  EXPECT_TRUE(forge->_craftButton->Interactable());
}

TEST_F(InventoryTest, TheSliderChoosesHowManyRoundingHalvesToEven) {
  auto* selector = view->Object()->GetComponentInChildren<ItemQuantitySelector>(true);
  ASSERT_NE(selector, nullptr);
  selector->Init();
  auto stack = Place(ItemType::Potion, ItemLocation::Inventory, 26, 7);
  ASSERT_TRUE(stack);
  selector->Show(stack, ItemQuantitySelector::ItemQuantitySelectorType::Sell);
  EXPECT_TRUE(selector->Object()->ActiveSelf());
  EXPECT_EQ(selector->Quantity(), 7) << "it opens on the whole stack";
  // With 7 units, 0.5 gives 3.5, which rounds to the even 4. 0.05 gives 0.35, which rounds to 0
  // and is raised to 1, as is 0 itself: the choice never falls below one unit.
  for (auto [value, expected] : {std::pair{0.5f, 4}, {0.05f, 1}, {1.f, 7}, {0.f, 1}}) {
    selector->OnSliderUpdated(value);
    EXPECT_EQ(selector->Quantity(), expected) << value;
  }
  // Closes the window first. Left open, it would make the check below fail, since that expects a
  // single grab to leave the window hidden.
  selector->OnCancel();
  // A single unit to grab goes at once, without the window.
  auto single = Place(ItemType::Potion, ItemLocation::Inventory, 27, 1);
  selector->Show(single, ItemQuantitySelector::ItemQuantitySelectorType::Grab);
  EXPECT_FALSE(selector->Object()->ActiveSelf());
  selector->Show(single, ItemQuantitySelector::ItemQuantitySelectorType::Sell);
  EXPECT_TRUE(selector->Object()->ActiveSelf()) << "selling one still asks";
}

}  // namespace
