// The story screens: the moment table and gallery replays, the lip sync, blinking, the flip-book
// video, the dialog and skip gate, the credits, and the road of a run through its story.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Time.h"
#include "platform/store/DataDirectory.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/cutscenes/CutsceneMiniGame.h"
#include "zorv/cutscenes/CutsceneScreens.h"
#include "zorv/cutscenes/UI_Cutscene.h"
#include "zorv/cutscenes/ZorvCutscenes.h"
#include "zorv/cutscenes/ZorvHeadCutscene.h"
#include "zorv/cutscenes/ZorvVideoAnimator.h"
#include "zorv/run/CutsceneManager.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"

using namespace platform;
using platform::testing::HeadlessApp;
using M = MiniGameType;
using C = CutsceneType;

namespace {

// Tables ------------------------------------------------------------------------------------------

TEST(CutsceneManager, TheStoryMomentTable) {
  // Null, LastIndex and 77, a number cast to the enum, must all give an empty list, so a caller
  // can pass a moment without checking it first.
  const std::vector<std::pair<C, std::vector<M>>> table = {
      {C::Intro, {M::Cutscene_5_TextRoles, M::Cutscene_0_Intro, M::Cutscene_Hot_Lady}},
      {C::First_Battle, {M::Cutscene_First_Battle}},
      {C::Boss_0, {M::Cutscene_2_Ration}},
      {C::Boss_0_Death, {M::Cutscene_7_Drop_0, M::Cutscene_10_TakeCare}},
      {C::Boss_1, {M::Cutscene_1_Monkey}},
      {C::Boss_1_Death, {M::Cutscene_8_Drop_1, M::Cutscene_11_TakeCare2}},
      {C::Boss_2, {M::Cutscene_3_Eating}},
      {C::Boss_2_Death, {M::Cutscene_9_Drop_2, M::Cutscene_12_Final, M::Cutscene_Credits}},
      {C::Pre_Intro, {M::Cutscene_13_Bulkhart}},
      {C::Null, {}},
      {C::LastIndex, {}},
      {static_cast<C>(77), {}},
  };
  for (const auto& [moment, screens] : table) EXPECT_EQ(CutsceneManager::GetCutscenes(moment), screens) << EnumToString(moment);
}

// The run data and the replay state are static and outlive a test, so the fixture gives each test
// a new game and ends a replay on both sides of it.
class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
    // Replaces whatever CreateNewGame put there, so the queue sizes and contents checked below
    // come from the test alone.
    ZorvGameManager::GameData->Cutscenes = std::vector<M>{};
    ZorvGameManager::GameData->WatchedCutscenes = std::vector<C>{};
    CutsceneManager::StopOnDemand();
  }
  void TearDown() override {
    // Stops while the run data still exists, since stopping takes the replayed screens out of that
    // run's queue.
    CutsceneManager::StopOnDemand();
    ZorvGameManager::GameData = nullptr;
  }
  std::vector<M>& Queue() { return *ZorvGameManager::GameData->Cutscenes; }
};

TEST_F(Replay, StoppingRemovesOnlyTheFirstCopyOfEachReplayedScreen) {
  // A screen that was already queued by the run stays queued once.
  Queue() = {M::Cutscene_10_TakeCare, M::Cutscene_1_Monkey};
  // The moment has two screens, Drop_0 and TakeCare. TakeCare is already in the queue, so Drop_0
  // alone is appended and the queue grows from two to three.
  CutsceneManager::WatchOnDemand(C::Boss_0_Death);
  EXPECT_TRUE(CutsceneManager::IsWatchingOnDemand());
  EXPECT_EQ(Queue(), (std::vector<M>{M::Cutscene_10_TakeCare, M::Cutscene_1_Monkey, M::Cutscene_7_Drop_0}));
  CutsceneManager::StopOnDemand();
  EXPECT_FALSE(CutsceneManager::IsWatchingOnDemand());
  // TakeCare goes as well, although the run had queued it before the replay: stopping removes one
  // copy of each screen of the moment, whoever put it there. Monkey is not part of the moment and
  // stays.
  EXPECT_EQ(Queue(), (std::vector<M>{M::Cutscene_1_Monkey}));
  EXPECT_TRUE(CutsceneManager::TempCutscenes->empty());
  // Stopping again, or with no run, changes nothing.
  CutsceneManager::StopOnDemand();
  EXPECT_EQ(Queue(), (std::vector<M>{M::Cutscene_1_Monkey}));
  ZorvGameManager::GameData = nullptr;
  // With no run data there is no queue to look at; the check here is that the call returns at all.
  CutsceneManager::StopOnDemand();
}

TEST_F(Replay, AMomentIsQueuedAndWatchedOnce) {
  CutsceneManager::WatchOnDemand(C::Intro);
  CutsceneManager::StopOnDemand();
  CutsceneManager::WatchOnDemand(C::Intro);
  // Intro has three screens. Stopping took the first three out again, so the second replay brings
  // the queue to three and not six, while the watched list holds the moment a single time.
  EXPECT_EQ(Queue().size(), 3u);
  EXPECT_EQ(*ZorvGameManager::GameData->WatchedCutscenes, (std::vector<C>{C::Intro}));
}

TEST_F(Replay, ASaveDuringAReplayKeepsNoneOfItsScreensAndEndsIt) {
  HeadlessApp app;
  ZorvGameManager* manager = nullptr;
  app.BuildScene([&](Scene&) { manager = SceneObject::Create("Run")->AddComponent<ZorvGameManager>(); });
  app.Step(2);
  // The data is set after the manager has run its first two frames, so anything its start-up left
  // in GameData is replaced by a known state.
  ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
  ZorvGameManager::GameData->CreateNewGame();
  ZorvGameManager::GameData->Cutscenes = std::vector<M>{M::Cutscene_1_Monkey};
  CutsceneManager::WatchOnDemand(C::Boss_2_Death);
  // One screen of the run plus the three of Boss_2_Death.
  ASSERT_EQ(Queue().size(), 4u);
  // Saving must end the replay first, otherwise the three gallery screens would be stored as part
  // of the run and play again after loading.
  manager->SaveGameData();
  EXPECT_FALSE(CutsceneManager::IsWatchingOnDemand());
  EXPECT_EQ(Queue(), (std::vector<M>{M::Cutscene_1_Monkey}));
}

// Story data ------------------------------------------------------------------------------------

