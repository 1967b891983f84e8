#pragma once
// The arena client's store of the signed-in player: the fighters and the selected one, its
// equipment and spells, the inventory, the spell book and the offered spells, the currencies, the
// owned shop purchases, the user data, the story progress, the statistics and the preferences of
// the game about to be entered.
//
// Ownership: the user data, the currencies, the story progress and the statistics are the offline
// server's own records of the signed-in player, held through handles that empty when that player
// goes (a new sign-in, a reset), so a client write lands in the saved records and nothing dangles.
// The fighters are the replies' views of the server's fighters, each reached on the server by id
// (CharacterRecord). The inventory, the spell book and the fighter's spells are the store's own.
// Dropping a record ("clearing" it) only drops the store's reference, never the server's list.
//
// The store reaches the screens above it only through the change events below, raised after each
// update; the screens listen while they exist.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/BackendRecords.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Event.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace arena::server {
class CharacterInstance;
}

// The hub buttons that carry a lock state and a notification badge, and their states.
#define BUTTON_MANAGER_TYPE_MEMBERS(X) \
  X(Adventure, 0) X(Character, 1) X(Blacksmiths, 2) X(Library, 3) X(World_Arena, 4) X(Rate, 5) X(Chest, 6)      \
      X(Loot, 7) X(Survival, 8) X(Online_Arena, 9) X(Sleep, 10) X(Shop, 11) X(RoadWorld, 12) X(ReturnToBase, 13)
NAMED_ENUM(ButtonManagerType, int32_t, BUTTON_MANAGER_TYPE_MEMBERS)
#undef BUTTON_MANAGER_TYPE_MEMBERS
#define BUTTON_MANAGER_STATE_MEMBERS(X) X(Unlocked, 0) X(Locked, 1) X(Hidden, 2)
NAMED_ENUM(ButtonManagerState, int32_t, BUTTON_MANAGER_STATE_MEMBERS)
#undef BUTTON_MANAGER_STATE_MEMBERS

// A handle to one of the signed-in player's own records: empty once that player has gone.
template <class T>
class PlayerRecord {
 public:
  PlayerRecord() = default;
  PlayerRecord(const arena::server::PlayerInstance* owner, T* record)
      : _owner(owner ? owner->GetLifetime() : platform::Lifetime{}), _record(owner ? record : nullptr) {}

  T* Get() const { return _owner.expired() ? nullptr : _record; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  void Reset() {
    _owner.reset();
    _record = nullptr;
  }

 private:
  platform::Lifetime _owner;
  T* _record = nullptr;
};

class PlayerData : public platform::Component {
 public:
  using Currencies_t = platform::Dictionary<std::string, int32_t>;
  using Inventory_t = platform::Dictionary<std::string, InventoryItem>;
  using Purchases_t = std::vector<ItemInstance>;

  // The one store; none before one is created and after it has gone.
  static PlayerData* Instance() { return s_instance.Get(); }

  // Change events, raised after the store changed, in the order the screens expect them.
  // The selected fighter changed (the inventory screen follows it).
  static inline platform::Event<> CharacterChanged;
  // The balances changed (only raised while balances are held).
  static inline platform::Event<> CurrenciesChanged;
  // The fighter list changed (selection, hub figures, stats screen).
  static inline platform::Event<> CharacterListChanged;
  // These inventory entries changed (a removed entry has quantity 0).
  static inline platform::Event<const std::vector<InventoryItem>&> InventoryItemsChanged;
  // An inventory update put an item on a fighter: the equip animation plays once.
  static inline platform::Event<> EquipmentChanged;
  // The daily chest's items changed.
  static inline platform::Event<> DailyChestChanged;
  static inline platform::Event<> SpellBookChanged;
  static inline platform::Event<> CharacterSpellsChanged;
  static inline platform::Event<> UserDefaultDataChanged;
  static inline platform::Event<> PurchasesChanged;
  // The purchases were checked after a full update (the helmet button follows them).
  static inline platform::Event<> PurchasesChecked;
  // The story progress changed: first the hub's places, then the chapter selection.
  static inline platform::Event<const PlayerGameProgress&> GameProgressChanged;
  static inline platform::Event<const PlayerGameProgress&> ChapterProgressChanged;
  // In the hub only, after a progress change: the ambient figures, the buttons' lock states, the
  // buttons' badges (also raised for new loot: Character).
  static inline platform::Event<const PlayerGameProgress&> HubProgressChanged;
  static inline platform::Event<ButtonManagerType, ButtonManagerState> HubButtonStateChanged;
  static inline platform::Event<ButtonManagerType> HubButtonNotified;
  // Trophies the server sent, exactly as given, to be shown.
  static inline platform::Event<const std::vector<TrophyProgessData>&> TrophiesReceived;
  // The signed-in player's backend id as the client manager holds it; without an answer, the
  // signed-in player's own.
  static inline platform::Provider<std::string()> ClientBackendId;

  // Plain properties.
  std::string BackendId;
  std::optional<GameLobbyPreferenceData> GamePrefData;
  CatalogEntryPtr CurrentCharacterItem;
  std::optional<Purchases_t> Purchases;
  std::optional<Inventory_t> InventoryItems;
  std::optional<std::vector<SpellDataExpanded>> SpellBook;
  std::optional<std::vector<std::string>> TempSpellChoices;
  std::optional<std::vector<SpellDataExpanded>> CharacterSpells;
  bool EquipmentHasChanged = false;
  // Read by the ambient story characters; nothing assigns it.
  int32_t Chapter = 0;

