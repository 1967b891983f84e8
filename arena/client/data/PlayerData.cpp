/*
 * Holds the client's view of the signed-in player and raises events for the screens. A full
 * payload enters through UpdatePlayerData, which hands its parts to the setters and updaters.
 * Balances, user data, statistics and story progress refer to the local server's own player, so
 * editing them changes server state directly, while fighters, spells, inventory and purchases are
 * copies. The client writes change the server's state and then save it. Worn equipment is a cache,
 * flagged as stale by changes and rebuilt when next asked for.
 */
#include "arena/client/data/PlayerData.h"

#include <algorithm>

#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/ItemInfo.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"

namespace {

using arena::server::LocalServerManager;
using arena::server::PlayerInstance;

void DebugError(const std::string& line) {
  if (platform::Log::IsDebugBuild()) platform::Log::Error(line);
}

// The signed-in player's own record for a record a reply handed over: the server's replies carry
// its state, and the store keeps the state itself, never the reply's copy.
template <class T, class Pick>
PlayerRecord<T> SignedInRecord(const void* given, Pick pick, const char* what) {
  // The given pointer only tells whether the reply carried this part; its contents are never read.
  // Null therefore clears the caller's record, as a missing player does.
  if (!given) return {};
  PlayerInstance* player = LocalServerManager::PlayerInstance();
  if (!player) {
    platform::Log::Warning(std::string("Player store: no signed-in player, ") + what + " not kept");
    return {};
  }
  // The pick may itself yield null, as it does for balances without a currency manager, so callers
  // test the record before reading through it.
  return PlayerRecord<T>(player, pick(*player));
}

// Indexed by the number of inventory upgrades, 0 to 5. InventorySize clamps to the same range, so
// a change in the number of entries must be made there too.
constexpr int32_t kInventorySizes[] = {GameSpecs::INVENTORY_SIZE_0, GameSpecs::INVENTORY_SIZE_1,
                                       GameSpecs::INVENTORY_SIZE_2, GameSpecs::INVENTORY_SIZE_3,
                                       GameSpecs::INVENTORY_SIZE_4, GameSpecs::INVENTORY_SIZE_5};

}  // namespace

void PlayerData::Initialise() { s_instance.Claim(this); }

void PlayerData::OnDestroyed() { s_instance.Release(this); }

CatalogEntryPtr PlayerData::CatalogEntry(const std::string& itemId) {
  // Null covers both a catalogue that is not there and an item it does not list. Spells are stored
  // with this result as it is, so their readers must allow for a missing catalogue entry.
  const auto* catalog = LobbyContent::CatalogExpanded();
  if (!catalog) return nullptr;
  const auto* entry = catalog->Find(itemId);
  return entry ? *entry : nullptr;
}

bool PlayerData::HasNoLocation(const InventoryData& entry) {
  // A spell offered for choice lies nowhere: the server sends it with a Spell drop type only.
  return entry.ItemInstanceData.Annotation &&
         entry.ItemInstanceData.Annotation->DropType == static_cast<uint8_t>(ItemDropType::Spell);
}

arena::server::CharacterInstance* PlayerData::CharacterRecord() const {
  PlayerInstance* player = LocalServerManager::PlayerInstance();
  // The store's fighter is a copy, so the server's own one is looked up by id, and null comes back
  // when any link on the way is absent.
  if (!_character || !player || !player->CharacterManager) return nullptr;
  return player->CharacterManager->FindCharacterById(_character->CombinedData.CharacterId);
}

// ---- writes that notify

void PlayerData::SetCharacter(const CharacterDataExpanded* character) {
  _character = character ? std::optional<CharacterDataExpanded>(*character) : std::nullopt;
  OnCharacterUpdate();
}

