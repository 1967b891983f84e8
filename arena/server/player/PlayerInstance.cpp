/*
 * Holds one signed-in player: it loads the saved records, hands them to the managers that own each
 * part, and gathers them again for saving. At construction the device copy and the backend copy
 * are compared, the chosen records are read, a finished game is reset, and the sign-in checks run.
 * During play most calls pass through to a manager, while spells, statistics and end-of-game
 * values are handled here. A save writes the device copy first and then sends the same records to
 * the backend. Backend answers may arrive after the player is gone, so their callbacks hold a weak
 * pointer to _alive and do nothing once it has expired.
 */
#include "arena/server/player/PlayerInstance.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "arena/rules/ItemCatalog.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerGameManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/PlayerSave.h"
#include "arena/server/player/SpellManager.h"
#include "arena/server/player/AdManager.h"
#include "arena/rules/ShopManager.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/RecordSerializer.h"
#include "zorv/map/NodeData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/services/GameBackend.h"

namespace arena::server {

namespace {

// The player constructed last. It is not owned here: the constructor sets it and the destructor
// clears it.
PlayerInstance* g_instance = nullptr;

// The special purchases (upgrades, unlocks): the backend's inventory lists them only with an
// account, so the save keeps them too.
constexpr const char* kPurchasesKey = "PlayerPurchaseData";
constexpr const char* kCreditedKey = "CreditedPurchases";

// The profile other players may read (the statistics screen); every other save entry stays private.
constexpr const char* kPublicKeys[] = {"PlayerGameProgress", "PlayerCharacterData", "PlayerInventoryData",
                                       "PlayerStatsData"};

// Exact match against the list. A key that is not on it is sent as private, so a new record stays
// hidden from other players until it is added there.
bool IsPublicKey(const std::string& key) {
  for (const char* k : kPublicKeys)
    if (key == k) return true;
  return false;
}

// The text saved under key; none when it is missing or empty. A new player has nothing saved: no
// key is made to look for.
const std::string* SavedText(const PlayerInstance::SaveMap& map, const char* key) {
  if (map.empty()) return nullptr;
  auto it = map.find(key);
  // The pointer leads into the map, so it is valid only while that entry stays unchanged.
  return it == map.end() || it->second.empty() ? nullptr : &it->second;
}

// Reads without keeping a damaged record aside, which suits comparing two copies before one is
// chosen. A missing record and an unreadable one both give an empty result, so a caller that needs
// the difference has to look at the text itself.
template <class T>
std::optional<T> ReadRecord(const PlayerInstance::SaveMap& map, const char* key) {
  const std::string* text = SavedText(map, key);
  if (!text) return std::nullopt;
  return RecordSerializer::Deserialize<T>(*text);
}

// A record of the save at sign-in. One that is there but cannot be read is kept aside first, so
// the next save, which writes the rest of the player over it, loses nothing.
template <class T>
std::optional<T> ReadSavedRecord(const PlayerInstance::SaveMap& map, const char* key, const std::string& backendId) {
  const std::string* text = SavedText(map, key);
  if (!text) return std::nullopt;
  std::optional<T> record = RecordSerializer::Deserialize<T>(*text);
  if (!record) {
    // The text is kept under the player's id and the record's key. If that fails too, the error is
    // logged and sign-in still goes on.
    std::optional<std::string> backup = PlayerSave::KeepDamagedRecord(backendId, key, *text);
    platform::Log::Error(std::string("The saved record ") + key + " cannot be read; " +
                         (backup ? "it is kept aside under " + *backup : std::string("keeping it aside failed")) +
                         " and the player loads without it");
  }
  return record;
}

// Fractions are kept, so 90 minutes give 1.5. A time in the future gives a negative number, which
// no waiting period accepts as long enough.
double HoursSince(platform::DateTime then) {
  return std::chrono::duration<double, std::ratio<3600>>(platform::Clock::UtcNow() - then).count();
}

}  // namespace

// Lets the shop rules reach this player's shop data and items through the ShopStock instance, so
// they need not know PlayerInstance. It registers itself when built and owns neither the player
// nor the items.
class PlayerInstance::ShopStockView : public ShopStock {
 public:
  explicit ShopStockView(PlayerInstance* player) : _player(player) { ShopStock::SetInstance(this); }
  ~ShopStockView() override {
    // A newer view may already have registered itself; clearing without this check would remove
    // that one.
    if (ShopStock::Instance() == this) ShopStock::SetInstance(nullptr);
  }
  ShopData* GetShopData() override { return &_player->UserDefaultData.ShopData; }
  int32_t LastArenaID() const override {
    return _player->PlayerProgressManager ? _player->PlayerProgressManager->PlayerGameProgress.LastArenaID : 0;
  }
  std::vector<InventoryItem*> ShopItems() override {
    // The pointers are borrowed from the inventory and are valid only while it keeps the items.
    std::vector<InventoryItem*> items;
    for (const auto& item : _player->InventoryManager->ShopItems()) items.push_back(item.get());
    return items;
  }
  void AddItemToShop(const std::string& itemId, int32_t slot, int32_t quantity) override {
    _player->InventoryManager->AddItemToShop(itemId, slot, quantity);
  }
  void DeleteItemById(const std::string& instanceId, int32_t quantity) override {
    _player->InventoryManager->DeleteItemById(instanceId, quantity);
  }

