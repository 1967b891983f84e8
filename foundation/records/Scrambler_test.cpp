#include "foundation/records/Scrambler.h"

#include <gtest/gtest.h>

#include "foundation/records/SpecialNumber.h"

namespace {

Scrambler Seeded(const std::string& seed) {
  Scrambler s;
  s.SetSeed(seed);
  return s;
}

TEST(SpecialNumberTest, TablesHoldPrimesAndReducedFibonacci) {
  const auto& prime = SpecialNumber::prime();
  EXPECT_EQ(prime[0], 2);
  EXPECT_EQ(prime[4], 11);
  EXPECT_EQ(prime[127], 719);
  const auto& fib = SpecialNumber::fib();
  EXPECT_EQ(fib[0], 1);
  EXPECT_EQ(fib[1], 1);
  EXPECT_EQ(fib[9], 55);
  for (size_t i = 2; i < fib.size(); ++i) EXPECT_EQ(fib[i], (fib[i - 1] + fib[i - 2]) % SpecialNumber::FIB_MODULUS);
  EXPECT_TRUE(SpecialNumber::IsCreated());
}

TEST(ScramblerTest, ScrambledTextIsThirtySixLongerAndComesBack) {
  const Scrambler s = Seeded("k7Q2mX9pL4vR8tZ1wN6bY3sJ");
  std::string nonPrintable = "ctrl\x01\x7f\xc3\xa9";
  for (const std::string& p : {std::string("a"), std::string("ab"), std::string(36, 'x'), std::string(37, 'y'),
                                std::string(100, 'z'), std::string("pa\"ss\\word"), nonPrintable,
                                std::string("hunter2"), std::string(50, 'q')}) {
    const std::string scrambled = s.Scramble(p);
    EXPECT_EQ(scrambled.size(), p.size() + 36) << p;
    EXPECT_NE(scrambled.substr(0, p.size()), p) << p;
    EXPECT_EQ(s.UnScramble(scrambled), p) << p;
  }
  EXPECT_EQ(s.Scramble("12345").size(), 41u);
}

TEST(ScramblerTest, EmptyAndTooShortInput) {
  const Scrambler s = Seeded("seed");
  EXPECT_EQ(s.Scramble(""), "");
  EXPECT_EQ(s.UnScramble(""), "");
  EXPECT_EQ(s.UnScramble(std::string(36, 'a')), "");  // never produced by Scramble
}

TEST(ScramblerTest, SameSeedSameTextOtherSeedOtherText) {
  EXPECT_EQ(Seeded("alpha").Scramble("password1"), Seeded("alpha").Scramble("password1"));
  EXPECT_NE(Seeded("alpha").Scramble("password1"), Seeded("bravo").Scramble("password1"));
  EXPECT_NE(Seeded("alpha").UnScramble(Seeded("bravo").Scramble("password1")), "password1");
}

TEST(ScramblerTest, WorkingSeedIsThirtySixLegalCharactersForAnySeed) {
  for (const std::string& seed : {std::string(), std::string("a"), std::string("short"),
                                  std::string("k7Q2mX9pL4vR8tZ1wN6bY3sJ"), std::string(300, 'W'),
                                  std::string("quote\"and\\slash")}) {
    const Scrambler s = Seeded(seed);
    ASSERT_EQ(s.WorkingSeed().size(), 36u) << seed;
    for (char c : s.WorkingSeed()) EXPECT_NE(s.LegalChars().find(c), std::string::npos) << seed;
  }
  const Scrambler s = Seeded("x");
  EXPECT_EQ(s.LegalChars().size(), 93u);
  EXPECT_EQ(s.LegalChars().find('"'), std::string::npos);
  EXPECT_EQ(s.LegalChars().find('\\'), std::string::npos);
}

TEST(ScramblerTest, BuildingBlocks) {
  std::vector<char> a = {'1', '2', '3', '4', '5', '6', '7'};
  Scrambler::Swap(a, 3);
  EXPECT_EQ(std::string(a.begin(), a.end()), "3216547");  // the trailing incomplete block stays
  Scrambler::Swap(a, 1);
  EXPECT_EQ(std::string(a.begin(), a.end()), "3216547");
  std::vector<char> m = Scrambler::Mesh({'a', 'b'}, {'1', '2', '3', '4'});
  EXPECT_EQ(std::string(m.begin(), m.end()), "a1b234");
  const Scrambler s = Seeded("x");
  EXPECT_EQ(s.ConvertChar('~', 1), ' ');  // wraps around the alphabet
  EXPECT_EQ(s.ConvertChar('"', 0), '~');  // not in the alphabet: position -1
  EXPECT_EQ(Scrambler::StableHash("abc"), Scrambler::StableHash("abc"));
}

}  // namespace
