/*
 * Runs the story editor: loads one arena's record into stage, group and enemy slots, follows the
 * selection and carries edits back. Selecting a stage fills the group list and selecting a group
 * fills the enemy list; WriteBack gathers the slots in the opposite direction into _arena and from
 * there into the data set's story. WriteBack takes whatever the lists show, so the reference to a
 * selected slot has to be dropped once its list is emptied, before the next write. The mediator
 * passes calls from outside on to the view and drops them when there is none.
 */
#include "arena/client/authoring/story/StoryCreatorView.h"

#include <algorithm>

#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/authoring/story/StoryEnemiesPanel.h"
#include "arena/client/authoring/story/StoryEnemyGroupsPanel.h"
#include "arena/client/authoring/story/StoryEnemyWindow.h"
#include "arena/client/authoring/story/StoryOptions.h"
#include "arena/client/authoring/story/StoryStagePanel.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

using platform::Log;
namespace opts = story_options;

namespace {

// Arenas are stored under their number in decimal: arena 7 has the key "7".
std::string Key(int32_t arena) { return std::to_string(arena); }

}  // namespace

void StoryMessage(const std::string& text) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) {
    Log::Warning("story editor: " + text);
    return;
  }
  popUps->ShowErrorPopUp(text);
}

// Without a pop-up handler the question cannot be asked, so it is logged and nothing is deleted.
void StoryAskDelete(const std::string& text, std::function<void()> onDelete) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) {
    Log::Warning("story editor: no pop-up to ask: " + text);
    return;
  }
  popUps->ShowPopUp(
      WarningCategory::Warning, text, "DELETE",
      [run = std::move(onDelete)] {
        // The question closes before the deletion runs, so a message that onDelete pops up is not
        // closed along with it. The handler is looked up again at the click, as it may be gone by
        // then.
        if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
        if (run) run();
      },
      "CANCEL",
      [] {
        if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
      });
}

// ---- The view ----

void StoryCreatorView::Init(::AssetMakerData* data) {
  // The first call decides: a later one changes neither the data nor the lists. A second pass
  // would also add every drop-down handler again.
  if (_initialised) return;
  _initialised = true;
  AssetMakerData = platform::Ref<::AssetMakerData>(data);
  if (_summaryText) _summaryText->SetText("");
  if (_arenaDropdown) {
    // The options go in before the handler is added, so filling the list cannot call
    // OnArenaChanged.
    opts::Fill(*_arenaDropdown, opts::Arenas());
    _arenaDropdown->onValueChanged.Add(this, [this](int option) { OnArenaChanged(option); });
  }
  if (_mapDropdown) {
    opts::Fill(*_mapDropdown, opts::Maps());
    _mapDropdown->onValueChanged.Add(this, [this](int option) { OnMapChanged(option); });
  }
  if (_lockType) {
    opts::Fill(*_lockType, opts::ArenaLocks());
    _lockType->onValueChanged.Add(this, [this](int option) { OnLockTypeChanged(option); });
  }
  if (StagePanel) StagePanel->Init();
  if (GroupPanel) GroupPanel->Init();
  if (EnemyPanel) EnemyPanel->Init(this);
  if (EnemyWindow) EnemyWindow->Init();
  if (StageWindow) StageWindow->Init();
  if (GroupWindow) GroupWindow->Init();
}

::StageData* StoryCreatorView::CurrentStage() const { return _stage ? &_stage->StageData : nullptr; }
::StageEnemies* StoryCreatorView::CurrentGroup() const { return _group ? &_group->StageEnemies : nullptr; }
::StageEnemy* StoryCreatorView::CurrentEnemy() const { return _enemy ? &_enemy->StageEnemy : nullptr; }

void StoryCreatorView::OnShown() {
  arenaName = 0;
  LoadArena(0);
  ShowArenaName();
}

// Saves while the slots still hold the records, then marks no arena as current.
void StoryCreatorView::OnHidden() {
  SaveAll();
  arenaName = kNoArena;
}

void StoryCreatorView::OnFirstFrame() {
  // The first showing loads arena 0 once more when the screen starts.
  if (_firstShowDone) return;
  _firstShowDone = true;
  // kNoArena, the value before the first OnShown, is taken as arena 0.
  LoadArena(arenaName == kNoArena ? 0 : arenaName);
}

