// The lobby menu and its destination buttons against a player signed in on the offline server with
// the shipped content: the entry sequence, the destinations, the badges, locks and the rating.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/ArenaHubScreens.h"
#include "arena/client/hub/HubMediator.h"
#include "arena/client/hub/HubSceneFixture.h"
#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/hub/items/ItemsScreens.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/hub/menu/LobbyScreens.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/items/ItemSlotScreens.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Selectable.h"

namespace {

using arena::server::LocalServerManager;
using platform::SceneObject;
using Type = ButtonManagerType;
using Kind = SubMenu::SubMenuType;

// Opens the real lobby between a fake shell and a fake world that write into one list, so a test
// can check both what was asked for and in which order.
class LobbyMenuTest : public HubLobbyTest {
 protected:
  void SetUp() override {
    LoadShippedContent();
    SignIn();
    BuildLobby([&] { popUps = SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>(); });
    // What the shell and the other features answer, recorded.
    shell.current = lobby;
    shell.record = &calls;
    world.calls = &calls;
    worldLease = WorldPort::Lend(&world);
    // The shell and the world are in place before the lobby opens, so its first calls reach the
    // fakes. The record is then emptied, and a test sees only what it causes itself.
    OpenLobby();
    calls.clear();
  }
  // Reads the offline server's own record, not the client's store, so a check on it proves that a
  // change was saved.
  static PlayerGameProgress& ServerProgress() {
    return LocalServerManager::PlayerInstance()->PlayerProgressManager->PlayerGameProgress;
  }
  // Hands over the record and empties it, so each check covers only the calls since the one
  // before.
  std::vector<std::string> Calls() { return std::exchange(calls, {}); }
  // The world's camera, recorded: a travel arrives at once unless told to run a check on the way.
  struct World : WorldPort {
    std::vector<std::string>* calls = nullptr;
    std::function<void()> onTheWay;
    bool hasCamera = true;
    void MoveCamera(int32_t place) override { calls->push_back(place == kSky ? "camera sky" : "camera base"); }
    // Without a camera it records nothing and never calls arrive, leaving the caller to open the
    // page. Otherwise the check on the way runs after the departure is recorded and before the
    // arrival, all within this call.
    bool CameraGoTo(Destination d, std::function<void()> arrive) override {
      if (!hasCamera) return false;
      calls->push_back("camera to " + std::to_string(static_cast<int>(d)));
      if (onTheWay) onTheWay();
      if (arrive) arrive();
      return true;
    }
  } world;
  // Declared after the world, so it is destroyed first and the loan ends while the world still
  // exists.
  platform::Lease worldLease;
  // Raises the click event directly, then steps one frame so that work left for the next frame is
  // done too.
  void Press(Type type) {
    ButtonOf(type)->GetComponent<platform::Button>()->onClick.Invoke();
    app.Step();
  }

  PopUpSubHandler* popUps = nullptr;
  std::vector<std::string> calls;
  // The shell's cinematics land in the same record as the camera's moves.
  struct Shell : FakeShellPort {
    std::vector<std::string>* record = nullptr;
    // Claims the cinematic was shown but plays nothing, so a test has to raise
    // CheckForNextCinematic itself to stand for its end.
    bool TryShowCinematic(int32_t id, bool) override {
      record->push_back("cinematic " + std::to_string(id));
      return true;
    }
  } shell;
};

// One call, one step: a waiting recruit first and once, then the queue one cinematic at a time
// (a 0 is dropped), then the first end, then the rating.
TEST_F(LobbyMenuTest, TheEntrySequenceTakesOneStepAtATime) {
  store->EditUserDefaultData([](UserDefaultData& d) { d.HasNewVarrin = true; });
  // The 0 in front must be dropped without a cinematic, and 2105 must survive that step.
  store->EditGameProgress([](PlayerGameProgress& p) { p.CinematicIDs = {0, 2105}; });
  lobby->CheckForNextCinematic();
  EXPECT_FALSE(LocalServerManager::PlayerInstance()->UserDefaultData.HasNewVarrin) << "cleared in the saved record";
  NewVarrinWindow* recruit = NewVarrinWindow::instance();
  ASSERT_NE(recruit, nullptr);
  EXPECT_TRUE(recruit->Object()->GetChild(0)->ActiveSelf()) << "the recruit is offered";
  // The recruit window takes the whole step, so the queue is not touched yet.
  EXPECT_TRUE(Calls().empty());
  recruit->OnNo();  // its close runs the next step: the 0 is dropped, the first end
  EXPECT_TRUE(lobby->onLobbyEntered);
  EXPECT_EQ(ServerProgress().CinematicIDs, (std::vector<int32_t>{2105})) << "2105 waits for the next step";
  EXPECT_TRUE(Calls().empty());
  lobby->CheckForNextCinematic();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"cinematic 2105"}));
  // A cinematic leaves the saved queue when it starts, not when it ends.
  EXPECT_TRUE(ServerProgress().CinematicIDs.empty());
  // A count of 0 with both flags down makes the rating due at the next check.
  option->SetRateLaterCount(0);
  store->EditGameProgress([](PlayerGameProgress& p) { p.HasRated = p.TutSeen_Rate = false; });
  CinematicViewer::CheckForNextCinematic.Invoke();  // the cinematic closed: a later end asks for the rating
  EXPECT_TRUE(ButtonNotificationManager::Instance()->_rateWindow->ActiveSelf());
  EXPECT_FALSE(store->UserDefaultData()->HasNewVarrin);
  // A close while another menu is current leaves the lobby's queue alone.
  store->EditGameProgress([](PlayerGameProgress& p) { p.CinematicIDs = {2107}; });
  // With no current menu at the shell, the same event must neither play 2107 nor take it from the
  // queue.
  shell.current = nullptr;
  CinematicViewer::CheckForNextCinematic.Invoke();
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(ServerProgress().CinematicIDs, (std::vector<int32_t>{2107}));
}

