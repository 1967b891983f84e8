// The item, spell and class editors of the authoring tool on the shipped set: their own rules, the
// custom data they write, the class spell list and its picker.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "arena/client/authoring/catalog/CatalogDisplayView.h"
#include "arena/client/authoring/catalog/CatalogEditorsFixture.h"
#include "arena/client/authoring/catalog/ClassSpellsPanel.h"
#include "arena/client/authoring/catalog/IngredientPanel.h"
#include "arena/client/authoring/catalog/ItemCreatorView.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/authoring/catalog/SpellCreatorView.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/records/StatName.h"
#include "platform/base/RecordSerializer.h"
#include "platform/render/RichText.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/testing/LayoutCheck.h"

namespace {

class ItemSpellClassEditorsTest : public CatalogEditorsTest {
 protected:
  // The tool's captions follow the language chosen in the settings.
  void AddServices() override { _option = SceneObject::Create("Settings")->AddComponent<Option>(); }
  SpellCreatorView* SpellEditor() { return Open<SpellCreatorView>("SpellsCatalog"); }
  ClassCreatorView* ClassEditor() { return Open<ClassCreatorView>("ClassesCatalog"); }
  const AuthoringCatalogItem* Entry(const std::string& name) const {
    for (const AuthoringCatalogItem& e : *Data()->CatalogItems)
      if (e.CatalogItem.DisplayName == name) return &e;
    return nullptr;
  }
  // Saves and returns the error pop-up's text ("" when the save went through).
  std::string SaveError(CatalogCreatorView* editor) {
    const bool saved = editor->SaveItem();
    const std::string text = PopUpText();
    Answer("Ok");
    return saved ? std::string() : text;
  }
  Option* _option = nullptr;
};

TEST_F(ItemSpellClassEditorsTest, ItemRulesRefuseWhatTheGameCannotUseAndSaveTheRest) {
  ItemCreatorView* items = ItemFrame();
  ASSERT_TRUE(items);
  // A stored recipe of two ingredients.
  AuthoringCatalogItem* stored = items->FindInCatalog(Entry("Training Sword")->CatalogItem.ItemId);
  stored->CustomCatalogItemData->ingredientIds = {"12", "7"};
  struct Case {
    const char* what;
    ItemType type;
    ItemSubType subType;
    std::vector<std::string> ingredients;
    bool level;
    std::string error;  // "" when saved
    bool stackable;
  };
  const Case cases[] = {
      {"the same recipe in another order", ItemType::Potion, ItemSubType::Consumable, {"7", "12"}, false,
       "Ingredients are the same as: Training Sword", false},
      {"one ingredient", ItemType::Potion, ItemSubType::Consumable, {"7"}, false,
       "Ingredients count must be either 0 or a value between 1 and 4 (incl.) ", false},
      {"a dagger without a level", ItemType::Weapon, ItemSubType::Dagger, {}, false, "Equipable items need a level!", false},
      {"a dagger with its level", ItemType::Weapon, ItemSubType::Dagger, {}, true, "", false},
      {"a potion without a level", ItemType::Potion, ItemSubType::Consumable, {"7", "13"}, false, "", false},
      {"a stackable purchase", ItemType::Purchasable_Stackable, ItemSubType::Dagger, {}, false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    items->ClearItem();
    items->DisplayNameInputField[0]->SetText(c.what);
    items->_typeDropDown->SetValue(static_cast<int>(c.type));
    items->_subTypeDropDown->SetValue(static_cast<int>(c.subType));
    items->IngredientPanel->SetIngredients(&c.ingredients);
    if (c.level) {
      const Stat level{static_cast<uint8_t>(StatName::Level), 0, 4};
      items->StatsCreatorPanel->CreateStat(&level);
    }
    const auto before = *Data()->CatalogItems;
    const long commits = Commits();
    EXPECT_EQ(SaveError(items), c.error);
    if (!c.error.empty()) {
      EXPECT_EQ(*Data()->CatalogItems, before) << "a refused save changes nothing";
      EXPECT_EQ(Commits(), commits);
      continue;
    }
    EXPECT_EQ(Commits(), commits + 1) << "one save writes the set once";
    EXPECT_EQ(items->IsStackable, c.stackable);
    const AuthoringCatalogItem* saved = Entry(c.what);
    ASSERT_TRUE(saved && saved->CustomCatalogItemData);
    EXPECT_EQ(saved->CustomCatalogItemData->type, static_cast<uint8_t>(c.type));
    std::vector<std::string> sorted = c.ingredients;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(saved->CustomCatalogItemData->ingredientIds, sorted);
    EXPECT_EQ(saved->CustomCatalogItemData->version, 0u);
  }
  // The item stays loaded: each further save raises the version, the written text is the new one.
  ASSERT_EQ(SaveError(items), "");
  const AuthoringCatalogItem* again = Entry("a stackable purchase");
  EXPECT_EQ(again->CustomCatalogItemData->version, 1u);
  EXPECT_EQ(RecordSerializer::Deserialize<CustomCatalogItemData>(again->CatalogItem.CustomData)->version, 1u);
}

TEST_F(ItemSpellClassEditorsTest, SpellsFollowTheirActionAndWriteTheirFields) {
  SpellCreatorView* spells = SpellEditor();
  ASSERT_TRUE(spells);
  auto choose = [&](const std::string& action) {
    spells->_actionNameDropdown->SetValue(ItemDropDown::OptionOf(*spells->_actionNameDropdown, action));
  };
  choose("Fireball");
  EXPECT_EQ(spells->DisplayNameInputField[0]->Text(), "Fireball");
  EXPECT_TRUE(spells->IsLoadedEntry());
  // An action without a spell starts a new one for it.
  choose("Throw_Potion_Red");
  ASSERT_FALSE(Entry("Green fire"));
  EXPECT_FALSE(spells->IsLoadedEntry());
  EXPECT_EQ(ItemDropDown::OptionText(*spells->_actionNameDropdown), "Throw_Potion_Red");
  spells->DisplayNameInputField[0]->SetText("Green fire");
  spells->_cooldownInput->SetText("");
  spells->_govAttributeDropdown->SetValue(ItemDropDown::OptionOf(*spells->_govAttributeDropdown, "Intellect"));
  const long commits = Commits();
  EXPECT_EQ(SaveError(spells), "");
  EXPECT_EQ(Commits(), commits + 1);
  const AuthoringCatalogItem* saved = Entry("Green fire");
  ASSERT_TRUE(saved && saved->CustomCatalogSpellData);
  EXPECT_EQ(saved->CatalogItem.ItemClass, "Spell");
  EXPECT_EQ(saved->CustomCatalogSpellData->actionName, 830);
  EXPECT_EQ(saved->CustomCatalogSpellData->cooldown, 0);
  EXPECT_EQ(saved->CustomCatalogSpellData->governingAttribute, 2);
  EXPECT_EQ(saved->CustomCatalogSpellData->version, 0u);
  EXPECT_FALSE(spells->IsLoadedEntry()) << "a saved spell clears to a new entry";

  // An attribute option that names no stat is refused, never written as 103.
  choose("Fireball");
  spells->_govAttributeDropdown->SetOptions({{"NotAStat", nullptr}});
  spells->_govAttributeDropdown->SetValueWithoutNotify(0);
  const auto before = *Data()->CatalogItems;
  EXPECT_NE(SaveError(spells), "");
  EXPECT_EQ(*Data()->CatalogItems, before);
}

// The class editor's browser takes five rows of filters, one a class: its search and its list lie
// below them, and nothing on the screen overlaps.
TEST_F(ItemSpellClassEditorsTest, TheClassBrowsersFiltersSearchAndListDoNotOverlap) {
  ClassCreatorView* classes = ClassEditor();
  ASSERT_TRUE(classes);
  _app.StepDrawn();
  for (const std::string& fault : platform::testing::LayoutFaults()) ADD_FAILURE() << fault;
}

// The rows of ink in a picture's column span, each row marked when a pixel there is `ink`.
template <class Ink>
std::vector<bool> InkRows(SDL_Surface* s, int x0, int x1, int y0, int y1, Ink ink) {
  std::vector<bool> rows(static_cast<size_t>(std::max(0, y1 - y0)));
  for (int y = std::max(0, y0); y < std::min(y1, s->h); ++y)
    for (int x = std::max(0, x0); x < std::min(x1, s->w); ++x) {
      const uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
      if (ink(static_cast<int>((p >> 24) & 255), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
              static_cast<int>(p & 255)))
        rows[static_cast<size_t>(y - y0)] = true;
    }
  return rows;
}

// A class's entry in the browser shows its name whole, a clear row between it and the line below
// ("Class, Knight (0)"), as the screen shows it.
TEST_F(ItemSpellClassEditorsTest, TheClassBrowsersEntriesShowTheirNameLineWhole) {
  ASSERT_TRUE(ClassEditor());
  CatalogDisplayView* browser = Named("ClassCatalog")->GetComponent<CatalogDisplayView>();
  ASSERT_TRUE(browser && browser->Object()->ActiveInHierarchy());
  CatalogItemSlot* knight = nullptr;
  for (CatalogItemSlot* slot : browser->ShownSlots())
    if (slot->Name() == "Knight") knight = slot;
  ASSERT_TRUE(knight && knight->text);
  const std::string path = platform::testing::OutputDir() + "/class-browser-entries.png";
  ASSERT_TRUE(_app.Screenshot(path));
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(path.c_str()), SDL_FreeSurface);
  ASSERT_TRUE(png);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                                                                  SDL_FreeSurface);
  ASSERT_TRUE(shot);
  // The text's box on the picture (its rows run down from the top).
  const platform::Rect box = knight->text->GetRectTransform()->ScreenRect();
  ASSERT_NEAR(box.width, 740, 0.5f) << "drawn at the layout's own scale";
  const int x0 = static_cast<int>(box.x), x1 = static_cast<int>(box.x + box.width);
  const int top = shot->h - static_cast<int>(box.y + box.height), bottom = shot->h - static_cast<int>(box.y);
  // The name is the purple text; the line below is white.
  auto purple = [](int, int r, int g, int b) { return r - g > 30 && b - g > 30; };
  const std::vector<bool> name = InkRows(shot.get(), x0, x1, top, bottom, purple);
  const auto first = std::find(name.begin(), name.end(), true);
  ASSERT_NE(first, name.end()) << "no name drawn";
  const int nameTop = static_cast<int>(first - name.begin());
  const int nameBottom = static_cast<int>(name.rend() - std::find(name.rbegin(), name.rend(), true)) - 1;
  // Its columns: the line below is looked for beneath the name only.
  int left = x1, right = x0;
  for (int x = x0; x < x1; ++x) {
    const std::vector<bool> column = InkRows(shot.get(), x, x + 1, top + nameTop, top + nameBottom + 1, purple);
    if (std::find(column.begin(), column.end(), true) != column.end()) left = std::min(left, x), right = std::max(right, x + 1);
  }
  auto white = [](int, int r, int g, int b) { return r > 120 && g > 120 && b > 120; };
  const std::vector<bool> below = InkRows(shot.get(), left, right, top + nameBottom + 1, bottom, white);
  const auto next = std::find(below.begin(), below.end(), true);
  ASSERT_NE(next, below.end()) << "no line below the name";
  EXPECT_GE(next - below.begin(), 1) << "the line below touches the name";