TEST(StoryData, EveryTextTheScenesNameExistsInAllFourLanguagesAndEveryNamedClipIsAFile) {
  auto texts = nlohmann::json::parse(*Resources::LoadText("ZorvCutscenes/Texts"));
  // Walks the whole table, so a key added in one language fails here until the other three have
  // it, even though the lookup would fall back to English.
  for (auto& [key, entry] : texts.items())
    for (const char* language : {"English", "Portuguese", "Russian", "Spanish"})
      EXPECT_TRUE(entry.contains(language)) << key << " in " << language;
  for (const auto& entry : EnumEntries(M{})) {
    std::optional<std::string> text = Resources::LoadText("Animators/" + std::string(entry.name));
    // Controllers are found by the enum entry's name. Entries without a controller file, or
    // outside the cutscene range, are passed over and not reported.
    if (!text || !MiniGame::IsCutsceneRange(entry.value)) continue;
    auto controller = nlohmann::json::parse(*text);
    for (const auto& state : controller["states"])
      for (const auto& e : state.value("events", nlohmann::json::array())) {
        // An event without a string argument gives an empty one, so the lookup itself does not
        // throw.
        const std::string fn = e["function"], arg = e.value("string", "");
        // The caption event carries a key of the text table, while the three sound events below
        // carry a file name without folder or extension. Renaming a key or a .wav therefore means
        // changing the controllers too.
        if (fn == "ShowCaption") {
          EXPECT_TRUE(texts.contains(arg)) << entry.name << ": " << arg;
        }
        if (fn == "MakeBulkhartSpeak" || fn == "PlayVoice" || fn == "PlaySound") {
          EXPECT_TRUE(Resources::Find("Audio/Cutscenes/" + arg, {".wav"})) << entry.name << ": " << arg;
        }
      }
  }
}

TEST(StoryData, EveryStoryScreenHasItsSoundsAndPicturesAsFiles) {
  HeadlessApp app;
  // Clearing first leaves just the story templates registered, so the Exists check below skips
  // screens that have no real template yet.
  Templates::Clear();
  RegisterCutsceneScreens();
  int scenes = 0;
  app.BuildScene([&](Scene&) {
    for (const auto& entry : EnumEntries(M{})) {
      const std::string path = std::string(MiniGameManager::PrefabFolder) + "/" + std::string(entry.name);
      if (!MiniGame::IsCutsceneRange(entry.value) || !Templates::Exists(path)) continue;
      SceneObject* root = Templates::Instantiate(path);
      ASSERT_TRUE(root) << path;
      if (auto* scene = root->GetComponent<ZorvCutsceneBase>()) {
        ++scenes;
        // A generated clip counts as a missing file: the scene would still run with it, so nothing
        // but this check would show that the sound was not found.
        for (const auto& [field, clip] : scene->Clips)
          EXPECT_TRUE(clip && !clip->IsGenerated()) << entry.name << " " << field;
      }
      for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(true))
        if (r->GetSprite()) {
          // The same idea for pictures: a placeholder texture means that the image file did not
          // load.
          EXPECT_FALSE(r->GetSprite()->GetTexture()->IsPlaceholder()) << entry.name << " " << r->Object()->Name();
        }
    }
  });
  // Guards the loop itself, which would pass if it skipped every entry. The number has to change
  // when a scene built on ZorvCutsceneBase is added or removed.
  EXPECT_EQ(scenes, 16);
}

// Lip sync ----------------------------------------------------------------------------------------

TEST(LipSync, TheTableHoldsBlockMeansAndDropsAPartialBlock) {
  std::vector<float> samples(250, 0.f);
  // The signs alternate, so a plain mean of this block would be 0. The 0.2 expected below shows
  // that the table averages magnitudes.
  for (size_t i = 0; i < 100; ++i) samples[i] = (i % 2) ? -0.2f : 0.2f;
  for (size_t i = 100; i < 200; ++i) samples[i] = 0.8f;
  for (size_t i = 200; i < 250; ++i) samples[i] = 1.f;  // ignored: not a full block
  LoudnessTable t;
  t.OnNewClip(samples);
  // With the default block of 100 samples, 250 samples give two full blocks, and the last 50 are
  // dropped.
  ASSERT_EQ(t.AudioData.size(), 2u);
  EXPECT_NEAR(t.AudioData[0], 0.2f, 1e-6);
  EXPECT_NEAR(t.AudioData[1], 0.8f, 1e-6);
  // The maximum is taken over the stored blocks, so the samples of 1 in the dropped tail do not
  // raise it.
  EXPECT_NEAR(t.Max, 0.8f, 1e-6);
  // The average, unlike the maximum, runs over all samples, the tail included: (20 + 80 + 50) /
  // 250 = 0.6.
  EXPECT_NEAR(t.Ave, (20.f + 80.f + 50.f) / 250.f, 1e-5);
  // At 100 samples per second a block lasts one second. The level is the block divided by the
  // maximum, so time 0 gives 0.2 / 0.8 = 0.25 and time 1.5 gives 0.8 / 0.8 = 1.
  EXPECT_NEAR(t.LevelAt(0, 100), 0.25f, 1e-6);   // block 0
  EXPECT_NEAR(t.LevelAt(1.5f, 100), 1.f, 1e-6);  // block 1
  EXPECT_EQ(t.LevelAt(2.5f, 100), 0.f);          // past the table
}

TEST(LipSync, SilenceAndABlockSizeOfZeroKeepTheMouthClosed) {
  LoudnessTable silent;
  // Silence makes the maximum 0, and dividing by it would give NaN, which would then stay in the
  // mouth values from frame to frame. The level must be a plain 0 instead.
  silent.OnNewClip(std::vector<float>(1000, 0.f));
  EXPECT_EQ(silent.LevelAt(0.001f, 44100), 0.f);
  silent.RefreshMouth(0.1f, 0.001f, 44100);
  EXPECT_EQ(silent.mouth_current, 0.f);
  EXPECT_FALSE(std::isnan(silent.mouth_target));

  LoudnessTable none;
  // A block size of zero cannot divide the samples, so the table has to stay empty, and an empty
  // table reads as a closed mouth.
  none.compressionSize = 0;
  none.OnNewClip(std::vector<float>(1000, 0.5f));
  EXPECT_TRUE(none.AudioData.empty());
  none.RefreshMouth(0.1f, 0.001f, 44100);
  EXPECT_EQ(none.mouth_current, 0.f);

  LoudnessTable shorter;  // shorter than a block: an empty table
  shorter.OnNewClip(std::vector<float>(50, 0.5f));
  // 50 samples do not fill one block of 100, so even time 0 lies past the end of the table.
  EXPECT_EQ(shorter.LevelAt(0, 44100), 0.f);
}

