#include "leftovers/tools/harness/BattleHarness.h"

#include <string>

#include "arena/client/battle/BattleHud.h"
#include "arena/client/battle/Selector.h"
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
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace leftovers::harness {

void UnitController::OnFirstFrame() {
  s_instance.Claim(this);
  Player = Object()->GetComponentInChildren<battle::Player>(true);
  SelectionType = Selector::SelectorType::None;
  if (DummyBattleServer* server = DummyBattleServer::Instance()) server->RegisterTestPlayer(this);
  RefreshTarget();
}

void UnitController::RefreshTarget() {
  DummyTarget* target = DummyTarget::Instance();
  Target = target ? target->GetComponent<::Unit>() : nullptr;
}

void UnitController::Tick() {
  if (SelectionType == selectionType) return;
  selectionType = SelectionType;
  battle::Player* player = Player.Get();
  if (!player) return;
  ++SelectorCalls;
  if (battle::Selector* selector = player->Object()->GetComponentInChildren<battle::Selector>(true)) selector->Select(selectionType);
  else player->Select(selectionType);
}

void UnitController::RequestAction(ActionEventName action) {
  if (DummyBattleServer* server = DummyBattleServer::Instance()) server->RequestAction(action);
}

void UnitController::RequestNextActionSubEvent(ActionSubEvent subEvent) {
  if (DummyBattleServer* server = DummyBattleServer::Instance()) server->RequestNextSubAction(subEvent);
}

void UnitController::DoActionSubEvent(ActionSubEvent subEvent) {
  BattleActionData action;
  action.SubEvent = static_cast<int32_t>(subEvent);
  if (battle::Player* player = Player.Get()) player->DoNextBattleAction(action);
}

void DummyBattleServer::RequestAction(ActionEventName action) {
  if (Log::IsDebugBuild()) Log::Debug(" EMPTY EMPTY EMPTY Doing action: " + EnumToString(action));
}

void DummyBattleServer::RequestNextSubAction(ActionSubEvent subEvent) {
  if (!SubEvents.empty() && SubEvents.front() == subEvent) SubEvents.pop_front();
  if (!SubEvents.empty()) {
    // The entry stays queued until its own completion comes back.
    if (UnitController* player = TestPlayer.Get()) player->DoActionSubEvent(SubEvents.front());
    return;
  }
  if (Log::IsDebugBuild()) Log::Debug("<color=lime>Action Completed: " + EnumToString(CurrentAction) + "!</color>");
}

void MovementButton::Init(ActionEventName action) {
  ActionName = action;
  if (Label* text = Object()->GetComponentInChildren<Label>(true)) text->SetText(EnumToString(action));
  if (Button* button = GetComponent<Button>()) button->onClick.Add(this, [this] { Select(); });
}

void MovementButton::Select() {
  if (UnitController* controller = UnitController::Instance()) controller->RequestAction(ActionName);
}

namespace {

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

void MovementButtonPanel::Initialise() {
  if (MovementButton* first = Object()->GetComponentInChildren<MovementButton>(true)) ButtonPrefab = first->Object();
  SceneObject* prefab = ButtonPrefab.Get();
  if (!prefab) return;
  if (SceneObject* holder = prefab->Parent()) holder->SetActive(false);
  for (int32_t value = 0; value < static_cast<int32_t>(ActionEventName::Size); ++value) {
    SceneObject* copy = CopyButton(Object(), kActionCell);
    copy->AddComponent<MovementButton>()->Init(static_cast<ActionEventName>(value));
  }
}

void EffectButton::Init(::EffectName effect) {
  EffectName = effect;
  if (Label* text = Object()->GetComponentInChildren<Label>(true)) text->SetText(EnumToString(effect));
  const std::vector<SceneObject*>& children = Object()->Children();
  if (children.size() > 0)
    if (Button* add = children[0]->GetComponent<Button>()) add->onClick.Add(this, [this] { AddEffect(); });
  if (children.size() > 1)
    if (Button* remove = children[1]->GetComponent<Button>()) remove->onClick.Add(this, [this] { DeleteEffect(); });
}

void EffectButton::RemoveAll() {
  UnitController* controller = UnitController::Instance();
  if (battle::Player* player = controller ? controller->Player.Get() : nullptr) player->DeleteAllEffects();
}

void EffectPanel::OnFirstFrame() {
  if (!Content) Content = Object();
  if (EffectButton* first = Object()->GetComponentInChildren<EffectButton>(true)) EffectButtonTemplate = first->Object();
  if (SceneObject* prefab = EffectButtonTemplate.Get())
    if (SceneObject* holder = prefab->Parent()) holder->SetActive(false);
  for (int32_t value = 0; value < static_cast<int32_t>(::EffectName::Size); ++value)
    CopyEffectButton(Content.Get())->AddComponent<EffectButton>()->Init(static_cast<::EffectName>(value));
}

void TrailTapArea::UpadateCursorPosition() { (void)platform::Input::MousePosition(); }

void TrailTapArea::OnPointerEnter() {
  if (BattleTextField* field = BattleTextField::Instance()) (void)field->IsEmpty();
}

namespace {

Label* Caption(SceneObject* parent, const std::string& key, Vector2 at, float size = 40) {
  Label* label = DefaultControls::CreateLabel(parent, key, ToolText(key), size, {700, 60});
  label->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

// A scrolling grid whose content holds a hidden holder with the button template first.
SceneObject* Grid(SceneObject* parent, const char* name, Vector2 at, Vector2 size, Vector2 cell, int columns,
                  int count) {
  ScrollRect* scroll = DefaultControls::CreateScrollView(parent, name, size);
  RectTransform::Get(scroll->Object())->SetAnchoredPosition(at);
  RectTransform* content = scroll->Content();
  auto* grid = content->Object()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing({6, 6});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
  const int rows = (count + columns - 1) / columns;
  content->SetSizeDelta({0, rows * (cell.y + 6) + 12});
  return content->Object();
}

void BuildHarness(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", {0.07f, 0.08f, 0.11f, 0.97f});
  Caption(&root, "TOOL_HARNESS_TITLE", {0, 490}, 52);

  SceneObject* server = SceneObject::Create("DummyBattleServer", &root);
  server->AddComponent<DummyBattleServer>();
  server->AddComponent<LocalBattleAI>();
  server->AddComponent<BattleEventSubHandler>();
  server->AddComponent<BattleResponseSubHandler>();

  // The field: the test unit under its controller, and the dummy target.
  Image* field = DefaultControls::CreateImage(&root, "Field", {560, 820}, {0.16f, 0.2f, 0.16f, 1});
  RectTransform::Get(field->Object())->SetAnchoredPosition({-640, -50});
  field->Object()->AddComponent<TrailTapArea>();
  Image* unit = DefaultControls::CreateImage(field->Object(), "UnitController", {200, 260}, {0.25f, 0.45f, 0.85f, 1});
  RectTransform::Get(unit->Object())->SetAnchoredPosition({-130, 0});
  unit->Object()->AddComponent<UnitController>();
  SceneObject* player = SceneObject::Create("Player", unit->Object());
  player->AddComponent<battle::Player>();
  Caption(unit->Object(), "TOOL_HARNESS_UNIT", {0, -170}, 30);
  Image* target = DefaultControls::CreateImage(field->Object(), "DummyTarget", {200, 260}, {0.8f, 0.3f, 0.25f, 1});
  RectTransform::Get(target->Object())->SetAnchoredPosition({140, 0});
  target->Object()->AddComponent<DummyTarget>();
  target->Object()->AddComponent<::Unit>();
  Caption(target->Object(), "TOOL_HARNESS_TARGET", {0, -170}, 30);

  // The panels: a hidden holder with the template first, then the copies.
  Caption(&root, "TOOL_HARNESS_ACTIONS", {-30, 420}, 36);
  const int32_t actions = static_cast<int32_t>(ActionEventName::Size);
  SceneObject* actionGrid = Grid(&root, "MovementButtonPanel", {-30, -70}, {720, 900}, kActionCell, 3, actions);
  SceneObject* actionHolder = SceneObject::Create("TemplateHolder", actionGrid);
  actionHolder->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  CopyButton(actionHolder, kActionCell)->AddComponent<MovementButton>();
  actionGrid->AddComponent<MovementButtonPanel>();

  Caption(&root, "TOOL_HARNESS_EFFECTS", {600, 420}, 36);
  const int32_t effects = static_cast<int32_t>(::EffectName::Size);
  SceneObject* effectGrid = Grid(&root, "EffectPanel", {600, -70}, {640, 900}, kEffectCell, 2, effects);
  SceneObject* effectHolder = SceneObject::Create("TemplateHolder", effectGrid);
  effectHolder->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  CopyEffectButton(effectHolder)->AddComponent<EffectButton>();
  effectGrid->AddComponent<EffectPanel>();
}

}  // namespace

void RegisterHarnessScreens() {
  Templates::Register(HarnessTemplate, BuildHarness);
  ArenaScreens::Add({"developer", "developer-battle-harness", HarnessTemplate});
}

}  // namespace leftovers::harness
