/*
 * Builds the screens of the catalog editors in code and registers the row templates their lists
 * use. Small helpers make captions, fields and scroll areas; BuildFrame assembles what several
 * editors share, and the builders after it add each editor's own fields or lay out a whole panel.
 * Widgets are handed to the views and panels as Refs, so beyond a few listeners the behaviour lies
 * in those classes. RegisterAuthoringCatalogScreens has to run before BuildCatalogEditors, which
 * instantiates templates at once. BuildCatalogEditors also looks up the spell and class browsers
 * in the shell, so they have to stand there first.
 */
#include "arena/client/authoring/catalog/CatalogEditorScreens.h"

#include <cctype>

#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/AuthoringLayout.h"
#include "arena/client/authoring/catalog/BattleDialogCreatorView.h"
#include "arena/client/authoring/catalog/CatalogCreatorView.h"
#include "arena/client/authoring/catalog/ClassSpellsPanel.h"
#include "arena/client/authoring/catalog/EnemyCreatorView.h"
#include "arena/client/authoring/catalog/ItemCreatorView.h"
#include "arena/client/authoring/catalog/LootCreatorPanel.h"
#include "arena/client/authoring/catalog/SpellCreatorView.h"
#include "arena/client/authoring/catalog/CatalogDisplayView.h"
#include "arena/client/authoring/catalog/CatalogTexts.h"
#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/catalog/EquipmentSpriteCreator.h"
#include "arena/client/authoring/catalog/IngredientPanel.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "platform/binding/MediationBinder.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Type = ItemDropDown::DropDownType;

namespace {

using authoring::Box;
using authoring::Place;

// These paths are keys: RegisterAuthoringCatalogScreens ties each to its builder, and the panels
// get the same string to name the row they want. Use the constant on both sides, as a path that
// differs in one letter names another template.
constexpr const char* kStatRow = "Prefabs/AssetMaker/StatSlot";
constexpr const char* kEffectRow = "Prefabs/AssetMaker/EffectSlot";
constexpr const char* kIngredientSlot = "Prefabs/AssetMaker/IngredientSlot";
constexpr const char* kIngredientBrowserSlot = "Prefabs/AssetMaker/IngredientBrowserSlot";
constexpr const char* kImageEntry = "Prefabs/AssetMaker/ImageBrowserEntry";
constexpr const char* kSpriteEquipmentSlot = "Prefabs/AssetMaker/SpriteEquipmentSlot";
constexpr const char* kEquipmentSlot = "Prefabs/AssetMaker/EquipmentSlot";
constexpr const char* kClassSpellRow = "Prefabs/AssetMaker/ClassSpellSlot";
constexpr const char* kClassSpellEntry = "Prefabs/AssetMaker/ClassSpellWindowSlot";
constexpr const char* kLootRow = "Prefabs/AssetMaker/LootSlot";
constexpr const char* kLootBrowserSlot = "Prefabs/AssetMaker/LootBrowserSlot";
constexpr const char* kQuoteRow = "Prefabs/AssetMaker/BattleDialogSlot";

const Color kPanel{0.08f, 0.09f, 0.12f, 0.97f};
const Color kRow{0.16f, 0.17f, 0.21f, 1};

// A label whose text follows the chosen language.
Label* Caption(SceneObject* parent, const std::string& key, Vector2 at, Vector2 size, float font = 24) {
  Label* label = DefaultControls::CreateLabel(parent, "Caption_" + key, CatalogText(key), font, size);
  Place(label->Object(), at);
  label->SetAlignment(TextAnchor::MiddleLeft);
  // The font argument is the upper bound of the automatic size, not a fixed size; the text may go
  // down to 12 to stay inside its box.
  label->SetAutoSize(true, 12, font);
  // The text given at creation fits just the language of that moment. The key kept on this
  // component is what lets the label be looked up again later.
  label->Object()->AddComponent<CatalogTextLabel>()->key = key;
  return label;
}

Button* TextButton(SceneObject* parent, const std::string& name, const std::string& key, Vector2 at, Vector2 size) {
  Button* b = DefaultControls::CreateButton(parent, name, CatalogText(key), size);
  Place(b->Object(), at);
  // The text sits in a child label that CreateButton does not return, so it is searched for.
  // Without a label the button is still placed and returned, but it then carries no key to
  // translate by.
  if (auto* label = b->Object()->GetComponentInChildren<Label>()) {
    label->SetAutoSize(true, 12, 26);
    label->Object()->AddComponent<CatalogTextLabel>()->key = key;
  }
  return b;
}

Toggle* CheckBox(SceneObject* parent, const std::string& name, const std::string& key, Vector2 at, Vector2 size) {
  Toggle* t = DefaultControls::CreateToggle(parent, name, CatalogText(key), size);
  Place(t->Object(), at);
  if (auto* label = t->Object()->GetComponentInChildren<Label>()) label->Object()->AddComponent<CatalogTextLabel>()->key = key;
  return t;
}

Dropdown* List(SceneObject* parent, const std::string& name, Type type, Vector2 at, Vector2 size) {
  // The list starts with no options; filling it is the job of the ItemDropDown added below. Code
  // that needs a list filled from elsewhere calls CreateDropdown directly, as the unit lists do.
  Dropdown* d = DefaultControls::CreateDropdown(parent, name, {}, size);
  Place(d->Object(), at);
  d->SetVisibleRows(10);
  auto* list = d->Object()->AddComponent<ItemDropDown>();
  // Init takes no argument, so the kind of list has to be in the component before the call.
  list->dropType = type;
  list->Init();
  if (Label* caption = d->CaptionText()) caption->SetAutoSize(true, 10, 22);
  return d;
}

// The placeholder is used as it comes and gets no CatalogTextLabel. Callers pass either a text
// already looked up with CatalogText or a literal such as "0".
InputField* Field(SceneObject* parent, const std::string& name, const std::string& placeholder, Vector2 at, Vector2 size) {
  InputField* f = DefaultControls::CreateInputField(parent, name, placeholder, size);
  Place(f->Object(), at);
  if (Label* text = f->TextComponent()) text->SetFontSize(24);
  return f;
}

// A scrolling list whose content stacks cells.
SceneObject* ScrollList(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size, Vector2 cell) {
  // Returns the content object, not the scroll view, because rows are parented to the content. The
  // cell should equal the size that the row's builder sets. The width then decides the columns:
  // 880 has room for two cells of 420 (420 + 6 + 420 = 846), and for five of 150 (774), as a sixth
  // would need 930.
  ScrollRect* scroll = DefaultControls::CreateScrollView(parent, name, size);
  Place(scroll->Object(), at);
  SceneObject* content = scroll->Content()->Object();
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(cell);
  grid->SetSpacing({6, 6});
  return content;
}

// Closes its panel; the back key presses it while it is shown.
void CloseButton(SceneObject* panel, Vector2 at, SceneObject* closes = nullptr) {
  Button* b = TextButton(panel, "Close", "CATALOG_CLOSE", at, {180, 56});
  b->Object()->AddComponent<AssetMakerBackButton>();
  // Without a third argument the button hides the panel it sits on. Editors inside a full-screen
  // panel pass that panel instead, so the browser beside the frame disappears together with it.
  // The Ref is tested at the press, not here, so a target that is gone by then is passed over.
  Ref<SceneObject> self(closes ? closes : panel);
  b->onClick.Add(b, [self] {
    if (self) self->SetActive(false);
  });
}

// ---- Row templates ----

void BuildStatRow(SceneObject& root) {
  // Positions count from the middle of the row, so its 560 units run from -280 to 280. The name
  // list covers -275 to 5, the type list 10 to 120, and the delete button ends at 257 + 23 = 280,
  // flush with the edge. Widening one control means moving those after it. RowList's cell of 560
  // by 50 has to follow a change of the row's size.
  RectTransform::Get(&root)->SetSizeDelta({560, 50});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* row = root.AddComponent<StatSlot>();
  row->_statName = Ref<Dropdown>(List(&root, "StatName", Type::Stat, {-135, 0}, {280, 46}));
  row->_statType = Ref<Dropdown>(List(&root, "StatType", Type::StatType, {65, 0}, {110, 46}));
  row->_value = Ref<InputField>(Field(&root, "Value", "0", {180, 0}, {110, 46}));
  row->_value->SetCharacterLimit(12);
  Button* remove = DefaultControls::CreateButton(&root, "Delete", "X", {46, 46});
  Place(remove->Object(), {257, 0});
  // The row component is both the owner of the listener and the object it acts on, so the button
  // removes just the row built in this same call.
  remove->onClick.Add(row, [row] { row->Delete(); });
}

void BuildEffectRow(SceneObject& root) {
  // Same outer size as the stat row, since RowList gives both kinds one fixed cell size.
  RectTransform::Get(&root)->SetSizeDelta({560, 50});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* row = root.AddComponent<EffectSlot>();
  row->_effectName = Ref<Dropdown>(List(&root, "EffectName", Type::EffectName, {-110, 0}, {330, 46}));
  row->_value = Ref<InputField>(Field(&root, "Value", "0", {140, 0}, {150, 46}));
  Button* remove = DefaultControls::CreateButton(&root, "Delete", "X", {46, 46});
  Place(remove->Object(), {257, 0});
  remove->onClick.Add(row, [row] { row->Delete(); });
}

void BuildEffectDataSlot(SceneObject& root, bool trophy) {
  RectTransform::Get(&root)->SetSizeDelta({860, 115});
  root.AddComponent<Image>()->SetColor(kRow);
  // One layout serves both kinds: TrophyDataSlot is held through an EffectDataSlot pointer, so the
  // icon and the text are filled in the same way whichever component was added.
  EffectDataSlot* slot = trophy ? root.AddComponent<TrophyDataSlot>() : root.AddComponent<EffectDataSlot>();
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {90, 90});
  Place(icon->Object(), {-370, 0});
  slot->_image = Ref<Image>(icon);
  Label* text = DefaultControls::CreateLabel(&root, "Text", "", 24, {740, 110});
  Place(text->Object(), {60, 0});
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->SetRichText(true);
  text->SetAutoSize(true, 10, 24);
  text->SetLineSpacing(0.75f);
  slot->text = Ref<Label>(text);
  root.AddComponent<Button>();
  // Create comes last, when the icon, the text and the button are all in place for it to use.
  slot->Create();
}

void BuildIngredientSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({110, 110});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<IngredientSlot>();
  // The glow is made before the icon and so lies behind it. At 110 against the icon's 90 it shows
  // as a rim 10 units wide on each side.
  SceneObject* glow = Box(&root, "Glow", {0, 0}, {110, 110});
  glow->AddComponent<Image>()->SetColor({1, 0.82f, 0.2f, 0.45f});
  slot->_glow = Ref<SceneObject>(glow);
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {90, 90});
  // The icon covers most of the slot, so it must not take the pointer itself; presses go through
  // to what lies under it.
  icon->SetRaycastTarget(false);
  slot->_image = Ref<Image>(icon);
  Label* unknown = DefaultControls::CreateLabel(&root, "Unknown", "?", 22, {110, 30});
  Place(unknown->Object(), {0, -40});
  unknown->SetAlignment(TextAnchor::MiddleCenter);
  unknown->SetColor({1, 0.3f, 0.3f, 1});
  // The "?" is only the starting text; with this key the mark takes its wording from the catalog
  // texts. The whole label object is handed to the slot as its mark, so the slot can switch it as
  // one.
  unknown->Object()->AddComponent<CatalogTextLabel>()->key = "CATALOG_UNKNOWN_ITEM";
  unknown->SetAutoSize(true, 10, 20);
  slot->_unknownMark = Ref<SceneObject>(unknown->Object());
}

void BuildIngredientBrowserSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({420, 90});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<IngredientBrowserSlot>();
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {76, 76});
  Place(icon->Object(), {-165, 0});
  slot->_image = Ref<Image>(icon);
  Label* name = DefaultControls::CreateLabel(&root, "Name", "", 24, {300, 80});
  Place(name->Object(), {50, 0});
  name->SetAlignment(TextAnchor::MiddleLeft);
  name->SetAutoSize(true, 12, 24);
  root.AddComponent<Button>();
}

void BuildImageEntry(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({150, 150});
  root.AddComponent<Image>()->SetColor(kRow);
  root.AddComponent<Button>();
  Image* picture = DefaultControls::CreateImage(&root, "Picture", {110, 110});
  Place(picture->Object(), {0, 14});
  picture->SetRaycastTarget(false);
  // The name is a child of the picture, not of the entry, so its position counts from the
  // picture's middle. The picture stands at 14 and reaches down to 14 - 55 = -41; the name's
  // middle is at 14 - 70 = -56, so its box runs from -41 to -71, inside the entry's lower edge of
  // -75.
  Label* name = DefaultControls::CreateLabel(picture->Object(), "Name", "", 16, {150, 30});
  Place(name->Object(), {0, -70});
  name->SetAlignment(TextAnchor::MiddleCenter);
  name->SetAutoSize(true, 8, 16);
}

void BuildSpriteEquipmentSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({200, 110});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<SpriteEquipmentSlot>();
  // The whole slot is the button, which is why both pictures below give up the pointer. They share
  // the width evenly: the item covers -95 to -5 and the equipment 5 to 95 of a slot that ends at
  // 100.
  slot->Button = Ref<Button>(root.AddComponent<Button>());
  Image* item = DefaultControls::CreateImage(&root, "Item", {90, 90});
  Place(item->Object(), {-50, 0});
  item->SetRaycastTarget(false);
  slot->_itemImage = Ref<Image>(item);
  Image* equipment = DefaultControls::CreateImage(&root, "Equipment", {90, 90});
  Place(equipment->Object(), {50, 0});
  equipment->SetRaycastTarget(false);
  slot->_equipmentImage = Ref<Image>(equipment);
  Image* check = DefaultControls::CreateImage(&root, "Check", {26, 26}, {0.3f, 0.9f, 0.4f, 1});
  Place(check->Object(), {85, 38});
  slot->_checkMarkGO = Ref<SceneObject>(check->Object());
}

void BuildEquipmentSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({130, 130});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<EquipmentSlot>();
  slot->Button = Ref<Button>(root.AddComponent<Button>());
  Image* picture = DefaultControls::CreateImage(&root, "Picture", {110, 110});
  picture->SetRaycastTarget(false);
  slot->_equipmentImage = Ref<Image>(picture);
}

void BuildClassSpellRow(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({290, 64});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* row = root.AddComponent<ClassSpellSlot>();
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {56, 56});
  Place(icon->Object(), {-112, 0});
  row->SpellImage = Ref<Image>(icon);
  Label* name = DefaultControls::CreateLabel(&root, "Name", "", 22, {170, 60});
  Place(name->Object(), {3, 0});
  name->SetAlignment(TextAnchor::MiddleLeft);
  name->SetRichText(true);
  name->SetAutoSize(true, 10, 22);
  row->SpellNameText = Ref<Label>(name);
  Button* remove = DefaultControls::CreateButton(&root, "Delete", "X", {46, 46});
  Place(remove->Object(), {117, 0});
  // The button is only handed over; unlike the stat and effect rows, no listener is added here, so
  // what it does is up to the ClassSpellSlot and its panel.
  row->DeleteButton = Ref<Button>(remove);
}

void BuildClassSpellEntry(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({420, 80});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* entry = root.AddComponent<ClassSpellWindowSlot>();
  root.AddComponent<Button>();
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {68, 68});
  Place(icon->Object(), {-165, 0});
  icon->SetRaycastTarget(false);
  entry->spellImage = Ref<Image>(icon);
  Label* name = DefaultControls::CreateLabel(&root, "Name", "", 24, {300, 70});
  Place(name->Object(), {45, 0});
  name->SetAlignment(TextAnchor::MiddleLeft);
  name->SetAutoSize(true, 12, 24);
  entry->spellNameText = Ref<Label>(name);
}

void BuildLootRow(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({420, 70});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* row = root.AddComponent<LootSlot>();
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {60, 60});
  Place(icon->Object(), {-170, 0});
  icon->SetRaycastTarget(false);
  row->_ItemImage = Ref<Image>(icon);
  // Picking and deleting are passed to the LootSlot as buttons without listeners. Only the widgets
  // and their places are decided here.
  row->_pickItemBtn = Ref<Button>(TextButton(&root, "PickItem", "CATALOG_PICTURE", {-60, 0}, {140, 50}));
  row->_percentInputField = Ref<InputField>(Field(&root, "Percent", "%", {80, 0}, {110, 50}));
  Button* remove = DefaultControls::CreateButton(&root, "Delete", "X", {46, 46});
  Place(remove->Object(), {182, 0});
  row->_deleteBtn = Ref<Button>(remove);
}

