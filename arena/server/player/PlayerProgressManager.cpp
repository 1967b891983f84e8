#include "arena/server/player/PlayerProgressManager.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace arena::server {

PlayerProgressManager::~PlayerProgressManager() = default;

void PlayerProgressManager::Init(const ::PlayerGameProgress* progress) {
  PlayerGameProgress = progress ? *progress : ::PlayerGameProgress{};
  PlayerGameProgress.IsDirty = true;
  _potionLease = PotionKnowledge::Set(this);
}

bool PlayerProgressManager::TryAddCinematic(int32_t cinematicName) {
  if (cinematicName == 0) return false;
  auto& queue = PlayerGameProgress.CinematicIDs;
  if (std::find(queue.begin(), queue.end(), cinematicName) != queue.end()) {
    platform::Log::Debug(" Cinematic already seen: " + std::to_string(cinematicName));
    return false;
  }
  if (HasWatchedCinematic(cinematicName)) return false;
  queue.push_back(cinematicName);
  return true;
}

bool PlayerProgressManager::HasWatchedCinematic(int32_t cinematicName) const {
  const auto& watched = PlayerGameProgress.CinematicsWatched;
  return std::find(watched.begin(), watched.end(), cinematicName) != watched.end();
}

bool PlayerProgressManager::IsPotionKnown(const std::string& potionId) const {
  const auto& known = PlayerGameProgress.KnownPotions;
  return std::find(known.begin(), known.end(), potionId) != known.end();
}

void PlayerProgressManager::IdentifyPotion(const std::string& potionId) {
  if (!IsPotionKnown(potionId)) PlayerGameProgress.KnownPotions.push_back(potionId);
}

}  // namespace arena::server
