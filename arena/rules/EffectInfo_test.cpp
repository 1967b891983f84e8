/*
 * Pins the lookups of effects, damage kinds and targets to exact numbers, with values just outside
 * each table among them. The functions keep no state, so no fixture or call order is needed.
 */
#include "arena/rules/EffectInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectInfoTest, EffectNamesFromText) {
  // "burn" fails because case matters, and "501" because that number belongs to Burn, while "17"
  // passes as a number without a member. "Size" is a member but lies outside the range of effects,
  // so it ends in the same 1754 as an unknown name.
  const std::pair<const char*, int32_t> cases[] = {{"Burn", 501}, {"burn", 1754}, {"", 1754}, {"Null", 1754},
                                                   {"17", 17},    {"501", 1754},  {"AE_Green", 1753},
                                                   {"Size", 1754}, {"Defend", 0}};
  for (auto [text, number] : cases)
    EXPECT_EQ(static_cast<int32_t>(EffectNameBuilder::GetEffectName(text)), number) << text;
}

TEST(EffectInfoTest, StackLimitsAndKinds) {
  EXPECT_EQ(EffectInfo::MaxEffectStack(EffectName::Darkburn), 1);
  EXPECT_EQ(EffectInfo::MaxEffectStack(EffectName::Burn), 5);
  EXPECT_EQ(EffectInfo::MaxEffectStack(EffectName::BrokenShield), 3);
  EXPECT_FALSE(EffectInfo::IsPassive(EffectType::Transformation));
  EXPECT_TRUE(EffectInfo::IsPassive(EffectType::Negative_Aura));
  EXPECT_TRUE(EffectInfo::IsEnchantment(EffectType::Enchantment_Armor));
  EXPECT_TRUE(EffectInfo::IsTotem(EffectName::Totem_Air));
  EXPECT_FALSE(EffectInfo::IsTotem(EffectName::Aura_Bullseye));
  EXPECT_FALSE(SpellDamageInfo::IsSpecial(SpellDamageType::True));
  EXPECT_FALSE(SpellDamageInfo::IsSpecial(SpellDamageType::Poison));
  EXPECT_TRUE(SpellDamageInfo::IsSpecial(SpellDamageType::HP_Steal));
  EXPECT_EQ(SpellDamageInfo::GetDamageName(SpellDamageType::Fire), 310);
  EXPECT_EQ(SpellDamageInfo::GetDamageName(SpellDamageType::MP_SP), 320);
  // The table holds 17 entries, so 17 is the first number past its end; together with -1 this
  // covers both sides of the range check.
  EXPECT_EQ(SpellDamageInfo::GetDamageName(static_cast<SpellDamageType>(17)), 0);
  EXPECT_EQ(SpellDamageInfo::GetDamageName(static_cast<SpellDamageType>(-1)), 0);
  EXPECT_EQ(TargetInfo::GetTarget(SpellTarget::Self), 325);
  // Not a real target, it lies outside 1 to 7 and so falls back to the self text.
  EXPECT_EQ(TargetInfo::GetTarget(SpellTarget::EnumLength), 325);
  EXPECT_EQ(TargetInfo::GetTarget(SpellTarget::All), 332);
  EXPECT_EQ(TargetInfo::GetTarget(SpellTarget::Enemy), 329);
}

TEST(EffectInfoTest, SplashesOfEffects) {
  using E = EffectName;
  using S = SplashEffectName;
  struct Case {
    E effect;
    S lasting, once;
    bool stick, stickExplosion, follows;
  };
  // Taunt and AE_Red have no case in the switch and show the defaults; the other rows each cover a
  // different mix of splashes and flags.
  const Case cases[] = {
      {E::Taunt, S::Nothing, S::Nothing, true, true, false},
      {E::Sleep, S::Sleep_Expl, S::Nothing, true, true, true},
      {E::Defend, S::Defend_Expl, S::Nothing, false, true, false},
      {E::Spectral, S::Spectral_Effect, S::Rogue_Expl, true, true, false},
      {E::DemonForm, S::Dark_Burn_Effect, S::Dark_Expl, true, true, false},
      {E::BounceShield, S::Bounce_Shield_Effect, S::MagicShield_Expl, true, true, false},
      {E::Totem_Earth, S::Totem_Earth_Effect, S::Nothing, false, false, false},
      {E::Totem_Air, S::Totem_Air_Effect, S::Nothing, false, false, false},
      {E::Blindness, S::Blindness_Effect, S::Nothing, false, true, true},
      {E::Poison, S::Poison_Effect, S::Poison_Expl, true, true, false},
      {E::AE_Red, S::Nothing, S::Nothing, true, true, false},
  };
  for (const Case& c : cases) {
    // Each variable starts at the opposite of the function's default, and the splash at a value no
    // row expects, so an out parameter left unwritten would fail the default rows.
    bool stick = false, stickExplosion = false, follows = true;
    S once = S::Hit;
    EXPECT_EQ(EffectConverter::EffectToSplash(c.effect, stick, once, stickExplosion, follows), c.lasting)
        << static_cast<int>(c.effect);
    EXPECT_EQ(once, c.once);
    EXPECT_EQ(stick, c.stick);
    EXPECT_EQ(stickExplosion, c.stickExplosion);
    EXPECT_EQ(follows, c.follows);
  }
}

}  // namespace
