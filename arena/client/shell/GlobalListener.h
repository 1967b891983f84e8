#pragma once
// The manager scene's mediator through which screens without injected signals raise requests:
// the shop's prices, the store's purchases, sales, the helmet, trophies, ads and tutorials.
#include <memory>
#include <string>

#include "foundation/records/BackendRecords.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"

class InventoryItem;

class GlobalView : public platform::View {};

class GlobalListener : public platform::MediatorOf<GlobalView> {
 public:
  static GlobalListener* Instance() { return s_instance.Get(); }

  // What became of a product bought in the platform store.
  enum class Redeem {
    Granted,         // credited and saved now: the store may confirm it
    AlreadyGranted,  // this transaction was credited before: confirm it, credit nothing
    Pending,         // not credited (unknown product, refused): it stays pending
  };

  void SavePlayerData();
  void BuyItemWith_Gold(const std::shared_ptr<InventoryItem>& item);
  void BuyItemWith_Gem(const std::shared_ptr<InventoryItem>& item);
  // Each transaction id is credited once, also across runs.
  Redeem RedeemPurchase(const CatalogItem& item, const std::string& transactionId);
  void SellItem(const SlotData& slot);
  void ToggleHelmet();
  void RequestTrophies();
  void OnRequestSpectateGame(const std::string& battleId);
  void RequestInterstitial();
  void RequestReward(uint8_t rewardType);
  void OnTutorialWatched(int32_t tutorialType);
  void NotifyRewardFinished(uint8_t showResult);
  void SelectSpell(const std::string& spellName);

  // Handlers of messages a remote server would push; nothing routes messages to them here.
  void OnCatalogUpdateReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnQuitGameToLobbySignal(const std::shared_ptr<NetworkMessage>& message);
  void OnNewIngredientLearned(const std::shared_ptr<NetworkMessage>& message);
  void OnFoodConsumed(const std::shared_ptr<NetworkMessage>& message);
  void OnItemUpdated(const std::shared_ptr<NetworkMessage>& message);
  void OnCraftUpdated(const std::shared_ptr<NetworkMessage>& message);
  void OnRewardReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnCurrencyUpdate(const std::shared_ptr<NetworkMessage>& message);
  void OnTrophiesReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnServerDataReceived(const std::shared_ptr<NetworkMessage>& message);
  void OnServerNotification(const std::shared_ptr<NetworkMessage>& message);

 protected:
  void OnRegister() override;
  void OnRemove() override;
  void OnDestroyed() override;

 private:
  template <class S, class... A>
  void Send(const A&... values);
  static inline platform::SingleInstance<GlobalListener> s_instance;
};