TEST(LipSync, AGeneratedVoiceOpensAtTwentyAndClosesAtTwelvePerSecond) {
  HeadlessApp app;
  std::shared_ptr<AudioClip> clip = AudioClip::Load("Audio/Cutscenes/king_banned");
  ASSERT_TRUE(clip);
  // Despite the test's name the clip has to come from a file, because the gap searched for below
  // is a feature of that recording.
  ASSERT_FALSE(clip->IsGenerated()) << "the voice line is a file of the resources";
  ClipSamples data = ClipSamples::Of(clip.get());
  ASSERT_GT(data.rate, 0);
  LoudnessTable t;
  t.OnNewClip(data.samples);
  ASSERT_EQ(t.AudioData.size(), data.samples.size() / 100);
  // The loudest block of the line, where the target is 1, and a silent stretch.
  const auto loudest = std::max_element(t.AudioData.begin(), t.AudioData.end()) - t.AudioData.begin();
  // The time of the middle of the block, in seconds. Half a block keeps the lookup away from the
  // edges, where rounding could pick a neighbour: block 10 at 44100 samples per second gives 10.5
  // * 100 / 44100, about 0.0238 s.
  const float loud = (static_cast<float>(loudest) + 0.5f) * 100 / data.rate;
  EXPECT_NEAR(t.LevelAt(loud, data.rate), 1.f, 1e-5);
  const auto quiet = std::find(t.AudioData.begin(), t.AudioData.end(), 0.f) - t.AudioData.begin();
  // The search wants a block of exactly 0. When there is none, the index equals the table's size
  // and the test stops here, before a time past the end is used.
  ASSERT_LT(static_cast<size_t>(quiet), t.AudioData.size()) << "speech-like: it has gaps";
  const float gap = (static_cast<float>(quiet) + 0.5f) * 100 / data.rate;

  // Opening moves 20 per second, so 0.01 s gives 0.2, and the four further calls bring it to 1.
  t.RefreshMouth(0.01f, loud, data.rate);
  EXPECT_NEAR(t.mouth_current, 0.2f, 1e-5);
  for (int i = 0; i < 4; ++i) t.RefreshMouth(0.01f, loud, data.rate);
  EXPECT_NEAR(t.mouth_current, 1.f, 1e-5);
  t.RefreshMouth(0.01f, loud, data.rate);
  EXPECT_NEAR(t.mouth_current, 1.f, 1e-6) << "never past the target";
  // Closing moves 12 per second: 0.05 s takes off 0.6 and leaves 0.4. The step is short enough not
  // to reach 0, so the rate itself is measured.
  t.RefreshMouth(0.05f, gap, data.rate);
  EXPECT_NEAR(t.mouth_current, 0.4f, 1e-5);
}

// Heads -------------------------------------------------------------------------------------------

struct HeadFixture : ::testing::Test {
  HeadlessApp app;
  ZorvHeadCutscene* head = nullptr;
  std::vector<SpritePtr> blink;
  SpritePtr angry;

  // Builds a head with a picture, a child named "Mouth" and the animator. The fields are filled
  // before Init runs, because Init already starts the first blink from them. The sprites all show
  // the same rectangle; the tests tell them apart by pointer.
  void Make(bool blinking) {
    auto tex = Texture::Load("Cutscenes/head_king");
    for (int i = 0; i < 3; ++i)
      blink.push_back(Sprite::Create(tex, IntRect{0, 0, 8, 8}, {0.5f, 0.5f}, 100, "b" + std::to_string(i)));
    angry = Sprite::Create(tex, IntRect{0, 0, 8, 8}, {0.5f, 0.5f}, 100, "angry");
    app.BuildScene([&](Scene&) {
      SceneObject* o = SceneObject::Create("Head");
      o->AddComponent<SpriteRenderer>(blink[0]);
      SceneObject::Create("Mouth", o)->AddComponent<SpriteRenderer>();
      o->AddComponent<Animator>()->SetController("ZorvHead");
      head = o->AddComponent<ZorvHeadCutscene>();
      head->_isBlinking = blinking;
      head->_blinkSprites = blink;
      head->_headAngry = angry;
    });
    head->Init(nullptr);
  }
};

TEST_F(HeadFixture, ABlinkLastsATenthOfASecondAndEndsOnTheOpenPicture) {
  Make(true);
  // The first blink starts at once, the next one 2 to 2.67 s later.
  EXPECT_TRUE(head->blinkAnimating);
  EXPECT_GE(head->blinkTimer, 2.f - 1e-4f);
  // 60 / (15 * 1.5) is about 2.67, the longest wait until the next blink; the line above holds the
  // shortest.
  EXPECT_LE(head->blinkTimer, 60.f / (15 * 1.5f) + 1e-4f);
  std::vector<int> seen;
  float t = 0;
  // The limit of one second ends the loop when a blink never finishes, so the test fails at the
  // time check below and does not hang.
  while (head->blinkAnimating && t < 1) {
    head->Refresh(0.01f);
    t += 0.01f;
    seen.push_back(head->BlinkIndex());
  }
  // The blink is counted in steps of 0.01 s, so the tolerance is just over one step.
  EXPECT_NEAR(t, 0.1f, 0.011f);
  EXPECT_EQ(seen.front(), 1);
  EXPECT_NE(std::find(seen.begin(), seen.end(), 2), seen.end());
  EXPECT_EQ(head->Head()->GetSprite(), blink[0]);
  // With three pictures, 5 is out of range and goes back to the first one. It is not wrapped
  // round, which would give 5 mod 3 = 2.
  head->SetBlinkIndex(5);
  EXPECT_EQ(head->BlinkIndex(), 0);
}

TEST_F(HeadFixture, AHeadThatDoesNotBlinkKeepsItsPictureAndASadStateClosesTheMouth) {
  Make(false);
  // 400 steps of 0.01 s are 4 s, longer than the longest wait of 2.67 s, so a head that did blink
  // would have done so by now. The index of -1 means that no blink picture was ever chosen.
  for (int i = 0; i < 400; ++i) head->Refresh(0.01f);
  EXPECT_EQ(head->BlinkIndex(), -1);
  // Opens the mouth by hand, so that the 0 expected after the state change comes from SetState and
  // not from the starting value.
  head->Lip.mouth_current = 0.7f;
  head->SetState(ZorvHeadCutscene::ZorvHeadState::TalkSad);
  // TalkSad uses the angry picture too.
  EXPECT_EQ(head->Head()->GetSprite(), angry);
  EXPECT_EQ(head->Lip.mouth_current, 0.f);
  EXPECT_EQ(head->GetAnimator()->GetFloat("MotionTime"), 0.f);
}

TEST_F(HeadFixture, TheTableIsWrittenToAFileOnlyInADebugRun) {
  Make(false);
  // The dump takes its file name from the head's text, with ".txt" added, inside the data folder.
  head->_text = "lipsync_dump";
  const std::string path = DataDirectory() + "/lipsync_dump.txt";
  // Removes what an earlier run left behind, otherwise the check that a normal run writes nothing
  // would find the old file.
  std::remove(path.c_str());
  // The debug flag is shared by the whole process, so it is kept here and put back on the last
  // line.
  const bool debug = Log::IsDebugBuild();
  Log::SetDebugBuild(false);
  head->OnNewClip(std::vector<float>(300, 0.25f));
  EXPECT_FALSE(std::ifstream(path).good());
  Log::SetDebugBuild(true);
  head->OnNewClip(std::vector<float>(300, 0.25f));
  std::ifstream in(path);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // One line per block: 300 samples in blocks of 100.
  EXPECT_EQ(lines, 3);
  // A name that would lead out of the data folder writes nothing.
  head->_text = "../escape";
  head->OnNewClip(std::vector<float>(300, 0.25f));
  EXPECT_FALSE(std::ifstream(DataDirectory() + "/../escape.txt").good());
  Log::SetDebugBuild(debug);
}

