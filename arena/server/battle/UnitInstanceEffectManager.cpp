/*
 * Holds the lasting effects of one unit and decides what happens when one is added, ticks or ends.
 * TryAddEffectOnUnit checks immunity and resistance, builds a UnitEffect from the catalogue data
 * and handles what is special to its name; TryAddEffect then stores it, stacks it or makes it last
 * longer. Removal has two steps: AddToRemovedEffects lists an effect, and RemoveFinishedEffects
 * runs its consequences and takes it out of UnitEffects. Those consequences can reach other units
 * and come back to the same manager, so lists are copied or swapped out before they are walked.
 * Changes mark the manager dirty, which GetEffects uses to decide whether there is anything to
 * report.
 */
#include "arena/server/battle/UnitInstanceEffectManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "arena/rules/EffectInfo.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatBuilder.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/BattleController.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/PositionTracker.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/ResetList.h"

namespace arena::server {

namespace {

// Auras are not counted down, so this value stays as it is and simply reads as endless.
constexpr int32_t kAuraLength = std::numeric_limits<int32_t>::max();

// The same number is the key in UnitEffects and Passives, the index of the marks and the Name that
// GetEffects sends.
int32_t Key(EffectName name) { return static_cast<int32_t>(name); }

int32_t Text(StringValueType key) { return static_cast<int32_t>(key); }

// Decides both what can be resisted and what Cure takes from a friend. Negative_Aura is not in the
// list, so such an aura is neither resisted nor cleared this way.
bool IsHarmful(EffectType type) { return type == EffectType::Buff_Negative || type == EffectType::Damage_PerTurn; }
bool IsHelpful(EffectType type) { return type == EffectType::Buff || type == EffectType::Heal_PerTurn; }

// Raises a flag on the controller and nothing more, so it is cheap to call several times in one
// action. A unit without a controller is passed over.
void RaiseAuraCheck(UnitInstance* unit) {
  if (unit && unit->BattleController) unit->BattleController->AuraNeedsToBeChecked = true;
}

}  // namespace

// ---- one effect

UnitEffect::UnitEffect(::EffectName name, server::UnitInstance* caster, int32_t length)
    : EffectLength(length), EffectName(name), UnitInstance(nullptr), _applicatorUnit(caster), _initialLength(length) {
  // Penetration is copied when the effect is made, so later changes to the caster do not alter an
  // effect already running. UnitInstance stays null here, and TryAddEffect fills in the carrier.
  if (caster) {
    _magicPenetration = caster->MagicPenetration();
    _armorPenetration = caster->ArmorPenetration();
  }
}

UnitEffect::UnitEffect(IDamageApplicator* applicator, const EffectData& definition, server::UnitInstance* carrier,
                       bool isMainAura) {
  UnitInstance = carrier;
  EffectName = static_cast<::EffectName>(definition.effectName);
  IsVisible = true;
  EffectStackCount = 1;
  EffectLength = definition.effectLength;
  EffectType = static_cast<::EffectType>(definition.effectType);
  // On a boss a transformation is cut to one turn, whatever length the catalogue gives.
  if (carrier && carrier->IsBoss() && EffectType == ::EffectType::Transformation) EffectLength = 1;
  SpellDamageType = static_cast<::SpellDamageType>(definition.damageType);
  SetStats(definition.Stats);
  IsMainAura = isMainAura;
  // Units that merely stand under a totem carry a hidden copy; the totem shows on its main
  // carrier.
  if (EffectInfo::IsTotem(EffectName) && !isMainAura) IsVisible = false;
  if (IsAura()) EffectLength = kAuraLength;
  float amount = 0;
  // The amount is a share of a stat plus a fixed value: an attribute value of 2 on a stat of 40
  // with an effectValue of 10 gives 90. An applicator that is not a unit adds no share but still
  // passes on its penetration below.
  if (server::UnitInstance* unit = applicator ? applicator->AsUnitInstance() : nullptr) {
    amount = definition.effectAttributeValue * unit->TryGetStat(static_cast<StatName>(definition.effectAttribute));
    _applicatorUnit = unit;
  }
  if (applicator) {
    _magicPenetration = applicator->MagicPenetration();
    _armorPenetration = applicator->ArmorPenetration();
  }
  amount += static_cast<float>(definition.effectValue);
  amount = server::UnitInstance::Finite(amount);
  // The sign carries the meaning, whatever the data says: 90 is stored as -90 for a heal per turn
  // and as 90 for damage per turn. Other types keep the sign they came with.
  if (EffectType == ::EffectType::Heal_PerTurn) amount = -std::fabs(amount);
  else if (EffectType == ::EffectType::Damage_PerTurn) amount = std::fabs(amount);
  else if (EffectType == ::EffectType::Negative_Aura && isMainAura) {
    // The source of a negative aura carries it without amount or stat changes, so it does not
    // suffer from its own aura.
    amount = 0;
    _statChanges.clear();
  }
  Damage = amount;
  Health = Damage;
  isNew = true;
  // Taken last, after the changes for bosses and auras, so a refresh brings back the adjusted
  // length: a boss's transformation returns to 1, not to the catalogue's value.
  _initialLength = EffectLength;
}

// Wraps a single hit as an effect so that it can go through OnGetHitBy_Effect with the
// applicator's penetration. It uses the Buff type, which leaves the sign of the amount alone, and
// cuts fractions off: 385.7 becomes 385.
std::shared_ptr<UnitEffect> UnitEffect::MakeHit(IDamageApplicator* applicator, server::UnitInstance* carrier,
                                                ::SpellDamageType type, float damage) {
  EffectData definition;
  definition.effectName = static_cast<int32_t>(::EffectName::Null);
  definition.effectType = static_cast<uint8_t>(::EffectType::Buff);
  definition.damageType = static_cast<uint8_t>(type);
  definition.effectValue = ItemInfo::TruncateToInt(damage);
  return std::make_shared<UnitEffect>(applicator, definition, carrier, false);
}

// Returns false at the limit without touching the length; the caller then refreshes it. Otherwise
// the count goes up by one and the length starts over.
bool UnitEffect::TryAddEffectStack() {
  const int32_t limit = EffectInfo::MaxEffectStack(EffectName);
  if (EffectStackCount >= limit) return false;
  isNew = true;
  const int32_t old = EffectStackCount;
  ++EffectStackCount;
  EffectLength = _initialLength;
  // Scaling by new over old count keeps the growth even. An amount of 10 goes to 20 at the second
  // stack (2/1) and to 30 at the third (3/2).
  const float f = static_cast<float>(EffectStackCount) / static_cast<float>(old);
  for (StatChange& change : _statChanges) {
    change.A *= f;
    change.M *= f;
  }
  Damage *= f;
  _magicPenetration *= f;
  _armorPenetration *= f;
  Health *= f;
  return true;
}

void UnitEffect::RefreshLength() { EffectLength = _initialLength; }

// Runs the consequences of an effect's end once. IsDestroyed is set before anything else because
// removing a partner's effect can lead back to this one, and the second call must do nothing.
void UnitEffect::OnEffectRemoved() {
  if (IsDestroyed) return;
  IsDestroyed = true;
  if (IsMainAura) RaiseAuraCheck(UnitInstance);
  if (IsParentEffect && !LinkedUnits.empty()) {
    // The list is swapped out first, so a call that comes back through a linked unit finds it
    // empty and cannot change it during the walk.
    std::vector<server::UnitInstance*> linked;
    linked.swap(LinkedUnits);
    for (auto it = linked.rbegin(); it != linked.rend(); ++it) (*it)->RemoveEffect(EffectName);
  }
  // The end of either half ends the other, and the illusion unit itself dies. For the parent half
  // the block above has already emptied LinkedUnits, so the partner is not asked twice.
  if (EffectName == ::EffectName::Illusion) {
    std::vector<server::UnitInstance*> linked;
    linked.swap(LinkedUnits);
    if (!linked.empty()) linked.front()->RemoveEffect(::EffectName::Illusion);
    if (UnitInstance && UnitInstance->IsIllusion) UnitInstance->KillUnit();
  }
  // The end of mind control sends the unit to the opposite team: from 0 to 1, or from 1 to 0.
  if (EffectName == ::EffectName::MindControl && UnitInstance) UnitInstance->OnUnitSwitchedTeams(nullptr, UnitInstance->TeamId() == 0 ? 1 : 0);
  // Cleared last, because the steps above still need the carrier.
  UnitInstance = nullptr;
}

// Returns true while the effect goes on. A length of 3 gives true at 2 and at 1, then false at 0,
// so the effect lasts for three updates.
bool UnitEffect::UpdateEffetCountdown() {
  if (IsAura()) return true;
  --EffectLength;
  return EffectLength >= 1;
}

// Reading the flag also clears it, so an effect counts as new once after it was made or stacked.
bool UnitEffect::IsNew() {
  const bool value = isNew;
  isNew = false;
  return value;
}

// Gives the A part of the first Splash entry; the M part is not looked at.
float UnitEffect::Splash() const {
  for (const StatChange& change : _statChanges)
    if (change.stat == static_cast<int32_t>(StatName::Splash)) return change.A;
  return 0;
}

void UnitEffect::SetStats(const ::Stats& stats) {
  _statChanges.clear();
  // A set without values leaves the effect with no stat changes. Keys that are not stat numbers
  // are left out below, after a warning.
  if (!stats.StatValues) return;
  _statChanges.reserve(stats.StatValues->size());
  for (const auto& [key, value] : *stats.StatValues)
    if (const int32_t n = UnitInstanceEffectManager::StatNumberOrLog(key); n >= 0)
      _statChanges.push_back(StatChange{n, value.A, value.M});
}

::Stats UnitEffect::GetStats() const {
  ::Stats stats;
  stats.StatValues.emplace();
  for (const StatChange& change : _statChanges) stats.StatValues->Set(StatBuilder::Key(change.stat), StatFloat{change.A, change.M});
  return stats;
}

// A null unit adds no link, but the parent flag is still set.
void UnitEffect::LinkToUnit(server::UnitInstance* unit, bool isParent) {
  if (unit && unit == UnitInstance) {
    if (platform::Log::IsDebugBuild()) platform::Log::Debug("<color=red>Cannot link to self</color>");
    return;
  }
  // Summon and Illusion effects keep a single partner, so units linked earlier are killed before
  // the new one is entered. The swap keeps their deaths from changing the list being walked.
  if (EffectName == ::EffectName::Summon || EffectName == ::EffectName::Illusion) {
    std::vector<server::UnitInstance*> linked;
    linked.swap(LinkedUnits);
    for (auto it = linked.rbegin(); it != linked.rend(); ++it) (*it)->KillUnit();
  }
  if (unit) LinkedUnits.push_back(unit);
  IsParentEffect = isParent;
  // A half already marked as the illusion keeps that mark, since the subtype can hold just one of
  // the two.
  if (isParent && EffectSubType != ::EffectSubType::Illusion) EffectSubType = ::EffectSubType::Parent;
}

// ---- the manager

UnitInstanceEffectManager::UnitInstanceEffectManager(UnitInstance* unit) : _unit(unit) { InitPassivesAndItemEffects(); }

// Starts from empty collections, so calling it again after a change of equipment does not count an
// item twice. Units that are not players end up with none of the three.
void UnitInstanceEffectManager::InitPassivesAndItemEffects() {
  Passives.Clear();
  _passive = {};
  OnHitEffects.clear();
  if (!_unit || !_unit->IsPlayerUnit()) return;
  if (!_unit->PlayerInstance || !_unit->PlayerInstance->InventoryManager) {
    if (platform::Log::IsDebugBuild()) platform::Log::Debug("ERROR equipment not found");
    return;
  }
  for (const InventoryManager::ItemPtr& item : _unit->PlayerInstance->InventoryManager->EquipedItems()) {
    // The inventory holds every fighter's equipment; only the owner's own counts.
    if (!item || item->CharacterId() != _unit->CharacterId) continue;
    for (const ItemEffect& effect : item->ItemEffects()) {
      const EffectData* definition = TitleData::GetEffectData(effect.N);
      if (!definition) continue;
      if (EffectInfo::IsPassive(static_cast<EffectType>(definition->effectType))) {
        // The same passive on a second item adds nothing: passives are held once and do not stack.
        if (!Passives.ContainsKey(effect.N)) {
          SetMark(_passive, effect.N, true);
          Passives.Add(effect.N, std::make_shared<UnitEffect>(_unit, *definition, _unit, false));
        }
        continue;
      }
      // The same on-hit effect on several items becomes one entry with the chances added up, so 10
      // and 15 make a single roll at 25 instead of two separate ones.
      auto same = std::find_if(OnHitEffects.begin(), OnHitEffects.end(), [&](const ItemEffect& e) { return e.N == effect.N; });
      if (same != OnHitEffects.end()) same->C += effect.C;
      else OnHitEffects.push_back(effect);
    }
  }
}

// A carried effect is found before a passive of the same name.
bool UnitInstanceEffectManager::TryGetMarked(EffectName name, EffectPtr& effect) const {
  if (UnitEffects.TryGetValue(Key(name), effect)) return true;
  return Passives.TryGetValue(Key(name), effect);
}

bool UnitInstanceEffectManager::IsHeld(EffectName name) const {
  return (!UnitEffects.empty() && UnitEffects.ContainsKey(Key(name))) || (!Passives.empty() && Passives.ContainsKey(Key(name)));
}

// Under Cure the effect is resisted without a roll; otherwise the unit's EffectResistance is the
// chance.
bool UnitInstanceEffectManager::TryResistEffect() {
  if (HasEffect(EffectName::Cure)) return true;
  return GameSpecs::IsSuccess(_unit->EffectResistance());
}

// The order matters: immunity first, then the names that turn into another effect, then the
// catalogue and resistance, and the special handling last. False means the named effect was not
// applied, even where Confusion was tried in its place.
bool UnitInstanceEffectManager::TryAddEffectOnUnit(UnitInstance* caster, EffectName name, bool isMainAura) {
  UnitInstance& target = *_unit;
  if (UnitInfo::IsImmuneToEffect(target.UnitNameType, name)) {
    if (name == EffectName::MindControl) {
      GameSpecs::IsSuccess(100);
      TryAddEffectOnUnit(caster, EffectName::Confusion, false);
    }
    target.AddBattleDamage(DamageType::Normal, Text(StringValueType::IMMUNE));
    return false;
  }
  if (name == EffectName::MindControl) {
    int32_t enemies = 0;
    if (caster && target.BattleInstance)
      for (UnitInstance* unit : target.BattleInstance->Units())
        if (unit->TeamId() == caster->EnemyTeamId()) ++enemies;
    // Taking over the last unit of the enemy side would leave that side empty. With one enemy
    // Confusion is tried instead; with two or more the takeover goes on. A missing caster also
    // ends here, so the MindControl case below can rely on having one.
    if (!caster || enemies <= 1) {
      TryAddEffectOnUnit(caster, EffectName::Confusion, false);
      target.AddBattleDamage(DamageType::Normal, Text(StringValueType::IMMUNE));
      return false;
    }
  }
  if (name == EffectName::Totem) {
    // Totem stands for a random one of the kinds the unit does not have yet. The chosen name comes
    // back through this method as a main aura with the target as its own caster; with all four
    // present nothing is added.
    std::vector<EffectName> totems = PossibleTotems();
    if (totems.empty()) return false;
    const EffectName pick = totems[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(totems.size())))];
    return TryAddEffectOnUnit(&target, pick, true);
  }
  const EffectData* definition = TitleData::GetEffectData(Key(name));
  if (!definition) {
    if (platform::Log::IsDebugBuild())
      platform::Log::Debug(fmt::format("<color=red>EFFECT {0} NOT FOUND!</color>", EnumName(name)));
    return false;
  }
  const auto type = static_cast<EffectType>(definition->effectType);
  // Other types skip the roll, so a buff cannot be resisted by the unit it is meant for.
  if (IsHarmful(type) && TryResistEffect()) {
    target.AddBattleDamage(DamageType::Normal, Text(StringValueType::RESIST));
    return false;
  }
  auto effect = std::make_shared<UnitEffect>(caster, *definition, &target, isMainAura);

  // A linked effect already at its full stack keeps its partner and only lasts longer; letting a
  // new one replace it would run the removal's unlinking on the new one.
  if (name == EffectName::SpiritualLink || name == EffectName::Protect || name == EffectName::MindControl) {
    EffectPtr held;
    if (UnitEffects.TryGetValue(Key(name), held) && held->EffectStackCount >= EffectInfo::MaxEffectStack(name)) {
      held->RefreshLength();
      // The partner's half is refreshed as well; otherwise the two would run out at different
      // times.
      for (UnitInstance* partner : held->LinkedUnits) {
        EffectPtr mirror;
        if (partner->UnitEffectManager && partner->UnitEffectManager->UnitEffects.TryGetValue(Key(name), mirror))
          mirror->RefreshLength();
      }
      SetIsDirty(true);
      return true;
    }
  }

  switch (name) {
    case EffectName::SpiritualLink:
    case EffectName::Protect: {
      if (!caster) return false;
      // For Protect the target's half is the parent, so its end takes the caster's half with it. A
      // SpiritualLink has no parent, and each half ends by itself or through
      // RemoveEffectsLinkedTo.
      effect->LinkToUnit(caster, name == EffectName::Protect);
      auto mirror = std::make_shared<UnitEffect>(&target, *definition, caster, isMainAura);
      mirror->LinkToUnit(&target, false);
      caster->AddLinkedEffect(mirror);
      TryAddEffect(effect);
      return true;
    }
    case EffectName::MindControl:
      effect->LinkToUnit(caster, false);
      // The effect is stored after the switch has succeeded. Its removal sends the unit to the
      // other team, which would be wrong for a unit that never changed sides.
      if (!target.OnUnitSwitchedTeams(caster, caster->TeamId())) {
        target.AddBattleDamage(DamageType::Normal, Text(StringValueType::NO_ROOM));
        return false;
      }
      TryAddEffect(effect);
      return true;
    case EffectName::Cure:
      // A friend's Cure clears harm. Any other caster, or none, clears the helpful effects instead
      // and burns summons and illusions.
      if (caster && caster->TeamId() == target.TeamId()) {
        RemoveNegativeEffects();
      } else {
        RemovePositiveEffects();
        if (target.IsSummon || target.IsIllusion) {
          // A caster at level 10 gives 360 + 250 = 610; without a caster it is 360.
          const float fire = std::fabs(360.0f + 25.0f * static_cast<float>(caster ? caster->Level() : 0));
          // The hit carries the target's own penetration values.
          auto hit = UnitEffect::MakeHit(&target, &target, SpellDamageType::Fire, fire);
          target.OnGetHitBy_Effect(hit, false);
        }
      }
      TryAddEffect(effect);
      return true;
    case EffectName::Resurrection:
      if (HasEffect(EffectName::Summon)) {
        target.AddBattleDamage(DamageType::Normal, Text(StringValueType::IMMUNE));
        return false;
      }
      TryAddEffect(effect);
      return true;
    case EffectName::BullsEye:
      // BullsEye and Blindness exclude each other, as do Etheral and Spectral below. The older one
      // is removed before the newer one is added.
      RemoveEffect(EffectName::Blindness);
      TryAddEffect(effect);
      return true;
    case EffectName::Blindness:
      RemoveEffect(EffectName::BullsEye);
      TryAddEffect(effect);
      return true;
    case EffectName::Taunt:
    case EffectName::Destabilize:
      // A frozen unit takes the effect but does not fall.
      if (!HasEffect(EffectName::Freeze)) target.Fall();
      TryAddEffect(effect);
      return true;
    case EffectName::Freeze:
      // A charge under way is broken off, and Freeze puts out both kinds of fire. Burn and
      // Wildburn in turn remove Freeze, so ice and fire do not stay on one unit together.
      target.InterruptCharge();
      RemoveEffects({EffectName::Burn, EffectName::Wildburn});
      TryAddEffect(effect);
      return true;
    case EffectName::Sleep:
    case EffectName::Stun:
      target.InterruptCharge();
      TryAddEffect(effect);
      return true;
    case EffectName::Burn:
    case EffectName::Wildburn:
      // The flag is set at the first burn, so later burns leave the player's food alone.
      if (!firstBurn) {
        firstBurn = true;
        if (target.IsPlayerUnit() && target.PlayerInstance && target.PlayerInstance->InventoryManager)
          target.PlayerInstance->InventoryManager->BurnFood();
      }
      RemoveEffect(EffectName::Freeze);
      TryAddEffect(effect);
      return true;
    case EffectName::Etheral:
      RemoveEffect(EffectName::Spectral);
      TryAddEffect(effect);
      return true;
    case EffectName::Spectral:
      RemoveEffect(EffectName::Etheral);
      TryAddEffect(effect);
      return true;
    case EffectName::Summon: {
      if (!caster) return false;
      // Earlier summons go first, so the places they held count as free in the check for room.
      caster->TryKillSummons();
      if (!HaveRoomForSummon(caster)) return false;
      UnitInstance* summon = SummonUnit(caster, true);
      if (!summon) return false;
      summon->SummonerParent = caster;
      summon->IsSummon = true;
      // The effect goes on the summoned unit, not on the target. When its length runs out there,
      // TurnUpdateEffects kills the summon, so this length is also the summon's lifetime.
      auto link = std::make_shared<UnitEffect>(&target, *definition, summon, false);
      link->LinkToUnit(&target, false);
      summon->UnitEffectManager->TryAddEffect(link);
      return true;
    }
    case EffectName::Illusion: {
      if (!caster || !HaveRoomForSummon(caster)) return false;
      UnitInstance* illusion = SummonIllusion(caster);
      if (!illusion) return false;
      illusion->IsIllusion = true;
      // The illusion takes on what the caster carries before the new pair of Illusion effects is
      // added, so those two are not among the effects handed over.
      for (const auto& [key, carried] : caster->UnitEffectManager->UnitEffects)
        illusion->UnitEffectManager->HoldEffect(key, carried);
      auto onIllusion = std::make_shared<UnitEffect>(&target, *definition, illusion, false);
      // The half on the illusion is the parent. TurnUpdateEffects relies on this to know which of
      // the two units dies when the time is up.
      onIllusion->LinkToUnit(caster, true);
      illusion->UnitEffectManager->TryAddEffect(onIllusion);
      auto onCaster = std::make_shared<UnitEffect>(&target, *definition, caster, false);
      onCaster->LinkToUnit(illusion, false);
      caster->UnitEffectManager->TryAddEffect(onCaster);
      // Exactly one half gets the mark: a draw of 1 marks the caster's, the other result marks the
      // illusion's.
      if (platform::Random::Range(0, 2) == 1) onCaster->SetAsIllusion();
      else onIllusion->SetAsIllusion();
      return true;
    }
    case EffectName::Beast_Call: {
      if (!caster) return false;
      // An earlier beast has to leave before room is looked for. No effect is stored for the call,
      // so the beast has no countdown from here.
      caster->TryGetRidOfBeast();
      if (!HaveRoomForSummon(caster)) return false;
      UnitInstance* beast = SummonUnit(caster, false);
      if (!beast) return false;
      beast->SummonerParent = caster;
      return true;
    }
    default:
      TryAddEffect(effect);
      return true;
  }
}

