/*
 * Builds the hub's character menus and the character sheet in code: class selection, appearance
 * builder, class description, fighter selection, stats and attribute allocator. Small helpers make
 * captions, buttons, holders and rows; the larger builders put them together and hand the widgets
 * to the fields of the view components, which run the screens afterwards. Registration ties each
 * builder to a template path, and builders instantiate slot templates by path, so registration has
 * to come before a menu is made. The tour screens reuse these builders and add a component that
 * fills them with sample data.
 */
#include "arena/client/hub/characters/CharacterScreens.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/characters/CharacterCreationView.h"
#include "arena/client/hub/characters/CharacterStatsView.h"
#include "arena/client/hub/characters/CharacterSelectionView.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/ButtonToggle.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageFigure.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/StringValueLabel.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/FighterName.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr const char* kTexts = "Setup/HubCharactersTexts";
// These paths are used both to register the slot templates and to instantiate them, so the two
// sides cannot drift apart.
constexpr const char* kClassSlotTemplate = "Prefabs/Hub/Characters/ClassSlot";
constexpr const char* kSelectorTemplate = "Prefabs/Hub/Characters/AppearanceSelector";
constexpr const char* kTierSlotTemplate = "Prefabs/Hub/Characters/ClassTierSlot";
constexpr const char* kSpellSlotTemplate = "Prefabs/Hub/Characters/ClassSpellSlot";
constexpr Color kBack{0.1f, 0.11f, 0.16f, 1};
constexpr Color kPanel{0.16f, 0.17f, 0.24f, 1};
constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr Color kBlue{0.26f, 0.34f, 0.52f, 1};
constexpr Color kGreen{0.2f, 0.55f, 0.3f, 1};
constexpr Color kRed{0.6f, 0.22f, 0.24f, 1};
// Partly clear, so the page under a window stays visible; the panel that uses it still takes the
// taps.
constexpr Color kShade{0.02f, 0.03f, 0.05f, 0.75f};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

// For fixed wording: the label follows a key of the text file. Text below makes a label that code
// fills in later.
Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  return kit::CreateMenuCaption(parent, name, key, kTexts, size, box, at, kText);
}

Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at) {
  return kit::CreateScreenLabel(parent, name, size, box, at, kText, TextAnchor::MiddleCenter);
}

// A button whose caption is a text of this room's file (or, with a shared key, the string table's).
Button* Action(SceneObject* parent, const std::string& name, const std::string& key, Vector2 size, Vector2 at, Color colour,
               std::optional<StringValueType> shared = std::nullopt) {
  Button* button = kit::CreateMenuButton(parent, name, size, at, colour, 40, kText);
  if (Label* label = kit::MenuButtonCaption(button)) {
    // A shared key wins over the file's key, which is why callers that pass one leave the key
    // empty.
    if (shared)
      label->Object()->AddComponent<kit::StringValueLabel>()->key = *shared;
    else
      kit::FollowMenuText(label, key, kTexts);
  }
  return button;
}

Button* BackButton(SceneObject* parent) {
  Button* back = Action(parent, "BackButton", "CHARS_BACK", {300, 100}, {0, 0}, {0.36f, 0.38f, 0.45f, 1});
  RectTransform* r = RectTransform::Get(back->Object());
  // Anchored to the parent's top left corner before it is moved, as the offset is measured from
  // the anchors: with a centred pivot the 300 by 100 button starts 40 from the left and 30 from
  // the top.
  r->SetAnchors({0, 1}, {0, 1});
  r->SetAnchoredPosition({190, -80});
  return back;
}

SceneObject* Holder(SceneObject* parent, const std::string& name, Vector2 size, Vector2 at) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->SetSizeDelta(size);
  Place(o, at);
  return o;
}

HorizontalOrVerticalLayoutGroup* Row(SceneObject* o, bool vertical, float spacing) {
  // The two group types are siblings, so one branch is cast to their base to give the conditional
  // a common type.
  HorizontalOrVerticalLayoutGroup* group = vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(o->AddComponent<VerticalLayoutGroup>())
                                                    : o->AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(spacing);
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  // Children keep the size their own template sets; the group only lines them up.
  group->SetChildControlSize(false, false);
  group->SetChildForceExpand(false, false);
  return group;
}

// ---- templates