void BuildLootBrowserSlot(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({420, 90});
  root.AddComponent<Image>()->SetColor(kRow);
  auto* slot = root.AddComponent<LootBrowserSlot>();
  Image* icon = DefaultControls::CreateImage(&root, "Icon", {76, 76});
  Place(icon->Object(), {-165, 0});
  icon->SetRaycastTarget(false);
  slot->_image = Ref<Image>(icon);
  Label* name = DefaultControls::CreateLabel(&root, "Name", "", 24, {150, 80});
  Place(name->Object(), {-52, 0});
  name->SetAlignment(TextAnchor::MiddleLeft);
  name->SetAutoSize(true, 12, 24);
  // The count and, in its large size, the average percent.
  Label* count = DefaultControls::CreateLabel(&root, "DropCount", "", 30, {230, 80});
  Place(count->Object(), {92, 0});
  count->SetRichText(true);
  count->SetAlignment(TextAnchor::MiddleRight);
  slot->_LootDropCount = Ref<Label>(count);
  root.AddComponent<Button>();
}

void BuildQuoteRow(SceneObject& root) {
  RectTransform::Get(&root)->SetSizeDelta({1500, 60});
  root.AddComponent<Image>()->SetColor(kRow);
  root.AddComponent<BattleDialogSlot>();
  // The input field is made first and the button of the same size is laid over it, so a resting
  // row shows the button's line of text and a press meets the button before the field. Keep this
  // order and keep the two sizes equal, or part of the field shows from under the cover.
  Field(&root, "Input", "Enter Quote...", {0, 0}, {1490, 54});
  Button* cover = DefaultControls::CreateButton(&root, "Line", "", {1490, 54});
  // The cover's text is set like a line of writing, left and at 24, the size Field gives to typed
  // text, so a quote looks much the same on the cover and in the field.
  if (auto* label = cover->Object()->GetComponentInChildren<Label>()) {
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetFontSize(24);
    label->SetAutoSize(true, 10, 24);
  }
}

// ---- The frame's parts ----

ItemImageBrowser* ImageBrowser(SceneObject* parent, ItemImageBrowser::ItemImageBrowserType type, Vector2 at) {
  SceneObject* root = Box(parent, "ImageBrowser", at, {900, 860});
  root->AddComponent<Image>()->SetColor(kPanel);
  auto* browser = root->AddComponent<ItemImageBrowser>();
  // The kind and the entry template are set before Create at the end, which takes no arguments and
  // has to find them, the search field and the content in the browser.
  browser->_browserType = type;
  browser->_templatePrefab = kImageEntry;
  Caption(root, "CATALOG_PICK_PICTURE", {-200, 390}, {460, 56}, 30);
  browser->SearchField = Ref<InputField>(Field(root, "Search", CatalogText("CATALOG_SEARCH"), {150, 390}, {380, 56}));
  browser->_content = Ref<SceneObject>(ScrollList(root, "Pictures", {0, -40}, {880, 760}, {150, 150}));
  CloseButton(root, {350, 390});
  browser->Create();
  return browser;
}

// What BuildFrame gives back: the root is the object of the view that was passed in, and the body
// is the empty area where the editor puts its own fields. Both are plain pointers into the scene
// tree and own nothing.
struct FrameParts {
  SceneObject* root = nullptr;
  SceneObject* body = nullptr;
};

// The frame shared by the editors: title, picture, id, language, name and description, buttons.
FrameParts BuildFrame(const std::string& titleKey, CatalogCreatorView* view,
                      ItemImageBrowser::ItemImageBrowserType pictures, AssetMakerData* data, SceneObject* closes) {
  FrameParts parts;
  // The frame is built onto the view's own object, so the caller has to add the view component
  // first. The object is 920 wide at -480 and thus covers -940 to -20; the browsers stand at 480
  // with a width of 900, from 30 to 930, and the two never overlap.
  SceneObject* root = view->Object();
  RectTransform::Get(root)->SetSizeDelta({920, 860});
  RectTransform::Get(root)->SetAnchoredPosition({-480, -10});
  root->AddComponent<Image>()->SetColor({0.08f, 0.09f, 0.12f, 1});
  view->AssetMakerData = Ref<AssetMakerData>(data);
  Caption(root, titleKey, {-210, 395}, {460, 56}, 34);
  Image* picture = DefaultControls::CreateImage(root, "Picture", {128, 128});
  Place(picture->Object(), {-370, 300});
  view->_itemImage = Ref<Image>(picture);
  Button* pick = TextButton(root, "PickPicture", "CATALOG_PICTURE", {-370, 210}, {150, 46});
  Label* id = DefaultControls::CreateLabel(root, "ItemId", "", 22, {300, 40});
  Place(id->Object(), {-100, 340});
  id->SetAlignment(TextAnchor::MiddleLeft);
  view->_itemIdText = Ref<Label>(id);
  Caption(root, "CATALOG_LANGUAGE", {-180, 290}, {130, 40}, 22);
  view->_languageDropDown = Ref<Dropdown>(List(root, "Language", Type::Language, {40, 290}, {220, 50}));
  Caption(root, "CATALOG_NAME", {-180, 235}, {130, 40}, 22);
  // The field sits in a holder, and the view is given the holder instead of the field. The first
  // field is named "English" after its language. The description below follows the same pattern.
  SceneObject* names = Box(root, "Names", {175, 235}, {560, 56});
  Field(names, "English", CatalogText("CATALOG_NAME"), {0, 0}, {560, 56});
  view->_nameHolder = Ref<SceneObject>(names);
  Caption(root, "CATALOG_DESCRIPTION", {-180, 165}, {130, 40}, 22);
  SceneObject* descriptions = Box(root, "Descriptions", {175, 150}, {560, 110});
  InputField* description = Field(descriptions, "English", CatalogText("CATALOG_DESCRIPTION"), {0, 0}, {560, 110});
  description->SetLineType(InputField::LineType::MultiLine);
  if (Label* text = description->TextComponent()) text->SetWordWrap(true), text->SetAlignment(TextAnchor::UpperLeft);
  view->_descriptionHolder = Ref<SceneObject>(descriptions);
  view->_newItemButton = Ref<Button>(TextButton(root, "New", "CATALOG_NEW", {-300, -390}, {200, 60}));
  view->_saveButton = Ref<Button>(TextButton(root, "Save", "CATALOG_SAVE", {-80, -390}, {200, 60}));
  view->_deleteButton = Ref<Button>(TextButton(root, "Delete", "CATALOG_DELETE", {140, -390}, {200, 60}));
  CloseButton(root, {360, 395}, closes);
  // Positions in the body are shifted by -110 against the frame. The price fields at 180 thus
  // stand at 70 and reach up to 95, exactly where the description box ends (150 - 55). Downwards,
  // content has to stay above -360 in the frame, which is -250 in the body, where the row of
  // buttons begins.
  parts.body = Box(root, "Body", {0, -110}, {900, 440});
  // The picture picker lies over the frame; its entries give the frame their picture.
  ItemImageBrowser* browser = ImageBrowser(root, pictures, {0, 0});
  view->_itemImageBrowser = Ref<ItemImageBrowser>(browser);
  // Choosing a picture does two things in order: the view takes the image, then the picker closes.
  // Each Ref is tested by itself, so the picker still closes when the view is gone.
  browser->OnChosen = [self = Ref<CatalogCreatorView>(view), b = Ref<ItemImageBrowser>(browser)](Image* image) {
    if (self) self->UpdateImage(image);
    if (b) b->Object()->SetActive(false);
  };
  Ref<SceneObject> b(browser->Object());
  // The listener is added with the view as its owner. BuildItemFrame relies on that to take it off
  // again and put its own in place.
  pick->onClick.Add(view, [b] {
    if (b) b->SetActive(true);
  });
  parts.root = root;
  return parts;
}

// A captioned list of rows made from one template, with a button that adds a row.
template <class Panel>
Panel* RowList(SceneObject* body, const std::string& name, const char* rowTemplate, const std::string& captionKey,
               const std::string& addName, Vector2 at, Vector2 size) {
  // Panel can be any component with _rowTemplate, _addButton, _content and Create. The top 50
  // units are the header and the rest is the list: for a height of 210 the list is 160 high around
  // -25, so from -105 to 55, while the add button covers 61 to 105.
  SceneObject* root = Box(body, name, at, size);
  auto* panel = root->AddComponent<Panel>();
  panel->_rowTemplate = rowTemplate;
  Caption(root, captionKey, {-size.x / 2 + 90, size.y / 2 - 22}, {180, 40}, 22);
  panel->_addButton = Ref<Button>(TextButton(root, addName, "CATALOG_ADD", {size.x / 2 - 70, size.y / 2 - 22}, {140, 44}));
  // It hangs beside the scroll list and not in its content, so that it takes up no cell of the
  // grid. The result is used without a test, so the template must be registered by now.
  platform::Templates::Instantiate(rowTemplate, root)->SetActive(false);  // the template row
  panel->_content = Ref<SceneObject>(ScrollList(root, "Rows", {0, -25}, {size.x, size.y - 50}, {560, 50}));
  // Create runs once the button, the hidden template row and the content exist.
  panel->Create();
  return panel;
}

