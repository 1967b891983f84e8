/*
 * Exercises the window stack, the shared windows, the tutorials and the screen cover in a headless
 * app that advances by explicit steps. The fixture builds one small scene; tests then open windows
 * or screens through mostly static calls, step some frames, and read back sibling order, active
 * flags and counters. Sibling order is drawing order, so a higher index means nearer the front.
 * Templates, game data and the scheduler's pause are static and shared between tests, which is why
 * the fixture sets them up afresh before building the scene.
 */
#include <gtest/gtest.h>

#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "platform/audio/Audio.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"
#include "zorv/screens/ZorvGameOptions.h"
#include "zorv/screens/ZorvScreenDimmer.h"
#include "zorv/screens/ZorvTutorial.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;
using platform::testing::HeadlessApp;

namespace {

class Windows : public ::testing::Test {
 protected:
  // Owns the scene; the raw pointers below point into it and are valid only after SetUp has built
  // it.
  HeadlessApp app;
  SceneObject* canvas = nullptr;
  ZorvWindowManager* windows = nullptr;
  MiniGameManager* manager = nullptr;
  Option* option = nullptr;

  // Templates are registered and the game data is created before the scene is built, because
  // windows and screens are instantiated from those templates by path and may read the data as
  // they start.
  void SetUp() override {
    Templates::Clear();
    RegisterStandInScreens();
    RegisterZorvWindowTemplates();
    ZorvGameManager::GameStarted = true;
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
    // The pause is static, so one left on by an earlier test would hold back every delayed call
    // here.
    Updater::SetPaused(false);
    app.BuildScene([&](Scene&) {
      option = SceneObject::Create("Settings")->AddComponent<Option>();
      SceneObject::Create("Updater")->AddComponent<Updater>();
      canvas = DefaultControls::CreateCanvas("MainCanvas")->Object();
      // Created before the window manager, so the input surface stands at the back of the canvas
      // with index 0; the overlay test relies on that.
      auto* tap = DefaultControls::CreatePanel(canvas, "TapScreen", {0, 0, 0, 0})->Object()->AddComponent<MiniGameTapScreen>();
      windows = SceneObject::Create("ZorvWindowManager", canvas)->AddComponent<ZorvWindowManager>();
      manager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
      // The tap surface is older than the manager it needs, so the link can only be made at the
      // end.
      tap->_miniGameManager = manager;
    });
    app.Step(2);
  }
  void TearDown() override {
    ZorvGameManager::GameData = nullptr;
    Updater::SetPaused(false);
  }
  // Makes a window that is still closed. The object is switched off before the component is added,
  // so priority and hiding flag are in place when a test first activates it and it takes its rank.
  ZorvWindow* Window(const std::string& name, int priority, bool hides = false) {
    SceneObject* o = SceneObject::Create(name, canvas);
    o->SetActive(false);
    auto* w = o->AddComponent<ZorvWindow>();
    w->_priority = priority;
    w->_hidesPreviousUI = hides;
    return w;
  }
  // Names the open windows from back to front. Only direct children of the canvas count, so
  // windows created under the manager's object do not appear.
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (SceneObject* c : canvas->Children())
      if (c->GetComponent<ZorvWindow>() && c->ActiveSelf()) out.push_back(c->Name());
    return out;
  }
};

TEST_F(Windows, PriorityPlacementAndTheIndexForANewOverlay) {
  ZorvWindow* a = Window("A5", 5);
  ZorvWindow* b = Window("B1", 1);
  ZorvWindow* c = Window("C5", 5);
  ZorvWindow* load = Window("Load", ZorvWindow::MaxPriority);
  // Opened in the order A5, B1, C5: B1 goes below A5 by its lower priority, then C5 ties with A5
  // and slips in just beneath it.
  for (ZorvWindow* w : {a, b, c}) w->Object()->SetActive(true);
  app.Step();
  // Equal priority places the newcomer under the window already open.
  EXPECT_EQ(Order(), (std::vector<std::string>{"B1", "C5", "A5"}));
  ZorvWindow* top = Window("D9", 9);
  top->Object()->SetActive(true);
  EXPECT_EQ(Order().back(), "D9");
  // The index is that of the front window, D9, not of B1 at the back.
  EXPECT_EQ(ZorvWindow::GetFirstWindowIndex(), static_cast<int>(top->Object()->SiblingIndex()));
  ZorvWindow::CloseLast();
  EXPECT_FALSE(top->Object()->ActiveSelf());
  ZorvWindow::CloseAllWindows();
  EXPECT_FALSE(ZorvWindow::HasWindowOpen());
  EXPECT_EQ(ZorvWindow::GetFirstWindowIndex(), -1);
  // A window at the maximum priority is left out of this index: alone it still gives -1, and once
  // A5 opens the answer is A5's place.
  load->Object()->SetActive(true);
  EXPECT_EQ(ZorvWindow::GetFirstWindowIndex(), -1) << "only top-priority windows are open";
  a->Object()->SetActive(true);
  EXPECT_EQ(ZorvWindow::GetFirstWindowIndex(), static_cast<int>(a->Object()->SiblingIndex()));
}

