// A cinematic asked for in the hub plays over the menus through the viewer the menu shell makes,
// is played by taps to its close, brings the menus back and is saved as watched once; the lobby's
// queued story cinematics play one after the other, each once the one before has gone.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/cinematics/CinematicPrefabs.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/MenuManagerView.h"
#include "arena/client/shell/MenuShellScreens.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/ShellFixture.h"
#include "arena/data/LobbyContent.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Selectable.h"

using arena::server::LocalServerManager;
using namespace shell_testing;

namespace {

// The same cinematic is played twice in one session. The first round must add its id to the
// watched list, and the second must leave that list as it is.
TEST_F(OfflinePlayTest, AHubCinematicPlaysOverTheMenusAndIsSavedAsWatchedOnce) {
  CinematicPrefabs::Register();
  RegisterArenaMenuShellScreens();
  // The sign-in has to be over before the player's records are read below, because the player
  // instance they hang from is asserted right after it.
  TapToPlay();
  // The menu shell over the hub, as the lobby shows it.
  platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Menus", 10);
  ASSERT_NE(platform::Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object()), nullptr);
  app.Step(2);
  ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
  ASSERT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::Main);
  MenuManagerMediator* menus = MenuManagerMediator::Instance();
  ASSERT_NE(menus, nullptr);
  // Held by reference, so the counts in the loop see what each play has written and not a copy
  // taken before the first one.
  const auto& watched = LocalServerManager::PlayerInstance()->PlayerProgressManager->PlayerGameProgress.CinematicsWatched;
  constexpr int32_t kTutorial = 2101;
  for (int play = 0; play < 2; ++play) {
    ASSERT_TRUE(ShellPort::Get().TryShowCinematic(kTutorial, false)) << play;
    CinematicViewer* viewer = CinematicViewer::Instance();
    // Looked up after the request, since the request itself may be what creates the viewer.
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(menus->View()->Object()->ActiveSelf()) << "the menus step aside";
    EXPECT_TRUE(MenuManagerMediator::KeysBlocked()) << "the back key waits while it plays";
    // The frame limit turns a cinematic that never ends into a failed assertion below instead of a
    // test that hangs.
    for (int frame = 0; frame < 1200 && viewer->isPlaying; ++frame) {
      // A tap is sent only while the skip button is really visible; in other frames the app just
      // advances, so that animations can reach the next point that takes a tap.
      if (viewer->_btn_Skip && viewer->_btn_Skip->Object()->ActiveInHierarchy()) app.Tap({960, 540});
      else app.Step();
    }
    ASSERT_FALSE(viewer->isPlaying);
    EXPECT_TRUE(menus->View()->Object()->ActiveSelf()) << "the menus are back";
    app.StepUntil([&] { return !viewer->Object()->ActiveSelf(); }, 300);
    // Checked only after the overlay has had time to hide. The expected count is 1 in both rounds:
    // 0 after play 0 would mean nothing was saved, and 2 after play 1 would mean a duplicate.
    EXPECT_EQ(std::count(watched.begin(), watched.end(), kTutorial), 1) << "play " << play;
    EXPECT_FALSE(MenuManagerMediator::KeysBlocked());
  }
}

// Tells when the viewer's overlay goes away.
class HideProbe : public platform::Component {
 public:
  std::function<void()> hidden;

 protected:
  void OnHidden() override {
    // The callback is empty until a test sets it, and calling an empty std::function throws.
    if (hidden) hidden();
  }
};

class LobbyCinematicsTest : public road_testing::TitleRoadTest {
 protected:
  bool SkipShown(CinematicViewer* viewer) const {
    return viewer->_btn_Skip && viewer->_btn_Skip->Object()->ActiveInHierarchy();
  }
  // Taps through whatever plays until the viewer is idle and hidden.
  bool PlayAll(CinematicViewer* viewer, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      // All three conditions are needed: between two cinematics the viewer can be hidden while
      // another still waits in the list. With nothing to play this returns true before a single
      // frame is stepped.
      if (viewer->IsIdle() && !viewer->Object()->ActiveSelf() && viewer->CinematicList.empty()) return true;
      if (SkipShown(viewer)) app.Tap({960, 540});
      else app.Step();
    }
    return false;
  }

  platform::Lifetimed owner;
};

