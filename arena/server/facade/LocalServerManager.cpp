/*
 * Carries out the client's requests against a player record held in this process: sign-in, items,
 * spells, crafting, ads, fighters, progress and battles. Nearly every handler runs its work inside
 * Guard, uses the managers of the signed-in player in s_player and answers through ServerReplies.
 * InitPlayerInstance must have built that player first, as Player() throws without one and Guard
 * turns the throw into a failure reply. One battle room at most is open, in s_battle; once it is
 * entered, calls into it go through WithBattle. A completed battle sets g_completionPending, and
 * FinishPendingCompletion later drops the room and loads the main scene.
 */
#include "arena/server/facade/LocalServerManager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <sstream>

#include "arena/data/LobbyContent.h"
#include "arena/rules/DropGenerator.h"
#include "arena/rules/GameInfo.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/server/player/AdManager.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CraftingManager.h"
#include "arena/server/player/PurchaseManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerGameManager.h"
#include "arena/server/player/PlayerSave.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/core/ResetList.h"

namespace arena::server {

namespace {

// Runs one request; a failure inside is logged and answered with the request's failure reply.
void Guard(const char* request, const std::function<void()>& body, const std::function<void()>& onFailure = {}) {
  // No exception leaves this function, so a request body may throw at any point. An early return
  // inside body counts as success, and no failure reply is sent for it.
  try {
    body();
    return;
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Request ") + request + " failed: " + e.what());
  } catch (...) {
    platform::Log::Error(std::string("Request ") + request + " failed");
  }
  // The replies can throw as well, hence a second try. onFailure goes first, so a request's own
  // negative answer precedes the general RequestFailed; if onFailure throws, RequestFailed is
  // skipped.
  try {
    if (onFailure) onFailure();
    ServerReplies::Instance().RequestFailed(request);
  } catch (...) {
    platform::Log::Error(std::string("The failure reply of ") + request + " failed too");
  }
}

// The signed-in player; a request that needs one and finds none fails.
server::PlayerInstance& Player() {
  server::PlayerInstance* player = LocalServerManager::PlayerInstance();
  if (!player) throw std::runtime_error("no player is signed in");
  return *player;
}

// "1.10.2" -> {1, 10, 2}; none unless every part is a whole number.
std::optional<std::vector<int64_t>> ParseVersion(const std::string& text) {
  // An empty text would give the loop no part to refuse, and back() below must not be called on an
  // empty string.
  if (text.empty()) return std::nullopt;
  std::vector<int64_t> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '.')) {
    // Nine digits at most keep stoll far from overflow. The digit test also refuses signs and
    // spaces, so "1.-2" gives none, and the empty-part test catches "1..2" and ".5".
    if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    parts.push_back(std::stoll(part));
  }
  // getline yields no empty last part after a closing dot, so "1.2." would pass as {1, 2} without
  // this test.
  if (text.back() == '.') return std::nullopt;
  return parts;
}

// Negative, zero or positive as a is older, the same or newer than b (missing parts count 0).
int CompareVersions(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
  // Parts are compared as numbers: 1.10 against 1.9 compares 10 with 9 and is newer, where a
  // comparison as text would call it older. {1, 2} and {1, 2, 0} come out the same.
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int64_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Calls into the open room; a room that ends itself meanwhile (its final save runs the completion)
// is cleared only once the call has returned.
int g_battleDepth = 0;
// Set when a battle has reported its completion and its room is still to be dropped. Reset and
// InitPlayerInstance clear it too, since they drop the room themselves.
bool g_completionPending = false;

}  // namespace

// Does nothing with no room open. The depth is a count and not a flag because calls can nest: it
// returns to 0 only when the outermost call has ended, and only then may the room be destroyed.
void LocalServerManager::WithBattle(const std::function<void(BattleRoom&)>& call) {
  if (!s_battle) return;
  ++g_battleDepth;
  // A destructor lowers the count, so it also drops when the call throws. A count left above 0
  // would hold back every later completion and refuse every later sign-in.
  struct Leave {
    ~Leave() { --g_battleDepth; }
  } leave;
  call(*s_battle);
}

// Does nothing while a room call is still running or when no completion is pending. The flag is
// cleared before the room goes, so a repeated call finds nothing to do and the main scene is
// loaded once per completion.
void LocalServerManager::FinishPendingCompletion() {
  if (g_battleDepth > 0 || !g_completionPending) return;
  g_completionPending = false;
  s_battle.reset();
  ServerReplies::Instance().LoadScene(SceneCode::Main);
}

// A battle server is installed only if BattleRoom::Create is still empty, so a factory set earlier
// stays in use. The hook's function captures nothing; it reaches this object through s_instance,
// which OnBattleCompleted tests for null.
void LocalServerManager::Initialise() {
  s_instance = this;
  if (!BattleRoom::Create) InstallBattleServer();
  server::PlayerInstance::OnBattleCompletedHook.Set(this, [] { LocalServerManager::OnBattleCompleted(); });
}

// Only the current instance acts. If a newer object has already run Initialise, the end of the
// older one neither clears s_instance nor saves. The player and the room are static and are not
// destroyed here.
void LocalServerManager::OnDestroyed() {
  if (s_instance != this) return;
  s_instance = nullptr;
  Guard("Destroyed", [] {
    if (s_player) s_player->SavePlayerData();
  });
}

namespace {
// The constant is there only so that the registration runs while static objects are being
// initialised.
const bool kReset = platform::ResetList::Add("offline server", &LocalServerManager::Reset);
}  // namespace

// The room goes before the player, since it was created with that player. The pending flag goes
// too, or the next FinishPendingCompletion would load the main scene for a battle that no longer
// exists. The depth is left to WithBattle, which lowers what it raised.
void LocalServerManager::Reset() {
  g_completionPending = false;
  s_battle.reset();
  s_player.reset();
}

void LocalServerManager::Log(const std::string& message) { platform::Log::Debug("<color=pink>" + message + "</color>"); }

