// The story editor of the authoring tool on the game's shipped set, saving into a scratch root:
// arenas and their records, stages, groups and enemies, the windows' checks, and what the game
// reads back.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "arena/client/authoring/AuthoringToolFixture.h"
#include "arena/client/authoring/catalog/IngredientPanel.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/authoring/catalog/LootCreatorPanel.h"
#include "arena/client/authoring/story/StoryCreatorView.h"
#include "arena/client/authoring/story/StoryDataCreator.h"
#include "arena/client/authoring/story/StoryEnemiesPanel.h"
#include "arena/client/authoring/story/StoryEnemyGroupsPanel.h"
#include "arena/client/authoring/story/StoryEnemyWindow.h"
#include "arena/client/authoring/story/StoryOptions.h"
#include "arena/client/authoring/story/StoryStagePanel.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/data/LobbyContent.h"
#include "foundation/core/Updater.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace fs = std::filesystem;
using platform::KeyCode;
using platform::SceneObject;

namespace {

// The type the "Rat" option stores, as the enemy window's test checks after choosing that option.
constexpr int32_t kRat = 100;

// Drives the real editor inside the tool and checks an edit at up to three depths: the record held
// by a slot, the tool's set through Stored, and the game's own loading through GameArena. Some
// steps tap and type; others call the slots' and windows' handlers directly, which skips the
// layout and focus a tap needs.
class StoryEditorTest : public AuthoringToolTest {
 protected:
  StoryEditorTest() : AuthoringToolTest("story-editor") { _layOutBeforeTap = true; }
  void AddServices() override { SceneObject::Create("Updater")->AddComponent<Updater>(); }
  void TearDown() override {
    // GameArena fills static lobby content that outlives the fixture, so it is emptied here to
    // keep one test's story out of the next.
    LobbyContent::Clear();
    AuthoringToolTest::TearDown();
  }

  // Only what is shown.
  SceneObject* Named(const std::string& name) const {
    // Hidden objects of the same name are passed over and the first active match wins. With no
    // match the result is null.
    for (platform::RectTransform* r : _tool->GetComponentsInChildren<platform::RectTransform>(true))
      if (r->Object()->Name() == name && r->Object()->ActiveInHierarchy()) return r->Object();
    return nullptr;
  }
  // Replaces a field's text as a user would, ending with Return so the field's end-of-edit handler
  // runs. An empty text is a real case: the field is submitted blank. The ASSERT leaves only this
  // helper, not the calling test.
  void TypeInto(platform::InputField* field, const std::string& text) {
    ASSERT_TRUE(field);
    TapOn(field);
    // Cleared without notifying, so that emptying the old text does not count as an edit of its
    // own before the new one is typed.
    field->SetTextWithoutNotify("");
    _app.Type(text);
    _app.Key(KeyCode::Return);
  }
  // Opens the editor by its button in the tool, as a developer does.
  StoryCreatorView* Open() {
    TapOn(Named("StoryCatalog"));
    _app.Step(2);
    // Searches active objects only, so an editor that stayed hidden gives null and the caller's
    // ASSERT_TRUE(view) stops the test.
    return _tool->GetComponentInChildren<StoryCreatorView>(false);
  }
  // The window may take some frames to go, so this steps until its object is inactive, for at most
  // 300 steps. Without the wait, the old message could still be up when the next check or tap
  // comes.
  void ClosePopUp() {
    PopUpSubHandler::Instance()->ClosePopUpWindow();
    _app.StepUntil([] { return !PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveSelf(); }, 300);
  }

