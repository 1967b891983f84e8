// The inventory's page tabs by input: an item picked up from the bag and dragged over the
// blacksmith's tab brings the forge beside the bag, where it is dropped; dragged back over the
// fighter's tab the equipment returns.
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"

#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/widgets/Tab.h"
#include "platform/application/Application.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

class InventoryTabsRoadTest : public road_testing::InLanguage<road_testing::SheetRoadTest> {
 protected:
  static Vector2 Centre(SceneObject* o) { return RectTransform::Get(o)->ScreenRect().Center(); }
  static kit::Tab* PageTab(InventoryView* view, kit::Tab::TabType type) {
    for (kit::Tab* tab : view->Object()->GetComponentsInChildren<kit::Tab>(true))
      if (tab->Type == type) return tab;
    return nullptr;
  }
  static ItemSlotPanel* PanelOf(InventoryView* view, ItemLocation location) {
    for (const auto& panel : view->SlotPanelArray)
      if (panel && panel->Location() == location) return panel.Get();
    return nullptr;
  }
  // The finger down on `from`, moved in small steps over each point in turn, lifted on the last.
  void DragThrough(Vector2 from, const std::vector<Vector2>& points, int framesEach = 12) {
    app.Press(from);
    Vector2 at = from;
    for (const Vector2& to : points) {
      for (int i = 1; i <= framesEach; ++i) {
        Input::InjectPointerMove(Vector2::Lerp(at, to, static_cast<float>(i) / static_cast<float>(framesEach)));
        app.Step();
      }
      at = to;
      app.Step(3);
    }
    app.Release(at);
    app.Step(3);
  }
  InventoryView* OpenInventory() {
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::InventorySelect);
    app.Step(30);
    return InventoryMediator::Instance() ? InventoryMediator::Instance()->View.Get() : nullptr;
  }
};

TEST_P(InventoryTabsRoadTest, AnItemDraggedOverTheBlacksmithsTabIsDroppedInItsForgeAndTheFightersTabComesBack) {
  InventoryView* view = OpenInventory();
  ASSERT_NE(view, nullptr);
  kit::Tab* fighter = PageTab(view, kit::Tab::TabType::Character);
  kit::Tab* smith = PageTab(view, kit::Tab::TabType::Blacksmith);
  ASSERT_TRUE(fighter && smith);
  SceneObject* equipment = view->Object()->FindChild("Equipment");
  SceneObject* smithy = view->Object()->FindChild("Smithy");
  ASSERT_TRUE(equipment && smithy);
  EXPECT_TRUE(fighter->IsInFront);
  EXPECT_FALSE(smith->IsInFront);
  EXPECT_TRUE(equipment->ActiveInHierarchy()) << "the fighter's page is the first";

  // A plain pass of the finger over the blacksmith's tab opens nothing.
  ItemSlotPanel* bag = PanelOf(view, ItemLocation::Inventory);
  ItemSlotPanel* forge = PanelOf(view, ItemLocation::Crafting_1);
  ASSERT_TRUE(bag && forge);
  const Rect bagRect = RectTransform::Get(bag->Object())->ScreenRect();
  app.Drag({bagRect.x + bagRect.width - 5, bagRect.y + 5}, Centre(smith->Object()), 12);
  app.Step(3);
  EXPECT_FALSE(smith->IsInFront) << "nothing was held";

  ItemSlot* held = nullptr;
  for (const auto& slot : bag->ItemSlotArray)
    if (slot && !slot->IsEmpty && slot->InventoryItem && !held) held = slot.Get();
  ASSERT_NE(held, nullptr) << "a new fighter's bag holds something";
  const std::string instanceId = held->InventoryItem->Id;
  road_testing::LookAt(app, "inventory-tabs-fighter");

  // Picked up and held over the blacksmith's tab: the forge's page opens under the finger.
  app.Press(Centre(held->Object()));
  const Vector2 over = Centre(smith->Object());
  for (int i = 1; i <= 12; ++i) {
    Input::InjectPointerMove(Vector2::Lerp(Centre(held->Object()), over, static_cast<float>(i) / 12.f));
    app.Step();
  }
  app.Step(3);
  EXPECT_TRUE(view->IsHoldingItem());
  EXPECT_TRUE(smith->IsInFront) << "the blacksmith's tab opened";
  EXPECT_FALSE(fighter->IsInFront);
  EXPECT_TRUE(smithy->ActiveInHierarchy());
  EXPECT_FALSE(equipment->ActiveInHierarchy());
  ASSERT_FALSE(forge->ItemSlotArray.empty());
  SceneObject* forgeSlot = forge->ItemSlotArray.front()->Object();
  const Rect forgeRect = RectTransform::Get(forgeSlot)->ScreenRect();
  EXPECT_LT(forgeRect.Center().x, platform::Screen::Width() / 2.f) << "the forge stands in the equipment's place";
  road_testing::LookAt(app, "inventory-tabs-smithy");

  // Dropped on the forge's first slot: the item lies there, on the server and on the screen.
  for (int i = 1; i <= 12; ++i) {
    Input::InjectPointerMove(Vector2::Lerp(over, forgeRect.Center(), static_cast<float>(i) / 12.f));
    app.Step();
  }
  app.Release(forgeRect.Center());
  app.Step(5);
  EXPECT_FALSE(view->IsHoldingItem());
  ASSERT_NE(forge->ItemSlotArray.front()->InventoryItem, nullptr);
  EXPECT_EQ(forge->ItemSlotArray.front()->InventoryItem->Id, instanceId);
  ASSERT_NE(Player()->InventoryManager->FindItem(instanceId), nullptr);
  EXPECT_EQ(Player()->InventoryManager->FindItem(instanceId)->Location(), static_cast<int32_t>(ItemLocation::Crafting_1));

  // Taken back out and held over the fighter's tab: the equipment returns, the forge goes home.
  DragThrough(forgeRect.Center(), {Centre(fighter->Object())});
  EXPECT_TRUE(fighter->IsInFront);
  EXPECT_TRUE(equipment->ActiveInHierarchy());
  EXPECT_FALSE(smithy->ActiveInHierarchy());
  EXPECT_GT(RectTransform::Get(forgeSlot)->ScreenRect().Center().x, platform::Screen::Width() / 2.f);
}

INSTANTIATE_TEST_SUITE_P(Languages, InventoryTabsRoadTest, road_testing::kRoadLanguages, road_testing::LanguageCaseName);

}  // namespace
