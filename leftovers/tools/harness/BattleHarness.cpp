/*
 * Builds a developer screen for trying battle actions and effects on a test player with a dummy
 * server in the same scene. A press on an action button goes through UnitController to
 * DummyBattleServer, which logs it; queued sub-events travel the other way, from the server
 * through the controller to the player. Effect buttons are wired to add or delete one effect. Both
 * button grids are filled from their enums and split into pages by ButtonPager, which relies on a
 * hidden template holder being the grid's first child.
 */
#include "leftovers/tools/harness/BattleHarness.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arena/client/battle/hud/BattleHud.h"
#include "arena/client/battle/hud/Selector.h"
#include "arena/client/kit/ArenaScreens.h"
#include "foundation/records/LobbyRecords.h"
#include "leftovers/tools/ToolTexts.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace leftovers::harness {

// The lookups wait for the first frame because BuildHarness adds the player and the dummy target
// after this component. The server, if there is one, gets this controller as its test player and
// sends sub-events back through it.
void UnitController::OnFirstFrame() {
  s_instance.Claim(this);
  Player = Object()->GetComponentInChildren<battle::Player>(true);
  SelectionType = Selector::SelectorType::None;
  if (DummyBattleServer* server = DummyBattleServer::Instance()) server->RegisterTestPlayer(this);
  RefreshTarget();
}

void UnitController::RefreshTarget() {
  DummyTarget* target = DummyTarget::Instance();
  // Without a dummy target the reference is cleared, not left on an older unit.
  Target = target ? target->GetComponent<::Unit>() : nullptr;
}

// SelectionType is the wanted value and selectionType the last one handled, so a change is
// forwarded once and not on each frame. It counts as handled even when there is no player to
// receive it.
void UnitController::Tick() {
  if (SelectionType == selectionType) return;
  selectionType = SelectionType;
  battle::Player* player = Player.Get();
  if (!player) return;
  ++SelectorCalls;
  // A Selector below the player takes the choice; the player itself is asked only when none is
  // found.
  if (battle::Selector* selector = player->Object()->GetComponentInChildren<battle::Selector>(true)) selector->Select(selectionType);
  else player->Select(selectionType);
}

void UnitController::RequestAction(ActionEventName action) {
  if (DummyBattleServer* server = DummyBattleServer::Instance()) server->RequestAction(action);
}

void UnitController::RequestNextActionSubEvent(ActionSubEvent subEvent) {
  if (DummyBattleServer* server = DummyBattleServer::Instance()) server->RequestNextSubAction(subEvent);
}

// Only the sub-event is filled in; the other fields of the action data keep their defaults.
void UnitController::DoActionSubEvent(ActionSubEvent subEvent) {
  BattleActionData action;
  action.SubEvent = static_cast<int32_t>(subEvent);
  if (battle::Player* player = Player.Get()) player->DoNextBattleAction(action);
}

// Reports the request in debug builds and does nothing else: neither the queue nor CurrentAction
// changes here.
void DummyBattleServer::RequestAction(ActionEventName action) {
  if (Log::IsDebugBuild()) Log::Debug(" EMPTY EMPTY EMPTY Doing action: " + EnumToString(action));
}

// Called with the sub-event that has just finished. With A and B queued, reporting A removes it
// and sends B; reporting B then empties the queue and logs the completion. A sub-event that does
// not match the front removes nothing, and the front entry is sent again.
void DummyBattleServer::RequestNextSubAction(ActionSubEvent subEvent) {
  if (!SubEvents.empty() && SubEvents.front() == subEvent) SubEvents.pop_front();
  if (!SubEvents.empty()) {
    // The entry stays queued until its own completion comes back.
    if (UnitController* player = TestPlayer.Get()) player->DoActionSubEvent(SubEvents.front());
    return;
  }
  if (Log::IsDebugBuild()) Log::Debug("<color=lime>Action Completed: " + EnumToString(CurrentAction) + "!</color>");
}

// Needs the button and its label to exist already, since both are looked up once here. The
// template's own component never gets this call, so it has no caption or click handler.
void MovementButton::Init(ActionEventName action) {
  ActionName = action;
  if (Label* text = Object()->GetComponentInChildren<Label>(true)) text->SetText(EnumToString(action));
  if (Button* button = GetComponent<Button>()) button->onClick.Add(this, [this] { Select(); });
}