 private:
  PlayerInstance* _player;
};

PlayerInstance::PlayerInstance() : PlayerInstance(nullptr) {}

// The order matters. The managers and the shop view are created before InitializePlayerInstance,
// which calls them without null checks. LoadStatistics comes last because its answer is merged
// into PlayerStatsData, which the initialization replaces as a whole. CharacterManager,
// TrophyManager and CurrencyManager are created during initialization, since they are built from
// loaded records or need them in place.
PlayerInstance::PlayerInstance(const platform::BackendCombinedInfo* payLoad) {
  if (payLoad) {
    UserAccountInfo.PlayerId = payLoad->AccountInfo.PlayerId;
    UserAccountInfo.Username = payLoad->AccountInfo.Username;
    UserAccountInfo.TitleDisplayName = payLoad->AccountInfo.TitleDisplayName;
    UserAccountInfo.Created = payLoad->AccountInfo.Created;
  }
  ClientReplies::Instance().UpdateBackendId(UserAccountInfo.PlayerId);
  g_instance = this;
  TimeEnteredUtc = platform::Clock::UtcNow();
  PlayerGameManager = std::make_unique<server::PlayerGameManager>(this);
  PlayerProgressManager = std::make_unique<server::PlayerProgressManager>(this);
  InventoryManager = std::make_unique<server::InventoryManager>(this);
  AdManager = std::make_unique<LocalServer::AdManager>(this);
  _shopStock = std::make_unique<ShopStockView>(this);
  InitializePlayerInstance(payLoad);
  LoadStatistics();
}

PlayerInstance::~PlayerInstance() {
  *_alive = false;
  // Another player may have been constructed since and taken the place; that one must stay
  // registered.
  if (g_instance == this) g_instance = nullptr;
}

PlayerInstance* PlayerInstance::Instance() { return g_instance; }

// Runs in a fixed order: choose between the two copies, read the records, apply a game over, build
// the remaining managers, then run the checks that depend on all of it. A null payLoad means no
// backend data, and the records then come from the device copy or start at their defaults.
void PlayerInstance::InitializePlayerInstance(const platform::BackendCombinedInfo* payLoad) {
  SaveMap userData;
  if (payLoad) {
    // The read-only data is a fallback for when the user data is empty; the two are not merged.
    const auto& source = !payLoad->UserData.empty() ? payLoad->UserData : payLoad->UserReadOnlyData;
    for (const auto& [key, record] : source) userData[key] = record.Value;
  }
  // This may overwrite entries of userData with the device copy, so the records below must be read
  // after it.
  std::optional<::UserDefaultData> account = CompareLocalUserData(userData);
  const std::string& id = BackendPlayerId();

  std::optional<::PlayerInventoryData> inventory = ReadSavedRecord<::PlayerInventoryData>(userData, "PlayerInventoryData", id);
  InventoryManager->InitPlayerInventoryData(inventory ? &*inventory : nullptr);
  if (auto prefs = ReadSavedRecord<::GameLobbyPreferenceData>(userData, "GameLobbyPreferenceData", id))
    PlayerGameManager->UpdateGameLobbyPreferenceData(*prefs);
  std::optional<::PlayerSpellData> spells = ReadSavedRecord<::PlayerSpellData>(userData, "PlayerSpellData", id);
  std::optional<::PlayerCharacterData> characters =
      ReadSavedRecord<::PlayerCharacterData>(userData, "PlayerCharacterData", id);
  // The comparison returns the account record when it could settle on one. It is read here only
  // when there was none, which is also where a damaged one gets kept aside.
  if (!account) account = ReadSavedRecord<::UserDefaultData>(userData, "UserDefaultData", id);
  std::optional<::PlayerStatsData> stats = ReadSavedRecord<::PlayerStatsData>(userData, "PlayerStatsData", id);
  std::optional<::PlayerGameProgress> progress = ReadSavedRecord<::PlayerGameProgress>(userData, "PlayerGameProgress", id);
  std::optional<std::vector<ItemInstance>> savedPurchases =
      ReadSavedRecord<std::vector<ItemInstance>>(userData, kPurchasesKey, id);
  // Kept through a game over: a transaction stays paid.
  CreditedPurchases = ReadSavedRecord<::CreditedPurchases>(userData, kCreditedKey, id).value_or(::CreditedPurchases{});
  // CreditedPurchases is the working list and SavedCreditedPurchases is the part known to be in a
  // written save. At sign-in they are equal; after that the second catches up when a device copy
  // has been written.
  SavedCreditedPurchases = CreditedPurchases;
  // Tracks whether the progress manager has had its Init, so that it gets exactly one on each
  // path: with the saved record, during a game over, or with null further down.
  bool progressTaken = false;
  if (progress) {
    PlayerProgressManager->Init(&*progress);
    progressTaken = true;
  }

  UserDefaultData = account.value_or(::UserDefaultData{});

  // A game over restarts the story but not the account. Inventory, spells, characters, shop,
  // crafting items, day count and progress start again and gold is set to 500000, while
  // statistics, lobby preferences and purchases are kept. It has to run before spells and
  // characters are used below, because resetting those two is what makes the new game start
  // without them.
  if (UserDefaultData.IsGameOver) {
    platform::Log::Debug("RESETTING GAME");
    InventoryManager->InitPlayerInventoryData(nullptr);
    UserDefaultData.IsGameOver = false;
    UserDefaultData.DayCount = -1;
    UserDefaultData.HasNewVarrin = false;
    UserDefaultData.ShopData = ::ShopData{};
    spells.reset();
    UserDefaultData.CraftingData.Items.clear();
    if (!progressTaken) {
      PlayerProgressManager->Init(nullptr);
      progressTaken = true;
    }
    PlayerProgressManager->ResetProgress();
    UserDefaultData.Gold = 500000;
    characters.reset();
  }

  if (stats) {
    PlayerStatsData = std::move(*stats);
  } else {
    PlayerStatsData = ::PlayerStatsData{};
  }
  PlayerSpellData = spells.value_or(::PlayerSpellData{});
  // Null stands for no saved characters, either because none could be read or because a game over
  // dropped them.
  CharacterManager = std::make_unique<server::CharacterManager>(this, characters ? &*characters : nullptr);
  std::vector<ItemInstance> purchases;
  if (payLoad)
    for (const auto& item : payLoad->UserInventory)
      purchases.push_back(ItemInstance{item.ItemId, item.ItemInstanceId, item.ItemClass, item.DisplayName, item.RemainingUses});
  // Without a payLoad the backend's answer is unknown, so null is passed and not an empty list,
  // which would say that the account owns nothing.
  InventoryManager->InitializePurchases(payLoad ? &purchases : nullptr, savedPurchases ? &*savedPurchases : nullptr);
  if (!progressTaken) PlayerProgressManager->Init(nullptr);
  // The inventory was read before the known potions were: each potion now shows what is known.
  InventoryManager->RefreshPotionIdentification();
  TrophyManager = std::make_unique<server::TrophyManager>(this);
  // Null tells the currency manager that the backend sent no balances, which is not the same as
  // balances of zero.
  if (payLoad && !payLoad->UserVirtualCurrency.empty()) {
    CurrencyManager::Balances currency;
    for (const auto& [code, value] : payLoad->UserVirtualCurrency) currency.Set(code, value);
    CurrencyManager = std::make_unique<server::CurrencyManager>(this, &currency);
  } else {
    CurrencyManager = std::make_unique<server::CurrencyManager>(this, nullptr);
  }

  // The checks come last because they use the inventory, spells, statistics and characters set up
  // above; CheckIfDisconnected, for one, calls the CharacterManager directly.
  CheckDailyChest();
  CheckDailyCraftBoost();
  InventoryManager->CheckDefaultIngredients();
  RefreshElos();
  CheckIfHasAllSpells();
  CheckIfHasAllIngredients();
  CheckIfDisconnected();
}

void PlayerInstance::LoadStatistics() {
  // Without a backend id there is no one to ask for, and the leaderboard values from the save stay
  // as they are.
  if (BackendPlayerId().empty()) return;
  static const std::vector<std::string> names{"Single", "Coop", "Endless", "Level", "Normal_Solo", "Team", "World"};
  std::weak_ptr<bool> alive = _alive;
  platform::GameBackend::Instance().GetPlayerStatistics(
      names,
      {platform::Lifetime(alive), [this, alive](const std::vector<platform::BackendStatistic>& answer) {
        if (alive.expired()) return;
        for (const platform::BackendStatistic& s : answer) {
          // Values are matched by name: a known statistic is updated in place and a new one is
          // appended. Statistics that the answer leaves out keep their saved value.
          auto it = std::find_if(PlayerStatsData.Leaderboards.begin(), PlayerStatsData.Leaderboards.end(),
                                 [&](const PlayerStatistic& p) { return p.StatisticName == s.StatisticName; });
          if (it != PlayerStatsData.Leaderboards.end()) {
            it->Value = s.Value;
          } else {
            PlayerStatistic added;
            added.StatisticName = s.StatisticName;
            added.Value = s.Value;
            PlayerStatsData.Leaderboards.push_back(added);
          }
        }
      }},
      {platform::Lifetime(alive), [alive](const platform::BackendError& error) {
        if (alive.expired()) return;
        platform::Log::Error("Statistics not loaded: " + error.ErrorMessage);
        ClientReplies::Instance().TryDisconnectAndQuit(false);
        ClientReplies::Instance().HandleBackendError(error.Code(), error.ErrorMessage);
      }});
}

void PlayerInstance::OverrideBackendData(const SaveMap& keyValuePairs, SaveMap& userData) {
  // Entries found only in userData stay, so the result is the backend copy with the device's
  // records laid over it.
  for (const auto& [key, value] : keyValuePairs) userData[key] = value;
}

// Picks between the device copy and the backend copy by the date stamp in their account records.
// If the backend wins, userData is left alone and the backend's account record is returned. If the
// device wins, all its records are laid over userData. An empty result means that no account
// record was settled on, and the caller then reads it from userData.
std::optional<::UserDefaultData> PlayerInstance::CompareLocalUserData(SaveMap& userData) {
  try {
  std::optional<SaveMap> device = PlayerSave::ReadDeviceCopy(BackendPlayerId());
  if (!device || device->empty()) {
    platform::Log::Debug("Local Data is null or empty");
    return std::nullopt;
  }
  std::optional<::UserDefaultData> local = ReadRecord<::UserDefaultData>(*device, "UserDefaultData");
  auto localText = device->find("UserDefaultData");
  if (!local && (localText == device->end() || localText->second.empty())) {
    platform::Log::Debug(" MISSING USERDATA");
    return std::nullopt;
  }
  // A device copy whose own record is damaged still holds the rest of the player: it loses to a
  // readable backend copy only. Either way the damaged record is kept aside (here, or by the
  // sign-in's read of the merged records).
  if (std::optional<::UserDefaultData> backend = ReadRecord<::UserDefaultData>(userData, "UserDefaultData")) {
    if (!local) {
      ReadSavedRecord<::UserDefaultData>(*device, "UserDefaultData", BackendPlayerId());
      return backend;
    }
    // With a device stamp of 10:00 and a backend stamp of 09:00 the device wins. Equal stamps go
    // to the backend, and so does a pair in which neither stamp can be read.
    const auto backendStamp = PlayerSave::ParseUtc(backend->DateStamp);
    const auto localStamp = PlayerSave::ParseUtc(local->DateStamp);
    // Only a readable, later device stamp beats the backend copy; a copy whose stamp cannot be
    // read loses to one whose stamp can.
    const bool deviceWins = localStamp && (!backendStamp || *localStamp > *backendStamp);
    if (!deviceWins) return backend;
  }
  // All device records are taken, not just the account record, so that gold, items and progress
  // come from the same save. local may be empty here when its text is damaged; the caller then
  // finds that text in userData and keeps it aside.
  OverrideBackendData(*device, userData);
  platform::Log::Debug("Grabbing local data");
  return local;
  } catch (const std::exception& e) {
    // The backend copy stands.
    platform::Log::Error(std::string("Failed to compare values: ") + e.what());
    return std::nullopt;
  }
}

void PlayerInstance::CheckDailyChest() {
  std::string& stamp = UserDefaultData.DailyChestTime;
  if (stamp.empty()) {
    // The first chest comes at the first sign-in at least 30 seconds from now.
    stamp = PlayerSave::FormatUtc(platform::Clock::UtcNow() - std::chrono::seconds(23 * 3600 + 59 * 60 + 30));
    return;
  }
  std::optional<platform::DateTime> last = PlayerSave::ParseUtc(stamp);
  if (!last) {
    platform::Log::Error("Error in gettng daily chest");
    return;
  }
  // The waiting time is tested first, so AddDailyChest is not called early. The count goes up only
  // when a chest was really added.
  if (HoursSince(*last) >= GameSpecs::DAILY_CHEST_HOURS && InventoryManager->AddDailyChest())
    ++UserDefaultData.DailyChestCount;
}

void PlayerInstance::CheckDailyCraftBoost() {
  ::CraftingData& crafting = UserDefaultData.CraftingData;
  // At the highest crafting level a boost has no further use, so one that is still waiting is
  // withdrawn too.
  if (crafting.CraftingLvl >= GameSpecs::CRAFT_LVL_MAX) {
    crafting.CraftBoostAvailable = false;
    return;
  }
  // An unused boost stays available and a second one does not pile up. The stamp is left alone, so
  // the waiting time runs from when the last boost was granted, not from when it was used.
  if (crafting.CraftBoostAvailable) return;
  const std::string now = PlayerSave::FormatUtc(platform::Clock::UtcNow());
  // The first boost is granted at once, unlike the first daily chest.
  if (crafting.LastCraftBoost.empty()) {
    crafting.LastCraftBoost = now;
    crafting.CraftBoostAvailable = true;
    return;
  }
  std::optional<platform::DateTime> last = PlayerSave::ParseUtc(crafting.LastCraftBoost);
  if (!last) {
    platform::Log::Error("Error in gettng daily chest");
    return;
  }
  if (HoursSince(*last) >= GameSpecs::CRAFT_BOOST_HOURS) {
    crafting.CraftBoostAvailable = true;
    crafting.LastCraftBoost = now;
  }
}

// Raises ratings that are below the minimum, such as those of a new player, and leaves higher ones
// alone. It runs after the statistics are loaded, since loading would replace the raised values.
void PlayerInstance::RefreshElos() {
  PlayerStatsData.Elo_Solo = std::max(PlayerStatsData.Elo_Solo, static_cast<float>(GameSpecs::ELO_SOLO_MIN));
  PlayerStatsData.Elo_Team = std::max(PlayerStatsData.Elo_Team, static_cast<float>(GameSpecs::ELO_TEAM_MIN));
}

void PlayerInstance::CheckIfHasAllSpells() {
  // Asking for a single spell is enough: an empty answer means that nothing is left to learn. The
  // flag is set either way, so it turns false again if a spell becomes learnable.
  UserDefaultData.HasAllSpells = SpellManager::GetPossibleSpellsToLearn(GetAllKnownSpells(), 1).empty();
}

void PlayerInstance::CheckIfHasAllIngredients() {
  // Sets the flag but does not clear it when the purchase is missing, so a flag loaded from the
  // save stays.
  if (InventoryManager->HasPurchase("427")) UserDefaultData.HasAllIngredients = true;
}

void PlayerInstance::CheckIfDisconnected() {
  // The flag comes from the save. Clearing it after the penalty makes one disconnect cost one
  // penalty and not one at each sign-in.
  if (!UserDefaultData.HasDisconnectedFromGame) return;
  CharacterManager->OnPenality();
  UserDefaultData.HasDisconnectedFromGame = false;
}

// Adds a copy to a matching learned entry if there is one, and otherwise takes the lowest free
// slot. With slots 0, 1 and 3 in use a new spell goes to slot 2. Native spells are not stacked on,
// so learning one of them makes a separate entry. Returns false for an empty id or a full book,
// and the book is then unchanged.
bool PlayerInstance::AddSpellToSpellbook(const std::string& itemId) {
  if (itemId.empty()) return false;
  std::vector<SpellData>& book = PlayerSpellData.SpellBook;
  for (SpellData& entry : book)
    if (entry.ItemId == itemId && !entry.IsNative && entry.Location == SpellLocation::SpellBook) {
      ++entry.Qty;
      return true;
    }
  std::vector<bool> used(GameSpecs::SPELLBOOK_SPELLS_SIZE, false);
  // Slot numbers come from saved data, so the range is checked before one is used as an index. An
  // entry with a number outside the book blocks no slot.
  for (const SpellData& entry : book)
    if (entry.Location == SpellLocation::SpellBook && entry.SlotId >= 0 && entry.SlotId < GameSpecs::SPELLBOOK_SPELLS_SIZE)
      used[static_cast<size_t>(entry.SlotId)] = true;
  for (int32_t slot = 0; slot < GameSpecs::SPELLBOOK_SPELLS_SIZE; ++slot) {
    if (used[static_cast<size_t>(slot)]) continue;
    SpellData added;
    added.ItemId = itemId;
    added.IsNative = false;
    added.Qty = 1;
    added.Location = SpellLocation::SpellBook;
    added.SlotId = slot;
    book.push_back(added);
    return true;
  }
  return false;
}

void PlayerInstance::AddChoosableSpells(const std::vector<CatalogEntryPtr>& spells) {
  // Each offer replaces the one before it, so a choice from an older offer can no longer be taken.
  PlayerSpellData.TempSpells.clear();
  for (const CatalogEntryPtr& spell : spells) {
    if (!spell) continue;
    SpellData choice;
    choice.ItemId = spell->ItemId();
    PlayerSpellData.TempSpells.push_back(choice);
  }
}

// An offer can be answered once: the choices are cleared even when spellId matches none of them. A
// repeated or late selection therefore gives an empty result. The chosen spell is returned but not
// added to the spellbook here.
std::optional<SpellData> PlayerInstance::SelectChoosableSpell(const std::string& spellId) {
  if (PlayerSpellData.TempSpells.empty()) return std::nullopt;
  std::optional<SpellData> answer;
  for (const SpellData& choice : PlayerSpellData.TempSpells)
    if (choice.ItemId == spellId) answer = choice;
  PlayerSpellData.TempSpells.clear();
  return answer;
}

// Lists a spell once per copy, because SpellManager counts the copies to tell when a spell has
// been learned often enough. Quantity 3 gives three entries, and a quantity of 0 or less still
// counts as one. Entries whose id is not in the catalog are left out.
std::vector<CatalogEntryPtr> PlayerInstance::GetAllKnownSpells() const {
  std::vector<CatalogEntryPtr> known;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog) return known;
  for (const SpellData& entry : PlayerSpellData.SpellBook)
    if (CatalogEntryPtr spell = catalog->Get(entry.ItemId))
      for (int32_t i = 0; i < std::max(entry.Qty, 1); ++i) known.push_back(spell);
  return known;
}

