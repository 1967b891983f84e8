/*
 * Defines plain data with defaults, equality and a RECORD line, and holds no logic beyond that.
 * Small records nest into larger ones: items, spells and characters go into dictionaries and
 * lists, and PlayerCombinedPayLoad gathers the parts into one object. The defaults are part of the
 * save format, because a member missing from an older save keeps its default. Field names are part
 * of it too, since they are the keys in the text: a renamed field would leave its old value
 * unread.
 */
#pragma once
// Records of the arena player's state: account data, inventory, characters and spells, story
// progress and statistics. Seven of them form the player's save, each stored under its type name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/BackendRecords.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "foundation/records/CharacterRecords.h"
#include "platform/base/Record.h"
#include "platform/base/Dictionary.h"

// The arena's catalogue entry (its item model builds and owns them).
class CatalogItemExpanded;

// One item being crafted.
struct ItemCraftData {
  std::string ItemId;
  // crafting panel slot
  uint8_t Location = 0;
  std::string UpdatedItemId;
  // ItemUpdateType
  uint8_t ItemUpdateType = 0;
  std::string TimeStarted;
  std::string TimeOfFinish;
  bool operator==(const ItemCraftData&) const = default;
};
// Fields take part in the text form through this list, while equality covers the whole struct. A
// new field goes in both places; the round trip tests fill the listed fields, so one left out here
// keeps its default on both sides and still compares equal.
RECORD(ItemCraftData, ItemId, Location, UpdatedItemId, ItemUpdateType, TimeStarted, TimeOfFinish)

struct CraftingData {
  int32_t CraftingLvl = 0;
  int32_t CraftBoost = 0;
  bool CraftBoostAvailable = false;
  std::string LastCraftBoost;
  int32_t CraftCount = 0;
  std::vector<::ItemCraftData> Items;
  std::vector<std::string> KnownIngredients;
  bool operator==(const CraftingData&) const = default;
};
RECORD(CraftingData, CraftingLvl, CraftBoost, CraftBoostAvailable, LastCraftBoost, CraftCount, Items, KnownIngredients)

struct ShopData {
  int32_t NewShopLevel = 0;
  // Starts below NewShopLevel, so a fresh record has unequal levels, -1 and 0. A save whose
  // ShopData is null or lacks this member reads as -1 too.
  int32_t CurrentShopLevel = -1;
  bool operator==(const ShopData&) const = default;
};
RECORD(ShopData, NewShopLevel, CurrentShopLevel)

// Account-level data. DayCount is held as -n for day n until that day has been announced.
struct UserDefaultData {
  bool HelmetVisible = false;
  bool HasInterstitalAd = false;
  bool AccountRegistered = false;
  bool HasAllSpells = false;
  bool HasAllIngredients = false;
  std::string DefaultCharacterID;
  int32_t InventoryLevel = 0;
  std::string DailyChestTime;
  std::string DailyWinTime;
  // picks the newer of the local and the backend copy
  std::string DateStamp;
  int32_t DailyChestCount = 0;
  bool HasNewVarrin = false;
  bool HasDisconnectedFromGame = false;
  // Under the rule above, the default -1 is day 1 not yet announced; day 3 would be held as -3 and
  // become 3 once announced.
  int32_t DayCount = -1;
  bool IsGameOver = false;
  // A save without Gold or Gem gives -1, which keeps a balance that was never stored apart from a
  // real balance of 0. Code that adds to it has to deal with the -1 first.
  int32_t Gold = -1;
  int32_t Gem = -1;
  ::CraftingData CraftingData;
  ::ShopData ShopData;
  std::string LastCharacterName;
  ::CharacterCreationData LastCharacterAppearance;
  bool operator==(const UserDefaultData&) const = default;
};
// CraftingData, ShopData and LastCharacterAppearance are written as nested objects, and each fills
// its own missing members: a ShopData holding just NewShopLevel 2 still gets CurrentShopLevel -1.
RECORD(UserDefaultData, HelmetVisible, HasInterstitalAd, AccountRegistered, HasAllSpells, HasAllIngredients, DefaultCharacterID, InventoryLevel, DailyChestTime, DailyWinTime, DateStamp, DailyChestCount, HasNewVarrin, HasDisconnectedFromGame, DayCount, IsGameOver, Gold, Gem, CraftingData, ShopData, LastCharacterName, LastCharacterAppearance)

