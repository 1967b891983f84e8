/*
 * Tests scene switching through SceneLoaderView and its mediator in a headless app, and HideOnLoad
 * against the loading pop-up. Register describes a manager scene with the loader and four small
 * content scenes; loading scene 0 then starts the loader, and stepping the app moves the loads
 * forward. The tests compare the names of the loaded scenes and the state of the loading screen.
 * Several checks depend on how many frames have been stepped, so a Step added or removed can
 * change what a test proves.
 */
#include "foundation/SceneLoaderView.h"

#include <gtest/gtest.h>

#include "arena/client/kit/popups/LoadingScreen.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/cinematics/SequentialObjectManager.h"
#include "foundation/HideOnLoad.h"
#include "foundation/core/Updater.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/binding/MediationBinder.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

// Creates the context and starts it at once, so that the bindings of the package beside it can
// take effect in the manager scene.
class ManagerContextView : public ContextView {
 protected:
  void Initialise() override {
    CreateContext<Context>(*this);
    StartContext();
  }
};

// The one binding these tests need: it pairs the loader view with the mediator whose static
// functions the tests call.
class ManagerPackage : public BindingPackage {
 protected:
  void MapBindings(CommandBinder&, InjectionBinder&, MediationBinder& mediation) override {
    mediation.Bind<SceneLoaderView, SceneLoaderMediator>();
  }
};

struct LoaderSetup {
  bool autoStart = false;
  bool withLoadingScreen = true;
};

// Each test gets its own app from SetUp and has to call Register before it loads a scene.
class SceneLoaderTest : public ::testing::Test {
 protected:
  void Register(LoaderSetup setup) {
    // The setup is captured by value because the builder runs when the scene is loaded, after
    // Register has returned and its parameter is gone.
    SceneManager::Register(0, "ManagerScene", [setup](Scene&) {
      SceneObject* root = SceneObject::Create("Context");
      root->AddComponent<ManagerContextView>();
      root->AddComponent<ManagerPackage>();
      SceneObject::Create("Updater", root)->AddComponent<Updater>();
      // Leaving the screen out selects the path where the loader has nothing to show, which the
      // last loader test covers.
      if (setup.withLoadingScreen) {
        SceneObject* screen = SceneObject::Create("LoadingScreen", root);
        auto* loading = screen->AddComponent<LoadingScreen>();
        SceneObject* bar = SceneObject::Create("Bar", screen);
        loading->_loadingBar = bar->AddComponent<LoadingBar>();
        loading->_loadingBar->_greenBar = bar->AddComponent<Image>();
      }
      SceneObject::Create("Windows", root)->AddComponent<SequentialObjectManager>();
      auto* view = SceneObject::Create("SceneLoader", root)->AddComponent<SceneLoaderView>();
      view->_auto_startGame = setup.autoStart;
    });
    // Codes 1 to 4 take their names from SceneCode, and each scene holds a single root named after
    // it: code 1 is "Main" and holds "MainRoot".
    for (int code = 1; code <= 4; ++code)
      SceneManager::Register(code, EnumToString(static_cast<SceneCode>(code)), [](Scene& s) {
        SceneObject::Create(s.Name() + "Root");
      });
  }
  // The names come in the scene manager's order, so the comparisons check the order as well as the
  // set.
  std::vector<std::string> Loaded() {
    std::vector<std::string> out;
    for (int i = 0; i < SceneManager::SceneCount(); ++i) out.push_back(SceneManager::GetSceneAt(i)->Name());
    return out;
  }
  void SetUp() override { app = std::make_unique<platform::testing::HeadlessApp>(); }
  void TearDown() override { app.reset(); }
  std::unique_ptr<platform::testing::HeadlessApp> app;
};

