/*
 * Keeps one player's progress record and changes it as stages end, cinematics play and tutorials
 * are seen. Authored title data says which arenas and stages exist; the record holds generated
 * copies, keyed by decimal id strings, whose lock numbers carry the progress. Init loads the
 * record and lays down the story that later calls look up. A finished stage passes through
 * OnStageFinished to OnStageWon, which moves the locks, opens the next chapter through OpenArena
 * and recounts the completion percent. An arena's lock is held a second time in the story's node
 * map, so a change to it has to be carried over by SyncMap. Cinematics wait in CinematicIDs and
 * are remembered in CinematicsWatched.
 */
#include "arena/server/player/PlayerProgressManager.h"

#include <algorithm>

#include "arena/rules/ArenaLockType.h"
#include "arena/rules/GameColors.h"
#include "arena/rules/GameInfo.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/StoryGenerator.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/TrophyName.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Weight of a stage's enemies in the story's completion: creatures 1, bosses and heroes 5.
float StageWeight(const StageData& stage) {
  float weight = 0;
  // Unit types below 500 count as creatures. A stage with three of them and one unit of type 500
  // or more weighs 3 + 5 = 8.
  for (const StageEnemies& group : stage.Groups)
    for (const StageEnemy& enemy : group.Enemies) weight += enemy.UnitType < 500 ? 1.0f : 5.0f;
  return weight;
}

// Returns a pointer into the arena's own stage list, not a copy. GenerateStage relies on that to
// work out the stage's position by pointer distance. A null arena or an unknown id gives null.
const StageData* FindTitleStage(const ArenaData* arena, int32_t stageId) {
  if (!arena) return nullptr;
  for (const StageData& stage : arena->StageData)
    if (stage.StageID == stageId) return &stage;
  return nullptr;
}

// The highest stage id, whatever the order of the list; -1 when the arena has no stages.
int32_t LastStageId(const ArenaData& arena) {
  int32_t last = -1;
  for (const StageData& stage : arena.StageData) last = std::max(last, stage.StageID);
  return last;
}

// Locked and Unlocked are used here for arenas and stages alike, but kCompleted is only for
// stages. Writing it to an arena would make the arena read as Hidden.
constexpr int32_t kLocked = static_cast<int32_t>(StageLockType::Locked);
constexpr int32_t kUnlocked = static_cast<int32_t>(StageLockType::Unlocked);
constexpr int32_t kCompleted = static_cast<int32_t>(StageLockType::Completed);
// An arena's own lock counts apart from a stage's: its 2 is Hidden, its Completed is 3.
constexpr int32_t kArenaHidden = static_cast<int32_t>(ArenaLockType::Hidden);
constexpr int32_t kArenaCompleted = static_cast<int32_t>(ArenaLockType::Completed);

}  // namespace

PlayerProgressManager::~PlayerProgressManager() = default;

// Works on a copy of the given record, or on a default one for null. The order matters:
// MapArenaProgress makes sure a story exists before the mending step, whose SyncMap call would
// otherwise find no story and leave the node map unchanged.
void PlayerProgressManager::Init(const ::PlayerGameProgress* progress) {
  PlayerGameProgress = progress ? *progress : ::PlayerGameProgress{};
  _potionLease = PotionKnowledge::SetInstance(this);
  MapArenaProgress();
  MendCompletedArenasSavedAsHidden();
  PlayerGameProgress.IsDirty = true;
  CheckForInitialItems();
  RefreshTutorialsWatched();
}

// Clears the stories, arenas and known potions, then lays down a new story with its first chapter.
// HasInitialItems is left as it is, so a reset does not bring the starting items a second time.
void PlayerProgressManager::ResetProgress() {
  PlayerGameProgress.SavedData.Clear();
  PlayerGameProgress.Arenas.Clear();
  PlayerGameProgress.KnownPotions.clear();
  PlayerGameProgress.LastArenaID = 0;
  MapArenaProgress();
}

