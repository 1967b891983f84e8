#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/client/kit/effects/BlurBackground.h"
#include "arena/client/kit/popups/LoadingScreen.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/kit/menu/WindowView.h"
#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

std::string TextOf(Button* button) {
  Label* label = button ? button->Object()->GetComponentInChildren<Label>(true) : nullptr;
  return label ? label->Text() : "";
}

// A hub-like scene: settings and texts, the scheduler, and the pop-up layer on a canvas (backdrop,
// window stack, the four pop-ups), plus two plain windows A and B.
class PopUps : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<platform::testing::HeadlessApp>(
        platform::testing::HeadlessOptions{.width = 1920, .height = 1080, .drawEveryFrame = false});
    app->BuildScene([this](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      updater = SceneObject::Create("Updater")->AddComponent<Updater>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      SceneObject* windows = SceneObject::Create("Windows", canvas->Object());
      windows->AddComponent<RectTransform>();
      a = PopUpScreens::CreateWindow(windows, "A", {600, 400}, "WindowFrame");
      b = PopUpScreens::CreateWindow(windows, "B", {400, 200}, "WindowFrame");
      a->Object()->SetActive(false);
      b->Object()->SetActive(false);
      handler = PopUpScreens::CreatePopUpLayer(canvas->Object());
    });
    app->Step();
  }
  void TearDown() override { app.reset(); }

  PopUpWindow& Message() { return *handler->GetPopUpWindow(); }
  std::string MessageText() { return Message().WindowMessage()->Text(); }
  WindowStack& Stack() { return *WindowStack::Instance(); }
  BlurBackground& Backdrop() { return *BackgroundBlurrMediator::Instance()->GetBlurBackground(); }
  SceneObject* BackdropHolderWindow() {
    SceneObject* holder = Backdrop().Object()->Parent();
    return holder ? holder->Parent() : nullptr;
  }

  std::unique_ptr<platform::testing::HeadlessApp> app;
  Lifetimed owner;
  Updater* updater = nullptr;
  PopUpSubHandler* handler = nullptr;
  WindowView *a = nullptr, *b = nullptr;
  // The shell's answer: it leaves, and counts how often it was asked.
  struct Shell : FakeShellPort {
    int disconnects = 0;
    bool gemWindow = false;
    int gemWindows = 0;
    bool HasGemWindow() override { return gemWindow; }
    void OpenGemWindow() override { ++gemWindows; }
    bool TryDisconnectAndQuit(bool) override {
      ++disconnects;
      return true;
    }
  } shell;
  int& disconnects = shell.disconnects;
};