StatsCreatorPanel* Stats(SceneObject* body, Vector2 at, Vector2 size) {
  return RowList<StatsCreatorPanel>(body, "Stats", kStatRow, "CATALOG_STATS", "AddStat", at, size);
}

EffectsCreatorPanel* Effects(SceneObject* body, Vector2 at, Vector2 size) {
  return RowList<EffectsCreatorPanel>(body, "Effects", kEffectRow, "CATALOG_EFFECTS", "AddEffect", at, size);
}

// A browser of one kind beside its editor.
CatalogDisplayView* Browser(SceneObject* parent, CatalogDisplayView::CreationType type, AssetMakerData* data) {
  // The place and size are shared with the ingredient browser, which has to cover this one fully.
  // A change here has to be made in Ingredients as well, and in the offsets of the spell and loot
  // pickers.
  SceneObject* root = Box(parent, "Browser", {480, -10}, {900, 860});
  root->AddComponent<Image>()->SetColor(kPanel);
  auto* view = root->AddComponent<CatalogDisplayView>();
  view->Type = type;
  view->AssetMakerData = Ref<AssetMakerData>(data);
  SceneObject* toggles = Box(root, "Toggles", {0, 395}, {880, 56});
  // This toggle is made by hand before Create, so the toggle parent already has one child when the
  // view starts to work with it.
  CatalogDisplayView::MakeToggle(toggles, "All");
  view->_toggleParent = Ref<SceneObject>(toggles);
  InputField* search = Field(root, "Search", CatalogText("CATALOG_SEARCH"), {0, 335}, {880, 56});
  // The search runs when editing ends, not at each key. The field is passed along in the call, so
  // this listener does not depend on the view's SearchField being set.
  search->onEndEdit.Add(view, [view, search](const std::string&) { view->UpdateSearch(search); });
  ScrollRect* scroll = DefaultControls::CreateScrollView(root, "Viewport", {880, 720});
  Place(scroll->Object(), {0, -55});
  view->_viewPort = Ref<SceneObject>(scroll->Object());
  auto* grid = scroll->Content()->Object()->AddComponent<GridLayoutGroup>();
  // The cell has the size that BuildEffectDataSlot gives its root, and with 880 units of width
  // there is room for a single column.
  grid->SetCellSize({860, 115});
  grid->SetSpacing({8, 8});
  view->_content = Ref<SceneObject>(scroll->Content()->Object());
  view->Create();
  // The field is handed over only after Create, so Create and whatever it calls still see an empty
  // SearchField.
  view->SearchField = Ref<InputField>(search);
  return view;
}

SceneObject* FullPanel(SceneObject* shell, const std::string& name) {
  // The panel is opaque and as large as the screen layout, so an editor built in it hides
  // everything that was made before it in the shell.
  SceneObject* panel = Box(shell, name, {0, 0}, {1920, 1080});
  panel->AddComponent<Image>()->SetColor({0.05f, 0.06f, 0.08f, 1});
  return panel;
}

IngredientPanel* Ingredients(SceneObject* body, CatalogCreatorView* view, AssetMakerData* data, SceneObject* overlayParent) {
  // Below the lowest of the item's fields (the discount's end), clear of it.
  SceneObject* root = Box(body, "Ingredients", {0, -168}, {900, 130});
  // The strip is centred at -168 and 130 high, so it reaches from -103 down to -233 in the body,
  // which is -343 in the frame. That leaves 17 units to the frame's buttons, whose upper edge is
  // at -360.
  root->AddComponent<Image>()->SetColor(kRow);
  auto* panel = root->AddComponent<IngredientPanel>();
  panel->AssetMakerData = Ref<AssetMakerData>(data);
  // The view comes in as the base type CatalogCreatorView, although the field carries the name of
  // the item editor.
  panel->ItemCreatorView = Ref<CatalogCreatorView>(view);
  panel->slotPrefab = kIngredientSlot;
  Caption(root, "CATALOG_RECIPE", {-370, 40}, {160, 40}, 22);
  platform::Templates::Instantiate(kIngredientSlot, root)->SetActive(false);  // the template
  SceneObject* slots = Box(root, "Slots", {-50, -5}, {470, 115});
  panel->_slotsParent = Ref<SceneObject>(slots);
  Label* cost = DefaultControls::CreateLabel(root, "Cost", "0", 26, {150, 70});
  Place(cost->Object(), {-370, -25});
  cost->SetRichText(true);
  cost->SetAutoSize(true, 12, 26);
  panel->_costText = Ref<Label>(cost);
  panel->_addItemIngredientButton = Ref<Button>(TextButton(root, "AddIngredient", "CATALOG_ADD", {340, 20}, {160, 50}));
  panel->_deleteIngredientsButton = Ref<Button>(TextButton(root, "DeleteIngredients", "CATALOG_DELETE", {340, -40}, {160, 50}));
  // The ingredient browser lies over the item browser.
  SceneObject* b = Box(overlayParent, "IngredientBrowser", {480, -10}, {900, 860});
  // This box hangs under the overlay parent, outside the item frame, so hiding the frame does not
  // hide it. BuildCatalogEditors therefore lists it separately and finds it by its object name,
  // which must stay as it is.
  b->AddComponent<Image>()->SetColor(kPanel);
  auto* browser = b->AddComponent<IngredientBrowser>();
  browser->AssetMakerData = Ref<AssetMakerData>(data);
  browser->_slot = kIngredientBrowserSlot;
  Caption(b, "CATALOG_PICK_INGREDIENT", {-200, 390}, {460, 56}, 30);
  browser->_searchField = Ref<InputField>(Field(b, "Search", CatalogText("CATALOG_SEARCH"), {150, 390}, {380, 56}));
  browser->_content = Ref<SceneObject>(ScrollList(b, "Items", {0, -40}, {880, 760}, {420, 90}));
  CloseButton(b, {350, 390});
  panel->_ingredientBrowser = Ref<IngredientBrowser>(browser);
  panel->Create();
  // The slots are placed after Create, since the loop reaches only those that are in the list by
  // then. The step of 118 is a slot of 110 plus a gap of 8. With four slots the middles are -177,
  // -59, 59 and 177, which fills -232 to 232 of a box that ends at 235.
  for (size_t i = 0; i < panel->Slots.size(); ++i) Place(panel->Slots[i]->Object(), {-177.0f + 118 * i, 0});
  return panel;
}