std::vector<std::string> PlayerInstance::CharacterIds() const {
  std::vector<std::string> ids;
  // Initialization creates the CharacterManager late, so callers before that get an empty list.
  if (CharacterManager)
    for (const auto& c : CharacterManager->Characters()) ids.push_back(c->CharacterId());
  return ids;
}

CharacterInstance* PlayerInstance::SelectedCharacter() const {
  return CharacterManager ? CharacterManager->SelectedCharacter() : nullptr;
}

const std::vector<ItemInstance>& PlayerInstance::GemPurchases() const { return InventoryManager->GemPurchases(); }

void PlayerInstance::OnCharacterSelected() {
  CharacterInstance* selected = SelectedCharacter();
  if (!selected) return;
  selected->OnCharacterSelected();
  // Remembered in the account record, which is part of each save.
  UserDefaultData.DefaultCharacterID = selected->CharacterId();
}

std::vector<CharacterDataExpanded> PlayerInstance::GetCharacters() const {
  return CharacterManager ? CharacterManager->GetCharacters() : std::vector<CharacterDataExpanded>{};
}

CharacterInstance* PlayerInstance::GetCharacterById(const std::string& charId) const {
  return CharacterManager ? CharacterManager->FindCharacterById(charId) : nullptr;
}

std::optional<CharacterAppearanceData> PlayerInstance::GetAppearanceData(int32_t characterIndex) const {
  return CharacterManager ? CharacterManager->GetAppearanceData(characterIndex) : std::nullopt;
}