  // Looks in the set the tool holds in memory, keyed by the arena's number as text. Null means
  // there is no set or no record for that arena. The pointer goes into the set, so a test that
  // compares before and after copies the record.
  const ArenaData* Stored(int32_t arena) const {
    return Data()->StoryData ? Data()->StoryData->Arenas.Find(std::to_string(arena)) : nullptr;
  }
  // The story the game reads from the saved set.
  static const ArenaData* GameArena(int32_t arena) {
    // Clearing first makes the load start afresh instead of finding an earlier story. The record
    // returned belongs to this content, so the pointer must not be kept past the next call or
    // TearDown.
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    return LobbyContent::ArenaData ? LobbyContent::ArenaData->Find(std::to_string(arena)) : nullptr;
  }
  // The ids come in slot order, so comparing them with {0, 1, 2} checks the numbering against the
  // position on screen.
  static std::vector<int32_t> StageIds(StoryStagePanel* panel) {
    std::vector<int32_t> ids;
    for (StoryStageSlot* s : panel->Slots()) ids.push_back(s->StageData.StageID);
    return ids;
  }
  static std::vector<int32_t> GroupIds(StoryEnemyGroupsPanel* panel) {
    std::vector<int32_t> ids;
    for (StoryEnemyGroupSlot* s : panel->Slots()) ids.push_back(s->StageEnemies.ID);
    return ids;
  }

};

TEST_F(StoryEditorTest, ShowingLoadsArenaZeroAndBrowsingAddsNoArena) {
  // Arena 0 without a record: shown blank, made only by its first edit.
  Data()->StoryData->Arenas.Remove("0");
  Data()->StoryData->Arenas.Remove("103");
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->ArenaName(), 0);
  ASSERT_TRUE(view->CurrentArena());
  EXPECT_EQ(view->CurrentArena()->ArenaID, 0);
  EXPECT_EQ(view->CurrentArena()->ArenaLockType, 0);
  // The blank arena is the view's own: CurrentArena is set while the set still has no record for
  // it.
  EXPECT_EQ(Stored(0), nullptr);
  // Browsing onto and off each arena without a record, from either side, saves the set but adds
  // no arena to it (an arena with a record has nothing to add: stepping over it proves nothing).
  const size_t arenas = Data()->StoryData->Arenas.Count();
  for (int32_t missing : {0, 103}) {
    view->SetArenaName(missing);
    // The four steps go to one neighbour and back, then to the other and back. From 0 that is 1,
    // 0, 303, 0, so the walk ends where it began and leaves the missing arena in both directions.
    for (int direction : {+1, -1, -1, +1}) {
      view->StepArena(direction);
      EXPECT_EQ(Data()->StoryData->Arenas.Count(), arenas) << missing << " stepped " << direction;
    }
    EXPECT_EQ(view->ArenaName(), missing);
    EXPECT_EQ(Stored(missing), nullptr);
  }

  view->SetArenaName(0);
  // Adding a stage is the first edit, and it is what puts the record into the set, already holding
  // that stage.
  TapOn(view->StagePanel->_addSlotBtn.Get());
  ASSERT_TRUE(Stored(0));
  EXPECT_EQ(Stored(0)->StageData.size(), 1u);
  // Roam_3 without a record is unlocked once made.
  view->SetArenaName(103);
  EXPECT_EQ(Stored(103), nullptr);
  view->StagePanel->OnAddSlot();
  ASSERT_TRUE(Stored(103));
  EXPECT_EQ(Stored(103)->ArenaLockType, 1);
}

TEST_F(StoryEditorTest, ArrowKeysStepThroughNamedArenasAndWrap) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  // Steps follow the list of named arenas, not the numbers: right from 11 goes to 50, since
  // nothing between them is listed, and 303 is the last entry, so right from it wraps to 0.
  const struct {
    int32_t from;
    KeyCode key;
    int32_t to;
  } cases[] = {
      {303, KeyCode::Right, 0},  {1, KeyCode::Left, 0},    {0, KeyCode::Left, 303},
      {10, KeyCode::Right, 11},  {11, KeyCode::Right, 50}, {50, KeyCode::Left, 11},
  };
  for (const auto& c : cases) {
    view->SetArenaName(c.from);
    _app.Key(c.key);
    _app.Step();
    EXPECT_EQ(view->ArenaName(), c.to) << c.from;
    // The arena can change without the dropdown being touched, so its shown option is checked as
    // well.
    EXPECT_EQ(ItemDropDown::OptionText(*view->_arenaDropdown), story_options::NameOf(story_options::Arenas(), c.to));
  }
  // While a field has the focus the arrows move its caret, not the arena.
  view->SetArenaName(5);
  StoryStageSlot* first = view->StagePanel->Slots().front();
  first->OnSelect();
  first->OnEdit();
  _app.Step();
  TapOn(view->StageWindow->_roamingChance.Get());
  ASSERT_TRUE(platform::InputField::AnyFocused());
  _app.Key(KeyCode::Left);
  _app.Key(KeyCode::Right);
  _app.Step();
  EXPECT_EQ(view->ArenaName(), 5);
}