// Follows one jump through its three conditions: loot on the shelf, an empty cinematic queue and
// half a second of waiting.
TEST_F(LobbyMenuTest, LootWaitingOpensTheCharacterScreenHalfASecondAfterTheCinematics) {
  // The inventory screen holds a won item on its loot shelf; the character page shows another tab.
  RegisterArenaItemSlotScreens();
  BuildInventoryScreen(lobby->Object()->Parent());
  app.Step(2);
  ASSERT_NE(InventoryMediator::Instance(), nullptr);
  std::shared_ptr<InventoryItem> loot;
  // Takes the first potion of the shipped content, so the test depends on no particular item id.
  for (const auto& entry : LobbyContent::Items())
    if (!loot && InventoryItem(entry).ItemType() == ItemType::Potion) loot = std::make_shared<InventoryItem>(entry);
  ASSERT_NE(loot, nullptr);
  loot->SetLocation(static_cast<int32_t>(ItemLocation::Loot));
  loot->SetSlotId(0);
  loot->SetQuantity(2);
  InventoryMediator::Instance()->View->AddItems({loot});
  ASSERT_TRUE(hub::InventoryHasLootOrChest());
  // Starts on another tab, so the character tab at the end can only come from the jump.
  hub::SelectCharacterTab(LobbySeams::kSpellsTab);
  Calls();  // the inventory's own first tutorial
  store->EditGameProgress([](PlayerGameProgress& p) { p.CinematicIDs = {2101}; });
  lobby->CheckForNextCinematic();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"cinematic 2101"}));
  // Longer than the half second, which shows that the wait does not begin while the cinematic is
  // still open.
  app.StepSeconds(0.7f);
  EXPECT_TRUE(Calls().empty()) << "not before the cinematics have played";
  CinematicViewer::CheckForNextCinematic.Invoke();
  // The wait counts from the cinematic's end: nothing at 0.4 s, and the jump has happened by 0.6
  // s.
  app.StepSeconds(0.4f);
  EXPECT_TRUE(Calls().empty());
  app.StepSeconds(0.2f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"camera to 0"}));
  EXPECT_EQ(lobby->CurrentSubMenu()->_SubMenuType, Kind::Character);
  EXPECT_EQ(hub::CurrentCharacterTab(), LobbySeams::kCharacterTab);
  // Once a visit: a later end does not jump again.
  lobby->CheckForNextCinematic();
  app.StepSeconds(1);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(LobbyMenuTest, ADestinationHidesTheLobbyAndTheCameraOpensItsPage) {
  ASSERT_EQ(lobby->CurrentSubMenu()->_SubMenuType, Kind::LandingLobby);
  bool hiddenOnTheWay = false;
  // The lobby is hidden only between departure and arrival, and both fall inside GoToShop here, so
  // the state has to be caught from within the camera's call.
  world.onTheWay = [&] { hiddenOnTheWay = !lobby->Object()->ActiveSelf(); };
  lobby->GoToShop();
  EXPECT_TRUE(hiddenOnTheWay);
  EXPECT_TRUE(lobby->Object()->ActiveSelf()) << "the arrival shows it again";
  EXPECT_EQ(lobby->CurrentSubMenu()->_SubMenuType, Kind::Shop);
  // Calls() empties the record, so the list is kept in a variable for the search.
  const std::vector<std::string> made = Calls();
  EXPECT_NE(std::find(made.begin(), made.end(), "camera base"), made.end()) << "the lobby's showing looks at the base";
  // Without a hub camera the page opens at once.
  world.hasCamera = false;
  lobby->GoToSubMenu(0);
  lobby->GoToCharacter();
  EXPECT_EQ(lobby->CurrentSubMenu()->_SubMenuType, Kind::Character);
  // No arrival would show the lobby again in this case, so it must not be left hidden.
  EXPECT_TRUE(lobby->Object()->ActiveSelf());
}