void PlayerData::SetCharacterList(const std::vector<CharacterDataExpanded>* characters) {
  if (characters) {
    // Every record carries its appearance and creation data, so none is dropped here.
    std::vector<CharacterDataExpanded> ordered = *characters;
    // Fighters are ordered by creation id, and the stable sort keeps equal ids in the order they
    // were given. Ids 7, 2, 5 become 2, 5, 7.
    std::stable_sort(ordered.begin(), ordered.end(), [](const CharacterDataExpanded& a, const CharacterDataExpanded& b) {
      return a.AppearanceData.CreationData.Id < b.AppearanceData.CreationData.Id;
    });
    _characterList = std::move(ordered);
  } else {
    _characterList.reset();
  }
  OnCharacterListUpdated();
}

void PlayerData::SetCurrencies(const Currencies_t* currencies) {
  _currencies = SignedInRecord<Currencies_t>(
      currencies, [](PlayerInstance& p) { return p.CurrencyManager ? &p.CurrencyManager->Currency : nullptr; },
      "the balances");
  OnCurrenciesUpdated();
}

void PlayerData::SetUserDefaultData(const ::UserDefaultData* data) {
  _userDefaultData = SignedInRecord<::UserDefaultData>(data, [](PlayerInstance& p) { return &p.UserDefaultData; },
                                                       "the user data");
  OnUserDefaultDataUpdated();
}

void PlayerData::SetPlayerStatsData(const ::PlayerStatsData* stats) {
  // Unlike the two setters above, this one raises no event, so screens read the statistics when
  // they need them.
  _playerStatsData = SignedInRecord<::PlayerStatsData>(stats, [](PlayerInstance& p) { return &p.PlayerStatsData; },
                                                       "the statistics");
}

// ---- updates

void PlayerData::UpdatePlayerData(const PlayerCombinedPayLoad* payLoad) {
  // A null payload does not clear everything: user data, fighter list, balances and statistics are
  // dropped and the spell book is emptied, but inventory, story progress, purchases and the
  // current fighter stay.
  PlayerInstance* player = LocalServerManager::PlayerInstance();
  SetUserDefaultData(payLoad ? &payLoad->DefaultData : nullptr);
  SetCharacterList(payLoad ? &payLoad->CharacterList : nullptr);
  SetCurrencies(payLoad ? &payLoad->Currencies : nullptr);
  UpdateInventoryItems(payLoad ? &payLoad->Inventory : nullptr);
  UpdatePlayerSpellData(payLoad ? &payLoad->PlayerSpellData : nullptr);
  UpdatePlayerGameProgress(payLoad ? &payLoad->GameProgress : nullptr);
  SetPlayerStatsData(payLoad ? &payLoad->PlayerStatsData : nullptr);
  // The combined record carries no purchases: they are the signed-in player's owned shop items.
  UpdatePurcharses(payLoad && player && player->InventoryManager ? &player->GemPurchases() : nullptr);

  // The current fighter is a separate copy from the list, so it is refreshed by id once the new
  // list is in. If the new list lacks that id, the former copy stays current.
  if (_characterList && _character) {
    const std::string& id = _character->CombinedData.CharacterId;
    auto it = std::find_if(_characterList->begin(), _characterList->end(),
                           [&](const CharacterDataExpanded& c) { return c.CombinedData.CharacterId == id; });
    if (it != _characterList->end()) {
      _character = *it;
      OnCharacterUpdate();
    }
  }
  if (payLoad) {
    // A ClientBackendId callback takes precedence over the id held by the local player. Without a
    // payload the earlier id is kept.
    if (ClientBackendId)
      BackendId = ClientBackendId();
    else if (player)
      BackendId = player->BackendPlayerId();
  }
  CheckPurchases();
}

