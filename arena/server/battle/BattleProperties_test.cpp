// Random battles under many seeds: whatever the units do to each other, the bars stay in range,
// effects die with their units and a malformed request changes nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/server/battle/BattleFixture.h"
#include "platform/base/Random.h"

using namespace arena::server;
using arena::server::testing::BattleFixture;
using arena::server::testing::StatList;

namespace {

// The results index lists of n entries further down, so the top end n has to stay out of reach:
// Draw(6) gives 0 to 5.
int32_t Draw(int32_t n) { return platform::Random::Range(0, n); }
// Asks Draw for one more than the top, so the top itself can come up: Chance(30) calls Draw(31)
// and gives a whole number from 0 to 30.
float Chance(float top) { return static_cast<float>(Draw(static_cast<int32_t>(top) + 1)); }

// Has to run before a battle is played, since the spells from LearnSpells name these effects. The
// protector test shares it for Protect alone.
void DefineEffects(BattleFixture& f) {
  using T = EffectType;
  f.DefineEffect(EffectName::Bleed, T::Damage_PerTurn, 3, {{StatName::Armor, -3}}, SpellDamageType::Normal, 6,
                 StatName::Damage, 0.2f);
  f.DefineEffect(EffectName::Burn, T::Damage_PerTurn, 2, {}, SpellDamageType::Fire, 9);
  f.DefineEffect(EffectName::Regain, T::Heal_PerTurn, 2, {}, SpellDamageType::HP, 12);
  f.DefineEffect(EffectName::Stun, T::Buff_Negative, 1);
  // The cut in HP_Max works on the top of the bar rather than on the HP, so a maximum that changes
  // in mid-battle is tried too.
  f.DefineEffect(EffectName::Weaken, T::Buff_Negative, 2, {{StatName::Damage, -10}, {StatName::HP_Max, -40}});
  f.DefineEffect(EffectName::Protect, T::Buff, 2);
  f.DefineEffect(EffectName::SpiritualLink, T::Buff, 2);
  f.DefineEffect(EffectName::MagicShield, T::Buff, 2, {}, SpellDamageType::Normal, 25);
  f.DefineEffect(EffectName::Defend, T::Buff, 1, {{StatName::Dmg_Reduction, 30}});
  f.DefineEffect(EffectName::Destabilize, T::Buff_Negative, 1);
  f.DefineEffect(EffectName::Summon, T::Buff, 2);
}

// Malformed leans on this list: Attack and Fireball must stay single-enemy spells, IceMissile must
// stay an all-enemies one, and Insta_Kill_All must stay untaught. Change one of these and the
// matching bad request may become a valid one.
void LearnSpells(UnitInstance& unit) {
  using A = ActionEventName;
  using K = SpellTarget;
  using D = SpellDamageType;
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Attack, K::Enemy, 40, D::Normal, {{EffectName::Bleed, 30}}));
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Fireball, K::Enemy, 35, D::Fire, {{EffectName::Burn, 50}}));
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::IceMissile, K::Enemies_All, 20, D::Magic, {{EffectName::Weaken, 40}}));
  // A heal is written as a negative amount, where the attacking spells carry a positive one.
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Heal, K::Ally, -60, D::Magic, {{EffectName::Regain, 50}}));
  // The last unit of a team has nobody to cast this on, so the target list comes back empty and
  // the battle loop passes the turn.
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Protect, K::Ally_Exclude_Self, 0, D::Normal, {{EffectName::Protect, 100}}));
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::ManaSteal, K::Enemy, 30, D::MP_Steal));
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::HealthSteal, K::Enemy, 30, D::HP_Steal));
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::MagicShield, K::Ally, 0, D::Normal, {{EffectName::MagicShield, 100}}));
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Defend, K::Self));
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Thunder, K::Enemy, 50, D::Storm, {{EffectName::Destabilize, 30}}));
  BattleFixture::Learn(unit, BattleFixture::SpellOf(A::Summon, K::Self, 0, D::Normal, {{EffectName::Summon, 100}}));
}

// The ASSERT macros return from this helper only, so after a failure the calling test goes on to
// its next check. They also require the return type to stay void.
void ExpectSound(const UnitInstance& unit, const char* when) {
  for (float bar : {unit.HP(), unit.MP(), unit.SP()}) ASSERT_FALSE(std::isnan(bar)) << unit.CharacterId << " " << when;
  ASSERT_GE(unit.HP(), 0) << unit.CharacterId << " " << when;
  ASSERT_LE(unit.HP(), unit.HPBase) << unit.CharacterId << " " << when;
  ASSERT_LE(unit.MP(), unit.MPBase) << unit.CharacterId << " " << when;
  ASSERT_LE(unit.SP(), unit.SPBase) << unit.CharacterId << " " << when;
  // The fallen are passed in as well, and for them only the bars are checked; what follows holds
  // for live units alone.
  if (!unit.IsAlive) return;
  for (const auto& [key, effect] : unit.UnitEffectManager->UnitEffects) {
    ASSERT_FALSE(effect->IsDestroyed) << unit.CharacterId << " holds removed effect " << key << " " << when;
    ASSERT_EQ(effect->UnitInstance, &unit) << key << " " << when;
    // Only these two effects are required to drop a partner who falls; links held by other effects
    // are not looked at.
    if (effect->EffectName == EffectName::Protect || effect->EffectName == EffectName::SpiritualLink) {
      for (const UnitInstance* partner : effect->LinkedUnits) {
        ASSERT_TRUE(partner->IsAlive) << unit.CharacterId << " is still tied to fallen " << partner->CharacterId << " " << when;
      }
    }
  }
}

