/*
 * Plays one looping clip at a time through a single audio source and moves between clips by
 * volume. A request becomes a BackgroundClip in the PreviousClip slot while the current clip
 * fades; once that has stopped, UpdateLoop promotes the waiting clip, which then rises to its
 * target. Both clips share the one AudioSourceManager, so at any time only the current clip may
 * drive it. UpdateLoop has to be called regularly, since fades, promotion and restarts all happen
 * there.
 */
#include "foundation/BackgroundSoundLoop.h"

#include <algorithm>

#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/core/SceneObject.h"

using ClipState = BackgroundSoundLoop::BackgroundClipState;

namespace {
constexpr float kFadeRate = 2;  // volume units per second of game time
}

// AudioSourceManager -----------------------------------------------------------------------------

BackgroundSoundLoop::AudioSourceManager::AudioSourceManager(platform::AudioSource* source) : AudioSource(source) {
  if (source) source->loop = true;
}

// Acts only on a change, so it can be called on each update without restarting the clip from the
// beginning. The flag is kept even when the source is gone.
void BackgroundSoundLoop::AudioSourceManager::SetIsPlaying(bool value) {
  if (value == isPlaying) return;
  isPlaying = value;
  platform::AudioSource* source = AudioSource.Get();
  if (!source) return;
  source->SetEnabled(value);  // disabling also stops it
  if (value) source->Play();
}

void BackgroundSoundLoop::AudioSourceManager::SetVolume(float volume) {
  if (GameSounds::Approximately(volume, Volume)) return;
  Volume = std::max(volume, 0.f);
  SetIsPlaying(Volume > 0);
  if (platform::AudioSource* source = AudioSource.Get()) source->SetVolume(Volume);
}

void BackgroundSoundLoop::AudioSourceManager::SetClip(const std::shared_ptr<platform::AudioClip>& clip) {
  if (platform::AudioSource* source = AudioSource.Get()) source->clip = clip;
}

// BackgroundClip ---------------------------------------------------------------------------------

BackgroundSoundLoop::BackgroundClip::BackgroundClip(std::shared_ptr<platform::AudioClip> clip,
                                                    AudioSourceManager* manager, bool isMusic, float targetVolume)
    : AudioClip(std::move(clip)), SourceManager(manager), IsMusic(isMusic), TargetVolume(std::min(targetVolume, 1.f)) {
  RefreshVolume();
}

// Returns a reference, so the answer for a missing clip must be a string that outlives the call.
const std::string& BackgroundSoundLoop::BackgroundClip::Name() const {
  static const std::string none;
  return AudioClip ? AudioClip->Name() : none;
}

// The real target is the requested volume times the setting: 0.5 at a setting of 0.5 gives 0.25.
// An unmuted clip jumps straight to that level without fading in. A clip that is rising or fading
// keeps its state, and a rising one heads for the new target.
void BackgroundSoundLoop::BackgroundClip::RefreshVolume() {
  const bool on = IsMusic ? SoundPlayer::MusicOn() : SoundPlayer::SoundOn();
  TrueTargetVolume = TargetVolume * (IsMusic ? SoundPlayer::MusicVolumeSetting() : SoundPlayer::SoundVolumeSetting());
  if (TrueTargetVolume > 0 && on) {
    if (State == ClipState::Muted) State = ClipState::Playing;
    if (State == ClipState::Playing) {
      Volume = TrueTargetVolume;
      SourceManager->SetVolume(Volume);
      // Needed besides SetVolume, which returns early when the volume is unchanged: muting and
      // unmuting at the same setting would otherwise leave the source off.
      SourceManager->SetIsPlaying(true);
    }
  } else {
    State = ClipState::Muted;
    SourceManager->SetIsPlaying(false);
  }
}

// Moves the volume by one step and changes state at the ends. With a target of 0.75 and steps of
// 0.25 s, each step is 0.5: rising gives 0.5, then 1.0 cut to 0.75 and Playing; fading gives 0.25,
// then -0.25, which means Stopped and silence.
void BackgroundSoundLoop::BackgroundClip::UpdateClip(float deltaTime) {
  // Without this return the Playing case would see a paused source as not playing and start it
  // again.
  if (isPaused) return;
  switch (State) {
    case ClipState::Increasing:
      Volume += kFadeRate * deltaTime;
      if (Volume >= TrueTargetVolume) {
        Volume = TrueTargetVolume;
        State = ClipState::Playing;
      }
      SourceManager->SetVolume(Volume);
      break;
    case ClipState::Fading:
      Volume -= kFadeRate * deltaTime;
      if (Volume <= 0) {
        State = ClipState::Stopped;
        SourceManager->SetIsPlaying(false);
      }
      SourceManager->SetVolume(std::max(Volume, 0.f));
      break;
    case ClipState::Playing:
      // A volume of 0 on the way may have switched the source off.
      if (!SourceManager->IsPlaying()) {
        SourceManager->SetIsPlaying(true);
      } else if (platform::AudioSource* source = SourceManager->AudioSource.Get(); source && !source->IsPlaying()) {
        source->Play();
      }
      break;
    default:
      break;
  }
}

void BackgroundSoundLoop::BackgroundClip::PlayClip() {
  platform::Log::Debug("PlayClip... State:" + std::string(EnumName(State)));
  if (State == ClipState::Muted) return;
  SourceManager->SetIsPlaying(true);
}

void BackgroundSoundLoop::BackgroundClip::Stop() {
  State = ClipState::Stopped;
  SourceManager->SetIsPlaying(false);
}

