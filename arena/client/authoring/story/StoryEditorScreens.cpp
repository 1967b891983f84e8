/*
 * Builds the story editor's screen in code and registers its slot templates and tour stops. Small
 * helpers make captions, buttons, fields, lists and windows; BuildEditor places them and hands the
 * parts to the view, its panels and its windows through their Ref fields. The lists get their rows
 * from templates by path, so RegisterAuthoringStoryScreens has to run before the first slot is
 * made, and the mediator binding has to be in place before the view registers. Each tour stop
 * builds the whole tool and then drives it one step per tick to a given state.
 */
#include "arena/client/authoring/story/StoryScreens.h"

#include <functional>
#include <vector>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/AuthoringLayout.h"
#include "arena/client/authoring/catalog/CatalogEditorScreens.h"
#include "arena/client/authoring/catalog/IngredientPanel.h"
#include "arena/client/authoring/catalog/LootCreatorPanel.h"
#include "arena/client/authoring/story/StoryCreatorView.h"
#include "arena/client/authoring/story/StoryEnemiesPanel.h"
#include "arena/client/authoring/story/StoryEnemyGroupsPanel.h"
#include "arena/client/authoring/story/StoryEnemyWindow.h"
#include "arena/client/authoring/story/StoryStagePanel.h"
#include "arena/client/authoring/story/StoryTexts.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "platform/binding/MediationBinder.h"
#include "platform/scene/Templates.h"

using namespace platform;

namespace {

using authoring::Box;
using authoring::List;
using authoring::Place;

constexpr const char* kStageSlot = "Prefabs/AssetMaker/Story/StageSlot";
constexpr const char* kGroupSlot = "Prefabs/AssetMaker/Story/GroupSlot";
constexpr const char* kEnemySlot = "Prefabs/AssetMaker/Story/EnemySlot";

const Color kPanel{0.08f, 0.09f, 0.12f, 0.97f};
const Color kRow{0.16f, 0.17f, 0.21f, 1};
const Color kWindow{0.11f, 0.13f, 0.18f, 1};
const Color kSelected{1, 0.82f, 0.2f, 0.35f};

// The label starts with the text for key and also carries the key in a StoryTextLabel. Long texts
// shrink from the given font size down to 12 instead of leaving their box.
Label* Caption(SceneObject* parent, const std::string& key, Vector2 at, Vector2 size, float font = 24) {
  Label* label = DefaultControls::CreateLabel(parent, "Caption_" + key, StoryText(key), font, size);
  Place(label->Object(), at);
  label->SetAlignment(TextAnchor::MiddleLeft);
  label->SetAutoSize(true, 12, font);
  label->Object()->AddComponent<StoryTextLabel>()->key = key;
  return label;
}

Button* TextButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 at, Vector2 size) {
  Button* b = DefaultControls::CreateButton(parent, name, StoryText(key), size);
  Place(b->Object(), at);
  // The caption sits on a child of the button, so the label has to be searched for; a button
  // without one stays usable.
  if (auto* label = b->Object()->GetComponentInChildren<Label>()) {
    label->SetAutoSize(true, 12, 24);
    label->Object()->AddComponent<StoryTextLabel>()->key = key;
  }
  return b;
}

// For fixed signs such as "X" or "S>": the text is shown as given, with no text key, so it is the
// same in every language.
Button* MarkButton(SceneObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size) {
  Button* b = DefaultControls::CreateButton(parent, name, text, size);
  Place(b->Object(), at);
  if (auto* label = b->Object()->GetComponentInChildren<Label>()) label->SetAutoSize(true, 10, 22);
  return b;
}

InputField* Field(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  InputField* f = DefaultControls::CreateInputField(parent, name, "0", size);
  Place(f->Object(), at);
  if (Label* text = f->TextComponent()) text->SetFontSize(24);
  // Nine digits give at most 999999999, which fits a 32-bit integer; ten digits could exceed its
  // limit of 2147483647.
  f->SetCharacterLimit(9);
  return f;
}