void PlayerProgressManager::MapArenaProgress() {
  if (platform::Log::IsDebugBuild()) platform::Log::Debug("Save id: " + std::to_string(PlayerGameProgress.SaveId));
  // The first story is stored under key "0", the same key CurrentStory uses when CurrentStoryId is
  // zero or negative.
  if (PlayerGameProgress.SavedData.Count() == 0)
    PlayerGameProgress.SavedData.Set("0", StoryGenerator::GetNewStoryData().value_or(Gen_StoryData{}));
  // A new story opens with its first chapter.
  if (!FindArena(static_cast<int32_t>(ArenaName::Chapter_0))) OpenArena(static_cast<int32_t>(ArenaName::Chapter_0));
}

void PlayerProgressManager::MendCompletedArenasSavedAsHidden() {
  // Older saves marked a finished chapter with the stage's Completed (2), which an arena reads as Hidden.
  // An arena the player has won every stage of was never hidden.
  for (auto& [key, arena] : PlayerGameProgress.Arenas) {
    // An arena without stages is skipped because the check below starts from true and would count
    // an empty list as fully won.
    if (arena.ArenaLockType != kArenaHidden || arena.Stages.Count() == 0) continue;
    bool allWon = true;
    for (const auto& [stageKey, stage] : arena.Stages) allWon = allWon && stage.StageLockType == kCompleted;
    if (!allWon) continue;
    platform::Log::Info("Arena " + key + " was saved as hidden with every stage won; it is completed");
    arena.ArenaLockType = kArenaCompleted;
    SyncMap(arena);
  }
}

void PlayerProgressManager::CheckForInitialItems() {
  // The flag is part of the record, so the items are handed out once per record and not at each
  // sign-in.
  if (PlayerGameProgress.HasInitialItems) return;
  if (_owner && _owner->InventoryManager)
    for (const std::string& id : ItemInfo::GetStartingItemsIds()) _owner->InventoryManager->AddItemToInventoryQuick(id, 1, false);
  PlayerGameProgress.HasInitialItems = true;
}

void PlayerProgressManager::RefreshTutorialsWatched() {
  // Goes straight to OnTutorialWatched instead of OnCutsceneWatched, so the flags are derived
  // again without paying the rating gems again. Ids below Tutorial_Character are story cinematics
  // and carry no tutorial flag.
  for (int32_t cinematic : std::vector<int32_t>(PlayerGameProgress.CinematicsWatched))
    if (cinematic >= CinematicName::Tutorial_Character) OnTutorialWatched(CheckIfCutsceneIsTutorial(cinematic));
}

TutorialType PlayerProgressManager::CheckIfCutsceneIsTutorial(int32_t cinematicName) {
  using C = CinematicName;
  using T = TutorialType;
  switch (cinematicName) {
    case C::Tutorial_Character: return T::Character;
    case C::Tutorial_Blacksmith: return T::Blacksmiths;
    case C::Tutorial_Library: return T::Library;
    case C::Tutorial_Online_Entered: return T::WorldArena;
    case C::Tutorial_Rate: return T::GameRated;
    case C::Tutorial_No_Weapon: return T::No_Weapon;
    case C::Tutorial_Potion: return T::New_Potion;
    case C::Tutorial_Throwable: return T::Throwable_Item;
    case C::Tutorial_Broken_Item: return T::Broken_Item;
    case C::Tutorial_Hunger: return T::Hunger;
    case C::Tutorial_Shop: return T::Shop;
    case C::Tutorial_FirstLevel: return T::LevelUp;
    case C::Tutorial_Adventure: return T::Adventure;
    case C::Tutorial_Fun_Gem: return T::GemJoke;
    // Story and game-over cinematics end up here; OnTutorialWatched then changes nothing for Null.
    default: return T::Null;
  }
}

