/*
 * Builds the authoring tool's screens in code and registers them as templates by name.
 * BuildAssetMaker puts together the sign-in menu, the lobby with its console, browsers, editors
 * and buttons, and the note, all around one AssetMakerData object. Buttons reach the tool's logic
 * through AssetMakerMediator::Instance() when pressed, so the tool can be built before a mediator
 * exists. The tour screens load that same template inside a context of their own, wait for the
 * mediator, and then press the real buttons by object name, which makes those names part of the
 * contract between the two halves.
 */
#include "arena/client/authoring/ArenaAuthoringScreens.h"

#include <algorithm>
#include <cctype>

#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/AuthoringLayout.h"
#include "arena/client/authoring/catalog/CatalogDisplayView.h"
#include "arena/client/authoring/catalog/CatalogEditorScreens.h"
#include "arena/client/authoring/catalog/CatalogTexts.h"
#include "arena/client/authoring/story/StoryScreens.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "platform/binding/CommandBinder.h"
#include "platform/binding/Context.h"
#include "platform/binding/MediationBinder.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

void AuthoringContextView::Initialise() {
  // The context has to exist before it can be started.
  CreateContext<Context>(*this);
  StartContext();
}

void BindAuthoringEditors(MediationBinder& mediations) {
  BindAuthoringCatalogEditors(mediations);
  BindAuthoringStoryEditor(mediations);
  BindCinematicEditor(mediations);
}

void AuthoringPackage::MapBindings(CommandBinder& commands, InjectionBinder&, MediationBinder& mediations) {
  // This pairing gives the tool's view its mediator; the buttons and tour steps below do nothing
  // until AssetMakerMediator::Instance() returns one.
  mediations.Bind<AssetMakerView, AssetMakerMediator>();
  BindAuthoringEditors(mediations);
  commands.Bind<EnterAssetMakerLobbySignal, EnterAssetMakerLobbyCommand>();
  commands.Bind<ReturnToMainSignal, ReturnToMainCommand>();
}

namespace {

using authoring::Box;
using authoring::Place;

// A button whose label follows the chosen language.
Button* AddButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 at, Vector2 size = {300, 64}) {
  Button* b = DefaultControls::CreateButton(parent, name, CatalogText(key), size);
  Place(b->Object(), at);
  if (auto* label = b->Object()->GetComponentInChildren<Label>()) {
    // The button keeps its size whatever the language, so the text shrinks as far as 14 to fit
    // longer translations.
    label->SetAutoSize(true, 14, 28);
    label->Object()->AddComponent<CatalogTextLabel>()->key = key;
  }
  return b;
}

// Derives the text key from a button's name: "Items" gives "TOOL_ITEMS". Renaming a button
// therefore changes the text it looks up.
std::string ToolKey(const char* name) {
  std::string key = "TOOL_";
  for (const char* c = name; *c; ++c) key += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return key;
}

void BuildSlot(SceneObject& root) {
  // The same size as the cells of the browser's slot grid; the two have to change together or the
  // icon and text placed here no longer fit the cell.
  RectTransform::Get(&root)->SetSizeDelta({860, 115});
  root.AddComponent<Image>()->SetColor({0.16f, 0.17f, 0.21f, 1});
  auto* slot = root.AddComponent<CatalogItemSlot>();
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {90, 90});
  Place(icon->Object(), {-370, 8});
  slot->_image = Ref<Image>(icon);
  Label* text = DefaultControls::CreateLabel(&root, "Text", "", 18, {740, 112});
  Place(text->Object(), {60, 0});
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->SetRichText(true);
  text->SetWordWrap(true);
  text->SetAutoSize(true, 10, 18);
  slot->text = Ref<Label>(text);
  SceneObject* ingredients = Box(&root, "Ingredients", {-370, -46}, {100, 20});
  // Four 20-wide icons 24 apart, centred on the box: x is -36, -12, 12 and 36, which spans 92 of
  // its 100 width.
  for (int i = 0; i < 4; ++i) Place(DefaultControls::CreateImage(ingredients, "Ingredient" + std::to_string(i), {20, 20})->Object(), {-36.0f + 24 * i, 0});
  slot->_ingredientsTransform = Ref<SceneObject>(ingredients);
  Button* button = root.AddComponent<Button>();
  button->onClick.Add(slot, [slot] { slot->OnClick(); });
}

