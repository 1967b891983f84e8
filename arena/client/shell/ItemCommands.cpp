/*
 * Sends the player's item requests to the local server and brings the replies into the player
 * store and the item windows. For a request, Send calls LocalServerManager and Read later hands
 * the reply to ProcessCommand, in several commands only when its code is 0. Messages pushed by the
 * server start in Execute instead, with the message already in hand. The store is written only
 * after PlayerStore::Exists() has been checked, and windows and animations are mostly reached
 * through ItemRequestSeams. The items being used or unlocked are shared state, set only while the
 * server call runs.
 */
#include "arena/client/shell/ItemCommands.h"

#include <exception>
#include <utility>

#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/shell/PlayerStore.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemInfo.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/AdManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/StatName.h"
#include "platform/base/Log.h"
#include "arena/client/shell/ReplyReading.h"
#include "foundation/records/StringValueType.h"
#include "platform/core/ResetList.h"

using arena::server::LocalServerManager;
using platform::Log;

namespace {

using reply_reading::kUnknownMessage;
using reply_reading::ShowError;

void CloseDescription() {
  Log::Debug("Close description");
  ItemRequestSeams::CloseDescription.Invoke();
}

void PlaySound(std::string_view sound) {
  // Without a sound player the sound is simply dropped.
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound);
}

// The item set of an inventory reply read on the server-authority road, or null with the error
// pop-up when the reply is of another kind or empty.
const InventoryMessage* InventoryReply(const std::shared_ptr<NetworkMessage>& message) {
  // The result points into the message and does not keep it alive, so callers must hold the
  // message for as long as they use it.
  MessageRead<InventoryMessage> read = ::ReadMessage<InventoryMessage>(message);
  return read ? read.Message : nullptr;
}

// The changed items of a reply, where a store is open.
void TakeItems(const ReplyItems* items) {
  // A null set is passed on to the store as it is, whereas TakeItemsAndClose holds it back.
  if (PlayerStore::Exists()) PlayerStore::UpdateInventoryItems(items);
}

// A null set closes the description only.
void TakeItemsAndClose(const ReplyItems* items) {
  // Without a store nothing happens at all, and the description is not closed either.
  if (!PlayerStore::Exists()) return;
  if (items) PlayerStore::UpdateInventoryItems(items);
  CloseDescription();
}

// A pushed reward's reply when it is a success; else null, and the player reads why.
const InventoryMessage* RewardReply(const std::shared_ptr<NetworkMessage>& message) {
  // An unreadable reply and a refused one get different errors. Callers receive a pointer only for
  // code 0, so they need not check the code again.
  const InventoryMessage* reply = InventoryReply(message);
  if (!reply)
    ShowError(StringValueType::ERROR_REWARD_NULL);
  else if (reply->Code != 0)
    ShowError(StringValueType::ERROR_REWARD_FAILED);
  return reply && reply->Code == 0 ? reply : nullptr;
}

// These two are set for the length of a server call and can be read through ItemInUse and
// ItemInUnlock; outside such a call they are null.
std::shared_ptr<InventoryItem> g_itemInUse;
std::shared_ptr<InventoryItem> g_itemInUnlock;

// Keeps an item known while the server answers a request about it; nested requests restore the
// outer one's item.
class Holding {
 public:
  // The exchange stores the new item and keeps the old one in a single step. If B is used while A
  // is in use, the slot reads A, then B, then A again, and null once A's request ends.
  Holding(std::shared_ptr<InventoryItem>& slot, std::shared_ptr<InventoryItem> item)
      : _slot(slot), _previous(std::exchange(slot, std::move(item))) {}
  // Restoring in the destructor also covers an early return or an exception from the server call.
  ~Holding() { _slot = std::move(_previous); }
  // A copy would put the previous item back a second time, at the wrong moment.
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;

 private:
  // A reference, so the slot must outlive the holder; both slots used here live as long as the
  // program.
  std::shared_ptr<InventoryItem>& _slot;
  std::shared_ptr<InventoryItem> _previous;
};

}  // namespace

// --- swap ------------------------------------------------------------------------------------

void SwapItemCommand::SendMessage() {
  // Checked before anything is sent, since Send relies on the list not being empty. The base
  // SendMessage is not reached on this path, so the command releases itself.
  if (SlotsToSwap.size() != 2) {
    Log::Warning("A swap of " + std::to_string(SlotsToSwap.size()) + " slots is refused");
    ShowError(StringValueType::ERROR_CANNOT_SWAP);
    Release();
    return;
  }
  RequestCommand::SendMessage();
}

