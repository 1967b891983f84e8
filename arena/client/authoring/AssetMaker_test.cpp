/*
 * Runs the authoring tool in a headless app and checks what a developer would see of it. The
 * fixture points the authored files at a scratch folder, builds a scene with the tool in it and
 * steps two frames; a test then types console lines, invokes buttons or writes catalog entries
 * straight into the tool's data. Changes are mostly read back after another step of the app, from
 * output text, active flags and the name of the saved set. The last two tests feed the catalog
 * browser and a single slot with made-up items and compare names and descriptions word for word.
 */
#include "arena/client/kit/ports/AuthoringPort.h"
#include "arena/client/authoring/AssetMaker.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/catalog/CatalogDisplayView.h"
#include "arena/client/authoring/catalog/CatalogTexts.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/LanguageType.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace fs = std::filesystem;
using platform::SceneObject;

namespace {

// The tool in a context of its own, on the game's shipped set, saving into a scratch root.
class AssetMakerTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes running side by side apart, and a
  // folder left by an earlier run is removed first. The authored root and the screen templates
  // must be in place before the scene is built, because building it instantiates the tool.
  void SetUp() override {
    _root = fs::temp_directory_path() / ("asset-maker-" + std::to_string(::getpid()));
    fs::remove_all(_root);
    platform::Resources::SetAuthoredRoot((_root / "authoring").string());
    platform::Log::SetDebugBuild(true);
    RegisterArenaAuthoringScreens();
    // The context and package components go on the root before the tool is made beneath it, so the
    // tool finds them above itself from the start.
    _app.BuildScene([this](platform::Scene&) {
      SceneObject* root = SceneObject::Create("Tool");
      root->AddComponent<AuthoringContextView>();
      root->AddComponent<AuthoringPackage>();
      _tool = platform::Templates::Instantiate(kAssetMakerTemplate, root);
    });
    // Frames have to pass before a test looks, as first-frame hooks run in a step and not while
    // the scene is built.
    _app.Step(2);
  }
  // The debug switch and the authored root are static settings that outlive this fixture, so both
  // are put back for the tests that follow in the same process.
  void TearDown() override {
    platform::Log::SetDebugBuild(false);
    platform::Resources::SetAuthoredRoot("");
    fs::remove_all(_root);
  }
  // The `true` in these lookups includes hidden objects: parts of the tool stay inactive until a
  // load or a menu change.
  AssetMakerView* View() const { return _tool->GetComponentInChildren<AssetMakerView>(true); }
  AssetMakerData* Data() const { return _tool->GetComponentInChildren<AssetMakerData>(true); }
  CatalogDisplayView* Items() const { return _tool->GetComponentInChildren<CatalogDisplayView>(true); }
  // Types a console line and ends the edit.
  void Console(const std::string& line) {
    // The text is set without notifying, so the one UpdateInput call below is what handles the
    // line.
    View()->_console->SetTextWithoutNotify(line);
    View()->UpdateInput();
  }
  // The output line without its time stamp.
  std::string Output() const {
    // The clock's own colon is followed by a digit, so the first colon with a space after it ends
    // the stamp: "00:00: two" gives "two". Text without such a pair comes back whole.
    const std::string& text = View()->OutputText();
    const size_t at = text.find(": ");
    return at == std::string::npos ? text : text.substr(at + 2);
  }

  fs::path _root;
  platform::testing::HeadlessApp _app;
  SceneObject* _tool = nullptr;
};