void UnitInstanceEffectManager::TryAddEffects(UnitInstance* attacker, std::span<const ItemEffect> list) {
  if (!attacker) return;
  for (const ItemEffect& entry : list) {
    const int32_t draw = platform::Random::Range(0, 100);
    // The chance is compared with a whole number drawn from 0 upwards: a C of 25 passes for draws
    // 0 to 24 and fails at 25. A C of 0 cannot pass.
    if (entry.C > static_cast<float>(draw)) TryAddEffectOnUnit(attacker, static_cast<EffectName>(entry.N), false);
  }
}

// The list comes from the attacker's equipment, while the effects land on this manager's unit.
// Each entry has its own roll, so one hit can bring several effects.
void UnitInstanceEffectManager::TryOnHitEffect(UnitInstance* attacker) {
  if (!attacker || !attacker->UnitEffectManager) return;
  for (const ItemEffect& entry : attacker->UnitEffectManager->OnHitEffects)
    if (GameSpecs::IsSuccess(entry.C)) TryAddEffectOnUnit(attacker, static_cast<EffectName>(entry.N), false);
}

void UnitInstanceEffectManager::TryAddEffect(EffectPtr effect) {
  if (!effect) return;
  const int32_t key = Key(effect->EffectName);
  EffectPtr held;
  if (UnitEffects.TryGetValue(key, held)) {
    // An aura that is already held is just marked as refreshed; it neither stacks nor changes its
    // length.
    if (effect->IsAura()) {
      held->AuraRefreshed = true;
    } else if (!held->TryAddEffectStack()) {
      // At its full stack the held effect stays and only lasts longer; the new one is dropped.
      held->RefreshLength();
    }
  } else {
    if (!effect->UnitInstance) effect->UnitInstance = _unit;
    const bool mainAura = effect->IsMainAura;
    // The mark and the map entry have to change together; RemoveFinishedEffects clears both in the
    // same way.
    SetMark(_carried, key, true);
    UnitEffects.Add(key, effect);
    if (mainAura) {
      if (!_unit->IsAlive) {
        isDirty = false;
        AddEffectBattleDamage(effect->EffectName);
        return;
      }
      RaiseAuraCheck(_unit);
    }
  }
  SetIsDirty(true);
  AddEffectBattleDamage(effect->EffectName);
}

