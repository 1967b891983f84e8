// The item, spell and class editors of the authoring tool on the shipped set: their own rules, the
// custom data they write, the class spell list and its picker.
#include <gtest/gtest.h>

#include <algorithm>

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
