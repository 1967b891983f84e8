/*
 * Builds the recipe book window and keeps its rows in step with what the player knows and holds. A
 * list of ids becomes Ingredients (resolved and sorted recipes), a filter toggle narrows that to
 * CurrentIngredients, and one page of it goes to the rows, which mark ingredients against the
 * inventory in PlayerData. A new id list presses the first toggle, so the filter, page count and
 * rows follow from it. IngredientsBook::Init must come first, since it copies the one row made by
 * the builder and binds the toggles; RefreshIngredients and UpdatePlayerIngredientsData call it
 * when it has not run.
 */
#include "arena/client/hub/descriptions/IngredientsBook.h"

#include <algorithm>
#include <exception>
#include <map>

#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/hub/menu/HubMenuScreens.h"
#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/widgets/FitLayout.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/PageNavigator.h"
#include "arena/data/LobbyContent.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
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

void PageFlip() {
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("page_flip", 1, SoundPlayer::PitchLevel::Normal);
}

// The -1 for an entry without custom data matches none of the narrower rules in
// UpdateCurrentIngredients, so such a recipe appears just in the unfiltered list.
int32_t TypeOf(const CatalogEntryPtr& entry) {
  return entry && entry->CustomCatalogItemData ? entry->CustomCatalogItemData->type : -1;
}

}  // namespace

// --- a picture ---------------------------------------------------------------------------------

void IngredientBookSubSlot::Init() {
  Image = GetComponent<platform::Image>();
  HaveItemMark = Object()->GetChild(0);
  // Init can run again on the same picture; without this flag each run would add another listener
  // and one press would open the description several times.
  if (_bound) return;
  if (auto* button = GetComponent<Button>()) {
    _bound = true;
    button->onClick.Add(this, [this] { OnItemPressed(); });
  }
}

void IngredientBookSubSlot::UpdateItem(const CatalogEntryPtr& entry, bool held) {
  if (entry) {
    InventoryItem = std::make_shared<::InventoryItem>(entry);
    if (Image) {
      Image->SetSprite(SpritePool::GetItemSprite(entry->SpriteId().value_or("")));
      Image->SetEnabled(true);
    }
    if (HaveItemMark) HaveItemMark->SetActive(held);
  } else {
    // Dropping the item is what makes a press on an empty picture do nothing, since the button
    // itself stays bound.
    InventoryItem.reset();
    if (Image) Image->SetEnabled(false);
    if (HaveItemMark) HaveItemMark->SetActive(false);
  }
}

void IngredientBookSubSlot::OnItemPressed() {
  if (!InventoryItem) return;
  Log::Debug("Pressing item id: " + ::InventoryItem::GetItemName(InventoryItem->ItemId()));
  if (DescriptionManagerMediator* descriptions = DescriptionManagerMediator::Instance())
    descriptions->ShowItemDescription(InventoryItem, DescriptionType::Nothing);
}

// --- a row -------------------------------------------------------------------------------------

void IngredientBookSlot::Init() {
  if (isInit) return;
  isInit = true;
  Log::Debug("Initiating SLOT");
  ItemTitleText = nullptr;
  Symbols.clear();
  // Labels are sorted by their rich-text flag: the first rich-text one becomes the title, and the
  // plain ones become the signs in the order found. That order matters, because UpdateItem treats
  // Symbols[0] as the sign after the result.
  for (Label* label : Object()->GetComponentsInChildren<Label>(true)) {
    if (label->IsRichText() && !ItemTitleText)
      ItemTitleText = label;
    else if (!label->IsRichText())
      Symbols.push_back(label);
  }
  IngredientImageSubSlot = Object()->GetComponentsInChildren<IngredientBookSubSlot>(true);
  for (IngredientBookSubSlot* picture : IngredientImageSubSlot) picture->Init();
}