TEST_F(SceneLoaderTest, StartUpWithOneTwoOrThreeScenes) {
  struct Case {
    std::vector<int> preloaded;
    bool autoStart;
    std::vector<std::string> expected;
  };
  // The preloaded codes come on top of the manager scene: {2} means two scenes at start-up and {2,
  // 3} means three.
  const Case cases[] = {
      {{}, false, {"ManagerScene", "Main"}},
      {{1}, true, {"ManagerScene", "Main"}},               // the hub stays, not reloaded
      {{2}, true, {"ManagerScene", "Main"}},               // a leftover battle goes, the hub comes
      {{2}, false, {"ManagerScene", "Battle"}},            // without auto start the battle stays
      {{2, 3}, true, {"ManagerScene"}},                    // three scenes: both cleared, nothing loaded
  };
  for (const Case& c : cases) {
    // The old app is destroyed first; assigning the new one directly would construct it while the
    // old one was still alive.
    app.reset();
    app = std::make_unique<platform::testing::HeadlessApp>();
    Register({c.autoStart, true});
    SceneManager::LoadScene(0);
    for (int code : c.preloaded) SceneManager::LoadScene(code, LoadSceneMode::Additive);
    // Taken before the first step. It is set only in the case that preloads the hub, as no other
    // case has a "MainRoot" yet.
    Ref<SceneObject> hubRoot = SceneObject::Find("MainRoot");
    app->Step(40);
    EXPECT_EQ(Loaded(), c.expected) << c.preloaded.size() << " preloaded";
    if (hubRoot) {
      EXPECT_TRUE(hubRoot);
    }
  }
}

TEST_F(SceneLoaderTest, SwitchResetsTimeScaleCancelsDelaysAndUnloadsThePreviousContent) {
  Register({});
  SceneManager::LoadScene(0);
  app->Step(30);
  ASSERT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::Main);
  bool late = false;
  Lifetimed owner;  // outlives the switch: only the switch's cancel may stop the call
  Updater::InvokeOnDelay([&] { late = true; }, 5.f, &owner);
  Time::SetTimeScale(0.2f);  // slow motion in the hub
  ASSERT_NE(SequentialObjectManager::Instance(), nullptr);
  // The smallest object the sequence manager accepts. Its answers are fixed, since the test only
  // asks whether the switch empties the list.
  struct Window : Component, ISequentialObject {
    int32_t Priority() const override { return 0; }
    void SetPriority(int32_t) override {}
    bool IsRegistered() const override { return true; }
    void SetIsRegistered(bool) override {}
    bool Register() override { return true; }
    bool Unregister() override { return true; }
    bool ActivateSequence(bool) override { return true; }
  };
  SequentialObjectManager::Instance()->Register(SceneObject::Create("AWindow")->AddComponent<Window>());
  SceneLoaderMediator::LoadScene(SceneCode::Battle);
  // No frame has been stepped since the switch was asked for, so the time scale, the previous
  // scene, the emptied sequence list and the visible loading screen are all checked as immediate
  // effects of LoadScene.
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
  EXPECT_EQ(SceneLoaderMediator::PrivousScene, SceneCode::Main);
  EXPECT_TRUE(SequentialObjectManager::Instance()->SequentialObjects.empty());
  ASSERT_NE(LoadingScreen::Instance(), nullptr);
  EXPECT_TRUE(LoadingScreen::Instance()->Object()->ActiveSelf());
  app->Step(400);
  EXPECT_GT(LoadingScreen::Instance()->_loadingBar->_greenBar->FillAmount(), 0.5f);  // the bar followed the load
  EXPECT_FALSE(late);
  // The hub is gone and the manager scene is still there: a switch replaces content and keeps the
  // scene that runs the loader.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"ManagerScene", "Battle"}));
}

TEST_F(SceneLoaderTest, ASecondSwitchDuringALoadWaitsForTheFirst) {
  Register({});
  SceneManager::LoadScene(0);
  app->Step(30);
  SceneLoaderMediator::LoadScene(SceneCode::Battle);
  // One frame is enough to start the load but not to finish it, which the assertion on isDone
  // confirms before the second request is made.
  app->Step();
  SceneLoaderView* view = SceneLoaderMediator::Instance()->GetView();
  auto first = view->async;
  ASSERT_TRUE(first && !first->isDone);
  SceneLoaderMediator::LoadScene(SceneCode::MiniGame);
  // Comparing the handles shows that the second request neither replaced nor restarted the running
  // load.
  EXPECT_EQ(view->async, first);  // no second load while the first is running
  app->Step(60);
  // Only the last requested scene remains; Battle does not stay loaded beside it.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"ManagerScene", "MiniGame"}));
  EXPECT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::MiniGame);
}