void PlayerInstance::AddStatToCharacter(StatName stat, int32_t amount) {
  if (CharacterManager) CharacterManager->AddStatToCharacter(stat, amount);
}

void PlayerInstance::AddCurrency(CurrencyType currency, int32_t valueAdded) {
  // Before the CurrencyManager exists the amount is dropped without a message.
  if (CurrencyManager) CurrencyManager->AddCurrency(currency, valueAdded);
}

void PlayerInstance::AddPurchasedItem(const ItemInstance& item) { InventoryManager->AddPurchasableItem(item); }

void PlayerInstance::SellItem(const SlotData& slot) { InventoryManager->SellItem(slot); }

// Pays out the rewards, updates the win and loss record for this game type, and gives the
// experience to the characters. It needs the CharacterManager in place, as the last call does not
// check for it.
void PlayerInstance::OnBattleCompletedUpdate(GameResult gameResult, GameType gameType, int32_t exp, int32_t goldEarned,
                                             int32_t gems) {
  if (goldEarned != 0) AddCurrency(CurrencyType::Gold, goldEarned);
  if (gems != 0) AddCurrency(CurrencyType::Gem, gems);
  const int32_t typeId = static_cast<int32_t>(gameType);
  auto it = std::find_if(PlayerStatsData.GameStats.begin(), PlayerStatsData.GameStats.end(),
                         [&](const PlayerStats& s) { return s.GameTypeId == typeId; });
  if (it == PlayerStatsData.GameStats.end()) {
    PlayerStats added;
    added.GameType = std::string(EnumToString(gameType));
    added.GameTypeId = typeId;
    PlayerStatsData.GameStats.push_back(added);
    // push_back may move the vector's storage and make the old iterator invalid, so it is taken
    // again from the new end.
    it = PlayerStatsData.GameStats.end() - 1;
  }
  PlayerStats& s = *it;
  s.LastPlayed = PlayerSave::FormatUtc(platform::Clock::UtcNow());
  // A win or a loss extends its own streak and ends the other: two wins and then a loss leave
  // WinStreak 0 and LossStreak 1. Disconnecting and quitting count as losses too, but end both
  // streaks instead of extending the losing one.
  switch (gameResult) {
    case GameResult::Disconnect:
      ++s.Losses;
      ++s.Disc;
      s.WinStreak = s.LossStreak = 0;
      break;
    case GameResult::Win:
      ++s.Wins;
      ++s.WinStreak;
      s.LossStreak = 0;
      break;
    case GameResult::Loss:
      ++s.Losses;
      s.WinStreak = 0;
      ++s.LossStreak;
      break;
    case GameResult::Draw:
      ++s.Draws;
      s.WinStreak = s.LossStreak = 0;
      break;
    case GameResult::Quit:
      ++s.Losses;
      ++s.Quit;
      s.WinStreak = s.LossStreak = 0;
      break;
    // Results that are not final, such as InProgress or Joining, are counted as losses here.
    default:
      ++s.Losses;
      s.WinStreak = s.LossStreak = 0;
      break;
  }
  CharacterManager->UpdateExp(exp);
}