// A caption and a drop-down of one list beside it.
// The key of a field caption's texts: "Gold min" -> "CATALOG_F_GOLD_MIN".
std::string CaptionKey(const std::string& caption) {
  std::string key = "CATALOG_F_";
  // Each character that is not a letter becomes its own underscore, digits and signs included, and
  // runs are not merged. The cast to unsigned char is needed because isalpha and toupper are
  // undefined for negative values, which a plain char can hold.
  for (char c : caption) key += std::isalpha(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
  return key;
}

// A label named `name` showing the caption in the chosen language.
Label* CaptionLabel(SceneObject* parent, const std::string& name, const std::string& caption, float font, Vector2 size) {
  // The caption is never shown itself; it only yields the key. Rewording a caption in a caller
  // therefore changes the key, and the texts need an entry under the new one. The label is
  // returned without a position, so callers place it.
  const std::string key = CaptionKey(caption);
  Label* label = DefaultControls::CreateLabel(parent, name, CatalogText(key), font, size);
  label->SetAutoSize(true, 10, font);  // a longer translation shrinks into the box
  label->Object()->AddComponent<CatalogTextLabel>()->key = key;
  return label;
}

Dropdown* LabelledList(SceneObject* body, const std::string& caption, Type type, Vector2 at, float width = 190) {
  Label* label = CaptionLabel(body, "Caption_" + caption, caption, 20, {110, 36});
  // The position given is that of the list, and the caption goes to its left. For x = 355 and a
  // width of 190 the caption's middle is 355 - 60 - 95 = 200, so it covers 145 to 255, and the
  // list 260 to 450. The gap stays 5 for other widths too. The caption text also becomes the
  // list's object name.
  Place(label->Object(), {at.x - 60 - width / 2, at.y});
  label->SetAlignment(TextAnchor::MiddleLeft);
  label->SetAutoSize(true, 10, 20);
  return List(body, caption, type, {at.x + 0, at.y}, {width, 38});
}

InputField* LabelledField(SceneObject* body, const std::string& caption, const std::string& placeholder, Vector2 at,
                          float width = 190) {
  Label* label = CaptionLabel(body, "Caption_" + caption, caption, 20, {110, 36});
  Place(label->Object(), {at.x - 60 - width / 2, at.y});
  label->SetAlignment(TextAnchor::MiddleLeft);
  label->SetAutoSize(true, 10, 20);
  InputField* f = Field(body, caption, placeholder, at, {width, 38});
  // Field sets 24, which suits its usual height of 50 or more; these fields are only 38 high.
  if (Label* text = f->TextComponent()) text->SetFontSize(20);
  return f;
}

void Prices(SceneObject* body, CatalogCreatorView* view) {
  // The three prices share one row at the top of the body, so an editor that calls this has to
  // start its own fields below 155, the lower edge of the input boxes.
  Caption(body, "CATALOG_GOLD", {-390, 180}, {100, 40}, 22);
  view->_costGold = Ref<InputField>(Field(body, "Gold", "0", {-260, 180}, {150, 50}));
  Caption(body, "CATALOG_GEMS", {-120, 180}, {100, 40}, 22);
  view->_costGem = Ref<InputField>(Field(body, "Gems", "0", {10, 180}, {150, 50}));
  Caption(body, "CATALOG_MONEY", {150, 180}, {100, 40}, 22);
  view->_costRealMoneys = Ref<InputField>(Field(body, "Money", "0", {280, 180}, {150, 50}));
}

// The stat and the effect list in one place, a button switching between them.
void StatsAndEffects(SceneObject* body, Vector2 at, Vector2 size) {
  // Both panels get the same box, so only one may be shown at a time. The effects are hidden here,
  // after their Create has run, and the stats are what is seen first.
  StatsCreatorPanel* stats = Stats(body, at, size);
  EffectsCreatorPanel* effects = Effects(body, at, size);
  effects->Object()->SetActive(false);
  Button* swap = DefaultControls::CreateButton(body, "StatsOrEffects", CatalogText("CATALOG_F_STATS___EFFECTS"), {170, 40});
  // The button stands in the header between the caption and the add button of the panels. For the
  // item editor (x -160, width 580) it covers -225 to -55, while the caption ends at -270 and the
  // add button starts at -10.
  Place(swap->Object(), {at.x + 20, at.y + size.y / 2 - 22});
  if (auto* label = swap->Object()->GetComponentInChildren<Label>()) {
    label->SetAutoSize(true, 10, 20);
    // The key is written out, but it follows the rule of CaptionKey: three characters in a row
    // that are not letters give three underscores.
    label->Object()->AddComponent<CatalogTextLabel>()->key = "CATALOG_F_STATS___EFFECTS";
  }
  swap->onClick.Add(swap, [s = Ref<SceneObject>(stats->Object()), e = Ref<SceneObject>(effects->Object())] {
    if (!s || !e) return;
    // Only the stats' own flag is read and the effects get the opposite, so the two cannot both
    // end up shown or hidden by a press. ActiveSelf is the object's own setting, whatever the
    // state of its parents. The first press finds the stats active and so switches to the effects.
    const bool showStats = !s->ActiveSelf();
    s->SetActive(showStats);
    e->SetActive(!showStats);
  });
}

// The item editor lies beside the item browser (a sibling under the shell, which it links to).
SceneObject* BuildItemFrame(SceneObject* shell, AssetMakerData* data) {
  SceneObject* frameObject = SceneObject::Create("ItemFrame", shell);
  auto* view = frameObject->AddComponent<ItemCreatorView>();
  // The frame object is also what the close button hides. The item browser is a sibling in the
  // shell and is not touched by it.
  FrameParts parts = BuildFrame("CATALOG_ITEM_EDITOR", view, ItemImageBrowser::ItemImageBrowserType::item, data, frameObject);
  SceneObject* body = parts.body;
  Prices(body, view);
  view->_typeDropDown = Ref<Dropdown>(LabelledList(body, "Type", Type::ItemType, {355, 130}));
  view->_subTypeDropDown = Ref<Dropdown>(LabelledList(body, "Subtype", Type::ItemSubType, {355, 88}));
  view->_rarityDropDown = Ref<Dropdown>(LabelledList(body, "Rarity", Type::Rarity, {355, 46}));
  view->_purchasabilityDropDown = Ref<Dropdown>(LabelledList(body, "Sold", Type::Purchasability, {355, 4}));
  view->_purchasableExpiry = Ref<InputField>(LabelledField(body, "Sold until", "", {355, -38}));
  view->_discountExpiry = Ref<InputField>(LabelledField(body, "Discount until", "", {355, -80}));
  Caption(body, "CATALOG_LEVEL", {-400, -80}, {80, 26}, 20);
  Label* level = DefaultControls::CreateLabel(body, "Level", "0", 20, {60, 26});
  Place(level->Object(), {-330, -80});
  view->_levelText = Ref<Label>(level);
  Label* priceCaption = CaptionLabel(body, "SuggestedCaption", "Suggested price", 20, {170, 26});
  Place(priceCaption->Object(), {-190, -80});
  priceCaption->SetAlignment(TextAnchor::MiddleRight);
  Label* price = DefaultControls::CreateLabel(body, "SuggestedPrice", "?", 20, {90, 26});
  Place(price->Object(), {-55, -80});
  price->SetAlignment(TextAnchor::MiddleLeft);
  view->_suggestedPrice = Ref<Label>(price);
  // Below the prices, clear of them.
  StatsAndEffects(body, {-160, 45}, {580, 210});
  // The image browser and the ingredient browser lie over the frame and the browser.
  Ingredients(body, view, data, shell);
  // Create waits until the fields are set and the stat, effect and ingredient panels hang in the
  // tree.
  view->Create();
  Ref<ItemCreatorView> self(view);
  if (Button* pick = frameObject->FindChild("PickPicture")->GetComponent<Button>()) {
    // BuildFrame has already given this button a listener that opens the picture picker directly.
    // It was added with the view as owner, so RemoveAll with the view takes it off; otherwise one
    // press would open the picker and also run OnItemImageClicked. The lookup depends on the
    // object name "PickPicture" used in BuildFrame.
    pick->onClick.RemoveAll(view);
    pick->onClick.Add(view, [self] {
      if (self) self->OnItemImageClicked();
    });
  }
  return frameObject;
}

CatalogDisplayView* BrowserNamed(SceneObject* shell, const std::string& name) {
  // Gives null when the shell has no child of that name. The callers wrap the result in a Ref
  // without a test, so a browser that is created later leaves the editor's link empty.
  SceneObject* o = shell->FindChild(name);
  return o ? o->GetComponent<CatalogDisplayView>() : nullptr;
}

SceneObject* BuildSpellFrame(SceneObject* shell, AssetMakerData* data) {
  SceneObject* frameObject = SceneObject::Create("SpellFrame", shell);
  auto* view = frameObject->AddComponent<SpellCreatorView>();
  view->CatalogDisplayView = Ref<CatalogDisplayView>(BrowserNamed(shell, "SpellCatalog"));
  FrameParts parts = BuildFrame("CATALOG_SPELL_EDITOR", view, ItemImageBrowser::ItemImageBrowserType::spell, data, frameObject);
  SceneObject* body = parts.body;
  Prices(body, view);
  // The fields stand in three columns 300 apart, at -250, 50 and 350. With a width of 170 a column
  // takes from 200 left of its position to 85 right of it, 285 in all, so neighbours stay 15
  // apart.
  view->_actionNameDropdown = Ref<Dropdown>(LabelledList(body, "Action", Type::ActionName, {-250, 130}, 170));
  view->_spellTypeDropwdown = Ref<Dropdown>(LabelledList(body, "Kind", Type::SpellType, {-250, 88}, 170));
  view->_damageTypeDropdown = Ref<Dropdown>(LabelledList(body, "Damage kind", Type::SpellDamageType, {-250, 46}, 170));
  view->_targetDropdown = Ref<Dropdown>(LabelledList(body, "Target", Type::SpellTargetType, {-250, 4}, 170));
  view->_rarityDropdown = Ref<Dropdown>(LabelledList(body, "Rarity", Type::Rarity, {50, 130}, 170));
  view->_govAttributeDropdown = Ref<Dropdown>(LabelledList(body, "Attribute", Type::Stat, {50, 88}, 170));
  view->_cooldownInput = Ref<InputField>(LabelledField(body, "Cooldown", "0", {50, 46}, 170));
  view->_damageValueInput = Ref<InputField>(LabelledField(body, "Damage", "0", {50, 4}, 170));
  view->_hpCostInput = Ref<InputField>(LabelledField(body, "HP cost", "0", {350, 130}, 170));
  view->_mpCostInput = Ref<InputField>(LabelledField(body, "MP cost", "0", {350, 88}, 170));
  view->_spCostInput = Ref<InputField>(LabelledField(body, "SP cost", "0", {350, 46}, 170));
  view->_damageAttributeValue = Ref<InputField>(LabelledField(body, "Per attribute", "0", {350, 4}, 170));
  // Below the lowest row of fields, clear of it.
  StatsAndEffects(body, {-160, -125}, {580, 210});
  view->Create();
  return frameObject;
}

// The spells a class (or unit kind) knows, with the picker of catalog spells over the browser.
ClassSpellsPanel* SpellList(SceneObject* parent, SceneObject* pickerParent, Vector2 at, Vector2 size, Vector2 pickerAt,
                            bool includeDefaultSpells) {
  // The list and its picker may have different parents, and pickerAt counts from the picker's
  // parent, not from the list. The picker is 900 by 860 like the browsers, so that it can cover
  // one completely.
  SceneObject* root = Box(parent, "ClassSpells", at, size);
  root->AddComponent<Image>()->SetColor(kRow);
  auto* panel = root->AddComponent<ClassSpellsPanel>();
  panel->_rowTemplate = kClassSpellRow;
  Label* caption = CaptionLabel(root, "Caption", "Spells", 22, {160, 40});
  Place(caption->Object(), {-size.x / 2 + 85, size.y / 2 - 22});
  caption->SetAlignment(TextAnchor::MiddleLeft);
  panel->addSpellButton = Ref<Button>(TextButton(root, "AddSpell", "CATALOG_ADD", {size.x / 2 - 70, size.y / 2 - 22}, {130, 40}));
  panel->content = Ref<SceneObject>(ScrollList(root, "Rows", {0, -25}, {size.x, size.y - 50}, {290, 64}));

  SceneObject* w = Box(pickerParent, "SpellPicker", pickerAt, {900, 860});
  w->AddComponent<Image>()->SetColor(kPanel);
  auto* window = w->AddComponent<ClassSpellSelectWindow>();
  // Decides whether the picker also offers the default spells: the class editor passes false, the
  // unit editor true.
  window->_includeDefaultSpells = includeDefaultSpells;
  window->_slotTemplate = kClassSpellEntry;
  Label* title = CaptionLabel(w, "Title", "Pick a spell", 30, {460, 56});
  Place(title->Object(), {-200, 390});
  title->SetAlignment(TextAnchor::MiddleLeft);
  window->content = Ref<SceneObject>(ScrollList(w, "Spells", {0, -40}, {880, 760}, {420, 80}));
  CloseButton(w, {350, 390});
  panel->classSpellSelectWindow = Ref<ClassSpellSelectWindow>(window);
  // The picker starts hidden; the panel holds a Ref to it and so can show it when a spell is to be
  // added.
  w->SetActive(false);
  return panel;
}

SceneObject* BuildClassFrame(SceneObject* shell, AssetMakerData* data) {
  SceneObject* frameObject = SceneObject::Create("ClassFrame", shell);
  auto* view = frameObject->AddComponent<ClassCreatorView>();
  view->CatalogDisplayView = Ref<CatalogDisplayView>(BrowserNamed(shell, "ClassCatalog"));
  FrameParts parts = BuildFrame("CATALOG_CLASS_EDITOR", view, ItemImageBrowser::ItemImageBrowserType::classType, data, frameObject);
  SceneObject* body = parts.body;
  Prices(body, view);
  view->_className = Ref<Dropdown>(LabelledList(body, "Class", Type::ClassType, {-235, 130}));
  // The stats end at x = 130 and the spell list starts at 295 - 155 = 140. The picker is a child
  // of the frame, which stands at -480, so its 960 comes out at 480 in the shell, right over the
  // class browser. Moving the frame moves the picker too.
  Stats(body, {-160, -45}, {580, 300});
  // The picker lies over the class browser, beside the frame.
  SpellList(body, frameObject, {295, -45}, {310, 300}, {960, 0}, false);
  view->Create();
  return frameObject;
}

SceneObject* BuildEffectEditor(SceneObject* shell, AssetMakerData* data) {
  SceneObject* panel = FullPanel(shell, "EffectEditor");
  // The view's object is created before the browser, and BuildFrame fills it afterwards. The frame
  // thus comes earlier among the panel's children, which the last step of this method turns round.
  SceneObject* frameObject = SceneObject::Create("EffectCreatorView", panel);
  auto* view = frameObject->AddComponent<EffectCreatorView>();
  Browser(panel, CatalogDisplayView::CreationType::Effect, data);
  // Effects choose from the same kind of pictures as spells. The full panel is passed as the
  // object to close, so frame and browser go together.
  FrameParts parts = BuildFrame("CATALOG_EFFECT_EDITOR", view, ItemImageBrowser::ItemImageBrowserType::spell, data, panel);
  SceneObject* body = parts.body;
  Caption(body, "CATALOG_EFFECT", {-390, 175}, {120, 40}, 22);
  view->_effectNameDropdown = Ref<Dropdown>(List(body, "EffectName", Type::EffectName, {-200, 175}, {260, 50}));
  Caption(body, "CATALOG_TYPE", {-20, 175}, {90, 40}, 22);
  view->_effectTypeDropdown = Ref<Dropdown>(List(body, "EffectType", Type::EffectType, {150, 175}, {250, 50}));
  Caption(body, "CATALOG_DAMAGE", {-390, 115}, {120, 40}, 22);
  view->_effectDamageType = Ref<Dropdown>(List(body, "DamageType", Type::SpellDamageType, {-200, 115}, {260, 50}));
  Caption(body, "CATALOG_ATTRIBUTE", {-20, 115}, {90, 40}, 22);
  view->_effectAttributeDropdown = Ref<Dropdown>(List(body, "Attribute", Type::Stat, {150, 115}, {250, 50}));
  Caption(body, "CATALOG_VALUE", {-390, 55}, {120, 40}, 22);
  view->_effectValueInput = Ref<InputField>(Field(body, "EffectValue", "0", {-260, 55}, {130, 50}));
  Caption(body, "CATALOG_TURNS", {-130, 55}, {110, 40}, 22);
  view->_turnLengthInput = Ref<InputField>(Field(body, "TurnLength", "0", {-10, 55}, {110, 50}));
  Caption(body, "CATALOG_PER_ATTRIBUTE", {130, 55}, {150, 40}, 22);
  view->_attributeValueInput = Ref<InputField>(Field(body, "AttributeValue", "0", {280, 55}, {130, 50}));
  Stats(body, {-160, -110}, {580, 230});
  view->Create();
  // Later siblings are drawn over earlier ones, so this puts the frame and whatever opens out of
  // it above the browser.
  parts.root->SetAsLastSibling();
  return panel;
}

SceneObject* BuildTrophyEditor(SceneObject* shell, AssetMakerData* data) {
  SceneObject* panel = FullPanel(shell, "TrophyEditor");
  SceneObject* frameObject = SceneObject::Create("TrophyCreatorView", panel);
  auto* view = frameObject->AddComponent<TrophyCreatorView>();
  Browser(panel, CatalogDisplayView::CreationType::Trophy, data);
  FrameParts parts = BuildFrame("CATALOG_TROPHY_EDITOR", view, ItemImageBrowser::ItemImageBrowserType::trophy, data, panel);
  SceneObject* body = parts.body;
  Caption(body, "CATALOG_TROPHY", {-390, 175}, {120, 40}, 22);
  view->_trophyNameDropdown = Ref<Dropdown>(List(body, "TrophyName", Type::TrophyName, {-180, 175}, {300, 50}));
  // The only value besides the trophy's name that this editor adds to the shared frame, so the
  // body has neither prices nor stat rows.
  view->_isHidden = Ref<Toggle>(CheckBox(body, "Hidden", "CATALOG_HIDDEN", {180, 175}, {260, 50}));
  view->Create();
  parts.root->SetAsLastSibling();
  return panel;
}

// The loot listing of the ingredient browser, over the given place.
IngredientBrowser* LootBrowser(SceneObject* parent, AssetMakerData* data, Vector2 at) {
  SceneObject* b = Box(parent, "LootBrowser", at, {900, 860});
  b->AddComponent<Image>()->SetColor(kPanel);
  auto* browser = b->AddComponent<IngredientBrowser>();
  browser->AssetMakerData = Ref<AssetMakerData>(data);
  browser->_slot = kIngredientBrowserSlot;
  // This browser gets two row templates, one for the plain listing and one for the loot listing.
  // The ingredient browser of the item editor is given only the first.
  browser->_lootSlot = kLootBrowserSlot;
  Caption(b, "CATALOG_PICK_INGREDIENT", {-200, 390}, {460, 56}, 30);
  browser->_searchField = Ref<InputField>(Field(b, "Search", CatalogText("CATALOG_SEARCH"), {150, 390}, {380, 56}));
  browser->_content = Ref<SceneObject>(ScrollList(b, "Items", {0, -40}, {880, 760}, {420, 90}));
  CloseButton(b, {350, 390});
  b->SetActive(false);
  return browser;
}

SceneObject* BuildEnemyEditor(SceneObject* shell, AssetMakerData* data) {
  SceneObject* panel = FullPanel(shell, "EnemyEditor");
  SceneObject* root = SceneObject::Create("EnemyCreatorView", panel);
  RectTransform::Get(root)->SetSizeDelta({1920, 1080});
  auto* view = root->AddComponent<EnemyCreatorView>();
  view->AssetMakerData = Ref<AssetMakerData>(data);
  Caption(root, "CATALOG_UNIT_EDITOR", {-760, 400}, {360, 56}, 34);
  Place(CaptionLabel(root, "UnitCaption", "Unit", 22, {80, 40})->Object(), {-520, 400});
  // The two unit lists are made without ItemDropDown, so they are empty when this method returns;
  // their names have to come from the view's side. The same holds for the quote editor's lists.
  view->_enemyNameDropdown = Ref<Dropdown>(DefaultControls::CreateDropdown(root, "Unit", {}, {320, 50}));
  Place(view->_enemyNameDropdown->Object(), {-320, 400});
  view->_enemyNameDropdown->SetVisibleRows(12);
  Label* copyCaption = CaptionLabel(root, "CopyCaption", "Copy stats from", 22, {180, 40});
  Place(copyCaption->Object(), {-40, 400});
  view->_enemyNameCopyDropdown = Ref<Dropdown>(DefaultControls::CreateDropdown(root, "CopyFrom", {}, {320, 50}));
  Place(view->_enemyNameCopyDropdown->Object(), {210, 400});
  view->_enemyNameCopyDropdown->SetVisibleRows(12);
  view->_btn_save = Ref<Button>(TextButton(root, "Save", "CATALOG_SAVE", {560, 400}, {200, 56}));
  CloseButton(root, {820, 400}, panel);

  Image* portrait = DefaultControls::CreateImage(root, "Portrait", {150, 150});
  Place(portrait->Object(), {-850, 270});
  view->_img_portrait = Ref<Image>(portrait);
  view->_btn_portrait = Ref<Button>(TextButton(root, "PickPortrait", "CATALOG_PICTURE", {-850, 165}, {150, 44}));
  view->_goldMinInputField = Ref<InputField>(LabelledField(root, "Gold min", "0", {-560, 320}, {170}));
  view->_goldMaxInputField = Ref<InputField>(LabelledField(root, "Gold max", "0", {-560, 270}, {170}));
  view->_expInputField = Ref<InputField>(LabelledField(root, "Experience", "0", {-560, 220}, {170}));
  view->_languageDropdown = Ref<Dropdown>(LabelledList(root, "Language", Type::Language, {-560, 165}, 170));
  SceneObject* names = Box(root, "Names", {-650, 95}, {580, 50});
  view->_displayNameField = Ref<InputField>(Field(names, "English", CatalogText("CATALOG_NAME"), {0, 0}, {580, 50}));
  // The limits are taken from CatalogCreatorView, although this layout is not made by BuildFrame,
  // so changing them there changes the unit's fields too.
  view->_displayNameField->SetCharacterLimit(CatalogCreatorView::kNameLimit);
  SceneObject* descriptions = Box(root, "Descriptions", {-650, -20}, {580, 160});
  InputField* description = Field(descriptions, "English", CatalogText("CATALOG_DESCRIPTION"), {0, 0}, {580, 160});
  description->SetLineType(InputField::LineType::MultiLine);
  description->SetCharacterLimit(CatalogCreatorView::kDescriptionLimit);
  if (Label* text = description->TextComponent()) text->SetWordWrap(true), text->SetAlignment(TextAnchor::UpperLeft);
  view->_descriptionField = Ref<InputField>(description);
  Label* derived = DefaultControls::CreateLabel(root, "DerivedStats", "", 24, {580, 250});
  Place(derived->Object(), {-650, -260});
  derived->SetAlignment(TextAnchor::UpperLeft);
  derived->SetRichText(true);
  derived->SetAutoSize(true, 12, 24);
  view->_derivedStats = Ref<Label>(derived);

  // The right part of the screen is split in height: the spells cover 30 to 350 and the loot -400
  // to 0. Both pickers use the same place at 480, over these two lists, and start hidden.
  Stats(root, {-30, 40}, {600, 620});
  SpellList(root, root, {615, 190}, {440, 320}, {480, -10}, true);
  BuildLootTable(root, root, data, {615, -200}, {440, 400}, {480, -10});
  // The portrait browser's pictures become the unit's portrait.
  ItemImageBrowser* pictures = ImageBrowser(root, ItemImageBrowser::ItemImageBrowserType::enemy_portrait, {-480, -10});
  view->_portraitBrowser = Ref<ItemImageBrowser>(pictures);
  // The same hand-over as in BuildFrame, but the image goes to the unit's portrait. The picker
  // lies on the left half, over the portrait and the text fields.
  pictures->OnChosen = [self = Ref<EnemyCreatorView>(view), b = Ref<ItemImageBrowser>(pictures)](Image* image) {
    if (self) self->UpdatePortraitSprite(image);
    if (b) b->Object()->SetActive(false);
  };
  view->_btn_portrait->onClick.Add(view, [b = Ref<SceneObject>(pictures->Object())] {
    if (b) b->SetActive(true);
  });
  return panel;
}

SceneObject* BuildQuoteEditor(SceneObject* shell, AssetMakerData* data) {
  SceneObject* panel = FullPanel(shell, "QuoteEditor");
  SceneObject* root = SceneObject::Create("BattleDialogCreatorView", panel);
  RectTransform::Get(root)->SetSizeDelta({1920, 1080});
  auto* view = root->AddComponent<BattleDialogCreatorView>();
  view->AssetMakerData = Ref<AssetMakerData>(data);
  Caption(root, "CATALOG_QUOTE_EDITOR", {-760, 400}, {360, 56}, 34);
  Label* unitCaption = CaptionLabel(root, "UnitCaption", "Unit", 22, {80, 40});
  Place(unitCaption->Object(), {-520, 400});
  view->_unitName = Ref<Dropdown>(DefaultControls::CreateDropdown(root, "Unit", {}, {360, 50}));
  Place(view->_unitName->Object(), {-300, 400});
  view->_unitName->SetVisibleRows(12);
  Label* contextCaption = CaptionLabel(root, "ContextCaption", "Situation", 22, {120, 40});
  Place(contextCaption->Object(), {-40, 400});
  view->_quoteContext = Ref<Dropdown>(DefaultControls::CreateDropdown(root, "Context", {}, {300, 50}));
  Place(view->_quoteContext->Object(), {160, 400});
  view->_quoteContext->SetVisibleRows(11);
  view->_btn_Save = Ref<Button>(TextButton(root, "Save", "CATALOG_SAVE", {560, 400}, {200, 56}));
  CloseButton(root, {820, 400}, panel);

  SceneObject* listRoot = Box(root, "Lines", {0, -40}, {1560, 780});
  auto* lines = listRoot->AddComponent<BattleDialogPanel>();
  // The row template is a quote row of 1500 by 60, which is also the cell size of the list below.
  // The list is 1560 wide, so there is one quote to a line.
  lines->SlotPrefab = kQuoteRow;
  lines->_btn_Add_Dialog = Ref<Button>(TextButton(listRoot, "AddLine", "CATALOG_ADD", {-660, 350}, {200, 50}));
  lines->_btn_MoveDialogUp = Ref<Button>(TextButton(listRoot, "MoveUp", "CATALOG_UP", {-440, 350}, {200, 50}));
  lines->_btn_MoveDialogDown = Ref<Button>(TextButton(listRoot, "MoveDown", "CATALOG_DOWN", {-220, 350}, {200, 50}));
  lines->Content = Ref<SceneObject>(ScrollList(listRoot, "Rows", {0, -40}, {1560, 700}, {1500, 60}));
  return panel;
}

SceneObject* BuildEquipment(SceneObject* shell) {
  SceneObject* panel = FullPanel(shell, "EquipmentSprites");
  // This component sits on the panel itself and is added before the children exist. No Ref from it
  // to the three parts below is set here, and the parts are not linked to each other either.
  panel->AddComponent<EquipmentSpriteCreator>();
  Caption(panel, "CATALOG_EQUIPMENT_TITLE", {-600, 480}, {640, 60}, 36);
  CloseButton(panel, {820, 480});

  SceneObject* list = Box(panel, "ItemSprites", {-420, -40}, {1020, 960});
  list->AddComponent<Image>()->SetColor(kPanel);
  auto* items = list->AddComponent<SpriteEquipmentBrowser>();
  items->Slot = kSpriteEquipmentSlot;
  items->SearchField = Ref<InputField>(Field(list, "Search", CatalogText("CATALOG_SEARCH"), {0, 440}, {1000, 56}));
  items->Content = Ref<SceneObject>(ScrollList(list, "Rows", {0, -35}, {1000, 870}, {200, 110}));

  // The pairer and the picker share the right side: the pairer covers y from -130 to 370 and the
  // picker -510 to -150, with 20 units between them. Both start at x = 140, where the item list
  // has already ended at 90.
  SceneObject* pairObject = Box(panel, "Pairer", {520, 120}, {760, 500});
  pairObject->AddComponent<Image>()->SetColor(kPanel);
  auto* pairer = pairObject->AddComponent<ItemEquipmentPairer>();
  Caption(pairObject, "CATALOG_PAIR_TITLE", {-120, 210}, {480, 56}, 30);
  Image* item = DefaultControls::CreateImage(pairObject, "Item", {200, 200});
  Place(item->Object(), {-170, 60});
  pairer->_itemImage = Ref<Image>(item);
  Image* equipment = DefaultControls::CreateImage(pairObject, "Equipment", {200, 200});
  Place(equipment->Object(), {170, 60});
  pairer->_equipmentImage = Ref<Image>(equipment);
  pairer->_selectEquipmentBtn = Ref<Button>(TextButton(pairObject, "SelectEquipment", "CATALOG_PICK_EQUIPMENT", {170, -110}, {300, 56}));
  pairer->_selectItemBtn = Ref<Button>(TextButton(pairObject, "SelectItem", "CATALOG_BACK_TO_LIST", {-170, -110}, {300, 56}));
  pairer->_deleteEquipmentmBtn = Ref<Button>(TextButton(pairObject, "DeleteEquipment", "CATALOG_UNPAIR", {170, -190}, {300, 56}));
  pairer->_toggle = Ref<Toggle>(CheckBox(pairObject, "HidesHair", "CATALOG_HIDES_HAIR", {-170, -190}, {300, 56}));

  SceneObject* pickObject = Box(panel, "EquipmentPicker", {520, -330}, {760, 360});
  pickObject->AddComponent<Image>()->SetColor(kPanel);
  auto* picker = pickObject->AddComponent<EquipmentBrowser>();
  picker->Slot = kEquipmentSlot;
  Caption(pickObject, "CATALOG_PICK_EQUIPMENT", {-120, 150}, {480, 50}, 26);
  picker->Content = Ref<SceneObject>(ScrollList(pickObject, "Rows", {0, -25}, {740, 290}, {130, 130}));
  return panel;
}

}  // namespace