// A browser of one kind of entry: toggles above, the slots in a scrolling list below.
CatalogDisplayView* BuildBrowser(SceneObject* parent, const std::string& name, CatalogDisplayView::CreationType type,
                                 AssetMakerData* data) {
  // Everything stays within 864 of height, what a wide phone screen shows of the layout.
  const Vector2 size{900, 860};
  // The positions given to the toggles, search field and list while building are provisional; they
  // are worked out again once the number of toggles is known.
  SceneObject* root = Box(parent, name, {480, -10}, size);
  root->AddComponent<Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.95f});
  auto* view = root->AddComponent<CatalogDisplayView>();
  view->Type = type;
  view->AssetMakerData = Ref<AssetMakerData>(data);
  SceneObject* toggles = Box(root, "Toggles", {0, 365}, {880, 120});
  auto* grid = toggles->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({166, 52});
  grid->SetSpacing({7, 6});
  CatalogDisplayView::MakeToggle(toggles, "All");
  view->_toggleParent = Ref<SceneObject>(toggles);
  InputField* search = DefaultControls::CreateInputField(root, "Search", CatalogText("CATALOG_SEARCH"), {880, 56});
  Place(search->Object(), {0, 272});
  // Filters when editing ends, not at each typed character.
  search->onEndEdit.Add(view, [view, search](const std::string&) { view->UpdateSearch(search); });
  ScrollRect* scroll = DefaultControls::CreateScrollView(root, "Viewport", {880, 660});
  Place(scroll->Object(), {0, -90});
  view->_viewPort = Ref<SceneObject>(scroll->Object());
  RectTransform* content = scroll->Content();
  auto* slots = content->Object()->AddComponent<GridLayoutGroup>();
  slots->SetCellSize({860, 115});
  slots->SetSpacing({8, 8});
  view->_content = Ref<SceneObject>(content->Object());
  // Runs after the view has its type, data, toggle parent, viewport and content, and before the
  // toggles are counted, so the ones it adds are included in the layout.
  view->Create();
  // The toggles take the rows their kind needs (the classes' take five); the search and the list
  // go below them.
  const Vector2 cell = grid->CellSize(), gap = grid->Spacing();
  // One gap is added to the width because n columns have n - 1 gaps between them: (880 + 7) / (166
  // + 7) is 5.1, so 5 columns. The lower bound of 1 also keeps the next line from dividing by
  // zero.
  const int columns = std::max(1, static_cast<int>((880 + gap.x) / (cell.x + gap.x)));
  // Rounds up, so a partly filled row still gets its height: 12 toggles in 5 columns give (12 + 4)
  // / 5 = 3 rows.
  const int rows = std::max(1, (static_cast<int>(toggles->ChildCount()) + columns - 1) / columns);
  // Works downwards from 5 below the top edge. Three rows are 3 * 52 + 2 * 6 = 168 high, from 425
  // down to 257. After a gap of 8 the search field spans 249 to 193, and after another 8 the list
  // fills 185 to -420, a height of 605. More toggle rows come out of the list, never out of the
  // panel.
  const float top = size.y / 2 - 5, height = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * gap.y;
  RectTransform::Get(toggles)->SetSizeDelta({880, height});
  // Place is given the centre of the box, hence the half heights here and for the search field and
  // the list.
  Place(toggles, {0, top - height / 2});
  const float searchTop = top - height - 8;
  Place(search->Object(), {0, searchTop - 28});
  const float listTop = searchTop - 56 - 8, listBottom = -size.y / 2 + 10;
  RectTransform::Get(scroll->Object())->SetSizeDelta({880, listTop - listBottom});
  Place(scroll->Object(), {0, (listTop + listBottom) / 2});
  view->SearchField = Ref<InputField>(search);
  // Keeps the list in step with the catalog when entries change elsewhere in the tool.
  AssetMakerMediator::CatalogUpdated.Add(view, [view] { view->UpdateCatalogList(); });
  root->SetActive(false);  // opened by its catalog button
  return view;
}