// A badge is held back while the tab it points to is open, and the blacksmiths' and library's
// badges also raise the character button's.
TEST_F(LobbyMenuTest, BadgesRiseByKindUnlessTheirTabShowsAndEnclosingButtonsFollow) {
  ButtonNotificationManager& badges = *ButtonNotificationManager::Instance();
  struct Row {
    int32_t tab;
    // Here own is the badge expected on the raised button and character the one on the character
    // button.
    Type raised;
    bool own, character;
  };
  const Row rows[] = {
      {LobbySeams::kBlacksmithTab, Type::Blacksmiths, false, false},
      {LobbySeams::kSpellsTab, Type::Blacksmiths, true, true},
      {LobbySeams::kSpellsTab, Type::Library, false, false},
      {LobbySeams::kBlacksmithTab, Type::Library, true, true},
      {0, Type::Online_Arena, true, false},
      {0, Type::Rate, false, false},  // the rating never shows a badge
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(EnumToString(r.raised)) + " at tab " + std::to_string(r.tab));
    // Clears the character badge along with the raised ones, or a row that raised it would spoil
    // the next.
    for (Type t : {Type::Character, Type::Blacksmiths, Type::Library, Type::Online_Arena, Type::Rate})
      badges.RemoveNotification(t);
    // A tab of 0 keeps whatever tab the previous row left open.
    if (r.tab) {
      hub::SelectCharacterTab(r.tab);
      ASSERT_EQ(hub::CurrentCharacterTab(), r.tab);
    }
    badges.AddNotification(r.raised);
    EXPECT_EQ(Badge(r.raised), r.own);
    EXPECT_EQ(Badge(Type::Character), r.character);
  }
  // A button inside another: the enclosing one shows a badge too.
  ButtonManager* outer = ButtonOf(Type::Survival);
  ButtonManager* inner = ButtonOf(Type::Sleep);
  // Moves the sleep button under the survival button, a nesting made only for this check.
  inner->Object()->SetParent(outer->Object());
  // Cleared first, so a badge on the outer button can only have come from the inner one.
  badges.RemoveNotification(Type::Survival);
  badges.AddNotification(Type::Sleep);
  EXPECT_TRUE(Badge(Type::Sleep));
  EXPECT_TRUE(Badge(Type::Survival));
  // Pressing a button clears its own badge.
  Press(Type::Sleep);
  EXPECT_FALSE(Badge(Type::Sleep));
}

TEST_F(LobbyMenuTest, TheProgressLocksAndUnlocksTheDestinations) {
  // Raised as the event the player data sends, so the path from event to button is covered as well
  // as the button's own change of state.
  PlayerData::HubButtonStateChanged.Invoke(Type::Blacksmiths, ButtonManagerState::Locked);
  ButtonManager* forge = ButtonOf(Type::Blacksmiths);
  EXPECT_TRUE(forge->_lockIcon->ActiveSelf());
  EXPECT_FALSE(forge->GetComponent<platform::Button>()->IsInteractable());
  PlayerData::HubButtonStateChanged.Invoke(Type::Blacksmiths, ButtonManagerState::Unlocked);
  EXPECT_FALSE(forge->_lockIcon->ActiveSelf());
  EXPECT_TRUE(forge->GetComponent<platform::Button>()->IsInteractable());
  EXPECT_TRUE(forge->Object()->ActiveSelf());
}

