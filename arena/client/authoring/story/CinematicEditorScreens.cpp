/*
 * Builds the cinematic editor's object tree in code and registers the row templates and tour
 * screens that go with it. BuildCinematicEditor lays out the top bar, the two panels and the
 * preview player, and stores each control in the view's or panel's fields, through which the
 * editor's logic reaches them. The rows are not built with the panels: a panel only keeps a
 * template path, and its rows are made from that path later, so RegisterCinematicEditorScreens has
 * to run before the first row is added. The finished editor starts hidden, and its view registers
 * and loads once it is shown.
 */
#include "arena/client/authoring/story/StoryScreens.h"

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/AuthoringLayout.h"
#include "arena/client/authoring/catalog/CatalogTexts.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/authoring/story/CinematicCreatorView.h"
#include "arena/client/authoring/story/CinematicDialogPanel.h"
#include "arena/client/authoring/story/CinematicSpeakerPanel.h"
#include "arena/client/authoring/story/CinematicTexts.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/widgets/Content.h"
#include "platform/binding/MediationBinder.h"
#include "platform/scene/Templates.h"

using namespace platform;
using Type = ItemDropDown::DropDownType;

namespace {

using authoring::Box;
using authoring::List;
using authoring::Place;

// Each path is used twice, as the registered template name and as a panel's SlotPrefab; sharing
// the constant keeps the two equal.
constexpr const char* kSpeakerSlot = "Prefabs/AssetMaker/CinematicSpeakerSlot";
constexpr const char* kDialogSlot = "Prefabs/AssetMaker/CinematicDialogSlot";

const Color kPanel{0.08f, 0.09f, 0.12f, 0.97f};
const Color kRow{0.2f, 0.22f, 0.28f, 1};

// The key is stored on the label beside the resolved text, so the caption can be looked up again
// by key. The font size is the upper limit: a long text shrinks down to 12 to fit.
Label* Caption(SceneObject* parent, const std::string& key, Vector2 at, Vector2 size, float font = 28) {
  Label* label = DefaultControls::CreateLabel(parent, "Caption_" + key, CinematicText(key), font, size);
  Place(label->Object(), at);
  label->SetAlignment(TextAnchor::MiddleLeft);
  label->SetAutoSize(true, 12, font);
  label->Object()->AddComponent<CinematicTextLabel>()->key = key;
  return label;
}

// For texts that are the same in each language, such as "X", "<" or "^"; no key is attached.
// TextButton builds on it for texts that have one.
Button* Plain(SceneObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size) {
  Button* b = DefaultControls::CreateButton(parent, name, text, size);
  Place(b->Object(), at);
  if (auto* label = b->Object()->GetComponentInChildren<Label>()) label->SetAutoSize(true, 12, 28);
  return b;
}

Button* TextButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 at, Vector2 size) {
  Button* b = Plain(parent, name, CinematicText(key), at, size);
  // The key goes on the label object and not on the button, since the label is what carries the
  // text.
  if (auto* label = b->Object()->GetComponentInChildren<Label>()) label->Object()->AddComponent<CinematicTextLabel>()->key = key;
  return b;
}

// The type is set before Init, so the filler already knows which entries it is for when it runs.
Dropdown* EnumList(SceneObject* parent, const std::string& name, Type type, Vector2 at, Vector2 size) {
  Dropdown* d = List(parent, name, at, size);
  auto* filler = d->Object()->AddComponent<ItemDropDown>();
  filler->dropType = type;
  filler->Init();
  return d;
}

// A scrolling list whose content (marked for the panel to find) stacks cells.
SceneObject* ScrollList(SceneObject* parent, Vector2 at, Vector2 size, Vector2 cell) {
  ScrollRect* scroll = DefaultControls::CreateScrollView(parent, "List", size);
  Place(scroll->Object(), at);
  // The content object is returned, not the scroll view, because the panels add their rows
  // straight under it. A cell of 880 in a list 900 wide leaves no room for a second column, so the
  // rows stack downwards.
  SceneObject* content = scroll->Content()->Object();
  content->AddComponent<::Content>();
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing({6, 6});
  return content;
}

// ---- Slot templates ----