void PlayerData::UpdateInventoryItems(const platform::Dictionary<std::string, InventoryData>* changes) {
  // Null means no changes, not an empty inventory: the items already held stay. Entries are merged
  // by id, so items the reply does not mention are untouched.
  if (!changes) return;
  if (!InventoryItems) InventoryItems.emplace();
  bool dailyChest = false, newLoot = false;
  std::vector<InventoryItem> changed;
  for (const auto& [id, entry] : *changes) {
    if (HasNoLocation(entry)) continue;
    InventoryItem item(id, std::make_shared<InventoryData>(entry));
    item.Id = id;
    const int32_t location = entry.ItemLocationData.LId;
    // The flags gather what the whole batch contains, so ten looted items still notify the
    // Character button once, and only after all of them are stored.
    if (location == static_cast<int32_t>(ItemLocation::DailyChest)) dailyChest = true;
    if (location == static_cast<int32_t>(ItemLocation::Loot) || location == static_cast<int32_t>(ItemLocation::Chest))
      newLoot = true;
    // The flag also limits the event: with it clear, three entries carrying a fighter id raise
    // EquipmentChanged once. While it is still set, further batches raise none, until
    // CharacterEquipement rebuilds the list and clears it.
    if (!EquipmentHasChanged && !entry.ItemLocationData.CId.empty()) {
      EquipmentChanged.Invoke();
      EquipmentHasChanged = true;
    }
    // The quantity is the new total, not a difference. An entry with 3 is stored as 3; one with 0
    // takes the item out.
    if (entry.ItemInstanceData.Qty != 0)
      InventoryItems->Set(id, item);
    else
      InventoryItems->Remove(id);
    // Removed items are reported too, so listeners must look at the quantity before treating a
    // changed item as one the player owns.
    changed.push_back(std::move(item));
  }
  if (newLoot) HubButtonNotified.Invoke(ButtonManagerType::Character);
  OnItemAddedToInventory(changed);
  if (dailyChest) DailyChestChanged.Invoke();
}

void PlayerData::UpdatePlayerSpellData(const PlayerSpellData* spellData) {
  if (!spellData) {
    // Without spell data the book is emptied, but the offered choices from the last record stay as
    // they were.
    UpdateSpellBook(nullptr);
    return;
  }
  UpdateSpellBook(&spellData->SpellBook);
  // The record always carries the offered spells (an empty list when none is offered).
  std::vector<std::string> choices;
  for (const SpellData& spell : spellData->TempSpells) choices.push_back(spell.ItemId);
  TempSpellChoices = std::move(choices);
}

void PlayerData::UpdateSpellBook(const std::vector<SpellData>* spells) {
  // Either way the book exists afterwards, so a null list leaves an empty book rather than none,
  // and the event is raised in both cases.
  if (SpellBook)
    SpellBook->clear();
  else
    SpellBook.emplace();
  if (spells)
    for (const SpellData& spell : *spells) {
      SpellDataExpanded expanded;
      expanded.SpellData = spell.GetCopy();
      expanded.CatalogItemExpanded = CatalogEntry(spell.ItemId);
      SpellBook->push_back(std::move(expanded));
    }
  OnSpellBookUpdated();
}

void PlayerData::UpdateCharacterSpells(const std::vector<SpellData>* spells) {
  // Only the store's view lets go of the fighter's spells; the server's list stays as it is.
  std::optional<std::vector<SpellData>> given = spells ? std::optional(*spells) : std::nullopt;
  // The copy above has to come first, because a caller may hand in this very list and clearing it
  // would empty the input.
  if (_character) _character->Spells.clear();
  CharacterSpells.emplace();
  // A null list leaves CharacterSpells present but empty and returns before the event; an empty
  // list that is not null does raise it.
  if (!given) return;
  for (const SpellData& spell : *given) {
    SpellDataExpanded expanded;
    expanded.SpellData = spell;
    expanded.CatalogItemExpanded = CatalogEntry(spell.ItemId);
    CharacterSpells->push_back(std::move(expanded));
  }
  OnCharacterSpellsUpdated();
}