TEST_F(PopUps, MessagePopUpsShowTheirTextAndButtonsAndEachButtonClosesOnce) {
  const int& gemWindows = shell.gemWindows;
  struct Case {
    bool menuShell;
    std::string yes, no;
  };
  for (const Case& c : {Case{false, "OK", ""}, Case{true, "OK", "Get Gems!"}}) {
    shell.gemWindow = c.menuShell;
    handler->ShowPopUp(WarningCategory::Warning, StringValueType::FAILED_BUY_NOT_ENOUGH_GEMS);
    app->Step();
    ASSERT_TRUE(Message().IsOpen());
    EXPECT_EQ(MessageText(), "Not enough <color=purple>Gem</color>!");
    EXPECT_EQ(TextOf(Message().YesButton()), c.yes);
    EXPECT_EQ(Message().NoButton()->Object()->ActiveSelf(), !c.no.empty());
    if (!c.no.empty()) {
      EXPECT_EQ(TextOf(Message().NoButton()), c.no);
    }
    // One button stands in the middle of the window; two stand apart, OK first.
    const Rect yes = RectTransform::Get(Message().YesButton()->Object())->ScreenRect();
    const Rect no = RectTransform::Get(Message().NoButton()->Object())->ScreenRect();
    const Rect window = RectTransform::Get(Message().YesButton()->Object()->Parent())->ScreenRect();
    if (c.no.empty())
      EXPECT_NEAR(yes.Center().x, window.Center().x, 1.0f);
    else
      EXPECT_LE(yes.x + yes.width, no.x);
    EXPECT_TRUE(Message().GetPopUpIcon()->_warningIcon->ActiveSelf());
    EXPECT_FALSE(Message().GetPopUpIcon()->_errorIcon->ActiveSelf());
    (c.menuShell ? Message().NoButton() : Message().YesButton())->onClick.Invoke();
    EXPECT_FALSE(Message().Object()->ActiveSelf());
    app->Step();
  }
  EXPECT_EQ(gemWindows, 1);
  // A pop-up asked for while the loading pop-up waits ends the wait at once.
  handler->ShowLoadingPopUp(8, false);
  handler->ShowErrorPopUp("failed");
  EXPECT_FALSE(handler->IsLoading());
  app->Step();
  EXPECT_FALSE(handler->LoadingWindow()->Object()->ActiveSelf());
  // The back key closes the message pop-up at once.
  EXPECT_TRUE(Stack().TakeBackKey());
  EXPECT_FALSE(Message().Object()->ActiveSelf());
  // A second click on a used button does nothing.
  bool ran = false;
  handler->ShowPopUp(WarningCategory::Error, "broken", "Retry", [&] { ran = !ran; });
  app->Step();
  Message().YesButtonClicked();
  Message().YesButtonClicked();
  EXPECT_TRUE(ran);
  // A button without a label or a callback is hidden.
  handler->ShowPopUp(WarningCategory::Success, "done", "", [] {});
  app->Step();
  EXPECT_FALSE(Message().YesButton()->Object()->ActiveSelf());
}

TEST_F(PopUps, PopUpsAskedInOneFrameOrBeforeASceneSwitchAllShowInTurn) {
  handler->ShowErrorPopUp("first");
  handler->ShowErrorPopUp("second");
  app->Step();
  EXPECT_EQ(MessageText(), "first");
  EXPECT_EQ(handler->WaitingCount(), 1u);
  Message().YesButton()->onClick.Invoke();
  app->Step();
  EXPECT_TRUE(Message().IsOpen());
  EXPECT_EQ(MessageText(), "second");
  Message().YesButton()->onClick.Invoke();
  // A switch cancels the scheduler's calls; the pop-up asked just before still opens.
  handler->ShowErrorPopUp(StringValueType::SERVER_TIMEOUT);
  updater->OnNewScene();
  app->Step();
  EXPECT_TRUE(Message().IsOpen());
  EXPECT_EQ(MessageText(), "Oops, something is wrong with the server. Please, try again later.");
}

TEST_F(PopUps, LoadingPopUpCountsItsDotsAndFailsAfterItsTimeOut) {
  handler->ShowLoadingPopUp(8, false);
  std::vector<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    app->Step();
    const std::string text = handler->LoadingWindow()->WindowMessage()->Text();
    if (seen.empty() || seen.back() != text) seen.push_back(text);
  }
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], "Loading .  ");
  EXPECT_EQ(seen[1], "Loading .. ");
  EXPECT_EQ(seen[2], "Loading ...");
  EXPECT_EQ(seen[3], "Loading .  ");
  EXPECT_TRUE(handler->IsLoading());
  app->StepSeconds(8);
  EXPECT_FALSE(handler->IsLoading());
  EXPECT_EQ(disconnects, 1);
  app->Step();
  EXPECT_TRUE(Message().IsOpen());
  EXPECT_EQ(MessageText(), "Oops, something is wrong with the server. Please, try again later.");
  EXPECT_EQ(TextOf(Message().YesButton()), "Cancel");
  // A time-out of 0 fails on the first frame.
  Message().YesButton()->onClick.Invoke();
  handler->ShowLoadingPopUp(StringValueType::LOADING, StringValueType::SERVER_TIMEOUT, 0, false);
  app->Step();
  EXPECT_EQ(disconnects, 2);
}