// Writes in debug builds only. A message that has to appear in other builds must go to
// platform::Log::Error directly, as Guard's messages do.
void LocalServerManager::LogError(const std::string& message) {
  if (platform::Log::IsDebugBuild()) platform::Log::Error(message);
}

void LocalServerManager::LogFormat(const std::string& message, const std::string& param) {
  Log(FormatText(message, {param}));
}

void LocalServerManager::LogErrorFormat(const std::string& message, const std::string& param) {
  LogError(FormatText(message, {param}));
}

// --- Sign-in and records ---------------------------------------------------------------------

void LocalServerManager::InitPlayerInstance(const platform::BackendLoginResult* loginResult) {
  Guard("InitPlayerInstance", [&] {
    // A new sign-in destroys the room, which must not happen while one of the room's own methods
    // is still on the call stack.
    if (g_battleDepth > 0) throw std::runtime_error("sign-in during a battle step");
    g_completionPending = false;
    s_battle.reset();
    // The old player goes first, so its answers and its potion knowledge go with it.
    s_player.reset();
    s_player = std::make_unique<server::PlayerInstance>(loginResult ? &loginResult->InfoResultPayload : nullptr);
  });
}

// The order matters: first the tables, from the login's title data or from LoadInternalData when
// there is none, then the catalogue, the version check, the player and last the lobby replies.
// CheckGameVersion and InitPlayerInstance have a Guard of their own, so a failure in either is
// logged and answered there and the steps after it still run.
void LocalServerManager::OnLoginResult(const platform::BackendLoginResult& loginResult) {
  Guard("OnLoginResult", [&] {
    Log("Logged in to local SERVER!!");
    const auto& titleData = loginResult.InfoResultPayload.TitleData;
    if (!titleData.empty()) {
      LobbyContent::Table<std::string> table;
      for (const auto& [key, value] : titleData) table.Set(key, value);
      LobbyContent::UpdateInternalData(&table);
    } else {
      LobbyContent::LoadInternalData();
    }
    LobbyContent::LoadInternalCatalog();
    CheckGameVersion();
    InitPlayerInstance(&loginResult);
    ServerReplies& client = ServerReplies::Instance();
    client.HideLoadingPopUp();
    client.EnterLobbyWithoutServer();
    client.RefreshStoryCharacters();
  });
}

// Answers 0 when the first notification names a newer version than the installed one, otherwise 1,
// also when there is no notification or either text does not parse. With 1.9.0 installed and
// 1.10.0 announced, the comparison gives 1, the warning is shown and the answer is 0.
int32_t LocalServerManager::CheckGameVersion() {
  int32_t answer = 1;
  Guard("CheckGameVersion", [&] {
    const std::string installed = ServerReplies::Instance().InstalledVersion();
    std::string latest;
    if (LobbyContent::ServerNotifications && !LobbyContent::ServerNotifications->Notifications.empty())
      latest = LobbyContent::ServerNotifications->Notifications.front().GameVersion;
    const auto a = ParseVersion(installed), b = ParseVersion(latest);
    if (!a || !b || CompareVersions(*b, *a) <= 0) return;
    Log(FormatText("Current version {0} Latest Version {1}", {installed, latest}));
    ServerReplies::Instance().TryDisconnectAndQuit(false);
    ServerReplies::Instance().ShowVersionWarning(static_cast<int32_t>(StringValueType::ERROR_GAME_VERSION),
                                                static_cast<int32_t>(StringValueType::OK), [] { OpenURL(); });
    // Set last, so if one of the replies above throws, the answer stays 1.
    answer = 0;
  });
  return answer;
}

void LocalServerManager::OpenURL() {
  Guard("OpenURL", [] {
    ServerReplies::Instance().ClosePopUp();
    ServerReplies::Instance().OpenUrl(ServerReplies::Instance().RateLink());
  });
}

// Having nobody signed in is no failure here: the answer is none and no reply is sent. Otherwise
// the caller gets a copy, and changing it does not change the player.
std::optional<UserAccountInfo> LocalServerManager::GetUserAccount() {
  if (!s_player) return std::nullopt;
  return s_player->UserAccountInfo;
}

// Changes the record in memory and does not save, so the mark lasts beyond this session only if a
// later request saves. SetTitleDisplayName works the same way.
void LocalServerManager::RegisterDevice() {
  Guard("RegisterDevice", [] { Player().UserDefaultData.AccountRegistered = true; });
}

void LocalServerManager::SetTitleDisplayName(const std::string& name) {
  Guard("SetTitleDisplayName", [&] { Player().UserAccountInfo.TitleDisplayName = name; });
}

// With nobody signed in, Player() throws before the callback is passed on, so the request's
// failure reply is the only answer.
void LocalServerManager::SavePlayerData(server::PlayerInstance::OnDataSaved onDataSaved) {
  Guard("SavePlayerData", [&] { Player().SavePlayerData(onDataSaved); });
}

// Tests s_player instead of calling Player(), so that a save with nobody signed in passes quietly
// and is not reported as a failed request.
void LocalServerManager::SavePlayerDataLocally() {
  Guard("SavePlayerDataLocally", [] {
    if (s_player) s_player->SavePlayerDataLocally();
  });
}

// The mark is set before the save so that it is part of what is saved. SetGameOver sets the same
// mark and leaves the saving to others.
void LocalServerManager::ExitGameOnGameOver() {
  Guard("ExitGameOnGameOver", [] {
    Player().UserDefaultData.IsGameOver = true;
    Player().SavePlayerData();
  });
}

void LocalServerManager::SetGameOver() {
  Guard("SetGameOver", [] { Player().UserDefaultData.IsGameOver = true; });
}

void LocalServerManager::OnGameOver() {
  Guard("OnGameOver", [] { Player().OnGameOver(); });
}

void LocalServerManager::LogIgnoreMsg() { Log("NO SERVER AUTH - IGNORING COMMAND"); }

// --- Items -----------------------------------------------------------------------------------

