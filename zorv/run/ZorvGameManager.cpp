#include "zorv/run/ZorvGameManager.h"

#include <algorithm>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"

std::shared_ptr<ZorvGameData> ZorvGameManager::GameData;
platform::Dictionary<std::string, ZorvTrophyData> ZorvGameManager::Trophies;
platform::Event<> ZorvGameManager::OnAttributesRefreshed;
BuffEvent ZorvGameManager::OnBuffInterval;

int32_t ZorvGameManager::GetExpForLevel(int32_t /*level*/) { return 3; }

int32_t ZorvGameManager::GenerateStatPoints(int32_t diceCount, int32_t diceSize) {
  if (!GameData) return GenerateStatPoints(diceCount, diceSize, nullptr);
  GameData->DiceRollStatpoints.emplace();
  return GenerateStatPoints(diceCount, diceSize, &*GameData->DiceRollStatpoints);
}

int32_t ZorvGameManager::GenerateStatPoints(int32_t diceCount, int32_t diceSize, std::vector<DiceData>* diceOut) {
  if (diceOut) diceOut->clear();
  int32_t points = 0;
  for (int32_t i = 0; i < diceCount; ++i) {
    const int32_t v = platform::Random::Range(0, diceSize);
    if (diceOut) diceOut->push_back(DiceData{diceSize, v});
    points += v + 1;
  }
  return points;
}

ZorvPlayerData* ZorvGameManager::GetPlayerData() { return GameData ? GameData->PlayerData.get() : nullptr; }

std::vector<MiniGameType> ZorvGameManager::CutsceneScreens(CutsceneType type) {
  using M = MiniGameType;
  switch (type) {
    case CutsceneType::Intro:
      return {M::Cutscene_5_TextRoles, M::Cutscene_0_Intro, M::Cutscene_Hot_Lady};
    case CutsceneType::First_Battle:
      return {M::Cutscene_First_Battle};
    case CutsceneType::Boss_0:
      return {M::Cutscene_2_Ration};
    case CutsceneType::Boss_0_Death:
      return {M::Cutscene_7_Drop_0, M::Cutscene_10_TakeCare};
    case CutsceneType::Boss_1:
      return {M::Cutscene_1_Monkey};
    case CutsceneType::Boss_1_Death:
      return {M::Cutscene_8_Drop_1, M::Cutscene_11_TakeCare2};
    case CutsceneType::Boss_2:
      return {M::Cutscene_3_Eating};
    case CutsceneType::Boss_2_Death:
      return {M::Cutscene_9_Drop_2, M::Cutscene_12_Final, M::Cutscene_Credits};
    case CutsceneType::Pre_Intro:
      return {M::Cutscene_13_Bulkhart};
    default:
      return {};
  }
}

void ZorvGameManager::AddCutsceneType(CutsceneType type) {
  if (GameData) AddCutsceneType(*GameData, type);
}

void ZorvGameManager::AddCutsceneType(ZorvGameData& run, CutsceneType type) {
  if (!run.Cutscenes) run.Cutscenes.emplace();
  for (MiniGameType screen : CutsceneScreens(type))
    if (std::find(run.Cutscenes->begin(), run.Cutscenes->end(), screen) == run.Cutscenes->end())
      run.Cutscenes->push_back(screen);
  if (!run.WatchedCutscenes) run.WatchedCutscenes.emplace();
  if (std::find(run.WatchedCutscenes->begin(), run.WatchedCutscenes->end(), type) == run.WatchedCutscenes->end())
    run.WatchedCutscenes->push_back(type);
}

bool ZorvGameManager::LoadTrophies() {
  Trophies = {};
  std::optional<std::string> text = platform::Resources::LoadText(TROPHY_FILE);
  if (!text) {
    platform::Log::Error("Trophy definitions could not be read; the trophy room stays empty");
    return false;
  }
  std::optional<ZorvTrophiesData> table = RecordSerializer::Deserialize<ZorvTrophiesData>(*text);
  if (!table) {
    platform::Log::Error("Trophy definitions are damaged; the trophy room stays empty");
    return false;
  }
  Trophies = std::move(table->Data);
  return true;
}

ZorvTrophyData ZorvGameManager::GetTrophy(ZorvTrophyName trophy) {
  if (const ZorvTrophyData* found = Trophies.Find(std::to_string(static_cast<int32_t>(trophy)))) return *found;
  ZorvTrophyData missing;
  missing.TrophyName = trophy;
  missing.Name = "NA - " + EnumToString(trophy);
  return missing;
}