void PlayerInstance::UpdatePlayerStatistics(GameType gameType, GameResult result, float exp, float gold, int32_t wave) {
  LeaderboardInfoServer::UpdateStatistics(gameType, result, this, static_cast<int32_t>(gold), static_cast<int32_t>(exp),
                                          wave);
}

void PlayerInstance::SetEndGameData(int32_t type, const EndGameValues& values) {
  // Converting a float outside the int32 range is undefined, so values are first limited to 2.0e9
  // either way, which still fits. 12.7 becomes 12, 3.0e9 becomes 2000000000, and infinity or NaN
  // becomes 0.
  auto whole = [](float v) { return std::isfinite(v) ? static_cast<int32_t>(std::clamp(v, -2.0e9f, 2.0e9f)) : 0; };
  // Starting from an empty record keeps values of the previous battle out of any field not set
  // below.
  EndGameData = ::EndGameData{};
  EndGameData.GameEndType = type;
  EndGameData.GoldEarned = whole(values.Gold);
  EndGameData.CrowdBonusEarned = whole(values.Gold_Bonus);
  EndGameData.ExperienceGained = whole(values.EXP);
  EndGameData.Gems = values.Gem;
  EndGameData.DailyBonus = values.DailyGold;
  EndGameData.DailyGems = values.DailyGems;
}