// Listing what is still free keeps a unit from getting the same totem twice through Totem.
std::vector<EffectName> UnitInstanceEffectManager::PossibleTotems() const {
  std::vector<EffectName> free;
  for (EffectName totem : {EffectName::Totem_Fire, EffectName::Totem_Water, EffectName::Totem_Earth, EffectName::Totem_Air})
    if (!HasEffect(totem)) free.push_back(totem);
  return free;
}

// Without a battle the list of units is empty. The NO_ROOM text appears on this manager's unit,
// which need not be the caster.
bool UnitInstanceEffectManager::HaveRoomForSummon(UnitInstance* caster) {
  std::vector<UnitInstance*> units = _unit->BattleInstance ? _unit->BattleInstance->Units() : std::vector<UnitInstance*>{};
  if (caster && PositionTracker::FindEmptySummonPosition(caster, &units) >= 0) return true;
  _unit->AddBattleDamage(DamageType::Normal, Text(StringValueType::NO_ROOM));
  return false;
}

UnitInstance* UnitInstanceEffectManager::SummonUnit(UnitInstance* caster, bool joinedAtBeginning) {
  if (!caster || !caster->BattleInstance) return nullptr;
  ::UnitNameType kind = UnitInfo::GetSummonedUnitType();
  if (!joinedAtBeginning)
    kind = UnitInfo::GetArenaUnitType(caster->BattleInstance->MapInitialData.MapId);
  // Five levels below the caster but at least 1: level 12 summons at 7, level 3 at 1.
  const int32_t level = std::max(caster->Level() - 5, 1);
  RaiseAuraCheck(caster);
  return caster->BattleInstance->SummonEnemy(kind, level, caster, joinedAtBeginning);
}