TEST_F(StoryEditorTest, SelectingAStageListsItsGroupsAndSummary) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  // One slot is expected for each stored stage, before anything is selected.
  ASSERT_EQ(view->StagePanel->Slots().size(), Stored(0)->StageData.size());
  view->StagePanel->Slots().front()->OnSelect();
  ASSERT_TRUE(view->CurrentStage());
  // The first group is selected and its enemies listed.
  ASSERT_TRUE(view->CurrentGroup());
  EXPECT_EQ(view->EnemyPanel->Slots().size(), view->CurrentGroup()->Enemies.size());
  const std::string summary = view->_summaryText->Text();
  // rfind with position 0 can match only at the very start, so this is a "starts with" test. The
  // stage is shown here by its id, counted from 0, while the groups below are counted from 1.
  EXPECT_EQ(summary.rfind("<size=48>Arena: 0\t\tStage: 0</size>\n", 0), 0u) << summary;
  // The start cinematic appears by name; a stage without an end cinematic gets a dash.
  EXPECT_NE(summary.find("Start:\tC1_Mage_Arrives\t\tEnd:\t - \n\n"), std::string::npos) << summary;
  // The chance is written only where it is not 100: Bat shows (60) and Rat shows none.
  EXPECT_NE(summary.find("Group 1:\t<color=white>Rat</color><color=blue><b> + </b></color><color=white>Bat (60)</color>"),
            std::string::npos)
      << summary;
  // Rebuilding numbers the groups from 1 again and leaves their ids.
  view->RefreshSummary();
  view->RefreshSummary();
  EXPECT_EQ(view->_summaryText->Text(), summary);
  // The summary calls this group 1 while its id is 0; a rebuild must not write the shown number
  // back into the record.
  EXPECT_EQ(view->CurrentStage()->Groups.front().ID, 0);
}

TEST_F(StoryEditorTest, GroupsAreNumberedAfterAddDeleteAndMove) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  StoryEnemyGroupsPanel* groups = view->GroupPanel.Get();
  // Adding without a stage is refused.
  groups->OnAddSlot();
  EXPECT_EQ(PopUpText(), "Select a stage");
  ClosePopUp();
  view->StagePanel->Slots().front()->OnSelect();
  while (groups->Slots().size() < 2) groups->OnAddSlot();
  // The loop before this fills the stage up to two groups, so this one is the third. A shipped
  // first stage with more than two groups would fail the count that follows.
  groups->OnAddSlot();
  ASSERT_EQ(groups->Slots().size(), 3u);
  StoryEnemyGroupSlot* added = groups->Slots().back();
  EXPECT_EQ(added->StageEnemies.ID, 2);
  EXPECT_EQ(added->TitleText(), "3");
  // A group added by hand starts without enemies, unlike the group that comes with a new stage,
  // and the summary marks it EMPTY.
  EXPECT_TRUE(added->StageEnemies.Enemies.empty());
  EXPECT_NE(view->_summaryText->Text().find("Group 3:<color=red>EMPTY</color>"), std::string::npos);

  // Moving the last down puts it first, renumbered at once.
  added->OnSelect();
  // The move wraps: from a, b, added the order becomes added, a, b. The ids are then given out
  // again by position, so the moved slot is recognised by its pointer and not by its id.
  groups->OnGoDown();
  EXPECT_EQ(groups->Slots().front(), added);
  EXPECT_EQ(GroupIds(groups), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(added->TitleText(), "1");

  // Deleting the first, after its question: the others are 0 and 1 a tenth of a second later.
  TapOn(groups->Slots().front()->_deleteButton.Get());
  EXPECT_EQ(PopUpText(), "DELETE GROUP 1");
  Answer("DELETE");
  ASSERT_EQ(groups->Slots().size(), 2u);
  // The slot is gone at once but the renumbering is delayed, so the two left still carry 1 and 2.
  // Stepping 0.2 seconds passes the delay.
  EXPECT_EQ(GroupIds(groups), (std::vector<int32_t>{1, 2}));
  _app.StepSeconds(0.2f);
  EXPECT_EQ(GroupIds(groups), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(groups->Slots()[1]->TitleText(), "2");
  EXPECT_NE(view->_summaryText->Text().find("Group 2:"), std::string::npos);
  EXPECT_EQ(view->_summaryText->Text().find("Group 3:"), std::string::npos);
  EXPECT_EQ(Stored(0)->StageData.front().Groups.size(), 2u);
}

TEST_F(StoryEditorTest, NewEnemiesTakeTheLastListedTypeAndLabelsShowChanceAndLevel) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  StoryEnemiesPanel* enemies = view->EnemyPanel.Get();
  view->GroupPanel->OnAddSlot();
  EXPECT_EQ(PopUpText(), "Select a stage");
  ClosePopUp();
  view->StagePanel->Slots().front()->OnSelect();
  view->GroupPanel->OnAddSlot();
  view->GroupPanel->Slots().back()->OnSelect();
  enemies->OnAddSlot();
  ASSERT_EQ(enemies->Slots().size(), 1u);
  // With no enemy in the group to go by, the new one gets VarrinAI.
  EXPECT_EQ(enemies->Slots()[0]->StageEnemy.UnitType, static_cast<int32_t>(UnitNameType::VarrinAI));
  EXPECT_EQ(view->CurrentGroup()->Enemies.size(), 1u);

  // An enemy Rat (chance 50, level 3) as the last of its group.
  StoryEnemySlot* rat = enemies->Slots()[0];
  rat->OnSelect();
  rat->OnEdit();
  StoryEnemyWindow* window = view->EnemyWindow.Get();
  ASSERT_TRUE(window->Object()->ActiveInHierarchy());
  story_options::Choose(*window->_unitTypeDrp, "Rat");
  window->OnEndEditChance("50");
  window->OnEndEditMin("3");
  EXPECT_EQ(rat->StageEnemy.UnitType, kRat);
  // Init writes the label with chance and level, "Rat (50) Lv:3". After OnEdit the same slot's
  // label leaves the chance out.
  rat->Init(rat->StageEnemy);
  EXPECT_EQ(rat->LabelText(), "Rat (50) Lv:3");
  rat->OnEdit();
  EXPECT_EQ(rat->LabelText(), "Rat Lv:3");
  enemies->Slots().front()->OnSelect();
  // This time the group already lists a Rat, so the new enemy takes that type instead of VarrinAI.
  enemies->OnAddSlot();
  EXPECT_EQ(enemies->Slots().back()->StageEnemy.UnitType, kRat);
  EXPECT_EQ(Stored(0)->StageData.front().Groups.back().Enemies.size(), 2u);

  // Deleting another enemy keeps the current one; deleting the current clears it.
  enemies->Slots().back()->OnDelete();
  // The current enemy is the slot's own record, so the addresses are compared: removing a
  // neighbour must not move or replace it. Enemies are deleted without a question, unlike stages
  // and groups.
  EXPECT_EQ(view->CurrentEnemy(), &rat->StageEnemy);
  rat->OnDelete();
  EXPECT_EQ(view->CurrentEnemy(), nullptr);
}