// Video -------------------------------------------------------------------------------------------

struct VideoFixture : ::testing::Test {
  HeadlessApp app;
  ZorvVideoAnimator* video = nullptr;
  std::shared_ptr<Texture> tex = Texture::Load("Cutscenes/video_drop_0");

  std::vector<SpritePtr> Frames(int n, const std::string& name) {
    std::vector<SpritePtr> out;
    // The names run a0, a1 and so on, which is how Shown tells the tests which frame is up.
    for (int i = 0; i < n; ++i)
      out.push_back(Sprite::Create(tex, IntRect{i, 0, 4, 4}, {0.5f, 0.5f}, 100, name + std::to_string(i)));
    return out;
  }
  // Builds the video object with its clips set before the first frame. The step at the end starts
  // playback, so a test that wants to count time from zero has to rewind it.
  void Make(std::vector<ZorvVideoClipData> clips, bool mast = false) {
    app.BuildScene([&](Scene&) {
      SceneObject::Create("Settings")->AddComponent<Option>();
      SceneObject* o = SceneObject::Create("Video");
      o->AddComponent<SpriteRenderer>();
      video = o->AddComponent<ZorvVideoAnimator>();
      video->_clips = std::move(clips);
      if (mast) video->_zorvMast = Frames(2, "mast");
    });
    app.Step();
  }
  std::string Shown() const { return video->Sprite()->GetSprite() ? video->Sprite()->GetSprite()->Name() : ""; }
};

TEST_F(VideoFixture, ClipsFollowEachOtherAndSharedSoundCarriesOn) {
  auto sound = AudioClip::Generated("shared", 6.f);
  ZorvVideoClipData a;
  a._sprites = Frames(4, "a");
  // Four frames at 2 per second last 2 s.
  a._speed = 2;
  a._clip = sound;
  ZorvVideoClipData noise;
  noise._sprites = Frames(2, "noise");
  noise._speed = 10;
  // The noise clip holds the same sound object as the clip before it, so the sound can run on
  // through the cut.
  noise._clip = sound;
  ZorvVideoClipData empty;  // no frames: passed over
  ZorvVideoClipData b;
  b._sprites = Frames(3, "b");
  b._speed = 6;
  // The three frames alone would last 3 / 6 = 0.5 s. The clip time of 1 s makes them repeat until
  // it has passed.
  b._clipTime = 1;
  Make({a, noise, empty, b}, true);
  // Drive the animator by hand in steps of 0.05 s.
  auto run = [&](float seconds) {
    // The small margin absorbs float error in the sum of the 0.05 s steps, which could otherwise
    // add one step too many.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) video->Step(0.05f);
  };
  // Make has already run a frame, so the index, the current clip and the active flag are put back
  // to have the first clip start anew.
  video->index = 0;
  video->CurrentClip = nullptr;
  video->isActive = true;
  run(0.05f);
  EXPECT_EQ(Shown(), "a0");
  ASSERT_TRUE(video->ZorvMastSP());
  EXPECT_TRUE(video->ZorvMastSP()->Object()->ActiveSelf());
  run(0.5f);
  // 0.55 s have now passed, just over the half second for which a frame stays at 2 per second.
  EXPECT_EQ(Shown(), "a1");
  run(1.5f);  // the fourth frame's half second ends the clip at about 2 s
  EXPECT_EQ(video->index, 1);
  EXPECT_TRUE(video->CurrentClip->IsNoise());
  EXPECT_FALSE(video->ZorvMastSP()->Object()->ActiveSelf()) << "noise hides the watermark";
  run(0.3f);  // two noise frames at 10 per second, then the empty clip is skipped
  // The index goes from 1 to 3: the clip without frames is stepped over in the same run and never
  // holds the screen.
  EXPECT_EQ(video->index, 3);
  EXPECT_TRUE(video->ZorvMastSP()->Object()->ActiveSelf());
  // A timed clip cycles its frames and ends at the first step after its time.
  run(1.2f);
  // The timed clip is the last one, so its end after 1 s stops the video and does not return to
  // the first clip.
  EXPECT_FALSE(video->isActive);
}

TEST_F(VideoFixture, TheSameSoundIsNotRestartedByTheNextClip) {
  auto sound = AudioClip::Generated("shared", 6.f);
  ZorvVideoClipData a;
  a._sprites = Frames(2, "a");
  a._speed = 4;
  a._clip = sound;
  // The copy shares the sound pointer, and that identity is what lets the second clip leave the
  // sound alone.
  ZorvVideoClipData b = a;
  Make({a, b});
  // A precondition: with sound turned off the source would not play, and the checks below would
  // say nothing about restarting.
  ASSERT_TRUE(SoundPlayer::SoundOn());
  AudioSource* source = video->GetAudioSource();
  ASSERT_TRUE(source && source->IsPlaying());
  // Two frames at 4 per second: the second clip starts after half a second.
  app.StepSeconds(0.7f);
  EXPECT_EQ(video->index, 1);
  EXPECT_TRUE(source->IsPlaying());
  // A restart at 0.5 s would leave the position near 0.2 s; carrying on puts it near 0.7 s, so 0.6
  // separates the two.
  EXPECT_GT(source->Time(), 0.6f) << "the second clip did not restart the shared sound";
  // Skip during the last clip ends the video and leaves its sound playing.
  video->Skip();
  EXPECT_FALSE(video->isActive);
  EXPECT_TRUE(source->IsPlaying());
}

// Scene hooks -------------------------------------------------------------------------------------

template <class Scene>
struct SceneUnderTest {
  Scene* scene = nullptr;
  std::vector<ZorvHeadCutscene*> heads;
};

// Builds a small scene with two audio sources and three heads numbered 0 to 2. The scene component
// under test is added last, when the sources and heads it works with are already there.
template <class Scene>
SceneUnderTest<Scene> BuildScene(HeadlessApp& app) {
  SceneUnderTest<Scene> out;
  // The namespace is needed here because the template parameter, also called Scene, hides the
  // platform's type.
  app.BuildScene([&](platform::Scene&) {
    SceneObject* root = SceneObject::Create("Cutscene");
    root->AddComponent<AudioSource>();
    root->AddComponent<AudioSource>();
    for (int id = 0; id < 3; ++id) {
      SceneObject* h = SceneObject::Create("Head" + std::to_string(id), root);
      h->AddComponent<SpriteRenderer>();
      SceneObject::Create("Mouth", h)->AddComponent<SpriteRenderer>();
      auto* head = h->AddComponent<ZorvHeadCutscene>();
      head->_iD = id;
      out.heads.push_back(head);
    }
    out.scene = root->AddComponent<Scene>();
  });
  return out;
}