UnitInstance* UnitInstanceEffectManager::SummonIllusion(UnitInstance* caster) {
  if (!caster || !caster->BattleInstance) return nullptr;
  RaiseAuraCheck(caster);
  return caster->BattleInstance->SummonIllusion(caster);
}

void UnitInstanceEffectManager::RemoveNegativeEffects() {
  // Effects are only listed during the walk, because taking them out here would change the map
  // being walked.
  for (const auto& [key, effect] : UnitEffects)
    if (IsHarmful(effect->EffectType)) AddToRemovedEffects(effect);
  RemoveFinishedEffects();
}

void UnitInstanceEffectManager::RemovePositiveEffects() {
  for (const auto& [key, effect] : UnitEffects)
    if (IsHelpful(effect->EffectType)) AddToRemovedEffects(effect);
  RemoveFinishedEffects();
}

// False means the unit did not carry the effect. Anything else already listed for removal goes in
// the same run.
bool UnitInstanceEffectManager::RemoveEffect(EffectName name) {
  EffectPtr effect;
  if (!UnitEffects.TryGetValue(Key(name), effect)) return false;
  AddToRemovedEffects(effect);
  RemoveFinishedEffects();
  return true;
}

void UnitInstanceEffectManager::RemoveEffects(const std::vector<EffectName>& names) {
  for (EffectName name : names) {
    EffectPtr effect;
    if (UnitEffects.TryGetValue(Key(name), effect)) AddToRemovedEffects(effect);
  }
  RemoveFinishedEffects();
}