// Runs a table of typed lines through the console and checks three things for each: the field is
// emptied, the output is written or left, and the debug log does or does not call the line
// unknown.
TEST_F(AssetMakerTest, TheConsoleRunsOnlyExactCommandsAfterASlashInAnyCase) {
  ASSERT_TRUE(AssetMakerMediator::Instance());
  struct Case {
    const char* typed;
    const char* output;  // nullptr: the output line is left as it was
    bool unknown;        // the debug log names it as unknown
  };
  // Case makes no difference, but spaces do: "/save " and "/ save" are unknown. A line without a
  // slash is passed over with neither output nor log, while "/create items" without its argument
  // is known and still leaves the output as it was.
  const Case cases[] = {
      {"/HELP", "HELP:\n", false},
      {"/load alpha", "You are offline...", false},
      {"/Load", "You are offline...", false},
      {"help", nullptr, false},
      {"", nullptr, false},
      {"/save ", nullptr, true},
      {"/ save", nullptr, true},
      {"/GenerateStatData", nullptr, true},
      {"/create items", nullptr, false},
      {"/update server catalogs", nullptr, false},
      {"/nonsense", nullptr, true},
  };
  for (const Case& c : cases) {
    // A marker text shows whether the command wrote anything: where no output is expected it must
    // still be there afterwards.
    View()->UpdateOutput("before");
    // A new capture in each round keeps the message of an earlier case from counting for this one.
    platform::LogCapture log;
    Console(c.typed);
    EXPECT_EQ(View()->_console->Text(), "") << c.typed;
    if (c.output) {
      // Compared by its beginning, since the help goes on with the list of commands after this
      // first line.
      EXPECT_TRUE(Output().starts_with(c.output)) << c.typed << " -> " << Output();
    } else {
      EXPECT_EQ(Output(), "before") << c.typed;
    }
    // The searched text has to match the logged one letter for letter, spelling included, so the
    // two change together.
    EXPECT_EQ(log.Contains("Unknown commaand: "), c.unknown) << c.typed;
  }
  // Each line replaces the one before, with the time in front.
  View()->UpdateOutput("one");
  View()->UpdateOutput("two");
  EXPECT_EQ(Output(), "two");
  // Output() cuts one stamp off, so it alone could hide leftovers in front. The length of ten
  // characters proves that there is a single five-character time and no trace of "one".
  EXPECT_EQ(View()->OutputText().size(), std::string("00:00: two").size());
}

TEST_F(AssetMakerTest, TheHelpListsEveryCommandButTheMerge) {
  // The whole text is compared, order and line ends included, so adding or rewording a command
  // means changing this list too.
  EXPECT_EQ(AssetMakerView::HelpText(),
            "HELP:\n"
            "/help: Help - Information.\n"
            "/GenerateStatData: GenerateStatData - Create StatData Json.\n"
            "/save: Overwrite local data with current Catalog.\n"
            "/load alpha: Fetch Main Catalog from Server.\n"
            "/load: Fetch Beta Catalog from Server.\n"
            "/load local: Fetch Catalog from Local machine.\n"
            "/update server catalogs: Notify Server to Update it's Catalogs.\n"
            "/create items ***: Generate Item Stats!\n"
            "/create names: Generate Names for Varrins!\n"
            "/create creature stats: Generate creature stats\n");
}

// Follows the offline path from the lobby entry through the port, to the loaded data and filled
// browser, to a save in the scratch root.
TEST_F(AssetMakerTest, WorkingOfflineLoadsTheSetAndSaveWritesOnlyTheAuthoredData) {
  EXPECT_FALSE(View()->_catalogButtons.front()->ActiveSelf()) << "hidden until a load";
  // Ends the test here when nothing is lent, before Get() is called on the port.
  ASSERT_TRUE(AuthoringPort::IsLent());
  EXPECT_TRUE(AuthoringPort::Get().EnterLobby()) << "the client's lobby entry comes to the tool";
  _app.Step();
  EXPECT_EQ(Output(), "Loaded local catalog.");
  EXPECT_TRUE(Data()->IsLoaded());
  EXPECT_TRUE(View()->_catalogButtons.front()->ActiveSelf());
  EXPECT_TRUE(_tool->GetComponentInChildren<MenuCanvas>(true)->MenuNamed("Lobby")->Object()->ActiveSelf());
  EXPECT_FALSE(Items()->CatalogItemSlots.empty()) << "the browser was told";

  Console("/Save");
  EXPECT_TRUE(Output().starts_with("Saving TitleData Data to: " + (_root / "authoring").string())) << Output();
  // Must hold before the name is dereferenced below; the save just made is what committed a set.
  ASSERT_TRUE(AuthoredFiles::CurrentSet());
  // "create names" asks first; with no answer nothing is saved.
  const std::string before = *AuthoredFiles::CurrentSet();
  // The set's name carries a number that goes up with each write of the data files, so an
  // unchanged name shows that nothing was written.
  Console("/create names");
  EXPECT_EQ(*AuthoredFiles::CurrentSet(), before);
}

