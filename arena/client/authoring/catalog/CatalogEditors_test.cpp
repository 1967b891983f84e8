// The catalog entry editors of the authoring tool on the game's shipped set, saving into a scratch
// root: the frame, the effect and trophy editors, the recipe panel and the equipment pictures.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/catalog/CatalogEditorsFixture.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/catalog/CatalogCreatorView.h"
#include "arena/client/authoring/catalog/CatalogDisplayView.h"
#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/catalog/EquipmentSpriteCreator.h"
#include "arena/client/authoring/catalog/IngredientPanel.h"
#include "arena/client/authoring/catalog/ItemCreatorView.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/EffectInfo.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/StatName.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace fs = std::filesystem;
using platform::KeyCode;
using platform::SceneObject;
using Type = ItemDropDown::DropDownType;

namespace {


// Builds a minimal entry in which the id, the display name and the value of stat "3" all come from
// one number: Numbered(3, 2) has ItemId "3", name "Item 3", stat 3 and type 2. The type and stats
// exist only in the serialised CustomData; the parsed CustomCatalogItemData is left unset here.
AuthoringCatalogItem Numbered(int id, uint8_t type) {
  AuthoringCatalogItem e;
  e.CatalogItem.ItemId = std::to_string(id);
  e.CatalogItem.ItemClass = "Item";
  e.CatalogItem.DisplayName = "Item " + std::to_string(id);
  CustomCatalogItemData data;
  data.type = type;
  data.Stats.StatValues.emplace();
  data.Stats.StatValues->Set("3", StatFloat{static_cast<float>(id), 0});
  e.CatalogItem.CustomData = *RecordSerializer::Serialize(data);
  return e;
}

// Checks the length of each option list and, where given, its first and last names. The editors
// turn a chosen option back into a value through its name, so a missing or renamed option would
// break saving as well as the display.
TEST(ItemDropDownNames, EachListComesFromItsEnumerationsNameTable) {
  struct Case {
    Type type;
    size_t count;
    const char* first;
    const char* last;
  };
  // A nullptr in the first or last column means that end of the list is not checked, only the
  // count.
  const Case cases[] = {
      {Type::EffectName, 67, "Defend", nullptr}, {Type::StatType, 2, "Adder", "Multiplier"},
      {Type::Stat, 43, "Strength", "ClassSpecificAttribute"}, {Type::ItemType, 22, nullptr, nullptr},
      {Type::ItemSubType, 10, "Sword", nullptr},  {Type::Language, 9, "English", "Spanish"},
      {Type::TrophyName, 137, "Null", nullptr},   {Type::ClassType, 20, "Unassigned", nullptr},
      {Type::ActionName, 117, nullptr, nullptr},  {Type::Rarity, 7, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> names = ItemDropDown::Names(c.type);
    EXPECT_EQ(names.size(), c.count) << static_cast<int>(c.type);
    // The size check above does not stop the test, so an empty list reaches this line; front() and
    // back() on an empty vector are undefined.
    if (c.first && !names.empty()) {
      EXPECT_EQ(names.front(), c.first);
    }
    if (c.last && !names.empty()) {
      EXPECT_EQ(names.back(), c.last);
    }
  }
  // A chosen option goes back to its value by its name: the sixteenth effect is Broken, 250.
  EXPECT_EQ(ItemDropDown::Names(Type::EffectName)[15], "Broken");
  // The option's position and the enumeration's value differ: index 15 gives the text "Broken",
  // and the text gives 250. Casting the index itself would yield effect 15.
  EXPECT_EQ(static_cast<int>(EffectNameBuilder::GetEffectName(ItemDropDown::Names(Type::EffectName)[15])), 250);
}

// Follows one new entry through its life: ClearItem makes the index entry, SaveItem turns it into
// a real one and moves the index id on. The refused steps in between are compared with copies of
// both the catalog in memory and the saved set.
TEST_F(CatalogEditorsTest, NewEntriesTakeTheIndexIdOnceAndAFailedSaveChangesNothing) {
  auto& catalog = *Data()->CatalogItems;
  // The catalog is refilled with ids 1 to 10 so that the expected ids can be worked out: the new
  // entry takes 11, and after its save the next one is 12.
  catalog.clear();
  for (int id = 1; id <= 10; ++id) catalog.push_back(Numbered(id, 0));
  ItemCreatorView* frame = ItemFrame();
  ASSERT_TRUE(frame);
  frame->_subTypeDropDown->SetValue(static_cast<int>(ItemSubType::Consumable));  // needs no level
  // On this catalog ClearItem appends the "IndexItem" entry and saves it, so the saved set is
  // captured only afterwards. Captured earlier, it would differ even when the refused save writes
  // nothing.
  frame->ClearItem();
  const auto savedSet = Saved();  // the index entry's making was saved
  ASSERT_EQ(catalog.back().CatalogItem.DisplayName, "IndexItem");
  EXPECT_EQ(catalog.back().CatalogItem.ItemId, "11");
  EXPECT_EQ(frame->CatalogItem.ItemId, "11");

  // Names only in Portuguese: refused, nothing changes.
  const auto before = catalog;
  frame->DisplayNameInputField[1]->SetText("Espada");
  EXPECT_FALSE(frame->SaveItem());
  EXPECT_EQ(PopUpText(), "Missing a display name.");
  Answer("Ok");
  EXPECT_EQ(catalog, before);
  EXPECT_EQ(Saved(), savedSet);

  // Deleting the unsaved entry finds nothing.
  frame->DeleteItem();
  EXPECT_EQ(PopUpText(), "Could not find item in catalog!");
  Answer("Ok");

  // A "0" gold field drops the price; two adder rows of one stat save their sum.
  frame->DisplayNameInputField[0]->SetText("Sword");
  frame->_costGold->SetText("0");
  frame->_costGem->SetText("7");
  // The fields are the stat's number, its kind (0 is an adder) and its value. The same variable is
  // changed to 3 and passed again below, so the sum of 5 also shows that the first row kept its
  // own 2.
  Stat strength{0, 0, 2};
  frame->StatsCreatorPanel->CreateStat(&strength);
  strength.stat_value = 3;
  frame->StatsCreatorPanel->CreateStat(&strength);
  // Two rows of stat 0 become one entry under key "0", with 2 + 3 = 5. Stats are keyed by the
  // number as text, so there is no room for a second row of the same stat.
  EXPECT_EQ(frame->Stats()->StatValues->Find("0")->A, 5);
  EXPECT_TRUE(frame->SaveItem());
  EXPECT_TRUE(frame->SaveItem());  // a second save replaces, it never appends again
  int named = 0;
  for (const auto& e : catalog) named += e.CatalogItem.DisplayName == "Sword";
  EXPECT_EQ(named, 1);
  // The first save used up 11 and moved the index to 12. The second save of the same entry must
  // not move it again, or this would read 13.
  EXPECT_EQ(frame->IndexEntry()->CatalogItem.ItemId, "12");
  const CatalogItem& saved = frame->FindInCatalog("11")->CatalogItem;
  // GD is the gold field's key and GM the gem field's. A zero price is stored as a missing key, so
  // readers of the prices must expect the key to be absent.
  EXPECT_FALSE(saved.VirtualCurrencyPrices->ContainsKey("GD"));
  EXPECT_EQ(*saved.VirtualCurrencyPrices->Find("GM"), 7u);
  EXPECT_NE(Saved(), savedSet) << "every save ends in the shell's save";

  // The next new entry takes 12; a price typed stays, an empty one shows 0.
  frame->_costGem->SetText("");
  frame->ClearItem();
  EXPECT_EQ(frame->CatalogItem.ItemId, "12");
  EXPECT_EQ(frame->_costGem->Text(), "0");
}

// The arrow keys act on the entry only while no text field has the focus. Left and Up step back,
// Right steps on and Down saves; the steps go through the entries in sorted order and wrap at both
// ends.
TEST_F(CatalogEditorsTest, ArrowsStepAndWrapButLeaveTextFieldsAlone) {
  auto& catalog = *Data()->CatalogItems;
  catalog.clear();
  // Catalog order is not the kind's order: by type, then level.
  catalog.push_back(Numbered(3, 2));
  catalog.push_back(Numbered(1, 0));
  catalog.push_back(Numbered(2, 0));
  // The entries were pushed with serialised data only, so the catalog is updated before the frame
  // opens and has to order them by type and level.
  Data()->UpdateCatalog();
  CatalogCreatorView* frame = ItemFrame();
  ASSERT_TRUE(frame);
  // A new entry does not step.
  _app.Key(KeyCode::Right);
  EXPECT_FALSE(frame->IsLoadedEntry());
  frame->LoadItem(&catalog[1].CatalogItem);  // "1", the first of the kind
  struct Case {
    KeyCode key;
    const char* id;
  };
  // The sorted order is 1, 2 (type 0), then 3 (type 2). From 1, Left wraps to 3, Right wraps back
  // to 1, then come 2 and 3, and Up returns to 2. Each case starts where the one before ended, so
  // their order matters, and the steps below rely on "2" being loaded.
  const Case cases[] = {{KeyCode::Left, "3"}, {KeyCode::Right, "1"}, {KeyCode::Right, "2"},
                        {KeyCode::Right, "3"}, {KeyCode::Up, "2"}};
  for (const Case& c : cases) {
    _app.Key(c.key);
    EXPECT_EQ(frame->CatalogItem.ItemId, c.id);
  }
  // In a name field the arrows move the caret; nothing loads and the down arrow saves nothing.
  platform::InputField* name = frame->DisplayNameInputField[0].Get();
  const std::string shown = name->Text();
  const auto savedSet = Saved();
  TapOn(name);
  ASSERT_TRUE(name->IsFocused());
  _app.Type("x");
  // The caret is read after typing, so Left has at least the "x" to move over. Right then puts it
  // back at the end, and Down is pressed with the field still focused.
  const int caret = name->CaretPosition();
  _app.Key(KeyCode::Left);
  EXPECT_EQ(name->CaretPosition(), caret - 1);
  _app.Key(KeyCode::Right);
  _app.Key(KeyCode::Down);
  EXPECT_EQ(frame->CatalogItem.ItemId, "2");
  EXPECT_EQ(name->Text(), shown + "x");
  EXPECT_EQ(Saved(), savedSet);
  // Out of the field the down arrow saves, the typed name with it.
  _app.Key(KeyCode::Return);
  // The Return above ended the editing of the field; without it this key would go to the field
  // again and save nothing.
  _app.Key(KeyCode::Down);
  EXPECT_EQ(frame->FindInCatalog("2")->CatalogItem.DisplayName, shown + "x");
  EXPECT_NE(Saved(), savedSet);
}

// Puts extreme values in each kind of field and then saves, to tell input that is cut to a limit
// (price, name length, stat value) from input that blocks the save (a stat row with no known
// stat).
TEST_F(CatalogEditorsTest, OutOfRangeInputIsCutOrRefusedAndUnknownPicturesKeepTheirId) {
  ItemCreatorView* frame = ItemFrame();
  ASSERT_TRUE(frame);
  // The iterator is dereferenced without a check against end(), so the set must hold at least one
  // entry of class "Item". The reference points into the catalog vector; the id is copied because
  // it is needed after the save.
  const AuthoringCatalogItem& shipped = *std::find_if(Data()->CatalogItems->begin(), Data()->CatalogItems->end(),
                                                      [](const auto& e) { return e.CatalogItem.ItemClass == "Item"; });
  const std::string id = shipped.CatalogItem.ItemId;
  // The unknown picture id is set before LoadItem, so the frame has to show something else for it.
  // The check at the end proves that what is shown does not replace the stored id.
  Data()->TitleCatalogItems->Find(id)->SpriteId = "no_such_picture";
  frame->LoadItem(&shipped.CatalogItem);
  frame->IngredientPanel->Clear();  // its shipped recipe is another item's too
  // Eleven nines are cut to nine. The cut value, 999999999, fits the 32-bit unsigned price, whose
  // largest value is 4294967295; the typed number would not.
  frame->_costGold->SetText("99999999999");
  EXPECT_EQ(frame->_costGold->Text(), "999999999");
  frame->DisplayNameInputField[0]->SetText(std::string(5000, 'a'));
  EXPECT_EQ(frame->DisplayNameInputField[0]->Text().size(), static_cast<size_t>(CatalogCreatorView::kNameLimit));
  // The item's own rows are removed and a single Level row of 5 is put in, so the outcome of the
  // save depends only on the rows made here.
  frame->StatsCreatorPanel->Clear();
  const Stat level{static_cast<uint8_t>(StatName::Level), 0, 5};
  frame->StatsCreatorPanel->CreateStat(&level);
  StatSlot* row = frame->StatsCreatorPanel->CreateStat(nullptr);
  // 1e40 is beyond the range of a float, whose largest value is about 3.4e38, so a plain
  // conversion could not hold it. The row reports 140 instead.
  row->_value->SetText("1e40");
  EXPECT_EQ(row->Stat().stat_value, 140);
  // A row whose option names no stat refuses the save rather than writing stat 255.
  row->_statName->SetOptions({{"NotAStat", nullptr}});
  const auto savedSet = Saved();
  EXPECT_FALSE(frame->SaveItem());
  EXPECT_NE(PopUpText().find("names no stat"), std::string::npos);
  Answer("Ok");
  EXPECT_EQ(Saved(), savedSet);
  // The row without a stat must be gone before the next save, which would otherwise be refused for
  // the same reason.
  row->Delete();
  _app.Step();
  ASSERT_TRUE(frame->SaveItem());
  const CatalogItem& saved = frame->FindInCatalog(id)->CatalogItem;
  EXPECT_EQ(*saved.VirtualCurrencyPrices->Find("GD"), 999999999u);
  EXPECT_EQ(Data()->TitleCatalogItems->Find(id)->SpriteId, "no_such_picture") << "the stand-in picture is not saved";
}

// The effects are a map from the effect's number, written as text, to its data. Choosing a name
// loads the entry under that number, and saving over an existing entry needs an answer first. Each
// confirmed save raises the entry's version by one.
TEST_F(CatalogEditorsTest, EffectsAreKeyedByNameAndAskBeforeOverwriting) {
  EffectCreatorView* editor = Effects();
  ASSERT_TRUE(editor);
  auto& effects = *Data()->TitleEffects;
  // The entry is written into the map before the name is chosen, because the choice is what loads
  // it into the editor. Its value 4 and version 3 are the starting points for the 9 and 4 expected
  // after the overwrite.
  EffectData broken;
  broken.effectName = 250;
  broken.effectValue = 4;
  broken.version = 3;
  broken.DisplayNames.Set("ENG", "Broken");
  effects.Set("250", broken);
  editor->_effectNameDropdown->SetValue(15);
  EXPECT_EQ(editor->EffectData, broken) << "the sixteenth option loads the entry under 250";
  EXPECT_EQ(editor->_effectValueInput->Text(), "4");
  editor->_effectValueInput->SetText("9");
  editor->SaveItem();
  EXPECT_EQ(PopUpText(), "Effect Broken already exists, would you like to overwrite it?");
  // Cancel must leave the stored entry whole, version included. The editor keeps the typed 9,
  // which the second SaveItem then offers again.
  Answer("Cancel");
  EXPECT_EQ(*effects.Find("250"), broken);
  editor->SaveItem();
  Answer("Overwrite");
  EXPECT_EQ(PopUpText(), "Effect <color=lime>Broken</color> Created!");
  Answer("Ok");
  EXPECT_EQ(effects.Find("250")->effectValue, 9);
  EXPECT_EQ(effects.Find("250")->version, 4u);
  EXPECT_TRUE(Saved());

  // A new effect starts at version 1, its next save 2; rows of one effect sum, and cancel out.
  effects.Remove(std::to_string(static_cast<int>(EffectName::Regain)));
  // The option is looked up by its text, since its position in the list is not the effect's
  // number.
  editor->_effectNameDropdown->SetValue(ItemDropDown::OptionOf(*editor->_effectNameDropdown, "Regain"));
  editor->DisplayNameInputField[0]->SetText("Regain");
  // This calls the step behind the overwrite question directly, so no question has to be answered
  // here, not even for the later save, when the entry already exists.
  editor->OnSaveConfirmed();
  Answer("Ok");
  const std::string regain = std::to_string(static_cast<int>(EffectName::Regain));
  ASSERT_TRUE(effects.Find(regain));
  EXPECT_EQ(effects.Find(regain)->version, 1u);
  // The stored entry is loaded back before the second save, so that the version goes on from the
  // stored 1 to 2.
  editor->LoadEffect(effects.Find(regain));
  editor->OnSaveConfirmed();
  Answer("Ok");
  EXPECT_EQ(effects.Find(regain)->version, 2u);

  EffectsCreatorPanel* list = _tool->GetComponentInChildren<EffectsCreatorPanel>(true);
  // The fields are the effect's number and its amount. The later two read two.N, which works
  // because declarators in one declaration are initialised from left to right.
  ItemEffect two{static_cast<int32_t>(EffectName::Regain), 2}, three{two.N, 3}, minusTwo{two.N, -2};
  list->CreateEffect(&two);
  list->CreateEffect(&three);
  // The size is asserted before the first element is read. Rows of 2 and 3 merge into one effect
  // of 5; after the Clear, 2 and -2 give 0, and an effect of amount 0 is left out altogether.
  ASSERT_EQ(list->Effects().Effects.size(), 1u);
  EXPECT_EQ(list->Effects().Effects[0].C, 5);
  list->Clear();
  list->CreateEffect(&two);
  list->CreateEffect(&minusTwo);
  EXPECT_TRUE(list->Effects().Effects.empty());

  // An attribute option naming no stat refuses the save (no 103 is written).
  editor->LoadEffect(effects.Find("250"));
  editor->_effectAttributeDropdown->SetOptions({{"NotAStat", nullptr}});
  // This is a copy, not a pointer into the map; a pointer would compare the entry with itself and
  // miss a change.
  const EffectData stored = *effects.Find("250");
  EXPECT_FALSE(editor->SaveItem());
  const std::string refused = PopUpText();
  EXPECT_NE(refused.find("names no value"), std::string::npos) << refused;
  Answer("Ok");
  EXPECT_EQ(*effects.Find("250"), stored);
}

// Trophies are keyed by their number as text, like the effects. Deleting acts on the trophy held
// in the editor and then resets that to a default one, which is why a second delete finds nothing.
TEST_F(CatalogEditorsTest, TrophiesLoadByNameAndDeleteWithTheirMessage) {
  TrophyCreatorView* editor = Trophies();
  ASSERT_TRUE(editor);
  auto& trophies = *Data()->TrophiesData;
  TrophyData first;
  first.TrophyName = 10;
  first.Hidden = true;
  first.DisplayNames.Set("ENG", "First battle");
  trophies.Set("10", first);
  // Setting the drop-down loads the entry: option 1 is the name First_Battle, whose number is 10,
  // so key "10" is read and not key "1".
  editor->_trophyNameDropdown->SetValue(1);
  EXPECT_EQ(editor->TrophyData, first) << "First_Battle, option 1, loads the entry under 10";
  EXPECT_TRUE(editor->_isHidden->IsOn());
  EXPECT_EQ(editor->DisplayNameInputField[0]->Text(), "First battle");
  editor->DeleteItem();
  EXPECT_EQ(PopUpText(), "Trophy Deleted!.");
  Answer("Ok");
  EXPECT_FALSE(trophies.ContainsKey("10"));
  EXPECT_EQ(editor->TrophyData, TrophyData{});
  editor->DeleteItem();
  EXPECT_EQ(PopUpText(), "Trophy not found.");
  Answer("Ok");
  // A name option with no trophy number refuses the save (no 956 is written).
  editor->_trophyNameDropdown->SetOptions({{"NotATrophy", nullptr}});
  // With an English name filled in, a missing display name cannot be the reason for the refusal;
  // what remains wrong is the trophy's own name.
  editor->DisplayNameInputField[0]->SetText("x");
  EXPECT_FALSE(editor->SaveItem());
  EXPECT_FALSE(trophies.ContainsKey("956"));
}

// Covers the recipe panel from prices to taps: the suggested price for a cost, filling the four
// slots from a list of ids, the warning when the item sells for too little, and the selection and
// browser opened by tapping slots.
TEST_F(CatalogEditorsTest, RecipesSumPricesSuggestAndKeepUnknownIds) {
  struct Case {
    int32_t cost, suggested;
  };
  for (const Case c : {Case{85, 100}, Case{150, 170}, Case{250, 290}, Case{0, 0}})
    EXPECT_EQ(IngredientPanel::SuggestedPrice(c.cost), c.suggested) << c.cost;

  CatalogCreatorView* frame = ItemFrame();
  ASSERT_TRUE(frame);
  IngredientPanel* panel = _tool->GetComponentInChildren<IngredientPanel>(true);
  ASSERT_EQ(panel->Slots.size(), 4u);
  auto& catalog = *Data()->CatalogItems;
  // Adds an item with a chosen id and gold price. Only the id is replaced after Numbered(0, 0), so
  // each of these items is still called "Item 0", the name the search at the end looks for.
  auto priced = [&](const std::string& id, uint32_t gold) {
    AuthoringCatalogItem e = Numbered(0, 0);
    e.CatalogItem.ItemId = id;
    e.CatalogItem.VirtualCurrencyPrices.emplace();
    e.CatalogItem.VirtualCurrencyPrices->Set("GD", gold);
    catalog.push_back(e);
  };
  priced("r1", 40);
  priced("r2", 45);
  // The list has an id that is not in the catalog, repeated ids, and one id more than there are
  // slots. The unknown id keeps its slot and its text, so saving the recipe again does not lose
  // it.
  const std::vector<std::string> recipe = {"r1", "gone", "r2", "r1", "r2"};
  panel->SetIngredients(&recipe);
  EXPECT_EQ(panel->GetIngredients(), (std::vector<std::string>{"r1", "gone", "r2", "r1"})) << "five ids fill four";
  EXPECT_TRUE(panel->Slots[1]->IsUnknown());
  // The cost is 40 + 45 + 40 = 125: r1 counts twice, "gone" adds nothing, and the second r2 did
  // not get a slot.
  EXPECT_EQ(panel->Cost(), 125);
  panel->Clear();
  const std::vector<std::string> two = {"r1", "r2"};
  panel->SetIngredients(&two);
  // The recipe costs 40 + 45 = 85, for which 100 is suggested. At 95 the item sells above cost but
  // below the suggestion, so the warning shows; at exactly 100 it is gone.
  frame->_costGold->SetText("95");
  panel->CheckPrice();
  EXPECT_EQ(panel->_costText->Text(), "<color=red>85</color>\n<color=lime><size=30>Suggesting: 100</size></color>");
  frame->_costGold->SetText("100");
  panel->CheckPrice();
  EXPECT_EQ(panel->_costText->Text(), "85");

  // A tap on a filled slot marks it and shows Delete for 2 s; a tap on an empty one opens the browser.
  _app.Step();
  TapOn(panel->Slots[0].Get());
  EXPECT_TRUE(panel->Slots[0]->Selected());
  EXPECT_TRUE(panel->_deleteIngredientsButton->Object()->ActiveSelf());
  // The wait is a little longer than the 2 s, so the mark and the button have both timed out. The
  // next tap then starts with no slot selected.
  _app.StepSeconds(2.1f);
  EXPECT_FALSE(panel->IsSlotSelected());
  EXPECT_FALSE(panel->_deleteIngredientsButton->Object()->ActiveSelf());
  // Two ids fill slots 0 and 1, so slot 3 is empty.
  TapOn(panel->Slots[3].Get());
  IngredientBrowser* browser = panel->_ingredientBrowser.Get();
  EXPECT_TRUE(browser->Object()->ActiveSelf());
  browser->_searchField->SetText("ITEM 0");
  size_t shown = 0;
  for (auto& s : browser->Slots) shown += s->Object()->ActiveSelf();
  EXPECT_EQ(shown, 2u) << "the two recipe items, found in any letter case";
}

// Walks the pairing of item pictures with equipment pictures: which pool a picture's name selects,
// the search over the rows, and what opening, changing and deleting a pair does to the two maps,
// item to equipment and equipment to its flags.
TEST_F(CatalogEditorsTest, EquipmentPairsListKindsFirstMatchAndKeepTheirFlags) {
  SceneObject* screen = Named("EquipmentSprites");
  TapOn(Named("EquipmentCatalog"));
  _app.Step();
  ASSERT_TRUE(screen->ActiveSelf());
  EquipmentSpriteCreator* creator = EquipmentSpriteCreator::Instance();
  ASSERT_TRUE(creator && creator->IsInitialized());
  EquipmentBrowser* picker = creator->EquipmentBrowser.Get();
  // The sprite has no texture and serves only for its name, from which the picker chooses the
  // pictures to list. The result is the number of rows.
  auto listed = [&](const std::string& name) {
    picker->LoadSprites(platform::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}, 100, name));
    return picker->Rows().size();
  };
  size_t weapons = 0;
  for (auto s : {ItemSubType::Sword, ItemSubType::Dagger, ItemSubType::Axe, ItemSubType::Mace, ItemSubType::Staff})
    weapons += SpritePool::GetEquipment(ItemType::Weapon, s)->size();
  // The name contains both "weap" and "helm", so the order of the name tests decides. The count
  // expected is the sum over the five weapon sub-types, and a name that matches no kind, such as
  // the boots, lists nothing.
  EXPECT_EQ(listed("weapon_helm_1"), weapons) << "\"weap\" before \"helm\"";
  EXPECT_EQ(listed("helmet_heavy_1"), SpritePool::Helmets.size());
  EXPECT_EQ(listed("boots_heavy_1"), 0u);

