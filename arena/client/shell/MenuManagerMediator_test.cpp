/*
 * Drives the menu shell in a headless app and checks where each switch and back step ends, what
 * the history then holds and which signals are raised. MenuShellTest builds a small shell by hand
 * with seven menus and a three-page lobby, and records dispatched commands in g_dispatched. The
 * screen, music and about page tests load the real shell template instead and tap its buttons or
 * listen to its music. Fake ports are lent for the length of a scope where a test needs a battle
 * or the authoring tool.
 */
#include "arena/client/kit/ports/AuthoringPort.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "arena/client/shell/ShellMediator.h"
#include "arena/client/shell/MenuManagerMediator.h"

#include "arena/client/kit/ports/fakes/FakeHubPort.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/cinematics/CinematicPrefabs.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/widgets/SelectableObject.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/kit/menu/WindowView.h"
#include "arena/client/shell/ArenaScreenRegistration.h"
#include "arena/client/shell/MenuShellScreens.h"
#include "arena/data/LobbyContent.h"
#include "foundation/SoundTestSupport.h"
#include "foundation/core/Updater.h"
#include "platform/binding/CommandBinder.h"
#include "platform/binding/MediationBinder.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using kit::Menu;
using Code = Menu::TypeOfMenu;

namespace {

// Shared by the commands below, which the binder creates itself, so they cannot be handed a
// fixture member. SetUp clears it, and so must a test that checks several cases in a row.
std::vector<std::string> g_dispatched;

class QuitCommand : public Command {
 public:
  void Execute() override { g_dispatched.push_back("quit"); }
};
class ExitCommand : public Command {
 public:
  void Execute() override { g_dispatched.push_back("exit to login"); }
};
// The commands of the scene flow that the menus' back step raises.
class FlowPackage : public BindingPackage {
 protected:
  // The view dispatches a signal only when it has a binding; without these two the back step would
  // only log and the tests would see nothing.
  void MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder&) override {
    commands.Bind<QuitGameSignal, QuitCommand>();
    commands.Bind<PromptExitToLoginSignal, ExitCommand>();
  }
};

// A page with pages of its own.
class PagedSubMenu : public SubMenu, public IPageContainer {
 public:
  // Keeps whatever index it is given, so a test can place it on page 1 directly. GoToPreviousMenu
  // finds this class through its cast to IPageContainer.
  int32_t page = 0;
  int32_t CurrentPageIndex() const override { return page; }
  void SetCurrentPageIndex(int32_t value) override { page = value; }
};

// Holds one scene per test, with raw pointers to the view, menus and pages, which the scene owns.
// They stay valid as long as app does.
class MenuShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_dispatched.clear();
    app.BuildScene([this](Scene&) {
      // The view's delayed authoring check runs through the Updater, so the scene needs one.
      SceneObject::Create("Updater")->AddComponent<Updater>();
      // The shell's answer to the other rooms, as the manager scene holds it.
      SceneObject::Create("ShellMediator")->AddComponent<ShellMediator>();
      SceneObject* root = SceneObject::Create("Shell");
      root->AddComponent<MenuShellContextView>();
      root->AddComponent<MenuShellPackage>();
      root->AddComponent<FlowPackage>();
      SceneObject* manager = SceneObject::Create("MenuManager", root);
      view = manager->AddComponent<MenuManagerView>();
      // Codes left out here, such as GameSlotSelect, serve as valid codes without a menu. The type
      // is set while the scene is being built, because InitView reads it to pick the base menus of
      // the history.
      for (Code code : {Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::CharacterCreation, Code::Lobby,
                        Code::Leaderboards, Code::OnlineArena}) {
        SceneObject* o = SceneObject::Create(EnumToString(code), manager);
        Menu* menu = o->AddComponent<Menu>();
        menu->_menuType = code;
        menus[code] = menu;
      }
      // The lobby has three pages; the second holds pages of its own.
      for (int i = 0; i < 3; ++i) {
        SceneObject* page = SceneObject::Create("Page" + std::to_string(i), menus[Code::Lobby]->Object());
        // Only page index 1 is a page container; the plain pages on either side let a test tell a
        // page step from a sub menu step.
        SubMenu* sub = i == 1 ? page->AddComponent<PagedSubMenu>() : page->AddComponent<SubMenu>();
        pages.push_back(sub);
      }
    });
    app.Step(2);
    // A fatal failure in SetUp keeps the test body from running, which matters because Shell()
    // dereferences the instance unchecked.
    ASSERT_NE(MenuManagerMediator::Instance(), nullptr);
  }

  MenuManagerMediator& Shell() { return *MenuManagerMediator::Instance(); }
  // Uses the overload by code, so a code that is already current only shows its menu again and
  // adds no history.
  void Go(std::initializer_list<Code> codes) {
    for (Code c : codes) Shell().GoToMenu(c);
  }
  std::vector<Code> History() const {
    std::vector<Code> out;
    // An entry whose menu is gone reads as Other instead of being dropped, so the length still
    // matches the real history.
    for (auto& m : view->MenuHistory) out.push_back(m ? m->MenuType() : Code::Other);
    return out;
  }
  Code Current() { return Shell().CurrentMenuType(); }

  platform::testing::HeadlessApp app;
  MenuManagerView* view = nullptr;
  std::map<Code, Menu*> menus;
  std::vector<SubMenu*> pages;
};

