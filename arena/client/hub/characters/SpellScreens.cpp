/*
 * Builds the spell tab, its slots, the paged book and the choice window as object trees, and
 * registers them as templates by path. The builders create the widgets and store them in the
 * components' fields; behaviour stays in those components, which start once the tree stands.
 * BuildSpellTab leaves the three list panels for SpellManagerView::Init to find by location, but
 * assigns the book and holder itself. The tour stops reuse the same builders and add a preview
 * component that fills the screen with sample spells on its first frame.
 */
#include "arena/client/hub/characters/SpellScreens.h"

#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/SpellBook.h"
#include "arena/client/hub/characters/SpellHolder.h"
#include "arena/client/hub/characters/SpellManagerView.h"
#include "arena/client/hub/characters/SpellSelectManager.h"
#include "arena/client/hub/characters/SpellSlot.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/Content.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/data/LobbyContent.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr const char* kTexts = "Setup/HubSpellTexts";
// The slot paths are used twice, once to register a template and once to tell a panel or the
// choice manager what to create, so both ends must share the constant.
constexpr const char* kSlot = "Prefabs/Hub/Spells/SpellSlot";
constexpr const char* kListSlot = "Prefabs/Hub/Spells/SpellListSlot";
constexpr const char* kBookSlot = "Prefabs/Hub/Spells/SpellBookSlot";
constexpr const char* kChoiceSlot = "Prefabs/Hub/Spells/SpellSelectSlot";
constexpr const char* kArt = "Sprites/Arena/Hub/Spells/";
constexpr Color kBack{0.1f, 0.11f, 0.16f, 1};
constexpr Color kPanel{0.16f, 0.17f, 0.24f, 1};
constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr Color kGold{1, 0.82f, 0.35f, 1};
constexpr Color kShade{0.02f, 0.03f, 0.05f, 0.78f};
constexpr Color kBlue{0.26f, 0.34f, 0.52f, 1};
constexpr Color kGrey{0.36f, 0.38f, 0.45f, 1};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

SpritePtr Art(const std::string& name) { return Sprite::Load(std::string(kArt) + name); }

// Pictures ignore the pointer by default so that decoration does not cover what lies beneath;
// callers that need hits switch them back on. An empty art name leaves the sprite to be set later.
Image* Picture(SceneObject* parent, const std::string& name, const std::string& art, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  if (!art.empty()) image->SetSprite(Art(art));
  image->SetRaycastTarget(false);
  Place(image->Object(), at);
  return image;
}

Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at, TextAnchor anchor) {
  Label* label = kit::CreateScreenLabel(parent, name, size, box, at, kText, anchor);
  label->SetRaycastTarget(false);
  return label;
}

// Captions are gold; the two hints that need another colour override it on the returned label.
Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  Label* label = kit::CreateMenuCaption(parent, name, key, kTexts, size, box, at, kGold);
  label->SetRaycastTarget(false);
  return label;
}

Button* Action(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at, Color colour) {
  Button* button = kit::CreateMenuButton(parent, name, size, at, colour, 38, kText);
  if (Label* label = kit::MenuButtonCaption(button)) kit::FollowMenuText(label, key, kTexts);
  return button;
}

// ---- templates

enum class SlotKind { Loadout, List, Book };