void StoryCreatorView::Tick() {
  using platform::Input;
  using platform::KeyCode;
  // Arrows typed into a field move its caret, never the arena.
  if (platform::InputField::AnyFocused()) return;
  if (Input::GetKeyDown(KeyCode::Left)) StepArena(-1);
  if (Input::GetKeyDown(KeyCode::Right)) StepArena(+1);
}

void StoryCreatorView::StepArena(int direction) {
  const int32_t found = direction < 0 ? FindPreviousArena() : FindNextArena();
  if (found == arenaName) return;
  // arenaName moves on before LoadArena saves the arena being left. The two do not mix, because
  // WriteBack files a record under its own ArenaID and not under arenaName.
  arenaName = found;
  LoadArena(arenaName);
  ShowArenaName();
}

void StoryCreatorView::ShowArenaName() {
  const std::string name = opts::NameOf(opts::Arenas(), arenaName);
  Log::Debug("ArenaName = " + name);
  if (!_arenaDropdown) return;
  const int at = ItemDropDown::OptionOf(*_arenaDropdown, name);
  // Set without notifying, since the arena is already loaded and OnArenaChanged has nothing to
  // add.
  if (at >= 0) _arenaDropdown->SetValueWithoutNotify(at);
}

void StoryCreatorView::SetArenaName(int32_t value) {
  if (value == arenaName) return;
  arenaName = value;
  LoadArena(arenaName);
}

::ArenaData StoryCreatorView::BlankArena(int32_t arena) {
  ::ArenaData blank;
  blank.ArenaID = arena;
  // Arenas 100 to 110 start with lock type 1; 99 and 111 keep the record's default. WriteBack
  // compares with this same blank, so the preset lock alone does not make arena 105 count as
  // edited.
  if (arena >= 100 && arena <= 110) blank.ArenaLockType = 1;
  return blank;
}

// Gives a data set without a story an empty one; an existing story is left as it is.
void StoryCreatorView::UpdateAssetMakerData() {
  if (AssetMakerData && !AssetMakerData->StoryData) AssetMakerData->StoryData = ::StoryData{};
}

// Works from the inside out. An enemy added to a group goes from the enemy list into the group's
// slot, from there into the stage's slot, then into _arena and last into the story; in another
// order a stage would be copied before its changes had arrived. Loot takes no part here, as
// SaveAll fetches it.
void StoryCreatorView::WriteBack() {
  // After ClearAll the lists are empty and no arena is set; stopping here keeps that emptiness out
  // of the story.
  if (!_arena) return;
  if (_group && EnemyPanel) _group->StageEnemies.Enemies = EnemyPanel->GetEnemies();
  if (_stage && GroupPanel) {
    std::vector<StageEnemies> groups;
    for (StoryEnemyGroupSlot* slot : GroupPanel->Slots()) groups.push_back(slot->StageEnemies);
    _stage->StageData.Groups = std::move(groups);
  }
  if (StagePanel) {
    std::vector<::StageData> stages;
    for (StoryStageSlot* slot : StagePanel->Slots()) stages.push_back(slot->StageData);
    _arena->StageData = std::move(stages);
  }
  if (!AssetMakerData || !AssetMakerData->StoryData) return;
  const std::string key = Key(_arena->ArenaID);
  auto& arenas = AssetMakerData->StoryData->Arenas;
  // An existing record is overwritten even when it now equals a blank one, so emptying an arena
  // reaches the story too.
  if (::ArenaData* stored = arenas.Find(key)) {
    *stored = *_arena;
  } else if (!(*_arena == BlankArena(_arena->ArenaID))) {
    arenas[key] = *_arena;  // its first edit makes the record
  }
}

void StoryCreatorView::SaveAll() {
  // The loot goes into the selected stage's slot first, because WriteBack copies the slots. The
  // shell saves last and so finds the story up to date.
  if (_stage && LootPanel) _stage->StageData.Loot = LootPanel.GetLootData();
  WriteBack();
  if (AssetMakerMediator* shell = AssetMakerMediator::Instance()) shell->Save();
}

