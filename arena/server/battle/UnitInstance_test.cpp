/*
 * Puts battle units into a room, hits, kills or converts them, and checks what the units, the room
 * and the player's trophies then hold. Most tests get a room from BattleFixture and add units by
 * side, kind and stats; a few build a unit directly when no room is needed. Changes go in through
 * calls such as ChangeHP and KillUnit, and come out through the getters, the room's DeadUnits list
 * and the record from GetBattleCharacterData. That record hands over pending changes once, so a
 * test that wants only later changes reads it beforehand and drops the result.
 */
#include "arena/server/battle/UnitInstance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arena/server/battle/BattleFixture.h"

namespace arena::server {
namespace {

using testing::BattleFixture;

TEST(UnitInstanceTest, StatsReadThroughClassBonusesAndTheEnemyStunHalving) {
  BattleFixture f;
  UnitInstance& warlord = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 200}, {StatName::Damage, 40}}, ClassType::WarLord);
  UnitInstance& mage = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 200}, {StatName::Magic_Damage, 40}}, ClassType::BloodMage);
  UnitInstance& enemy = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 200}, {StatName::Stun_Chance, 30}, {StatName::Damage, 40}}, ClassType::Warrior);
  // At full hit points the WarLord reads its plain 40. This is the base for the later 50, so the
  // bonus must come from the lost hit points.
  EXPECT_FLOAT_EQ(warlord.TryGetStat(StatName::Damage), 40);
  // Each hit takes 100 of 200, leaving half the bar. At that point WarLord damage and BloodMage
  // magic damage both read 40 + 10 = 50, a gain of a quarter.
  warlord.ChangeHP(nullptr, -100, DamageType::Normal, false, SoundType::None);
  mage.ChangeHP(nullptr, -100, DamageType::Normal, false, SoundType::None);
  enemy.ChangeHP(nullptr, -100, DamageType::Normal, false, SoundType::None);
  EXPECT_FLOAT_EQ(warlord.TryGetStat(StatName::Damage), 50);
  EXPECT_FLOAT_EQ(mage.TryGetStat(StatName::Magic_Damage), 50);
  EXPECT_FLOAT_EQ(enemy.TryGetStat(StatName::Damage), 40) << "only a WarLord gains";
  // The enemy was given 30 and reads half of it, while its Damage of 40 above is untouched: the
  // halving concerns the stun chance alone.
  EXPECT_FLOAT_EQ(enemy.TryGetStat(StatName::Stun_Chance), 15);
  // Neither stat is in the list given to the enemy, so a missing stat need not read as 0: Level
  // answers 1, Size answers 0.
  EXPECT_FLOAT_EQ(enemy.TryGetStat(StatName::Level), 1);
  EXPECT_FLOAT_EQ(enemy.TryGetStat(StatName::Size), 0);

  // The fighter is built without a CharacterInstance, so its stats come only from InitiateStats
  // below. The same 30 that an enemy reads as 15 stays 30 here.
  PlayerUnitInstance fighter(nullptr, BattleCharacterDefaultData{}, f.room.get());
  fighter.InitiateStats(testing::MakeStats({{StatName::HP_Max, 100}, {StatName::Stun_Chance, 30}}));
  EXPECT_FLOAT_EQ(fighter.TryGetStat(StatName::Stun_Chance), 30);
}

TEST(UnitInstanceTest, MaximaRoundHalvesToEvenAndTheGoblinBomberIsCapped) {
  struct Case {
    UnitNameType kind;
    float hp;
    float expected;
  };
  // The two halves are needed together: 152.5 to 152 rules out rounding halves up, and 153.5 to
  // 154 rules out cutting the fraction off. The bomber's pair shows that 25 is a ceiling and not a
  // fixed value, since 20 stays 20.
  const Case cases[] = {{UnitNameType::Thing, 152.5f, 152}, {UnitNameType::Thing, 153.5f, 154},
                        {UnitNameType::Thing, 80, 80},      {UnitNameType::Goblin_Bomber, 80, 25},
                        {UnitNameType::Goblin_Bomber, 20, 20}};
  BattleFixture f;
  for (const Case& c : cases) {
    UnitInstance& unit = f.AddUnit(1, c.kind, {{StatName::HP_Max, c.hp}});
    EXPECT_FLOAT_EQ(unit.HPBase, c.expected) << c.hp;
    EXPECT_FLOAT_EQ(unit.HP(), c.expected);
    // Empties the screen so that the five units of the loop do not pile up on one side, where
    // places are limited. The unit reference is not used after this.
    f.room->UnitsOnScreen.Clear();
  }
}