void IngredientBookSlot::UpdateItem(const CatalogEntryPtr& entry) {
  PlayerData* store = PlayerData::Instance();
  // This check stands before the cache is written, so a call made before the inventory exists does
  // not count as drawn and a later call with the same entry still fills the row.
  if (!store || !store->InventoryItems) return;
  // CachedItem starts null, so comparing it alone would take a first call with no entry for a
  // repeat and leave the row as built.
  if (_shown && entry == CachedItem) {
    Log::Debug("Cached item found - Return");
    return;
  }
  _shown = true;
  CachedItem = entry;
  const std::vector<CatalogItemExpanded::ConstPtr> ingredients = entry ? entry->Ingredients() : std::vector<CatalogItemExpanded::ConstPtr>{};
  if (ingredients.empty()) {
    // No entry and an entry without a recipe end the same way, with the row hidden; this is how
    // the unused places of the last page are cleared.
    Object()->SetActive(false);
    return;
  }
  Object()->SetActive(true);
  const std::string name = entry->DisplayName();
  // The title is a rich-text label, so the name is escaped to keep any markup characters in it
  // from being read as tags.
  if (ItemTitleText) ItemTitleText->SetText(RichText::Escape(name));
  Log::Debug("Setting slot to: " + name);
  for (Label* symbol : Symbols) symbol->Object()->SetActive(false);
  // The first picture is the result of the recipe and is passed false, so it carries no held mark
  // even when the player owns the item.
  if (!IngredientImageSubSlot.empty()) IngredientImageSubSlot[0]->UpdateItem(entry, false);
  if (!Symbols.empty()) Symbols[0]->Object()->SetActive(true);
  // Each held unit covers one place of the recipe.
  std::map<std::string, int32_t> held;
  // Stacks are added up by item id, so two inventory entries of the same item with quantities 1
  // and 2 count as 3. The map is local to this call, so counting it down below leaves the
  // inventory untouched.
  for (const auto& [id, item] : *store->InventoryItems) held[item.ItemId()] += item.Quantity();
  for (size_t i = 1; i < IngredientImageSubSlot.size(); ++i) {
    // Picture i shows ingredient i - 1, because picture 0 is the result. Places past the end of
    // the recipe are cleared, as the row may have shown a longer one before.
    if (i - 1 >= ingredients.size()) {
      IngredientImageSubSlot[i]->UpdateItem(nullptr, false);
      continue;
    }
    // Sign i stands between ingredients i and i + 1, so it shows when another ingredient follows.
    // With three ingredients signs 0, 1 and 2 are on; with one ingredient just sign 0 is.
    if (i < ingredients.size() && i < Symbols.size()) Symbols[i]->Object()->SetActive(true);
    const CatalogEntryPtr& ingredient = ingredients[i - 1];
    bool has = false;
    // With one unit held and a recipe that lists it twice, the first place finds 1 and is marked,
    // the count drops to 0, and the second place stays unmarked. A third place would take the
    // count below zero, which still reads as not held.
    if (auto it = held.find(ingredient ? ingredient->ItemId() : std::string()); it != held.end()) {
      has = it->second > 0;
      --it->second;
    }
    IngredientImageSubSlot[i]->UpdateItem(ingredient, has);
  }
}

SceneObject* IngredientBookSlotHolder::CreateSlot(const std::string& rowTemplate) {
  return Templates::Instantiate(rowTemplate, Object());
}

// --- the toggles -------------------------------------------------------------------------------

void IngredientsMultiToggleChild::Init(IngredientsMultiToggle* parent) {
  ToggleParent = parent;
  if (_bound) return;
  if (auto* button = Object()->GetComponentInChildren<Button>(true)) {
    _bound = true;
    button->onClick.Add(this, [this] { OnTogglePressed(); });
  }
}

void IngredientsMultiToggleChild::OnTogglePressed() {
  if (ToggleParent) ToggleParent->OnButtonPressed(this);
}

// Objects already in the wanted state are left alone, so pressing the selected toggle again causes
// no needless activation changes.
void IngredientsMultiToggleChild::SetValue(bool on) {
  for (SceneObject* o : _objectsOff)
    if (o && o->ActiveSelf() == on) o->SetActive(!on);
  for (SceneObject* o : _objectsOn)
    if (o && o->ActiveSelf() != on) o->SetActive(on);
}

