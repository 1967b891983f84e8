// The road into the tile world from the hub: the world's way in is there once the hub is loaded, and
// a world chest's loot comes from the offline server into the player's items, named in a pop-up;
// twelve chests per entry.
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/shell/ShellFixture.h"
#include "arena/client/world/tileworld/TileWorldView.h"
#include "arena/rules/InventoryItem.h"
#include "arena/server/player/InventoryManager.h"
#include "platform/ui/Label.h"

using namespace shell_testing;

namespace {

bool Shows(const std::string& text) {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      for (platform::Label* label : root->GetComponentsInChildren<platform::Label>(false))
        if (label->Text().find(text) != std::string::npos) return true;
  return false;
}

TEST_F(OfflinePlayTest, TheRoadLeadsIntoTheWorldAndItsChestsFillTheInventory) {
  // The executable registers the world's templates with every arena screen; the hub is loaded again with them.
  world::RegisterWorldTileWorldScreens();
  TapToPlay();
  ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
  SwitchTo(SceneCode::Battle);
  SwitchTo(SceneCode::Main);
  ASSERT_TRUE(WorldPort::Get().EnterTileWorld());
  app.Step(3);
  ASSERT_NE(world::TileWorldView::Shown(), nullptr);
  EXPECT_TRUE(world::TileWorldView::Shown()->Object()->ActiveInHierarchy());

  auto& inventory = *LocalServerManager::PlayerInstance()->InventoryManager;
  const size_t before = inventory.PlayerInventoryData().Inventory.Count();
  ASSERT_TRUE(ShellPort::Get().OpenWorldChest(2));
  app.Step(3);
  EXPECT_GT(inventory.PlayerInventoryData().Inventory.Count(), before);
  EXPECT_TRUE(PopUpSubHandler::Instance()->IsPopUpOn());
  EXPECT_TRUE(Shows(world::WorldText("WORLD_LOOT").substr(0, 8)));
  for (int i = 1; i < LocalServerManager::kWorldChestsPerEntry; ++i) ASSERT_TRUE(ShellPort::Get().OpenWorldChest(1)) << i;
  EXPECT_FALSE(ShellPort::Get().OpenWorldChest(1));
  // Leaving and entering again is a new entry.
  WorldPort::Get().LeaveTileWorld();
  app.Step(2);
  ASSERT_TRUE(WorldPort::Get().EnterTileWorld());
  EXPECT_TRUE(ShellPort::Get().OpenWorldChest(1));
}

}  // namespace