void PlayerProgressManager::OnTutorialWatched(TutorialType tutorialType) {
  auto& p = PlayerGameProgress;
  switch (tutorialType) {
    case TutorialType::Character: p.TutSeen_Char = true; break;
    case TutorialType::Blacksmiths: p.TutSeen_Smiths = true; break;
    case TutorialType::Library: p.TutSeen_Spell = true; break;
    case TutorialType::WorldArena: p.TutSeen_Online = true; break;
    case TutorialType::GameRated:
      // HasRated also stops OnStageWon from clearing TutSeen_Rate again, so the rating tutorial is
      // not armed a second time.
      p.HasRated = true;
      p.TutSeen_Rate = true;
      break;
    case TutorialType::No_Weapon: p.TutSeen_No_Weapon = true; break;
    case TutorialType::New_Potion: p.TutSeen_Pot = true; break;
    case TutorialType::Throwable_Item: p.TutSeen_Throw = true; break;
    case TutorialType::LevelUp: p.TutSeen_LvlUp = true; break;
    case TutorialType::Shop: p.TutSeen_Shop = true; break;
    case TutorialType::Adventure: p.TutSeen_Advent = true; break;
    case TutorialType::GemJoke: p.TutSeen_Fun_Gem = true; break;
    // Hunger, Broken_Item and Null have no flag in this switch, so they pass without effect.
    default: break;
  }
}

void PlayerProgressManager::OnCutsceneWatched(int32_t cinematicName) {
  auto& watched = PlayerGameProgress.CinematicsWatched;
  // Each id is stored once, however often the cinematic is watched.
  if (!Contains(watched, cinematicName)) watched.push_back(cinematicName);
  OnTutorialWatched(CheckIfCutsceneIsTutorial(cinematicName));
  if (cinematicName == CinematicName::Tutorial_Rate && _owner)
    _owner->AddCurrency(CurrencyType::Gem, GameSpecs::GEMS_FOR_RATING);
}

bool PlayerProgressManager::TryAddCinematic(int32_t cinematicName) {
  // TryFindCinematic passes Null when a stage has no cutscene to show, so this is an ordinary case
  // and not an error.
  if (cinematicName == CinematicName::Null) return false;
  auto& queue = PlayerGameProgress.CinematicIDs;
  if (Contains(queue, cinematicName)) {
    platform::Log::Debug(" Cinematic already seen: " + std::to_string(cinematicName));
    return false;
  }
  // One game-over cinematic at a time: the hub shows it and then returns to the sign-in.
  if (CinematicInfo::IsGameOver(cinematicName) && HasGameOverCinematic()) return false;
  // Story and tutorial cinematics are queued only until they have been watched. Game-over ones are
  // exempt, since the player can lose many times and may see the same one again.
  if (HasWatchedCinematic(cinematicName) && !CinematicInfo::IsGameOver(cinematicName)) return false;
  queue.push_back(cinematicName);
  return true;
}

// Picks the stage's start or finish cutscene and queues it. On the way it also updates hub
// features and tutorial flags, and it does so even when no cutscene is found, so the call matters
// beyond its return value.
bool PlayerProgressManager::TryFindCinematic(int32_t stageId, int32_t arenaId, bool isStart) {
  auto& p = PlayerGameProgress;
  int32_t cinematic = CinematicName::Null;
  if (const StageData* stage = FindTitleStage(TitleData::GetArenaData(arenaId), stageId))
    cinematic = isStart ? stage->OnStartCutscene : stage->OnFinishCutscene;
  // Past arena 0, a gem tutorial marked as seen but missing from the watched list is set back to
  // unseen.
  if (p.TutSeen_Fun_Gem && !HasWatchedCinematic(CinematicName::Tutorial_Fun_Gem) && arenaId > 0) {
    p.TutSeen_Fun_Gem = false;
    p.IsDirty = true;
  }
  // Catches up players who got past the arrival cinematics without the features being opened.
  // Stage 5 of arena 0 counts as past the opening, stage 4 does not, and any stage of a later
  // arena does.
  const bool pastOpening = arenaId > 0 || stageId > 4;
  if (!p.HasSpellBook && (cinematic == CinematicName::C1_Mage_Arrives || pastOpening)) {
    p.HasSpellBook = true;
    // Opening the feature marks its tutorial as unseen. HasSpellBook guards the block, so this
    // happens once and a tutorial watched later is not cleared by the next stage. The blacksmith
    // below follows the same pattern.
    p.TutSeen_Spell = false;
    p.IsDirty = true;
  }
  if (!p.HasBlacksmith && (cinematic == CinematicName::C1_Blacksmith_Arrives || pastOpening)) {
    p.HasBlacksmith = true;
    p.TutSeen_Smiths = false;
    p.IsDirty = true;
  }
  return TryAddCinematic(cinematic);
}