void IngredientsMultiToggle::Init(::IngredientsBook* book) {
  IngredientsBook = book;
  Childs = Object()->GetComponentsInChildren<IngredientsMultiToggleChild>(true);
  for (IngredientsMultiToggleChild* child : Childs) child->Init(this);
  // Types are given by position, so this order must match the order in which BuildIngredientsBook
  // creates the toggles: all, weapons, armour, other. Size serves here as the unfiltered choice. A
  // toggle past the fourth keeps the type it already has.
  const ItemType types[] = {ItemType::Size, ItemType::Weapon, ItemType::Armor, ItemType::Other};
  for (size_t i = 0; i < Childs.size() && i < std::size(types); ++i) Childs[i]->SetType(types[i]);
  if (Childs.size() < std::size(types)) Log::Warning("the recipe book has fewer than four filter toggles");
}

void IngredientsMultiToggle::GoToFirst() {
  if (!Childs.empty()) OnButtonPressed(Childs.front());
}

// The toggles act as a radio group: the pressed one is switched on and its siblings off. The book
// is told first, and GoToFirst takes this same path, so a selection made in code filters the list
// exactly as a press does.
void IngredientsMultiToggle::OnButtonPressed(IngredientsMultiToggleChild* child) {
  if (IngredientsBook) IngredientsBook->OnTogglePressed(child);
  for (IngredientsMultiToggleChild* c : Childs) c->SetValue(c == child);
}

// --- the book ----------------------------------------------------------------------------------

void IngredientsBook::Init() {
  if (isInit) return;
  isInit = true;
  Slots.clear();
  if (auto* first = Object()->GetComponentInChildren<IngredientBookSlot>(true)) {
    Slots.push_back(first);
    // The slot sits on the row inside a cell, and the cell's parent is the grid that carries the
    // holder. Changing this nesting in BuildRowCell or BuildIngredientsBook means changing this
    // walk too.
    SceneObject* cell = first->Object()->Parent();
    SceneObject* grid = cell ? cell->Parent() : nullptr;
    auto* holder = grid ? grid->GetComponent<IngredientBookSlotHolder>() : nullptr;
    // Counting starts at 1 because the first row already exists, so five copies make up the six.
    // Without a holder the book goes on with that single row.
    for (int32_t i = 1; i < SLOT_COUNT && holder; ++i) {
      SceneObject* copy = holder->CreateSlot(ROW_TEMPLATE);
      if (!copy) break;
      copy->SetSiblingIndex(static_cast<size_t>(i));
      if (auto* slot = copy->GetComponentInChildren<IngredientBookSlot>(true)) Slots.push_back(slot);
    }
  }
  if ((MultiToggle = Object()->GetComponentInChildren<IngredientsMultiToggle>(true))) MultiToggle->Init(this);
  if ((PageNavigator = Object()->GetComponentInChildren<::PageNavigator>(true)))
    PageNavigator->Init([this](int32_t page) { OnPageUpdate(page); });
  // Rows are set up after all copies exist, so the first row and its copies are treated alike.
  // UpdateItem depends on the picture and sign lists gathered here.
  for (IngredientBookSlot* slot : Slots) slot->Init();
}

void IngredientsBook::OnShown() {
  const bool rebuilt = [this] {
    // A copy is needed, because RefreshIngredients replaces the list and there would be nothing
    // left to compare. The flag is compared as well, to catch a full load that ends with the same
    // ids.
    const auto before = IngredientsData;
    const bool loaded = allIngredientsLoaded;
    RefreshIngredients();
    return IngredientsData != before || loaded != allIngredientsLoaded;
  }();
  // Holdings change while the book is closed (crafting, selling): the shown page marks them anew.
  if (!rebuilt && isInit) {
    // Without this the rows would see the entry they already show and return early, keeping their
    // old marks. ShowPage is called directly, not OnPageUpdate, so this branch does not add a
    // second page sound to the one below.
    for (IngredientBookSlot* slot : Slots) slot->ForgetCachedItem();
    ShowPage(CurrentPageID);
  }
  PageFlip();
}