  // Search in capitals finds what lower case finds.
  SpriteEquipmentBrowser* items = creator->SpriteEquipmentBrowser.Get();
  auto shownRows = [&] {
    size_t n = 0;
    for (auto* r : items->Rows()) n += r->Object()->ActiveSelf();
    return n;
  };
  items->OnSearch("helmet_heavy");
  const size_t lower = shownRows();
  items->OnSearch("HELMET_HEAVY");
  EXPECT_EQ(shownRows(), lower);
  // Without this check the comparison above would also pass if both searches found nothing.
  EXPECT_GT(lower, 0u);
  items->OnSearch("");

  // A stored hides-hair flag survives opening its pair; the toggle shows only for helmets.
  ItemEquipmentPairer* pairer = creator->ItemEquipmentPairer.Get();
  SpriteEquipmentSlot* row = items->Rows()[0];
  const platform::SpritePtr helmet = SpritePool::Helmets.at(0);
  // The flag is stored as true before the pair is opened. Opening sets the toggle, and this must
  // not write a false back over the stored value.
  creator->EquipmentSpriteData->EquipmentData.Set(helmet->Name(), EquipmentData{helmet->Name(), true});
  row->SetEquipmentSprite(helmet, true);
  pairer->LoadEquipmentSprite(row);
  EXPECT_TRUE(pairer->_toggle->IsOn());
  EXPECT_TRUE(pairer->_toggle->Object()->ActiveSelf());
  EXPECT_TRUE(creator->EquipmentSpriteData->EquipmentData.Find(helmet->Name())->HidesHair);
  pairer->SetEquipmentSprite(SpritePool::Swords.at(0));
  EXPECT_FALSE(pairer->_toggle->Object()->ActiveSelf());
  // Deleting the pair drops the item's pairing; the equipment entry stays.
  pairer->SetEquipmentSprite(helmet);
  pairer->DeleteEquipment();
  const EquipmentItemSpriteData saved = creator->GetEquipmentSpriteData();
  // The flags belong to the equipment picture, not to the pair, so other items paired with the
  // same helmet would still need the entry.
  EXPECT_FALSE(saved.ItemToEquipmentSprites.ContainsKey(row->ItemSprite()->Name()));
  EXPECT_TRUE(saved.EquipmentData.ContainsKey(helmet->Name()));
}

