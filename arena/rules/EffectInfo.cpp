/*
 * Answers fixed questions about effects, damage kinds and targets from the arguments alone,
 * keeping no state between calls. Most answers come from a switch, a number range or a table
 * indexed by the enum's number, so they depend on the enums keeping their numbering. Values that
 * are not listed get a fallback: Size for an unknown name, no splash, a stack of one, text key 0
 * for damage and the self text for targets.
 */
#include "arena/rules/EffectInfo.h"

#include <array>
#include <charconv>
#include <string>

namespace {
// Exclusive upper bound of the effect numbers, which run from 0 to 1753; the Size member, 1754, is
// therefore outside.
constexpr int32_t kEffectCount = 1754;
}

// Tries the text as a member name first, then as a number. "Burn" gives 501 by name and "17" gives
// 17 because no member has that number, but "501" gives Size, since that number is known by its
// name.
EffectName EffectNameBuilder::GetEffectName(std::string_view text) {
  // Same answer as comparing the text of every number from 0 to 1753 in order.
  if (auto member = EnumParse<EffectName>(text, false)) {
    const auto n = static_cast<int32_t>(*member);
    // Size is itself a parsable member, so a successful parse alone is not enough; out of range,
    // it goes on to the number check and fails there.
    if (n >= 0 && n < kEffectCount) return *member;
  }
  int32_t n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be consumed, so "17x" fails. Writing the number back also refuses other
  // spellings: "017" parses to 17 but does not equal "17". Empty text already fails in from_chars.
  if (ec == std::errc() && ptr == text.data() + text.size() && n >= 0 && n < kEffectCount &&
      std::to_string(n) == text && EnumName(static_cast<EffectName>(n)).empty())
    return static_cast<EffectName>(n);
  return EffectName::Size;
}

SplashEffectName EffectConverter::EffectToSplash(EffectName effect, bool& stickEffectToUnit,
                                                 SplashEffectName& oneOffSplash, bool& stickExplosionToUnit,
                                                 bool& followsUnit) {
  using E = EffectName;
  using S = SplashEffectName;
  // The outs are all written before the switch, so nothing the caller had in them survives and a
  // case states only what differs from these defaults.
  S lasting = S::Nothing;
  oneOffSplash = S::Nothing;
  stickEffectToUnit = true;
  stickExplosionToUnit = true;
  followsUnit = false;
  // First the lasting splash, which is returned, then the one-off splash, which goes to the out
  // parameter; the flags are set apart from it.
  auto set = [&](S last, S once) {
    lasting = last;
    oneOffSplash = once;
  };
  switch (effect) {
    case E::Defend: set(S::Defend_Expl, S::Nothing); stickEffectToUnit = false; break;
    case E::Regain: set(S::Nothing, S::Regain_Expl); break;
    case E::Swiftness:
    case E::Haste: set(S::Nothing, S::Haste_Expl); break;
    case E::SpiritualLink: set(S::Nothing, S::SpiritLink_Expl); break;
    case E::Protect: set(S::Nothing, S::Protect_Expl); break;
    case E::MindControl: set(S::Nothing, S::MindControl_Expl); break;
    case E::MagicShield: set(S::Magic_Shield_Effect, S::MagicShield_Expl); break;
    case E::BattleRoar: set(S::Nothing, S::BattleRoar_Expl); break;
    case E::Cure: set(S::Cure_Effect, S::Cure_Expl); break;
    case E::Resurrection: set(S::Nothing, S::Resur_Effect_Expl); break;
    case E::BullsEye:
      set(S::Bullseye_Effect, S::Nothing);
      stickEffectToUnit = false;
      followsUnit = true;
      break;
    case E::BounceShield: set(S::Bounce_Shield_Effect, S::MagicShield_Expl); break;
    case E::Confusion: set(S::Confusion_Effect, S::Nothing); break;
    case E::Freeze: set(S::Ice_Effect, S::Nothing); break;
    // Unlike the other effects that follow the unit, Sleep also stays stuck to it.
    case E::Sleep: set(S::Sleep_Expl, S::Nothing); followsUnit = true; break;
    case E::Stun: set(S::Stun_Effect, S::Nothing); break;
    case E::Weaken: set(S::Nothing, S::Weaken_Expl); break;
    case E::BrokenShield: set(S::ShieldBreak_Expl, S::Nothing); stickEffectToUnit = false; break;
    // Both share their flags and differ only in the lasting splash.
    case E::Blindness:
    case E::Silence:
      set(effect == E::Blindness ? S::Blindness_Effect : S::Silence_Effect, S::Nothing);
      stickEffectToUnit = false;
      followsUnit = true;
      break;
    case E::Bleed: set(S::Bleed_Effect, S::Nothing); break;
    case E::Burn: set(S::Burn_Effect, S::Nothing); break;
    case E::Darkburn: set(S::Dark_Burn_Effect, S::Nothing); break;
    case E::Poison: set(S::Poison_Effect, S::Poison_Expl); break;
    case E::Wildburn: set(S::Green_Burn_Effect, S::Nothing); break;
    case E::Berserk: set(S::Berserk_Effect, S::Berserk_Expl); break;
    case E::Power: set(S::Power_Effect, S::Power_Expl); break;
    case E::Grow: set(S::Nothing, S::Grow_Expl); break;
    case E::Etheral: set(S::Etheral_Effect, S::Etheral_Expl); break;
    case E::Rogue: set(S::Rogue_Effect, S::Rogue_Expl); break;
    case E::Summon:
    case E::Illusion: set(S::Nothing, S::Summon_Expl); break;
    case E::Spectral: set(S::Spectral_Effect, S::Rogue_Expl); break;
    case E::DemonForm: set(S::Dark_Burn_Effect, S::Dark_Expl); break;
    // These are the only effects that clear stickExplosionToUnit. The last branch of the choice
    // stands for Totem_Air, so a further totem label needs its own test before it.
    case E::Totem_Fire:
    case E::Totem_Water:
    case E::Totem_Earth:
    case E::Totem_Air:
      set(effect == E::Totem_Fire    ? S::Totem_Fire_Effect
          : effect == E::Totem_Water ? S::Totem_Water_Effect
          : effect == E::Totem_Earth ? S::Totem_Earth_Effect
                                     : S::Totem_Air_Effect,
          S::Nothing);
      stickEffectToUnit = false;
      stickExplosionToUnit = false;
      break;
    default: break;
  }
  return lasting;
}