// The count drops by one a visit and stops at 0, and the window shows once it is there: 1 becomes
// 0 and shows, 2 becomes 1 and does not, 0 stays and shows.
TEST_F(LobbyMenuTest, TheRatingAsksOnceAVisitAfterItsCountRunsOut) {
  struct Row {
    int32_t count;
    int32_t stored;
    bool shown;
  };
  store->EditGameProgress([](PlayerGameProgress& p) { p.HasRated = p.TutSeen_Rate = false; });
  for (const Row& r : {Row{1, 0, true}, Row{2, 1, false}, Row{0, 0, true}}) {
    SCOPED_TRACE(r.count);
    ButtonNotificationManager& badges = *ButtonNotificationManager::Instance();
    // Lifting the lock stands for a new visit.
    badges.rateLocked = false;
    badges._rateWindow->SetActive(false);
    option->SetRateLaterCount(r.count);
    badges.ShowRate();
    EXPECT_EQ(option->RateLaterCount(), r.stored);
    EXPECT_EQ(badges._rateWindow->ActiveSelf(), r.shown);
    badges._rateWindow->SetActive(false);
    // The row that starts at 2 matters most: its window never showed, yet the count must stay at 1
    // instead of falling to 0.
    badges.ShowRate();  // a second check in the same visit does nothing
    EXPECT_EQ(option->RateLaterCount(), r.stored);
    EXPECT_FALSE(badges._rateWindow->ActiveSelf());
  }
}

TEST_F(LobbyMenuTest, SleepEntersTheRoamingArenaOfTheLastArena) {
  struct Row {
    int32_t last, arena;
  };
  // The rows fit 100 plus the last arena held between 0 and 10: 4 gives 104, -3 counts as 0 and 14
  // as 10.
  for (const Row& r : {Row{14, 110}, Row{-3, 100}, Row{4, 104}}) EXPECT_EQ(ButtonManager::SleepArena(r.last), r.arena) << r.last;
}

TEST_F(LobbyMenuTest, TheFirstPressesPlayTheirTutorialsOnceAndSaveTheFlags) {
  // The signed-in player may have these flags set already, so they are lowered to make the presses
  // count as the first.
  store->EditGameProgress([](PlayerGameProgress& p) {
    p.TutSeen_Fun_Gem = p.TutSeen_Advent = p.TutSeen_No_Weapon = false;
    p.TutSeen_Smiths = false;
  });
  // The tutorial about a missing weapon needs a player without one.
  ASSERT_FALSE(store->HasWeaponEquipped());
  Press(Type::Adventure);
  // Two cinematics come with the press itself, while the third waits until the pop-up has gone.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"cinematic 2113", "cinematic 2106"}));
  EXPECT_TRUE(popUps->GetPopUpWindow()->Object()->ActiveInHierarchy()) << "the gem joke";
  app.StepSeconds(1.3f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"cinematic 2114"}));
  EXPECT_FALSE(popUps->GetPopUpWindow()->Object()->ActiveInHierarchy());
  const PlayerGameProgress& saved = ServerProgress();
  EXPECT_TRUE(saved.TutSeen_Fun_Gem && saved.TutSeen_Advent && saved.TutSeen_No_Weapon);
  // Set directly, so the test does not hang on how far the player has progressed.
  ButtonOf(Type::Blacksmiths)->ChangeState(ButtonManagerState::Unlocked);
  // Two rounds: the first may play the forge's tutorial, and the second must add none.
  for (int i = 0; i < 2; ++i) {
    Press(Type::Blacksmiths);
    Press(Type::Adventure);
  }
  const std::vector<std::string> again = Calls();
  // Counts single entries, because the presses also leave other calls in the record, such as the
  // camera's moves.
  EXPECT_EQ(std::count(again.begin(), again.end(), "cinematic 2101"), 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), "cinematic 2113"), 0);
  EXPECT_TRUE(ServerProgress().TutSeen_Smiths);
  // Rating from its button: recorded, the button goes, the thanks plays half a second later.
  store->EditGameProgress([](PlayerGameProgress& p) { p.HasRated = false; });
  Press(Type::Rate);
  EXPECT_TRUE(ServerProgress().HasRated);
  EXPECT_EQ(ButtonOf(Type::Rate)->State(), ButtonManagerState::Hidden);
  // Just past the half second after which the thanks is due.
  app.StepSeconds(0.6f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"cinematic 2104"}));
}

}  // namespace