void UnitInstanceEffectManager::RemoveLinkedEffect(const EffectPtr& effect) {
  if (!effect) return;
  AddToRemovedEffects(effect);
  RemoveFinishedEffects();
}

void UnitInstanceEffectManager::RemoveEffectsLinkedTo(const UnitInstance* unit) {
  // Just these two kinds are searched. The given unit is compared by address and not read.
  for (EffectName name : {EffectName::SpiritualLink, EffectName::Protect}) {
    EffectPtr effect;
    if (!UnitEffects.TryGetValue(Key(name), effect)) continue;
    if (std::find(effect->LinkedUnits.begin(), effect->LinkedUnits.end(), unit) != effect->LinkedUnits.end())
      AddToRemovedEffects(effect);
  }
  RemoveFinishedEffects();
}

void UnitInstanceEffectManager::AddToRemovedEffects(const EffectPtr& effect) {
  // An effect is listed once at most, however many causes end it in the same pass.
  if (!effect || std::find(RemovedEffects.begin(), RemovedEffects.end(), effect) != RemovedEffects.end()) return;
  SetIsDirty(true);
  RemovedEffects.push_back(effect);
}

void UnitInstanceEffectManager::RemoveFinishedEffects() {
  if (RemovedEffects.empty()) return;
  // Removal consequences can come back here (parent links, illusions): work on a taken list.
  std::vector<EffectPtr> listed;
  listed.swap(RemovedEffects);
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    const EffectPtr effect = *it;
    // Consequences run while the effect is still in the map. When an illusion's half ends, it
    // removes the caster's half, which asks for the illusion's half again; that nested call finds
    // it already destroyed and takes it out.
    effect->OnEffectRemoved();
    EffectPtr held;
    // The entry may be gone by now, or may hold a newer effect of the same name. Comparing the
    // objects keeps that newer one in place.
    if (UnitEffects.TryGetValue(Key(effect->EffectName), held) && held == effect) {
      UnitEffects.Remove(Key(effect->EffectName));
      SetMark(_carried, Key(effect->EffectName), false);
    }
  }
  SetIsDirty(true);
  // The taken list's room goes back when nothing was listed meanwhile.
  listed.clear();
  if (RemovedEffects.empty()) RemovedEffects.swap(listed);
}