void SwapItemCommand::Send() {
  std::vector<::SlotData> slots;
  for (const SwapSlot& slot : SlotsToSwap) slots.push_back(::SlotData{0, slot.SlotId, slot.Location, {}});
  // Only the first slot carries the quantity, so the order of SlotsToSwap matters: moving 3 pieces
  // from slot 20 to slot 4 sends quantities 3 and 0.
  slots.front().Quantity = Quantity;
  LocalServerManager::SwapItems(slots);
}

void SwapItemCommand::Read(const InventoryMessage& reply) {
  ProcessCommand(reply.Code, reply.Code == 0 ? &reply.Data.Inventory : nullptr);
}

void SwapItemCommand::ProcessCommand(uint8_t code, const ReplyItems* items) {
  if (!PlayerStore::Exists()) return;
  // A successful reply without items counts as a refusal too: nothing moved, so the dragged item
  // is sent back to where it came from.
  if (code != 0 || !items || items->Count() == 0) {
    ItemRequestSeams::ReturnToParent.Invoke();
    return;
  }
  PlayerStore::UpdateInventoryItems(items);
}

// --- use -------------------------------------------------------------------------------------

void UseItemCommand::Send() {
  if (!Sent)
    Log::Warning("A use request without an item is refused");
  else
    UseOnServer(Sent);
}

void UseItemCommand::UseOnServer(const std::shared_ptr<InventoryItem>& item) {
  if (!item) return;
  // Must stay in scope until UseItem returns, so that code running inside the call can ask
  // ItemInUse which item is meant.
  Holding hold(g_itemInUse, item);
  LocalServerManager::UseItem(*item);
}

std::shared_ptr<InventoryItem> UseItemCommand::ItemInUse() { return g_itemInUse; }

// Closing here covers a refused use as well, for which Read returns without touching the windows.
void UseItemCommand::BeforeReading() { CloseDescription(); }

void UseItemCommand::Read(const InventoryMessage& reply) {
  if (reply.Code != 0) return;
  // ProcessCommand closes the description as its last step, so the fallback has to close it too
  // after showing which item could not be read.
  request_command::Guarded(
      "the use reply", [&] { ProcessCommand(Sent, &reply.Data.Inventory); },
      [&] {
        ShowError(StringValueType::ERROR_READING_ITEM, {Sent ? Sent->ItemId() : std::string()});
        CloseDescription();
      });
}

void UseItemCommand::ProcessCommand(const std::shared_ptr<InventoryItem>& itemUsed, const ReplyItems* items) {
  if (!items) {
    Log::Error("Null items!");
    return;
  }
  if (!PlayerStore::Exists()) return;
  // The items go in first, so the windows and animations started below find the store up to date.
  PlayerStore::UpdateInventoryItems(items);
  // Without an item the type is Other, which matches no case: the store is updated and the
  // description closed, nothing more.
  const ItemType type = itemUsed ? itemUsed->ItemType() : ItemType::Other;
  const std::string id = itemUsed ? itemUsed->ItemId() : std::string();
  switch (type) {
    case ItemType::Book: {
      PlaySound("page_flip");
      PlaySound("page_flip");
      if (id == ItemInfo::BOOK_OF_STRENGTH || id == ItemInfo::BOOK_OF_AGILITY || id == ItemInfo::BOOK_OF_INTELLECT) {
        // The server has raised the stat and saved it with the use; the reply only shows it.
        const StatName stat = id == ItemInfo::BOOK_OF_STRENGTH  ? StatName::Strength
                              : id == ItemInfo::BOOK_OF_AGILITY ? StatName::Agility
                                                                : StatName::Intellect;
        ItemRequestSeams::PlayEatAnimation.Invoke(id, false, "+1 " + GameStringPool::GetStatName(stat));
      } else if (id == ItemInfo::TOME_UNLEARN) {
        // The character's id is cached before the exit to login, then play is started again; the
        // three calls depend on this order.
        ItemRequestSeams::CacheCharacterId.Invoke(PlayerStore::CurrentCharacterId());
        ItemRequestSeams::OnExitToLogin.Invoke();
        ItemRequestSeams::OnTapToPlay.Invoke();
      } else {
        // Any other book offers spells. Only the entries the store recognises as offers become
        // choices, by item id and not by instance id, and they are set before the selection is
        // asked to open.
        std::vector<std::string> choices;
        for (const auto& [instanceId, entry] : *items)
          if (PlayerStore::IsOffer(entry)) choices.push_back(entry.ItemInstanceData.ItemId);
        PlayerStore::SetTempSpellChoices(std::move(choices));
        ItemRequestSeams::TryShowSpellSelection.Invoke();
      }
      break;
    }
    case ItemType::Scroll:
      // For a scroll, a successful reply with no changed items is a signal of its own: the store
      // is told that all ingredients are had.
      if (items->Count() == 0) PlayerStore::SetHasAllIngredients();
      break;
    case ItemType::Chest: ItemRequestSeams::OnChestOpenned.Invoke(itemUsed); break;
    default: break;
  }
  CloseDescription();
}