// A class slot: the button is the root, the card its first child (the part that stands out of the row).
void BuildClassSlot(SceneObject& root) {
  // The root is twice as tall as the card, so with the card centred 160 units above and below it
  // still take the tap when the card moves.
  RectTransform::Get(&root)->SetSizeDelta({270, 640});
  Image* hit = root.AddComponent<Image>();
  // Fully clear, but still a raycast target: it makes the whole root pressable, not just the card.
  hit->SetColor({0, 0, 0, 0});
  hit->SetRaycastTarget(true);
  auto* button = root.AddComponent<Button>();
  auto* slot = root.AddComponent<ClassSlot>();
  button->onClick.Add(slot, [slot] { slot->OnClick(); });
  Image* card = DefaultControls::CreateImage(&root, "Card", {250, 320}, kPanel);
  slot->_classImage = DefaultControls::CreateImage(card->Object(), "Icon", {190, 190});
  Place(slot->_classImage->Object(), {0, 40});
  slot->_className = Text(card->Object(), "Name", 34, {240, 70}, {0, -110});
  Image* lock = DefaultControls::CreateImage(card->Object(), "Locked", {110, 110});
  lock->SetSprite(Sprite::Load("Sprites/Arena/Hub/Characters/ClassLock"));
  // Top right corner of the card: the lock reaches 105 + 55 = 160, the card's upper edge, and 75 +
  // 55 = 130, which is 5 past its side.
  Place(lock->Object(), {75, 105});
  slot->_lockedClassImage = lock;
}

// A pressable second-tier class picture of the description.
void BuildTierSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({150, 150});
  auto* slot = root.AddComponent<ClassImageSlot>();
  slot->_image = root.AddComponent<Image>();
  slot->_image->SetRaycastTarget(true);
  root.AddComponent<Button>()->onClick.Add(slot, [slot] { slot->OnClick(); });
}

// One of the class's abilities: its picture on a frame; a tap tells of the spell.
void BuildSpellSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({92, 92});
  Image* frame = root.AddComponent<Image>();
  frame->SetColor({0.08f, 0.09f, 0.12f, 1});
  frame->SetRaycastTarget(true);
  auto* slot = root.AddComponent<ClassSpellImageSlot>();
  Image* picture = DefaultControls::CreateImage(&root, "Picture", {84, 84});
  // The frame takes the taps; the picture leaves it showing 4 units wide on each side (92 against
  // 84).
  picture->SetRaycastTarget(false);
  slot->_image = picture;
  root.AddComponent<Button>()->onClick.Add(slot, [slot] { slot->OnClick(); });
}

void BuildSelector(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({620, 84});
  Image* back = root.AddComponent<Image>();
  back->SetColor(kPanel);
  auto* selector = root.AddComponent<CharacterAppearanceSelector>();
  // The arrows end 5 units inside the 620 wide row (250 + 55 = 305 of 310) and leave 5 units
  // between them and the label.
  selector->_leftBtn = Action(&root, "Left", "CHARS_LEFT", {110, 76}, {-250, 0}, kBlue);
  selector->_rightBtn = Action(&root, "Right", "CHARS_RIGHT", {110, 76}, {250, 0}, kBlue);
  selector->_label = Text(&root, "Label", 38, {380, 76}, {0, 0});
  selector->_sexIcon = DefaultControls::CreateImage(&root, "SexIcon", {80, 80});
  selector->_maleSprite = Sprite::Load("Sprites/Arena/Hub/Characters/Male");
  selector->_femaleSprite = Sprite::Load("Sprites/Arena/Hub/Characters/Female");
}

SubMenu* Page(SceneObject* parent, const std::string& name) {
  SceneObject* o = SceneObject::Create(name, parent);
  RectTransform::Get(o)->Stretch();
  // Created first, so it lies behind the page's content, and it stops taps from reaching whatever
  // is under the page.
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  return o->AddComponent<SubMenu>();
}

// The class description window, over the class selection.
CharacterDescription* BuildDescription(SceneObject* parent) {
  SceneObject* o = SceneObject::Create("CharacterDescription", parent);
  RectTransform::Get(o)->Stretch();
  // Catches taps beside the frame, so the page under the window cannot be pressed while it is
  // open.
  DefaultControls::CreatePanel(o, "Shade", kShade)->SetRaycastTarget(true);
  Image* frame = DefaultControls::CreateImage(o, "Frame", {1500, 800}, kPanel);
  auto* description = o->AddComponent<CharacterDescription>();
  SceneObject* icon = Holder(frame->Object(), "ClassImage", {200, 200}, {-560, 230});
  auto* iconSlot = icon->AddComponent<ClassImageSlot>();
  iconSlot->_image = icon->AddComponent<Image>();
  description->_classImage = iconSlot;
  description->_classTitle = Text(frame->Object(), "Title", 64, {900, 110}, {60, 310});
  description->_classDescription = Text(frame->Object(), "Description", 34, {1000, 390}, {150, 45});
  description->_classDescription->SetAlignment(TextAnchor::UpperLeft);
  // The second-tier classes: two pressable pictures under the class picture.
  SceneObject* panel = Holder(frame->Object(), "SecondTier", {360, 200}, {-560, -10});
  Row(panel, false, 20);
  description->_secondTierPanel = panel->AddComponent<ClassImageSlotPanel>();
  description->_secondTierPanel->SlotTemplate = kTierSlotTemplate;
  for (int i = 0; i < 2; ++i) Templates::Instantiate(kTierSlotTemplate, panel)->SetActive(false);
  // The class's abilities, in a row under the text.
  SceneObject* spells = Holder(frame->Object(), "Spells", {1000, 100}, {150, -205});
  Caption(spells, "Caption", "CHARS_ABILITIES", 32, {300, 90}, {-350, 0})->SetAlignment(TextAnchor::MiddleRight);
  // Six spell slots fit: 6 x 92 plus 5 gaps of 16 make 632 of the 640 units.
  SceneObject* row = Holder(spells, "Row", {640, 96}, {160, 0});
  HorizontalOrVerticalLayoutGroup* line = Row(row, false, 16);
  // Row centres its children; here the first spell has to stand next to the caption however many
  // follow.
  line->SetChildAlignment(TextAnchor::MiddleLeft);
  description->_spellPanel = row->AddComponent<ClassSpellPanel>();
  description->_spellPanel->SlotTemplate = kSpellSlotTemplate;
  for (int i = 0; i < 2; ++i) Templates::Instantiate(kSpellSlotTemplate, row)->SetActive(false);
  Caption(frame->Object(), "SecondTierCaption", "CHARS_SECOND_TIER", 30, {380, 50}, {-560, -130});
  description->_selectButton = Action(frame->Object(), "Select", "CHARS_SELECT", {360, 100}, {420, -310}, kGreen);
  // Select and Unlock share one box, so only one of them may be shown at a time.
  description->_unlockButton = Action(frame->Object(), "Unlock", "", {360, 100}, {420, -310}, {0.7f, 0.5f, 0.12f, 1},
                                      StringValueType::UNLOCK);
  Button* back = Action(frame->Object(), "Back", "CHARS_BACK", {300, 100}, {-520, -310}, {0.36f, 0.38f, 0.45f, 1});
  back->onClick.Add(description, [description] { description->GoToPreviousDescription(); });
  o->SetActive(false);
  return description;
}

