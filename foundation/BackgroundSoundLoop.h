#pragma once
// One endless background loop (the ambience or the music): one audio source that plays one looping
// clip at a time. A new clip fades in at 2 volume units per second of game time; a clip asked for
// while another is audible waits until the old one has faded out. The settings mute it at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"
#include "platform/audio/Audio.h"
#include "platform/base/Ref.h"

namespace platform {
class SceneObject;
}

class BackgroundSoundLoop {
 public:
  // The loop's engine source and the volume last applied to it.
  class AudioSourceManager {
   public:
    explicit AudioSourceManager(platform::AudioSource* source);

    platform::Ref<platform::AudioSource> AudioSource;
    float Volume = -1;  // so the first setting always applies
    bool isPlaying = false;

    bool IsPlaying() const { return isPlaying; }
    // On a change: enables or disables the source, and starts it on true.
    void SetIsPlaying(bool value);
    // Ignored when approximately the last volume; plays while above 0.
    void SetVolume(float volume);
    void SetClip(const std::shared_ptr<platform::AudioClip>& clip);
  };

  class BackgroundClip {
   public:
#define BACKGROUND_CLIP_STATE_MEMBERS(X) X(Stopped, 0) X(Playing, 1) X(Fading, 2) X(Increasing, 3) X(Muted, 4) X(Paused, 5)
    NAMED_MEMBER_ENUM(BackgroundClipState, int32_t, BACKGROUND_CLIP_STATE_MEMBERS)

    BackgroundClip(std::shared_ptr<platform::AudioClip> clip, AudioSourceManager* manager, bool isMusic,
                   float targetVolume);

    std::shared_ptr<platform::AudioClip> AudioClip;
    AudioSourceManager* SourceManager = nullptr;  // the loop's, which outlives its clips
    bool IsMusic = false;
    BackgroundClipState State = BackgroundClipState::Increasing;
    float TargetVolume = 0;      // as asked for, at most 1
    float TrueTargetVolume = 0;  // times the music or sound volume setting
    float Volume = 0;
    bool isPaused = false;
    bool previousState = false;  // whether the source played when the pause began

    const std::string& Name() const;
    // Follows the settings: mutes when they make the clip inaudible, unmutes when they allow it.
    void RefreshVolume();
    void UpdateClip(float deltaTime);
    void PlayClip();
    void Stop();
    void Fade();
    void PauseClip(bool pause);
    void LoadClip();
  };
  using BackgroundClipState = BackgroundClip::BackgroundClipState;

  // Adds the loop's source to the parent's object.
  BackgroundSoundLoop(platform::SceneObject* parentTransform, bool isMusic);

  std::unique_ptr<BackgroundClip> CurrentClip;
  std::unique_ptr<BackgroundClip> PreviousClip;  // waits for the current one to fade out
  std::unique_ptr<AudioSourceManager> AudioSrcManager;
  std::vector<std::shared_ptr<platform::AudioClip>> CachedClips;
  bool IsMusic = false;
  bool isPaused = false;

  // By name from the loop's folder ("Audio/InGame/" for music, "Audio/Loops/" for ambience).
  void PlayClip(std::string_view clipName, float targetVolume);
  void PlayClip(const std::shared_ptr<platform::AudioClip>& clip, float targetVolume);
  void UpdateLoop(float deltaTime);
  void SetPaused(bool paused);
  void OnVolumeChanged();
  void Stop();
  platform::AudioSource* GetAudioSource() const;
  std::shared_ptr<platform::AudioClip> CurrentAudioClip() const;
  // The current clip's name while it is not stopped; nothing otherwise.
  std::optional<std::string> CurrentName() const;

 private:
  void PlayMusicClip(const std::shared_ptr<platform::AudioClip>& clip, float targetVolume);
  void PlayNextClip();
};
