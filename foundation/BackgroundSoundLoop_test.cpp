#include "foundation/BackgroundSoundLoop.h"

#include <gtest/gtest.h>

#include "foundation/SoundTestSupport.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

using platform::AudioClip;
using State = BackgroundSoundLoop::BackgroundClipState;

namespace {

class BackgroundSoundLoopTest : public SoundFixture {
 protected:
  BackgroundSoundLoop& Music() { return *player->MusicLoop; }
  BackgroundSoundLoop& Ambience() { return *player->SoundLoop; }
  BackgroundSoundLoop::BackgroundClip& Current(BackgroundSoundLoop& loop) { return *loop.CurrentClip; }
  std::string CurrentName(BackgroundSoundLoop& loop) { return loop.CurrentClip ? loop.CurrentClip->Name() : ""; }
  // Frames of 1/32 s.
  void Frames(int n) { app->Step(n); }
};

TEST_F(BackgroundSoundLoopTest, FadesInAtTwoUnitsPerSecondToTheMusicVolume) {
  option->SetMusicVolume(0.5f);
  SoundPlayer::OnEntered_WorldMap();
  ASSERT_EQ(CurrentName(Music()), "sky_music");
  EXPECT_EQ(Current(Music()).State, State::Increasing);
  EXPECT_FLOAT_EQ(Current(Music()).TrueTargetVolume, 0.5f);
  Frames(4);
  EXPECT_FLOAT_EQ(Current(Music()).Volume, 0.25f);
  EXPECT_EQ(Current(Music()).State, State::Increasing);
  Frames(4);  // 0.25 s in all
  EXPECT_FLOAT_EQ(Current(Music()).Volume, 0.5f);
  EXPECT_EQ(Current(Music()).State, State::Playing);
  EXPECT_FLOAT_EQ(Music().GetAudioSource()->volume, 0.5f);
  EXPECT_TRUE(Music().GetAudioSource()->IsPlaying());
  EXPECT_TRUE(Music().GetAudioSource()->loop);
  EXPECT_EQ(SoundPlayer::GetMusicAudioSource(), Music().GetAudioSource());
  EXPECT_EQ(CurrentName(Ambience()), "wind_blowing");

  // The same clip again changes nothing, not even its level.
  TakePlayed();
  auto* before = Music().CurrentClip.get();
  Music().PlayClip("sky_music", 0.2f);
  EXPECT_EQ(Music().CurrentClip.get(), before);
  EXPECT_FLOAT_EQ(Current(Music()).TargetVolume, 1);
  EXPECT_TRUE(TakePlayed().empty());
}

TEST_F(BackgroundSoundLoopTest, ANewClipWaitsForTheOldOneToFadeOut) {
  SoundPlayer::OnEntered_WorldMap();
  Frames(16);  // sky music at 1
  ASSERT_EQ(Current(Music()).State, State::Playing);
  SoundPlayer::OnEntered_Shop();  // the shop music, and the door (still in the silent first second)
  EXPECT_EQ(CurrentName(Music()), "sky_music");
  EXPECT_EQ(Current(Music()).State, State::Fading);
  Frames(8);
  EXPECT_EQ(CurrentName(Music()), "sky_music");
  EXPECT_FLOAT_EQ(Current(Music()).Volume, 0.5f);
  Frames(8);  // faded out: the waiting clip starts in the same frame
  EXPECT_EQ(CurrentName(Music()), "waiting_room_music");
  EXPECT_EQ(Current(Music()).State, State::Increasing);
  EXPECT_EQ(Music().PreviousClip, nullptr);
  Frames(16);
  EXPECT_EQ(Current(Music()).State, State::Playing);
  EXPECT_EQ(Music().GetAudioSource()->clip->Name(), "waiting_room_music");
}

TEST_F(BackgroundSoundLoopTest, SettingsMuteAndResumeAtOnce) {
  SoundPlayer::OnEntered_WorldMap();
  Frames(16);
  option->SetHasMusic(false);
  EXPECT_EQ(Current(Music()).State, State::Muted);
  EXPECT_FALSE(Music().GetAudioSource()->IsPlaying());
  EXPECT_EQ(Current(Ambience()).State, State::Playing);  // the ambience follows the sound switch only
  option->SetHasMusic(true);
  EXPECT_EQ(Current(Music()).State, State::Playing);
  EXPECT_FLOAT_EQ(Current(Music()).Volume, 1);  // no fade
  EXPECT_TRUE(Music().GetAudioSource()->IsPlaying());
  option->SetMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(Music().GetAudioSource()->volume, 0.25f);
  option->SetSoundVolume(0);
  EXPECT_EQ(Current(Ambience()).State, State::Muted);

  // A clip asked for while its loop is muted takes over at once and plays when unmuted.
  option->SetHasMusic(false);
  SoundPlayer::PlayBattleMusic(0);
  EXPECT_EQ(CurrentName(Music()), "battle_music_0");
  EXPECT_EQ(Current(Music()).State, State::Muted);
  option->SetHasMusic(true);
  Frames(1);
  EXPECT_TRUE(Music().GetAudioSource()->IsPlaying());
  EXPECT_EQ(Music().GetAudioSource()->clip->Name(), "battle_music_0");
}

TEST_F(BackgroundSoundLoopTest, ContextOperationsPickTheirClips) {
  struct Case {
    int32_t id;
    const char* music;
  };
  for (Case c : {Case{104, "boss_music_2"}, Case{7, "battle_music_1"}, Case{100, "boss_music_1"}, Case{102, "boss_music_0"}, Case{-1, ""}}) {
    Music().CurrentClip.reset();
    Music().PreviousClip.reset();
    SoundPlayer::PlayBattleMusic(c.id);
    EXPECT_EQ(CurrentName(Music()), c.music) << c.id;
  }

  // The arena login: ambience always, the music by the current menu.
  struct Login {
    bool hasMenuManager;
    std::optional<int32_t> menu;
    const char* music;
  };
  for (Login c : {Login{false, {}, ""}, Login{true, {}, "lobby_music"}, Login{true, 2, "title_screen_music"},
                  Login{true, 4, "title_screen_music"}, Login{true, 6, "lobby_music"}}) {
    Music().CurrentClip.reset();
    Music().PreviousClip.reset();
    SoundPlayer::CurrentMenuType.Clear();
    if (c.hasMenuManager) SoundPlayer::CurrentMenuType.Set(&providerOwner, [menu = c.menu] { return menu; });
    SoundPlayer::OnEntered_Login();
    EXPECT_EQ(CurrentName(Music()), c.music);
    EXPECT_EQ(CurrentName(Ambience()), "roman_city_loop");
    EXPECT_FLOAT_EQ(Current(Ambience()).TargetVolume, 0.2f);
  }

  // The same ambience keeps playing; another one is silenced at once by a level of 0.
  Frames(16);
  SoundPlayer::OnEnter_CharacterSelect();
  EXPECT_EQ(Current(Ambience()).State, State::Playing);
  EXPECT_FLOAT_EQ(Current(Ambience()).TargetVolume, 0.2f);
  EXPECT_EQ(CurrentName(Music()), "lobby_music");
  EXPECT_EQ(Music().PreviousClip->Name(), "dungeon_music");
  SoundPlayer::PlayWindLoop();
  Frames(16);
  ASSERT_EQ(CurrentName(Ambience()), "wind_blowing");
  SoundPlayer::OnEnter_CharacterSelect();
  EXPECT_EQ(CurrentName(Ambience()), "roman_city_loop");
  EXPECT_EQ(Current(Ambience()).State, State::Muted);
  EXPECT_FALSE(Ambience().GetAudioSource()->IsPlaying());
  SoundPlayer::OnEntered_Battle();
  EXPECT_FLOAT_EQ(Current(Ambience()).TargetVolume, 1);

  // A name without a file leaves the loop as it was.
  platform::Log::SetDebugBuild(true);
  platform::LogCapture log;
  SoundPlayer::PlayLoop("no_such_loop", 1);
  platform::Log::SetDebugBuild(false);
  EXPECT_EQ(CurrentName(Ambience()), "crowd_scream");
  EXPECT_TRUE(log.Contains("NUll CLiP not found ERROR! no_such_loop"));
}

TEST_F(BackgroundSoundLoopTest, PausesAndStoppedTimeHoldTheFades) {
  SoundPlayer::OnEnter_TapScreen();
  Frames(4);
  const float reached = Current(Music()).Volume;
  platform::Time::SetTimeScale(0);
  Frames(8);
  EXPECT_FLOAT_EQ(Current(Music()).Volume, reached);
  platform::Time::SetTimeScale(1);
  Frames(16);
  ASSERT_EQ(Current(Music()).State, State::Playing);

  SoundPlayer::SetPauseBackgroundSounds(true);
  EXPECT_TRUE(SoundPlayer::PauseBackgroundSounds());
  EXPECT_FALSE(Music().GetAudioSource()->IsPlaying());
  SoundPlayer::PlayVictoryMusic();  // waits behind a fade that does not advance while paused
  Frames(32);
  EXPECT_EQ(CurrentName(Music()), "title_screen_music");
  EXPECT_EQ(Current(Music()).State, State::Fading);
  SoundPlayer::SetPauseBackgroundSounds(false);
  EXPECT_TRUE(Music().GetAudioSource()->IsPlaying());
  Frames(16);
  EXPECT_EQ(CurrentName(Music()), "victory_music");
}

TEST_F(BackgroundSoundLoopTest, MiniGameMusicAndAmbience) {
  SoundPlayer::MiniGameClips game{AudioClip::Load("Audio/InGame/shop_music"), AudioClip::Load("Audio/Loops/crowd_scream")};
  SoundPlayer::CurrentMiniGame.Set(&providerOwner, [&game] { return std::optional(game); });
  SoundPlayer::OnMiniGameStarted();
  EXPECT_EQ(CurrentName(Music()), "shop_music");
  EXPECT_EQ(CurrentName(Ambience()), "crowd_scream");  // on a loop that never played before
  Frames(16);

  // The same screen again: both keep playing, nothing restarts.
  TakePlayed();
  SoundPlayer::OnMiniGameStarted();
  EXPECT_TRUE(TakePlayed().empty());
  EXPECT_EQ(Current(Music()).State, State::Playing);

  // New music is not kept waiting for a fade-out.
  game.MusicClip = AudioClip::Load("Audio/InGame/dungeon_music");
  SoundPlayer::OnMiniGameStarted();
  EXPECT_EQ(CurrentName(Music()), "dungeon_music");
  EXPECT_EQ(Current(Music()).State, State::Increasing);

  // A screen without music keeps the current one.
  game.MusicClip = nullptr;
  SoundPlayer::OnMiniGameStarted();
  EXPECT_EQ(CurrentName(Music()), "dungeon_music");

  // A screen with no mini-game, or a failing one, changes nothing.
  SoundPlayer::CurrentMiniGame.Set(&providerOwner, [] { return std::optional<SoundPlayer::MiniGameClips>(); });
  SoundPlayer::OnMiniGameStarted();
  SoundPlayer::CurrentMiniGame.Set(&providerOwner, []() -> std::optional<SoundPlayer::MiniGameClips> { throw std::runtime_error("x"); });
  SoundPlayer::OnMiniGameStarted();
  EXPECT_EQ(CurrentName(Music()), "dungeon_music");
}

TEST_F(BackgroundSoundLoopTest, StoppedMusicStartsAgainByTheSameName) {
  SoundPlayer::OnEnter_Lobby();
  Frames(16);
  SoundPlayer::StopMusic();  // a cutscene stops it
  EXPECT_EQ(Current(Music()).State, State::Stopped);
  EXPECT_FALSE(Music().GetAudioSource()->IsPlaying());
  SoundPlayer::OnEnter_Lobby();
  Frames(16);
  EXPECT_EQ(CurrentName(Music()), "lobby_music");
  EXPECT_EQ(Current(Music()).State, State::Playing);
  EXPECT_TRUE(Music().GetAudioSource()->IsPlaying());
}

}  // namespace
