/*
 * Checks a battle spell's costs, damage rolls, splash, castability, cooldowns, item use and
 * targets against units placed in a fixture room. Most tests build spell data with the Spell
 * helper, bind it to a unit through the fixture and read the result back. The table-driven tests
 * reuse one room and rely on clearing it between rows. The last test swaps the global catalogue
 * and has to put it back.
 */
#include "arena/server/battle/BattleSpell.h"

#include <gtest/gtest.h>

#include <set>

#include "arena/server/battle/BattleFixture.h"
#include "platform/base/Log.h"

namespace arena::server {
namespace {

using testing::BattleFixture;

// The defaults describe a spell that nothing blocks: no costs, an impact type and no cooldown. A
// test then sets just the value it is about.
CustomCatalogSpellData Spell(ActionEventName action, int32_t mp = 0, int32_t sp = 0, int32_t hp = 0,
                             SpellType type = SpellType::Impact, int32_t cooldown = 0) {
  CustomCatalogSpellData data;
  data.actionName = static_cast<int32_t>(action);
  data.mp_cost = mp;
  data.sp_cost = sp;
  data.hp_cost = hp;
  data.type = static_cast<uint8_t>(type);
  data.cooldown = cooldown;
  return data;
}

// The hit point cost of 4 is the same in each row, boss included, because neither reductions nor
// the boss rule touch it.
TEST(BattleSpellTest, CostsFollowReductionsTheWeaponHandicapAndAreFreeForBosses) {
  struct Case {
    const char* name;
    UnitNameType kind;
    float mpReduction, spReduction;
    ActionEventName action;
    int32_t mp, sp;
    int32_t mpCost, spCost;
  };
  // Mana 10 reduced by 25 is 7.5 and becomes 7. The attack rows carry a handicap of 5 on top of
  // 10: 15 unreduced, and 15 less 20 percent is 12. Had the reduction come first, the third row
  // would give 13.
  const Case cases[] = {
      {"mana reduced, fraction dropped", UnitNameType::Thing, 25, 0, ActionEventName::Heal, 10, 0, 7, 0},
      {"one-handed sword attack", UnitNameType::Thing, 0, 0, ActionEventName::Attack, 0, 10, 0, 15},
      {"handicap then reduction", UnitNameType::Thing, 0, 20, ActionEventName::Strong_Attack, 0, 10, 0, 12},
      {"breaking a shield is no weapon attack", UnitNameType::Thing, 0, 0, ActionEventName::BreakShield, 0, 10, 0, 10},
      {"a boss pays nothing", UnitNameType::Boss_Lost_Knight, 0, 0, ActionEventName::Attack, 50, 20, 0, 0},
  };
  BattleFixture f;
  for (const Case& c : cases) {
    UnitInstance& unit = f.AddUnit(1, c.kind,
                                   {{StatName::HP_Max, 100}, {StatName::MP_CostReduction, c.mpReduction},
                                    {StatName::SP_CostReduction, c.spReduction}});
    auto spell = BattleFixture::MakeSpell(unit, Spell(c.action, c.mp, c.sp, 4));
    EXPECT_EQ(spell->MPCost(), c.mpCost) << c.name;
    EXPECT_EQ(spell->SPCost(), c.spCost) << c.name;
    EXPECT_EQ(spell->HPCost(), 4) << c.name;
    // Units of one row must not stay in the room for the next, as the fixture is shared by the
    // whole table.
    f.room->UnitsOnScreen.Clear();
  }
}

TEST(BattleSpellTest, EachDamageRollLiesBetweenNinetyAndHundredFivePercentAndIllusionsHitHarder) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}, {StatName::Intellect, 10}});
  CustomCatalogSpellData data = Spell(ActionEventName::Heal);
  data.damage = 20;
  data.damagePerAttribute = 3;
  data.governingAttribute = static_cast<int32_t>(StatName::Intellect);
  auto spell = BattleFixture::MakeSpell(unit, data);
  for (float factor : {1.0f, 1.25f}) {
    // The effect is added to the same unit and spell for the second pass, which shows that Damage
    // reads effects at the time of the roll.
    if (factor > 1) BattleFixture::AddEffect(unit, EffectName::Illusion);
    std::set<float> rolls;
    for (int i = 0; i < 200; ++i) {
      const float roll = spell->Damage();
      EXPECT_GE(roll, 50 * 0.9f * factor - 1e-3f);
      EXPECT_LE(roll, 50 * 1.05f * factor + 1e-3f);
      rolls.insert(roll);
    }
    // A cached roll would leave a single value in the set. Some repeats among 200 floats are
    // tolerated, so the bound is well below 200.
    EXPECT_GT(rolls.size(), 100u) << "every read rolls again";
  }
}

