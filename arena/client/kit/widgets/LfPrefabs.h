#pragma once
// The unit templates the battle and the world make figures from, by unit kind, found on first need
// and kept for the process. Only the player's own template ("Prefabs/Units/player_prefab") is looked
// up here; every other kind finds nothing (the caller has its own list).
#include <optional>
#include <string>

#include "foundation/records/UnitNameType.h"
#include "platform/base/Dictionary.h"

class LfPrefabs {
 public:
  static constexpr const char* PLAYER_PREFAB = "Prefabs/Units/player_prefab";
  // The template path for the kind; none (and nothing kept) when there is no such template.
  static std::optional<std::string> GetUnitPrefab(UnitNameType unitName);
  static const platform::Dictionary<UnitNameType, std::string>& UnitPrefabs() { return Cache(); }
  static void ClearCache() { Cache().Clear(); }

 private:
  static platform::Dictionary<UnitNameType, std::string>& Cache();
};
