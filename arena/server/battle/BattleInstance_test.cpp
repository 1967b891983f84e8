#include "arena/server/battle/BattleInstance.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "arena/server/battle/BattleFixture.h"
#include "platform/base/Log.h"

namespace arena::server {
namespace {

using testing::BattleFixture;

TEST(BattleInstanceTest, UnitsAreFoundByIdOnlyWhileTheyStandOnTheField) {
  {
    BattleFixture f;
    UnitInstance& unit = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
    EXPECT_EQ(BattleInstance::Instance(), f.room.get());
    EXPECT_EQ(BattleInstance::FindUnit(unit.CharacterId), &unit);
    EXPECT_EQ(BattleInstance::FindUnit(""), nullptr);
    unit.KillUnit();
    EXPECT_EQ(BattleInstance::FindUnit(unit.CharacterId), nullptr);
    platform::LogCapture log;
    f.room->AddToDeadUnits(&unit);
    EXPECT_EQ(f.room->DeadUnits.size(), 1u) << "a unit already fallen is not listed twice";
  }
  EXPECT_EQ(BattleInstance::Instance(), nullptr);
  EXPECT_EQ(BattleInstance::FindUnit("unit-1"), nullptr);
}

// The kept list of the units on screen follows every join and leave, in the map's order (a unit
// joining after a fall takes the fallen one's place).
TEST(BattleInstanceTest, TheKeptListOfUnitsOnScreenFollowsJoinsAndLeaves) {
  BattleFixture f;
  auto onScreen = [&] {
    const std::span<UnitInstance* const> units = f.room->OnScreen();
    return std::vector<UnitInstance*>(units.begin(), units.end());
  };
  UnitInstance& a = f.AddUnit(0, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  UnitInstance& b = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  UnitInstance& c = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  EXPECT_EQ(onScreen(), (std::vector<UnitInstance*>{&a, &b, &c}));
  b.KillUnit();
  EXPECT_EQ(onScreen(), (std::vector<UnitInstance*>{&a, &c}));
  UnitInstance& d = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  EXPECT_EQ(onScreen(), (std::vector<UnitInstance*>{&a, &d, &c}));
  EXPECT_EQ(onScreen(), f.room->Units());
  bool all = false;
  std::vector<UnitInstance*> enemies;
  f.room->CollectPossibleTargets(&a, SpellTarget::Enemies_All, false, all, enemies);
  EXPECT_EQ(enemies, (std::vector<UnitInstance*>{&d, &c}));
  f.room->UnitsOnScreen.Clear();
  EXPECT_TRUE(f.room->OnScreen().empty());
}

// A drop with no screen watching skips the units on screen while none has been marked since the
// last drop; a unit marked after a drop that skipped, or joining marked, is still let go, and a
// unit not marked keeps what it holds.
TEST(BattleInstanceTest, ADropLetsGoOfEveryUnitMarkedSinceTheLastOne) {
  BattleFixture f;
  UnitInstance& a = f.AddUnit(0, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  UnitInstance& b = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  f.room->DropBattleInstanceData();
  EXPECT_FALSE(a.IsDirty());
  EXPECT_FALSE(b.IsDirty());
  f.room->DropBattleInstanceData();
  b.AddBattleDamage(DamageType::Normal, -5, SoundType::None);
  f.room->DropBattleInstanceData();
  EXPECT_EQ(b.BattleDamages.size(), 1u) << "an entry added without a mark stays";
  a.ChangeHP(nullptr, -3, DamageType::Normal, true, SoundType::None);
  ASSERT_TRUE(a.IsDirty());
  f.room->DropBattleInstanceData();
  EXPECT_FALSE(a.IsDirty());
  EXPECT_TRUE(a.BattleDamages.empty());
  EXPECT_EQ(b.BattleDamages.size(), 1u);
  f.room->DropBattleInstanceData();
  UnitInstance& c = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  c.AddBattleDamage(DamageType::Normal, -1, SoundType::None);
  ASSERT_TRUE(c.IsDirty());
  f.room->DropBattleInstanceData();
  EXPECT_FALSE(c.IsDirty());
  EXPECT_TRUE(c.BattleDamages.empty());
  b.SetNextSplashEffect(SplashEffectName::Large_Blood);
  f.room->DropBattleInstanceData();
  EXPECT_TRUE(b.BattleDamages.empty()) << "a mark lets go of what the unit held before it";
  EXPECT_EQ(b.NextSplashEffect(), SplashEffectName::Nothing);
}

// The fallen are let go of only when one just died or is dying: once found settled, a unit that
// dies or begins its dying animation afterwards is still let go at the next drop.
TEST(BattleInstanceTest, ADropLetsGoOfAFallenUnitThatDiedOrBeganDyingSinceTheLastOne) {
  BattleFixture f;
  f.AddUnit(0, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  UnitInstance& b = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  UnitInstance& c = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  b.KillUnit();
  ASSERT_TRUE(b.JustDied);
  f.room->DropBattleInstanceData();
  EXPECT_FALSE(b.JustDied);
  f.room->DropBattleInstanceData();
  b.AddBattleDamage(DamageType::Normal, -2, SoundType::None);
  f.room->DropBattleInstanceData();
  EXPECT_EQ(b.BattleDamages.size(), 1u) << "a settled fallen unit is left as it is";
  b.SetCurrentSubEvent(ActionSubEvent::DieingAnimation);
  f.room->DropBattleInstanceData();
  EXPECT_TRUE(b.BattleDamages.empty());
  b.SetCurrentSubEvent(ActionSubEvent::Die);
  f.room->DropBattleInstanceData();
  c.AddBattleDamage(DamageType::Normal, -1, SoundType::None);
  c.KillUnit();
  f.room->DropBattleInstanceData();
  EXPECT_FALSE(c.JustDied);
  EXPECT_TRUE(c.BattleDamages.empty());
}

TEST(BattleInstanceTest, AFallenFightersHungerAndWearAreAppliedOnce) {
  BattleFixture f(GameType::Normal1v1);
  PlayerUnitInstance& fighter = f.JoinFighter(ClassType::Warrior);
  CharacterInstance* character = fighter.CharacterInstance;
  const float before = character->Hunger();
  fighter.ChangeHP(nullptr, -100000, DamageType::Normal, false, SoundType::None);
  const float after = character->Hunger();
  EXPECT_LT(after, before);
  EXPECT_TRUE(fighter.WeaponsAndArmorsDegraded);
  fighter.DegradeOnQuit();
  fighter.OnGameEnd();
  EXPECT_FLOAT_EQ(character->Hunger(), after);
  EXPECT_TRUE(fighter.IsAlive);
}

}  // namespace
}  // namespace arena::server