// Where an item is: LId an ItemLocation number, Status an ItemStatus number.
struct ItemLocationData {
  std::string CId;
  // Plain numbers rather than enum fields, so they are written as digits and an unknown number
  // still loads, whereas an enum field with an unknown name makes the whole read fail.
  int32_t LId = 0;
  int32_t SId = 0;
  int32_t Status = 0;
  bool operator==(const ItemLocationData&) const = default;
};
RECORD(ItemLocationData, CId, LId, SId, Status)

// How an item was obtained (DropType: number of an ItemDropType) and its price.
struct Annotation {
  uint8_t DropType = 0;
  int32_t Price = 0;
  bool operator==(const Annotation&) const = default;
};
RECORD(Annotation, DropType, Price)

// Per-instance data of an item.
struct ItemInstanceData {
  std::string ItemId;
  std::string Name;
  // may be absent
  std::optional<::Annotation> Annotation;
  int32_t Qty = 0;
  // Unsigned, unlike Price in Annotation: a negative amount assigned here wraps, so -1 would
  // become 4294967295.
  uint32_t Price = 0;
  int32_t Lvl = 0;
  int32_t Enchants = 0;
  bool BattleEquiped = false;
  float HP = 0;
  ::ItemEffects Effects;
  ::Stats Stats;
  bool operator==(const ItemInstanceData&) const = default;
};
RECORD(ItemInstanceData, ItemId, Name, Annotation, Qty, Price, Lvl, Enchants, BattleEquiped, HP, Effects, Stats)

struct InventoryData {
  ::ItemLocationData ItemLocationData;
  ::ItemInstanceData ItemInstanceData;
  bool operator==(const InventoryData&) const = default;
};
RECORD(InventoryData, ItemLocationData, ItemInstanceData)

// Item instance id -> entry.
struct PlayerInventoryData {
  platform::Dictionary<std::string, ::InventoryData> Inventory;
  bool operator==(const PlayerInventoryData&) const = default;
};
RECORD(PlayerInventoryData, Inventory)

struct InventoryItemData {
  ::ItemInstance ItemInstance;
  ::ItemLocationData ItemLocationData;
  ::ItemInstanceData ItemInstanceData;
  bool operator==(const InventoryItemData&) const = default;
};
RECORD(InventoryItemData, ItemInstance, ItemLocationData, ItemInstanceData)

struct InventoryItems {
  std::vector<::ItemInstance> Items;
  bool operator==(const InventoryItems&) const = default;
};
RECORD(InventoryItems, Items)

// An inventory change sent to the client; RewardType is a RewardType number.
struct InventoryMessageData {
  uint8_t RewardType = 0;
  platform::Dictionary<std::string, ::InventoryData> Inventory;
  platform::Dictionary<std::string, int32_t> VirtualCurrency;
  ::CraftingData CraftingData;
  bool operator==(const InventoryMessageData&) const = default;
};
RECORD(InventoryMessageData, RewardType, Inventory, VirtualCurrency, CraftingData)

struct ItemInfoData {
  ::CustomCatalogItemData CustomCatalogItemData;
  ::ItemLocationData ItemLocationData;
  bool operator==(const ItemInfoData&) const = default;
};
RECORD(ItemInfoData, CustomCatalogItemData, ItemLocationData)

// LocationId is an ItemLocation number.
struct SlotData {
  int32_t Quantity = 0;
  int32_t SlotId = 0;
  int32_t LocationId = 0;
  std::string CharacterId;
  bool operator==(const SlotData&) const = default;
};
RECORD(SlotData, Quantity, SlotId, LocationId, CharacterId)

struct SlotsData {
  std::vector<::SlotData> Slots;
  bool operator==(const SlotsData&) const = default;
};
RECORD(SlotsData, Slots)

