/*
 * Plays the story scenes by answering named animation events with voices, music, head states and
 * body triggers. A scene's Initialise runs the shared one, which binds the audio sources and
 * heads, and then adds the hooks of that scene; the hooks do their work later, as events arrive.
 * Voices go through PlayClip, which also feeds the samples to the heads, while PlaySound goes to
 * the shared player. The finish handlers share one flag, so between them they hand the screen back
 * once. The donation part is a small chain of animators that reaches up to its scene for sound.
 */
#include "zorv/cutscenes/ZorvCutscenes.h"

#include <algorithm>

#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"
#include "zorv/cutscenes/CutsceneMiniGame.h"
#include "zorv/cutscenes/CutsceneTexts.h"
#include "zorv/cutscenes/UI_Cutscene.h"
#include "zorv/cutscenes/ZorvVideoAnimator.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;
using HeadState = ZorvHeadCutscene::ZorvHeadState;

namespace {
// Compares the event's number with the listed enum values rather than casting it, so a number that
// matches no entry becomes Null.
HeadState StateArg(const AnimationEvent& e) {
  for (const auto& entry : EnumEntries(HeadState{}))
    if (static_cast<int32_t>(entry.value) == e.intParameter) return entry.value;
  return HeadState::Null;
}

// The search passes true, so parts that are switched off take the colour as well and match when
// they appear.
void Tint(SceneObject* root, Color c) {
  if (!root) return;
  for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(true)) r->SetColor(c);
}
}  // namespace

// Shared ------------------------------------------------------------------------------------------

ZorvCutsceneBase::ClipPtr ZorvCutsceneBase::LoadClip(const std::string& name) {
  // An event without a name gives null, which PlayClip, PlayMusicClip and PlayLoopedSettingMusic
  // ignore, leaving whatever plays untouched.
  if (name.empty()) return nullptr;
  // Only a plain clip name: the scene data names a file of the clip folder.
  if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
    Log::Warning("Not a clip name: " + name);
    return nullptr;
  }
  return AudioClip::Load(std::string(ClipFolder) + name);
}

ZorvCutsceneBase::ClipPtr ZorvCutsceneBase::Clip(const std::string& field) const {
  auto it = Clips.find(field);
  return it == Clips.end() ? nullptr : it->second;
}

void ZorvCutsceneBase::Initialise() {
  Bind();
  RegisterCommonHooks();
}

// The order of the AudioSource components matters: the first is the music, the second the voice.
// With only one, _soundSource stays unset and PlayClip does nothing. The heads come last because
// each is given the voice source.
void ZorvCutsceneBase::Bind() {
  for (SceneObject* child : Object()->Children()) child->SetActive(false);
  std::vector<AudioSource*> sources = Object()->GetComponents<AudioSource>();
  if (sources.size() > 0) _musicSource = sources[0];
  if (sources.size() > 1) _soundSource = sources[1];
  BindHeads();
}

void ZorvCutsceneBase::BindHeads() {
  Heads.clear();
  for (ZorvHeadCutscene* head : Object()->GetComponentsInChildren<ZorvHeadCutscene>(true)) {
    head->Init(_soundSource.Get());
    Heads.emplace_back(head);
  }
}

void ZorvCutsceneBase::RegisterCommonHooks() {
  Hook("StopMusic", [this](const AnimationEvent&) { StopMusic(); });
  Hook("SetZorvHeadStat", [this](const AnimationEvent& e) { SetZorvHeadStat(StateArg(e)); });
  // A duration of zero or less becomes 3 seconds; ShowCC would otherwise leave the caption up with
  // no countdown.
  Hook("ShowCaption", [this](const AnimationEvent& e) {
    ShowCaption(e.stringParameter, e.floatParameter > 0 ? e.floatParameter : 3);
  });
  Hook("PlayMusic", [this](const AnimationEvent& e) { PlayMusic(e.intParameter); });
  Hook("SetVolume", [this](const AnimationEvent& e) { SetVolume(e.floatParameter); });
  Hook("SetMarroMusic", [this](const AnimationEvent&) { SetMarroMusic(); });
  Hook("SetZorvMusic", [this](const AnimationEvent&) { SetZorvMusic(); });
}

