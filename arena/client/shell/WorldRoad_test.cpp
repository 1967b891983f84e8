// The arena's world by input alone, through the real scenes and menus at 1920x1080: a new player on
// the hub's living base; a day later the daily chest tapped into the inventory and a flyer tapped
// out of the sky; the road into the tile world, a walk under the fog to a chest and its loot; back
// on the base, a restart on the same stores keeps both and brings no second daily chest.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "arena/client/world/ambient/ChickenManager.h"
#include "arena/client/world/ambient/DailyChestManager.h"
#include "arena/client/world/ambient/FlyerManager.h"
#include "arena/client/world/ambient/PasserManager.h"
#include "arena/client/world/cameras/CameraView.h"
#include "arena/client/world/tileworld/CharacterController.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/client/world/tileworld/WalkByTaps.h"
#include "arena/client/world/tileworld/WorldCameraController.h"
#include "arena/client/world/tileworld/WorldGrid.h"
#include "arena/client/world/tileworld/WorldObjects.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/ItemInfo.h"
#include "arena/client/shell/RoadFixture.h"
#include "platform/base/Clock.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Code = kit::Menu::TypeOfMenu;
using TileNode = MapGenerator::TileNode;

namespace {

class WorldRoadTest : public road_testing::TitleRoadTest {
 protected:
  static PlayerData* Store() { return PlayerData::Instance(); }

  // The instance ids of the store's items in that location.
  static std::set<std::string> ItemsIn(ItemLocation where) {
    std::set<std::string> ids;
    if (Store() && Store()->InventoryItems)
      for (const auto& [id, item] : *Store()->InventoryItems)
        if (item.Location() == static_cast<int32_t>(where)) ids.insert(id);
    return ids;
  }
  static bool Holds(const std::string& instanceId) {
    return Store() && Store()->InventoryItems && Store()->InventoryItems->ContainsKey(instanceId);
  }

  // A tap on the hub's base where that world point shows, unless a lobby button lies over it there
  // (it would press the button) or it is off the screen.
  bool TapBase(Vector3 world) {
    Camera* camera = CameraMediator::Instance()->View()->Camera.Get();
    const Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    if (s.x < 1 || s.y < 1 || s.x > 1919 || s.y > 1079) return false;
    if (Graphic* hit = EventSystem::Raycast({s.x, s.y}); hit && hit->Object()->GetComponentInParent<Button>()) return false;
    app.Tap({s.x, s.y});
    return true;
  }

  // Taps the tile world's point on its picture; false when it lies off the screen or under the
  // screen's way back.
  bool TapWorld(Vector2 p) {
    Camera* camera = world::WorldCameraController::Camera();
    const Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
    if (s.x < 1 || s.y < 1 || s.x > 1919 || s.y > 1079) return false;
    if (Graphic* hit = EventSystem::Raycast({s.x, s.y}); !hit || hit->Object()->Name() != "WorldPicture") return false;
    app.Tap({s.x, s.y});
    return true;
  }
  world::CharacterController& Walker() { return *world::TileWorldView::Shown()->Walker.Get(); }
  world::WorldGrid& Grid() { return *world::TileWorldView::Shown()->Grid.Get(); }

  // Walks to the tile by taps on the farthest path tile on screen; false when it does not get there.
  bool WalkTo(const TileNode* target) {
    return world::WalkByTaps(app, Walker(), target, [this](Vector2 p) { return TapWorld(p); });
  }
  // A placed chest the walker can reach, the farthest first (the walk crosses fog).
  world::WorldChest* FarReachableChest() {
    world::WorldChest* best = nullptr;
    size_t bestLength = 0;
    for (TileNode* t : Grid().MapGenerator->NodeList)
      for (TileItem* item : t->Items) {
        auto* chest = dynamic_cast<world::WorldChest*>(item);
        if (!chest || !chest->IsAvailable()) continue;
        const size_t length = MapGenerator::MakePath(Walker().LatestPosition().XY(), t->Center).size();
        if (length > bestLength) best = chest, bestLength = length;
      }
    return best;
  }
  // Tiles the walker has never seen.
  static size_t UnseenTiles() {
    size_t n = 0;
    for (const TileNode* t : world::WorldGrid::Instance()->MapGenerator->NodeList)
      if (t->GetTileVisibility() == TileVisibility::Hidden || t->GetTileVisibility() == TileVisibility::Null) ++n;
    return n;
  }
  static bool Shows(const std::string& text) {
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
      for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects())
        for (Label* label : root->GetComponentsInChildren<Label>(false))
          if (label->Text().find(text) != std::string::npos) return true;
    return false;
  }
  static SceneObject* CharacterBadge() { return Find("LandingLobby/Button Character/Badge"); }
};

