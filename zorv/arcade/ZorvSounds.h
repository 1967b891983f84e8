#pragma once
// The Zorv game's sound board: interface clicks, voice lines by kind, punches, the gold lines and
// the fight announcer. Interface sounds overlap on the audio service's main source; voice lines
// share the mini-game camera's one source at pitch 1.08, so a new line cuts off the one playing.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/base/Event.h"
#include "platform/audio/Audio.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

// One entry of the board's voice lines: a kind and its alternatives, one drawn per play.
struct ZorvSound {
#define ZORV_SOUND_TYPE_MEMBERS(X)                                                                              \
  X(Null, 0) X(Laugh, 1) X(OnDeath, 2) X(Family, 3) X(Ree, 4) X(Meaningful, 5) X(Robust, 6) X(Testosterone, 7) \
  X(Puzzle, 8) X(LooksLikeMe, 9) X(PunchMyself, 10) X(Tinhelm, 11) X(InputDrop, 12) X(Purchasable, 13)          \
  X(CantMove, 14) X(Epic, 15) X(Options, 16) X(CharacterMenu, 17) X(Sigh, 18) X(MemoryPuzzle, 19)              \
  X(NothingWrong, 20) X(LookAtThisItem, 21) X(NoStamina, 22) X(KilledHim, 23) X(Woohoo, 24) X(INeedMoney, 25)  \
  X(Eating, 26) X(Swallow, 27) X(Drinking, 28) X(Miss, 29) X(Boss_death, 30)
  NAMED_MEMBER_ENUM(ZorvSoundType, int32_t, ZORV_SOUND_TYPE_MEMBERS)

  ZorvSoundType m_type = ZorvSoundType::Null;
  std::vector<std::shared_ptr<platform::AudioClip>> m_Clips;
};

// The announcer's calls; the value is the index into ZorvSounds::AnnouncerSounds.
#define ANNOUNCER_SOUND_TYPE_MEMBERS(X)                                                                   \
  X(Crazy, 0) X(Defeat, 1) X(Dominating, 2) X(DoubleKill, 3) X(Fight, 4) X(Frenzy, 5) X(Fury, 6)        \
  X(GameOver, 7) X(HeadShot, 8) X(Humiliation, 9) X(KillingSpree, 10) X(Maniac, 11) X(One, 12)          \
  X(Rampage, 13) X(Three, 14) X(TrippleKill, 15) X(Two, 16) X(Victory, 17)
NAMED_ENUM(AnnouncerSoundType, int32_t, ANNOUNCER_SOUND_TYPE_MEMBERS)

class ZorvSounds : public platform::Component {
 public:
  using ClipPtr = std::shared_ptr<platform::AudioClip>;

  // The board of the running scene; empty once its object is gone.
  static inline platform::SingleInstance<ZorvSounds> instance;
  // The voice channel: the mini-game camera's audio source, installed by the camera's owner.
  static inline platform::Provider<platform::AudioSource*()> VoiceSource;

  static constexpr float VoicePitch = 1.08f;
  // The folder of the board's clips.
  static constexpr const char* ClipFolder = "Audio/Zorv/";

  // Builds the board with the game's clips, as the scene lays it out.
  static ZorvSounds* Create(platform::SceneObject* parent = nullptr);

  ClipPtr _click, _error, _confirm, _confirm2, _combo, _combo_miss;
  std::vector<ZorvSound> Sounds;
  std::vector<ClipPtr> _punchSounds;
  ClipPtr _gold40, _gold60, _gold104;
  ClipPtr _ration, _itemCaught, _iReadIt;
  std::vector<ClipPtr> AnnouncerSounds;  // in AnnouncerSoundType order

  // A voice line of the kind, from the first entry of that kind, at pitch 1.08 and volume factor 3.
  static void PlaySound(ZorvSound::ZorvSoundType kind);
  // As a voice line: at the override when it is above 0, else at 1.08; volume factor 1.
  static void PlayZorvClip(const ClipPtr& clip, float pitchOverride);
  static ClipPtr GetZorvSoundClip(ZorvSound::ZorvSoundType kind);
  // The voice line for a gold gain of exactly 40, 60 or 104.
  static void TryPlayGold(int32_t amount);
  // Victory is never called out.
  static void PlayAnnouncerSound(AnnouncerSoundType type);
  // One drawn clip as a voice line (an array or a list of clips).
  static void PlayRandomClip(std::span<const ClipPtr> clips);
  static void PlayPunch();
  static void PlayClick();
  static void PlayError();
  static void PlayConfirm();
  static void PlayConfirm2();
  static void PlayRation();
  static void PlayItemCaught();
  static void PlayCombo();
  static void PlayComboMiss();
  static void PlayReadIt();

 protected:
  void Initialise() override { instance.Claim(this); }
};
