// A cinematic asked for in the hub plays over the menus through the viewer the menu shell makes,
// is played by taps to its close, brings the menus back and is saved as watched once.
#include <algorithm>

#include "arena/client/kit/CinematicPrefabs.h"
#include "arena/client/kit/CinematicViewer.h"
#include "arena/client/kit/MenuShell.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/MenuManagerView.h"
#include "arena/client/shell/MenuShellScreens.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/client/shell/ShellFixture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Selectable.h"

using arena::server::LocalServerManager;
using namespace shell_testing;

namespace {

TEST_F(OfflinePlayTest, AHubCinematicPlaysOverTheMenusAndIsSavedAsWatchedOnce) {
  CinematicPrefabs::Register();
  RegisterArenaMenuShellScreens();
  TapToPlay();
  // The menu shell over the hub, as the lobby shows it.
  platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Menus", 10);
  ASSERT_NE(platform::Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object()), nullptr);
  app.Step(2);
  ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
  ASSERT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::Main);
  MenuManagerMediator* menus = MenuManagerMediator::Instance();
  ASSERT_NE(menus, nullptr);
  const auto& watched = LocalServerManager::PlayerInstance()->PlayerProgressManager->PlayerGameProgress.CinematicsWatched;
  constexpr int32_t kTutorial = 2101;
  for (int play = 0; play < 2; ++play) {
    ASSERT_TRUE(ShellSeams::TryPlayCutscene(kTutorial, false)) << play;
    CinematicViewer* viewer = CinematicViewer::Instance();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(menus->View()->Object()->ActiveSelf()) << "the menus step aside";
    EXPECT_TRUE(MenuShell::KeysBlocked()) << "the back key waits while it plays";
    for (int frame = 0; frame < 1200 && viewer->isPlaying; ++frame) {
      if (viewer->_btn_Skip && viewer->_btn_Skip->Object()->ActiveInHierarchy()) app.Tap({960, 540});
      else app.Step();
    }
    ASSERT_FALSE(viewer->isPlaying);
    EXPECT_TRUE(menus->View()->Object()->ActiveSelf()) << "the menus are back";
    app.StepUntil([&] { return !viewer->Object()->ActiveSelf(); }, 300);
    EXPECT_EQ(std::count(watched.begin(), watched.end(), kTutorial), 1) << "play " << play;
    EXPECT_FALSE(MenuShell::KeysBlocked());
  }
}

}  // namespace