// The tool: its sign-in menu (working offline), its lobby with the console and the browsers,
// and the note.
void BuildAssetMaker(SceneObject& root) {
  kit::FitToScreen(&root);  // a wide phone's canvas is shorter than the layout
  // One data object is shared by the view, the browsers and the editors, so they all work on the
  // same catalog. It is created first because each of them takes it while being built.
  auto* data = SceneObject::Create("AssetMakerData", &root)->AddComponent<AssetMakerData>();
  SceneObject* menus = Box(&root, "MenuCanvas", {0, 0}, {1920, 1080});
  menus->AddComponent<MenuCanvas>();

  SceneObject* login = Box(menus, "Login", {0, 0}, {1920, 1080});
  login->AddComponent<QuickMenu>();
  DefaultControls::CreatePanel(login, "Backdrop", {0.07f, 0.08f, 0.11f, 1});
  Label* title = DefaultControls::CreateLabel(login, "Title", "Asset Maker", 72, {900, 120});
  title->SetAlignment(TextAnchor::MiddleCenter);
  Place(title->Object(), {0, 220});
  Button* offline = AddButton(login, "WorkOffline", "TOOL_WORK_OFFLINE", {0, 0}, {420, 90});
  // Working offline is the tool's way in: the lobby entry without a server.
  offline->onClick.Add(data, [] {
    // Looked up at the press and not captured while building; a press before the mediator has
    // registered does nothing.
    if (AssetMakerMediator* mediator = AssetMakerMediator::Instance()) mediator->OnEnterLobby();
  });

  SceneObject* lobby = Box(menus, "Lobby", {0, 0}, {1920, 1080});
  lobby->AddComponent<QuickMenu>();
  DefaultControls::CreatePanel(lobby, "Backdrop", {0.07f, 0.08f, 0.11f, 1});
  SceneObject* shellObject = Box(lobby, "AssetMakerView", {0, 0}, {1920, 1080});
  auto* view = shellObject->AddComponent<AssetMakerView>();
  view->AssetMakerData = Ref<AssetMakerData>(data);
  Label* heading = DefaultControls::CreateLabel(shellObject, "Title", "Asset Maker", 48, {600, 70});
  Place(heading->Object(), {-770, 390});
  heading->SetAutoSize(true, 20, 40);
  RectTransform::Get(heading->Object())->SetSizeDelta({300, 60});
  InputField* location = DefaultControls::CreateInputField(shellObject, "CatalogLocation", CatalogText("TOOL_CATALOG_LOCATION"), {580, 56});
  Place(location->Object(), {-310, 390});
  view->_catalogLocation = Ref<InputField>(location);
  InputField* console = DefaultControls::CreateInputField(shellObject, "Console", "/help", {900, 60});
  Place(console->Object(), {-470, -395});
  view->_console = Ref<InputField>(console);
  Label* output = DefaultControls::CreateLabel(shellObject, "Output", "", 24, {900, 440});
  Place(output->Object(), {-470, 50});
  output->SetAlignment(TextAnchor::UpperLeft);
  output->SetRichText(true);
  output->SetWordWrap(true);
  output->SetAutoSize(true, 12, 26);
  view->_output = Ref<Label>(output);

  using Type = CatalogDisplayView::CreationType;
  // The order here must match the catalogs and frames lists below, because one index picks the
  // browser, its button and its editor.
  CatalogDisplayView* browsers[] = {BuildBrowser(shellObject, "ItemCatalog", Type::Item, data),
                                    BuildBrowser(shellObject, "SpellCatalog", Type::Spell, data),
                                    BuildBrowser(shellObject, "ClassCatalog", Type::Character, data)};
  // The entry editors, each opened from its catalog button.
  const CatalogEditorScreens editors = BuildCatalogEditors(shellObject, data);
  SceneObject* cinematics = BuildCinematicEditor(shellObject, data);
  const char* catalogs[] = {"Items", "Spells", "Classes"};
  std::vector<Ref<SceneObject>> all;
  for (CatalogDisplayView* v : browsers) all.emplace_back(v->Object());
  for (int i = 0; i < 3; ++i) {
    // The buttons stand 220 apart at x -800, -580 and -360, which leaves 10 between their 210
    // widths. The object name, such as "ItemsCatalog", is what the tour searches for.
    Button* b = AddButton(shellObject, std::string(catalogs[i]) + "Catalog", ToolKey(catalogs[i]), {-800.0f + 220 * i, 310}, {210, 60});
    view->_catalogButtons.emplace_back(b->Object());
    const std::vector<Ref<SceneObject>> frames = {Ref<SceneObject>(editors.itemFrame), Ref<SceneObject>(editors.spellFrame),
                                                  Ref<SceneObject>(editors.classFrame)};
    b->onClick.Add(view, [all, i, frames] {
      // Shows the chosen browser and hides the other two, so they never overlap in the place they
      // share; the loop after it does the same for the editors.
      for (size_t k = 0; k < all.size(); ++k)
        if (all[k]) all[k]->SetActive(static_cast<int>(k) == i);
      // Each kind opens in its editor beside its browser.
      for (size_t k = 0; k < frames.size(); ++k)
        if (frames[k]) frames[k]->SetActive(static_cast<int>(k) == i);
    });
  }
  // Effects are browsed in their editor; these buttons open an editor over the tool.
  const struct {
    // The name serves twice: with "Catalog" added it is the button's object name, and through
    // ToolKey it gives the text key. Effects sits at x -140, the fourth place in the row of the
    // three browser buttons.
    const char* name;
    SceneObject* editor;
    Vector2 at;
  } opened[] = {{"Effects", editors.effectEditor, {-140, 310}},
                {"Trophies", editors.trophyEditor, {-360, -230}},
                {"Equipment", editors.equipment, {-140, -230}},
                {"Units", editors.enemyEditor, {-800, -160}},
                {"Quotes", editors.quoteEditor, {-580, -160}},
                {"Story", BuildStoryEditor(shellObject, data), {-360, -160}},
                {"Cinematics", cinematics, {-140, -160}}};
  for (const auto& o : opened) {
    Button* b = AddButton(shellObject, std::string(o.name) + "Catalog", ToolKey(o.name), o.at, {210, 60});
    view->_catalogButtons.emplace_back(b->Object());
    // Opens its editor and leaves the others as they are, unlike the browser buttons. The
    // reference is checked at the press, so an editor that is missing is skipped.
    b->onClick.Add(view, [e = Ref<SceneObject>(o.editor)] {
      if (e) e->SetActive(true);
    });
  }
  struct Action {
    const char* name;
    const char* text;
    // A pointer to a mediator method, so the table can name the action and the mediator is found
    // only when the button is pressed.
    void (AssetMakerMediator::*run)();
  };
  const Action actions[] = {{"Save", "TOOL_SAVE", &AssetMakerMediator::Save},
                            {"ExportTexts", "TOOL_EXPORT_TEXTS", &AssetMakerMediator::ExportTexts},
                            {"ImportTexts", "TOOL_IMPORT_TEXTS", &AssetMakerMediator::ImportTexts},
                            {"LoadLocal", "TOOL_LOAD_LOCAL", &AssetMakerMediator::LoadLocalData}};
  // The limit has to follow the number of rows in actions; an added action needs it raised and
  // room in this row of buttons.
  for (int i = 0; i < 4; ++i) {
    Button* b = AddButton(shellObject, actions[i].name, actions[i].text, {-800.0f + 220 * i, -305}, {210, 60});
    b->onClick.Add(view, [run = actions[i].run] {
      if (AssetMakerMediator* mediator = AssetMakerMediator::Instance()) (mediator->*run)();
    });
  }
  Button* rebuild = AddButton(shellObject, "RebuildEnglish", "TOOL_REBUILD_ENGLISH", {-800, -230}, {210, 60});
  rebuild->onClick.Add(view, [] {
    if (AssetMakerMediator* mediator = AssetMakerMediator::Instance()) mediator->TryCreateStringData();
  });
  Button* back = AddButton(shellObject, "ReturnToMain", "TOOL_BACK_TO_GAME", {-580, -230}, {210, 60});
  back->Object()->AddComponent<AssetMakerBackButton>();
  back->onClick.Add(view, [] { ReturnToMainCommand().Execute(); });
  // The editors were made before most of the buttons, so they are moved to the end of the sibling
  // order to lie over them when open. Story and then cinematics follow, which puts cinematics on
  // top.
  for (SceneObject* placed : editors.placed) placed->SetAsLastSibling();
  if (SceneObject* story = shellObject->FindChild("StoryEditor")) story->SetAsLastSibling();
  cinematics->SetAsLastSibling();
  // Comes last, when the view's fields and its list of catalog buttons are complete.
  view->Create();

  // The note over everything.
  SceneObject* notes = Box(&root, "QuickPopUp", {0, 300}, {800, 120});
  // Its object is added to the root after the menus, which is what places the note above them.
  auto* note = notes->AddComponent<QuickPopUp>();
  SceneObject* card = Box(notes, "Note", {0, 0}, {800, 120});
  card->AddComponent<Image>()->SetColor({0.1f, 0.35f, 0.2f, 0.95f});
  note->_message = Ref<Label>(DefaultControls::CreateLabel(card, "Message", "", 36, {760, 100}));
}