// The path for spoken clips. The running one is stopped so that lines do not overlap on the
// source, then the new clip's samples are read once and handed to each bound head. A null clip
// returns before the stop, so the current voice goes on.
void ZorvCutsceneBase::PlayClip(const ClipPtr& clip) {
  if (!_soundSource || !clip) return;
  _soundSource->Stop();
  if (SetsVoicePitch()) _soundSource->pitch = 1.08f;
  SoundPlayer::PlayClipFromSource(_soundSource.Get(), clip, false, 1);
  const ClipSamples data = ClipSamples::Of(clip.get());
  for (auto& head : Heads)
    if (head) head->OnNewClip(data.samples);
  if (LogsClipStats() && !Heads.empty() && Heads[0])
    Log::Debug("Clip Average: " + std::to_string(Heads[0]->Ave()) + " Max: " + std::to_string(Heads[0]->Max()));
}

// Heads are references that may have gone empty, hence the test. If two heads share an ID the
// first one found wins; SetHeadState ignores an ID that no head has.
ZorvHeadCutscene* ZorvCutsceneBase::HeadById(int32_t id) const {
  for (const auto& head : Heads)
    if (head && head->ID() == id) return head.Get();
  return nullptr;
}

void ZorvCutsceneBase::SetHeadState(HeadState state, int32_t id) {
  if (ZorvHeadCutscene* head = HeadById(id)) head->SetState(state);
}

void ZorvCutsceneBase::StopMusic() {
  if (_musicSource) _musicSource->Stop();
}

// Bypasses _soundSource, so the spoken line is not stopped here and the heads get no samples from
// the effect.
void ZorvCutsceneBase::PlaySound(const ClipPtr& clip) { SoundPlayer::PlayClip(clip, -1); }

void ZorvCutsceneBase::Vibrate(int32_t id) {
  // Negative numbers mean no vibration. 0 gives Medium, 2 gives Heavy, and the rest, such as 1 or
  // 5, give Light.
  if (id < 0) return;
  const HapticStrength strength = id == 0 ? HapticStrength::Medium : id == 2 ? HapticStrength::Heavy : HapticStrength::Light;
  Haptics::Instance().Vibrate(strength);
}

void ZorvCutsceneBase::Slap() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("hit_wood", 1);
}

void ZorvCutsceneBase::Swoos() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("miss", 1);
}

void ZorvCutsceneBase::OnFinish() {
  // The animation may still call its finish after a skip has left the screen.
  if (_finished) return;
  _finished = true;
  CutsceneMiniGame::HandBack(this);
}

// Null when the current interface is of another kind or there is none, so callers test it.
UI_Cutscene* ZorvCutsceneBase::Interface() const { return dynamic_cast<UI_Cutscene*>(MiniGameManager::MiniGameUI()); }

void ZorvCutsceneBase::ShowCaption(const std::string& key, float seconds) {
  if (UI_Cutscene* ui = Interface()) ui->ShowCC(CutsceneTexts::Get(key), seconds);
}

void ZorvCutsceneBase::SetSettingVolume(float v) {
  if (_musicSource) _musicSource->volume = SoundPlayer::MusicVolumeSetting() * 0.75f * v;
}

// A missing clip returns early, and the music already playing goes on.
void ZorvCutsceneBase::PlayLoopedSettingMusic(const ClipPtr& clip) {
  if (!_musicSource || !clip) return;
  _musicSource->clip = clip;
  _musicSource->loop = true;
  _musicSource->Play();
  SetVolume(1);
}

// ZorvCutscene ------------------------------------------------------------------------------------

