#pragma once
// The signed-in player as the offline server sees it: the saved records and the managers that act
// on them. Built once per sign-in from the backend's login payload: it chooses between the device
// copy and the backend copy of the save, resets a lost run, runs the sign-in checks, owns the
// spell book, takes in finished battles and writes the save (PlayerSave).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/records/GameType.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/records/StatName.h"
#include "arena/rules/TrophyInfo.h"
#include "foundation/records/BackendRecords.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/PurchaseLedger.h"
#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"

namespace platform {
struct BackendCombinedInfo;
}

namespace arena::server {

class CharacterInstance;
class CharacterManager;
class CurrencyManager;
class InventoryManager;
class PlayerGameManager;
class PlayerProgressManager;
class TrophyManager;
namespace LocalServer {
class AdManager;
}

// What the end of a battle hands over for the end-game record.
struct EndGameValues {
  float Gold = 0;
  float Gold_Bonus = 0;
  float EXP = 0;
  int32_t Gem = 0;
  bool DailyGold = false;
  bool DailyGems = false;
};

// Lifetimed: the client's store holds handles to these records that empty when the player goes.
class PlayerInstance : public MedalHolder, public platform::Lifetimed {
 public:
  using OnDataSaved = std::function<void()>;
  // The save map: record type name -> the record's JSON text.
  using SaveMap = std::map<std::string, std::string>;

  // A player from an empty payload (no account, no backend copy).
  PlayerInstance();
  explicit PlayerInstance(const platform::BackendCombinedInfo* payLoad);
  ~PlayerInstance() override;
  PlayerInstance(const PlayerInstance&) = delete;
  PlayerInstance& operator=(const PlayerInstance&) = delete;

  // The latest player built; cleared when that player goes.
  static PlayerInstance* Instance();
  // Run by OnSavedBeforeQuit: the facade's end of a battle (installed by the facade).
  static inline platform::Provider<void()> OnBattleCompletedHook;

  ::PlayerStatsData PlayerStatsData;
  ::UserDefaultData UserDefaultData;
  ::PlayerSpellData PlayerSpellData;
  ::UserAccountInfo UserAccountInfo;
  // The store transactions credited; and the list as the last save on the device holds it (only
  // those may be confirmed to the store).
  ::CreditedPurchases CreditedPurchases;
  ::CreditedPurchases SavedCreditedPurchases;

  std::unique_ptr<server::PlayerProgressManager> PlayerProgressManager;
  std::unique_ptr<server::CurrencyManager> CurrencyManager;
  std::unique_ptr<server::TrophyManager> TrophyManager;
  std::unique_ptr<server::InventoryManager> InventoryManager;
  std::unique_ptr<server::PlayerGameManager> PlayerGameManager;
  std::unique_ptr<server::CharacterManager> CharacterManager;
  std::unique_ptr<LocalServer::AdManager> AdManager;
  int32_t TeamId = 0;
  ::EndGameData EndGameData;
  bool IsQuitting = false;
  platform::DateTime TimeEnteredUtc{};
  int32_t AdsShown = 0;
  OnDataSaved OnDataSavedEvent;
  bool resetGameFlag = false;

  int32_t EnemyTeamId() const { return (TeamId + 1) % 2; }
  bool IsAmbidextrous() const { return false; }
  // The backend player id; empty without a backend account.
  const std::string& BackendPlayerId() const { return UserAccountInfo.PlayerId; }
  std::vector<std::string> CharacterIds() const;
  server::CharacterInstance* SelectedCharacter() const;
  std::vector<SpellData>* SpellBook() { return &PlayerSpellData.SpellBook; }
  const std::vector<ItemInstance>& GemPurchases() const;

  // Sign-in.
  void InitializePlayerInstance(const platform::BackendCombinedInfo* payLoad);
  void LoadStatistics();
  // Chooses the copy at sign-in; writes the device records into userData when the device copy wins.
  std::optional<::UserDefaultData> CompareLocalUserData(SaveMap& userData);
  void CheckDailyChest();
  void CheckDailyCraftBoost();
  void RefreshElos();
  void CheckIfHasAllSpells();
  void CheckIfHasAllIngredients();
  void CheckIfDisconnected();

