#pragma once
// The run manager: one component of the game scene whose state is class-wide. It owns the current
// run, the catalogues and the trophy table, the run's events, and the whole load and save road: the
// platform sign-in, the cloud or device copy, the conflict rule, saves on the device every time and
// in the cloud at most every 120 s, and the settling of a run when the application loses focus.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ProgressNotSavedNotice.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/ZorvTrophyData.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/run/records/ZorvEffectInformation.h"

// The screen being played, as the run manager needs it when the application loses focus.
class IRunScreen {
 public:
  virtual ~IRunScreen() = default;
  // Started and not yet finished.
  virtual bool IsActive() const = 0;
  virtual bool IsBoxingFight() const = 0;
  // A fight's opponent state goes into the node's fight record.
  virtual void SaveBoxingData() {}
  // An item was used from the inventory while this screen is current.
  virtual void OnItemUsed(const ZorvItemData& /*item*/) {}
};

class MiniGame;

class ZorvGameManager : public platform::Component {
 public:
  static constexpr const char* GAME_DATA = "TOTALY_NOT_GAME_DATA";
  // Unreadable copies are kept under this prefix, never overwritten by a fresh run.
  static constexpr const char* GAME_DATA_BACKUP = "TOTALY_NOT_GAME_DATA_BACKUP";
  static constexpr int32_t REWARD_AD_GOLD = 450;
  static constexpr int32_t REWARD_AD_GEM = 10;
  static constexpr int32_t REWARD_AD_GOLD_TIME_INTERVAL = 3600;
  static constexpr int32_t Chapter_0_Level_Max = 10;
  static constexpr int32_t Chapter_1_Level_Max = 20;
  static constexpr int32_t Chapter_2_Level_Max = 30;
  static constexpr int32_t ComboMin = 4;
  static constexpr int32_t Artifact_Slot_Min = 1;
  static constexpr int32_t Artifact_Slot_Max = 4;
  static constexpr int32_t Max_Spell_Count = 4;
  static constexpr int32_t MAX_ARTIFACT_LEVEL = 3;
  static constexpr int32_t ELITE_CHANCE = 25;
  static constexpr int32_t HIDDEN_CHANCE = 25;
  static constexpr int32_t EXP_BASE = 1;
  static constexpr bool HAS_EXP = true;
  static constexpr bool HAS_GEM = false;
  static constexpr bool HAS_ALL_SPELLS = false;
  static constexpr bool HAS_QUESTS = false;
  static constexpr bool HAS_LINK_QUESTS = false;
  static constexpr bool HAS_HARD_RESET = false;
  static constexpr bool CanEatFoodDuringBattle = false;
  static constexpr bool Debug_Player_Invinsible = false;
  // Seconds between two cloud writes.
  static constexpr int32_t CLOUD_SAVE_INTERVAL = 120;
  // How long a sign-in, cloud open or cloud read may take before the device copy is loaded.
  static constexpr float LOAD_STEP_TIMEOUT = 12.f;
  static constexpr int32_t NODE_COUNT_0 = 14;
  static constexpr int32_t NODE_COUNT_1 = 14;
  static constexpr int32_t NODE_COUNT_2 = 15;
  static constexpr int32_t Chapter_Count = 3;
  static constexpr int32_t INITIAL_GEM_COUNT = 0;
  static constexpr std::string_view TROPHY_FILE = "Setup/TrophyDataGenerated";

  // The current run; null before the first load.
  static std::shared_ptr<ZorvGameData> GameData;
  // Trophy definitions by key.
  static platform::Dictionary<std::string, ZorvTrophyData> Trophies;

  static ZorvGameManager* Instance() { return s_instance.Get(); }
  static inline platform::SingleInstance<ZorvGameManager> s_instance;

  // The run's event bus.
  static platform::Event<> OnRewardEvent;
  static platform::Event<> OnGameRefreshEvent;
  static platform::Event<> OnHPUpdated;
  static platform::Event<> OnAttributesRefreshed;
  static platform::Event<> OnSpellsUpdated;
  static platform::Event<> OnEffectsRefreshed;
  static BuffEvent OnBuffInterval;
  static platform::Event<> OnLootUpdated;
  static platform::Event<const ZorvItemData&> OnItemPurchased;

