#pragma once
// A computer-controlled enemy in battle: built from an authored entry (through the enemy
// generator), from a pre-generated stage record, or from a player's fighter fighting as a
// computer opponent. Carries its group's cut-scenes and lets its computer opponent act.
#include <cstdint>
#include <optional>
#include <string>

#include "arena/server/battle/UnitInstance.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "foundation/records/StoryRecords.h"

namespace arena::server {

class CharacterInstance;

class EnemyInstance : public UnitInstance {
 public:
  EnemyInstance(bool joinedAtBeginning, const ::StageEnemy& stageEnemy, server::BattleInstance* room, int32_t team);
  EnemyInstance(const Gen_EnemyData& data, bool joinedAtBeginning, server::BattleInstance* room, int32_t team);
  EnemyInstance(server::BattleInstance* room, server::CharacterInstance* fighter, int32_t team);

  void SetAsIllusion(const UnitInstance& original);
  void SetJoinAtBeginning(bool joined) { DefaultData.JoinedAtBeginning = joined; }
  void SetEnemyCutscene(int32_t start, int32_t end) {
    StartCutscene = start;
    EndCutscene = end;
  }
  void OnTurnResumed() override;
  void OnTurnFinish() override;
  int32_t TakeCutscene(bool start) override;
  bool HasStartCutscene() const override { return StartCutscene != 0; }
  bool HasEndCutscene() const override { return EndCutscene != 0; }
  static std::string GenerateVarrinName(int32_t /*sex*/) { return "Varrin"; }
  std::string ToString() const;
  // False when its generator made nothing: such an enemy must not take part.
  bool IsCreated() const { return _created; }

  int32_t StartCutscene = 0;
  int32_t EndCutscene = 0;
  std::optional<::StageEnemy> StageEnemy;
  int32_t Level = 1;
  int32_t PlayerAvgLevel = 0;

 private:
  void Begin(server::BattleInstance* room);
  // The unit's record from its look (taken over), then its place in the battle.
  void Finish(int32_t team, bool joined, BattleCharacterDefaultData data);

  bool _created = false;
};

}  // namespace arena::server