TEST(UnitInstanceTest, HungerCutsTheFirstHitPointsOnlyAtOrBelowTheFirstLevel) {
  struct Case {
    float hunger;
    float hp;
  };
  // With a maximum of 100, a ratio of 0.2 costs a tenth of the first hit points and 0 costs a
  // quarter. From 0.45 upwards nothing is lost.
  const Case cases[] = {{0.2f, 90}, {0.0f, 75}, {0.45f, 100}, {0.46f, 100}, {1.0f, 100}};
  for (const Case& c : cases) {
    UnitInstance unit;
    // The ratio has to be in place before InitiateStats, because the first hit points are set
    // there.
    unit.HungerRatio = c.hunger;
    unit.InitiateStats(testing::MakeStats({{StatName::HP_Max, 100}}));
    EXPECT_FLOAT_EQ(unit.HP(), c.hp) << c.hunger;
    // Hunger lowers the filling and not the maximum, so the ratio follows the cut: 75 of 100 gives
    // 0.75.
    EXPECT_FLOAT_EQ(unit.HpRatio, c.hp / 100) << c.hunger;
  }
}

TEST(UnitInstanceTest, ABarWithoutMaximumKeepsARatioOfZeroAndNoNaNReachesTheRecord) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  EXPECT_FLOAT_EQ(unit.MPBase, 0);
  // The answer is the change that really happened. With a maximum of 0 there is no room for the 5,
  // and the ratio must stay 0 where a plain 0 / 0 would give NaN.
  EXPECT_FLOAT_EQ(unit.ChangeMP(5, DamageType::Mana, true), 0);
  EXPECT_FLOAT_EQ(unit.MpRatio, 0);
  // Feeds in a change that is not a number, then starting ratios of NaN and infinity. A NaN that
  // got stored would spread through all later sums on that bar.
  unit.ChangeHP(nullptr, std::nanf(""), DamageType::Normal, true, SoundType::None);
  unit.AdjustInitiaLHpMpSp(std::nanf(""), INFINITY, 1);
  BattleCharacterData record = unit.GetBattleCharacterData(true);
  ASSERT_TRUE(record.STS);
  // Checks current value and maximum of the three bars as well as the ratios; isfinite turns down
  // infinity as well as NaN.
  for (float v : {record.STS->H, record.STS->HM, record.STS->M, record.STS->MM, record.STS->S, record.STS->SM, unit.HpRatio,
                  unit.MpRatio})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(unit.HP(), 1) << "a ratio that is not a number counts as 0, and hit points start at 1";
}

TEST(UnitInstanceTest, AFatalHitAnswersTheActualChangeRecordsTheRequestAndMovesTheUnitToTheFallen) {
  BattleFixture f;
  UnitInstance& attacker = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}});
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 200}});
  // Leaves 120 of 200. The false keeps this hit out of the damage list of the record, though it
  // still counts in DMG_Received.
  unit.ChangeHP(&attacker, -80, DamageType::Normal, false, SoundType::None);
  // Only 120 hit points are left, so the answer is -120 and not the -500 asked for. A caller that
  // needs the real loss must use this return value.
  EXPECT_FLOAT_EQ(unit.ChangeHP(&attacker, -500, DamageType::Normal, true, SoundType::Sword), -120);
  EXPECT_FLOAT_EQ(unit.HP(), 0);
  EXPECT_FALSE(unit.IsAlive);
  EXPECT_TRUE(unit.JustDied);
  EXPECT_EQ(unit.CurrentActionEvent.front(), ActionSubEvent::Die);
  // The running total adds up the requests, overkill included: -80 + -500 = -580, though the unit
  // only had 200 to lose.
  EXPECT_FLOAT_EQ(unit.DMG_Received, -580);
  // A fallen unit can no longer be found by its id. DeadUnits holds the same object, which is why
  // the reference is still usable here.
  EXPECT_EQ(f.room->GetUnitInstance(unit.CharacterId), nullptr);
  ASSERT_EQ(f.room->DeadUnits.size(), 1u);
  EXPECT_EQ(f.room->DeadUnits[0].get(), &unit);
  EXPECT_TRUE(f.room->BattleController->AuraNeedsToBeChecked);
  BattleCharacterData record = unit.GetBattleCharacterData(false);
  ASSERT_TRUE(record.DMG);
  // One entry for two hits, because the first was made with false. The entry carries the requested
  // -500, not the actual -120.
  ASSERT_EQ(record.DMG->size(), 1u);
  EXPECT_EQ((*record.DMG)[0].Value, -500);
  EXPECT_EQ((*record.DMG)[0].Sound, static_cast<uint8_t>(SoundType::Sword));
}

