#pragma once
// The opponent of a fight node, saved with the node, and a small effect record kept with it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvEffectInformation.h"

// Map fighter or one of the chapter bosses.
#define BOXER_UNIT_TYPE_MEMBERS(X) X(Default, 0) X(Zorv_0, 1) X(Zorv_1, 2) X(Zorv_2, 3)
NAMED_ENUM(BoxerUnitType, int32_t, BOXER_UNIT_TYPE_MEMBERS)

struct BoxerData {
  BoxerUnitType Type = BoxerUnitType::Default;
  float HP_Ratio = 0;
  int32_t BG_Seed = 0;
  int32_t BG_Story = 0;
  int32_t BoxerIndex = 0;
  // Negative until rolled at the fight's start.
  int32_t Helmet_Armor = 0;
  int32_t Chest_Armor = 0;
  int32_t NextCoin = 0;
  // -1 until rolled.
  int32_t GoldBonusMax = -1;
  int32_t GoldBonusCaught = 0;
  int32_t GoldStolen = 0;
  int32_t GemsCaught = 0;
  std::optional<std::vector<ZorvEffectInformation>> Buffs;

  // Renews the timer of an effect of the same type (returning that entry) or appends the effect.
  // The reference stays valid until the list changes.
  ZorvEffectInformation& AddEffect(const ZorvEffectInformation& effect);
  std::string ToString() const;
  bool operator==(const BoxerData&) const = default;
};
RECORD(BoxerData, Type, HP_Ratio, BG_Seed, BG_Story, BoxerIndex, Helmet_Armor, Chest_Armor, NextCoin, GoldBonusMax,
       GoldBonusCaught, GoldStolen, GemsCaught, Buffs)

struct BoxerEffectData {
  MiniGameEffectType Effect = MiniGameEffectType::Null;
  float Timer = 0;
  float HitTimer = 0;
  std::vector<ZorvEffectData> Buffs;

  // True while the timer stays above 0.
  bool UpdateEffect(float deltaTime);
  bool operator==(const BoxerEffectData&) const = default;
};
RECORD(BoxerEffectData, Effect, Timer, HitTimer, Buffs)