void LocalServerManager::SellItem(const SlotData& slotData) {
  Guard(
      "SellItem",
      [&] {
        server::PlayerInstance& player = Player();
        player.InventoryManager->SellItem(slotData);
        // results must stay in scope until the reply is built, because changed only borrows its
        // pointers.
        const std::vector<InventoryManager::ItemPtr> results = player.InventoryManager->GetResultItems();
        std::vector<InventoryItem*> changed;
        for (const auto& item : results) changed.push_back(item.get());
        // The reply is built before the save, which clears the items' sold marks.
        const ServerReplies::Items sold = InventoryItem::GetCompressedItems(&changed);
        player.SavePlayerDataLocally();
        ServerReplies::Instance().SellItemRequest(sold, player.CurrencyManager->Currency);
      },
      [] {
        // A failed sale is answered with no items and the present balance. With no player there is
        // no balance to send, and only RequestFailed goes out.
        if (s_player) ServerReplies::Instance().SellItemRequest({}, s_player->CurrencyManager->Currency);
      });
}

void LocalServerManager::DiscardItem() { Log("Discard item do nothing!!"); }

namespace {

constexpr int32_t kOK = static_cast<int32_t>(StringValueType::OK);

// Reduces a StringValueType result to the reply code: 0 for OK, 2 for everything else. The
// particular reason for a refusal does not reach the client this way.
int32_t ResponseCode(int32_t result) { return result == kOK ? 0 : 2; }

// listed borrows its pointers from items, so items has to live until GetCompressedItems has
// returned.
ServerReplies::Items ClientItems(const std::vector<InventoryManager::ItemPtr>& items) {
  std::vector<InventoryItem*> listed;
  for (const auto& item : items) listed.push_back(item.get());
  return InventoryItem::GetCompressedItems(&listed);
}

// Every changed item gets the same drop type.
std::vector<InventoryManager::ItemPtr> Stamped(std::vector<InventoryManager::ItemPtr> items, ItemDropType kind) {
  // The vector is a copy but the items behind it are not, so the mark is set on the very objects
  // the caller's pointers lead to.
  for (const auto& item : items) item->SetItemDropType(kind);
  return items;
}

}  // namespace

void LocalServerManager::SwapItems(const std::vector<SlotData>& slots) {
  Guard(
      "SwapItems",
      [&] {
        InventoryManager& inventory = *Player().InventoryManager;
        const int32_t code = inventory.SwapItems(slots);
        if (code != kOK) {
          // This path does not read the result items, so they are dropped here; otherwise they
          // could turn up in the reply to a later request.
          inventory.DropResultItems();
          ServerReplies::Instance().SwapItem(2, {});
          return;
        }
        std::vector<InventoryManager::ItemPtr> changed = inventory.GetResultItems();
        for (const auto& item : changed) {
          // An item already marked ItemIdentified keeps that mark, which the next line would
          // overwrite. Of the others, a quantity of 1 gives ItemDropOnEmpty and a quantity of 3
          // gives ItemDropOnStack.
          if (item->DropType() == ItemDropType::ItemIdentified) continue;
          item->SetItemDropType(item->Quantity() < 2 ? ItemDropType::ItemDropOnEmpty : ItemDropType::ItemDropOnStack);
        }
        ServerReplies::Instance().SwapItem(0, ClientItems(changed));
      },
      [] { ServerReplies::Instance().SwapItem(2, {}); });
}

void LocalServerManager::UseItem(const InventoryItem& clientItemUsed) {
  Guard("UseItem", [&] {
    server::PlayerInstance& player = Player();
    CharacterInstance* fighter = player.SelectedCharacter();
    // Quantity, slot and location come from the client's item, but the fighter's id comes from the
    // player's own selection. With no fighter selected the id is empty.
    const SlotData slot{clientItemUsed.Quantity(), clientItemUsed.SlotId(), clientItemUsed.Location(),
                        fighter ? fighter->CharacterId() : std::string()};
    std::optional<InventoryManager::ClientMap> changed = player.InventoryManager->UseItem(&slot);
    player.SavePlayerDataLocally();
    // A failed use answers no item set: an empty one would read as a scroll with nothing left to teach.
    ServerReplies::Instance().UseItem(clientItemUsed.Id, changed ? &*changed : nullptr);
  });
}

void LocalServerManager::EquipItem(const InventoryItem& inventoryItem, DescriptionType descriptionType) {
  Guard(
      "EquipItem",
      [&] {
        InventoryManager& inventory = *Player().InventoryManager;
        // Only the location goes on to the inventory, nothing else of the item the client sent. An
        // item without location data gives a default location, and the inventory's result code
        // then decides the answer.
        const ItemLocationData where = inventoryItem.ItemLocationData() ? *inventoryItem.ItemLocationData() : ItemLocationData{};
        const int32_t code = inventory.EquipItem(where, descriptionType);
        if (code != kOK) {
          inventory.DropResultItems();
          ServerReplies::Instance().EquipItem({});
          return;
        }
        ServerReplies::Instance().EquipItem(ClientItems(Stamped(inventory.GetResultItems(), ItemDropType::ItemDropOnEmpty)));
      },
      [] { ServerReplies::Instance().EquipItem({}); });
}

// Follows EquipItem step for step: a refusal or a failure answers with an empty set, a success
// with the changed items stamped ItemDropOnEmpty.
void LocalServerManager::UnequipItem(const InventoryItem& inventoryItem) {
  Guard(
      "UnequipItem",
      [&] {
        InventoryManager& inventory = *Player().InventoryManager;
        const ItemLocationData where = inventoryItem.ItemLocationData() ? *inventoryItem.ItemLocationData() : ItemLocationData{};
        const int32_t code = inventory.UnequipItem(where);
        if (code != kOK) {
          inventory.DropResultItems();
          ServerReplies::Instance().UnequipItem({});
          return;
        }
        ServerReplies::Instance().UnequipItem(ClientItems(Stamped(inventory.GetResultItems(), ItemDropType::ItemDropOnEmpty)));
      },
      [] { ServerReplies::Instance().UnequipItem({}); });
}