TEST_F(StoryEditorTest, WindowsCheckCountsAndLevels) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  view->StagePanel->Slots().front()->OnSelect();
  StoryEnemyGroupSlot* group = view->GroupPanel->Slots().front();
  group->OnEdit();
  StoryGroupsWindow* window = view->GroupWindow.Get();
  ASSERT_TRUE(window->Object()->ActiveInHierarchy());
  // Gives the rows a known minimum to start from. They run in order on one group: maximum 0 lets
  // the minimum go to 4, which then refuses maximum 3, and the accepted maximum 5 refuses minimum
  // 6.
  window->OnMinCountChanaged("1");
  // Maximum 0 means "no maximum"; any other maximum is at least the minimum.
  const struct {
    bool max;
    const char* text;
    const char* refusal;  // empty: taken
  } counts[] = {
      {true, "7", "MAX ENEMIES IS 6"},
      {true, "6", ""},
      {true, "0", ""},
      {true, "abc", "COULD NOT PARSE abc"},
      {false, "0", "MIN ENEMIES IS 1"},
      {false, "4", ""},
      {true, "3", "MAX ENEMIES IS AT LEAST 4 (0: NO MAXIMUM)"},
      {true, "5", ""},
      {false, "6", "MIN ENEMIES IS AT MOST 5"},
  };
  for (const auto& c : counts) {
    // A full copy, so the comparison after a refusal also catches a value that was clamped or
    // partly written, in whichever field.
    const StageEnemies before = group->StageEnemies;
    if (c.max) window->OnMaxCountChanaged(c.text);
    else window->OnMinCountChanaged(c.text);
    if (*c.refusal) {
      EXPECT_EQ(PopUpText(), c.refusal) << c.text;
      ClosePopUp();
      EXPECT_EQ(group->StageEnemies, before) << c.text;
    } else {
      // Only accepted rows get here and their texts are numbers, so stoi cannot throw; "abc" takes
      // the other branch.
      EXPECT_EQ(c.max ? group->StageEnemies.EnemyMaxCount : group->StageEnemies.EnemyMinCount, std::stoi(c.text));
    }
  }
  // The last maximum accepted is already in the tool's set, with no other stage selected in
  // between.
  EXPECT_EQ(Stored(0)->StageData.front().Groups.front().EnemyMaxCount, 5);

  StoryEnemySlot* enemy = view->EnemyPanel->Slots().front();
  enemy->OnEdit();
  // Opening the enemy window closes the group window, so it has to be opened again before its
  // cinematic list is used further down.
  EXPECT_FALSE(window->Object()->ActiveInHierarchy());
  StoryEnemyWindow* enemyWindow = view->EnemyWindow.Get();
  // Both limits start at 0, that is, no minimum and no maximum, whatever the shipped enemy had.
  enemyWindow->OnEndEditMax("0");
  enemyWindow->OnEndEditMin("0");
  const struct {
    int field;  // 0 chance, 1 min, 2 max
    const char* text;
    // Empty means that no message is expected, not that the text was taken: "x" leaves the chance
    // at 100 silently.
    const char* refusal;
    // Checked after refused rows too, so it shows what was kept. The rows build on each other:
    // minimum 12 is refused while the maximum is 10 and leaves 3, then is taken once the maximum
    // is back to 0.
    int32_t stored;  // the field's value afterwards
  } levels[] = {
      {0, "-5", "Chance negative!", 100}, {0, "x", "", 100},  {0, "40", "", 40},
      {1, "-3", "Negative MIN level", 0}, {1, "3", "", 3},    {2, "-1", "Negative MAX level", 0},
      {2, "10", "", 10},                  {1, "12", "MIN level is above MAX level 10", 3},
      {2, "2", "MAX level is below MIN level 3 (0: no maximum)", 10},
      {2, "0", "", 0},                    {1, "12", "", 12},
  };
  for (const auto& c : levels) {
    if (c.field == 0) enemyWindow->OnEndEditChance(c.text);
    if (c.field == 1) enemyWindow->OnEndEditMin(c.text);
    if (c.field == 2) enemyWindow->OnEndEditMax(c.text);
    if (*c.refusal) {
      EXPECT_EQ(PopUpText(), c.refusal) << c.text;
      ClosePopUp();
    }
    const StageEnemy& e = enemy->StageEnemy;
    EXPECT_EQ(c.field == 0 ? e.Chance : c.field == 1 ? e.MinLevel : e.MaxLevel, c.stored) << c.text;
  }
  // An option that names no value is refused with a message; the record keeps its value.
  enemyWindow->_unitTypeDrp->AddOptions({"NoSuchUnit"});
  story_options::Choose(*enemyWindow->_unitTypeDrp, "NoSuchUnit");
  EXPECT_EQ(PopUpText(), "No unit type is named NoSuchUnit");
  ClosePopUp();
  // No negative "not found" result may end up in the record.
  EXPECT_GE(enemy->StageEnemy.UnitType, 0);
  group->OnEdit();
  window->_startCutScene->AddOptions({"NoSuchCinematic"});
  story_options::Choose(*window->_startCutScene, "NoSuchCinematic");
  EXPECT_EQ(PopUpText(), "No cinematic is named NoSuchCinematic");
  ClosePopUp();
  EXPECT_EQ(group->StageEnemies.OnAppearCutscene, 0);
  enemy->OnEdit();
  // The maximum level shown, the minimum's input unchanged.
  enemyWindow->OnEndEditMax("20");
  // 20 is accepted because the last row left the minimum at 12. Refreshing one input must not
  // rewrite the other.
  EXPECT_EQ(enemyWindow->_maxLvl->Text(), "20");
  EXPECT_EQ(enemyWindow->_minLvl->Text(), "12");
}