// A loading pop-up closed by its request, with no closing animation, or with one whose ending event
// never comes: no disconnect when the time-out would have passed, and the back key still works.
TEST_F(PopUps, AClosedLoadingPopUpNeverTimesOutNorHoldsTheBackKey) {
  // An "isOpen" parameter and a closing state; its clip ends the window late, or never.
  auto closing = [](const std::string& events) {
    return AnimatorController::Parse(R"({
      "parameters": [{"name": "isOpen", "type": "Bool"}], "defaultState": "Open",
      "states": [{"name": "Open", "length": 0.3}, {"name": "Closing", "length": 0.3, "events": [)" + events + R"(]}],
      "transitions": [{"from": "Open", "to": "Closing", "conditions": [{"parameter": "isOpen", "mode": "IfNot"}]}]})",
                                     "PopUpTest");
  };
  struct Case {
    const char* name;
    std::shared_ptr<const AnimatorController> controller;
  };
  const Case cases[] = {{"no animator", nullptr},
                        {"a closing state that never ends the window", closing("")},
                        {"a closing state whose ending comes late", closing(R"({"time": 30, "function": "HideWindowObject"})")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disconnects = 0;
    if (c.controller) {
      Animator* animator = handler->LoadingWindow()->Object()->GetComponent<Animator>();
      if (!animator) animator = handler->LoadingWindow()->Object()->AddComponent<Animator>();
      animator->SetController(c.controller);
    }
    handler->ShowLoadingPopUp(8, false);
    app->Step();
    ASSERT_TRUE(handler->IsLoading());
    a->Object()->SetActive(true);
    EXPECT_TRUE(Stack().TakeBackKey());  // held while loading
    EXPECT_TRUE(a->Object()->ActiveSelf());
    handler->CloseLoadingPopUp();
    EXPECT_FALSE(handler->IsLoading());
    app->StepSeconds(9);
    EXPECT_EQ(disconnects, 0);
    EXPECT_FALSE(handler->LoadingWindow()->Object()->ActiveSelf());
    EXPECT_TRUE(Stack().TakeBackKey());
    EXPECT_FALSE(a->Object()->ActiveSelf());
  }
}

TEST_F(PopUps, ReconnectWindowListsOnlyPlayersAboutToDropAndCountsThemDown) {
  handler->ShowReconnectWindowForPlayers({{"Ann", "12.7"}, {"Bob", "45"}});
  PopUpWindow& reconnect = *handler->ReconnectWindow();
  EXPECT_TRUE(reconnect.Object()->ActiveSelf());
  EXPECT_FALSE(reconnect.YesButton()->Object()->ActiveSelf());
  const std::string head = "Waiting for player(s) to reconnect.\n\n";
  EXPECT_EQ(reconnect.WindowMessage()->Text(), head + "<color=green>  Ann\t12 sec</color>\n");
  app->StepSeconds(0.8f);
  EXPECT_EQ(reconnect.WindowMessage()->Text(), head + "<color=green>  Ann\t11 sec</color>\n");
  // Once the first player's time is up the text stays as it was, though the second counts on; when
  // both are up the list ends.
  app->StepSeconds(12);
  const std::string atZero = head + "<color=green>  Ann\t0 sec</color>\n";
  EXPECT_EQ(reconnect.WindowMessage()->Text(), atZero);
  app->StepSeconds(20);
  EXPECT_EQ(reconnect.WindowMessage()->Text(), atZero);
  EXPECT_TRUE(reconnect.PlayerTimer.has_value());
  app->StepSeconds(15);
  EXPECT_FALSE(reconnect.PlayerTimer.has_value());
  // The back key never closes a reconnect window.
  EXPECT_TRUE(Stack().TakeBackKey());
  EXPECT_TRUE(reconnect.Object()->ActiveSelf());
  // An entry of three texts ends the reading; seconds that do not read count as 0; a name is shown
  // as written, never as markup.
  handler->ShowReconnectWindowForPlayers({{"<i>Cy", "x"}, {"Di", "3", "extra"}, {"Ed", "5"}});
  EXPECT_EQ(reconnect.WindowMessage()->Text(), head + "<color=green>  &lt;i&gt;Cy\t0 sec</color>\n<color=green>  \t0 sec</color>\n" +
                                                   "<color=green>  \t0 sec</color>\n");
  handler->HideReconnect();
  EXPECT_FALSE(reconnect.Object()->ActiveSelf());
}