TEST(UnitInstanceTest, DamageEntriesSumPerTypeInFirstUseOrderAndAreHandedOverOnce) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 200}});
  // The first record of a new unit is read and dropped, so the next one can show that an unchanged
  // unit yields an empty record.
  unit.GetBattleCharacterData(false);
  EXPECT_EQ(unit.GetBattleCharacterData(false), BattleCharacterData{}) << "nothing changed, nothing sent";

  unit.ChangeHP(nullptr, -10, DamageType::Normal, true, SoundType::Sword);
  unit.ChangeHP(nullptr, -5, DamageType::Fire, true, SoundType::None);
  // Joins the Normal entry opened by the first hit: -10 and -3.7 are listed as -13, with the
  // fraction dropped rather than rounded to -14. The first sound, Sword, stays and Axe is ignored.
  unit.ChangeHP(nullptr, -3.7f, DamageType::Normal, true, SoundType::Axe);
  // Sets the text number on the existing Normal entry; it neither opens a third entry nor changes
  // the sum.
  unit.AddBattleDamage(DamageType::Normal, 177);
  unit.SetNextSplashEffect(SplashEffectName::Hit);
  BattleCharacterData record = unit.GetBattleCharacterData(false);
  ASSERT_TRUE(record.DMG);
  ASSERT_EQ(record.DMG->size(), 2u);
  EXPECT_EQ((*record.DMG)[0].Type, static_cast<uint8_t>(DamageType::Normal));
  EXPECT_EQ((*record.DMG)[0].Value, -13);
  EXPECT_EQ((*record.DMG)[0].Sound, static_cast<uint8_t>(SoundType::Sword));
  EXPECT_EQ((*record.DMG)[0].StringValueType, 177);
  EXPECT_EQ((*record.DMG)[1].Value, -5);
  EXPECT_EQ(record.SplashEffect, static_cast<int32_t>(SplashEffectName::Hit));
  ASSERT_TRUE(record.STS);
  // The bar keeps the fraction that the damage list drops: 200 - 10 - 5 - 3.7 = 181.3.
  EXPECT_FLOAT_EQ(record.STS->H, 181.3f);
  EXPECT_FALSE(record.Default);

  BattleCharacterData again = unit.GetBattleCharacterData(false);
  EXPECT_FALSE(again.DMG);
  EXPECT_FALSE(again.STS);
  EXPECT_EQ(again.SplashEffect, 0);
  // With true the record is complete whether or not anything changed, and it includes the Default
  // part that the change records above leave out.
  BattleCharacterData all = unit.GetBattleCharacterData(true);
  EXPECT_TRUE(all.STS && all.STS->E && all.Default);
}

TEST(UnitInstanceTest, AUnitWithResurrectionComesBackInsteadOfFalling) {
  BattleFixture f;
  UnitInstance& unit =
      f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 200}, {StatName::MP_Max, 100}, {StatName::SP_Max, 50}});
  BattleFixture::AddEffect(unit, EffectName::Resurrection);
  // Empties stamina first, so the 15 found after the return cannot be a leftover.
  unit.ChangeSP(-50, DamageType::Stamina, false);
  unit.KillUnit();
  EXPECT_TRUE(unit.IsAlive);
  // The unit does not return with full bars: it has 150 of 200 hit points, 50 of 100 mana and 15
  // of 50 stamina.
  EXPECT_FLOAT_EQ(unit.HP(), 150);
  EXPECT_FLOAT_EQ(unit.MP(), 50);
  EXPECT_FLOAT_EQ(unit.SP(), 15);
  ASSERT_TRUE(unit.CurrentBattleActionData);
  EXPECT_EQ(unit.CurrentBattleActionData->SubEvent, static_cast<int32_t>(ActionSubEvent::Die))
      << "out of its turn the screen shows the fall, flagged as a resurrection";
  EXPECT_TRUE(unit.CurrentBattleActionData->IsResurrect);
  EXPECT_FALSE(unit.HasRessurection()) << "the resurrection is used up";
  // The unit never left the room's lookup, unlike one that really falls, and DeadUnits stays
  // empty.
  EXPECT_NE(f.room->GetUnitInstance(unit.CharacterId), nullptr);
  EXPECT_TRUE(f.room->DeadUnits.empty());
}

TEST(UnitInstanceTest, AFallGivesTheOpponentsStaminaAndABloodMageHitPoints) {
  struct Case {
    bool summon;
    float stamina;
  };
  // An ordinary fall is worth 15 stamina and a summon's about a third of that: 15 * 0.333 = 4.995.
  for (const Case c : {Case{false, 15}, Case{true, 4.995f}}) {
    BattleFixture f;
    UnitInstance& opponent = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}, {StatName::SP_Max, 100}});
    UnitInstance& bloodMage = f.AddUnit(0, UnitNameType::PlayerAI,
                                        {{StatName::HP_Max, 100}, {StatName::SP_Max, 100}}, ClassType::BloodMage);
    UnitInstance& ally = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}, {StatName::SP_Max, 100}});
    UnitInstance& victim = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 200}});
    victim.IsSummon = c.summon;
    // Bars start full, so each one is lowered to 50 to leave room for a gain. The ally of the
    // victim goes through the same loss to show that its side gets nothing.
    for (UnitInstance* u : {&opponent, &bloodMage, &ally}) u->ChangeSP(-50, DamageType::Stamina, false);
    bloodMage.ChangeHP(nullptr, -50, DamageType::Normal, false, SoundType::None);
    // Drops what is pending from the setup, so the record read after the fall holds only what the
    // fall caused.
    bloodMage.GetBattleCharacterData(false);
    victim.KillUnit();
    EXPECT_NEAR(opponent.SP(), 50 + c.stamina, 1e-4);
    EXPECT_NEAR(bloodMage.SP(), 50 + c.stamina, 1e-4);
    EXPECT_FLOAT_EQ(ally.SP(), 50);
    // 15 % of the victim's 200 is 30, and 50 + 30 = 80. The amount is the same for a summon,
    // although the stamina is reduced.
    EXPECT_FLOAT_EQ(bloodMage.HP(), 80) << "15 % of the fallen unit's maximum";
    BattleCharacterData record = bloodMage.GetBattleCharacterData(false);
    EXPECT_EQ(record.SplashEffect, static_cast<int32_t>(SplashEffectName::Large_Blood));
    ASSERT_TRUE(record.DMG);
    // The fall raised both hit points and stamina, and the record lists two entries.
    EXPECT_EQ(record.DMG->size(), 2u);
  }
}

