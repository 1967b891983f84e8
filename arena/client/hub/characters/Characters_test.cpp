// The fighter screens against a player signed in on the offline server with the shipped content:
// the name check, the look builder, the selection slot, the stat lines and the attribute allocator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/characters/CharacterCreationView.h"
#include "arena/client/hub/characters/CharacterScreens.h"
#include "arena/client/hub/characters/CharacterSelectionView.h"
#include "arena/client/hub/characters/CharacterStatsView.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/hub/HubSceneFixture.h"
#include "arena/client/kit/ports/fakes/FakeHubPort.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/StatBuilder.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/audio/Audio.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace {

using arena::server::LocalServerManager;
using arena::server::PlayerInstance;
using platform::SceneObject;

// Signs in with the fighter "bob" and gives each test an empty canvas with the pop-ups on it.
// There is no lobby here: a test instantiates the screen it needs under `canvas`, and works on the
// shared store.
class CharactersTest : public HubSceneTest {
 protected:
  void SetUp() override {
    LoadShippedContent();
    SignIn(Roster::Chosen, "bob");
    RegisterHubCharactersScreens();
    app.BuildScene([&](platform::Scene&) {
      CreateHubObjects();
      canvas = platform::DefaultControls::CreateCanvas("Canvas")->Object();
      // The pop-ups must exist because the selection slot reports a full roster through
      // PopUpWindow.
      PopUpScreens::CreatePopUps(canvas);
    });
    SoundOn();
    app.Step();
    FillStore();
  }
  SceneObject* canvas = nullptr;
};

