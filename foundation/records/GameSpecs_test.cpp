/*
 * Checks the rules of GameSpecs, including its random ones. PeekRange shows what the next integer
 * draw will be, so a pick can be compared with the exact result that draw should give. This works
 * only while the peeked range matches the one used inside the tested method and nothing else draws
 * in between. The stamp tests freeze the clock through a fixture that releases it afterwards;
 * price and limit tests run tables of worked cases.
 */
#include "foundation/records/GameSpecs.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include "foundation/records/GameType.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"

namespace {

using platform::Random;

// Any enumeration with a Null first member.
#define PICK_KIND_MEMBERS(X) X(Null, 0) X(Boss, 3) X(Chest, 4) X(Shop, 13)
// The values have gaps, so a pick that returned an index instead of the enumerator would be
// noticed. Null must be 0, because a failed tuple pick returns E{}.
NAMED_ENUM(PickKind, int32_t, PICK_KIND_MEMBERS)

// The integer draw the next Range(min, max) will give, without consuming it.
int32_t PeekRange(int32_t min, int32_t max) {
  // Saving and restoring the whole state lets the tested call repeat the same draw.
  Random::State s = Random::GetState();
  int32_t r = Random::Range(min, max);
  Random::SetState(s);
  return r;
}

TEST(GameSpecsIsSuccess, IntegerChanceFollowsTheDrawOverZeroToHundred) {
  Random::Seed(7);
  int zeroHits = 0;
  for (int i = 0; i < 2000; ++i) {
    int32_t r = PeekRange(0, 101);
    if (r == 0) ++zeroHits;
    // IsSuccess(0) consumes the very draw just peeked, so it succeeds exactly when r is 0.
    EXPECT_EQ(GameSpecs::IsSuccess(0), r == 0);
    // Peek before the call: the order in which a call's arguments are evaluated differs between compilers and targets.
    const bool expected37 = PeekRange(0, 101) <= 37;
    EXPECT_EQ(GameSpecs::IsSuccess(37), expected37);
    Random::Range(0, 101);
  }
  // With 101 equally likely values, about 20 zeros are expected in 2000 draws.
  EXPECT_GT(zeroHits, 0);  // 0 % still succeeds on the draw 0
  for (int i = 0; i < 500; ++i) {
    // Draws run from 0 to 100, so 100 covers them all and -1 covers none.
    EXPECT_TRUE(GameSpecs::IsSuccess(100));
    EXPECT_FALSE(GameSpecs::IsSuccess(-1));
  }
}

TEST(GameSpecsIsSuccess, FloatChanceIncludesBothEnds) {
  Random::Seed(3);
  for (int i = 0; i < 500; ++i) {
    EXPECT_TRUE(GameSpecs::IsSuccess(100.f));
    EXPECT_FALSE(GameSpecs::IsSuccess(-0.5f));
  }
}

// Tag differs from the list position, so the test can tell which entry came back, not merely that
// one did.
struct Drop : ProbabilitySet {
  int Tag = 0;
  Drop(int tag, int32_t weight) : Tag(tag) { Probability = weight; }
};

TEST(GameSpecsWeightedPick, PicksTheFirstEntryWhoseRunningTotalExceedsTheDraw) {
  Random::Seed(11);
  const std::vector<Drop> drops{{1, 1}, {2, 0}, {3, 3}};
  for (int i = 0; i < 300; ++i) {
    // The upper bound 4 is the sum of the weights and must follow them. Running totals are 1, 1,
    // 4: draw 0 picks tag 1, draws 1 to 3 pick tag 3, and tag 2 never raises the total.
    int32_t r = PeekRange(0, 4);
    const Drop* picked = GameSpecs::GetRandomValue(drops);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Tag, r < 1 ? 1 : 3);  // weight 0 is never picked
  }
}