  // Reads; none when not held.
  const CharacterDataExpanded* Character() const { return _character ? &*_character : nullptr; }
  const std::vector<CharacterDataExpanded>* CharacterList() const { return _characterList ? &*_characterList : nullptr; }
  Currencies_t* Currencies() const { return _currencies.Get(); }
  ::UserDefaultData* UserDefaultData() const { return _userDefaultData.Get(); }
  PlayerGameProgress* GameProgress() const { return _gameProgress.Get(); }
  ::PlayerStatsData* PlayerStatsData() const { return _playerStatsData.Get(); }
  // An inventory entry that lies nowhere (a spell offered for choice): updates pass over it.
  static bool HasNoLocation(const InventoryData& entry);
  // The server's record of the selected fighter; none when none is selected or it has gone.
  arena::server::CharacterInstance* CharacterRecord() const;

  // Writes that notify. The records the server keeps are taken from the signed-in player, whatever
  // object the reply handed over; without a signed-in player they are dropped (logged).
  void SetCharacter(const CharacterDataExpanded* character);
  void SetCharacterList(const std::vector<CharacterDataExpanded>* characters);
  void SetCurrencies(const Currencies_t* currencies);
  void SetUserDefaultData(const ::UserDefaultData* data);
  void SetPlayerStatsData(const ::PlayerStatsData* stats);

  // Update operations (the replies, the hub, the server).
  void UpdatePlayerData(const PlayerCombinedPayLoad* payLoad);
  void UpdateInventoryItems(const platform::Dictionary<std::string, InventoryData>* changes);
  void UpdatePlayerSpellData(const PlayerSpellData* spellData);
  void UpdateSpellBook(const std::vector<SpellData>* spells);
  void SetTempSpellChoices(std::vector<std::string> choices) { TempSpellChoices = std::move(choices); }
  void UpdateCharacterSpells(const std::vector<SpellData>* spells);
  void UpdateUserDefaultData(const ::UserDefaultData* data) { SetUserDefaultData(data); }
  void UpdateMainCharacter(const CharacterDataExpanded* character);
  void RefreshCharacters();
  void UpdatePlayerGameProgress(const PlayerGameProgress* progress);
  void UpdateGameProgress(const PlayerGameProgress* progress) { UpdatePlayerGameProgress(progress); }
  void UpdatePlayerStatsData(const ::PlayerStatsData* stats) { SetPlayerStatsData(stats); }
  void UpdatePurcharses(const Purchases_t* purchases);
  void UpdateIngredients(const std::vector<std::string>* ingredients);
  void UpdateCraftingData(const CraftingData* crafting);
  void UpdateTrophies(const std::vector<TrophyProgessData>* trophies);
  void SetGamePrefData(const GameLobbyPreferenceData& preferences, bool music);
  void OnQuit();
  static void OnCharacterListUpdated();
  void CheckForCharacter() {}

  // Flags the client writes into the signed-in player's saved records, each saved on the device at
  // once. False (nothing written) when the record is not held.
  bool SetHasAllIngredients(bool value = true);
  bool SetHasAllSpells(bool value = true);
  // The selected fighter's hunger, in the store's view and the server's record (false when the
  // server holds no such fighter: only the view changed).
  bool SetCharacterHunger(float hunger);
  // Any other write into the user data or the story progress (day count, rating, new-fighter flag,
  // tutorial flags), then the save.
  bool EditUserDefaultData(const std::function<void(::UserDefaultData&)>& edit);
  bool EditGameProgress(const std::function<void(PlayerGameProgress&)>& edit);

  // Queries.
  bool HasCharacters() const { return _characterList.has_value(); }
  int32_t CharacterCount() const { return _characterList ? static_cast<int32_t>(_characterList->size()) : 0; }
  const std::vector<InventoryItem>& CharacterEquipement();
  bool HasWeaponEquipped();
  std::optional<InventoryItem> CurrentWeapon();
  bool IsDeviceRegistered() const;
  bool HasAmbidexterity() const { return false; }
  // The saved story progress of that arena of the current run: its lock and its stages' locks;
  // none without a store, progress or such an arena.
  static std::optional<ArenaProgress> GetArenaProgress(int32_t arena);
  bool IsStoryCompleted() const;
  bool HasCompletedStoryAtLeastOnce() const;
  bool HasPurchase(std::string_view itemId) const;
  int32_t PurchaseCount(std::string_view itemId) const;
  bool HasHelmetOption() const;
  bool HasHungerReduction() const;
  int32_t CraftLevel() const;
  int32_t InventoryLevel() const;
  int32_t ExtraCharacterCount() const;
  int32_t InventorySize() const;

  // Notifications.
  void OnCharacterUpdate();
  void OnCurrenciesUpdated();
  void OnItemAddedToInventory(const std::vector<InventoryItem>& changed);
  void OnSpellBookUpdated();
  void OnCharacterSpellsUpdated();
  void OnUserDefaultDataUpdated();
  void OnPurchasesUpdated();
  void CheckPurchases();
  void CheckTutorials();

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  // The catalogue entry of a spell or item id; none when the catalogue lacks it.
  static CatalogEntryPtr CatalogEntry(const std::string& itemId);
  static bool SaveClientWrite();

  std::optional<CharacterDataExpanded> _character;
  std::optional<std::vector<CharacterDataExpanded>> _characterList;
  PlayerRecord<Currencies_t> _currencies;
  PlayerRecord<::UserDefaultData> _userDefaultData;
  PlayerRecord<PlayerGameProgress> _gameProgress;
  PlayerRecord<::PlayerStatsData> _playerStatsData;
  std::vector<InventoryItem> _equipment;
  bool _hasEquipment = false;

  static inline platform::SingleInstance<PlayerData> s_instance;
};