TEST(UnitInstanceTest, KillsOfThePlayersFightersFeedTheirTrophies) {
  // A trophy counts as unlocked when its number is a key of the player's TrophyUnlocked. Each
  // block below builds its own fixture, so kills and trophies do not carry over.
  auto unlocked = [](BattleFixture& f, TrophyName t) {
    return f.player->TrophyManager->TrophyUnlocked.ContainsKey(static_cast<int32_t>(t));
  };
  {  // a fresh creature felled at one blow
    BattleFixture f;
    PlayerUnitInstance& fighter = f.JoinFighter(ClassType::Warrior);
    UnitInstance& creature = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
    creature.ChangeHP(&fighter, -60, DamageType::Normal, false, SoundType::None);
    EXPECT_EQ(f.player->TrophyManager->GeneralStats().Kills_Creatures, 1);
    EXPECT_TRUE(unlocked(f, TrophyName::Insta_Kill));
  }
  {  // a summon's kill is its summoner's; an earlier hit means no insta-kill
    BattleFixture f;
    PlayerUnitInstance& fighter = f.JoinFighter(ClassType::Warrior);
    UnitInstance& summon = f.AddUnit(0, UnitNameType::Thing, {{StatName::HP_Max, 50}});
    // This link is what sends the credit on: the summon deals the blow, but the kill appears in
    // the statistics of the fighter's player.
    summon.SummonerParent = &fighter;
    UnitInstance& creature = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
    // Takes the creature to 40 of 50 before the killing blow. The later -60 would have felled it
    // from full, so only this earlier hit rules out Insta_Kill.
    creature.ChangeHP(nullptr, -10, DamageType::Normal, false, SoundType::None);
    creature.ChangeHP(&summon, -60, DamageType::Normal, false, SoundType::None);
    EXPECT_EQ(f.player->TrophyManager->GeneralStats().Kills_Creatures, 1);
    EXPECT_FALSE(unlocked(f, TrophyName::Insta_Kill));
  }
  {  // friendly fire, a bounced missile, a fall by a burn, and a kill by a creature
    BattleFixture f;
    PlayerUnitInstance& a = f.JoinFighter(ClassType::Warrior, "Ana");
    PlayerUnitInstance& b = f.JoinFighter(ClassType::Warrior, "Bo");
    PlayerUnitInstance& c = f.JoinFighter(ClassType::Warrior, "Cy");
    UnitInstance& creature = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
    // The bounce must be marked before the hit, since the kill bookkeeping reads it from the
    // attacker's missile. After Bounce the missile flies from b to a.
    a.UnitMissile = std::make_unique<UnitMissile>(UnitMissile::Launch(&a, &b, ActionEventName::Attack));
    a.UnitMissile->Bounce();
    // The damage is far above the hit points so that the fall is certain. Killer and victim belong
    // to the same player, so this one fall unlocks trophies of both sides.
    b.ChangeHP(&a, -10000, DamageType::Normal, false, SoundType::None);
    EXPECT_TRUE(unlocked(f, TrophyName::Friendly_Fire));
    EXPECT_TRUE(unlocked(f, TrophyName::Kill_by_Bounce));
    EXPECT_TRUE(unlocked(f, TrophyName::Die_Bounce));
    EXPECT_EQ(f.player->TrophyManager->GeneralStats().Kills_Varrin, 1);
    // The source of the damage is an effect here and not a unit. Its caster is the creature, so no
    // player gets the kill, while the victim's player still gets Death_Fire.
    UnitEffect burn(EffectName::Burn, &creature, 2);
    c.ChangeHP(&burn, -10000, DamageType::Fire, false, SoundType::None);
    EXPECT_TRUE(unlocked(f, TrophyName::Death_Fire));
    EXPECT_EQ(f.player->TrophyManager->GeneralStats().Kills_Varrin, 1) << "a creature's kill counts for nobody";
    // Has to be checked before the next hit, which unlocks exactly this trophy.
    EXPECT_FALSE(unlocked(f, TrophyName::Kill_Self));
    a.ChangeHP(&a, -10000, DamageType::Normal, false, SoundType::None);
    EXPECT_TRUE(unlocked(f, TrophyName::Kill_Self));
  }
}

