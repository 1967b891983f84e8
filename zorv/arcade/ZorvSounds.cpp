/*
 * Loads the board's clips and turns play requests into calls on SoundPlayer by one of two routes.
 * Voice lines set the pitch of the source that VoiceSource provides and then play on it; interface
 * sounds, punches and announcer calls go through Fire. Operations that need the board's own clips
 * look it up through instance on each call and do nothing without one, so Create has to come
 * first. PlayZorvClip and PlayRandomClip take their clips from the caller and work without a
 * board.
 */
#include "zorv/arcade/ZorvSounds.h"

#include <cctype>
#include <exception>

#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"

using Kind = ZorvSound::ZorvSoundType;
using ClipPtr = ZorvSounds::ClipPtr;

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values other than EOF, so a char that may be signed goes
  // through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

ClipPtr LoadClip(const std::string& name) {
  const std::string path = ZorvSounds::ClipFolder + name;
  // A missing file is only logged. The load still goes ahead with the path without extension, and
  // its result takes the clip's place on the board.
  if (!platform::Resources::Find(path, {".wav", ".ogg"})) platform::Log::Warning("sound board clip missing: " + path);
  return platform::AudioClip::Load(path);
}

// The voice lines the board carries, and how many alternatives each has.
struct VoiceLines {
  Kind kind;
  int alternatives;
};
// The count decides which files are asked for: Woohoo with 2 loads voice_woohoo_0 and
// voice_woohoo_1, so raising it needs a file with the next number. Null has no row, and a request
// for it finds no entry.
constexpr VoiceLines kVoiceLines[] = {
    {Kind::Laugh, 1},        {Kind::OnDeath, 2},      {Kind::Family, 1},         {Kind::Ree, 1},
    {Kind::Meaningful, 1},   {Kind::Robust, 1},       {Kind::Testosterone, 1},   {Kind::Puzzle, 1},
    {Kind::LooksLikeMe, 1},  {Kind::PunchMyself, 1},  {Kind::Tinhelm, 1},        {Kind::InputDrop, 1},
    {Kind::Purchasable, 1},  {Kind::CantMove, 1},     {Kind::Epic, 1},           {Kind::Options, 1},
    {Kind::CharacterMenu, 1}, {Kind::Sigh, 1},        {Kind::MemoryPuzzle, 1},   {Kind::NothingWrong, 2},
    {Kind::LookAtThisItem, 1}, {Kind::NoStamina, 1},  {Kind::KilledHim, 2},      {Kind::Woohoo, 2},
    {Kind::INeedMoney, 2},   {Kind::Eating, 1},       {Kind::Swallow, 1},        {Kind::Drinking, 1},
    {Kind::Miss, 1},         {Kind::Boss_death, 1},
};

// May be null, so callers test it before they set the pitch.
platform::AudioSource* Voice() { return ZorvSounds::VoiceSource ? ZorvSounds::VoiceSource() : nullptr; }

// Interface sounds overlap on the audio service's main source at full volume times the setting.
void Fire(const ClipPtr& clip) {
  // Null clips stop here, which covers an unset field as well as a draw from an empty list.
  if (clip) SoundPlayer::PlayClip(clip, -1);
}

template <class Clips>
ClipPtr Draw(const Clips& clips) {
  if (clips.empty()) return nullptr;
  // The result is used as an index directly, so this relies on Range leaving out its upper bound:
  // three clips must give 0, 1 or 2.
  return clips[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(clips.size())))];
}

}  // namespace

ZorvSounds* ZorvSounds::Create(platform::SceneObject* parent) {
  platform::SceneObject* o = platform::SceneObject::Create("ZorvSounds", parent);
  platform::BuildScope scope;
  auto* board = o->AddComponent<ZorvSounds>();
  board->_click = LoadClip("click");
  board->_error = LoadClip("error");
  board->_confirm = LoadClip("confirm");
  board->_confirm2 = LoadClip("confirm_2");
  board->_combo = LoadClip("combo");
  board->_combo_miss = LoadClip("combo_miss");
  board->_gold40 = LoadClip("gold_40");
  board->_gold60 = LoadClip("gold_60");
  board->_gold104 = LoadClip("gold_104");
  board->_ration = LoadClip("ration");
  board->_itemCaught = LoadClip("item_caught");
  board->_iReadIt = LoadClip("i_read_it");
  board->_punchSounds = {LoadClip("punch_0"), LoadClip("punch_1"), LoadClip("punch_2")};
  // PlayAnnouncerSound uses the enum value as the index, so clips must be added in value order
  // without gaps. GameOver, 7, becomes announcer_gameover at index 7.
  for (const auto& entry : EnumEntries(AnnouncerSoundType{}))
    board->AnnouncerSounds.push_back(LoadClip("announcer_" + Lower(entry.name)));
  for (const VoiceLines& line : kVoiceLines) {
    ZorvSound sound;
    sound.m_type = line.kind;
    for (int i = 0; i < line.alternatives; ++i)
      sound.m_Clips.push_back(LoadClip("voice_" + Lower(EnumName(line.kind)) + "_" + std::to_string(i)));
    board->Sounds.push_back(std::move(sound));
  }
  return board;
}

