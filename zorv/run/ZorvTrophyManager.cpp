/*
 * Turns the current run's lifetime records into earned trophies and answers lookups about them.
 * RefreshTrophies compares the records with the thresholds and hands each trophy that qualifies to
 * TryAddTrophy, which alone creates entries and ignores those already earned, so a refresh can be
 * repeated at will. The state shared by these methods is ZorvGameManager::GameData, whose
 * TrophiesEarned dictionary is keyed by the trophy's number. The two id methods read no run data:
 * they look the trophy up in the build settings.
 */
#include "zorv/run/ZorvTrophyManager.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/base/BuildSettings.h"
#include "zorv/run/ZorvGameManager.h"

using T = ZorvTrophyName;

void ZorvTrophyManager::RefreshTrophies() {
  platform::Log::Debug("Refreshing Trophies");
  if (!ZorvGameManager::GameData) return;
  auto& run = *ZorvGameManager::GameData;
  // A run without records gets a default set, so the reference taken below always has an object
  // behind it.
  if (!run.GameRecords) run.GameRecords = std::make_shared<ZorvRecords>();
  const ZorvRecords& r = *run.GameRecords;

  // Each fight tier only after the one before.
  const std::pair<T, int32_t> fights[] = {{T::First_Battle, Boxer_0}, {T::First_10, Boxer_1}, {T::First_25, Boxer_2},
                                          {T::First_50, Boxer_3},     {T::First_100, Boxer_4}, {T::First_250, Boxer_5},
                                          {T::First_500, Boxer_6}};
  // The list must stay in ascending order, because the first unmet threshold ends the loop. With
  // 80 fights the tiers at 1, 10, 25, 50 and 75 are awarded and the one at 100 stops it.
  for (const auto& [trophy, threshold] : fights) {
    if (r.Boxers < threshold) break;
    TryAddTrophy(trophy);
  }
  if (r.Zorv_0 >= 1) TryAddTrophy(T::Defeat_Zorv_0);
  if (r.Zorv_1 >= 1) TryAddTrophy(T::Defeat_Zorv_1);
  if (r.Zorv_2 >= 1) TryAddTrophy(T::Defeat_Zorv_2);

  // Unlike the fights, each tier is tested on its own, so a value of 50 for TapTap earns the tiers
  // at 40 and 50 and skips 60.
  auto atLeast = [](int32_t value, std::initializer_list<std::pair<T, int32_t>> tiers) {
    for (const auto& [trophy, threshold] : tiers)
      if (value >= threshold) TryAddTrophy(trophy);
  };
  // Times count from 0 to the bound, both included; -1 means none recorded.
  auto within = [](float time, std::initializer_list<std::pair<T, int32_t>> tiers) {
    // A shorter time is better, so the bounds shrink from tier to tier: a puzzle time of 12 is
    // within 20 and 15 but not 10.
    for (const auto& [trophy, bound] : tiers)
      if (time >= 0 && time <= static_cast<float>(bound)) TryAddTrophy(trophy);
  };
  atLeast(r.TapTap, {{T::TapTap_0, Tap_Tap_0}, {T::TapTap_1, Tap_Tap_1}, {T::TapTap_2, Tap_Tap_2}});
  within(r.PuzzleTime, {{T::Puzzle_0, Puzzle_0}, {T::Puzzle_1, Puzzle_1}, {T::Puzzle_2, Puzzle_2}});
  within(r.MemoryTime, {{T::MemoryPuzzle_0, Memory_0}, {T::MemoryPuzzle_1, Memory_1}, {T::MemoryPuzzle_2, Memory_2}});
  atLeast(r.Piano, {{T::Piano_0, Piano_0}, {T::Piano_1, Piano_1}, {T::Piano_2, Piano_2}});
  atLeast(r.Flitterwing, {{T::Flitterwing_0, Flitterwing_0}, {T::Flitterwing_1, Flitterwing_1},
                          {T::Flitterwing_2, Flitterwing_2}});
  atLeast(r.ArmWrestler, {{T::ArmWrestler_0, Arm_Wrestler_0}, {T::ArmWrestler_1, Arm_Wrestler_1},
                          {T::ArmWrestler_2, Arm_Wrestler_2}});
  atLeast(r.ComboMax, {{T::Combo_0, Combo_Score_0}, {T::Combo_1, Combo_Score_1}, {T::Combo_2, Combo_Score_2}});
  if (r.Complete_Game >= 1) TryAddTrophy(T::Finish_Game);
  if (r.Complete_Game_No_Hit) TryAddTrophy(T::Finish_Game_No_Damage);
  if (r.Complete_Game_No_Items) TryAddTrophy(T::Finish_Game_No_Items);
  if (r.Complete_Game_No_Spells) TryAddTrophy(T::Finish_Game_No_Spells);
}