void BuildSpeakerSlot(SceneObject& root) {
  // The size equals the cell size SpeakerPanel gives its list; change both together.
  RectTransform::Get(&root)->SetSizeDelta({880, 120});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<CinematicSpeakerSlot>();
  Image* portrait = DefaultControls::CreateImage(&root, "Portrait", {100, 100});
  Place(portrait->Object(), {-380, 0});
  slot->_speakerImage = Ref<Image>(portrait);
  Label* name = DefaultControls::CreateLabel(&root, "SpeakerName", "", 26, {520, 44});
  Place(name->Object(), {-60, 30});
  name->SetAlignment(TextAnchor::MiddleLeft);
  name->SetAutoSize(true, 12, 26);
  slot->_speakerName = Ref<Label>(name);
  slot->_speakerDropDown = Ref<Dropdown>(EnumList(&root, "Speaker", Type::CinematicSpeaker, {-140, -28}, {340, 50}));
  slot->_speakerLocationDropDown = Ref<Dropdown>(EnumList(&root, "Side", Type::SpeakerLocation, {100, -28}, {130, 50}));
  slot->_speakerModeDropdown = Ref<Dropdown>(EnumList(&root, "Mode", Type::SpeakerMode, {245, -28}, {150, 50}));
  slot->_speakerSelect = Ref<Button>(TextButton(&root, "Select", "CINEMATIC_SELECT", {375, 28}, {110, 50}));
  slot->_speakerDelete = Ref<Button>(Plain(&root, "Delete", "X", {375, -28}, {110, 50}));
  // A dim over the row while it is not the selected speaker; it never takes a press.
  Image* dim = DefaultControls::CreateImage(&root, "NotSelected", {880, 120}, {0, 0, 0, 0.35f});
  dim->SetRaycastTarget(false);
  slot->_speakerNotSelected = Ref<SceneObject>(dim->Object());
}

// The arrow covers -435 to -405 and the input field -400 to 430, so the highlight never overlaps
// the text. The height of 64 has to match the cell size in DialogPanel.
void BuildDialogSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({880, 64});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<CinematicDialogSlot>();
  Label* arrow = DefaultControls::CreateLabel(&root, "Highlight", ">", 30, {30, 60});
  Place(arrow->Object(), {-420, 0});
  slot->_highlightArrow = Ref<SceneObject>(arrow->Object());
  InputField* field = DefaultControls::CreateInputField(&root, "Line", "", {830, 58});
  Place(field->Object(), {15, 0});
  if (Label* text = field->TextComponent()) text->SetFontSize(22);
  slot->_textField = Ref<InputField>(field);
  // The line as a button over the input: a press selects the line and opens it for typing.
  Button* select = DefaultControls::CreateButton(&root, "SelectLine", "", {830, 58});
  Place(select->Object(), {15, 0});
  if (Label* label = select->Object()->GetComponentInChildren<Label>()) {
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetAutoSize(true, 12, 22);
    // With the label stretched over the button, 830 - 24 leaves 806 for the text, 12 free on
    // either side.
    RectTransform::Get(label->Object())->SetSizeDelta({-24, 0});  // inside the button, a margin each side
    slot->DisplayText = Ref<Label>(label);
  }
  slot->_selectDialogButton = Ref<Button>(select);
}

// ---- The editor ----

CinematicSpeakerPanel* SpeakerPanel(SceneObject* parent) {
  SceneObject* root = Box(parent, "CinematicSpeakerPanel", {-475, -50}, {910, 800});
  root->AddComponent<Image>()->SetColor(kPanel);
  auto* panel = root->AddComponent<CinematicSpeakerPanel>();
  panel->SlotPrefab = kSpeakerSlot;
  Caption(root, "CINEMATIC_SPEAKERS", {-300, 365}, {290, 50});
  panel->_btn_Add_Speaker = Ref<Button>(TextButton(root, "AddSpeaker", "CINEMATIC_ADD_SPEAKER", {40, 365}, {250, 56}));
  panel->_btn_MoveSpeakerUp = Ref<Button>(Plain(root, "MoveSpeakerUp", "^", {260, 365}, {90, 56}));
  panel->_btn_MoveSpeakerDown = Ref<Button>(Plain(root, "MoveSpeakerDown", "v", {370, 365}, {90, 56}));
  panel->Content = Ref<SceneObject>(ScrollList(root, {0, -35}, {900, 715}, {880, 120}));
  return panel;
}