BattleSpecificationData PlayerInstance::GetBattleSpecificationData() const {
  BattleSpecificationData data;
  data.EndGameData = EndGameData;
  return data;
}

// Marks that the player is leaving. The flag stays set until OnSavedBeforeQuit clears it and runs
// the completion hook, if one is set.
void PlayerInstance::OnQuitBattle() {
  platform::Log::Debug("Player Quitting Battle");
  IsQuitting = true;
}

void PlayerInstance::OnSavedBeforeQuit() {
  IsQuitting = false;
  if (OnBattleCompletedHook) OnBattleCompletedHook();
}

void PlayerInstance::OnSleep() { CharacterManager->OnCharactersSleep(); }

void PlayerInstance::SendTrophies() {
  if (TrophyManager) ClientReplies::Instance().ReceiveTrophies(TrophyManager->GetNewTrophies());
}

// Adds the time since the last call, or since sign-in for the first one, and moves the starting
// point to now so that no second is counted twice. Calls after 60 and 100 seconds add 60 and then
// 40. If the clock was set back, nothing is added.
void PlayerInstance::UpdateTimePlayed() {
  const platform::DateTime now = platform::Clock::UtcNow();
  const double seconds = std::max(0.0, std::chrono::duration<double>(now - TimeEnteredUtc).count());
  // A negative total is replaced by 1800 before the new time is added, which puts the player in
  // the longer play-time group that OnGameEntered tests for.
  if (PlayerStatsData.SecondsPlayed < 0) PlayerStatsData.SecondsPlayed = 1800;
  PlayerStatsData.SecondsPlayed += static_cast<float>(seconds);
  TimeEnteredUtc = now;
}