bool PlayerProgressManager::HasWatchedCinematic(int32_t cinematicName) const {
  return Contains(PlayerGameProgress.CinematicsWatched, cinematicName);
}

// Looks at the queue only, not at what was watched. Once OnProgressSent has emptied the queue, a
// new game-over cinematic can be added.
bool PlayerProgressManager::HasGameOverCinematic() const {
  for (int32_t c : PlayerGameProgress.CinematicIDs)
    if (CinematicInfo::IsGameOver(c)) return true;
  return false;
}

void PlayerProgressManager::TryAddHintCinematic() { (void)FindArena(static_cast<int32_t>(ArenaName::Chapter_4)); }

void PlayerProgressManager::AddGameOverCinematic(GameType gameType, GameResult gameResult) {
  // Only an offline loss gets a cinematic; the infinite and world categories are left out as well.
  if (GameInfo::IsOnline(gameType) || gameResult != GameResult::Loss) return;
  const GameCategory category = GameInfo::GetGameCategory(gameType);
  if (category == GameCategory::Infinite || category == GameCategory::World) return;
  // A roll of 0 gives OnDeath_4, 1 to 3 OnDeath_3, 4 to 6 OnDeath_2, 7 to 9 OnDeath_1, and 10 or
  // more keeps OnDeath_0. A roll of 5, for example, fails the first two tests and stops at
  // OnDeath_2.
  const int32_t r = platform::Random::Range(0, 20);
  int32_t cinematic = CinematicName::OnDeath_0;
  if (r == 0)
    cinematic = CinematicName::OnDeath_4;
  else if (r <= 3)
    cinematic = CinematicName::OnDeath_3;
  else if (r <= 6)
    cinematic = CinematicName::OnDeath_2;
  else if (r <= 9)
    cinematic = CinematicName::OnDeath_1;
  TryAddCinematic(cinematic);
}

// --- The story -------------------------------------------------------------------------------

Gen_StoryData* PlayerProgressManager::CurrentStory() {
  // A negative CurrentStoryId is read as story 0. The result is null when the record has no story
  // under that key, and callers check for it.
  return PlayerGameProgress.SavedData.Find(std::to_string(std::max(0, PlayerGameProgress.CurrentStoryId)));
}

const Gen_StoryData* PlayerProgressManager::CurrentStory() const {
  return PlayerGameProgress.SavedData.Find(std::to_string(std::max(0, PlayerGameProgress.CurrentStoryId)));
}

const Gen_ArenaData* PlayerProgressManager::FindArena(int32_t arenaId) const {
  // The arena dictionary is keyed by arena id alone, so the story id plays no part in this lookup.
  return PlayerGameProgress.Arenas.Find(std::to_string(arenaId));
}

Gen_ArenaData* PlayerProgressManager::FindArenaMutable(int32_t arenaId) {
  return PlayerGameProgress.Arenas.Find(std::to_string(arenaId));
}

// Returns the stored arena, creating it from the title data when the record has none, or null when
// the title data does not know the id. It can be called again for an arena already in play: its
// stages and their locks are kept.
Gen_ArenaData* PlayerProgressManager::OpenArena(int32_t arenaId) {
  Gen_ArenaData* arena = FindArenaMutable(arenaId);
  if (!arena) {
    std::optional<Gen_ArenaData> made = GenerateArenaData(TitleData::GetArenaData(arenaId), true);
    if (!made) {
      platform::Log::Debug("Arena NOT found: " + std::to_string(arenaId));
      return nullptr;
    }
    PlayerGameProgress.Arenas.Set(std::to_string(arenaId), std::move(*made));
    // Looked up again because callers need the entry inside the record; the generated value was
    // moved into it.
    arena = FindArenaMutable(arenaId);
  }
  // A newly generated arena is already unlocked but has no stages, so the second test is what
  // fills it. UnlockArena replaces the whole stage list, which is why an open arena with stages
  // must not reach it.
  if (arena->ArenaLockType == kLocked || arena->Stages.Count() == 0) UnlockArena(*arena);
  SyncMap(*arena);
  PlayerGameProgress.IsDirty = true;
  return arena;
}