TEST_F(CharactersTest, NamesAreCheckedOnTheScreenInTheirOrder) {
  std::vector<CharacterDataExpanded> roster(1);
  roster[0].CombinedData.CharacterName = "bob";
  using K = StringValueType;
  // The empty name is checked first, then the duplicate, which ignores case, so "Bob" clashes with
  // "bob". The short error covers more than length: "123" has no letter, "<color=red>" carries
  // markup and "Al" followed by a control character is refused, though plain "Al" passes. Letters
  // outside ASCII, digits and a hyphen are accepted beside enough letters.
  const struct {
    const char* name;
    std::optional<K> error;
  } cases[] = {
      {"", K::ERROR_CHARACTER_EMPTY},        {"Bob", K::ERROR_CHARACTER_EXISTS},
      {"a", K::ERROR_CHARACTER_NAME_SHORT},  {"123", K::ERROR_CHARACTER_NAME_SHORT},
      {" -7 ", K::ERROR_CHARACTER_NAME_SHORT}, {"<color=red><size=200>X", K::ERROR_CHARACTER_NAME_SHORT},
      {"Al\x01", K::ERROR_CHARACTER_NAME_SHORT}, {"Al", std::nullopt},
      {"Пётр", std::nullopt},                {"João-2", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // NameError gets the roster as an argument, so this check depends on neither the store nor an
    // open screen.
    EXPECT_EQ(CharacterAppearanceCreator::NameError(c.name, &roster), c.error);
  }
}

TEST_F(CharactersTest, TheLookBuilderWrapsItsSelectorsFollowsTheSexAndClampsASavedLook) {
  SceneObject* menu = platform::Templates::Instantiate("Prefabs/Menus/CharacterCreation", canvas);
  app.Step();
  auto* creator = menu->GetComponentInChildren<CharacterAppearanceCreator>(true);
  ASSERT_NE(creator, nullptr);
  creator->Init();
  ASSERT_EQ(creator->Slots.size(), 6u);
  creator->OnRandomCharacter();
  // MaxLimit is exclusive: with a limit of 16 the values run from 0 to 15. A random look must
  // respect this for every selector.
  for (const auto& s : creator->Slots) EXPECT_LT(s->Value(), s->MaxLimit) << EnumToString(s->Type);

  auto* sex = creator->Selector(CharacterSpecType::Sex);
  auto* hair = creator->Selector(CharacterSpecType::Hair);
  auto* beard = creator->Selector(CharacterSpecType::Beard);
  sex->SetValue(0);
  EXPECT_EQ(hair->MaxLimit, 16);
  // Starts at the last style, so one step right wraps 15 to 0 and one step left wraps 0 back to
  // 15.
  hair->SetValue(15);
  hair->GoRight();
  EXPECT_EQ(hair->Value(), 0);
  hair->GoLeft();
  EXPECT_EQ(hair->Value(), 15);
  EXPECT_TRUE(beard->_leftBtn->Object()->ActiveSelf());
  sex->GoRight();  // a woman
  // The limit of the hair depends on the sex and is set anew when the sex changes; a woman's
  // styles run from 0 to 10.
  EXPECT_EQ(hair->MaxLimit, 11);
  // A woman has no beard to choose, so both arrows of that selector disappear; they come back with
  // the next change of sex.
  EXPECT_FALSE(beard->_leftBtn->Object()->ActiveSelf());
  EXPECT_FALSE(beard->_rightBtn->Object()->ActiveSelf());
  // The sex selector wraps as well: the step right from 1 leads back to 0.
  sex->GoRight();  // a man again
  EXPECT_TRUE(beard->_rightBtn->Object()->ActiveSelf());

  // A damaged save's look opens inside every selector's range.
  CharacterCreationData saved;
  saved.Sex = 7;
  saved.Hair = 40;
  saved.Beard = -3;
  saved.Skin = 99;
  // The sex has to be settled before the hair, since it decides the hair's limit. Here 7 is
  // clamped to 1, so hair 40 becomes 10, the last style of a woman, and not 15. A beard of -3
  // becomes 0 and skin 99 becomes 8.
  creator->InitDefaults(saved);
  const CharacterCreationData shown = creator->GetCreationData();
  EXPECT_EQ(shown.Sex, 1);
  EXPECT_EQ(shown.Hair, 10);
  EXPECT_EQ(shown.Beard, 0);
  EXPECT_EQ(shown.Skin, 8);
}

TEST_F(CharactersTest, TheSelectionSlotShowsItsFacesAndEscapesAName) {
  SceneObject* menu = platform::Templates::Instantiate("Prefabs/Menus/CharacterSelection", canvas);
  app.Step();
  auto* view = menu->GetComponentInChildren<CharacterSelectionView>(true);
  ASSERT_NE(view, nullptr);
  view->Init();
  CharacterSlot* slot = view->Slots.front().Get();
  // No fighters: the dimmed, unlocked empty face.
  std::vector<CharacterDataExpanded> none;
  store->SetCharacterList(&none);
  // The view is driven by hand: first the catalog's update, then the arrival of the fighters.
  view->OnCatalogUpdated();
  view->OnCharactersReceived();
  // An empty slot is dimmed and offers a new fighter; it has neither a select button nor a fighter
  // to show.
  EXPECT_TRUE(slot->dimObject->ActiveSelf());
  EXPECT_FALSE(slot->selectButton->Object()->ActiveSelf());
  EXPECT_TRUE(slot->addNewVarrinObject->ActiveSelf());
  EXPECT_FALSE(slot->characterObject->ActiveSelf());

  // A fighter named with markup in a damaged save shows its name as written; the lowest creation id comes first.
  std::vector<CharacterDataExpanded> roster(3);
  const char* names[] = {"Later", "<color=red><size=200>X", "Last"};
  // The roster's order differs from that of the ids, so the slot must show the second entry, with
  // id 1, and not the first.
  const int32_t ids[] = {4, 1, 9};
  for (int i = 0; i < 3; ++i) {
    roster[i].CombinedData.CharacterName = names[i];
    roster[i].AppearanceData.CreationData.Id = ids[i];
  }
  store->SetCharacterList(&roster);
  view->OnCharactersReceived();
  // The label reads rich text, so the name has to be escaped; otherwise its tags would change the
  // colour and size instead of being shown.
  EXPECT_EQ(slot->titleText->Text(), platform::RichText::Escape("<color=red><size=200>X"));
  EXPECT_TRUE(slot->selectButton->Object()->ActiveSelf());
  EXPECT_FALSE(slot->deleteButton->Object()->ActiveSelf());
  // A damaged roster of 50 with a class out of range shows its first fighter, class "N/A".
  std::vector<CharacterDataExpanded> many(50, roster[1]);
  many[0].CombinedData.ClassId = 999;
  // The copies all carry id 1 from roster[1], so -1 makes this entry the lowest and brings its
  // unknown class into the slot.
  many[0].AppearanceData.CreationData.Id = -1;
  store->SetCharacterList(&many);
  view->OnCharactersReceived();
  EXPECT_NE(slot->details->Text().find("N/A"), std::string::npos);
  store->SetCharacterList(&roster);
  // A full roster refuses a new fighter.
  slot->AddNewCharacter();
  // Three fighters fill the roster. The refusal appears as a pop-up, which is looked for only
  // after two steps.
  app.Step(2);
  PopUpWindow* popUp = PopUpSubHandler::Instance()->GetPopUpWindow();
  ASSERT_TRUE(popUp->Object()->ActiveInHierarchy());
  EXPECT_NE(popUp->_window_message->Text().find("Character Limit reached error"), std::string::npos);
}

TEST_F(CharactersTest, StatLinesShowTheBaseAndTheColouredChange) {
  // Builds stats with a single entry: `a` is the base and `m` the changed value. The map is
  // optional, so it has to be created before an entry can be set.
  auto stats = [](StatName stat, float a, float m) {
    ::Stats s;
    s.StatValues.emplace();
    s.StatValues->Set(StatBuilder::Key(stat), StatFloat{a, m});
    return s;
  };
  // Here the map exists but holds no entry, which is how a stat unknown to the fighter looks.
  const ::Stats empty = [] {
    ::Stats s;
    s.StatValues.emplace();
    return s;
  }();
  // The tail is m less a, and is left out when the two are equal. Its colour tells good from bad
  // and not up from down: 5 to 7 is green for evasion but red for a miss chance. The critical
  // bonus is shown on top of 100, so 20 to 30 reads 120 + 10 %, and no entry reads 100 %. A NaN
  // base counts as 0.
  const struct {
    StatName stat;
    ::Stats values;
    const char* shown;
  } cases[] = {
      {StatName::Damage, stats(StatName::Damage, 12, 12), "12"},
      {StatName::Evasion_Chance, stats(StatName::Evasion_Chance, 12, 12), "12 %"},
      {StatName::Miss_Chance, stats(StatName::Miss_Chance, 5, 7), "5<color=#ff0000ff> + 2 %</color>"},
      {StatName::Evasion_Chance, stats(StatName::Evasion_Chance, 5, 7), "5<color=#00ff00ff> + 2 %</color>"},
      {StatName::Bonus_Critical_Dmg, stats(StatName::Bonus_Critical_Dmg, 20, 30), "120<color=#00ff00ff> + 10 %</color>"},
      {StatName::Bonus_Critical_Dmg, empty, "100 %"},
      {StatName::Armor, stats(StatName::Armor, 10, 7.5f), "10<color=#ff0000ff> - 2.5</color>"},
      {StatName::Armor, stats(StatName::Armor, std::nanf(""), 3), "0<color=#00ff00ff> + 3</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(TextSlotSpecifier::AmountText(c.stat, &c.values), c.shown);
  }

  SceneObject* sheet = platform::Templates::Instantiate("Prefabs/Hub/CharacterStats", canvas);
  app.Step();
  auto* view = sheet->GetComponentInChildren<CharacterStatsView>(true);
  view->Init();
  ASSERT_EQ(view->TextSlots.size(), 38u);
  CharacterCombinedData summary;
  summary.TotalStats = stats(StatName::HP_Max, 125, 125);
  // Half of 125 is 62.5, and the line below shows 62: the current health is cut off, not rounded
  // up.
  summary.HPRatio = 0.5f;
  summary.Exp = 7;
  // With nothing required the ratio 7 / 0 has no meaning, and the bar is expected to be full.
  summary.ExpReq = 0;
  view->UpdateCharacterStats(&summary, false);
  for (const auto& line : view->TextSlots) {
    if (line->statName == StatName::HP_Current) {
      EXPECT_EQ(line->TitleTxt->Text(), "<color=white>62/125</color>");
    }
    if (line->statName == StatName::Experience_Required) {
      EXPECT_FLOAT_EQ(line->_ExpBar_Optional->FillAmount(), 1.f);
    }
  }
  // Reads the value back from the summary that was just given to the view.
  EXPECT_FLOAT_EQ(view->GetStatValue(StatName::HP_Max), 125);
}

// A short stats window gains lines in pairs, one by the first line, one by the last; one missing
// line is left missing, and lines beyond the table hide.
TEST_F(CharactersTest, AShortStatsWindowIsCompletedInPairsAndSurplusLinesHide) {
  // The table has 30 lines, as the cases show: 26 lines lack four and gain two pairs, 29 lack one
  // and stay as they are, and 32 have two too many.
  const size_t table = CharacterStatsView::StatsWindowOrder().size();
  const struct {
    size_t lines, after;
    bool splash;
  } cases[] = {{26, 30, true}, {29, 29, false}, {32, 32, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines");
    SceneObject* sheet = SceneObject::Create("Sheet", canvas);
    SceneObject* tabs = SceneObject::Create("Tabs", sheet);
    // The sheet is put together by hand, with the two windows under their toggler, because the
    // prefab would not allow a chosen number of lines.
    tabs->AddComponent<StatWindowToggler>();
    SceneObject::Create("Attributes", tabs)->AddComponent<StatWindow>();
    SceneObject* window = SceneObject::Create("Stats", tabs);
    window->AddComponent<StatWindow>();
    SceneObject* columns[] = {SceneObject::Create("Left", window), SceneObject::Create("Right", window)};
    // The first half of the lines goes to the left column, and an odd one goes there too: 29 lines
    // make 15 on the left and 14 on the right.
    for (size_t i = 0; i < c.lines; ++i)
      platform::Templates::Instantiate(CharacterStatsView::STAT_LINE_TEMPLATE, columns[i * 2 < c.lines ? 0 : 1]);
    // The sheet sets itself up as it comes: added once its windows stand.
    auto* view = sheet->AddComponent<CharacterStatsView>();
    // The view may have set itself up already when it was added; calling Init again must not add a
    // second lot of lines, which the count below would show.
    view->Init();
    ASSERT_EQ(view->TextSlots.size(), c.after);
    // Takes the starting lines off each column and compares what was added. For 26 lines each
    // column starts with 13 and ends with 15, so both gained 2.
    EXPECT_EQ(columns[0]->ChildCount() - c.lines / 2 - c.lines % 2, columns[1]->ChildCount() - c.lines / 2)
        << "as many added beside the first line as beside the last";
    bool splash = false;
    for (size_t i = 0; i < c.after; ++i) {
      const StatName stat = view->TextSlots[i]->statName;
      // A line takes its stat from its position in the table. Lines past the end get
      // StatName::Size, which stands for no stat, and are hidden.
      EXPECT_EQ(stat, i < table ? CharacterStatsView::StatsWindowOrder()[i] : StatName::Size);
      EXPECT_EQ(view->TextSlots[i]->Object()->ActiveSelf(), i < table);
      splash |= stat == StatName::Splash;
    }
    // Splash stands last in the table, so it is the one missing when 29 lines are left as they
    // are.
    EXPECT_EQ(splash, c.splash);
    SceneObject::Destroy(sheet);
    app.Step();
  }
}

TEST_F(CharactersTest, TheAttributeHelpTellsWhatEachAttributeDoesAndCloses) {
  SceneObject* sheet = platform::Templates::Instantiate("Prefabs/Hub/CharacterStats", canvas);
  app.Step();
  auto* help = sheet->GetComponentInChildren<AttributeDescription>(true);
  ASSERT_NE(help, nullptr);
  // The help component sits inside its window, and it is the parent that is shown and hidden; the
  // checks therefore look at the parent's flag.
  SceneObject* window = help->Object()->Parent();
  EXPECT_FALSE(window->ActiveSelf());
  SceneObject* open = sheet->FindChild("Tabs/Attributes/Content/Button Help");
  ASSERT_NE(open, nullptr);
  // Goes through the button's own click event, so the link between button and window is tested
  // along with the texts.
  open->GetComponent<platform::Button>()->onClick.Invoke();
  app.Step(2);
  ASSERT_TRUE(help->Object()->ActiveInHierarchy());
  std::vector<std::string> texts;
  for (platform::Label* label : help->Object()->GetComponentsInChildren<platform::Label>(true)) texts.push_back(label->Text());
  // The whole list is compared, so the order of the labels counts and an extra label would fail.
  // Each attribute gives its description first and its name second.
  EXPECT_EQ(texts, (std::vector<std::string>{GameStringPool::GetString(StringValueType::DESCRIPTION_STR),
                                             GameStringPool::GetString(StringValueType::STRENGHT),
                                             GameStringPool::GetString(StringValueType::DESCRIPTION_AGI),
                                             GameStringPool::GetString(StringValueType::AGILITY),
                                             GameStringPool::GetString(StringValueType::DESCRIPTION_INT),
                                             GameStringPool::GetString(StringValueType::INTELLECT)}));
  // Without this, a pool that returned empty strings would satisfy the comparison above, since
  // both sides come from it.
  EXPECT_FALSE(texts.front().empty());
  help->Close();
  EXPECT_FALSE(window->ActiveSelf());
}

// The class window: its abilities, its later classes, the buttons by type and the back history.
TEST_F(CharactersTest, TheClassDescriptionShowsAbilitiesLaterClassesAndStepsBack) {
  SceneObject* menu = platform::Templates::Instantiate("Prefabs/Menus/CharacterCreation", canvas);
  app.Step();
  auto* description = menu->GetComponentInChildren<CharacterDescription>(true);
  ASSERT_NE(description, nullptr);
  description->Init();
  // Receives the requests to open a spell's window and keeps them in `spells`, so no such window
  // is needed here.
  FakeHubPort hub;
  // Looks only at the active slots, because the panel may hold more slots than the class has
  // abilities.
  auto shownSpells = [&] {
    std::vector<ClassSpellImageSlot*> shown;
    for (const auto& slot : description->_spellPanel->Slots)
      if (slot->Object()->ActiveSelf()) shown.push_back(slot.Get());
    return shown;
  };
  // The window is shown for three classes in a row without being hidden between them, so the slots
  // must be filled anew each time and must follow the order given by ClassInfo.
  for (ClassType type : {ClassType::Warrior, ClassType::Mage, ClassType::Paladin}) {
    SCOPED_TRACE(EnumToString(type));
    description->ShowDescription(type, CharacterDescriptionType::ClassSelect);
    std::vector<int32_t> expected;
    for (ActionEventName a : ClassInfo::Get_Class_Abilities(type)) expected.push_back(static_cast<int32_t>(a));
    std::vector<int32_t> shown;
    for (ClassSpellImageSlot* slot : shownSpells()) shown.push_back(slot->CatalogItemExpanded->CustomCatalogSpellData->actionName);
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(description->_spellPanel->Object()->ActiveSelf());
  }

  // Hiding also forgets the classes visited so far. The history must start again with the Warrior
  // for the count of 1 further down to hold.
  description->Hide();
  description->ShowDescription(ClassType::Warrior, CharacterDescriptionType::ClassSelect);
  ASSERT_FALSE(shownSpells().empty());
  shownSpells().front()->OnClick();
  ASSERT_EQ(hub.spells.size(), 1u);
  EXPECT_EQ(hub.spells.front().second, DescriptionType::Nothing) << "a class's spell window offers nothing";
  EXPECT_TRUE(description->_selectButton->Object()->ActiveSelf());
  std::vector<ClassImageSlot*> later;
  for (const auto& slot : description->_secondTierPanel->ClassImageSlots)
    if (slot->Object()->ActiveSelf()) later.push_back(slot.Get());
  // Exactly two later classes follow the Warrior, in this order; the second of them is clicked
  // next.
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(ClassOf(*later[0]->CatalogItemExpanded), ClassType::Knight);
  EXPECT_EQ(ClassOf(*later[1]->CatalogItemExpanded), ClassType::Paladin);
  // Paladin from the Warrior: no select (not first-tier), no later classes; back to the Warrior.
  later[1]->OnClick();
  // The click on a later class stays in the same window and adds to its history, which now holds
  // the Warrior and the Paladin.
  EXPECT_EQ(description->ClassType, ClassType::Paladin);
  EXPECT_FALSE(description->_selectButton->Object()->ActiveSelf());
  for (const auto& slot : description->_secondTierPanel->ClassImageSlots) EXPECT_FALSE(slot->Object()->ActiveSelf());
  description->GoToPreviousDescription();
  EXPECT_EQ(description->ClassType, ClassType::Warrior);
  EXPECT_TRUE(description->_selectButton->Object()->ActiveSelf());
  // The class on show is itself an entry of the history: going back removed the Paladin and left
  // the Warrior.
  EXPECT_EQ(description->DescriptionHistory.size(), 1u);
  // With only one entry left there is nothing to go back to, so the same call closes the window.
  description->GoToPreviousDescription();
  EXPECT_FALSE(description->IsShown());

  // A class to be bought offers its unlock instead.
  description->ShowDescription(ClassType::Barbarian, CharacterDescriptionType::ClassSelect);
  // Select and unlock exclude each other: a class that is still to be bought cannot be selected.
  EXPECT_FALSE(description->_selectButton->Object()->ActiveSelf());
  EXPECT_TRUE(description->_unlockButton->Object()->ActiveSelf());
}

TEST_F(CharactersTest, TheAllocatorSpendsThreePointsDebouncesItsEstimateAndLeavesTheStoreToTheReply) {
  SceneObject* sheet = platform::Templates::Instantiate("Prefabs/Hub/CharacterStats", canvas);
  app.Step();
  auto* view = sheet->GetComponentInChildren<CharacterStatsView>(true);
  view->Init();
  AttributeAllocator* allocator = view->AttributeAllocator.Get();
  ASSERT_NE(allocator, nullptr);
  ASSERT_EQ(allocator->Slots.size(), 3u);
  // A full copy, kept to prove later that neither placing nor confirming points has changed the
  // fighter in the store.
  const CharacterDataExpanded before = *store->Character();
  ASSERT_EQ(before.CombinedData.Pts, 3) << "a new fighter's points";
  allocator->Object()->SetActive(true);
  allocator->OnCharacterUpdated(store->Character(), false);
  AttributeAllocatorSlot* strength = allocator->Slots[0].Get();
  AttributeAllocatorSlot* agility = allocator->Slots[1].Get();
  // The three attributes draw on one common pool. Spending all 3 points on strength therefore
  // locks the plus button of agility as well.
  for (int i = 0; i < 3; ++i) strength->OnUpClicked();
  EXPECT_FALSE(strength->_UpBtn->Interactable());
  EXPECT_FALSE(agility->_UpBtn->Interactable());
  EXPECT_TRUE(allocator->_ConfirmBtn->Object()->ActiveSelf());
  // Points that are placed but not yet confirmed are marked in lime.
  EXPECT_NE(strength->_DisplayValue->Text().find("<color=lime>"), std::string::npos);
  strength->OnDownClicked();
  // Confirming is offered only when every point is placed; with one of the three taken back the
  // button goes away.
  EXPECT_FALSE(allocator->_ConfirmBtn->Object()->ActiveSelf());
  // Plus then minus leaves an entry of 0 that is sent.
  agility->OnUpClicked();
  agility->OnDownClicked();
  strength->OnUpClicked();
  // Strength stood at 2 after the minus and is at 3 again, while agility went up to 1 and back to
  // 0, so all three points are placed.
  const std::optional<CharacterDataExpanded> request = allocator->BuildAllocation();
  ASSERT_TRUE(request);
  const auto& placed = *request->CombinedData.TotalStats.StatValues;
  // The request carries the points placed on each attribute and not its new total: 3 for strength.
  EXPECT_FLOAT_EQ(placed.Find(StatBuilder::Key(StatName::Strength))->A, 3);
  ASSERT_NE(placed.Find(StatBuilder::Key(StatName::Agility)), nullptr);
  // The entry of 0 is looked up with a null check first, since the point is that it exists and is
  // not simply missing.
  EXPECT_FLOAT_EQ(placed.Find(StatBuilder::Key(StatName::Agility))->A, 0);
  // The request must still name the fighter it is meant for.
  EXPECT_EQ(request->CombinedData.CharacterId, before.CombinedData.CharacterId);

  // Quick presses wait for one estimate, 0.2 s after the first.
  strength->OnDownClicked();
  // Starts from strength at 2 and alternates plus and minus, ending at 2 again. No time passes
  // between the presses.
  for (int i = 0; i < 4; ++i) (i % 2 ? strength->OnDownClicked() : strength->OnUpClicked());
  app.StepSeconds(0.1f);
  // EstimateStatsFunction is set as long as an estimate is waiting; after 0.1 s the delay has not
  // run out.
  EXPECT_TRUE(allocator->EstimateStatsFunction);
  app.StepSeconds(0.15f);
  // 0.1 and 0.15 make 0.25 s, which is past the delay, so nothing is waiting any more.
  EXPECT_FALSE(allocator->EstimateStatsFunction);

  // Confirming sends a copy: the store keeps its fighter until the reply comes.
  strength->OnUpClicked();
  // The plus just before brought strength from 2 back to 3, so all points are placed when the
  // allocation is confirmed.
  allocator->OnConfirm();
  EXPECT_EQ(*store->Character(), before);
  // Hiding with points pending restores them all.
  allocator->OnCharacterUpdated(store->Character(), false);
  strength->OnUpClicked();
  allocator->Object()->SetActive(false);
  app.Step();
  // Hiding the panel gives back the one point that was pending and drops the entries altogether,
  // whereas a minus press leaves an entry of 0 behind.
  EXPECT_EQ(allocator->allocationPoints, 3);
  EXPECT_TRUE(allocator->Stats.empty());
}

TEST_F(CharactersTest, ForgedAllocationsThroughTheRequestPathLeaveTheFighterAsItWas) {
  PlayerInstance& player = *LocalServerManager::PlayerInstance();
  const std::string id = player.CharacterManager->Characters().front()->CharacterId();
  // Looks the fighter up afresh on each call, so every comparison reads the server's present state
  // and not a remembered copy.
  auto pointsOf = [&] { return player.CharacterManager->Characters().front()->CharacterData->StatPoints; };
  const int32_t points = pointsOf();
  // The amounts of each case add up to the 3 points a new fighter has, so a wrong total cannot be
  // the reason for the refusal. What is left is the sign, the fraction or the unknown key.
  const struct {
    const char* what;
    int32_t stat;
    float a;
  } forged[] = {{"negative", 0, -1}, {"a fraction", 0, 0.5f}, {"key 7", 7, 3}};
  for (const auto& f : forged) {
    SCOPED_TRACE(f.what);
    CharacterCombinedData request;
    request.CharacterId = id;
    request.TotalStats.StatValues.emplace();
    // Attributes are keyed by their number written as text, so "0" and "1" are ordinary
    // attributes, while "7" is not one that takes points.
    request.TotalStats.StatValues->Set(std::to_string(f.stat), StatFloat{f.a, 0});
    if (f.stat == 0 && f.a < 0) request.TotalStats.StatValues->Set("1", StatFloat{4, 0});  // the sum still matches
    // 0.5 and 2.5 make 3 again, so only the fractions are wrong here.
    if (f.a == 0.5f) request.TotalStats.StatValues->Set("1", StatFloat{2.5f, 0});
    LocalServerManager::AllocateCharacterStats(id, request);
    // An accepted allocation would have spent the points; an unchanged number shows that the
    // request was turned down.
    EXPECT_EQ(pointsOf(), points);
  }
}

}  // namespace