void PlayerInstance::SendServerMessage(const std::string& message) { ClientReplies::Instance().ShowErrorPopUp(message); }

void PlayerInstance::SendStringMessage(int32_t stringValueType) { ClientReplies::Instance().ShowQuickPopUp(stringValueType); }

int32_t PlayerInstance::GetStoryMedal() const { return PlayerProgressManager ? PlayerProgressManager->GetStoryMedal() : 0; }

// --- Saving ----------------------------------------------------------------------------------

std::optional<std::string> PlayerInstance::WriteSaveRecords(SaveMap* records) {
  // Gathers the records of all managers into one save text without writing it to the device. The
  // steps before the first Add change the records themselves, so they must come first or the save
  // would hold the old annotations, play time and date stamp.
  for (const auto& item : InventoryManager->Inventory()) item->ClearAnnotation();
  UpdateTimePlayed();
  // The next sign-in compares this stamp with the one in the other copy to decide which is newer.
  UserDefaultData.DateStamp = PlayerSave::FormatUtc(platform::Clock::UtcNow());
  // The records made for the save live until the copy is written.
  const SavedInventory inventory = InventoryManager->SavedRecords();
  const ::GameLobbyPreferenceData lobbyPrefs = PlayerGameManager->GetGameLobbyPrefs();
  const SavedCharacters characters = CharacterManager->SavedRecords();
  PlayerSave::RecordsCopy copy;
  copy.Add("PlayerInventoryData", inventory);
  copy.Add("GameLobbyPreferenceData", lobbyPrefs);
  copy.Add("PlayerSpellData", PlayerSpellData);
  copy.Add("PlayerCharacterData", characters);
  copy.Add("UserDefaultData", UserDefaultData);
  PlayerProgressManager->PlayerGameProgress.SaveId = platform::Random::Range(0, 100);
  // The progress record is also written to a development file in debug runs only.
  if (platform::Log::IsDebugBuild())
    platform::Log::Debug("Saved progress id " + std::to_string(PlayerProgressManager->PlayerGameProgress.SaveId));
  copy.Add("PlayerGameProgress", PlayerProgressManager->PlayerGameProgress);
  copy.Add("PlayerStatsData", PlayerStatsData);
  copy.Add(kPurchasesKey, InventoryManager->GemPurchases());
  copy.Add(kCreditedKey, CreditedPurchases);
  // The last copy's storage, already in memory, takes the new text.
  const bool written = copy.Write(std::move(_saveRoom));
  // The caller's map is filled only when the copy succeeded, so a failed save does not hand out
  // partial records.
  if (written && records) *records = copy.Map();
  std::string text = copy.TakeText();
  if (!written) {
    // On failure the storage goes back to _saveRoom here. On success it leaves with the returned
    // text, and the caller moves it back once it is done, so the next save can reuse it.
    _saveRoom = std::move(text);
    return std::nullopt;
  }
  return text;
}

// Returns the records without storing them anywhere, so SavedCreditedPurchases is not brought up
// to date here. An empty result means that the records could not be put together.
std::optional<PlayerInstance::SaveMap> PlayerInstance::GetPlayerData() {
  SaveMap map;
  std::optional<std::string> copy = WriteSaveRecords(&map);
  if (!copy) return std::nullopt;
  _saveRoom = std::move(*copy);
  return map;
}