TEST_F(StoryEditorTest, StagesAreCreatedRenumberedMovedAndLabelled) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  view->SetArenaName(11);  // Chapter_Size: no stages
  StoryStagePanel* stages = view->StagePanel.Get();
  stages->OnAddSlot();
  stages->OnAddSlot();
  stages->OnAddSlot();
  ASSERT_EQ(stages->Slots().size(), 3u);
  StoryStageSlot* added = stages->Slots()[2];
  EXPECT_EQ(added->StageData.StageID, 2);
  // Lock type 0 is locked, shown as L, and 1 is unlocked, shown as U. The first stage is the
  // unlocked one, so the third is made locked.
  EXPECT_EQ(added->StageData.StageLockType, 0);
  // The 3 is id 2 plus 1, and the 1 at the end is the enemy count of its single group. A chance of
  // 100 and empty loot add nothing.
  EXPECT_EQ(added->LabelText(), "<size=32>3: L<color=white><size=32>\t 1</size></color></size>");
  // A new stage is usable as it is: one group with one VarrinAI, a minimum of 1 and no maximum.
  ASSERT_EQ(added->StageData.Groups.size(), 1u);
  ASSERT_EQ(added->StageData.Groups[0].Enemies.size(), 1u);
  EXPECT_EQ(added->StageData.Groups[0].Enemies[0].UnitType, static_cast<int32_t>(UnitNameType::VarrinAI));
  EXPECT_EQ(added->StageData.Groups[0].EnemyMinCount, 1);
  EXPECT_EQ(added->StageData.Groups[0].EnemyMaxCount, 0);

  // Labels: the chance, the boss marker with the counts up to the boss's group, the loot.
  StageData stage = StoryStageSlot::NewStage(0);
  stage.Chance = 75;
  StageEnemies boss;
  boss.Enemies = {StageEnemy{}, StageEnemy{}};
  // The label treats this type as a boss and adds the red B. The groups hold 1, 2 and 3 enemies,
  // and the counts stop at the boss's group, giving "1 2" without the 3.
  boss.Enemies[1].UnitType = 500;
  StageEnemies after;
  after.Enemies = {StageEnemy{}, StageEnemy{}, StageEnemy{}};
  // The braces copy the old first group before the assignment replaces the list, so reading
  // stage.Groups on both sides is well defined.
  stage.Groups = {stage.Groups[0], boss, after};
  stage.Loot.resize(2);
  EXPECT_EQ(StoryStageSlot::Label(stage),
            "<size=32>1: U <color=red>\tB</color> (75)<color=white><size=32>\t 1 2</size></color>"
            "<color=blue><size=24>\tlt: 2</size></color></size>");
  stage.Chance = 100;
  stage.Groups.resize(1);
  stage.Loot.clear();
  EXPECT_EQ(StoryStageSlot::Label(stage), "<size=32>1: U<color=white><size=32>\t 1</size></color></size>");

  // Moving the first up puts it last; the ids follow at once, the stored list at the next load.
  StoryStageSlot* first = stages->Slots()[0];
  first->OnSelect();
  stages->OnGoUp();
  EXPECT_EQ(stages->Slots().back(), first);
  EXPECT_EQ(StageIds(stages), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(first->StageData.StageID, 2);
  // The lock goes with the position, not with the stage: the former first stage is locked at the
  // end, and the one that took its place is unlocked.
  EXPECT_EQ(first->StageData.StageLockType, 0);
  EXPECT_EQ(stages->Slots()[0]->StageData.StageLockType, 1);

  // Deleting the middle one: 0.1 s later the others are 0 (U) and 1 (L).
  TapOn(stages->Slots()[1]->_deleteButton.Get());
  // The question quotes the slot's label, so only its beginning is compared.
  EXPECT_EQ(PopUpText().rfind("DELETE STAGE <size=32>2: L", 0), 0u);
  Answer("DELETE");
  _app.StepSeconds(0.2f);
  ASSERT_EQ(stages->Slots().size(), 2u);
  EXPECT_EQ(StageIds(stages), (std::vector<int32_t>{0, 1}));
  // Fourteen characters are the nine of the size tag plus "1: U<". The closing "<" shows that no
  // chance or boss marker follows the letter.
  EXPECT_EQ(stages->Slots()[0]->LabelText().substr(0, 14), "<size=32>1: U<");
  EXPECT_EQ(stages->Slots()[1]->LabelText().substr(0, 14), "<size=32>2: L<");
  // Leaving the arena and coming back reloads it, which is when the stored list takes on the new
  // order and length.
  view->SetArenaName(12);
  view->SetArenaName(11);
  ASSERT_TRUE(Stored(11));
  EXPECT_EQ(Stored(11)->StageData.size(), 2u);
  EXPECT_EQ(Stored(11)->StageData[1].StageID, 1);
}