// A spell slot: the background takes the pointer; icon, marks, texts and lock lie over it.
void BuildSlot(SceneObject& root, SlotKind kind) {
  // Side is the square picture's edge. A book card is wider than its picture, so its root size is
  // set separately.
  const float side = kind == SlotKind::List ? 104.f : 130.f;
  const Vector2 size = kind == SlotKind::Book ? Vector2{360, 150} : Vector2{side, side};
  RectTransform::Get(&root)->SetSizeDelta(size);
  SpellSlot* slot = kind == SlotKind::Book ? root.AddComponent<SpellBookSlot>() : root.AddComponent<SpellSlot>();
  // A 360 wide card gives -180 + 75 = -105, so its 130 wide picture runs from -170 to -40 and the
  // name fits to the right. Other kinds keep the picture centred.
  const float iconX = kind == SlotKind::Book ? -size.x / 2 + 75 : 0;
  Image* frame = Picture(&root, "Background", "SlotFrame", {side, side}, {iconX, 0});
  frame->SetRaycastTarget(true);
  // The slot reaches its widgets through these fields, so each part built here has to be assigned
  // as well as created.
  slot->_slotBackgroundImage = frame;
  if (kind == SlotKind::Book) {
    // The whole card takes the pointer.
    Image* hit = root.AddComponent<Image>();
    // Fully transparent, yet still a pointer target: it covers the text half of the card, which
    // the frame does not reach.
    hit->SetColor({0, 0, 0, 0});
    hit->SetRaycastTarget(true);
  }
  // The icon is 26 smaller than the frame, leaving a 13 wide border on each side: 104 within 130,
  // or 78 within 104.
  slot->_spellImage = Picture(&root, "Icon", "", {side - 26, side - 26}, {iconX, 0});
  // Sits at the upper right corner: for a side of 130 its centre is 47 from the middle, so the 40
  // wide mark reaches 67, just past the frame's edge at 65.
  Image* native = Picture(&root, "Native", "NativeMark", {40, 40}, {iconX + side / 2 - 18, side / 2 - 18});
  native->SetEnabled(false);
  slot->_nativeImage = native;
  Label* qty = Text(&root, "Qty", 32, {side - 12, 40}, {iconX, -side / 2 + 22}, TextAnchor::MiddleRight);
  qty->SetColor(kGold);
  slot->_qtyDescription = qty;
  if (kind == SlotKind::Loadout)
    slot->_spellShortDescription = Text(&root, "Name", 22, {170, 80}, {0, -side / 2 - 44}, TextAnchor::UpperCenter);
  else if (kind == SlotKind::Book)
    slot->_spellShortDescription = Text(&root, "Name", 24, {214, 140}, {iconX + side / 2 + 114, 0}, TextAnchor::MiddleLeft);
  // The book's pages only show: their slots have no lock.
  if (kind != SlotKind::Book) {
    SceneObject* lock = Picture(&root, "Lock", "Lock", {side, side}, {iconX, 0})->Object();
    lock->SetActive(false);
    slot->_spellLockedObject = lock;
  }
  // SetCurrentSpellSlot places the glow on this object when it exists. It matches the picture's
  // size and centre, so on a wide card the picture would be framed and not the whole card.
  SceneObject* glow = SceneObject::Create("GlowParent", &root);
  RectTransform::Get(glow)->SetSizeDelta({side, side});
  Place(glow, {iconX, 0});
  slot->_glowParent = glow;
}

void BuildChoiceSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({190, 190});
  Button* button = DefaultControls::CreateButton(&root, "Button", "", {190, 190});
  button->TargetGraphic()->SetColor(Color::White());
  // The target graphic is held as a general type, and a sprite can be set only if it really is an
  // image.
  if (auto* frame = dynamic_cast<Image*>(button->TargetGraphic())) frame->SetSprite(Art("ChoiceFrame"));
  if (Label* caption = button->Object()->GetComponentInChildren<Label>(true)) caption->Object()->SetActive(false);
  auto* slot = root.AddComponent<SpellSelectSlot>();
  // The icon lies on the button but takes no pointer hits, so a press on it still reaches the
  // button.
  slot->_spellImg = Picture(button->Object(), "Icon", "", {150, 150}, {0, 0});
}

SpellSlotPanel* Panel(SceneObject* parent, const std::string& name, SpellLocation location, const char* slotTemplate,
                      Vector2 size, Vector2 at) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->SetSizeDelta(size);
  Place(o, at);
  auto* panel = o->AddComponent<SpellSlotPanel>();
  // SpellManagerView::Init sorts panels by this value, so it must be set before the view is
  // initialised. A wrong location would send spells to another list.
  panel->location = location;
  panel->SpellSlotTemplate = slotTemplate;
  return panel;
}

void Row(SceneObject* o) {
  auto* row = o->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(30);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  // Slots keep the size their template gave them; the row only spaces and centres them.
  row->SetChildControlSize(false, false);
  row->SetChildForceExpand(false, false);
}