TEST(BattleSpellTest, TheSplashShareIsReadOnceFromTheSpellsStats) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  CustomCatalogSpellData data = Spell(ActionEventName::Heal);
  data.Stats = testing::MakeStats({{StatName::Splash, 30}});
  auto spell = BattleFixture::MakeSpell(unit, data);
  EXPECT_FLOAT_EQ(spell->Splash(), 30);
  // Emptying the stats after the first read proves that the second answer comes from the cached
  // value. The last line covers a spell without the stat, which gives 0 rather than the unread
  // marker.
  spell->SpellData.Stats = ::Stats{};
  EXPECT_FLOAT_EQ(spell->Splash(), 30);
  EXPECT_FLOAT_EQ(BattleFixture::MakeSpell(unit, Spell(ActionEventName::Heal))->Splash(), 0);
}

// The rows follow the order of the checks in CanBeCast_ThisTurn. Where an early rule decides,
// later ones are often set against it: Recover is castable with costs of 999, a passive type, a
// cooldown of 5 and no mana.
TEST(BattleSpellTest, CastabilityFollowsTheFirstRuleThatDecides) {
  struct Case {
    const char* name;
    UnitNameType kind;
    std::vector<EffectName> effects;
    CustomCatalogSpellData spell;
    int32_t cooldown;
    float mp;  // mana left of 40
    bool castable;
  };
  const SpellType passive = SpellType::Passive;
  // The limits come from the unit built below, with 100 hit points, 40 mana and 50 stamina.
  // Stamina fails at 51, mana passes at exactly 40, and hit points fail at exactly 100, since they
  // must stay above the cost. Demon form covers 10 missing mana but not 100, which would leave no
  // hit points.
  const Case cases[] = {
      {"recover always", UnitNameType::Thing, {EffectName::Stun}, Spell(ActionEventName::Recover, 999, 999, 999, passive), 5, 0, true},
      {"all four totems", UnitNameType::Boss_Lost_Knight,
       {EffectName::Totem_Fire, EffectName::Totem_Water, EffectName::Totem_Earth, EffectName::Totem_Air},
       Spell(ActionEventName::Totem), 0, 40, false},
      {"three totems", UnitNameType::Thing, {EffectName::Totem_Fire}, Spell(ActionEventName::Totem), 0, 40, true},
      {"a boss casts anything", UnitNameType::Boss_Lost_Knight, {EffectName::Silence}, Spell(ActionEventName::Heal, 999, 999, 999, passive), 9, 0, true},
      {"berserk: weapon attacks", UnitNameType::Thing, {EffectName::Berserk}, Spell(ActionEventName::Instant_Attack), 0, 40, true},
      {"berserk: no shield breaking", UnitNameType::Thing, {EffectName::Berserk}, Spell(ActionEventName::BreakShield), 0, 40, false},
      {"berserk: no spells", UnitNameType::Thing, {EffectName::Berserk}, Spell(ActionEventName::Heal), 0, 40, false},
      {"passive spells are not cast", UnitNameType::Thing, {}, Spell(ActionEventName::Heal, 0, 0, 0, passive), 0, 40, false},
      {"friendly impact aura", UnitNameType::Thing, {}, Spell(ActionEventName::Heal, 0, 0, 0, SpellType::Impact_Aura_Friendly), 0, 40, true},
      {"cooling down", UnitNameType::Thing, {}, Spell(ActionEventName::Heal), 1, 40, false},
      {"hit points at the cost", UnitNameType::Thing, {}, Spell(ActionEventName::Heal, 0, 0, 100), 0, 40, false},
      {"hit points above the cost", UnitNameType::Thing, {}, Spell(ActionEventName::Heal, 0, 0, 99), 0, 40, true},
      {"silenced with a mana cost", UnitNameType::Thing, {EffectName::Silence}, Spell(ActionEventName::Heal, 1), 0, 40, false},
      {"silenced without a mana cost", UnitNameType::Thing, {EffectName::Silence}, Spell(ActionEventName::Heal, 0), 0, 40, true},
      {"too little stamina", UnitNameType::Thing, {}, Spell(ActionEventName::Heal, 0, 51), 0, 40, false},
      {"enough mana", UnitNameType::Thing, {}, Spell(ActionEventName::Heal, 40), 0, 40, true},
      {"too little mana", UnitNameType::Thing, {}, Spell(ActionEventName::Heal, 50), 0, 40, false},
      {"demon form pays the rest with hit points", UnitNameType::Thing, {EffectName::DemonForm}, Spell(ActionEventName::Heal, 50), 0, 40, true},
      {"demon form without the hit points", UnitNameType::Thing, {EffectName::DemonForm}, Spell(ActionEventName::Heal, 140), 0, 40, false},
  };
  BattleFixture f;
  for (const Case& c : cases) {
    UnitInstance& unit = f.AddUnit(1, c.kind, {{StatName::HP_Max, 100}, {StatName::MP_Max, 40}, {StatName::SP_Max, 50}});
    // A boss casts anything: a test that read it for another unit's spell would pass them all.
    UnitInstance& boss = f.AddUnit(0, UnitNameType::Boss_Lost_Knight, {{StatName::HP_Max, 100}});
    // The change is relative to a full pool of 40: a row with 0 mana applies -40, and a row with
    // 40 applies nothing.
    unit.ChangeMP(c.mp - 40, DamageType::Mana, false);
    for (EffectName e : c.effects) BattleFixture::AddEffect(unit, e);
    auto spell = BattleFixture::MakeSpell(unit, c.spell);
    spell->Cooldown = c.cooldown;
    // The same answer is expected from four routes: the plain test, a snapshot of the unit, a
    // snapshot of the wrong unit, which must be ignored, and the data sent to the client.
    EXPECT_EQ(spell->CanBeCast_ThisTurn(), c.castable) << c.name;
    EXPECT_EQ(spell->CanBeCast_ThisTurn(BattleSpell::Caster(unit)), c.castable) << c.name << ", the unit read once";
    EXPECT_EQ(spell->CanBeCast_ThisTurn(BattleSpell::Caster(boss)), c.castable) << c.name << ", read for another unit";
    EXPECT_EQ(spell->GetData().A, c.castable) << c.name;
    f.room->UnitsOnScreen.Clear();
  }
}

