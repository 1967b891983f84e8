#include "foundation/records/Scrambler.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/records/GameSpecs.h"
#include "foundation/records/SpecialNumber.h"

namespace {
constexpr int64_t KEY_MODULUS = 997;
constexpr int64_t CHAR_MODULUS = 97;
constexpr int32_t FIRST_BLOCK = 2;
constexpr int32_t MAX_ROUNDS = 7;
constexpr int32_t REVERSAL_RANGE = 9;
constexpr int32_t FORTIFY_ROUNDS = 5;
constexpr int32_t NORMALISE_TRIES = 11;

int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
int64_t Abs(int64_t v) { return v < 0 ? -v : v; }
size_t Index(int64_t v) { return static_cast<size_t>(Abs(v) % SpecialNumber::COUNT); }

std::vector<char> ToArray(std::string_view s) { return std::vector<char>(s.begin(), s.end()); }
std::string ToText(const std::vector<char>& a) { return std::string(a.begin(), a.end()); }
}  // namespace

void Scrambler::Swap(std::vector<char>& array, int32_t k) {
  if (k < 2) return;
  const size_t block = static_cast<size_t>(k);
  for (size_t start = 0; start + block <= array.size(); start += block) std::swap(array[start], array[start + block - 1]);
}

void Scrambler::Flip(std::vector<char>& array) { std::reverse(array.begin(), array.end()); }

std::vector<char> Scrambler::Mesh(const std::vector<char>& a, const std::vector<char>& b) {
  std::vector<char> out;
  out.reserve(a.size() + b.size());
  const size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (i < a.size()) out.push_back(a[i]);
    if (i < b.size()) out.push_back(b[i]);
  }
  return out;
}

std::vector<char> Scrambler::UnMesh(const std::vector<char>& mesh) {
  if (mesh.size() <= SEED_LENGTH) return {};
  const size_t size = mesh.size() - SEED_LENGTH;
  std::vector<char> out;
  out.reserve(size);
  size_t dropped = 0;
  for (size_t i = 0; i < mesh.size() && out.size() < size; ++i) {
    if (i % 2 == 1 && dropped < SEED_LENGTH) {
      ++dropped;
      continue;
    }
    out.push_back(mesh[i]);
  }
  return out;
}

char Scrambler::ConvertChar(char c, int64_t n) const {
  const int64_t size = static_cast<int64_t>(legalChar.size());
  const size_t found = legalChar.find(c);
  const int64_t pos = found == std::string::npos ? -1 : static_cast<int64_t>(found);
  int64_t moved = (pos + n) % size;
  if (moved < 0) moved += size;
  return legalChar[static_cast<size_t>(moved)];
}

int64_t Scrambler::GetStringSum(std::string_view text) {
  int64_t sum = 0;
  for (char c : text) sum += static_cast<unsigned char>(c);
  return sum;
}

int32_t Scrambler::StableHash(std::string_view text) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

