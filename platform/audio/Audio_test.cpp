#include "platform/audio/Audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Time::Reset();
    app = std::make_unique<Application>(AppOptions{.headless = true, .width = 32, .height = 32, .fixedDt = 0.1f});
    app->Start();
    InstallAudio(*app);
  }
  void TearDown() override { World::Get().Reset(); }
  std::unique_ptr<Application> app;
};

TEST_F(AudioTest, MissingClipIsADeterministicGeneratedTone) {
  auto a = AudioClip::Load("Audio/Sounds/NoSuchSound");
  auto b = AudioClip::Generated("Audio/Sounds/NoSuchSound");
  EXPECT_TRUE(a->IsGenerated());
  EXPECT_EQ(a->Name(), "NoSuchSound");
  EXPECT_FLOAT_EQ(a->Length(), 0.25f);
  EXPECT_EQ(a->Samples(), b->Samples());
  EXPECT_NE(a->Samples(), AudioClip::Generated("Other")->Samples());
}

TEST_F(AudioTest, LoopingSourceTimeWrapsAndAOneShotOverlaps) {
  auto* src = SceneObject::Create("music")->AddComponent<AudioSource>();
  src->clip = AudioClip::Generated("Loop", 1.0f);
  src->loop = true;
  src->pitch = 1;
  src->Play();
  for (int i = 0; i < 13; ++i) app->Step();  // 1.3 s of real time
  EXPECT_TRUE(src->IsPlaying());
  EXPECT_NEAR(src->Time(), 0.3f, 1e-3);
  src->PlayOneShot(AudioClip::Generated("Punch"), 0.5f);
  EXPECT_TRUE(src->IsPlaying());
  ASSERT_EQ(Audio::Played().size(), 2u);
  EXPECT_TRUE(Audio::Played()[1].oneShot);
  EXPECT_FLOAT_EQ(Audio::Played()[1].volume, 0.5f);
  src->loop = false;
  for (int i = 0; i < 10; ++i) app->Step();
  EXPECT_FALSE(src->IsPlaying());
}

TEST_F(AudioTest, TimeScaleDoesNotSlowSoundAndDisabledListenerSilences) {
  Time::SetTimeScale(0);
  auto* src = SceneObject::Create("s")->AddComponent<AudioSource>();
  src->clip = AudioClip::Generated("Tick", 1.0f);
  src->pitch = 2;
  src->Play();
  app->Step();
  app->Step();
  EXPECT_NEAR(src->Time(), 0.4f, 1e-3);  // two frames of 0.1 s at pitch 2
  SceneObject* ear = SceneObject::Create("ear");
  ear->AddComponent<AudioListener>();
  EXPECT_TRUE(AudioListener::Heard());
  ear->SetActive(false);
  EXPECT_FALSE(AudioListener::Heard());
}

// A file is decoded when it is first needed: a headless play only keeps the bookkeeping, and the
// length or the samples decode it.
TEST_F(AudioTest, AFileIsDecodedWhenFirstReadNotWhenLoaded) {
  auto clip = AudioClip::Load("Audio/Sounds/anvil");
  EXPECT_FALSE(clip->IsDecoded());
  EXPECT_EQ(clip->Name(), "anvil");
  auto* src = SceneObject::Create("s")->AddComponent<AudioSource>();
  src->PlayOneShot(clip);
  ASSERT_EQ(Audio::Played().size(), 1u);
  EXPECT_EQ(Audio::Played()[0].clip, "anvil");
  EXPECT_FALSE(clip->IsDecoded());
  EXPECT_GT(clip->Length(), 0.f);
  EXPECT_TRUE(clip->IsDecoded());
  EXPECT_FALSE(clip->IsGenerated());
  EXPECT_NEAR(static_cast<float>(clip->Samples().size() / 2) / 48000.f, clip->Length(), 1e-6f);
  EXPECT_EQ(AudioClip::Load("Audio/Sounds/anvil"), clip);
}

TEST_F(AudioTest, ADamagedFileBecomesAToneWhenDecoded) {
  const char* out = std::getenv("ZORV_TEST_OUTPUT");
  const std::string root = std::string(out && *out ? out : ".") + "/audio-resources-" + std::to_string(getpid());
  std::filesystem::create_directories(root + "/Audio");
  std::ofstream(root + "/Audio/broken.wav") << "RIFF, but nothing after";
  Resources::SetRoot(root);
  LogCapture log;
  auto clip = AudioClip::Load("Audio/broken");
  EXPECT_FALSE(log.Contains("unreadable")) << "not read yet";
  EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
  EXPECT_TRUE(clip->IsGenerated());
  EXPECT_EQ(clip->Samples(), AudioClip::Generated("Audio/broken")->Samples());
  EXPECT_TRUE(log.Contains("sound unreadable"));
  Resources::SetRoot("");
  std::filesystem::remove_all(root);
}

