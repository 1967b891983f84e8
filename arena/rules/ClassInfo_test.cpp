/*
 * Pins the class tables, the numeric category ranges, the in-place ability filter and the random
 * class draw. The table tests compare against literal lists, so a change to a rule has to be made
 * here as well. The random tests reseed the shared generator before each run they compare, which
 * makes two runs start from the same draw; they depend on both the order and the number of draws.
 */
#include "arena/rules/ClassInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/Random.h"

namespace {

using A = ActionEventName;
using C = ClassType;

TEST(ClassInfoTree, FirstAndSecondTiers) {
  EXPECT_EQ(ClassInfo::Get_First_Tier(), (std::vector<C>{C::Warrior, C::Barbarian, C::Rogue, C::Hunter, C::Mage, C::Shaman}));
  struct Case {
    C first;
    std::vector<C> second;
  };
  // Lists are compared in order, so swapping the two classes of a pair fails here even though the
  // tree would stay the same.
  for (const Case& c : {Case{C::Warrior, {C::Knight, C::Paladin}}, Case{C::Barbarian, {C::Berserker, C::WarLord}},
                        Case{C::Mage, {C::Wizard, C::BloodMage}}, Case{C::Shaman, {C::Warlock, C::Priest}},
                        Case{C::Rogue, {C::Ninja, C::Assassin}}, Case{C::Hunter, {C::Ranger, C::BeastMaster}}}) {
    EXPECT_EQ(ClassInfo::Get_Second_Tier(c.first), c.second) << EnumName(c.first);
    EXPECT_TRUE(ClassInfo::IsFirstTier(c.first));
    for (C second : c.second) {
      EXPECT_TRUE(ClassInfo::Get_Second_Tier(second).empty());
      EXPECT_FALSE(ClassInfo::IsFirstTier(second));
      // Categories come from number ranges and pairs from a switch; this check ties the two
      // together, so a renumbered second-tier class that leaves its parent's range is caught.
      EXPECT_EQ(ClassInfo::GetClassCategory(second), ClassInfo::GetClassCategory(c.first));
      EXPECT_EQ(ClassInfo::ClassOrderId(second), 2147483647);
    }
  }
  for (C c : {C::Unassigned, C::Summmoner, C::EnumLength}) EXPECT_FALSE(ClassInfo::IsFirstTier(c));
  std::vector<C> byOrder = ClassInfo::Get_First_Tier();
  // The six order numbers are distinct, so the unstable std::sort still has just one possible
  // outcome.
  std::sort(byOrder.begin(), byOrder.end(),
            [](C a, C b) { return ClassInfo::ClassOrderId(a) < ClassInfo::ClassOrderId(b); });
  EXPECT_EQ(byOrder, (std::vector<C>{C::Warrior, C::Rogue, C::Mage, C::Barbarian, C::Hunter, C::Shaman}));
}

TEST(ClassInfoTree, CategoriesAndClassStats) {
  struct Case {
    int32_t number;
    ClassCategory category;
    StatName stat;
  };
  // Takes both ends of each number range, 1 and 6, 7 and 13, 14 and 19, plus values outside them.
  // Those outside have the Null category yet still report Strength, the default of GetClassStat.
  for (Case c : {Case{0, ClassCategory::Null, StatName::Strength}, Case{1, ClassCategory::Strength_Based, StatName::Strength},
                 Case{6, ClassCategory::Strength_Based, StatName::Strength},
                 Case{7, ClassCategory::Intellect_Based, StatName::Intellect},
                 Case{13, ClassCategory::Intellect_Based, StatName::Intellect},
                 Case{14, ClassCategory::Agility_Base, StatName::Agility},
                 Case{19, ClassCategory::Agility_Base, StatName::Agility}, Case{20, ClassCategory::Null, StatName::Strength},
                 Case{200, ClassCategory::Null, StatName::Strength}}) {
    auto cls = static_cast<C>(c.number);
    EXPECT_EQ(ClassInfo::GetClassCategory(cls), c.category) << c.number;
    EXPECT_EQ(ClassInfo::GetClassStat(cls), c.stat) << c.number;
  }
}

TEST(ClassInfoRules, ShieldPenaltyLargeWeaponsAndUnlocks) {
  // Walks the raw numbers 0 to 20 rather than a list of names, so a class that wrongly gains or
  // loses a rule shows up with its number in the message.
  for (int32_t n = 0; n <= 20; ++n) {
    auto c = static_cast<C>(n);
    const bool warrior = c == C::Warrior || c == C::Knight || c == C::Paladin;
    const bool barbarian = c == C::Barbarian || c == C::Berserker || c == C::WarLord;
    EXPECT_EQ(ClassInfo::IsWarrior(c), warrior) << n;
    EXPECT_EQ(ClassInfo::HasShieldPenalty(c), !warrior) << n;
    EXPECT_EQ(ClassInfo::CanWearTwoLargeWeapons(c), barbarian) << n;
    EXPECT_EQ(ClassInfo::IsBarbarian(c), barbarian) << n;
  }
  // Comparing the optional with a string also proves it is set, since an empty optional never
  // equals a value.
  EXPECT_EQ(ClassInfo::UnlockableClassItemId(C::Barbarian), "424");
  EXPECT_EQ(ClassInfo::UnlockableClassItemId(C::Hunter), "425");
  EXPECT_EQ(ClassInfo::UnlockableClassItemId(C::Shaman), "426");
  EXPECT_FALSE(ClassInfo::UnlockableClassItemId(C::Berserker));
  EXPECT_FALSE(ClassInfo::UnlockableClassItemId(C::Warrior));
  EXPECT_EQ(ClassInfo::GetUnitClass(UnitNameType::Boss_Lich), C::Warrior);
}

TEST(ClassInfoAbilities, ClassBaseAndLearnable) {
  EXPECT_EQ(ClassInfo::Get_Base_Abilities(), (std::vector<A>{A::Attack, A::Defend, A::Recover}));
  EXPECT_EQ(ClassInfo::ClassSpecificSpells().size(), 15u);
  EXPECT_EQ(ClassInfo::Get_Class_Abilities(C::Paladin), (std::vector<A>{A::Protect, A::Holy_Strength}));
  EXPECT_EQ(ClassInfo::Get_Class_Abilities(C::Shaman), (std::vector<A>{A::Totem, A::MagicMissile}));
  for (C c : {C::Summmoner, C::Unassigned, C::EnumLength}) EXPECT_TRUE(ClassInfo::Get_Class_Abilities(c).empty());

  std::vector<A> list{A::Attack, A::MagicMissile, A::Shout, A::Totem};
  std::vector<A> learnable = ClassInfo::Get_Learnables(&list);
  // Attack falls out as a base ability and Shout as a class-specific one. MagicMissile and Totem
  // belong to classes too, but are not in ClassSpecificSpells, so they stay and keep their order.
  EXPECT_EQ(learnable, (std::vector<A>{A::MagicMissile, A::Totem}));
  EXPECT_EQ(list, learnable);  // the given list itself is changed
  EXPECT_TRUE(ClassInfo::Get_Learnables(nullptr).empty());
  // Neighbouring duplicates and a match at the very end are the cases where erasing during a walk
  // could skip an entry.
  std::vector<A> repeated{A::Recover, A::Recover, A::DemonForm, A::Holy_Strength, A::Multi_Shot, A::Defend};
  EXPECT_EQ(ClassInfo::Get_Learnables(&repeated), (std::vector<A>{A::DemonForm, A::Multi_Shot}));
}

TEST(ClassInfoRandom, OneClassBelowLevelTenTwoFromIt) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    std::vector<A> abilities{A::Attack};  // replaced, not appended to
    platform::Random::Seed(seed);
    std::vector<C> low = ClassInfo::GetRandomClassType(9, abilities);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_TRUE(ClassInfo::IsFirstTier(low[0]));
    EXPECT_EQ(abilities, ClassInfo::Get_Class_Abilities(low[0]));