// A window inside another (the spell book's choice) comes to the front of its host's own panels;
// the ranks of the outer windows do not move it behind them.
TEST_F(Windows, AWindowInsideAnotherComesToTheFrontOfItsHost) {
  ZorvWindow* book = Window("Book", 30);
  // Inner is created first, so it starts behind Panel and Cover and has to move from index 0 to
  // the last place to pass.
  SceneObject* inner = SceneObject::Create("Inner", book->Object());
  SceneObject::Create("Panel", book->Object());
  SceneObject::Create("Cover", book->Object());
  inner->SetActive(false);
  auto* choice = inner->AddComponent<ZorvWindow>();
  // The host is opened and stepped first, so the inner window opens while an outer one is already
  // on the stack.
  book->Object()->SetActive(true);
  app.Step();
  inner->SetActive(true);
  app.Step();
  EXPECT_EQ(book->Object()->Children().back(), inner);
  EXPECT_TRUE(choice->Object()->ActiveInHierarchy());
}

// The options window is a child of the manager's object, so the overlay is compared with that
// object, its sibling on the canvas. The overlay must land strictly between the input surface at 0
// and the manager.
TEST_F(Windows, ANewOverlayStandsUnderTheOpenWindows) {
  ZorvWindowManager::OpenOptions();
  app.Step();
  MiniGameManager::GoToMiniGame(MiniGameType::Avatar, false);
  app.Step();
  MiniGameUI* overlay = MiniGameManager::MiniGameUI();
  ASSERT_NE(overlay, nullptr);
  EXPECT_LT(overlay->Object()->SiblingIndex(), windows->Object()->SiblingIndex());
  EXPECT_GT(overlay->Object()->SiblingIndex(), 0u) << "above the input surface";
}

// The warning overrides CloseWindow with an empty body, so closing everything leaves it active.
// The second window shows that the warning does not keep the others from closing.
TEST_F(Windows, AWarningSurvivesCloseAll) {
  SceneObject* o = SceneObject::Create("Warning", canvas);
  o->AddComponent<ZorvWarning>();
  ZorvWindow* other = Window("Other", 3);
  other->Object()->SetActive(true);
  app.Step();
  ZorvWindow::CloseAllWindows();
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_FALSE(other->Object()->ActiveSelf());
}

TEST_F(Windows, AWarningThatMustGoLastsOneSecondFromTheFirstWarning) {
  // The start time is static and outlives any scene; going back to its initial -1 makes the next
  // warning count as the first.
  ZorvWarning::StartTime = -1;
  auto warn = [&] {
    SceneObject* o = SceneObject::Create("Warning", canvas);
    o->AddComponent<ZorvWarning>()->_mustBeDestroyed = true;
    // A Ref turns false once its object is destroyed, so it can still be tested afterwards, unlike
    // a raw pointer.
    return Ref<SceneObject>(o);
  };
  app.Step();
  Ref<SceneObject> first = warn();
  app.Step(2);
  ASSERT_TRUE(first);
  // 1.2 seconds is past the one second allowed, while the two frames before it were not.
  app.StepSeconds(1.2f);
  EXPECT_FALSE(first);
  // The second warning measures from the first one's start, already more than a second ago, so it
  // gets no second of its own.
  Ref<SceneObject> second = warn();
  app.Step(2);
  EXPECT_FALSE(second) << "gone at its first frame";
}

