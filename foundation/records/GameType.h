/*
 * Builds each enumeration from a list macro whose rows pair a name with an explicit number, and
 * hands that list to NAMED_ENUM with the integer type that holds it. Numbers do not depend on row
 * order, so a new row shifts no other. A Size entry stands one past the last number of its run:
 * Roam_Size 111 minus Roam_0 100 gives 11 arenas. The enumerations number alike names differently,
 * Survival being 6 as a category but 5 as a leaderboard, so a number must not cross between them.
 */
#pragma once
// Kinds of arena battle, their categories and leaderboards, and the arenas.
#include <cstdint>

#include "platform/base/Record.h"

// Size equals the count of real kinds only while the numbers run from 0 without a gap; a kind
// added as 23 moves Size to 24.
#define GAME_TYPE_MEMBERS(X) \
  X(Invitation, 0) \
  X(Normal1v1, 1) \
  X(Normal2v2, 2) \
  X(Normal3v3, 3) \
  X(Ranked1v1, 4) \
  X(Ranked2v2, 5) \
  X(Ranked3v3, 6) \
  X(Coop1, 7) \
  X(Coop2, 8) \
  X(Coop3, 9) \
  X(StoryMode, 10) \
  X(Custom1, 11) \
  X(Custom2, 12) \
  X(Custom3, 13) \
  X(Survival1, 14) \
  X(Survival2, 15) \
  X(Survival3, 16) \
  X(World1v1, 17) \
  X(World2v2, 18) \
  X(World3v3, 19) \
  X(Infinity1, 20) \
  X(Infinity2, 21) \
  X(Infinity3, 22) \
  X(Size, 23)
// Held in one byte, while lobby records keep the number as int32_t: 257 converted to this type
// would become 1, Normal1v1.
NAMED_ENUM(GameType, uint8_t, GAME_TYPE_MEMBERS)

#define GAME_CATEGORY_MEMBERS(X) \
  X(Null, 0) \
  X(Story, 1) \
  X(Solo, 2) \
  X(Team, 3) \
  X(Coop, 4) \
  X(Custom, 5) \
  X(Survival, 6) \
  X(Infinite, 7) \
  X(World, 8) \
  X(Size, 9)
NAMED_ENUM(GameCategory, int32_t, GAME_CATEGORY_MEMBERS)

#define LEADERBOARD_STATISTIC_NAME_MEMBERS(X) \
  X(Null, 0) \
  X(Single, 1) \
  X(PvP_Solo, 2) \
  X(PvP_Team, 3) \
  X(Coop, 4) \
  X(Survival, 5) \
  X(Level, 6) \
  X(Endless, 7) \
  X(World, 8)
NAMED_ENUM(LeaderboardStatisticName, int32_t, LEADERBOARD_STATISTIC_NAME_MEMBERS)

// Arena numbers are stored in player records and title data.
#define ARENA_NAME_MEMBERS(X) \
  X(Chapter_0, 0) \
  X(Chapter_1, 1) \
  X(Chapter_2, 2) \
  X(Chapter_3, 3) \
  X(Chapter_4, 4) \
  X(Chapter_5, 5) \
  X(Chapter_6, 6) \
  X(Chapter_7, 7) \
  X(Chapter_8, 8) \
  X(Chapter_9, 9) \
  X(Chapter_10, 10) \
  X(Chapter_Size, 11) \
  X(Survival_0, 50) \
  X(Survival_Size, 51) \
  X(Roam_0, 100) \
  X(Roam_1, 101) \
  X(Roam_2, 102) \
  X(Roam_3, 103) \
  X(Roam_4, 104) \
  X(Roam_5, 105) \
  X(Roam_6, 106) \
  X(Roam_7, 107) \
  X(Roam_8, 108) \
  X(Roam_9, 109) \
  X(Roam_10, 110) \
  X(Roam_Size, 111) \
  X(Coop_0, 200) \
  X(Coop_1, 201) \
  X(Coop_2, 202) \
  X(Coop_3, 203) \
  X(Coop_Size, 204) \
  X(World_1, 250) \
  X(World_2, 251) \
  X(World_3, 252) \
  X(World_Size, 253) \
  X(Endless_1, 300) \
  X(Endless_2, 301) \
  X(Endless_3, 302) \
  X(Endless_Size, 303) \
  X(Size, 304)
NAMED_ENUM(ArenaName, int32_t, ARENA_NAME_MEMBERS)
