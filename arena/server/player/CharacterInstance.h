#pragma once
// The offline server's live view of one fighter. The stored record (CharacterData) stays the one
// source of truth and is shared with the roster's map; everything else here (class, spells, stats
// with and without equipment, totals) is derived from it on demand and never saved.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/records/ClassType.h"
#include "foundation/records/GameType.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/records/StatName.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"

namespace arena::server {

class PlayerInstance;
class PlayerUnitInstance;
class CharacterInstance;

// The hunger rules of one fighter.
class HungerCalculator {
 public:
  explicit HungerCalculator(CharacterInstance* character) : _character(character) {}

  // A fighter eats: the food's level decides how much comes back.
  void UpdateHunger(const InventoryItem& food);
  // The cost of a finished battle (one draw from the shared random source unless a share of the
  // current hunger is taken instead).
  void UpdateHunger(GameResult result, GameType gameType);
  void AddHunger(float amount);
  static int32_t GetInjuryCount(float hunger);

  bool hungerTutorialChecked = false;

 private:
  CharacterInstance* _character;
};

class CharacterInstance {
 public:
  // Without a record a new default one is made. owner: none for another player's fighter.
  CharacterInstance(std::shared_ptr<::CharacterData> record, server::PlayerInstance* owner);
  CharacterInstance(const CharacterInstance&) = delete;
  CharacterInstance& operator=(const CharacterInstance&) = delete;

  server::PlayerInstance* Owner() const { return _owner; }

  void RefreshClassType();
  void RefreshSpells();
  std::vector<SpellData> GetNativeSpells() const;
  void RefreshStats(bool includeNatives);
  // The stats a battle unit starts from: equipment, passive spells and injuries included.
  const ::Stats& GetCombinedStats();
  CharacterCombinedData GetCombinedData();
  ::CharacterDataExpanded CharacterDataExpanded();
  CharacterAppearanceData GetAppearanceData();
  const CharacterCreationData& GetCharacterCreationData() const { return CharacterData->CreationData; }
  CharacterEquipmentData GetCharacterEquipmentData() const;

  void UpdateExp(int32_t gained);
  void UpdateLevel(int32_t level, int32_t experience);
  // 0 on success, 2 on failure (message set for the failures the player is told about).
  int32_t TryAddNextTier(const std::string& characterId, ::ClassType classType, std::string& message);
  bool OnStatsAllocated(const CharacterCombinedData& request);
  void AddStat(StatName stat, int32_t amount);
  void OnCharacterStatsUpdated();
  void UpdateRatios(float hp, float mp, float sp);
  void OnCharacterSleep() { UpdateRatios(1, 1, 1); }
  void UpdateHunger(GameResult result, GameType gameType) { HungerCalculator.UpdateHunger(result, gameType); }
  void OnCharacterSelected();

  // Moving spell-book entries between the book and this fighter's slots; StringValueType codes.
  int32_t LearnSpell(const std::string& spellId);
  int32_t UnlearnSpell(const std::string& spellId);
  int32_t SwapSpells(const SpellData& source, const SpellData& destination);
  static void DoSwap(SpellData& a, SpellData& b);
  // The entry at index goes back to the book: onto a stack of its spell below ITEM_STACK_SIZE, or
  // into the lowest free book slot; false (nothing changed) when neither is there.
  static bool ReturnSpellToBook(std::vector<SpellData>& book, size_t index);
  void ResetSpellDropType();
  // min(spell slots, equipped spell slots).
  int32_t SpellSlotLimit();
  // Equipment of another player's fighter (used only without an owner).
  void AddEquipmentToCharacter(std::vector<std::shared_ptr<InventoryItem>> items) { _equipment = std::move(items); }

  float Hunger() const { return CharacterData ? CharacterData->Hunger : 0; }
  std::string CharacterName() const { return CharacterData ? CharacterData->Name : std::string(); }
  std::string CharacterId() const { return CharacterData ? CharacterData->ID : std::string(); }
  int32_t Level() const { return CharacterData ? CharacterData->Lvl : 0; }
  int32_t TotalExp() const { return CharacterData ? CharacterData->Exp_Tot : 0; }

  // The fighter's battle unit while a battle runs; set and read by the battle.
  server::PlayerUnitInstance* PlayerUnitInstance = nullptr;
  std::shared_ptr<::CharacterData> CharacterData;
  // Character catalogue entries of the fighter's classes: first class, then second.
  std::vector<CatalogEntryPtr> CharacterItems;
  server::HungerCalculator HungerCalculator{this};
  ::Stats Stats;
  ::Stats NativeStats;
  ::Stats StatTotals;
  ::ClassType ClassType = ::ClassType::Unassigned;
  std::vector<SpellData> KnownSpells;

 private:
  // The fighter's worn items: the owner's equipment slots carrying this fighter's id.
  std::vector<std::shared_ptr<InventoryItem>> Equipment() const;

  server::PlayerInstance* _owner = nullptr;
  std::vector<std::shared_ptr<InventoryItem>> _equipment;
};

}  // namespace arena::server