TEST_F(StoryEditorTest, StageWindowEditsChanceAndCinematics) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  StoryStageSlot* slot = view->StagePanel->Slots().front();
  // The checks rest on the shipped first stage starting with cinematic 110 and having no end one,
  // so a change in that data stops the test here.
  ASSERT_EQ(slot->StageData.OnStartCutscene, 110);
  ASSERT_TRUE(slot->_startCutscene->ActiveSelf());
  slot->OnSelect();
  TapOn(slot->_editBtn.Get());
  StoryStageWindow* window = view->StageWindow.Get();
  ASSERT_TRUE(window->Object()->ActiveInHierarchy());
  EXPECT_EQ(ItemDropDown::OptionText(*window->_startCutScene), "C1_Mage_Arrives");
  EXPECT_EQ(ItemDropDown::OptionText(*window->_endCutScene), "Null");
  EXPECT_EQ(window->_roamingChance->Text(), "100");
  // The list holds "Null", every named cinematic and the set's unnamed ones.
  size_t unnamed = 0;
  for (const auto& [key, record] : Data()->BattleCinematicData->Data)
    unnamed += ItemDropDown::CinematicLabel(std::stoi(key))[0] == '#';
  // 154 is "Null" and 153 named cinematics; adding a named one changes this number, while unnamed
  // ones are counted from the data.
  EXPECT_EQ(window->_startCutScene->Options().size(), 154 + unnamed);

  // The rows run in order on one stage: "abc" does not parse and leaves the 75 of the row before,
  // while an empty field stores 0.
  const struct {
    const char* text;
    int32_t chance;
  } chances[] = {{"75", 75}, {"abc", 75}, {"", 0}, {"-4", -4}};
  for (const auto& c : chances) {
    TypeInto(window->_roamingChance.Get(), c.text);
    EXPECT_EQ(slot->StageData.Chance, c.chance) << c.text;
  }
  // Null stores 0; the icon goes at the next renumbering.
  story_options::Choose(*window->_startCutScene, "Null");
  EXPECT_EQ(slot->StageData.OnStartCutscene, 0);
  EXPECT_EQ(Stored(0)->StageData.front().OnStartCutscene, 0);
  view->RefreshIndexes();
  EXPECT_FALSE(slot->_startCutscene->ActiveSelf());
  // An unnamed cinematic is chosen by its "#" label, and the number after the sign is what gets
  // stored.
  story_options::Choose(*window->_endCutScene, "#111");
  EXPECT_EQ(slot->StageData.OnFinishCutscene, 111);

  // Its close button, or the back key, closes it; the edits stay.
  _app.Key(KeyCode::Escape);
  _app.Step();
  EXPECT_FALSE(window->Object()->ActiveInHierarchy());
  EXPECT_TRUE(view->Object()->ActiveInHierarchy());
  EXPECT_EQ(slot->StageData.OnFinishCutscene, 111);
}

