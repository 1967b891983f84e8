#pragma once
// The client's side of the facade's answers: the reply of each request, the pop-ups, the scene
// switches and the client store updates. The client installs its implementation; the defaults
// drop everything (scene switches and links with a log line: they need the client's screens).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/SceneCode.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class ServerReplies {
 public:
  using Items = platform::Dictionary<std::string, InventoryData>;
  virtual ~ServerReplies() = default;

  virtual void SellItemRequest(const Items& /*items*/, const platform::Dictionary<std::string, int32_t>& /*balances*/) {}
  virtual void SelectSpell(const Items& /*items*/) {}
  // code: 0 done, 2 refused (no items then).
  virtual void SwapItem(int32_t /*code*/, const Items& /*items*/) {}
  // items: none when the use failed (the client then changes nothing).
  virtual void UseItem(const std::string& /*itemInstanceId*/, const Items* /*items*/) {}
  virtual void EquipItem(const Items& /*items*/) {}
  virtual void UnequipItem(const Items& /*items*/) {}
  virtual void GrabLootItem(const Items& /*items*/) {}
  virtual void UnlockItem(int32_t /*code*/, const InventoryData& /*item*/) {}
  virtual void CraftItem(const UserDefaultData& /*account*/, int32_t /*code*/, int32_t /*location*/) {}
  virtual void CraftCompleted(const Items& /*items*/, const CraftingData& /*crafting*/, int32_t /*code*/,
                              int32_t /*location*/) {}
  virtual void CraftCancel(const UserDefaultData& /*account*/, int32_t /*code*/, int32_t /*location*/) {}
  // The selected fighter's spells after a drag, a learn or an unlearn.
  virtual void SwapSpell(const std::vector<SpellData>& /*spells*/) {}
  virtual void LearnSpell(const std::vector<SpellData>& /*spells*/) {}
  virtual void UnlearnSpell(const std::vector<SpellData>& /*spells*/) {}
  // The error pop-up with the localised text of a StringValueType number, or with a text.
  virtual void ShowErrorCode(int32_t /*stringValueType*/) {}
  virtual void ShowErrorPopUp(const std::string& /*text*/) {}
  virtual void UpdateSpellBook(const std::vector<SpellData>& /*book*/) {}
  virtual void CreateCharacter(const std::vector<CharacterDataExpanded>& /*characters*/) {}
  virtual void CharacterSelectSecondTier(const std::vector<CharacterDataExpanded>& /*characters*/) {}
  virtual void ReplayStory(const PlayerGameProgress& /*progress*/) {}
  virtual void ReceiveTrophies(const std::vector<TrophyProgessData>& /*trophies*/) {}
  // A request failed in a way nothing else reported: the client's generic error pop-up.
  virtual void RequestFailed(const std::string& /*request*/) {}
  virtual void HideLoadingPopUp() {}
  // The warning pop-up of an outdated version, whose button opens the store page.
  virtual void ShowVersionWarning(int32_t /*textKey*/, int32_t /*buttonKey*/, std::function<void()> /*onButton*/) {}
  virtual void ClosePopUp() {}
  virtual void SetGamePrefData(const GameLobbyPreferenceData& /*preferences*/) {}
  virtual void LoadScene(SceneCode code);
  virtual void OpenUrl(const std::string& url);
  // The store page a version warning's button opens (the client's settings).
  virtual std::string RateLink() const { return {}; }
  // Enters the hub without a server: the client pulls the combined payload.
  virtual void EnterLobbyWithoutServer() {}
  virtual void RefreshStoryCharacters() {}
  virtual bool TryDisconnectAndQuit(bool /*hardDisconnect*/) { return false; }
  // The installed version text.
  virtual std::string InstalledVersion() const;

  // Lends the client's replies while the lease lives; several leases stack, the latest answers.
  static platform::Lease Lend(ServerReplies* replies);
  static ServerReplies& Instance();
};

}  // namespace arena::server