void ZorvCutscene::Initialise() {
  Donation = Object()->GetComponentInChildren<ZorvDonationCutscene>(true);
  ZorvCutsceneBase::Initialise();
  const std::pair<const char*, const char*> voices[] = {
      {"SpeakBanned", "_bannedBannedBanned"}, {"Laugh", "_laugh"},
      {"MakeStepSound", "_step"},             {"WhatIsHeTalkingAbout", "_whatHeTalking"},
      {"WhatAreYouDoing", "_whatAreyouDoing"}, {"PlayTheOnlyWay", "_theOnlyWay"},
      {"PlayTipsSlow", "_tipsSlow"},          {"IfYouDontPayup", "_payUp"},
      {"ContributionsAreMandatory", "_mandooo"}, {"IneedThatMoney", "_needThatMoney"}};
  for (auto [hook, field] : voices) VoiceHook(hook, field);
  Hook("PlayVoice", [this](const AnimationEvent& e) { PlayClip(LoadClip(e.stringParameter)); });
  Hook("DebugSpeak", [this](const AnimationEvent&) {
    PlayClip(Clip("_speak"));
    SetZorvHeadStat(HeadState::Talk);
  });
  Hook("Brawlo", [this](const AnimationEvent&) {
    StopMusic();
    PlayClip(Clip("_brawlo"));
  });
  Hook("SayNo", [this](const AnimationEvent&) { SayNo(); });
  Hook("PunnchSound", [](const AnimationEvent&) {
    if (SoundPlayer* sp = SoundPlayer::Instance()) {
      sp->PlayOneShot("hit_fist", 1);
      sp->PlayOneShot(GameSounds::Get_Male_OnHit(), 1);
    }
  });
  Hook("MaleScream", [](const AnimationEvent&) {
    if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(GameSounds::Get_Male_OnDeath(), 1);
  });
  Hook("MakeMetalSound", [this](const AnimationEvent&) { PlaySound(Clip("_metalSound")); });
  Hook("StopSound", [this](const AnimationEvent&) { StopSound(); });
  Hook("PlayWindLoop", [](const AnimationEvent&) { SoundPlayer::PlayWindLoop(); });
  Hook("UpdateGameText", [this](const AnimationEvent& e) { UpdateGameText(e.intParameter); });
  Hook("ShowLaughQuote", [this](const AnimationEvent&) {
    if (UI_Cutscene* ui = Interface()) ui->ShowCC(CutsceneTexts::Get("LaughQuote"), 3);
  });
  // Here the plain event addresses the head with ID 2 and the _1 event the head with ID 1. If that
  // head is not in the scene, nothing changes.
  Hook("SetZorvHeadStat", [this](const AnimationEvent& e) {
    Log::Debug("Set head state: " + EnumToString(StateArg(e)));
    SetHeadState(StateArg(e), 2);
  });
  Hook("SetZorvHeadStat_1", [this](const AnimationEvent& e) {
    Log::Debug("Set head state: " + EnumToString(StateArg(e)));
    SetHeadState(StateArg(e), 1);
  });
  Hook("SetHeadAlternate", [this](const AnimationEvent& e) {
    for (auto& head : Heads)
      if (head) head->SetHeadAlternate(e.intParameter);
  });
  Hook("MakeWhite", [this](const AnimationEvent&) { MakeTint(true); });
  Hook("MakeBlack", [this](const AnimationEvent&) { MakeTint(false); });
  Hook("StartSpeaking", [this](const AnimationEvent&) {
    // Passing false limits the search to active bodies, so a body that is switched off does not
    // speak.
    if (auto* body = Object()->GetComponentInChildren<BulkhartZorv_Body>(false)) body->TrySpeak();
  });
  Hook("MakeBulkhartSpeak", [this](const AnimationEvent& e) {
    if (auto* body = Object()->GetComponentInChildren<BulkhartZorv_Body>(false))
      body->MakeBulkhartSpeak(LoadClip(e.stringParameter));
  });
  Hook("ActivateDonation", [this](const AnimationEvent&) {
    if (Donation) Donation->DoNext();
  });
  Hook("ShakeHand", [this](const AnimationEvent&) {
    if (Donation) Donation->ShakeHand();
  });
  Hook("MakePlayerStand", [this](const AnimationEvent&) {
    if (Donation) Donation->MakePlayerStand();
  });
  Hook("Vibrate", [this](const AnimationEvent& e) { Vibrate(e.intParameter); });
  Hook("PlaySound", [this](const AnimationEvent& e) { PlaySound(LoadClip(e.stringParameter)); });
  Hook("OnFinish", [this](const AnimationEvent&) { OnFinish(); });
  Hook("OnCutsceneCompleted", [this](const AnimationEvent&) { OnCutsceneCompleted(); });
}

// Numbers 1 to 4 pick a track and the rest, 0 included, pick the loop. musicTimer keeps its value,
// so the first track fades in over five seconds, while one started after that is at full volume
// from the next step.
void ZorvCutscene::PlayMusic(int32_t n) {
  const char* field = n == 1 ? "_musicSlow" : n == 2 ? "_musicImpact" : n == 3 ? "_musicChor" : n == 4 ? "_russianMusic"
                                                                                                       : "_musicLoop";
  musicTimerOn = true;
  ClipPtr clip = Clip(field);
  if (clip && _musicSource) {
    _musicSource->clip = clip;
    _musicSource->loop = true;
    _musicSource->Play();
  }
}

