/*
 * Supplies sound names and filters out repeats. The name tables expose the header's lists as
 * spans, GetSound maps a sound type to one fixed name, and the voice getters choose among
 * variants, mostly at random through Pick. SoundHistory is a separate step: a caller asks
 * TryAddSound whether a sound may be played now, and the accepted ones are remembered in a small
 * ring.
 */
#include "foundation/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/records/GameSpecs.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace {

// Expanding the header's lists keeps each table in step with them: an entry added there appears
// here in the same order.
#define GAME_SOUNDS_NAME(constant, name) name,
constexpr const char* kLoops[] = {GAME_SOUNDS_LOOPS(GAME_SOUNDS_NAME)};
constexpr const char* kMusic[] = {GAME_SOUNDS_MUSIC(GAME_SOUNDS_NAME)};
constexpr const char* kOneShots[] = {GAME_SOUNDS_ONE_SHOTS(GAME_SOUNDS_NAME)};
#undef GAME_SOUNDS_NAME

// The array size is deduced from the braced list at the call, so a variant can be added without
// touching a count. The upper bound passed to Range is one past the last index.
template <size_t N>
std::string Pick(const char* const (&names)[N]) {
  return names[platform::Random::Range(0, static_cast<int32_t>(N))];
}

}  // namespace

std::span<const char* const> GameSounds::LoopNames() { return kLoops; }
std::span<const char* const> GameSounds::MusicNames() { return kMusic; }
std::span<const char* const> GameSounds::OneShotNames() { return kOneShots; }

// Several types share a sound, such as Sword and Axe. A type without a case gives nullopt, which
// callers must handle as no sound.
std::optional<std::string> GameSounds::GetSound(SoundType soundType) {
  using T = SoundType;
  switch (soundType) {
    case T::On_Hit:
    case T::Fist: return Sound_Hit_Fist;
    case T::Sword:
    case T::Axe: return Sound_Hit_Sword;
    case T::Dagger: return Sound_Hit_Dagger;
    case T::Hammer: return Sound_Hit_Hammer;
    case T::Staff: return Sound_Hit_Wood;
    case T::Small_Hit: return Sound_Small_Hit;
    case T::Strong_Hit: return Sound_Strong_Hit;
    case T::Explosion: return Sound_Explosion_0;
    case T::Explosion_1: return Sound_Explosion_1;
    case T::Boss_Footstep: return Sound_Boss_Footstep;
    case T::Miss: return Sound_Miss;
    case T::Boss_Laugh: return Voice_Boss_Laugh;
    case T::Teleport: return Sound_Teleport;
    case T::Cast: return Sound_Cast_0;
    case T::Arrow: return Sound_Arrow;
    default: return std::nullopt;
  }
}

std::string GameSounds::Get_Male_OnHit() { return Pick({Voice_Male_OnHit_0, Voice_Male_OnHit_1}); }
std::string GameSounds::Get_Male_OnAttack() { return Pick({Voice_Male_Attack_0, Voice_Male_Attack_1}); }
std::string GameSounds::Get_Male_OnEffect() { return Pick({Voice_Male_OnEffect_0, Voice_Male_OnEffect_1}); }
std::string GameSounds::Get_Male_OnSpeak() { return Pick({Voice_Male_Speak_0, Voice_Male_Speak_1, Voice_Male_Speak_2}); }
std::string GameSounds::Get_Male_OnCharge() { return Voice_Male_Charge; }
// Unlike the other death voice, the choice is made by GameSpecs::IsSuccess(33), not by an even
// pick.
std::string GameSounds::Get_Male_OnDeath() {
  return GameSpecs::IsSuccess(33) ? Voice_Male_OnDeath_2 : Voice_Yowlet_Scream;
}
std::string GameSounds::Get_Female_OnHit() { return Pick({Voice_Female_OnHit_0, Voice_Female_OnHit_1}); }
std::string GameSounds::Get_Female_OnAttack() { return Pick({Voice_Female_Attack_0, Voice_Female_Attack_1}); }
std::string GameSounds::Get_Female_OnEffect() { return Pick({Voice_Female_OnEffect_0, Voice_Female_OnEffect_1}); }
std::string GameSounds::Get_Female_OnDeath() { return Pick({Voice_Female_OnDeath_0, Voice_Female_OnDeath_1}); }
std::string GameSounds::Get_Female_OnSpeak() {
  return Pick({Voice_Female_Speak_0, Voice_Female_Speak_1, Voice_Female_Speak_2});
}
std::string GameSounds::Get_Female_OnCharge() { return Pick({Voice_Female_Charge_0, Voice_Female_Charge_1}); }
std::string GameSounds::Get_Boss_OnSpeak() {
  return Pick({Voice_Boss_Say_0, Voice_Boss_Say_1, Voice_Boss_Say_2, Voice_Boss_Say_3});
}

// The tolerance grows with the larger value: near 1 it is about 0.000001, so 1 and 1.0000005 match
// while 1 and 1.00001 do not. The tiny lower bound matters for two zeros, whose difference of 0
// must still be strictly below the tolerance.
bool GameSounds::Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

// Refuses a sound when the ring holds the same name, pitch and nearly the same volume from at most
// 0.01 s ago. After one at 1.000 s, a twin at 1.005 s is refused and one at 1.020 s accepted. A
// refusal is not recorded, so it does not extend the window.
bool GameSounds::SoundHistory::TryAddSound(std::string_view name, PitchLevel pitch, float volume) {
  // Wraps instead of overflowing; INT32_MAX is 3 modulo 4, so the ring order holds across the wrap.
  soundCount = soundCount == std::numeric_limits<int32_t>::max() ? 0 : soundCount + 1;
  // Chosen before the search, so a refused sound also uses up a turn and its slot keeps the older
  // entry.
  index = soundCount % sound_limit;
  const float now = platform::Time::GameTime();
  for (const auto& entry : SoundArray) {
    if (!entry) continue;
    if (entry->SoundName == name && entry->PitchLevel == pitch && Approximately(entry->Volume, volume) &&
        now - entry->TimeStamp <= 0.01f)
      return false;
  }
  // Overwrites whatever the slot held; the name is copied because the view may not outlive the
  // call.
  SoundArray[static_cast<size_t>(index)] = SoundPlayed{std::string(name), pitch, volume, now};
  return true;
}