// One stat line: the caption (or, for value lines, current over maximum) and the amount.
TextSlotSpecifier* FillStatLine(SceneObject* o, Vector2 size, bool bar) {
  // A plain line splits its width 68 to 32: at 880 the caption runs from -440 to 158.4 and the
  // amount from there to 440. A bar line centres the title over the bar and puts a name at the
  // left instead of an amount.
  RectTransform::Get(o)->SetSizeDelta(size);
  auto* line = o->AddComponent<TextSlotSpecifier>();
  if (bar) {
    DefaultControls::CreateImage(o, "BarBack", size, {0.08f, 0.09f, 0.12f, 1});
    Image* fill = DefaultControls::CreateImage(o, "Bar", size, {0.25f, 0.5f, 0.3f, 1});
    // The filled type lets the view show a share of the bar without changing its size.
    fill->SetType(ImageType::Filled);
    line->_ExpBar_Optional = fill;
  }
  Label* title = DefaultControls::CreateLabel(o, "Title", "", 32, {size.x * 0.68f, size.y});
  title->SetAlignment(bar ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
  Place(title->Object(), {bar ? 0.f : -size.x * 0.16f, 0});
  if (bar) {
    // What the bar measures, at its left end inside it.
    Label* name = DefaultControls::CreateLabel(o, "Name", "", 30, {size.x * 0.3f, size.y});
    name->SetAlignment(TextAnchor::MiddleLeft);
    // The name gets only 30 percent of the bar, so long wording shrinks, down to 16, rather than
    // run into the title.
    name->SetAutoSize(true, 16, 30);
    name->SetColor(kText);
    Place(name->Object(), {-size.x * 0.33f, 0});
  } else {
    Label* amount = DefaultControls::CreateLabel(o, "Amount", "", 32, {size.x * 0.32f, size.y});
    amount->SetAlignment(TextAnchor::MiddleRight);
    amount->SetColor(kText);
    Place(amount->Object(), {size.x * 0.34f, 0});
  }
  return line;
}

TextSlotSpecifier* StatLine(SceneObject* parent, const std::string& name, Vector2 size, bool bar) {
  return FillStatLine(Holder(parent, name, size, {0, 0}), size, bar);
}

// A plain line of the stats window.
void BuildStatLine(SceneObject& root) { FillStatLine(&root, {880, 38}, false); }

// The attributes' help: a "?" beside the attributes opens it over the sheet; it holds the six
// texts alone, its close button sits beside it.
void BuildAttributeHelp(SceneObject* sheet, SceneObject* attributes) {
  SceneObject* window = SceneObject::Create("AttributeHelp", sheet);
  RectTransform::Get(window)->Stretch();
  DefaultControls::CreatePanel(window, "Shade", kShade)->SetRaycastTarget(true);
  Image* frame = DefaultControls::CreateImage(window, "Frame", {1200, 700}, kPanel);
  Caption(frame->Object(), "Title", "CHARS_ATTRIBUTES", 56, {1000, 90}, {0, 285});
  // The panel is a sibling of the frame, not its child, and has to stay a direct child of the
  // window: the help preview opens the window as the panel's parent.
  SceneObject* panel = Holder(window, "Description", {1200, 500}, {0, -20});
  auto* help = panel->AddComponent<AttributeDescription>();
  for (int i = 0; i < 3; ++i) {
    // Rows stand at 180, 20 and -140, each 140 tall with 20 between. A name spans -540 to -240 and
    // its text -210 to 550.
    const float y = 180.f - 160.f * static_cast<float>(i);
    Label* text = Text(panel, "Text" + std::to_string(i), 32, {760, 140}, {170, y});
    text->SetAlignment(TextAnchor::MiddleLeft);
    Label* name = Text(panel, "Name" + std::to_string(i), 42, {300, 140}, {-390, y});
    name->SetColor({1, 0.82f, 0.1f, 1});
    name->SetAutoSize(true, 24, 42);
  }
  Button* close = Action(window, "Close", "CHARS_CLOSE", {260, 90}, {0, -300}, {0.36f, 0.38f, 0.45f, 1});
  close->onClick.Add(help, [help] { help->Close(); });
  window->SetActive(false);
  // The button sits in the attributes' content, so it goes away with that tab, while the window
  // hangs on the sheet and can cover all of it.
  Button* open = DefaultControls::CreateButton(attributes, "Button Help", "?", {70, 70});
  open->TargetGraphic()->SetColor(kBlue);
  if (Label* mark = open->Object()->GetComponentInChildren<Label>(true)) {
    mark->SetFontSize(44);
    mark->SetColor(kText);
  }
  Place(open->Object(), {30, -110});
  // The click holds a checked reference, not a bare pointer, so a press after the window is gone
  // does nothing.
  Ref<SceneObject> held(window);
  open->onClick.Add(open, [held] {
    if (SceneObject* w = held.Get()) w->SetActive(true);
  });
}

AttributeAllocator* BuildAllocator(SceneObject* parent) {
  // Confirm, shown once every point is placed, stands below the last row's buttons.
  Image* panel = DefaultControls::CreateImage(parent, "AttributeAllocator", {560, 560}, kPanel);
  Place(panel->Object(), {650, -10});
  auto* allocator = panel->Object()->AddComponent<AttributeAllocator>();
  Caption(panel->Object(), "PointsCaption", "CHARS_POINTS", 36, {520, 60}, {0, 235});
  allocator->_Points = Text(panel->Object(), "Points", 64, {200, 80}, {0, 160});
  const StatName rows[] = {StatName::Strength, StatName::Agility, StatName::Intellect};
  for (int i = 0; i < 3; ++i) {
    // Rows stand at 70, -30 and -130. The last ends at -178 and Confirm begins at -185, so taller
    // rows or a fourth one need a taller panel.
    SceneObject* row = Holder(panel->Object(), std::string("Row ") + std::string(EnumToString(rows[i])), {520, 96},
                              {0, 70.f - 100.f * static_cast<float>(i)});
    auto* slot = row->AddComponent<AttributeAllocatorSlot>();
    slot->_StatName = rows[i];
    slot->_DisplayName = Text(row, "Name", 34, {240, 90}, {-135, 0});
    slot->_DisplayValue = Text(row, "Value", 40, {100, 90}, {40, 0});
    slot->_DownBtn = Action(row, "Minus", "CHARS_MINUS", {86, 86}, {137, 0}, kRed);
    slot->_UpBtn = Action(row, "Plus", "CHARS_PLUS", {86, 86}, {227, 0}, kGreen);
    for (Button* b : {slot->_DownBtn.Get(), slot->_UpBtn.Get()}) b->Object()->AddComponent<ButtonToggle>();
  }
  allocator->_ConfirmBtn = Action(panel->Object(), "Confirm", "CHARS_CONFIRM", {360, 80}, {0, -225}, kGreen);
  panel->Object()->SetActive(false);
  return allocator;
}

StatWindow* Tab(SceneObject* parent, StatWindowToggler* toggler, const std::string& name, const std::string& key, float x) {
  SceneObject* o = Holder(parent, name, {1920, 700}, {0, 0});
  auto* window = o->AddComponent<StatWindow>();
  Button* button = Action(o, "Tab", key, {380, 76}, {x, 150}, Color::White());
  // The tab's tint is white in front and grey behind: a dark caption reads on both.
  if (Label* caption = button->Object()->GetComponentInChildren<Label>(true)) caption->SetColor({0.08f, 0.09f, 0.13f, 1});
  // The toggler is told the tab by this object: the click below passes the same one to Select.
  window->_buttonObject = button->Object();
  button->onClick.Add(toggler, [toggler, b = button->Object()] { toggler->Select(b); });
  // The content is kept apart from the button, so it can be hidden while the button stays there to
  // bring it back.
  window->_content = Holder(o, "Content", {1920, 600}, {0, -130});
  return window;
}

// The character sheet of the lobby's character page.
void BuildCharacterStats(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  auto* view = root.AddComponent<CharacterStatsView>();
  view->_characterNameText = Text(&root, "Name", 48, {1200, 110}, {0, 260});
  Image* classImage = DefaultControls::CreateImage(&root, "ClassImage", {110, 110});
  classImage->SetSprite(Sprite::Load("Sprites/Arena/Hub/Class1"));
  Place(classImage->Object(), {-680, 260});
  view->_classImages.emplace_back(classImage);
  SceneObject* tabs = Holder(&root, "Tabs", {1920, 700}, {0, 0});
  auto* toggler = tabs->AddComponent<StatWindowToggler>();
  StatWindow* attributes = Tab(tabs, toggler, "Attributes", "CHARS_ATTRIBUTES", -500);
  for (size_t i = 0; i < CharacterStatsView::AttributeWindowOrder().size(); ++i) {
    // These places are bound to AttributeWindowOrder: entries 0, 2, 3 and 4 get a bar, the others
    // a caption and an amount. A changed order needs a changed test here.
    const bool bar = i == 0 || i == 2 || i == 3 || i == 4;
    TextSlotSpecifier* line = StatLine(attributes->_content.Get(), "Line" + std::to_string(i), {720, 56}, bar);
    Place(line->Object(), {-380, 200.f - 62.f * static_cast<float>(i)});
  }
  StatWindow* stats = Tab(tabs, toggler, "Stats", "CHARS_STATS", -60);
  // Two columns of fifteen; lines added to complete a short window join the end of a column.
  SceneObject* columns[2];
  for (int c = 0; c < 2; ++c) {
    // Centres at -470 and 470 with a width of 880 leave a 60 unit gap in the middle.
    columns[c] = Holder(stats->_content.Get(), "Column" + std::to_string(c), {880, 510}, {-470.f + 940.f * static_cast<float>(c), -38});
    // Lines overlap a little: the text is taller than its share of the column.
    Row(columns[c], true, -4)->SetChildAlignment(TextAnchor::UpperCenter);
  }
  // The first fifteen entries go left, entry 15 opens the right column. With two columns the order
  // may hold at most 30 entries, or the index leaves the array.
  for (size_t i = 0; i < CharacterStatsView::StatsWindowOrder().size(); ++i)
    Templates::Instantiate(CharacterStatsView::STAT_LINE_TEMPLATE, columns[i / 15]);
  // The allocator stands beside the attributes it raises.
  BuildAllocator(attributes->_content.Get());
  // Added after the tabs, so that the open help lies over both of them.
  BuildAttributeHelp(&root, attributes->_content.Get());
  // The second-tier choice, over the sheet.
  SceneObject* next = SceneObject::Create("NextClassSelection", &root);
  RectTransform::Get(next)->Stretch();
  DefaultControls::CreatePanel(next, "Shade", kShade)->SetRaycastTarget(true);
  Caption(next, "Title", "CHARS_NEXT_CLASS", 64, {1400, 110}, {0, 370});
  auto* manager = next->AddComponent<NextClassSelectionManager>();
  manager->ClassSlotTemplate = kClassSlotTemplate;
  SceneObject* content = Holder(next, "Content", {1200, 660}, {0, -80});
  Row(content, false, 60);
  manager->Content = content;
  SceneObject* hidden = Holder(content, "Template", {10, 10}, {0, 0});
  Templates::Instantiate(kClassSlotTemplate, hidden);
  view->_nextClassSelectionManager = manager;
  // A class description of its own for the second-tier slots.
  BuildDescription(&root);
}

}  // namespace