void IngredientsBook::RefreshIngredients() {
  if (!isInit) Init();
  PlayerData* store = PlayerData::Instance();
  // For the owner of this purchase the full list is loaded once and the player's own known list is
  // no longer consulted.
  if (store && store->HasPurchase(ALL_INGREDIENTS)) {
    if (!allIngredientsLoaded) LoadAllIngredients();
    return;
  }
  if (!store) return;
  const ::UserDefaultData* data = store->UserDefaultData();
  // No player data and an empty known list are different values here: the first leaves this unset,
  // the second holds zero ids. Going from one to the other therefore counts as a change and
  // rebuilds the book.
  std::optional<std::vector<std::string>> known;
  if (data) known = data->CraftingData.KnownIngredients;
  // Compared by value: the server grows its own list in place, so a held reference would never differ.
  if (known == IngredientsData) return;
  UpdatePlayerIngredientsData(known ? &*known : nullptr);
}

void IngredientsBook::LoadAllIngredients() {
  try {
    std::vector<std::string> ids;
    if (const auto* catalog = LobbyContent::CatalogExpanded())
      for (const auto& [id, entry] : *catalog)
        if (entry && entry->CustomCatalogItemData) ids.push_back(id);
    UpdatePlayerIngredientsData(&ids);
    Log::Debug("Test loading items: " + std::to_string(ids.size()));
    // Set last, so that an exception during loading leaves the flag false and the next refresh
    // tries again.
    allIngredientsLoaded = true;
  } catch (const std::exception& e) {
    Log::Debug(std::string("ERROR: ") + e.what());
  }
}

// Takes a new id list, null meaning none, and rebuilds the book from it. Ids the catalogue does
// not resolve and items without ingredients are dropped from Ingredients, while IngredientsData
// keeps the full list for the comparison in RefreshIngredients. Any filter the player had chosen
// goes back to the first toggle.
void IngredientsBook::UpdatePlayerIngredientsData(const std::vector<std::string>* ids) {
  if (!isInit) Init();
  IngredientsData = ids ? std::optional<std::vector<std::string>>(*ids) : std::nullopt;
  Ingredients.clear();
  if (ids)
    for (const std::string& id : *ids)
      if (CatalogEntryPtr entry = LobbyContent::GetCatalogItem(id); entry && !entry->Ingredients().empty())
        Ingredients.push_back(entry);
  // The sort is stable, so recipes of equal rarity keep the order of the id list. An entry without
  // custom data is ranked as rarity 0.
  std::stable_sort(Ingredients.begin(), Ingredients.end(), [](const CatalogEntryPtr& a, const CatalogEntryPtr& b) {
    const int ra = a->CustomCatalogItemData ? a->CustomCatalogItemData->rarity : 0;
    const int rb = b->CustomCatalogItemData ? b->CustomCatalogItemData->rarity : 0;
    return ra < rb;
  });
  if (MultiToggle) MultiToggle->GoToFirst();
}

void IngredientsBook::OnTogglePressed(IngredientsMultiToggleChild* child) {
  if (child) UpdateCurrentIngredients(child->ItemType);
}

void IngredientsBook::UpdateCurrentIngredients(::ItemType type) {
  // Walks Ingredients in order, so the filtered list stays sorted by rarity without another sort.
  auto keep = [&](auto&& rule) {
    CurrentIngredients.clear();
    for (const CatalogEntryPtr& entry : Ingredients)
      if (rule(TypeOf(entry))) CurrentIngredients.push_back(entry);
  };
  // The three narrower rules split all types from 0 upwards with no overlap: 0 and 1, then 2, 3,
  // 4, 6 and 9, then 5, 7, 8 and everything from 10 on. A new type number of 10 or more thus lands
  // in the last group. A filter value not listed leaves the current list as it was.
  switch (type) {
    case ItemType::Size: CurrentIngredients = Ingredients; break;
    case ItemType::Weapon: keep([](int t) { return t == 0 || t == 1; }); break;
    case ItemType::Armor: keep([](int t) { return t == 2 || t == 3 || t == 4 || t == 6 || t == 9; }); break;
    case ItemType::Other:
    case ItemType::Throwable: keep([](int t) { return t == 5 || t == 7 || t == 8 || t >= 10; }); break;
    default: break;
  }
  const auto count = static_cast<int32_t>(CurrentIngredients.size());
  // Rounds up: 12 recipes give 17 / 6 = 2 pages and 13 give 18 / 6 = 3. An empty list would give
  // 0, so the result is raised to 1 and there is a blank page to show.
  const int32_t pages = std::max<int32_t>(1, (count + SLOT_COUNT - 1) / SLOT_COUNT);
  if (PageNavigator)
    PageNavigator->UpdatePageCount(pages);
  else
    OnPageUpdate(0);
}