void Grid(SceneObject* o, Vector2 cell, Vector2 spacing, int columns) {
  auto* grid = o->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing(spacing);
  grid->SetChildAlignment(TextAnchor::MiddleCenter);
  // The column count is fixed, so further spells add rows downward and the grid does not widen.
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
}

// The paged book over the tab: two rows of four cards, arrows at the sides.
hub::SpellBook* BuildBook(SceneObject* parent, SpellManagerView* view) {
  SceneObject* o = SceneObject::Create("SpellBook", parent);
  RectTransform::Get(o)->Stretch();
  // The shade takes pointer hits so that the tab under the open book does not react.
  DefaultControls::CreatePanel(o, "Shade", kShade)->SetRaycastTarget(true);
  auto* book = o->AddComponent<hub::SpellBook>();
  o->AddComponent<hub::SpellBookView>();
  o->AddComponent<hub::SpellBookMediator>();
  Image* pages = Picture(o, "Pages", "BookPages", {1720, 780}, {0, 0});
  // Above the pages, clear of their spine.
  Caption(o, "Title", "SPELLS_BOOK_TITLE", 48, {1400, 70}, {0, 440});
  // The presets: native, normal, selected backgrounds.
  SceneObject* presets = SceneObject::Create("SpellBookSlotPreset", o);
  for (const char* art : {"SlotNative", "SlotFrame", "SlotSelected"}) Picture(presets, art, art, {10, 10}, {0, 0});
  presets->AddComponent<SpellBookSlotPreset>();
  // Locked is none of the three locations that the view's Init looks for, so this panel is not
  // mistaken for the loadout, native or book list.
  SpellSlotPanel* panel = Panel(pages->Object(), "BookPanel", SpellLocation::Locked, kBookSlot, {1500, 420}, {0, 30});
  for (int i = 0; i < 8; ++i) {
    SceneObject* marker = SceneObject::Create("Place" + std::to_string(i), panel->Object());
    RectTransform::Get(marker)->SetSizeDelta({360, 150});
    // Columns stand at -570, -190, 190 and 570, and the second row starts at i = 4: place 5 lands
    // at -190, -110. The step of 380 leaves 20 between cards 360 wide.
    Place(marker, {-570.f + 380.f * static_cast<float>(i % 4), i < 4 ? 100.f : -110.f});
    marker->AddComponent<SpellSlotParent>();
  }
  // The view's Init sets the book up only when this field is filled, so without it the arrows
  // would stay unbound and the pages empty.
  book->SpellSlotPanel = panel;
  Button* left = Action(pages->Object(), "ArrowLeft", "SPELLS_PAGE_LEFT", {110, 110}, {-790, 30}, kBlue);
  Button* right = Action(pages->Object(), "ArrowRight", "SPELLS_PAGE_RIGHT", {110, 110}, {790, 30}, kBlue);
  if (Image* a = dynamic_cast<Image*>(left->TargetGraphic())) a->SetSprite(Art("ArrowLeft"));
  if (Image* a = dynamic_cast<Image*>(right->TargetGraphic())) a->SetSprite(Art("ArrowRight"));
  // The arrows carry their own art, so the captions that Action made for them are hidden.
  for (Button* arrow : {left, right})
    if (Label* l = arrow->Object()->GetComponentInChildren<Label>(true)) l->Object()->SetActive(false);
  book->_arrowLeft = left->Object();
  book->_arrowRight = right->Object();
  Button* close = Action(pages->Object(), "Close", "SPELLS_CLOSE_BOOK", {340, 90}, {0, -320}, kGrey);
  close->onClick.Add(view, [view] { view->CloseBook(); });
  // Hidden once complete; OpenBook makes it active again.
  o->SetActive(false);
  return book;
}