    // The same seed again, so the level 10 run repeats the first draw of the level 9 run and then
    // makes one more.
    platform::Random::Seed(seed);
    std::vector<C> high = ClassInfo::GetRandomClassType(10, abilities);
    ASSERT_EQ(high.size(), 2u);
    EXPECT_EQ(high[0], low[0]);  // the first draw is the same
    std::vector<C> pair = ClassInfo::Get_Second_Tier(high[0]);
    EXPECT_NE(std::find(pair.begin(), pair.end(), high[1]), pair.end());
    // The first class's abilities must come before the second's, as vector equality checks order.
    std::vector<A> expected = ClassInfo::Get_Class_Abilities(high[0]);
    for (A a : ClassInfo::Get_Class_Abilities(high[1])) expected.push_back(a);
    EXPECT_EQ(abilities, expected);
  }
}

TEST(ClassInfoRandom, DrawsOneOfSixThenOneOfTwo) {
  platform::Random::Seed(4242);
  // Makes the expected draws by hand with the same bounds the method uses. The third value is a
  // probe: after reseeding, it comes up again only if the method has consumed exactly the two
  // draws before it.
  const int32_t first = platform::Random::Range(0, 6);
  const int32_t second = platform::Random::Range(0, 2);
  const int32_t after = platform::Random::Range(0, 1000);

  platform::Random::Seed(4242);
  std::vector<A> abilities;
  std::vector<C> classes = ClassInfo::GetRandomClassType(30, abilities);
  EXPECT_EQ(classes[0], ClassInfo::Get_First_Tier()[static_cast<size_t>(first)]);
  EXPECT_EQ(classes[1], ClassInfo::Get_Second_Tier(classes[0])[static_cast<size_t>(second)]);
  EXPECT_EQ(platform::Random::Range(0, 1000), after);  // exactly two draws
}