void MovementButton::Select() {
  if (UnitController* controller = UnitController::Instance()) controller->RequestAction(ActionName);
}

namespace {

// The buttons after the hidden template holder, each page's shown.
std::vector<SceneObject*> PagedButtons(SceneObject* grid) {
  std::vector<SceneObject*> children = grid->Children();
  // Only the first child is checked, by name, so the holder must be created before the buttons and
  // keep this exact name. Otherwise it would be counted and paged like a button.
  if (!children.empty() && children.front()->Name() == "TemplateHolder") children.erase(children.begin());
  return children;
}

constexpr Vector2 kActionCell{230, 44};
constexpr Vector2 kEffectCell{300, 44};

// A copy of a button template under `parent`: the template's size, colour and caption layout.
SceneObject* CopyButton(SceneObject* parent, Vector2 size) {
  Button* button = DefaultControls::CreateButton(parent, "Button", "", size);
  if (Label* text = button->Object()->GetComponentInChildren<Label>(true)) text->SetAutoSize(true, 10, 20);
  return button->Object();
}

SceneObject* CopyEffectButton(SceneObject* parent) {
  SceneObject* row = SceneObject::Create("EffectButton", parent);
  RectTransform::Get(row)->SetSizeDelta(kEffectCell);
  // First child: the add button with the effect's name; second: the remove button.
  Button* add = DefaultControls::CreateButton(row, "Add", "", {220, 44});
  RectTransform::Get(add->Object())->SetAnchoredPosition({-38, 0});
  if (Label* text = add->Object()->GetComponentInChildren<Label>(true)) text->SetAutoSize(true, 10, 20);
  Button* remove = DefaultControls::CreateButton(row, "Remove", "x", {70, 44});
  RectTransform::Get(remove->Object())->SetAnchoredPosition({114, 0});
  return row;
}

}  // namespace

// Rounds up, so a partly filled page counts: with 42 per page, 43 buttons give (43 + 41) / 42 = 2.
// The result is at least 1 even for an empty grid, which keeps the modulo in Turn from dividing by
// zero.
int32_t ButtonPager::PageCount() const {
  const int32_t count = static_cast<int32_t>(PagedButtons(Object()).size());
  return PerPage > 0 ? std::max<int32_t>(1, (count + PerPage - 1) / PerPage) : 1;
}

void ButtonPager::Turn(int32_t by) {
  const int32_t pages = PageCount();
  // Wraps both ways. The remainder of a negative number is negative in C++, so the page count is
  // added before the second modulo: from page 0 of 3, a step of -1 gives -1, then 2.
  Page = ((Page + by) % pages + pages) % pages;
  Apply();
}

// Catches buttons added after the last layout, such as those the panels create, and a Page set
// directly instead of through Turn.
void ButtonPager::LateTick() {
  if (PagedButtons(Object()).size() != _applied || Page != _appliedPage) Apply();
}

void ButtonPager::Apply() {
  const std::vector<SceneObject*> buttons = PagedButtons(Object());
  // Page counts from 0, so with 42 per page, page 1 shows the indices 42 to 83. A PerPage of zero
  // or less hides all the buttons, and the check comes first so that it never divides.
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->SetActive(PerPage > 0 && static_cast<int32_t>(i) / PerPage == Page);
  // Remembers what was laid out, so LateTick stays idle until the count or the page differs.
  _applied = buttons.size();
  _appliedPage = Page;
  if (Label* text = PageText.Get()) text->SetText(std::to_string(Page + 1) + " / " + std::to_string(PageCount()));
}

void MovementButtonPanel::Initialise() {
  // The search runs before any copy is made, so it finds the template. With no template and no
  // ButtonPrefab set, the panel stays empty.
  if (MovementButton* first = Object()->GetComponentInChildren<MovementButton>(true)) ButtonPrefab = first->Object();
  SceneObject* prefab = ButtonPrefab.Get();
  if (!prefab) return;
  // Hiding the holder hides the template inside it, while the copies go directly under the grid
  // and stay visible.
  if (SceneObject* holder = prefab->Parent()) holder->SetActive(false);
  // Size is the end marker: values from 0 up to but excluding it each get a button, which assumes
  // an enum without gaps.
  for (int32_t value = 0; value < static_cast<int32_t>(ActionEventName::Size); ++value) {
    SceneObject* copy = CopyButton(Object(), kActionCell);
    copy->AddComponent<MovementButton>()->Init(static_cast<ActionEventName>(value));
  }
}