// UpdateCooldown stands for a turn start here, as no battle runs and no turn passes by itself.
TEST(BattleSpellTest, CooldownsCountDownPerTurnAndANegativeOneLastsTheBattle) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  auto twice = BattleFixture::MakeSpell(unit, Spell(ActionEventName::Heal, 0, 0, 0, SpellType::Impact, 2));
  twice->StartCooldown();
  // From 2 the first update leaves 1, which still blocks, and the second reaches 0. The third
  // shows that the counter stops at 0 instead of going negative.
  twice->UpdateCooldown();
  EXPECT_FALSE(twice->CanBeCast_ThisTurn());
  twice->UpdateCooldown();
  EXPECT_TRUE(twice->CanBeCast_ThisTurn()) << "ready at the second turn start after the cast";
  twice->UpdateCooldown();
  EXPECT_EQ(twice->Cooldown, 0);

  auto once = BattleFixture::MakeSpell(unit, Spell(ActionEventName::Heal, 0, 0, 0, SpellType::Impact, -1));
  once->StartCooldown();
  // A thousand turns take the counter nowhere near 0, so the spell stays blocked until
  // RefreshCooldown clears it.
  for (int turn = 0; turn < 1000; ++turn) once->UpdateCooldown();
  EXPECT_FALSE(once->CanBeCast_ThisTurn());
  once->RefreshCooldown();
  EXPECT_TRUE(once->CanBeCast_ThisTurn());
  auto refresh = BattleFixture::MakeSpell(unit, Spell(ActionEventName::Refresh, 0, 0, 0, SpellType::Impact, 3));
  refresh->StartCooldown();
  refresh->RefreshCooldown();
  EXPECT_EQ(refresh->Cooldown, 3) << "Refresh does not clear its own cooldown";

  UnitInstance& boss = f.AddUnit(1, UnitNameType::Boss_Lost_Knight, {{StatName::HP_Max, 100}});
  auto bossSpell = BattleFixture::MakeSpell(boss, Spell(ActionEventName::Heal, 0, 0, 0, SpellType::Impact, -1));
  bossSpell->StartCooldown();
  // The data asks for once per battle, yet the counter stays at 0 because a boss starts no
  // cooldown.
  EXPECT_EQ(bossSpell->Cooldown, 0);
}

