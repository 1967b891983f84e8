#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include "platform/application/Application.h"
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

}  // namespace
