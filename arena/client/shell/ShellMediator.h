#pragma once
// The shell's answer to the other rooms. It lives in the manager scene, so it answers in every
// scene: what belongs to the menus goes to the hub's menu manager while one is registered; in a
// scene without menus (a loaded battle) it takes the back key and shows cinematics itself.
#include "arena/client/kit/ports/ShellPort.h"
#include "foundation/records/NotificationRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class ShellMediator : public platform::Component, public ShellPort {
 public:
  static ShellMediator* Instance() { return s_instance.Get(); }

  void GoToMenuOfType(TypeOfMenu type) override;
  void GoToMenu(kit::Menu* menu) override;
  void GoToAboutPage() override;
  void GoToPreviousMenu() override;
  kit::Menu* CurrentMenu() override;
  void SetCurrencyVisibility(bool value) override;
  void SetTopLeftButtons(bool value) override;
  void EscPressed() override;
  void EnterLobbyMenu() override;
  void QuitGame() override;
  bool TryShowCinematic(int32_t cinematicId, bool autoSkip) override;
  void ShowQuickUIAnimation(const std::string& itemId, const std::string& text, int32_t kind, bool isNew) override;
  bool HasGemWindow() override;
  int32_t RedeemPurchase(const std::string& itemId, const std::string& transactionId) override;
  void PromptRegisterDevice(StringValueType message) override;
  void OpenGemWindow() override;
  // Pushed notices go to the banner over every scene; false when there is none to show them.
  static bool ShowServerNotices(const ServerNotifications& notices);

  void SignedIn(const platform::BackendLoginResult& result) override;
  void WorkOffline() override;
  bool IsLocalNetwork() override;
  bool IsHostingGame() override;
  void SetHostingGame(bool value) override;
  std::string BackendId() override;
  std::string GameServerAuthTicket() override;
  std::string Username() override;
  std::string GameRegion() override;
  void SetSessionTicket(const std::string& ticket) override;
  void SetBattleId(const std::string& id) override;
  void EnterBattle(bool isSpectator) override;
  bool CatalogLoaded() override;
  void SetCachedMatchMake(std::function<void()> matchMake) override;
  void SetCachedEnterBattle(std::function<void()> enterBattle) override;
  void HandleBackendError(int32_t code, const std::string& message) override;

  bool TryDisconnectAndQuit(bool hardDisconnect) override;
  bool IsSpectator() override;
  bool IsOwnCharacter(const std::string& characterId) override;
  std::optional<::MapInitialData> MapInitialData() override;
  bool IsOnlineGame() override;

  void SelectCharacter(const std::string& characterId) override;
  void JoinArenaStage(int32_t arenaId, int32_t stageId) override;
  void ReplayStory() override;
  bool OpenWorldChest(int32_t level) override;
  void SavePlayerData() override;
  void RequestSpectateGame(const std::string& battleId) override;
  void ToggleHelmet() override;
  void RequestReward(uint8_t rewardType) override;

  void SetUpActor(platform::SceneObject* spot, const CharacterDataExpanded* fighter) override;
  void SetActorHunger(platform::SceneObject* spot, float ratio) override;

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  // The battle's share of the back key when no menus are loaded; true when a battle took it.
  static bool BattleTakesBackKey();
  bool ShowCinematicWithoutMenus(int32_t cinematicId, bool autoSkip);
  platform::Lease _portLease;
  static inline platform::SingleInstance<ShellMediator> s_instance;
};
