/*
 * Routes the intro's animation events to one-shot effects and its controller states to numbered
 * pieces of music. Effects play on _AudioSource, looked up by name in the shared sound dictionary
 * or held by the component itself; music has _MusicSource, so the two are handled apart. Effects
 * follow the sound setting and music the music setting, both read at the moment of playing.
 */
#include "arena/client/kit/cinematics/IntroAudioManager.h"

#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"

void IntroAudioManager::Initialise() {
  // A source that is already set wins over the one on this object. _MusicSource has no such
  // lookup: while it is unset, PlayClip and StopMusic do nothing.
  if (!_AudioSource) _AudioSource = Object()->GetComponent<platform::AudioSource>();
  OnAnimationEvent("PlayHeroScream", &IntroAudioManager::PlayHeroScream);
  OnAnimationEvent("PlayBossScream", &IntroAudioManager::PlayBossScream);
  OnAnimationEvent("PlaySwordHit", &IntroAudioManager::PlaySwordHit);
  OnAnimationEvent("PlayHeroFall", &IntroAudioManager::PlayHeroFall);
  OnAnimationEvent("PlayCharge", &IntroAudioManager::PlayCharge);
  OnAnimationEvent("PlayExplosion", &IntroAudioManager::PlayExplosion);
  OnAnimationEvent("PlayEarthQuake", &IntroAudioManager::PlayEarthQuake);
  OnAnimationEvent("PlayBossLaugh", &IntroAudioManager::PlayBossLaugh);
  OnAnimationEvent("StopMusic", &IntroAudioManager::StopMusic);
}

void IntroAudioManager::PlayNamed(const std::string& name) {
  Option* option = Option::Instance();
  SoundPlayer* player = SoundPlayer::Instance();
  if (!option || !option->HasSound() || !player) return;
  auto it = player->SoundDictionary.find(name);
  if (it == player->SoundDictionary.end() || !it->second) return;
  if (_AudioSource) _AudioSource->PlayOneShot(it->second, option->SoundVolume());
}

void IntroAudioManager::PlayOwn(const std::shared_ptr<platform::AudioClip>& clip) {
  Option* option = Option::Instance();
  if (!option || !option->HasSound() || !clip || !_AudioSource) return;
  _AudioSource->PlayOneShot(clip, option->SoundVolume());
}

void IntroAudioManager::PlayClip(int32_t n) {
  platform::Log::Debug("\t\t\tPlaying Clip: " + std::to_string(n));
  Option* option = Option::Instance();
  if (!option || !option->HasMusic() || !_MusicSource) return;
  // The number completes the path, so PlayClip(3) loads "Audio/Music/intro_part_3". Loading comes
  // before Stop, so a piece that can't be loaded leaves the current one playing.
  std::shared_ptr<platform::AudioClip> clip = platform::AudioClip::Load(MusicPath + std::to_string(n));
  if (!clip) return;
  _MusicSource->Stop();
  _MusicSource->clip = clip;
  _MusicSource->SetTime(0);
  _MusicSource->Play();
}

void IntroAudioManager::StopMusic() {
  if (!_MusicSource) return;
  _MusicSource->Stop();
  _MusicSource->clip = nullptr;
}

// Looks for the manager on the animator's own object; without one there, the state passes with no
// change of music.
void IntroClipPlayer::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  if (auto* audio = animator.Object()->GetComponent<IntroAudioManager>()) audio->PlayClip(id);
}
