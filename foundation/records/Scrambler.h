#pragma once
// Turns a text into a longer one from which a scrambler seeded with the same seed gets it back:
// seed-keyed character swaps and reversals around the interleaving of a 36-character working
// seed. This hides nothing from anyone who has the seed; it is kept only to read login entries
// written by older versions.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Scrambler {
 public:
  static constexpr int32_t MAX_LENGTH = 128;
  static constexpr size_t SEED_LENGTH = 36;
  static constexpr const char illegalChar[] = {'"', '\\'};

  void SetSeed(std::string_view seed);
  // Empty input comes back unchanged; otherwise 36 characters longer than the input.
  std::string Scramble(std::string_view password) const;
  // The inverse of Scramble; empty for a text no longer than the working seed.
  std::string UnScramble(std::string_view scrambledPassword) const;

  const std::string& WorkingSeed() const { return _seed; }
  const std::string& LegalChars() const { return legalChar; }

  // Building blocks, exposed for tests.
  static void Swap(std::vector<char>& array, int32_t k);
  static void Flip(std::vector<char>& array);
  static std::vector<char> Mesh(const std::vector<char>& a, const std::vector<char>& b);
  static std::vector<char> UnMesh(const std::vector<char>& mesh);
  char ConvertChar(char c, int64_t n) const;
  static int64_t GetStringSum(std::string_view text);
  // A text hash that is the same in every run and build.
  static int32_t StableHash(std::string_view text);

 private:
  struct Phase {
    int32_t rounds;
    int32_t reversal;  // the round after whose swap the array is reversed; none when >= rounds
  };
  Phase PhaseOne() const;
  Phase PhaseTwo() const;
  Phase PhaseThree() const;
  static void Apply(std::vector<char>& array, Phase phase);
  static void Undo(std::vector<char>& array, Phase phase);

  std::string legalChar;
  int32_t _seedLength = 0;
  int32_t _seedHash = 0;
  int32_t _seedSum = 0;
  int32_t _seedHashSum = 0;
  std::string _seed;
};