// With _arena and _stage dropped, the closing RefreshSummary writes nothing back and just empties
// the summary text.
void StoryCreatorView::ClearAll(bool deleteData) {
  if (LootPanel) LootPanel.ClearAll();
  if (EnemyPanel) EnemyPanel->Clear(deleteData);
  if (GroupPanel) GroupPanel->Clear(deleteData);
  if (StagePanel) StagePanel->Clear(deleteData);
  _arena.reset();
  _stage = {};
  _group = {};
  _enemy = {};
  RefreshSummary();
}

void StoryCreatorView::LoadArena(int32_t arena) {
  // SaveAll has to come first: it reads the very lists that ClearAll empties.
  SaveAll();
  ClearAll(false);
  if (!AssetMakerData || !AssetMakerData->StoryData) {
    Log::Debug("NULL STORYData");
    return;
  }
  const ::ArenaData* stored = AssetMakerData->StoryData->Arenas.Find(Key(arena));
  if (!stored) Log::Debug("Arena not found... " + std::to_string(arena));
  // The overload gets its own copy, so its closing WriteBack can assign to the stored record. It
  // also sets _arena, which the two lines below dereference.
  LoadArena(stored ? *stored : BlankArena(arena));
  if (_mapDropdown) opts::Choose(*_mapDropdown, opts::NameOf(opts::Maps(), _arena->MapID));
  if (_lockType) opts::Choose(*_lockType, opts::NameOf(opts::ArenaLocks(), _arena->ArenaLockType));
}

void StoryCreatorView::LoadArena(::ArenaData arena) {
  // The sort is stable, so stages that share a StageID keep their stored order.
  std::stable_sort(arena.StageData.begin(), arena.StageData.end(),
                   [](const ::StageData& a, const ::StageData& b) { return a.StageID < b.StageID; });
  _arena = std::move(arena);
  _stage = {};
  _group = {};
  _enemy = {};
  // WriteBack replaces _arena->StageData, so it has to wait until this loop over that vector is
  // done.
  if (StagePanel)
    for (const ::StageData& stage : _arena->StageData) StagePanel->AddStage(stage, false);
  // Slots give stages without groups their default group: the arena takes it at once.
  WriteBack();
}

void StoryCreatorView::OnArenaUpdated() { LoadArena(arenaName); }
void StoryCreatorView::OnStageChanged() { RefreshSummary(); }

// Counts down past numbers that have no name in the arena list, and wraps to 303 when none is
// left: at arena 0 the loop does not run at all. The current arena is saved first, whatever the
// search finds.
int32_t StoryCreatorView::FindPreviousArena() {
  SaveAll();
  for (int32_t candidate = arenaName - 1; candidate >= 0; --candidate)
    if (!opts::NameOf(opts::Arenas(), candidate).empty()) return candidate;
  return 303;
}

// Counts up in the same way: from 303 the search would start at 304, past the end of the loop, so
// it wraps to 0.
int32_t StoryCreatorView::FindNextArena() {
  SaveAll();
  for (int32_t candidate = arenaName + 1; candidate <= 303; ++candidate)
    if (!opts::NameOf(opts::Arenas(), candidate).empty()) return candidate;
  Log::Debug("Error something went wrong");
  return 0;
}

// Goes by the chosen text and not by the option's position, which need not equal the arena number.
// Choosing the current arena does nothing, as SetArenaName compares first.
void StoryCreatorView::OnArenaChanged(int option) {
  const std::string text = _arenaDropdown ? opts::ChosenText(*_arenaDropdown) : std::string();
  std::optional<int32_t> arena = opts::ValueOf(opts::Arenas(), text);
  if (!arena) {
    Log::Debug("Arena NOT found: " + text);
    return;
  }
  (void)option;
  SetArenaName(*arena);
}

void StoryCreatorView::OnMapChanged(int) {
  const std::string text = _mapDropdown ? opts::ChosenText(*_mapDropdown) : std::string();
  std::optional<int32_t> map = opts::ValueOf(opts::Maps(), text);
  if (!map || !_arena) {
    Log::Debug("Arena NOT found: " + text);
    return;
  }
  // The map belongs to the arena itself and to no slot, so it is set on _arena directly. WriteBack
  // puts it into the story; the files follow with the next SaveAll.
  _arena->MapID = *map;
  WriteBack();
}

