// The inventory through the arena's real hub by input: the lobby's fighter button opens the
// inventory menu, and a sword dragged onto the fighter is worn, on the server and on the screen.
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/RoadFixture.h"

#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/Menu.h"
#include "arena/client/kit/MenuShell.h"
#include "arena/client/shell/ArenaScreenRegistration.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/rules/ItemInfo.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

class InventoryRoadTest : public road_testing::RoadTest {
 protected:
  void SetUp() override {
    Templates::Clear();
    RegisterArenaScreens();
    RoadTest::SetUp();
    SceneManager::Register(1, "Main", [](Scene&) {
      BuildArenaSceneRoot(SceneCode::Main);
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object());
    });
    SceneManager::UnloadScene(SceneManager::GetSceneByBuildIndex(1));
    app.Step();
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    ASSERT_TRUE(app.StepUntil([] { return MenuShell::GoToMenuOfType && CameraMediator::Instance(); }, 300));
    app.Step(2);
  }
  static Vector2 Centre(SceneObject* o) { return RectTransform::Get(o)->ScreenRect().Center(); }
};

TEST_F(InventoryRoadTest, FromTheLobbyASwordDraggedOntoTheFighterIsWorn) {
  MenuShell::GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
  app.Step(30);
  kit::Menu* lobby = MenuShell::CurrentMenu();
  ASSERT_NE(lobby, nullptr);
  SceneObject* character = nullptr;
  for (Button* b : lobby->Object()->GetComponentsInChildren<Button>(true))
    if (b->Object()->Name() == "Button Character") character = b->Object();
  ASSERT_NE(character, nullptr);
  app.Tap(Centre(character));
  ASSERT_TRUE(app.StepUntil(
      [] { return MenuShell::CurrentMenu() && MenuShell::CurrentMenu()->MenuType() == kit::Menu::TypeOfMenu::InventorySelect; },
      600));
  app.Step(30);
  InventoryView* view = InventoryMediator::Instance() ? InventoryMediator::Instance()->View.Get() : nullptr;
  ASSERT_NE(view, nullptr);

  // A new sword in the bag, taken off first if the fighter came with one.
  ItemSlot* weapon = nullptr;
  ItemSlot* sword = nullptr;
  for (const auto& panel : view->SlotPanelArray) {
    if (panel->Location() == ItemLocation::Weapon) weapon = panel->ItemSlotArray.at(0).Get();
    if (panel->Location() == ItemLocation::Inventory)
      for (const auto& slot : panel->ItemSlotArray)
        if (!slot->IsEmpty && slot->InventoryItem && slot->InventoryItem->ItemType() == ItemType::Weapon && !sword)
          sword = slot.Get();
  }
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(sword, nullptr) << "a new fighter's bag holds a sword";
  const std::string id = sword->InventoryItem->ItemId();
  app.Drag(Centre(sword->Object()), Centre(weapon->Object()), 20);
  app.Step(5);
  EXPECT_NE(std::find(road_testing::g_replies.begin(), road_testing::g_replies.end(), "SwapItem:0"),
            road_testing::g_replies.end());
  EXPECT_FALSE(weapon->IsEmpty);
  EXPECT_EQ(weapon->InventoryItem->ItemId(), id);
  bool worn = false;
  for (const InventoryItem& item : Store()->CharacterEquipement())
    worn |= item.ItemId() == id && item.Location() == static_cast<int32_t>(ItemLocation::Weapon);
  EXPECT_TRUE(worn);
  EXPECT_FALSE(view->IsHoldingItem());
}

}  // namespace
