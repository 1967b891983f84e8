#pragma once
// The run manager's class-wide state that the run record, the player sheet and the trophies use:
// the current run, the catalogues, the experience curve and the stat-point dice. The manager's
// start-up, routing and resource operations build on this class.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/CatalogRecords.h"
#include "zorv/run/ZorvTrophyData.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Event.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/run/records/ZorvEffectInformation.h"

class ZorvGameManager {
 public:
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

  static platform::Event<> OnAttributesRefreshed;
  static BuffEvent OnBuffInterval;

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
  static void LoadSpells() { ZorvCatalogue::LoadSpells(); }

  // The screens of a story moment, in play order.
  static std::vector<MiniGameType> CutsceneScreens(CutsceneType type);
  // Queues the moment's screens (skipping queued ones) and records the moment as watched.
  static void AddCutsceneType(CutsceneType type);
  static void AddCutsceneType(ZorvGameData& run, CutsceneType type);

  // Loads the trophy definitions; false (and an empty table) when the resource is missing or damaged.
  static bool LoadTrophies();
  // The definition, or a record named "NA - " and the member name when there is none.
  static ZorvTrophyData GetTrophy(ZorvTrophyName trophy);
};