TEST(SceneHooks, EachSceneAddressesItsOwnHeadAndHidesItsChildren) {
  using S = ZorvHeadCutscene::ZorvHeadState;
  // Takes a built scene and the number of the one head that should react. SetZorvHeadStat is given
  // no head, so the choice lies in the scene class: 0 for ZorvCutscene_2, 1 for ZorvCutscene_1,
  // and 2 for both ZorvCutscene_4 and ZorvCutscene.
  auto check = [](auto built, int expected) {
    for (ZorvHeadCutscene* h : built.heads) EXPECT_FALSE(h->Object()->ActiveSelf()) << "the animation shows them";
    built.scene->SetZorvHeadStat(S::TalkAngry);
    for (int id = 0; id < 3; ++id)
      EXPECT_EQ(built.heads[id]->State() == S::TalkAngry, id == expected) << "head " << id;
  };
  {
    // The app is declared in its own block and before the scene, so it outlives the check on the
    // objects built in it.
    HeadlessApp app;
    check(BuildScene<ZorvCutscene_2>(app), 0);
  }
  {
    HeadlessApp app;
    check(BuildScene<ZorvCutscene_1>(app), 1);
  }
  {
    HeadlessApp app;
    check(BuildScene<ZorvCutscene_4>(app), 2);
  }
  {
    HeadlessApp app;
    check(BuildScene<ZorvCutscene>(app), 2);
  }
}

TEST(SceneHooks, OnlyTheFirstMusicFadesInAndTheFourthKeepsItsVolume) {
  HeadlessApp app;
  auto built = BuildScene<ZorvCutscene>(app);
  ZorvCutscene* scene = built.scene;
  // Clips are found by field name. Filling the two entries by hand lets the test see which one
  // PlayMusic picks for a number: 3 takes _musicChor and 1 takes _musicSlow.
  scene->Clips["_musicChor"] = AudioClip::Generated("chor", 2);
  scene->Clips["_musicSlow"] = AudioClip::Generated("slow", 2);
  scene->PlayMusic(3);
  EXPECT_EQ(scene->_musicSource->clip, scene->Clips["_musicChor"]);
  scene->StepMusic(2.5f);
  // The fade takes 5 s, so 2.5 s gives half the volume. The next step brings the timer to 5.5 s,
  // where the volume must stop at 1.
  EXPECT_NEAR(scene->_musicSource->volume, 0.5f, 1e-5);
  scene->StepMusic(3);
  EXPECT_FLOAT_EQ(scene->_musicSource->volume, 1);
  scene->PlayMusic(1);
  scene->StepMusic(0.1f);
  EXPECT_EQ(scene->_musicSource->clip, scene->Clips["_musicSlow"]);
  // The timer still stands past the end of the fade, so the second piece starts at full volume.
  EXPECT_FLOAT_EQ(scene->_musicSource->volume, 1) << "the timer is not reset";

  HeadlessApp other;
  auto fourth = BuildScene<ZorvCutscene_4>(other);
  fourth.scene->Clips["_music_0"] = AudioClip::Generated("m", 2);
  fourth.scene->PlayMusic(0);
  fourth.scene->SetVolume(0.2f);
  // The fourth scene plays at 0.5, and the 0.2 passed to SetVolume has no effect there.
  EXPECT_FLOAT_EQ(fourth.scene->_musicSource->volume, 0.5f);
}

TEST(SceneHooks, TheSeventhSetsTheHeadOfItsBodysFormAngryAfterItsFirstFrame) {
  using S = ZorvHeadCutscene::ZorvHeadState;
  // Form_2 should make head 2 angry. For Null the expected number is -1, which matches no head, so
  // all three must stay as they were.
  for (auto [form, angry] : {std::pair{ZorvBodyCutscene::ZorvForm::Form_2, 2}, std::pair{ZorvBodyCutscene::ZorvForm::Null, -1}}) {
    HeadlessApp app;
    std::vector<ZorvHeadCutscene*> heads;
    app.BuildScene([&](platform::Scene&) {
      SceneObject::Create("Updater")->AddComponent<Updater>();
      SceneObject* root = SceneObject::Create("Cutscene");
      SceneObject* body = SceneObject::Create("Body", root);
      // The form is set before the scene component is added further down, as the scene reads it to
      // choose the head.
      body->AddComponent<ZorvBodyCutscene>()->_form = form;
      for (int id = 0; id < 3; ++id) {
        SceneObject* h = SceneObject::Create("Head" + std::to_string(id), body);
        h->AddComponent<SpriteRenderer>();
        SceneObject::Create("Mouth", h)->AddComponent<SpriteRenderer>();
        heads.push_back(h->AddComponent<ZorvHeadCutscene>());
        heads.back()->_iD = id;
      }
      root->AddComponent<ZorvCutscene_7>();
    });
    app.Step(2);
    for (int id = 0; id < 3; ++id) EXPECT_EQ(heads[id]->State() == S::TalkAngry, id == angry) << id;
    // The object was created as "Body". The lower-case name shows that it is renamed during
    // start-up, so a lookup by the old name would no longer find it.
    EXPECT_EQ(heads[0]->Object()->Parent()->Name(), "body");
  }
}

TEST(SceneHooks, SayNoShakesThePlayersHeadRightAtTheEndOfTheFrameThenLeftATenthLater) {
  HeadlessApp app;
  ZorvCutscene* scene = nullptr;
  Animator* head = nullptr;
  app.BuildScene([&](platform::Scene&) {
    SceneObject::Create("Updater")->AddComponent<Updater>();
    SceneObject* root = SceneObject::Create("Cutscene");
    root->AddComponent<AudioSource>();
    root->AddComponent<AudioSource>();
    SceneObject* player = SceneObject::Create("Player", root);
    // The head that shakes is not one of the ZorvHeadCutscene heads: it is a separate object with
    // its own animator, handed to the scene through _playerHead.
    head = player->AddComponent<Animator>();
    head->SetController("ZorvHead");
    scene = root->AddComponent<ZorvCutscene>();
    scene->_playerHead = player;
  });
  app.Step();
  scene->SayNo();
  // SayNo only schedules the movement. Code that reads the flag straight after the call still sees
  // the old value; it changes during the next step.
  EXPECT_FALSE(head->GetBool("PunchRight"));
  app.Step();
  EXPECT_TRUE(head->GetBool("PunchRight"));
  EXPECT_FALSE(head->GetBool("PunchLeft"));
  // 0.12 s lets the tenth of a second pass with a little to spare.
  app.StepSeconds(0.12f);
  EXPECT_TRUE(head->GetBool("PunchLeft"));
}

// Interface and dialog ----------------------------------------------------------------------------

struct InterfaceFixture : ::testing::Test {
  // Frames of 0.01 s are shorter than the dialog's pause of 0.02 s, so the typing test can tell
  // one group of characters from the next.
  HeadlessApp app{{.dt = 0.01f}};
  UI_Cutscene* ui = nullptr;
  ZorvDialog* dialog = nullptr;
  Label* line = nullptr;

