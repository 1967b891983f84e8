/*
 * Checks the unit rules against fixed expectations: the number bands behind the kind tests, wave
 * compositions, boss and summon draws, spawn tables, immunities and display names. Random rules
 * are tested in two ways. Some tests draw many times and look at the set or the counts of what
 * came out; others seed the generator, take the expected draws by hand, seed it again with the
 * same value and compare the call's result. The second way ties a test to the number and order of
 * draws inside the rule, so an added draw breaks it even when the odds stay equal.
 */
#include "arena/rules/UnitInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "arena/rules/TitleDataFixture.h"
#include "foundation/records/CharacterRecords.h"
#include "platform/base/Random.h"

namespace {

using U = UnitNameType;

// Bosses are told by number alone, from 475 up with no upper limit, which is why Public and
// EnumLength count as bosses too.
TEST(UnitInfoKinds, BandTests) {
  EXPECT_TRUE(UnitInfo::IsBoss(U::Public));
  EXPECT_TRUE(UnitInfo::IsBoss(U::EnumLength));
  EXPECT_TRUE(UnitInfo::IsBoss(U::Dark_Champion));
  EXPECT_FALSE(UnitInfo::IsBoss(U::Goblin_Berserker_Golden));
  EXPECT_TRUE(UnitInfo::IsCreature(U::Dummy));
  EXPECT_FALSE(UnitInfo::IsCreature(U::Player));
  EXPECT_FALSE(UnitInfo::IsCreature(U::PlayerAI));
  EXPECT_FALSE(UnitInfo::IsCreature(U::Dark_Champion));
  EXPECT_TRUE(UnitInfo::IsPlayerLike(U::VarrinAI));
  EXPECT_FALSE(UnitInfo::IsPlayerLike(U::Dummy));

  // The two lists overlap at 507, 508 and 509, but neither contains the other: 503 is a giant and
  // no giant creature, 517 the reverse. The loop visits every enum entry, so a kind that moves
  // into or out of a list by renumbering fails here under its own name.
  std::set<int32_t> giants{503, 505, 506, 507, 508, 509, 513, 514, 515, 516};
  std::set<int32_t> giantCreatures{507, 508, 509, 517, 518, 519};
  for (const auto& entry : EnumEntries(UnitNameType{})) {
    const auto n = static_cast<int32_t>(entry.value);
    EXPECT_EQ(UnitInfo::IsGiant(entry.value), giants.count(n) == 1) << entry.name;
    EXPECT_EQ(UnitInfo::IsGiantCreature(entry.value), giantCreatures.count(n) == 1) << entry.name;
    const bool transformable = (n >= 475 && n <= 478) || n == 515;
    EXPECT_EQ(UnitInfo::IsTransformable(entry.value), transformable) << entry.name;
    // Loot is the exact opposite of transforming: a kind numbered 476 can transform and drops
    // nothing, while one numbered 479 cannot transform and does drop.
    EXPECT_EQ(UnitInfo::CanDropLoot(entry.value), !transformable) << entry.name;
  }
  EXPECT_FALSE(UnitInfo::CanDropLoot(U::Boss_Collector_0));
  EXPECT_TRUE(UnitInfo::CanDropLoot(U::Boss_Collector_1));
}

TEST(UnitInfoWaves, CompositionRepeatsEveryElevenWavesFromFive) {
  auto isWeak = [](U k) { return k == U::Blob || k == U::Rat; };
  std::set<U> medium{U::Bat, U::Goblin_Archer, U::Goblin_Fighter, U::Goblin_Berserker, U::Goblin_Mage,
                     U::Skeleton_Knight, U::Rock_Blob_Small};
  std::set<U> bossCreatures{U::Boss_Skeleton_King, U::Boss_Rat_Giant, U::Boss_Blob_Giant,
                            U::Boss_Blob_King,     U::Boss_Golden_Skeleton, U::Boss_Rat_Giant_2,
                            U::Boss_Crixus,        U::Boss_Orcus,       U::Boss_Ricus};
  // W weak, M medium, V fighter opponent, B boss creature.
  auto shape = [&](const std::vector<U>& wave) {
    // Reduces a wave to one letter per unit, in wave order. The random pick inside a group
    // disappears, so the expected shape holds for whatever the generator yields, while a kind
    // outside the groups shows up as '?' and fails the comparison.
    std::string s;
    for (U k : wave)
      s += isWeak(k) ? 'W' : medium.count(k) ? 'M' : k == U::VarrinAI ? 'V' : bossCreatures.count(k) ? 'B' : '?';
    return s;
  };
  // Waves 0 to 4 stand on their own and the cycle starts at 5. Wave 13 and wave 35 both leave 2
  // modulo 11 and give "V", yet wave 2 itself is "WM"; wave 43 leaves 10 and repeats wave 10.
  const std::map<int32_t, std::string> expected{
      {0, "W"},   {1, "WW"},  {2, "WM"},  {3, "WM"},   {4, "WWMV"}, {5, "VV"},  {6, "VVV"},
      {7, "WVM"}, {8, "VV"},  {9, "WM"},  {10, "WM"},  {11, "B"},   {12, "WM"}, {13, "V"},
      {14, "WM"}, {15, "V"},  {16, "VV"}, {17, "VVV"}, {18, "WVM"}, {19, "VV"}, {22, "B"},
      {33, "B"},  {35, "V"},  {43, "WM"}};
  platform::Random::Seed(9);
  for (const auto& [wave, composition] : expected)
    EXPECT_EQ(shape(UnitInfo::GetEnemyWave(wave)), composition) << "wave " << wave;
}

TEST(UnitInfoWaves, PicksAreFreshAndInListOrder) {
  // Wave 4 is two weak units, a medium one and a fighter opponent, so the replay takes two draws
  // of six and one of eight in that order. Reordering the picks inside the rule, or reusing one
  // weak pick for both places, changes the result for this seed.
  platform::Random::Seed(31);
  const int32_t firstWeak = platform::Random::Range(0, 6);
  const int32_t secondWeak = platform::Random::Range(0, 6);
  const int32_t medium = platform::Random::Range(0, 8);
  platform::Random::Seed(31);
  std::vector<U> wave = UnitInfo::GetEnemyWave(4);
  // Repeated entries act as weights: Blob and Rat come up equally often at three of six each, and
  // Goblin_Fighter fills two of eight medium places, a 25 percent chance. The order matters too,
  // since the drawn number is an index.
  const U weakList[] = {U::Blob, U::Blob, U::Blob, U::Rat, U::Rat, U::Rat};
  const U mediumList[] = {U::Bat,         U::Goblin_Archer,     U::Goblin_Fighter, U::Goblin_Fighter,
                          U::Goblin_Berserker, U::Goblin_Mage, U::Skeleton_Knight, U::Rock_Blob_Small};
  EXPECT_EQ(wave, (std::vector<U>{weakList[firstWeak], weakList[secondWeak], mediumList[medium], U::VarrinAI}));
}

// Numbers 1 to 9 each name one boss, and 0 asks for a random one. Numbers outside that range, such
// as 10 or -3, end at Boss_Saturnus instead of failing.
TEST(UnitInfoPickers, BossNumbersAndBossCreatures) {
  const std::map<int32_t, U> fixed{{1, U::Boss_Lost_Knight}, {2, U::Boss_Criximus}, {3, U::Boss_Kacacus},
                                   {4, U::Boss_Stonues},     {5, U::Boss_Lich},     {6, U::Boss_Dark_Angel},
                                   {7, U::Boss_Amadeus},     {8, U::Boss_Ultimate_Saturnus},
                                   {9, U::Boss_Collector_1}, {10, U::Boss_Saturnus}, {-3, U::Boss_Saturnus}};
  for (const auto& [number, boss] : fixed) EXPECT_EQ(UnitInfo::GetBoss(number), boss) << number;

  std::set<U> seen;
  platform::Random::Seed(5);
  for (int i = 0; i < 300; ++i) seen.insert(UnitInfo::GetBoss(0));
  // The random pick reaches nine different bosses, and Boss_Lost_Knight, the boss of number 1, is
  // not among them.
  EXPECT_EQ(seen.size(), 9u);
  EXPECT_FALSE(seen.count(U::Boss_Lost_Knight));

  EXPECT_EQ(UnitInfo::GetVarrins(3), (std::vector<U>(3, U::VarrinAI)));
  platform::Random::Seed(5);
  std::vector<U> mages = UnitInfo::GetMages(40);
  EXPECT_EQ(mages.size(), 40u);
  // Four entries of nine make about 18 mages of this kind in 40 picks, so the limit of 8 leaves
  // wide room for chance.
  EXPECT_GT(std::count(mages.begin(), mages.end(), U::Goblin_Mage), 8);  // four entries of nine
}

TEST(UnitInfoSpawns, TablesPerMap) {
  struct Case {
    int32_t map;
    size_t size;
    int32_t total;
  };
  // Each case gives the map number, the number of rows and the sum of their weights. The sum is
  // also the range of the weighted draw, so a changed weight shifts the odds of every other row on
  // that map.
  for (Case c : {Case{0, 5, 115}, Case{1, 8, 205}, Case{2, 8, 180}, Case{3, 9, 255}, Case{4, 11, 285},
                 Case{5, 11, 310}, Case{6, 11, 300}, Case{7, 12, 275}, Case{106, 12, 275}}) {
    std::vector<UnitDrop> table = UnitInfo::GetArenaSpawnTable(c.map);
    EXPECT_EQ(table.size(), c.size) << c.map;
    int32_t total = 0;
    for (const UnitDrop& d : table) {
      total += d.Probability;
      EXPECT_EQ(d.Value, 0);
    }
    EXPECT_EQ(total, c.total) << c.map;
  }
  std::vector<UnitDrop> jungle = UnitInfo::GetArenaSpawnTable(1);
  // Rows are checked by index because the draw walks the table in order; moving a row changes
  // which unit a given seed produces, even with the same weights.
  EXPECT_EQ(jungle[5].UnitNameType, U::Goblin_Archer);
  EXPECT_EQ(jungle[7].UnitNameType, U::Bat);  // listed twice, both weights count

  platform::Random::Seed(11);
  std::set<U> capital, darkCapital;
  for (int i = 0; i < 500; ++i) {
    capital.insert(UnitInfo::GetArenaUnitType(0));
    darkCapital.insert(UnitInfo::GetArenaUnitType(100));
  }
  // Equality asks for all five kinds and no other. The rarest, Goblin_Bomber with weight 5 of 115,
  // is expected about 22 times in 500 picks, so missing it by chance is very unlikely.
  EXPECT_EQ(capital, (std::set<U>{U::Rat, U::Bat, U::Blob, U::Blob_Medium, U::Goblin_Bomber}));
  EXPECT_TRUE(darkCapital.count(U::Goblin_Archer_Golden));
  EXPECT_TRUE(darkCapital.count(U::Thing_3));
  EXPECT_FALSE(darkCapital.count(U::Goblin_Archer));
}

TEST(UnitInfoSpawns, OneWeightedDrawOverTheWholeTable) {
  // Capital_City: Rat 40, Bat 20, Blob 40, Blob_Medium 10, Goblin_Bomber 5 (total 115).
  for (uint64_t seed = 1; seed < 100; ++seed) {
    // Works out the pick from the running sums 40, 60, 100, 110 and 115: a draw of 99 is still
    // Blob, 100 is the first Blob_Medium and 110 the first Goblin_Bomber.
    platform::Random::Seed(seed);
    const int32_t r = platform::Random::Range(0, 115);
    const int32_t after = platform::Random::Range(0, 1000);
    const U expected = r < 40 ? U::Rat : r < 60 ? U::Bat : r < 100 ? U::Blob : r < 110 ? U::Blob_Medium : U::Goblin_Bomber;
    platform::Random::Seed(seed);
    EXPECT_EQ(UnitInfo::GetArenaUnitType(0), expected) << seed;
    // The next number matches only if the pick used up exactly one draw, so this catches a rule
    // that draws again, for example once for each row.
    EXPECT_EQ(platform::Random::Range(0, 1000), after);
  }
}

// Green comes up in 1 of 20 summons. The other 19 split one to two between WaterEli and FireEli,
// so 2000 summons give about 100 green, 633 WaterEli and 1267 FireEli.
TEST(UnitInfoSpawns, SummonDrawsTwentyThenThree) {
  std::map<U, int> counts;
  platform::Random::Seed(3);
  for (int i = 0; i < 2000; ++i) counts[UnitInfo::GetSummonedUnitType()]++;
  // The size is read before the lookups below, because operator[] adds a missing kind to the map
  // with a count of zero.
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_GT(counts[U::FireEli], counts[U::WaterEli]);
  EXPECT_GT(counts[U::WaterEli], counts[U::FireEli_Green]);

  // A first draw of 1 is the green one and ends the draws.
  for (uint64_t seed = 1; seed < 200; ++seed) {
    platform::Random::Seed(seed);
    const int32_t first = platform::Random::Range(0, 20);
    // Drawn for each seed, though a green result does not use it. Seeding again before the call
    // keeps the spare draw from affecting what is compared.
    const int32_t second = platform::Random::Range(0, 3);
    platform::Random::Seed(seed);
    const U kind = UnitInfo::GetSummonedUnitType();
    if (first == 1) {
      EXPECT_EQ(kind, U::FireEli_Green);
    }
    else EXPECT_EQ(kind, second == 0 ? U::WaterEli : U::FireEli);
  }
}

TEST(UnitInfoImmunities, ActionsAndEffects) {
  // Immunity to an action needs three things together: the collision step, one of the two slamming
  // actions and a giant as target. The last two lines each take one of them away.
  EXPECT_TRUE(UnitInfo::IsImmuneToAction(U::Boss_Saturnus, ActionSubEvent::CollideWithTarget, ActionEventName::BodySlam));
  EXPECT_TRUE(UnitInfo::IsImmuneToAction(U::Boss_Rat_Giant, ActionSubEvent::CollideWithTarget, ActionEventName::DrkAng_Drop));
  EXPECT_FALSE(UnitInfo::IsImmuneToAction(U::Boss_Orcus, ActionSubEvent::CollideWithTarget, ActionEventName::BodySlam));
  EXPECT_FALSE(UnitInfo::IsImmuneToAction(U::Boss_Saturnus, ActionSubEvent::CollideWithTarget, ActionEventName::Attack));

  struct Case {
    U target;
    EffectName effect;
    bool immune;
  };
  // The cases pair near neighbours to show where each rule ends: creatures can be mind controlled
  // but fighters and bosses cannot, a fighter can be confused though a boss cannot, WaterEli
  // resists Wildburn but not Freeze, and being a boss does not by itself stop Bleed, as Boss_Orcus
  // shows.
  for (Case c : {Case{U::Player, EffectName::MindControl, true}, Case{U::PlayerAI, EffectName::MindControl, true},
                 Case{U::Dummy, EffectName::MindControl, false}, Case{U::Rat, EffectName::MindControl, false},
                 Case{U::Dark_Champion, EffectName::MindControl, true},
                 Case{U::Player, EffectName::Confusion, false}, Case{U::Boss_Orcus, EffectName::Confusion, true},
                 Case{U::FireEli, EffectName::Freeze, true}, Case{U::WaterEli, EffectName::Freeze, false},
                 Case{U::Boss_Stonues, EffectName::Freeze, true}, Case{U::Boss_Orcus, EffectName::Bleed, false},
                 Case{U::Skeleton_Mage_Golden, EffectName::Bleed, true}, Case{U::Boss_Collector_0, EffectName::Bleed, true},
                 Case{U::Rock_Blob_Golden, EffectName::Bleed, true}, Case{U::Rock_Blob_Golden, EffectName::Burn, false},
                 Case{U::WaterEli, EffectName::Wildburn, true}, Case{U::FireEli_Green, EffectName::Burn, true},
                 Case{U::FireEli, EffectName::Poison, false}}) {
    EXPECT_EQ(UnitInfo::IsImmuneToEffect(c.target, c.effect), c.immune)
        << EnumName(c.target) << " / " << EnumName(c.effect);
  }
}

// GoogleTest builds a new object of this class for each TEST_F, so a language set on the fixture
// in one test is not carried into the next through this member.
class UnitNameTest : public ::testing::Test {
 protected:
  void SetUp() override { fixture.Install(); }
  TitleDataFixture fixture;
};

// A boss with its own name text ignores the name passed in. Passing IsBoss is not enough for that:
// Dark_Champion, used further down, shows the given name.
TEST_F(UnitNameTest, BossesUseTheirNameKeys) {
  EXPECT_EQ(UnitInfo::GeUnitName(U::Boss_Lich, std::string("Ignored"), nullptr), "The Lich");
  EXPECT_EQ(UnitInfo::GeUnitName(U::Boss_Saturnus, std::nullopt, nullptr), "Saturnus");
}

TEST_F(UnitNameTest, CreaturesUseTheLanguageThenEnglishThenTheGivenName) {
  EXPECT_EQ(UnitInfo::GeUnitName(U::Blob, std::string("given"), nullptr), "Blob");
  // Changing the language after Install is enough; the next lookup already uses it.
  fixture.language = "POR";
  EXPECT_EQ(UnitInfo::GeUnitName(U::Blob, std::string("given"), nullptr), "Bolha");
  EXPECT_EQ(UnitInfo::GeUnitName(U::Rat, std::string("given"), nullptr), "Rat");  // no Portuguese name
  EXPECT_EQ(UnitInfo::GeUnitName(U::Bat, std::string("given"), nullptr), "given");  // no unit data
  EXPECT_EQ(UnitInfo::GeUnitName(U::Bat, std::nullopt, nullptr), "Bat");           // member name
  EXPECT_EQ(UnitInfo::GeUnitName(U::Dark_Champion, std::string(""), nullptr), "Dark_Champion");
}

// With a look at hand, a six-digit code turns into a first name and an epithet, while text that is
// no such code, like "Gregor", is shown as it is. The expected names belong to a look whose Sex is
// 0.
TEST_F(UnitNameTest, FightersUseTheirNameCode) {
  CharacterAppearanceData look;
  look.CreationData.Sex = 0;
  EXPECT_EQ(UnitInfo::GeUnitName(U::Player, std::string("012034"), &look), "Corvin the Bold");
  EXPECT_EQ(UnitInfo::GeUnitName(U::PlayerAI, std::string("Gregor"), &look), "Gregor");
  EXPECT_EQ(UnitInfo::GeUnitName(U::VarrinAI, std::nullopt, &look), "VarrinAI");  // an empty name
  EXPECT_EQ(UnitInfo::GeUnitName(U::VarrinAI, std::string("001000"), &look), "Bran the Swift");
  // A missing look leaves the name as it stood.
  EXPECT_EQ(UnitInfo::GeUnitName(U::Player, std::string("012034"), nullptr), "012034");
  EXPECT_EQ(UnitInfo::GeUnitName(U::Player, std::nullopt, nullptr), "Player");
}

// The limit sits between 31 and 32 characters. A name of 32 keeps 29 and gains three dots, so it
// comes out at 32 again, and no name shown is longer than that.
TEST_F(UnitNameTest, LongNamesAreCut) {
  const std::string forty(40, 'x');
  const std::string thirtyOne(31, 'y');
  const std::string thirtyTwo(32, 'z');
  EXPECT_EQ(UnitInfo::GeUnitName(U::Dark_Champion, forty, nullptr), std::string(29, 'x') + "...");
  EXPECT_EQ(UnitInfo::GeUnitName(U::Dark_Champion, thirtyOne, nullptr), thirtyOne);
  EXPECT_EQ(UnitInfo::GeUnitName(U::Dark_Champion, thirtyTwo, nullptr), std::string(29, 'z') + "...");
  // Counted in characters, never cut inside one.
  std::string cyrillic;
  // Each of these letters takes two bytes in UTF-8, so a cut after 29 bytes would land in the
  // middle of the fifteenth one. The expected text keeps 29 whole letters, which is 58 bytes.
  for (int i = 0; i < 40; ++i) cyrillic += "Ж";
  std::string cut;
  for (int i = 0; i < 29; ++i) cut += "Ж";
  EXPECT_EQ(UnitInfo::GeUnitName(U::Dark_Champion, cyrillic, nullptr), cut + "...");
  EXPECT_EQ(UnitInfo::GeUnitName(U::Thing, std::nullopt, nullptr), std::string(29, 'T') + "...");  // from unit data
}

}  // namespace