// One menu with two pages under a single view: class selection first, then the looks. The
// description is added last, so it lies over both.
SceneObject* BuildCharacterCreationMenu(SceneObject& parent) {
  SceneObject* o = SceneObject::Create("Menu CharacterCreation", &parent);
  RectTransform::Get(o)->Stretch();
  auto* menu = o->AddComponent<kit::Menu>();
  menu->_menuType = kit::Menu::TypeOfMenu::CharacterCreation;
  SceneObject* root = SceneObject::Create("CharacterCreation", o);
  RectTransform::Get(root)->Stretch();
  root->AddComponent<CharacterCreation>();
  auto* view = root->AddComponent<CharacterCreationView>();
  view->ClassSlotTemplate = kClassSlotTemplate;

  // The class selection.
  SubMenu* classes = Page(root, "ClassSelect");
  Caption(classes->Object(), "Title", "CHARS_CHOOSE_CLASS", 76, {1400, 120}, {0, 370});
  // Six class slots fit: 6 x 270 plus 5 gaps of 24 make 1740 of the 1800 units.
  SceneObject* row = Holder(classes->Object(), "Classes", {1800, 700}, {0, -40});
  Row(row, false, 24);
  view->_slotContainer = row;
  // Kept beside the row, not in it, so the layout does not count this slot among the classes.
  SceneObject* templates = Holder(classes->Object(), "Template", {10, 10}, {0, 0});
  Templates::Instantiate(kClassSlotTemplate, templates);
  // From the first page Back leaves the whole menu; on the looks page it only returns to the
  // classes.
  BackButton(classes->Object())->onClick.Add(view, [] { ShellPort::Get().GoToPreviousMenu(); });

  // The appearance builder.
  SubMenu* looks = Page(root, "Appearance");
  auto* creator = looks->Object()->AddComponent<CharacterAppearanceCreator>();
  creator->SelectorTemplate = kSelectorTemplate;
  Caption(looks->Object(), "Title", "CHARS_LOOKS", 76, {1400, 120}, {0, 370});
  Image* stage = DefaultControls::CreateImage(looks->Object(), "Stage", {640, 600}, kPanel);
  Place(stage->Object(), {-480, -20});
  CharacterBodyManager* figure = CreateCharacterImageFigure(stage->Object(), "Preview", 560);
  creator->CharacterImageBodyManager = figure;
  // Room for six selectors: 6 x 84 plus 5 gaps of 10 make 554 of the 560 units.
  SceneObject* selectors = Holder(looks->Object(), "Selectors", {640, 560}, {380, 30});
  Row(selectors, true, 10);
  creator->_selectorContainer = selectors;
  SceneObject* selectorTemplates = Holder(looks->Object(), "SelectorTemplate", {10, 10}, {0, 0});
  Templates::Instantiate(kSelectorTemplate, selectorTemplates);
  creator->_randomBtn = Action(looks->Object(), "Random", "", {300, 90}, {-480, -385}, kBlue, StringValueType::RANDOM);
  InputField* name = DefaultControls::CreateInputField(looks->Object(), "Name", "", {620, 86});
  // The field takes its limit from the name rule itself, so a name typed here cannot be too long
  // for it.
  name->SetCharacterLimit(FighterName::kMaxLength);
  // The placeholder is handed out as a more general type, so it is checked to be a label before it
  // gets the hint from the string table.
  if (auto* hint = dynamic_cast<Label*>(name->Placeholder())) hint->Object()->AddComponent<kit::StringValueLabel>()->key = StringValueType::NAME;
  // Fitted between the selectors and Create: the field runs from -254 to -340, the selectors end
  // at -250 and Create starts at -345.
  Place(name->Object(), {380, -297});
  creator->_nameField = name;
  creator->_createBtn = Action(looks->Object(), "Create", "", {360, 90}, {380, -390}, kGreen, StringValueType::CREATE);
  BackButton(looks->Object())->onClick.Add(view, [view] { view->GoToClassSelectSubMenu(); });

  BuildDescription(root);
  return o;
}

