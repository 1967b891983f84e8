#pragma once
// The kill record of one battle, in the order units fell: it prices the rewards. Taking a
// record's gold and experience leaves them at 0, so pricing the same battle twice pays only the
// bases the second time.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameType.h"

namespace arena::server {

class BattleInstance;
class UnitInstance;

class LocalBattleDeathRecord {
 public:
  struct DeathRecord {
    DeathRecord(std::shared_ptr<UnitInstance> unit, UnitInstance* killer, float exp, float gold)
        : Unit(std::move(unit)), KilerUnit(killer), EXP(exp), Gold(gold) {}
    int32_t TeamID() const;
    float GetGold() const { return Gold; }
    float GetExp() const { return EXP; }
    float TakePortionOf_GOLD(float ratio);
    float TakePortionOf_EXP(float ratio);

    std::shared_ptr<UnitInstance> Unit;
    UnitInstance* KilerUnit;
    float EXP;
    float Gold;
  };

  // The daily win bonus.
  static constexpr int32_t kDailyGold = 150;
  static constexpr int32_t kDailyGems = 4;

  explicit LocalBattleDeathRecord(server::BattleInstance* room) : BattleInstance(room) {}

  void AddDeadUnit(std::shared_ptr<UnitInstance> unit);
  std::optional<EndGameValues> GetEndGameValues(server::PlayerInstance* player, GameResult result, int32_t wave);
  int32_t GetGemCount(bool roaming) const;
  struct Daily {
    int32_t Gems = 0;
    int32_t Gold = 0;
    bool GemsGiven = false;
    bool GoldGiven = false;
  };
  static Daily CheckDaily(server::PlayerInstance* player, GameResult result);
  static int32_t GetEndlessGold(int32_t wave) { return wave * 15; }
  static int32_t GetEndlessGem(int32_t wave) { return wave / 10; }

  server::BattleInstance* BattleInstance;
  std::vector<DeathRecord> Records;
};

}  // namespace arena::server
