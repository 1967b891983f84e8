/*
 * Checks the sound board against a recording of what was played and against the state of a
 * stand-alone voice source. The fixture builds a real board and installs that source as the voice
 * channel; tests then replace or shrink the board's public lists to reach the edge cases.
 * TakePlayed returns the sounds recorded since it was last called, so a test calls it first to
 * drop earlier ones and again to read the result.
 */
#include "zorv/arcade/ZorvSounds.h"

#include <gtest/gtest.h>

#include "foundation/SoundTestSupport.h"

using platform::AudioClip;
using platform::SceneObject;
using Kind = ZorvSound::ZorvSoundType;

namespace {

class ZorvSoundsTest : public SoundFixture {
 protected:
  void SetUp() override {
    SoundFixture::SetUp();
    board = ZorvSounds::Create();
    voice = SceneObject::Create("MiniGameCamera")->AddComponent<platform::AudioSource>();
    ZorvSounds::VoiceSource.Set(&owner, [this] { return voice; });
    Unmute();
    TakePlayed();
  }
  void TearDown() override {
    // The provider is static and its function captures this fixture, so it must be cleared before
    // the fixture goes away.
    ZorvSounds::VoiceSource.Clear();
    SoundFixture::TearDown();
  }
  static std::shared_ptr<AudioClip> Clip(const char* name) { return AudioClip::Generated(name); }

  ZorvSounds* board = nullptr;
  platform::AudioSource* voice = nullptr;
};

TEST_F(ZorvSoundsTest, EveryClipOfTheBoardHasAFile) {
  std::vector<std::shared_ptr<AudioClip>> clips = {board->_click,  board->_error,      board->_confirm, board->_confirm2,
                                                   board->_combo,  board->_combo_miss, board->_gold40,  board->_gold60,
                                                   board->_gold104, board->_ration,    board->_itemCaught, board->_iReadIt};
  clips.insert(clips.end(), board->_punchSounds.begin(), board->_punchSounds.end());
  clips.insert(clips.end(), board->AnnouncerSounds.begin(), board->AnnouncerSounds.end());
  for (const auto& sound : board->Sounds) clips.insert(clips.end(), sound.m_Clips.begin(), sound.m_Clips.end());
  EXPECT_EQ(board->AnnouncerSounds.size(), 18u);  // one per AnnouncerSoundType, in its order
  // The lists are gathered from the board itself, so a clip added to one of them is checked
  // without a change here. A null clip ends the test, as the next line reads through it.
  for (const auto& clip : clips) {
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->IsGenerated()) << clip->Name();
  }
  // Ties the array to the enum: GameOver has the value 7.
  EXPECT_EQ(board->AnnouncerSounds[7]->Name(), "announcer_gameover");
}

TEST_F(ZorvSoundsTest, VoiceLinesPlayOnTheCameraSourceAtARaisedPitch) {
  option->SetSoundVolume(0.25f);
  // Two entries of one kind and one entry without clips, to show which entry is picked and what an
  // empty one does.
  board->Sounds = {{Kind::Woohoo, {Clip("first")}}, {Kind::Woohoo, {Clip("second")}}, {Kind::Sigh, {}}};
  // Repeated because clips are drawn at random: a draw across both entries could give "first" once
  // by luck, but hardly five times.
  for (int i = 0; i < 5; ++i) {
    ZorvSounds::PlaySound(Kind::Woohoo);
    ASSERT_EQ(voice->clip->Name(), "first");  // only the first entry of a kind is heard
  }
  EXPECT_FLOAT_EQ(voice->pitch, 1.08f);
  EXPECT_FLOAT_EQ(voice->volume, 0.75f);  // three times the setting
  EXPECT_FALSE(voice->loop);

  // Another line replaces the one playing on the single source.
  ZorvSounds::PlayZorvClip(Clip("next"), -1);
  EXPECT_EQ(voice->clip->Name(), "next");
  // PlayZorvClip uses factor 1, so the volume drops from 0.75 back to the plain setting.
  EXPECT_FLOAT_EQ(voice->volume, 0.25f);

  struct Override {
    float given, pitch;
  };
  for (Override o : {Override{0, 1.08f}, Override{-1, 1.08f}, Override{0.9f, 0.9f}}) {
    ZorvSounds::PlayZorvClip(Clip("line"), o.given);
    EXPECT_FLOAT_EQ(voice->pitch, o.pitch) << o.given;
  }

  // With sound off nothing plays, but the pitch is still set for the kind's entry.
  option->SetHasSound(false);
  TakePlayed();
  // Moved away from 1.08 first, so the check at the end shows that a call below set it again even
  // with sound off.
  voice->pitch = 1;
  ZorvSounds::PlaySound(Kind::Sigh);
  ZorvSounds::PlaySound(Kind::Woohoo);
  ZorvSounds::PlayClick();
  EXPECT_TRUE(TakePlayed().empty());
  EXPECT_FLOAT_EQ(voice->pitch, 1.08f);
}

TEST_F(ZorvSoundsTest, GoldLinesAnnouncerAndInterfaceSounds) {
  struct Gold {
    int32_t amount;
    std::string clip;
  };
  // The last two amounts have no line; 0 and 50 must leave the recording empty.
  for (const Gold& g : {Gold{40, "gold_40"}, Gold{60, "gold_60"}, Gold{104, "gold_104"}, Gold{50, ""}, Gold{0, ""}}) {
    TakePlayed();
    ZorvSounds::TryPlayGold(g.amount);
    const auto played = TakePlayedNames();
    EXPECT_EQ(played, g.clip.empty() ? std::vector<std::string>{} : std::vector<std::string>{g.clip}) << g.amount;
    if (!g.clip.empty()) {
      EXPECT_FLOAT_EQ(voice->pitch, 1.08f);
    }
  }

  ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType::Victory);  // silent, though a clip stands at 17
  ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType::Fight);
  ZorvSounds::PlayClick();
  ZorvSounds::PlayComboMiss();
  const auto played = TakePlayed();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, "announcer_fight");
  EXPECT_EQ(played[1].clip, "click");
  EXPECT_EQ(played[2].clip, "combo_miss");
  for (const auto& p : played) EXPECT_TRUE(p.oneShot);  // overlapping, on the audio service's main source
  // Still the clip of the last gold amount that had one, since 50 and 0 played nothing.
  EXPECT_EQ(voice->clip->Name(), "gold_104");  // interface sounds leave the voice channel alone

  // Fight has the value 4, so it lies past the end once only indices 0 to 2 remain.
  board->AnnouncerSounds.resize(3);
  ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType::Fight);  // beyond the array
  ZorvSounds::PlayRandomClip(std::vector<std::shared_ptr<AudioClip>>{});
  board->_punchSounds.clear();
  ZorvSounds::PlayPunch();
  EXPECT_TRUE(TakePlayed().empty());
  EXPECT_EQ(ZorvSounds::GetZorvSoundClip(Kind::Null), nullptr);
  // Woohoo has two alternatives and either may be drawn, so only the start of the name is
  // compared.
  EXPECT_EQ(ZorvSounds::GetZorvSoundClip(Kind::Woohoo)->Name().rfind("voice_woohoo_", 0), 0u);

  // After this and a frame, instance has to give null, because the operations below would
  // otherwise read the board's fields.
  SceneObject::Destroy(board->Object());
  app->Step();
  ZorvSounds::PlayClick();  // no board: nothing, and nothing touches the freed one
  ZorvSounds::PlaySound(Kind::Woohoo);
  EXPECT_TRUE(TakePlayed().empty());
}

}  // namespace