void ZorvSounds::PlaySound(ZorvSound::ZorvSoundType kind) {
  ZorvSounds* board = instance.Get();
  if (!board || board->Sounds.empty()) return;
  const ZorvSound* entry = nullptr;
  for (const ZorvSound& s : board->Sounds)
    if (s.m_type == kind) {
      entry = &s;  // only the first entry of a kind is ever used
      break;
    }
  if (!entry) return;
  // Null when the entry has no clips. The pitch is set all the same and the null goes on to the
  // player.
  ClipPtr clip = Draw(entry->m_Clips);
  platform::AudioSource* source = Voice();
  // The source is shared and may still carry the override of an earlier PlayZorvClip, so the pitch
  // is set anew for each line.
  if (source) source->pitch = VoicePitch;
  SoundPlayer::PlayClipFromSource(source, clip, false, 3);
  platform::Log::Debug("Playing Clip: " + (clip ? clip->Name() : std::string("null")));
}

void ZorvSounds::PlayZorvClip(const ClipPtr& clip, float pitchOverride) {
  platform::Log::Debug("Playing Zorv clip: " + (clip ? clip->Name() : std::string("null")));
  platform::AudioSource* source = Voice();
  // Zero and negative values mean no override; callers in this file pass -1.
  if (source) source->pitch = pitchOverride > 0 ? pitchOverride : VoicePitch;
  SoundPlayer::PlayClipFromSource(source, clip, false, 1);
}

// Draws a clip for the caller without playing it, so the voice source and its pitch stay as they
// are.
ClipPtr ZorvSounds::GetZorvSoundClip(ZorvSound::ZorvSoundType kind) {
  platform::Log::Debug("Playing Clip: " + std::string(EnumName(kind)));
  ZorvSounds* board = instance.Get();
  if (!board) return nullptr;
  for (const ZorvSound& s : board->Sounds)
    if (s.m_type == kind) return Draw(s.m_Clips);
  return nullptr;
}

void ZorvSounds::TryPlayGold(int32_t amount) {
  ZorvSounds* board = instance.Get();
  if (!board) return;
  // Only exact amounts match: 50 gives null and stays silent.
  ClipPtr clip = amount == 40 ? board->_gold40 : amount == 60 ? board->_gold60 : amount == 104 ? board->_gold104 : nullptr;
  if (clip) PlayZorvClip(clip, -1);
}

void ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType type) {
  ZorvSounds* board = instance.Get();
  if (!board || type == AnnouncerSoundType::Victory) return;
  const auto index = static_cast<size_t>(type);
  // The array is public and can be shorter than the enum. With three clips left, Fight, 4, is
  // dropped here instead of reading past the end.
  if (static_cast<int32_t>(type) < 0 || index >= board->AnnouncerSounds.size()) return;
  Fire(board->AnnouncerSounds[index]);
}

void ZorvSounds::PlayRandomClip(std::span<const ClipPtr> clips) {
  // Without this an empty list would still change the pitch and hand a null clip to the voice
  // source.
  if (clips.empty()) return;
  PlayZorvClip(Draw(clips), -1);
}

void ZorvSounds::PlayPunch() {
  if (ZorvSounds* board = instance.Get()) Fire(Draw(board->_punchSounds));
}

// Defines one operation that fires one clip of the board. A new interface sound also needs its
// field and declaration in the class and its load in Create.
#define ZORV_INTERFACE_SOUND(Operation, field) \
  void ZorvSounds::Operation() {               \
    if (ZorvSounds* board = instance.Get()) Fire(board->field); \
  }
ZORV_INTERFACE_SOUND(PlayClick, _click)
ZORV_INTERFACE_SOUND(PlayError, _error)
ZORV_INTERFACE_SOUND(PlayConfirm, _confirm)
ZORV_INTERFACE_SOUND(PlayConfirm2, _confirm2)
ZORV_INTERFACE_SOUND(PlayRation, _ration)
ZORV_INTERFACE_SOUND(PlayItemCaught, _itemCaught)
ZORV_INTERFACE_SOUND(PlayCombo, _combo)
ZORV_INTERFACE_SOUND(PlayComboMiss, _combo_miss)
#undef ZORV_INTERFACE_SOUND

void ZorvSounds::PlayReadIt() {
  // Played on the voice source, not through Fire, so it needs its own check for a null clip.
  if (ZorvSounds* board = instance.Get())
    if (board->_iReadIt) PlayZorvClip(board->_iReadIt, -1);
}