TEST_F(LobbyCinematicsTest, QueuedStoryCinematicsPlayInTurnEachAfterTheOneBeforeHid) {
  // A fatal assertion inside a helper only leaves that helper; the wrapper ends this test as well.
  ASSERT_NO_FATAL_FAILURE(SignInWithAWarrior("Rookie"));
  auto* lobby = dynamic_cast<hub::Menu*>(Menus().CurrentMenu());
  ASSERT_NE(lobby, nullptr);
  CloseLobbyGreetings();
  // Whatever the first visit started is played out first, so that its events stay out of the
  // recorded order and its ids already count as watched when the pair is picked.
  if (CinematicViewer* first = CinematicViewer::Instance()) {
    ASSERT_TRUE(PlayAll(first, 3000)) << "what the first visit plays";
  }
  // Two shipped cinematics nobody has watched yet wait in the saved progress.
  auto& saved = LocalServerManager::PlayerInstance()->PlayerProgressManager->PlayerGameProgress;
  std::vector<int32_t> pair;
  for (const auto& [key, record] : LobbyContent::BattleCinematicData->Data) {
    const int32_t id = std::stoi(key);
    // Takes the first two entries in table order that have speakers and are not yet watched, so
    // the final count of 1 for each can only come from this test.
    if (!record.Speakers.empty() && std::count(saved.CinematicsWatched.begin(), saved.CinematicsWatched.end(), id) == 0 &&
        pair.size() < 2)
      pair.push_back(id);
  }
  ASSERT_EQ(pair.size(), 2u);
  ASSERT_TRUE(PlayerData::Instance()->EditGameProgress([&](PlayerGameProgress& p) { p.CinematicIDs = pair; }));

  std::vector<std::string> seen;
  auto playing = [] { return std::to_string(CinematicViewer::Instance()->CinematicID); };
  // Both handlers are added before the lobby is asked, or the first start would be missed.
  CinematicViewer::BattleCinematicStart.Add(&owner, [&] { seen.push_back("start " + playing()); });
  CinematicViewer::BattleCinematicFinish.Add(&owner, [&] { seen.push_back("close " + playing()); });
  // Called once only: the second cinematic has to follow without another request from the test.
  lobby->CheckForNextCinematic();
  CinematicViewer* viewer = CinematicViewer::Instance();
  ASSERT_NE(viewer, nullptr) << "made for the first one";
  // The viewer may not exist before the call above, so the probe joins after the first start but
  // still before the first hide.
  viewer->Object()->AddComponent<HideProbe>()->hidden = [&] { seen.push_back("hidden"); };
  ASSERT_TRUE(PlayAll(viewer, 6000));
  const std::string a = std::to_string(pair[0]), b = std::to_string(pair[1]);
  // With ids 7 and 9 the list must read start 7, close 7, hidden, start 9, close 9, hidden. A
  // second cinematic begun during the close would put "start 9" ahead of the first "hidden".
  EXPECT_EQ(seen, (std::vector<std::string>{"start " + a, "close " + a, "hidden", "start " + b, "close " + b, "hidden"}))
      << "the second starts once the first has hidden, never during its close";
  for (int32_t id : pair) EXPECT_EQ(std::count(saved.CinematicsWatched.begin(), saved.CinematicsWatched.end(), id), 1) << id;
  // Played ids must also leave the waiting list, or the next lobby check would find them again.
  EXPECT_TRUE(PlayerData::Instance()->GameProgress()->CinematicIDs.empty());
}

}  // namespace