void StoryCreatorView::OnLockTypeChanged(int) {
  const std::string text = _lockType ? opts::ChosenText(*_lockType) : std::string();
  std::optional<int32_t> lock = opts::ValueOf(opts::ArenaLocks(), text);
  if (!lock || !_arena) {
    Log::Debug("Arena NOT found: " + text);
    return;
  }
  _arena->ArenaLockType = *lock;
  WriteBack();
}

// ---- Selection ----

void StoryCreatorView::OnSelectStage(StoryStageSlot* slot) {
  if (StagePanel) StagePanel->OnStageSelected(slot);
  // Runs while _stage still names the old stage and the panels still show its loot and groups.
  // After the clearing below it would store empty lists there.
  SaveAll();
  if (LootPanel) LootPanel.ClearAll();
  // The lists of the stage being left are written back; emptying them changes no record.
  if (EnemyPanel) EnemyPanel->Clear(false);
  if (GroupPanel) GroupPanel->Clear(false);
  // If _group stayed set, the next WriteBack would copy the emptied enemy list into the old group.
  _group = {};
  _enemy = {};
  _stage = platform::Ref<StoryStageSlot>(slot);
  if (!slot) {
    RefreshSummary();
    return;
  }
  ::StageData& stage = slot->StageData;
  std::stable_sort(stage.Groups.begin(), stage.Groups.end(),
                   [](const StageEnemies& a, const StageEnemies& b) { return a.ID < b.ID; });
  StoryEnemyGroupSlot* first = nullptr;
  if (GroupPanel) {
    // _stage is already set, so a WriteBack inside this loop would replace stage.Groups while it
    // is being read. For that reason the first group is selected after the loop.
    for (const StageEnemies& group : stage.Groups) {
      StoryEnemyGroupSlot* added = GroupPanel->AddGroup(group, false);
      if (!first) first = added;
    }
  }
  if (first) first->OnSelect();
  // Until this has run the loot panel lacks the stage's loot although _stage is set, so a SaveAll
  // must not come earlier. WriteBack leaves loot alone.
  if (LootPanel) LootPanel.CreateLoot(stage.Loot);
  RefreshSummary();
}

void StoryCreatorView::OnSelectGroup(StoryEnemyGroupSlot* slot) {
  if (GroupPanel) GroupPanel->OnGroupSelected(slot);
  // Stores the old group's enemies while the list still shows them.
  WriteBack();
  if (EnemyPanel) EnemyPanel->Clear(false);
  _group = {};
  _enemy = {};
  if (!slot) return;
  if (EnemyPanel)
    for (const StageEnemy& enemy : slot->StageEnemies.Enemies) EnemyPanel->AddEnemy(enemy, false);
  // Set after the loop, because WriteBack with _group set assigns to the Enemies vector the loop
  // reads.
  _group = platform::Ref<StoryEnemyGroupSlot>(slot);
}

void StoryCreatorView::OnSelectEnemy(StoryEnemySlot* slot) {
  if (EnemyPanel) EnemyPanel->OnEnemySelected(slot);
  _enemy = platform::Ref<StoryEnemySlot>(slot);
}

// ---- Adding and removing ----

void StoryCreatorView::OnNewStageCreated(StoryStageSlot*) {
  // WriteBack does nothing without an arena, so a stage added to an empty screen first gets a
  // blank one to belong to.
  if (!_arena) _arena = BlankArena(arenaName == kNoArena ? 0 : arenaName);
  WriteBack();
  RefreshSummary();
}

void StoryCreatorView::OnNewGroupCreated(StoryEnemyGroupSlot*) {
  WriteBack();
  RefreshSummary();
}

void StoryCreatorView::OnNewEnemy(StoryEnemySlot*) {
  WriteBack();
  RefreshSummary();
}

void StoryCreatorView::RefreshGroupEnemyOrder() {
  if (_group) WriteBack();
  RefreshSummary();
}

void StoryCreatorView::OnDeleteStage(StoryStageSlot* slot, bool deleteData) {
  Updater::InvokeOnDelay([this] { RefreshIndexes(); }, 0.1f, this);
  // When deleteData is false the slots go but the records stay: letting go of the arena stops
  // WriteBack from taking the emptied list for a deletion.
  if (!deleteData) _arena.reset();
  if (!deleteData || !slot) return;
  Log::Debug("Deleting Index: " + std::to_string(slot->StageData.StageID));
  // Forget comes before the writes, which gather whatever slots the panel still lists.
  if (StagePanel) StagePanel->Forget(slot);
  if (_stage.Get() == slot) OnSelectStage(nullptr);
  WriteBack();
  RefreshSummary();
}

