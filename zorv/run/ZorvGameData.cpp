/*
 * Starts, resets and tidies the saved run. CreateNewGame fills an empty record, while
 * ResetGameData restarts an existing one and decides what outlives the restart; both go through
 * ResetStory, which calls ResetValues and then builds new chapter maps. The player sheet writes
 * its dice into DiceRollStatpoints, so that list has to exist before the sheet is reset.
 */
#include "zorv/run/ZorvGameData.h"

#include <algorithm>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/Saturate.h"
#include "zorv/map/NodeMap.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvItemScriptable.h"

void ZorvGameData::SetCurrentNode(std::shared_ptr<NodeData> node) {
  CurrentNode = std::move(node);
  platform::Log::Debug("Current Node set: " + (CurrentNode ? CurrentNode->ToString() : std::string()));
}

void ZorvGameData::CreateNewGame() {
  PlayerData = std::make_shared<ZorvPlayerData>();
  DiceRollStatpoints.emplace();
  PlayerData->Reset(&*DiceRollStatpoints);
  GameStats = std::make_shared<ZorvCurrentGameStats>();
  Inventory.emplace();
  AddedShopItems.emplace();
  GameRecords = std::make_shared<ZorvRecords>();
  ResetStory();
  IsGameOver = false;
}

void ZorvGameData::ResetValues() {
  StoryId = 0;
  EndGameLevel = 0;
  if (!GameRecords) GameRecords = std::make_shared<ZorvRecords>();
  GameRecords->Boxers_InGame = 0;
  GameRecords->Zorv_0_InGame = 0;
  GameRecords->Zorv_1_InGame = 0;
  GameRecords->Zorv_2_InGame = 0;
  Gold_Earned_In_Game = 0;
  LastRow = 0;
  LastCol = 0;
}

void ZorvGameData::ResetStory() {
  ResetValues();
  auto story = std::make_shared<Gen_StoryData>();
  // Indexed by chapter, so Chapter_Count must not grow beyond the entries listed here.
  const int32_t rows[] = {ZorvGameManager::NODE_COUNT_0, ZorvGameManager::NODE_COUNT_1, ZorvGameManager::NODE_COUNT_2};
  for (int32_t chapter = 0; chapter < ZorvGameManager::Chapter_Count; ++chapter) {
    NodeMapData map = NodeMap::GenerateNodes(rows[chapter], chapter);
    // The number a map is found by later: it is compared with the run's StoryId.
    map.ArenaID = chapter;
    story->Maps.push_back(std::move(map));
  }
  Story = std::move(story);
}

void ZorvGameData::ResetGameData(bool hardReset) {
  SetCurrentNode(nullptr);
  ShopUnlocked = false;
  ItemsUsed_Count = 0;
  SpellsUsed_Count = 0;
  Loot = std::make_shared<ZorvLoot>();
  AddedShopItems.emplace();
  ShopLevel = -1;
  ShopLevelCurrent = -1;
  EndGameData.emplace();
  ResetValues();
  Cutscenes.emplace();
  // A run without a watched list counts as not having seen the intro. AddCutsceneType marks it as
  // watched while queueing it, so the next reset queues nothing.
  const bool introWatched =
      WatchedCutscenes && std::find(WatchedCutscenes->begin(), WatchedCutscenes->end(), CutsceneType::Intro) !=
                              WatchedCutscenes->end();
  if (!introWatched) ZorvGameManager::AddCutsceneType(*this, CutsceneType::Intro);

  if (!PlayerData) PlayerData = std::make_shared<ZorvPlayerData>();
  if (!DiceRollStatpoints) DiceRollStatpoints.emplace();
  if (hardReset) {
    if (TrophiesEarned) TrophiesEarned->Clear();
    ClearSpells();
    GameRecords = std::make_shared<ZorvRecords>();
    // Emptied before SellAllItems runs, so a hard reset also loses the permanent items that a soft
    // one keeps.
    Inventory.emplace();
    Gold = 0;
    SellAllItems();
    PlayerData->Reset(&*DiceRollStatpoints);
    ResetStory();
    Gems = 0;
    Gems_Earned = 0;
    // Drops the intro queued above, but its watched mark stays.
    Cutscenes->clear();
  } else {
    SellAllItems();
    PlayerData->Reset(&*DiceRollStatpoints);
    ResetStory();
  }
  IsGameOver = false;
  platform::Log::Debug("On Game Over - " + std::to_string(Gems));
}

void ZorvGameData::ClampStoredValues() {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Gold = platform::ClampStored(Gold, 0, kMax, "Zorv gold");
  Gems = platform::ClampStored(Gems, 0, kMax, "Zorv gems");
  EndGameLevel = platform::ClampStored(EndGameLevel, 0, MAX_END_GAME_LEVEL, "Zorv endless level");
}

void ZorvGameData::ClearSpells() {
  // A run that never had a spell book keeps it unset; one that had a book ends with an empty list.
  if (!SpellBook) return;
  platform::Log::Debug("Clearing SpellBook...");
  for (auto& spell : *SpellBook) {
    platform::Log::Debug("SpellBook Resetting slot: " + EnumToString(spell.SpellName));
    spell.slotId = -1;
  }
  SpellBook->clear();
}

int32_t ZorvGameData::SellAllItems() {
  if (!Inventory) return 0;
  // Walks from the back so that an erase shifts only items already visited. With gloves, potion
  // and hammer, of which only the gloves are permanent, index 2 and then 1 are erased and index 0
  // stays. An empty list ends the loop at once.
  for (size_t i = Inventory->size(); i-- > 0;) {
    const ZorvItemData& item = (*Inventory)[i];
    auto asset = item.GetScriptable();
    if (!asset) {
      // An unknown item is kept: it may belong to a newer catalogue.
      platform::Log::Warning("Item without a catalogue entry kept in the inventory: " + item.ToString());
      continue;
    }
    if (!asset->IsPermanent()) Inventory->erase(Inventory->begin() + static_cast<std::ptrdiff_t>(i));
  }
  return 0;
}