// An effect without a case holds a single stack, so one that should stack higher has to be named
// here.
int32_t EffectInfo::MaxEffectStack(EffectName effect) {
  switch (effect) {
    case EffectName::Regain:
    case EffectName::Bleed:
    case EffectName::Burn:
    case EffectName::Poison: return 5;
    case EffectName::Wildburn:
    case EffectName::BrokenShield: return 3;
    default: return 1;
  }
}

bool EffectInfo::IsPassive(EffectType type) {
  return type == EffectType::Positive_Aura || type == EffectType::Negative_Aura || IsEnchantment(type);
}

// The two ranges match the steal, recover and burn entries of the table in GetDamageName; 9 to 13,
// between them, share the magic damage text.
bool SpellDamageInfo::IsSpecial(SpellDamageType type) {
  const auto n = static_cast<int32_t>(type);
  return (n >= 3 && n <= 8) || (n >= 14 && n <= 16);
}

int32_t SpellDamageInfo::GetDamageName(SpellDamageType type) {
  // NORMAL_DAMAGE 309, MAGIC_DAMAGE 310, TRUE_DAMAGE 308, MP_STEAL 315, SP_STEAL 316,
  // MP_SP_RECOVER 320, MP_RECOVER 321, SP_RECOVER 322, HP_RECOVER 323, HP_STEAL 317,
  // MP_BURN 318, SP_BURN 319.
  static constexpr std::array<int32_t, 17> kKeys{309, 310, 308, 315, 316, 320, 321, 322, 323,
                                                  310, 310, 310, 310, 310, 317, 318, 319};
  // Stays signed until the range check, so that -1 is caught as negative before the cast to size_t
  // would turn it into a huge index.
  const auto n = static_cast<int32_t>(type);
  if (n < 0 || n >= static_cast<int32_t>(kKeys.size())) return 0;
  return kKeys[static_cast<size_t>(n)];
}

// Maps 1 to 7 onto consecutive keys: 1 gives 326, 4 gives 329 and 7 gives 332. Any other number
// gets the self text.
int32_t TargetInfo::GetTarget(SpellTarget target) {
  // SELF 325, then ANY_ALLY_EXCLUDE_SELF 326 .. ALL 332.
  const auto n = static_cast<int32_t>(target);
  if (n >= 1 && n <= 7) return 326 + (n - 1);
  return 325;
}
