#pragma once
// The names of the game's sounds, the sound of each kind, random voice picks, and the short history
// that keeps one sound from being fired twice within a hundredth of a second.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/records/SoundType.h"

// The pitch levels of the sound player's three one-shot sources (SoundPlayer::PitchLevel). They
// live here because the history records them and the player holds a history.
struct SoundPitchLevels {
  enum class PitchLevel : int32_t { Normal = 0, High = 1, Low = 2 };
};

// Ambience loops (played from "Audio/Loops/").
#define GAME_SOUNDS_LOOPS(X)             \
  X(Loop_Wind, "wind_blowing")           \
  X(Loop_Roman_City, "roman_city_loop")  \
  X(Loop_Crowd_Screaming, "crowd_scream")

// Music (played from "Audio/InGame/").
#define GAME_SOUNDS_MUSIC(X)                       \
  X(Music_Title_Screen, "title_screen_music")      \
  X(Music_Town, "capital_city_music")              \
  X(Music_Sky, "sky_music")                        \
  X(Music_Shop, "shop_music")                      \
  X(Music_WaitingRoom, "waiting_room_music")       \
  X(Music_Dungeon, "dungeon_music")                \
  X(Music_Battle_0, "battle_music_0")              \
  X(Music_Battle_1, "battle_music_1")              \
  X(Music_Battle_2, "battle_music_2")              \
  X(Music_Boss_0, "boss_music_0")                  \
  X(Music_Boss_1, "boss_music_1")                  \
  X(Music_Boss_2, "boss_music_2")

// One-shots (loaded from "Audio/Sounds/"): voices first, then effects.
#define GAME_SOUNDS_ONE_SHOTS(X)                        \
  X(Voice_Male_Attack_0, "male_attack_0")               \
  X(Voice_Male_Attack_1, "male_attack_1")               \
  X(Voice_Male_OnHit_0, "male_on_hit_0")                \
  X(Voice_Male_OnHit_1, "male_on_hit_1")                \
  X(Voice_Male_OnEffect_0, "male_on_effect_0")          \
  X(Voice_Male_OnEffect_1, "male_on_effect_1")          \
  X(Voice_Male_OnDeath_0, "male_on_death_0")            \
  X(Voice_Male_OnDeath_1, "male_on_death_1")            \
  X(Voice_Male_OnDeath_2, "male_on_death_2")            \
  X(Voice_Male_Speak_0, "male_speak_0")                 \
  X(Voice_Male_Speak_1, "male_speak_1")                 \
  X(Voice_Male_Speak_2, "male_speak_2")                 \
  X(Voice_Male_Charge, "male_charge_0")                 \
  X(Voice_Male_Scream, "male_scream_0")                 \
  X(Voice_Yowlet_Scream, "yowlet_scream")               \
  X(Voice_Female_Attack_0, "female_attack_0")           \
  X(Voice_Female_Attack_1, "female_attack_1")           \
  X(Voice_Female_OnHit_0, "female_on_hit_0")            \
  X(Voice_Female_OnHit_1, "female_on_hit_1")            \
  X(Voice_Female_OnEffect_0, "female_on_effect_0")      \
  X(Voice_Female_OnEffect_1, "female_on_effect_1")      \
  X(Voice_Female_Scream, "female_scream_0")             \
  X(Voice_Female_OnDeath_0, "female_death_0")           \
  X(Voice_Female_OnDeath_1, "female_death_1")           \
  X(Voice_Female_Charge_0, "female_charging_0")         \
  X(Voice_Female_Charge_1, "female_charging_1")         \
  X(Voice_Female_Speak_0, "female_speak_0")             \
  X(Voice_Female_Speak_1, "female_speak_1")             \
  X(Voice_Female_Speak_2, "female_speak_2")             \
  X(Voice_Monster_OnHit, "monster_on_hit_0")            \
  X(Voice_Monster_OnEffect, "monster_on_effect_0")      \
  X(Voice_Monster_OnDeath, "monster_on_death_0")        \
  X(Voice_Goblin_Run, "goblin_run")                     \
  X(Voice_Boss_Attack, "boss_attack_0")                 \
  X(Voice_Boss_Charge, "boss_charge_0")                 \
  X(Voice_Boss_OnDeath, "boss_on_death_0")              \
  X(Voice_Boss_OnHit, "boss_on_hit_0")                  \
  X(Voice_Boss_Laugh, "boss_laughing_0")                \
  X(Voice_Boss_Say_0, "boss_say_0")                     \
  X(Voice_Boss_Say_1, "boss_say_1")                     \
  X(Voice_Boss_Say_2, "boss_say_2")                     \
  X(Voice_Boss_Say_3, "boss_say_3")                     \
  X(Sound_Equip_Item, "equip")                          \
  X(Sound_Equip_Spell, "equip_spell")                   \
  X(Sound_Buy, "buy")                                   \
  X(Sound_Chest, "chest_open")                          \
  X(Sound_Loot, "item_bought")                          \
  X(Sound_Crowd_Victory, "crowd_victory")               \
  X(Sound_Crowd_Boo, "crowd_boo")                       \
  X(Sound_Gameover_Drum, "Drumhits 1")                  \
  X(Sound_Victory_Drum, "Drumhits 2")                   \
  X(Sound_Evade, "evade_sound")                         \
  X(Sound_Eat, "eat")                                   \
  X(Sound_Door, "door")                                 \
  X(Sound_Spell_Learned, "spell_learned")               \
  X(Sound_Page_Flip, "page_flip")                       \
  X(Sound_Metal_Hit, "anvil")                           \
  X(Sound_Snore, "snore")                               \
  X(Sound_Buff_Applied, "buff_applied")                 \
  X(Sound_Hit_Sword, "hit_sword")                       \
  X(Sound_Hit_Dagger, "hit_dagger")                     \
  X(Sound_Hit_Hammer, "hit_hammer")                     \
  X(Sound_Hit_Wood, "hit_wood")                         \
  X(Sound_Hit_Fist, "hit_fist")                         \
  X(Sound_Strong_Hit, "strong_hit")                     \
  X(Sound_Small_Hit, "small_hit")                       \
  X(Sound_Miss, "miss")                                 \
  X(Sound_Dust, "dust")                                 \
  X(Sound_Cure, "cure")                                 \
  X(Sound_Heal, "cure_1")                               \
  X(Sound_Transform, "transform_0")                     \
  X(Sound_Smash, "smash")                               \
  X(Sound_Shield, "shield")                             \
  X(Sound_Ding, "attribute")                            \
  X(Sound_Click, "click")                               \
  X(Sound_Explosion_0, "bomb_explosion_0")              \
  X(Sound_Explosion_1, "bomb_explosion_1")              \
  X(Sound_Coin, "coin")                                 \
  X(Sound_Bubble, "bubble")                             \
  X(Sound_Error, "error_sound")                         \
  X(Sound_Warning, "warning_sound")                     \
  X(Sound_Success, "success_sound")                     \
  X(Sound_Spell_Collision_0, "spell_collision_0")       \
  X(Sound_Spell_Collision_1, "spell_collision_1")       \
  X(Sound_Fire_Long, "long_burn")                       \
  X(Sound_Music_Burst, "music_burst")                   \
  X(Sound_Cast_0, "spell_cast_0")                       \
  X(Sound_Cast_Self, "self_spell")                      \
  X(Sound_Cast_1, "spell_cast_1")                       \
  X(Sound_Cast_Woosh, "woosh")                          \
  X(Sound_Arrow, "arrow")                               \
  X(Sound_Charging, "charging")                         \
  X(Sound_Fire_Breath, "fire_breath")                   \
  X(Sound_Boss_Footstep, "boss_footstep")               \
  X(Sound_Teleport, "teleport")                         \
  X(Sound_Key_Stroke, "keystroke_0")                    \
  X(Sound_Heart_Beat, "heart_beat")                     \
  X(Sound_Step_0, "stepdirt_1")                         \
  X(Sound_Step_1, "stepdirt_2")                         \
  X(Sound_Step_2, "stepdirt_3")                         \
  X(Chicken, "chicken")                                 \
  X(Little_Laught, "little_laugh")