// The tour: the tool in a context of its own, loaded from the game's set.
SceneObject* TourTool(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();  // the tool fits itself to the screen
  // The context and the package with its bindings go on the root before the tool is created
  // beneath it, so the tool's view starts out inside a context.
  root.AddComponent<AuthoringContextView>();
  root.AddComponent<AuthoringPackage>();
  SceneObject* tool = Templates::Instantiate(kAssetMakerTemplate, &root);
  // The editors' questions, over the tool.
  if (!PopUpSubHandler::Instance()) SceneObject::Create("PopUps", &root)->AddComponent<PopUpSubHandler>();
  return tool;
}

// Runs one step of the tour once the tool's mediator has registered.
class TourStep : public Component {
 public:
  std::function<void(SceneObject*)> step;
  Ref<SceneObject> tool;

 protected:
  void Tick() override {
    // Tested again each frame until the mediator exists. It also waits while the step or the tool
    // is unset, as both are assigned after the component is added.
    if (!step || !tool || !AssetMakerMediator::Instance()) return;
    // The step is moved out and cleared before it runs, so it runs once. The explicit null is
    // needed because a moved-from std::function is left in an unspecified state and might still
    // test as set.
    auto run = std::move(step);
    step = nullptr;
    run(tool.Get());
  }
};