void StoryCreatorView::OnDeleteGroup(StoryEnemyGroupSlot* slot, bool deleteData) {
  Log::Debug("Clearing group");
  Updater::InvokeOnDelay([this] { RefreshIndexes(); }, 0.1f, this);
  if (!deleteData) {
    // Without _stage, RefreshSummary skips its WriteBack, so the stage keeps its groups while
    // their slots are cleared.
    _stage = {};
    RefreshSummary();
  }
  if (!deleteData || !slot) return;
  if (GroupPanel) GroupPanel->Forget(slot);
  if (_group.Get() == slot) OnSelectGroup(nullptr);
  WriteBack();
  RefreshSummary();
}

void StoryCreatorView::OnDeleteEnemy(StoryEnemySlot* slot, bool deleteData) {
  // With _group dropped, WriteBack does not copy the emptied enemy list into the group's record.
  if (!deleteData) {
    _group = {};
    _enemy = {};
    return;
  }
  if (!slot) return;
  if (EnemyPanel) EnemyPanel->Forget(slot);
  if (_enemy.Get() == slot) _enemy = {};
  WriteBack();
  RefreshSummary();
}

// Hides the edit windows other than the given one, which it does not activate itself.
void StoryCreatorView::ShowWindow(platform::SceneObject* shown) {
  platform::SceneObject* windows[] = {StageWindow ? StageWindow->Object() : nullptr,
                                      GroupWindow ? GroupWindow->Object() : nullptr,
                                      EnemyWindow ? EnemyWindow->Object() : nullptr};
  for (platform::SceneObject* w : windows)
    if (w && w != shown) w->SetActive(false);
}

void StoryCreatorView::OnEdit(StoryStageSlot* slot) {
  if (!StageWindow) return;
  ShowWindow(StageWindow->Object());
  StageWindow->Open(slot);
}

void StoryCreatorView::OnEdit(StoryEnemyGroupSlot* slot) {
  if (!GroupWindow) return;
  ShowWindow(GroupWindow->Object());
  GroupWindow->Open(slot);
}

void StoryCreatorView::OnEdit(StoryEnemySlot* slot) {
  if (!EnemyWindow) return;
  ShowWindow(EnemyWindow->Object());
  EnemyWindow->Open(slot);
}

void StoryCreatorView::RefreshIndexes() {
  if (GroupPanel) GroupPanel->RefreshSlotIDs();
  if (StagePanel) StagePanel->RefreshSlotIDs();
  // Comes after both panels, so what RefreshSlotIDs changed in the slots' records reaches the
  // arena and the story.
  WriteBack();
}

// ---- Summary ----