TEST(ClassInfoRandom, LevelTenWarriorPaladinHasExactlyTheirAbilities) {
  // Find a seed giving Warrior then Paladin.
  for (uint64_t seed = 1; seed < 500; ++seed) {
    // The pair comes up with a chance of 1/6 times 1/2, or 1 in 12, so 499 seeds leave ample room.
    // Seeds that give another pair are skipped, and running out of them is a failure, not a silent
    // pass.
    platform::Random::Seed(seed);
    std::vector<A> abilities;
    std::vector<C> classes = ClassInfo::GetRandomClassType(10, abilities);
    if (classes[0] != C::Warrior || classes[1] != C::Paladin) continue;
    EXPECT_EQ(abilities, (std::vector<A>{A::Shout, A::Protect, A::Holy_Strength}));
    return;
  }
  FAIL() << "no seed gave Warrior and Paladin";
}

TEST(ClassInfoCatalog, GetClassPrefersTheSecondClass) {
  struct Entry {
    uint8_t class_name;
    int id;
  };
  // Class numbers 1, 3 and 7 stand for Warrior, Paladin and Mage, as the lookups below show;
  // Knight and Rogue have no entry on purpose.
  std::vector<Entry> entries{{1, 10}, {3, 30}, {7, 70}};
  auto classOf = [](const Entry& e) { return e.class_name; };
  EXPECT_EQ(ClassInfo::GetClass(C::Warrior, C::Paladin, entries, classOf)->id, 30);
  EXPECT_EQ(ClassInfo::GetClass(C::Warrior, C::Knight, entries, classOf)->id, 10);  // falls back to the first
  EXPECT_EQ(ClassInfo::GetClass(C::Warrior, C::Unassigned, entries, classOf)->id, 10);
  // An unassigned first class does not stop the search, because the second class is tried before
  // the first is looked at.
  EXPECT_EQ(ClassInfo::GetClass(C::Unassigned, C::Mage, entries, classOf)->id, 70);
  // Knight is not listed and there is no first class to fall back on, so the result is null.
  EXPECT_EQ(ClassInfo::GetClass(C::Unassigned, C::Knight, entries, classOf), nullptr);
  EXPECT_EQ(ClassInfo::GetClass(C::Rogue, C::Unassigned, entries, classOf), nullptr);
}

TEST(GameClasses, WrapAround) {
  // Covers the wrap at each end of a length of 5 and one ordinary step in each direction.
  EXPECT_EQ(GameClasses::GetNext(4, 5), 0);
  EXPECT_EQ(GameClasses::GetNext(2, 5), 3);
  EXPECT_EQ(GameClasses::GetPrevious(0, 5), 4);
  EXPECT_EQ(GameClasses::GetPrevious(3, 5), 2);
}

}  // namespace