void UnitInstanceEffectManager::ClearAllEffects() {
  for (const auto& [key, effect] : UnitEffects) AddToRemovedEffects(effect);
  RemoveFinishedEffects();
  // Clears whatever the removals themselves may have added, together with all marks, before the
  // auras are put back.
  UnitEffects.Clear();
  _carried = {};
  RefreshAuras();
  SetIsDirty(true);
}

// Puts back what does not depend on a cast: Bleed for a fighter with the maximum of injuries, and
// the unit's own aura spells. The unit is the main carrier of those auras, hence the true.
void UnitInstanceEffectManager::RefreshAuras() {
  if (auto* fighter = dynamic_cast<PlayerUnitInstance*>(_unit);
      fighter && fighter->CharacterInstance && fighter->CharacterInstance->CharacterData &&
      fighter->CharacterInstance->CharacterData->Injuries >= GameSpecs::MAX_INJURIES)
    TryAddEffectOnUnit(nullptr, EffectName::Bleed, false);
  for (const auto& spell : _unit->KnownSpells) {
    const SpellType type = spell->SpellType();
    if (type != SpellType::Aura_Friendly && type != SpellType::Aura_Enemy) continue;
    for (const ItemEffect& entry : spell->Effects().Effects) TryAddEffectOnUnit(_unit, static_cast<EffectName>(entry.N), true);
  }
}