// The fighter is silenced from the start. An item has no mana cost, and silence blocks only spells
// with one.
TEST(BattleSpellTest, ABattleItemCostsOnlyStaminaAndIsUsedUpPieceByPiece) {
  BattleFixture f;
  PlayerUnitInstance& fighter = f.JoinFighter(ClassType::Warrior);
  auto potion = f.Give("336", static_cast<int32_t>(ItemLocation::Inventory), 2, {}, 2);
  potion->SetIsEquipedToBattle(true);
  BattleFixture::AddEffect(fighter, EffectName::Silence);
  BattleSpell spell(potion, &fighter);
  EXPECT_TRUE(spell.IsItem);
  EXPECT_EQ(spell.MPCost(), 0);
  EXPECT_EQ(spell.SPCost(), ItemInfo::USABLE_ITEM_SP_COST);
  EXPECT_TRUE(spell.CanBeCast_ThisTurn()) << "silence does not stop an item";

  // Two pieces allow two uses. The first leaves 1 and the spell usable; the second reaches 0, sets
  // IsConsumed and removes the item from the inventory.
  spell.ConsumeItem();
  EXPECT_EQ(potion->Quantity(), 1);
  EXPECT_FALSE(spell.IsConsumed);
  EXPECT_FLOAT_EQ(spell.GetData().M, 1);
  spell.ConsumeItem();
  EXPECT_TRUE(spell.IsConsumed);
  EXPECT_EQ(f.inventory().FindItem(potion->Id), nullptr);
  EXPECT_TRUE(f.client.errors.empty());

  spell.ConsumeItem();  // gone from the inventory
  // The third use finds nothing to delete. The exception is swallowed inside ConsumeItem, so the
  // error code sent to the client is the visible sign of the failure.
  EXPECT_EQ(f.client.codes, std::vector<std::string>{"ERROR_GENERIC"});

  UnitInstance& creature = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  auto bomb = f.Give("98", static_cast<int32_t>(ItemLocation::Inventory), 3, {}, 1);
  BattleSpell computerItem(bomb, &creature);
  computerItem.ConsumeItem();
  EXPECT_EQ(bomb->Quantity(), 1) << "a unit without a player uses nothing up";
  // A plain spell returns before any inventory is looked at, so this call just has to do nothing.
  BattleFixture::MakeSpell(creature, Spell(ActionEventName::Heal))->ConsumeItem();
}

