#pragma once
// The saved run of the main game: currencies, chapter maps, the player sheet, inventory, spells,
// pending loot and rewards, lifetime records and trophies, the cutscene queue and save stamps.
// Every public field is stored under its own name.
#include <cstdint>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/GeneratedStoryRecords.h"
#include "zorv/run/ZorvTrophyData.h"
#include "platform/base/Record.h"
#include "platform/base/Dictionary.h"
#include "zorv/map/NodeData.h"
#include "zorv/run/MiniGameType.h"
#include "zorv/run/ZorvPlayerData.h"
#include "zorv/run/records/CutsceneType.h"
#include "zorv/run/records/ZorvItemData.h"
#include "zorv/run/records/ZorvSpellData.h"

// Lifetime records; the *_InGame counters belong to the current run.
struct ZorvRecords {
  int32_t Boxers_InGame = 0;
  int32_t Zorv_0_InGame = 0;
  int32_t Zorv_1_InGame = 0;
  int32_t Zorv_2_InGame = 0;
  float Hit_Rate = 0;
  int32_t High_Score = 0;
  // Fewest hits received in an ended run.
  int32_t Hits_Received = INT32_MAX;
  int32_t Boxers = 0;
  int32_t Zorv_0 = 0;
  int32_t Zorv_1 = 0;
  int32_t Zorv_2 = 0;
  int32_t TapTap = 0;
  // Seconds; -1 while none recorded.
  float PuzzleTime = -1;
  float MemoryTime = -1;
  int32_t Piano = 0;
  int32_t Flitterwing = 0;
  int32_t ArmWrestler = 0;
  int32_t ComboMax = 0;
  int32_t Complete_Game = 0;
  bool Complete_Game_No_Items = false;
  bool Complete_Game_No_Hit = false;
  bool Complete_Game_No_Spells = false;
  float TotalTimePlayed = 0;
  bool operator==(const ZorvRecords&) const = default;
};
RECORD(ZorvRecords, Boxers_InGame, Zorv_0_InGame, Zorv_1_InGame, Zorv_2_InGame, Hit_Rate, High_Score, Hits_Received, Boxers,
       Zorv_0, Zorv_1, Zorv_2, TapTap, PuzzleTime, MemoryTime, Piano, Flitterwing, ArmWrestler, ComboMax, Complete_Game,
       Complete_Game_No_Items, Complete_Game_No_Hit, Complete_Game_No_Spells, TotalTimePlayed)

struct ZorvCurrentGameStats {
  float DMG_Taken = 0;
  float DMG_Dealt = 0;
  int32_t NightsSlept = 0;
  int32_t ItemsUsed = 0;
  float TimePlayed = 0;
  bool operator==(const ZorvCurrentGameStats&) const = default;
};
RECORD(ZorvCurrentGameStats, DMG_Taken, DMG_Dealt, NightsSlept, ItemsUsed, TimePlayed)

// One die of a stat-point roll: the face rolled is 0 to DiceSize - 1 and gives DiceValue + 1 points.
struct DiceData {
  int32_t DiceSize = 0;
  int32_t DiceValue = 0;
  bool operator==(const DiceData&) const = default;
};
RECORD(DiceData, DiceSize, DiceValue)

struct ZorvGameData {
  int32_t EndGameScore = 0;
  int32_t EndGameGold = 0;
  int32_t EndGameGem = 0;
  float EndHitRate = 0;
  int32_t EndGameHits = 0;
  int32_t LastRow = 0;
  int32_t LastCol = 0;
  bool ShopUnlocked = false;
  bool IsGameOver = false;
  int32_t ItemsUsed_Count = 0;
  int32_t SpellsUsed_Count = 0;
  int32_t Gold = 0;
  int32_t Gems = 0;
  int32_t Gold_Earned_In_Game = 0;
  int32_t Gold_Earned_Total = 0;
  int32_t Gems_Earned = 0;
  int32_t Gems_Bought = 0;
  // 0 to 2 for chapters I to III, 3 for the end game.
  int32_t StoryId = 0;
  int32_t EndGameLevel = 0;
  // The node being played: a full copy, separate from the equal node inside Story.
  std::shared_ptr<NodeData> CurrentNode;
  std::shared_ptr<ZorvRecords> GameRecords;
  std::shared_ptr<ZorvCurrentGameStats> GameStats;
  std::shared_ptr<ZorvPlayerData> PlayerData;
  std::shared_ptr<Gen_StoryData> Story;
  int32_t ShopLevel = -1;
  int32_t ShopLevelCurrent = -1;
  bool HasNewShopItems = false;
  std::optional<std::vector<ZorvItemData>> AddedShopItems;
  std::optional<std::vector<ZorvItemData>> Inventory;
  std::optional<std::vector<MiniGameEndData>> EndGameData;
  std::optional<std::vector<ZorvSpellData>> SpellBook;
  std::optional<std::vector<ZorvSpellData>> SpellChoice;
  std::shared_ptr<ZorvLoot> Loot;
  std::optional<std::vector<MiniGameType>> Cutscenes;
  std::optional<std::vector<CutsceneType>> WatchedCutscenes;
  std::optional<std::vector<DiceData>> DiceRollStatpoints;
  bool HasAd_Interstitial = false;
  int32_t AdsWatched = 0;
  float LastAdWatchTime = 0;
  std::optional<std::string> LastRewardGoldTimeStamp;
  bool GameRated = false;
  // Earned trophies keyed by the trophy's number in decimal ("10" for First_Battle).
  std::optional<platform::Dictionary<std::string, ZorvTrophyData>> TrophiesEarned;
  std::optional<std::string> LastSaveTime;
  std::optional<std::string> LastLocalSaveTime;
  std::optional<std::string> UserId;
  // Store transactions already paid into this run, saved with the gold they brought, so a purchase
  // the store delivers again after a cut is not paid twice.
  std::optional<std::vector<std::string>> PurchasesCredited;

  // The deepest endless-mode fight a stored run may name; far beyond any run played.
  static constexpr int32_t MAX_END_GAME_LEVEL = 9999;

  void SetCurrentNode(std::shared_ptr<NodeData> node);
  // After reading: money never below zero, the endless level within what the fights compute with.
  void ClampStoredValues();

  void CreateNewGame();
  void ResetValues();
  // Three new chapter maps.
  void ResetStory();
  // A new run after game over (soft) or a full wipe (hard).
  void ResetGameData(bool hardReset);
  void ClearSpells();
  // Drops every item that is not permanent; no gold is credited.
  int32_t SellAllItems();
};
RECORD(ZorvGameData, EndGameScore, EndGameGold, EndGameGem, EndHitRate, EndGameHits, LastRow, LastCol, ShopUnlocked,
       IsGameOver, ItemsUsed_Count, SpellsUsed_Count, Gold, Gems, Gold_Earned_In_Game, Gold_Earned_Total, Gems_Earned,
       Gems_Bought, StoryId, EndGameLevel, CurrentNode, GameRecords, GameStats, PlayerData, Story, ShopLevel,
       ShopLevelCurrent, HasNewShopItems, AddedShopItems, Inventory, EndGameData, SpellBook, SpellChoice, Loot, Cutscenes,
       WatchedCutscenes, DiceRollStatpoints, HasAd_Interstitial, AdsWatched, LastAdWatchTime, LastRewardGoldTimeStamp,
       GameRated, TrophiesEarned, LastSaveTime, LastLocalSaveTime, UserId, PurchasesCredited)
