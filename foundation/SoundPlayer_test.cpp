/*
 * Checks the sound layer from the repeat filter up to buttons and animation hooks. The history and
 * name tests run without a service, driving game time or the random seed directly. The rest use
 * SoundFixture for a running app, a player and its settings, and look at the list of played
 * sounds. TakePlayed hands over what was played since the last call, so each check covers only the
 * requests made after the one before. Unmute skips the silent first second where that is not the
 * subject.
 */
#include "foundation/SoundPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/ButtonSound.h"
#include "foundation/GameSounds.h"
#include "foundation/SoundOnEnter.h"
#include "foundation/SoundTestSupport.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Selectable.h"

using platform::Audio;
using platform::SceneObject;
using Pitch = SoundPlayer::PitchLevel;

namespace {

// A repeat counts as the same sound only if name, pitch and volume all match. It is refused at
// 0.01 s and accepted at 0.02 s. The volumes are compared with a tolerance: 1.0000001f is the
// float next to 1 and still counts as equal.
TEST(SoundHistoryTest, RefusesOnlyTheSameSoundWithinAHundredthOfASecond) {
  struct Request {
    float at;
    const char* name;
    Pitch pitch;
    float volume;
    bool accepted;
  };
  // Each case starts from an empty history at game time 0.
  const std::vector<std::vector<Request>> cases = {
      {{0, "coin", Pitch::Normal, 1, true}, {0, "coin", Pitch::Normal, 1, false}},
      {{0, "coin", Pitch::Normal, 1, true}, {0.01f, "coin", Pitch::Normal, 1, false}},
      {{0, "coin", Pitch::Normal, 1, true}, {0.02f, "coin", Pitch::Normal, 1, true}},
      {{0, "coin", Pitch::Normal, 1, true}, {0, "coin", Pitch::High, 1, true}},
      {{0, "coin", Pitch::Normal, 1, true}, {0, "coin", Pitch::Normal, 0.5f, true}},
      {{0, "coin", Pitch::Normal, 1, true}, {0, "coin", Pitch::Normal, 1.0000001f, false}},
      {{0, "coin", Pitch::Normal, 1, true}, {0, "buy", Pitch::Normal, 1, true}},
      // Four other sounds push the first out of the ring.
      {{0, "coin", Pitch::Normal, 1, true},
       {0, "a", Pitch::Normal, 1, true},
       {0, "b", Pitch::Normal, 1, true},
       {0, "c", Pitch::Normal, 1, true},
       {0, "d", Pitch::Normal, 1, true},
       {0, "coin", Pitch::Normal, 1, true}},
      // A refused request still advances the ring, so "c" takes the slot of "coin".
      {{0, "coin", Pitch::Normal, 1, true},
       {0, "a", Pitch::Normal, 1, true},
       {0, "a", Pitch::Normal, 1, false},
       {0, "b", Pitch::Normal, 1, true},
       {0, "c", Pitch::Normal, 1, true},
       {0, "coin", Pitch::Normal, 1, true}},
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    // Game time is global, so it goes back to 0 along with the new history; otherwise the times of
    // one case would run on into the next.
    platform::Time::Reset();
    GameSounds::SoundHistory history;
    for (size_t i = 0; i < cases[c].size(); ++i) {
      const Request& r = cases[c][i];
      // The times in the table are absolute, so the clock moves only by the difference. Requests
      // with equal times fall in the same instant.
      if (r.at > platform::Time::GameTime()) platform::Time::Advance(r.at - platform::Time::GameTime());
      EXPECT_EQ(history.TryAddSound(r.name, r.pitch, r.volume), r.accepted) << "case " << c << " request " << i;
    }
  }
  // Leaves the global clock at 0 for the tests that run afterwards.
  platform::Time::Reset();
}

// The history holds four slots. The fifth sound wraps round to slot 0 and replaces "a", while "b"
// stays in slot 1; index names the slot written last.
TEST(SoundHistoryTest, FifthSoundTakesTheFirstSlot) {
  platform::Time::Reset();
  GameSounds::SoundHistory history;
  for (const char* name : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(history.TryAddSound(name, Pitch::Normal, 1));
  EXPECT_EQ(history.index, 0);
  EXPECT_EQ(history.SoundArray[0]->SoundName, "e");
  EXPECT_EQ(history.SoundArray[1]->SoundName, "b");
}

TEST(GameSoundsTest, KindsAndVoicePicks) {
  EXPECT_EQ(GameSounds::GetSound(SoundType::Axe), "hit_sword");
  EXPECT_EQ(GameSounds::GetSound(SoundType::On_Hit), "hit_fist");
  EXPECT_EQ(GameSounds::GetSound(SoundType::Boss_Laugh), "boss_laughing_0");
  // Some kinds have no single clip, and the caller gets an empty result instead of a name.
  EXPECT_EQ(GameSounds::GetSound(SoundType::Weapon), std::nullopt);
  EXPECT_EQ(GameSounds::GetSound(SoundType::Scream), std::nullopt);
  // Every pick over many draws reaches each of its clips and nothing else.
  struct Pick {
    // A plain function pointer, so that one loop can draw from all the voice picks.
    std::string (*draw)();
    std::set<std::string> clips;
  };
  const Pick picks[] = {
      {GameSounds::Get_Male_OnSpeak, {"male_speak_0", "male_speak_1", "male_speak_2"}},
      {GameSounds::Get_Male_OnDeath, {"male_on_death_2", "yowlet_scream"}},
      {GameSounds::Get_Female_OnCharge, {"female_charging_0", "female_charging_1"}},
      {GameSounds::Get_Boss_OnSpeak, {"boss_say_0", "boss_say_1", "boss_say_2", "boss_say_3"}},
  };
  // A fixed seed repeats the same draws in each run, so the result cannot change by chance.
  platform::Random::Seed(7);
  for (const Pick& pick : picks) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(pick.draw());
    // Comparing whole sets catches both a clip that is never drawn and one that does not belong to
    // the pick.
    EXPECT_EQ(seen, pick.clips);
  }
}

class SoundPlayerTest : public SoundFixture {};

// The steps of 0.5 s and 0.6 s lie on either side of the one-second limit. The scene switch
// between them shows that the timer does not hang on the scheduler.
TEST_F(SoundPlayerTest, SilentForTheFirstSecondEvenAcrossASceneSwitch) {
  app->StepSeconds(0.5f);
  player->PlayOneShot("coin");
  EXPECT_TRUE(TakePlayed().empty());
  EXPECT_EQ(player->SoundHistory.soundCount, -1);  // a silent request leaves the history alone
  Updater::Instance()->OnNewScene();                // cancels the scheduler's pending calls
  app->StepSeconds(0.6f);
  player->PlayOneShot("coin");
  EXPECT_EQ(TakePlayedNames(), std::vector<std::string>{"coin"});
}

// The sounds are named at start but each is decoded only when something needs it; a one-shot asked
// for in the first frame stays silent all the same.
TEST_F(SoundPlayerTest, NoClipIsDecodedAtStartAndTheFirstFrameIsSilent) {
  // Fetching a clip works while named one-shots are still silent, and it does not decode the clip.
  auto coin = SoundPlayer::GetClip("coin");
  ASSERT_TRUE(coin);
  EXPECT_FALSE(coin->IsDecoded());
  player->PlayOneShot("coin");
  EXPECT_TRUE(TakePlayed().empty());
  Unmute();
  player->PlayOneShot("coin");
  EXPECT_EQ(TakePlayedNames(), std::vector<std::string>{"coin"});
  // The length comes from the decoded sound, so this also shows that the file could be read.
  EXPECT_GT(coin->Length(), 0.f);
  EXPECT_FALSE(coin->IsGenerated());
}

// Eight requests in one frame leave four plays. The repeated "coin" is refused by the history; the
// kind without a clip, the unknown name and the empty name are dropped. The "coin" at high and low
// pitch passes because pitch is part of the comparison.
TEST_F(SoundPlayerTest, PlaysByNameAtThePitchSourceAndTheSettingsVolume) {
  Unmute();
  option->SetSoundVolume(0.5f);
  player->PlayOneShot("coin", 1, Pitch::Normal);
  player->PlayOneShot("coin", 1, Pitch::Normal);  // same frame: refused
  player->PlayOneShot("coin", 1, Pitch::High);
  player->PlayOneShot("coin", 0.5f, Pitch::Low);
  player->PlayOneShot(SoundType::Axe);
  player->PlayOneShot(SoundType::Weapon);
  player->PlayOneShot("no_such_sound");
  player->PlayOneShot("");
  auto played = TakePlayed();
  ASSERT_EQ(played.size(), 4u);
  struct Expect {
    const char* clip;
    float pitch, volume;
  };
  // Volumes are the setting of 0.5 times the request, so the low "coin" asked for at 0.5 plays at
  // 0.25.
  const Expect expected[] = {{"coin", 1, 0.5f}, {"coin", 1.5f, 0.5f}, {"coin", 0.75f, 0.25f}, {"hit_sword", 1, 0.5f}};
  for (size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(played[i].clip, expected[i].clip) << i;
    EXPECT_FLOAT_EQ(played[i].pitch, expected[i].pitch) << i;
    EXPECT_FLOAT_EQ(played[i].volume, expected[i].volume) << i;
    EXPECT_TRUE(played[i].oneShot);
  }
  // One frame is about 0.031 s, longer than the hundredth of a second within which a repeat is
  // refused.
  app->Step();
  player->PlayOneShot("coin", 1, Pitch::Normal);  // a frame (1/32 s) later
  EXPECT_EQ(TakePlayed().size(), 1u);
}

TEST_F(SoundPlayerTest, SettingsSilenceEveryKindOfPlay) {
  Unmute();
  auto clip = SoundPlayer::GetClip("coin");
  ASSERT_TRUE(clip);
  EXPECT_EQ(SoundPlayer::GetClip("no_such_sound"), nullptr);
  // Played once with sound on, so that the silence below can only come from the settings.
  SoundPlayer::PlayClip(clip, -1);
  auto played = TakePlayed();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_FLOAT_EQ(played[0].volume, 1);  // a negative factor counts as 1

  auto* own = SceneObject::Create("own")->AddComponent<platform::AudioSource>();
  // The plus sign turns each lambda into a function pointer, which gives both the same type so
  // they can share one list.
  for (auto mute : {+[](Option* o) { o->SetSoundVolume(0); }, +[](Option* o) { o->SetHasSound(false); }}) {
    mute(option);
    // The counter must not move while muted: a silent request may not fill the history and block a
    // later one.
    const int32_t count = player->SoundHistory.soundCount;
    player->PlayOneShot("coin");
    SoundPlayer::PlayClick();
    SoundPlayer::PlayClip(clip, 1);
    SoundPlayer::PlaySound(own, clip);
    SoundPlayer::PlayClipFromSource(own, clip, false, 1);
    EXPECT_TRUE(TakePlayed().empty());
    EXPECT_EQ(player->SoundHistory.soundCount, count);
    // Both settings are restored, so the second round tests the switch alone, with the volume back
    // at 1.
    option->SetHasSound(true);
    option->SetSoundVolume(1);
  }
}

TEST_F(SoundPlayerTest, ClipFromSourceReplacesWhatTheSourcePlays) {
  Unmute();
  option->SetSoundVolume(0.5f);
  auto* own = SceneObject::Create("voice")->AddComponent<platform::AudioSource>();
  // The adjustment of 3 is deliberately large: with the setting at 0.5 it reaches the limit of the
  // source.
  SoundPlayer::PlayClipFromSource(own, SoundPlayer::GetClip("coin"), true, 3);
  EXPECT_EQ(own->clip->Name(), "coin");
  EXPECT_TRUE(own->loop);
  EXPECT_FLOAT_EQ(own->volume, 1);  // 1.5, but a source tops out at 1
  // The volume is worked out anew from the setting, 0.5 times 1, so nothing of the earlier
  // adjustment remains.
  SoundPlayer::PlayClipFromSource(own, SoundPlayer::GetClip("buy"), false, 1);
  EXPECT_EQ(own->clip->Name(), "buy");
  EXPECT_FLOAT_EQ(own->volume, 0.5f);
  EXPECT_TRUE(own->IsPlaying());
}

TEST_F(SoundPlayerTest, ButtonsAndTogglesClick) {
  Unmute();
  SceneObject* canvas = platform::DefaultControls::CreateCanvas("Canvas")->Object();
  auto* button = platform::DefaultControls::CreateButton(canvas, "Button", "OK", {100, 40});
  button->Object()->AddComponent<ButtonSound>();
  auto* toggle = platform::DefaultControls::CreateToggle(canvas, "Toggle", "On", {100, 40});
  toggle->Object()->AddComponent<ButtonSound>();
  button->onClick.Invoke();
  // Without a frame in between, the history would refuse the second click as a repeat of the
  // first.
  app->Step();
  // Invoked with false: switching a toggle off clicks as well.
  toggle->onValueChanged.Invoke(false);
  EXPECT_EQ(TakePlayedNames(), (std::vector<std::string>{"click", "click"}));
}

// Stands in for an animated unit and records the requested kinds instead of playing them.
class Voice : public platform::Component, public IMovableSound {
 public:
  void PlaySound(SoundType soundType) override { kinds.push_back(soundType); }
  std::vector<SoundType> kinds;
};

TEST_F(SoundPlayerTest, AnimationStateHookPlaysTheUnitsSoundOnEnterAndExit) {
  SceneObject* unit = SceneObject::Create("unit");
  // The voice sits on the same object as the animator, so the search through the parents has to
  // include the object itself.
  auto* voice = unit->AddComponent<Voice>();
  auto* animator = unit->AddComponent<platform::Animator>();
  app->Step();
  animator->AddBehaviour("Default", std::make_shared<SoundOnEnter>(SoundType::On_Attack, SoundType::Miss));
  animator->Play("Default");
  EXPECT_EQ(voice->kinds.back(), SoundType::On_Attack);
  // Cleared so that the next check sees only what the second Play causes.
  voice->kinds.clear();
  animator->Play("Default");  // leaving the state and entering it again
  // The order matters: the exit sound of the old state comes before the enter sound of the new
  // one, even when both are the same state.
  EXPECT_EQ(voice->kinds, (std::vector<SoundType>{SoundType::Miss, SoundType::On_Attack}));
}

}  // namespace