LootCreatorPanel* BuildLootTable(SceneObject* parent, SceneObject* browserParent, AssetMakerData* data, Vector2 at,
                                 Vector2 size, Vector2 browserAt) {
  // Unlike the other builders of parts, this one is outside the unnamed namespace and can be
  // called from other sources. BuildEnemyEditor uses it further up, so its declaration has to come
  // from a header.
  SceneObject* lootRoot = Box(parent, "Loot", at, size);
  lootRoot->AddComponent<Image>()->SetColor(kRow);
  auto* loot = lootRoot->AddComponent<LootCreatorPanel>();
  loot->LootSlotPrefab = kLootRow;
  // Caption and add button share this height in the header; with a height of 400 it is 178. The
  // list below leaves the top 50 units free for them.
  const float top = size.y / 2 - 22;
  Caption(lootRoot, "CATALOG_LOOT", {-size.x / 2 + 90, top}, {160, 40}, 22);
  loot->_AddSlotBtn = Ref<Button>(TextButton(lootRoot, "AddLoot", "CATALOG_ADD", {size.x / 2 - 70, top}, {130, 40}));
  loot->Content = Ref<SceneObject>(ScrollList(lootRoot, "Rows", {0, -25}, {size.x, size.y - 50}, {420, 70}));
  // The position counts from browserParent, which may differ from the table's parent. The panel
  // gets no Ref to the browser here, so its object name and its place under browserParent are what
  // identify it.
  LootBrowser(browserParent, data, browserAt);
  return loot;
}