void Scrambler::SetSeed(std::string_view seed) {
  SpecialNumber::Create();
  const auto& prime = SpecialNumber::prime();
  const auto& fib = SpecialNumber::fib();

  std::string digits;
  for (size_t i = 0; i < seed.size(); ++i) {
    const int64_t code = static_cast<unsigned char>(seed[i]);
    const int64_t n = (code + static_cast<int64_t>(i) * prime[Index(static_cast<int64_t>(i))] + fib[Index(code)]) % CHAR_MODULUS;
    digits += std::to_string(n);
  }
  const std::vector<char> meshed = Mesh(ToArray(seed), ToArray(digits));
  const size_t limit = static_cast<size_t>(GameSpecs::USERNAME_MAX_LIMIT);
  const std::string trimmed = meshed.size() > limit ? std::string(meshed.begin(), meshed.begin() + static_cast<long>(limit))
                                                    : std::string(seed);

  legalChar.clear();
  for (int c = 32; c <= 126; ++c)
    if (c != illegalChar[0] && c != illegalChar[1]) legalChar.push_back(static_cast<char>(c));

  _seedLength = static_cast<int32_t>(trimmed.size());
  const int32_t hash = StableHash(trimmed);
  _seedHash = static_cast<int32_t>((static_cast<int64_t>(hash) % KEY_MODULUS) * (fib[Index(hash)] + 1) % KEY_MODULUS);
  const int64_t sum = GetStringSum(trimmed);
  _seedSum = static_cast<int32_t>(sum * prime[Index(sum)] % KEY_MODULUS);
  const int64_t hashTextSum = GetStringSum(std::to_string(_seedHash));
  _seedHashSum = static_cast<int32_t>(
      static_cast<int64_t>(Wrap32(static_cast<int64_t>(Wrap32(static_cast<int64_t>(_seedHash) * fib[Index(hashTextSum)])) *
                                  prime[Index(hashTextSum)])) %
      KEY_MODULUS);

  std::vector<char> fort(trimmed.rbegin(), trimmed.rend());
  if (fort.size() < static_cast<size_t>(MAX_LENGTH)) {
    std::string joined = std::to_string(_seedHash) + std::to_string(_seedSum) + std::to_string(_seedHashSum);
    joined.resize(std::min(joined.size(), static_cast<size_t>(MAX_LENGTH) - fort.size()));
    fort = Mesh(fort, ToArray(joined));
  }
  const int64_t step = prime[Index(_seedHashSum)];
  for (size_t i = 0; i < fort.size(); ++i) fort[i] = ConvertChar(fort[i], static_cast<int64_t>(i) * step);
  const int32_t rounds = 1 + static_cast<int32_t>(Abs(_seedHash) % FORTIFY_ROUNDS);
  for (int32_t r = 0; r < rounds; ++r) Swap(fort, FIRST_BLOCK + r);

  std::string text = ToText(fort);
  for (int32_t i = 0; i < NORMALISE_TRIES; ++i) {
    if (text.size() == SEED_LENGTH) break;
    if (text.size() > SEED_LENGTH)
      text.resize(SEED_LENGTH);
    else
      text += text;
  }
  _seed = text;
}

Scrambler::Phase Scrambler::PhaseOne() const {
  return {1 + static_cast<int32_t>(Abs(static_cast<int64_t>(_seedSum) + _seedHashSum) % MAX_ROUNDS),
          static_cast<int32_t>(Abs(static_cast<int64_t>(_seedSum) + _seedHash) % REVERSAL_RANGE)};
}

Scrambler::Phase Scrambler::PhaseTwo() const {
  const int64_t product = Wrap32(static_cast<int64_t>(_seedHash) * _seedSum * _seedHashSum);
  return {1 + static_cast<int32_t>(Abs(product) % MAX_ROUNDS),
          static_cast<int32_t>(Abs(static_cast<int64_t>(_seedHash) * _seedSum) % REVERSAL_RANGE)};
}

Scrambler::Phase Scrambler::PhaseThree() const {
  const int64_t length = static_cast<int64_t>(_seed.size());
  return {1 + static_cast<int32_t>((length + Abs(_seedHash) + Abs(_seedSum) + Abs(_seedHashSum)) % MAX_ROUNDS),
          static_cast<int32_t>((length + Abs(_seedHash) + Abs(_seedSum) + _seedLength) % REVERSAL_RANGE)};
}

void Scrambler::Apply(std::vector<char>& array, Phase phase) {
  for (int32_t r = 0; r < phase.rounds; ++r) {
    Swap(array, FIRST_BLOCK + r);
    if (r == phase.reversal) Flip(array);
  }
}

void Scrambler::Undo(std::vector<char>& array, Phase phase) {
  for (int32_t r = phase.rounds - 1; r >= 0; --r) {
    if (r == phase.reversal) Flip(array);
    Swap(array, FIRST_BLOCK + r);
  }
}

std::string Scrambler::Scramble(std::string_view password) const {
  if (password.empty()) return std::string(password);
  std::vector<char> array = ToArray(password);
  Apply(array, PhaseOne());
  array = Mesh(array, ToArray(_seed));
  Apply(array, PhaseTwo());
  Apply(array, PhaseThree());
  return ToText(array);
}

std::string Scrambler::UnScramble(std::string_view scrambledPassword) const {
  if (scrambledPassword.empty()) return std::string(scrambledPassword);
  if (scrambledPassword.size() <= SEED_LENGTH) return {};
  std::vector<char> array = ToArray(scrambledPassword);
  Undo(array, PhaseThree());
  Undo(array, PhaseTwo());
  array = UnMesh(array);
  Undo(array, PhaseOne());
  return ToText(array);
}
