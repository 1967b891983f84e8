/*
 * Turns plain method calls into typed signals: most methods pass their arguments to Send, which
 * looks the signal up by type and dispatches it. A trophy request goes straight to the local
 * server instead, and a request to watch a battle is only logged. RedeemPurchase also needs an
 * answer, which it reads from BuyItemRequestCommand::LastGranted as soon as its dispatch returns.
 * The shared instance is claimed on registration and released on removal or destruction.
 */
#include "arena/client/shell/GlobalListener.h"

#include <sstream>

#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/ports/ItemSignals.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/RankingsSeams.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/SceneFlowCommands.h"
#include "arena/client/shell/ShopCommands.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "platform/base/Log.h"

using platform::Log;

// S is named by the caller and A is deduced. A missing signal drops the request with a warning,
// and since nothing is returned, a caller that needs the outcome must check it some other way, as
// RedeemPurchase does.
template <class S, class... A>
void GlobalListener::Send(const A&... values) {
  if (S* signal = Get<S>())
    signal->Dispatch(values...);
  else
    Log::Warning("The global listener has no signal to send this request");
}

void GlobalListener::OnRegister() {
  s_instance.Claim(this);
  // Each lobby entry with a fighter asks for the trophies earned since, then lets the inventory
  // offer its spell choice again.
  MenuShellHooks::EnteringLobby.Add(this, [this] {
    RequestTrophies();
    ItemRequestSeams::TryShowSpellSelection.Invoke();
  });
  // The view may be null here, in which case an empty name is logged.
  Log::Debug("Global listener registered: " + (GetView() ? GetView()->Object()->Name() : std::string()));
}

void GlobalListener::OnRemove() {
  s_instance.Release(this);
}
// Gives up the instance before the base class does its own teardown. OnRemove makes the same call,
// so either path ends the claim.
void GlobalListener::OnDestroyed() {
  s_instance.Release(this);
  MediatorOf::OnDestroyed();
}

// The command pointer sent is empty, so a receiver can read nothing from it.
void GlobalListener::SavePlayerData() { Send<SavePlayerDataSignal>(std::shared_ptr<SavePlayerCommand>()); }

void GlobalListener::BuyItemWith_Gold(const std::shared_ptr<InventoryItem>& item) {
  Send<BuyItemRequestSignal>(LobbyMessageType::Buy_Item_Gold, item);
}

void GlobalListener::BuyItemWith_Gem(const std::shared_ptr<InventoryItem>& item) {
  Send<BuyItemRequestSignal>(LobbyMessageType::Buy_Item_Gem, item);
}

GlobalListener::Redeem GlobalListener::RedeemPurchase(const CatalogItem& item, const std::string& transactionId) {
  // Without an id a repeat of the same purchase could not be recognised, so it is turned away
  // before anything is credited.
  if (transactionId.empty()) {
    Log::Warning("A store purchase of " + item.ItemId + " without a transaction id stays pending");
    return Redeem::Pending;
  }
  // The ledger is the player's save: a grant and its transaction id are saved together.
  if (arena::server::LocalServerManager::IsPurchaseCredited(transactionId)) {
    Log::Info("A store transaction of " + item.ItemId + " was credited before");
    return Redeem::AlreadyGranted;
  }
  // Looked up after the ledger check, so a transaction already credited is reported as such even
  // if its product is no longer in the catalog.
  CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(item.ItemId);
  if (!entry) {
    Log::Warning("A store purchase of the unknown product " + item.ItemId + " stays pending");
    return Redeem::Pending;
  }
  // A value left by an earlier purchase would pass for this one's answer: after product A is
  // granted, a refused second purchase of A would still compare equal and be reported as Granted.
  BuyItemRequestCommand::LastGranted.clear();
  // The answer is read right after this call, so the grant must finish within the dispatch; one
  // that came later would be reported as Pending.
  Send<RedeemPurchaseSignal>(std::make_shared<InventoryItem>(entry), transactionId);
  // The server answers only once the grant is saved on the device, naming the item.
  if (BuyItemRequestCommand::LastGranted != item.ItemId) {
    // Reached on a refusal, on a grant naming another item, and when Send found no signal, since
    // LastGranted then stays empty.
    Log::Warning("A store transaction was not credited; it stays pending");
    return Redeem::Pending;
  }
  return Redeem::Granted;
}

