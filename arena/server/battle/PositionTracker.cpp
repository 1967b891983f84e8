/*
 * Finds free places on the field and puts units in turn order. The position tracker keeps no
 * state: each call works out which places are taken from the list of units it is given, so a unit
 * must be in that list, with its position set, before the next search. The order creator does
 * write to the units, storing a freshly made key in OrderId and sorting by it.
 */
#include "arena/server/battle/PositionTracker.h"

#include <algorithm>

#include "arena/server/battle/UnitInstance.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {

// Whoever is in the list holds a place; whether the unit is alive is not asked. Null entries are
// skipped.
bool IsTaken(int32_t team, int32_t position, const std::vector<UnitInstance*>* units) {
  if (!units) return false;
  return std::any_of(units->begin(), units->end(),
                     [&](const UnitInstance* u) { return u && u->TeamId() == team && u->PositionId() == position; });
}

}  // namespace

int32_t PositionTracker::FindNextEmptyPositionID(int32_t team, const std::vector<UnitInstance*>* units, bool firstOrder) {
  if (team >= GameSpecs::TEAM_LIMIT || team < 0) {
    platform::Log::Debug("TEAM LIMIT ERROR: " + std::to_string(team));
    return -1;
  }
  // With the team's places 1 and 2 taken, the first order answers 0 and the second order also
  // starts at 0; with 0 taken as well, they answer 4 and 3.
  for (int32_t position : firstOrder ? population_order_1 : population_order_2)
    if (!IsTaken(team, position, units)) return position;
  return -1;
}

int32_t PositionTracker::FindNextEmptyPositionID(const UnitInstance* unit, const std::vector<UnitInstance*>* units) {
  if (!unit) return -1;
  return FindNextEmptyPositionID(unit->TeamId(), units, true);
}

// Keeps a wanted place when it is free, so the search order matters only after a clash.
int32_t PositionTracker::CheckAvailablePositionId(int32_t team, int32_t position, const std::vector<UnitInstance*>* units) {
  return IsTaken(team, position, units) ? FindNextEmptyPositionID(team, units, true) : position;
}

int32_t PositionTracker::FindEmptySummonPosition(int32_t team, int32_t summonerPosition,
                                                 const std::vector<UnitInstance*>* units) {
  if (team >= GameSpecs::TEAM_LIMIT || team < 0) {
    platform::Log::Debug("TEAM LIMIT ERROR: " + std::to_string(team));
    return -1;
  }
  // Refused before any search, so the answer is -1 even on an empty field. A negative position
  // passes this check and, not being in the front row, falls through to the ordinary search.
  if (summonerPosition >= GameSpecs::TEAM_POSITIONS_LIMIT) {
    platform::Log::Debug("TEAM LIMIT ERROR: " + std::to_string(summonerPosition));
    return -1;
  }
  const bool frontRow = summonerPosition >= 0 && summonerPosition <= 2;
  // Places 0, 1 and 2 lead to 3, 4 and 5.
  const int32_t wanted = summonerPosition + 3;
  if (!frontRow || IsTaken(team, wanted, units)) return FindNextEmptyPositionID(team, units, true);
  return wanted;
}

int32_t PositionTracker::FindEmptySummonPosition(const UnitInstance* summoner, const std::vector<UnitInstance*>* units) {
  if (!summoner) return -1;
  return FindEmptySummonPosition(summoner->TeamId(), summoner->PositionId(), units);
}

std::list<UnitInstance*> UnitOrderCreator::GetOrderedList(const std::vector<UnitInstance*>* units) {
  std::vector<UnitInstance*> sorted;
  if (units)
    for (UnitInstance* unit : *units)
      if (unit) {
        // The key is drawn once per unit and stored before sorting. Drawing it inside the
        // comparison would give changing answers for the same pair, which std::stable_sort does
        // not allow.
        unit->OrderId = GetUnitOrderId(unit);
        sorted.push_back(unit);
      }
  std::stable_sort(sorted.begin(), sorted.end(), [](const UnitInstance* a, const UnitInstance* b) { return a->OrderId > b->OrderId; });
  return {sorted.begin(), sorted.end()};
}

// Higher keys act first. The 10000 added to a fighter's roll keeps even a roll of 0 ahead of the
// units that get key 0.
int32_t UnitOrderCreator::GetUnitOrderId(const UnitInstance* unit) {
  if (!unit) return 0;
  switch (unit->UnitNameType) {
    case UnitNameType::Player:
    case UnitNameType::PlayerAI: {
      const float agility = UnitInstance::Finite(unit->TryGetStat(StatName::Agility));
      // Negative agility is raised to 0, so the range never runs backwards.
      const float roll = platform::Random::Range(0.0f, std::max(agility, 0.0f));
      // Large agility cannot push a fighter past the bosses that act first.
      return 10000 + static_cast<int32_t>(std::min(roll, 2147473646.0f));
    }
    // The largest int32_t, one above the next case. Units sharing it keep their list order.
    case UnitNameType::Dark_Champion:
    case UnitNameType::Amadeus_Normal:
    case UnitNameType::Saturnus_Fusion:
      return 2147483647;
    case UnitNameType::Demonus_Fusion:
      return 2147483646;
    default:
      return 0;
  }
}

}  // namespace arena::server
