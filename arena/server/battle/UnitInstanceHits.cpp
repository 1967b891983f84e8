// How a hit lands: the collision outcome, missiles, links and protection, counters and blocks, the
// special damage kinds, criticals, armour, the ethereal and spectral forms, damage return, the
// magic shield and what a damaging weapon hit sets off afterwards.
#include <algorithm>
#include <array>
#include <cmath>

#include "arena/rules/ActionEventInfo.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/MissileInfo.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

namespace arena::server {

namespace {

// Resolves a blow in two stages. DetermineCollision stores the outcome in the attacker's
// CurrentSpecialSubAction, and OnGetHitBy_Unit reads it on the target's side, so the collision has
// to be settled before TryToHitTargets runs. A unit hit then passes sharing, evade or miss,
// illusion, counter and block before its amount goes through special damage, criticals, armour,
// damage return and the shield to ChangeHP. Counters, cleave, life steal and similar secondary
// blows go through OnGetHitBy_Effect instead, which rolls no evasion, block or counter. Amounts
// are positive for damage and negative for healing, and the sign flips only at ChangeHP.
constexpr float kEtherealBonus = 1.4f;
// Applied to negative amounts, and only when the unit behind the applicator is a Priest: -20
// becomes -30.
constexpr float kPriestHealingBonus = 1.5f;
// Penetration never takes armour below this share of its value.
constexpr float kArmorFloor = 0.25f;

// Battle texts travel in the same integer argument of AddBattleDamage that carries damage numbers,
// hence the cast.
int32_t Text(StringValueType key) { return static_cast<int32_t>(key); }

// Null for a missing unit, a non-player unit or one with no player attached, so callers test the
// result before using it. The pointer is borrowed from the player.
TrophyManager* TrophiesOf(UnitInstance* unit) {
  if (!unit || !unit->IsPlayerUnit() || !unit->PlayerInstance) return nullptr;
  return unit->PlayerInstance->TrophyManager.get();
}

// Armour after penetration; negative armour has nothing to take away.
float PenetratedArmor(float armor, float penetration) {
  if (armor <= 0) return armor;
  // With armour 100, penetration 50 leaves 50, while penetration 90 leaves 25 and not 10 because
  // the floor takes over.
  return std::max(armor - penetration, kArmorFloor * armor);
}

// In line in ComputeDamageDealt: the choice asks it for every option it weighs. A unit's reads
// are final, so with a unit as the applicator they need no virtual call.
template <class Applicator>
[[gnu::always_inline]] inline float NormalDamageTaken(const UnitInstance& target, Applicator* applicator, UnitInstance* sourceUnit,
                                                      float amount) {
  // An ethereal unit neither deals nor takes normal damage. Both tests come before the sign is
  // looked at, so normal healing is cancelled as well.
  if (sourceUnit && sourceUnit->IsEthereal()) return 0;
  if (target.IsEthereal()) return 0;
  if (target.IsSpectral()) amount *= kEtherealBonus;
  // Armour and reduction apply to damage only; zero and healing drop through to the Priest bonus
  // below.
  if (amount > 0) {
    const float armor = PenetratedArmor(target.Armor(), applicator ? applicator->ArmorPenetration() : 0);
    // The two defences multiply instead of adding up. For 100 damage, an armour factor of 0.5 and
    // a DamageReduction of 20 give 100 * 0.5 * 0.8 = 40.
    return UnitInstance::Finite(amount * CharacterSpecs::ArmorReduction(armor) * (1 - target.DamageReduction() / 100));
  }
  UnitInstance* healer = applicator ? applicator->ApplicatorUnit() : nullptr;
  return healer && healer->ClassType == ::ClassType::Priest ? amount * kPriestHealingBonus : amount;
}

template <class Applicator>
[[gnu::always_inline]] inline float MagicDamageTaken(const UnitInstance& target, Applicator* applicator, float amount) {
  // Mirror image of the normal rule: the spectral form ignores magic, healing included, and the
  // ethereal form takes 1.4 times as much. The form of the source plays no part here.
  if (target.IsSpectral()) return 0;
  if (target.IsEthereal()) amount *= kEtherealBonus;
  if (amount > 0) {
    const float armor = PenetratedArmor(target.MagicArmor(), applicator ? applicator->MagicPenetration() : 0);
    return UnitInstance::Finite(amount * CharacterSpecs::MagicArmorReduction(armor) * (1 - target.MagicReduction() / 100));
  }
  UnitInstance* healer = applicator ? applicator->ApplicatorUnit() : nullptr;
  return healer && healer->ClassType == ::ClassType::Priest ? amount * kPriestHealingBonus : amount;
}

}  // namespace

// The checks run in the order miss, evade, critical, bounce, and the first to succeed decides the
// outcome. When none does, CurrentSpecialSubAction is left as it was.
void UnitInstance::DetermineCollision(bool missable, bool evadable, bool criticable, bool isMagicMissile, bool bounceable) {
  // BullsEye is used up by the attempt, whatever comes of it. It skips the miss roll, and clearing
  // missable and evadable also switches off the ethereal miss and the evasion check below.
  if (!isMagicMissile && HasEffect(EffectName::BullsEye)) {
    RemoveEffect(EffectName::BullsEye);
    missable = false;
    evadable = false;
  } else if (missable && GameSpecs::IsSuccess(MissChance())) {
    CurrentSpecialSubAction = SpecialSubAction::Miss;
    return;
  }
  // Form and evasion can settle the shared outcome only when there is a single target. With
  // several targets, just the attacker's own miss and critical chances count.
  if (CurrentTargets.size() == 1 && CurrentTargets.front()) {
    UnitInstance* target = CurrentTargets.front();
    if ((isMagicMissile && target->IsSpectral()) || (missable && target->IsEthereal())) {
      CurrentSpecialSubAction = SpecialSubAction::Miss;
      return;
    }
    // The ethereal test matters after BullsEye: missable is then false, so an ethereal target gets
    // this far and must not roll evasion.
    if (evadable && !target->IsEthereal() && target->IsEvaded()) {
      CurrentSpecialSubAction = SpecialSubAction::Evade;
      return;
    }
  }
  if (criticable && GameSpecs::IsSuccess(CriticalChance())) {
    CurrentSpecialSubAction = SpecialSubAction::Criticalx2;
    return;
  }
  // Needs UnitMissile to be set already, which is why TryCreateMissile launches the missile before
  // asking for the collision.
  if (bounceable && UnitMissile && UnitMissile->TargetUnit &&
      UnitMissile->TargetUnit->TryToGetHitByMissile(this, CurrentActionEventName))
    CurrentSpecialSubAction = SpecialSubAction::Bounce;
}

// Incapacitation is tested first and so beats the certain evasion during Krustna_Smack. Otherwise
// each call is a fresh roll, and two calls for one blow could disagree.
bool UnitInstance::IsEvaded() const {
  if (IsIncapacitated()) return false;
  if (CurrentActionEventName == ActionEventName::Krustna_Smack) return true;
  return GameSpecs::IsSuccess(EvasionChance());
}

// Illusions, ethereal units and incapacitated units never block. The caller further limits
// blocking to weapon damage.
bool UnitInstance::IsBlocked() const {
  if (IsIllusion || IsEthereal() || IsIncapacitated()) return false;
  return GameSpecs::IsSuccess(BlockAttackChance());
}

bool UnitInstance::IsCounterAttacked() const {
  if (IsIncapacitated()) return false;
  // A boss in its guarding action counters with certainty: Defend for Boss_Lost_Knight,
  // Krustna_Anticipate for the other bosses. In any other action a boss rolls like everyone else.
  if (IsBoss()) {
    if (UnitNameType == ::UnitNameType::Boss_Lost_Knight && CurrentActionEventName == ActionEventName::Defend) return true;
    if (UnitNameType != ::UnitNameType::Boss_Lost_Knight && CurrentActionEventName == ActionEventName::Krustna_Anticipate)
      return true;
  }
  return GameSpecs::IsSuccess(CounterattackChance());
}

void UnitInstance::TryCreateMissile() {
  switch (CurrentActionEventName) {
    case ActionEventName::Fireball:
    case ActionEventName::IceMissile:
    case ActionEventName::Poison:
    case ActionEventName::MagicMissile:
    case ActionEventName::GreenFireball:
    case ActionEventName::Thunderbolt:
      CreateMissile();
      // These missiles cannot miss by chance, be evaded or turn critical. What can still stop them
      // is a spectral single target or a bounce.
      DetermineCollision(false, false, false, true, true);
      return;
    default:
      break;
  }
  const int32_t action = static_cast<int32_t>(CurrentActionEventName);
  // Relies on the numeric values of ActionEventName: 800 to 803 inclusive are the other actions
  // that launch a missile, so renumbering the enum would break this test.
  if (action < 800 || action > 803) return;
  CreateMissile();
  // Normal damage from an ethereal source is zero anyway, so the outcome is set to a miss without
  // any roll.
  if (IsEthereal()) CurrentSpecialSubAction = SpecialSubAction::Miss;
  else DetermineCollision(true, true, false, false, true);
}

// Aims at the first current target only. Without one it logs and returns, leaving UnitMissile
// unchanged.
void UnitInstance::CreateMissile() {
  if (CurrentTargets.empty() || !CurrentTargets.front()) {
    platform::Log::Error("NULL MISSILE CREATED!");
    return;
  }
  UnitMissile = std::make_unique<server::UnitMissile>(UnitMissile::Launch(this, CurrentTargets.front(), CurrentActionEventName));
}

// True means the missile bounces off this unit, not that it strikes. CanBounce gates everything;
// BounceShield then turns back magic missiles for certain, the two listed bosses turn back any
// bounceable missile while defending, and the rest is a roll of BounceChance.
bool UnitInstance::TryToGetHitByMissile(UnitInstance*, ActionEventName action) const {
  if (!MissileInfo::CanBounce(action)) return false;
  if (HasEffect(EffectName::BounceShield) && MissileInfo::IsMagicMissile(action)) return true;
  if ((UnitNameType == ::UnitNameType::Boss_Stonues || UnitNameType == ::UnitNameType::Boss_Blob_King) &&
      CurrentActionEventName == ActionEventName::Defend)
    return true;
  return GameSpecs::IsSuccess(BounceChance());
}

void UnitInstance::OnMissileBounce() {
  BonusPointsCount += 10;
  if (UnitMissile) UnitMissile->Bounce();
  SetNextSubEvent(ActionSubEvent::Bounce);
  // Only a Bounce outcome is cleared, since it has now been acted on; any other outcome stays in
  // place.
  if (CurrentSpecialSubAction == SpecialSubAction::Bounce) CurrentSpecialSubAction = SpecialSubAction::Null;
}

void UnitInstance::TryToHitTargets(const std::vector<UnitInstance*>* targets) {
  // A missile in flight overrides both the argument and CurrentTargets. Target and attacker come
  // from the missile itself, and the attacker is its original caster.
  if (UnitMissile) {
    UnitInstance* target = UnitMissile->TargetUnit;
    UnitInstance* attacker = UnitMissile->OriginalCaster;
    if (target && attacker) target->OnGetHitBy_Unit(attacker, true);
    return;
  }
  // Hits can change the list (a fall, a death): walk a copy, kept on the stack for the usual few.
  const std::vector<UnitInstance*>& from = targets ? *targets : CurrentTargets;
  std::array<UnitInstance*, 16> few;
  std::vector<UnitInstance*> many;
  UnitInstance* const* list = few.data();
  const size_t count = from.size();
  if (count <= few.size()) {
    std::copy(from.begin(), from.end(), few.begin());
  } else {
    many = from;
    list = many.data();
  }
  // Walks from last to first; testing before the decrement keeps the unsigned index from wrapping
  // when the list is empty.
  for (size_t i = count; i-- > 0;)
    if (list[i]) list[i]->OnGetHitBy_Unit(this, true);
}

// Opponents standing nearby are always collected; ownTeam adds team mates at the same position and
// does not limit the result to them. Callers that must not hit this unit have to filter it out
// themselves.
std::vector<UnitInstance*> UnitInstance::GetUnitsCloseBy(bool ownTeam) const {
  std::vector<UnitInstance*> close;
  if (!BattleInstance) return close;
  auto* self = const_cast<UnitInstance*>(this);
  if (ownTeam)
    for (UnitInstance* unit : BattleInstance->GetLiveTargets(self, true, false))
      if (unit->CurrentPosition == CurrentPosition) close.push_back(unit);
  // Positions are relative to each unit's own side, so they are mirrored for opponents: an enemy
  // next to a unit that is AtTeam is itself AtEnemyTeam. The centre is the same for both sides.
  UnitInstancePosittion facing;
  switch (CurrentPosition) {
    case UnitInstancePosittion::AtTeam: facing = UnitInstancePosittion::AtEnemyTeam; break;
    case UnitInstancePosittion::AtEnemyTeam: facing = UnitInstancePosittion::AtTeam; break;
    case UnitInstancePosittion::AtCenter: facing = UnitInstancePosittion::AtCenter; break;
    default: return close;
  }
  for (UnitInstance* unit : BattleInstance->GetLiveTargets(self, false, false))
    if (unit->CurrentPosition == facing) close.push_back(unit);
  return close;
}

// The sharing flag is false when the hit was passed on by SpiritualLink or Protect. It stops
// linked units from handing the same blow back and forth without end.
void UnitInstance::OnGetHitBy_Unit(UnitInstance* attacker, bool sharing) {
  if (!IsAlive || !attacker || !attacker->CurrentSpell) return;
  BattleSpell* spell = attacker->CurrentSpell;
  const ActionEventName action = attacker->CurrentActionEventName;
  // Clears the splash left from an earlier hit, because AddSplashEffect sets nothing for actions
  // it does not list.
  SetNextSplashEffect(SplashEffectName::Nothing);
  const SpecialSubAction outcome = attacker->CurrentSpecialSubAction;
  // Counter, block and ethereal form are settled before the charge is interrupted and before
  // shared hits run, so the later branches use the state in which the blow found this unit.
  const bool counters = IsCounterAttacked();
  const bool ethereal = IsEthereal();
  const ::SpellDamageType type = spell->SpellDamageType();
  const bool weapon = spell->IsWeaponDamage();
  const bool blocks = weapon && IsBlocked();
  const DamageType display = GetDisplayDamageType(type);

  if (ActionEventInfo::IsChargeCanceling(action) && !IsIllusion) InterruptCharge();
  float damage = spell->Damage();

  if (damage > 0 && sharing) {
    UnitInstanceEffectManager::EffectPtr link;
    if (UnitEffectManager->TryGetEffect(EffectName::SpiritualLink, link)) {
      damage *= 0.5f;
      // The partner list is copied because the hits made in the loop can change effects and their
      // links.
      const std::vector<UnitInstance*> partners = link->LinkedUnits;
      for (auto it = partners.rbegin(); it != partners.rend(); ++it) (*it)->OnGetHitBy_Unit(attacker, false);
    }
    UnitInstanceEffectManager::EffectPtr protect;
    // Only the parent side of Protect hands the blow over. Its protectors take it instead, and
    // this unit just shows the text and leaves before any damage.
    if (UnitEffectManager->TryGetEffect(EffectName::Protect, protect) && protect->IsParentEffect) {
      const std::vector<UnitInstance*> protectors = protect->LinkedUnits;
      for (auto it = protectors.rbegin(); it != protectors.rend(); ++it) {
        (*it)->OnGetHitBy_Unit(attacker, false);
        if (TrophyManager* trophies = TrophiesOf(*it)) trophies->Update_Protect_Ally();
      }
      AddBattleDamage(DamageType::Normal, Text(StringValueType::PROTECT));
      return;
    }
  }

  if (outcome == SpecialSubAction::Evade) {
    // A missile that was evaded or missed ends quietly here, with no text, sub event or change of
    // points.
    if (attacker->UnitMissile) {
      CurrentSpecialSubAction = SpecialSubAction::Null;
      return;
    }
    AddBattleDamage(DamageType::Normal, Text(StringValueType::EVADED));
    SetNextSubEvent(ActionSubEvent::Evade);
    BonusPointsCount += 2;
    return;
  }
  if (outcome == SpecialSubAction::Miss) {
    if (attacker->UnitMissile) {
      CurrentSpecialSubAction = SpecialSubAction::Null;
      return;
    }
    attacker->AddBattleDamage(DamageType::Normal, Text(StringValueType::MISSED));
    BonusPointsCount = std::max(0, BonusPointsCount - 1);
    return;
  }

  UnitInstanceEffectManager::EffectPtr illusion;
  if (UnitEffectManager->TryGetEffect(EffectName::Illusion, illusion) && !illusion->LinkedUnits.empty()) {
    UnitInstance* twin = illusion->LinkedUnits.front();
    // The effect's subtype says which of the pair takes the blow, the illusion or the real unit.
    // Either may hold the effect, so both are tried.
    const bool wantIllusion = illusion->EffectSubType == EffectSubType::Illusion;
    UnitInstance* chosen = nullptr;
    for (UnitInstance* candidate : {this, twin})
      if (candidate && candidate->IsIllusion == wantIllusion) {
        chosen = candidate;
        break;
      }
    if (chosen) {
      // The effect has to go before the hit is replayed, or the chosen unit would enter this
      // branch again. The replay starts the blow afresh and this call ends, so nothing is applied
      // twice.
      chosen->RemoveEffect(EffectName::Illusion);
      chosen->OnGetHitBy_Unit(attacker, true);
      return;
    }
  }

  // A counter takes precedence over a block and cancels the incoming blow altogether.
  if (counters && !ethereal && weapon) {
    DamageType entry = DamageType::Normal;
    const float counter = TryApplyCriticalDamage(this, Attack(), outcome, DamageType::Normal, entry);
    ++Hits_Given_Count;
    if (outcome == SpecialSubAction::Criticalx2) AddBattleDamage(DamageType::Normal, Text(StringValueType::CRITICALx2));
    auto hit = UnitEffect::MakeHit(this, attacker, ::SpellDamageType::Normal, std::fabs(counter));
    // Sent as an effect and not as a unit hit, so the attacker cannot evade, block or counter the
    // counter.
    attacker->OnGetHitBy_Effect(hit, true);
    AddBattleDamage(DamageType::Normal, Text(StringValueType::COUNTER_ATTACKED));
    attacker->SetNextSplashEffect(SplashEffectName::Little_Blood);
    ++attacker->Hits_Received_Count;
    if (!attacker->IsAlive)
      if (TrophyManager* trophies = TrophiesOf(this)) trophies->Update_Kill_CounterStrike();
    SetNextSubEvent(ActionSubEvent::CounterAttack);
    BonusPointsCount += 2;
    return;
  }
  if (blocks) {
    AddBattleDamage(DamageType::Normal, Text(StringValueType::BLOCK));
    SetNextSubEvent(ActionSubEvent::Block);
    if (TrophyManager* trophies = TrophiesOf(this)) trophies->Update_Block_Attack();
    BonusPointsCount += 2;
    return;
  }

  float special = damage;
  // May replace both the amount and the type: the returned type picks the armour formula, while
  // display, taken from the original type, still picks how the hit is shown.
  const ::SpellDamageType dealtType = ApplySpecialDamage(attacker, type, special);
  float dealt = 0;
  float beforeArmor = special;
  DamageType entry = display;
  SoundType sound = SoundType::None;
  // Zero counts as a hit and takes the damage path. Negative amounts are healing and skip
  // criticals, damage return and the shield.
  if (special >= 0) {
    beforeArmor = TryApplyCriticalDamage(attacker, special, outcome, display, entry);
    dealt = ComputeDamageDealt(attacker, beforeArmor, dealtType, action, false);
    // Based on the damage after armour but before the shield, so the attacker suffers the full
    // return even when the shield absorbs everything.
    ApplyDamageReturn(attacker, dealt, dealtType);
    UnitInstanceEffectManager::EffectPtr shield;
    if (UnitEffectManager->TryGetEffect(EffectName::MagicShield, shield)) {
      const float health = shield->Health;
      float absorbed = dealt;
      // With 20 health against 30 damage the shield absorbs 20 and is removed, and 10 gets
      // through. With 50 against 30 it keeps 20 and nothing gets through. An exact match also
      // removes it.
      if (health - dealt <= 0) {
        absorbed = health;
        UnitEffectManager->RemoveEffect(EffectName::MagicShield);
      } else {
        shield->Health = health - dealt;
      }
      AddBattleDamage(DamageType::Magic, ItemInfo::TruncateToInt(absorbed), SoundType::None);
      dealt -= absorbed;
    }
    ++Hits_Received_Count;
    if (weapon && !ethereal) {
      sound = attacker->WeaponSoundType;
      ++attacker->Hits_Given_Count;
    }
  } else {
    dealt = ComputeDamageDealt(attacker, special, dealtType, action, false);
    entry = DamageType::Heal;
  }
  TryApplyEffects(attacker, spell);
  AddSplashEffect(action);
  // Must come before ChangeHP: the reaction is skipped for a dead unit, so after a lethal blow it
  // would be lost.
  AddUnitAnimationReaction(spell, dealt);
  ChangeHP(attacker, -dealt, entry, true, sound);
  // A hit fully absorbed by the shield leaves dealt at zero and does not wake the unit.
  if (dealt > 0) RemoveEffect(EffectName::Sleep);
  if (weapon) {
    TryApplyWeaponEffectsAndEnchantments(attacker);
    // Cleave starts from the amount before this unit's armour, so each neighbour is reduced by its
    // own armour and not by both.
    TryApplyCleave(attacker, beforeArmor, spell->Splash() + attacker->Splash(), ::SpellDamageType::Normal);
    TryApplyLifeSteal(attacker, dealt);
    TryApplyManaBurn(attacker, dealt);
  } else {
    TryApplyCleave(attacker, beforeArmor, spell->Splash(), type);
  }
}

::SpellDamageType UnitInstance::ApplySpecialDamage(UnitInstance* attacker, ::SpellDamageType type, float& damage) {
  using T = ::SpellDamageType;
  const float d = damage;
  switch (type) {
    case T::MP_Steal: {
      // The change reported by ChangeMP, with its sign flipped, is what the attacker gains and
      // what then goes on as magic damage. If a steal of 30 reports -10, the attacker gets 10 and
      // the damage is 10.
      const float lost = -ChangeMP(-d, DamageType::Mana, true);
      attacker->ChangeMP(lost, DamageType::Mana, true);
      damage = lost;
      return T::Magic;
    }
    case T::SP_Steal: {
      const float lost = -ChangeSP(-d, DamageType::Mana, true);
      attacker->ChangeSP(lost, DamageType::Mana, true);
      damage = lost;
      return T::Magic;
    }
    case T::MP_SP: {
      const float stamina = ChangeSP(d * 0.5f, DamageType::Stamina, true);
      const float mana = ChangeMP(d, DamageType::Mana, true);
      // BloodPrice also strikes the attacker's live enemies with the size of both changes
      // together: for 40, full changes of 20 stamina and 40 mana make a hit of 60.
      if (attacker->CurrentActionEventName == ActionEventName::BloodPrice && BattleInstance)
        for (UnitInstance* enemy : BattleInstance->GetLiveTargets(attacker, false, false)) {
          auto hit = UnitEffect::MakeHit(attacker, enemy, T::MP_SP, std::fabs(stamina + mana));
          enemy->OnGetHitBy_Effect(hit, true);
        }
      damage = 0;
      return T::Magic;
    }
    case T::MP:
      ChangeMP(d, DamageType::Mana, true);
      damage = 0;
      return type;
    case T::SP:
      ChangeSP(d, DamageType::Stamina, true);
      damage = 0;
      return type;
    case T::HP:
      ChangeHP(nullptr, d, DamageType::Heal, true, SoundType::None);
      damage = 0;
      return type;
    case T::HP_Steal: {
      const float lost = -ChangeHP(attacker, -d, DamageType::Mana, true, SoundType::None);
      attacker->ChangeHP(attacker, lost, DamageType::Mana, true, SoundType::None);
      // Health has already moved in both directions, so the amount is zeroed to keep the caller
      // from taking it again.
      damage = 0;
      return type;
    }
    case T::MP_Burn:
      ChangeMP(-d, DamageType::Mana, true);
      // Half of the burn goes on as damage: 40 takes up to 40 mana and sends 20 through the magic
      // formula, since the type is neither True nor Normal.
      damage = d * 0.5f;
      return type;
    case T::SP_Burn:
      ChangeSP(-d, DamageType::Stamina, true);
      damage = d * 0.5f;
      return type;
    default:
      return type;
  }
}

float UnitInstance::TryApplyCriticalDamage(UnitInstance* source, float damage, SpecialSubAction outcome,
                                           DamageType displayType, DamageType& entryType) {
  entryType = displayType;
  if (outcome != SpecialSubAction::Criticalx2) return damage;
  // A bonus of 0 gives 2 and shows as x2, 50 gives 3 and shows as x3, 80 gives 3.6 and shows as
  // x4. The label is only a band; the damage uses the exact factor.
  const float m = (source->BonusCriticalDamage() * 0.01f + 1) * 2;
  entryType = m > 3.5f ? DamageType::Criticalx4 : m > 2.8f ? DamageType::Criticalx3 : DamageType::Criticalx2;
  BonusPointsCount += 2;
  Fall();
  return Finite(m * damage);
}

float UnitInstance::ComputeDamageDealt(IDamageApplicator* applicator, float amount, ::SpellDamageType type,
                                       ActionEventName action, bool ceiling) {
  float result;
  if (type == ::SpellDamageType::True) {
    result = GetTrueDamageFrom(applicator, amount);
  } else if (type == ::SpellDamageType::Normal) {
    // Doubled before armour, so the armour of a creature works on the larger amount.
    if (action == ActionEventName::Arrow && UnitInfo::IsCreature(UnitNameType)) amount *= 2;
    UnitInstance* unit = applicator ? applicator->AsUnitInstance() : nullptr;
    result = unit ? NormalDamageTaken(*this, unit, unit, amount) : NormalDamageTaken(*this, applicator, nullptr, amount);
  } else {
    UnitInstance* unit = applicator ? applicator->AsUnitInstance() : nullptr;
    result = unit ? MagicDamageTaken(*this, unit, amount) : MagicDamageTaken(*this, applicator, amount);
  }
  result = Finite(result);
  // Keeps the result within what health can change: with 30 of 100 health it lies between -70, a
  // full heal, and 30, a kill.
  if (ceiling) result = std::max(std::min(result, _hp), _hp - HPBase);
  return result;
}

float UnitInstance::GetNormalDamageFrom(IDamageApplicator* applicator, float amount) const {
  return NormalDamageTaken(*this, applicator, applicator ? applicator->AsUnitInstance() : nullptr, amount);
}

float UnitInstance::GetMagicDamageFrom(IDamageApplicator* applicator, float amount) const {
  return MagicDamageTaken(*this, applicator, amount);
}

// Goes straight to ChangeHP, past armour and the hit methods, so returned damage cannot be
// returned again. A return of 20 on 50 damage costs the attacker 10. True damage is never
// returned.
void UnitInstance::ApplyDamageReturn(IDamageApplicator* applicator, float damage, ::SpellDamageType type) {
  UnitInstance* unit = applicator ? applicator->AsUnitInstance() : nullptr;
  if (!unit || type == ::SpellDamageType::True) return;
  if (type == ::SpellDamageType::Normal) {
    const float r = DamageReturn();
    if (r != 0) unit->ChangeHP(this, -(r * 0.01f * damage), DamageType::Normal, true, SoundType::None);
    return;
  }
  const float r = MagicReturn();
  if (r != 0) unit->ChangeHP(unit, -(r * 0.01f * damage), DamageType::Magic, true, SoundType::None);
}

void UnitInstance::TryApplyEffects(UnitInstance* source, const BattleSpell* spell) {
  if (spell && UnitEffectManager) UnitEffectManager->TryAddEffects(source, spell->Effects().Effects);
}

void UnitInstance::AddSplashEffect(ActionEventName action) {
  using A = ActionEventName;
  switch (action) {
    case A::Heal: case A::MegaHeal: SetNextSplashEffect(SplashEffectName::Healing_Expl); break;
    case A::Scratch: SetNextSplashEffect(SplashEffectName::Scratch_Expl); break;
    case A::Thunder: case A::Oracus_PowerAttack: SetNextSplashEffect(SplashEffectName::Lightning_Expl); break;
    case A::BloodPrice: SetNextSplashEffect(SplashEffectName::Large_Blood); break;
    case A::Throw_Potion_Red: case A::Throw_Potion_Redx2: SetNextSplashEffect(SplashEffectName::Recharge_HP_Expl); break;
    case A::Throw_Potion_Blue: case A::Throw_Potion_Bluex2: SetNextSplashEffect(SplashEffectName::Recharge_MP_Expl); break;
    case A::Throw_Potion_Green: case A::Throw_Potion_Greenx2: SetNextSplashEffect(SplashEffectName::Recharge_SP_Expl); break;
    case A::Throw_Potion_Fire: SetNextSplashEffect(SplashEffectName::Fireball_Expl); break;
    case A::Throw_Potion_Ice: SetNextSplashEffect(SplashEffectName::Frost_Expl); break;
    case A::Throw_Potion_Poison: SetNextSplashEffect(SplashEffectName::Poison_Expl); break;
    default: break;
  }
}

void UnitInstance::AddUnitAnimationReaction(const BattleSpell* spell, float damage) {
  if (!IsAlive || !spell) return;
  using A = ActionEventName;
  switch (spell->ActionName()) {
    case A::BreakShield:
    case A::SelfDestruct:
    case A::SelfDestructAtTarget:
    case A::GreenFireball:
      FallBack();
      BonusPointsCount += 2;
      return;
    case A::Heal:
    case A::Protect:
    case A::Haste:
      return;
    case A::DrkAng_Drop:
      Fall();
      return;
    default:
      // A fall or fall back already in progress, such as the one a critical causes, is not
      // replaced by the weaker flinch.
      if (damage > 0 && CurrentActionSubEvent != ActionSubEvent::Fall && CurrentActionSubEvent != ActionSubEvent::FallBack)
        SetNextSubEvent(ActionSubEvent::TakeDamage);
      return;
  }
}

void UnitInstance::TryApplyWeaponEffectsAndEnchantments(UnitInstance* attacker) {
  if (!attacker || !attacker->UnitEffectManager) return;
  const std::vector<UnitInstanceEffectManager::EffectPtr> passives = attacker->UnitEffectManager->Passives.Values();
  for (auto it = passives.rbegin(); it != passives.rend(); ++it) OnGetHitBy_Effect(*it, true);
  // The three chances every hit has, then the item effects by first use; on the stack unless a
  // unit carries many item effects.
  const std::vector<ItemEffect>& onHit = attacker->UnitEffectManager->OnHitEffects;
  std::array<ItemEffect, 16> few;
  std::vector<ItemEffect> many;
  // Up to 13 item effects fit beside the three fixed ones. Merging can only shorten the list, so
  // neither buffer has to grow and the chances pointer stays valid.
  const bool fits = 3 + onHit.size() <= few.size();
  if (!fits) many.resize(3 + onHit.size());
  ItemEffect* chances = fits ? few.data() : many.data();
  chances[0] = {static_cast<int32_t>(EffectName::Stun), attacker->StunChance()};
  chances[1] = {static_cast<int32_t>(EffectName::Bleed), attacker->BleedChance()};
  chances[2] = {static_cast<int32_t>(EffectName::Destabilize), attacker->DestabilizeChance()};
  size_t count = 3;
  for (auto it = onHit.rbegin(); it != onHit.rend(); ++it) {
    ItemEffect* const end = chances + count;
    ItemEffect* same = std::find_if(chances, end, [&](const ItemEffect& e) { return e.N == it->N; });
    // Equal effects add up before the cap is applied: a StunChance of 10 and an item stun of 15
    // are capped as 25, not one by one.
    if (same != end) same->C += it->C;
    else chances[count++] = *it;
  }
  for (size_t i = 0; i < count; ++i) chances[i].C = CharacterSpecs::GetEffectCap(static_cast<EffectName>(chances[i].N), chances[i].C);
  if (UnitEffectManager) UnitEffectManager->TryAddEffects(attacker, std::span<const ItemEffect>(chances, count));
}

void UnitInstance::TryApplyCleave(IDamageApplicator* applicator, float damage, float percent, ::SpellDamageType type) {
  // Written as a negation so that a NaN percentage is turned away along with zero and negative
  // ones.
  if (!(percent > 0)) return;
  auto hit = UnitEffect::MakeHit(applicator, this, type, std::fabs(damage * percent * 0.01f));
  UnitInstance* source = applicator ? applicator->ApplicatorUnit() : nullptr;
  const std::vector<UnitInstance*> close = GetUnitsCloseBy(true);
  // The main target has its own damage and the source must not hit itself. Passing false keeps
  // splash from spreading on through SpiritualLink.
  for (auto it = close.rbegin(); it != close.rend(); ++it)
    if (*it != this && *it != source) (*it)->OnGetHitBy_Effect(hit, false);
}

void UnitInstance::TryApplyLifeSteal(UnitInstance* attacker, float damage) {
  if (!attacker || !(attacker->LifeSteal() > 0)) return;
  // A negative magic hit on the attacker is healing: 10 percent of 50 damage becomes -5. It still
  // goes through the magic rules, so a spectral attacker gains nothing.
  auto hit = UnitEffect::MakeHit(attacker, attacker, ::SpellDamageType::Magic, -std::fabs(attacker->LifeSteal() * damage / 100));
  attacker->OnGetHitBy_Effect(hit, false);
}

void UnitInstance::TryApplyManaBurn(UnitInstance* attacker, float damage) {
  if (!attacker || !(attacker->ManaBurn() > 0)) return;
  const float lost = -ChangeMP(-(attacker->ManaBurn() * damage / 100), DamageType::Mana, true);
  // The follow-up hit uses whole points of the mana change: 5 percent of 50 is 2.5, which gives a
  // hit of 2 if all of it is lost, and anything under 1 gives none.
  const int32_t value = ItemInfo::TruncateToInt(lost);
  if (value <= 0) return;
  auto hit = UnitEffect::MakeHit(attacker, this, ::SpellDamageType::Magic, static_cast<float>(value));
  OnGetHitBy_Effect(hit, false);
}

void UnitInstance::OnGetHitBy_Effect(const std::shared_ptr<UnitEffect>& effect, bool sharing) {
  if (!IsAlive || !effect || effect->Damage == 0) return;
  float v = effect->Damage;
  // Healing is not shared: negative amounts pass over the link and reach this unit whole.
  if (sharing && v >= 0) {
    UnitInstanceEffectManager::EffectPtr link;
    if (UnitEffectManager && UnitEffectManager->TryGetEffect(EffectName::SpiritualLink, link)) {
      v *= 0.5f;
      const std::vector<UnitInstance*> partners = link->LinkedUnits;
      for (auto it = partners.rbegin(); it != partners.rend(); ++it) (*it)->OnGetHitBy_Effect(effect, false);
    }
  }
  const ::SpellDamageType type = effect->SpellDamageType;
  // True damage keeps its amount, Normal uses physical armour, and every other type uses magic
  // armour.
  if (type != ::SpellDamageType::True)
    v = type == ::SpellDamageType::Normal ? GetNormalDamageFrom(effect.get(), v) : GetMagicDamageFrom(effect.get(), v);
  TryApplyCleave(effect.get(), v, effect->Splash(), type);
  if (v < 0) ChangeHP(effect.get(), -v, DamageType::Heal, true, SoundType::None);
  else ChangeHP(effect.get(), -v, GetDisplayDamageType(type), true, SoundType::On_Effect);
  // Effects do not outlive their removal and one-off hits not this call: the unit behind the hit
  // is what stays named once the fall (if any) has been recorded.
  if (LastDamageApplicator == effect.get()) LastDamageApplicator = effect->ApplicatorUnit();
  // Checked again because ChangeHP may just have killed the unit, and a dead one should not
  // flinch.
  if (v >= 0 && IsAlive) SetNextSubEvent(ActionSubEvent::TakeDamage);
}

// Affects only how a hit is shown. Types without a colour of their own, True and the steal and
// burn kinds among them, appear as Normal whatever armour formula they use.
DamageType UnitInstance::GetDisplayDamageType(::SpellDamageType type) {
  switch (type) {
    case ::SpellDamageType::Magic: return DamageType::Magic;
    case ::SpellDamageType::Fire: return DamageType::Fire;
    case ::SpellDamageType::Dark: return DamageType::Dark;
    case ::SpellDamageType::Poison: return DamageType::Poison;
    default: return DamageType::Normal;
  }
}

}  // namespace arena::server