// A request that must be refused, of one of the kinds a client could send.
BattleActionData Malformed(BattleFixture& f, UnitInstance& actor, int32_t kind) {
  // The actor must be standing and have a foe left, because enemies[0] and allies[0] are read
  // without a check. The actor counts among its own allies, so that list has at least one entry.
  std::vector<UnitInstance*> enemies, allies;
  for (UnitInstance* unit : f.room->Units()) (unit->TeamId() == actor.TeamId() ? allies : enemies).push_back(unit);
  using A = ActionEventName;
  switch (kind) {
    case 0:  // a single-target spell at every enemy
      // With a single foe left the same one is named twice, which is still one target too many.
      if (enemies.size() >= 2) return BattleFixture::Request(actor, A::Attack, {enemies[0], enemies[1]});
      return BattleFixture::Request(actor, A::Attack, {enemies[0], enemies[0]});
    case 1:  // an area spell at one enemy twice
      return BattleFixture::Request(actor, A::IceMissile, {enemies[0], enemies[0]});
    case 2:  // a fallen target
      if (!f.room->DeadUnits.empty()) return BattleFixture::Request(actor, A::Attack, {f.room->DeadUnits.front().get()});
      // Before anyone has fallen, the case turns into an attack with no target, which must be
      // refused as well.
      return BattleFixture::Request(actor, A::Attack, {});
    case 3:  // a foreign target: the attacker's own side for an enemy-only spell
      return BattleFixture::Request(actor, A::Fireball, {allies[0]});
    case 4:  // an unknown spell
      return BattleFixture::Request(actor, A::Insta_Kill_All, {enemies[0]});
    default:  // an unknown id
    {
      BattleActionData request = BattleFixture::Request(actor, A::Attack, {});
      // Request takes units, so an id that belongs to none has to be written into the targets
      // directly.
      request.Targets = {"someone-else"};
      return request;
    }
  }
}

}  // namespace

