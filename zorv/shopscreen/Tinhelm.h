#pragma once
// The shop's robot vendor: greets on arrival (the hero answers just before the greeting ends),
// opens the stock list, says a line when something is bought and takes a punch while idle. Its
// body and head are the opponent's rigs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Math.h"
#include "zorv/boxing/BoxerRigs.h"
#include "zorv/run/records/ZorvItemData.h"

namespace platform {
class Collider2D;
}

class TinhelmHead : public BoxerHead {
 public:
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Talk = "Talk";
  static constexpr const char* Angry = "Angry";
  static constexpr const char* OnHit = "Ouch";
  // Seconds a face of the talking pair stays.
  static constexpr float TalkFrame = 0.12f;

  // Faces by head state: idle, talk (mouth shut), talk (mouth open), angry, ouch.
  std::vector<platform::SpritePtr> _faces;
  platform::Ref<platform::SpriteRenderer> _face;

  void Init();
  void SetIdle();
  void SetTalk();
  void SetAngry();
  void SetOnHit();

 protected:
  void LateTick() override;

 private:
  void Fire(const char* trigger, const char* line);
  float _clock = 0;
};

class Tinhelm : public platform::Component, public platform::AnimationEventReceiver {
 public:
  enum class TinhelmState : int32_t { Null = 0, Idle = 1, Talk = 2, Sell = 3 };
  static constexpr const char* IdleInt = "IdleInt";
  static constexpr float Pitch = 1.08f;
  static constexpr float PanelDelay = 0.5f;
  static constexpr float GreetingTime = 1.5f;
  static constexpr float AnswerLead = 0.3f;
  static constexpr float SellTime = 1;

  platform::Ref<BoxerBody> _body;
  platform::Ref<TinhelmHead> _head;
  bool isInitialized = false;
  platform::Ref<platform::Animator> Animator;
  std::vector<std::shared_ptr<platform::AudioClip>> audioClips;
  std::vector<std::shared_ptr<platform::AudioClip>> _onBuy;
  std::vector<platform::Ref<platform::Collider2D>> Colliders;
  platform::Ref<platform::AudioSource> source;
  float actionTimer = 0;
  bool isDestroyed = false;
  std::optional<::ZorvItemData> ZorvItemData;

  Tinhelm();
  void Init();
  TinhelmState State() const { return _state; }
  void SetState(TinhelmState state);
  void Idle();
  void OnTryGetHit(platform::Vector2 position);
  void OnPunchReceived(platform::Vector2 position);
  void OnItemPressed(const ::ZorvItemData& item);
  void SellFor(float seconds, const ::ZorvItemData& item);
  void SayHi();
  void Talk() { SayHi(); }
  void SayBuy();
  void ZorvRespond();
  void MakeItemAnimation();
  void OpenItemPanel();

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  void Play(const std::shared_ptr<platform::AudioClip>& clip);
  TinhelmState _state = TinhelmState::Null;
};