TEST_F(StoryEditorTest, StageLootIsEditedInItsPanelAndWrittenBackWhenTheStageChanges) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  auto* loot = view->Object()->GetComponentInChildren<LootCreatorPanel>(false);
  ASSERT_TRUE(loot && loot->IngredientBrowser);
  // A stage whose rows and a new one fit the list, and the stage after it.
  size_t first = 0;
  while (first + 1 < Stored(0)->StageData.size() && Stored(0)->StageData[first].Loot.size() > 4) ++first;
  // The search stops at the first stage with at most four loot rows, or at the last stage. The
  // test needs a neighbour to switch to, so it ends here if the last one was reached.
  ASSERT_LT(first + 1, Stored(0)->StageData.size());
  const size_t second = first + 1;
  // Copies, because the stored lists are written again when the selection changes.
  const std::vector<LootDropData> firstLoot = Stored(0)->StageData[first].Loot;
  const std::vector<LootDropData> secondLoot = Stored(0)->StageData[second].Loot;
  TapOn(view->StagePanel->Slots()[first]->_selectButton.Get());
  _app.Step();
  EXPECT_EQ(loot->GetLootData(), firstLoot);

  // A new row: an item picked from the browser and a percent typed.
  TapOn(loot->_AddSlotBtn.Get());
  _app.Step();
  LootSlot* row = loot->Rows().back();
  TapOn(row->_pickItemBtn.Get());
  _app.Step(2);
  ASSERT_TRUE(loot->IngredientBrowser->Object()->ActiveInHierarchy());
  ASSERT_FALSE(loot->IngredientBrowser->Slots.empty());
  auto* listed = dynamic_cast<LootBrowserSlot*>(loot->IngredientBrowser->Slots.front().Get());
  ASSERT_TRUE(listed);
  // The id is copied before the tap, since picking an item closes the browser.
  const std::string item = listed->CatalogItem.ItemId;
  TapOn(listed);
  _app.Step();
  EXPECT_FALSE(loot->IngredientBrowser->Object()->ActiveInHierarchy());
  TypeInto(row->_percentInputField.Get(), "7");
  // Builds the expected list by the panel's rule: an item already in the loot does not get a
  // second entry, its percents are added up. An item at 20 would become 27; a new one is appended
  // with 7.
  std::vector<LootDropData> edited = firstLoot;
  auto same = std::find_if(edited.begin(), edited.end(), [&](const LootDropData& l) { return l.ItemID == item; });
  if (same != edited.end())
    same->Percent += 7;
  else
    edited.push_back({item, 7});

  // Another stage stores the first and shows its own.
  TapOn(view->StagePanel->Slots()[second]->_selectButton.Get());
  _app.Step();
  EXPECT_EQ(Stored(0)->StageData[first].Loot, edited);
  EXPECT_EQ(loot->GetLootData(), secondLoot);
  EXPECT_EQ(loot->Rows().size(), secondLoot.size());
  const ArenaData* game = GameArena(0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->StageData[first].Loot, edited);

  // Back on the first stage its rows are read back; another arena's visit leaves both as saved.
  const ArenaData before1 = *Stored(1);
  view->SetArenaName(1);
  view->StagePanel->Slots()[0]->OnSelect();
  view->SetArenaName(0);
  EXPECT_EQ(*Stored(1), before1);
  TapOn(view->StagePanel->Slots()[first]->_selectButton.Get());
  _app.Step();
  EXPECT_EQ(loot->GetLootData(), edited);
  EXPECT_EQ(Stored(0)->StageData[second].Loot, secondLoot);
}

