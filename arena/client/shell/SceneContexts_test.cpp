#include "arena/client/shell/SceneContexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "arena/client/kit/ports/ItemSignals.h"
#include "arena/client/kit/ports/SceneContextSeams.h"
#include "arena/client/shell/ArenaScenes.h"
#include "arena/client/shell/BindingPackages.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/MenuManagerView.h"
#include "arena/client/shell/MenuShellScreens.h"
#include "foundation/SceneLoaderView.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/HeadlessApp.h"

using namespace platform;

namespace {

// Shared by RecordStart and every RecordingPackage. It is global because the binder makes the
// command itself, leaving a test no instance to hand a log to.
std::vector<std::string> g_calls;

class RecordStart : public Command {
 public:
  // Takes the payload that StartLobbySignal carries and drops it, since only the moment of the run
  // is of interest.
  void SetPayload(const std::shared_ptr<StartLobbyCommand>&) {}
  void Execute() override { g_calls.push_back("start"); }
};

// Logs each stage with its tag, so that two packages in one tree can be told apart, as in
// "a.Launch" and "b.Launch". Its one binding adds RecordStart to the hub's start signal, which
// puts "start" in the same log as the stages.
class RecordingPackage : public ContextPackage {
 public:
  // Set after AddComponent has returned, so it must be in place before the context runs the
  // package; otherwise the entries would begin with a bare dot.
  std::string tag;

 protected:
  void MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder&) override {
    g_calls.push_back(tag + ".MapBindings");
    commands.Bind<StartLobbySignal, RecordStart>();
  }
  void PostBindings(CommandBinder&, InjectionBinder&, MediationBinder&) override {
    g_calls.push_back(tag + ".PostBindings");
  }
  void Launch(InjectionBinder&) override { g_calls.push_back(tag + ".Launch"); }
};

class ProbeView : public View {};
class ProbeMediator : public MediatorOf<ProbeView> {};
// Holds the one binding that would give a ProbeView its mediator, so whether a ProbeMediator
// appears tells whether this package was run.
class ProbePackage : public ContextPackage {
 protected:
  void MapBindings(CommandBinder&, InjectionBinder&, MediationBinder& mediations) override {
    mediations.Bind<ProbeView, ProbeMediator>();
  }
};

// A mediator of the previous scene that holds a single instance until the hub asks for it.
class PreviousSceneMediator : public Component {
 public:
  // Has to be set before the camera seam is invoked, because Note writes through it without a null
  // check.
  std::vector<std::string>* log = nullptr;
  Ref<LobbyContextView> hub;

 protected:
  void Initialise() override {
    // Listens on the same seam that LobbyContextView::ClearPreviousInstances invokes, so the note
    // is taken in the middle of the hub's first frame.
    SceneContextSeams::ClearCameraInstance.Add(this, [this] { Note("camera"); });
  }

 private:
  // Writes down what the world looks like at the moment of the call, for example "camera before
  // start, menus dropped". A missing hub or a hub without a context counts as before start.
  void Note(const std::string& what) {
    Context* context = hub ? hub->GetContext() : nullptr;
    log->push_back(what + (context && context->IsStarted() ? " after start" : " before start") +
                   (MenuManagerMediator::Instance() ? ", menus kept" : ", menus dropped"));
  }
};

class SceneContextsTest : public ::testing::Test {
 protected:
  // The log outlives a single test, so without this the entries of one test would show up in the
  // next.
  void SetUp() override { g_calls.clear(); }
  platform::testing::HeadlessApp app;
};

// Turns a binder's table into readable rows in the table's own order, such as "StartLogoSignal ->
// StartLogoCommand", so a mismatch prints names instead of type ids.
std::vector<std::string> SignalsOf(const CommandBinder& binder) {
  std::vector<std::string> out;
  for (const auto& row : binder.Table()) out.push_back(TypeName(row.signal) + " -> " + TypeName(row.command));
  return out;
}

