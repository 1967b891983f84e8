#pragma once
// Turns one authored enemy entry (a unit kind) into a complete enemy: level, stats, spells,
// display name, and for a generated fighter opponent its class, look and equipment. Used ahead of
// battle to pre-generate a story stage (with the arena record) and in battle by the enemy creator
// (with the room). Built once, read by the caller, discarded.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/CharacterRecords.h"
#include "foundation/records/ClassType.h"
#include "foundation/records/GameType.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/TitleRecords.h"
#include "foundation/records/UnitNameType.h"

namespace arena::server {

class BattleInstance;

class EnemyGenerator {
 public:
  using Item = CatalogItemExpanded::ConstPtr;
  using Wearables = std::map<ItemType, std::vector<Item>>;

  // Level by arena index; the bosses with a table level take theirs from it.
  static constexpr std::array<int32_t, 11> kLevels{6, 12, 18, 24, 30, 36, 41, 46, 51, 56, 60};

  // Ahead of battle: the arena record decides creature levels; with the stage's position in the
  // arena's list, a story chapter's other enemies take the level of their stage.
  EnemyGenerator(const StageEnemy& stageEnemy, const ::ArenaData* arenaData, std::optional<int32_t> stage = std::nullopt);
  // In battle: the room's lobby preferences decide the level.
  EnemyGenerator(server::BattleInstance* room, const StageEnemy& stageEnemy);

  Gen_EnemyData GetEnemyData() const;
  void AdjustLevelStory(const GameLobbyPreferenceData* preferences);
  // -1 when the kind has no story level there.
  static int32_t GetStoryLevel(int32_t arena, int32_t stage, int32_t stageCount, ::GameType gameType, ::UnitNameType kind);
  // The boss's table level; none for a kind without one.
  static std::optional<int32_t> BossTableLevel(::UnitNameType kind);
  void AdjustLevel();
  void GenerateUnitData(const GameUnitData& unitData);
  void GenerateDisplayName(const GameUnitData& unitData);
  // A kind's name in the player's language, else in English, else the kind's member name.
  static std::string LocalName(const GameUnitData& unitData, ::UnitNameType kind);
  // The same from the kind's unit data (the blob's when it has none); none for fighters, whose
  // names are their own, and without unit data.
  static std::optional<std::string> LocalName(::UnitNameType kind);
  void Generate_Stats_Items_Spells(const std::vector<::ClassType>* classes);
  // Raises the hit point maximum that the stats come to, when below one per level, to that floor
  // (logged); true when it did.
  static bool KeepHpMaxPositive(::Stats& stats, ::ClassType classType, int32_t level, const std::string& who);
  static std::optional<::Stats> CreateAllocatedStats(::ClassType classType, int32_t level, int32_t handicap);
  void TryToEquip(const Wearables& wearables);
  Item TryToEquip(float chance, ItemType type, const Wearables& wearables);
  std::vector<ActionEventName> GenerateVarrinSpells(const std::vector<::ClassType>& classes);
  void GenerateUnitSpells(std::vector<ActionEventName>& actions);
  // Debug builds only: each item's type, name and level; each non-zero stat of a set.
  void DebugListAll(const std::vector<Item>& items) const;
  void DebugListStatsCombined(const ::Stats& stats) const;

  int32_t Level() const { return lvl; }
  void SetLevel(int32_t level) { lvl = level; }

  ::CharacterAppearanceData CharacterAppearanceData;
  ::Stats StatsCombined;
  std::optional<std::vector<SpellData>> Spells;
  Item Helmet, Armor, Weapon, Shield, WeaponSecondary;
  std::vector<Item> EquipedItems;
  int32_t MaxSpellsCount = 0;
  int32_t lvl = 0;
  ::StageEnemy StageEnemy;
  // The id of the arena record that decides creature levels; none without a record.
  std::optional<int32_t> ArenaId;
  server::BattleInstance* BattleInstance = nullptr;
  ::ClassType ClassType = ::ClassType::Unassigned;
  ::UnitNameType UnitNameType = ::UnitNameType::Player;
  std::string DisplayName;
  bool IsCreated = false;

 private:
  void Generate();

  // The kind's own stats while they are being combined; read in place, not copied.
  const ::Stats* _unitStats = nullptr;
};

}  // namespace arena::server
