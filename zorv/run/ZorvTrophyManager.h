#pragma once
// Awards the main game's trophies from the lifetime records, looks earned ones up, and maps each
// trophy to the platform achievement that mirrors it.
#include <cstdint>
#include <string>

#include "zorv/run/ZorvTrophyData.h"
#include "zorv/run/ZorvTrophyName.h"

struct ZorvRecords;

class ZorvTrophyManager {
 public:
  // Award thresholds over the lifetime records.
  static constexpr int32_t Boxer_0 = 1, Boxer_1 = 10, Boxer_2 = 25, Boxer_3 = 50, Boxer_4 = 75, Boxer_5 = 100,
                           Boxer_6 = 150;
  static constexpr int32_t Arm_Wrestler_0 = 1, Arm_Wrestler_1 = 5, Arm_Wrestler_2 = 10;
  static constexpr int32_t Tap_Tap_0 = 40, Tap_Tap_1 = 50, Tap_Tap_2 = 60;
  static constexpr int32_t Piano_0 = 6, Piano_1 = 8, Piano_2 = 10;
  static constexpr int32_t Memory_0 = 25, Memory_1 = 18, Memory_2 = 11;
  static constexpr int32_t Puzzle_0 = 20, Puzzle_1 = 15, Puzzle_2 = 10;
  static constexpr int32_t Flitterwing_0 = 10, Flitterwing_1 = 20, Flitterwing_2 = 40;
  static constexpr int32_t Combo_Score_0 = 10, Combo_Score_1 = 20, Combo_Score_2 = 30;

  // A trophy's key in trophy dictionaries: its number in decimal.
  static std::string Key(ZorvTrophyName trophy) { return std::to_string(static_cast<int32_t>(trophy)); }

  // Awards, in a fixed order, every trophy of the current run whose condition holds.
  static void RefreshTrophies();
  // A new fresh entry unless the trophy is already earned; true when added.
  static bool TryAddTrophy(ZorvTrophyName trophy);
  // The earned entry, or null.
  static ZorvTrophyData* GetPlayerTrophy(ZorvTrophyName trophy);
  // The first mobile platform's achievement id with its progress (the three arm-wrestling trophies
  // share one achievement at 33, 67 and 100 %); empty without an achievement.
  static std::string GetGoogleTrophyID(ZorvTrophyName trophy, int32_t& progressPercent);
  // The other platform's id: separate arm-wrestling ids, the same id otherwise.
  static std::string GetIOSTrophyID(ZorvTrophyName trophy);
};