void IngredientsBook::OnPageUpdate(int32_t page) {
  CurrentPageID = page;
  PageFlip();
  ShowPage(page);
}

void IngredientsBook::ShowPage(int32_t page) {
  for (size_t i = 0; i < Slots.size(); ++i) {
    // On page 1, row 2 shows recipe 2 + 1 * 6 = 8. A negative page is raised to 0 before the cast,
    // which would otherwise turn it into a huge index. Rows past the end of the list receive null
    // and hide.
    const size_t at = i + static_cast<size_t>(std::max(0, page)) * SLOT_COUNT;
    Slots[i]->UpdateItem(at < CurrentIngredients.size() ? CurrentIngredients[at] : nullptr);
  }
}

// --- the window --------------------------------------------------------------------------------

namespace {

constexpr const char* kTexts = "Setup/HubAboutTexts";
constexpr const char* kArt = "Sprites/Arena/Hub/Ingredients/";
constexpr Color kShade{0.03f, 0.04f, 0.06f, 0.8f};
constexpr Color kPanel{0.13f, 0.14f, 0.19f, 1};
constexpr Color kRow{0.18f, 0.2f, 0.27f, 1};
constexpr Color kText{0.96f, 0.97f, 1, 1};
constexpr Vector2 kCell{780, 200};

void Place(SceneObject* o, Vector2 at) { RectTransform::Get(o)->SetAnchoredPosition(at); }

Image* Picture(SceneObject* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  if (!sprite.empty()) image->SetSprite(Sprite::Load(kArt + sprite));
  // Decoration must not take the pointer, or an icon lying on a button would catch the press meant
  // for it. BuildRowCell turns this back on for the pictures that are buttons themselves.
  image->SetRaycastTarget(false);
  Place(image->Object(), at);
  return image;
}

Label* Caption(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box, Vector2 at) {
  return kit::CreateMenuCaption(parent, name, key, kTexts, size, box, at, kText);
}

// A row's cell: the row (hidden until it shows a recipe) with its title, the result and three
// ingredient pictures, and the signs between them.
void BuildRowCell(SceneObject& cell) {
  RectTransform::Get(&cell)->SetSizeDelta(kCell);
  Image* row = DefaultControls::CreateImage(&cell, "Row", kCell, kRow);
  row->SetRaycastTarget(false);
  // The slot goes on the row and not on the cell, so hiding an empty recipe leaves the cell active
  // and the grid positions of the other rows unchanged.
  row->Object()->AddComponent<IngredientBookSlot>();
  Label* title = DefaultControls::CreateLabel(row->Object(), "Title", "", 32, {740, 46});
  title->SetAlignment(TextAnchor::MiddleLeft);
  title->SetColor(kText);
  title->SetAutoSize(true, 18, 32);
  Place(title->Object(), {0, 72});
  for (int i = 0; i < 4; ++i) {
    // The pictures sit at x = -285, -95, 95 and 285; the signs below use the same step of 190 from
    // -190, which puts each midway between two pictures.
    Image* picture = Picture(row->Object(), "Picture" + std::to_string(i), "", {120, 120}, {-285.f + 190.f * i, -22});
    picture->SetRaycastTarget(true);
    picture->Object()->AddComponent<Button>()->SetTargetGraphic(picture);
    picture->Object()->AddComponent<IngredientBookSubSlot>();
    // The mark has to be the picture's first child, because IngredientBookSubSlot::Init takes
    // child 0 as the mark. The result picture gets none.
    if (i > 0) Picture(picture->Object(), "Held", "Held", {46, 46}, {44, -44})->Object()->SetActive(false);
    if (i < 3) {
      Label* sign = DefaultControls::CreateLabel(row->Object(), "Sign" + std::to_string(i), i == 0 ? "=" : "+", 56, {60, 80});
      // IngredientBookSlot::Init recognises a sign by this flag; a sign left as rich text would
      // not be collected and could not be switched on or off.
      sign->SetRichText(false);
      sign->SetAlignment(TextAnchor::MiddleCenter);
      sign->SetColor({1, 0.86f, 0.35f, 1});
      sign->SetRaycastTarget(false);
      Place(sign->Object(), {-190.f + 190.f * i, -22});
    }
  }
  row->Object()->SetActive(false);
}

void FilterToggle(SceneObject* strip, const std::string& art, const std::string& key, float x) {
  Image* back = DefaultControls::CreateImage(strip, "Toggle" + art, {330, 96}, {0.2f, 0.22f, 0.3f, 1});
  back->SetRaycastTarget(true);
  Place(back->Object(), {x, 0});
  back->Object()->AddComponent<Button>()->SetTargetGraphic(back);
  auto* child = back->Object()->AddComponent<IngredientsMultiToggleChild>();
  // The on and off icons share one position, and SetValue keeps just one of them active.
  child->_objectsOn.push_back(Picture(back->Object(), "On", "Toggle" + art + "On", {80, 80}, {-115, 0})->Object());
  child->_objectsOff.push_back(Picture(back->Object(), "Off", "Toggle" + art + "Off", {80, 80}, {-115, 0})->Object());
  Label* caption = Caption(back->Object(), "Caption", key, 34, {220, 80}, {45, 0});
  caption->SetAutoSize(true, 18, 34);
  caption->SetRaycastTarget(false);
}

}  // namespace