void UnitInstanceEffectManager::TurnUpdateEffects() {
  if (UnitEffects.empty()) return;
  // Effects are walked from a separate list because hits can add or remove entries in UnitEffects.
  // Moving the buffer out leaves the member empty, so a nested call would work on a list of its
  // own.
  std::vector<EffectPtr> walk = std::move(_walkRoom);
  walk.clear();
  for (const auto& [key, effect] : UnitEffects) walk.push_back(effect);
  // The walk's effects are let go where the list went out of scope before; its room is kept.
  auto keepRoom = [&] {
    walk.clear();
    if (_walkRoom.capacity() < walk.capacity()) _walkRoom = std::move(walk);
  };
  for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
    // A hit from an earlier effect can kill the unit, and the remaining effects then no longer
    // apply.
    if (!_unit->IsAlive) break;
    const EffectPtr& effect = *it;
    // An effect can have been ended by one handled earlier in this walk. It is listed again so
    // that it leaves the map, but it does no more damage.
    if (effect->IsDestroyed) {
      AddToRemovedEffects(effect);
      continue;
    }
    // A magic shield's amount is what it can still absorb, not a hurt for its own carrier.
    if (effect->EffectName != EffectName::MagicShield) _unit->OnGetHitBy_Effect(effect, true);
    if (effect->UpdateEffetCountdown()) continue;
    // For an illusion only the parent half counts, and that half sits on the illusion. The caster
    // carries the other half and must survive its end.
    const bool endsUnit = effect->EffectName == EffectName::Summon ||
                          (effect->EffectName == EffectName::Illusion && effect->IsParentEffect);
    if (endsUnit) {
      // Effects that ended earlier in this walk are settled while the unit still lives.
      RemoveFinishedEffects();
      _unit->KillUnit();
      keepRoom();
      return;
    }
    AddToRemovedEffects(effect);
  }
  RemoveFinishedEffects();
  keepRoom();
}

