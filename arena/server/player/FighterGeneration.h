#pragma once
// What generated fighters share, whether they are offered as recruits or fought as opponents: the
// name code of this run of the application, the random look, and the allocation of attribute
// points by class group.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/ClassType.h"
#include "foundation/records/StatName.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/CharacterRecords.h"

namespace arena::server {

class FighterGeneration {
 public:
  // Six digits (100000 to 999998), drawn once per run of the application.
  static const std::string& VarrinDisplayName();
  // Female with 3 chances in 10; then beard, hair, eyes, hair colour and skin, in that order.
  static CharacterCreationData RandomLook();
  // level x 3 - handicap points spread over Strength, Agility and Intellect by the class group's
  // weights; none when the lists cannot be used.
  static std::optional<Stats> CreateAllocatedStats(ClassType classType, int32_t level, int32_t handicap);
  static std::optional<Stats> AllocateStats(int32_t points, const std::vector<StatName>* names,
                                            const std::vector<int32_t>* weights);
};

}  // namespace arena::server
