#pragma once
// The intro scene's sounds and music: its animation events play named effects, and its states
// switch between numbered pieces of intro music.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

class IntroAudioManager : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static constexpr const char* MusicPath = "Audio/Music/intro_part_";

  platform::Ref<platform::AudioSource> _AudioSource;
  platform::Ref<platform::AudioSource> _MusicSource;
  std::shared_ptr<platform::AudioClip> _EarthQuakeClip;
  std::shared_ptr<platform::AudioClip> _BossLaugher;

  void PlayHeroScream() { PlayNamed("male_attack_0"); }
  void PlayBossScream() { PlayNamed("boss_on_death_0"); }
  void PlaySwordHit() { PlayNamed("hit_sword"); }
  void PlayHeroFall() { PlayNamed("male_on_death_0"); }
  void PlayCharge() { PlayNamed("charging"); }
  void PlayExplosion() { PlayNamed("bomb_explosion_1"); }
  void PlayEarthQuake() { PlayOwn(_EarthQuakeClip); }
  void PlayBossLaugh() { PlayOwn(_BossLaugher); }
  void PlayClip(int32_t n);
  void StopMusic();

 protected:
  void Initialise() override;

 private:
  void PlayNamed(const std::string& name);
  void PlayOwn(const std::shared_ptr<platform::AudioClip>& clip);
};

// A state of the intro's controller that starts its piece of music.
class IntroClipPlayer : public platform::StateBehaviour {
 public:
  int32_t id = 0;
  explicit IntroClipPlayer(int32_t piece) : id(piece) {}
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};