// Switches the language while the tool is open and checks two fixed labels against known texts,
// then the visible catalog labels by rule.
TEST_F(AssetMakerTest, TheToolsOwnLabelsFollowTheChosenLanguage) {
  // This fixture's scene has no language option or string pool of its own, so the test adds them
  // and steps once before the lobby opens.
  SceneObject* settings = SceneObject::Create("Settings");
  Option* option = settings->AddComponent<Option>();
  settings->AddComponent<GameStringPool>();
  _app.Step();
  // The lobby with the item editor open, as a developer sees it.
  AssetMakerMediator::Instance()->OnEnterLobby();
  _app.Step();
  // Invoked by object name instead of tapped, so neither layout nor visibility matters.
  for (platform::Button* b : _tool->GetComponentsInChildren<platform::Button>(true))
    if (b->Object()->Name() == "ItemsCatalog") b->onClick.Invoke();
  _app.Step(2);
  // English comes after the translations, so its row also shows that labels change back and do not
  // stick to an earlier language.
  const struct {
    LanguageType language;
    const char* save;
    const char* offline;
  } cases[] = {{LanguageType::Russian, "Сохранить", "Работать офлайн"},
               {LanguageType::Portuguese, "Salvar", "Trabalhar offline"},
               {LanguageType::Spanish, "Guardar", "Trabajar sin conexión"},
               {LanguageType::English, "Save", "Work offline"}};
  // Returns the label of the first button with that name, hidden ones included. A missing button
  // gives an empty text, which fails the comparison instead of crashing the test.
  auto labelOf = [this](const std::string& button) {
    for (platform::Button* b : _tool->GetComponentsInChildren<platform::Button>(true))
      if (b->Object()->Name() == button)
        if (auto* label = b->Object()->GetComponentInChildren<platform::Label>(true)) return label->Text();
    return std::string();
  };
  for (const auto& c : cases) {
    option->SetLanguage(c.language);
    _app.Step();
    EXPECT_EQ(labelOf("Save"), c.save);
    EXPECT_EQ(labelOf("WorkOffline"), c.offline);
    // Every shown label of the tool and the editor has a text of its own in each language.
    const std::vector<CatalogTextLabel*> shown = _tool->GetComponentsInChildren<CatalogTextLabel>(false);
    // Without this check the loop below would pass when no label is shown at all.
    EXPECT_FALSE(shown.empty());
    for (CatalogTextLabel* label : shown) {
      const std::string text = label->GetComponent<platform::Label>()->Text();
      // A text equal to the key would mean that the key itself stands on the screen.
      EXPECT_NE(text, label->key);
      if (c.language == LanguageType::Russian) {
        // In the default C locale isalpha accepts ASCII letters alone, so the bytes of Cyrillic
        // text count as none while "Save" would count four. The cast is needed because passing a
        // negative char to isalpha is undefined.
        EXPECT_EQ(std::count_if(text.begin(), text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }), 0)
            << label->key << ": " << text;
      }
    }
  }
}

