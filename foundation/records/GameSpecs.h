#pragma once
// The rule book both games share: constants, percent tests, weighted and uniform picks, price
// rules, hunger, universal time stamps and a few small helpers. No state beyond the shared
// random source.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/records/ProbabilitySet.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"

enum class GameType : uint8_t;

class GameSpecs {
 public:
  // Identifiers and fixed texts.
  static constexpr std::string_view LOCAL_PREFIX = "Local-";
  static constexpr std::string_view EXPIRY_FORMAT = "MM/dd/yyyy HH:mm";
  static constexpr std::string_view ON_STATE_CHANGED = "OnStateChanged";
  static constexpr std::string_view OFFSET = "Offest";
  // The two salts of CreateItemHash; settings of the build ("Seeds.ItemHash0", "Seeds.ItemHash1").
  static std::string ITEM_HASH_0();
  static std::string ITEM_HASH_1();

  // Ads, rating, text and voice.
  static constexpr int32_t AD_INTERVAL_1 = 4;
  static constexpr int32_t AD_INTERVAL_2 = 3;
  static constexpr int32_t GEMS_FOR_RATING = 15;
  static constexpr int32_t RATE_BUTTON_STAGE = 2;
  static constexpr int32_t font_size_small = 42;
  static constexpr int32_t font_size_medium = 48;
  static constexpr int32_t font_size_large = 64;
  static constexpr float Zorv_PITCH = 1.08f;

  // Time-outs and timing, in seconds.
  static constexpr float PLAYER_TIME_OUT_SECONDS = 3.0f;
  static constexpr float PLAYER_DISCONNECT_TIME_SECONDS = 30.0f;
  static constexpr float PLAYER_DISCONNECT_TIME_SECONDS_SINGLE = 3600.0f;
  static constexpr float LOBBY_TIMEOUT = 60.0f;
  static constexpr float TURN_LENGTH = 10.0f;
  static constexpr float TURN_LENGTH_STORY = std::numeric_limits<float>::max();
  static constexpr float TIME_TO_BATTLE_START = 0.5f;
  static constexpr float BATTLE_UPDATE_INTERVAL = 0.5f;
  static constexpr float TIME_MIA_KICK = 30.0f;

  // Arena battle, teams and spectators.
  static constexpr int32_t TEAM_LIMIT = 2;
  static constexpr int32_t TEAM_POSITIONS_LIMIT = 6;
  static constexpr int32_t DEFAULT_PLAYER_TEAM = 0;
  static constexpr int32_t MAX_ENEMY_COUNT = 6;
  static constexpr int32_t SPECTATOR_ROW_LENGTH = 18;
  static constexpr int32_t FIRST_SPEAKABLE_SPECTATOR = 4;
  static constexpr int32_t LAST_SPEAKABLE_SPECTATOR = 13;
  static constexpr int32_t EASTEREGG_SPECT_CHANCE = 72;
  static constexpr float UNIT_Z_ADJUST = -0.02f;
  static constexpr float MISSILE_Z_ADJUST = 0.2f;
  static constexpr int32_t TRAJECTORY_NODE_COUNT = 10;
  static constexpr float ETHERAL_DMG_BONUS = 1.4f;
  static constexpr int32_t MAX_INJURIES = 3;
  static constexpr int32_t CRITICAL_MAX = 50;

  // Battle camera: speeds are interpolation rates, amounts are zoom factors.
  static constexpr float BATTLE_CAMERA_SPEED_FOLLOW = 0.1f;
  static constexpr float BATTLE_CAMERA_SPEED_CLOSE_UP = 0.02f;
  static constexpr float BATTLE_ZOOM_SPEED_CLOSE_UP = 5.0f;
  static constexpr float BATTLE_ZOOM_SPEED_RETURN_ORIGIN = 5.0f;
  static constexpr float BATTLE_ZOOM_AMOUNT_FOLLOW = 0.85f;
  static constexpr float BATTLE_ZOOM_1_AMOUNT_CLOSE_UP = 0.7f;
  static constexpr float BATTLE_ZOOM_2_AMOUNT_CLOSE_UP = 0.5f;