CinematicDialogPanel* DialogPanel(SceneObject* parent) {
  SceneObject* root = Box(parent, "CinematicDialogPanel", {475, -50}, {910, 800});
  root->AddComponent<Image>()->SetColor(kPanel);
  auto* panel = root->AddComponent<CinematicDialogPanel>();
  // Only the path is stored here; AddDialog makes a row from it each time a line is added.
  panel->SlotPrefab = kDialogSlot;
  Caption(root, "CINEMATIC_LINES", {-260, 365}, {370, 50});
  panel->_btn_Add_Dialog = Ref<Button>(TextButton(root, "AddDialog", "CINEMATIC_ADD_LINE", {60, 365}, {250, 56}));
  panel->_btn_MoveDialogUp = Ref<Button>(Plain(root, "MoveDialogUp", "^", {260, 365}, {90, 56}));
  panel->_btn_MoveDialogDown = Ref<Button>(Plain(root, "MoveDialogDown", "v", {370, 365}, {90, 56}));
  panel->Content = Ref<SceneObject>(ScrollList(root, {0, -35}, {900, 715}, {880, 64}));
  return panel;
}

// The tour: the tool opened on the editor by its button, the first speaker chosen (its lines
// shown), and for the preview the cinematic playing.
class CinematicTourStep : public Component {
 public:
  Ref<SceneObject> tool;
  bool preview = false;

 protected:
  void Tick() override {
    if (!tool || _done || !AssetMakerMediator::Instance()) return;
    if (!_opened) {
      _opened = true;
      AssetMakerMediator::Instance()->OnEnterLobby();
      // The search takes in inactive objects, as the button may sit on a page that is not shown
      // yet.
      for (Button* b : tool->GetComponentsInChildren<Button>(true))
        if (b->Object()->Name() == "CinematicsCatalog") b->onClick.Invoke();
      // The view registers only at its first shown frame, so its mediator is looked for from the
      // next tick on.
      return;
    }
    CinematicCreatorMediator* mediator = CinematicCreatorMediator::Instance();
    CinematicCreatorView* view = mediator ? mediator->View() : nullptr;
    if (!view || !view->CinematicSpeakerPanel) return;
    const auto speakers = view->CinematicSpeakerPanel->Slots();
    if (speakers.empty()) return;
    // Set before the speaker is selected, so the selection and the preview happen a single time.
    _done = true;
    speakers.front()->OnSelect();
    // The play button's preview, without its save: the tour writes no data.
    if (preview && view->_cinematicViewer) view->_cinematicViewer->PlayCinematic(view->GetCurrentCinematic(), false);
  }

 private:
  bool _opened = false;
  bool _done = false;
};

void TourStop(SceneObject& root, bool preview) {
  RectTransform::Get(&root)->Stretch();
  root.AddComponent<AuthoringContextView>();
  root.AddComponent<AuthoringPackage>();
  SceneObject* tool = Templates::Instantiate(kAssetMakerTemplate, &root);
  // A handler that already exists is reused; one is created under the tour's root only when there
  // is none.
  if (!PopUpSubHandler::Instance()) SceneObject::Create("PopUps", &root)->AddComponent<PopUpSubHandler>();
  auto* step = root.AddComponent<CinematicTourStep>();
  step->tool = Ref<SceneObject>(tool);
  step->preview = preview;
}

}  // namespace

// Pairs the view with its mediator. The tour and the line slots reach the editor through that
// mediator's Instance, so they find nothing until the view has registered.
void BindCinematicEditor(MediationBinder& mediations) { mediations.Bind<CinematicCreatorView, CinematicCreatorMediator>(); }