// Two tagged packages sit on sibling children while LobbyPackage sits on the root itself, which
// covers packages both on the root and beneath it.
TEST_F(SceneContextsTest, PackagesRunInHierarchyOrderAndTheStartSignalComesOnceAfterEveryLaunch) {
  SceneObject* root;
  {
    BuildScope scope;
    root = SceneObject::Create("Hub");
    root->AddComponent<LobbyContextView>();
    root->AddComponent<LobbyPackage>();
    SceneObject* first = SceneObject::Create("First", root);
    first->AddComponent<RecordingPackage>()->tag = "a";
    SceneObject* second = SceneObject::Create("Second", root);
    second->AddComponent<RecordingPackage>()->tag = "b";
  }
  // The hub's context starts at its root's first frame, not when it is made.
  EXPECT_TRUE(g_calls.empty());
  app.Step();
  // Each stage goes through both packages before the next one begins: b.MapBindings comes before
  // a.PostBindings, so a package's PostBindings can count on the bindings of its siblings. Within
  // a stage, First comes before Second, as they were created. Both packages bind RecordStart to
  // the same signal, yet "start" is expected once and last.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.MapBindings", "b.MapBindings", "a.PostBindings", "b.PostBindings",
                                               "a.Launch", "b.Launch", "start"}));
  // GetContext gives the base type, so the cast also proves that the hub's view made a
  // LobbyContext; any other type would give null.
  auto* context = dynamic_cast<LobbyContext*>(root->GetComponent<LobbyContextView>()->GetContext());
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->MainCtx, root->GetComponent<LobbyContextView>());
}

TEST_F(SceneContextsTest, AnInactivePackageBindsNothingAndItsViewsGetNoMediator) {
  SceneObject* root;
  SceneObject* probe;
  {
    BuildScope scope;
    root = SceneObject::Create("Manager");
    root->AddComponent<MainContextView>();
    root->AddComponent<MainPackage>();
    SceneObject* off = SceneObject::Create("Off", root);
    off->AddComponent<ProbePackage>();
    off->AddComponent<RecordingPackage>()->tag = "off";
    // Switched off inside the build scope, before any step, with both packages already on the
    // object. MainPackage on the active root is the control that still takes part.
    off->SetActive(false);
    probe = SceneObject::Create("Probe", root);
    probe->AddComponent<ProbeView>();
  }
  app.Step(2);
  // The recording package shares the inactive object, so an empty log shows that none of its three
  // stages ran.
  EXPECT_TRUE(g_calls.empty());
  // The view still registers with the context; what it lacks is a mediator, because the binding
  // between the two was never made.
  EXPECT_TRUE(probe->GetComponent<ProbeView>()->IsRegistered());
  EXPECT_EQ(probe->GetComponent<ProbeMediator>(), nullptr);
}

// Puts a previous menu shell, a listener for the camera seam and the new hub into one tree of live
// objects, then lets the hub have its first frame.
TEST_F(SceneContextsTest, TheHubDropsThePreviousScenesMenuAndCameraBeforeItsContextStarts) {
  std::vector<std::string> log;
  SceneObject* hub;
  {
    BuildScope scope;
    // The previous scene's menus and mediators are still loaded while the hub comes up.
    SceneObject* shell = SceneObject::Create("PreviousShell");
    shell->AddComponent<MenuShellContextView>();
    shell->AddComponent<MenuShellPackage>();
    // The menu shell's package is on the parent, so this view falls under the previous shell's
    // context and not under the hub's.
    SceneObject::Create("MenuManager", shell)->AddComponent<MenuManagerView>();
    auto* previous = SceneObject::Create("PreviousScene")->AddComponent<PreviousSceneMediator>();
    previous->log = &log;
    hub = SceneObject::Create("Hub");
    // Gives the listener a way to ask, at the moment it is called, whether the hub's context has
    // started.
    previous->hub = hub->AddComponent<LobbyContextView>();
    hub->AddComponent<LobbyPackage>();
  }
  app.Step();
  // One entry means the seam was invoked once. Its text pins the order inside the first frame: the
  // menu instance goes first, then the camera is told, and the context starts after both.
  EXPECT_EQ(log, (std::vector<std::string>{"camera before start, menus dropped"}));
  // The same single step also finishes the start, so the clearing delays it by no frame.
  EXPECT_TRUE(hub->GetComponent<LobbyContextView>()->GetContext()->IsStarted());
}

