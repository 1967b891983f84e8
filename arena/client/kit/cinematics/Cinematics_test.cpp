/*
 * Plays cutscenes frame by frame in a headless app and checks what the viewer, its portraits,
 * scenes and text displays, and the intro audio do. The Cinematics tests put hand-made records
 * into the global cinematic data or pass them straight to PlayCinematic, then step or tap until a
 * line or the close is reached. The menu and battle events are recorded as strings, so a test can
 * check both that they fired and in which order. Tests of a single display, scene animator or
 * audio manager build just that part, without the viewer. Events, cinematic data and the final
 * scene's part counter are static and outlive a test, so the fixture sets its starting state
 * before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/client/kit/cinematics/CinematicAnimator.h"
#include "arena/client/kit/cinematics/CinematicCharacterAnimator.h"
#include "arena/client/kit/cinematics/CinematicPrefabs.h"
#include "arena/client/kit/cinematics/CinematicRollingNarrationViewer.h"
#include "arena/client/kit/cinematics/CinematicTextDisplay.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/cinematics/IntroAudioManager.h"
#include "arena/data/LobbyContent.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Mode = CinematicSpeakerMode;

namespace {

// Builds one speaker entry whose lines exist in a single language. With the default "ENG" it also
// serves players of other languages, as the viewer falls back to English; a key such as "XXX"
// gives an entry with no usable lines.
CinematicSpeaker Speaker(int32_t id, int32_t position, std::vector<std::string> lines, int32_t mode = 0,
                         const char* language = "ENG") {
  CinematicSpeaker s;
  s.SpeakerId = id;
  s.Position = position;
  s.Mode = mode;
  s.Dialogs.Set(language, Dialog{std::move(lines)});
  return s;
}

CinematicData Cinematic(std::vector<CinematicSpeaker> speakers) {
  CinematicData d;
  d.CinematicNameId = "Test";
  d.Speakers = std::move(speakers);
  return d;
}

// Fixture with a viewer on a 1920x1080 canvas, an empty cinematic table and recorders on the
// events that call out of the viewer. The option and viewer pointers belong to the app's scene and
// are valid only while that app lives.
class Cinematics : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<platform::testing::HeadlessApp>(platform::testing::HeadlessOptions{.width = 1920, .height = 1080, .drawEveryFrame = false});
    // The prefabs are registered before the scene is built, since the viewer is instantiated from
    // its template path there.
    CinematicPrefabs::Register();
    // The counter is static and a played final scene moves it on, so without this reset the part a
    // test sees would depend on the tests run before it.
    FinalSceneStart::part_counter = 0;
    LobbyContent::BattleCinematicData = BattleCinematicData{};
    app->BuildScene([this](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      option = settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      viewer = Templates::Instantiate(CinematicViewer::TemplatePath, canvas->Object())->GetComponent<CinematicViewer>();
    });
    viewer->Init();
    // These events are static, so handlers from an earlier test would still be attached, with a
    // captured fixture that no longer exists. They are dropped before this test adds its own.
    for (auto* e : {&CinematicViewer::RevealMenus, &CinematicViewer::CheckForNextCinematic,
                    &CinematicViewer::BattleSubEventCompleted})
      e->Clear();
    CinematicViewer::RevealMenus.Add(&owner, [this] { calls.push_back("menus"); });
    CinematicViewer::CheckForNextCinematic.Add(&owner, [this] { calls.push_back("next"); });
    CinematicViewer::BattleSubEventCompleted.Add(&owner, [this] { calls.push_back("battle"); });
    app->Step();
  }
  void TearDown() override { LobbyContent::BattleCinematicData.reset(); }

  // Records are keyed by the id in decimal, so id 5 is found under "5". Shipping the same id again
  // sets that key anew.
  void Ship(int32_t id, CinematicData record) { LobbyContent::BattleCinematicData->Data.Set(std::to_string(id), std::move(record)); }
  bool Shown(const Ref<SceneObject>& o) const { return o && o->ActiveInHierarchy(); }
  bool SkipShown() const { return Shown(Ref<SceneObject>(viewer->_btn_Skip->Object())); }
  // Taps whenever the skip button shows, until the cinematic is over and the viewer hidden.
  bool PlayThrough(int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      // Both conditions are needed: isPlaying goes false when the close begins, but the viewer
      // stays active until its closing animation ends. Returning earlier would make the next
      // request queue instead of start.
      if (!viewer->isPlaying && !viewer->Object()->ActiveSelf()) return true;
      // The tap lands in the middle of the 1920x1080 screen. With auto-advance the button never
      // shows, and the loop then only steps.
      if (SkipShown()) app->Tap({960, 540});
      else app->Step();
    }
    return false;
  }
  // Steps until a display shows a whole line.
  CinematicTextDisplay* NextLine(int maxFrames = 600) {
    // A step comes before each look, so a line that is already complete is reported one frame
    // later at the earliest. A null result means the frame budget ran out.
    for (int i = 0; i < maxFrames; ++i) {
      app->Step();
      // The skip button alone is not enough: the display must also have stopped typing, or the
      // caller would read a partial line.
      if (SkipShown())
        for (auto* d : viewer->Object()->GetComponentsInChildren<CinematicTextDisplay>(false))
          if (!d->IsAnimating) return d;
    }
    return nullptr;
  }

  std::unique_ptr<platform::testing::HeadlessApp> app;
  Option* option = nullptr;
  CinematicViewer* viewer = nullptr;
  Component owner;
  std::vector<std::string> calls;
};

}  // namespace

// Covers the queue: a request made while one plays answers false and waits, a repeated id is kept
// once, and the waiting one starts without a new request. The list goes from {2} to empty when 2
// starts.
TEST_F(Cinematics, ARequestMadeDuringACinematicWaitsAndStartsWhenTheViewerGoesIdle) {
  Ship(1, Cinematic({Speaker(0, 0, {"A"})}));
  Ship(2, Cinematic({Speaker(0, 0, {"B"})}));
  Ship(3, Cinematic({Speaker(0, 0, {"C"})}));
  EXPECT_TRUE(viewer->TryPlayCutscene(1, false));
  EXPECT_FALSE(viewer->TryPlayCutscene(2, false)) << "queued behind the playing one: a battle goes on";
  EXPECT_FALSE(viewer->TryPlayCutscene(2, false));
  EXPECT_EQ(viewer->CinematicList.size(), 1u) << "an id already waiting is not queued twice";
  ASSERT_NE(NextLine(), nullptr);
  // The entry has a single line, so this one tap ends cinematic 1.
  app->Tap({960, 540});
  // The close reaches the idle viewer, which starts what waited.
  ASSERT_TRUE(app->StepUntil([&] { return viewer->isPlaying && viewer->CinematicID == 2; }, 600));
  EXPECT_TRUE(viewer->CinematicList.empty());
  EXPECT_TRUE(PlayThrough());
  // The battle was released once, for the one it waited on: the queued one's false answer let it go on.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "battle"), 1);
  // Idle with nothing waiting: the requested one plays; unknown ids are dropped and answer false.
  EXPECT_FALSE(viewer->TryPlayCutscene(77, false));
  EXPECT_TRUE(viewer->CinematicList.empty());
  EXPECT_TRUE(viewer->TryPlayCutscene(3, false));
  EXPECT_EQ(viewer->CinematicID, 3);
}

// The close asks for the next one at once; the viewer is not idle until it has hidden.
TEST_F(Cinematics, ARequestDuringTheCloseIsQueuedAndStartsWhenTheViewerHides) {
  Ship(1, Cinematic({Speaker(0, 0, {"A"})}));
  Ship(2, Cinematic({Speaker(0, 0, {"B"})}));
  ASSERT_TRUE(viewer->TryPlayCutscene(1, false));
  // Both flags start as true, the opposite of what is expected, so the checks below also fail if
  // the handler is never called.
  bool answered = true, startedInClose = true;
  CinematicViewer::CheckForNextCinematic.Add(&owner, [&] {
    answered = viewer->TryPlayCutscene(2, false);
    startedInClose = viewer->isPlaying;
  });
  // The close raises CheckForNextCinematic before it returns, so the handler's request arrives
  // while the viewer is closing: isPlaying is already false, yet IsIdle is false too, and id 2 is
  // queued.
  viewer->ForceClose();
  EXPECT_FALSE(answered) << "queued: whoever asked goes on";
  EXPECT_FALSE(startedInClose);
  EXPECT_FALSE(viewer->IsIdle()) << "closing";
  EXPECT_EQ(viewer->CinematicList, (std::deque<int32_t>{2}));
  ASSERT_TRUE(app->StepUntil([&] { return viewer->isPlaying; }, 600)) << "on the closing animation's end";
  EXPECT_EQ(viewer->CinematicID, 2);
  EXPECT_TRUE(viewer->CinematicList.empty());
}

TEST_F(Cinematics, AutoAdvanceWaitsTheReadingTimeOfTheRawLine) {
  struct Case {
    size_t length;
    float seconds;
  };
  // The cases sit on the edges of the steps: 25 characters give 2 seconds and 26 give 3, 51 to 100
  // give 3.5, 101 to 140 give 4, and from 141 on it stays at 4.5 however long the line is. These
  // values are exact in a float, so plain equality works.
  for (Case c : {Case{140, 4}, Case{141, 4.5f}, Case{101, 4}, Case{100, 3.5f}, Case{51, 3.5f}, Case{26, 3},
                 Case{25, 2}, Case{0, 2}, Case{10000, 4.5f}})
    EXPECT_EQ(CinematicViewer::ReadingTime(std::string(c.length, 'x')), c.seconds) << c.length;
  EXPECT_EQ(CinematicViewer::ReadingTime("Привет, мир"), 2) << "characters, not bytes";
  // A request with auto-advance while a hand-advanced one plays turns it on for what plays.
  Ship(1, Cinematic({Speaker(0, 0, {std::string(26, 'x'), "second"})}));
  Ship(2, Cinematic({Speaker(0, 0, {"z"})}));
  ASSERT_TRUE(viewer->TryPlayCutscene(1, false));
  // The answer is false because id 2 only joins the queue, but its auto-advance flag takes effect
  // on cinematic 1 straight away.
  EXPECT_FALSE(viewer->TryPlayCutscene(2, true));
  EXPECT_TRUE(viewer->AutoSkip);
  ASSERT_TRUE(app->StepUntil([&] { return viewer->IsAnimating; }, 600));
  EXPECT_FALSE(SkipShown()) << "auto-advance leaves no button to press";
  // The first line has 26 characters, which is just inside the 3-second step.
  EXPECT_EQ(viewer->TimeToSkip, 3);
  const float completed = Time::GameTime();
  ASSERT_TRUE(app->StepUntil([&] { return viewer->DialogIndex() == 1; }, 600));
  EXPECT_NEAR(Time::GameTime() - completed, 3, 0.05f);
}

TEST_F(Cinematics, TutorialsShowTheLighterDim) {
  struct Case {
    int32_t id;
    bool tutorial;
  };
  // The tutorial range includes both its ends, so 2100 and 2199 are tested along with the ids just
  // outside it. Exactly one of the two dims is active in each case.
  for (Case c : {Case{2100, true}, Case{2199, true}, Case{2200, false}, Case{2099, false}}) {
    Ship(c.id, Cinematic({Speaker(0, 0, {"x"})}));
    ASSERT_TRUE(viewer->TryPlayCutscene(c.id, false)) << c.id;
    EXPECT_EQ(viewer->_tutorialDim->ActiveSelf(), c.tutorial) << c.id;
    EXPECT_EQ(viewer->_bgDim->ActiveSelf(), !c.tutorial) << c.id;
    viewer->ForceClose();
    // The next case asserts that its request starts at once, which it does only when the viewer
    // has finished closing.
    ASSERT_TRUE(app->StepUntil([&] { return !viewer->Object()->ActiveSelf(); }, 600));
  }
}

TEST_F(Cinematics, TheEndBringsMenusBackRunsTheCallbackOnceAndReleasesTheBattle) {
  Ship(1, Cinematic({Speaker(0, 0, {"one"})}));
  int finished = 0;
  viewer->AddOnFinishMethod([&] { ++finished; });
  ASSERT_TRUE(viewer->TryPlayCutscene(1, false));
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(finished, 1);
  // The order matters: the menus return first, then the current menu may ask for another
  // cinematic, and the battle is released last.
  EXPECT_EQ(calls, (std::vector<std::string>{"menus", "next", "battle"}));
  ASSERT_TRUE(viewer->TryPlayCutscene(1, false));
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(finished, 1) << "the callback is cleared once run";
  // A forced close: menus back, no callback, no release of the battle.
  calls.clear();
  // A callback is set again so that the unchanged count below shows that a forced close does not
  // run it.
  viewer->AddOnFinishMethod([&] { ++finished; });
  ASSERT_TRUE(viewer->TryPlayCutscene(1, false));
  viewer->ForceClose();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"menus", "next"}));
  ASSERT_TRUE(app->StepUntil([&] { return !viewer->Object()->ActiveSelf(); }, 600));
  // Inactive objects are included because the loaded templates are kept inactive. Four of the
  // templates carry no CinematicCharacterAnimator, so only size - 4 should be found; a portrait
  // copy left behind would add one.
  EXPECT_TRUE(viewer->Object()->GetComponentsInChildren<CinematicCharacterAnimator>(true).size() ==
              viewer->CharacterPrefabs.size() - 4)
      << "the copies are gone, the loaded templates stay";
}

TEST_F(Cinematics, EachSpeakerKindShowsItsLineOnItsDisplay) {
  struct Case {
    int32_t speaker;
    int32_t position;
    const char* display;
  };
  // A portrait on the right speaks into the left bubble; a speaker without a template falls back
  // to the narration displays by its position.
  for (Case c : {Case{1, 1, "LeftTextBubble"}, Case{20, 0, "RightTextBubble"}, Case{0, 1, "CinematicRollingNarrationViewer"},
                 Case{0, 0, "CinematicNarrationViewer"}, Case{99, 1, "CinematicRollingNarrationViewer"},
                 Case{99, 0, "CinematicNarrationViewer"}}) {
    // The record goes straight to the viewer without being shipped under an id. It starts because
    // the previous case was played through to the hidden state.
    ASSERT_TRUE(viewer->PlayCinematic(Cinematic({Speaker(c.speaker, c.position, {"Hello there"})}), false));
    CinematicTextDisplay* shown = NextLine();
    ASSERT_NE(shown, nullptr) << c.speaker;
    EXPECT_EQ(shown->Object()->Name(), c.display) << c.speaker << " at " << c.position;
    EXPECT_TRUE(PlayThrough()) << c.speaker;
  }
}

TEST_F(Cinematics, ABackdropModeShowsTheSpecialBackdropOnEveryPlayAndLeavesTheRecordAlone) {
  Ship(5, Cinematic({Speaker(20, 1, {"Ugh"}, static_cast<int32_t>(Mode::Hurt_Blk)), Speaker(20, 1, {"Again"})}));
  // The second play is the real check: had the first one written the plain mode back into the
  // shared record, the backdrop would be missing this time.
  for (int play = 0; play < 2; ++play) {
    ASSERT_TRUE(viewer->TryPlayCutscene(5, false));
    ASSERT_NE(NextLine(), nullptr);
    EXPECT_TRUE(viewer->SpecialBackdropShown()) << "play " << play;
    auto* portrait = dynamic_cast<CinematicCharacterAnimator*>(viewer->CurrentAnimator());
    ASSERT_NE(portrait, nullptr);
    // The viewer splits Hurt_Blk in two: it shows the backdrop itself, and the portrait is given
    // plain Hurt.
    EXPECT_EQ(portrait->Mode, Mode::Hurt);
    app->Tap({960, 540});
    // The same speaker again: it leaves and comes back, and the plain entry drops the backdrop.
    ASSERT_TRUE(app->StepUntil([&] { return portrait->State() == CinematicCharacterAnimator::CinematicCharacterState::Standing; }, 600));
    EXPECT_FALSE(viewer->SpecialBackdropShown());
    EXPECT_TRUE(PlayThrough());
  }
  EXPECT_EQ(LobbyContent::BattleCinematicData->Data.Find("5")->Speakers[0].Mode, static_cast<int32_t>(Mode::Hurt_Blk));
}

// Destroys a portrait while it is still coming in. The entry must then be treated like a speaker
// without a template: position 1 selects the rolling narration, and its lines are still shown.
TEST_F(Cinematics, APortraitGoneMidEntryCountsAsNoneAndTheLinesGoOn) {
  ASSERT_TRUE(viewer->PlayCinematic(Cinematic({Speaker(1, 1, {"first", "second"}), Speaker(0, 0, {"after"})}), false));
  ASSERT_TRUE(app->StepUntil([&] { return viewer->CurrentAnimator() != nullptr; }, 60));
  SceneObject::Destroy(viewer->CurrentAnimator()->AnimatorComponent()->Object());
  CinematicTextDisplay* shown = NextLine();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Object()->Name(), "CinematicRollingNarrationViewer") << "the entry's position picks the display";
  EXPECT_TRUE(PlayThrough());
}

TEST_F(Cinematics, BadInputPlaysSafely) {
  EXPECT_FALSE(viewer->PlayCinematic(Cinematic({}), false)) << "no speakers";
  EXPECT_FALSE(viewer->isPlaying);
  EXPECT_FALSE(viewer->Object()->ActiveSelf());
  // No such language: English. No lines at all: a portrait comes in and the viewer moves on.
  option->SetLanguage(LanguageType::Russian);
  // With the language set to Russian, the first entry has neither Russian nor English lines and is
  // passed over once its portrait is in. The second has only English, so that is the first line
  // NextLine finds.
  ASSERT_TRUE(viewer->PlayCinematic(Cinematic({Speaker(1, 1, {}, 0, "XXX"), Speaker(0, 0, {"english"}),
                                               Speaker(0, 0, {std::string(10000, 'w')})}),
                                    false));
  CinematicTextDisplay* shown = NextLine();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(viewer->CurrentDialog, std::vector<std::string>{"english"});
  app->Tap({960, 540});
  // The narration box types about one character a frame, so 10000 characters need far more than
  // the default 600 frames.
  shown = NextLine(12000);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->CurrentTextValue.size(), 10000u);
  EXPECT_TRUE(PlayThrough());
  // Without title data a request answers false.
  LobbyContent::BattleCinematicData.reset();
  EXPECT_FALSE(viewer->TryPlayCutscene(1, false));
}

TEST_F(Cinematics, ScenesStepOnWithTheLinesAndTheFinalSceneTakesItsPartsInTurn) {
  ASSERT_TRUE(viewer->PlayCinematic(Cinematic({Speaker(110, 1, {"The end of the tale"})}), false));
  CinematicTextDisplay* shown = NextLine();
  // The final scene holds the skip while its part plays, then gives it back and moves on itself.
  ASSERT_TRUE(app->StepUntil([&] { return !viewer->isPlaying; }, 1200)) << "the final scene ends by itself";
  (void)shown;
  // Playing the scene once takes exactly one part, moving the counter from 0 to 1.
  EXPECT_EQ(FinalSceneStart::part_counter, 1);
  // The triggers: parts 0, 1, 2, 3, 0.
  SceneObject* holder = SceneObject::Create("Final");
  auto* animator = holder->AddComponent<Animator>();
  animator->SetController("CinematicScene_Final_Scene");
  // The scene played above left the counter at 1, so it is set back for the sequence to begin with
  // part 0.
  FinalSceneStart::part_counter = 0;
  FinalSceneStart hook;
  std::vector<int> parts;
  for (int i = 0; i < 5; ++i) {
    hook.OnStateEnter(*animator, animator->CurrentState());
    for (int p = 0; p < 4; ++p)
      if (animator->GetBool("Part_" + std::to_string(p))) parts.push_back(p);
    // The triggers are cleared after each entry; otherwise part 0 would still read as set on the
    // second pass and be counted again.
    for (int p = 0; p < 4; ++p) animator->ResetTrigger("Part_" + std::to_string(p));
  }
  EXPECT_EQ(parts, (std::vector<int>{0, 1, 2, 3, 0}));
}

// A lock of n holds the picture for n - 1 advances and steps the scene on the nth: lock 3 gives
// no, no, yes. Locks of 1, 0 or below hold nothing, so every advance steps.
TEST(CinematicAnimators, LockSceneHoldsThePictureForItsLines) {
  platform::testing::HeadlessApp app;
  SceneObject* o = SceneObject::Create("Scene");
  auto* animator = o->AddComponent<Animator>();
  animator->SetController("CinematicScene_AddOn_Scene");
  auto* scene = o->AddComponent<CinematicAnimator>();
  scene->Init(nullptr);
  struct Case {
    int32_t lock;
    std::vector<bool> steps;  // whether each advance steps the scene on
  };
  for (const Case& c : {Case{3, {false, false, true}}, Case{0, {true, true}}, Case{1, {true}}, Case{-5, {true, true}}}) {
    scene->LockScene(c.lock);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      // Cleared before each advance, so a trigger set by an earlier one is not taken for this
      // one's.
      animator->ResetTrigger("GoToNext");
      scene->GoToNext();
      EXPECT_EQ(animator->GetBool("GoToNext"), c.steps[i]) << "lock " << c.lock << " advance " << i;
    }
  }
  scene->LockScene(2);
  scene->IsSkipEnabled = false;
  animator->ResetTrigger("GoToNext");
  // With skip disabled the advance neither fires the trigger nor uses up a line of the lock, so
  // lineCount is still 2.
  scene->GoToNext();
  EXPECT_FALSE(animator->GetBool("GoToNext"));
  EXPECT_EQ(scene->lineCount, 2) << "a scene without skip keeps its lock";
}

TEST_F(Cinematics, CreaturesFaceTheCentreAndModesTintOnce) {
  struct Case {
    int32_t speaker;
    int32_t location;
    float scaleX;
  };
  for (Case c : {Case{70, 1, -1}, Case{70, 0, 1}, Case{74, 1, -1}, Case{20, 1, 1}}) {
    ASSERT_TRUE(viewer->PlayCinematic(Cinematic({Speaker(c.speaker, c.location, {"x"})}), false));
    ASSERT_NE(NextLine(), nullptr);
    auto* portrait = dynamic_cast<CinematicCharacterAnimator*>(viewer->CurrentAnimator());
    ASSERT_NE(portrait, nullptr);
    // The expected sign is relative to the portrait's own direction value. Speaker 70 is mirrored
    // at location 1 but not at 0, while speaker 20 keeps its scale even at location 1.
    EXPECT_EQ(portrait->Object()->GetChild(0)->LocalScale().x, c.scaleX * portrait->direction) << c.speaker;
    EXPECT_TRUE(PlayThrough());
  }
  ASSERT_TRUE(viewer->PlayCinematic(Cinematic({Speaker(1, 0, {"boo"}, static_cast<int32_t>(Mode::Etheral))}), false));
  ASSERT_NE(NextLine(), nullptr);
  auto* portrait = dynamic_cast<CinematicCharacterAnimator*>(viewer->CurrentAnimator());
  ASSERT_NE(portrait, nullptr);
  app->StepSeconds(0.6f);
  Image* picture = portrait->Object()->GetChild(0)->GetComponent<Image>();
  EXPECT_EQ(picture->GetColor(), CinematicCharacterAnimator::EtheralColor);
  // One check per mode: a second state entry leaves a changed tint alone; the next mode restores it.
  Animator* inner = portrait->Object()->GetChild(0)->GetComponent<Animator>();
  // Black is neither the tint nor the restored white, so any repainting by the hook would show.
  // The mode was already handled, so this state entry must leave the colour as it is.
  picture->SetColor(Color::Black());
  CheckSpeakerMode().OnStateEnter(*inner, inner->CurrentState());
  EXPECT_EQ(picture->GetColor(), Color::Black());
  // Setting a mode makes the check due again, and the next state entry then puts the picture back
  // to white.
  portrait->SetSpeakerMode(static_cast<int32_t>(Mode::Idle));
  CheckSpeakerMode().OnStateEnter(*inner, inner->CurrentState());
  EXPECT_EQ(picture->GetColor(), Color::White());
  EXPECT_NE(viewer->GetSprite(1), nullptr);
  EXPECT_EQ(viewer->GetSprite(100), nullptr) << "a scene has no portrait";
}

// Text displays -------------------------------------------------------------------------------------

namespace {
// Fixture for the text displays alone: a bubble and a narration box with hand-built graphics, both
// initialised without a viewer. Make is called by each test because the frame length differs, and
// it can be called more than once to start over in a new app.
struct Displays : ::testing::Test {
  std::unique_ptr<platform::testing::HeadlessApp> app;
  CinematicTextDisplay* bubble = nullptr;
  CinematicNarrationViewer* box = nullptr;
  Label* bubbleText = nullptr;
  Label* boxText = nullptr;
  void Make(float dt) {
    app = std::make_unique<platform::testing::HeadlessApp>(platform::testing::HeadlessOptions{.dt = dt, .drawEveryFrame = false});
    app->BuildScene([this](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      // Builds a root with a box image and a label inside that image, and hands the label back
      // through the reference. The image is the root's first child, which is how a test checks
      // whether the bubble graphic shows.
      auto make = [&](const char* name, Label*& text) {
        SceneObject* root = SceneObject::Create(name, canvas->Object());
        Image* graphic = DefaultControls::CreateImage(root, "Box", {400, 100});
        text = DefaultControls::CreateLabel(graphic->Object(), "Text", "");
        return root;
      };
      bubble = make("Bubble", bubbleText)->AddComponent<CinematicTextDisplay>();
      box = make("Box", boxText)->AddComponent<CinematicNarrationViewer>();
    });
    bubble->Init(nullptr);
    box->Init(nullptr);
  }
};
}  // namespace

TEST_F(Displays, BubblesTypeOneCharacterAFrameAt60And40FramesASecond) {
  for (float dt : {1.f / 60, 1.f / 40}) {
    Make(dt);
    bubble->ShowText("  Hello  ");
    std::vector<int32_t> counts;
    for (int i = 0; i < 8; ++i) {
      app->Step();
      counts.push_back(bubble->CharactersDisplayed());
    }
    // The nine raw characters are trimmed to five, so the count reaches 5 on the fifth step and
    // stays there. It is the same at both frame lengths, as typing goes by frames here.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 4, 5, 5, 5, 5})) << dt;
    EXPECT_EQ(bubbleText->Text(), "Hello ") << "trimmed; no cursor on a bubble";
    EXPECT_FALSE(bubble->IsAnimating);
  }
}

// A click falls on every third character, starting with the first. The counter behind it is not
// zeroed by a new text: seven typed characters and the step made by the next ShowText bring it to
// 8.
TEST_F(Displays, KeyClicksFallOnTheFirstFourthAndSeventhCharacterAndTheCountRunsOn) {
  Make(1.f / 60);
  bubble->ShowText("abcdefg");
  std::vector<int32_t> clickedAt;
  for (int i = 1; i <= 7; ++i) {
    const int32_t before = bubble->KeyClicks();
    app->Step();
    if (bubble->KeyClicks() > before) clickedAt.push_back(i);
  }
  EXPECT_EQ(clickedAt, (std::vector<int32_t>{1, 4, 7}));
  bubble->ShowText("xy");  // the reset is the 8th step
  EXPECT_EQ(bubble->KeySoundCounter(), 8);
}

// A text of just "##" means no bubble: the graphic is hidden and the line counts as complete at
// once, and the next ordinary text brings the graphic back. A "##" that is part of a name token is
// replaced instead.
TEST_F(Displays, TheEmptyMarkerNameTokensAndTheBlinkingCursor) {
  Make(1.f / 60);
  bubble->ShowText("##");
  EXPECT_FALSE(bubble->Object()->GetChild(0)->ActiveSelf()) << "no bubble graphic";
  EXPECT_FALSE(bubble->IsAnimating) << "complete at once";
  bubble->ShowText("hi");
  EXPECT_TRUE(bubble->Object()->GetChild(0)->ActiveSelf());
  // A name token is replaced (and escaped) before typing.
  Component owner;
  GameStringPool::CurrentStoryCharacter.Set(&owner, [] {
    GameStringPool::StoryCharacter c;
    c.Name = "Ana<b>";
    return c;
  });
  bubble->ShowText("I am ##NAME_VARRIN##.");
  // The name contains markup on purpose. Left unescaped, a player's name could change how the rest
  // of the line is drawn.
  EXPECT_EQ(bubble->TargetValue().find("<b>"), std::string::npos);
  EXPECT_NE(bubble->TargetValue().find("Ana"), std::string::npos);
  // The narration box types with "_" and then blinks "_" and "." every half second.
  box->ShowText("Once");
  app->Step();
  EXPECT_EQ(boxText->Text(), "O_");
  // Three more characters are due after "O"; the fourth step shows that the finished text keeps
  // its cursor.
  app->Step(4);
  EXPECT_EQ(boxText->Text(), "Once_");
  std::vector<std::string> blinks;
  for (int i = 0; i < 4; ++i) {
    app->StepSeconds(0.5f);
    blinks.push_back(boxText->Text());
  }
  // The phase starts off, so the first flip shows "_" and the cursor then alternates.
  EXPECT_EQ(blinks, (std::vector<std::string>{"Once_", "Once.", "Once_", "Once."}));
}

TEST(RollingNarration, TheWholeLineRisesFromOneViewportBelowToTheMiddle) {
  platform::testing::HeadlessApp app({.width = 1920, .height = 1080, .drawEveryFrame = false});
  CinematicPrefabs::Register();
  CinematicViewer* viewer = nullptr;
  app.BuildScene([&](Scene&) {
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    viewer = Templates::Instantiate(CinematicViewer::TemplatePath, canvas->Object())->GetComponent<CinematicViewer>();
  });
  viewer->Init();
  CinematicRollingNarrationViewer* rolling = viewer->CinematicRollingNarrationViewer.Get();
  ASSERT_TRUE(viewer->PlayCinematic(Cinematic({Speaker(0, 1, {"A whole paragraph at once."})}), false));
  app.Step();
  ASSERT_TRUE(rolling->Object()->ActiveInHierarchy());
  EXPECT_EQ(rolling->Text->Text(), "A whole paragraph at once.");
  const auto corners = rolling->ParentRect->GetWorldCorners();
  // Corner 1 is the top and corner 0 the bottom of the viewport. With a bottom of 100 and a top of
  // 500 the middle is 300, and the text starts one viewport height lower, at -100.
  const float middle = corners[1].y - (corners[1].y - corners[0].y) / 2;
  EXPECT_NEAR(rolling->Content->Position().y, middle - (corners[1].y - corners[0].y), 1);
  ASSERT_TRUE(app.StepUntil([&] { return !rolling->IsAnimating; }, 600));
  EXPECT_GE(rolling->Content->Position().y, middle);
  // The text moves in steps of a frame and may pass the middle on its last one, so up to 20 units
  // beyond it are accepted.
  EXPECT_LT(rolling->Content->Position().y, middle + 20);
}

// With music off, PlayClip leaves the music source without a clip. With it on, the number selects
// the clip by name, 3 giving "intro_part_3", and StopMusic takes the clip off again.
TEST(IntroAudio, APieceOfMusicPlaysOnlyWithMusicOn) {
  platform::testing::HeadlessApp app;
  Option* option = nullptr;
  IntroAudioManager* audio = nullptr;
  app.BuildScene([&](Scene&) {
    option = SceneObject::Create("Settings")->AddComponent<Option>();
    SceneObject* intro = SceneObject::Create("Intro");
    audio = intro->AddComponent<IntroAudioManager>();
    audio->_AudioSource = intro->AddComponent<AudioSource>();
    audio->_MusicSource = intro->AddComponent<AudioSource>();
  });
  option->SetHasMusic(false);
  audio->PlayClip(3);
  EXPECT_EQ(audio->_MusicSource->clip, nullptr);
  option->SetHasMusic(true);
  audio->PlayClip(3);
  ASSERT_NE(audio->_MusicSource->clip, nullptr);
  EXPECT_EQ(audio->_MusicSource->clip->Name(), "intro_part_3");
  audio->StopMusic();
  EXPECT_EQ(audio->_MusicSource->clip, nullptr);
}

TEST_F(Cinematics, EveryShippedCinematicPlaysToItsCloseByTapsInEveryLanguage) {
  // The fixture's empty table is dropped first, so the data checked next can only come from the
  // load.
  LobbyContent::BattleCinematicData.reset();
  LobbyContent::LoadInternalData();
  ASSERT_TRUE(LobbyContent::BattleCinematicData.has_value());
  std::vector<int32_t> ids;
  for (const auto& [key, record] : LobbyContent::BattleCinematicData->Data) ids.push_back(std::stoi(key));
  // Guards the loops below, which would pass without checking anything if few or no records were
  // loaded.
  ASSERT_GT(ids.size(), 50u);
  for (LanguageType language : {LanguageType::English, LanguageType::Portuguese, LanguageType::Russian, LanguageType::Spanish}) {
    option->SetLanguage(language);
    for (int32_t id : ids) {
      calls.clear();
      ASSERT_TRUE(viewer->TryPlayCutscene(id, false)) << id;
      // Counts the taps made while the skip button is up. Zero would mean that the cinematic ended
      // without offering a line to tap.
      int lines = 0;
      for (int frame = 0; frame < 4000 && viewer->isPlaying; ++frame) {
        if (!SkipShown()) {
          app->Step();
          continue;
        }
        // Every line shown is in the player's language: the shipped data has all four.
        const Dialog* own = viewer->CurrentSpeaker.Dialogs.Find(Option::CurrentLanguage());
        ASSERT_NE(own, nullptr) << id << " has no lines in " << Option::CurrentLanguage();
        // The two are compared whole, so a fallback to English would be caught wherever the
        // translated lines differ.
        EXPECT_EQ(viewer->CurrentDialog, own->Lines) << id;
        ++lines;
        app->Tap({960, 540});
      }
      EXPECT_FALSE(viewer->isPlaying) << id << " in " << EnumToString(language);
      EXPECT_GT(lines, 0) << id;
      // Since calls is cleared for each cinematic, this also shows that each event came once per
      // play.
      EXPECT_EQ(calls, (std::vector<std::string>{"menus", "next", "battle"})) << id;
      ASSERT_TRUE(app->StepUntil([&] { return !viewer->Object()->ActiveSelf(); }, 600)) << id;
    }
  }
}

TEST_F(Cinematics, ATapWhileTheNextCinematicOpensDoesNotAdvanceIt) {
  Ship(1, Cinematic({Speaker(0, 0, {"one"})}));
  Ship(2, Cinematic({Speaker(1, 1, {"two"})}));
  ASSERT_TRUE(viewer->TryPlayCutscene(1, false));
  ASSERT_TRUE(PlayThrough());
  ASSERT_TRUE(viewer->TryPlayCutscene(2, false));
  app->Tap({960, 540});  // at once, while the overlay opens
  CinematicTextDisplay* shown = NextLine();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(viewer->isPlaying);
  EXPECT_EQ(viewer->Index(), 0);
  EXPECT_EQ(viewer->DialogIndex(), 0);
}