// A titled list: its caption, add, up and down buttons above a scrolling column of slots.
struct ListParts {
  SceneObject* root = nullptr;
  SceneObject* content = nullptr;
  Button *add = nullptr, *up = nullptr, *down = nullptr;
};

// Coordinates count from the panel's centre. The cell has to be wider than half the rows' width so
// that the grid stays a single column: for the stages, 600-wide cells in a 620-wide view leave no
// room for a second one.
ListParts ListPanel(SceneObject* parent, const std::string& name, const std::string& captionKey, Vector2 at,
                    Vector2 size, Vector2 cell) {
  ListParts parts;
  parts.root = Box(parent, name, at, size);
  parts.root->AddComponent<Image>()->SetColor(kPanel);
  // Centre line of the header row. At a height of 700 it lies at 320, and the rows below, 620 high
  // and centred on -30, end at 280, under the buttons.
  const float top = size.y / 2 - 30;
  // The three buttons at the right, the caption in what is left.
  const float captionWidth = size.x - 340;
  // With a width of 640 the caption is 300 wide and spans -310 to -10, while the Add button begins
  // at -8. With 460 it is 120 wide and still ends 2 short of Add. A panel has to be clearly wider
  // than 340, or nothing is left for the caption.
  Caption(parts.root, captionKey, {-size.x / 2 + 10 + captionWidth / 2, top}, {captionWidth, 44}, 26);
  parts.add = TextButton(parts.root, "Add", "STORY_ADD", {size.x / 2 - 276, top}, {104, 46});
  parts.up = TextButton(parts.root, "Up", "STORY_UP", {size.x / 2 - 166, top}, {104, 46});
  parts.down = TextButton(parts.root, "Down", "STORY_DOWN", {size.x / 2 - 58, top}, {104, 46});
  ScrollRect* scroll = DefaultControls::CreateScrollView(parts.root, "Rows", {size.x - 20, size.y - 80});
  Place(scroll->Object(), {0, -30});
  parts.content = scroll->Content()->Object();
  auto* grid = parts.content->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing({6, 6});
  return parts;
}

// Closes its window, edits kept; the back key presses it while the window is shown, and the
// editor's own close button after.
void CloseButton(SceneObject* window, Vector2 at, Button* editorClose) {
  Button* b = TextButton(window, "Close", "STORY_CLOSE", at, {160, 52});
  // Marks the button for the back key, as is also done for the editor's own close button.
  b->Object()->AddComponent<AssetMakerBackButton>();
  Ref<SceneObject> self(window);
  // The handler holds Refs and tests them at the click, since window or editor button may be gone
  // by then.
  b->onClick.Add(b, [self, next = Ref<Button>(editorClose)] {
    if (self) self->SetActive(false);
    // Runs after the window is hidden. The back key returns to the editor's close button only if
    // that button is visible, so closing a window of a hidden editor registers nothing.
    if (AssetMakerMediator* shell = AssetMakerMediator::Instance(); shell && next && next->Object()->ActiveInHierarchy())
      shell->RegisterBackButton(next.Get());
  });
}

SceneObject* Window(SceneObject* parent, const std::string& name, const std::string& titleKey, Button* editorClose) {
  // The window spans -430 to 270 in height. It thus covers the summary (20 to 270) and the loot
  // table (-424 to 10) in the same column, and stays within the 864 of usable height, which is 432
  // each way from the centre.
  SceneObject* w = Box(parent, name, {550, -80}, {720, 700});
  w->AddComponent<Image>()->SetColor(kWindow);
  Caption(w, titleKey, {-200, 310}, {300, 56}, 32);
  CloseButton(w, {270, 310}, editorClose);
  return w;
}

// A caption on the left, the control on the right, one row of a window.
Vector2 RowAt(int row) { return {150, 210.0f - 95 * row}; }
// Takes its height from RowAt, so caption and control of a row stay level. Rows are 95 apart: row
// 0 lies at 210 and row 4 at -170, well inside a window that reaches down to -350.
void RowCaption(SceneObject* w, const std::string& key, int row) {
  Caption(w, key, {-205, RowAt(row).y}, {270, 48}, 24);
}

// ---- Slot templates ----