// The choice window: its parent is what the inventory shows and the window closes.
void BuildChoiceWindow(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Shade", kShade)->SetRaycastTarget(true);
  Image* frame = Picture(&root, "SpellSelectWindow", "ChoicePanel", {1300, 620}, {0, 0});
  // Picture had turned pointer hits off. With them on, a press between the choices stops at the
  // window's frame.
  frame->SetRaycastTarget(true);
  Caption(frame->Object(), "Title", "SPELLS_CHOOSE_TITLE", 56, {1200, 90}, {0, 230});
  Caption(frame->Object(), "Hint", "SPELLS_CHOOSE_HINT", 34, {1200, 70}, {0, -230})->SetColor(kText);
  SceneObject* content = SceneObject::Create("Content", frame->Object());
  RectTransform::Get(content)->SetSizeDelta({1200, 240});
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(30);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  row->SetChildControlSize(false, false);
  row->SetChildForceExpand(false, false);
  content->AddComponent<Content>();
  auto* manager = frame->Object()->AddComponent<SpellSelectManager>();
  // The manager sits on the frame and not on the root, so code that looks for it from the root has
  // to search the children.
  manager->SlotTemplate = kChoiceSlot;
}

}  // namespace

void BuildSpellTab(SceneObject* parent) {
  if (!parent) return;
  SceneObject* o = SceneObject::Create("SpellTab", parent);
  RectTransform::Get(o)->Stretch();
  // The view is added while the tab is still empty, so it cannot collect its panels yet; that
  // waits for Init, which the mediator calls.
  auto* view = o->AddComponent<SpellManagerView>();

  Caption(o, "LoadoutCaption", "SPELLS_LOADOUT", 40, {960, 60}, {-420, 300});
  // Six slots of 130 with gaps of 30 take 780 + 150 = 930 and fit the panel's 960; a seventh would
  // run over.
  Row(Panel(o, "Loadout", SpellLocation::Equiped, kSlot, {960, 150}, {-420, 205})->Object());
  Caption(o, "NativeCaption", "SPELLS_NATIVE", 40, {960, 60}, {-420, 50});
  Row(Panel(o, "Native", SpellLocation::Native, kSlot, {960, 150}, {-420, -45})->Object());
  Caption(o, "BookListCaption", "SPELLS_BOOK_LIST", 40, {560, 60}, {560, 300});
  SpellSlotPanel* list = Panel(o, "BookList", SpellLocation::SpellBook, kListSlot, {520, 520}, {560, 0});
  // Four cells of 104 with three gaps of 18 make 470, inside the panel's 520.
  Grid(list->Object(), {104, 104}, {18, 18}, 4);
  Button* open = Action(o, "OpenBook", "SPELLS_OPEN_BOOK", {440, 96}, {-420, -250}, kBlue);
  open->onClick.Add(view, [view] { view->OpenBook(); });
  Caption(o, "DragHint", "SPELLS_DRAG_HINT", 28, {1000, 80}, {-420, -340})->SetColor({0.7f, 0.72f, 0.8f, 1});

  // Assigned directly, so Init skips its own search for the book.
  view->SpellBook = BuildBook(o, view);

  // The held spell, above everything, taking no pointer hits.
  SceneObject* holder = SceneObject::Create("SpellHolder", o);
  RectTransform::Get(holder)->SetSizeDelta({110, 110});
  Image* held = Picture(holder, "HeldSpell", "", {110, 110}, {0, 0});
  SceneObject* glow = SceneObject::Create("Glow", holder);
  RectTransform::Get(glow)->SetSizeDelta({130, 130});
  // The glow image is 150 wide inside a 130 wide parent, so it shows 10 beyond each edge.
  Picture(glow, "GlowImage", "", {150, 150}, {0, 0})->SetSprite(Sprite::Load("Sprites/Arena/Items/SlotGlow"));
  auto* spellHolder = holder->AddComponent<SpellHolder>();
  spellHolder->_spellImage = held;
  spellHolder->_glow = glow;
  view->SpellHolder = spellHolder;
  // Nothing is held at the start, so neither the image nor the glow may show.
  held->Object()->SetActive(false);
  glow->SetActive(false);

  // Added last, with its view already set: when its first frame registers it, the panels, book and
  // holder all exist for Init to use.
  o->AddComponent<SpellManagerMediator>()->View = view;
}