void PlayerData::UpdateMainCharacter(const CharacterDataExpanded* character) {
  if (!character) {
    DebugError("null character received");
    return;
  }
  // Copied first because the argument may point at the current fighter or at a list entry, both of
  // which are overwritten below. The id then refers to the copy and stays valid throughout.
  const CharacterDataExpanded updated = *character;
  const std::string& id = updated.CombinedData.CharacterId;
  if (_characterList)
    for (CharacterDataExpanded& entry : *_characterList)
      if (entry.CombinedData.CharacterId == id) entry = updated;
  if (_character && _character->CombinedData.CharacterId == id) {
    _character = updated;
    OnCharacterUpdate();
  } else {
    DebugError("Unknown character updated");
  }
  // Raised for a fighter that is only in the list as well. For the current fighter it follows the
  // list event that OnCharacterUpdate has already sent, so listeners must bear being called twice.
  OnCharacterListUpdated();
}

void PlayerData::RefreshCharacters() {
  PlayerInstance* player = LocalServerManager::PlayerInstance();
  if (!player || !player->CharacterManager) {
    platform::Log::Debug("Player store: no signed-in player, the fighters stay");
    return;
  }
  const std::vector<CharacterDataExpanded> characters = player->CharacterManager->GetCopyOfCharacters();
  // Only the list is replaced. The current fighter is a copy of its own and keeps its values until
  // SetCharacter, UpdateMainCharacter or a full update replaces it.
  SetCharacterList(&characters);
}

void PlayerData::UpdatePlayerGameProgress(const PlayerGameProgress* progress) {
  if (!progress) {
    platform::Log::Debug("Null Game Progress received");
    return;
  }
  PlayerRecord<PlayerGameProgress> record = SignedInRecord<PlayerGameProgress>(
      progress,
      [](PlayerInstance& p) { return p.PlayerProgressManager ? &p.PlayerProgressManager->PlayerGameProgress : nullptr; },
      "the story progress");
  // With no record to refer to, the progress held so far stays and no listener is called.
  if (!record) return;
  // Stored before the events go out, so a listener that asks the store during the call finds the
  // same progress it was handed.
  _gameProgress = record;
  if (Option* option = Option::Instance()) option->SetCurrentArenaIndex(record->LastArenaID);
  GameProgressChanged.Invoke(*record.Get());
  if (ChapterProgressChanged.Count() == 0)
    platform::Log::Debug("<color=red>ChapterSelectionManager NOT found</color>");
  else
    ChapterProgressChanged.Invoke(*record.Get());
  CheckTutorials();
}

void PlayerData::UpdatePurcharses(const Purchases_t* purchases) {
  // Null keeps the purchases already known, so an update without a payload cannot take away
  // upgrades. The event follows regardless.
  if (purchases) Purchases = *purchases;
  OnPurchasesUpdated();
}

void PlayerData::UpdateIngredients(const std::vector<std::string>* ingredients) {
  // This writes straight into the signed-in player's user data, without an event or a save of its
  // own.
  if (ingredients && UserDefaultData()) UserDefaultData()->CraftingData.KnownIngredients = *ingredients;
}

void PlayerData::UpdateCraftingData(const CraftingData* crafting) {
  if (crafting && UserDefaultData()) UserDefaultData()->CraftingData = *crafting;
  OnUserDefaultDataUpdated();
}

void PlayerData::UpdateTrophies(const std::vector<TrophyProgessData>* trophies) {
  if (!trophies || trophies->empty()) {
    platform::Log::Debug("NO NEW Trophies Received");
    return;
  }
  ::PlayerStatsData* stats = PlayerStatsData();
  if (!stats) return;
  // The copy guards against being handed the store's own trophy list, which the push_back below
  // could reallocate during the loop. It also gives the event just the received trophies, not the
  // full list.
  const std::vector<TrophyProgessData> given = *trophies;
  for (const TrophyProgessData& trophy : given) {
    // Trophies are matched by id: a known one is replaced whole, an unknown one is added at the
    // end, so repeating the same reply adds no second entry.
    auto it = std::find_if(stats->Trophies.begin(), stats->Trophies.end(),
                           [&](const TrophyProgessData& t) { return t.TrophyId == trophy.TrophyId; });
    if (it != stats->Trophies.end())
      *it = trophy;
    else
      stats->Trophies.push_back(trophy);
  }
  TrophiesReceived.Invoke(given);
}