void GlobalListener::SellItem(const SlotData& slot) { Send<SellItemRequestSignal>(LobbyMessageType::Sell_Item, slot); }

void GlobalListener::ToggleHelmet() { Send<ToggleHelmetSignal>(std::shared_ptr<ToggleHelmetCommand>()); }

void GlobalListener::RequestTrophies() { arena::server::LocalServerManager::OnRequestTrophies(); }

void GlobalListener::OnRequestSpectateGame(const std::string& battleId) {
  Log::Info("Watching battle " + battleId + " needs an online lobby, which this game does not have");
}

void GlobalListener::RequestInterstitial() { Send<RequestAd_Interstitial_Signal>(); }

void GlobalListener::RequestReward(uint8_t rewardType) {
  // to_string promotes the uint8_t to int, so the log shows a number and not a character.
  Log::Debug("Reward asked: " + std::to_string(rewardType));
  Send<RequestAd_Reward_Signal>(rewardType);
}

void GlobalListener::OnTutorialWatched(int32_t tutorialType) { Send<TutorialRequestSignal>(tutorialType); }

void GlobalListener::NotifyRewardFinished(uint8_t showResult) { Send<NotifyViewed_Reward_Signal>(showResult); }

void GlobalListener::SelectSpell(const std::string& spellName) { Log::Debug("Spell chosen: " + spellName); }

// The typed pointer shares ownership with the message through shared_ptr's aliasing constructor,
// so the message lives as long as a receiver keeps that pointer. A message that does not read as
// the expected type is dropped silently; the next four handlers work the same way.
void GlobalListener::OnCatalogUpdateReceived(const std::shared_ptr<NetworkMessage>& message) {
  Log::Debug("Catalog update received");
  if (auto read = ::ReadMessage<CatalogMessage>(message))
    Send<ReceiveCatalogUpdateSignal>(std::shared_ptr<CatalogMessage>(message, read.Message));
}

void GlobalListener::OnQuitGameToLobbySignal(const std::shared_ptr<NetworkMessage>& message) {
  if (auto read = ::ReadMessage<GameLobbyMessage>(message))
    Send<QuitGameToLobbySignal>(std::shared_ptr<GameLobbyMessage>(message, read.Message));
}

void GlobalListener::OnNewIngredientLearned(const std::shared_ptr<NetworkMessage>& message) {
  if (auto read = ::ReadMessage<IngredientMessage>(message))
    Send<IngredientLearnedSignal>(std::shared_ptr<IngredientMessage>(message, read.Message));
}

void GlobalListener::OnFoodConsumed(const std::shared_ptr<NetworkMessage>& message) {
  if (auto read = ::ReadMessage<CharacterMessage>(message))
    Send<FoodEatenSignal>(std::shared_ptr<CharacterMessage>(message, read.Message));
}

void GlobalListener::OnItemUpdated(const std::shared_ptr<NetworkMessage>& message) {
  if (auto read = ::ReadMessage<InventoryMessage>(message))
    Send<BattleItemUpdateSignal>(std::shared_ptr<InventoryMessage>(message, read.Message));
}

// From here on messages are forwarded unread, so checking for null and for the type is left to the
// receiver.
void GlobalListener::OnCraftUpdated(const std::shared_ptr<NetworkMessage>& m) { Send<CraftingUpdateSignal>(m); }
void GlobalListener::OnRewardReceived(const std::shared_ptr<NetworkMessage>& m) { Send<RewardItemReceivedSignal>(m); }
void GlobalListener::OnCurrencyUpdate(const std::shared_ptr<NetworkMessage>& m) { Send<CurrencyUpdateSignal>(m); }
void GlobalListener::OnTrophiesReceived(const std::shared_ptr<NetworkMessage>& m) { Send<ReceiveTrophiesSignal>(m); }
void GlobalListener::OnServerDataReceived(const std::shared_ptr<NetworkMessage>& m) {
  Send<OnServerStatusDataSignal>(m);
}
void GlobalListener::OnServerNotification(const std::shared_ptr<NetworkMessage>& m) {
  Send<OnServerNotificationSignal>(m);
}
