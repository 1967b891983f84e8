/*
 * Runs the chapter page against a real local player and the hub camera rig, and checks arena
 * locks, arrows, rows, stage nodes and the way back to the base. Most tests write arena locks into
 * the server's progress record, open the page at a stored index, and then read the manager, the
 * camera view and Option. The shell port is replaced by a fake where a test has to see which
 * cutscene or stage was requested. SetArena has to come before Open, because Open is what applies
 * the record to the buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/world/cameras/HubCameraFixture.h"
#include "arena/client/world/story/ArenaButton.h"
#include "arena/client/world/story/ChapterMap.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/story/StageNodeMap.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "platform/base/ColorText.h"
#include "platform/services/GameBackend.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

using arena::server::LocalServerManager;
using namespace platform;

namespace {

// The hub rig with a new player signed in and the store filled from it.
struct ChapterFixture : HubCameraFixture {
  // The order matters: lobby content is loaded before the login, and the store and the hub both
  // exist before the payload arrives. The manager is fetched last and must not be null, since the
  // tests use it without checking.
  void SetUp() override {
    HubCameraFixture::SetUp();
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    BackendLoginResult login;
    LocalServerManager::InitPlayerInstance(&login);
    app.BuildScene([&](Scene&) { store = SceneObject::Create("Store")->AddComponent<PlayerData>(); }, "Store");
    Build();
    const PlayerCombinedPayLoad payLoad = LocalServerManager::PlayerInstance()->CreatePayLoad();
    store->UpdatePlayerData(&payLoad);
    manager = ChapterSelectionManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  // Undoes SetUp in reverse, with the base fixture last, so no player or lobby content carries
  // over into the next test.
  void TearDown() override {
    LocalServerManager::Reset();
    LobbyContent::Clear();
    HubCameraFixture::TearDown();
  }

  // This is the server's own record. Tests change it and see the change through the store without
  // sending another payload.
  PlayerGameProgress& Progress() { return LocalServerManager::PlayerInstance()->PlayerProgressManager->PlayerGameProgress; }
  // The arena number is written twice, as the text key and as ArenaID, so arena 8 is found under
  // the key 8 and also reports itself as 8.
  void SetArena(int arena, ArenaLockType lock) {
    Gen_ArenaData& a = Progress().Arenas[std::to_string(arena)];
    a.ArenaID = arena;
    a.ArenaLockType = static_cast<int32_t>(lock);
  }
  // The index is stored and the locks applied before the page is activated, because opening reads
  // both. The step afterwards lets the opening finish before a test looks at it. A page that is
  // already active has to be closed first, or activating it changes nothing.
  void Open(int storedArena) {
    option->SetCurrentArenaIndex(storedArena);
    manager->OnGameProgressUpdate();
    manager->Object()->SetActive(true);
    app.Step();
  }
  ArenaButton* Button(int id) const { return manager->ArenaButtons[id].Get(); }
  bool Shown(const Ref<platform::Button>& b) const { return b && b->Object()->ActiveSelf(); }
  float ButtonX(int id) const { return Button(id)->Position().x; }

  PlayerData* store = nullptr;
  ChapterSelectionManager* manager = nullptr;
};

TEST_F(ChapterFixture, ANewPlayerSeesTheFirstArenaOpenAndEveryOtherClosed) {
  Open(0);
  EXPECT_TRUE(view->IsOnChapterSelction);
  EXPECT_EQ(Button(0)->State(), ArenaLockType::Unlocked);
  for (int id = 1; id < chapter_map::kArenaCount; ++id) EXPECT_EQ(Button(id)->State(), ArenaLockType::Locked) << id;
  EXPECT_FALSE(Shown(manager->_leftBtn));
  EXPECT_FALSE(Shown(manager->_rightBtn)) << "the next arena is closed";
  // Opening does not stop at the arena page: it goes on to the stage page of the stored arena,
  // here arena 0.
  EXPECT_EQ(manager->CurrentPageIndex(), 1);
  ASSERT_NE(manager->NodeMap, nullptr);
  EXPECT_EQ(manager->NodeMap->ArenaId(), 0);
  ASSERT_FALSE(manager->NodeMap->Nodes().empty());
  EXPECT_EQ(manager->NodeMap->Nodes().front().lockType, static_cast<int32_t>(StageLockType::Unlocked));
}

TEST_F(ChapterFixture, OpeningAtAStoredArenaShowsItsRowAndItsStages) {
  // Every arena is unlocked so that only the stored index decides where the page lands.
  for (int id = 0; id <= 10; ++id) SetArena(id, ArenaLockType::Unlocked);
  struct Case {
    int stored, lands;
    bool secondRow;
  };
  // Arena ids run from 0 to 10, so 99 is pulled back to 10 and -4 up to 0. Arena 8 lies in the
  // second row, which starts at 7, and arena 3 in the first.
  for (const Case& c : {Case{8, 8, true}, Case{99, 10, true}, Case{-4, 0, false}, Case{3, 3, false}}) {
    // Closing the page and stepping once makes the next Open a true reopening.
    manager->Object()->SetActive(false);
    app.Step();
    Open(c.stored);
    EXPECT_EQ(option->CurrentArenaIndex(), c.lands) << c.stored;
    // The camera is kept inside the map's bounds, so the expected place is the button's position
    // after pinning, not the raw position.
    EXPECT_NEAR(At().x, view->PinToBounds(Button(c.lands)->Position()).x, 1e-3) << c.stored;
    EXPECT_EQ(Button(chapter_map::kFirstRowCount)->Object()->Parent()->ActiveSelf(), c.secondRow) << c.stored;
    EXPECT_EQ(Button(0)->Object()->Parent()->ActiveSelf(), !c.secondRow) << c.stored;
    EXPECT_EQ(manager->NodeMap->ArenaId(), c.lands) << "the stage page of the arena shown, " << c.stored;
  }
}

TEST_F(ChapterFixture, BeforeAHiddenArenaTheNextButtonGoes) {
  // Arena 6 is the last of the first row. Arena 5 is opened so that the left arrow has somewhere
  // to lead, which shows that only the right one is taken away.
  SetArena(5, ArenaLockType::Unlocked);
  SetArena(6, ArenaLockType::Unlocked);
  SetArena(7, ArenaLockType::Hidden);
  Open(6);
  EXPECT_FALSE(Shown(manager->_rightBtn));
  EXPECT_TRUE(Shown(manager->_leftBtn)) << "the previous arena is open";
}

TEST_F(ChapterFixture, TheStagePageShowsTheArenaChosen) {
  SetArena(1, ArenaLockType::Unlocked);
  SetArena(2, ArenaLockType::Unlocked);
  Open(0);
  // Goes straight from arena 0 to arena 2, so stages left over from the opening would show up as
  // arena 0.
  Button(2)->OnArenaPressed();
  EXPECT_EQ(option->CurrentArenaIndex(), 2);
  EXPECT_EQ(manager->NodeMap->ArenaId(), 2);
}

TEST_F(ChapterFixture, TheRoadToTheWorldComesBackAfterTheGlide) {
  SetArena(1, ArenaLockType::Unlocked);
  Open(0);
  EXPECT_FALSE(Shown(manager->_roamBtn)) << "hidden while the page opens";
  // The road button returns after 0.25 seconds by default, so waiting 0.35 passes the delay with
  // some room.
  app.StepSeconds(manager->transition_time_seconds + 0.1f);
  EXPECT_TRUE(Shown(manager->_roamBtn));
  manager->GoToNext();
  EXPECT_FALSE(Shown(manager->_roamBtn)) << "hidden while the camera glides";
  app.StepSeconds(manager->transition_time_seconds + 0.1f);
  EXPECT_TRUE(Shown(manager->_roamBtn));
}

TEST_F(ChapterFixture, NextAndPreviousWalkTheOpenArenas) {
  for (int id = 0; id <= 2; ++id) SetArena(id, ArenaLockType::Unlocked);
  Open(0);
  EXPECT_TRUE(Shown(manager->_rightBtn));
  manager->_rightBtn->onClick.Invoke();
  EXPECT_EQ(option->CurrentArenaIndex(), 1);
  EXPECT_TRUE(Shown(manager->_rightBtn));
  EXPECT_TRUE(Shown(manager->_leftBtn));
  // Waits for the glide to end before measuring. The tolerance is 0.02 here, wider than the 0.001
  // used where the page opens directly at an arena.
  ASSERT_TRUE(app.StepUntil([&] { return view->State() == CameraView::CameraState::nothing; }, 600));
  EXPECT_NEAR(At().x, view->PinToBounds(Button(1)->Position()).x, 0.02);
  // The index changes on the click itself, so the checks after this one need no wait for the
  // camera.
  manager->_rightBtn->onClick.Invoke();
  EXPECT_EQ(option->CurrentArenaIndex(), 2);
  EXPECT_FALSE(Shown(manager->_rightBtn)) << "arena 3 is closed";
  // Two steps back lead from arena 2 to arena 0, where the left arrow has to be gone.
  manager->_leftBtn->onClick.Invoke();
  manager->_leftBtn->onClick.Invoke();
  EXPECT_EQ(option->CurrentArenaIndex(), 0);
  EXPECT_FALSE(Shown(manager->_leftBtn));
  EXPECT_EQ(manager->NodeMap->ArenaId(), 0);
}

TEST_F(ChapterFixture, ALockedArenaSaysSoAndTheFifthTellsItsStory) {
  Lifetimed owner;
  FakeShellPort shell;
  // Held by reference, so cutscenes recorded later in the test show up here.
  const std::vector<int32_t>& cutscenes = shell.cinematics;
  Open(0);
  // Arenas 4 and 5 are both locked for a new player, but only the button with id 5 answers with a
  // cutscene.
  Button(4)->OnArenaPressed();
  EXPECT_TRUE(cutscenes.empty());
  EXPECT_EQ(option->CurrentArenaIndex(), 0) << "a locked arena is not entered";
  Button(5)->OnArenaPressed();
  EXPECT_EQ(cutscenes, std::vector<int32_t>{ArenaButton::kLockedCutscene});
}

TEST_F(ChapterFixture, TheButtonsFollowTheProgressOnlyWhenItHoldsAStory) {
  SetArena(3, ArenaLockType::Completed);
  SetArena(4, ArenaLockType::Hidden);
  // No lock kind has the value 77, which exercises the fallback to locked.
  SetArena(6, static_cast<ArenaLockType>(77));
  Open(0);
  EXPECT_TRUE(Button(3)->_medal->ActiveSelf());
  EXPECT_EQ(Button(3)->mainImage->GetColor(), *ParseHtmlColor("#ffd200ff"));
  EXPECT_FALSE(Button(3)->_locked->ActiveSelf());
  EXPECT_EQ(Button(6)->State(), ArenaLockType::Locked) << "a stored kind out of range shows locked";
  // The stage page hides all arena buttons, so the arena page has to be up for the check on arena
  // 4 to say anything about its Hidden state.
  manager->SetCurrentPageIndex(0);
  EXPECT_FALSE(Button(4)->Object()->ActiveSelf());

  // With SavedData empty the update returns before it touches the buttons, so arena 3 stays
  // completed although its record now says unlocked.
  Progress().SavedData.Clear();
  SetArena(3, ArenaLockType::Unlocked);
  manager->OnGameProgressUpdate();
  EXPECT_EQ(Button(3)->State(), ArenaLockType::Completed) << "no story data: the buttons stay";
}

TEST_F(ChapterFixture, AnOpenStageJoinsTheBattleAndAClosedOneDoesNot) {
  Lifetimed owner;
  FakeShellPort shell;
  const std::vector<std::pair<int32_t, int32_t>>& joined = shell.joinedStages;
  Open(0);
  const auto& nodes = manager->NodeMap->Nodes();
  // Stops the test before the indexing below if the arena has fewer than two stages.
  ASSERT_GE(nodes.size(), 2u);
  // The closed stage is pressed first, while the list of joined stages must still be empty; the
  // open one then has to add exactly one pair of arena and stage.
  nodes[1].button->onClick.Invoke();
  EXPECT_TRUE(joined.empty()) << "the second stage is still closed";
  nodes[0].button->onClick.Invoke();
  EXPECT_EQ(joined, (std::vector<std::pair<int, int>>{{0, nodes[0].stageId}}));
}

TEST_F(ChapterFixture, ClosingThePageReturnsTheCameraToTheBase) {
  Open(0);
  // Deactivating the page is enough to send the camera back; no other call is made.
  manager->Object()->SetActive(false);
  EXPECT_FALSE(view->IsOnChapterSelction);
  EXPECT_EQ(view->CurrentBackgroundTarget(), BackgroundTarget::MainBase);
  EXPECT_TRUE(view->LobbyBackground->Object()->ActiveSelf());
}

}  // namespace