TEST_F(SceneContextsTest, EveryLoadOfTheHubBuildsAFreshContextWithFreshSignals) {
  // Registers the hub as scene 1 with the arena's own root builder, so both loads go through the
  // scene manager instead of building a tree by hand.
  SceneManager::Register(1, "Main", [](Scene&) { BuildArenaSceneRoot(SceneCode::Main); });
  // Looks the signal up from the loaded scene on each call. A root or context kept from the first
  // load would belong to a scene that the second load replaces.
  auto currentSignal = [] {
    SceneObject* root = SceneManager::GetSceneAt(0)->RootObjects().front();
    Context* context = root->GetComponent<LobbyContextView>()->GetContext();
    return context->GetInjectionBinder().GetShared<UseItemSignal>();
  };
  SceneManager::LoadScene(1);
  app.Step(2);
  // Holding this pointer through the second load keeps the old signal alive. Its address therefore
  // cannot be reused by the new one, which makes the comparison of the two pointers below
  // meaningful, and its binding count can still be read.
  std::shared_ptr<UseItemSignal> first = currentSignal();
  ASSERT_TRUE(first);
  // The one binding is the UseItemCommand row that the hub's package makes.
  EXPECT_EQ(first->BindingCount(), 1u);
  SceneManager::LoadScene(1);
  app.Step(2);
  std::shared_ptr<UseItemSignal> second = currentSignal();
  ASSERT_TRUE(second);
  EXPECT_NE(first.get(), second.get());
  // The old load's signal runs nothing any more.
  EXPECT_EQ(first->BindingCount(), 0u);
  EXPECT_EQ(second->BindingCount(), 1u);
}

// Builds the scenes one after another and checks which context view each root carries. MiniGame is
// the case with neither view, so it only has to build and step without one.
TEST_F(SceneContextsTest, EachSceneRootCarriesItsContextAndStartsIt) {
  struct Case {
    SceneCode code;
    bool lobby, assetMaker;
  };
  // The battle scene's root is expected to carry a LobbyContextView, like the hub's, and not a
  // BattleContextView.
  for (Case c : {Case{SceneCode::Main, true, false}, Case{SceneCode::Battle, true, false},
                 Case{SceneCode::AssetMaker, false, true}, Case{SceneCode::MiniGame, false, false}}) {
    // Names the scene in a failure message, as the checks below are the same for every turn of the
    // loop.
    SCOPED_TRACE(EnumToString(c.code));
    SceneObject* root;
    {
      BuildScope scope;
      root = BuildArenaSceneRoot(c.code);
    }
    // The hub's kind of context starts at the first frame, so it would not yet count as started
    // without this step.
    app.Step();
    auto* lobby = root->GetComponent<LobbyContextView>();
    auto* maker = root->GetComponent<AssetMakerContextView>();
    EXPECT_EQ(lobby != nullptr, c.lobby);
    EXPECT_EQ(maker != nullptr, c.assetMaker);
    // The cast is needed because the two pointers have unrelated types, and the conditional has no
    // common type until one of them is the base. With neither view the result is null and the
    // block is skipped.
    if (ContextView* view = lobby ? static_cast<ContextView*>(lobby) : maker) {
      ASSERT_NE(view->GetContext(), nullptr);
      EXPECT_TRUE(view->GetContext()->IsStarted());
    }
    // The root is removed and a step is run before the next turn, so the following scene is not
    // built beside this one.
    SceneObject::Destroy(root);
    app.Step();
  }
}

TEST_F(SceneContextsTest, TheLogoStartsWhenMadeAndTheBattleAtItsFirstFrame) {
  SceneObject* logo;
  SceneObject* battle;
  {
    BuildScope scope;
    logo = SceneObject::Create("Logo");
    logo->AddComponent<LogoContextView>();
    logo->AddComponent<LogoManager>();
    battle = SceneObject::Create("Battle");
    battle->AddComponent<BattleContextView>();
    battle->AddComponent<LobbyPackage>();
  }
  // Checked before any step, which is what sets the logo apart from the battle: LogoContextView
  // starts its context in Initialise.
  EXPECT_TRUE(logo->GetComponent<LogoContextView>()->GetContext()->IsStarted());
  auto* context = dynamic_cast<LobbyContext*>(battle->GetComponent<BattleContextView>()->GetContext());
  ASSERT_NE(context, nullptr);
  // The battle's context already exists here but has not started, since its view creates it in
  // Initialise and leaves the start to OnFirstFrame.
  EXPECT_FALSE(context->IsStarted());
  app.Step();
  EXPECT_TRUE(context->IsStarted());
  EXPECT_EQ(context->MainCtx, battle->GetComponent<BattleContextView>());
}