TEST_F(Windows, TheQuitScreenPausesTheSchedulerAndTheScreenAndClosesTheTopWindowFirst) {
  MiniGameManager::GoToMiniGame(MiniGameType::Quest, false);
  app.Step(2);
  MiniGame* screen = MiniGameManager::MiniGame();
  ASSERT_TRUE(screen && screen->IsActive());
  ZorvWindow* inventory = Window("Inventory", 5);
  inventory->Object()->SetActive(true);
  int fired = 0;
  // The delay belongs to the screen and is shorter than the 0.5 seconds stepped below, so it would
  // fire in that time if the pause did not hold it back.
  Updater::InvokeOnDelay([&] { ++fired; }, 0.2f, screen);
  ZorvWindowManager::ShowQuitScreen();
  EXPECT_FALSE(inventory->Object()->ActiveSelf());
  EXPECT_TRUE(Updater::isPaused);
  EXPECT_FALSE(screen->IsActive());
  app.StepSeconds(0.5f);
  EXPECT_EQ(fired, 0);
  // Escape on a screen without a back action resumes.
  app.Key(KeyCode::Escape);
  // Resuming leaves no current quit screen, lifts the pause and reactivates the screen underneath.
  EXPECT_EQ(ZorvQuitScreen::Instance(), nullptr);
  EXPECT_FALSE(Updater::isPaused);
  EXPECT_TRUE(screen->IsActive());
  app.Step(2);
  // The held call is neither lost in the pause nor run twice.
  EXPECT_EQ(fired, 1);
}

TEST_F(Windows, PopUpsGoThroughTheWindowStack) {
  int yes = 0;
  // Goes through the window host interface, which the manager implements. The null action is
  // allowed: the no button then has only its caption.
  ZorvWindows::ShowPopUp("Sure?", "Yes", [&] { ++yes; }, "No", nullptr);
  ZorvConfirmationPopUp* popUp = windows->PopUp();
  ASSERT_NE(popUp, nullptr);
  EXPECT_TRUE(ZorvWindow::HasWindowOpen());
  EXPECT_EQ(popUp->Text(), "Sure?");
  // A press closes the pop-up and runs its action, so both the counter and the empty stack are
  // checked.
  EXPECT_TRUE(popUp->Press(0));
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(ZorvWindow::HasWindowOpen());
  // The same pop-up object is reused, so the second button left on by the first question has to be
  // switched off again.
  windows->ShowPopUp(std::string("Saved."), std::string("OK"));
  EXPECT_TRUE(popUp->_buttons[0]->ActiveSelf());
  EXPECT_FALSE(popUp->_buttons[1]->ActiveSelf()) << "one button only";
}

TEST_F(Windows, ClosingAllWindowsLeavesAnOpenQuestionUnanswered) {
  int yes = 0, no = 0;
  ZorvWindows::ShowPopUp("Sell it?", "Yes", [&] { ++yes; }, "No", [&] { ++no; });
  // Opens a second window, so that closing all has to deal with the question and the options
  // together.
  ZorvWindowManager::OpenOptions();
  ASSERT_TRUE(windows->PopUp()->Object()->ActiveSelf());
  // Backing out of a question answers no when there is a no button; closing all windows must not
  // take that route, or the no counter would rise.
  ZorvWindow::CloseAllWindows();
  EXPECT_FALSE(ZorvWindow::HasWindowOpen());
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(no, 0) << "nobody answered";
  EXPECT_FALSE(windows->PopUp()->Press(1)) << "nor can the closed question be answered later";
  EXPECT_EQ(no, 0);
}

TEST_F(Windows, OptionsDefaultsAndTheSupportMail) {
  ZorvWindowManager::OpenOptions();
  app.Step(2);
  auto* options = dynamic_cast<ZorvGameOptions*>(windows->Options.Get());
  ASSERT_NE(options, nullptr);
  // Moves the settings away from their defaults first, so that the reset has something to restore.
  // The results are read from the stored option and from the controls, which must agree.
  options->OnSound(false);
  options->OnSoundVolume(0.3f);
  options->OnMusicVolume(0.9f);
  options->OnDefault();
  EXPECT_TRUE(option->HasSound());
  EXPECT_TRUE(option->HasMusic());
  EXPECT_FLOAT_EQ(option->SoundVolume(), 0.65f);
  EXPECT_FLOAT_EQ(option->MusicVolume(), 0.12f);
  EXPECT_TRUE(options->_soundToggle->IsOn());
  EXPECT_FLOAT_EQ(options->_musicSlider->Value(), 0.12f);

  // A space becomes %20 and a literal plus becomes %2B. In a mailto link a plus stands for itself,
  // so using it for spaces would show up in the mail.
  EXPECT_EQ(ZorvGameOptions::MyEscapeURL("a b+c"), "a%20b%2Bc");
  const std::string link = ZorvGameOptions::BugReportLink("Jo+Ann", "1.2", "Phone X");
  EXPECT_EQ(link.rfind("mailto:", 0), 0u);
  EXPECT_NE(link.find("?subject=Bug%20Report%20-%20The%20Scornel%20&body="), std::string::npos);
  EXPECT_NE(link.find("UserName%3A%20Jo%2BAnn%0D%0AVersion%3A%201.2%20Device%3A%20Phone%20X"), std::string::npos);
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_NE(ZorvGameOptions::AccountDeletionLink("u", "1", "d").find("ID%3A%200"), std::string::npos);
  options->OnBugReport();
  ASSERT_EQ(app.Links().opened.size(), 1u);
  options->CloseWindow();
  // The destroyed window is gone after a frame, and the manager's reference then reads as empty.
  app.Step();
  EXPECT_FALSE(windows->Options) << "the options window is destroyed when closed";
}