namespace {

// A stop shown alone brings its own catalogue.
void EnsureCatalog() {
  // The load is skipped when a catalogue is already there, so a stop opened inside the running hub
  // keeps the one in use.
  if (LobbyContent::IsCatalogDataLoaded) return;
  LobbyContent::LoadInternalData();
  LobbyContent::LoadInternalCatalog();
}

// The tour's spells tab: a fighter's loadout with two open slots, its class spells and a book of
// seventeen entries; mid-drag, or with the book open on its second page.
class SpellTabPreview : public Component {
 public:
  int kind = 0;  // 0 the tab, 1 a spell held over an open slot, 2 the book's second page

 protected:
  void OnFirstFrame() override {
    auto* mediator = Object()->GetComponentInChildren<SpellManagerMediator>(true);
    if (!mediator) return;
    SpellManagerView* view = mediator->View.Get();
    if (!view) return;
    EnsureCatalog();
    // The mediator may not have had its first frame yet. Init ignores a second call, so it does
    // not matter which of the two comes first.
    view->Init();
    const auto& spells = LobbyContent::Spells();
    auto spell = [&](size_t i, SpellLocation location, int32_t slot, bool native, int32_t qty) {
      SpellDataExpanded s;
      // This check also guards the modulo below, which would divide by zero on an empty catalogue.
      // The spell then comes back without an entry.
      if (spells.empty()) return s;
      // Wraps around, so a catalogue with fewer spells than the preview asks for repeats some:
      // index 12 of 10 gives entry 2.
      s.CatalogItemExpanded = spells[i % spells.size()];
      s.SpellData.ItemId = s.CatalogItemExpanded->ItemId();
      s.SpellData.Location = location;
      s.SpellData.SlotId = slot;
      s.SpellData.IsNative = native;
      s.SpellData.Qty = qty;
      return s;
    };
    std::vector<SpellDataExpanded> loadout{spell(3, SpellLocation::Equiped, 0, false, 1), spell(4, SpellLocation::Equiped, 1, false, 1)};
    std::vector<SpellDataExpanded> natives{spell(0, SpellLocation::Native, 0, true, 1), spell(1, SpellLocation::Native, 1, true, 1)};
    std::vector<SpellDataExpanded> book, all;
    for (int32_t i = 0; i < 8; ++i) book.push_back(spell(5 + static_cast<size_t>(i), SpellLocation::SpellBook, i, false, i == 0 ? 3 : 1));
    if (view->LearnedSpellSlotPanel) {
      view->LearnedSpellSlotPanel->AddSpells(&loadout);
      view->LearnedSpellSlotPanel->UpdateSlotCount(2);
    }
    if (view->NativeSpellSlotPanel) view->NativeSpellSlotPanel->AddSpells(&natives);
    if (view->KnownSpells) view->KnownSpells->AddSpells(&book);
    // The comma sets the type on the loop's copy and then passes that copy on, so the lists shown
    // in the panels keep their own type.
    for (auto s : natives) all.push_back((s.SpellSlotType = 2, s));
    for (auto s : loadout) all.push_back((s.SpellSlotType = 1, s));
    // With 2 native and 2 equipped spells before them, these 13 make 17, which is three pages of
    // eight. Quantities cycle through 1, 2 and 3.
    for (int32_t i = 0; i < 13; ++i) all.push_back(spell(5 + static_cast<size_t>(i), SpellLocation::SpellBook, i, false, 1 + i % 3));
    if (kind == 1 && view->KnownSpells && view->LearnedSpellSlotPanel && view->SpellHolder) {
      SpellSlot* source = view->KnownSpells->SpellSlots.at(0).Get();
      SpellSlot* target = view->LearnedSpellSlotPanel->SpellSlots.at(1).Get();
      // The spell is lifted before the target is named, because SetCurrentSpellSlot ignores slots
      // while nothing is held.
      view->PickUp(source);
      view->SetCurrentSpellSlot(target);
      _target = target;
      _view = view;
    }
    if (kind == 2 && view->SpellBook) {
      view->SpellBook->Object()->SetActive(true);
      view->SpellBook->Load(all);
      // Must follow Load, which works out the page count. Before it, LastPage could still be 1 and
      // page 1 would fall back to page 0. Page 1 shows the spells at indexes 8 to 15.
      view->SpellBook->SetCurrentPage(1);
    }
  }
  // Once the rows are laid out: the finger just below and right of the target, as the held spell
  // floats above and left of it.
  void Tick() override {
    SpellSlot* target = _target.Get();
    SpellManagerView* view = _view.Get();
    // The target is set for the drag stop alone, so the other two stops leave here on each tick.
    if (!target || !view || !view->SpellHolder) return;
    const auto corners = RectTransform::Get(target->Object())->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their average is the slot's centre: x values of 100 and 230
    // give 165. Working it out anew each tick keeps the held spell in place when the layout moves.
    const Vector3 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, corners[0].z};
    view->UpdatePosition({at.x + view->SpellHolder->Width, at.y - view->SpellHolder->Height * 0.8f, at.z});
  }