// Builds a single slot with three faces in the same box: the fighter, a free place and a place to
// buy. Each face is one object, so the slot can switch it with one call.
SceneObject* BuildCharacterSelectionMenu(SceneObject& parent) {
  SceneObject* o = SceneObject::Create("Menu CharacterSelection", &parent);
  RectTransform::Get(o)->Stretch();
  auto* menu = o->AddComponent<kit::Menu>();
  menu->_menuType = kit::Menu::TypeOfMenu::CharacterSelection;
  DefaultControls::CreatePanel(o, "Background", kBack)->SetRaycastTarget(true);
  Caption(o, "Title", "CHARS_SELECTION_TITLE", 76, {1400, 120}, {0, 370});
  BackButton(o)->onClick.Add(menu, [] { ShellPort::Get().GoToPreviousMenu(); });

  SceneObject* root = SceneObject::Create("CharacterSelection", o);
  RectTransform::Get(root)->Stretch();
  root->AddComponent<CharacterSelectionView>();
  SceneObject* content = Holder(root, "Content", {1000, 720}, {0, -50});
  SceneObject* slotObject = Holder(content, "Slot", {1000, 720}, {0, 0});
  auto* slot = slotObject->AddComponent<CharacterSlot>();
  Image* inner = DefaultControls::CreateImage(slotObject, "InnerBG", {980, 700}, kPanel);
  slot->innerBG = inner->Object();

  SceneObject* fighter = Holder(slotObject, "Character", {1000, 720}, {0, 0});
  slot->characterObject = fighter;
  CharacterBodyManager* figure = CreateCharacterImageFigure(fighter, "Figure", 480);
  Place(figure->Object(), {-200, 30});
  slot->CharacterBodyManager = figure;
  // The figure is the look button: a clear box over it.
  Image* look = DefaultControls::CreateImage(fighter, "View", {420, 520}, {0, 0, 0, 0});
  look->SetRaycastTarget(true);
  // Same centre as the figure, so moving one means moving the other.
  Place(look->Object(), {-200, 30});
  slot->viewCharacterButton = look->Object()->AddComponent<Button>();
  slot->titleText = Text(fighter, "Name", 56, {440, 90}, {250, 200});
  slot->details = Text(fighter, "Details", 44, {440, 150}, {250, 75});
  slot->editCharacterButton = Action(fighter, "Edit", "CHARS_EDIT", {300, 90}, {250, -60}, kBlue);
  slot->deleteButton = Action(fighter, "Delete", "", {300, 90}, {250, -170}, kRed, StringValueType::DELETE);
  // The dim overlay lets taps through to the figure beneath.
  Image* dim = DefaultControls::CreateImage(fighter, "Dim", {980, 700}, {0, 0, 0, 0.45f});
  // As a raycast target the overlay would also swallow presses on Edit and Delete, which lie under
  // it.
  dim->SetRaycastTarget(false);
  slot->dimObject = dim->Object();
  Caption(dim->Object(), "Hint", "CHARS_TAP_FIGHTER", 38, {900, 70}, {0, -300});
  // Created after the overlay, so it is drawn on top of it and stays bright while the slot is dim.
  slot->selectButton = Action(fighter, "Select", "CHARS_PLAY", {420, 110}, {250, -280}, kGreen);

  SceneObject* addNew = Holder(slotObject, "AddNew", {1000, 720}, {0, 0});
  slot->addNewVarrinObject = addNew;
  slot->createVarrinButton = Action(addNew, "Create", "CHARS_NEW_FIGHTER", {560, 140}, {0, 0}, kGreen);
  SceneObject* buy = Holder(slotObject, "BuyNew", {1000, 720}, {0, 0});
  slot->buyNewVarrinObject = buy;
  slot->buyVarrinButton = Action(buy, "Buy", "CHARS_BUY_SLOT", {560, 140}, {0, 0}, {0.7f, 0.5f, 0.12f, 1});
  return o;
}