TEST_F(Windows, OptionsApplyToTheSourcesFoundAtTheStartAndSkipDestroyedOnes) {
  SoundPlayer* player = nullptr;
  AudioSource* effect = nullptr;
  AudioSource* gone = nullptr;
  // These sources have to exist before the options open, since the window gathers them when it
  // starts.
  app.BuildScene([&](Scene&) {
    player = SoundPlayer::Create();
    effect = SceneObject::Create("Effect")->AddComponent<AudioSource>();
    gone = SceneObject::Create("Gone")->AddComponent<AudioSource>();
  }, "Audio");
  app.Step();
  ZorvWindowManager::OpenOptions();
  app.Step(2);
  auto* options = dynamic_cast<ZorvGameOptions*>(windows->Options.Get());
  ASSERT_NE(options, nullptr);
  AudioSource* music = SoundPlayer::GetMusicAudioSource();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(options->MusicSources.Get(), music);
  // Destroyed after the window has gathered its sources, so the switches below meet a reference
  // whose object is gone.
  SceneObject::Destroy(gone->Object());
  app.Step();
  options->OnMusic(false);
  EXPECT_FALSE(music->Enabled());
  EXPECT_TRUE(effect->Enabled());
  options->OnSound(false);
  EXPECT_FALSE(effect->Enabled());
  // The volume reaches a source even while it is switched off.
  options->OnSoundVolume(0.4f);
  EXPECT_FLOAT_EQ(effect->volume, 0.4f);
  (void)player;
}

TEST_F(Windows, ATutorialTurnsItsPagesAndStartsTheScreenOnClose) {
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);  // a new player: the fight's tutorial
  app.Step(2);
  MiniGame* fight = MiniGameManager::MiniGame();
  ASSERT_TRUE(fight && fight->HasTutorial);
  ZorvTutorial* tutorial = canvas->GetComponentInChildren<ZorvTutorial>();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(tutorial->CurrentTutorial);
  const size_t pages = tutorial->CurrentTutorial->_screens.size();
  ASSERT_GE(pages, 2u);
  // With n pages, n - 1 skips only turn pages and the last one closes the window. For three pages,
  // two skips leave the fight waiting and the third starts it.
  for (size_t i = 1; i < pages; ++i) {
    tutorial->OnSkip();
    EXPECT_FALSE(fight->IsActive()) << "page " << i;
  }
  tutorial->OnSkip();
  EXPECT_TRUE(fight->IsActive());
  app.StepSeconds(0.2f);
  // The search includes inactive objects, so a tutorial that was merely hidden would still be
  // found.
  EXPECT_EQ(canvas->GetComponentInChildren<ZorvTutorial>(true), nullptr);

  // A kind without pages: the window closes at once and the screen starts.
  Templates::Register("MiniGamePrefabs/Quest", [](SceneObject& root) {
    root.AddComponent<StandInMiniGame>()->_type = MiniGameType::Quest;
  });
  auto* probe = SceneObject::Create("Probe")->AddComponent<StandInMiniGame>();
  probe->_type = MiniGameType::Quest;
  // There is no step between this call and the check below, so the screen must start within the
  // call itself.
  EXPECT_TRUE(ZorvTutorial::CreateFor(canvas, probe));
  EXPECT_TRUE(probe->IsActive());
}

// An empty component that serves only as the owner the provider asks for.
struct DisplayMarker : Component {};