  static bool GameStarted;
  static MiniGameType LastMiniGame;
  // Play time not yet added to the run's total.
  static float gameTimer;
  static int32_t purchaseFlag;
  static float RandomStartTime;
  // The cloud copy parsed during a load, kept for the overwrite answer.
  static std::shared_ptr<ZorvGameData> cachedData;

  // Scene values.
  bool _steam = false;
  platform::Ref<platform::SceneObject> _steamObject;
  bool Boxer_Locked = false;
  bool _hide_MobileControls = false;
  bool _hide_MiniGame_UI = false;
  bool _debugMiniGame = false;
  MiniGameType _testMinigame = MiniGameType::Null;
  bool _cutscenesBlocked = false;
  std::string username = "na";

  bool HasSteam() const { return _steam; }
  bool IsBoxerLocked() const { return Boxer_Locked; }
  bool IsDebugMode() const { return _debugMiniGame; }
  bool HidesMobileControls() const;
  bool HidesMiniGameUI() const;
  bool CutscenesBlocked() const;
  const std::string& Username() const { return username; }

  // The screen being played; the mini-game manager sets it while its screen lives.
  static void SetCurrentScreen(const platform::Lifetimed* owner, IRunScreen* screen);
  static IRunScreen* CurrentScreen();

  // Start-up and load.
  static void StartLoadingGame();
  static void LoadItems();
  static void LoadEffects();
  void LoadInternalData() { LoadTrophies(); }
  static void OnAuthenticated(bool isSuccess);
  static void OnGameLoadedFromCloud(const std::string& data);
  static void OverwriteConfirmed();
  static void LoadPlayerDataLocal();
  static void LoadGameFromString(const std::string& gameDataString);
  static void UpdateGameData(std::shared_ptr<ZorvGameData> data);
  static void OnGameLoaded();
  static void OnGameFailedToLoad();
  static void CheckStory(const Gen_StoryData* story);
  // The run is installed and the load road has ended.
  static bool IsLoaded() { return Instance() && Instance()->_loaded; }

  // Saving.
  static void SaveGame();
  void SaveGameData();
  static void OnFailedToSave(const std::string& msg);
  static void ApplicationLoseFocus();
  // False after the player kept an unreadable cloud copy: saves then go to the device only.
  static bool CloudWritesAllowed() { return Instance() && !Instance()->_cloudWritesBlocked; }

  void OnNewGame(bool hardReset);
  void OnNewGamePressed();
  void HardReset();

  static void OnEffectsUpdated() { OnEffectsRefreshed.Invoke(); }
  void OnSpellUpdated() {}
  // A rewarded offer paid.
  static void OnReward() { OnRewardEvent.Invoke(); }
  // Completes the current node when its screen has finished.
  static void OnGameCompleted();
  // The screen router: which screen comes next, and the requests of the screens.
  static void GoToNextMiniGame();
  static void GoToNode(const std::shared_ptr<NodeData>& node);
  static void GoToMap();
  static void GoToLobby();
  static void GoToShop();
  static void GoToAvatar();
  static void GoToTapScreen();
  static void GoToTapScreenInstant();
  static void GoToTrophyRoom();
  static void GoToCutsceneScreen();
  static void GoToGameOver();
  static void GoToSleep();
  static void GoToCutscene_0();
  static void OnReturnButtonPressed(MiniGameType type);
  static void OnMiniGameEntered(const MiniGame* mini);
  // The report of a finished screen: its results become the run's pending end data, the node
  // completes and the run is saved.
  static void OnMiniGameFinished(MiniGame* mini);
  static bool TryCheckCutscenes();
  static bool TryGoToCutscene(MiniGameType type);
  static void AddCutscenes(const std::vector<MiniGameType>* list);
  static bool HasWatchedCutscene(CutsceneType cutsceneType);
  static void GenerateBoxerData();
  static std::shared_ptr<NodeData> FindNode(int32_t row, int32_t col, int32_t stageId);
  static std::vector<std::shared_ptr<NodeData>> FindNextNodes(const NodeData& node);
  static std::vector<std::shared_ptr<NodeData>> FindPreviousNodes(const NodeData& node);
  static std::vector<std::shared_ptr<NodeLink_Serializable>> FindLinks(const NodeData& node);
  static int32_t GetHighScore();