// Returns the outer panel, still hidden, for the caller to show. The view sits on a child object,
// so showing or hiding the panel takes the whole editor with it.
SceneObject* BuildCinematicEditor(SceneObject* shell, AssetMakerData* data) {
  SceneObject* panel = Box(shell, "CinematicEditor", {0, 0}, {1920, 1080});
  panel->AddComponent<Image>()->SetColor({0.05f, 0.06f, 0.08f, 1});
  SceneObject* viewObject = Box(panel, "CinematicCreatorView", {0, 0}, {1920, 1080});
  auto* view = viewObject->AddComponent<CinematicCreatorView>();
  view->AssetMakerData = Ref<AssetMakerData>(data);

  // The top bar: the edited cinematic and its commands, the move source, the close button.
  Caption(viewObject, "CINEMATIC_EDITOR", {-790, 470}, {320, 60}, 34);
  // The bar is packed by hand with gaps of 5 to 10: this button covers -610 to -530, the list -520
  // to -150 and the next button -140 to -60. A wider control means shifting those to its right,
  // and the close button already ends at 945 of 960.
  view->_btn_PreviousCinematic = Ref<Button>(Plain(viewObject, "PreviousCinematic", "<", {-570, 470}, {80, 60}));
  view->_cinematicDropdown = Ref<Dropdown>(List(viewObject, "Cinematic", {-335, 470}, {370, 60}));
  view->_btn_Next_Cinematic = Ref<Button>(Plain(viewObject, "NextCinematic", ">", {-100, 470}, {80, 60}));
  view->_btn_DeleteCinematic = Ref<Button>(TextButton(viewObject, "DeleteCinematic", "CINEMATIC_DELETE", {30, 470}, {160, 60}));
  view->_btn_PlayCinematic = Ref<Button>(TextButton(viewObject, "PlayCinematic", "CINEMATIC_PLAY", {200, 470}, {160, 60}));
  Caption(viewObject, "CINEMATIC_MOVE_FROM", {350, 470}, {120, 60}, 24);
  view->_cinematicCopyDropdown = Ref<Dropdown>(List(viewObject, "MoveSource", {540, 470}, {250, 60}));
  view->_btn_CopyCinematic = Ref<Button>(TextButton(viewObject, "CopyCinematic", "CINEMATIC_MOVE", {750, 470}, {150, 60}));
  Button* close = DefaultControls::CreateButton(viewObject, "Close", CatalogText("CATALOG_CLOSE"), {110, 60});
  Place(close->Object(), {890, 470});
  if (auto* label = close->Object()->GetComponentInChildren<Label>()) {
    label->SetAutoSize(true, 12, 26);
    label->Object()->AddComponent<CatalogTextLabel>()->key = "CATALOG_CLOSE";
  }
  close->Object()->AddComponent<AssetMakerBackButton>();
  // Closing keeps the edits: the edited cinematic goes into the data set first, for the shell's save.
  close->onClick.Add(close, [p = Ref<SceneObject>(panel), v = Ref<CinematicCreatorView>(view)] {
    // A view that has not registered has loaded no cinematic, so there are no edits to keep. The
    // save comes before the panel is hidden, and false leaves the speaker and line rows in place
    // for the next opening.
    if (v && v->IsRegistered()) v->SaveCinematic(false);
    if (p) p->SetActive(false);
  });

  view->CinematicSpeakerPanel = Ref<CinematicSpeakerPanel>(SpeakerPanel(viewObject));
  view->CinematicDialogPanel = Ref<CinematicDialogPanel>(DialogPanel(viewObject));
  // The preview player lies over everything; it hides itself until it plays.
  if (SceneObject* player = Templates::Instantiate(CinematicViewer::TemplatePath, viewObject))
    view->_cinematicViewer = Ref<CinematicViewer>(player->GetComponent<CinematicViewer>());
  // Hidden only when complete, so the view's first shown frame, and with it the loading, waits
  // until the editor is opened.
  panel->SetActive(false);
  return panel;
}

// Registering stores the builder functions under their paths; a builder runs when its path is
// instantiated. The path in each ArenaScreens entry has to equal the one registered for that tour,
// as it is the only link between the two.
void RegisterCinematicEditorScreens() {
  Templates::Register(kSpeakerSlot, BuildSpeakerSlot);
  Templates::Register(kDialogSlot, BuildDialogSlot);
  Templates::Register("Prefabs/AssetMaker/Tour/CinematicLines", [](SceneObject& root) { TourStop(root, false); });
  Templates::Register("Prefabs/AssetMaker/Tour/CinematicPreview", [](SceneObject& root) { TourStop(root, true); });
  ArenaScreens::Add({"authoring", "authoring-cinematic-lines", "Prefabs/AssetMaker/Tour/CinematicLines"});
  ArenaScreens::Add({"authoring", "authoring-cinematic-preview", "Prefabs/AssetMaker/Tour/CinematicPreview"});
}
