/*
 * Answers rule questions about battle types from one constant table and about arenas from number
 * ranges. Each GameInfo query on a type goes through Row, or through GetPlayerCount, which does,
 * except IsCustom and IsEndless, which compare the type's number directly. The functions keep no
 * state, and unknown values get a neutral answer: false, Null, 0 or an empty string.
 */
#include "arena/rules/GameInfo.h"

namespace {

// The rules for one battle type. A row has no type field: its position in kRows is the type's
// number, so a row inserted or moved shifts the answers for the types after it. A players value of
// 0 means no fixed side size.
struct GameTypeRow {
  bool online;
  bool solo;
  bool items;
  GameCategory category;
  LeaderboardStatisticName leaderboard;
  int32_t players;
};

using GC = GameCategory;
using LB = LeaderboardStatisticName;

// Types 0 to 23, in order.
constexpr GameTypeRow kRows[] = {
    {false, false, false, GC::Null, LB::Null, 0},           // Invitation
    {true, true, false, GC::Solo, LB::PvP_Solo, 1},         // Normal1v1
    {true, false, false, GC::Team, LB::PvP_Team, 2},        // Normal2v2
    {true, false, false, GC::Team, LB::PvP_Team, 3},        // Normal3v3
    {true, true, false, GC::Solo, LB::Null, 1},             // Ranked1v1
    {true, false, false, GC::Team, LB::Null, 2},            // Ranked2v2
    {true, false, false, GC::Team, LB::Null, 3},            // Ranked3v3
    {false, true, true, GC::Coop, LB::Coop, 0},             // Coop1
    {true, false, true, GC::Coop, LB::Coop, 0},             // Coop2
    {true, false, true, GC::Coop, LB::Coop, 0},             // Coop3
    {false, true, true, GC::Story, LB::Single, 0},          // StoryMode
    {true, true, false, GC::Custom, LB::Null, 1},           // Custom1
    {true, false, false, GC::Custom, LB::Null, 2},          // Custom2
    {true, false, false, GC::Custom, LB::Null, 3},          // Custom3
    {false, true, true, GC::Survival, LB::Single, 1},       // Survival1
    {false, false, true, GC::Survival, LB::Single, 2},      // Survival2
    {false, false, true, GC::Survival, LB::Single, 3},      // Survival3
    {false, true, false, GC::World, LB::World, 1},          // World1v1
    {false, false, false, GC::World, LB::World, 2},         // World2v2
    {false, false, false, GC::World, LB::World, 3},         // World3v3
    {false, true, true, GC::Infinite, LB::Endless, 1},      // Infinity1
    {false, false, true, GC::Infinite, LB::Endless, 2},     // Infinity2
    {false, false, true, GC::Infinite, LB::Endless, 3},     // Infinity3
    {false, false, false, GC::Null, LB::Null, 0},           // Size
};

// The cast to an unsigned type lets one comparison refuse both ends: a negative number becomes
// huge and fails the bound just as 200 does. Callers must test for null before reading a field.
const GameTypeRow* Row(GameType type) {
  const auto n = static_cast<size_t>(type);
  return n < std::size(kRows) ? &kRows[n] : nullptr;
}

}  // namespace

bool GameInfo::IsOnline(GameType t) { return Row(t) && Row(t)->online; }
bool GameInfo::IsSolo(GameType t) { return Row(t) && Row(t)->solo; }
bool GameInfo::AllowsUseOfItems(GameType t) { return Row(t) && Row(t)->items; }
// Doesn't consult the table, so the bounds 11 to 13 must be kept in step with the rows of category
// Custom.
bool GameInfo::IsCustom(GameType t) {
  const auto n = static_cast<int32_t>(t);
  return n >= 11 && n <= 13;
}
// Bounds 20 to 22 match the Infinite rows and must move with them.
bool GameInfo::IsEndless(GameType t) {
  const auto n = static_cast<int32_t>(t);
  return n >= 20 && n <= 22;
}
GameCategory GameInfo::GetGameCategory(GameType t) { return Row(t) ? Row(t)->category : GC::Null; }
LeaderboardStatisticName GameInfo::GetLeaderboard(GameType t) { return Row(t) ? Row(t)->leaderboard : LB::Null; }
int32_t GameInfo::GetPlayerCount(GameType t) { return Row(t) ? Row(t)->players : 0; }

// Types with 0 players, such as Coop2, have no name and give an empty string.
std::string GameInfo::GetPlayerCountName(GameType t) {
  switch (GetPlayerCount(t)) {
    case 1: return "1v1";
    case 2: return "2v2";
    case 3: return "3v3";
    default: return {};
  }
}

bool GameInfo::IsRoam(int32_t arena) { return arena >= 100 && arena <= 110; }

bool ArenaInfo::IsRoam(int32_t arena) { return arena >= 100 && arena <= 111; }

// Numbers between the ranges, such as 11, 111 or 204, are Null. That makes 111 an arena for which
// ArenaInfo::IsRoam is true although its type isn't Roam.
ArenaInfo::ArenaType ArenaInfo::GetArenaType(ArenaName arena) {
  const auto n = static_cast<int32_t>(arena);
  if (n >= 0 && n <= 10) return ArenaType::Story_Chapter;
  if (n >= 100 && n <= 110) return ArenaType::Roam;
  if (n == 50) return ArenaType::Survival;
  if (n >= 200 && n <= 203) return ArenaType::Coop;
  if (n >= 250 && n <= 252) return ArenaType::World;
  if (n >= 300 && n <= 302) return ArenaType::Endless;
  return ArenaType::Null;
}