// Starts from the volume reached so far, so a clip interrupted while still rising fades without a
// jump.
void BackgroundSoundLoop::BackgroundClip::Fade() { State = ClipState::Fading; }

void BackgroundSoundLoop::BackgroundClip::PauseClip(bool pause) {
  platform::AudioSource* source = SourceManager->AudioSource.Get();
  if (pause) {
    isPaused = true;
    // Remembered so that ending the pause resumes only a source the pause itself silenced, not one
    // that was already off because of muting.
    previousState = source && source->IsPlaying();
    if (source) source->Pause();
  } else {
    isPaused = false;
    if (previousState && source) source->UnPause();
  }
}

void BackgroundSoundLoop::BackgroundClip::LoadClip() { SourceManager->SetClip(AudioClip); }

// BackgroundSoundLoop ----------------------------------------------------------------------------

BackgroundSoundLoop::BackgroundSoundLoop(platform::SceneObject* parentTransform, bool isMusic)
    : AudioSrcManager(std::make_unique<AudioSourceManager>(parentTransform->AddComponent<platform::AudioSource>())),
      IsMusic(isMusic) {}

void BackgroundSoundLoop::PlayClip(std::string_view clipName, float targetVolume) {
  for (const auto& cached : CachedClips)
    if (cached->Name() == clipName) return PlayMusicClip(cached, targetVolume);
  const std::string path = std::string(IsMusic ? "Audio/InGame/" : "Audio/Loops/") + std::string(clipName);
  // A name without a file plays nothing (the platform would make up a tone for it).
  if (!clipName.empty() && platform::Resources::Find(path, {".wav", ".ogg"})) {
    auto clip = platform::AudioClip::Load(path);
    CachedClips.push_back(clip);
    return PlayMusicClip(clip, targetVolume);
  }
  platform::Log::Debug("NUll CLiP not found ERROR! " + std::string(clipName));
}

void BackgroundSoundLoop::PlayClip(const std::shared_ptr<platform::AudioClip>& clip, float targetVolume) {
  if (!clip) return;
  // Prefers the cached clip of the same name over the one passed in; a clip that is not cached is
  // played without being added.
  for (const auto& cached : CachedClips)
    if (cached->Name() == clip->Name()) return PlayMusicClip(cached, targetVolume);
  PlayMusicClip(clip, targetVolume);
}

void BackgroundSoundLoop::PlayMusicClip(const std::shared_ptr<platform::AudioClip>& clip, float targetVolume) {
  // A stopped clip counts as none, so music stopped for a cutscene can start again by its name.
  if (CurrentName() == clip->Name()) return;
  platform::Log::Debug("Playing clip... " + clip->Name());
  // Constructed before the source is examined, because its constructor applies the settings and
  // may mark it Muted and switch the shared source off.
  auto next = std::make_unique<BackgroundClip>(clip, AudioSrcManager.get(), IsMusic, targetVolume);
  const platform::AudioSource* source = AudioSrcManager->AudioSource.Get();
  // With an enabled source the new clip waits its turn, replacing any clip already waiting, so the
  // latest request wins. With no current clip there is nothing to fade and it starts at once.
  if (next->State != ClipState::Muted && source && source->Enabled()) {
    PreviousClip = std::move(next);
    if (!CurrentClip) {
      PlayNextClip();
    } else {
      CurrentClip->Fade();
    }
  } else {
    // Nothing needs fading out here, so the clip takes over directly. A muted one stays silent
    // until RefreshVolume unmutes it; any other is switched on by the first volume above 0 that
    // UpdateClip sets.
    CurrentClip = std::move(next);
    CurrentClip->LoadClip();
    PreviousClip.reset();
  }
}

// Requires a waiting clip. The new clip is loaded before PlayClip, since the source starts with
// whatever clip it holds. After a fade the playing flag is already off, so PlayClip counts as a
// change and really starts the source.
void BackgroundSoundLoop::PlayNextClip() {
  CurrentClip = std::move(PreviousClip);
  CurrentClip->LoadClip();
  CurrentClip->PlayClip();
}

void BackgroundSoundLoop::UpdateLoop(float deltaTime) {
  if (isPaused) return;
  if (CurrentClip) CurrentClip->UpdateClip(deltaTime);
  // Checked after the update, so the next clip starts in the same step in which the old one
  // finishes fading.
  if ((!CurrentClip || CurrentClip->State == ClipState::Stopped) && PreviousClip) PlayNextClip();
}

void BackgroundSoundLoop::SetPaused(bool paused) {
  isPaused = paused;
  if (!CurrentClip) {
    platform::Log::Debug("Current Clip is null...");
    return;
  }
  CurrentClip->PauseClip(paused);
}

void BackgroundSoundLoop::OnVolumeChanged() {
  if (CurrentClip) CurrentClip->RefreshVolume();
}

void BackgroundSoundLoop::Stop() {
  if (CurrentClip) CurrentClip->Stop();
}

platform::AudioSource* BackgroundSoundLoop::GetAudioSource() const { return AudioSrcManager->AudioSource.Get(); }

// Unlike CurrentName, this still returns the clip after it has been stopped.
std::shared_ptr<platform::AudioClip> BackgroundSoundLoop::CurrentAudioClip() const {
  return CurrentClip ? CurrentClip->AudioClip : nullptr;
}

std::optional<std::string> BackgroundSoundLoop::CurrentName() const {
  if (!CurrentClip || CurrentClip->State == ClipState::Stopped) return std::nullopt;
  return CurrentClip->Name();
}
