#pragma once
// The scripted story scenes. Each cutscene screen carries one of seven scene classes at its root;
// the screen's animation shows its objects and calls the scene's hooks by name at fixed times:
// voice lines with lip sync, music and its fades, head expressions, captions, the dialog, the
// video, tints, haptics and the finish that hands the screen back to the router. The seven differ
// in their music rules, the head their expression hook addresses and their voice pitch; the shared
// work lives in one base so the differences stay in the tables of each class.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "zorv/cutscenes/ZorvHeadCutscene.h"

class ZorvVideoAnimator;
namespace platform {
class Label;
class WorldText;
}
class UI_Cutscene;

class ZorvCutsceneBase : public platform::Component, public platform::AnimationEventReceiver {
 public:
  using ClipPtr = std::shared_ptr<platform::AudioClip>;
  using HeadState = ZorvHeadCutscene::ZorvHeadState;
  // The folder of the scenes' voice, music and effect clips.
  static constexpr const char* ClipFolder = "Audio/Cutscenes/";
  static ClipPtr LoadClip(const std::string& name);

  platform::Ref<platform::AudioSource> _musicSource, _soundSource;
  std::vector<platform::Ref<ZorvHeadCutscene>> Heads;
  // The scene's named clips (voice, music, interface), set by its template.
  std::map<std::string, ClipPtr> Clips;

  ClipPtr Clip(const std::string& field) const;
  void PlayClip(const ClipPtr& clip);
  void SetHeadState(HeadState state, int32_t id);
  void SetZorvHeadStat(HeadState state) { SetHeadState(state, HeadIdOfStat()); }
  ZorvHeadCutscene* HeadById(int32_t id) const;
  void StopMusic();
  void PlaySound(const ClipPtr& clip);
  void Vibrate(int32_t id);
  void Slap();
  void Swoos();
  void OnFinish();
  // A caption for the line being spoken, from the story texts, on the screen's interface.
  void ShowCaption(const std::string& key, float seconds);
  UI_Cutscene* Interface() const;

  // Differences between the seven.
  virtual int32_t HeadIdOfStat() const = 0;
  virtual bool SetsVoicePitch() const { return true; }
  virtual bool LogsClipStats() const { return false; }
  virtual void PlayMusic(int32_t) {}
  virtual void SetVolume(float) {}
  virtual void SetMarroMusic() {}
  virtual void SetZorvMusic() {}

 protected:
  void Initialise() override;
  // Hides the children and binds the sources and heads; the seventh binds its own way.
  virtual void Bind();
  void BindHeads();
  void RegisterCommonHooks();
  template <class Fn>
  void Hook(const std::string& name, Fn fn) {
    OnAnimationEvent(name, [fn](const platform::AnimationEvent& e) { fn(e); });
  }
  void VoiceHook(const std::string& name, const std::string& field) {
    OnAnimationEvent(name, [this, field](const platform::AnimationEvent&) { PlayClip(Clip(field)); });
  }
  // Music that follows the player's music-volume setting (0.75 of it at v = 1).
  void SetSettingVolume(float v);
  void PlayLoopedSettingMusic(const ClipPtr& clip);
  bool _finished = false;
};

class ZorvDonationCutscene;
class ZorvBodyCutscene;

class ZorvCutscene : public ZorvCutsceneBase {
 public:
  platform::Ref<ZorvDonationCutscene> Donation;
  platform::Ref<platform::WorldText> _text;  // the production and music captions
  platform::Ref<platform::SceneObject> _playerHead;
  float musicTimer = 0;
  bool musicTimerOn = false;

  int32_t HeadIdOfStat() const override { return 2; }
  void PlayMusic(int32_t n) override;
  void StopSound();
  void UpdateGameText(int32_t n);
  void SayNo();
  void MakeTint(bool white);
  void OnCutsceneCompleted();
  void StepMusic(float dt);

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override;
};

class ZorvCutscene_1 : public ZorvCutsceneBase {
 public:
  int32_t HeadIdOfStat() const override { return 1; }
  bool LogsClipStats() const override { return true; }
  void PlayMusic(int32_t n) override;
  void SetVolume(float v) override;
  void SetMarroMusic() override;
  void SetZorvMusic() override;