void PlayerData::SetGamePrefData(const GameLobbyPreferenceData& preferences, bool /*music*/) {
  GamePrefData = preferences;
}

void PlayerData::OnQuit() {
  _userDefaultData.Reset();
  SpellBook.reset();
  InventoryItems.reset();
  // The fighter goes before the notification, so listeners already find none when CharacterChanged
  // arrives.
  _character.reset();
  OnCharacterUpdate();
  // This must follow OnCharacterUpdate, which creates an empty spell list even without a fighter;
  // reset earlier, the list would be back.
  CharacterSpells.reset();
  SetCharacterList(nullptr);
  _currencies.Reset();
  _gameProgress.Reset();
}

void PlayerData::OnCharacterListUpdated() { CharacterListChanged.Invoke(); }

// ---- client writes

bool PlayerData::SaveClientWrite() {
  LocalServerManager::SavePlayerDataLocally();
  return true;
}

bool PlayerData::EditUserDefaultData(const std::function<void(::UserDefaultData&)>& edit) {
  ::UserDefaultData* data = UserDefaultData();
  // Refuses an empty function as well as missing data, since calling an empty std::function
  // throws.
  if (!data || !edit) {
    platform::Log::Debug("Player store: no user data to write");
    return false;
  }
  // The edit works on the server's own record, so the save that follows already includes it. No
  // event is raised here; a caller whose screens must redraw has to see to that.
  edit(*data);
  return SaveClientWrite();
}

bool PlayerData::EditGameProgress(const std::function<void(PlayerGameProgress&)>& edit) {
  PlayerGameProgress* progress = GameProgress();
  if (!progress || !edit) {
    platform::Log::Debug("Player store: no story progress to write");
    return false;
  }
  edit(*progress);
  return SaveClientWrite();
}

bool PlayerData::SetHasAllIngredients(bool value) {
  return EditUserDefaultData([value](::UserDefaultData& data) { data.HasAllIngredients = value; });
}

bool PlayerData::SetHasAllSpells(bool value) {
  return EditUserDefaultData([value](::UserDefaultData& data) { data.HasAllSpells = value; });
}

bool PlayerData::SetCharacterHunger(float hunger) {
  if (!_character) {
    platform::Log::Debug("Player store: no fighter to feed");
    return false;
  }
  // Hunger lives in two places: the store's copy, which the screens read, and the server's record,
  // which is saved. The copy is changed first, so it keeps the new value even when the server has
  // no such fighter and false is returned.
  _character->CombinedData.Hunger = hunger;
  arena::server::CharacterInstance* record = CharacterRecord();
  if (!record || !record->CharacterData) {
    platform::Log::Debug("Player store: the server holds no such fighter, its hunger is not saved");
    return false;
  }
  record->CharacterData->Hunger = hunger;
  return SaveClientWrite();
}

// ---- queries

const std::vector<InventoryItem>& PlayerData::CharacterEquipement() {
  // The list is rebuilt only when flagged, by filtering the inventory on the current fighter's id.
  // The returned reference is to the cache itself, so its contents change with the next rebuild.
  if (EquipmentHasChanged) {
    if (_character) {
      _equipment.clear();
      if (InventoryItems)
        for (const auto& [id, item] : *InventoryItems)
          if (item.CharacterId() == _character->CombinedData.CharacterId) _equipment.push_back(item);
      // Tells an empty list that was worked out for a fighter from one that was never built.
      _hasEquipment = true;
    }
    EquipmentHasChanged = false;
  }
  return _equipment;
}

bool PlayerData::HasWeaponEquipped() {
  const std::vector<InventoryItem>& worn = CharacterEquipement();
  if (!_hasEquipment) return false;
  return std::any_of(worn.begin(), worn.end(), [](const InventoryItem& item) { return item.IsWeapon(); });
}