TEST_F(WorldRoadTest, ADayOnTheBaseAndAWalkInTheWorldKeepTheirItemsOverARestart) {
  app.Seed(11);
  app.FixClock(MakeDateTime(2026, 3, 2, 10));
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("rookie@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  CloseLobbyGreetings();

  // The base lives behind the lobby: chickens in the yard, figures in the street, flyers above.
  ASSERT_NE(world::ChickenManager::Instance(), nullptr);
  ASSERT_NE(world::PasserManager::Instance(), nullptr);
  EXPECT_FALSE(world::ChickenManager::Instance()->Chickens.empty());
  EXPECT_FALSE(world::PasserManager::Instance()->Passers.empty());
  EXPECT_TRUE(ItemsIn(ItemLocation::DailyChest).empty()) << "a new player's first chest comes another day";
  app.StepSeconds(12);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-hub-life.png");

  // A day later the game is opened again: the daily chest stands on the base.
  Clock::Advance(std::chrono::hours(25));
  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  CloseLobbyGreetings();
  const std::set<std::string> tray = ItemsIn(ItemLocation::DailyChest);
  ASSERT_EQ(tray.size(), 1u);
  world::DailyChestManager* chests = world::DailyChestManager::Instance();
  ASSERT_NE(chests, nullptr);
  ASSERT_EQ(chests->DailyChests.size(), 1u);
  Ref<world::DailyChest> chest = chests->DailyChests.front();

  const std::set<std::string> inventoryBefore = ItemsIn(ItemLocation::Inventory);
  ASSERT_TRUE(TapBase(chest->Object()->Position())) << "the chest stands clear of the lobby's buttons";
  ASSERT_TRUE(app.StepUntil([] { return ItemsIn(ItemLocation::DailyChest).empty(); }, 120));
  std::string chestItem;
  for (const std::string& id : ItemsIn(ItemLocation::Inventory))
    if (!inventoryBefore.contains(id) && Store()->InventoryItems->Find(id)->ItemId() == ItemInfo::CHEST_0) chestItem = id;
  ASSERT_FALSE(chestItem.empty()) << "the daily chest's item is in the inventory";
  // Consumed, the chest scares the yard and sends the street's figures walking, all at once.
  ASSERT_TRUE(app.StepUntil(
      [] {
        for (const auto& chicken : world::ChickenManager::Instance()->Chickens)
          if (chicken->State() != world::ChickenUnit::ChickenAction::Running) return false;
        for (const auto& passer : world::PasserManager::Instance()->Passers)
          if (passer && passer->State() != world::Passer::PasserState::Null &&
              passer->State() != world::Passer::PasserState::Walking)
            return false;
        return true;
      },
      400));
  ASSERT_TRUE(app.StepUntil([&] { return !chest; }, 400)) << "the chest is consumed";
  EXPECT_TRUE(CharacterBadge()->ActiveSelf()) << "the chest's item waits on the character page";

  // A flyer low enough to be tapped (the base takes taps in its street's band only), tapped until it
  // tumbles down.
  world::Flyer* flyer = nullptr;
  const auto inBand = [](const world::Flyer& f) {
    const float y = f.Object()->Position().y;
    return y > CameraView::kTapMinY + 0.05f && y < CameraView::kTapMaxY - 0.05f;
  };
  ASSERT_TRUE(app.StepUntil(
      [&] {
        for (const auto& manager : world::FlyerManager::FlyerManagers())
          for (const auto& f : manager->Flyers)
            if (f && f->IsFlying && f->HP > 0 && f->Object()->ActiveInHierarchy() && inBand(*f)) {
              const Vector3 at = f->Object()->Position();
              Camera* camera = CameraMediator::Instance()->View()->Camera.Get();
              const Vector3 s = camera->WorldToScreenPoint({at.x, at.y, 0});
              if (s.x > 200 && s.x < 1720 && s.y > 1 && s.y < 1079) flyer = f.Get();
            }
        return flyer != nullptr;
      },
      60 * 40));
  Ref<world::Flyer> held(flyer);
  for (int tap = 0; tap < 60 && held && held->HP > 0 && inBand(*held); ++tap) {
    TapBase(held->Object()->Position());
    app.Step(6);
  }
  ASSERT_TRUE(!held || held->HP <= 0) << "the flyer was tapped down";

  // The road into the tile world.
  TapAt("LandingLobby/RoadWorld");
  app.Step(3);
  ASSERT_NE(world::TileWorldView::Shown(), nullptr);
  ASSERT_TRUE(world::TileWorldView::Shown()->Object()->ActiveInHierarchy());
  app.Step(3);
  const size_t unseenAtStart = UnseenTiles();
  EXPECT_GT(unseenAtStart, 0u);

  // A walk under the fog to a chest: it opens, its loot is kept and named.
  world::WorldChest* worldChest = FarReachableChest();
  ASSERT_NE(worldChest, nullptr);
  const TileNode* chestTile = MapGenerator::GetTileAtPosition(worldChest->Center().x, worldChest->Center().y);
  std::vector<TileNode*> path = MapGenerator::MakePath(Walker().LatestPosition().XY(), chestTile->Center);
  ASSERT_GE(path.size(), 2u);
  ASSERT_TRUE(WalkTo(path[1]));
  EXPECT_LT(UnseenTiles(), unseenAtStart) << "the walk cleared fog";
  const std::set<std::string> before = ItemsIn(ItemLocation::Inventory);
  ASSERT_TRUE(TapWorld(worldChest->Center()));
  ASSERT_TRUE(app.StepUntil([] { return PopUpSubHandler::Instance()->IsPopUpOn(); }, 600));
  EXPECT_EQ(worldChest->State(), world::WorldChest::ChestState::Open);
  std::set<std::string> loot;
  for (const std::string& id : ItemsIn(ItemLocation::Inventory))
    if (!before.contains(id)) loot.insert(id);
  ASSERT_FALSE(loot.empty());
  ASSERT_TRUE(PopUpSubHandler::Instance()->IsPopUpOn());
  for (const std::string& id : loot)
    EXPECT_TRUE(Shows(InventoryItem::GetItemName(Store()->InventoryItems->Find(id)->ItemId()))) << id;
  // Its button closes it.
  PopUpWindow* window = PopUpSubHandler::Instance()->GetPopUpWindow();
  ASSERT_NE(window->YesButton(), nullptr);
  TapOn(window->YesButton()->Object());
  ASSERT_TRUE(app.StepUntil([] { return !PopUpSubHandler::Instance()->IsPopUpOn(); }, 120));

  // Back to the base.
  SceneObject* back = world::TileWorldView::Shown()->Object()->FindChild("Back");
  TapOn(back);
  EXPECT_EQ(world::TileWorldView::Shown(), nullptr);
  ASSERT_EQ(Current(), Code::Lobby);

  // The game closed and opened again within the day: both items are held and no chest comes.
  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  app.Step(5);
  EXPECT_TRUE(Holds(chestItem));
  for (const std::string& id : loot) EXPECT_TRUE(Holds(id)) << id;
  EXPECT_TRUE(ItemsIn(ItemLocation::DailyChest).empty());
  ASSERT_NE(world::DailyChestManager::Instance(), nullptr);
  EXPECT_TRUE(world::DailyChestManager::Instance()->DailyChests.empty());
}

}  // namespace