SceneObject* SelectionMark(SceneObject& root, Vector2 size) {
  Image* mark = DefaultControls::CreateImage(&root, "Selected", size, kSelected);
  // The mark covers the whole slot; as a raycast target it would take the clicks meant for the
  // slot's button.
  mark->SetRaycastTarget(false);
  return mark->Object();
}

// Fills the template a stage slot is made from and stores its parts in the slot's fields. The
// whole row is a button that selects the stage, with smaller buttons placed on top of it.
void BuildStageSlot(SceneObject& root) {
  // The same size as the cell the stage list is given in BuildEditor; the positions below assume
  // it, so the two have to change together.
  RectTransform::Get(&root)->SetSizeDelta({600, 70});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<StoryStageSlot>();
  slot->_selectButton = Ref<Button>(root.AddComponent<Button>());
  slot->_selectedMark = Ref<SceneObject>(SelectionMark(root, {600, 70}));
  // The label's own size tags set its size; the box holds a line of them.
  Label* text = DefaultControls::CreateLabel(&root, "Text", "", 28, {390, 70});
  Place(text->Object(), {-100, 0});
  text->SetAlignment(TextAnchor::MiddleLeft);
  // The slot's text brings its own size tags, which need rich text to take effect.
  text->SetRichText(true);
  text->SetWordWrap(false);
  text->SetAutoSize(true, 12, 28);
  // Lets a click on the text reach the select button on the root.
  text->SetRaycastTarget(false);
  slot->_text = Ref<Label>(text);
  // These two are kept as objects and not as buttons, and get no click handler here. From here
  // rightwards the row is tightly packed: the text box ends at 95, this mark begins at 103, and
  // the delete button ends at 298 of 300.
  slot->_startCutscene = Ref<SceneObject>(MarkButton(&root, "StartCutscene", "S>", {126, 0}, {46, 46})->Object());
  slot->_endCutscene = Ref<SceneObject>(MarkButton(&root, "EndCutscene", "E>", {176, 0}, {46, 46})->Object());
  slot->_editBtn = Ref<Button>(TextButton(&root, "Edit", "STORY_EDIT", {236, 0}, {70, 46}));
  slot->_deleteButton = Ref<Button>(MarkButton(&root, "Delete", "X", {285, 0}, {26, 46}));
}

// Built like the stage slot but for the narrower group list; its 420 by 54 has to match that
// list's cell.
void BuildGroupSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({420, 54});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<StoryEnemyGroupSlot>();
  slot->_selectButton = Ref<Button>(root.AddComponent<Button>());
  slot->_selectedMark = Ref<SceneObject>(SelectionMark(root, {420, 54}));
  Label* title = DefaultControls::CreateLabel(&root, "Title", "", 28, {240, 50});
  Place(title->Object(), {-80, 0});
  title->SetAlignment(TextAnchor::MiddleLeft);
  // As in the stage slot, the title lets clicks through to the root's button.
  title->SetRaycastTarget(false);
  slot->_titleText = Ref<Label>(title);
  slot->_editBtn = Ref<Button>(TextButton(&root, "Edit", "STORY_EDIT", {120, 0}, {100, 44}));
  slot->_deleteButton = Ref<Button>(MarkButton(&root, "Delete", "X", {188, 0}, {40, 44}));
}

// Has the group slot's measures, so the groups and enemies lists look alike.
void BuildEnemySlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({420, 54});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<StoryEnemySlot>();
  slot->_selectButton = Ref<Button>(root.AddComponent<Button>());
  slot->_selectedMark = Ref<SceneObject>(SelectionMark(root, {420, 54}));
  Label* name = DefaultControls::CreateLabel(&root, "UnitName", "", 24, {250, 50});
  Place(name->Object(), {-75, 0});
  name->SetAlignment(TextAnchor::MiddleLeft);
  // Unit names differ in length, so the text may shrink to 12 to stay within its 250-wide box,
  // which ends at 50, short of the edit button at 70.
  name->SetAutoSize(true, 12, 24);
  name->SetRaycastTarget(false);
  slot->_unitName = Ref<Label>(name);
  slot->_editBtn = Ref<Button>(TextButton(&root, "Edit", "STORY_EDIT", {120, 0}, {100, 44}));
  slot->_deleteButton = Ref<Button>(MarkButton(&root, "Delete", "X", {188, 0}, {40, 44}));
}