TEST(UnitInstanceTest, TheDeathIsRecordedOnceAndIllusionsAndSummonsAreNotRecorded) {
  BattleFixture f;
  UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  unit.RecordDeath();
  unit.RecordDeath();
  // One recorded death costs 2 points; without the guard against a second call this would be -4.
  EXPECT_EQ(unit.BonusPointsCount, -2);
  UnitInstance& summon = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  summon.IsSummon = true;
  summon.RecordDeath();
  EXPECT_EQ(summon.BonusPointsCount, 0);
  UnitInstance& illusion = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  illusion.IsIllusion = true;
  UnitInstance& opponent = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 50}, {StatName::SP_Max, 50}});
  // Empties the bar so that even a small stamina gain from the illusion's fall would show.
  opponent.ChangeSP(-50, DamageType::Stamina, false);
  illusion.KillUnit();
  EXPECT_FLOAT_EQ(opponent.SP(), 0) << "an illusion's fall gives nothing";
  // An illusion still goes through the list of the fallen, even though its fall rewards nobody.
  EXPECT_EQ(f.room->DeadUnits.back().get(), &illusion);
}

TEST(UnitInstanceTest, ASelfDestructingUnitExplodesAsItFalls) {
  BattleFixture f;
  UnitInstance& bomber = f.AddUnit(1, UnitNameType::Goblin_Bomber, {{StatName::HP_Max, 20}});
  // KillUnit picks the way of falling by the action under way, so the action must be set before
  // the call. The same holds for the champion below.
  bomber.CurrentActionEventName = ActionEventName::SelfDestruct;
  bomber.KillUnit();
  EXPECT_EQ(bomber.CurrentActionSubEvent, ActionSubEvent::Self_Explode);
  EXPECT_EQ(f.room->DeadUnits.back().get(), &bomber);
  UnitInstance& champion = f.AddUnit(1, UnitNameType::Dark_Champion, {{StatName::HP_Max, 20}});
  champion.CurrentActionEventName = ActionEventName::Dark_Champion_Transform;
  champion.KillUnit();
  EXPECT_EQ(champion.CurrentActionSubEvent, ActionSubEvent::Dark_Champion_Transform);
  EXPECT_EQ(champion.BonusPointsCount, 0) << "+2 for the show, -2 for the death";
}

TEST(UnitInstanceTest, FallenFightersGetATenthOfTheirHitPointsBackAtTheEnd) {
  struct Case {
    float hp;
    float after;
  };
  // The amount is not a flat share of the maximum: 100 ends at 20, a fifth, while 400 ends at 65
  // and not at 80.
  for (const Case c : {Case{100, 20}, Case{400, 65}}) {
    BattleFixture f;
    UnitInstance& unit = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, c.hp}});
    unit.KillUnit();
    unit.OnGameEnd();
    EXPECT_FLOAT_EQ(unit.HP(), c.after);
    EXPECT_TRUE(unit.IsAlive);
  }
}

TEST(UnitInstanceTest, SummonsOfAFallenSummonerAreKilled) {
  BattleFixture f;
  UnitInstance& summoner = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  UnitInstance& summon = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  UnitInstance& other = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  auto link = std::make_shared<UnitEffect>(EffectName::Summon, &summoner, 3);
  // Summons are found through a Summon effect that sits on the summon and points back to its
  // summoner. The third unit is on the same side but has no such effect, so it must survive.
  link->LinkedUnits.push_back(&summoner);
  summon.UnitEffectManager->TryAddEffect(link);
  EXPECT_TRUE(summoner.TryKillSummons());
  EXPECT_FALSE(summon.IsAlive);
  EXPECT_TRUE(other.IsAlive);
  // The answer tells whether a summon was killed, so a second call with none left says false.
  EXPECT_FALSE(summoner.TryKillSummons());
}