namespace {

// The tour's creation menu: open on one of its pages, with the Warrior's description or a look.
class CreationPreview : public Component {
 public:
  int page = 0;  // 0 classes, 1 description, 2 looks

 protected:
  // The work waits for the first frame because the builder sets page only after adding the
  // component; earlier it would still read 0.
  void OnFirstFrame() override {
    // The classes, their abilities and pictures come from the catalogue, also when this stop is shown alone.
    if (!LobbyContent::IsCatalogDataLoaded) {
      LobbyContent::LoadInternalData();
      LobbyContent::LoadInternalCatalog();
    }
    auto* menu = Object()->GetComponentInChildren<kit::Menu>(true);
    if (!menu) return;
    menu->Init();
    menu->SetIsOpen(true);
    auto* view = Object()->GetComponentInChildren<CharacterCreationView>(true);
    if (!view) return;
    view->Init();
    // The description is built inactive, so it is looked up with hidden objects included and
    // started by hand before page 1 asks for its Instance.
    if (CharacterDescription* description = Object()->GetComponentInChildren<CharacterDescription>(true)) description->Init();
    if (page == 1) {
      if (CharacterDescription* description = CharacterDescription::Instance())
        description->ShowDescription(ClassType::Warrior, CharacterDescriptionType::ClassSelect);
    } else if (page == 2) {
      view->GoToCharacterBuilderSubMenu();
    }
  }
};

// Shows the selection page with one made-up fighter, so the stop needs no signed-in player.
class SelectionPreview : public Component {
 protected:
  void OnFirstFrame() override {
    auto* menu = Object()->GetComponentInChildren<kit::Menu>(true);
    if (!menu) return;
    menu->Init();
    menu->SetIsOpen(true);
    auto* view = Object()->GetComponentInChildren<CharacterSelectionView>(true);
    if (!view) return;
    view->Init();
    CharacterDataExpanded fighter;
    fighter.CombinedData.CharacterName = "Brann";
    fighter.CombinedData.Lvl = 7;
    fighter.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    fighter.AppearanceData.CreationData.Hair = 3;
    fighter.AppearanceData.CreationData.Beard = 2;
    // The slots are read after Init, and an empty list or a lost first slot leaves the page as
    // built.
    if (!view->Slots.empty() && view->Slots.front()) {
      view->Slots.front()->SetCharacterSlot(fighter);
      view->Slots.front()->SetIsDim(false);
    }
  }
};

// The tour's sheet: a level-10 Warrior with points to spend; the stats tab, the allocator half spent
// or the second-tier choice.
class StatsPreview : public Component {
 public:
  // 0 leaves the sheet as it opens, 1 turns to the stats tab, 2 shows the allocator, 3 the
  // second-tier choice, 4 the attribute help.
  int kind = 0;