  // The name alone, drawn the size the entry gives it: its ink is as tall as the entry's.
  platform::TextStyle style;
  style.size = 30;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> alone(platform::RichText::Render("Knight", style), SDL_FreeSurface);
  ASSERT_TRUE(alone);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(SDL_ConvertSurfaceFormat(alone.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                                                                  SDL_FreeSurface);
  const std::vector<bool> whole = InkRows(argb.get(), 0, argb->w, 0, argb->h, [](int a, int, int, int) { return a > 64; });
  const int wholeHeight = static_cast<int>(whole.rend() - std::find(whole.rbegin(), whole.rend(), true)) -
                          static_cast<int>(std::find(whole.begin(), whole.end(), true) - whole.begin());
  EXPECT_GE(nameBottom - nameTop + 1, wholeHeight - 1) << "the name's lower edge is cut off";
}

// The item and the spell editor's fields, buttons and lists keep apart in every language, the
// captions' lengths changing with it; each editor is opened by its button and closed by its own.
class ItemSpellClassEditorsLayoutTest : public ItemSpellClassEditorsTest,
                                        public ::testing::WithParamInterface<LanguageType> {};

TEST_P(ItemSpellClassEditorsLayoutTest, TheItemAndSpellEditorsFieldsDoNotOverlap) {
  _option->SetLanguage(GetParam());
  for (const char* editor : {"ItemsCatalog", "SpellsCatalog"}) {
    SCOPED_TRACE(editor);
    TapOn(Named(editor));
    _app.Step(2);
    _app.StepDrawn();
    for (const std::string& fault : platform::testing::LayoutFaults()) ADD_FAILURE() << fault;
    SceneObject* frame = Named(std::string(editor) == "ItemsCatalog" ? "ItemFrame" : "SpellFrame");
    ASSERT_TRUE(frame && frame->ActiveInHierarchy());
    // Nor does a field reach into a panel beside it (the recipe, the stat list): the panels take
    // no taps themselves, so the check above passes them by.
    for (const char* name : {"Ingredients", "Stats"}) {
      SceneObject* owner = Named(name, frame);
      if (!owner || !owner->ActiveInHierarchy()) continue;
      SceneObject* panel = owner->FindChild("Rows") ? owner->FindChild("Rows") : owner;
      const platform::Rect box = platform::RectTransform::Get(panel)->ScreenRect();
      for (platform::Selectable* s : frame->GetComponentsInChildren<platform::Selectable>(false)) {
        bool inside = false;
        for (const SceneObject* p = s->Object(); p && !inside; p = p->Parent()) inside = p == owner;
        if (inside) continue;
        const platform::Rect r = platform::RectTransform::Get(s->Object())->ScreenRect();
        const float w = std::min(r.x + r.width, box.x + box.width) - std::max(r.x, box.x);
        const float h = std::min(r.y + r.height, box.y + box.height) - std::max(r.y, box.y);
        EXPECT_FALSE(w > 2 && h > 2) << s->Object()->Name() << " reaches " << h << " px into " << name;
      }
    }
    TapOn(frame->FindChild("Close"));
    _app.Step(2);
    ASSERT_FALSE(frame->ActiveSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemSpellClassEditorsLayoutTest, ::testing::ValuesIn(LanguageInfo::AvailableLanguages),
                         [](const ::testing::TestParamInfo<LanguageType>& info) { return EnumToString(info.param); });

TEST_F(ItemSpellClassEditorsTest, ClassSpellsArePickedByInputAndUnknownOnesAreKept) {
  ClassCreatorView* classes = ClassEditor();
  ASSERT_TRUE(classes && classes->ClassSpellsPanel);
  ClassSpellsPanel* list = classes->ClassSpellsPanel.Get();
  classes->_className->SetValue(1);  // the Warrior
  EXPECT_EQ(classes->DisplayNameInputField[0]->Text(), "Warrior");
  ASSERT_EQ(list->GetSpells(), std::vector<int32_t>{502});

  // The picker lists each catalog spell once, never one the class knows.
  struct Case {
    bool includeDefaults;
    std::vector<std::string> known;
  };
  for (const Case& c : {Case{false, {"502"}}, Case{true, {"502", "750"}}}) {
    SCOPED_TRACE(c.includeDefaults);
    ClassSpellSelectWindow* picker = list->classSpellSelectWindow.Get();
    picker->_includeDefaultSpells = c.includeDefaults;
    picker->Open(c.known);
    _app.Step();
    size_t expected = 0;
    for (const AuthoringCatalogItem& e : *Data()->CatalogItems) {
      if (!e.CustomCatalogSpellData || e.CatalogItem.ItemClass != "Spell") continue;
      const auto& s = *e.CustomCatalogSpellData;
      if (std::find(c.known.begin(), c.known.end(), std::to_string(s.actionName)) != c.known.end()) continue;
      if (c.includeDefaults ? s.actionName == 501 : s.rarity == 0) continue;
      ++expected;
    }
    std::vector<int32_t> listed;
    for (ClassSpellWindowSlot* entry : picker->Entries()) listed.push_back(entry->SpellName);
    EXPECT_EQ(listed.size(), expected);
    for (int32_t spell : listed) {
      EXPECT_NE(std::to_string(spell), c.known.front());
      if (c.includeDefaults) {
        EXPECT_NE(spell, 501);
      }
    }
    picker->Object()->SetActive(false);
  }

  // By input: the add button opens the picker, a tap on Fireball adds it.
  TapOn(list->addSpellButton.Get());
  _app.Step(2);
  ClassSpellWindowSlot* fireball = nullptr;
  for (ClassSpellWindowSlot* entry : list->classSpellSelectWindow->Entries())
    if (entry->SpellName == 750) fireball = entry;
  ASSERT_TRUE(fireball);
  fireball->OnClick();
  _app.Step();
  EXPECT_FALSE(list->classSpellSelectWindow->Object()->ActiveSelf());
  // A spell the catalog lacks stays listed, marked, and is saved as it was.
  list->AddSpell(1999);
  _app.Step();
  ASSERT_EQ(list->Rows().size(), 3u);
  EXPECT_TRUE(list->Rows().back()->IsUnknown());
  EXPECT_NE(list->Rows().back()->SpellNameText->Text().find("unknown"), std::string::npos);
  const uint32_t version = Entry("Warrior")->CustomCatalogCharacterData->version;
  EXPECT_EQ(SaveError(classes), "");
  const AuthoringCatalogItem* warrior = Entry("Warrior");
  ASSERT_TRUE(warrior && warrior->CustomCatalogCharacterData);
  EXPECT_EQ(warrior->CustomCatalogCharacterData->Spells, (std::vector<int32_t>{502, 750, 1999}));
  EXPECT_EQ(warrior->CustomCatalogCharacterData->version, version + 1);
  EXPECT_TRUE(classes->CanBecomeCharacter);
  EXPECT_EQ(list->Rows().size(), 3u) << "the list stays across the clear after a save";
}

}  // namespace