// A refusal has no branch of its own here: the reply carries whatever GetResultItems holds and no
// code. A throw is answered with an empty set.
void LocalServerManager::GrabLoot(const SlotData& slotData) {
  Guard(
      "GrabLoot",
      [&] {
        server::PlayerInstance& player = Player();
        InventoryManager& inventory = *player.InventoryManager;
        const int32_t code = inventory.GrabLootItem(&slotData, true);
        // Only a chest really taken restarts the daily-chest clock.
        if (code == kOK && slotData.LocationId == static_cast<int32_t>(ItemLocation::DailyChest))
          player.UserDefaultData.DailyChestTime = PlayerSave::FormatUtc(platform::Clock::UtcNow());
        ServerReplies::Instance().GrabLootItem(ClientItems(Stamped(inventory.GetResultItems(), ItemDropType::ItemDropOnEmpty)));
      },
      [] { ServerReplies::Instance().GrabLootItem({}); });
}

namespace {
// Chests opened since the player last entered the tile world (not saved: a restart is a new entry).
int32_t g_worldChestsOpened = 0;
}  // namespace

// Has to be called at each entry to the world. Without it the count runs on, and OpenWorldChest
// refuses once kWorldChestsPerEntry is reached.
void LocalServerManager::EnterWorld() { g_worldChestsOpened = 0; }

// Draws a chest's items, stores them and returns both the drawn ids and the new items in client
// form. The result is none when the entry's chests are used up or anything throws, because loot is
// filled only as the last step.
std::optional<LocalServerManager::WorldChestLoot> LocalServerManager::OpenWorldChest(int32_t level) {
  std::optional<WorldChestLoot> loot;
  Guard("OpenWorldChest", [&] {
    if (g_worldChestsOpened >= kWorldChestsPerEntry) {
      LogError("A world chest past " + std::to_string(kWorldChestsPerEntry) + " in one entry is refused");
      return;
    }
    server::PlayerInstance& player = Player();
    InventoryManager& inventory = *player.InventoryManager;
    // The ids held before the draw; any id not among them afterwards counts as added. An item that
    // went onto a stack already held would keep the old id, and so appear in itemIds but not in
    // items.
    std::vector<std::string> before;
    for (const auto& [id, entry] : inventory.PlayerInventoryData().Inventory) before.push_back(id);
    WorldChestLoot drawn;
    // The level is brought into the range 1 to 4: 0 draws as 1, and 9 draws as 4.
    drawn.itemIds = DropGenerator::GetChestDrop(std::clamp(level, 1, 4));
    for (const std::string& id : drawn.itemIds) {
      // The inventory is tried first, then the loot tray. When both refuse, the item is lost,
      // though its id remains in drawn.itemIds.
      if (inventory.AddItemToInventoryQuick(id, 1, false)) continue;
      if (!inventory.AddItemToLocation(id, static_cast<int32_t>(ItemLocation::Loot), nullptr))
        LogError("Inventory and loot tray are full; world chest item " + id + " is lost");
    }
    std::vector<InventoryManager::ItemPtr> added;
    for (const auto& [id, entry] : inventory.PlayerInventoryData().Inventory)
      if (std::find(before.begin(), before.end(), id) == before.end())
        if (InventoryManager::ItemPtr item = inventory.FindItem(id)) added.push_back(item);
    drawn.items = ClientItems(Stamped(added, ItemDropType::ItemDropOnEmpty));
    // Counted only after the draw and the storing, so a request that threw before this point does
    // not use up one of the entry's chests.
    ++g_worldChestsOpened;
    player.SavePlayerData();
    loot = std::move(drawn);
  });
  return loot;
}

// Answers 0 if the reward ad is shown, and 2 if it is not or the player has no such item. In the
// latter case the reply echoes the data the client sent. The item travels with the ad request, so
// that the reward can be tied to it.
void LocalServerManager::UnlockItem(const InventoryItem& inventoryItem) {
  Guard("UnlockItem", [&] {
    server::PlayerInstance& player = Player();
    // The save comes before the ad, so progress up to here is kept even if the game ends while the
    // ad is up.
    player.SavePlayerDataLocally();
    // The unlock applies to the player's own item, found by its id.
    InventoryManager::ItemPtr item = player.InventoryManager->FindItem(inventoryItem.Id);
    if (!item) LogError("Unlock of an item the player does not own: " + inventoryItem.Id);
    const bool showAd = item && player.AdManager->ShowRewardAd(LocalServer::AdManager::RewardType::ItemUnlock, item);
    ServerReplies::Instance().UnlockItem(showAd ? 0 : 2, (item ? *item : inventoryItem).GetInventoryItemDataForClient());
  });
}

// There are three ways to buy: kBuyWithMoney, redeemed by its transaction id; a special purchase,
// made from its catalogue entry; and anything else, out of the shop stock. The first is saved and
// answered here, while the other two leave both to PurchaseManager::BuyItem.
void LocalServerManager::BuyItem(const InventoryItem& item, int32_t currencyCode, const std::string& transactionId) {
  Guard("BuyItem", [&] {
    server::PlayerInstance& player = Player();
    if (currencyCode == LocalServer::PurchaseManager::kBuyWithMoney) {
      // A purchase that is not redeemed ends with no answer, as after the failed save below, so
      // the store is not led to forget it.
      if (!LocalServer::PurchaseManager(&player).RedeemProduct(item.ItemId(), transactionId)) return;
      // Answered only once saved: the answer lets the store forget the purchase.
      if (!player.SavePlayerDataLocally()) {
        LogError("The store purchase could not be saved; it stays pending");
        return;
      }
      ClientReplies::Instance().BuyItemRequest(item.ItemId(), PlayerCombinedPayLoad{}, nullptr);
      return;
    }
    const ItemCatalog* catalog = ItemCatalog::Instance();
    // With no catalogue, or no entry for this id, entry is null and the shop stock is still
    // searched.
    CatalogEntryPtr entry = catalog ? catalog->Get(item.ItemId()) : nullptr;
    // A special purchase is bought from its catalogue entry; anything else only out of the
    // player's shop stock, by the stock item's id.
    std::shared_ptr<InventoryItem> bought;
    if (entry && entry->IsSpecialPurchase()) {
      bought = std::make_shared<InventoryItem>(entry);
    } else {
      // The match is on Id and not on ItemId, so two stock items with the same ItemId stay apart.
      // Items with none left are passed over, and the loop runs to the end, so the last match
      // counts.
      for (const auto& stock : player.InventoryManager->ShopItems())
        if (stock->Id == item.Id && stock->Quantity() > 0) bought = stock;
    }
    if (!bought) {
      platform::Log::Warning("Item not found: " + item.ItemId());
      ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ITEM_ID_NOT_FOUND));
      return;
    }
    // The purchase saves itself, once, before it answers.
    LocalServer::PurchaseManager(&player).BuyItem(bought, currencyCode);
  });
}