TEST(PlayerUnitInstanceTest, AFighterBecomesAUnitWithItsBarsSpellsAndBattleItems) {
  BattleFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior, "Brann");
  // The fighter's stored ratios decide how full the bars are at the start of a battle: half the
  // hit points and no mana.
  fighter->CharacterData->HP_Ratio = 0.5f;
  fighter->CharacterData->MP_Ratio = 0;
  auto potions = f.Give("336", static_cast<int32_t>(ItemLocation::Inventory), 3, {}, 4);
  auto bombs = f.Give("98", static_cast<int32_t>(ItemLocation::Inventory), 1, {}, 2);
  // This item is never equipped for battle, so it must not turn up among the spells although it
  // lies in the same inventory.
  auto kept = f.Give("337", static_cast<int32_t>(ItemLocation::Inventory), 0, {}, 1);
  potions->SetIsEquipedToBattle(true);
  bombs->SetIsEquipedToBattle(true);

  BattleCharacterDefaultData data;
  data.PositionId = 1;
  PlayerUnitInstance unit(fighter, data, f.room.get());
  EXPECT_EQ(unit.CharacterId, fighter->CharacterId());
  EXPECT_EQ(unit.DisplayName, "Brann");
  EXPECT_EQ(unit.DefaultData.Name, "Brann");
  EXPECT_EQ(unit.DefaultData.Level, fighter->Level());
  EXPECT_EQ(unit.PlayerInstance, f.player.get());
  EXPECT_GT(unit.HPBase, 0);
  EXPECT_FLOAT_EQ(unit.HP(), unit.HPBase * 0.5f);
  EXPECT_FLOAT_EQ(unit.MP(), 0);
  EXPECT_FLOAT_EQ(unit.DisconnectTimer, 3600);

  std::vector<BattleSpell*> items;
  for (const auto& spell : unit.KnownSpells)
    if (spell->IsItem) items.push_back(spell.get());
  ASSERT_EQ(items.size(), 2u);
  // The first item in the list is 98 although 336 was given first, so the list does not follow the
  // order of giving.
  EXPECT_EQ(items[0]->SpellID, "98");
  EXPECT_EQ(items[1]->SpellID, "336");
  BattleSpellData record = items[1]->GetData();
  // The index counts from 0 among the equipped items only, so the second item has 1, not the 3 it
  // was given with.
  EXPECT_FLOAT_EQ(record.H, 1) << "the slot index among battle items";
  EXPECT_FLOAT_EQ(record.M, 4) << "the pieces left";
  EXPECT_GT(unit.KnownSpells.size(), items.size()) << "the base spells come first";

  // Changes the ratio away from the stored 0.5, so the comparison after OnEndGame proves that the
  // battle's result was written back to the fighter's record.
  unit.ChangeHP(nullptr, -unit.HP() / 2, DamageType::Normal, false, SoundType::None);
  unit.OnEndGame();
  EXPECT_FLOAT_EQ(fighter->CharacterData->HP_Ratio, unit.HpRatio);

  // The time allowed for a lost connection depends on the room: 3600 in the fixture's room, 30
  // here. This room is declared before the unit that is given its address, so it outlives that
  // unit.
  BattleInstance normal(GameType::Normal1v1, f.player.get());
  PlayerUnitInstance other(fighter, data, &normal);
  EXPECT_FLOAT_EQ(other.DisconnectTimer, 30);
  // The elapsed times add up: after 29 of 30 the unit may still wait, and the last 1 uses up the
  // rest and gives false.
  EXPECT_TRUE(other.UpdateDisconnectedTimer(29));
  EXPECT_FALSE(other.UpdateDisconnectedTimer(1));
}

}  // namespace
}  // namespace arena::server

namespace arena::server {
namespace {

using testing::BattleFixture;

// An enemy whose fall is shown by an end cut-scene.
class CutsceneEnemy : public UnitInstance {
 public:
  // Serves both as the number sent to the screen and as the flag that a cut-scene is still to
  // come; 0 means none is left.
  int32_t endCutscene = 2105;
  int32_t TakeCutscene(bool start) override {
    if (start) return 0;
    // Hands the number over once and sets it to 0, so HasEndCutscene answers false from then on.
    return std::exchange(endCutscene, 0);
  }
  bool HasEndCutscene() const override { return endCutscene != 0; }
};

TEST(UnitInstanceTest, AnEnemyWithAnEndCutsceneFallsTwiceButIsRecordedAndListedOnce) {
  BattleFixture f;
  UnitInstance& opponent = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}, {StatName::SP_Max, 100}});
  opponent.ChangeSP(-100, DamageType::Stamina, false);
  // Built by hand because AddUnit of the fixture takes no class of its own. Kind and side, stats
  // and room are all set before the unit joins.
  auto boss = std::make_shared<CutsceneEnemy>();
  boss->CharacterId = "boss";
  BattleCharacterDefaultData data;
  data.Type = static_cast<int32_t>(UnitNameType::Boss_Lost_Knight);
  data.TeamId = 1;
  data.JoinedAtBeginning = true;
  boss->SetDefaultData(data);
  boss->InitiateStats(testing::MakeStats({{StatName::HP_Max, 300}}));
  boss->Init(f.room.get());
  f.room->AddUnit(boss);

  boss->KillUnit();
  EXPECT_EQ(boss->CurrentActionEvent.front(), ActionSubEvent::DieingAnimation);
  // Takes the number out of the enemy and puts it into the next record. By the second fall
  // HasEndCutscene is therefore false and the plain Die can follow.
  boss->PlayCutscene(false);
  EXPECT_EQ(boss->GetBattleCharacterData(false).CutsceneID, 2105);
  boss->OnDieingAnimationSent();
  EXPECT_EQ(boss->CurrentActionSubEvent, ActionSubEvent::Die);
  EXPECT_EQ(boss->CurrentActionEvent.front(), ActionSubEvent::Die);
  // The stamina was emptied at the start, so 30 is two rewards of 15, one from KillUnit and one
  // from OnDieingAnimationSent.
  EXPECT_FLOAT_EQ(opponent.SP(), 30) << "the kill stamina comes with both falls";
  EXPECT_EQ(boss->BonusPointsCount, 0) << "the death is recorded once (-2), the fall shown earns 2";
  EXPECT_EQ(f.room->DeadUnits.size(), 1u);
}