TEST_F(MenuShellTest, OneMenuIsOpenAtATimeAndTheHistoryResetsAtLoginLobbyAndOnlineArena) {
  // With no current menu, CurrentMenuType falls back to Other.
  EXPECT_EQ(Current(), Code::Other);  // nothing current before the first switch
  for (auto& [code, menu] : menus) EXPECT_FALSE(menu->Object()->ActiveSelf()) << EnumToString(code);
  Go({Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::Lobby, Code::Leaderboards});
  EXPECT_EQ(History(), (std::vector<Code>{Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::Lobby,
                                          Code::Leaderboards}));
  // Checks the open flag and the object's active state separately, for all seven menus, so a menu
  // left on behind the new one would show.
  for (auto& [code, menu] : menus) {
    EXPECT_EQ(menu->IsOpen(), code == Code::Leaderboards) << EnumToString(code);
    EXPECT_EQ(menu->Object()->ActiveSelf(), code == Code::Leaderboards) << EnumToString(code);
  }
  Go({Code::OnlineArena});
  // Opening OnlineArena first pushes a sixth entry after Leaderboards. ResetHistory then rebuilds
  // the list as the three base menus, Lobby and OnlineArena, which removes Leaderboards.
  EXPECT_EQ(History(), (std::vector<Code>{Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::Lobby,
                                          Code::OnlineArena}));
  // Entering Login from anywhere leaves the title and Login.
  Go({Code::Leaderboards, Code::Login});
  // Leaderboards was pushed on top of OnlineArena, yet Login keeps just the first two base menus.
  EXPECT_EQ(History(), (std::vector<Code>{Code::TouchScreen, Code::Login}));
}