 private:
  Ref<SpellSlot> _target;
  Ref<SpellManagerView> _view;
};

class ChoicePreview : public Component {
 protected:
  void OnFirstFrame() override {
    EnsureCatalog();
    std::vector<std::string> ids;
    const auto& spells = LobbyContent::Spells();
    // Takes up to three spells, seven apart: indexes 0, 7 and 14. A catalogue of ten yields two,
    // an empty one none.
    for (size_t i = 0; i < 3 && i * 7 < spells.size(); ++i) ids.push_back(spells[i * 7]->ItemId());
    // The window closed itself when it first showed with nothing offered; it shows again with the
    // offer in place, from the store or, without one, as buttons made beforehand.
    PlayerData* store = PlayerData::Instance();
    // Relies on the window being the root's first child, as the choice stop's template builds it.
    SceneObject* window = Object()->GetChild(0);
    if (store)
      store->SetTempSpellChoices(ids);
    else if (SpellSelectManager* manager = window ? window->GetComponentInChildren<SpellSelectManager>(true) : nullptr)
      manager->AddSpells(ids);
    if (window) {
      window->SetActive(false);
      window->SetActive(true);
    }
  }
};

}  // namespace

// Has to run before one of these paths is asked for. The lambdas build nothing now; each runs on
// the root it is given when its template is used.
void RegisterHubSpellScreens() {
  Templates::Register(kSlot, [](SceneObject& root) { BuildSlot(root, SlotKind::Loadout); });
  Templates::Register(kListSlot, [](SceneObject& root) { BuildSlot(root, SlotKind::List); });
  Templates::Register(kBookSlot, [](SceneObject& root) { BuildSlot(root, SlotKind::Book); });
  Templates::Register(kChoiceSlot, BuildChoiceSlot);
  Templates::Register("Prefabs/Hub/SpellSelect", BuildChoiceWindow);
  Templates::Register("Prefabs/Hub/SpellTab", [](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    BuildSpellTab(&root);
  });
  const struct {
    const char* name;
    // The number is passed to SpellTabPreview, so it must keep to the meanings listed at its kind
    // field.
    int kind;
  } stops[] = {{"hub-spells", 0}, {"hub-spells-drag", 1}, {"hub-spells-book", 2}};
  for (const auto& stop : stops) {
    const std::string path = std::string("Prefabs/Hub/Tour/") + stop.name;
    // Kind is copied into the lambda because the table is local and gone by the time the template
    // is built.
    Templates::Register(path, [kind = stop.kind](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      DefaultControls::CreatePanel(&root, "Background", kBack);
      // The tab gets an object of its own so that fitting it to the screen leaves the background
      // filling the root.
      SceneObject* screen = SceneObject::Create("Spells", &root);
      RectTransform::Get(screen)->Stretch();
      BuildSpellTab(screen);
      kit::FitToScreen(screen);
      // Set right after the component is added, since the preview reads it on its first frame.
      root.AddComponent<SpellTabPreview>()->kind = kind;
    });
    ArenaScreens::Add({"hub", stop.name, path});
  }
  Templates::Register("Prefabs/Hub/Tour/hub-spell-choice", [](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    // The window is a child and not the root itself: the preview sits on the root and switches the
    // window off and on without switching itself off.
    SceneObject* window = SceneObject::Create("SpellSelect", &root);
    BuildChoiceWindow(*window);
    root.AddComponent<ChoicePreview>();
  });
  ArenaScreens::Add({"hub", "hub-spell-choice", "Prefabs/Hub/Tour/hub-spell-choice"});
}