TEST(UnitInstanceTest, AUnitChangingSidesStandsBesideItsPartnerOrLeavesWhenThereIsNoRoom) {
  BattleFixture f;
  UnitInstance& partner = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 100}});  // position 1
  UnitInstance& turned = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  ASSERT_TRUE(turned.OnUnitSwitchedTeams(&partner, 1));
  EXPECT_EQ(turned.TeamId(), 0);
  EXPECT_EQ(turned.PositionId(), 4);
  EXPECT_EQ(turned.CurrentActionSubEvent, ActionSubEvent::RunBack);
  EXPECT_TRUE(f.room->BattleController->AuraNeedsToBeChecked);

  // The first creature has left team 1, so these five and one more below fill its six places.
  for (int i = 0; i < 5; ++i) f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  UnitInstance& deserter = f.AddUnit(0, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});  // the sixth place of team 1
  // True is answered even though there is no place for the unit, so the result alone does not say
  // that it now stands on the other side.
  ASSERT_TRUE(deserter.OnUnitSwitchedTeams(nullptr, 1));
  EXPECT_FALSE(deserter.IsAlive);
  EXPECT_EQ(deserter.CurrentActionEvent.front(), ActionSubEvent::RunAwayFromScreen);
  EXPECT_EQ(f.room->DeadUnits.back().get(), &deserter);
  EXPECT_EQ(deserter.BonusPointsCount, 0) << "running away is no death";
}

TEST(UnitInstanceTest, OnlyOtherUnitsSpeakAndOnlyWhenTheyCan) {
  BattleFixture f;
  std::vector<int32_t> asked;
  // The quote source is shared by all units and replaced here for the test. It notes each type
  // asked for, so a unit that must keep silent leaves no trace in the list.
  UnitInstance::UnitQuotes() = [&](int32_t type, UnitNameType kind) {
    asked.push_back(type);
    UnitBattleDialog dialog;
    dialog.BattleQuoteType = type;
    dialog.UnitType = static_cast<int32_t>(kind);
    return std::optional<UnitBattleDialog>(dialog);
  };
  UnitInstance& creature = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 100}});
  UnitInstance& fighter = f.AddUnit(0, UnitNameType::Player, {{StatName::HP_Max, 100}});
  fighter.TryMakeUnitSpeak_Generic(100);
  creature.TryMakeUnitSpeak_AngryOrCharge(100);
  BattleFixture::AddEffect(creature, EffectName::Stun);
  creature.TryMakeUnitSpeak_Generic(100);
  creature.TryMakeUnitSpeak_Taunt(100);
  // Only the creature's call before the stun reaches the source. It asks for type 2 and then type
  // 1, and the later answer is the one the record carries.
  EXPECT_EQ(asked, (std::vector<int32_t>{2, 1}));
  BattleCharacterData record = creature.GetBattleCharacterData(false);
  ASSERT_TRUE(record.Dialog);
  EXPECT_EQ(record.Dialog->BattleQuoteType, 1);
  EXPECT_FALSE(creature.GetBattleCharacterData(false).Dialog) << "a quote is handed over once";
  // Must be reset before the test ends: the function refers to the local list, which is gone
  // afterwards, while the shared source lives on.
  UnitInstance::UnitQuotes() = nullptr;
}

}  // namespace
}  // namespace arena::server