  // The spell book.
  bool AddSpellToSpellbook(const std::string& itemId);
  void AddChoosableSpells(const std::vector<CatalogEntryPtr>& spells);
  // One of the offered choices, taken once; none for an id that was not offered.
  std::optional<SpellData> SelectChoosableSpell(const std::string& spellId);
  // One catalogue entry per unit of each book entry's quantity, book order.
  std::vector<CatalogEntryPtr> GetAllKnownSpells() const;

  // The selected fighter refreshes its class and spells and becomes the default fighter.
  void OnCharacterSelected();
  std::vector<CharacterDataExpanded> GetCharacters() const;
  CharacterInstance* GetCharacterById(const std::string& charId) const;
  std::optional<CharacterAppearanceData> GetAppearanceData(int32_t characterIndex) const;
  void AddStatToCharacter(StatName stat, int32_t amount);
  void AddCurrency(CurrencyType currency, int32_t valueAdded);
  void AddPurchasedItem(const ItemInstance& item);
  void SellItem(const SlotData& slot);

  // Battles.
  void OnBattleCompletedUpdate(GameResult gameResult, GameType gameType, int32_t exp, int32_t goldEarned, int32_t gems);
  void UpdatePlayerStatistics(GameType gameType, GameResult result, float exp, float gold, int32_t wave);
  void SetEndGameData(int32_t type, const EndGameValues& endGameValues);
  BattleSpecificationData GetBattleSpecificationData() const;
  void OnQuitBattle();
  void OnGameOver() { IsQuitting = false; }
  void OnSavedBeforeQuit();
  void OnSleep();

  void SendTrophies();
  void UpdateTimePlayed();
  void SendServerMessage(const std::string& message);
  void SendStringMessage(int32_t stringValueType);
  bool HasPingedWithinTime(float) const { return true; }
  // Online play only; offline they do nothing.
  void SendNotifications() {}
  void AddItemCharacter(const ItemInstance&) {}
  void UpdateElo(float /*opponentElo*/, GameResult /*result*/, GameCategory /*category*/) {}
  void SetElo(float /*newElo*/, GameCategory /*gameCategory*/) {}
  void OnPingReceived() {}
  void SendServerStatusData() {}
  void SendServerErrorLog() {}

  // Saving.
  // Every entry of the device map into the backend's map, replacing a key present in both.
  static void OverrideBackendData(const SaveMap& keyValuePairs, SaveMap& userData);
  // The save map from the live records; none when a record could not be written (nothing saved).
  std::optional<SaveMap> GetPlayerData();
  // Device copy only; false when nothing was written.
  bool SavePlayerDataLocally(const OnDataSaved& onDataSaved = {});
  // Device copy, then the backend copy and statistics with a backend account. The callback runs
  // once the save is done, also when the backend refused it (the device copy holds it then).
  bool SavePlayerData(OnDataSaved onDataSaved = {});
  std::vector<PlayerStatistic> GetStatistics();
  PlayerCombinedPayLoad CreatePayLoad() const;
  void OnPlayerPayLoadSent();

  // MedalHolder
  int32_t GetStoryMedal() const override;
  float EloSolo() const override { return PlayerStatsData.Elo_Solo; }
  float EloTeam() const override { return PlayerStatsData.Elo_Team; }

 private:
  class ShopStockView;
  // The shop's stock is this player's items at Shop; installed for the shop rules while alive.
  std::unique_ptr<ShopStockView> _shopStock;
  // Dropped answers of backend calls check it: a player gone drops its answers.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // The storage of the last device copy's text, reused by the next save.
  std::string _saveRoom;

  // Stamps the records for a save and writes the device copy's text, each record encoded once;
  // `records` (when given) gets each record's own text. None when a record could not be written.
  std::optional<std::string> WriteSaveRecords(SaveMap* records);
};

}  // namespace arena::server