TEST(GameSpecsWeightedPick, NothingQualifiesWithoutWeight) {
  const std::vector<Drop> none{{1, 0}, {2, 0}};
  EXPECT_EQ(GameSpecs::GetRandomValue(none), nullptr);
  EXPECT_EQ(GameSpecs::GetRandomValue(static_cast<const std::vector<Drop>*>(nullptr)), nullptr);
  EXPECT_EQ(GameSpecs::GetRandomValue(std::vector<Drop>{}), nullptr);

  // The enumeration is named explicitly because it cannot be deduced from nested braces.
  EXPECT_EQ(GameSpecs::GetRandomValueFromTuple<PickKind>({{PickKind::Chest, 0}, {PickKind::Boss, 0}}), PickKind::Null);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(GameSpecs::GetRandomValueFromTuple<PickKind>({{PickKind::Chest, 0}, {PickKind::Shop, 4}}), PickKind::Shop);
}

TEST(GameSpecsWeightedPick, UniformPickOverAnyArray) {
  Random::Seed(5);
  const std::vector<std::string> names{"a", "b", "c"};
  for (int i = 0; i < 100; ++i) {
    int32_t r = PeekRange(0, 3);
    // std::string does not derive from ProbabilitySet, so this call resolves to the uniform
    // overload.
    const std::string* picked = GameSpecs::GetRandomValue(names);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(*picked, names[r]);
  }
  EXPECT_EQ(GameSpecs::GetRandomValue(std::vector<int>{}), nullptr);
}

TEST(GameSpecsLists, InsertNeverAppendsAndShuffleKeepsTheElements) {
  Random::Seed(1);
  for (int i = 0; i < 50; ++i) {
    std::vector<int> one{1};
    // With one element the only insert position is 0, so 9 must land in front whatever the seed.
    GameSpecs::InsertIntoList(one, 9);
    EXPECT_EQ(one, (std::vector<int>{9, 1}));
  }
  std::vector<int> empty;
  EXPECT_EQ(GameSpecs::InsertIntoList(empty, 4), std::vector<int>{4});

  std::vector<int> list{1, 2, 3, 4, 5, 6};
  GameSpecs::ShuffleList(list);
  // Sorting a copy checks that nothing was lost or duplicated. The order itself is not tested, as
  // a shuffle may return the original one.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(GameSpecsPrices, SellDiscountAndRounding) {
  struct Case {
    int32_t cost, sell;
  };
  // Cost 25 halves to 12.5, goes to the even 12 and then down to 10; cost 3 halves to 1.5, goes to
  // 2 and then down to 0.
  for (Case c : {Case{1, 0}, {3, 0}, {7, 5}, {10, 5}, {25, 10}, {27, 15}, {100, 50}, {0, 0}})
    EXPECT_EQ(GameSpecs::GetSellPrice(c.cost), c.sell) << "cost " << c.cost;

  EXPECT_EQ(GameSpecs::GetDiscountedValue(100, 30), 70);
  EXPECT_EQ(GameSpecs::GetDiscountedValue(80, 0), 80);
  EXPECT_EQ(GameSpecs::GetDiscountedValue(80, -5), 80);
  EXPECT_EQ(GameSpecs::GetDiscountedValue(80, 150), 0);
  EXPECT_EQ(GameSpecs::GetDiscountedValue(99, 50), 49);  // truncated toward zero

  struct Round {
    int32_t in, out;
  };
  // Negative values go to the nearest multiple as well: -12 has remainder -2, and -0.4 rounds to 0
  // steps, leaving -10.
  for (Round r : {Round{12, 10}, {13, 15}, {-3, -5}, {-2, 0}, {10, 10}, {14, 15}, {-12, -10}, {0, 0}})
    EXPECT_EQ(GameSpecs::RoundToBase(r.in), r.out) << "value " << r.in;
}

TEST(GameSpecsHunger, ByFoodLevel) {
  EXPECT_FLOAT_EQ(GameSpecs::CalculateHunger(1), 25.f);
  EXPECT_FLOAT_EQ(GameSpecs::CalculateHunger(2), 55.f);
  EXPECT_FLOAT_EQ(GameSpecs::CalculateHunger(3), 70.f);
  EXPECT_FLOAT_EQ(GameSpecs::CalculateHunger(4), 100.f);
  EXPECT_EQ(GameSpecs::CalculateHunger(5), 0.f);
  EXPECT_EQ(GameSpecs::CalculateHunger(0), 0.f);
}

class GameSpecsStamps : public ::testing::Test {
 protected:
  // Runs even after a failed assertion, so a frozen clock does not leak into later tests.
  void TearDown() override { platform::Clock::ClearFake(); }
};

