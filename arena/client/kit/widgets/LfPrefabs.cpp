/*
 * Looks up the player's template path once and then answers from a process-wide cache that is
 * registered for clearing with the reset list; misses are not kept, so a template registered later
 * is still found.
 */
#include "arena/client/kit/widgets/LfPrefabs.h"

#include "platform/scene/Templates.h"
#include "platform/core/ResetList.h"

platform::Dictionary<UnitNameType, std::string>& LfPrefabs::Cache() {
  static platform::Dictionary<UnitNameType, std::string> cache;
  return cache;
}

std::optional<std::string> LfPrefabs::GetUnitPrefab(UnitNameType unitName) {
  if (const std::string* cached = Cache().Find(unitName)) return *cached;
  if (unitName != UnitNameType::Player || !platform::Templates::Exists(PLAYER_PREFAB)) return std::nullopt;
  Cache().Set(unitName, PLAYER_PREFAB);
  return std::string(PLAYER_PREFAB);
}

namespace {
const bool kReset = platform::ResetList::Add("unit prefab paths", [] { LfPrefabs::ClearCache(); });
}  // namespace
