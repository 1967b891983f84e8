// The unit kind editor with its loot table and the battle quote editor of the authoring tool, on
// the shipped set: what stepping saves (and what it leaves alone), the loot rows, and which lines
// a quote save replaces.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "arena/client/authoring/catalog/BattleDialogCreatorView.h"
#include "arena/client/authoring/catalog/CatalogEditorsFixture.h"
#include "arena/client/authoring/catalog/CatalogCreatorView.h"
#include "arena/client/authoring/catalog/CatalogDisplayView.h"
#include "arena/client/authoring/catalog/ClassSpellsPanel.h"
#include "arena/client/authoring/catalog/ItemCreatorView.h"
#include "arena/client/authoring/catalog/SpellCreatorView.h"
#include "arena/client/authoring/catalog/EnemyCreatorView.h"
#include "arena/client/authoring/catalog/LootCreatorPanel.h"
#include "arena/data/LobbyContent.h"
#include "foundation/records/UnitNameType.h"

namespace {

class UnitAndQuoteEditorsTest : public CatalogEditorsTest {
 protected:
  EnemyCreatorView* Units() { return Open<EnemyCreatorView>("UnitsCatalog"); }
  BattleDialogCreatorView* Quotes() { return Open<BattleDialogCreatorView>("QuotesCatalog"); }
  // Presses and releases a key over two frames.
  void Press(KeyCode key) {
    _app.Key(key);
    _app.Step();
  }
  int OptionOf(const platform::Dropdown& d, const std::string& text) {
    for (size_t i = 0; i < d.Options().size(); ++i)
      if (d.Options()[i].text == text) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(UnitAndQuoteEditorsTest, ArrowsWrapAndBrowsingUntouchedUnitsWritesNothing) {
  EnemyCreatorView* units = Units();
  ASSERT_TRUE(units);
  platform::Dropdown& list = *units->_enemyNameDropdown;
  EXPECT_EQ(list.Options().front().text, "Player");
  EXPECT_EQ(list.Value(), 0);
  EXPECT_EQ(list.Options().back().text, "Boss_Rat_Giant_2") << "no kind from 1000 on";

  const long commits = Commits();
  Press(KeyCode::Left);
  EXPECT_EQ(list.Value(), static_cast<int>(list.Options().size()) - 1);
  Press(KeyCode::Right);
  EXPECT_EQ(list.Value(), 0);
  EXPECT_EQ(Commits(), commits) << "nothing was changed, nothing written";

  // Arrows typed into a field move its caret, never the unit.
  TapOn(units->_goldMinInputField.Get());
  Press(KeyCode::Right);
  EXPECT_EQ(list.Value(), 0);
  units->_goldMinInputField->DeactivateInputField();

  // Ten kinds without a record after Rat, which has gold, experience and a portrait.
  auto& records = *Data()->GameUnitDatas;
  const GameUnitData rat = *records.Find("100");
  ASSERT_GT(rat.GoldMax, 0);
  for (int kind = 101; kind <= 106; ++kind) records.Remove(std::to_string(kind));
  for (int kind = 200; kind <= 203; ++kind) records.Remove(std::to_string(kind));
  const size_t stored = records.size();
  list.SetValue(OptionOf(list, "Rat"));
  ASSERT_EQ(units->_goldMaxInputField->Text(), std::to_string(rat.GoldMax));
  const long before = Commits();
  for (int step = 0; step < 10; ++step) {
    Press(KeyCode::Right);
    SCOPED_TRACE(list.Options()[static_cast<size_t>(list.Value())].text);
    EXPECT_EQ(units->_goldMaxInputField->Text(), "0");
    EXPECT_EQ(units->_expInputField->Text(), "0");
    EXPECT_EQ(units->GetUnitData().SpriteID, "") << "the portrait is not carried over";
  }
  EXPECT_EQ(records.size(), stored);
  EXPECT_EQ(Commits(), before);
  EXPECT_EQ(*records.Find("100"), rat);

  // A changed unit is saved when it is left, with what was typed; bad amounts count as 0.
  units->_expInputField->SetText("-5");
  units->_goldMinInputField->SetTextWithoutNotify("abc");
  units->NameFields[0]->SetText("Wobbler");
  const int changed = list.Value();
  Press(KeyCode::Right);
  EXPECT_EQ(Commits(), before + 1);
  const GameUnitData* made = records.Find(std::to_string(units->ConvertOptionIndexToUnitName(changed)));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Exp, 0);
  EXPECT_EQ(made->GoldMin, 0);
  EXPECT_EQ(*made->DisplayNames.Find("ENG"), "Wobbler");
}

TEST_F(UnitAndQuoteEditorsTest, LootRowsMergeByItemAndNamesFollowTheirLanguage) {
  EnemyCreatorView* units = Units();
  ASSERT_TRUE(units && units->LootCreatorPanel);
  auto& records = *Data()->GameUnitDatas;
  // A record of a unit number no kind has, and a name under a code of no language.
  GameUnitData stray;
  stray.UnitName = 9999;
  records.Set("9999", stray);
  GameUnitData& bat = *records.Find("101");
  bat.DisplayNames = {};
  bat.DisplayNames.Set("XX", "Flapper");
  bat.LootDrop.reset();
  units->_enemyNameDropdown->SetValue(OptionOf(*units->_enemyNameDropdown, "Bat"));
  EXPECT_EQ(units->NameFields[0]->Text(), "Flapper");
  EXPECT_TRUE(units->LootCreatorPanel->Rows().empty());

  // By input: the add button makes a row, its pick button opens the loot listing.
  TapOn(units->LootCreatorPanel->_AddSlotBtn.Get());
  _app.Step();
  ASSERT_EQ(units->LootCreatorPanel->Rows().size(), 1u);
  LootSlot* row = units->LootCreatorPanel->Rows()[0];
  TapOn(row->_pickItemBtn.Get());
  _app.Step(2);
  ASSERT_TRUE(units->IngredientBrowser->Object()->ActiveSelf());
  LootBrowserSlot* listed = nullptr;
  for (const auto& slot : units->IngredientBrowser->Slots)
    if (auto* loot = dynamic_cast<LootBrowserSlot*>(slot.Get()); loot && !listed) listed = loot;
  ASSERT_TRUE(listed);
  const std::string item = listed->CatalogItem.ItemId;
  EXPECT_EQ(listed->_LootDropCount->Text().find("<color="), 0u);
  listed->SelectSlot();
  EXPECT_EQ(row->ItemID, item);
  TypeInto(row->_percentInputField.Get(), "10");
  LootDropData second{item, 15};
  units->LootCreatorPanel->CreateSlot(&second);
  LootDropData tooMuch{"7", 0};
  units->LootCreatorPanel->CreateSlot(&tooMuch)->SetLootPercent("1000");
  units->LootCreatorPanel->CreateSlot(nullptr);  // no item: dropped
  const std::vector<LootDropData> loot = units->LootCreatorPanel->GetLootData();
  ASSERT_EQ(loot.size(), 2u);
  EXPECT_EQ(loot[0], (LootDropData{item, 25}));
  EXPECT_EQ(loot[1], (LootDropData{"7", LootCreatorPanel::kMaxPercent}));

  units->NameFields[0]->SetText("");
  TapOn(units->_btn_save.Get());
  _app.Step();
  EXPECT_TRUE(records.Find("101")->DisplayNames.empty());
  EXPECT_EQ(*records.Find("101")->LootDrop, loot);
  EXPECT_TRUE(records.ContainsKey("9999")) << "a record of no kind is kept";

  // Drop counts read the stored units: an item no unit drops shows a red 0 and no average.
  struct Case {
    std::string item;
    std::string text;
  };
  int n = 0, sum = 0;
  for (const auto& [key, unit] : records)
    if (unit.LootDrop)
      for (const LootDropData& l : *unit.LootDrop)
        if (l.ItemID == item) ++n, sum += l.Percent;
  const Case cases[] = {{"no-such-item", "<color=red>0</color>"},
                        {item, fmt::format("<color=aqua>{0}</color> <size=42><color=lime>({1:.2f}%)</color></size>", n,
                                           static_cast<float>(sum) / n)}};
  for (const Case& c : cases) EXPECT_EQ(LootBrowserSlot::DropCountText(Data(), c.item), c.text);
}

TEST_F(UnitAndQuoteEditorsTest, QuoteSavesReplaceOnlyTheEnglishLinesOfTheirPair) {
  BattleDialogCreatorView* quotes = Quotes();
  ASSERT_TRUE(quotes && quotes->BattleDialogPanel);
  BattleDialogPanel& panel = *quotes->BattleDialogPanel;
  auto& stored = Data()->BattleQuoteData->BattleQuotes;
  ASSERT_TRUE(stored.Find("100"));
  BattleQuote withTranslation;
  withTranslation.Quote.Set("POR", QuoteStrings{{"Guincho!"}});
  stored.Find("100")->Quotes.Set("3", withTranslation);
  quotes->_unitName->SetValue(OptionOf(*quotes->_unitName, "Rat"));
  quotes->_quoteContext->SetValue(OptionOf(*quotes->_quoteContext, "Boss"));
  EXPECT_EQ(quotes->GetUnitName(), 100);
  EXPECT_EQ(quotes->GetContextType(), 3);
  panel.DeleteAll();
  _app.Step();

  // By input: the add button gives a row, a tap selects it, typing and Return store the line and
  // open the next, focused.
  TapOn(panel._btn_Add_Dialog.Get());
  _app.Step(30);  // the saved note goes
  ASSERT_EQ(panel.Rows().size(), 1u);
  ASSERT_TRUE(BattleDialogCreatorMediator::Instance());
  TapOn(panel.Rows()[0]->SelectedButton.Get());
  _app.Step();
  EXPECT_TRUE(panel._btn_MoveDialogUp->Object()->ActiveSelf()) << "the move buttons show with a selection";
  _app.Type("Squeak");
  _app.Key(KeyCode::Return);
  _app.Step();
  ASSERT_EQ(panel.Rows().size(), 2u);
  EXPECT_TRUE(panel.Rows()[1]->InputField->IsFocused());
  _app.Type(std::string(10000, 'q'));
  _app.Key(KeyCode::Return);
  _app.Step();
  const BattleQuote& saved = *stored.Find("100")->Quotes.Find("3");
  ASSERT_EQ(saved.Quote.Find("ENG")->Quotes.size(), 2u);
  EXPECT_EQ(saved.Quote.Find("ENG")->Quotes[0], "Squeak");
  EXPECT_EQ(saved.Quote.Find("ENG")->Quotes[1].size(), static_cast<size_t>(BattleDialogPanel::kLineLimit));
  EXPECT_EQ(saved.Quote.Find("POR")->Quotes, std::vector<std::string>{"Guincho!"}) << "translations stay";

  // Moves wrap: the first up goes last, the last down goes first.
  auto lines = [&] { return panel.GetQuotes().Quotes; };
  const std::string longLine = lines()[1];
  BattleDialogCreatorMediator::Instance()->OnSlotSelected(panel.Rows()[0]);
  panel.OnMoveUp();
  _app.Step();
  EXPECT_EQ(lines(), (std::vector<std::string>{longLine, "Squeak"}));
  panel.OnMoveDown();
  _app.Step();
  EXPECT_EQ(lines(), (std::vector<std::string>{"Squeak", longLine}));

  // Switching the pair saves unsaved rows first; an empty save empties English only.
  panel.Rows()[1]->SetStringValue("Nibble");
  const long commits = Commits();
  quotes->_quoteContext->SetValue(OptionOf(*quotes->_quoteContext, "Generic"));
  EXPECT_EQ(Commits(), commits + 1);
  EXPECT_EQ(stored.Find("100")->Quotes.Find("3")->Quote.Find("ENG")->Quotes, (std::vector<std::string>{"Squeak", "Nibble"}));
  quotes->_quoteContext->SetValue(OptionOf(*quotes->_quoteContext, "Boss"));
  panel.DeleteAll();
  _app.Step();
  quotes->Save();
  EXPECT_TRUE(stored.Find("100")->Quotes.Find("3")->Quote.Find("ENG")->Quotes.empty());
  EXPECT_EQ(stored.Find("100")->Quotes.Find("3")->Quote.Find("POR")->Quotes, std::vector<std::string>{"Guincho!"});
}

}  // namespace

namespace {

// By input, as a developer works: a shipped sword renamed, priced and given Strength, a spell added
// to a class, a loot row given to a creature and a quote line added, each saved; a new load of the
// data folder holds them all. The filled editors are drawn on the way (pictures in the test output).
TEST_F(UnitAndQuoteEditorsTest, EditsMadeByInputReachTheNextLoadOfTheData) {
  const std::string out = platform::testing::OutputDir();
  auto close = [&](platform::Component* editor) {
    TapOn(editor->Object()->FindChild("Close"));
    _app.Step(2);
  };
  auto saveAndAnswer = [&](CatalogCreatorView* editor) {
    _app.Step(12);  // the save button shows once the name is there
    TapOn(editor->_saveButton.Get());
    EXPECT_NE(PopUpText().find("!"), std::string::npos);
    Answer("Ok");
  };

  // The sword.
  ItemCreatorView* items = ItemFrame();
  ASSERT_TRUE(items && items->CatalogDisplayView);
  CatalogItemSlot* sword = nullptr;
  for (CatalogItemSlot* slot : items->CatalogDisplayView->ShownSlots())
    if (slot->Name() == "Copper Sword") sword = slot;
  ASSERT_TRUE(sword);
  TapOn(sword);
  _app.Step();
  ASSERT_EQ(items->DisplayNameInputField[0]->Text(), "Copper Sword");
  const std::string swordId = items->CatalogItem.ItemId;
  TypeInto(items->DisplayNameInputField[0].Get(), " of Dawn");
  TypeInto(items->_costGold.Get(), "7");
  TapOn(items->StatsCreatorPanel->_addButton.Get());
  _app.Step();
  StatSlot* strength = items->StatsCreatorPanel->Rows().back();
  ASSERT_EQ(strength->ChosenStatNumber(), 0);
  TapOn(strength->_value.Get());
  _app.Key(KeyCode::Backspace);
  _app.Key(KeyCode::Delete);  // the 0 shown, wherever the caret went
  _app.Type("9");
  _app.Key(KeyCode::Return);
  _app.Step(12);
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-item-editor.png"));
  saveAndAnswer(items);
  close(items);

  // A spell for the Warrior, picked in the class spell picker.
  ClassCreatorView* classes = Open<ClassCreatorView>("ClassesCatalog");
  ASSERT_TRUE(classes);
  // Each class of the browser says what it is, never a placeholder.
  ASSERT_TRUE(classes->CatalogDisplayView);
  std::vector<CatalogItemSlot*> classSlots = classes->CatalogDisplayView->ShownSlots();
  ASSERT_FALSE(classSlots.empty());
  for (CatalogItemSlot* slot : classSlots) {
    ASSERT_TRUE(slot->text);
    EXPECT_EQ(slot->text->Text().find("null"), std::string::npos) << slot->Name() << ": " << slot->text->Text();
    EXPECT_NE(slot->text->Text().find("Class, "), std::string::npos) << slot->Name() << ": " << slot->text->Text();
  }
  Choose(classes->_className.Get(), "Warrior");
  _app.Step();
  TapOn(classes->ClassSpellsPanel->addSpellButton.Get());
  _app.Step(2);
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-class-spell-picker.png"));
  ClassSpellWindowSlot* first = classes->ClassSpellsPanel->classSpellSelectWindow->Entries().front();
  const int32_t picked = first->SpellName;
  TapOn(first);
  _app.Step();
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-class-editor.png"));
  saveAndAnswer(classes);
  close(classes);

  // A loot row for the Rat.
  EnemyCreatorView* units = Units();
  ASSERT_TRUE(units);
  Choose(units->_enemyNameDropdown.Get(), "Rat");
  _app.Step();
  TapOn(units->LootCreatorPanel->_AddSlotBtn.Get());
  _app.Step();
  LootSlot* row = units->LootCreatorPanel->Rows().back();
  TapOn(row->_pickItemBtn.Get());
  _app.Step(2);
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-loot-browser.png"));
  auto* listed = dynamic_cast<LootBrowserSlot*>(units->IngredientBrowser->Slots.front().Get());
  ASSERT_TRUE(listed);
  const std::string lootItem = listed->CatalogItem.ItemId;
  TapOn(listed);
  _app.Step();
  TypeInto(row->_percentInputField.Get(), "30");
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-unit-editor.png"));
  TapOn(units->_btn_save.Get());
  _app.Step(30);
  close(units);

  // A quote line for the Rat facing a boss.
  BattleDialogCreatorView* quotes = Quotes();
  ASSERT_TRUE(quotes);
  Choose(quotes->_unitName.Get(), "Rat");
  _app.Step();
  Choose(quotes->_quoteContext.Get(), "Boss");
  _app.Step();
  TapOn(quotes->BattleDialogPanel->_btn_Add_Dialog.Get());
  _app.Step(30);
  TapOn(quotes->BattleDialogPanel->Rows().back()->SelectedButton.Get());
  _app.Type("Squeak!");
  _app.Key(KeyCode::Return);
  _app.Step();
  TapOn(quotes->_btn_Save.Get());
  _app.Step(30);
  EXPECT_TRUE(_app.Screenshot(out + "/authoring-quote-editor.png"));

  // A new load of the same data folder.
  AuthoringDataSet next;
  ASSERT_TRUE(next.LoadLocalData().ok);
  const AuthoringCatalogItem* saved = nullptr;
  for (const AuthoringCatalogItem& e : *next.CatalogItems)
    if (e.CatalogItem.ItemId == swordId) saved = &e;
  ASSERT_TRUE(saved && saved->CustomCatalogItemData);
  EXPECT_EQ(saved->CatalogItem.DisplayName, "Copper Sword of Dawn");
  EXPECT_EQ(*next.TitleCatalogItems->Find(swordId)->DisplayNames.Find("ENG"), "Copper Sword of Dawn");
  EXPECT_GT(*saved->CatalogItem.VirtualCurrencyPrices->Find("GD"), 0u);
  EXPECT_EQ(saved->CustomCatalogItemData->Stats.StatValues->Find("0")->A, 9);
  // The game's own catalogue, which the client's screens and the offline server both read.
  LobbyContent::LoadInternalData();
  LobbyContent::LoadInternalCatalog();
  const CatalogItemExpanded::Ptr* inGame = LobbyContent::CatalogExpanded() ? LobbyContent::CatalogExpanded()->Find(swordId) : nullptr;
  ASSERT_TRUE(inGame && *inGame);
  EXPECT_EQ((*inGame)->DisplayName(), "Copper Sword of Dawn");
  EXPECT_EQ((*inGame)->Gold, *saved->CatalogItem.VirtualCurrencyPrices->Find("GD"));
  EXPECT_EQ((*inGame)->CustomCatalogItemData->Stats.StatValues->Find("0")->A, 9);
  bool warriorKnows = false;
  for (const AuthoringCatalogItem& e : *next.CatalogItems)
    if (e.CatalogItem.DisplayName == "Warrior" && e.CustomCatalogCharacterData) {
      const auto& spells = e.CustomCatalogCharacterData->Spells;
      warriorKnows = std::find(spells.begin(), spells.end(), picked) != spells.end();
    }
  EXPECT_TRUE(warriorKnows);
  const auto& ratLoot = *next.GameUnitDatas->Find("100")->LootDrop;
  EXPECT_NE(std::find(ratLoot.begin(), ratLoot.end(), LootDropData{lootItem, 30}), ratLoot.end());
  EXPECT_EQ(next.BattleQuoteData->BattleQuotes.Find("100")->Quotes.Find("3")->Quote.Find("ENG")->Quotes.back(), "Squeak!");
}

}  // namespace