void UnitInstanceEffectManager::TryApplyEffectToUnit(const EffectPtr& effect, UnitInstance* unit) {
  if (effect && unit) unit->OnGetHitBy_Effect(effect, true);
}

// Accepts plain decimal numbers of up to four digits, so the result stays within 9999 and cannot
// overflow. "0" and "12" are valid; an empty key, "07", "-1" and "12345" give -1.
int32_t UnitInstanceEffectManager::StatNumber(const std::string& key) {
  if (key.empty() || key.size() > 4 || (key.size() > 1 && key[0] == '0')) return -1;
  int32_t n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

int32_t UnitInstanceEffectManager::StatNumberOrLog(const std::string& key) {
  const int32_t n = StatNumber(key);
  if (n >= 0) return n;
  // Once per key: a bad catalogue entry would otherwise write a line at every effect it makes.
  static std::set<std::string> logged;
  // The static initialiser runs once, so the clearing of the logged keys is registered a single
  // time however often bad keys turn up.
  static const bool kReset = platform::ResetList::Add("unknown stat keys", [] { logged.clear(); });
  (void)kReset;
  if (logged.insert(key).second) platform::Log::Warning(fmt::format("A stat set names no stat: \"{}\"; left out", key));
  return n;
}

::Stats UnitInstanceEffectManager::GetEffectStats() const {
  // Only carried effects are summed here; Passives are not read. Effects without stat changes are
  // left out.
  std::vector<::Stats> sets;
  for (const auto& [name, effect] : UnitEffects)
    if (!effect->StatChanges().empty()) sets.push_back(effect->GetStats());
  return StatBuilder::Combine(sets);
}

std::optional<std::vector<GameEffectData>> UnitInstanceEffectManager::GetEffects(bool includeAll) {
  // No value means nothing has changed, while an empty list means that the unit now has no
  // effects. The two must not be confused.
  if (!includeAll && !isDirty) return std::nullopt;
  std::vector<GameEffectData> list;
  for (const auto& [name, effect] : UnitEffects) {
    GameEffectData data;
    data.Name = name;
    data.Len = effect->EffectLength;
    data.Qty = effect->EffectStackCount;
    // Asking clears the flag, so an effect is reported as new in one list and as old in the next.
    data.IsNew = effect->IsNew();
    data.SubType = static_cast<uint8_t>(effect->EffectSubType);
    data.IsVis = effect->IsVisible;
    list.push_back(data);
  }
  isDirty = false;
  return list;
}

// Has the same result as calling GetEffects and discarding the list: the new flags and the dirty
// flag are used up.
void UnitInstanceEffectManager::DropEffects(bool includeAll) {
  if (!includeAll && !isDirty) return;
  for (const auto& [name, effect] : UnitEffects) effect->IsNew();
  isDirty = false;
}

void UnitInstanceEffectManager::AddEffectBattleDamage(EffectName name) {
  StringValueType text = StringValueType::NULL_;
  switch (name) {
    case EffectName::Confusion: text = StringValueType::CONFUSTION; break;
    case EffectName::Freeze: text = StringValueType::FROZEN; break;
    case EffectName::Stun: text = StringValueType::STUN; break;
    case EffectName::Weaken: text = StringValueType::WEAKEN; break;
    case EffectName::Burn: text = StringValueType::BURN; break;
    case EffectName::Darkburn: text = StringValueType::DARK_BURN; break;
    case EffectName::Poison: text = StringValueType::POISON; break;
    case EffectName::Wildburn: text = StringValueType::WILD_BURN; break;
    case EffectName::Berserk: text = StringValueType::BERSERK; break;
    case EffectName::Power: text = StringValueType::POWER; break;
    // Effects without a text of their own return here, so NULL_ is not shown.
    default: return;
  }
  _unit->AddBattleDamage(DamageType::Normal, Text(text));
}

void UnitInstanceEffectManager::OnIsDirty() {
  if (!_unit) return;
  // Effects carry stat changes, so a change among them means the unit must be reported again and
  // its stats worked out anew.
  _unit->SetAsDirty();
  _unit->UpdateUnitInstanceStats();
}

}  // namespace arena::server