TEST_F(MenuShellTest, TheBackStepWalksTheHistoryAndLeavesTheLobbyCharacterSelectionAndTitleTheirOwnWay) {
  struct Case {
    const char* name;
    std::vector<Code> reached;
    Code after;                   // current menu after one back step
    std::vector<std::string> raised;
  };
  // The expected signals separate the ways out. In the fifth case Login resets the history to
  // [TouchScreen, Login] and opening the title then pops Login, so one entry is left and the step
  // asks to quit. In the sixth, Leaderboards is the sole entry and has nowhere to go back to.
  const std::vector<Case> cases = {
      {"leaderboards back to the lobby", {Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::Lobby, Code::Leaderboards}, Code::Lobby, {}},
      {"lobby to fighter selection", {Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::Lobby}, Code::CharacterSelection, {}},
      {"fighter selection asks to leave", {Code::TouchScreen, Code::Login, Code::CharacterSelection}, Code::CharacterSelection, {"exit to login"}},
      {"the title asks to quit", {Code::TouchScreen}, Code::TouchScreen, {"quit"}},
      {"the title with history asks to quit", {Code::Login, Code::TouchScreen}, Code::TouchScreen, {"quit"}},
      {"a history of one entry asks to quit", {Code::Leaderboards}, Code::Leaderboards, {"quit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty start. With the title left over from the fifth case, Leaderboards
    // would be a second entry in the sixth and the step would return to the title instead of
    // asking to quit.
    view->MenuHistory.clear();
    view->_currentMenu = nullptr;
    g_dispatched.clear();
    for (Code code : c.reached) Shell().GoToMenu(code);
    Shell().GoToPreviousMenu();
    EXPECT_EQ(Current(), c.after);
    EXPECT_EQ(g_dispatched, c.raised);
  }
  // Leaderboards lost its entry on the way back.
  view->MenuHistory.clear();
  view->_currentMenu = nullptr;
  Go({Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::Lobby, Code::Leaderboards});
  Shell().GoToPreviousMenu();
  // Lobby was second-last, so opening it popped Leaderboards, and the reset for Lobby then rebuilt
  // the same four entries.
  EXPECT_EQ(History(), (std::vector<Code>{Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::Lobby}));
}

TEST_F(MenuShellTest, SwitchingToTheCurrentMenuOnlyShowsItAgain) {
  Go({Code::TouchScreen, Code::Login});
  // Hidden first, so that the next switch has something visible to restore.
  Shell().HideCurrentMenu();
  const auto before = History();
  Shell().GoToMenu(Code::Login);
  EXPECT_TRUE(menus[Code::Login]->Object()->ActiveSelf());
  EXPECT_EQ(History(), before);
  // By object, the current menu is left exactly as it is, even hidden.
  Shell().HideCurrentMenu();
  // This overload returns before it touches the open flags, which is why the menu stays hidden
  // here and came back above.
  Shell().GoToMenu(menus[Code::Login]);
  EXPECT_FALSE(menus[Code::Login]->Object()->ActiveSelf());
  EXPECT_EQ(History(), before);
}

TEST_F(MenuShellTest, FighterSelectionSelectsTheLastFighterOnlyWhenReachedFromTheTitleOrLogin) {
  FakeHubPort hub;
  auto selected = [&] { return hub.Calls("AutoSelectCharacter").size(); };
  // The step from Login to CharacterSelection gives the one call. TouchScreen to Login gives none,
  // because the target must be CharacterSelection.
  Go({Code::TouchScreen, Code::Login, Code::CharacterSelection});
  EXPECT_EQ(selected(), 1u);
  Go({Code::Lobby});
  Shell().GoToPreviousMenu();  // back from the lobby
  EXPECT_EQ(Current(), Code::CharacterSelection);
  // The lobby was the previous menu this time, so the count stays at 1 and the player's choice is
  // not overridden.
  EXPECT_EQ(selected(), 1u);
}

TEST_F(MenuShellTest, BattlePagesAndSubMenusTakeTheBackStepBeforeTheHistory) {
  Go({Code::TouchScreen, Code::Login, Code::CharacterSelection, Code::Lobby, Code::Leaderboards});
  // A battle that takes the back key.
  struct Battle : BattlePort {
    bool open = true;
    bool TakesBackKey() override { return open; }
  } battle;
  {
    // The lease is scoped to this block, so the steps further down run without the battle port.
    platform::Lease lent = BattlePort::Lend(&battle);
    Shell().GoToPreviousMenu();
    EXPECT_EQ(Current(), Code::Leaderboards);  // only the battle screen saw it
    // The port is still lent but no longer takes the key, which shows that the answer decides and
    // not the mere presence of a battle.
    battle.open = false;
    Shell().GoToPreviousMenu();
    EXPECT_EQ(Current(), Code::Lobby) << "no battle open: the menus step back";
  }
  Shell().GoToMenu(Code::Lobby);
  Menu* lobby = menus[Code::Lobby];
  ASSERT_EQ(lobby->SubMenuList().size(), 3u);
  EXPECT_TRUE(lobby->IsOnMainSubMenu());
  EXPECT_TRUE(pages[0]->Object()->ActiveSelf());
  EXPECT_FALSE(pages[2]->Object()->ActiveSelf());
  // A page holding pages steps one back first.
  pages[1]->GoToSubMenu(1);
  // Index 1 is above 0, so the next back step is spent on the page and brings it to 0 while the
  // sub menu stays open.
  static_cast<PagedSubMenu*>(pages[1])->page = 1;
  Shell().GoToPreviousMenu();
  EXPECT_EQ(static_cast<PagedSubMenu*>(pages[1])->page, 0);
  EXPECT_EQ(lobby->CurrentSubMenu(), pages[1]);
  // Then the menu returns to its first page, and only then leaves.
  Shell().GoToPreviousMenu();
  // With the page at index 0 the step falls through to the sub menu check, and GoToSubMenu(0) runs
  // because the lobby was on its second page.
  EXPECT_EQ(lobby->CurrentSubMenu(), pages[0]);
  EXPECT_EQ(Current(), Code::Lobby);
  Shell().GoToPreviousMenu();
  // Three presses in all: page, sub menu, then the menu itself, which leaves through
  // GoToFighterSelection.
  EXPECT_EQ(Current(), Code::CharacterSelection);
}

TEST_F(MenuShellTest, APageOfAnotherMenuMakesItsOwnMenuCurrentFirst) {
  Go({Code::TouchScreen, Code::Login});
  // Called while Login is current, on a page that belongs to Lobby. The menu has to switch first,
  // or the page would open under a closed menu.
  pages[0]->GoToSubMenu(pages[2]);
  EXPECT_EQ(Current(), Code::Lobby);
  EXPECT_EQ(menus[Code::Lobby]->CurrentSubMenu(), pages[2]);
  EXPECT_TRUE(pages[2]->Object()->ActiveSelf());
  EXPECT_FALSE(pages[0]->Object()->ActiveSelf());
}

TEST_F(MenuShellTest, EnteringTheLobbyChoosesByThePlayersFighters) {
  // The player store's fighters: how many, and whether one is selected; none without a store.
  struct Case {
    bool store;
    int fighters;
    bool selected;
    Code expected;
    int lobbyEntries;
  };
  // Only the row with a selected fighter expects EnteringLobby, and exactly once. The second and
  // third rows have the same number of fighters, so the selection alone decides between them.
  const Case cases[] = {
      {true, 0, false, Code::CharacterCreation, 0},
      {true, 2, false, Code::CharacterSelection, 0},
      {true, 2, true, Code::Lobby, 1},
      {false, 0, false, Code::TouchScreen, 0},  // no player store: the menu stays
  };
  Lifetimed owner;
  for (const Case& c : cases) {
    // Every case starts from the title, so the last row can tell "stays as it is" from a switch to
    // one of the other menus.
    Go({Code::TouchScreen});
    SceneObject* storeObject = nullptr;
    // Declared in the loop body ahead of the store's use, so the list outlives the store, which is
    // destroyed before the iteration ends.
    std::vector<CharacterDataExpanded> fighters(c.fighters);
    if (c.store) {
      storeObject = SceneObject::Create("Store");
      PlayerData* store = storeObject->AddComponent<PlayerData>();
      store->SetCharacterList(&fighters);
      // Takes the first element only for a row with a selected fighter, and that row has two; on
      // an empty list front() would be undefined.
      store->SetCharacter(c.selected ? &store->CharacterList()->front() : nullptr);
    }
    int entries = 0;
    MenuShellHooks::EnteringLobby.Add(&owner, [&] { ++entries; });
    MenuManagerMediator::EnterLobbyMenu();
    // Destroyed and stepped before the next case, since the last row relies on
    // PlayerData::Instance() being null.
    if (storeObject) SceneObject::Destroy(storeObject);
    app.Step();
    EXPECT_EQ(Current(), c.expected);
    EXPECT_EQ(entries, c.lobbyEntries);
    // The listener captures this iteration's entries by reference, so leaving it installed would
    // let the next case write to a variable that no longer exists.
    MenuShellHooks::EnteringLobby.RemoveAll(&owner);
  }
}

TEST_F(MenuShellTest, AnUnknownMenuCodeAndEscapeWithNoMenuChangeNothing) {
  // No menu yet: Escape reaches the back step, which has nothing to step back from.
  app.Key(KeyCode::Escape);
  app.Step();
  EXPECT_EQ(Current(), Code::Other);
  // The back step returns at the check for no current menu, before the quit request, so even a
  // bound QuitCommand stays silent.
  EXPECT_TRUE(g_dispatched.empty());
  Go({Code::TouchScreen, Code::Login});
  const auto before = History();
  // Two values outside the codes in use and one real code that this scene has no menu for; all
  // three take the same path through the failed lookup.
  for (Code unknown : {static_cast<Code>(99), static_cast<Code>(-1), Code::GameSlotSelect}) {
    Shell().GoToMenu(unknown);
    EXPECT_EQ(Current(), Code::Login);
    EXPECT_EQ(History(), before);
    EXPECT_TRUE(menus[Code::Login]->IsOpen());
  }
  // Escape on Login steps back to the title through the history.
  app.Key(KeyCode::Escape);
  app.Step();
  // The history was [TouchScreen, Login], so the default case opens the second-last entry and
  // Login is popped.
  EXPECT_EQ(Current(), Code::TouchScreen);
}

TEST_F(MenuShellTest, EscapeGoesToTheOpenWindowsFirstAndDoesNothingWhileKeysAreBlocked) {
  Go({Code::TouchScreen, Code::Login});
  SceneObject* window = SceneObject::Create("Window", view->Object());
  // Kept off while the component is added, so that IsBlurrable is already false when the window
  // turns on.
  window->SetActive(false);
  window->AddComponent<WindowView>()->IsBlurrable = false;
  window->SetActive(true);
  SceneObject* blocker = SceneObject::Create("KeyBlocker");
  blocker->AddComponent<KeyBlocker>();
  app.Step();
  app.Key(KeyCode::Escape);
  // Tick returns before it reads the key, so neither the window nor the menu behind it reacts.
  EXPECT_TRUE(window->ActiveSelf()) << "keys are blocked";
  EXPECT_EQ(Current(), Code::Login);
  blocker->SetActive(false);
  app.Key(KeyCode::Escape);  // the window closes
  // The window took the key, so this press closes it and goes no further; Login must still be
  // current.
  EXPECT_FALSE(window->ActiveSelf());
  EXPECT_EQ(Current(), Code::Login);
  app.Key(KeyCode::Escape);  // no window took it: the menus step back
  EXPECT_EQ(Current(), Code::TouchScreen);
}

TEST_F(MenuShellTest, TheAuthoringToolOpensOnLoginFallsBackToItAndKeepsItsHistoryAsReached) {
  struct OpenTool : AuthoringPort {
    // Only IsOpen is overridden. The tool does not claim the back key itself, so the menus' own
    // authoring branches are what is tested.
    bool IsOpen() override { return true; }
  } tool;
  platform::Lease lease = AuthoringPort::Lend(&tool);
  app.StepSeconds(0.1f);  // the view's check a tenth of a second after it started
  // The tool is lent after SetUp but before the delay has run out. The check reads the port when
  // it fires, so it still finds the tool open.
  EXPECT_EQ(Current(), Code::Login);
  Go({Code::Lobby, Code::Leaderboards});
  // No reset runs in the tool: outside it, the same route would have put TouchScreen and
  // CharacterSelection into this list.
  EXPECT_EQ(History(), (std::vector<Code>{Code::Login, Code::Lobby, Code::Leaderboards}));
  Shell().GoToMenu(Code::GameSlotSelect);  // no such menu: the tool's Login instead
  // Lobby, not Login, was second-last, so Login is pushed as a fourth entry. Opening Leaderboards
  // next pops it again.
  EXPECT_EQ(Current(), Code::Login);
  Go({Code::Leaderboards});
  Shell().GoToPreviousMenu();
  // The previous entry is Lobby, yet the step goes to Login, because the authoring branch comes
  // before the history.
  EXPECT_EQ(Current(), Code::Login);
  EXPECT_TRUE(g_dispatched.empty());
}

TEST_F(MenuShellTest, MenusShowTheTopBarCurrencyAndGemWindowTheyAskFor) {
  SceneObject* topBar = SceneObject::Create("TopBar", view->Object());
  SceneObject* currency = SceneObject::Create("Currency", view->Object());
  SceneObject* gems = SceneObject::Create("Gems", view->Object());
  // Assigned after InitView has run, so the gem window is not closed by it; opening the title does
  // that.
  view->_topRightNotifications = topBar;
  view->_currencyViewerParent = currency;
  view->_gemWindow = gems;
  menus[Code::Leaderboards]->_showsToLeftButtons = true;
  menus[Code::Leaderboards]->_displaysCurrency = true;
  // The flag sits on the lobby's third page and not on the lobby, so the currency bar has to
  // follow the page as well as the menu.
  pages[2]->_displaysCurrency = true;
  Go({Code::TouchScreen});
  EXPECT_FALSE(topBar->ActiveSelf());
  EXPECT_FALSE(currency->ActiveSelf());
  Shell().OpenGemWindow();
  // Nothing but the explicit call opened it. The title had closed it on entry, which RunEffect
  // does for that code alone.
  EXPECT_TRUE(gems->ActiveSelf());
  Go({Code::Leaderboards});
  EXPECT_TRUE(topBar->ActiveSelf());
  EXPECT_TRUE(currency->ActiveSelf());
  Go({Code::Lobby});  // its first page shows no currency
  EXPECT_FALSE(topBar->ActiveSelf());
  EXPECT_FALSE(currency->ActiveSelf());
  menus[Code::Lobby]->GoToSubMenu(2);
  EXPECT_TRUE(currency->ActiveSelf());
  Go({Code::TouchScreen});  // the title closes the gem window
  EXPECT_FALSE(gems->ActiveSelf());
}

TEST_F(MenuShellTest, ACinematicPlaysOverTheMenusFromTheViewersTemplateAndTheMenusComeBack) {
  Go({Code::TouchScreen, Code::Login});
  // A template that makes no viewer: nothing plays.
  ASSERT_EQ(CinematicViewer::Instance(), nullptr);
  Templates::Register(MenuManagerView::CinematicViewerTemplate, [](SceneObject&) {});
  // The template exists and makes an object, but no CinematicViewer comes with it, so the second
  // lookup still finds null and the call fails.
  EXPECT_FALSE(Shell().TryShowCinematic(3, false));
  // The kit's viewer, with one cinematic shipped.
  CinematicPrefabs::Register();
  LobbyContent::BattleCinematicData = BattleCinematicData{};
  CinematicData record;
  record.CinematicNameId = "Test";
  CinematicSpeaker speaker;
  speaker.SpeakerId = 1;
  speaker.Dialogs.Set("ENG", Dialog{{"Hello there"}});
  record.Speakers = {speaker};
  LobbyContent::BattleCinematicData->Data.Set("3", record);
  // This call already creates the viewer and then fails because no record has the key 4. The next
  // one reuses that viewer.
  EXPECT_FALSE(Shell().TryShowCinematic(4, false));  // the viewer knows no such cinematic
  EXPECT_TRUE(Shell().TryShowCinematic(3, true));
  SceneObject* shellRoot = view->Object()->Parent();
  ASSERT_NE(CinematicViewer::Instance(), nullptr);
  // The object from the empty template was placed directly after the menus first, so a viewer
  // merely appended to the parent would miss this index.
  EXPECT_EQ(shellRoot->GetChild(view->Object()->SiblingIndex() + 1), CinematicViewer::Instance()->Object())
      << "the viewer is made directly after the menus";
  // Hidden by hand so that closing the cinematic has to restore the current menu as well as the
  // menus' root.
  Shell().HideCurrentMenu();
  CinematicViewer::Instance()->ForceClose();
  EXPECT_TRUE(view->Object()->ActiveSelf()) << "the menus come back when it closes";
  EXPECT_TRUE(menus[Code::Login]->Object()->ActiveSelf());
  platform::SceneObject::Destroy(CinematicViewer::Instance()->Object());
  app.Step();
  // The cinematic content is static and would otherwise carry over into later tests in the same
  // process.
  LobbyContent::BattleCinematicData.reset();
}

// The shell opens the title; every stand-in menu reached from it is left by its back button.
TEST(MenuShellScreens, EveryStandInMenuIsLeftByItsBackButton) {
  // Taps are given in screen positions, so the layout needs a definite screen size.
  platform::testing::HeadlessApp app({.width = 1920, .height = 1080});
  RegisterArenaScreens();  // the built menus' own templates
  app.BuildScene([](Scene&) {
    SceneObject::Create("Updater")->AddComponent<Updater>();
    SceneObject::Create("ShellMediator")->AddComponent<ShellMediator>();
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object());
  });
  app.Step(3);
  ASSERT_NE(MenuManagerMediator::Instance(), nullptr);
  MenuManagerMediator& shell = *MenuManagerMediator::Instance();
  ASSERT_EQ(shell.CurrentMenuType(), Code::TouchScreen);
  auto centre = [](SceneObject* o) {
    Rect r = RectTransform::Get(o)->ScreenRect();
    return Vector2{r.x + r.width / 2, r.y + r.height / 2};
  };
  int standIns = 0;
  // Walks the codes as integers, so it covers whatever lies between Login and GameSlotSelect, and
  // a code added in between is tested without a change here.
  for (int32_t v = static_cast<int32_t>(Code::Login); v <= static_cast<int32_t>(Code::GameSlotSelect); ++v) {
    const auto code = static_cast<Code>(v);
    SCOPED_TRACE(EnumToString(code));
    // Pages of the statistics menu, not menus of their own.
    if (code == Code::TrophyRoom || code == Code::PlayerViewer) continue;
    // The title comes first so that it is the entry before the tested menu and the back button has
    // a known target.
    shell.GoToMenu(Code::TouchScreen);
    shell.GoToMenu(code);
    app.Step();
    ASSERT_EQ(shell.CurrentMenuType(), code);
    SceneObject* back = shell.CurrentMenu()->Object()->FindChild("BackButton");
    if (!back) continue;  // a built menu, with its own way back
    ++standIns;
    app.Tap(centre(back));
    app.Step();
    // Lobby steps back to fighter selection and that one asks to leave; the rest return to the title.
    if (code == Code::Lobby || code == Code::CharacterSelection || code == Code::OnlineArena) {
      // OnlineArena belongs to this group too: its rebuilt history has Lobby before it, so its
      // back step ends there and not on the title.
      shell.GoToMenu(Code::TouchScreen);
    }
    EXPECT_EQ(shell.CurrentMenuType(), Code::TouchScreen);
  }
  // Guards against a pass in which every menu was skipped for lack of a back button.
  EXPECT_GT(standIns, 0);
}

TEST(MenuListener, HidesItsMenusAndCollectsEveryKeyboardControlBelowIt) {
  platform::testing::HeadlessApp app;
  MenuListener* listener = nullptr;
  std::vector<SceneObject*> children;
  app.BuildScene([&](Scene&) {
    SceneObject* root = SceneObject::Create("Menus");
    for (const char* name : {"Login", "Lobby"}) {
      children.push_back(SceneObject::Create(name, root));
      SceneObject* field = SceneObject::Create(std::string(name) + "Field", children.back());
      // The ids come out as 1 and 2, because the child is added before its id is read. The
      // CompareTo checks at the end rest on that order.
      field->AddComponent<SelectableObject>()->_id = static_cast<int32_t>(children.size());
      // Switched off on purpose, to show that the search also reaches controls that are inactive
      // themselves, not just under a hidden parent.
      field->SetActive(false);
    }
    listener = root->AddComponent<MenuListener>();
  });
  app.Step();
  EXPECT_EQ(MenuListener::Instance(), listener);
  for (SceneObject* child : children) EXPECT_FALSE(child->ActiveSelf());
  ASSERT_EQ(listener->SelectableObjects.size(), 2u);  // inactive ones too
  EXPECT_EQ(listener->SelectableObjects[0]->CompareTo(*listener->SelectableObjects[1]), -1);
  EXPECT_EQ(listener->SelectableObjects[1]->CompareTo(*listener->SelectableObjects[0]), 1);
}

// Takes the app and the sound player from SoundFixture.
class MenuMusic : public SoundFixture {};

// Each stand-in menu plays its own music as it opens.
TEST_F(MenuMusic, EachMenuCodeStartsItsMusic) {
  Unmute();
  RegisterArenaScreens();  // the built menus' own templates
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object());
  app->Step(3);
  ASSERT_NE(MenuManagerMediator::Instance(), nullptr);
  // Gives an empty string when there is no loop or no clip, so a comparison never touches a
  // missing object.
  auto music = [this] { return player->MusicLoop ? player->MusicLoop->CurrentName().value_or("") : std::string(); };
  struct Case {
    Code code;
    const char* music;  // a part of the clip's name; empty: the music stays
  };
  // The order of the rows matters. Each named clip differs from the one playing before it, so a
  // match proves a change: Lobby keeps "dungeon" from CharacterSelection, then WorldArena moves to
  // "waiting_room" and About back to "dungeon".
  const Case cases[] = {
      {Code::TouchScreen, "title_screen"},
      {Code::Login, ""},
      {Code::Leaderboards, "waiting_room"},
      {Code::CharacterSelection, "dungeon"},
      {Code::Lobby, ""},
      {Code::WorldArena, "waiting_room"},
      {Code::About, "dungeon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.code));
    const std::string before = music();
    MenuManagerMediator::Instance()->GoToMenu(c.code);
    // Leaves time for a change of music to finish before the current clip is read.
    app->StepSeconds(3);
    EXPECT_EQ(MenuManagerMediator::Instance()->CurrentMenuType(), c.code);
    const std::string playing = music();
    if (*c.music) {
      EXPECT_NE(playing.find(c.music), std::string::npos) << playing;
    } else {
      EXPECT_EQ(playing, before);
    }
  }
}

}  // namespace