TEST_F(GameSpecsStamps, SecondsSinceAStampWrittenEarlier) {
  platform::Clock::SetFake(platform::MakeDateTime(2026, 3, 1, 23, 59, 55), 180);
  const std::string stamp = GameSpecs::GetUniversalTimeStamp();
  // The stamp repeats the time given to SetFake unchanged, whatever its second argument.
  EXPECT_EQ(stamp, "2026-03-01 23:59:55");
  platform::Clock::Advance(std::chrono::seconds(10));
  // The ten seconds cross midnight to 00:00:05 on the next day, so the date must take part in the
  // difference.
  EXPECT_EQ(GameSpecs::SecondsSince(stamp), 10);
  EXPECT_EQ(GameSpecs::SecondsSince("2026-03-02 00:00:15"), -10);  // a future stamp
}

TEST_F(GameSpecsStamps, UnreadableStampsCountAsLongAgo) {
  platform::Clock::SetFake(platform::MakeDateTime(2026, 3, 1, 12, 0, 0));
  // Some of these fail on length alone. The slashed date, the one with a T and the one with month
  // 13 are 19 characters long, so they get as far as ParseStamp.
  for (const char* bad : {"", "yesterday", "01/03/2026 12:00:00", "2026-03-01T12:00:00", "2026-13-01 12:00:00",
                          "2026-03-01 12:00:00.5", "2026-03-01 12:00"})
    EXPECT_EQ(GameSpecs::SecondsSince(bad), 2147483647) << bad;
  // Far enough in the past to overflow 32 bits: still long ago, never wrapped round.
  EXPECT_EQ(GameSpecs::SecondsSince("0001-01-01 00:00:00"), 2147483647);
}

TEST(GameSpecsText, LocalIdsItemHashAndRemoveWord) {
  EXPECT_TRUE(GameSpecs::IsLocalGameId("Local-1234"));
  EXPECT_TRUE(GameSpecs::IsLocalGameId("xLocal-"));
  EXPECT_FALSE(GameSpecs::IsLocalGameId("local-1234"));
  EXPECT_FALSE(GameSpecs::IsLocalGameId(""));

  EXPECT_FALSE(GameSpecs::CreateItemHash("").has_value());
  auto h = GameSpecs::CreateItemHash("Sword_01");
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h, GameSpecs::CreateItemHash("Sword_01"));
  EXPECT_NE(h, GameSpecs::CreateItemHash("Sword_02"));
  // One-character ids take their own layout branch, which must still tell ids apart.
  EXPECT_NE(GameSpecs::CreateItemHash("a"), GameSpecs::CreateItemHash("b"));

  EXPECT_EQ(GameSpecs::RemoveWord("the big bad big wolf", "big"), "the bad wolf");
  EXPECT_EQ(GameSpecs::RemoveWord("bigger big", "big"), "bigger");
  EXPECT_EQ(GameSpecs::RemoveWord("big", "big"), "");
}

TEST(GameSpecsGameTypes, GroupAndPlayerLimits) {
  struct Case {
    GameType type;
    int32_t group, max;
  };
  // The table mixes types with their own case and, at the end, Invitation, World2v2 and Size,
  // which have none and fall to the default of 1 in both methods.
  for (Case c : {Case{GameType::Normal1v1, 1, 2}, {GameType::Normal3v3, 3, 6}, {GameType::Ranked2v2, 2, 4},
                 {GameType::Coop3, 3, 3}, {GameType::StoryMode, 1, 1}, {GameType::Custom2, 4, 4},
                 {GameType::Custom3, 6, 6}, {GameType::Survival3, 1, 3}, {GameType::Invitation, 1, 1},
                 {GameType::World2v2, 1, 1}, {GameType::Size, 1, 1}}) {
    // The enumerator's name goes into the failure message, since the loop would otherwise not show
    // which case failed.
    EXPECT_EQ(GameSpecs::GetPlayerGroupLimit(c.type), c.group) << EnumName(c.type);
    EXPECT_EQ(GameSpecs::GetMaxPlayerLimit(c.type), c.max) << EnumName(c.type);
  }
}

}  // namespace