// With nobody signed in the answer is false, the same as for a transaction that was not credited.
// A false obtained before sign-in therefore says nothing about the purchase.
bool LocalServerManager::IsPurchaseCredited(const std::string& transactionId) {
  server::PlayerInstance* player = PlayerInstance();
  return player && PurchaseLedger(player->SavedCreditedPurchases.TransactionIds).WasCredited(transactionId);
}

// --- Spells ----------------------------------------------------------------------------------

void LocalServerManager::SelectSpell(const std::string& spellId) {
  Guard("SelectSpell", [&] {
    server::PlayerInstance& player = Player();
    std::optional<SpellData> choice = player.SelectChoosableSpell(spellId);
    if (!choice) return;  // not offered: nothing is added
    player.AddSpellToSpellbook(choice->ItemId);
    // A temporary item that only carries the chosen spell into the reply; it is never put into the
    // inventory.
    InventoryItem item;
    item.ItemInstanceData()->ItemId = choice->ItemId;
    // Checked after the spell has been added, so the last missing spell can already set
    // HasAllSpells for this reply. The level is then the largest int32_t value.
    player.CheckIfHasAllSpells();
    if (player.UserDefaultData.HasAllSpells) item.ItemInstanceData()->Lvl = 2147483647;
    std::vector<InventoryItem*> items{&item};
    ServerReplies::Instance().SelectSpell(InventoryItem::GetCompressedItems(&items));
    ServerReplies::Instance().UpdateSpellBook(player.PlayerSpellData.SpellBook);
  });
}

void LocalServerManager::SwapSpells(const std::vector<SpellData>& spells) {
  Guard("SwapSpells", [&] {
    CharacterInstance* fighter = Player().SelectedCharacter();
    if (!fighter) throw std::runtime_error("no fighter is selected");
    // A swap takes exactly two spells. With any other number the fighter is not touched and the
    // code is ERROR.
    const int32_t code = spells.size() == 2 ? fighter->SwapSpells(spells[0], spells[1])
                                            : static_cast<int32_t>(StringValueType::ERROR);
    // Sent before the code is looked at, so after a refusal the client gets the fighter's actual
    // spells along with the error. The drop types are reset only after this call, which is made
    // with them as the swap left them.
    ServerReplies::Instance().SwapSpell(fighter->KnownSpells);
    if (code == kOK)
      fighter->ResetSpellDropType();
    else
      ServerReplies::Instance().ShowErrorCode(code);
  });
}

namespace {
// Spells are matched by ItemId alone, here and in BookHolds; the other fields of SpellData do not
// count.
bool Knows(const CharacterInstance& fighter, const std::string& spellId) {
  return std::any_of(fighter.KnownSpells.begin(), fighter.KnownSpells.end(),
                     [&](const SpellData& spell) { return spell.ItemId == spellId; });
}
bool BookHolds(server::PlayerInstance& player, const std::string& spellId) {
  const auto& book = *player.SpellBook();
  return std::any_of(book.begin(), book.end(), [&](const SpellData& spell) { return spell.ItemId == spellId; });
}
}  // namespace

// Teaches a spell only if the selected fighter does not know it yet and the player's spell book
// holds it. Those two refusals are logged without a reply, while a refusal by the fighter itself
// sends its code. The spells are refreshed first so that the test sees the current list.
void LocalServerManager::LearnSpell(const SpellData& spellData) {
  Guard("LearnSpell", [&] {
    server::PlayerInstance& player = Player();
    CharacterInstance* fighter = player.SelectedCharacter();
    if (!fighter) throw std::runtime_error("no fighter is selected");
    fighter->RefreshSpells();
    if (Knows(*fighter, spellData.ItemId)) {
      LogError("Spell already known");
      return;
    }
    if (!BookHolds(player, spellData.ItemId)) {
      LogError("Server error: Spell not found in SpellBook...");
      return;
    }
    const int32_t code = fighter->LearnSpell(spellData.ItemId);
    if (code == kOK)
      ServerReplies::Instance().LearnSpell(fighter->KnownSpells);
    else
      ServerReplies::Instance().ShowErrorCode(code);
  });
}

// Turns LearnSpell's first test round: a spell the fighter does not know ends the request quietly.
// A known spell that is missing from the book stays known, and the client gets ERROR_GENERIC.
void LocalServerManager::UnlearnSpell(const SpellData& spellData) {
  Guard("UnlearnSpell", [&] {
    server::PlayerInstance& player = Player();
    CharacterInstance* fighter = player.SelectedCharacter();
    if (!fighter) throw std::runtime_error("no fighter is selected");
    fighter->RefreshSpells();
    if (!Knows(*fighter, spellData.ItemId)) return;
    if (!BookHolds(player, spellData.ItemId)) {
      platform::Log::Warning("Spell not found in the spell book: " + spellData.ItemId);
      ServerReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_GENERIC));
      return;
    }
    const int32_t code = fighter->UnlearnSpell(spellData.ItemId);
    if (code == kOK)
      ServerReplies::Instance().UnlearnSpell(fighter->KnownSpells);
    else
      ServerReplies::Instance().ShowErrorCode(code);
  });
}