  void SetUp() override {
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
  }
  void TearDown() override { ZorvGameManager::GameData = nullptr; }
  void Make(bool withDialog) {
    app.BuildScene([&](Scene&) {
      SceneObject::Create("Updater")->AddComponent<Updater>();
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      SceneObject* root = SceneObject::Create("UI", canvas->Object());
      if (withDialog) {
        SceneObject* box = SceneObject::Create("Dialog", root);
        // The label is made before the dialog component, so it is already a child of the box when
        // the dialog starts.
        line = DefaultControls::CreateLabel(box, "Line", "");
        dialog = box->AddComponent<ZorvDialog>();
      }
      Button* skip = DefaultControls::CreateButton(root, "Skip", "skip");
      ui = root->AddComponent<UI_Cutscene>();
      ui->_skipButton = skip;
      ui->hasSkip = true;
    });
    // The link is set by hand once both exist. Through it a skip on the interface reaches the
    // dialog first.
    if (dialog) dialog->Ui = ui;
  }
  // The router was asked to leave: with no manager it only marks the road as waiting.
  static bool Left() { return std::exchange(MiniGameManager::RouteWhenReady, false); }
};

TEST_F(InterfaceFixture, SkipWaitsTwoSecondsThenLeavesAndEscapeActsTheSame) {
  Make(false);
  // The flag is static and may still be set by an earlier test, which would make the first check
  // see a leave that never happened here.
  MiniGameManager::RouteWhenReady = false;
  EXPECT_FALSE(ui->_skipButton->Object()->ActiveSelf());
  // 1.9 s is short of the 2 s gate, so the skip is ignored; the 0.2 s added below brings the timer
  // to 2.1 s, and the button appears.
  ui->Step(1.9f, false);
  ui->Skip();
  EXPECT_FALSE(Left()) << "no skip in the first 2 s";
  ui->Step(0.2f, false);
  EXPECT_TRUE(ui->_skipButton->Object()->ActiveSelf());
  ui->Step(0.01f, true);
  EXPECT_TRUE(Left());
  // Without the self-showing button, the key still leaves at once.
  ui->hasSkip = false;
  // Sets the timer back to the start, which shows that without the button the key is not held back
  // by the delay.
  ui->skipTimer = 0;
  ui->Step(0.01f, true);
  EXPECT_TRUE(Left());
}

TEST_F(InterfaceFixture, TheDialogTypesThreeCharactersPerPauseAndSkipEntriesEndASegment) {
  Make(true);
  app.Step();
  int fired = 0;
  ui->OnSkipEvent().Add(ui, [&] { ++fired; });
  // "SKIP" is a marker and is not typed: reaching it ends the segment, and the entries after it
  // wait for a later skip.
  dialog->Dialog = {"0123456789", "second", "SKIP", "last"};
  dialog->ShowDialog();
  // Record when the typed text grows: groups of three, 0.02 s apart, then the rest.
  std::vector<std::pair<float, size_t>> changes;
  size_t last = 0;
  for (int frame = 0; frame < 20; ++frame) {
    // The length is compared before the frame is stepped, so growth is recorded at the start of
    // the following pass. The assignment inside the call stores the new length for the next
    // comparison.
    if (line->Text().size() != last) changes.emplace_back(frame * 0.01f, last = line->Text().size());
    app.Step();
  }
  // Ten characters in groups of three make the lengths 3, 6, 9 and 10, so the text grows four
  // times.
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].second, 3u);
  EXPECT_EQ(changes[1].second, 6u);
  EXPECT_EQ(changes[2].second, 9u);
  EXPECT_EQ(changes[3].second, 10u);
  for (size_t i = 1; i < changes.size(); ++i) {
    EXPECT_GE(changes[i].first - changes[i - 1].first, 0.02f - 1e-4f);
    // A pause of 0.02 s can end one frame late, which allows up to 0.03 s between two groups.
    EXPECT_LE(changes[i].first - changes[i - 1].first, 0.03f + 1e-4f);
  }
  EXPECT_EQ(line->Text(), "0123456789");
  // One less than the four times the text grew.
  EXPECT_EQ(dialog->Clicks(), 3);
  // A skip types the next line instead of leaving; at "SKIP" the segment ends.
  MiniGameManager::RouteWhenReady = false;
  ui->Skip();
  EXPECT_FALSE(Left());
  // This skip reaches the marker: the event fires once, the button is hidden again and the line is
  // cleared to a single space, not to an empty text.
  ui->Skip();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(ui->_skipButton->Object()->ActiveSelf());
  EXPECT_EQ(line->Text(), " ");
  // Moves on from the marker to "last", so the dialog still takes this skip and the screen stays.
  ui->Skip();
  ui->Skip();  // past the last line: the skip leaves
  EXPECT_TRUE(Left());
  EXPECT_EQ(line->Text(), " ");
}

TEST_F(InterfaceFixture, CaptionsShowForTheirTimeAndAnEmptyTextChangesNothing) {
  Make(false);
  ui->_cc = DefaultControls::CreateLabel(ui->Object(), "CC", "");
  ui->ShowCC("Hello", 1);
  EXPECT_TRUE(ui->_cc->Object()->ActiveSelf());
  // The empty text must leave the running time alone as well as the words. Had the 5 s been taken
  // over, the caption would still be showing after the 1.01 s step below.
  ui->ShowCC("", 5);
  EXPECT_EQ(ui->_cc->Text(), "Hello");
  ui->Step(1.01f, false);
  EXPECT_FALSE(ui->_cc->Object()->ActiveSelf());
}

// Credits -----------------------------------------------------------------------------------------

TEST(Credits, TheStoredMusicVolumeIsLeftAsThePlayerSetIt) {
  HeadlessApp app;
  Option* option = nullptr;
  CreditsMiniGame* credits = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* settings = SceneObject::Create("Settings");
    option = settings->AddComponent<Option>();
    settings->AddComponent<GameStringPool>();
    SceneObject::Create("Sound")->AddComponent<SoundPlayer>();
    SceneObject::Create("Updater")->AddComponent<Updater>();
    credits = SceneObject::Create("Credits")->AddComponent<CreditsMiniGame>();
    credits->_type = M::Cutscene_Credits;
    credits->HasTutorial = true;  // started by hand below
  });
  option->SetMusicVolume(0.5f);
  app.Step();
  AudioSource* music = SoundPlayer::GetMusicAudioSource();
  ASSERT_TRUE(music);
  // Gives the source the same level as the stored setting, so the lower value found after the
  // start can only come from the credits.
  music->SetVolume(0.5f);
  // Ducking has to act on the audio source alone. If it went through the option, the player's
  // setting would be overwritten with the lowered value.
  credits->OnGameStart();
  EXPECT_FLOAT_EQ(option->MusicVolume(), 0.5f);
  EXPECT_LE(music->volume, CreditsMiniGame::DuckedMusicVolume + 1e-6f);
  SceneObject::Destroy(credits->Object());
  // Lets the frame after the destroy run, so whatever the credits do on leaving has happened
  // before the setting is checked again.
  app.Step();
  EXPECT_FLOAT_EQ(option->MusicVolume(), 0.5f);
}