void AddTourStep(SceneObject& root, SceneObject* tool, std::function<void(SceneObject*)> step) {
  auto* s = root.AddComponent<TourStep>();
  s->tool = Ref<SceneObject>(tool);
  s->step = std::move(step);
}

AssetMakerView* ShellOf(SceneObject* tool) { return tool ? tool->GetComponentInChildren<AssetMakerView>(true) : nullptr; }

}  // namespace

void RegisterArenaAuthoringScreens() {
  RegisterAuthoringCatalogScreens();
  RegisterAuthoringStoryScreens();
  RegisterCinematicEditorScreens();
  // Registering only stores the builder under its name; the objects are made when the template is
  // instantiated, as TourTool does.
  Templates::Register(CatalogDisplayView::SLOT_TEMPLATE, BuildSlot);
  Templates::Register(kAssetMakerTemplate, BuildAssetMaker);
  Templates::Register("Prefabs/AssetMaker/Tour/Shell", [](SceneObject& root) {
    SceneObject* tool = TourTool(root);
    AddTourStep(root, tool, [](SceneObject* t) {
      // The lobby has to be entered first, since the help goes to the output inside it.
      if (AssetMakerMediator* mediator = AssetMakerMediator::Instance()) mediator->OnEnterLobby();
      if (AssetMakerView* view = ShellOf(t)) view->ShowHelp();
    });
  });
  Templates::Register("Prefabs/AssetMaker/Tour/ItemBrowser", [](SceneObject& root) {
    SceneObject* tool = TourTool(root);
    AddTourStep(root, tool, [](SceneObject* t) {
      if (AssetMakerMediator* mediator = AssetMakerMediator::Instance()) mediator->OnEnterLobby();
      // Presses the tool's own button, so the tour shows what a user would get, editor frame
      // included.
      for (Button* b : t->GetComponentsInChildren<Button>(true))
        if (b->Object()->Name() == "ItemsCatalog") b->onClick.Invoke();
      // Takes the first browser found, which is the item browser because BuildAssetMaker builds it
      // before the other two. Reordering them would make this search the wrong kind.
      CatalogDisplayView* items = t->GetComponentInChildren<CatalogDisplayView>(true);
      if (!items || !items->SearchField) return;
      // Setting the text this way raises no event, so the search is run by hand on the next line.
      items->SearchField->SetTextWithoutNotify("recipe");
      items->UpdateSearch(items->SearchField.Get());
    });
  });
  ArenaScreens::Add({"authoring", "authoring-shell", "Prefabs/AssetMaker/Tour/Shell"});
  ArenaScreens::Add({"authoring", "authoring-item-browser", "Prefabs/AssetMaker/Tour/ItemBrowser"});
  // Each editor as its button opens it.
  for (const char* editor :
       {"Effects", "Trophies", "Equipment", "Items", "Spells", "Classes", "Units", "Quotes", "Story", "Cinematics"}) {
    const std::string path = std::string("Prefabs/AssetMaker/Tour/") + editor;
    // The button's name is captured by value, because the builder runs long after this loop has
    // moved on.
    Templates::Register(path, [button = std::string(editor) + "Catalog"](SceneObject& root) {
      SceneObject* tool = TourTool(root);
      AddTourStep(root, tool, [button](SceneObject* t) {
        if (AssetMakerMediator* mediator = AssetMakerMediator::Instance()) mediator->OnEnterLobby();
        for (Button* b : t->GetComponentsInChildren<Button>(true))
          if (b->Object()->Name() == button) b->onClick.Invoke();
      });
    });
    std::string name = "authoring-" + std::string(editor);
    // Only the screen's name is lowered: "Effects" is listed as "authoring-effects", while its
    // template path keeps the capital it was registered with.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ArenaScreens::Add({"authoring", name, path});
  }
}