// The mediator holds one current back button and no history, which the steps here pin down: the
// last one enabled wins, and disabling it leaves none.
TEST_F(AssetMakerTest, TheLatestEnabledBackButtonTakesTheBackKeyUntilItIsDisabled) {
  AssetMakerMediator* mediator = AssetMakerMediator::Instance();
  ASSERT_TRUE(mediator);
  // The object is switched off before the back button component is added, so that registering
  // waits for the SetActive(true) further down. That lets the test set the order in which the two
  // are enabled.
  auto make = [&](const char* name, int& clicks) {
    platform::Button* b = platform::DefaultControls::CreateButton(_tool, name, name);
    b->onClick.Add(b, [&clicks] { ++clicks; });
    b->Object()->SetActive(false);
    b->Object()->AddComponent<AssetMakerBackButton>();
    return b;
  };
  int first = 0, second = 0;
  platform::Button* a = make("First", first);
  // Unregistering takes the button to remove, so the current one is passed to itself be dropped.
  platform::Button* b = make("Second", second);
  // The tool's own back button registered when the lobby was built; start from none.
  mediator->UnRegisterBackButton(mediator->CurrentBackButton.Get());
  a->Object()->SetActive(true);
  b->Object()->SetActive(true);
  _app.Step();
  // One press reaches the current button alone: the second counter goes to 1 and the first stays
  // 0.
  EXPECT_TRUE(mediator->TryPressBackButton());
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  b->Object()->SetActive(false);
  _app.Step();
  EXPECT_FALSE(mediator->TryPressBackButton()) << "no stack: the older button is not registered again";
  a->Object()->SetActive(false);  // not the current one: nothing changes
  EXPECT_FALSE(mediator->CurrentBackButton);
}

// Covers two small helpers: the canvas that shows one quick menu at a time, and the note that
// hides itself after a given time.
TEST_F(AssetMakerTest, QuickMenusAndTheNote) {
  // A canvas whose first child carries no quick menu shows the first that does.
  SceneObject* canvas = SceneObject::Create("Menus", _tool);
  SceneObject* plain = SceneObject::Create("Plain", canvas);
  SceneObject* one = SceneObject::Create("One", canvas);
  SceneObject* two = SceneObject::Create("Two", canvas);
  one->AddComponent<QuickMenu>();
  two->AddComponent<QuickMenu>();
  // Hidden beforehand, so that finding it active later proves the canvas turned it on.
  one->SetActive(false);
  auto* menus = canvas->AddComponent<MenuCanvas>();
  _app.Step();
  EXPECT_TRUE(plain->ActiveSelf());
  EXPECT_TRUE(one->ActiveSelf());
  EXPECT_FALSE(two->ActiveSelf());
  // Choosing a menu hides the other quick menu. The plain child has no QuickMenu, so it stays
  // visible throughout.
  menus->ShowMenu(two->GetComponent<QuickMenu>());
  EXPECT_FALSE(one->ActiveSelf());
  EXPECT_TRUE(two->ActiveSelf());
  EXPECT_TRUE(plain->ActiveSelf());

  QuickPopUp* note = QuickPopUp::Instance();
  ASSERT_TRUE(note);
  // What appears and disappears is the note's first child, so the test watches that and not the
  // note's own object.
  SceneObject* card = note->Object()->Children().front();
  EXPECT_FALSE(card->ActiveSelf()) << "hidden when made";
  note->ShowPopUp("Unit Data Saved!", 0.2f);
  EXPECT_TRUE(card->ActiveSelf());
  EXPECT_EQ(note->_message->Text(), "Unit Data Saved!");
  // Steps past the 0.2 seconds asked for, so the hiding is due whatever the length of a frame
  // within that margin.
  _app.StepSeconds(0.3f);
  EXPECT_FALSE(card->ActiveSelf());
  note->ShowPopUp("stays", 0);
  _app.StepSeconds(2);
  EXPECT_TRUE(card->ActiveSelf()) << "zero seconds: shown until a later timed call";
  // A timed call after an untimed one starts a countdown again, so the card that stayed for two
  // seconds now goes.
  note->ShowPopUp("goes", 0.1f);
  _app.StepSeconds(0.2f);
  EXPECT_FALSE(card->ActiveSelf());
}

