#include "platform/audio/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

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
  const float length = clip->Length();
  EXPECT_GT(length, 0.f);
  EXPECT_FALSE(clip->IsDecoded()) << "the header tells the length";
  EXPECT_FALSE(clip->IsGenerated());
  EXPECT_TRUE(clip->IsDecoded());
  EXPECT_EQ(clip->Rate(), 22050) << "kept at the file's own rate";
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_NEAR(static_cast<float>(clip->Samples().size()) / 22050.f, length, 1e-6f);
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
  EXPECT_EQ(Audio::Voices(), 1);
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

// Headless, the mixer's output is kept frame by frame (4800 samples a 0.1 s step), so a sound's
// first and last audible sample show when it plays.
class MixedOutput : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    Audio::SetCapture(true);
  }
  void TearDown() override {
    Audio::SetCapture(false);
    AudioTest::TearDown();
  }
  static constexpr size_t kStep = 4800;
  static constexpr int kAudible = 64;
  struct Span {
    size_t first = 0, last = 0;
  };
  // The audible span of interleaved stereo from `from` on, in frames.
  static Span Audible(const std::vector<int16_t>& stereo, size_t from, size_t to) {
    Span span{to, from};
    for (size_t f = from; f < to && f * 2 + 1 < stereo.size(); ++f)
      if (std::abs(stereo[f * 2]) > kAudible || std::abs(stereo[f * 2 + 1]) > kAudible) {
        span.first = std::min(span.first, f);
        span.last = f;
      }
    return span;
  }
  // What playing the file gave before: the whole file converted to 48 kHz stereo when loaded, at a
  // pitch as if recorded that much faster.
  static std::vector<int16_t> ConvertedAtLoad(const std::string& path, float pitch = 1) {
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    const auto file = Resources::Find(path, {".wav"});
    if (!file || !SDL_LoadWAV(file->c_str(), &wav, &buf, &len)) return {};
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, static_cast<int>(static_cast<float>(wav.freq) * pitch),
                      AUDIO_S16SYS, 2, 48000);
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(cvt.len_mult));
    std::copy(buf, buf + len, work.begin());
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
    std::vector<int16_t> out(bytes / 2);
    std::memcpy(out.data(), work.data(), out.size() * 2);
    return out;
  }
};

// A scripted scene: one-shots at their frames, one at twice its pitch, and music that loops. Each
// starts on the sample of the frame it was played in and lasts as long as the file converted at
// load did.
TEST_F(MixedOutput, EachSoundStartsAndEndsWhereTheLoadTimeConversionDid) {
  struct Cue {
    int step;
    const char* path;
    float pitch;
  };
  const std::vector<Cue> script = {{1, "Audio/Sounds/anvil", 1}, {12, "Audio/Sounds/arrow", 2},
                                   {20, "Audio/Sounds/armor_break", 1}};
  auto* src = SceneObject::Create("s")->AddComponent<AudioSource>();
  size_t cue = 0;
  std::vector<std::shared_ptr<AudioClip>> held;
  for (int step = 0; step < 32; ++step) {
    for (; cue < script.size() && script[cue].step == step; ++cue) {
      held.push_back(AudioClip::Load(script[cue].path));
      src->pitch = script[cue].pitch;
      src->PlayOneShot(held.back());
    }
    app->Step();
  }
  const std::vector<int16_t> out = Audio::TakeCaptured();
  ASSERT_EQ(out.size(), 32 * kStep * 2);
  for (size_t i = 0; i < script.size(); ++i) {
    SCOPED_TRACE(script[i].path);
    EXPECT_EQ(held[i]->Rate(), 22050);
    const std::vector<int16_t> before = ConvertedAtLoad(script[i].path, script[i].pitch);
    ASSERT_FALSE(before.empty());
    const Span was = Audible(before, 0, before.size() / 2);
    const size_t start = static_cast<size_t>(script[i].step) * kStep;
    const size_t end = i + 1 < script.size() ? static_cast<size_t>(script[i + 1].step) * kStep : out.size() / 2;
    EXPECT_EQ(Audible(out, start - kStep, start).first, start) << "silent just before it";
    const Span now = Audible(out, start, end);
    EXPECT_NEAR(static_cast<double>(now.first), static_cast<double>(start + was.first), 2);
    EXPECT_NEAR(static_cast<double>(now.last), static_cast<double>(start + was.last), 4);
  }
}

// Music streams from its file and sounds the same as the clip decoded whole, across its loop.
TEST_F(MixedOutput, LoopingMusicStreamsAndSoundsAsTheWholeClip) {
  auto music = AudioClip::Load("Audio/InGame/battle_music_0");
  const int decoded = AudioClip::Decoded();
  auto* src = SceneObject::Create("s")->AddComponent<AudioSource>();
  src->clip = music;
  src->loop = true;
  src->pitch = 1.08f;
  src->Play();
  const int steps = static_cast<int>(music->Length() / 1.08f / 0.1f) + 6;  // past the loop's seam
  for (int i = 0; i < steps; ++i) app->Step();
  const std::vector<int16_t> streamed = Audio::TakeCaptured();
  EXPECT_FALSE(music->IsDecoded());
  EXPECT_EQ(AudioClip::Decoded(), decoded);
  src->Stop();
  EXPECT_EQ(Audio::Voices(), 0);

  music->Samples();  // now whole in memory: the same play comes from there
  src->Play();
  for (int i = 0; i < steps; ++i) app->Step();
  const std::vector<int16_t> whole = Audio::TakeCaptured();
  ASSERT_EQ(streamed.size(), whole.size());
  EXPECT_TRUE(streamed == whole);
  EXPECT_GT(Audible(streamed, streamed.size() / 2 - kStep, streamed.size() / 2).last, 0u) << "still playing";
}

// Pausing every sound freezes the mix, and a muted listener gives silence.
TEST_F(MixedOutput, TheGlobalPauseHoldsTheMix) {
  auto* src = SceneObject::Create("s")->AddComponent<AudioSource>();
  src->clip = AudioClip::Generated("Hum", 1.0f);
  src->Play();
  AudioListener::SetPaused(true);
  app->Step();
  AudioListener::SetPaused(false);
  app->Step();
  const std::vector<int16_t> out = Audio::TakeCaptured();
  EXPECT_EQ(Audible(out, 0, kStep).first, kStep) << "nothing while paused";
  EXPECT_NEAR(static_cast<double>(Audible(out, kStep, 2 * kStep).first), static_cast<double>(kStep), 2)
      << "starts from its beginning afterwards";
}

}  // namespace
