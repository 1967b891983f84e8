/*
 * Computes prices, food values, stamp ages, item hashes and player limits from the arguments,
 * reading the clock and the build settings at the time of the call. Sell prices pass through two
 * roundings in a fixed order, first to a whole number and then to a multiple of GOLD_BASE_VALUE.
 * Results that could leave the 32-bit range go through ToInt32Saturated. GetUniversalTimeStamp
 * writes the text that SecondsSince reads back, so their format must change together.
 */
#include "foundation/records/GameSpecs.h"

#include <cmath>

#include "foundation/records/GameType.h"
#include "platform/base/Clock.h"
#include "platform/base/Math.h"
#include "platform/base/Saturate.h"
#include "platform/base/BuildSettings.h"

namespace {

// Nearest whole number, halves to the even neighbour (independent of the rounding mode).
double RoundHalfEven(double x) {
  // floor makes the difference lie in [0, 1) for negative input too: -0.6 gives lower = -1 and
  // diff = 0.4, hence -1.
  double lower = std::floor(x);
  double diff = x - lower;
  if (diff < 0.5) return lower;
  if (diff > 0.5) return lower + 1;
  // A tie goes to the even side: 12.5 stays at 12, 13.5 becomes 14. fmod keeps the sign, so an odd
  // negative gives -1; comparing with 0 handles both signs.
  return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

int32_t ToInt32Saturated(double v) { return platform::SaturateCast<int32_t>(v); }

// FNV-1a over the UTF-8 bytes: stable on every platform and run.
uint32_t StableHash(std::string_view text) {
  // Changing either constant or the byte order changes every hash text. The unsigned char loop
  // variable keeps bytes above 127 from being sign-extended, and unsigned overflow wraps by
  // definition.
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

}  // namespace

std::string GameSpecs::ITEM_HASH_0() { return platform::BuildSettings::Get().Text("Seeds.ItemHash0"); }
std::string GameSpecs::ITEM_HASH_1() { return platform::BuildSettings::Get().Text("Seeds.ItemHash1"); }

int32_t GameSpecs::GetDiscountedValue(int32_t cost, int32_t discountPercent) {
  if (discountPercent <= 0) return cost;
  // Capping at 100 keeps the factor from going negative, so 150 percent off costs 0.
  const int32_t discount = std::min(discountPercent, 100);
  // Single precision, as every price rule.
  const float value = (static_cast<float>(100 - discount) / 100.f) * static_cast<float>(cost);
  // The fraction is dropped, not rounded: 99 at 50 percent is 49.5 and becomes 49.
  return ToInt32Saturated(value);
}

int32_t GameSpecs::GetSellPrice(int32_t cost) {
  // Halving happens before the base rounding, and both can move the price: 27 gives 13.5, then 14,
  // then 15. Half of an int32_t fits in one, so a plain cast is enough below.
  const double half = RoundHalfEven(static_cast<double>(cost) * 0.5);
  return RoundToBase(static_cast<int32_t>(half));
}

int32_t GameSpecs::RoundToBase(int32_t value) {
  // The remainder takes the sign of value: -3 gives r = -3 and a quotient of 0, then -0.6 rounds
  // to -1 step, or -5. Since r / 5 is never exactly one half, ties do not occur here.
  const int32_t r = value % GOLD_BASE_VALUE;
  if (r == 0) return value;
  const double steps = static_cast<double>(value / GOLD_BASE_VALUE) +
                       RoundHalfEven(static_cast<double>(r) / static_cast<double>(GOLD_BASE_VALUE));
  // The lowest int32_t would round to -2147483650, which does not fit, so the product is formed in
  // double and saturated.
  return ToInt32Saturated(static_cast<double>(GOLD_BASE_VALUE) * steps);
}

float GameSpecs::CalculateHunger(int32_t itemLevel) {
  switch (itemLevel) {
    case 1: return 0.25f * HUNGER_MAX;
    case 2: return 0.55f * HUNGER_MAX;
    case 3: return 0.7f * HUNGER_MAX;
    case 4: return HUNGER_MAX;
    // Levels outside 1 to 4 restore nothing.
    default: return 0.f;
  }
}

bool GameSpecs::IsLocalGameId(std::string_view lobbyId) {
  // Matches LOCAL_PREFIX anywhere in the id, with case mattering.
  return !lobbyId.empty() && lobbyId.find(LOCAL_PREFIX) != std::string_view::npos;
}

std::string GameSpecs::GetUniversalTimeStamp() { return platform::FormatStamp(platform::Clock::UtcNow()); }

int32_t GameSpecs::SecondsSince(std::string_view timeString) {
  constexpr int32_t longAgo = std::numeric_limits<int32_t>::max();
  // Exactly "yyyy-MM-dd HH:mm:ss": nothing shorter or longer.
  if (timeString.size() != 19) return longAgo;
  std::optional<platform::DateTime> stamp = platform::ParseStamp(timeString);
  if (!stamp) return longAgo;
  const auto elapsed = platform::Clock::UtcNow() - *stamp;
  // Kept in double because the age of a very old stamp exceeds 32 bits; the final conversion then
  // saturates. A stamp in the future gives a negative count.
  const double seconds = std::chrono::duration<double>(elapsed).count();
  return ToInt32Saturated(std::trunc(seconds));
}

std::optional<std::string> GameSpecs::CreateItemHash(std::string_view itemId) {
  if (itemId.empty()) return std::nullopt;
  const std::string salt0 = ITEM_HASH_0();
  const std::string salt1 = ITEM_HASH_1();
  const std::string id(itemId);
  std::string text;
  // The layout depends on the id's length, and changing any branch changes the texts for ids of
  // that length.
  if (itemId.size() == 1)
    text = id + salt1 + id + salt0;
  else if (itemId.size() == 2)
    text = id + salt1 + id + salt0 + id;
  else
    text = salt1 + id + salt0 + id;
  // The hash is printed as a signed number, so the text may begin with a minus sign.
  return std::to_string(static_cast<int32_t>(StableHash(text)));
}

std::string GameSpecs::RemoveWord(std::string_view inputString, std::string_view wordToRemove) {
  std::string out;
  // A flag rather than a test for empty output: a leading space yields an empty first piece, and
  // the flag still puts the separator after it.
  bool first = true;
  size_t start = 0;
  while (true) {
    size_t end = inputString.find(' ', start);
    std::string_view piece = inputString.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Whole pieces are compared, so removing "big" leaves "bigger" alone. Doubled spaces produce
    // empty pieces, which are kept unless the word itself is empty.
    if (piece != wordToRemove) {
      if (!first) out += ' ';
      out += piece;
      first = false;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

int32_t GameSpecs::GetPlayerGroupLimit(GameType type) {
  switch (type) {
    case GameType::Normal1v1: return 1;
    case GameType::Normal2v2: return 2;
    case GameType::Normal3v3: return 3;
    case GameType::Ranked1v1: return 1;
    case GameType::Ranked2v2: return 2;
    case GameType::Ranked3v3: return 3;
    case GameType::Coop1: return 1;
    case GameType::Coop2: return 2;
    case GameType::Coop3: return 3;
    case GameType::StoryMode: return 1;
    case GameType::Custom1: return 2;
    case GameType::Custom2: return 4;
    case GameType::Custom3: return 6;
    case GameType::Survival1:
    case GameType::Survival2:
    case GameType::Survival3: return 1;
    // Types without a case of their own count as single-player groups.
    default: return 1;
  }
}

int32_t GameSpecs::GetMaxPlayerLimit(GameType type) {
  // Normal and Ranked allow twice their group limit, Coop and Custom exactly the group limit.
  // Survival keeps groups of one but admits 1, 2 or 3 players.
  switch (type) {
    case GameType::Normal1v1: return 2;
    case GameType::Normal2v2: return 4;
    case GameType::Normal3v3: return 6;
    case GameType::Ranked1v1: return 2;
    case GameType::Ranked2v2: return 4;
    case GameType::Ranked3v3: return 6;
    case GameType::Coop1: return 1;
    case GameType::Coop2: return 2;
    case GameType::Coop3: return 3;
    case GameType::StoryMode: return 1;
    case GameType::Custom1: return 2;
    case GameType::Custom2: return 4;
    case GameType::Custom3: return 6;
    case GameType::Survival1: return 1;
    case GameType::Survival2: return 2;
    case GameType::Survival3: return 3;
    default: return 1;
  }
}