TEST_F(Windows, PlacedBehindTheStatsAWindowDrawsUnderTheDisplay) {
  SceneObject* parent = SceneObject::Create("Layer", canvas);
  SceneObject* first = SceneObject::Create("First", parent);
  SceneObject* stats = SceneObject::Create("Stats", parent);
  SceneObject* window = SceneObject::Create("Window", parent);
  SceneObject* elsewhere = SceneObject::Create("Elsewhere", canvas);
  const size_t away = elsewhere->SiblingIndex();
  // The layer starts as First 0, Stats 1, Window 2. Once the display is installed, Window takes 1
  // and Stats moves up to 2, in front of it.
  ZorvWindowManager::PlaceBehindStats(window);
  EXPECT_EQ(window->SiblingIndex(), 2u) << "no display installed: nothing moves";
  ZorvWindowManager::StatsObject.Set(stats->AddComponent<DisplayMarker>(), [stats] { return stats; });
  ZorvWindowManager::PlaceBehindStats(window);
  EXPECT_EQ(window->SiblingIndex(), 1u);
  EXPECT_EQ(stats->SiblingIndex(), 2u);
  EXPECT_EQ(first->SiblingIndex(), 0u);
  ZorvWindowManager::PlaceBehindStats(elsewhere);
  EXPECT_EQ(elsewhere->SiblingIndex(), away) << "not the display's sibling";
  // The provider is static and its function holds a pointer into this scene, so it must not
  // outlast the test.
  ZorvWindowManager::StatsObject.Clear();
}

TEST_F(Windows, ThePresenterWearsHerOtherLookHalfTheTime) {
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  app.Step(2);
  const std::string path = ZorvTutorial::GetTutorialFor(MiniGameManager::MiniGame());
  ASSERT_FALSE(path.empty());
  int alternate = 0, plain = 0;
  // With even, independent picks, 24 copies would all look alike about once in 8 million runs (2
  // in 2^24), so demanding both looks is practically stable.
  for (int i = 0; i < 24; ++i) {
    SceneObject* set = Templates::Instantiate(path, canvas);
    ASSERT_NE(set, nullptr);
    SceneObject* page = set->GetComponentInChildren<ZorvTutorialScreen>(true)->_screens.front().Get();
    // The page must be active for a frame before its picture is read, so that the presenter has
    // made her choice.
    page->SetActive(true);
    app.Step();
    auto* picture = page->FindChild("Presenter")->GetComponentInChildren<Image>(true);
    ASSERT_TRUE(picture && picture->Sprite());
    (picture->Sprite()->Name() == ZorvTutorialBabe::PictureAlternate ? alternate : plain) += 1;
    SceneObject::Destroy(set);
  }
  EXPECT_GT(alternate, 0);
  EXPECT_GT(plain, 0);
}

// The cover is made on request, not in SetUp, so the tests of plain windows run without one.
class DimmerTest : public Windows {
 protected:
  ZorvScreenDimmer* dimmer = nullptr;
  void MakeDimmer() {
    SceneObject* o = Templates::Instantiate("ZorvWindows/ScreenDimmer", canvas);
    dimmer = o->GetComponent<ZorvScreenDimmer>();
    dimmer->Init();
  }
};

TEST_F(DimmerTest, ACoverRunsTheSwitchWhenCoveredAndRefusesASecondCover) {
  MakeDimmer();
  MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, true);
  EXPECT_FALSE(dimmer->IsAvailable());
  EXPECT_EQ(ZorvScreenDimmer::transitionIndex, 2);
  // Arrives while the first cover is still running. It must neither replace the NodeMap switch nor
  // be dropped.
  MiniGameManager::GoToMiniGame(MiniGameType::Shop, true);
  // No screen exists yet, so the first one to appear shows which request ran at the covered
  // moment.
  ASSERT_TRUE(app.StepUntil([] { return MiniGameManager::MiniGame() != nullptr; }, 120));
  EXPECT_EQ(MiniGameManager::MiniGame()->Type(), MiniGameType::NodeMap);
  ASSERT_TRUE(app.StepUntil([&] { return dimmer->IsAvailable(); }, 120));
  // The kept request runs once the dimmer is free.
  ASSERT_TRUE(app.StepUntil([] { return MiniGameManager::MiniGame()->Type() == MiniGameType::Shop; }, 240));
}

TEST_F(DimmerTest, ACoverWithoutItsAnimationEventsCompletesAfterTheWatchdog) {
  MakeDimmer();
  // The default controller brings no animation events, so nothing reports that the screen is
  // covered.
  dimmer->GetComponent<Animator>()->SetController(AnimatorController::Default());
  int covered = 0;
  dimmer->Dim([&] { ++covered; });
  // The callback has not run at 2.5 seconds and has run once at 3.5, so the watchdog falls between
  // them. Uncovering has no event either and gets a further 3.5 seconds.
  app.StepSeconds(2.5f);
  EXPECT_EQ(covered, 0);
  app.StepSeconds(1.f);
  EXPECT_EQ(covered, 1);
  app.StepSeconds(3.5f);
  EXPECT_TRUE(dimmer->IsAvailable());
}

}  // namespace