// ---- The screen ----

SceneObject* BuildEditor(SceneObject* shell, AssetMakerData* data) {
  SceneObject* panel = Box(shell, "StoryEditor", {0, 0}, {1920, 1080});
  panel->AddComponent<Image>()->SetColor({0.05f, 0.06f, 0.08f, 1});
  SceneObject* viewObject = Box(panel, "StoryCreatorView", {0, 0}, {1920, 1080});
  auto* view = viewObject->AddComponent<StoryCreatorView>();
  // The mediator's OnRegister passes this field to Init, which accepts data once, so it must be
  // set before the view is registered.
  view->AssetMakerData = Ref<AssetMakerData>(data);

  // Everything stays within 864 of height, what a wide phone screen shows of the layout.
  Caption(viewObject, "STORY_EDITOR", {-700, 395}, {460, 60}, 36);
  Label* hint = Caption(viewObject, "STORY_ARROWS_HINT", {-100, 395}, {700, 44}, 22);
  hint->SetColor({0.7f, 0.74f, 0.8f, 1});
  Caption(viewObject, "STORY_ARENA", {-880, 325}, {110, 44}, 24);
  view->_arenaDropdown = Ref<Dropdown>(List(viewObject, "Arena", {-660, 325}, {320, 54}));
  Caption(viewObject, "STORY_MAP", {-430, 325}, {100, 44}, 24);
  view->_mapDropdown = Ref<Dropdown>(List(viewObject, "Map", {-220, 325}, {300, 54}));
  Caption(viewObject, "STORY_LOCK", {0, 325}, {110, 44}, 24);
  view->_lockType = Ref<Dropdown>(List(viewObject, "LockType", {200, 325}, {260, 54}));

  // The screen has three columns: stages from -940 to -300, groups above enemies from -285 to 175,
  // and summary, loot and edit windows from 190 to 910. They share the top edge 270 and end at
  // about -430.
  ListParts stages = ListPanel(viewObject, "Stages", "STORY_STAGES", {-620, -80}, {640, 700}, {600, 70});
  auto* stagePanel = stages.root->AddComponent<StoryStagePanel>();
  stagePanel->Content = Ref<SceneObject>(stages.content);
  stagePanel->SlotPrefab = kStageSlot;
  // ListPanel only creates the buttons; what they do is up to the panel component that receives
  // them here.
  stagePanel->_addSlotBtn = Ref<Button>(stages.add);
  stagePanel->_goUpBtn = Ref<Button>(stages.up);
  stagePanel->_goDownBtn = Ref<Button>(stages.down);
  view->StagePanel = Ref<StoryStagePanel>(stagePanel);

  ListParts groups = ListPanel(viewObject, "Groups", "STORY_GROUPS", {-55, 97}, {460, 346}, {420, 54});
  auto* groupPanel = groups.root->AddComponent<StoryEnemyGroupsPanel>();
  groupPanel->Content = Ref<SceneObject>(groups.content);
  groupPanel->SlotPrefab = kGroupSlot;
  groupPanel->_addSlotBtn = Ref<Button>(groups.add);
  groupPanel->_goUpBtn = Ref<Button>(groups.up);
  groupPanel->_goDownBtn = Ref<Button>(groups.down);
  view->GroupPanel = Ref<StoryEnemyGroupsPanel>(groupPanel);

  // The same size as the groups list: groups end at -76 and enemies begin at -84, which leaves a
  // gap of 8.
  ListParts enemies = ListPanel(viewObject, "Enemies", "STORY_ENEMIES", {-55, -257}, {460, 346}, {420, 54});
  auto* enemyPanel = enemies.root->AddComponent<StoryEnemiesPanel>();
  enemyPanel->Content = Ref<SceneObject>(enemies.content);
  enemyPanel->SlotPrefab = kEnemySlot;
  enemyPanel->_addSlotBtn = Ref<Button>(enemies.add);
  enemyPanel->_goUpBtn = Ref<Button>(enemies.up);
  enemyPanel->_goDownBtn = Ref<Button>(enemies.down);
  view->EnemyPanel = Ref<StoryEnemiesPanel>(enemyPanel);

  // The summary above the current stage's loot.
  SceneObject* summaryBox = Box(viewObject, "Summary", {550, 145}, {720, 250});
  summaryBox->AddComponent<Image>()->SetColor(kPanel);
  Label* summary = DefaultControls::CreateLabel(summaryBox, "Text", "", 26, {690, 236});
  summary->SetAlignment(TextAnchor::UpperLeft);
  // SummaryText marks up its text with size, colour and bold tags, which would otherwise show as
  // plain characters.
  summary->SetRichText(true);
  summary->SetWordWrap(true);
  // A stage with many groups makes a long summary; the font shrinks from 26 to 10 before the text
  // outgrows the box.
  summary->SetAutoSize(true, 10, 26);
  view->_summaryText = Ref<Label>(summary);
  LootCreatorPanel* loot = BuildLootTable(viewObject, viewObject, data, {550, -207}, {720, 434}, {480, -10});
  // The search includes inactive objects, so a browser that is still closed is found too. Browser
  // and loot panel need each other, so each is given the other once both exist.
  if (IngredientBrowser* browser = viewObject->GetComponentInChildren<IngredientBrowser>(true)) {
    browser->Init(loot);
    loot->Init(data, browser);
  }
  // All three functions are given, because StoryLootEditor counts as present only when none is
  // missing; the view would otherwise leave the stage's loot untouched. Each holds a Ref and
  // checks it, so it can outlive the panel.
  view->LootPanel = {[p = Ref<LootCreatorPanel>(loot)] {
                       if (p) p->ClearAll();
                     },
                     [p = Ref<LootCreatorPanel>(loot)](const std::vector<LootDropData>& list) {
                       if (p) p->CreateLoot(&list);
                     },
                     [p = Ref<LootCreatorPanel>(loot)] { return p ? p->GetLootData() : std::vector<LootDropData>(); }};

  // The editor itself closes back to the tool; its windows' close buttons come first while shown.
  Button* close = TextButton(viewObject, "CloseEditor", "STORY_CLOSE", {820, 395}, {180, 56});
  close->Object()->AddComponent<AssetMakerBackButton>();
  Ref<SceneObject> self(panel);
  // Hides the editor without destroying it, so it can be shown again. Nothing is saved here; the
  // view does that in OnHidden.
  close->onClick.Add(close, [self] {
    if (self) self->SetActive(false);
  });

  // The edit windows lie over the summary.
  SceneObject* stageWindowObject = Window(viewObject, "StageWindow", "STORY_STAGE_WINDOW", close);
  // The window component gets its controls here and the view gets the component; Init and the
  // opening of a stage come later from the view.
  auto* stageWindow = stageWindowObject->AddComponent<StoryStageWindow>();
  RowCaption(stageWindowObject, "STORY_START_CINEMATIC", 0);
  stageWindow->_startCutScene = Ref<Dropdown>(List(stageWindowObject, "StartCinematic", RowAt(0), {360, 54}));
  RowCaption(stageWindowObject, "STORY_FINISH_CINEMATIC", 1);
  stageWindow->_endCutScene = Ref<Dropdown>(List(stageWindowObject, "FinishCinematic", RowAt(1), {360, 54}));
  RowCaption(stageWindowObject, "STORY_CHANCE", 2);
  stageWindow->_roamingChance = Ref<InputField>(Field(stageWindowObject, "Chance", RowAt(2), {200, 54}));
  view->StageWindow = Ref<StoryStageWindow>(stageWindow);

  // The same close button is passed to each window, so the back key finds the editor again
  // whichever one was open.
  SceneObject* groupWindowObject = Window(viewObject, "GroupWindow", "STORY_GROUP_WINDOW", close);
  auto* groupWindow = groupWindowObject->AddComponent<StoryGroupsWindow>();
  RowCaption(groupWindowObject, "STORY_APPEAR_CINEMATIC", 0);
  groupWindow->_startCutScene = Ref<Dropdown>(List(groupWindowObject, "AppearCinematic", RowAt(0), {360, 54}));
  RowCaption(groupWindowObject, "STORY_DEATH_CINEMATIC", 1);
  groupWindow->_endCutScene = Ref<Dropdown>(List(groupWindowObject, "DeathCinematic", RowAt(1), {360, 54}));
  RowCaption(groupWindowObject, "STORY_MIN_ENEMIES", 2);
  groupWindow->_minEnemies = Ref<InputField>(Field(groupWindowObject, "MinEnemies", RowAt(2), {200, 54}));
  RowCaption(groupWindowObject, "STORY_MAX_ENEMIES", 3);
  groupWindow->_maxEnemies = Ref<InputField>(Field(groupWindowObject, "MaxEnemies", RowAt(3), {200, 54}));
  view->GroupWindow = Ref<StoryGroupsWindow>(groupWindow);

  // The window with the most rows: its fifth, row 4, is the lowest that RowAt has to place.
  SceneObject* enemyWindowObject = Window(viewObject, "EnemyWindow", "STORY_ENEMY_WINDOW", close);
  auto* enemyWindow = enemyWindowObject->AddComponent<StoryEnemyWindow>();
  RowCaption(enemyWindowObject, "STORY_UNIT_TYPE", 0);
  enemyWindow->_unitTypeDrp = Ref<Dropdown>(List(enemyWindowObject, "UnitType", RowAt(0), {360, 54}));
  RowCaption(enemyWindowObject, "STORY_CLASS", 1);
  enemyWindow->_classDrp = Ref<Dropdown>(List(enemyWindowObject, "Class", RowAt(1), {360, 54}));
  RowCaption(enemyWindowObject, "STORY_CHANCE", 2);
  enemyWindow->_chance = Ref<InputField>(Field(enemyWindowObject, "Chance", RowAt(2), {200, 54}));
  RowCaption(enemyWindowObject, "STORY_MIN_LEVEL", 3);
  enemyWindow->_minLvl = Ref<InputField>(Field(enemyWindowObject, "MinLevel", RowAt(3), {200, 54}));
  RowCaption(enemyWindowObject, "STORY_MAX_LEVEL", 4);
  enemyWindow->_maxLvl = Ref<InputField>(Field(enemyWindowObject, "MaxLevel", RowAt(4), {200, 54}));
  view->EnemyWindow = Ref<StoryEnemyWindow>(enemyWindow);
  // The loot's item browser opens over everything.
  if (SceneObject* browser = viewObject->FindChild("LootBrowser")) browser->SetAsLastSibling();

  return panel;
}