// ---- The catalog browser ----

AuthoringCatalogItem Item(const std::string& name, uint8_t type, uint8_t subType, uint32_t gold = 0, uint8_t rarity = 0) {
  // Builds an item with the fields that the browser sorts, filters and describes by; the name
  // doubles as the id.
  AuthoringCatalogItem entry;
  entry.CatalogItem.ItemId = name;
  entry.CatalogItem.ItemClass = "Item";
  entry.CatalogItem.DisplayName = name;
  entry.CustomCatalogItemData.emplace();
  entry.CustomCatalogItemData->type = type;
  entry.CustomCatalogItemData->sub_type = subType;
  entry.CustomCatalogItemData->rarity = rarity;
  // Zero gold leaves the price map unset, so a caller that wants to write another currency into it
  // must pass a price, as the "Sword" below does with 120.
  if (gold) entry.CatalogItem.VirtualCurrencyPrices.emplace()["GD"] = gold;
  return entry;
}

// Keeps the slots' order, so a single comparison checks both which entries are shown and how they
// are sorted.
std::vector<std::string> Names(const std::vector<CatalogItemSlot*>& slots) {
  std::vector<std::string> names;
  for (CatalogItemSlot* s : slots) names.push_back(s->Name());
  return names;
}

TEST_F(AssetMakerTest, TheItemBrowserFiltersSearchesAndSorts) {
  // Given out of order on purpose of the sort. "Short Sword" and "Cheap Sword" tie on type, sub
  // type, gold and rarity and are expected in the order they stand here; "Rare Cheap Sword"
  // follows them by its rarity of 2.
  Data()->CatalogItems = std::vector<AuthoringCatalogItem>{
      Item("Iron Ring", 11, 5),         Item("Great Sword", 1, 0, 50),  Item("Short Sword", 0, 0, 20),
      Item("Amulet", 10, 5),            Item("Red Potion", 14, 8),      Item("Leather Gloves", 4, 7),
      Item("Gem Pack", 21, 9),          Item("Plate", 2, 5),            Item("Cheap Sword", 0, 0, 20, 0),
      Item("Rare Cheap Sword", 0, 0, 20, 2), Item("Old Tome", 12, 8),
  };
  AuthoringCatalogItem spell;
  spell.CatalogItem.ItemClass = "Spell";
  spell.CatalogItem.DisplayName = "Fireball";
  Data()->CatalogItems->push_back(spell);
  CatalogDisplayView* items = Items();
  // The entries were written straight into the data, so the browser has to be told to rebuild its
  // list.
  items->UpdateCatalogList();
  _app.Step();
  // Sorted by type, sub type, gold, rarity; spells are not item slots.
  EXPECT_EQ(Names(items->ShownSlots()),
            (std::vector<std::string>{"Short Sword", "Cheap Sword", "Rare Cheap Sword", "Great Sword", "Plate",
                                      "Leather Gloves", "Amulet", "Iron Ring", "Old Tome", "Red Potion", "Gem Pack"}));
  // Switches the toggle named after the label and returns what is then shown. An unknown label
  // switches nothing and gives the previous names.
  auto choose = [&](const std::string& label) {
    for (SceneObject* t : items->_toggleParent->Children())
      if (t->Name() == "Toggle_" + label) items->SwitchToggle(t);
    return Names(items->ShownSlots());
  };
  using V = std::vector<std::string>;
  // A toggle can cover several types: here "Ring" takes 10 and 11, "Weapon" 0 and 1, "Misc" 12 and
  // 14. The choices do not add up; each one filters the full list anew.
  EXPECT_EQ(choose("Ring"), (V{"Amulet", "Iron Ring"}));
  EXPECT_EQ(choose("Weapon"), (V{"Short Sword", "Cheap Sword", "Rare Cheap Sword", "Great Sword"}));
  EXPECT_EQ(choose("Misc"), (V{"Old Tome", "Red Potion"}));
  EXPECT_EQ(choose("Purchase"), (V{"Gem Pack"}));
  // The gloves, of type 4, are not part of this choice; the plate, of type 2, is.
  EXPECT_EQ(choose("Armor"), (V{"Plate"}));
  // The chosen toggle loses its unselected look; the others keep it.
  for (SceneObject* t : items->_toggleParent->Children())
    EXPECT_EQ(t->Children().front()->ActiveSelf(), t->Name() != "Toggle_Armor") << t->Name();

  // Search: any case, by name or sub type name, always from every entry.
  platform::InputField* search = items->SearchField.Get();
  // Surrounding spaces and case are ignored. "Armor" is still the chosen toggle, so finding swords
  // shows that the search does not work within the toggle's result.
  search->SetTextWithoutNotify("  SWORD ");
  items->UpdateSearch(search);
  EXPECT_EQ(Names(items->ShownSlots()), (V{"Short Sword", "Cheap Sword", "Rare Cheap Sword", "Great Sword"}));
  search->SetTextWithoutNotify("ring");  // the name, and the type "Ring" ... and "Ring_Necklace"? no: sub types
  items->UpdateSearch(search);
  EXPECT_EQ(Names(items->ShownSlots()), (V{"Iron Ring"}));
  search->SetTextWithoutNotify("");
  items->UpdateSearch(search);
  // The eleven items without the spell.
  EXPECT_EQ(items->ShownSlots().size(), 11u);
}

