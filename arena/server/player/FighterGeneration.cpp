#include "arena/server/player/FighterGeneration.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "arena/rules/CharacterSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/ResetList.h"

namespace arena::server {

namespace {

// Drawn on first use after each reset: a code held over from an earlier run would leave that run's
// draws of the shared random stream one short, and everything drawn after it different.
std::optional<std::string>& VarrinCode() {
  static std::optional<std::string> code;
  return code;
}

const bool kReset = platform::ResetList::Add("varrin display name", [] { VarrinCode().reset(); });

}  // namespace

const std::string& FighterGeneration::VarrinDisplayName() {
  std::optional<std::string>& code = VarrinCode();
  if (!code) code = fmt::format("{:06d}", platform::Random::Range(100000, 999999));
  return *code;
}

CharacterCreationData FighterGeneration::RandomLook() {
  CharacterCreationData look;
  look.Sex = platform::Random::Range(0, 10) < 3 ? 1 : 0;
  // The ranges include the counts themselves.
  look.Beard = platform::Random::Range(0, CharacterSpecs::BEARD_COUNT + 1);
  const int32_t hair = look.Sex == 1 ? CharacterSpecs::FEMALE_HAIR_COUNT : CharacterSpecs::MALE_HAIR_COUNT;
  look.Hair = platform::Random::Range(0, hair + 1);
  look.Eyes = platform::Random::Range(0, static_cast<int32_t>(CharacterSpecs::EYE_COLOR.size()));
  look.HairColor = platform::Random::Range(0, static_cast<int32_t>(CharacterSpecs::HAIR_COLOR.size()));
  look.Skin = platform::Random::Range(0, CharacterSpecs::SKIN_COUNT);
  return look;
}

std::optional<Stats> FighterGeneration::CreateAllocatedStats(ClassType classType, int32_t level, int32_t handicap) {
  // The class groups' weights, made once: every enemy and recruit made asks for one of them.
  static const std::vector<int32_t> kStrengthWeights{50, 30, 20}, kIntellectWeights{22, 28, 45},
      kAgilityWeights{30, 45, 25}, kEvenWeights{10, 10, 10};
  static const std::vector<StatName> kNames{StatName::Strength, StatName::Agility, StatName::Intellect};
  const int32_t c = static_cast<int32_t>(classType);
  const std::vector<int32_t>* weights = &kEvenWeights;
  if (c >= 1 && c <= 6)
    weights = &kStrengthWeights;
  else if ((c >= 7 && c <= 11) || c == 13)
    weights = &kIntellectWeights;
  else if (c >= 14 && c <= 16)
    weights = &kAgilityWeights;
  std::optional<Stats> stats =
      AllocateStats(level * CharacterSpecs::CHARACTER_POITNS_TO_ALLOCATE - handicap, &kNames, weights);
  if (!stats) platform::Log::Debug("NULL STATS ERROR");
  return stats;
}

std::optional<Stats> FighterGeneration::AllocateStats(int32_t points, const std::vector<StatName>* names,
                                                      const std::vector<int32_t>* weights) {
  if (!names || !weights || names->empty() || names->size() != weights->size()) {
    platform::Log::Debug("ERROR ALL Must be same length!");
    return std::nullopt;
  }
  const size_t n = names->size();
  std::vector<int32_t> totals(n), added(n, 0);
  int32_t total = 0;
  for (size_t k = 0; k < n; ++k) totals[k] = total += (*weights)[k];
  // The draws come from a copy of the shared stream, put back after: the same draws in the same
  // order, with the generator kept out of memory the counts are written to.
  platform::RandomStream draws = platform::Random::Shared();
  // A draw picks the first stat whose running total passes it, or the last one.
  auto pickFor = [&](int32_t r) {
    for (size_t k = 0; k < n; ++k)
      if (totals[k] > r) return k;
    return n - 1;
  };
  if (total > 0 && total <= 256 && n <= 256) {
    // Every draw falls in [0, total): each one's pick is read from a table made once.
    std::array<uint8_t, 256> picks{};
    for (int32_t r = 0; r < total; ++r) picks[static_cast<size_t>(r)] = static_cast<uint8_t>(pickFor(r));
    for (int32_t i = 0; i < points; ++i) ++added[picks[static_cast<size_t>(draws.Range(0, total))]];
  } else {
    for (int32_t i = 0; i < points; ++i) ++added[pickFor(draws.Range(0, total))];
  }
  platform::Random::Shared() = draws;
  Stats stats;
  stats.StatValues.emplace();
  stats.StatValues->Reserve(n);
  for (size_t k = 0; k < n; ++k)
    stats.StatValues->Set(std::to_string(static_cast<int32_t>((*names)[k])), StatFloat{static_cast<float>(added[k]), 0});
  return stats;
}

}  // namespace arena::server