TEST_F(PopUps, AnIngredientNotInTheCatalogShowsNothing) {
  QuickUIAnimationManager* quick = nullptr;
  app->BuildScene([&](Scene&) {
    SceneObject* root = SceneObject::Create("QuickAnimations");
    quick = root->AddComponent<QuickUIAnimationManager>();
    SceneObject* window = SceneObject::Create("Window", root);
    auto* learned = window->AddComponent<QuickUIAnimation>();
    learned->_AnimationType = QuickUIAnimation::QuickUIAnimationType::IngredientLearned;
    learned->_text = DefaultControls::CreateLabel(window, "Caption", "");
  }, "Quick");
  app->Step();
  handler->_quickUIAnimationManager = Ref<QuickUIAnimationManager>(quick);
  handler->ShowIngredientLearned("", true);
  handler->ShowIngredientLearned("NoSuchItem", true);
  EXPECT_FALSE(quick->IsShowing());
}

TEST_F(PopUps, QuickPopUpShowsItsTextAndHidesItself) {
  QuickPopUpWindow& quick = *handler->GetQuickPopUpWindow();
  handler->ShowQuickPopUp("");
  EXPECT_FALSE(quick.Object()->ActiveSelf());
  handler->ShowQuickPopUp("Saved");
  EXPECT_TRUE(quick.Object()->ActiveSelf());
  EXPECT_EQ(quick.WindowMessage()->Text(), "Saved");
  app->StepSeconds(0.5f);
  EXPECT_FALSE(quick.Object()->ActiveSelf());
}

// Windows A and B open in turn; closing A first keeps B's entry, the back key then closes B and the
// backdrop follows each step.
TEST_F(PopUps, ClosingAWindowUnderAnotherKeepsTheStackAndBackdropRight) {
  EXPECT_FALSE(Stack().TakeBackKey());  // Escape with no window: the menus step back
  a->Object()->SetActive(true);
  b->Object()->SetActive(true);
  EXPECT_EQ(Stack().CurrentOpenWindows.All(), (std::vector<WindowView*>{a, b}));
  EXPECT_EQ(BackdropHolderWindow(), b->Object());
  a->Close();
  EXPECT_EQ(Stack().CurrentOpenWindows.All(), (std::vector<WindowView*>{b}));
  EXPECT_EQ(BackdropHolderWindow(), b->Object());
  EXPECT_TRUE(Backdrop().Object()->ActiveSelf());
  EXPECT_TRUE(Stack().TakeBackKey());
  EXPECT_FALSE(b->Object()->ActiveSelf());
  EXPECT_TRUE(Stack().CurrentOpenWindows.Empty());
  EXPECT_FALSE(Backdrop().Object()->ActiveSelf());
  // A window destroyed while open leaves only its own entry.
  a->Object()->SetActive(true);
  b->Object()->SetActive(true);
  SceneObject::Destroy(a->Object());
  app->Step();
  EXPECT_EQ(Stack().CurrentOpenWindows.All(), (std::vector<WindowView*>{b}));
  // A window that ignores the back key keeps it; so does a key blocker, for every key.
  b->IgnoreOnBackPressed = true;
  EXPECT_TRUE(Stack().TakeBackKey());
  EXPECT_TRUE(b->Object()->ActiveSelf());
  EXPECT_FALSE(WindowStack::KeysBlocked());
  SceneObject::Create("Blocker")->AddComponent<KeyBlocker>();
  EXPECT_TRUE(WindowStack::KeysBlocked());
}