bool ZorvTrophyManager::TryAddTrophy(ZorvTrophyName trophy) {
  if (!ZorvGameManager::GameData) return false;
  auto& earned = ZorvGameManager::GameData->TrophiesEarned;
  // The dictionary is created with the first award, which is why GetPlayerTrophy has to check for
  // its absence.
  if (!earned) earned.emplace();
  const std::string key = Key(trophy);
  // Leaving here keeps the stored entry's IsFresh, TimeStamp and OrderId as they were.
  if (earned->ContainsKey(key)) return false;
  ZorvTrophyData entry;
  entry.TrophyName = trophy;
  entry.IsFresh = true;
  entry.TimeStamp = platform::Time::UnscaledTime();
  // Taken before the entry is added, so the first trophy gets 1 and the numbers follow the order
  // of the awards.
  entry.OrderId = static_cast<int32_t>(earned->size()) + 1;
  earned->Add(key, entry);
  platform::Log::Debug("<color=lime>Trophy EARNED! " + EnumToString(trophy) + "</color>");
  return true;
}

// Points at the entry inside the dictionary, so a write through it changes the run's own data.
ZorvTrophyData* ZorvTrophyManager::GetPlayerTrophy(ZorvTrophyName trophy) {
  ZorvTrophyData* found = nullptr;
  if (ZorvGameManager::GameData && ZorvGameManager::GameData->TrophiesEarned)
    found = ZorvGameManager::GameData->TrophiesEarned->Find(Key(trophy));
  if (!found) platform::Log::Debug("Failed to get trophy: " + EnumToString(trophy));
  return found;
}

std::string ZorvTrophyManager::GetGoogleTrophyID(ZorvTrophyName trophy, int32_t& progressPercent) {
  // Set before the lookup, so a trophy without an id still reports 100.
  progressPercent = 100;
  std::string name = EnumToString(trophy);
  if (trophy == T::ArmWrestler_0 || trophy == T::ArmWrestler_1 || trophy == T::ArmWrestler_2) {
    progressPercent = trophy == T::ArmWrestler_0 ? 33 : trophy == T::ArmWrestler_1 ? 67 : 100;
    name = "ArmWrestler";
  }
  const auto ids = platform::BuildSettings::Get().TextMap("GameServices.AchievementIds");
  auto it = ids.find(name);
  // An unmapped name gives an empty string, which callers have to treat as no achievement.
  return it == ids.end() ? std::string() : it->second;
}

std::string ZorvTrophyManager::GetIOSTrophyID(ZorvTrophyName trophy) {
  if (trophy == T::ArmWrestler_0 || trophy == T::ArmWrestler_1 || trophy == T::ArmWrestler_2) {
    const auto ids = platform::BuildSettings::Get().TextMap("GameServices.OtherPlatformArmWrestlerIds");
    auto it = ids.find(EnumToString(trophy));
    return it == ids.end() ? std::string() : it->second;
  }
  // Needed only to satisfy the signature; the percentage is dropped here.
  int32_t progress = 0;
  return GetGoogleTrophyID(trophy, progress);
}