// Makes a pairing whose equipment picture has no entry of its own. Reading the row and collecting
// the data must keep the pairing and supply an entry with the flag false.
TEST_F(CatalogEditorsTest, APairingWithoutItsEntryIsKeptWithTheHairShown) {
  // The shipped pairs, one of whose entries is missing.
  const std::string item = "helmet_heavy_1";
  const platform::SpritePtr helmet = SpritePool::Helmets.at(2);
  SceneObject* screen = Named("EquipmentSprites");
  screen->SetActive(true);
  _app.Step();
  EquipmentSpriteCreator* creator = EquipmentSpriteCreator::Instance();
  // The pairing is set and the entry removed, so the two maps disagree when the row is initialised
  // again below; that Init is what makes the row take up the changed pairing.
  creator->EquipmentSpriteData->ItemToEquipmentSprites.Set(item, helmet->Name());
  creator->EquipmentSpriteData->EquipmentData.Remove(helmet->Name());
  SpriteEquipmentSlot* row = nullptr;
  for (auto* r : creator->SpriteEquipmentBrowser->Rows())
    if (r->ItemSprite()->Name() == item) row = r;
  ASSERT_TRUE(row);
  row->Init(row->ItemSprite(), creator);
  const EquipmentItemSpriteData saved = creator->GetEquipmentSpriteData();
  ASSERT_TRUE(saved.ItemToEquipmentSprites.Find(item));
  EXPECT_EQ(*saved.ItemToEquipmentSprites.Find(item), helmet->Name());
  EXPECT_EQ(*saved.EquipmentData.Find(helmet->Name()), (EquipmentData{helmet->Name(), false}));
}