void EffectButton::Init(::EffectName effect) {
  EffectName = effect;
  // The first label found is meant to be the add button's, because CopyEffectButton creates that
  // button first; the remove button keeps its "x".
  if (Label* text = Object()->GetComponentInChildren<Label>(true)) text->SetText(EnumToString(effect));
  // The buttons are told apart by position alone, the first adding and the second deleting, so the
  // order in CopyEffectButton must not change.
  const std::vector<SceneObject*>& children = Object()->Children();
  if (children.size() > 0)
    if (Button* add = children[0]->GetComponent<Button>()) add->onClick.Add(this, [this] { AddEffect(); });
  if (children.size() > 1)
    if (Button* remove = children[1]->GetComponent<Button>()) remove->onClick.Add(this, [this] { DeleteEffect(); });
}

void EffectButton::RemoveAll() {
  UnitController* controller = UnitController::Instance();
  // Does nothing while there is no controller or it has no player.
  if (battle::Player* player = controller ? controller->Player.Get() : nullptr) player->DeleteAllEffects();
}

void EffectPanel::OnFirstFrame() {
  // Without a container set from outside, the rows go under the panel's own object, the one
  // ButtonPager watches.
  if (!Content) Content = Object();
  if (EffectButton* first = Object()->GetComponentInChildren<EffectButton>(true)) EffectButtonTemplate = first->Object();
  if (SceneObject* prefab = EffectButtonTemplate.Get())
    if (SceneObject* holder = prefab->Parent()) holder->SetActive(false);
  // Runs on the first frame, after the pager was set up; the pager notices the new rows through
  // their count.
  for (int32_t value = 0; value < static_cast<int32_t>(::EffectName::Size); ++value)
    CopyEffectButton(Content.Get())->AddComponent<EffectButton>()->Init(static_cast<::EffectName>(value));
}

void TrailTapArea::UpadateCursorPosition() { (void)platform::Input::MousePosition(); }

void TrailTapArea::OnPointerEnter(PointerEventData&) {
  if (BattleTextField* field = BattleTextField::Instance()) (void)field->IsEmpty();
}