TEST_F(PopUps, BackdropKeepsPopUpsAboveWindowsAndFollowsTheBlurSetting) {
  a->Object()->SetActive(true);
  handler->ShowErrorPopUp("p");
  app->Step();
  b->Object()->SetActive(true);
  std::vector<SceneObject*> owners;
  for (auto& p : Backdrop().parentList) owners.push_back(p && p->Parent() ? p->Parent() : nullptr);
  ASSERT_EQ(owners.size(), 4u);  // home, A, B, P
  EXPECT_EQ(owners[1], a->Object());
  EXPECT_EQ(owners[2], b->Object());
  EXPECT_EQ(owners[3], Message().Object());
  EXPECT_EQ(BackdropHolderWindow(), b->Object());
  b->Close();
  EXPECT_EQ(BackdropHolderWindow(), Message().Object());
  // The setting switches the open backdrop at once.
  EXPECT_TRUE(Backdrop().blurImage->ActiveSelf());
  Option::Instance()->SetBlur(false);
  EXPECT_FALSE(Backdrop().blurImage->ActiveSelf());
  EXPECT_TRUE(Backdrop().normalImage->ActiveSelf());
  Option::Instance()->SetBlur(true);
  // A tap on the backdrop closes the window it lies under; under the loading pop-up it does nothing.
  Message().HideWindowObject();
  EXPECT_EQ(BackdropHolderWindow(), a->Object());
  Backdrop().OnClick();
  EXPECT_FALSE(a->Object()->ActiveSelf());
  handler->ShowLoadingPopUp(8, false);
  EXPECT_EQ(BackdropHolderWindow(), handler->LoadingWindow()->Object());
  Backdrop().OnClick();
  EXPECT_TRUE(handler->IsLoading());
  // Taking it back from a window it was never lent to changes nothing.
  const size_t before = Backdrop().parentList.size();
  Backdrop().RemoveBlur(b->BlurParent.Get());
  EXPECT_EQ(Backdrop().parentList.size(), before);
}

TEST(PopUpsOfTheirOwn, AHandlerPlacedWithoutWindowsMakesWindowsWhoseButtonsAnswer) {
  platform::testing::HeadlessApp app;
  app.BuildScene([](Scene&) { SceneObject::Create("Settings")->AddComponent<GameStringPool>(); });
  // Placed after the scene's build, as a tool does for its questions.
  auto* handler = SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>();
  int answered = 0;
  handler->ShowPopUp(WarningCategory::Warning, "?", "Yes", [&] { ++answered; }, "No", [] {});
  app.Step();
  ASSERT_TRUE(handler->GetPopUpWindow()->IsOpen());
  handler->GetPopUpWindow()->YesButton()->onClick.Invoke();
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(handler->GetPopUpWindow()->IsOpen());
}

TEST_F(PopUps, KeyboardFocusStepsThroughTheTopWindowsControls) {
  handler->ShowPopUp(WarningCategory::Warning, "?", "Yes", [] {}, "No", [] {});
  app->Step();
  Button* yes = Message().YesButton();
  Button* no = Message().NoButton();
  EXPECT_EQ(EventSystem::Selected(), yes->Object());
  Stack().PreviousControl();  // from the first, previous stays on it
  EXPECT_EQ(EventSystem::Selected(), yes->Object());
  Stack().NextControl();
  EXPECT_EQ(EventSystem::Selected(), no->Object());
  Stack().NextControl();  // from the last, next wraps to the first
  EXPECT_EQ(EventSystem::Selected(), yes->Object());
  app->Key(KeyCode::Tab);
  EXPECT_EQ(EventSystem::Selected(), no->Object());
  SceneObject::Create("Blocker")->AddComponent<KeyBlocker>();
  app->Key(KeyCode::Tab);  // blocked
  EXPECT_EQ(EventSystem::Selected(), no->Object());
  Message().TabPressed();
  EXPECT_EQ(Message().CurrentSelectedObject.Get(), yes);
  Message().TabPressed();
  EXPECT_EQ(Message().CurrentSelectedObject.Get(), no);
}