TEST(BattleSpellTest, TargetsAreTheLiveUnitsOfTheSpellsKindAndConfusionSometimesFlipsTheSides) {
  BattleFixture f;
  UnitInstance& caster = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}});
  UnitInstance& ally = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}});
  UnitInstance& enemyA = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  UnitInstance& enemyB = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  UnitInstance& fallen = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  // The fallen enemy stays in the room, so its absence from each expected list shows that dead
  // units are filtered out.
  fallen.KillUnit();
  using List = std::vector<UnitInstance*>;
  struct Case {
    SpellTarget target;
    List units;
    bool all;
  };
  // The flag tells whether the whole list must be hit or one may be picked: Enemy and Enemies_All
  // return the same units and differ only in it. Self counts as all, and a value outside the real
  // targets gives an empty list. The lists are compared in order, which here is the order the
  // units were added.
  const Case cases[] = {
      {SpellTarget::Self, {&caster}, true},
      {SpellTarget::Ally_Exclude_Self, {&ally}, false},
      {SpellTarget::Ally, {&caster, &ally}, false},
      {SpellTarget::Allies_All, {&caster, &ally}, true},
      {SpellTarget::Enemy, {&enemyA, &enemyB}, false},
      {SpellTarget::Enemies_All, {&enemyA, &enemyB}, true},
      {SpellTarget::Any, {&caster, &ally, &enemyA, &enemyB}, false},
      {SpellTarget::All, {&caster, &ally, &enemyA, &enemyB}, true},
      {SpellTarget::EnumLength, {}, false},
  };
  for (const Case& c : cases) {
    CustomCatalogSpellData data = Spell(ActionEventName::Heal);
    data.target = static_cast<uint8_t>(c.target);
    // Starting from the opposite value makes the check fail if the call leaves the flag unwritten.
    bool all = !c.all;
    EXPECT_EQ(BattleFixture::MakeSpell(caster, data)->GetPossibleTargets(all), c.units) << static_cast<int>(c.target);
    EXPECT_EQ(all, c.all) << static_cast<int>(c.target);
  }

  BattleFixture::AddEffect(caster, EffectName::Confusion);
  CustomCatalogSpellData attack = Spell(ActionEventName::Attack);
  attack.target = static_cast<uint8_t>(SpellTarget::Enemy);
  auto spell = BattleFixture::MakeSpell(caster, attack);
  int flipped = 0;
  for (int i = 0; i < 400; ++i) {
    bool all = false;
    const List targets = spell->GetPossibleTargets(all);
    // Flipped, an enemy spell reaches the ally but not the caster itself. Any other result must be
    // the usual enemy list, so no mixed list passes.
    if (targets == List{&ally}) ++flipped;
    else EXPECT_EQ(targets, (List{&enemyA, &enemyB}));
  }
  // A share of 71/101, about 0.703, is expected. Over 400 draws the standard deviation is about
  // 0.023, so the margin of 0.08 is some 3.5 deviations and a chance failure is rare.
  EXPECT_NEAR(flipped / 400.0, 71.0 / 101.0, 0.08);
}

}  // namespace
}  // namespace arena::server

namespace arena::server {
namespace {

// First the fixture's catalogue, which has all three actions, then an empty one, which must report
// them in the order they are checked.
TEST(BattleSpellTest, TheCatalogueIsCheckedForTheActionsEveryBattleNeeds) {
  testing::BattleFixture f;
  EXPECT_TRUE(BattleSpell::MissingBaseSpells().empty());
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  ASSERT_NE(unit.FindKnownSpell(ActionEventName::Recover), nullptr) << "base spells for a unit without its own";
  EXPECT_EQ(unit.FindKnownSpell(ActionEventName::Totem), nullptr);

  ItemCatalog bare;
  bare.Load(std::vector<::CatalogItem>{}, nullptr);
  // The instance is global and points at a local object, so it must be set back before that object
  // is destroyed at the end of the test. The log capture starts after the swap and sees the errors
  // of the second check alone.
  ItemCatalog::SetInstance(&bare);
  platform::LogCapture log;
  EXPECT_EQ(BattleSpell::MissingBaseSpells(),
            (std::vector<ActionEventName>{ActionEventName::Attack, ActionEventName::Defend, ActionEventName::Recover}));
  EXPECT_TRUE(log.Contains("no spell for the battle action 501"));
  ItemCatalog::SetInstance(&f.catalog);
}

}  // namespace
}  // namespace arena::server