// Each seed plays a fresh battle of up to 40 turns. A turn starts a unit, checks everyone, then
// continues a long charge, sends a bad request (about one time in three) or casts a random valid
// spell. The counters at the end prove that all this really happened.
TEST(BattlePropertyTest, RandomBattlesKeepBarsInRangeEffectsWithTheirUnitsAndRefuseBadRequests) {
  int32_t refused = 0, played = 0, falls = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    BattleFixture f(GameType::StoryMode, seed);
    DefineEffects(f);
    if (seed % 2) f.DefineSummons();  // without unit data a summon is refused
    for (int32_t i = 0; i < 6; ++i) {
      // Teams alternate and every third unit is a Thing, so units 0 and 3 put one on each side.
      // Braced values are evaluated in order, so adding or moving a Chance call shifts the later
      // draws and changes the battle a seed plays.
      UnitInstance& unit = f.AddUnit(i % 2, i % 3 == 0 ? UnitNameType::Thing : UnitNameType::PlayerAI,
                                     {{StatName::HP_Max, 150 + Chance(350)},
                                      {StatName::MP_Max, 60 + Chance(100)},
                                      {StatName::SP_Max, 100},
                                      {StatName::Damage, Chance(30)},
                                      {StatName::Armor, Chance(40)},
                                      {StatName::Magic_Armor, Chance(30)},
                                      {StatName::Armor_Penetration, Chance(30)},
                                      {StatName::Critical_Chance, Chance(30)},
                                      {StatName::Evasion_Chance, Chance(20)},
                                      {StatName::Miss_Chance, Chance(15)},
                                      {StatName::CounterAttack_Chance, Chance(20)},
                                      {StatName::Block_Attack_Chance, Chance(20)},
                                      {StatName::Damage_Return, Chance(20)},
                                      {StatName::Magic_Damage_Return, Chance(20)},
                                      {StatName::Life_Steal, Chance(30)},
                                      {StatName::Mana_Burn, Chance(30)},
                                      {StatName::Splash, Chance(40)},
                                      {StatName::Stun_Chance, Chance(20)},
                                      {StatName::Bleed_Chance, Chance(20)},
                                      {StatName::Bonus_Critical_Dmg, Chance(80)},
                                      {StatName::HP_Regen, Chance(8)},
                                      {StatName::MP_Regen, Chance(8)},
                                      {StatName::SP_Regen, 10}});
      LearnSpells(unit);
    }
    for (int32_t turn = 0; turn < 40; ++turn) {
      // Read again each turn, as units fall and summons join in between.
      std::vector<UnitInstance*> live = f.room->Units();
      bool bothSides[2] = {false, false};
      for (UnitInstance* unit : live) bothSides[unit->TeamId() & 1] = true;
      if (!bothSides[0] || !bothSides[1]) break;
      // A plain rotation over whoever is standing: turn 7 picks index 1 of six units, but index 2
      // of five.
      UnitInstance& actor = *live[static_cast<size_t>(turn) % live.size()];
      f.StartTurn(actor);
      for (UnitInstance* unit : f.room->Units()) ExpectSound(*unit, "after a turn start");
      // Damage over time or a stun can take the actor out during its own turn start.
      if (!actor.IsAlive || actor.IsIncapacitated()) continue;
      if (actor.CurrentActionSubEvent == ActionSubEvent::ChargeLong) {
        BattleFixture::Walk walk;
        f.Continue(actor, walk);
      } else if (Draw(3) == 0) {
        // Done before the fingerprint, so anything this changes is already part of the state
        // compared below.
        f.TakeRecords();
        const std::string before = f.Fingerprint();
        // Must match the number of cases in Malformed; 5 lands on its default.
        const int32_t kind = Draw(6);
        BattleFixture::Walk walk = f.Play(actor, Malformed(f, actor, kind));
        ASSERT_FALSE(walk.prepared) << "seed " << seed << " kind " << kind;
        ASSERT_EQ(f.Fingerprint(), before) << "seed " << seed << " kind " << kind;
        ++refused;
        continue;
      } else {
        std::vector<std::shared_ptr<BattleSpell>> castable;
        for (const auto& spell : actor.KnownSpells)
          if (spell->CanBeCast_ThisTurn() && spell->ActionName() != ActionEventName::Recover) castable.push_back(spell);
        // Also keeps Draw(0) from being used as an index into an empty list.
        if (castable.empty()) continue;
        BattleSpell& spell = *castable[static_cast<size_t>(Draw(static_cast<int32_t>(castable.size())))];
        bool all = false;
        std::vector<UnitInstance*> possible = f.room->GetPossibleTargets(&actor, spell.TargetType(), false, all);
        if (possible.empty()) continue;
        BattleActionData request = BattleFixture::Request(actor, spell.ActionName(), {}, spell.ItemSlotId);
        // The chosen spell's castability and targets say nothing about a different spell found
        // under the same request.
        if (actor.GetCurrentSpell(request) != &spell) continue;  // a base spell behind a learned one
        // An all-enemies spell against three foes must name all three ids, while a single-target
        // spell names one at random.
        if (all)
          for (UnitInstance* target : possible) request.Targets.push_back(target->CharacterId);
        else
          request.Targets.push_back(possible[static_cast<size_t>(Draw(static_cast<int32_t>(possible.size())))]->CharacterId);
        BattleFixture::Walk walk = f.Play(actor, request);
        // The room itself offered these targets, so a refusal here is a failure.
        ASSERT_TRUE(walk.prepared) << "seed " << seed << " " << EnumName(spell.ActionName());
        ++played;
      }
      for (UnitInstance* unit : f.room->Units()) ExpectSound(*unit, "after an action");
      for (const auto& unit : f.room->DeadUnits) ExpectSound(*unit, "after an action");
    }
    // Counts the units still listed as fallen when the battle stops.
    falls += static_cast<int32_t>(f.room->DeadUnits.size());
  }
  // These floors keep the test from passing on battles that ended early or skipped most turns; 60
  // seeds of 40 turns allow 2400 at most.
  EXPECT_GT(refused, 100);
  EXPECT_GT(played, 500);
  EXPECT_GT(falls, 20) << "the battles were real";
}

TEST(BattlePropertyTest, AFallenProtectorNoLongerShieldsItsWard) {
  BattleFixture f;
  DefineEffects(f);
  UnitInstance& attacker = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 500}, {StatName::SP_Max, 100}});
  UnitInstance& ward = f.AddUnit(1, UnitNameType::PlayerAI, {{StatName::HP_Max, 500}});
  UnitInstance& guard = f.AddUnit(1, UnitNameType::PlayerAI, {{StatName::HP_Max, 500}});
  // The effect sits on the ward with the guard as its source, so the guard's fall has to reach
  // into another unit's effects.
  ASSERT_TRUE(ward.UnitEffectManager->TryAddEffectOnUnit(&guard, EffectName::Protect, false));
  guard.KillUnit();
  // No turn runs in between: the effect must go with the fall itself, not when its time is up.
  EXPECT_FALSE(ward.HasEffect(EffectName::Protect));
  BattleFixture::Learn(attacker, BattleFixture::SpellOf(ActionEventName::Attack, SpellTarget::Enemy, 50));
  f.Play(attacker, BattleFixture::Request(attacker, ActionEventName::Attack, {&ward}));
  // Any loss will do, as the point is that the hit reaches the ward, not how hard it lands.
  EXPECT_LT(ward.HP(), 500);
}