// Copies the arena's lock into the current story's node map, adding an entry when the arena has
// none yet. Without a story it does nothing.
void PlayerProgressManager::SyncMap(const Gen_ArenaData& arena) {
  Gen_StoryData* story = CurrentStory();
  if (!story) return;
  for (NodeMapData& map : story->Maps)
    if (map.ArenaID == arena.ArenaID) {
      map.ArenaLockType = arena.ArenaLockType;
      return;
    }
  NodeMapData map;
  map.ArenaID = arena.ArenaID;
  map.MapID = arena.MapID;
  map.ArenaLockType = arena.ArenaLockType;
  story->Maps.push_back(std::move(map));
}

bool PlayerProgressManager::TryJoinArenaStage(int32_t arenaID, int32_t stageID) {
  platform::Log::Debug("Trying to join Arena: " + std::to_string(arenaID) + " StageId: " + std::to_string(stageID));
  // A roaming arena is open once its chapter is, with every authored stage.
  if (ArenaInfo::IsRoam(arenaID)) {
    // Roaming arenas are numbered in step with the chapters, so the third one after Roam_0 depends
    // on chapter 3. Only a locked or absent chapter closes it.
    const Gen_ArenaData* chapter = FindArena(arenaID - static_cast<int32_t>(ArenaName::Roam_0));
    return chapter && chapter->ArenaLockType != kLocked && FindTitleStage(TitleData::GetArenaData(arenaID), stageID);
  }
  const int32_t lock = static_cast<int32_t>(GetStageLockType(arenaID, stageID));
  // Completed stages may be joined again, so a won stage can be replayed.
  return lock == kUnlocked || lock == kCompleted;
}

std::optional<NodeMapData> PlayerProgressManager::GetArena(int32_t arenaName, int32_t storyId) {
  if (storyId < 0 && PlayerGameProgress.CurrentStoryId < 0) PlayerGameProgress.CurrentStoryId = 0;
  platform::Log::Debug("Get arena: " + std::to_string(arenaName));
  // A negative storyId reads story 0, not the current story. The map is returned as a copy, so
  // changing it does not alter the record.
  const Gen_StoryData* story = PlayerGameProgress.SavedData.Find(std::to_string(storyId < 0 ? 0 : storyId));
  if (!story) return std::nullopt;
  for (const NodeMapData& map : story->Maps)
    if (map.ArenaID == arenaName) return map;
  return std::nullopt;
}

const Gen_StageData* PlayerProgressManager::GetStage(int32_t arenaName, int32_t stageId) const {
  const Gen_ArenaData* arena = FindArena(arenaName);
  return arena ? arena->Stages.Find(std::to_string(stageId)) : nullptr;
}

StageLockType PlayerProgressManager::GetStageLockType(int32_t arena, int32_t stageId) const {
  const Gen_ArenaData* generated = FindArena(arena);
  // The arena's lock comes before the stage's: in a locked arena every stage reads as Locked,
  // whatever is stored for it. Missing arenas and stages read the same way.
  if (!generated || generated->ArenaLockType == kLocked) return StageLockType::Locked;
  const Gen_StageData* stage = GetStage(arena, stageId);
  return stage ? static_cast<StageLockType>(stage->StageLockType) : StageLockType::Locked;
}

int32_t PlayerProgressManager::GetStageProgress(int32_t arenaID, int32_t stageID) const {
  const Gen_StageData* stage = GetStage(arenaID, stageID);
  if (!stage) {
    platform::Log::Debug("Stage not found - arena: " + std::to_string(arenaID) + " stage: " + std::to_string(stageID));
    return 0;
  }
  // This number is on the stage scale, where completed is 2. GetArenaProgress answers on the arena
  // scale, where completed is 3, so the two must not be compared with the same constant.
  return stage->StageLockType;
}

int32_t PlayerProgressManager::GetArenaProgress(int32_t arenaId) const {
  const Gen_ArenaData* arena = FindArena(arenaId);
  if (!arena) {
    platform::Log::Debug("ARENA not found - arena: " + std::to_string(arenaId));
    return 0;
  }
  return arena->ArenaLockType;
}

