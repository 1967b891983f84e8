#pragma once
// The attributes of the player sheet and the attribute entry that the sheet, the item catalogue
// and the effect catalogue share.
#include <cstdint>
#include <string>

#include "platform/base/Record.h"

#define ZORV_ATTRIBUTE_MEMBERS(X)                                                                           \
  X(Null, 0) X(StatPoint, 1) X(ExpTotal, 2) X(Damage, 3) X(HP, 4) X(HP_Max, 5) X(ARM, 6) X(ARM_Max, 7)      \
  X(Armor, 8) X(Speed, 9) X(SP, 10) X(SP_Max, 11) X(SP_Regen, 12) X(Critical, 13) X(Gold, 14) X(Level, 15) \
  X(DoubleDamage, 16) X(DoubleArmor, 17) X(StaminaRegenUp, 18) X(Attribute_0_Strength, 19)                  \
  X(Attribute_1_Agility, 20) X(Attribute_2_Intellect, 21) X(Mana, 22) X(ManaMax, 23) X(ManaRegen, 24)       \
  X(MagicPower, 25) X(Stun, 26) X(SP_Regen_Percent, 27) X(SpellSlot, 28) X(Gold_Bonus, 29)                  \
  X(Percent_Damage, 30) X(Percent_HP, 31) X(Regen_HP, 32) X(MP_Regen_Percent, 33) X(Spell_Cooldown, 34)     \
  X(Spell_Casttime, 35) X(WeakSpot_Drop_Percent, 36) X(Gem, 37) X(WeakSpot_Combo_DMG, 38)                   \
  X(WeakSpot_Bonus_Regen, 39) X(RecoveryAfterBattle_Percent, 40) X(Ressurection_Percent, 41)                \
  X(ArmorBreak_Percent, 42) X(SpellDMG_Percent, 43) X(Weakspot_Bonus_DMG, 44) X(Attribute_3_Resilience, 45) \
  X(Attribute_4_Vitality, 46) X(Artifact_Slot, 47)
NAMED_ENUM(ZorvAttribute, int32_t, ZORV_ATTRIBUTE_MEMBERS)

// One attribute entry: a base entry of the sheet, a derived value, or an item or effect line.
struct ZorvAttributeData {
  ZorvAttribute Attribute = ZorvAttribute::Null;
  float Val = 0;
  // Base entry: stat points allocated, not yet confirmed. Derived value: the contributions' adders.
  float Adder = 0;
  // Derived value only: the part that comes from equipment, effects and percentage bonuses.
  float Modifier = 0;
  float Timer = 0;
  float CurrentTime = 0;
  // Item lines: the item level the line belongs to.
  int32_t Lvl = 0;

  // Values no sheet reaches (beyond a billion either way); a stored one past it is damaged.
  static constexpr float MAX_VALUE = 1e9f;

  // Everything but Modifier.
  ZorvAttributeData GetCopy() const;
  std::string ToString() const;
  // After reading: every value finite and within MAX_VALUE either way (NaN reads as 0).
  void ClampStoredValues();
  bool operator==(const ZorvAttributeData&) const = default;
};
RECORD(ZorvAttributeData, Attribute, Val, Adder, Modifier, Timer, CurrentTime, Lvl)