 protected:
  void OnFirstFrame() override {
    if (!LobbyContent::IsCatalogDataLoaded) {
      LobbyContent::LoadInternalData();
      LobbyContent::LoadInternalCatalog();
    }
    auto* view = Object()->GetComponentInChildren<CharacterStatsView>(true);
    if (!view) return;
    view->Init();
    CharacterDataExpanded fighter;
    CharacterCombinedData& c = fighter.CombinedData;
    c.CharacterName = "Brann";
    c.ClassId = static_cast<int32_t>(ClassType::Warrior);
    c.Lvl = 10;
    c.Exp = 340;
    c.ExpReq = 500;
    c.HPRatio = 0.5f;
    c.Pts = 3;
    // The values are optional and begin empty, so they have to be made before Set reaches through
    // them.
    c.TotalStats.StatValues.emplace();
    const std::pair<StatName, StatFloat> values[] = {
        {StatName::Strength, {12, 14}}, {StatName::Agility, {8, 8}},       {StatName::Intellect, {5, 6}},
        {StatName::HP_Max, {120, 125}}, {StatName::MP_Max, {40, 40}},      {StatName::SP_Max, {60, 62}},
        {StatName::Damage, {18, 22.5f}}, {StatName::Miss_Chance, {5, 7}},  {StatName::Bonus_Critical_Dmg, {20, 30}},
        {StatName::Armor, {10, 16}},     {StatName::Critical_Chance, {3, 3}}};
    // Each stat is stored under its enum number written as text: a stat numbered 5 goes under "5".
    for (const auto& [stat, value] : values) c.TotalStats.StatValues->Set(std::to_string(static_cast<int32_t>(stat)), value);
    view->UpdateCharacterStats(&c, false);
    view->RefreshNameText(&fighter);
    // Goes through the toggler with the tab's button, the same call a press on the tab makes.
    if (kind == 1)
      if (auto* toggler = Object()->GetComponentInChildren<StatWindowToggler>(true); toggler && view->StatsWnd)
        toggler->Select(view->StatsWnd->ButtonObject());
    if (kind == 2 && view->AttributeAllocator) {
      // The allocator is built hidden, so it is shown first, then told the fighter and so the 3
      // points, and only then pressed.
      view->AttributeAllocator->Object()->SetActive(true);
      view->AttributeAllocator->OnCharacterUpdated(&fighter, false);
      if (!view->AttributeAllocator->Slots.empty()) {
        // Two presses against 3 points stop part of the way, so the tour shows an allocation in
        // progress.
        view->AttributeAllocator->Slots.front()->OnUpClicked();
        view->AttributeAllocator->Slots.front()->OnUpClicked();
      }
    }
    if (kind == 3 && view->_nextClassSelectionManager) view->_nextClassSelectionManager->CreatesSecondTierClassSlots(ClassType::Warrior);
    // The help component sits on the inner panel; its parent is the hidden window that has to be
    // shown.
    if (kind == 4)
      if (auto* help = Object()->GetComponentInChildren<AttributeDescription>(true)) help->Object()->Parent()->SetActive(true);
  }
};

}  // namespace