// ---- Tour: the editor as a developer sees it, a stage chosen, and each window open ----

class StoryTourSteps : public Component {
 public:
  // Steps still to run, first one at the front; each receives the tool's root object.
  std::vector<std::function<void(SceneObject*)>> steps;
  Ref<SceneObject> tool;

 protected:
  void Tick() override {
    // Waits until the shell's mediator exists, since the first step goes through it. No step is
    // lost while waiting.
    if (steps.empty() || !tool || !AssetMakerMediator::Instance()) return;
    // The step is taken out of the list before it runs, so it runs once and finds the list already
    // shortened. Running one per tick gives the screen time to react: for a window stop, the
    // editor opens on the first tick, the stage is selected on the second and the window opens on
    // the third.
    auto step = std::move(steps.front());
    steps.erase(steps.begin());
    step(tool.Get());
  }
};

// Presses the first visible button of that name and does nothing if there is none. Names repeat,
// for example "Close" in every edit window and "Edit" in every slot, so hidden buttons have to be
// passed over.
void Press(SceneObject* tool, const std::string& name) {
  for (Button* b : tool->GetComponentsInChildren<Button>(true))
    if (b->Object()->Name() == name && b->Object()->ActiveInHierarchy()) {
      b->onClick.Invoke();
      return;
    }
}