namespace {

// The key serves both as the object's name and as the key of its text. The height follows the font
// size: 30 gives 48.
Label* Caption(SceneObject* parent, const std::string& key, Vector2 at, float size = 40, float width = 600) {
  Label* label = DefaultControls::CreateLabel(parent, key, ToolText(key), size, {width, size * 1.6f});
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetWordWrap(false);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

// A grid of one page of buttons, with the pager's arrows and page number under it.
SceneObject* Grid(SceneObject* parent, const char* name, Vector2 at, Vector2 size, Vector2 cell, int columns) {
  Image* frame = DefaultControls::CreateImage(parent, std::string(name) + "Frame", size, {0.12f, 0.13f, 0.17f, 1});
  RectTransform::Get(frame->Object())->SetAnchoredPosition(at);
  SceneObject* content = SceneObject::Create(name, frame->Object());
  RectTransform* rt = RectTransform::Get(content);
  // Leaves a margin of 6 on each side of the frame, which the row count below also subtracts.
  rt->SetSizeDelta({size.x - 12, size.y - 12});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing({6, 6});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
  auto* pager = content->AddComponent<ButtonPager>();
  // A row takes the cell height plus the spacing of 6. For a height of 720 and cells of 44 that is
  // 708 / 50, cut to 14 rows, so 3 columns make pages of 42 and 2 columns pages of 28. Changing
  // the spacing or the margin means changing this too.
  const int rows = static_cast<int>((size.y - 12) / (cell.y + 6));
  pager->PerPage = rows * columns;
  Button* previous = DefaultControls::CreateButton(frame->Object(), "Previous", "<", {120, 60});
  // The arrows and the page number sit 40 below the frame's lower edge, outside the area of the
  // cells.
  RectTransform::Get(previous->Object())->SetAnchoredPosition({-size.x / 2 + 60, -size.y / 2 - 40});
  previous->onClick.Add(pager, [pager] { pager->Turn(-1); });
  Button* next = DefaultControls::CreateButton(frame->Object(), "Next", ">", {120, 60});
  RectTransform::Get(next->Object())->SetAnchoredPosition({size.x / 2 - 60, -size.y / 2 - 40});
  next->onClick.Add(pager, [pager] { pager->Turn(1); });
  Label* page = DefaultControls::CreateLabel(frame->Object(), "Page", "", 30, {300, 60});
  page->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(page->Object())->SetAnchoredPosition({0, -size.y / 2 - 40});
  // The pager skips the label while this is unset and writes the page number with each layout.
  pager->PageText = page;
  return content;
}

void BuildHarness(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", {0.07f, 0.08f, 0.11f, 1});
  Caption(&root, "TOOL_HARNESS_TITLE", {0, 435}, 52, 1200);

  SceneObject* server = SceneObject::Create("DummyBattleServer", &root);
  server->AddComponent<DummyBattleServer>();
  server->AddComponent<LocalBattleAI>();
  server->AddComponent<BattleEventSubHandler>();
  server->AddComponent<BattleResponseSubHandler>();

  // The field: the test unit under its controller, and the dummy target.
  Image* field = DefaultControls::CreateImage(&root, "Field", {440, 720}, {0.16f, 0.2f, 0.16f, 1});
  RectTransform::Get(field->Object())->SetAnchoredPosition({-710, -30});
  field->Object()->AddComponent<TrailTapArea>();
  // The units stand as plain objects (they place themselves); the boxes show where.
  Image* unit = DefaultControls::CreateImage(field->Object(), "TestUnitBox", {180, 230}, {0.25f, 0.45f, 0.85f, 1});
  RectTransform::Get(unit->Object())->SetAnchoredPosition({0, 190});
  // Caption makes a label 600 wide; it is narrowed here to fit the field's width of 440.
  Caption(field->Object(), "TOOL_HARNESS_UNIT", {0, 50}, 30)->Object()->GetComponent<RectTransform>()->SetSizeDelta({420, 48});
  SceneObject* controller = SceneObject::Create("UnitController", &root);
  controller->AddComponent<UnitController>();
  // Must sit below the controller, which looks for its player among its children.
  SceneObject::Create("Player", controller)->AddComponent<battle::Player>();
  Image* target = DefaultControls::CreateImage(field->Object(), "DummyTargetBox", {180, 230}, {0.8f, 0.3f, 0.25f, 1});
  RectTransform::Get(target->Object())->SetAnchoredPosition({0, -170});
  Caption(field->Object(), "TOOL_HARNESS_TARGET", {0, -315}, 30)->Object()->GetComponent<RectTransform>()->SetSizeDelta({420, 48});
  SceneObject* dummy = SceneObject::Create("DummyTarget", &root);
  dummy->AddComponent<DummyTarget>();
  // Shares the object with DummyTarget because RefreshTarget looks for the unit on that same
  // object.
  dummy->AddComponent<::Unit>();

  // The panels: a hidden holder with the template first, then the copies.
  Caption(&root, "TOOL_HARNESS_ACTIONS", {-110, 365}, 36);
  SceneObject* actionGrid = Grid(&root, "MovementButtonPanel", {-110, -30}, {720, 720}, kActionCell, 3);
  // Created first in the grid and under this name, because PagedButtons recognises it by both.
  SceneObject* actionHolder = SceneObject::Create("TemplateHolder", actionGrid);
  // Keeps the holder from taking up a cell of the grid.
  actionHolder->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  CopyButton(actionHolder, kActionCell)->AddComponent<MovementButton>();
  // Added after the template, which the panel's Initialise has to find in the grid.
  actionGrid->AddComponent<MovementButtonPanel>();

  Caption(&root, "TOOL_HARNESS_EFFECTS", {595, 365}, 36);
  SceneObject* effectGrid = Grid(&root, "EffectPanel", {595, -30}, {640, 720}, kEffectCell, 2);
  SceneObject* effectHolder = SceneObject::Create("TemplateHolder", effectGrid);
  effectHolder->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  // The template row is never given an effect; it only marks the holder that EffectPanel hides.
  CopyEffectButton(effectHolder)->AddComponent<EffectButton>();
  effectGrid->AddComponent<EffectPanel>();
}

}  // namespace

void RegisterHarnessScreens() {
  // The builder is stored under the name that the screen entry below uses to refer to it.
  Templates::Register(HarnessTemplate, BuildHarness);
  ArenaScreens::Add({"developer", "developer-battle-harness", HarnessTemplate});
}

}  // namespace leftovers::harness
