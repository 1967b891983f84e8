#pragma once
// The audio service of both games: every short sound of "Audio/Sounds/" by name on three one-shot
// sources (normal, high and low pitch), and the ambience and music loops behind every screen.
// Screens ask by name or by context ("the shop was entered"); the settings apply to every play.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/BackgroundSoundLoop.h"
#include "foundation/GameSounds.h"
#include "platform/base/Event.h"
#include "platform/audio/Audio.h"
#include "platform/base/Ref.h"
#include "platform/core/Routine.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class SoundPlayer : public platform::Component, public SoundPitchLevels {
 public:
  static SoundPlayer* Instance() { return s_instance.Get(); }
  // Builds the audio service's object as the scenes lay it out: the three music clips set on it.
  static SoundPlayer* Create(platform::SceneObject* parent = nullptr);
  // The clips of Audio/InGame/ that the scenes set on the service.
  static constexpr const char* LobbyMusicName = "lobby_music";
  static constexpr const char* TitleScreenMusicName = "title_screen_music";
  static constexpr const char* VictoryMusicName = "victory_music";

  // Created on the service's object, pitch 1, 1.5 and 0.75; empty while there is no service.
  static inline platform::Ref<platform::AudioSource> MainAudioSource;
  static inline platform::Ref<platform::AudioSource> HighPitchSource;
  static inline platform::Ref<platform::AudioSource> LowPitchSource;

  std::unique_ptr<BackgroundSoundLoop> SoundLoop;  // ambience
  std::unique_ptr<BackgroundSoundLoop> MusicLoop;
  std::unordered_map<std::string, std::shared_ptr<platform::AudioClip>> SoundDictionary;
  std::shared_ptr<platform::AudioClip> _lobbyMusic, _titleScreen, _victoryMusic;
  bool SoundsActive = false;  // one-shots by name stay silent until a second after the first frame
  bool paused = false;
  GameSounds::SoundHistory SoundHistory;

  // What the games tell the sound layer of their screens; each is installed by its owner while it
  // exists and may be unset.
  struct MiniGameClips {
    std::shared_ptr<platform::AudioClip> MusicClip;
    std::shared_ptr<platform::AudioClip> AmbienceClip;
  };
  // The Zorv mini-game manager's current screen; nothing when there is none.
  static inline platform::Provider<std::optional<MiniGameClips>()> CurrentMiniGame;
  // The arena menu manager's current menu type (Menu.TypeOfMenu); nothing when no menu is current.
  // Unset while there is no menu manager.
  static inline platform::Provider<std::optional<int32_t>()> CurrentMenuType;

  // The settings as the sound layer reads them; without a settings object everything is silent.
  static bool SoundOn();
  static bool MusicOn();
  static float SoundVolumeSetting();
  static float MusicVolumeSetting();

  // One-shots.
  void PlayOneShot(std::string_view sound, float volume = 1, PitchLevel pitch = PitchLevel::Normal);
  void PlayOneShot(SoundType soundType);
  static void PlayClick();
  static std::shared_ptr<platform::AudioClip> GetClip(std::string_view name);
  // Once on the main source at the sound volume times `volume` (a negative volume counts as 1).
  static void PlayClip(const std::shared_ptr<platform::AudioClip>& clip, float volume = -1);
  static void PlaySound(platform::AudioSource* source, const std::shared_ptr<platform::AudioClip>& clip);
  // The source plays one clip at a time, so this replaces whatever it was playing.
  static void PlayClipFromSource(platform::AudioSource* audioSource, const std::shared_ptr<platform::AudioClip>& clip,
                                 bool loop, float volumAdjust);
  static platform::AudioSource* GetMusicAudioSource();
  void UnmuteSounds() { SoundsActive = true; }

  // Context operations (nothing without the service).
  static void OnEntered_WorldMap();
  static void PlayWindLoop();
  static void PlayLoop(std::string_view clip, float volume);
  static void PlayLoop(const std::shared_ptr<platform::AudioClip>& clip, float volume);
  static void StopLoop();
  static void StopWindLoop();
  static void OnEntered_Login();
  static void OnOnlineArena_Enter();
  static void OnEntered_Battle();
  static void OnEntered_CharacterMenu();
  static void OnEntered_Shop();
  static void OnEntered_Lobby() {}
  static void OnEnter_Lobby();
  static void OnEnter_TapScreen();
  static void OnEnter_CharacterSelect();
  static void PlayVictoryMusic();
  static void PlayMusic(const std::shared_ptr<platform::AudioClip>& clip);
  static void PlayMusic(std::string_view clip);
  // Boss music for ids of 100 and more, battle music otherwise, by id modulo 3.
  static void PlayBattleMusic(int32_t id);
  static void StopMusic();
  // The current mini-game's music and ambience; the same clip keeps playing.
  static void OnMiniGameStarted();

  // Set while a cinematic plays.
  static bool PauseBackgroundSounds();
  static void SetPauseBackgroundSounds(bool value);
  void OnMusicUpdate();
  void OnSoundUpdate();

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  void LoadSounds();
  static platform::Routine UnmuteAfter(SoundPlayer* self, float seconds);
  static inline platform::SingleInstance<SoundPlayer> s_instance;
};