std::optional<InventoryItem> PlayerData::CurrentWeapon() {
  // Looks at the slot, not at the kind of item as HasWeaponEquipped does, so a weapon worn in
  // another slot counts there but is not returned here. The item is returned as a copy and
  // outlives a rebuild.
  for (const InventoryItem& item : CharacterEquipement())
    if (item.Location() == static_cast<int32_t>(ItemLocation::Weapon)) return item;
  return std::nullopt;
}

bool PlayerData::IsDeviceRegistered() const { return UserDefaultData() && UserDefaultData()->AccountRegistered; }

std::optional<ArenaProgress> PlayerData::GetArenaProgress(int32_t arena) {
  // Reads through the claimed instance rather than this object, and without one there is no
  // answer.
  PlayerData* store = Instance();
  const PlayerGameProgress* progress = store ? store->GameProgress() : nullptr;
  if (!progress) return std::nullopt;
  // Arenas are keyed by their number as decimal text, so arena 3 is found under "3". An arena
  // missing from the progress gives no value, which callers must tell apart from a locked one.
  const Gen_ArenaData* generated = progress->Arenas.Find(std::to_string(arena));
  if (!generated) return std::nullopt;
  ArenaProgress answer;
  answer.ArenaID = generated->ArenaID;
  answer.ArenaLockType = generated->ArenaLockType;
  for (const auto& [key, stage] : generated->Stages) {
    StageProgress shown;
    shown.StageID = stage.StageID;
    shown.StageLockType = stage.StageLockType;
    shown.CompletionValue = stage.CompletionValue;
    answer.Stages.Set(key, shown);
  }
  return answer;
}

bool PlayerData::IsStoryCompleted() const { return GameProgress() && GameProgress()->HasFinishedStory; }

bool PlayerData::HasCompletedStoryAtLeastOnce() const { return GameProgress() && GameProgress()->CompletionCount > 0; }

bool PlayerData::HasPurchase(std::string_view itemId) const {
  // Purchases that were never received count as not owned, the same answer as for an empty list.
  if (!Purchases) {
    platform::Log::Debug("Purchases are null: ");
    return false;
  }
  return std::any_of(Purchases->begin(), Purchases->end(), [&](const ItemInstance& p) { return p.ItemId == itemId; });
}

int32_t PlayerData::PurchaseCount(std::string_view itemId) const {
  if (!Purchases) return 0;
  int32_t count = 0;
  for (const ItemInstance& purchase : *Purchases)
    if (purchase.ItemId == itemId) count += purchase.RemainingUses.value_or(1);
  return count;
}

bool PlayerData::HasHelmetOption() const { return HasPurchase(ItemInfo::OPTIONAL_HELMET); }

bool PlayerData::HasHungerReduction() const { return HasPurchase(ItemInfo::HUNGER_REDUCTION); }

// The count is capped, so purchases beyond the highest level do not raise it further.
int32_t PlayerData::CraftLevel() const { return std::min(PurchaseCount(ItemInfo::CRAFT_UPGRADE), GameSpecs::CRAFT_LVL_MAX); }

int32_t PlayerData::InventoryLevel() const {
  return std::min(PurchaseCount(ItemInfo::INVENTORY_UPGRADE), GameSpecs::INVENTORY_LVL_MAX);
}

int32_t PlayerData::ExtraCharacterCount() const { return PurchaseCount(ItemInfo::CHARACTER_EXTRA); }

int32_t PlayerData::InventorySize() const {
  // Past the last upgrade the capacity stays at the largest size.
  const int32_t upgrades = std::clamp(PurchaseCount(ItemInfo::INVENTORY_UPGRADE), 0, 5);
  // With 2 upgrades this reads the third entry; with 8 the clamp gives 5 and so the last one.
  // Without the clamp the index could run off the table.
  return kInventorySizes[upgrades];
}

// ---- notifications

