#pragma once
// What the offline server tells the arena client while it answers a request: the reply
// operations, the error pop-up, the sign-out, and the two things it reads of the client's store.
// The server sits below the client, so the client installs its implementation with
// ClientReplies::Set; without one every reply is dropped and the reads answer their defaults.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/BackendRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class ClientReplies {
 public:
  virtual ~ClientReplies() = default;

  // The current fighter's data changed (one element; anything else clears the client's fighter).
  virtual void ReceiveCharacterUpdate(const std::vector<CharacterDataExpanded>& /*characters*/) {}
  // A fighter was selected: the first element becomes the client's fighter.
  virtual void SelectCharacter(const std::vector<CharacterDataExpanded>& /*characters*/) {}
  // The roster after a deletion.
  virtual void CharacterDelete(const std::vector<CharacterDataExpanded>& /*characters*/) {}
  // The whole balance map after any change.
  virtual void CurrencyUpdate(const platform::Dictionary<std::string, int32_t>& /*balances*/) {}
  // Trophies won during play, sent at once.
  virtual void ReceiveTrophies(const std::vector<TrophyProgessData>& /*trophies*/) {}
  virtual void ShowErrorPopUp(const std::string& /*text*/) {}
  // The error pop-up with the localised text of a StringValueType number.
  virtual void ShowErrorCode(int32_t /*stringValueType*/) {}
  // Ends the client's session; false when the client could not do it.
  virtual bool TryDisconnectAndQuit(bool /*hardDisconnect*/) { return false; }
  // The signed-in account's backend id (empty without one); it also names the device save.
  virtual void UpdateBackendId(const std::string& /*backendId*/) {}
  // A failed backend call the client shows and handles.
  virtual void HandleBackendError(int32_t /*code*/, const std::string& /*message*/) {}
  // The device copy of the save could not be written (a data folder that is read-only or full).
  virtual void ProgressNotSaved() {}
  // A short pop-up with a localised text (a StringValueType number).
  virtual void ShowQuickPopUp(int32_t /*stringValueType*/) {}
  // Stores the roster index of the selected fighter in the settings.
  virtual void SetCharacterSelectionID(int32_t /*index*/) {}
  // Whether the client's store of owned shop items holds the hunger-reduction item.
  virtual bool HasHungerReduction() const { return false; }

  // Economy replies sent from inside the managers.
  using Items = platform::Dictionary<std::string, InventoryData>;
  // A purchase went through: the bought item id, the changed items, the user data when a purchase
  // changed it, and the purchase list after a special purchase.
  virtual void BuyItemRequest(const std::string& /*itemId*/, const PlayerCombinedPayLoad& /*payLoad*/,
                              const std::vector<ItemInstance>* /*purchases*/) {}
  virtual void CloseDescription() {}
  virtual void ShowLoadingPopUp(float /*timeoutSeconds*/) {}
  virtual void CloseLoadingPopUp() {}
  // A recipe was learned (none and the drawn id, or nothing at all, when nothing was added).
  virtual void IngredientLearned(const UserDefaultData* /*account*/, const std::string& /*itemId*/) {}
  virtual void FoodEaten(const std::string& /*itemId*/, const CharacterDataExpanded& /*fighter*/) {}
  // The forge's jobs and boosts, so the client's timers show the true times.
  virtual void CraftingUpdate(const CraftingData& /*crafting*/) {}
  virtual void RewardItemReceived(const Items& /*items*/) {}
  virtual void UpdateSpellBook(const std::vector<SpellData>& /*book*/) {}

  // Lends the client's replies while the lease lives; several leases stack, the latest answers.
  static platform::Lease Lend(ClientReplies* client);
  // The installed client, or a silent one.
  static ClientReplies& Instance();
};

}  // namespace arena::server