// One stored character; ClassType_1 and ClassType_2 are ClassType numbers.
struct CharacterData {
  std::string Name;
  std::string ID;
  // The ratios start at 1 and not at 0, so a stored character with just a name loads with 1 for
  // all three and with Lvl 1.
  float HP_Ratio = 1;
  float MP_Ratio = 1;
  float SP_Ratio = 1;
  int32_t Lvl = 1;
  int32_t Exp = 0;
  int32_t Exp_Tot = 0;
  float Hunger = 0;
  int32_t ClassType_1 = 0;
  int32_t ClassType_2 = 0;
  // Unsigned: spending more points than are left would wrap to a huge number instead of going
  // below 0, so compare before subtracting.
  uint32_t StatPoints = 0;
  uint32_t TotalStatPoints = 0;
  int32_t Injuries = 0;
  ::Stats Stats;
  std::vector<::SpellData> CharacterSpells;
  ::CharacterCreationData CreationData;
  bool operator==(const CharacterData&) const = default;
};
RECORD(CharacterData, Name, ID, HP_Ratio, MP_Ratio, SP_Ratio, Lvl, Exp, Exp_Tot, Hunger, ClassType_1, ClassType_2, StatPoints, TotalStatPoints, Injuries, Stats, CharacterSpells, CreationData)

// Character id -> character.
struct PlayerCharacterData {
  // Refers to a character by id; nothing in the record ties it to an entry of CharacterData, so a
  // lookup has to allow for an empty or unknown id.
  std::string MainCharacterId;
  // The member hides the type of the same name inside this struct, which is why the type is
  // written with a leading ::.
  platform::Dictionary<std::string, ::CharacterData> CharacterData;
  bool operator==(const PlayerCharacterData&) const = default;
};
RECORD(PlayerCharacterData, MainCharacterId, CharacterData)

// A character summary for the client.
struct CharacterCombinedData {
  std::string CharacterName;
  std::string CharacterId;
  float HPRatio = 1;
  float MPRatio = 1;
  float SPRatio = 1;
  float Hunger = 0;
  int32_t Pts = 0;
  int32_t Lvl = 0;
  int32_t ClassId = 0;
  int32_t Exp = 0;
  int32_t ExpReq = 0;
  int32_t Injuries = 0;
  ::Stats TotalStats;
  int32_t SpellSlotCount = 0;
  bool operator==(const CharacterCombinedData&) const = default;
};
RECORD(CharacterCombinedData, CharacterName, CharacterId, HPRatio, MPRatio, SPRatio, Hunger, Pts, Lvl, ClassId, Exp, ExpReq, Injuries, TotalStats, SpellSlotCount)

struct CharacterDataExpanded {
  bool IsLocked = false;
  ::CharacterCombinedData CombinedData;
  std::vector<::SpellData> Spells;
  ::CharacterAppearanceData AppearanceData;
  bool operator==(const CharacterDataExpanded&) const = default;
};
RECORD(CharacterDataExpanded, IsLocked, CombinedData, Spells, AppearanceData)

struct CharactersDataExpanded {
  std::vector<::CharacterDataExpanded> Characters;
  bool operator==(const CharactersDataExpanded&) const = default;
};
RECORD(CharactersDataExpanded, Characters)

// The spell book; TempSpells last for the current game only.
struct PlayerSpellData {
  std::vector<::SpellData> SpellBook;
  std::vector<::SpellData> TempSpells;
  bool operator==(const PlayerSpellData&) const = default;
};
// Both lists are written, so temporary spells come back after a save and load; ending the game
// does not remove them unless code clears TempSpells.
RECORD(PlayerSpellData, SpellBook, TempSpells)

struct CharacterSpellData {
  std::vector<::SpellData> LearnedSpells;
  bool operator==(const CharacterSpellData&) const = default;
};
RECORD(CharacterSpellData, LearnedSpells)

// A spell with its catalogue entry. The entry is the shared catalogue object and is not written.
struct SpellDataExpanded {
  // Points to a const object shared with its other holders, so it can't be changed through this
  // record. The class is just declared above, which is enough for a shared_ptr member; code that
  // looks inside needs the full class.
  std::shared_ptr<const ::CatalogItemExpanded> CatalogItemExpanded;
  ::SpellData SpellData;
  uint8_t SpellSlotType = 0;
  // Compares the pointers and not the entries behind them: two records with equal spells differ
  // when they point to separate, identical catalogue entries.
  bool operator==(const SpellDataExpanded&) const = default;
};
// CatalogItemExpanded is left out, so it is null after a read and has to be set again from the
// catalogue.
RECORD(SpellDataExpanded, SpellData, SpellSlotType)

