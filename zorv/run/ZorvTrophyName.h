/*
 * Declares the trophies as one macro list of names and fixed numbers that NAMED_ENUM turns into
 * the enum. Saved data relies on both the names and the numbers, so a renamed or renumbered member
 * would no longer match what is stored.
 */
#pragma once
// Trophies of the Zorv game; stored by member name, keyed by number in trophy dictionaries.
#include <cstdint>

#include "platform/base/Record.h"

// Size must stay one above the highest trophy, now 46, so a new trophy moves it up.
#define ZORV_TROPHY_NAME_MEMBERS(X) \
  X(Null, 0) \
  X(First_Battle, 10) \
  X(First_10, 11) \
  X(First_25, 12) \
  X(First_50, 13) \
  X(First_100, 14) \
  X(First_250, 15) \
  X(First_500, 16) \
  X(First_750, 17) \
  X(First_1000, 18) \
  X(Defeat_Zorv_0, 19) \
  X(Defeat_Zorv_1, 20) \
  X(Defeat_Zorv_2, 21) \
  X(Finish_Game, 22) \
  X(Finish_Game_No_Damage, 23) \
  X(Finish_Game_No_Items, 24) \
  X(Flitterwing_0, 25) \
  X(Flitterwing_1, 26) \
  X(Flitterwing_2, 27) \
  X(MemoryPuzzle_0, 28) \
  X(MemoryPuzzle_1, 29) \
  X(MemoryPuzzle_2, 30) \
  X(Puzzle_0, 31) \
  X(Puzzle_1, 32) \
  X(Puzzle_2, 33) \
  X(Piano_0, 34) \
  X(Piano_1, 35) \
  X(Piano_2, 36) \
  X(TapTap_0, 37) \
  X(TapTap_1, 38) \
  X(TapTap_2, 39) \
  X(ArmWrestler_0, 40) \
  X(ArmWrestler_1, 41) \
  X(ArmWrestler_2, 42) \
  X(Combo_0, 43) \
  X(Combo_1, 44) \
  X(Combo_2, 45) \
  X(Finish_Game_No_Spells, 46) \
  X(Size, 47)
NAMED_ENUM(ZorvTrophyName, int32_t, ZORV_TROPHY_NAME_MEMBERS)