  // The steps of a load that wait on the platform; each ends in a time-out of its own.
  enum class LoadStep { None, SigningIn, OpeningCloud, ReadingCloud, AwaitingAnswer };
  unsigned BeginLoadStep(LoadStep step);
  bool IsLoadStep(unsigned token) const { return token == _loadToken && _loadStep != LoadStep::None; }
  void EndLoadStep();
  LoadStep CurrentLoadStep() const { return _loadStep; }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void PhysicsTick() override;
  void OnFocusChanged(bool focus) override;
  // The run is saved when the application ends, so the time played since the last save counts.
  void OnQuitting() override;
  void OnDestroyed() override;

 public:

  // Experience needed to pass from level - 1 to level.
  static int32_t GetExpForLevel(int32_t level);
  // Rolls diceCount dice of diceSize faces into the current run's DiceRollStatpoints; the points.
  static int32_t GenerateStatPoints(int32_t diceCount, int32_t diceSize);
  static int32_t GenerateStatPoints(int32_t diceCount, int32_t diceSize, std::vector<DiceData>* diceOut);

  static ZorvPlayerData* GetPlayerData();
  // The shop of the current node was entered in this stretch of the run.
  static bool HAS_SHOP() { return GameData && GameData->ShopUnlocked; }

  static std::shared_ptr<const ZorvItemScriptable> FindItemByName(ZorvItemName name) {
    return ZorvCatalogue::FindItemByName(name);
  }
  static std::shared_ptr<const ZorvItemScriptable> GetScriptableItem(ZorvItemName name) {
    return ZorvCatalogue::FindItemByName(name);
  }
  static std::vector<std::shared_ptr<const ZorvItemScriptable>> GetAllItemsList() {
    return ZorvCatalogue::GetAllItemsList();
  }
  static std::shared_ptr<const ZorvSpellScriptable> GetScriptableSpell(ZorvSpellName name) {
    return ZorvCatalogue::GetScriptableSpell(name);
  }
  static std::vector<std::shared_ptr<const ZorvSpellScriptable>> GetSpells() { return ZorvCatalogue::GetSpells(); }
  static std::shared_ptr<const ZorvEffectScriptable> GetScriptableEffect(MiniGameEffectType type) {
    return ZorvCatalogue::GetScriptableEffect(type);
  }
  static void LoadSpells();

  // Pays out the pending rewards of finished screens.
  static void CheckEndGameData();
  static void CheckTrophies();
  // Ends the run: score and end-of-run figures (the run is saved by the report that follows).
  static void OnGameOver();
  // Resets and saves a run that is over.
  static void CheckGameOver();
  // Clears the end-of-run figures once the game-over screen has shown them.
  static void ResetCache();
  // The rating prompt once the lifetime play time has reached RATE_PLAY_TIME, or at once.
  static constexpr float RATE_PLAY_TIME = 570;
  static void CheckGameRated();
  void TryRateTheGame();
  // Records a completed game.
  static void OnGameFinished();
  static void AddLootItems(const std::vector<ZorvItemData>* list, bool checkForLoot);
  static void CheckLoot();
  static bool HasLoot();
  void AddChest();
  static void AddExp(int32_t value);
  static bool WillLevelUp();
  static int32_t GetExpTotalForLevel(int32_t level);
  static int32_t GetExperienceGain() { return 1; }
  // Gold for beating an opponent of that level and kind.
  static int32_t GetGoldGain(int32_t level, BoxerUnitType type);
  static void Recover();
  // Loot just moved into the inventory, for the loot window.
  static platform::Event<const std::vector<ZorvItemData>&> OnLootHandedOut;