 protected:
  void Initialise() override;
};

class ZorvCutscene_2 : public ZorvCutsceneBase {
 public:
  platform::Ref<platform::SceneObject> PlayerBody;
  int32_t HeadIdOfStat() const override { return 0; }
  bool LogsClipStats() const override { return true; }
  void PlayMusic(int32_t n) override;
  void SetVolume(float v) override { SetSettingVolume(v); }
  void SetMarroMusic() override { SetVolume(0.5f); }
  void SetZorvMusic() override { SetVolume(1); }
  void SetPlayerColor(platform::Color c);
  void BodyTrigger(const std::string& trigger);
  void SkipAnim();
  void ShowNextDialog();

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  platform::Ref<UI_Cutscene> _ui;
  uint64_t _skipListener = 0;
};

class ZorvCutscene_3 : public ZorvCutsceneBase {
 public:
  int32_t HeadIdOfStat() const override { return 1; }
  bool SetsVoicePitch() const override { return false; }
  void PlayMusic(int32_t n) override;
  void SetVolume(float v) override { SetSettingVolume(v); }
  void SetMarroMusic() override { SetVolume(0.5f); }
  void SetZorvMusic() override { SetVolume(1); }

 protected:
  void Initialise() override;
};

// The scenes with a video: the fourth keeps its music fixed, the fifth and seventh follow the
// music-volume setting.
class ZorvVideoCutscene : public ZorvCutsceneBase {
 public:
  platform::Ref<ZorvVideoAnimator> Video;
  int32_t HeadIdOfStat() const override { return 2; }
  void SetHeadDirection(ZorvHeadCutscene::Direction direction);
  void SkipVideo();

 protected:
  void Bind() override;
  void RegisterVideoHooks();
};

class ZorvCutscene_4 : public ZorvVideoCutscene {
 public:
  void PlayMusic(int32_t n) override;
  void PlayMusicClip(const ClipPtr& clip);
  void SetVolume(float) override;
  void SetMarroMusic() override { SetVolume(0.5f); }
  void SetZorvMusic() override { SetVolume(0.5f); }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
};

class ZorvCutscene_5 : public ZorvVideoCutscene {
 public:
  void PlayMusic(int32_t n) override;
  void SetVolume(float v) override { SetSettingVolume(v); }
  void SetMarroMusic() override { SetVolume(0.5f); }
  void SetZorvMusic() override { SetVolume(1); }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
};

class ZorvCutscene_7 : public ZorvCutscene_5 {
 public:
  platform::Ref<ZorvBodyCutscene> zorv_body;

 protected:
  void Bind() override;
  void Initialise() override;
  void OnFirstFrame() override;
};

class ZorvDonationCutscene : public platform::Component, public platform::AnimationEventReceiver {
 public:
  platform::Ref<platform::Animator> _hand, _boxer_0, _boxer_1, _player;
  void DoNext();
  void ShakeHand();
  void MakePlayerStand();
  void MakeBoxer0Donate();
  void MakeBoxer1Donate();
  void MakeBoxerPlayerDonate();
  void MakeAbrupStop();
  void MakeMetalSound();

 protected:
  void Initialise() override;
};

class ZorvBoxerCutscene : public platform::Component, public platform::AnimationEventReceiver {
 public:
  platform::Ref<ZorvDonationCutscene> Cutscene;
  void Init(ZorvDonationCutscene* scene) { Cutscene = scene; }
  void Finished();

 protected:
  void Initialise() override;
};

class ZorvBodyCutscene : public platform::Component {
 public:
#define ZORV_BODY_FORM_MEMBERS(X) X(Null, 0) X(Form_0, 1) X(Form_1, 2) X(Form_2, 3)
  NAMED_MEMBER_ENUM(ZorvForm, int32_t, ZORV_BODY_FORM_MEMBERS)
  ZorvForm _form = ZorvForm::Null;
  ZorvForm Form() const { return _form; }
};

// A marker the scenes carry on their effect objects.
class ZorvBodyEffect : public platform::Component {};