// Raises the volume in a straight line, for instance to 0.5 after 2.5 seconds. While it runs it
// overwrites the volume each frame; past 5 it clamps, sets exactly 1 and switches itself off,
// leaving later volume changes alone.
void ZorvCutscene::StepMusic(float dt) {
  if (!musicTimerOn) return;
  musicTimer += dt;
  if (musicTimer > 5) {
    musicTimer = 5;
    musicTimerOn = false;
  }
  if (_musicSource) _musicSource->volume = musicTimer / 5;
}

void ZorvCutscene::Tick() { StepMusic(Time::DeltaTime()); }

// StopMusic has to come before PlayMusic, or it would halt the loop track just started. The
// donation part calls this as well, through MakeAbrupStop.
void ZorvCutscene::StopSound() {
  PlaySound(Clip("_stop"));
  StopMusic();
  PlayMusic(0);
}

void ZorvCutscene::UpdateGameText(int32_t n) {
  if (!_text) return;
  if (n == 1) _text->SetText(CutsceneTexts::Get("ProductionCaption"));
  if (n == 2) _text->SetText(CutsceneTexts::Get("MusicCaption"));
}

void ZorvCutscene::SayNo() {
  Log::Debug("Say no");
  PlayClip(Clip("_no"));
  StopMusic();
  Ref<SceneObject> head = _playerHead;
  // The punches start at the end of the frame, right first and left 0.1 seconds later. The head
  // may be gone by either moment, so both callbacks hold a reference and test it again before use.
  Updater::InvokeAtEndOfFrame(
      [this, head] {
        if (!head) return;
        if (auto* a = head->GetComponent<Animator>()) a->SetTrigger("PunchRight");
        Updater::InvokeOnDelay(0.1f, [head] {
          if (head)
            if (auto* a = head->GetComponent<Animator>()) a->SetTrigger("PunchLeft");
        }, this);
      },
      this);
}

