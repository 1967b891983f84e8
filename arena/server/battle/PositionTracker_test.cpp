/*
 * Checks placement, summoning places, turn order and missile bounces on small hand-made fields.
 * The placement tests use bare units held by Field, which need no room, while the turn order test
 * takes units from BattleFixture because it sorts the list of a real room. That test seeds the
 * random source before each round, so its rolls are repeatable.
 */
#include "arena/server/battle/PositionTracker.h"

#include <gtest/gtest.h>

#include <set>

#include "arena/server/battle/BattleFixture.h"
#include "arena/server/battle/UnitMissile.h"

namespace arena::server {
namespace {

using testing::BattleFixture;

// Places a bare unit of a team at a position.
struct Field {
  // Owns the units; the list beside it holds plain pointers to them, in the form the tracker
  // takes. Both live as long as the Field.
  std::vector<std::unique_ptr<UnitInstance>> owned;
  std::vector<UnitInstance*> units;
  void Place(int32_t team, int32_t position) {
    auto unit = std::make_unique<UnitInstance>();
    unit->DefaultData.TeamId = team;
    unit->DefaultData.PositionId = position;
    // The pointer is taken before the move below empties unit.
    units.push_back(unit.get());
    owned.push_back(std::move(unit));
  }
};

TEST(PositionTrackerTest, FreePlacesAreTakenInEitherOrderAndASeventhUnitFindsNone) {
  for (bool firstOrder : {true, false}) {
    Field field;
    field.Place(1, 1);  // the other team's places do not count
    std::vector<int32_t> taken;
    // Each answer is occupied at once, so the next call has to move on; after six rounds taken
    // holds the whole order.
    for (int i = 0; i < 6; ++i) {
      const int32_t position = PositionTracker::FindNextEmptyPositionID(0, &field.units, firstOrder);
      taken.push_back(position);
      field.Place(0, position);
    }
    EXPECT_EQ(taken, firstOrder ? (std::vector<int32_t>{1, 2, 0, 4, 5, 3}) : (std::vector<int32_t>{0, 2, 1, 3, 5, 4}));
    EXPECT_EQ(PositionTracker::FindNextEmptyPositionID(0, &field.units, firstOrder), -1);
  }
  // Team 2 is refused even on an empty field, while team 0 with no list gets the first place of
  // the first order. The null unit goes to the other overload.
  EXPECT_EQ(PositionTracker::FindNextEmptyPositionID(2, nullptr, true), -1);
  EXPECT_EQ(PositionTracker::FindNextEmptyPositionID(0, nullptr, true), 1);
  EXPECT_EQ(PositionTracker::FindNextEmptyPositionID(nullptr, nullptr), -1);
}

TEST(PositionTrackerTest, ASummonStandsBehindAFrontRowSummonerWhenThatPlaceIsFree) {
  // One summon: the summoner's place, the places its team already holds and the answer wanted. The
  // printed summoner names the failing row.
  struct Case {
    int32_t summoner;
    std::vector<int32_t> taken;
    int32_t expected;
  };
  const Case cases[] = {
      {1, {1}, 4},        // behind the summoner
      {1, {1, 4}, 2},     // behind is taken: first order
      {0, {0}, 3},
      {4, {4}, 1},        // back row: first order
      {6, {}, -1},        // no such place
  };
  // Every row gets a new field, so no place carries over.
  for (const Case& c : cases) {
    Field field;
    for (int32_t p : c.taken) field.Place(0, p);
    EXPECT_EQ(PositionTracker::FindEmptySummonPosition(0, c.summoner, &field.units), c.expected) << c.summoner;
  }
  EXPECT_EQ(PositionTracker::FindEmptySummonPosition(2, 1, nullptr), -1);
  Field field;
  field.Place(0, 2);
  // Place 2 is taken and the first order starts at 1. Place 5 is free and is kept, although the
  // search would have offered 1.
  EXPECT_EQ(PositionTracker::CheckAvailablePositionId(0, 2, &field.units), 1);
  EXPECT_EQ(PositionTracker::CheckAvailablePositionId(0, 5, &field.units), 5);
}

// The units are added in mixed order, with Demonus ahead of Saturnus, so the expected result
// cannot come from list order alone.
TEST(UnitOrderCreatorTest, FusionsActFirstThenFightersByAgilityRollThenTheRestInGivenOrder) {
  BattleFixture f;
  UnitInstance& creatureA = f.AddUnit(1, UnitNameType::Thing, {{StatName::HP_Max, 50}});
  UnitInstance& fighterA = f.AddUnit(0, UnitNameType::Player, {{StatName::HP_Max, 50}, {StatName::Agility, 40}});
  UnitInstance& demonus = f.AddUnit(1, UnitNameType::Demonus_Fusion, {{StatName::HP_Max, 50}});
  UnitInstance& creatureB = f.AddUnit(1, UnitNameType::Goblin_Fighter, {{StatName::HP_Max, 50}});
  UnitInstance& saturnus = f.AddUnit(1, UnitNameType::Saturnus_Fusion, {{StatName::HP_Max, 50}});
  UnitInstance& fighterB = f.AddUnit(0, UnitNameType::PlayerAI, {{StatName::HP_Max, 50}, {StatName::Agility, 40}});
  UnitInstance& creatureC = f.AddUnit(1, UnitNameType::Dummy, {{StatName::HP_Max, 50}});

  std::set<std::vector<UnitInstance*>> fighterOrders;
  // Both fighters have agility 40, so either may roll higher. Forty fixed seeds give both outcomes
  // room to turn up, and the set keeps each distinct order once.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random::Seed(seed);
    std::vector<UnitInstance*> units = f.room->Units();
    std::list<UnitInstance*> order = UnitOrderCreator::GetOrderedList(&units);
    std::vector<UnitInstance*> list(order.begin(), order.end());
    // An assertion that stops the test, since the lines below index up to the last of seven
    // entries.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0], &saturnus);
    EXPECT_EQ(list[1], &demonus);
    // The three creatures share key 0, so this holds through the stable sort: they stay as they
    // were added.
    EXPECT_EQ(std::vector<UnitInstance*>(list.begin() + 4, list.end()),
              (std::vector<UnitInstance*>{&creatureA, &creatureB, &creatureC}));
    for (UnitInstance* fighter : {list[2], list[3]}) {
      // 10000 plus a roll from 0 to 40.
      EXPECT_GE(fighter->OrderId, 10000);
      EXPECT_LE(fighter->OrderId, 10040);
    }
    fighterOrders.insert({list[2], list[3]});
  }
  EXPECT_EQ(fighterOrders.size(), 2u) << "the agility roll decides the fighters' order anew";
  EXPECT_TRUE(fighterOrders.count({&fighterA, &fighterB}) && fighterOrders.count({&fighterB, &fighterA}));
  EXPECT_TRUE(UnitOrderCreator::GetOrderedList(nullptr).empty());
}

// A bounce swaps the two ends of the flight but leaves OriginalCaster alone, so the unit that
// launched the missile stays known.
TEST(UnitMissileTest, ABounceTurnsTheMissileBackAndIsRemembered) {
  UnitInstance caster, target;
  UnitMissile missile = UnitMissile::Launch(&caster, &target, ActionEventName::Attack);
  missile.Bounce();
  EXPECT_EQ(missile.Unit, &target);
  EXPECT_EQ(missile.TargetUnit, &caster);
  EXPECT_EQ(missile.OriginalCaster, &caster);
  EXPECT_TRUE(missile.HasBounced);
}

}  // namespace
}  // namespace arena::server