void RegisterTourStop(const std::string& stop, std::vector<std::function<void(SceneObject*)>> after) {
  const std::string path = "Prefabs/AssetMaker/Tour/" + stop;
  // The steps are captured by value: the template is built later, after this call has returned,
  // and each build needs its own full list.
  Templates::Register(path, [after](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    // The context goes in before the tool, whose StoryCreatorView registers with its context when
    // it initialises.
    root.AddComponent<AuthoringContextView>();
    root.AddComponent<AuthoringPackage>();
    SceneObject* tool = Templates::Instantiate(kAssetMakerTemplate, &root);
    // An existing pop-up handler is used as it is; a second one would compete for the same
    // Instance.
    if (!PopUpSubHandler::Instance()) SceneObject::Create("PopUps", &root)->AddComponent<PopUpSubHandler>();
    auto* steps = root.AddComponent<StoryTourSteps>();
    steps->tool = Ref<SceneObject>(tool);
    steps->steps.push_back([](SceneObject* t) {
      if (AssetMakerMediator* shell = AssetMakerMediator::Instance()) shell->OnEnterLobby();
      Press(t, "StoryCatalog");
    });
    // The first stage of arena 0, once the editor has loaded it.
    steps->steps.push_back([](SceneObject* t) {
      if (auto* view = t->GetComponentInChildren<StoryCreatorView>(true))
        if (view->StagePanel && !view->StagePanel->Slots().empty()) view->StagePanel->Slots().front()->OnSelect();
    });
    // The stop's own steps come last and can therefore count on an open editor and, if arena 0 has
    // stages, a selected one.
    for (const auto& step : after) steps->steps.push_back(step);
  });
  // For the stop "story-stage" the screen is "authoring-story-stage" and its template
  // "Prefabs/AssetMaker/Tour/story-stage".
  ArenaScreens::Add({"authoring", "authoring-" + stop, path});
}