TEST(Credits, TheTextRisesToItsFinishAndTheReturnButtonWaitsTwelveSeconds) {
  HeadlessApp app;
  CreditsUI* ui = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject::Create("Updater")->AddComponent<Updater>();
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    SceneObject* root = SceneObject::Create("UI", canvas->Object());
    SceneObject* rect = SceneObject::Create("Rect", root);
    ui = root->AddComponent<CreditsUI>();
    ui->_rect = rect;
    ui->_speed = 100;
    // From -2000 to 1000 is 3000 units, which takes 30 s at a speed of 100.
    ui->_startFinish = {-2000, 1000};
    ui->_returnButton = DefaultControls::CreateButton(root, "Return", "back");
  });
  EXPECT_EQ(ui->_rect->LocalPosition().y, -2000);
  // 29.9 s bring the text to about 990, just short of the end. The step of 0.2 s would carry it to
  // 1010, so the exact 1000 checked below shows that it is held at the finish.
  for (int i = 0; i < 299; ++i) ui->Step(0.1f);
  EXPECT_TRUE(ui->isMoving);
  ui->Step(0.2f);
  EXPECT_FALSE(ui->isMoving);
  EXPECT_EQ(ui->_rect->LocalPosition().y, 1000);
  // The steps made by hand add up to about 30 s, yet the button is still hidden: its 12 s run on
  // the app's own time, which has not moved until the next line.
  EXPECT_FALSE(ui->_returnButton->Object()->ActiveSelf());
  app.StepSeconds(12.1f);
  EXPECT_TRUE(ui->_returnButton->Object()->ActiveSelf());
}

// The road ----------------------------------------------------------------------------------------

class StoryRoad : public ::testing::Test {
 protected:
  // Coarse frames keep the long scenes quick; the hooks fire by time all the same.
  HeadlessApp app{{.width = 1920, .height = 1080, .dt = 0.05f}};
  Option* option = nullptr;

  void SetUp() override {
    Templates::Clear();
    RegisterCutsceneScreens();
    RegisterStandInScreens();
    CutsceneManager::StopOnDemand();
    ZorvGameManager::GameStarted = false;
    ZorvGameManager::LastMiniGame = MiniGameType::Null;
    // Without a dimmer the router changes screens with no fade. This and the other statics reset
    // here would otherwise carry over from the test before.
    MiniGameManager::SetDimmer(nullptr, nullptr);
    MiniGameManager::RouteWhenReady = false;
    MiniGameManager::EndScreen.Clear();
    MiniGameTapScreen::CreateTutorial.Clear();
    MiniGameScreenHooks::Get() = {};
    // The run has to exist before the scene is built, since the manager and the screens work on it
    // from their first frame.
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
    app.BuildScene([&](Scene&) {
      SceneObject* cam = SceneObject::Create("Main Camera");
      cam->SetLocalPosition({0, 0, -10});
      cam->AddComponent<Camera>();
      SceneObject* settings = SceneObject::Create("Settings");
      option = settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SceneObject::Create("Updater")->AddComponent<Updater>();
      Canvas* canvas = DefaultControls::CreateCanvas("MainCanvas");
      auto* tap = DefaultControls::CreatePanel(canvas->Object(), "TapScreen", {0, 0, 0, 0})->Object()->AddComponent<MiniGameTapScreen>();
      tap->_miniGameManager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
    });
    app.Step(2);
  }
  void TearDown() override {
    CutsceneManager::StopOnDemand();
    ZorvGameManager::GameData = nullptr;
  }
  static M Current() {
    // No screen on display reads as Null, so the tests can compare types without a null check.
    MiniGame* m = MiniGameManager::MiniGame();
    return m ? m->Type() : M::Null;
  }
  // Plays the current screen to its own end (at most `seconds`); true when it moved on.
  bool PlayThrough(float seconds) {
    const M start = Current();
    MiniGame* screen = MiniGameManager::MiniGame();
    // Compares the screen object as well as its type, so a change to another screen of the same
    // type counts too. The limit is in frames: at 0.05 s each, 20 make a second.
    return app.StepUntil([&] { return Current() != start || MiniGameManager::MiniGame() != screen; },
                         static_cast<int>(seconds * 20));
  }
  // Leaves by the Escape key once the skip delay has passed.
  void EscapeAfterDelay() {
    // Just past the 2 s during which a skip is refused.
    app.StepSeconds(2.1f);
    app.Key(KeyCode::Escape);
    app.Step(2);
  }
};

TEST_F(StoryRoad, ANewRunPlaysThePreIntroAndTheIntroThenTheTitle) {
  auto& run = *ZorvGameManager::GameData;
  run.Cutscenes = std::vector<M>{};
  // The order of these two calls is the order of play: the single screen of the pre-intro, then
  // the three of the intro.
  ZorvGameManager::AddCutsceneType(C::Pre_Intro);
  ZorvGameManager::AddCutsceneType(C::Intro);
  ZorvGameManager::GoToNextMiniGame();
  app.Step();
  EXPECT_EQ(Current(), M::Cutscene_13_Bulkhart);
  ASSERT_TRUE(PlayThrough(8));
  EXPECT_EQ(Current(), M::Cutscene_5_TextRoles);
  ASSERT_TRUE(PlayThrough(26)) << "the poem leaves after 25 s";
  EXPECT_EQ(Current(), M::Cutscene_0_Intro);
  // Skipping is refused for 2 s, then the Escape key leaves.
  app.Key(KeyCode::Escape);
  // Barely any time has passed on this screen, so the key must have no effect.
  app.Step();
  EXPECT_EQ(Current(), M::Cutscene_0_Intro);
  EscapeAfterDelay();
  EXPECT_EQ(Current(), M::Cutscene_Hot_Lady);
  ASSERT_TRUE(PlayThrough(25)) << "the dialog's two segments carry the scene to its end";
  // With the queue used up and no game started, the road ends at the tap screen.
  EXPECT_EQ(Current(), M::TapScreen);
  EXPECT_TRUE(run.Cutscenes->empty());
}

TEST_F(StoryRoad, FightMomentsPlayAndTheLastBossDeathEndsInTheCredits) {
  auto& run = *ZorvGameManager::GameData;
  ZorvGameManager::GameStarted = true;
  run.Cutscenes = std::vector<M>{};
  for (C moment : {C::First_Battle, C::Boss_0, C::Boss_1, C::Boss_2}) {
    ZorvGameManager::AddCutsceneType(moment);
    ZorvGameManager::GoToNextMiniGame();
    app.Step();
    // These four moments have one screen apiece, so the first entry is the whole moment.
    const M screen = CutsceneManager::GetCutscenes(moment).front();
    EXPECT_EQ(Current(), screen);
    // What follows the screen is not checked, as the queue is empty and the router chooses by
    // itself.
    EXPECT_TRUE(PlayThrough(12)) << EnumToString(screen) << " ends by itself";
  }
  ZorvGameManager::AddCutsceneType(C::Boss_2_Death);
  ZorvGameManager::GoToNextMiniGame();
  app.Step();
  EXPECT_EQ(Current(), M::Cutscene_9_Drop_2);
  ASSERT_TRUE(PlayThrough(8));
  EXPECT_EQ(Current(), M::Cutscene_12_Final);
  ASSERT_TRUE(PlayThrough(8));
  EXPECT_EQ(Current(), M::Cutscene_Credits);
  // Longer than the 12 s after which the return button shows, so the credits stay even when
  // leaving by hand has become possible.
  app.StepSeconds(15);
  EXPECT_EQ(Current(), M::Cutscene_Credits) << "the credits never call the router";
}