TEST_F(AssetMakerTest, SlotDescriptionsShowLevelPricesAndWhatIsMissing) {
  AuthoringCatalogItem sword = Item("Sword", 0, 0, 120, 2);
  // The value under stat key "3" is what the description shows as the level, here 4.
  sword.CustomCatalogItemData->Stats.StatValues.emplace()["3"] = StatFloat{4, 0};
  sword.CustomCatalogItemData->purchasable = 1;
  (*sword.CatalogItem.VirtualCurrencyPrices)["RM"] = 199;
  AuthoringCatalogItem plain = Item("Stick", 0, 1);
  plain.CustomCatalogItemData->Stats.StatValues.emplace()["3"] = StatFloat{0, 0};
  AuthoringCatalogItem bare;
  bare.CatalogItem.ItemId = "x";
  bare.CatalogItem.ItemClass = "Item";
  bare.CatalogItem.DisplayName = "Bare";
  // One slot is reused for the three items, so each SetCatalogItem also has to replace what the
  // item before it left behind.
  SceneObject* o = platform::Templates::Instantiate(CatalogDisplayView::SLOT_TEMPLATE, _tool);
  CatalogItemSlot* slot = o->GetComponent<CatalogItemSlot>();
  slot->SetCatalogItem(sword);
  // Compared in full, markup and spacing included. The "RM" price counts hundredths, so 199 reads
  // as $ 1.99, while the "GD" price of 120 is shown as it is.
  EXPECT_EQ(slot->ItemDescription(),
            "<size=30>Sword:\t<color=#c851d6>Sword</color><color=#ffd200ff> (Level: 4)</color>\nWeapon, Sword<color=lime> "
            "AVAILABLE</color>  (1)\n<color=#ffd200>120 g $ 1.99    </color><color=aqua>Rare</color></size> ");
  slot->SetCatalogItem(plain);
  EXPECT_NE(slot->ItemDescription().find("<color=#ffd200ff></color>"), std::string::npos) << "level 0: no level part";
  slot->SetCatalogItem(bare);
  // Without custom data the slot falls back to type 22 and sub type 10, and the description says
  // N/A and null instead of failing.
  EXPECT_EQ(slot->ItemType(), 22);
  EXPECT_EQ(slot->ItemSubType(), 10);
  EXPECT_TRUE(slot->ItemDescription().starts_with("<size=30>N/A:\t")) << slot->ItemDescription();
  EXPECT_NE(slot->ItemDescription().find("null, null"), std::string::npos);
}

}  // namespace
