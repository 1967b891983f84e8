#pragma once
// The player's story progress record: queued and watched cinematics and the known potions. The
// story rules (chapters, stages, tutorials, starting items) grow here.
#include <cstdint>
#include <string>

#include "arena/rules/InventoryItem.h"
#include "foundation/PlayerRecords.h"

namespace arena::server {

class PlayerInstance;

// Numbers of the cinematics the server queues (tutorials 2100 to 2116).
struct CinematicName {
  static constexpr int32_t Null = 0;
  static constexpr int32_t Tutorial_Broken_Item = 2109;
  static constexpr int32_t Tutorial_Hunger = 2110;
};

class PlayerProgressManager : public PotionKnowledge {
 public:
  explicit PlayerProgressManager(server::PlayerInstance* owner) : _owner(owner) {}
  ~PlayerProgressManager() override;

  // Takes the record read at sign-in (a new one for none) and answers the item rules' potion
  // questions from then on.
  void Init(const ::PlayerGameProgress* progress);
  // Queues a cinematic for the hub; false for none, one already queued or one already watched.
  bool TryAddCinematic(int32_t cinematicName);
  bool HasWatchedCinematic(int32_t cinematicName) const;

  bool IsPotionKnown(const std::string& potionId) const override;
  void IdentifyPotion(const std::string& potionId) override;

  ::PlayerGameProgress PlayerGameProgress;

 private:
  server::PlayerInstance* _owner;
  // This player's knowledge answers the item rules while it lives.
  platform::Lease _potionLease;
};

}  // namespace arena::server
