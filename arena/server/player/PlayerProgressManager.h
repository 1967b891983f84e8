#pragma once
// The player's story progress record: queued and watched cinematics, tutorials seen, hub features
// opened, the known potions, and the story itself: per chapter a generated arena whose stages are
// locked, unlocked or completed. Winning a stage completes it and unlocks the next; winning a
// chapter's last stage completes the chapter and unlocks the next one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/records/GameType.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/StoryRecords.h"
#include "zorv/map/NodeType.h"

namespace arena::server {

class PlayerInstance;

// Numbers of the cinematics the server knows by name.
struct CinematicName {
  static constexpr int32_t Null = 0;
  static constexpr int32_t C1_Intro_Movie = 100;
  static constexpr int32_t C1_Mage_Arrives = 110;
  static constexpr int32_t C1_Blacksmith_Arrives = 120;
  static constexpr int32_t Tutorial_Character = 2100;
  static constexpr int32_t Tutorial_Blacksmith = 2101;
  static constexpr int32_t Tutorial_Library = 2102;
  static constexpr int32_t Tutorial_Online_Entered = 2103;
  static constexpr int32_t Tutorial_Rate = 2104;
  static constexpr int32_t Tutorial_No_Weapon = 2106;
  static constexpr int32_t Tutorial_Potion = 2107;
  static constexpr int32_t Tutorial_Throwable = 2108;
  static constexpr int32_t Tutorial_Broken_Item = 2109;
  static constexpr int32_t Tutorial_Hunger = 2110;
  static constexpr int32_t Tutorial_Shop = 2111;
  static constexpr int32_t Tutorial_FirstLevel = 2112;
  static constexpr int32_t Tutorial_Adventure = 2113;
  static constexpr int32_t Tutorial_Fun_Gem = 2114;
  static constexpr int32_t OnDeath_0 = 2200;
  static constexpr int32_t OnDeath_1 = 2201;
  static constexpr int32_t OnDeath_2 = 2202;
  static constexpr int32_t OnDeath_3 = 2203;
  static constexpr int32_t OnDeath_4 = 2204;
};

#define TUTORIAL_TYPE_MEMBERS(X) \
  X(Null, 0) X(Character, 1) X(Blacksmiths, 2) X(Library, 3) X(WorldArena, 4) X(GameRated, 5) X(No_Weapon, 6) \
  X(New_Potion, 7) X(Broken_Item, 8) X(Throwable_Item, 9) X(Hunger, 10) X(LevelUp, 11) X(Shop, 12) X(Adventure, 13) \
  X(GemJoke, 14)
NAMED_ENUM(TutorialType, int32_t, TUTORIAL_TYPE_MEMBERS)
#undef TUTORIAL_TYPE_MEMBERS

class PlayerProgressManager : public PotionKnowledge {
 public:
  // Makes the enemies of a generated stage (the stage's position in the arena's list); installed by
  // the battle server (none: groups stay empty).
  using EnemyMaker = std::function<std::optional<Gen_EnemyData>(const StageEnemy&, const ArenaData&, int32_t stage)>;
  static inline EnemyMaker EnemyGenerator;
  // Generated stages all start unlocked.
  static inline bool unlockEverything = false;

  explicit PlayerProgressManager(server::PlayerInstance* owner) : _owner(owner) {}
  ~PlayerProgressManager() override;

  // Takes the record read at sign-in (a new one for none), makes sure a story exists, gives the
  // starting items once and re-derives the tutorial flags.
  void Init(const ::PlayerGameProgress* progress);
  void ResetProgress();
  void MapArenaProgress();
  void MendCompletedArenasSavedAsHidden();
  void CheckForInitialItems();
  void RefreshTutorialsWatched();
  static TutorialType CheckIfCutsceneIsTutorial(int32_t cinematicName);
  void OnTutorialWatched(TutorialType tutorialType);
  void OnCutsceneWatched(int32_t cinematicName);
  // Queues a cinematic for the hub; false for none, one already queued or one already watched.
  bool TryAddCinematic(int32_t cinematicName);
  bool TryFindCinematic(int32_t stageId, int32_t arenaId, bool isStart);
  bool HasWatchedCinematic(int32_t cinematicName) const;
  bool HasGameOverCinematic() const;
  void TryAddHintCinematic();
  void AddGameOverCinematic(GameType gameType, GameResult gameResult);

  // Story lookups, answered from the generated arenas of the current story.
  bool TryJoinArenaStage(int32_t arenaID, int32_t stageID);
  std::optional<NodeMapData> GetArena(int32_t arenaName, int32_t storyId);
  const Gen_StageData* GetStage(int32_t arenaName, int32_t stageId) const;
  StageLockType GetStageLockType(int32_t arena, int32_t stageId) const;
  int32_t GetStageProgress(int32_t arenaID, int32_t stageID) const;
  int32_t GetArenaProgress(int32_t arenaId) const;
  int32_t GetStoryMedal() const;
  void OnStageFinished(int32_t arenaID, int32_t stageID, GameResult gameResult, GameType gameType);
  void OnStageWon(int32_t arenaID, int32_t stageID);
  void TryUnlockVolcano(int32_t arenaID, int32_t stageID);
  void UnlockHiddenArena(int32_t arenaID);
  void TryUnlockOnlineArena();
  void RefreshCompletionPercent();
  void Replay();
  bool HasCompletedStory() const { return PlayerGameProgress.HasFinishedStory; }
  void UnlockTutorial(TutorialType tutorialType);

  static std::optional<Gen_ArenaData> GenerateArenaData(const ArenaData* arenaData, bool forceUnlocked);
  static void UnlockArena(Gen_ArenaData& generatedArena);
  static std::optional<platform::Dictionary<std::string, Gen_StageData>> GenerateStages(const ArenaData* arenaData);
  static Gen_StageData GenerateStage(int32_t stageId, StageLockType stageLockType, int32_t arenaName,
                                     const ArenaData& arenaData);
  void GenerateNewGameData(int32_t) {}
  // The generated arena of the current story, or none.
  const Gen_ArenaData* FindArena(int32_t arenaId) const;

  bool IsPotionKnown(const std::string& potionId) const override;
  void IdentifyPotion(const std::string& potionId) override;
  void ListKnownPotions() const;
  void OnProgressSent() { PlayerGameProgress.CinematicIDs.clear(); }

  ::PlayerGameProgress PlayerGameProgress;

 private:
  Gen_StoryData* CurrentStory();
  const Gen_StoryData* CurrentStory() const;
  Gen_ArenaData* FindArenaMutable(int32_t arenaId);
  // Generates and unlocks an arena of the title data in the current story (kept when it exists).
  Gen_ArenaData* OpenArena(int32_t arenaId);
  // Keeps the story's node map of the arena in step with its lock.
  void SyncMap(const Gen_ArenaData& arena);
  static bool IsStoryChapter(int32_t arenaId) { return arenaId >= 0 && arenaId <= 10; }

  server::PlayerInstance* _owner;
  // This player's knowledge answers the item rules while it lives.
  platform::Lease _potionLease;
};

}  // namespace arena::server