// The rows each package makes, in its order.
TEST_F(SceneContextsTest, ThePackagesBindTheirRows) {
  SceneObject* manager;
  SceneObject* hub;
  SceneObject* maker;
  SceneObject* logo;
  {
    BuildScope scope;
    manager = SceneObject::Create("Manager");
    manager->AddComponent<MainContextView>();
    manager->AddComponent<MainPackage>();
    hub = BuildArenaSceneRoot(SceneCode::Main);
    maker = BuildArenaSceneRoot(SceneCode::AssetMaker);
    logo = SceneObject::Create("Logo");
    logo->AddComponent<LogoContextView>();
    logo->AddComponent<LogoManager>();
  }
  // The hub's packages map their rows only when its context starts, so its table is not complete
  // until this step has run.
  app.Step();
  // Returns from the first turn of the loop, so it gives the table of the root's first context
  // view whatever its concrete type, and an empty list when there is none.
  auto rows = [](SceneObject* root) {
    for (ContextView* view : root->GetComponents<ContextView>()) return SignalsOf(view->GetContext()->GetCommandBinder());
    return std::vector<std::string>{};
  };
  // The item rows that the hub and the authoring tool have in common, kept in one place because
  // they must come in the same order in both.
  const std::vector<std::string> items{
      "SwapItemSignal -> SwapItemCommand",           "UseItemSignal -> UseItemCommand",
      "UnlockItemSignal -> UnlockItemCommand",       "EquipItemSignal -> EquipItemCommand",
      "UnequipItemSignal -> UnequipItemCommand",     "DiscardItemSignal -> DiscardItemCommand",
      "GrabLootItemSignal -> GrabLootItemCommand",   "GrabAllLootItemSignal -> GrabAllLootItemCommand"};
  // Takes the list by value, so items stays whole and can be used for the hub and again for the
  // authoring tool.
  auto with = [](std::string first, std::vector<std::string> rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
  };
  // The comparison covers order as well as content. The start row leads because it belongs to the
  // context itself, and the packages add theirs after it. Two signals, BuyItemRequestSignal and
  // RedeemPurchaseSignal, share one command, so a command may appear in more than one row.
  EXPECT_EQ(rows(manager), (std::vector<std::string>{
                               "StartGameSignal -> StartGameCommand", "SavePlayerDataSignal -> SavePlayerCommand",
                               "IngredientLearnedSignal -> IngredientLearnedCommand",
                               "FoodEatenSignal -> FoodEatenCommand",
                               "BattleItemUpdateSignal -> BattleItemUpdateCommand",
                               "ToggleHelmetSignal -> ToggleHelmetCommand",
                               "RewardItemReceivedSignal -> RewardItemReceivedCommand",
                               "CurrencyUpdateSignal -> CurrencyUpdateCommand",
                               // the online match-making and battle entry
                               "MatchMakeSignal -> MatchMakeCommand",
                               "OnMatchMakeToGameServerSignal -> OnMatchMakeToGameServerCommand",
                               "OnEnterBattleSignal -> OnEnterBattleCommand",
                               "RequestSpectateGameSignal -> RequestSpectateGameCommand",
                               // the shell's scene flow, shop, rewards and pushed data
                               "EnterLobbySignal -> EnterLobbyCommand",
                               "QuitGameToLobbySignal -> QuitGameToLobbyCommand",
                               "BuyItemRequestSignal -> BuyItemRequestCommand",
                               "RedeemPurchaseSignal -> BuyItemRequestCommand",
                               "SellItemRequestSignal -> SellItemRequestCommand",
                               "ReceiveCatalogUpdateSignal -> ReceiveCatalogUpdateCommand",
                               "RequestAd_Interstitial_Signal -> RequestAd_Interstitial_Command",
                               "RequestAd_Reward_Signal -> RequestAd_Reward_Command",
                               "NotifyViewed_Reward_Signal -> NotifyViewed_Reward_Command",
                               "CraftingUpdateSignal -> CraftingUpdateCommand",
                               "TutorialRequestSignal -> TutorialRequestCommand",
                               "ReceiveTrophiesSignal -> ReceiveTrophiesCommand",
                               "OnServerStatusDataSignal -> OnServerStatusDataCommand",
                               "OnServerNotificationSignal -> OnServerNotificationCommand"}));
  // The shell's spell, forge, fighter, arena and story requests and its scene flow.
  std::vector<std::string> hubRows = with("StartLobbySignal -> StartLobbyCommand", items);
  // The item window's buy button, in the hub's own context.
  hubRows.push_back("BuyItemRequestSignal -> BuyItemRequestCommand");
  // Appended in the order the package binds them. A row moved within the package fails the
  // comparison just as a missing one does, so new rows must be added here at the matching place.
  for (const char* row :
       {"SelectSpellSignal -> SelectSpellCommand", "SwapSpellSignal -> SwapSpellCommand",
        "LearnSpellSignal -> LearnSpellCommand", "UnlearnSpellSignal -> UnlearnSpellCommand",
        "CraftItemSignal -> CraftItemCommand", "CraftCompletedSignal -> CraftCompletedCommand",
        "CraftCancelSignal -> CraftCancelCommand", "CreateCharacterSignal -> CreateCharacterCommand",
        "SelectCharacterSignal -> SelectCharacterCommand", "CharacterDeleteSignal -> CharacterDeleteCommand",
        "CharacterStatsAllocationSignal -> CharacterStatsAllocationCommand",
        "CharacterSelectSecondTierSignal -> CharacterSelectSecondTierCommand",
        "EnterArenaStageSignal -> EnterArenaStageCommand", "ReplayStorySignal -> ReplayStoryCommand",
        "ReceiveCharacterUpdateSignal -> ReceiveCharacterUpdateCommand",
        "SendCharacterUpdateSignal -> SendCharacterUpdateCommand",
        "PlayerDataRequestSignal -> PlayerDataRequestCommand", "GetCatalogSignal -> GetCatalogCommand",
        // the hub's item windows sell where they live
        "SellItemRequestSignal -> SellItemRequestCommand",
        "QuitGameSignal -> QuitGameCommand", "PromptExitToLoginSignal -> PromptExitToLoginCommand",
        "EnterCharacterSelectionSignal -> EnterCharacterSelectionCommand",
        "QuitGameToLobbySignal -> QuitGameToLobbyCommand",
        // the online lobby's requests
        "SendLobbyChatSignal -> SendLobbyChatCommand", "ReceiveLobbyChatSignal -> ReceiveLobbyChatCommand",
        "CreateGameLobbySignal -> CreateGameLobbyCommand",
        "RequestKickPlayerGameLobbySignal -> RequestKickPlayerGameLobbyCommand",
        "GameLobbyUpdateSignal -> GameLobbyUpdateCommand", "RequestCustomGamesSignal -> RequestCustomGamesCommand",
        "RequestGameLobbySlotChangeSignal -> RequestGameLobbySlotChangeCommand",
        "RequestStartGameSignal -> RequestStartGameCommand",
        "EnterCustomGameLobbySignal -> EnterCustomGameLobbyCommand", "ExitGameLobbySignal -> ExitGameLobbyCommand",
        "RequestExitGameLobbySignal -> RequestExitGameLobbyCommand",
        "JoinGameRequestSignal -> JoinGameRequestCommand",
        "PlayerEnteredGameLobbySignal -> PlayerEnteredGameLobbyCommand",
        "PlayerExitedGameLobbySignal -> PlayerExitedGameLobbyCommand",
        // the battle scene's requests, bound by the same package
        "PlayerReadyForBattleSignal -> PlayerReadyForBattleCommand",
        "SpectatorReadyForBattleSignal -> SpectatorReadyForBattleCommand",
        "ExitBattleSignal -> ExitBattleCommand"})
    hubRows.push_back(row);
  EXPECT_EQ(rows(hub), hubRows);
  // Starts as the start row at index 0 and the eight item rows at 1 to 8. Inserting three rows at
  // index 1 moves the items to 4 to 11, and the two quit rows at the end bring the list to
  // fourteen.
  std::vector<std::string> makerRows = with("StartAssetMakerSignal -> StartAssetMakerCommand", items);
  // The tool's older login view, then its own way into its lobby and back to the game.
  makerRows.insert(makerRows.begin() + 1, {"LoginSignal -> LoginCommand",
                                           "EnterAssetMakerLobbySignal -> EnterAssetMakerLobbyCommand",
                                           "ReturnToMainSignal -> ReturnToMainCommand"});
  makerRows.push_back("QuitGameSignal -> QuitGameCommand");
  makerRows.push_back("PromptExitToLoginSignal -> PromptExitToLoginCommand");
  EXPECT_EQ(rows(maker), makerRows);
  // A lone start row shows that LogoManager adds no command bindings of its own.
  EXPECT_EQ(rows(logo), (std::vector<std::string>{"StartLogoSignal -> StartLogoCommand"}));
  // The manager scene's loader and the global view get their mediators.
  const auto& mediations = manager->GetComponent<MainContextView>()->GetContext()->GetMediationBinder().Table();
  // Asserted before front() is read, since that call is undefined on an empty table.
  ASSERT_EQ(mediations.size(), 2u);
  EXPECT_EQ(mediations.front().view, std::type_index(typeid(SceneLoaderView)));
}

}  // namespace
