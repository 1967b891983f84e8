/*
 * Declares the component that receives the offline server's answers, with one nested class for
 * each of the two interfaces the server side calls. An answer travels from the server through the
 * lent interface to an override here, and from there to a request command or the pop-up handler.
 * The component owns both receivers and the leases that keep them lent, so its lifetime decides
 * when answers are delivered. The overrides are defined in two source files, split as the comments
 * inside the classes mark.
 */
#pragma once
// The client's ends of the offline server's answers: while this component lives (on the manager
// scene's root), the server's replies reach the request commands' static ProcessCommand
// operations and its error pop-ups reach the pop-up handler.
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/ClientReplies.h"
#include "foundation/ProgressNotSavedNotice.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

// The leases are made from the addresses of this object's own members, so it has to stay in place
// for as long as they are held.
class RequestReplies : public platform::Component {
 public:
  // Has no data members: an override that needs the pending request asks the command for it, as
  // UseItem and UnlockItem do.
  class Server : public arena::server::ServerReplies {
   public:
    void SwapItem(int32_t code, const Items& items) override;
    // The list may be null here, unlike the references around it; the item in use is then
    // processed without a lookup.
    void UseItem(const std::string& itemInstanceId, const Items* items) override;
    void EquipItem(const Items& items) override;
    void UnequipItem(const Items& items) override;
    void GrabLootItem(const Items& items) override;
    // Carries one record rather than a list. It is dropped with a warning when no unlock is
    // pending.
    void UnlockItem(int32_t code, const InventoryData& item) override;
    void ShowErrorPopUp(const std::string& text) override;
    // Text keys cross this interface as plain integers and are cast back to StringValueType on
    // this side, so a sender must pass a value of that enum.
    void ShowErrorCode(int32_t stringValueType) override;
    void RequestFailed(const std::string& request) override;
    // Calls a different operation of the pop-up handler than the Client's CloseLoadingPopUp, so
    // the two are not interchangeable.
    void HideLoadingPopUp() override;
    // A newer version is out: the warning with its button, which closes it and opens the store page.
    void ShowVersionWarning(int32_t textKey, int32_t buttonKey, std::function<void()> onButton) override;
    // Does nothing when there is no pop-up handler, so it may be called at any time.
    void ClosePopUp() override;
    // The build's store page; an address that is empty or not a web address is never opened.
    std::string RateLink() const override;
    void OpenUrl(const std::string& url) override;
    // The shell's replies (ShellReplies.cpp): spells, forge, sale, fighters, story, scenes.
    void SellItemRequest(const Items& items, const platform::Dictionary<std::string, int32_t>& balances) override;
    void SelectSpell(const Items& items) override;
    void CraftItem(const UserDefaultData& account, int32_t code, int32_t location) override;
    void CraftCompleted(const Items& items, const CraftingData& crafting, int32_t code, int32_t location) override;
    void CraftCancel(const UserDefaultData& account, int32_t code, int32_t location) override;
    void SwapSpell(const std::vector<SpellData>& spells) override;
    void LearnSpell(const std::vector<SpellData>& spells) override;
    void UnlearnSpell(const std::vector<SpellData>& spells) override;
    void UpdateSpellBook(const std::vector<SpellData>& book) override;
    void CreateCharacter(const std::vector<CharacterDataExpanded>& characters) override;
    void CharacterSelectSecondTier(const std::vector<CharacterDataExpanded>& characters) override;
    void ReplayStory(const PlayerGameProgress& progress) override;
    void ReceiveTrophies(const std::vector<TrophyProgessData>& trophies) override;
    void LoadScene(SceneCode code) override;
    void EnterLobbyWithoutServer() override;
    void RefreshStoryCharacters() override;
    void SetGamePrefData(const GameLobbyPreferenceData& preferences) override;
    bool TryDisconnectAndQuit(bool hardDisconnect) override;
  };
  // Some names appear in both classes, such as ReceiveTrophies, UpdateSpellBook and
  // TryDisconnectAndQuit. Each overrides its own interface, so changing one leaves the other as it
  // was.
  class Client : public arena::server::ClientReplies {
   public:
    void CurrencyUpdate(const platform::Dictionary<std::string, int32_t>& balances) override;
    void ShowErrorPopUp(const std::string& text) override;
    void ShowErrorCode(int32_t stringValueType) override;
    void CloseDescription() override;
    // The timeout is in seconds and is handed to the pop-up handler unchanged.
    void ShowLoadingPopUp(float timeoutSeconds) override;
    void CloseLoadingPopUp() override;
    // The account is passed on unchecked, so a null pointer reaches the command as null.
    void IngredientLearned(const UserDefaultData* account, const std::string& itemId) override;
    void FoodEaten(const std::string& itemId, const CharacterDataExpanded& fighter) override;
    void RewardItemReceived(const Items& items) override;
    // The shell's replies (ShellReplies.cpp).
    void ReceiveCharacterUpdate(const std::vector<CharacterDataExpanded>& characters) override;
    void SelectCharacter(const std::vector<CharacterDataExpanded>& characters) override;
    void CharacterDelete(const std::vector<CharacterDataExpanded>& characters) override;
    void ReceiveTrophies(const std::vector<TrophyProgessData>& trophies) override;
    bool TryDisconnectAndQuit(bool hardDisconnect) override;
    void UpdateBackendId(const std::string& backendId) override;
    void HandleBackendError(int32_t code, const std::string& message) override;
    void ShowQuickPopUp(int32_t stringValueType) override;
    void ProgressNotSaved() override;
    void BuyItemRequest(const std::string& itemId, const PlayerCombinedPayLoad& payLoad,
                        const std::vector<ItemInstance>* purchases) override;
    void CraftingUpdate(const CraftingData& crafting) override;
    void UpdateSpellBook(const std::vector<SpellData>& book) override;

   private:
    // Kept as a member so that its state carries over from one failed save to the next; a new
    // component starts with a fresh one.
    ProgressNotSavedNotice _notSaved;
  };

 protected:
  // Lends both receivers; until it has run, no answer arrives through this component.
  void Initialise() override;
  void OnDestroyed() override;

 private:
  // The receivers are declared before the leases on purpose: members are destroyed in reverse
  // order, so a lease still held goes first and never outlasts the object it lends.
  Server _server;
  Client _client;
  // Holding the lease is what keeps the receiver lent, so it must be stored; a discarded result of
  // Lend would end the loan at once.
  platform::Lease _serverLease;
  platform::Lease _clientLease;
};