// First the slot templates, then the menus and the sheet made from them, and last the tour stops,
// which are also listed with ArenaScreens.
void RegisterHubCharactersScreens() {
  Templates::Register(kClassSlotTemplate, BuildClassSlot);
  Templates::Register(kSelectorTemplate, BuildSelector);
  Templates::Register(kTierSlotTemplate, BuildTierSlot);
  Templates::Register(kSpellSlotTemplate, BuildSpellSlot);
  Templates::Register(CharacterStatsView::STAT_LINE_TEMPLATE, BuildStatLine);
  // Wrapped in a lambda, as this builder returns its object while a template builder only fills
  // the root it is given.
  Templates::Register("Prefabs/Menus/CharacterCreation", [](SceneObject& root) { BuildCharacterCreationMenu(root); });
  Templates::Register("Prefabs/Menus/CharacterSelection", [](SceneObject& root) { BuildCharacterSelectionMenu(root); });
  Templates::Register("Prefabs/Hub/CharacterStats", BuildCharacterStats);
  // One table row per stop: the name serves as the end of the template path and as the screen's
  // name, the number as the preview's kind.
  const struct {
    const char* name;
    int kind;
  } sheets[] = {{"hub-character-stats", 0}, {"hub-character-stats-list", 1}, {"hub-attribute-allocator", 2}, {"hub-second-tier", 3},
                {"hub-attribute-help", 4}};
  for (const auto& c : sheets) {
    const std::string path = std::string("Prefabs/Hub/Tour/") + c.name;
    // The kind is captured by value, since the table is local and gone by the time the template is
    // built.
    Templates::Register(path, [kind = c.kind](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      DefaultControls::CreatePanel(&root, "Background", kBack);
      // The sheet is a child of its own, over the background, and the preview on the root finds it
      // by searching its children.
      BuildCharacterStats(*SceneObject::Create("CharacterStats", &root));
      root.AddComponent<StatsPreview>()->kind = kind;
    });
    ArenaScreens::Add({"hub", c.name, path});
  }
  const struct {
    const char* name;
    int page;
  } creation[] = {{"hub-class-select", 0}, {"hub-class-description", 1}, {"hub-appearance", 2}};
  for (const auto& c : creation) {
    const std::string path = std::string("Prefabs/Hub/Tour/") + c.name;
    Templates::Register(path, [page = c.page](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      BuildCharacterCreationMenu(root);
      root.AddComponent<CreationPreview>()->page = page;
    });
    ArenaScreens::Add({"hub", c.name, path});
  }
  Templates::Register("Prefabs/Hub/Tour/hub-character-selection", [](SceneObject& root) {
    RectTransform::Get(&root)->Stretch();
    BuildCharacterSelectionMenu(root);
    root.AddComponent<SelectionPreview>();
  });
  // The path has to match the one registered just above, as the screen is found by it.
  ArenaScreens::Add({"hub", "hub-character-selection", "Prefabs/Hub/Tour/hub-character-selection"});
}
