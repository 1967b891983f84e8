#pragma once
// Places on the field: six per team, positions 0 to 2 in one row and 3 to 5 in the other. Free
// places are taken in one of two orders; a creature summoned from the first row stands behind its
// summoner (position + 3).
#include <array>
#include <cstdint>
#include <list>
#include <vector>

namespace arena::server {

class UnitInstance;

class PositionTracker {
 public:
  static constexpr std::array<int32_t, 6> population_order_1{1, 2, 0, 4, 5, 3};
  static constexpr std::array<int32_t, 6> population_order_2{0, 2, 1, 3, 5, 4};

  // The first free place of the team in the chosen order; -1 when all are taken or the team is
  // not 0 or 1. units may be null (an empty field).
  static int32_t FindNextEmptyPositionID(int32_t team, const std::vector<UnitInstance*>* units, bool firstOrder);
  // The unit's team, first order.
  static int32_t FindNextEmptyPositionID(const UnitInstance* unit, const std::vector<UnitInstance*>* units);
  // The position itself when free, else the next free place (first order).
  static int32_t CheckAvailablePositionId(int32_t team, int32_t position, const std::vector<UnitInstance*>* units);
  static int32_t FindEmptySummonPosition(int32_t team, int32_t summonerPosition, const std::vector<UnitInstance*>* units);
  static int32_t FindEmptySummonPosition(const UnitInstance* summoner, const std::vector<UnitInstance*>* units);
};

// Turn order for the controller's queue.
class UnitOrderCreator {
 public:
  // Sets every unit's OrderId and answers the units by key, highest first; ties keep list order.
  static std::list<UnitInstance*> GetOrderedList(const std::vector<UnitInstance*>* units);
  static int32_t GetUnitOrderId(const UnitInstance* unit);
};

}  // namespace arena::server