int32_t PlayerProgressManager::GetStoryMedal() const {
  // The furthest of the milestone chapters completed.
  const std::pair<int32_t, int32_t> milestones[] = {{6, 4}, {5, 3}, {3, 2}, {0, 1}};
  // The list runs from the furthest chapter down, so the first match is the highest medal. With
  // chapters 0 to 4 completed, 6 and 5 fail and chapter 3 gives medal 2; chapter 4 has no medal of
  // its own.
  for (const auto& [chapter, medal] : milestones)
    if (GetArenaProgress(chapter) == kArenaCompleted) return medal;
  return 0;
}

void PlayerProgressManager::OnStageFinished(int32_t arenaID, int32_t stageID, GameResult gameResult, GameType gameType) {
  // Wins in the other game types, and any result that is not a win, record no stage; they only
  // give the volcano check a chance to run.
  if ((gameType == GameType::StoryMode || gameType == GameType::Survival1) && gameResult == GameResult::Win)
    OnStageWon(arenaID, stageID);
  else
    TryUnlockVolcano(arenaID, stageID);
}

void PlayerProgressManager::OnStageWon(int32_t arenaID, int32_t stageID) {
  auto& p = PlayerGameProgress;
  // Winning stage 2 of the first chapter arms the rating tutorial until the player has rated. The
  // branch after it leaves early for the arenas from Roam_0 to Coop_3, whose stages are not
  // recorded here.
  if (arenaID == 0 && stageID == 2 && !p.HasRated)
    p.TutSeen_Rate = false;
  else if (arenaID >= static_cast<int32_t>(ArenaName::Roam_0) && arenaID <= static_cast<int32_t>(ArenaName::Coop_3))
    return;
  // Survival trophies follow each other in stage order, so the stage id is added to the first one:
  // stage 4 gives Survival_0 + 4. The range test keeps the cast within those thirteen values.
  if (arenaID == static_cast<int32_t>(ArenaName::Survival_0) && stageID >= 0 && stageID <= 12 && _owner &&
      _owner->TrophyManager)
    _owner->TrophyManager->TryAddTrophy(static_cast<TrophyName>(static_cast<int32_t>(TrophyName::Survival_0) + stageID));

  Gen_ArenaData* arena = FindArenaMutable(arenaID);
  const ArenaData* authored = TitleData::GetArenaData(arenaID);
  if (!arena || !authored) return;
  Gen_StageData* stage = arena->Stages.Find(std::to_string(stageID));
  if (!stage || stage->StageLockType == kLocked) return;  // a stage never entered is not won
  stage->StageLockType = kCompleted;
  // The next stage by id opens.
  int32_t next = -1;
  // Finds the smallest id above the one just won, so the list need not be sorted or free of gaps.
  // With ids 1, 5, 3 and stage 1 won, it settles on 5 first and then on 3.
  for (const StageData& s : authored->StageData)
    if (s.StageID > stageID && (next < 0 || s.StageID < next)) next = s.StageID;
  if (next >= 0) {
    // Only a locked stage is changed. On a replay the next stage may already be completed and must
    // not fall back to unlocked.
    if (Gen_StageData* nextStage = arena->Stages.Find(std::to_string(next)); nextStage && nextStage->StageLockType == kLocked)
      nextStage->StageLockType = kUnlocked;
  }
  // Winning the stage with the highest id completes the arena; the locks of the other stages are
  // not looked at.
  if (stageID == LastStageId(*authored)) {
    arena->ArenaLockType = kArenaCompleted;
    SyncMap(*arena);
    if (IsStoryChapter(arenaID)) {
      // The story ends with chapter 10, or earlier when the title data has no following chapter.
      if (arenaID == static_cast<int32_t>(ArenaName::Chapter_10) || !TitleData::GetArenaData(arenaID + 1))
        p.HasFinishedStory = true;
      else
        UnlockHiddenArena(arenaID + 1);
    }
  }
  p.IsDirty = true;
  // Has to come after HasFinishedStory is set, because the recount opens the survival arena on
  // that flag.
  RefreshCompletionPercent();
}