void BindAuthoringCatalogEditors(MediationBinder& mediations) {
  // Each editor view is paired with the mediator of its own type; this only records the pairs and
  // creates no object. A new kind of editor view needs its own line here.
  mediations.Bind<CatalogCreatorView, CatalogFrameMediator>();
  mediations.Bind<ItemCreatorView, ItemCreatorMediator>();
  mediations.Bind<SpellCreatorView, SpellCreatorMediator>();
  mediations.Bind<ClassCreatorView, ClassCreatorMediator>();
  mediations.Bind<OneLinerCreatorView, OneLinerCreatorMediator>();
  mediations.Bind<EnemyCreatorView, EnemyCreatorMediator>();
  mediations.Bind<BattleDialogCreatorView, BattleDialogCreatorMediator>();
  mediations.Bind<EffectCreatorView, EffectCreatorMediator>();
  mediations.Bind<TrophyCreatorView, TrophyCreatorMediator>();
}

CatalogEditorScreens BuildCatalogEditors(SceneObject* shell, AssetMakerData* data) {
  CatalogEditorScreens screens;
  // The order of building is the order of the shell's children, so full panels made later lie over
  // earlier ones. The spell, class and item frames are direct children of the shell, while the
  // others bring their own full panel.
  screens.itemFrame = BuildItemFrame(shell, data);
  screens.effectEditor = BuildEffectEditor(shell, data);
  screens.trophyEditor = BuildTrophyEditor(shell, data);
  screens.equipment = BuildEquipment(shell);
  screens.spellFrame = BuildSpellFrame(shell, data);
  screens.classFrame = BuildClassFrame(shell, data);
  screens.enemyEditor = BuildEnemyEditor(shell, data);
  screens.quoteEditor = BuildQuoteEditor(shell, data);
  for (SceneObject* o : {screens.itemFrame, screens.effectEditor, screens.trophyEditor, screens.equipment, screens.spellFrame,
                         screens.classFrame, screens.enemyEditor, screens.quoteEditor}) {
    // Hiding comes after everything is built, so the Create calls above run on objects whose own
    // flag is still on.
    o->SetActive(false);
    screens.placed.push_back(o);
  }
  // The ingredient browser was made by the item frame but hangs in the shell, so it is not covered
  // by the frame's entry. With it the list has nine objects, without it eight; the first eight
  // keep the order of the loop.
  if (SceneObject* overlay = shell->FindChild("IngredientBrowser")) screens.placed.push_back(overlay);
  return screens;
}