  // Accounts, characters and ranking.
  static constexpr int32_t CHARACTER_LIMIT = 3;
  static constexpr int32_t USERNAME_MIN_LIMIT = 3;
  static constexpr int32_t USERNAME_MAX_LIMIT = 20;
  static constexpr int32_t PASSWORD_MIN_LIMIT = 6;
  static constexpr int32_t PASSWORD_MAX_LIMIT = 100;
  static constexpr int32_t MIN_GAME_NAME = 1;
  static constexpr int32_t ELO_SOLO_MIN = 750;
  static constexpr int32_t ELO_TEAM_MIN = 750;

  // Inventory, items and crafting.
  static constexpr int32_t INVENTORY_SIZE_0 = 30;
  static constexpr int32_t INVENTORY_SIZE_1 = 36;
  static constexpr int32_t INVENTORY_SIZE_2 = 42;
  static constexpr int32_t INVENTORY_SIZE_3 = 48;
  static constexpr int32_t INVENTORY_SIZE_4 = 54;
  static constexpr int32_t INVENTORY_SIZE_5 = 60;
  static constexpr int32_t INVENTORY_LVL_MAX = 4;
  static constexpr int32_t CRAFT_LVL_MAX = 3;
  static constexpr int32_t CRAFT_PANEL_SIZE = 4;
  static constexpr int32_t CRAFT_PANEL_COUNT_LIMIT = 1;
  static constexpr int32_t LOOT_SIZE = 5;
  static constexpr int32_t ITEM_HP_MAX = 100;
  static constexpr int32_t ITEM_STACK_SIZE = 10;
  static constexpr int32_t SPELL_STACK_SIZE = 10;
  static constexpr int32_t MAX_ITEM_ADDED_LEVEL = 3;
  static constexpr int32_t MAX_ITEM_ADDED_EFFECTS = 3;
  static constexpr int32_t MAX_ITEM_LEVEL_BASE = 50;
  static constexpr int32_t GOLD_BASE_VALUE = 5;
  static constexpr int32_t CRAFT_BOOST = 3;
  static constexpr int32_t CRAFT_REWARD_BOOST = 2;
  static constexpr int32_t CRAFT_BOOST_HOURS = 6;
  static constexpr int32_t DAILY_CHEST_HOURS = 24;

  // Spells.
  static constexpr int32_t EQUIPED_SPELLS_SIZE = 6;
  static constexpr int32_t NATIVE_SPELLS_SIZE = 6;
  static constexpr int32_t BATTLE_EQUIPMENT_SIZE = 5;
  static constexpr int32_t SPELLBOOK_SPELLS_SIZE = 8;
  static constexpr int32_t MAX_SPELL_KNOWN = 10;
  static constexpr int32_t ABILITY_ELEMENTS_ROW = 8;
  static constexpr int32_t MAX_Zorv_SPELL_COUNT = 4;

  // Hunger of arena characters.
  static constexpr float HUNGER_MAX = 100.0f;
  static constexpr float HUNGER_MIN = 0.0f;
  static constexpr float HUNGER_LV_0 = 45.0f;
  static constexpr float HUNGER_LV_1 = 15.0f;
  static constexpr float HUNGER_LV_2 = 8.0f;

  // Percent tests: a whole-number draw in [0, 100] (so 0 still succeeds once in 101), and a
  // real draw in [0, 100].
  // In line: the battles' hit, dodge and effect rolls call them in their hottest loops.
  static bool IsSuccess(int32_t percentChance) { return platform::Random::Range(0, 101) <= percentChance; }
  static bool IsSuccess(float percentChance) { return platform::Random::Range(0.f, 100.f) <= percentChance; }

  // Weighted pick by Probability; null when no entry has weight (or the list is empty).
  template <std::derived_from<ProbabilitySet> T>
  static const T* GetRandomValue(const std::vector<T>& list);
  template <std::derived_from<ProbabilitySet> T>
  static T* GetRandomValue(std::vector<T>& list);
  template <std::derived_from<ProbabilitySet> T>
  static const T* GetRandomValue(const std::vector<T>* list) {
    return list ? GetRandomValue(*list) : nullptr;
  }

  // Uniform pick of one element; null for an empty array.
  template <class T>
    requires(!std::derived_from<T, ProbabilitySet>)
  static const T* GetRandomValue(const std::vector<T>& array) {
    return PickUniform(std::span<const T>(array));
  }
  template <class T, size_t N>
  static const T* GetRandomValue(const T (&array)[N]) {
    return PickUniform(std::span<const T>(array, N));
  }