TEST_F(StoryEditorTest, AnEditedStageReachesTheGameAndManyStagesKeepTheirLabels) {
  StoryCreatorView* view = Open();
  ASSERT_TRUE(view);
  view->StagePanel->Slots().front()->OnSelect();
  StoryEnemySlot* enemy = view->EnemyPanel->Slots().front();
  enemy->OnEdit();
  story_options::Choose(*view->EnemyWindow->_unitTypeDrp, "VarrinAI");
  view->GroupPanel->Slots().front()->OnEdit();
  view->GroupWindow->OnMaxCountChanaged("6");
  view->StagePanel->Slots()[1]->OnSelect();  // saves
  // Reads through the game's own loading, so the edits must have reached the saved set and not
  // just the tool's memory.
  const ArenaData* game = GameArena(0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->StageData[0].Groups[0].Enemies[0].UnitType, static_cast<int32_t>(UnitNameType::VarrinAI));
  EXPECT_EQ(game->StageData[0].Groups[0].EnemyMaxCount, 6);

  // Forty stages in a fresh arena: numbered to 40, all saved.
  view->SetArenaName(12);
  for (int i = 0; i < 40; ++i) view->StagePanel->OnAddSlot();
  // Leaving the arena stores it; coming back later rebuilds the slots from the record, so the
  // label check covers loaded stages and not just freshly added ones.
  view->SetArenaName(0);
  ASSERT_TRUE(Stored(12));
  EXPECT_EQ(Stored(12)->StageData.size(), 40u);
  EXPECT_EQ(Stored(12)->StageData[39].StageID, 39);
  view->SetArenaName(12);
  // Fifteen characters here, one more than for a one-digit stage number.
  EXPECT_EQ(view->StagePanel->Slots()[39]->LabelText().substr(0, 15), "<size=32>40: L<");
  ASSERT_TRUE(GameArena(12));
}

// Needs no tool or scene, so it does without the fixture.
TEST(StoryDataCreatorTest, BuildsStoriesAndRecords) {
  StoryDataCreator creator;
  creator.CreateStory();
  EXPECT_TRUE(creator.StoryData.Arenas.empty());
  // An empty story still serializes to an object with an empty "Arenas" map, not to an empty text.
  EXPECT_EQ(creator.StoryDataSerialized, "{\"Arenas\":{}}");
  StoryDataCreator::EnemyGroup group;
  group.StageEnemies.Enemies.push_back(StoryDataCreator::EnemyUnit(100, 50, 2, 4).StageEnemy);
  // The chance is not among the arguments and comes out as 100. The first argument becomes the id
  // and the last the finishing cinematic; the enemy's last argument, 4, is its maximum level.
  const StoryDataCreator::Stage stage(3, 0, {group}, 110, 111);
  EXPECT_EQ(stage.StageData.StageID, 3);
  EXPECT_EQ(stage.StageData.Chance, 100);
  EXPECT_EQ(stage.StageData.OnFinishCutscene, 111);
  ASSERT_EQ(stage.StageData.Groups.size(), 1u);
  EXPECT_EQ(stage.StageData.Groups[0].Enemies[0].MaxLevel, 4);
}

}  // namespace