void PlayerProgressManager::TryUnlockVolcano(int32_t /*arenaID*/, int32_t /*stageID*/) {
  // The volcano (chapter 4) follows chapter 3; a record that missed the unlock gets it here.
  const int32_t volcano = static_cast<int32_t>(ArenaName::Chapter_4);
  if (!TitleData::GetArenaData(volcano)) {
    platform::Log::Debug(" Error arena 4 not found!");
    return;
  }
  if (GetArenaProgress(volcano - 1) == kArenaCompleted && GetArenaProgress(volcano) == kLocked) UnlockHiddenArena(volcano);
}

void PlayerProgressManager::UnlockHiddenArena(int32_t arenaID) {
  if (!TitleData::GetArenaData(arenaID)) {
    platform::Log::Debug("Arena NOT found: " + std::to_string(arenaID));
    return;
  }
  OpenArena(arenaID);
}

void PlayerProgressManager::TryUnlockOnlineArena() {
  PlayerGameProgress.HasOnlineArena = true;
  // CompletionCount is raised by Replay, so the world arena opens once the player has restarted
  // the story.
  PlayerGameProgress.HasWorldArena = PlayerGameProgress.CompletionCount >= 1;
}

// Sums stage weights over chapters 0 to 10. Stages of chapters the player has not opened still
// count towards the total, so the share grows only with completed stages.
void PlayerProgressManager::RefreshCompletionPercent() {
  auto& p = PlayerGameProgress;
  float total = 0, player = 0;
  for (int32_t id = 0; id <= 10; ++id) {
    const ArenaData* arena = TitleData::GetArenaData(id);
    if (!arena) continue;
    for (const StageData& stage : arena->StageData) {
      const float weight = StageWeight(stage);
      total += weight;
      if (const Gen_StageData* mine = GetStage(id, stage.StageID); mine && mine->StageLockType == kCompleted)
        player += weight;
    }
  }
  const float share = total > 0 ? player / total * 100.0f : 0.0f;
  // Each earlier completion adds a full 100. With 50 of 200 weight won and one completion behind
  // the player, the result is 25 + 100 = 125. The test above gives 0 when no stage has any weight,
  // instead of dividing by zero.
  p.Completion_Percent = share + 100.0f * static_cast<float>(p.CompletionCount);
  // HasSurvivalMode keeps this to the first time the story is finished.
  if (p.HasFinishedStory && !p.HasSurvivalMode) {
    p.HasSurvivalMode = true;
    OpenArena(static_cast<int32_t>(ArenaName::Survival_0));
  }
  TryUnlockOnlineArena();
}

void PlayerProgressManager::Replay() {
  MapArenaProgress();
  auto& p = PlayerGameProgress;
  p.LastArenaID = 0;
  p.HasFinishedStory = false;
  p.CompletionCount += 1;
  auto& watched = p.CinematicsWatched;
  // Runs backwards so that erasing an entry does not shift those still to be visited. Story
  // cinematics are forgotten, which lets TryAddCinematic queue them again; tutorials, game-over
  // scenes and the intro movie stay watched.
  for (size_t i = watched.size(); i-- > 0;)
    if (watched[i] < CinematicName::Tutorial_Character && watched[i] != CinematicName::C1_Intro_Movie)
      watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i));
  // The chapters start again from the first; the survival arena stays as it is.
  for (int32_t id = 0; id <= 10; ++id) p.Arenas.Remove(std::to_string(id));
  // The old chapters' map entries go too, or the hub data would still show them as open or
  // completed. SyncMap adds each one back when its chapter is opened again.
  if (Gen_StoryData* story = CurrentStory())
    std::erase_if(story->Maps, [](const NodeMapData& m) { return IsStoryChapter(m.ArenaID); });
  // Works as a fresh start only because chapter 0 was removed above; otherwise OpenArena would
  // keep the old stages.
  OpenArena(static_cast<int32_t>(ArenaName::Chapter_0));
  // With the chapters gone the share is 0, so after the first replay the percent stands at exactly
  // 100.
  RefreshCompletionPercent();
}