// --- equip, unequip, discard, grab -----------------------------------------------------------

void CloseItemDescription() { CloseDescription(); }

void EquipItemCommand::Send() {
  if (InventoryItem)
    LocalServerManager::EquipItem(*InventoryItem, TypeOfDescription);
  else
    Log::Warning("An equip request without an item is refused");
}

void EquipItemCommand::Read(const InventoryMessage& reply) {
  if (reply.Code == 0) ProcessCommand(&reply.Data.Inventory);
}

// Unlike the unequip reply, a null set still reaches the store here.
void EquipItemCommand::ProcessCommand(const ReplyItems* items) {
  if (!PlayerStore::Exists()) return;
  PlayerStore::UpdateInventoryItems(items);
  CloseDescription();
}

void UnequipItemCommand::Send() {
  if (Sent)
    LocalServerManager::UnequipItem(*Sent);
  else
    Log::Warning("An unequip request without an item is refused");
}

void UnequipItemCommand::Read(const InventoryMessage& reply) {
  if (reply.Code == 0) ProcessCommand(&reply.Data.Inventory);
}

void UnequipItemCommand::ProcessCommand(const ReplyItems* items) { TakeItemsAndClose(items); }

void DiscardItemCommand::Send() { LocalServerManager::DiscardItem(); }

void DiscardItemCommand::Read(const InventoryMessage& reply) {
  if (reply.Code == 0) ProcessCommand(&reply.Data.Inventory);
}

// The description closes whatever the reply's code, which is why ProcessCommand only takes the
// items.
void DiscardItemCommand::AfterReading() { CloseDescription(); }

void DiscardItemCommand::ProcessCommand(const ReplyItems* items) { TakeItems(items); }

void GrabLootItemCommand::Send() { LocalServerManager::GrabLoot(Sent); }

void GrabLootItemCommand::Read(const InventoryMessage& reply) { ProcessCommand(&reply.Data.Inventory); }

void GrabLootItemCommand::ProcessCommand(const ReplyItems* items) { TakeItemsAndClose(items); }

void GrabAllLootItemCommand::Send() { LocalServerManager::GrabLootAll(Sent); }

void GrabAllLootItemCommand::Read(const InventoryMessage& reply) {
  if (reply.Code == 0) ProcessCommand(&reply.Data.Inventory);
}

void GrabAllLootItemCommand::ProcessCommand(const ReplyItems* items) { TakeItems(items); }

// --- unlock ----------------------------------------------------------------------------------

void UnlockItemCommand::Send() {
  if (!Sent) {
    Log::Warning("An unlock request without an item is refused");
    return;
  }
  // Keeps the item readable through ItemInUnlock until the server call returns.
  Holding hold(g_itemInUnlock, Sent);
  LocalServerManager::UnlockItem(*Sent);
}

std::shared_ptr<InventoryItem> UnlockItemCommand::ItemInUnlock() { return g_itemInUnlock; }

// The code is handed on unchecked, because a nonzero one has a meaning of its own in
// ProcessCommand.
void UnlockItemCommand::Read(const InventoryMessage& reply) { ProcessCommand(reply.Code, Sent); }

void UnlockItemCommand::ProcessCommand(uint8_t code, const std::shared_ptr<::InventoryItem>& item) {
  if (!PlayerStore::Exists()) return;
  // Code 0 leads to a reward ad. Any other code uses the item at once through the same call as a
  // normal use, so ItemInUse is set during it.
  if (code != 0) {
    UseItemCommand::UseOnServer(item);
    return;
  }
  AdManager::ShowRewardAd([] {});
}

// --- helmet and save -------------------------------------------------------------------------

void ToggleHelmetCommand::Send() { LocalServerManager::ToggleHelmet(); }

void ToggleHelmetCommand::Read(const PlayerDataMessage& reply) {
  if (reply.Code != 0) return;
  const auto& list = reply.Payload.CharacterList;
  // Calling front() on an empty list is undefined, so an empty list becomes null and only the
  // user's default data is updated.
  ProcessCommand(reply.Payload.DefaultData, list.empty() ? nullptr : &list.front());
}

