#pragma once
// A computer opponent: chooses a unit's action whenever it acts without a player. Scripted bosses
// hand the choice to BossActionAI; every other unit weighs its castable spells with the target
// finder and picks among them with fixed chances. The chosen action runs 0.25 s later.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "arena/server/battle/BossActionAI.h"
#include "arena/server/battle/TargetFinder.h"
#include "foundation/records/LobbyRecords.h"

namespace arena::server {

class BattleInstance;
class BattleSpell;
class UnitInstance;

class BattleAI {
 public:
  // One weighed option: whom the spell would hit, how urgent it is and how much it would deal.
  struct CastableSpell {
    CastableSpell() = default;
    CastableSpell(server::UnitInstance* unit, server::BattleSpell* spell) { Weigh(unit, spell); }
    // Weighs the spell afresh; the target list keeps its room, so a kept option is weighed again
    // without allocating. Without a workspace the spell is weighed on its own.
    void Weigh(server::UnitInstance* unit, server::BattleSpell* spell, TargetFinder::Workspace* workspace = nullptr);
    BattleSpellPriority Priority = BattleSpellPriority::Low;
    server::BattleSpell* BattleSpell = nullptr;
    std::vector<server::UnitInstance*> Targets;
    float DamageOutput = 0;
    server::UnitInstance* UnitInstance = nullptr;
    bool IsCastable = true;

   private:
    friend class BattleAI;
    void WeighWith(server::UnitInstance* unit, server::BattleSpell* spell, TargetFinder::Workspace& workspace);
  };

  BattleAI(server::UnitInstance* unit, server::BattleInstance* room);

  // Chooses and prepares the unit's action and schedules its first step, or ends its turn.
  void DoNextAction();
  void OnTurnFinish() { TurnActionCounter = 0; }
  std::optional<BattleActionData> GetTurnAction();
  // None when nothing fits; the choice lives until the next decision.
  const CastableSpell* GetPreferedSpellFromAvailableSpells(const std::vector<server::BattleSpell*>& available);
  void DetermineDialog(const CastableSpell& choice);
  float DetermineChanceToRecover() const;
  bool HasAThreat() const;
  static const CastableSpell* SelectACastableSpell(const std::vector<const CastableSpell*>& castables);
  static const CastableSpell* SelectRandomCastableSpell(const std::vector<const CastableSpell*>& castables);
  std::vector<server::UnitInstance*> GetTargetForConfused(const server::BattleSpell& spell, bool& mustIncludeAll) const;
  bool IsBoss() const;

  server::UnitInstance* UnitInstance;
  server::BattleInstance* BattleInstance;
  int32_t confused_chanceToAttackTeam = 70;
  float time_to_wait = 0.25f;
  std::unique_ptr<server::BossActionAI> BossActionAI;
  int32_t TurnActionCounter = 0;

 private:
  // The choice with its dialog line and the unit's targets set; none when there is nothing to do.
  const CastableSpell* Choose();
  // The unit's impact spells castable now into `available` (room for all it knows); their count.
  size_t CollectAvailable(const std::vector<std::shared_ptr<server::BattleSpell>>& known, server::BattleSpell** available) const;
  const CastableSpell* PreferedSpell(std::span<server::BattleSpell* const> available);
  const CastableSpell* RecoverChoice(std::span<server::BattleSpell* const> available);
  // Weighs each spell into the slots, the castable ones packed at the front; their count.
  size_t WeighEach(std::span<server::BattleSpell* const> spells, CastableSpell* slots);
  static const CastableSpell* SelectFrontWeighted(std::span<const CastableSpell* const> castables);
  static const CastableSpell* SelectAny(std::span<const CastableSpell* const> castables);
  // Kept from one decision to the next, so a decision allocates nothing once they have grown. The
  // lists only grow: a decision fills their front and reads that much of them.
  std::vector<server::BattleSpell*> _available;
  std::vector<CastableSpell> _weighed;
  // The castable ones in the order of preference; the options themselves stay in place.
  std::vector<CastableSpell*> _ranked;
  std::vector<const CastableSpell*> _group;
  CastableSpell _single;
  TargetFinder::Workspace _workspace;
  // The request the unit prepares its own choice from; its targets are set on the unit already.
  BattleActionData _request;
};

}  // namespace arena::server