// --- Crafting --------------------------------------------------------------------------------

void LocalServerManager::CraftItem(int32_t itemLocation) {
  Guard("CraftItem", [&] {
    server::PlayerInstance& player = Player();
    // Each crafting request builds its own CraftingManager, so what has to last from the start of
    // a craft to its completion or cancelling cannot rest in that object. Success and refusal both
    // go on to the save and the reply, and differ in the response code.
    const int32_t code = LocalServer::CraftingManager(&player).StartCrafting(itemLocation);
    player.SavePlayerDataLocally();
    ServerReplies::Instance().CraftItem(player.UserDefaultData, ResponseCode(code), itemLocation);
  });
}

void LocalServerManager::CraftCompleted(int32_t itemLocation) {
  Guard("CraftCompleted", [&] {
    server::PlayerInstance& player = Player();
    std::vector<InventoryManager::ItemPtr> changed;
    const int32_t code = LocalServer::CraftingManager(&player).CompleteCrafting(itemLocation, changed);
    ServerReplies::Items items;
    // The mark has to be set before the item is turned into client data, or the reply would not
    // carry it. As in SellItem, the reply's items are built before the save.
    for (const auto& item : changed) {
      item->SetItemDropType(ItemDropType::Burn);
      items.Set(item->Id, item->GetInventoryItemDataForClient());
    }
    player.SavePlayerDataLocally();
    ServerReplies::Instance().CraftCompleted(items, player.UserDefaultData.CraftingData, ResponseCode(code), itemLocation);
  });
}

void LocalServerManager::CraftCancel(int32_t itemLocation) {
  Guard("CraftCancel", [&] {
    server::PlayerInstance& player = Player();
    const int32_t code = LocalServer::CraftingManager(&player).CancelCrafting(itemLocation);
    player.SavePlayerDataLocally();
    ServerReplies::Instance().CraftCancel(player.UserDefaultData, ResponseCode(code), itemLocation);
  });
}

// --- Ads -------------------------------------------------------------------------------------

void LocalServerManager::RequestInterstialAd() {
  Guard("RequestInterstialAd", [] { Player().AdManager->ShowInterstitalAd(); });
}

void LocalServerManager::RequestRewardAd(int32_t rewardType) {
  Guard("RequestRewardAd", [&] {
    using RewardType = LocalServer::AdManager::RewardType;
    // The type arrives as a plain number, so it is checked against the two types handled here
    // before it is cast. Any other value is dropped with a warning and no reply.
    if (rewardType != static_cast<int32_t>(RewardType::CraftBoost) &&
        rewardType != static_cast<int32_t>(RewardType::ItemUnlock)) {
      platform::Log::Warning("A reward offer of unknown type " + std::to_string(rewardType) + " is ignored");
      return;
    }
    server::PlayerInstance& player = Player();
    player.SavePlayerDataLocally();
    // No item goes with this offer, unlike in UnlockItem, which passes the one to be unlocked.
    player.AdManager->ShowRewardAd(static_cast<LocalServer::AdManager::RewardType>(rewardType), nullptr);
  });
}

void LocalServerManager::NotifyViewedReward(int32_t resultCode) {
  Guard("NotifyViewedReward", [&] {
    // Bounds the cast below: a negative code or one above Finished never reaches the AdManager.
    if (resultCode < 0 || resultCode > static_cast<int32_t>(ShowResult::Finished)) {
      platform::Log::Warning("Unknown ad result " + std::to_string(resultCode) + " is ignored");
      return;
    }
    Player().AdManager->OnRewardViewed(static_cast<ShowResult>(resultCode));
  });
}

// --- Fighters --------------------------------------------------------------------------------

void LocalServerManager::CreateCharacter(const CharacterDataExpanded& character) {
  Guard("CreateCharacter", [&] {
    server::PlayerInstance& player = Player();
    player.CharacterManager->CreateCharacter(character);
    ServerReplies::Instance().CreateCharacter(player.CharacterManager->GetCopyOfCharacters());
  });
}

// Answers null when the request fails. The appearance is handed on by reference and may come back
// changed. Joining the roster is a separate step: AddRecruit takes in the recruit the roster has
// on offer.
std::shared_ptr<const CharacterData> LocalServerManager::GenerateNewCharacter(CharacterAppearanceData& appearance) {
  std::shared_ptr<const CharacterData> recruit;
  Guard("GenerateNewCharacter", [&] { recruit = Player().CharacterManager->GenerateNewCharacter(appearance); });
  return recruit;
}

void LocalServerManager::AddRecruit() {
  Guard("AddRecruit", [] {
    server::PlayerInstance& player = Player();
    CharacterManager& roster = *player.CharacterManager;
    if (!roster.OfferedRecruit()) {
      platform::Log::Warning("A recruit was accepted with none offered");
      return;
    }
    // The test is >=, so a roster of exactly CHARACTER_LIMIT fighters counts as full. This comes
    // before AddNewCharacter, and the refused recruit is not added.
    if (static_cast<int32_t>(roster.Characters().size()) >= GameSpecs::CHARACTER_LIMIT) {
      platform::Log::Warning("A recruit was accepted with the roster full");
      return;
    }
    // The record the roster made itself, never one sent back by the client.
    roster.AddNewCharacter(std::string(), ClassType::Warrior, CharacterCreationData{}, roster.OfferedRecruit());
    player.SavePlayerDataLocally();
    ServerReplies::Instance().CreateCharacter(roster.GetCopyOfCharacters());
  });
}

// Like the delete and stat requests below, this leaves the work to the CharacterManager; no save
// and no reply is made here.
void LocalServerManager::SelectCharacter(const std::string& characterId) {
  Guard("SelectCharacter", [&] { Player().CharacterManager->SelectCharacter(characterId); });
}

void LocalServerManager::DeleteCharacter(const std::string& characterId) {
  Guard("DeleteCharacter", [&] { Player().CharacterManager->DeleteCharacter(characterId); });
}

