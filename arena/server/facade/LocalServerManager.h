#pragma once
// The one entry into the arena game's offline server. The client calls these operations on the
// main loop; each applies the request to the signed-in player (or the open battle) and answers
// through ServerReplies before it returns. Every entry point catches what goes wrong inside,
// logs it and answers the request's failure reply, so nothing escapes into the client.
// The component holds the battle tick; everything else is class-wide and works from any scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/ClassType.h"
#include "foundation/records/GameType.h"
#include "arena/server/facade/BattleRoom.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemLocationFinder.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameBackend.h"

namespace arena::server {

class LocalServerManager : public platform::Component {
 public:
  static LocalServerManager* Instance() { return s_instance; }
  static server::PlayerInstance* PlayerInstance() { return s_player.get(); }
  static BattleRoom* BattleInstance() { return s_battle.get(); }
  // Every part of the player's information, asked for with every login.
  static platform::BackendInfoRequest RequiredParams() { return platform::BackendInfoRequest::All(); }

  // Sign-in and records.
  static void InitPlayerInstance(const platform::BackendLoginResult* loginResult);
  // A successful sign-in of the accounts layer: content first, then the player, then the hub.
  static void OnLoginResult(const platform::BackendLoginResult& loginResult);
  // 1 when the installed version is current (or either text is no version), 0 when outdated.
  static int32_t CheckGameVersion();
  static void OpenURL();
  static std::optional<UserAccountInfo> GetUserAccount();
  static void RegisterDevice();
  // The display name the backend accepted for the signed-in account.
  static void SetTitleDisplayName(const std::string& name);
  static void SavePlayerData(server::PlayerInstance::OnDataSaved onDataSaved = {});
  static void SavePlayerDataLocally();
  static void ExitGameOnGameOver();
  static void SetGameOver();
  static void OnGameOver();
  static void LogIgnoreMsg();
  // Signs everyone out of the server (a new run, tests).
  static void Reset();

  // Items. The client's items name the server's by instance id and location; nothing else of
  // them is trusted.
  static void SwapItems(const std::vector<SlotData>& slots);
  static void UseItem(const InventoryItem& clientItemUsed);
  static void EquipItem(const InventoryItem& inventoryItem, DescriptionType descriptionType);
  static void UnequipItem(const InventoryItem& inventoryItem);
  static void GrabLoot(const SlotData& slotData);
  // The tile world's chests: an entry into the world allows 12 again. A chest's loot (its level held
  // to 1..4) goes to free inventory slots, then to the loot tray, and the player is saved; none when
  // refused (past 12 this entry, or no player). The changed items come back for the client's store.
  static constexpr int32_t kWorldChestsPerEntry = 12;
  struct WorldChestLoot {
    std::vector<std::string> itemIds;
    platform::Dictionary<std::string, InventoryData> items;
  };
  static void EnterWorld();
  static std::optional<WorldChestLoot> OpenWorldChest(int32_t level);
  static void GrabLootAll(const SlotData& slotData) { GrabLoot(slotData); }
  static void UnlockItem(const InventoryItem& inventoryItem);
  static void SellItem(const SlotData& slotData);
  // 3052 needs the store's transaction id: the product is credited once per id, saved, and only
  // then answered.
  static void BuyItem(const InventoryItem& item, int32_t currencyCode, const std::string& transactionId = {});
  // The transaction is credited in the player's last save on the device.
  static bool IsPurchaseCredited(const std::string& transactionId);
  static void DiscardItem();

  // Crafting (forge panels 21 to 23).
  static void CraftItem(int32_t itemLocation);
  static void CraftCompleted(int32_t itemLocation);
  static void CraftCancel(int32_t itemLocation);

  // Ads: every offer pays without an ad; a viewed-ad report pays only an offer in progress.
  static void RequestInterstialAd();
  static void RequestRewardAd(int32_t rewardType);
  static void NotifyViewedReward(int32_t resultCode);

  // Spells.
  static void SelectSpell(const std::string& spellId);
  // Two entries: source, then destination.
  static void SwapSpells(const std::vector<SpellData>& spells);
  static void LearnSpell(const SpellData& spellData);
  static void UnlearnSpell(const SpellData& spellData);

  // Fighters.
  static void CreateCharacter(const CharacterDataExpanded& character);
  // The recruit window: a recruit to show (a copy; none without a player), and its acceptance,
  // which adds the recruit the server made, whatever the client shows.
  static std::shared_ptr<const CharacterData> GenerateNewCharacter(CharacterAppearanceData& appearance);
  static void AddRecruit();
  static void SelectCharacter(const std::string& characterId);
  static void DeleteCharacter(const std::string& characterId);
  static void AllocateCharacterStats(const std::string& characterId, const CharacterCombinedData& data);
  static void SelectCharacterSecondTier(ClassType classType);

  // Progress, trophies and small settings.
  static void ToggleHelmet();
  static void TutorialRequest(TutorialType tutorialType);
  static void OnCutsceneWatched(const std::vector<int32_t>& cutscenes);
  static void ReplayStory();
  static void OnRequestTrophies();

  // Battle.
  static void EnterArena(int32_t arenaName, int32_t stageId);
  // A world or endless arena against other players' fighters (built by the caller, played by the
  // computer): stage 0 opens with them as the other side, the player joins and the battle scene
  // loads. False when the arena is of another kind or no room could be built.
  static bool EnterArenaAgainst(ArenaName arenaName, const std::vector<std::shared_ptr<CharacterInstance>>& opponents);
  void OnPlayerReadyForBattle();
  static void RequestBattleAction(const BattleActionData& action);
  static void OnBattleEventConfirmed(int32_t eventId);
  static bool TryToRunAwayFromBattle();
  static void QuitBattle();
  // The client left the end screen (or the player left the battle): the room goes and the hub loads.
  static void OnBattleCompleted();
  void StartBattleController();
  // One tick of the open room; false once there is nothing left to tick.
  static bool TickBattle(float gameTime);
  bool IsTicking() const { return static_cast<bool>(_battleCoroutine); }

  static void Log(const std::string& message);
  static void LogError(const std::string& message);
  static void LogFormat(const std::string& message, const std::string& param);
  static void LogErrorFormat(const std::string& message, const std::string& param);

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  static void WithBattle(const std::function<void(BattleRoom&)>& call);
  static void FinishPendingCompletion();
  platform::Routine RunBattleControler();
  void StopBattleController();

  static inline LocalServerManager* s_instance = nullptr;
  static inline std::unique_ptr<server::PlayerInstance> s_player;
  static inline std::unique_ptr<BattleRoom> s_battle;
  platform::RoutineHandle _battleCoroutine{};
};

}  // namespace arena::server