namespace arena::server {
namespace {

using testing::BattleFixture;

TEST(UnitInstanceTest, KnownSpellsComeFromTheListOrElseTheBaseSpells) {
  BattleFixture f;
  ::CatalogItem instaKill;
  instaKill.ItemId = "66";
  instaKill.ItemClass = "Spell";
  instaKill.CustomData = R"({"actionName": 2200, "type": 0, "rarity": 6, "Stats": {"StatValues": {}}})";
  // The entry is put into the catalogue so that its absence from the spell list below is a
  // deliberate exclusion and not a failed lookup.
  f.catalog.UpdateEntry(instaKill, nullptr);
  UnitInstance& unit = f.AddUnit(1, UnitNameType::VarrinAI, {{StatName::HP_Max, 50}});
  auto actions = [&] {
    std::vector<ActionEventName> list;
    for (const auto& spell : unit.KnownSpells) list.push_back(spell->ActionName());
    return list;
  };
  EXPECT_EQ(actions(), (std::vector<ActionEventName>{ActionEventName::Attack, ActionEventName::Defend, ActionEventName::Recover}));

  std::vector<SpellData> own(5);
  own[0].ItemId = "7";    // Magic Missile
  own[1].ItemId = "999";  // not in the catalogue
  own[2].ItemId = "200";  // an item, no spell data
  own[3].ItemId = "66";   // the developers' instant kill
  own[4].ItemId = "1";
  // Two of the five ids remain, in the order of the list: 7 and 1. The base spells are replaced
  // and not added to, so Defend and Recover are gone.
  unit.InitSpells(&own);
  EXPECT_EQ(actions(), (std::vector<ActionEventName>{ActionEventName::MagicMissile, ActionEventName::Attack}));
  std::vector<SpellData> none;
  // An empty list counts as no list: the unit falls back to its three base spells instead of
  // having nothing to do.
  unit.InitSpells(&none);
  EXPECT_EQ(actions().size(), 3u);
}

TEST(UnitInstanceTest, TheWeaponSoundComesFromTheEquipmentOrElseTheKind) {
  struct Case {
    const char* name;
    UnitNameType kind;
    std::string sword, shield;
    SoundType sound;
    bool shieldWorn;
    ItemSubType second;
  };
  // Worn equipment decides first, and the kind counts when there is none. The shield slot may also
  // hold a second weapon, which then sets the secondary type without counting as a shield. Size is
  // the value expected when there is no second weapon.
  const Case cases[] = {
      {"a sword", UnitNameType::VarrinAI, "200", "", SoundType::Sword, false, ItemSubType::Size},
      {"a shield, no weapon", UnitNameType::VarrinAI, "", "302", SoundType::Fist, true, ItemSubType::Size},
      {"a second sword", UnitNameType::VarrinAI, "201", "201", SoundType::Sword, false, ItemSubType::Sword},
      {"an unknown weapon", UnitNameType::VarrinAI, "999", "", SoundType::Weapon, false, ItemSubType::Size},
      {"a thing", UnitNameType::Thing, "", "", SoundType::Dagger, false, ItemSubType::Size},
      {"a skeleton knight", UnitNameType::Skeleton_Knight, "", "", SoundType::Sword, false, ItemSubType::Size},
      {"a goblin berserker", UnitNameType::Goblin_Berserker, "", "", SoundType::Hammer, false, ItemSubType::Size},
      {"a boss", UnitNameType::Boss_Lost_Knight, "", "", SoundType::Strong_Hit, false, ItemSubType::Size},
      {"any other creature", UnitNameType::Goblin_Bomber, "", "", SoundType::Small_Hit, false, ItemSubType::Size},
  };
  BattleFixture f;
  for (const Case& c : cases) {
    UnitInstance unit;
    BattleCharacterDefaultData data;
    data.Type = static_cast<int32_t>(c.kind);
    data.AppearanceData.EquipmentData.SwordId = c.sword;
    data.AppearanceData.EquipmentData.ShieldId = c.shield;
    // This one call works out the sound, the shield flag and the secondary type, so kind and
    // equipment must be filled in before it.
    unit.SetDefaultData(data);
    EXPECT_EQ(unit.WeaponSoundType, c.sound) << c.name;
    EXPECT_EQ(unit.WearingShield, c.shieldWorn) << c.name;
    EXPECT_EQ(unit.Weapon_Secondary_SubItemType, c.second) << c.name;
  }
}

}  // namespace
}  // namespace arena::server

namespace arena::server {
namespace {

TEST(PlayerUnitInstanceTest, ADamagedRatioInTheFightersRecordNeverComesBackAsNaN) {
  testing::BattleFixture f;
  CharacterInstance* fighter = f.AddFighter(ClassType::Warrior);
  // Puts a NaN and an infinity into the stored record, from which the unit takes its starting
  // bars. The NaN counts as an empty bar and the infinity as a full one.
  fighter->CharacterData->HP_Ratio = std::nanf("");
  fighter->CharacterData->MP_Ratio = INFINITY;
  PlayerUnitInstance unit(fighter, BattleCharacterDefaultData{}, f.room.get());
  EXPECT_FLOAT_EQ(unit.HP(), 1);
  // Writes the unit's own ratios back, which replaces the damaged values: the stored mana ratio is
  // now 1, so the next battle starts from finite numbers.
  unit.OnEndGame();
  EXPECT_TRUE(std::isfinite(fighter->CharacterData->HP_Ratio));
  EXPECT_FLOAT_EQ(fighter->CharacterData->MP_Ratio, 1);
  EXPECT_LE(unit.MP(), unit.MPBase);
  EXPECT_TRUE(std::isfinite(fighter->CharacterData->SP_Ratio));
}

}  // namespace
}  // namespace arena::server