void PlayerProgressManager::UnlockTutorial(TutorialType tutorialType) {
  if (tutorialType == TutorialType::Hunger)
    TryAddCinematic(CinematicName::Tutorial_Hunger);
  else if (tutorialType == TutorialType::Broken_Item)
    TryAddCinematic(CinematicName::Tutorial_Broken_Item);
}

// Fills in the arena's head only and leaves its stages empty, which is the sign OpenArena uses to
// generate them. With forceUnlocked the authored lock is ignored.
std::optional<Gen_ArenaData> PlayerProgressManager::GenerateArenaData(const ArenaData* arenaData, bool forceUnlocked) {
  if (!arenaData) return std::nullopt;
  Gen_ArenaData arena;
  arena.ArenaID = arenaData->ArenaID;
  arena.MapID = arenaData->MapID;
  arena.ArenaLockType = forceUnlocked ? kUnlocked : arenaData->ArenaLockType;
  return arena;
}

void PlayerProgressManager::UnlockArena(Gen_ArenaData& generatedArena) {
  generatedArena.ArenaLockType = kUnlocked;
  // Discards whatever stages were there, with their progress. An arena without title data or
  // authored stages ends up with an empty list.
  generatedArena.Stages = GenerateStages(TitleData::GetArenaData(generatedArena.ArenaID)).value_or(
      platform::Dictionary<std::string, Gen_StageData>{});
}

std::optional<platform::Dictionary<std::string, Gen_StageData>> PlayerProgressManager::GenerateStages(
    const ArenaData* arenaData) {
  if (!arenaData || arenaData->StageData.empty()) return std::nullopt;
  platform::Dictionary<std::string, Gen_StageData> stages;
  // Reading front() needs the empty check above. The opening stage is the one with the lowest id,
  // not the first in the list: for ids 3, 1, 2 it is stage 1 that starts unlocked.
  int32_t first = arenaData->StageData.front().StageID;
  for (const StageData& s : arenaData->StageData) first = std::min(first, s.StageID);
  for (const StageData& s : arenaData->StageData) {
    const StageLockType lock = unlockEverything || s.StageID == first ? StageLockType::Unlocked : StageLockType::Locked;
    stages.Set(std::to_string(s.StageID), GenerateStage(s.StageID, lock, arenaData->ArenaID, *arenaData));
  }
  return stages;
}

Gen_StageData PlayerProgressManager::GenerateStage(int32_t stageId, StageLockType stageLockType, int32_t arenaName,
                                                   const ArenaData& arenaData) {
  Gen_StageData stage;
  stage.ArenaID = arenaName;
  stage.StageID = stageId;
  stage.StageLockType = static_cast<int32_t>(stageLockType);
  if (const StageData* authored = FindTitleStage(&arenaData, stageId))
    for (const StageEnemies& group : authored->Groups) {
      // The distance from the start of the list is the stage's position, which differs from its
      // id: with ids 10, 20, 30, stage 20 is at position 1. It holds only because authored points
      // into this same arenaData.
      const auto position = static_cast<int32_t>(authored - arenaData.StageData.data());
      Gen_EnemyGroup generated;
      generated.ID = group.ID;
      // Without a generator the group is still added with its ID and no enemies, so the group
      // layout matches the title data. An entry for which the generator returns nothing is left
      // out of its group.
      if (EnemyGenerator)
        for (const StageEnemy& entry : group.Enemies)
          if (std::optional<Gen_EnemyData> enemy = EnemyGenerator(entry, arenaData, position))
            generated.Enemies.push_back(std::move(*enemy));
      stage.Groups.push_back(std::move(generated));
    }
  return stage;
}

bool PlayerProgressManager::IsPotionKnown(const std::string& potionId) const {
  const auto& known = PlayerGameProgress.KnownPotions;
  return std::find(known.begin(), known.end(), potionId) != known.end();
}

void PlayerProgressManager::IdentifyPotion(const std::string& potionId) {
  // Checks first so that each potion id is listed once, however often the potion is identified.
  if (!IsPotionKnown(potionId)) PlayerGameProgress.KnownPotions.push_back(potionId);
}

void PlayerProgressManager::ListKnownPotions() const {
  for (const std::string& id : PlayerGameProgress.KnownPotions) platform::Log::Debug("Known potion: " + id);
}

}  // namespace arena::server