void RegisterAuthoringCatalogScreens() {
  Templates::Register(kStatRow, BuildStatRow);
  Templates::Register(kEffectRow, BuildEffectRow);
  // One builder serves two paths; the lambdas fix its second argument, since a registered builder
  // receives only the root object.
  Templates::Register(CatalogDisplayView::EFFECT_SLOT_TEMPLATE, [](SceneObject& root) { BuildEffectDataSlot(root, false); });
  Templates::Register(CatalogDisplayView::TROPHY_SLOT_TEMPLATE, [](SceneObject& root) { BuildEffectDataSlot(root, true); });
  Templates::Register(kIngredientSlot, BuildIngredientSlot);
  Templates::Register(kIngredientBrowserSlot, BuildIngredientBrowserSlot);
  Templates::Register(kImageEntry, BuildImageEntry);
  Templates::Register(kSpriteEquipmentSlot, BuildSpriteEquipmentSlot);
  Templates::Register(kEquipmentSlot, BuildEquipmentSlot);
  Templates::Register(kClassSpellRow, BuildClassSpellRow);
  Templates::Register(kClassSpellEntry, BuildClassSpellEntry);
  Templates::Register(kLootRow, BuildLootRow);
  Templates::Register(kLootBrowserSlot, BuildLootBrowserSlot);
  Templates::Register(kQuoteRow, BuildQuoteRow);
}