  // Weighted pick of a NodeType (or any enumeration) by the pair's weight; the enumeration's 0
  // (NodeType::Null) when nothing qualifies.
  template <class E>
  static E GetRandomValueFromTuple(const std::vector<std::pair<E, int32_t>>& list);

  // Shuffles in place: each index in turn swaps with an index drawn over the whole list.
  template <class T>
  static std::vector<T>& ShuffleList(std::vector<T>& list);
  // Inserts before a random existing element; never appends to a non-empty list.
  template <class T>
  static std::vector<T>& InsertIntoList(std::vector<T>& list, T item);

  static int32_t GetDiscountedValue(int32_t cost, int32_t discountPercent);
  static int32_t GetSellPrice(int32_t cost);
  // Nearest multiple of GOLD_BASE_VALUE.
  static int32_t RoundToBase(int32_t value);
  static float CalculateHunger(int32_t itemLevel);
  static bool IsLocalGameId(std::string_view lobbyId);

  // The current universal time, "yyyy-MM-dd HH:mm:ss", the same on every device.
  static std::string GetUniversalTimeStamp();
  // Whole seconds from a universal stamp to now; 2147483647 for an empty or unreadable stamp.
  static int32_t SecondsSince(std::string_view timeString);

  // Salted hash text of an item id, for debug logs only; nothing for an empty id.
  static std::optional<std::string> CreateItemHash(std::string_view itemId);

  // Copies a component's own state (its CopyFieldsFrom) from source to target.
  template <class T>
  static void CopyComponent(const T* source, T* target) {
    if (!source || !target) {
      platform::Log::Error("Source or target component is null.");
      return;
    }
    target->CopyFieldsFrom(*source);
  }

  // Drops every space-separated piece equal to the word and joins the rest with single spaces.
  static std::string RemoveWord(std::string_view inputString, std::string_view wordToRemove);

  static int32_t GetPlayerGroupLimit(GameType type);
  static int32_t GetMaxPlayerLimit(GameType type);

 private:
  template <class T>
  static const T* PickUniform(std::span<const T> items) {
    if (items.empty()) return nullptr;
    return &items[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(items.size())))];
  }
  // The index picked from the weights in order, or -1.
  template <class Weights>
  static int32_t PickWeighted(size_t count, Weights weightAt);

  friend class GameMath;
};

template <class Weights>
int32_t GameSpecs::PickWeighted(size_t count, Weights weightAt) {
  if (count == 0) return -1;
  std::vector<int64_t> totals(count);
  int64_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    total += weightAt(i);
    totals[i] = total;
  }
  const int32_t top = static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max()));
  const int32_t r = platform::Random::Range(0, top);
  for (size_t i = 0; i < count; ++i)
    if (r < totals[i]) return static_cast<int32_t>(i);
  return -1;
}

template <std::derived_from<ProbabilitySet> T>
const T* GameSpecs::GetRandomValue(const std::vector<T>& list) {
  int32_t i = PickWeighted(list.size(), [&](size_t k) { return list[k].Probability; });
  return i < 0 ? nullptr : &list[static_cast<size_t>(i)];
}

template <std::derived_from<ProbabilitySet> T>
T* GameSpecs::GetRandomValue(std::vector<T>& list) {
  return const_cast<T*>(GetRandomValue(static_cast<const std::vector<T>&>(list)));
}

template <class E>
E GameSpecs::GetRandomValueFromTuple(const std::vector<std::pair<E, int32_t>>& list) {
  int32_t i = PickWeighted(list.size(), [&](size_t k) { return list[k].second; });
  return i < 0 ? E{} : list[static_cast<size_t>(i)].first;
}

template <class T>
std::vector<T>& GameSpecs::ShuffleList(std::vector<T>& list) {
  const int32_t count = static_cast<int32_t>(list.size());
  for (int32_t i = 0; i < count; ++i) {
    int32_t j = platform::Random::Range(0, count);
    using std::swap;
    swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  }
  return list;
}

template <class T>
std::vector<T>& GameSpecs::InsertIntoList(std::vector<T>& list, T item) {
  if (list.empty()) {
    list.push_back(std::move(item));
    return list;
  }
  int32_t at = platform::Random::Range(0, static_cast<int32_t>(list.size()));
  list.insert(list.begin() + at, std::move(item));
  return list;
}