std::string StoryCreatorView::SummaryText() const {
  const ::StageData* stage = CurrentStage();
  if (!_arena || !stage) return {};
  std::string text = "<size=48>Arena: " + std::to_string(_arena->ArenaID) + "\t\tStage: " +
                     std::to_string(stage->StageID) + "</size>\n";
  auto cinematic = [](int32_t id) { return id == 0 ? std::string(" - ") : opts::CinematicName(id); };
  text += "Start:\t" + cinematic(stage->OnStartCutscene) + "\t\tEnd:\t" + cinematic(stage->OnFinishCutscene) + "\n\n";
  // Pointers are sorted instead of the groups, so the summary is in ID order while the record
  // keeps its own.
  std::vector<const StageEnemies*> groups;
  for (const StageEnemies& g : stage->Groups) groups.push_back(&g);
  std::stable_sort(groups.begin(), groups.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
  for (const StageEnemies* group : groups) {
    // IDs count from 0 but are shown from 1: ID 0 appears as "Group 1".
    text += "Group " + std::to_string(group->ID + 1) + ":";
    if (group->Enemies.empty()) {
      text += "<color=red>EMPTY</color>\n";
      continue;
    }
    text += "\t";
    for (size_t i = 0; i < group->Enemies.size(); ++i) {
      const StageEnemy& enemy = group->Enemies[i];
      std::string name = opts::NameOf(opts::UnitTypes(), enemy.UnitType);
      if (enemy.UnitType >= 500) name = "<color=purple>" + name + "</color>";
      // A chance of 100 is left out; 40 is shown as " (40)" after the name.
      const std::string chance = enemy.Chance != 100 ? " (" + std::to_string(enemy.Chance) + ")" : std::string();
      if (i > 0) text += "<color=blue><b> + </b></color>";
      text += "<color=white>" + name + chance + "</color>";
    }
    text += "\n";
  }
  return text;
}

void StoryCreatorView::RefreshSummary() {
  // The shown lists are the records: the summary reads them as written back.
  if (_stage) WriteBack();
  if (_summaryText) _summaryText->SetText(SummaryText());
}

// ---- The mediator ----

::AssetMakerData* StoryCreatorMediator::AssetMakerData() const {
  StoryCreatorView* view = GetView();
  return view ? view->AssetMakerData.Get() : nullptr;
}

void StoryCreatorMediator::OnRegister() {
  s_instance.Claim(this);
  // Init keeps the data of its first call, so the view's AssetMakerData has to be set before the
  // view registers.
  if (StoryCreatorView* view = GetView()) view->Init(view->AssetMakerData.Get());
}

void StoryCreatorMediator::OnRemove() { s_instance.Release(this); }

::ArenaData* StoryCreatorMediator::CurrentArena() const { return View() ? View()->CurrentArena() : nullptr; }
::StageData* StoryCreatorMediator::CurrentStage() const { return View() ? View()->CurrentStage() : nullptr; }
::StageEnemies* StoryCreatorMediator::CurrentGroup() const { return View() ? View()->CurrentGroup() : nullptr; }
::StageEnemy* StoryCreatorMediator::CurrentEnemy() const { return View() ? View()->CurrentEnemy() : nullptr; }

// Expands to a bare if, so a call is dropped when there is no view, and an else must not follow a
// use.
#define STORY_FORWARD(call) \
  if (StoryCreatorView* view = View()) view->call

void StoryCreatorMediator::OnSelectStage(StoryStageSlot* slot) { STORY_FORWARD(OnSelectStage(slot)); }
void StoryCreatorMediator::OnSelectGroup(StoryEnemyGroupSlot* slot) { STORY_FORWARD(OnSelectGroup(slot)); }
void StoryCreatorMediator::OnSelectEnemy(StoryEnemySlot* slot) { STORY_FORWARD(OnSelectEnemy(slot)); }
void StoryCreatorMediator::OnNewStageCreated(StoryStageSlot* slot) { STORY_FORWARD(OnNewStageCreated(slot)); }
void StoryCreatorMediator::OnNewGroupCreated(StoryEnemyGroupSlot* slot) { STORY_FORWARD(OnNewGroupCreated(slot)); }
void StoryCreatorMediator::OnNewEnemy(StoryEnemySlot* slot) { STORY_FORWARD(OnNewEnemy(slot)); }
void StoryCreatorMediator::OnDeleteStage(StoryStageSlot* slot, bool deleteData) {
  STORY_FORWARD(OnDeleteStage(slot, deleteData));
}
void StoryCreatorMediator::OnDeleteGroup(StoryEnemyGroupSlot* slot, bool deleteData) {
  STORY_FORWARD(OnDeleteGroup(slot, deleteData));
}
void StoryCreatorMediator::OnDeleteEnemy(StoryEnemySlot* slot, bool deleteData) {
  STORY_FORWARD(OnDeleteEnemy(slot, deleteData));
}
void StoryCreatorMediator::OnEdit(StoryStageSlot* slot) { STORY_FORWARD(OnEdit(slot)); }
void StoryCreatorMediator::OnEdit(StoryEnemyGroupSlot* slot) { STORY_FORWARD(OnEdit(slot)); }
void StoryCreatorMediator::OnEdit(StoryEnemySlot* slot) { STORY_FORWARD(OnEdit(slot)); }
void StoryCreatorMediator::RefreshIndexes() { STORY_FORWARD(RefreshIndexes()); }
void StoryCreatorMediator::RefreshSummary() { STORY_FORWARD(RefreshSummary()); }
// Updates arena and story but neither redraws the summary nor has the shell save the files.
void StoryCreatorMediator::OnRecordEdited() { STORY_FORWARD(WriteBack()); }

#undef STORY_FORWARD