// Writes the device copy only: nothing is sent to the backend, and the callback is not called. The
// player is told when the write itself fails, while a failure to build the copy just returns
// false.
bool PlayerInstance::SavePlayerDataLocally(const OnDataSaved& /*onDataSaved*/) {
  std::optional<std::string> copy = WriteSaveRecords(nullptr);
  if (!copy) return false;
  const bool written = PlayerSave::WriteDeviceCopyText(BackendPlayerId(), *copy);
  _saveRoom = std::move(*copy);
  if (!written) {
    platform::Log::Error("The device copy of the save could not be written");
    ClientReplies::Instance().ProgressNotSaved();
    return false;
  }
  // Moved forward only after the write succeeded, so the list does not claim that a purchase is
  // saved when it is not.
  SavedCreditedPurchases = CreditedPurchases;
  return true;
}

// Saves to the device first and then sends the same records to the backend. The return value
// reports the device copy alone, since the backend answers later. onDataSaved, if given, runs at
// once when the device write failed or there is no account, and otherwise after both record writes
// have been answered, with success or with failure.
bool PlayerInstance::SavePlayerData(OnDataSaved onDataSaved) {
  SaveMap records;
  std::optional<std::string> copy = WriteSaveRecords(&records);
  std::optional<SaveMap> map;
  if (copy) map = std::move(records);
  const bool written = copy && PlayerSave::WriteDeviceCopyText(BackendPlayerId(), *copy);
  if (copy) _saveRoom = std::move(*copy);
  if (!written) platform::Log::Error("Save failed; the previous save is kept");
  if (map && !written) ClientReplies::Instance().ProgressNotSaved();
  if (written) SavedCreditedPurchases = CreditedPurchases;
  if (!written || BackendPlayerId().empty()) {
    // The caller goes on either way (the end of a battle waits for this).
    if (onDataSaved) onDataSaved();
    return written;
  }
  std::weak_ptr<bool> alive = _alive;
  // Both answers share one callback and one counter, which must outlive this function.
  auto done = std::make_shared<OnDataSaved>(std::move(onDataSaved));
  platform::GameBackend& backend = platform::GameBackend::Instance();
  std::map<std::string, std::string> shared, own;
  // The backend sets the permission for a whole write, so public and private records have to be
  // sent separately.
  for (auto& [key, value] : *map) (IsPublicKey(key) ? shared : own)[key] = value;
  // Two writes; the caller hears once, after the second answer.
  auto pending = std::make_shared<int>(2);
  auto answered = [alive, done, pending] {
    // The first answer takes the counter from 2 to 1 and returns; the second takes it to 0 and
    // goes on. Failures are counted as well, or a caller waiting for the save would hang after one
    // failed write.
    if (alive.expired() || --*pending > 0) return;
    platform::Log::Debug("Player Data Saved!!!");
    if (*done) (*done)();
  };
  auto failed = [answered](const platform::BackendError& error) {
    // The device copy holds the save; the next full save sends it again.
    platform::Log::Error("Backend copy of the save not written: " + error.ErrorMessage);
    answered();
  };
  backend.UpdateUserData(own, platform::BackendPermission::Private, {platform::Lifetime(alive), answered},
                         {platform::Lifetime(alive), failed});
  backend.UpdateUserData(shared, platform::BackendPermission::Public, {platform::Lifetime(alive), answered},
                         {platform::Lifetime(alive), failed});
  // The leaderboard values go in a request of their own. Its outcome is logged and does not delay
  // onDataSaved.
  std::vector<platform::BackendStatisticUpdate> updates;
  for (const PlayerStatistic& s : GetStatistics()) updates.push_back({s.StatisticName, s.Value, s.Version});
  backend.UpdatePlayerStatistics(
      updates,
      {platform::Lifetime(alive), [alive] {
        if (!alive.expired()) platform::Log::Debug("Stats Saved");
      }},
      {platform::Lifetime(alive), [alive](const platform::BackendError& error) {
        if (!alive.expired()) platform::Log::Debug("Error Saved " + error.ErrorMessage);
      }});
  return true;
}

std::vector<PlayerStatistic> PlayerInstance::GetStatistics() {
  return PlayerStatsData.Leaderboards;
}

// Copies the player's current state into one record for sending. It reads the CurrencyManager
// without a check, so it can be used only after initialization has finished.
PlayerCombinedPayLoad PlayerInstance::CreatePayLoad() const {
  PlayerCombinedPayLoad payLoad;
  payLoad.CharacterList = GetCharacters();
  payLoad.Currencies = CurrencyManager->Currency;
  std::vector<InventoryItem*> items;
  for (const auto& item : InventoryManager->Inventory()) items.push_back(item.get());
  // The compressed list is built from borrowed pointers; the inventory keeps its items.
  payLoad.Inventory = InventoryItem::GetCompressedItems(&items);
  payLoad.PlayerSpellData = PlayerSpellData;
  payLoad.GameProgress = PlayerProgressManager->PlayerGameProgress;
  payLoad.DefaultData = UserDefaultData;
  payLoad.PlayerStatsData = PlayerStatsData;
  return payLoad;
}

// Tells the progress manager that its state has gone out. It belongs after the payload from
// CreatePayLoad was sent, because that payload carries the progress record as it was when built.
void PlayerInstance::OnPlayerPayLoadSent() { PlayerProgressManager->OnProgressSent(); }

}  // namespace arena::server