void PlayerData::OnCharacterUpdate() {
  // Cleared before the search, so a fighter whose class is not in the catalogue does not keep the
  // previous fighter's item. The first entry with the same class wins.
  CurrentCharacterItem = nullptr;
  if (_character)
    for (const auto& entry : LobbyContent::Characters())
      if (entry && entry->CustomCatalogCharacterData &&
          entry->CustomCatalogCharacterData->class_name == _character->CombinedData.ClassId) {
        CurrentCharacterItem = entry;
        break;
      }
  // Set before the events below, so a listener that asks for the equipment gets the new fighter's
  // and not the cached list of the last one.
  EquipmentHasChanged = true;
  if (_character) {
    const std::vector<SpellData> spells = _character->Spells;
    // The spells move from the fighter into CharacterSpells, and _character->Spells is empty
    // afterwards. Running this again without assigning the fighter anew would therefore give an
    // empty spell list.
    UpdateCharacterSpells(&spells);
  } else {
    UpdateCharacterSpells(nullptr);
  }
  OnUserDefaultDataUpdated();
  CharacterChanged.Invoke();
  OnCharacterListUpdated();
}

void PlayerData::OnCurrenciesUpdated() {
  // Balances that were just cleared raise nothing, so listeners can count on there being balances
  // to read.
  if (Currencies()) CurrenciesChanged.Invoke();
}

void PlayerData::OnItemAddedToInventory(const std::vector<InventoryItem>& changed) { InventoryItemsChanged.Invoke(changed); }

void PlayerData::OnSpellBookUpdated() { SpellBookChanged.Invoke(); }

void PlayerData::OnCharacterSpellsUpdated() { CharacterSpellsChanged.Invoke(); }

void PlayerData::OnUserDefaultDataUpdated() { UserDefaultDataChanged.Invoke(); }

void PlayerData::OnPurchasesUpdated() { PurchasesChanged.Invoke(); }

void PlayerData::CheckPurchases() { PurchasesChecked.Invoke(); }

void PlayerData::CheckTutorials() {
  const PlayerGameProgress* progress = GameProgress();
  // The badges belong to the main scene. Progress that arrives elsewhere is not queued for them,
  // so this has to run again once that scene is current.
  if (!progress || SceneLoaderMediator::CurrentScene() != SceneCode::Main) return;
  // A copy: a listener may write the progress while the badges are worked out.
  const PlayerGameProgress p = *progress;
  HubProgressChanged.Invoke(p);
  auto state = [](bool open) { return open ? ButtonManagerState::Unlocked : ButtonManagerState::Locked; };
  HubButtonStateChanged.Invoke(ButtonManagerType::Online_Arena, state(p.HasOnlineArena));
  HubButtonStateChanged.Invoke(ButtonManagerType::World_Arena, state(p.HasWorldArena));
  HubButtonStateChanged.Invoke(ButtonManagerType::Survival, state(p.HasSurvivalMode));
  HubButtonStateChanged.Invoke(ButtonManagerType::Blacksmiths, state(p.HasBlacksmith));
  HubButtonStateChanged.Invoke(ButtonManagerType::Library, state(p.HasSpellBook));
  // Badges do not depend on the lock state: with HasSpellBook and TutSeen_Spell both false, the
  // Library button is sent Locked and is notified as well.
  if (!p.TutSeen_Char) HubButtonNotified.Invoke(ButtonManagerType::Character);
  if (!p.TutSeen_Smiths) HubButtonNotified.Invoke(ButtonManagerType::Blacksmiths);
  if (!p.TutSeen_Spell) HubButtonNotified.Invoke(ButtonManagerType::Library);
  if (!p.TutSeen_Online) HubButtonNotified.Invoke(ButtonManagerType::Online_Arena);
  // Needs both to be false: having rated, or merely having seen the prompt, is enough to keep this
  // badge away.
  if (!p.HasRated && !p.TutSeen_Rate) HubButtonNotified.Invoke(ButtonManagerType::Rate);
}