void ToggleHelmetCommand::ProcessCommand(const UserDefaultData& userData, const CharacterDataExpanded* character) {
  if (!PlayerStore::Exists()) return;
  PlayerStore::UpdateUserDefaultData(userData);
  if (character) PlayerStore::SetCharacter(*character);
  // Comes last, so the button is refreshed from the new data.
  ItemRequestSeams::RefreshHelmetButton.Invoke();
}

void SavePlayerCommand::Send() {
  // The callback captures nothing and calls a static method, so it stays valid even if the command
  // is gone by the time the save ends.
  LocalServerManager::SavePlayerData([] { SavePlayerCommand::OnDataSaved(); });
}

void SavePlayerCommand::BeforeReading() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->HideLoadingPopUp();
}

void SavePlayerCommand::OnDataSaved() { ItemRequestSeams::OnSavedPlayerStats.Invoke(); }

// --- pushed by a server ----------------------------------------------------------------------

void RewardItemReceivedCommand::Execute() {
  if (const InventoryMessage* reply = RewardReply(NetMsg))
    ProcessCommand(&reply->Data.Inventory, &reply->Data.VirtualCurrency);
}

void RewardItemReceivedCommand::ProcessCommand(const ReplyItems* items, const ReplyCurrencies* currencies) {
  if (!PlayerStore::Exists()) return;
  // The currencies are set before the items are looked at, so a reward without items still pays
  // out.
  if (currencies) PlayerStore::SetCurrencies(*currencies);
  if (!items) return PlayerStore::UpdateInventoryItems(nullptr);
  // Only items the store already holds are updated. If the reply lists a and b and the player has
  // only a, then a is passed on and b is logged and dropped.
  ReplyItems held;
  for (const auto& [id, entry] : *items) {
    if (PlayerStore::Holds(id))
      held.Set(id, entry);
    else
      Log::Debug("Reward for an item no longer held is dropped: " + id);
  }
  PlayerStore::UpdateInventoryItems(&held);
}

void CurrencyUpdateCommand::Execute() {
  if (const InventoryMessage* reply = RewardReply(NetMsg)) ProcessCommand(&reply->Data.VirtualCurrency);
}

void CurrencyUpdateCommand::ProcessCommand(const ReplyCurrencies* currencies) {
  // A null set leaves the present amounts as they are.
  if (currencies && PlayerStore::Exists()) PlayerStore::SetCurrencies(*currencies);
}

void IngredientLearnedCommand::Execute() {
  if (!IngredientMessage) {
    Log::Debug("An ingredient message without a message");
    return;
  }
  ProcessCommand(&IngredientMessage->UserDefaultData, IngredientMessage->IngredientId);
}

void IngredientLearnedCommand::ProcessCommand(const UserDefaultData* userData, const std::string& ingredientId) {
  if (!PlayerStore::Exists()) return;
  // Missing user data is passed on as null, and the pop-up is told of it by its second argument.
  // An empty ingredient id updates the store without a pop-up.
  PlayerStore::UpdateIngredients(userData ? &userData->CraftingData.KnownIngredients : nullptr);
  if (!ingredientId.empty())
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
      popUps->ShowIngredientLearned(ingredientId, userData != nullptr);
}

void FoodEatenCommand::Execute() {
  if (!Message) return;
  const auto& list = Message->Characters.Characters;
  ProcessCommand(Message->Response, list.empty() ? nullptr : &list.front());
}

void FoodEatenCommand::ProcessCommand(const std::string& itemId, const CharacterDataExpanded* character) {
  if (!character || !PlayerStore::Exists()) return;
  // The store takes the eaten food before the list update and the animation are announced, so
  // listeners see the new character. The animation naming the item is skipped when the catalogue
  // does not know its id.
  PlayerStore::EatFood(*character);
  if (LobbyContent::GetCatalogItem(itemId)) ItemRequestSeams::PlayEatAnimation.Invoke(itemId, true, std::string());
  PlayerStore::OnCharacterListUpdated();
  ItemRequestSeams::OnEatAnimation.Invoke();
}

void BattleItemUpdateCommand::Execute() {
  // A missing or refused battle update is passed over without a pop-up, unlike the pushed rewards
  // above.
  if (InventoryMessage && InventoryMessage->Code == 0 && PlayerStore::Exists())
    PlayerStore::UpdateInventoryItems(&InventoryMessage->Data.Inventory);
}

namespace {
// The constant exists only so that the reset is registered when the program starts. The reset
// drops both items, so none is carried over into a new session.
const bool kReset = platform::ResetList::Add("items under request", [] {
  g_itemInUse.reset();
  g_itemInUnlock.reset();
});
}  // namespace