void LocalServerManager::AllocateCharacterStats(const std::string& characterId, const CharacterCombinedData& data) {
  Guard("AllocateCharacterStats", [&] { Player().CharacterManager->AllocateCharacterStats(characterId, data); });
}

void LocalServerManager::SelectCharacterSecondTier(ClassType classType) {
  Guard("SelectCharacterSecondTier", [&] {
    server::PlayerInstance& player = Player();
    // Success is a plain 0 here and not kOK as in the inventory calls, so the two tests must not
    // be exchanged. Any other result sends the client nothing.
    if (player.CharacterManager->SelectCharacterSecondTier(classType) == 0)
      ServerReplies::Instance().CharacterSelectSecondTier(player.GetCharacters());
  });
}

// --- Progress, trophies, settings -------------------------------------------------------------

void LocalServerManager::ToggleHelmet() {
  Guard("ToggleHelmet", [] {
    // The reference matters, as the flip would be lost on a copy. The request toggles and does not
    // set, so sending it twice restores the first state.
    auto& account = Player().UserDefaultData;
    account.HelmetVisible = !account.HelmetVisible;
  });
}

void LocalServerManager::TutorialRequest(TutorialType tutorialType) {
  Guard("TutorialRequest", [&] {
    // Only GameRated is acted on; every other tutorial type is passed over without a log line.
    if (tutorialType == TutorialType::GameRated) Player().PlayerProgressManager->OnTutorialWatched(TutorialType::GameRated);
  });
}

void LocalServerManager::OnCutsceneWatched(const std::vector<int32_t>& cutscenes) {
  Guard("OnCutsceneWatched", [&] {
    // The player is looked up inside the loop, so an empty list does nothing and does not fail,
    // even with nobody signed in.
    for (int32_t cinematic : cutscenes) Player().PlayerProgressManager->OnCutsceneWatched(cinematic);
  });
}

void LocalServerManager::ReplayStory() {
  Guard("ReplayStory", [] {
    server::PlayerInstance& player = Player();
    // Runs before the reply, so the client is sent the progress as Replay leaves it.
    player.PlayerProgressManager->Replay();
    ServerReplies::Instance().ReplayStory(player.PlayerProgressManager->PlayerGameProgress);
  });
}

void LocalServerManager::OnRequestTrophies() {
  Guard("OnRequestTrophies", [] { ServerReplies::Instance().ReceiveTrophies(Player().TrophyManager->GetNewTrophies()); });
}

// --- Battle ----------------------------------------------------------------------------------

void LocalServerManager::EnterArena(int32_t arenaName, int32_t stageId) {
  Guard("EnterArena", [&] {
    Log("Enter arena " + std::to_string(arenaName) + " stage " + std::to_string(stageId));
    // World and Endless arenas are refused here; EnterArenaAgainst is the way into those.
    const ArenaInfo::ArenaType type = ArenaInfo::GetArenaType(static_cast<ArenaName>(arenaName));
    if (type != ArenaInfo::ArenaType::Story_Chapter && type != ArenaInfo::ArenaType::Survival &&
        type != ArenaInfo::ArenaType::Roam) {
      LogError("Arena Category not found! " + std::to_string(arenaName));
      return;
    }
    server::PlayerInstance& player = Player();
    // The right to join the stage and the presence of a battle server are both tested before
    // anything is built. These refusals hide the loading pop-up, since no scene change will follow
    // to replace it.
    if (!player.PlayerProgressManager->TryJoinArenaStage(arenaName, stageId)) {
      LogError("Could not enter arean: " + std::to_string(arenaName) + " " + std::to_string(stageId));
      ServerReplies::Instance().HideLoadingPopUp();
      return;
    }
    if (!BattleRoom::Create) {
      platform::Log::Error("No battle server is installed; the stage cannot be entered");
      ServerReplies::Instance().HideLoadingPopUp();
      return;
    }
    // Arena numbers above Chapter_Size leave LastArenaID as it was.
    if (arenaName <= static_cast<int32_t>(ArenaName::Chapter_Size))
      player.PlayerProgressManager->PlayerGameProgress.LastArenaID = arenaName;
    const GameLobbyPreferenceData& prefs = player.PlayerGameManager->CreateArena(static_cast<ArenaName>(arenaName), stageId);
    // The assignment destroys a room still open from before. If the new one is null, no battle is
    // open at all.
    s_battle = BattleRoom::Create(prefs, player);
    if (!s_battle) {
      platform::Log::Error("The battle room could not be built");
      ServerReplies::Instance().HideLoadingPopUp();
      return;
    }
    // The player joins before the client is told to load the battle scene, so the room is prepared
    // when OnPlayerReadyForBattle follows. Ticking does not begin until then.
    s_battle->OnPlayerJoined();
    ServerReplies::Instance().SetGamePrefData(prefs);
    ServerReplies::Instance().LoadScene(SceneCode::Battle);
  });
}

// Answers true only after the battle scene has been asked for; a wrong arena type, a room that
// could not be built or an exception gives false. The stage is 0, and TryJoinArenaStage is not
// consulted as it is in EnterArena.
bool LocalServerManager::EnterArenaAgainst(ArenaName arenaName,
                                           const std::vector<std::shared_ptr<CharacterInstance>>& opponents) {
  bool entered = false;
  Guard("EnterArenaAgainst", [&] {
    Log("Enter arena " + std::to_string(static_cast<int32_t>(arenaName)) + " against " +
        std::to_string(opponents.size()) + " other players' fighters");
    const ArenaInfo::ArenaType type = ArenaInfo::GetArenaType(arenaName);
    if (type != ArenaInfo::ArenaType::World && type != ArenaInfo::ArenaType::Endless) {
      LogError("Only world and endless arenas are entered against other players: " +
               std::to_string(static_cast<int32_t>(arenaName)));
      return;
    }
    server::PlayerInstance& player = Player();
    // Null opponents are left out. The rest are borrowed pointers, which the caller's shared
    // pointers keep alive during this call.
    std::vector<CharacterInstance*> fighters;
    for (const auto& fighter : opponents)
      if (fighter) fighters.push_back(fighter.get());
    const GameLobbyPreferenceData& prefs = player.PlayerGameManager->CreateArena(arenaName, 0);
    // Built into a local first, so that a failure leaves s_battle as it was.
    std::unique_ptr<BattleRoom> room = MakeBattleRoomAgainst(prefs, player, fighters);
    if (!room) {
      ServerReplies::Instance().HideLoadingPopUp();
      return;
    }
    s_battle = std::move(room);
    s_battle->OnPlayerJoined();
    ServerReplies::Instance().SetGamePrefData(prefs);
    ServerReplies::Instance().LoadScene(SceneCode::Battle);
    entered = true;
  });
  return entered;
}