// Story progress. SavedData: story id (decimal text) -> its generated maps.
struct PlayerGameProgress {
  int32_t SaveId = -1;
  bool IsDirty = false;
  std::vector<int32_t> CinematicIDs;
  int32_t LastArenaID = 0;
  bool HasInitialItems = false;
  // A flag that starts true counts as set in each older save that lacks it. Changing a default
  // here therefore changes how such saves load, not just new players.
  bool HasSpellBook = true;
  bool HasBlacksmith = true;
  bool HasRated = false;
  bool HasOnlineArena = false;
  bool HasSurvivalMode = false;
  bool HasWorldArena = false;
  // The flags from here to TutSeen_Fun_Gem start true and those from TutSeen_Char on start false,
  // so a save that lacks them all reads as having seen the first group and not the second.
  bool TutSeen_Rate = true;
  bool TutSeen_Smiths = true;
  bool TutSeen_Spell = true;
  bool TutSeen_Online = true;
  bool TutSeen_Advent = true;
  bool TutSeen_Fun_Gem = true;
  bool TutSeen_Char = false;
  bool TutSeen_Shop = false;
  bool TutSeen_LvlUp = false;
  bool TutSeen_No_Weapon = false;
  bool TutSeen_Pot = false;
  bool TutSeen_Throw = false;
  bool TutSeen_Shield = false;
  std::vector<int32_t> CinematicsWatched;
  float Completion_Percent = 0;
  int32_t CompletionCount = 0;
  bool HasFinishedStory = false;
  std::vector<std::string> KnownPotions;
  int32_t CurrentStoryId = -1;
  // Keys are text, so story 0 is found under "0" and not under "00"; build them with
  // std::to_string to match.
  platform::Dictionary<std::string, ::Gen_StoryData> SavedData;
  // The player's generated arenas of the current run (arena id as decimal text), with the lock of
  // every stage; gone with the story when a lost run is reset.
  platform::Dictionary<std::string, ::Gen_ArenaData> Arenas;
  bool operator==(const PlayerGameProgress&) const = default;
};
// IsDirty is listed like the others, so its state is stored too and a loaded record may begin with
// it true.
RECORD(PlayerGameProgress, SaveId, IsDirty, CinematicIDs, LastArenaID, HasInitialItems, HasSpellBook, HasBlacksmith, HasRated, HasOnlineArena, HasSurvivalMode, HasWorldArena, TutSeen_Rate, TutSeen_Smiths, TutSeen_Spell, TutSeen_Online, TutSeen_Advent, TutSeen_Fun_Gem, TutSeen_Char, TutSeen_Shop, TutSeen_LvlUp, TutSeen_No_Weapon, TutSeen_Pot, TutSeen_Throw, TutSeen_Shield, CinematicsWatched, Completion_Percent, CompletionCount, HasFinishedStory, KnownPotions, CurrentStoryId, SavedData, Arenas)

struct StageProgress {
  int32_t StageID = 0;
  int32_t StageLockType = 0;
  // Both flags start true, so progress stored without them reads as viewed; code that wants a
  // cutscene shown has to set the flag to false.
  bool StartCutsceneViewed = true;
  bool EndCutsceneViewed = true;
  int32_t CompletionValue = 0;
  bool operator==(const StageProgress&) const = default;
};
RECORD(StageProgress, StageID, StageLockType, StartCutsceneViewed, EndCutsceneViewed, CompletionValue)

// Stage id (decimal text) -> progress.
struct ArenaProgress {
  int32_t ArenaID = 0;
  int32_t ArenaLockType = 0;
  platform::Dictionary<std::string, ::StageProgress> Stages;
  bool operator==(const ArenaProgress&) const = default;
};
RECORD(ArenaProgress, ArenaID, ArenaLockType, Stages)

// One leaderboard statistic.
struct PlayerStatistic {
  std::string StatisticName;
  int32_t Value = 0;
  // No value is kept apart from version 0; check it before use.
  std::optional<uint32_t> Version;
  int32_t Win = 0;
  int32_t Loss = 0;
  int32_t Draw = 0;
  int32_t Quit = 0;
  int32_t Disc = 0;
  bool operator==(const PlayerStatistic&) const = default;
};
RECORD(PlayerStatistic, StatisticName, Value, Version, Win, Loss, Draw, Quit, Disc)