namespace {

// Hidden menus may hold a button of the same name, so the first match that is active in the whole
// hierarchy is taken. Null means that none is on screen.
Button* ButtonNamed(SceneObject* root, const std::string& name) {
  for (Button* b : root->GetComponentsInChildren<Button>(true))
    if (b->Object()->Name() == name && b->Object()->ActiveInHierarchy()) return b;
  return nullptr;
}

// The lobby's credits button opens the about page, whose back button returns to the lobby.
TEST(AboutPageRoad, TheLobbysCreditsButtonOpensTheAboutPageAndItsBackButtonReturns) {
  platform::testing::HeadlessApp app{platform::testing::HeadlessOptions{1920, 1080}};
  RegisterArenaScreens();
  SceneObject* shell = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject::Create("Updater")->AddComponent<Updater>();
    SceneObject::Create("ShellMediator")->AddComponent<ShellMediator>();
    shell = Templates::Instantiate("Prefabs/Menus/MenuShell", DefaultControls::CreateCanvas("Canvas")->Object());
  });
  app.Step(3);
  ASSERT_NE(MenuManagerMediator::Instance(), nullptr);
  MenuManagerMediator::Instance()->GoToMenu(Code::Lobby);
  app.Step(2);
  Button* credits = ButtonNamed(shell, "Credits");
  ASSERT_NE(credits, nullptr);
  app.Tap(RectTransform::Get(credits->Object())->ScreenRect().Center());
  app.Step(2);
  EXPECT_EQ(MenuManagerMediator::Instance()->CurrentMenuType(), Code::About);
  Button* back = ButtonNamed(shell, "ReturnButton");
  ASSERT_NE(back, nullptr);
  app.Tap(RectTransform::Get(back->Object())->ScreenRect().Center());
  app.Step(2);
  // The lobby's history was the three base menus and Lobby, with About pushed on top, so Lobby is
  // the entry to return to.
  EXPECT_EQ(MenuManagerMediator::Instance()->CurrentMenuType(), Code::Lobby);
}

}  // namespace