// A switch asked for during a load, or on the frame after one finished, keeps the loading screen
// up until its own scene is there: the earlier switch's delayed hide does not take it down.
TEST_F(SceneLoaderTest, TheLoadingScreenStaysUntilTheLastSwitchsSceneIsReady) {
  enum class When { DuringTheLoad, RightAfterTheFirst };
  for (When when : {When::DuringTheLoad, When::RightAfterTheFirst}) {
    SCOPED_TRACE(when == When::DuringTheLoad ? "during the load" : "right after the first");
    app.reset();
    app = std::make_unique<platform::testing::HeadlessApp>();
    Register({});
    SceneManager::LoadScene(0);
    app->Step(30);
    ASSERT_EQ(SceneLoaderMediator::CurrentScene(), SceneCode::Main);
    // The event is static while the handler captures flags of this pass, so the handler is
    // registered under an owner that lives no longer than the pass.
    Lifetimed owner;
    bool battleDone = false, miniGameDone = false;
    SceneLoaderView::SwitchDone.Add(&owner, [&](SceneCode code) {
      if (code == SceneCode::Battle) battleDone = true;
      if (code == SceneCode::MiniGame) miniGameDone = true;
    });
    SceneLoaderMediator::LoadScene(SceneCode::Battle);
    app->Step();
    if (when == When::DuringTheLoad) {
      // Makes sure the second request really falls inside the first load; otherwise this case
      // would repeat the other one.
      ASSERT_FALSE(battleDone);
      SceneLoaderMediator::LoadScene(SceneCode::MiniGame);
    } else {
      // The battle scene is there and asks for the next switch before it has drawn a frame.
      ASSERT_TRUE(app->StepUntil([&] { return battleDone; }, 200));
      SceneLoaderMediator::LoadScene(SceneCode::MiniGame);
    }
    // Holds the first frame on which the screen was seen hidden; -1 means it stayed up for the
    // whole wait.
    int hiddenAt = -1;
    // The limit of 400 frames turns a switch that never finishes into a failed assertion instead
    // of an endless loop.
    for (int frame = 0; !miniGameDone && frame < 400; ++frame) {
      if (hiddenAt < 0 && !LoadingScreen::Instance()->Object()->ActiveSelf()) hiddenAt = frame;
      app->Step();
    }
    EXPECT_EQ(hiddenAt, -1) << "the screen went while the last scene was loading";
    ASSERT_TRUE(miniGameDone);
    // The hide comes a little after the switch is done, so a few frames pass before the screen is
    // expected to be gone.
    app->Step(3);
    EXPECT_FALSE(LoadingScreen::Instance()->Object()->ActiveSelf()) << "its own hide takes it down";
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"ManagerScene", "MiniGame"}));
  }
}

TEST_F(SceneLoaderTest, WithoutALoadingScreenTheSceneLoadsAtOnceAndNothingIsUnloaded) {
  Register({false, false});
  SceneManager::LoadScene(0);
  app->Step(2);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"ManagerScene", "Main"}));
  SceneLoaderMediator::LoadScene(SceneCode::Battle);
  // Checked without a step in between: with no loading screen, Battle is there as soon as
  // LoadScene returns, and Main stays beside it.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"ManagerScene", "Main", "Battle"}));
  SceneLoaderMediator::LoadScene(SceneCode::Battle);  // the same scene: nothing happens
  EXPECT_EQ(SceneManager::SceneCount(), 3);
}

TEST(HideOnLoad, FollowsTheLoadingPopUp) {
  platform::testing::HeadlessApp app;
  // Declared outside the builder, which fills them in, so that the steps below can still reach the
  // panel and the handler.
  Ref<SceneObject> panel;
  PopUpSubHandler* popups = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* root = SceneObject::Create("PopUps");
    SceneObject* loading = SceneObject::Create("Loading", root);
    loading->AddComponent<Label>();
    auto* window = loading->AddComponent<PopUpWindow>();
    window->_window_message = loading->GetComponent<Label>();
    popups = root->AddComponent<PopUpSubHandler>();
    popups->_loadingPopUp = window;
    panel = SceneObject::Create("Panel");
    auto* hide = SceneObject::Create("Hider")->AddComponent<HideOnLoad>();
    hide->_objectsToHide.push_back(panel);
  });
  app.Step();
  popups->ShowLoadingPopUp(8, false);
  // HideOnLoad is given a frame after each change of the pop-up before the panel is checked.
  app.Step();
  EXPECT_FALSE(panel->ActiveSelf());
  popups->CloseLoadingPopUp();
  app.Step();
  EXPECT_TRUE(panel->ActiveSelf());
}

}  // namespace
