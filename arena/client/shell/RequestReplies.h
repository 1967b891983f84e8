#pragma once
// The client's ends of the offline server's answers: while this component lives (on the manager
// scene's root), the server's replies reach the request commands' static ProcessCommand
// operations and its error pop-ups reach the pop-up handler.
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/ClientReplies.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class RequestReplies : public platform::Component {
 public:
  class Server : public arena::server::ServerReplies {
   public:
    void SwapItem(int32_t code, const Items& items) override;
    void UseItem(const std::string& itemInstanceId, const Items& items) override;
    void EquipItem(const Items& items) override;
    void UnequipItem(const Items& items) override;
    void GrabLootItem(const Items& items) override;
    void UnlockItem(int32_t code, const InventoryData& item) override;
    void ShowErrorPopUp(const std::string& text) override;
    void ShowErrorCode(int32_t stringValueType) override;
    void RequestFailed(const std::string& request) override;
    void HideLoadingPopUp() override;
  };
  class Client : public arena::server::ClientReplies {
   public:
    void CurrencyUpdate(const platform::Dictionary<std::string, int32_t>& balances) override;
    void ShowErrorPopUp(const std::string& text) override;
    void ShowErrorCode(int32_t stringValueType) override;
    void CloseDescription() override;
    void ShowLoadingPopUp(float timeoutSeconds) override;
    void CloseLoadingPopUp() override;
    void IngredientLearned(const UserDefaultData* account, const std::string& itemId) override;
    void FoodEaten(const std::string& itemId, const CharacterDataExpanded& fighter) override;
    void RewardItemReceived(const Items& items) override;
  };

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  Server _server;
  Client _client;
  platform::Lease _serverLease;
  platform::Lease _clientLease;
};