// By taps and keys at 1920x1080: an effect and a trophy with names in four languages, a picture
// and two stats, saved, then found again after stepping away and back and in the saved set.
TEST_F(CatalogEditorsTest, AnEffectAndATrophyMadeByInputAreInTheSavedSet) {
  const char* codes[] = {"ENG", "POR", "RUS", "SPA"};
  // The numbers run parallel to the codes: they are both the language's value and the index of its
  // name field. Spanish is 8, the last of nine, so a loop counter alone would not do.
  const int languages[] = {0, 1, 2, 8};
  // Fills the parts both editors share: for each language it chooses the language and then types
  // into the field with the same number, giving for example "Daze RUS" in field 2. It then opens
  // the pictures and taps the second entry, which also closes the browser.
  auto fillNames = [&](CatalogCreatorView* editor, const std::string& stem) {
    for (int i = 0; i < 4; ++i) {
      Choose(editor->_languageDropDown.Get(), std::string(EnumName(static_cast<LanguageType>(languages[i]))));
      TypeInto(editor->DisplayNameInputField[static_cast<size_t>(languages[i])].Get(), stem + " " + codes[i]);
    }
    TapOn(editor->Object()->FindChild("PickPicture"));
    _app.Step(2);
    ItemImageBrowser* pictures = editor->_itemImageBrowser.Get();
    ASSERT_TRUE(pictures->Object()->ActiveSelf());
    TapOn(pictures->Entries.at(1).Get());
    EXPECT_FALSE(pictures->Object()->ActiveSelf());
  };
  // New ones: the shipped set holds every effect and these trophies.
  Data()->TitleEffects->Remove(std::to_string(static_cast<int>(EffectName::Cure)));
  // Trophy "11" is the one the option First_10 saves to. It is removed first, so the entry found
  // at the end was made by this run.
  Data()->TrophiesData->Remove("11");
  EffectCreatorView* effect = Effects();
  ASSERT_TRUE(effect);
  Choose(effect->_effectNameDropdown.Get(), "Cure");
  fillNames(effect, "Daze");
  for (int i = 0; i < 2; ++i) TapOn(effect->StatsCreatorPanel->_addButton.Get());
  const auto rows = effect->StatsCreatorPanel->Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The first row keeps the stat it started with, saved under "0"; the second is set to Agility,
  // saved under "1". Rows of the same stat would be summed into one value.
  Choose(rows[1]->_statName.Get(), "Agility");
  TypeInto(rows[0]->_value.Get(), "4");
  TypeInto(rows[1]->_value.Get(), "2.5");
  const std::string picture = effect->SpriteId();
  EXPECT_FALSE(picture.empty());
  TapOn(effect->_saveButton.Get());
  const std::string created = PopUpText();
  EXPECT_NE(created.find("Created!"), std::string::npos) << created;
  Answer("Ok");
  TapOn(effect->Object()->FindChild("Close"));
  _app.Step();

  TrophyCreatorView* trophy = Trophies();
  ASSERT_TRUE(trophy);
  Choose(trophy->_trophyNameDropdown.Get(), "First_10");
  fillNames(trophy, "Veteran");
  TapOn(trophy->_isHidden.Get());
  TapOn(trophy->_saveButton.Get());
  Answer("Ok");
  TapOn(trophy->Object()->FindChild("Close"));
  _app.Step();

  // Back in the effect editor its browser lists the new effect, and a tap opens it.
  effect = Effects();
  CatalogDisplayView* browser = effect->CatalogDisplayView.Get();
  // The text is set without raising the field's change event, so the search runs once, by the call
  // below. The lower-case text has to find "Daze ENG".
  browser->SearchField->SetTextWithoutNotify("daze eng");
  browser->UpdateSearch(browser->SearchField.Get());
  _app.Step();
  EffectDataSlot* entry = nullptr;
  for (auto& o : browser->EffectDataSlots)
    if (o && o->ActiveSelf()) entry = o->GetComponent<EffectDataSlot>();
  ASSERT_TRUE(entry);
  TapOn(entry);
  EXPECT_EQ(effect->DisplayNameInputField[2]->Text(), "Daze RUS");

  // A second data set is loaded from local storage, so the checks below see what was written and
  // not the objects the tool still holds in memory.
  AuthoringDataSet reread;
  ASSERT_TRUE(reread.LoadLocalData().ok);
  const EffectData* savedEffect = reread.TitleEffects->Find(std::to_string(static_cast<int>(EffectName::Cure)));
  ASSERT_TRUE(savedEffect);
  for (const char* code : codes) EXPECT_TRUE(savedEffect->DisplayNames.ContainsKey(code)) << code;
  EXPECT_EQ(savedEffect->sprite_id, picture);
  ASSERT_TRUE(savedEffect->Stats.StatValues);
  EXPECT_EQ(savedEffect->Stats.StatValues->Find("0")->A, 4);
  // 2.5 is exact in binary floating point, so plain equality is enough.
  EXPECT_EQ(savedEffect->Stats.StatValues->Find("1")->A, 2.5f);
  const TrophyData* savedTrophy = reread.TrophiesData->Find("11");
  ASSERT_TRUE(savedTrophy);
  EXPECT_EQ(*savedTrophy->DisplayNames.Find("SPA"), "Veteran SPA");
  EXPECT_TRUE(savedTrophy->Hidden);
  EXPECT_FALSE(savedTrophy->SpriteId.empty());
}