// Keyboard and remote users start on the main action: with nothing focused, each forward key
// focuses the top window's first control, not its second.
TEST_F(PopUps, TheFirstForwardKeyWithNothingFocusedFocusesTheFirstControl) {
  handler->ShowPopUp(WarningCategory::Warning, "?", "Yes", [] {}, "No", [] {});
  app->Step();
  ASSERT_FALSE(Stack().Selectables.empty());
  SceneObject* first = nullptr;
  for (const auto& s : Stack().Selectables)
    if (s && s->Object()->ActiveInHierarchy() && !first) first = s->Object();
  ASSERT_EQ(first, Message().YesButton()->Object());
  for (KeyCode key : {KeyCode::Tab, KeyCode::Down, KeyCode::Right, KeyCode::Return}) {
    SCOPED_TRACE(static_cast<int>(key));
    EventSystem::SetSelected(nullptr);
    app->Key(key);
    EXPECT_EQ(EventSystem::Selected(), first);
    ASSERT_TRUE(Message().IsOpen()) << "the key only moved the focus";
  }
  EventSystem::SetSelected(nullptr);
  Stack().PreviousControl();  // backwards from nothing still starts at the end
  EXPECT_EQ(EventSystem::Selected(), Message().NoButton()->Object());
}

TEST(PopUpSubHandler, AHandlerPlacedWithoutWindowsMakesItsOwn) {
  platform::testing::HeadlessApp app;
  PopUpSubHandler* handler = nullptr;
  app.BuildScene([&](Scene&) { handler = SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>(); });
  ASSERT_NE(handler->GetPopUpWindow(), nullptr);
  handler->ShowLoadingPopUp(8, false);
  EXPECT_TRUE(handler->IsLoading());
  handler->ShowErrorPopUp("broken");
  app.Step();
  EXPECT_TRUE(handler->GetPopUpWindow()->IsOpen());
  EXPECT_EQ(handler->GetPopUpWindow()->WindowMessage()->Text(), "broken");
}

TEST(LoadingScreen, HidesOnceTheNewSceneHasDrawnAFrame) {
  platform::testing::HeadlessApp app;
  LoadingScreen* screen = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("LoadingScreen");
    screen = o->AddComponent<LoadingScreen>();
    SceneObject* bar = SceneObject::Create("Bar", o);
    screen->_loadingBar = bar->AddComponent<LoadingBar>();
    screen->_loadingBar->_greenBar = bar->AddComponent<Image>();
  });
  EXPECT_FALSE(screen->Object()->ActiveSelf());
  SceneLoaderView::LoadingStarted.Invoke(SceneCode::Battle);
  EXPECT_TRUE(screen->Object()->ActiveSelf());
  SceneLoaderView::SwitchProgress.Invoke(0.5f);
  EXPECT_FLOAT_EQ(screen->_loadingBar->_greenBar->FillAmount(), 0.5f);
  SceneLoaderView::SwitchDone.Invoke(SceneCode::Battle);
  app.Step();
  EXPECT_TRUE(screen->Object()->ActiveSelf());
  app.Step();
  EXPECT_FALSE(screen->Object()->ActiveSelf());
}

// The pop-up stops at 1920x1080, written for a look: the message over the blurred backdrop (blur on
// and off), the loading pop-up, two stacked windows and the quick pop-up.
TEST(PopUpScreens, DrawAtFullSize) {
  RegisterArenaPopUpScreens();
  struct Shot {
    const char* name;
    const char* path;
    bool blur;
  };
  for (const Shot& s : {Shot{"message-blur", "Prefabs/PopUps/TourMessage", true},
                        Shot{"message-plain", "Prefabs/PopUps/TourMessage", false},
                        Shot{"loading", "Prefabs/PopUps/TourLoading", true},
                        Shot{"stacked-windows", "Prefabs/PopUps/TourStackedWindows", true},
                        Shot{"quick", "Prefabs/PopUps/TourQuick", true}}) {
    platform::testing::HeadlessApp app(platform::testing::HeadlessOptions{.width = 1920, .height = 1080});
    app.BuildScene([&](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      settings->AddComponent<Option>()->SetBlur(s.blur);
      settings->AddComponent<GameStringPool>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      Templates::Instantiate(s.path, canvas->Object());
    });
    app.Step(5);
    const std::string file = platform::testing::OutputDir() + "/arena-popup-" + s.name + ".png";
    ASSERT_TRUE(app.Screenshot(file));
    EXPECT_GT(platform::testing::DistinctColours(file), 8u) << s.name;
  }
}

}  // namespace