IngredientsBook* BuildIngredientsBook(SceneObject* parent, SceneObject* buttonParent, Vector2 buttonAt) {
  Image* window = DefaultControls::CreatePanel(parent, "IngredientsBookWindow", kShade);
  window->SetRaycastTarget(true);
  SceneObject* o = window->Object();
  auto* book = o->AddComponent<IngredientsBook>();
  Image* frame = DefaultControls::CreateImage(o, "Frame", {1700, 1000}, kPanel);
  Caption(frame->Object(), "Title", "INGREDIENTS_TITLE", 60, {900, 90}, {0, 445});
  Picture(frame->Object(), "Book", "Book", {90, 90}, {-560, 445});

  SceneObject* strip = SceneObject::Create("Toggles", frame->Object());
  RectTransform::Get(strip)->SetSizeDelta({1500, 100});
  Place(strip, {0, 330});
  strip->AddComponent<IngredientsMultiToggle>();
  FilterToggle(strip, "All", "INGREDIENTS_ALL", -540);
  FilterToggle(strip, "Weapons", "INGREDIENTS_WEAPONS", -180);
  FilterToggle(strip, "Armour", "INGREDIENTS_ARMOUR", 180);
  FilterToggle(strip, "Other", "INGREDIENTS_OTHER", 540);

  SceneObject* rows = SceneObject::Create("Rows", frame->Object());
  // Room for two columns and three rows, matching SLOT_COUNT: 2 * 780 + 20 = 1580 wide with one
  // gap of 20, and 3 * 200 + 20 = 620 high with two gaps of 10.
  RectTransform::Get(rows)->SetSizeDelta({2 * kCell.x + 20, 3 * kCell.y + 20});
  Place(rows, {0, -30});
  auto* grid = rows->AddComponent<GridLayoutGroup>();
  grid->SetCellSize(kCell);
  grid->SetSpacing({20, 10});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  rows->AddComponent<IngredientBookSlotHolder>();
  book->Content = rows;
  if (!Templates::Exists(IngredientsBook::ROW_TEMPLATE)) Templates::Register(IngredientsBook::ROW_TEMPLATE, BuildRowCell);
  // One row is enough here; IngredientsBook::Init finds it and adds the rest through the holder on
  // this same object.
  Templates::Instantiate(IngredientsBook::ROW_TEMPLATE, rows);

  CreatePageNavigator(frame->Object(), "PageNavigator", 5, {0, -420});
  Button* close = DefaultControls::CreateButton(frame->Object(), "Close", "X", {90, 90});
  close->TargetGraphic()->SetColor({0.6f, 0.22f, 0.24f, 1});
  Place(close->Object(), {800, 455});
  close->onClick.Add(book, [o] { o->SetActive(false); });
  o->SetActive(false);

  if (buttonParent) {
    Button* open = DefaultControls::CreateButton(buttonParent, "RecipesButton", "", {200, 64});
    open->TargetGraphic()->SetColor({0.45f, 0.32f, 0.2f, 1});
    Place(open->Object(), buttonAt);
    if (Label* label = open->Object()->GetComponentInChildren<Label>(true)) {
      label->SetFontSize(30);
      label->SetColor(kText);
      kit::FollowMenuText(label, "INGREDIENTS_OPEN", kTexts);
    }
    open->onClick.Add(book, [o] {
      o->SetActive(true);
      // Moved behind its siblings in the child order so that the window is drawn over them.
      o->SetAsLastSibling();
    });
  }
  return book;
}