// Includes inactive objects; returns null while the tool has no story view, which the callers
// check.
StoryCreatorView* ViewIn(SceneObject* tool) { return tool->GetComponentInChildren<StoryCreatorView>(true); }

}  // namespace

// Pairs the view with its mediator. The view's lists and panels are set up from the mediator's
// OnRegister, so without this pairing Init would not be called.
void BindAuthoringStoryEditor(MediationBinder& mediations) { mediations.Bind<StoryCreatorView, StoryCreatorMediator>(); }

SceneObject* BuildStoryEditor(SceneObject* shell, AssetMakerData* data) {
  SceneObject* editor = BuildEditor(shell, data);
  // Handed over hidden: the editor stays out of sight until it is activated, for example from the
  // tool's menu.
  editor->SetActive(false);
  return editor;
}

void RegisterAuthoringStoryScreens() {
  // These paths are the ones BuildEditor writes into each panel's SlotPrefab, so both sides use
  // the same constants.
  Templates::Register(kStageSlot, BuildStageSlot);
  Templates::Register(kGroupSlot, BuildGroupSlot);
  Templates::Register(kEnemySlot, BuildEnemySlot);
  // Needs no step of its own: the common steps already open the editor and select the first stage.
  RegisterTourStop("story-stage", {});
  RegisterTourStop("story-stage-window", {[](SceneObject* t) {
                     if (StoryCreatorView* view = ViewIn(t))
                       if (StoryStageSlot* slot = view->CurrentStageSlot()) slot->OnEdit();
                   }});
  RegisterTourStop("story-group-window", {[](SceneObject* t) {
                     // No step selects a group, because OnSelectStage already selects the stage's
                     // first one. A stage without groups leaves the window closed.
                     if (StoryCreatorView* view = ViewIn(t))
                       if (StoryEnemyGroupSlot* slot = view->CurrentGroupSlot()) slot->OnEdit();
                   }});
  // Enemies are not selected along with their group, so this step selects the first one itself
  // before opening its window.
  RegisterTourStop("story-enemy-window", {[](SceneObject* t) {
                     StoryCreatorView* view = ViewIn(t);
                     if (!view || !view->EnemyPanel || view->EnemyPanel->Slots().empty()) return;
                     StoryEnemySlot* slot = view->EnemyPanel->Slots().front();
                     slot->OnSelect();
                     slot->OnEdit();
                   }});
}