TEST_F(StoryRoad, TheGalleryReplaysAWatchedMomentAndComesBack) {
  auto& run = *ZorvGameManager::GameData;
  ZorvGameManager::GameStarted = true;
  run.Cutscenes = std::vector<M>{};
  run.WatchedCutscenes = std::vector<C>{C::First_Battle};
  ZorvGameManager::GoToCutsceneScreen();
  app.Step(2);
  ASSERT_EQ(Current(), M::CutsceneScreen);
  auto* ui = dynamic_cast<ZorvCutsceenScreenUI*>(MiniGameManager::MiniGameUI());
  ASSERT_TRUE(ui);
  // One slot for each of the nine moments that have screens; Null and LastIndex get none.
  ASSERT_EQ(ui->Slots().size(), 9u);
  EXPECT_TRUE(ui->Slots()[0]->isLocked);
  ui->Slots()[0]->OnPressed();  // a locked entry only plays the error sound
  app.Step();
  EXPECT_EQ(Current(), M::CutsceneScreen);
  // Slot 2 belongs to First_Battle, the one moment listed as watched above, and so it is open
  // while slot 0 is locked.
  ASSERT_FALSE(ui->Slots()[2]->isLocked);
  ui->Slots()[2]->OnPressed();
  app.Step();
  EXPECT_EQ(Current(), M::Cutscene_First_Battle);
  EXPECT_TRUE(CutsceneManager::IsWatchingOnDemand());
  ASSERT_TRUE(PlayThrough(8));
  // The end of a replay leads back to the gallery and not on into the run, and it leaves the run's
  // queue as empty as it was.
  EXPECT_EQ(Current(), M::CutsceneScreen);
  EXPECT_FALSE(CutsceneManager::IsWatchingOnDemand());
  EXPECT_TRUE(run.Cutscenes->empty());
}

// A dimmer that covers when the test says so, so a screen can be caught in its fade out.
class HeldDimmer : public IScreenDimmer, public Lifetimed {
 public:
  // Holds the router's callback until the test calls Cover. While it is set the dimmer reports
  // itself busy, which is the state a second skip has to respect.
  std::function<void()> pending;
  bool IsAvailable() const override { return !pending; }
  void Dim(std::function<void()> h) override { pending = std::move(h); }
  void DimWhite(std::function<void()> h) override { pending = std::move(h); }
  void Transition(std::function<void()> h, const std::string&) override { pending = std::move(h); }
  // The callback is taken out before it is called, so one that starts another fade can store its
  // own without having it wiped afterwards.
  void Cover() { std::exchange(pending, nullptr)(); }
};

TEST_F(StoryRoad, ASkipDuringTheFadeOutDoesNotJumpOverTheNextScreen) {
  HeldDimmer dimmer;
  MiniGameManager::SetDimmer(&dimmer, &dimmer);
  ZorvGameManager::GameStarted = true;
  // The assignment returns the optional, so this is a reference to the run's own vector. It
  // follows the queue as the router removes screens and holds as long as GameData is not replaced.
  auto& queue = *(ZorvGameManager::GameData->Cutscenes = std::vector<M>{M::Cutscene_0_Intro, M::Cutscene_First_Battle,
                                                                         M::Cutscene_2_Ration});
  ZorvGameManager::GoToNextMiniGame();
  // Even the first screen waits behind the dimmer, so nothing is on display until the held
  // callback runs.
  dimmer.Cover();
  app.Step();
  ASSERT_EQ(Current(), M::Cutscene_0_Intro);
  app.StepSeconds(2.1f);
  auto* ui = dynamic_cast<UI_Cutscene*>(MiniGameManager::MiniGameUI());
  ASSERT_TRUE(ui);
  ui->Skip();
  // The fade has begun but the old screen is still up, so the second skip below reaches the same
  // interface again.
  ASSERT_TRUE(dimmer.pending);
  ui->Skip();  // still on screen while the dimmer covers it
  dimmer.Cover();
  app.Step();
  EXPECT_EQ(Current(), M::Cutscene_First_Battle);
  // One screen was taken for the two skips. If both had counted, First_Battle would have been
  // passed over and Ration would be gone from the queue.
  EXPECT_EQ(queue, (std::vector<M>{M::Cutscene_2_Ration}));
  // The dimmer is a local object, so the manager must let go of it before the test returns.
  MiniGameManager::SetDimmer(nullptr, nullptr);
}

// Pictures for a person to look at: a talking head mid-line and the credits, in every language.
TEST_F(StoryRoad, ScreenshotsOfATalkingHeadAndTheCredits) {
  const std::string dir = platform::testing::OutputDir();
  ZorvGameManager::GameStarted = true;
  for (auto [language, name] : {std::pair{LanguageType::English, "en"}, std::pair{LanguageType::Portuguese, "pt"},
                                std::pair{LanguageType::Russian, "ru"}, std::pair{LanguageType::Spanish, "es"}}) {
    // The language is set before the screens open, so their texts are looked up in it from the
    // start.
    option->SetLanguage(language);
    ZorvGameManager::GameData->Cutscenes = std::vector<M>{M::Cutscene_0_Intro};
    ZorvGameManager::GoToNextMiniGame();
    app.StepSeconds(4.2f);  // the king is speaking his first line
    EXPECT_TRUE(app.Screenshot(dir + "/zorv-cutscene-head-" + name + ".png"));
    // Goes straight to the screen without using the queue, so the king's scene does not have to
    // play out first.
    MiniGameManager::GoToMiniGame(M::Cutscene_Hot_Lady, false);
    app.StepSeconds(3.2f);  // the guide's first dialog line is typed
    EXPECT_TRUE(app.Screenshot(dir + "/zorv-cutscene-dialog-" + name + ".png"));
    MiniGameManager::GoToMiniGame(M::Cutscene_Credits, false);
    app.Step();
    // Moves the scrolling text on by 24 s in one call, where running the app that long would take
    // hundreds of frames. The test itself checks that the picture was written, not what it shows.
    if (auto* credits = dynamic_cast<CreditsUI*>(MiniGameManager::MiniGameUI())) credits->Step(24);
    EXPECT_TRUE(app.Screenshot(dir + "/zorv-credits-" + name + ".png"));
  }
}

}  // namespace