  // Player resources.
  static void AddHP(int32_t val, bool temp = false, bool canKill = true);
  static void AddSP(float val, bool temp = false);
  static void AddMP(float val, bool temp = false, bool withScrollEffect = false);
  static void AddARM(int32_t val, bool temp = false);
  static void RefreshArmor();
  static float HP();
  static float SP();
  static float HPRatio();
  static float SPRatio();
  static float APRatio();
  static float MPRatio();
  static int32_t PLAYER_DMG();
  static int32_t CRICITAL();
  static int32_t Gold() { return GameData ? GameData->Gold : 0; }
  static int32_t Gems() { return GameData ? GameData->Gems : 0; }
  static void AddGold(int32_t val);
  static void AddGems(int32_t val);
  static float GetPlayerAttributeValue(ZorvAttribute attribute);
  static bool TryPurchaseItem(ZorvItemData& item);
  static bool TryPurchaseItemGems(ZorvItemData& item);
  // The not-enough-gold pop-up's button asks for the gold store.
  static platform::Event<> OnStoreRequested;
  static void OnNotEnoughGold_PopUp();
  static void OnNotEnoughGem_PopUp();
  static void PlayNotEnoughMoney();
  static void UpgradeItem(ZorvItemData& item);
  static int32_t SellAllItems();
  static std::vector<ZorvItemData> GetInventory();
  static std::vector<ZorvItemData> GetShopItems();
  static const ZorvItemData* FindItemInInventory(ZorvItemName itemName);
  static bool HasItem(ZorvItemName itemName);
  static bool HasItemInShop(ZorvItemName itemName);
  static int32_t SpellSlotCount();
  static int32_t ArtifactSlotCount();
  static int32_t GetAvailableArtifactSlot();
  static void AddBuff(const std::optional<ZorvEffectInformation>& buff);
  static void RemoveBuff(const std::optional<ZorvEffectInformation>& buff);
  // Runs the player's buff timers: a buff whose time is up is removed, each elapsed interval is
  // raised as OnBuffInterval. The player's records are the timers; panels only show them.
  static void UpdatePlayerBuffs(float unscaledDt);
  void ApplyBuffInterval(const ZorvEffectInformation& buff) { OnBuffInterval.Invoke(buff); }
  static bool HasBuff(MiniGameEffectType buff);
  static void AddBuffToPlayer(MiniGameEffectType e);
  static void RefreshPassives();
  static void LearnSpell(ZorvSpellData* spell);
  static void UnlearnSpell(ZorvSpellData* spell);
  // A tome left a choice of spells: the spell window listens.
  static platform::Event<> OnSpellChoiceOffered;
  static void CheckForNewSpells();

  // Debug buttons.
  void ADDXP100() { AddExp(100); }
  void Add1000Gold() { AddGold(1000); }
  void Remove10Gold() { AddGold(-10000010); }
  void AddHP() { AddHP(10, false, true); }
  void RemoveHP() { AddHP(-10, false, true); }
  void AddSP() { AddSP(10, false); }
  void RemoveSP() { AddSP(-10, false); }
  void AlmostKill();
  static void AddAllSpells();
  static bool UseItem(const ZorvItemData& item);
  static void SellItem(const ZorvItemData& item);
  static const ZorvAttributeData* GetAttribute(ZorvAttribute attribute);
  static bool INTAttribute(ZorvAttribute attribute) {
    return attribute == ZorvAttribute::ARM || attribute == ZorvAttribute::ARM_Max || attribute == ZorvAttribute::Armor;
  }
  static auto& ScriptableItems() { return ZorvCatalogue::Items; }
  static auto& ScriptableSpells() { return ZorvCatalogue::Spells; }
  static auto& ScriptableEffects() { return ZorvCatalogue::Effects; }
  static auto& TrophyDictionary() { return Trophies; }

  // The screens of a story moment, in play order.
  static std::vector<MiniGameType> CutsceneScreens(CutsceneType type);
  // Queues the moment's screens (skipping queued ones) and records the moment as watched.
  static void AddCutsceneType(CutsceneType type);
  static void AddCutsceneType(ZorvGameData& run, CutsceneType type);

  // Loads the trophy definitions; false (and an empty table) when the resource is missing or damaged.
  static bool LoadTrophies();
  // The definition, or a record named "NA - " and the member name when there is none.
  static ZorvTrophyData GetTrophy(ZorvTrophyName trophy);

 private:
  LoadStep _loadStep = LoadStep::None;
  unsigned _loadToken = 0;
  bool _loaded = false;
  bool _deviceLoadScheduled = false;
  bool _cloudWritesBlocked = false;
  // Tells the player once that this run cannot be saved.
  ProgressNotSavedNotice _saveFailure;
  // Keeps text that could not be read under a backup key and tells the player once.
  static void KeepAside(const std::string& text, const std::string& source);
  static void AskBeforeReplacingCloud();
  static void Settle(bool focus);
};
