#pragma once
// The story editor of the authoring tool: one arena at a time (drop-downs and the arrow keys),
// its stages, a stage's enemy groups and a group's enemies, with a summary of the current stage.
// The records live in the slots while their lists show them; every change is written back into
// the data set's story before the shell writes all files. An arena that has no record gets one at
// its first edit only, so browsing arenas adds nothing to the story.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "foundation/records/StoryRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/ui/UiForward.h"

class StoryStagePanel;
class StoryStageSlot;
class StoryStageWindow;
class StoryEnemyGroupsPanel;
class StoryEnemyGroupSlot;
class StoryGroupsWindow;
class StoryEnemiesPanel;
class StoryEnemySlot;
class StoryEnemyWindow;

// The stage's loot editor (the catalog's loot panel), installed by whoever places one on this
// screen. Without it a stage's loot is kept as it is.
struct StoryLootEditor {
  std::function<void()> ClearAll;
  std::function<void(const std::vector<LootDropData>&)> CreateLoot;
  std::function<std::vector<LootDropData>()> GetLootData;
  explicit operator bool() const { return ClearAll && CreateLoot && GetLootData; }
};

class StoryCreatorView : public platform::View {
 public:
  static constexpr int32_t kNoArena = 304;  // ArenaName.Size

  platform::Ref<platform::Dropdown> _arenaDropdown, _mapDropdown, _lockType;
  platform::Ref<platform::Label> _summaryText;
  platform::Ref<StoryStagePanel> StagePanel;
  platform::Ref<StoryEnemyGroupsPanel> GroupPanel;
  platform::Ref<StoryEnemiesPanel> EnemyPanel;
  platform::Ref<StoryStageWindow> StageWindow;
  platform::Ref<StoryGroupsWindow> GroupWindow;
  platform::Ref<StoryEnemyWindow> EnemyWindow;
  StoryLootEditor LootPanel;
  platform::Ref<::AssetMakerData> AssetMakerData;
  int32_t arenaName = kNoArena;

  void Init(::AssetMakerData* data);

  ::ArenaData* CurrentArena() { return _arena ? &*_arena : nullptr; }
  ::StageData* CurrentStage() const;
  ::StageEnemies* CurrentGroup() const;
  ::StageEnemy* CurrentEnemy() const;
  StoryStageSlot* CurrentStageSlot() const { return _stage.Get(); }
  StoryEnemyGroupSlot* CurrentGroupSlot() const { return _group.Get(); }
  StoryEnemySlot* CurrentEnemySlot() const { return _enemy.Get(); }

  int32_t ArenaName() const { return arenaName; }
  // A different arena number is loaded.
  void SetArenaName(int32_t value);
  void LoadArena(int32_t arena);
  void LoadArena(::ArenaData arena);
  void SaveAll();
  void ClearAll(bool deleteData);
  void RefreshSummary();
  std::string SummaryText() const;
  int32_t FindPreviousArena();
  int32_t FindNextArena();
  void OnArenaUpdated();
  void OnStageChanged();
  void UpdateAssetMakerData();
  // Writes the shown records back into the arena and the arena into the story (an arena without a
  // record only once it differs from a blank one).
  void WriteBack();

  void OnSelectStage(StoryStageSlot* slot);
  void OnSelectGroup(StoryEnemyGroupSlot* slot);
  void OnSelectEnemy(StoryEnemySlot* slot);
  void OnNewStageCreated(StoryStageSlot* slot);
  void OnNewGroupCreated(StoryEnemyGroupSlot* slot);
  void OnNewEnemy(StoryEnemySlot* slot);
  void OnDeleteStage(StoryStageSlot* slot, bool deleteData);
  void OnDeleteGroup(StoryEnemyGroupSlot* slot, bool deleteData);
  void OnDeleteEnemy(StoryEnemySlot* slot, bool deleteData);
  void OnEdit(StoryStageSlot* slot);
  void OnEdit(StoryEnemyGroupSlot* slot);
  void OnEdit(StoryEnemySlot* slot);
  void RefreshIndexes();
  void RefreshGroupEnemyOrder();

  void OnArenaChanged(int option);
  void OnMapChanged(int option);
  void OnLockTypeChanged(int option);

  // The step of the arrow keys: -1 the previous arena, +1 the next.
  void StepArena(int direction);

 protected:
  void Initialise() override { RegisterWithContext(); }
  void OnShown() override;
  void OnHidden() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void ShowWindow(platform::SceneObject* shown);
  void ShowArenaName();
  // The blank record a missing arena starts from.
  static ::ArenaData BlankArena(int32_t arena);

  std::optional<::ArenaData> _arena;
  bool _initialised = false;
  bool _firstShowDone = false;
  platform::Ref<StoryStageSlot> _stage;
  platform::Ref<StoryEnemyGroupSlot> _group;
  platform::Ref<StoryEnemySlot> _enemy;
};

class StoryCreatorMediator : public platform::MediatorOf<StoryCreatorView> {
 public:
  static StoryCreatorMediator* Instance() { return s_instance.Get(); }
  StoryCreatorView* View() const { return GetView(); }
  ::AssetMakerData* AssetMakerData() const;

  ::ArenaData* CurrentArena() const;
  ::StageData* CurrentStage() const;
  ::StageEnemies* CurrentGroup() const;
  ::StageEnemy* CurrentEnemy() const;

  void OnSelectStage(StoryStageSlot* slot);
  void OnSelectGroup(StoryEnemyGroupSlot* slot);
  void OnSelectEnemy(StoryEnemySlot* slot);
  void OnNewStageCreated(StoryStageSlot* slot);
  void OnNewGroupCreated(StoryEnemyGroupSlot* slot);
  void OnNewEnemy(StoryEnemySlot* slot);
  void OnDeleteStage(StoryStageSlot* slot, bool deleteData);
  void OnDeleteGroup(StoryEnemyGroupSlot* slot, bool deleteData);
  void OnDeleteEnemy(StoryEnemySlot* slot, bool deleteData);
  void OnEdit(StoryStageSlot* slot);
  void OnEdit(StoryEnemyGroupSlot* slot);
  void OnEdit(StoryEnemySlot* slot);
  void RefreshIndexes();
  void RefreshSummary();
  // A window changed a shown record: written back at once.
  void OnRecordEdited();

 protected:
  void OnRegister() override;
  void OnRemove() override;

 private:
  static inline platform::SingleInstance<StoryCreatorMediator> s_instance;
};

// Pops up a message with "Ok" (a log line without a pop-up handler).
void StoryMessage(const std::string& text);
// Asks before a deletion: "DELETE" runs it, "CANCEL" closes the question.
void StoryAskDelete(const std::string& text, std::function<void()> onDelete);