namespace {

// The tour's book: every recipe known, a few ingredients held (one of a recipe that needs it twice).
class IngredientsBookPreview : public Component {
 public:
  ItemType filter = ItemType::Size;
  int32_t page = 0;

 protected:
  void OnFirstFrame() override {
    if (!LobbyContent::IsCatalogDataLoaded) {
      LobbyContent::LoadInternalData();
      LobbyContent::LoadInternalCatalog();
    }
    auto* book = Object()->GetComponentInChildren<IngredientsBook>(true);
    if (!book || !_store) return;
    // The rows ignore updates while there is no inventory, so it has to exist before the recipes
    // are handed over.
    _store->InventoryItems.emplace();
    int n = 0;
    for (const char* id : {"1", "3", "2", "4"}) {
      if (CatalogEntryPtr entry = LobbyContent::GetCatalogItem(id)) {
        ::InventoryItem item(entry);
        item.SetQuantity(1);
        // The keys just need to differ (held0, held1 and so on); the rows total holdings by item
        // id, not by key.
        _store->InventoryItems->Add("held" + std::to_string(n++), item);
      }
    }
    book->Object()->SetActive(true);
    std::vector<std::string> ids;
    if (const auto* catalog = LobbyContent::CatalogExpanded())
      for (const auto& [id, entry] : *catalog) ids.push_back(id);
    book->UpdatePlayerIngredientsData(&ids);
    // The filter must follow the id list, since loading the list selects the first toggle, and the
    // page must follow the filter, since that recomputes the page count.
    book->UpdateCurrentIngredients(filter);
    if (book->PageNavigator) book->PageNavigator->SetCurrentPageID(page);
  }

 public:
  PlayerData* _store = nullptr;
};

}  // namespace

void RegisterHubIngredientsBookScreens() {
  Templates::Register(IngredientsBook::ROW_TEMPLATE, BuildRowCell);
  const struct {
    const char* name;
    ItemType filter;
    int32_t page;
  } stops[] = {{"hub-ingredients-book", ItemType::Size, 0}, {"hub-ingredients-armour", ItemType::Armor, 0}};
  for (const auto& stop : stops) {
    const std::string path = std::string("Prefabs/Hub/Tour/") + stop.name;
    const ItemType filter = stop.filter;
    const int32_t page = stop.page;
    // Filter and page are captured by value because the stops array is local and is gone by the
    // time the template is built.
    Templates::Register(path, [filter, page](SceneObject& root) {
      RectTransform::Get(&root)->Stretch();
      DefaultControls::CreatePanel(&root, "Backdrop", {0.1f, 0.11f, 0.15f, 1});
      auto* preview = root.AddComponent<IngredientsBookPreview>();
      preview->filter = filter;
      preview->page = page;
      preview->_store = SceneObject::Create("Store", &root)->AddComponent<PlayerData>();
      SceneObject* screen = SceneObject::Create("Screen", &root);
      RectTransform::Get(screen)->SetSizeDelta({1920, 1080});
      screen->AddComponent<kit::FitLayout>();
      BuildIngredientsBook(screen, nullptr, {});
    });
    ArenaScreens::Add({"hub", stop.name, path});
  }
}