// The editors as a developer sees them at 1920x1080 (pictures for looking at, in the test output).
TEST_F(CatalogEditorsTest, TheEditorsScreensAreDrawn) {
  // The pictures are only checked for having been written; what they show is for a person to
  // judge. The steps before each one let the screen settle.
  const std::string out = platform::testing::OutputDir();
  EffectCreatorView* effect = Effects();
  ASSERT_TRUE(effect);
  effect->LoadEffect(Data()->TitleEffects->Find("250"));
  _app.Step(2);
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-effect-editor.png"));
  // Effect "250" is already in the set, so saving raises the overwrite question, which is the
  // picture wanted here. Cancel then closes it and leaves the entry as it was.
  effect->SaveItem();
  EXPECT_NE(PopUpText().find("already exists"), std::string::npos);
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-effect-overwrite.png"));
  Answer("Cancel");
  TapOn(effect->Object()->FindChild("Close"));
  _app.Step();

  CatalogCreatorView* frame = ItemFrame();
  ASSERT_TRUE(frame);
  for (const AuthoringCatalogItem& e : *Data()->CatalogItems)
    if (e.CustomCatalogItemData && !e.CustomCatalogItemData->ingredientIds.empty()) {
      frame->LoadItem(&e.CatalogItem);
      IngredientPanel* panel = _tool->GetComponentInChildren<IngredientPanel>(true);
      // The panel is emptied first, so that only this item's ingredients are in its slots,
      // whatever they held before.
      panel->Clear();
      panel->SetIngredients(&e.CustomCatalogItemData->ingredientIds);
      break;
    }
  TapOn(_tool->GetComponentInChildren<IngredientPanel>(true)->_addItemIngredientButton.Get());
  _app.Step(2);
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-ingredient-browser.png"));
  TapOn(frame->Object()->FindChild("Close"));
  _app.Step();

  TapOn(Named("EquipmentCatalog"));
  _app.Step();
  EquipmentSpriteCreator* creator = EquipmentSpriteCreator::Instance();
  ASSERT_TRUE(creator);
  // The search narrows the rows, and the loop taps the first one still active; the hidden rows
  // remain in Rows(), so they have to be skipped.
  creator->SpriteEquipmentBrowser->SearchField->SetText("helmet_heavy");
  _app.Step(2);
  for (SpriteEquipmentSlot* row : creator->SpriteEquipmentBrowser->Rows())
    if (row->Object()->ActiveSelf()) {
      TapOn(row);
      break;
    }
  _app.Step(2);
  EXPECT_TRUE(creator->ItemEquipmentPairer->Object()->ActiveSelf());
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-equipment-pairer.png"));
}

}  // namespace