// Statistics of one game type; GameTypeId is a GameType number.
struct PlayerStats {
  // The text and GameTypeId are stored side by side and nothing here keeps them in step, so set
  // both together.
  std::string GameType;
  int32_t GameTypeId = 0;
  std::string LastPlayed;
  int32_t Score = 0;
  int32_t Wins = 0;
  int32_t Losses = 0;
  int32_t Draws = 0;
  int32_t Quit = 0;
  int32_t Disc = 0;
  int32_t WinStreak = 0;
  int32_t LossStreak = 0;
  bool operator==(const PlayerStats&) const = default;
};
RECORD(PlayerStats, GameType, GameTypeId, LastPlayed, Score, Wins, Losses, Draws, Quit, Disc, WinStreak, LossStreak)

struct PlayerGeneralStats {
  float Seconds_Played = 0;
  int32_t LongestOnlineWinStreak = 0;
  int32_t LongestOnlineLossStreak = 0;
  int32_t Online_Wins = 0;
  int32_t Online_Losses = 0;
  int32_t Battle_Count = 0;
  int32_t Battles_Entered = 0;
  int32_t Kills_Varrin = 0;
  int32_t Kills_Varrin_AI = 0;
  int32_t Kills_Creatures = 0;
  int32_t Kills_Boss = 0;
  int32_t Death_Count = 0;
  int32_t AdsShown = 0;
  int32_t AdsWatched = 0;
  int32_t ItemsCrafted = 0;
  int32_t IngredientsFound = 0;
  int32_t SpellsLearned = 0;
  bool operator==(const PlayerGeneralStats&) const = default;
};
RECORD(PlayerGeneralStats, Seconds_Played, LongestOnlineWinStreak, LongestOnlineLossStreak, Online_Wins, Online_Losses, Battle_Count, Battles_Entered, Kills_Varrin, Kills_Varrin_AI, Kills_Creatures, Kills_Boss, Death_Count, AdsShown, AdsWatched, ItemsCrafted, IngredientsFound, SpellsLearned)

// Progress of one arena trophy (TrophyId: TrophyName number).
struct TrophyProgessData {
  int32_t TrophyId = 0;
  bool IsAchieved = false;
  bool IsAnimating = false;
  std::string Date;
  bool operator==(const TrophyProgessData&) const = default;
};
RECORD(TrophyProgessData, TrophyId, IsAchieved, IsAnimating, Date)

struct PlayerStatsData {
  // Separate from the flag of the same name in UserDefaultData; setting one leaves the other as it
  // was.
  bool HasInterstitalAd = false;
  float SecondsPlayed = 0;
  std::vector<::PlayerStatistic> Leaderboards;
  ::PlayerGeneralStats GeneralStats;
  std::vector<::TrophyProgessData> Trophies;
  std::vector<::PlayerStats> GameStats;
  int32_t Medal_Solo = 0;
  int32_t Medal_Team = 0;
  int32_t Medal_Story = 0;
  int32_t Medal_Survival = 0;
  int32_t Medal_Coop = 0;
  int32_t Medal_Endless = 0;
  int32_t Medal_World = 0;
  float Elo_Solo = 0;
  float Elo_Team = 0;
  bool operator==(const PlayerStatsData&) const = default;
};
RECORD(PlayerStatsData, HasInterstitalAd, SecondsPlayed, Leaderboards, GeneralStats, Trophies, GameStats, Medal_Solo, Medal_Team, Medal_Story, Medal_Survival, Medal_Coop, Medal_Endless, Medal_World, Elo_Solo, Elo_Team)

// The whole player state handed to the client at login.
struct PlayerCombinedPayLoad {
  std::vector<::CharacterDataExpanded> CharacterList;
  platform::Dictionary<std::string, int32_t> Currencies;
  platform::Dictionary<std::string, ::InventoryData> Inventory;
  ::PlayerSpellData PlayerSpellData;
  ::PlayerGameProgress GameProgress;
  ::UserDefaultData DefaultData;
  ::PlayerStatsData PlayerStatsData;
  bool operator==(const PlayerCombinedPayLoad&) const = default;
};
// The keys are the member names, so the progress is stored under GameProgress and not under its
// type name PlayerGameProgress; DefaultData likewise.
RECORD(PlayerCombinedPayLoad, CharacterList, Currencies, Inventory, PlayerSpellData, GameProgress, DefaultData, PlayerStatsData)