// Colours only the first active body in Form_1 and then stops; other forms keep their colour.
void ZorvCutscene::MakeTint(bool white) {
  for (ZorvBodyCutscene* body : Object()->GetComponentsInChildren<ZorvBodyCutscene>(false))
    if (body->Form() == ZorvBodyCutscene::ZorvForm::Form_1) {
      Tint(body->Object(), white ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
      return;
    }
}

// Like OnFinish, but also switches the scene object off. Both use _finished, so whichever event
// comes first hands back and the other does nothing.
void ZorvCutscene::OnCutsceneCompleted() {
  if (_finished) return;
  _finished = true;
  Object()->SetActive(false);
  CutsceneMiniGame::HandBack(this);
}

void ZorvCutscene::OnDestroyed() { Log::Debug("DESTROYING.... " + Object()->Name()); }

// ZorvCutscene_1 and _3 ---------------------------------------------------------------------------

namespace {
const std::pair<const char*, const char*> kMonkeyVoices[] = {
    {"SayCameraOn", "_cameraOn"},      {"SayJustMonkey", "_monkey_just"}, {"SayMonkeyThrow", "_monkey_throw"},
    {"WhatWasThat", "_what_was_that"}, {"TimeToFight", "_timeToFight"},   {"PlayStopSound", "_stop"},
    {"MakeMonkeyScream", "_monkeyFall"}, {"PlayScream", "_scream"}};
}  // namespace

void ZorvCutscene_1::Initialise() {
  ZorvCutsceneBase::Initialise();
  for (auto [hook, field] : kMonkeyVoices) VoiceHook(hook, field);
  Hook("Slap", [this](const AnimationEvent&) { Slap(); });
  Hook("Swoos", [this](const AnimationEvent&) { Swoos(); });
  Hook("PlaySound", [this](const AnimationEvent& e) { PlaySound(LoadClip(e.stringParameter)); });
  Hook("OnFinish", [this](const AnimationEvent&) { OnFinish(); });
}

void ZorvCutscene_1::PlayMusic(int32_t) {
  ClipPtr clip = Clip("_music");
  if (!_musicSource || !clip) return;
  _musicSource->clip = clip;
  _musicSource->loop = true;
  _musicSource->pitch = 1.08f;
  _musicSource->volume = 0.75f;
  _musicSource->Play();
}

void ZorvCutscene_1::SetVolume(float v) {
  if (_musicSource) _musicSource->volume = 0.75f * v;
}
// Half of the scene's full 0.75, the same as SetVolume(0.5); SetZorvMusic returns to full.
void ZorvCutscene_1::SetMarroMusic() {
  if (_musicSource) _musicSource->volume = 0.375f;
}
void ZorvCutscene_1::SetZorvMusic() {
  if (_musicSource) _musicSource->volume = 0.75f;
}

void ZorvCutscene_3::Initialise() {
  ZorvCutsceneBase::Initialise();
  for (auto [hook, field] : kMonkeyVoices) VoiceHook(hook, field);
  Hook("Slap", [this](const AnimationEvent&) { Slap(); });
  Hook("Swoos", [this](const AnimationEvent&) { Swoos(); });
}

void ZorvCutscene_3::PlayMusic(int32_t) { PlayLoopedSettingMusic(Clip("_music")); }

// ZorvCutscene_2 ----------------------------------------------------------------------------------

void ZorvCutscene_2::Initialise() {
  ZorvCutsceneBase::Initialise();
  PlayerBody = Object()->FindChild("PlayerBody");
  VoiceHook("PlayOops", "_oops");
  VoiceHook("PlayHaHa", "_haha");
  VoiceHook("PlayRations_0", "_rations_0");
  Hook("Slap", [this](const AnimationEvent&) { Slap(); });
  Hook("Swoos", [this](const AnimationEvent&) { Swoos(); });
  Hook("PlaySound", [this](const AnimationEvent& e) { PlaySound(LoadClip(e.stringParameter)); });
  Hook("Vibrate", [this](const AnimationEvent& e) { Vibrate(e.intParameter); });
  Hook("MakePlayerBlack", [this](const AnimationEvent&) { SetPlayerColor({0, 0, 0, 1}); });
  Hook("MakePlayerWhite", [this](const AnimationEvent&) { SetPlayerColor({1, 1, 1, 1}); });
  Hook("Broken", [this](const AnimationEvent&) {
    Log::Debug("Set broken...");
    BodyTrigger("Broken");
  });
  Hook("Climb", [this](const AnimationEvent&) { BodyTrigger("Climb"); });
  Hook("Dust", [this](const AnimationEvent&) { BodyTrigger("Dust"); });
  Hook("SkipAnim", [this](const AnimationEvent&) { SkipAnim(); });
  Hook("ShowNextDialog", [this](const AnimationEvent&) { ShowNextDialog(); });
  Hook("OnFinish", [this](const AnimationEvent&) { OnFinish(); });
}

void ZorvCutscene_2::PlayMusic(int32_t) { PlayLoopedSettingMusic(Clip("_music_0")); }

void ZorvCutscene_2::SetPlayerColor(Color c) {
  if (!PlayerBody) PlayerBody = Object()->FindChild("PlayerBody");
  Tint(PlayerBody.Get(), c);
}

void ZorvCutscene_2::BodyTrigger(const std::string& trigger) {
  if (!PlayerBody) PlayerBody = Object()->FindChild("PlayerBody");
  if (!PlayerBody) return;
  if (auto* a = PlayerBody->GetComponentInChildren<Animator>(true)) a->SetTrigger(trigger);
}

// Acts on the animator of the scene object itself, not on that of the player body. It is reached
// both by the SkipAnim event and by the dialog's skip event.
void ZorvCutscene_2::SkipAnim() {
  if (auto* a = Object()->GetComponent<Animator>()) a->SetTrigger("Skip");
}

// Attaches to the interface once, so that a marker in the dialog triggers SkipAnim a single time.
// The listener must be in place before the dialog moves on, because that step may itself reach a
// marker and fire the event.
void ZorvCutscene_2::ShowNextDialog() {
  if (!_ui) {
    if (UI_Cutscene* ui = Interface()) {
      _ui = ui;
      _skipListener = ui->OnSkipEvent().Add(this, [this] { SkipAnim(); });
    }
  }
  if (_ui) _ui->ShowNextDialog();
}

// The listener captures this scene, so it has to leave the interface's event before the scene is
// gone.
void ZorvCutscene_2::OnDestroyed() {
  if (_ui && _skipListener) _ui->OnSkipEvent().Remove(_skipListener);
}

// Scenes with video -------------------------------------------------------------------------------

void ZorvVideoCutscene::Bind() {
  ZorvCutsceneBase::Bind();
  // Searched with true because the shared Bind has just switched the direct children off.
  Video = Object()->GetComponentInChildren<ZorvVideoAnimator>(true);
}

void ZorvVideoCutscene::RegisterVideoHooks() {
  VoiceHook("SayBestGame", "_clip_0");
  Hook("StopSound", [this](const AnimationEvent&) {
    if (_soundSource) _soundSource->Stop();
  });
  Hook("SetHeadDirection", [this](const AnimationEvent& e) {
    SetHeadDirection(static_cast<ZorvHeadCutscene::Direction>(e.intParameter));
  });
  Hook("SkipVideo", [this](const AnimationEvent&) { SkipVideo(); });
  Hook("SetZorvHeadStat", [this](const AnimationEvent& e) {
    Log::Debug("Set zorv head: " + EnumToString(StateArg(e)));
    SetZorvHeadStat(StateArg(e));
  });
}

void ZorvVideoCutscene::SetHeadDirection(ZorvHeadCutscene::Direction direction) {
  // Only the first bound head turns; a scene without heads ignores the event.
  if (!Heads.empty() && Heads[0]) Heads[0]->LookInDirection(direction);
}

void ZorvVideoCutscene::SkipVideo() {
  Log::Debug("Skip Video....");
  if (Video) Video->Skip();
}

void ZorvCutscene_4::Initialise() {
  ZorvCutsceneBase::Initialise();
  RegisterVideoHooks();
  // A clip name in the event wins over its number. Without one, PlayMusic logs the number and
  // plays the fixed track.
  Hook("PlayMusic", [this](const AnimationEvent& e) {
    if (!e.stringParameter.empty()) PlayMusicClip(LoadClip(e.stringParameter));
    else PlayMusic(e.intParameter);
  });
  Hook("PlayVideoClip", [this](const AnimationEvent& e) {
    if (Video) Video->PlayClip(e.intParameter);
  });
  Hook("Slap", [this](const AnimationEvent&) { Slap(); });
  Hook("Swoos", [this](const AnimationEvent&) { Swoos(); });
  Hook("PlaySound", [this](const AnimationEvent& e) { PlaySound(LoadClip(e.stringParameter)); });
  Hook("OnFinish", [this](const AnimationEvent&) { OnFinish(); });
}

void ZorvCutscene_4::OnFirstFrame() { PlayMusic(0); }

void ZorvCutscene_4::PlayMusic(int32_t n) {
  Log::Debug("Play music: " + std::to_string(n));
  PlayMusicClip(Clip("_music_0"));
}

void ZorvCutscene_4::PlayMusicClip(const ClipPtr& clip) {
  if (!_musicSource || !clip) return;
  _musicSource->clip = clip;
  _musicSource->loop = true;
  _musicSource->pitch = 1;
  _musicSource->volume = 0.5f;
  _musicSource->Play();
}

// Ignores the requested value: volume events in this scene bring back 0.5.
void ZorvCutscene_4::SetVolume(float) {
  if (_musicSource) _musicSource->volume = 0.5f;
}

void ZorvCutscene_5::Initialise() {
  ZorvCutsceneBase::Initialise();
  RegisterVideoHooks();
  Hook("Slap", [this](const AnimationEvent&) { Slap(); });
  Hook("Swoos", [this](const AnimationEvent&) { Swoos(); });
}

void ZorvCutscene_5::OnFirstFrame() { PlayMusic(0); }

void ZorvCutscene_5::PlayMusic(int32_t) { PlayLoopedSettingMusic(Clip("_music_0")); }

// Replaces the shared Bind: the two sources are added here rather than found on the object. They
// must exist before BindHeads, which passes the voice source on, and the body is switched on last
// because the loop has turned off the direct children.
void ZorvCutscene_7::Bind() {
  for (SceneObject* child : Object()->Children()) child->SetActive(false);
  zorv_body = Object()->GetComponentInChildren<ZorvBodyCutscene>(true);
  if (zorv_body) zorv_body->Object()->SetName("body");
  _soundSource = Object()->AddComponent<AudioSource>();
  _musicSource = Object()->AddComponent<AudioSource>();
  BindHeads();
  Video = Object()->GetComponentInChildren<ZorvVideoAnimator>(true);
  if (zorv_body) zorv_body->Object()->SetActive(true);
}

void ZorvCutscene_7::Initialise() {
  ZorvCutscene_5::Initialise();
  Hook("OnFinished", [this](const AnimationEvent&) { OnFinish(); });
}

// The voice waits for the end of the frame. The body's form then picks the head: a value of 1 sets
// the head with ID 0 and 2 the one with ID 1, while 0 or a missing body leaves the head states
// alone.
void ZorvCutscene_7::OnFirstFrame() {
  ZorvCutscene_5::OnFirstFrame();
  Updater::InvokeAtEndOfFrame(
      [this] {
        PlayClip(Clip("_clip_0"));
        const int32_t form = zorv_body ? static_cast<int32_t>(zorv_body->Form()) : 0;
        if (form > 0) SetHeadState(HeadState::TalkAngry, form - 1);
      },
      this);
}

// Donation scene ----------------------------------------------------------------------------------

void ZorvDonationCutscene::Initialise() {
  // Boxers are looked up from the parent, so those beside this object are found too. Each is given
  // this donation part, and its Finished event calls DoNext on the one it holds.
  if (SceneObject* parent = Object()->Parent())
    for (ZorvBoxerCutscene* boxer : parent->GetComponentsInChildren<ZorvBoxerCutscene>(true)) boxer->Init(this);
  OnAnimationEvent("MakeBoxer0Donate", &ZorvDonationCutscene::MakeBoxer0Donate);
  OnAnimationEvent("MakeBoxer1Donate", &ZorvDonationCutscene::MakeBoxer1Donate);
  OnAnimationEvent("MakeBoxerPlayerDonate", &ZorvDonationCutscene::MakeBoxerPlayerDonate);
  OnAnimationEvent("MakeAbrupStop", &ZorvDonationCutscene::MakeAbrupStop);
  OnAnimationEvent("MakeMetalSound", &ZorvDonationCutscene::MakeMetalSound);
}

namespace {
void Trigger(const Ref<Animator>& a, const char* trigger, const char* log) {
  Log::Debug(log);
  if (a) a->SetTrigger(trigger);
}

// Expects the scene two levels up: scene object, a group, then this object. Moving the object up
// or down a level gives null, and the callers then skip the scene's sounds.
ZorvCutscene* SceneOfDonation(const ZorvDonationCutscene* d) {
  SceneObject* parent = d->Object()->Parent();
  SceneObject* grand = parent ? parent->Parent() : nullptr;
  return grand ? grand->GetComponent<ZorvCutscene>() : nullptr;
}
}  // namespace

// The chain starts with the ActivateDonation hook, which triggers the hand. Events then make a
// boxer donate, and that boxer's Finished event calls DoNext again for the next turn.
void ZorvDonationCutscene::DoNext() { Trigger(_hand, "Next", "Do next"); }
void ZorvDonationCutscene::ShakeHand() { Trigger(_hand, "AskAgain", "Shake Hand"); }
void ZorvDonationCutscene::MakePlayerStand() { Trigger(_player, "Stand", "Standing"); }
void ZorvDonationCutscene::MakeBoxer0Donate() { Trigger(_boxer_0, "Donate", "Donate 0"); }
void ZorvDonationCutscene::MakeBoxer1Donate() { Trigger(_boxer_1, "Donate", "Donate 1"); }
// The trigger is Refuse, although the method's name and the log speak of donating.
void ZorvDonationCutscene::MakeBoxerPlayerDonate() { Trigger(_player, "Refuse", "Player Donate"); }

void ZorvDonationCutscene::MakeAbrupStop() {
  if (ZorvCutscene* scene = SceneOfDonation(this)) scene->StopSound();
}

void ZorvDonationCutscene::MakeMetalSound() {
  // The sound needs the scene; the vibration does not and comes in either case.
  if (ZorvCutscene* scene = SceneOfDonation(this)) scene->PlaySound(scene->Clip("_metalSound"));
  Haptics::Instance().Vibrate(HapticStrength::Light);
}

void ZorvBoxerCutscene::Initialise() { OnAnimationEvent("Finished", &ZorvBoxerCutscene::Finished); }

void ZorvBoxerCutscene::Finished() {
  if (Cutscene) Cutscene->DoNext();
}