// With a mixer (a window; SDL's dummy audio driver in tests), the first play decodes the clip and
// the mixer plays it at once.
TEST(AudioOutput, AOneShotIsDecodedAndPlayedOnItsFirstPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed
  World::Get().Reset();
  Time::Reset();
  auto app = std::make_unique<Application>(AppOptions{.headless = false, .width = 32, .height = 32, .fixedDt = 0.1f});
  if (!app->Start() || app->IsHeadless()) GTEST_SKIP() << "no window here";
  InstallAudio(*app);
  if (!Audio::HasOutput()) GTEST_SKIP() << "no audio output here";
  auto clip = AudioClip::Load("Audio/Sounds/anvil");
  EXPECT_FALSE(clip->IsDecoded());
  auto* src = SceneObject::Create("s")->AddComponent<AudioSource>();
  src->PlayOneShot(clip);
  EXPECT_TRUE(clip->IsDecoded());
  EXPECT_EQ(Mix_Playing(-1), 1);
  Audio::Shutdown();
  World::Get().Reset();
}

// Decoded files share a budget: the one played longest ago gives its samples back, keeps its
// length, and decodes to the same samples when played again.
TEST_F(AudioTest, PastTheBudgetTheSoundPlayedLongestAgoGivesBackItsSamples) {
  const size_t before = AudioClip::DecodedBudget();
  auto anvil = AudioClip::Load("Audio/Sounds/anvil");
  auto arrow = AudioClip::Load("Audio/Sounds/arrow");
  auto armor = AudioClip::Load("Audio/Sounds/armor_break");
  const std::vector<int16_t> anvilSamples = anvil->Samples();
  const float anvilLength = anvil->Length();
  ASSERT_FALSE(anvilSamples.empty());
  // Room for about two of them.
  AudioClip::SetDecodedBudget(anvilSamples.size() * sizeof(int16_t) + arrow->Samples().size() * sizeof(int16_t) + 64);
  EXPECT_TRUE(anvil->IsDecoded());
  EXPECT_TRUE(arrow->IsDecoded());
  armor->Samples();
  EXPECT_FALSE(anvil->IsDecoded()) << "played longest ago";
  EXPECT_TRUE(armor->IsDecoded()) << "the one just asked for stays";
  EXPECT_LE(AudioClip::DecodedBytes(), AudioClip::DecodedBudget() + armor->Samples().size() * sizeof(int16_t));
  const int decoded = AudioClip::Decoded();
  EXPECT_FLOAT_EQ(anvil->Length(), anvilLength);
  auto* src = SceneObject::Create("s")->AddComponent<AudioSource>();
  src->clip = anvil;
  src->loop = true;
  src->Play();
  for (int i = 0; i < 5; ++i) app->Step();
  EXPECT_EQ(AudioClip::Decoded(), decoded) << "knowing its length needs no second decode";
  EXPECT_EQ(anvil->Samples(), anvilSamples);
  EXPECT_EQ(AudioClip::Decoded(), decoded + 1);
  AudioClip::SetDecodedBudget(before);
}

// A sound still sounding on the mixer keeps its samples, whatever the budget.
TEST(AudioOutput, ASoundingClipKeepsItsSamplesPastTheBudget) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  World::Get().Reset();
  Time::Reset();
  auto app = std::make_unique<Application>(AppOptions{.headless = false, .width = 32, .height = 32, .fixedDt = 0.1f});
  if (!app->Start() || app->IsHeadless()) GTEST_SKIP() << "no window here";
  InstallAudio(*app);
  if (!Audio::HasOutput()) GTEST_SKIP() << "no audio output here";
  const size_t before = AudioClip::DecodedBudget();
  AudioClip::SetDecodedBudget(1);
  auto music = AudioClip::Load("Audio/Sounds/anvil");
  auto* src = SceneObject::Create("s")->AddComponent<AudioSource>();
  src->clip = music;
  src->loop = true;
  src->Play();
  auto other = AudioClip::Load("Audio/Sounds/arrow");
  src->PlayOneShot(other);
  EXPECT_TRUE(music->IsDecoded()) << "sounding";
  src->Stop();
  AudioClip::Load("Audio/Sounds/armor_break")->Samples();
  EXPECT_FALSE(music->IsDecoded()) << "silent now, so it gives its samples back";
  AudioClip::SetDecodedBudget(before);
  Audio::Shutdown();
  World::Get().Reset();
}

}  // namespace