class GameSounds {
 public:
  using PitchLevel = SoundPitchLevels::PitchLevel;

#define GAME_SOUNDS_CONSTANT(constant, name) static constexpr const char* constant = name;
  GAME_SOUNDS_LOOPS(GAME_SOUNDS_CONSTANT)
  GAME_SOUNDS_MUSIC(GAME_SOUNDS_CONSTANT)
  GAME_SOUNDS_ONE_SHOTS(GAME_SOUNDS_CONSTANT)
#undef GAME_SOUNDS_CONSTANT

  // Every constant's clip name, by the folder it is played from.
  static std::span<const char* const> LoopNames();
  static std::span<const char* const> MusicNames();
  static std::span<const char* const> OneShotNames();

  // The one-shot of a kind; nothing for the kinds that have none (PlayOneShot ignores them).
  static std::optional<std::string> GetSound(SoundType soundType);

  static std::string Get_Male_OnHit();
  static std::string Get_Male_OnAttack();
  static std::string Get_Male_OnEffect();
  static std::string Get_Male_OnSpeak();
  static std::string Get_Male_OnCharge();
  // "male_on_death_2" on a 33 % check, otherwise "yowlet_scream".
  static std::string Get_Male_OnDeath();
  static std::string Get_Female_OnHit();
  static std::string Get_Female_OnAttack();
  static std::string Get_Female_OnEffect();
  static std::string Get_Female_OnDeath();
  static std::string Get_Female_OnSpeak();
  static std::string Get_Female_OnCharge();
  static std::string Get_Boss_OnSpeak();

  struct SoundPlayed {
    std::string SoundName;
    SoundPitchLevels::PitchLevel PitchLevel = SoundPitchLevels::PitchLevel::Normal;
    float Volume = 0;
    float TimeStamp = 0;  // scaled game time when it was accepted
  };

  // The last four accepted one-shots, in a ring that advances on every request it sees.
  class SoundHistory {
   public:
    // False, storing nothing, when one of the kept entries has the same name, pitch and volume and
    // was accepted at most 0.01 s of game time ago; otherwise stores this request and is true.
    bool TryAddSound(std::string_view name, PitchLevel pitch, float volume);

    int32_t soundCount = -1;
    static constexpr int32_t sound_limit = 4;
    int32_t index = 0;
    std::array<std::optional<SoundPlayed>, sound_limit> SoundArray{};
  };

  // The closeness test of the repeat filter and of the loops' volume changes.
  static bool Approximately(float a, float b);
};
