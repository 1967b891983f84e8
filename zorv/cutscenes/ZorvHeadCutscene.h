#pragma once
// Talking heads: the mouth follows the loudness of the voice clip on the cutscene's voice source
// (block means of the absolute samples, scaled by the loudest block), so a line needs no phoneme
// data. Heads also carry expressions, a blink, a sideways look and two alternate head parts.
// BulkhartZorv_Body is a character with its own voice source whose jaw follows the same table.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

// One clip as mono floats (the first channel) and its sample rate; empty without samples.
struct ClipSamples {
  std::vector<float> samples;
  float rate = 0;
  static ClipSamples Of(const platform::AudioClip* clip);
  static float RateOf(const platform::AudioClip* clip);
};

// The loudness table of a clip and the mouth pose that follows it.
struct LoudnessTable {
  std::vector<float> AudioData;
  float Max = 0;
  float Ave = 0;
  int compressionSize = 100;
  float compressionInverse = 0;
  float maxInverse = 0;
  float mouth_speed = 20;
  float mouth_target = 0;
  float mouth_current = 0;

  void OnNewClip(const std::vector<float>& samples);
  // The level at a play position: 0 past the table, for a silent clip or a block size of 0.
  float LevelAt(float seconds, float sampleRate) const;
  // Moves the pose toward the level: opening at mouth_speed, closing at 0.6 of it.
  void RefreshMouth(float dt, float seconds, float sampleRate);
};

class ZorvHeadCutscene : public platform::Component {
 public:
#define ZORV_HEAD_STATE_MEMBERS(X) X(Null, 0) X(Talk, 1) X(TalkAngry, 2) X(TalkSad, 3) X(Idle, 4) X(Laugh, 5)
  NAMED_MEMBER_ENUM(ZorvHeadState, int32_t, ZORV_HEAD_STATE_MEMBERS)
  // The sides of the fight (same values); kept here until the fight's own enumeration is shared.
#define ZORV_HEAD_DIRECTION_MEMBERS(X) X(Up, 0) X(Down, 1) X(Left, 2) X(Right, 3) X(Center, 4)
  NAMED_MEMBER_ENUM(Direction, int32_t, ZORV_HEAD_DIRECTION_MEMBERS)
  static constexpr const char* MOTION_TIME = "MotionTime";

  // Scene values.
  std::string _text;  // debug builds: the name of the file UpdateTextFile writes
  platform::SpritePtr _mouthDefault, _headDefault, _mouthSide, _headSide, _mouthAngry, _headAngry;
  platform::Ref<platform::SceneObject> _headAlternate_0, _headAlternate_1;
  int32_t _iD = 0;
  std::vector<platform::SpritePtr> _blinkSprites;  // 0 open, 1 and 2 the closing steps
  bool _isBlinking = false;

  platform::SpritePtr mouthInitial, headInitial;
  LoudnessTable Lip;
  float blinkTimer = 0;
  float blinkAnimationTimer = 0;
  bool blinkAnimating = false;

  platform::AudioSource* GetAudioSource() const { return _audio.Get(); }
  const std::vector<float>& AudioData() const { return Lip.AudioData; }
  float Max() const { return Lip.Max; }
  float Ave() const { return Lip.Ave; }
  platform::SpriteRenderer* Mouth() const { return _mouth.Get(); }
  platform::SpriteRenderer* Head() const { return _head.Get(); }
  platform::Animator* GetAnimator() const { return _animator.Get(); }
  int32_t ID() const { return _iD; }
  ZorvHeadState State() const { return _state; }
  void SetState(ZorvHeadState state);
  void SetHeadState(ZorvHeadState state) { SetState(state); }
  int32_t BlinkIndex() const { return blinkIndex; }
  void SetBlinkIndex(int32_t index);

  void Init(platform::AudioSource* source);
  void OnNewClip(const std::vector<float>& samples);
  void LookInDirection(Direction direction);
  void SetHeadAlternate(int32_t id);
  void Blink();
  // Debug builds only: the table, one value a line, into the data folder.
  void UpdateTextFile();
  // The mouth and blink work of one frame (LateTick runs it with the frame time).
  void Refresh(float dt);
  // The pose drawn on the mouth, since the controller holds the parameter but no pose clips.
  void ApplyPose();

 protected:
  void LateTick() override;

 private:
  void StartBlink();
  bool FollowsAudio() const;

  platform::Ref<platform::AudioSource> _audio;
  platform::Ref<platform::SpriteRenderer> _mouth, _head;
  platform::Ref<platform::Animator> _animator;
  ZorvHeadState _state = ZorvHeadState::Null;
  int32_t blinkIndex = -1;
  platform::Vector2 _mouthScale{1, 1};
};

class BulkhartZorv_Body : public platform::Component {
 public:
#define BULKHART_MOUTH_STATE_MEMBERS(X) X(Null, 0) X(Idle, 1) X(Speaking, 2)
  NAMED_MEMBER_ENUM(MouthStateType, int32_t, BULKHART_MOUTH_STATE_MEMBERS)
  static constexpr const char* MOTION_TIME = "MotionTime";
  static constexpr const char* SPEAK = "Speaking";

  platform::Ref<platform::Animator> _headAnim, _jawAnim;
  platform::Ref<platform::AudioSource> _soundSource;
  platform::Ref<platform::SceneObject> _jaw;  // the drawn jaw the pose moves
  std::shared_ptr<platform::AudioClip> _speakTest;
  float blinkTimer = 0;
  LoudnessTable Lip;

  MouthStateType MouthState() const { return _mouthState; }
  void SetMouthState(MouthStateType state);
  void PlayClip(const std::shared_ptr<platform::AudioClip>& clip);
  void MakeBulkhartSpeak(const std::shared_ptr<platform::AudioClip>& clip) { PlayClip(clip); }
  void TrySpeak() { PlayClip(_speakTest); }
  void RefreshBlink();
  void Blink();
  void Refresh(float dt);

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void LateTick() override;

 private:
  MouthStateType _mouthState = MouthStateType::Null;
  platform::Vector3 _jawRest{};
};