// The ticking starts before the room hears that the scene is loaded, but its routine begins with a
// wait, so the first tick comes an interval later. FinishPendingCompletion stands outside the
// Guard, here and in the other battle requests, so that it still runs when the room's call threw.
void LocalServerManager::OnPlayerReadyForBattle() {
  Guard("OnPlayerReadyForBattle", [this] {
    StartBattleController();
    WithBattle([](BattleRoom& room) { room.OnPlayerLoadedBattleScene(); });
  });
  FinishPendingCompletion();
}

namespace {
// A battle request with no battle open is dropped, with a line that says so.
bool BattleIsOpen(const char* request, bool open) {
  if (!open) platform::Log::Warning(std::string(request) + " with no battle open is ignored");
  return open;
}
}  // namespace

void LocalServerManager::RequestBattleAction(const BattleActionData& action) {
  Guard("RequestBattleAction", [&] {
    if (!BattleIsOpen("A battle action", static_cast<bool>(s_battle))) return;
    WithBattle([&](BattleRoom& room) { room.OnActionRequested(action); });
  });
  FinishPendingCompletion();
}

void LocalServerManager::OnBattleEventConfirmed(int32_t eventId) {
  Guard("OnBattleEventConfirmed", [&] {
    if (!BattleIsOpen("A battle confirmation", static_cast<bool>(s_battle))) return;
    WithBattle([&](BattleRoom& room) { room.OnEventResponse(eventId); });
  });
  FinishPendingCompletion();
}

// The answer stays true when no battle is open or when the room throws before it has answered;
// otherwise it is the room's own.
bool LocalServerManager::TryToRunAwayFromBattle() {
  bool answer = true;
  Guard("TryToRunAwayFromBattle", [&] {
    if (!BattleIsOpen("A run-away request", static_cast<bool>(s_battle))) return;
    WithBattle([&](BattleRoom& room) { answer = room.TryToRunAway(); });
  });
  FinishPendingCompletion();
  return answer;
}

void LocalServerManager::QuitBattle() {
  Guard("QuitBattle", [] {
    // Outside a battle the quitting mark would turn the next lost battle into a run-away.
    if (!BattleIsOpen("A quit", static_cast<bool>(s_battle))) return;
    // The quitting mark has to be set before EndGame, so that it is already there when the battle
    // ends.
    Player().OnQuitBattle();
    // EndGame may report the completion while the depth is still 1. OnBattleCompleted then only
    // sets the flag, and the FinishPendingCompletion below drops the room.
    WithBattle([](BattleRoom& room) { room.EndGame(); });
  });
  FinishPendingCompletion();
}

// Reached through the hook set in Initialise. At depth 1 or more it only leaves the flag, for the
// FinishPendingCompletion that follows the room call. At depth 0 no room method is running under
// WithBattle, so the ticking is stopped and the room dropped at once.
void LocalServerManager::OnBattleCompleted() {
  Guard("OnBattleCompleted", [] {
    g_completionPending = true;
    // Inside a call of the room (its own end), the room goes once that call returns.
    if (g_battleDepth > 0) return;
    if (s_instance) s_instance->StopBattleController();
    FinishPendingCompletion();
  });
}

// Stops an earlier routine first, so a second start does not leave two routines ticking the same
// room.
void LocalServerManager::StartBattleController() {
  StopBattleController();
  _battleCoroutine = StartRoutine(RunBattleControler());
}

// The handle is emptied after the stop, so stopping again finds nothing to do.
void LocalServerManager::StopBattleController() {
  if (_battleCoroutine) StopRoutine(_battleCoroutine);
  _battleCoroutine = {};
}

// Answers whether the routine should go on. It ends when no room is open, when the room is
// finished, when the update throws, or when the completion came during this tick.
bool LocalServerManager::TickBattle(float gameTime) {
  // A room dropped between two ticks ends the routine here, so a request that closes the room need
  // not stop the ticking itself.
  if (!s_battle) return false;
  bool more = true;
  Guard("TickBattle", [&] {
    WithBattle([&](BattleRoom& room) {
      room.UpdateBattleController(gameTime);
      // A finished room is left as it is for the end screen, and no longer ticked.
      more = !room.IsFinished();
    });
  }, [&] { more = false; });
  // The completion was reported while the room was being updated, and the room can go only now
  // that WithBattle has returned. The routine is ended by answering false, not by
  // StopBattleController, because this code runs inside that very routine.
  if (g_completionPending) {
    FinishPendingCompletion();
    more = false;
  }
  return more && s_battle;
}

// Waits one interval, ticks, and repeats until TickBattle answers false. The game time is read
// anew for each tick.
platform::Routine LocalServerManager::RunBattleControler() {
  co_await platform::WaitSeconds(GameSpecs::BATTLE_UPDATE_INTERVAL);
  while (TickBattle(platform::Time::GameTime())) co_await platform::WaitSeconds(GameSpecs::BATTLE_UPDATE_INTERVAL);
  // The routine has ended by itself, so its handle is emptied; a later StopBattleController would
  // otherwise try to stop a routine that is already over.
  _battleCoroutine = {};
}

}  // namespace arena::server
