#pragma once
// The signed-in player as the offline server sees it: the records that are saved and the managers
// that act on them. Sign-in from the login payload, the sign-in checks, battle results and saving
// grow here; for now it builds a fresh player whose managers start from empty records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/ItemInfo.h"
#include "arena/rules/StatName.h"
#include "foundation/BackendRecords.h"
#include "foundation/PlayerRecords.h"

namespace arena::server {

class CharacterInstance;
class CharacterManager;
class CurrencyManager;
class InventoryManager;
class PlayerGameManager;
class PlayerProgressManager;
class TrophyManager;

class PlayerInstance {
 public:
  PlayerInstance();
  ~PlayerInstance();
  PlayerInstance(const PlayerInstance&) = delete;
  PlayerInstance& operator=(const PlayerInstance&) = delete;

  // The latest player built; cleared when that player goes.
  static PlayerInstance* Instance();

  ::PlayerStatsData PlayerStatsData;
  ::UserDefaultData UserDefaultData;
  ::PlayerSpellData PlayerSpellData;

  std::unique_ptr<server::PlayerProgressManager> PlayerProgressManager;
  std::unique_ptr<server::CurrencyManager> CurrencyManager;
  std::unique_ptr<server::TrophyManager> TrophyManager;
  std::unique_ptr<server::InventoryManager> InventoryManager;
  std::unique_ptr<server::PlayerGameManager> PlayerGameManager;
  std::unique_ptr<server::CharacterManager> CharacterManager;
  int32_t TeamId = 0;

  std::vector<std::string> CharacterIds() const;
  server::CharacterInstance* SelectedCharacter() const;
  std::vector<SpellData>* SpellBook() { return &PlayerSpellData.SpellBook; }
  const std::vector<ItemInstance>& GemPurchases() const;

  // The selected fighter refreshes its class and spells and becomes the default fighter.
  void OnCharacterSelected();
  void AddStatToCharacter(StatName stat, int32_t amount);
  void AddCurrency(CurrencyType currency, int32_t valueAdded);
  void AddPurchasedItem(const ItemInstance& item);
  void SellItem(const SlotData& slot);
  void SendTrophies();
  void SendServerMessage(const std::string& message);
};

}  // namespace arena::server
