// The lobby's character page against a player signed in on the offline server with the shipped
// content: tabs chosen by position with their badges, the allocator taking the groups' place, the
// fighter steps, the hunger bar, the injury row and the unlocks by the story's progress.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/ArenaHubScreens.h"
#include "arena/client/hub/HubMediator.h"
#include "arena/client/hub/HubSceneFixture.h"
#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/hub/characters/CharacterLobbyManager.h"
#include "arena/client/hub/characters/CharacterStatsView.h"
#include "arena/client/hub/characters/CharacterSubMenuManager.h"
#include "arena/client/hub/characters/LobbyEffectManager.h"
#include "arena/client/hub/characters/LobbyHungerManager.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/hub/characters/ProgressManager.h"
#include "arena/client/hub/characters/SpellManagerView.h"
#include "arena/client/hub/characters/SpellSlot.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/hub/menu/LobbyScreens.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/GameColors.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace {

using arena::server::LocalServerManager;
using platform::SceneObject;
using TabType = kit::Tab::TabType;
using Type = ButtonManagerType;

// Starts each test on the open character page. SetUp keeps the page object and its
// CharacterSubMenuManager, and the nested Shell records what the screens ask of the shell, so a
// test can check calls that leave no trace in the scene.
class CharacterTabsTest : public HubLobbyTest {
 protected:
  void SetUp() override {
    LoadShippedContent();
    SignIn();
    BuildLobby();
    shell.current = lobby;
    OpenLobby();
    lobby->GoToCharacter();
    // The page and its manager are looked up only after the lobby has gone to the character page
    // and one step has passed.
    app.Step();
    page = lobby->Object()->FindChild("Character");
    manager = page->GetComponent<CharacterSubMenuManager>();
  }
  // Looks among the page's children first, then inside the fighter's sheet, so a test need not
  // know which of the two holds an object. It reads the object's own active flag, and a name found
  // in neither place counts as not shown.
  bool Shown(const char* name) const {
    SceneObject* o = page->FindChild(name);
    if (!o)
      if (SceneObject* sheet = page->FindChild("CharacterStats")) o = sheet->FindChild(name);
    return o && o->ActiveSelf();
  }
  // A null fighter is recorded as "none", which lets a test tell an actor set up empty from one
  // set up with a fighter, and also check the order of the calls.
  struct Shell : FakeShellPort {
    std::vector<std::string> setUp;
    std::vector<float> hungers;
    void SetUpActor(SceneObject*, const CharacterDataExpanded* f) override {
      setUp.push_back(f ? f->CombinedData.CharacterName : "none");
    }
    // The ratio runs from 0 to 1, not 0 to 100: a hunger of 50 arrives here as 0.5.
    void SetActorHunger(SceneObject*, float ratio) override { hungers.push_back(ratio); }
  } shell;
  SceneObject* page = nullptr;
  CharacterSubMenuManager* manager = nullptr;
};

// StepIndex is called without an object, so this test needs no scene and no fixture.
TEST(CharacterSteps, NextAndPreviousWrapAroundTheRoster) {
  // Each row holds the current index, the roster size, the direction and the expected index. From
  // 2 of 3 a step right wraps to 0, and from 0 of 3 a step left wraps to 2. With two fighters both
  // directions reach the other one. A roster of one, or an index outside the roster such as -1 or
  // 3 of 3, gives no step at all.
  const struct {
    int32_t i, n;
    bool right;
    std::optional<int32_t> to;
  } cases[] = {
      {0, 2, true, 1},  {0, 2, false, 1}, {1, 2, false, 0},  {0, 3, true, 1},         {0, 3, false, 2},
      {1, 3, false, 0}, {2, 3, false, 1}, {2, 3, true, 0},   {0, 1, true, std::nullopt}, {-1, 3, true, std::nullopt},
      {3, 3, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + " of " + std::to_string(c.n) + (c.right ? " right" : " left"));
    EXPECT_EQ(CharacterSubMenuManager::StepIndex(c.i, c.n, c.right), c.to);
  }
}

// The position of a tab in `tabs` picks both the group of objects that shows and the badge that is
// cleared; the tab's Type only serves to find it.
TEST_F(CharacterTabsTest, TheLobbysDestinationsOpenTheirTabAndTheTabsPositionDecidesWhatShows) {
  ASSERT_NE(manager, nullptr);
  // The positions used below depend on this order: 0 is the fighter, 1 the blacksmith, 2 the
  // spells.
  ASSERT_EQ(manager->tabs.size(), 3u);
  EXPECT_EQ(manager->TabType(), TabType::Character);
  EXPECT_TRUE(Shown("CharacterStats"));
  EXPECT_FALSE(Shown("Crafting"));
  // The lobby's forge and library destinations open their tab.
  hub::SelectCharacterTab(LobbySeams::kBlacksmithTab);
  EXPECT_EQ(hub::CurrentCharacterTab(), LobbySeams::kBlacksmithTab);
  EXPECT_TRUE(Shown("Crafting"));
  EXPECT_FALSE(Shown("CharacterStats"));
  EXPECT_FALSE(Shown("Spells"));
  manager->SelectTab(TabType::Spells, true);
  EXPECT_TRUE(Shown("Spells"));
  EXPECT_FALSE(Shown("Crafting"));

  // A Spells tab standing first shows the fighter's objects and clears the Character badge.
  // (Badges rise only while their own tab is not showing.)
  manager->SelectTab(TabType::Character, true);
  auto& badges = *ButtonNotificationManager::Instance();
  for (Type t : {Type::Character, Type::Blacksmiths, Type::Library}) badges.AddNotification(t);
  // Makes sure the badge has really risen, so that finding it still up after the selection below
  // proves that it was left alone.
  ASSERT_TRUE(Badge(Type::Library));
  // Sets type and position against each other. A request for Spells now finds the tab at index 0,
  // so the fighter's sheet must show and the "Spells" group must stay hidden.
  manager->tabs[0]->Type = TabType::Spells;
  manager->SelectTab(TabType::Spells, true);
  EXPECT_TRUE(Shown("CharacterStats"));
  EXPECT_FALSE(Shown("Spells"));
  EXPECT_FALSE(Badge(Type::Character));
  EXPECT_TRUE(Badge(Type::Blacksmiths));
  // The request was for Spells, yet the Library badge stays, because the tab that answered stands
  // at index 0.
  EXPECT_TRUE(Badge(Type::Library));
  // Pressing a tab directly clears the badge that belongs to its position: index 1 the Blacksmiths
  // badge, index 2 the Library badge.
  manager->TabPressed(*manager->tabs[1]);
  EXPECT_FALSE(Badge(Type::Blacksmiths));
  manager->TabPressed(*manager->tabs[2]);
  EXPECT_FALSE(Badge(Type::Library));
}

// The fighter's group is the exception to the rule: its inventory button stays although the
// allocator is open, while the blacksmith's group loses its forge button.
TEST_F(CharacterTabsTest, AnOpenAllocatorTakesThePlaceOfEachGroupsSecondElement) {
  AttributeAllocator* allocator = manager->AttributeAllocator();
  ASSERT_NE(allocator, nullptr);
  manager->SelectTab(TabType::Character, true);
  allocator->SetIsOn(true);  // the allocator tells the tabs, which press the current tab again
  EXPECT_TRUE(Shown("CharacterStats"));
  EXPECT_TRUE(Shown("Button Inventory")) << "the way to the inventory stays open while points wait";
  // The allocator's state outlives a change of tab. The Crafting group itself shows, but its forge
  // button must stay hidden while the allocator is on.
  manager->SelectTab(TabType::Blacksmith, true);
  EXPECT_TRUE(Shown("Crafting"));
  EXPECT_FALSE(page->FindChild("Crafting")->FindChild("Button Forge")->ActiveSelf());
  // No tab is selected after this line: switching the allocator off must bring the forge button
  // back by itself, through the same repeated press of the current tab.
  allocator->SetIsOn(false);
  EXPECT_TRUE(page->FindChild("Crafting")->FindChild("Button Forge")->ActiveSelf());
}

// Each opening of the page asks for the later class: a first-tier fighter from level 10 gets it.
TEST_F(CharacterTabsTest, TheSecondTierChoiceOpensWithThePageForAFirstTierFighterFromLevelTen) {
  auto* next = page->GetComponentInChildren<NextClassSelectionManager>(true);
  ASSERT_NE(next, nullptr);
  // Level 9 lies just below the limit and level 10 on it. The Knight is past the first tier
  // already, so level 14 offers him nothing.
  const struct {
    ClassType type;
    int32_t level;
    std::vector<ClassType> offered;
  } cases[] = {{ClassType::Warrior, 9, {}},
               {ClassType::Warrior, 10, {ClassType::Knight, ClassType::Paladin}},
               {ClassType::Knight, 14, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(EnumToString(c.type)) + " at level " + std::to_string(c.level));
    // The choice is asked for when the page opens, so each case closes the panel left by the case
    // before and leaves the page, then opens it again with the changed fighter.
    next->Close();
    lobby->GoToSubMenu(0);
    app.Step();
    // A copy is edited and handed back through SetCharacter, so the change reaches the store by
    // its own setter.
    CharacterDataExpanded fighter = *store->Character();
    fighter.CombinedData.ClassId = static_cast<int32_t>(c.type);
    fighter.CombinedData.Lvl = c.level;
    store->SetCharacter(&fighter);
    lobby->GoToCharacter();
    app.Step();
    EXPECT_EQ(next->Object()->ActiveSelf(), !c.offered.empty());
    std::vector<ClassType> offered;
    // Slots on their way out can still be children of Content, so those being destroyed are
    // skipped; otherwise the offers of an earlier opening could be counted with the new ones.
    for (SceneObject* child : next->Content->Children())
      if (ClassSlot* slot = child->GetComponent<ClassSlot>(); slot && !child->IsDestroying())
        offered.push_back(ClassOf(*slot->CatalogItemExpanded));
    // Compares the order too: Knight comes before Paladin.
    EXPECT_EQ(offered, c.offered);
  }
}

// An estimate may move the loadout's lock; hiding the panel unspent puts the fighter's own back.
TEST_F(CharacterTabsTest, HidingTheAllocatorUnspentGivesTheLoadoutBackItsLock) {
  // The spells tab is opened once first because the loadout panel is needed below, and the
  // fighter's tab is then chosen again for the allocator.
  manager->SelectTab(TabType::Spells, true);
  app.Step();
  SpellManagerView* spells = SpellManagerView::Instance();
  ASSERT_TRUE(spells && spells->LearnedSpellSlotPanel);
  manager->SelectTab(TabType::Character, true);
  app.Step();
  const int32_t count = store->Character()->CombinedData.SpellSlotCount;
  // With a count of 0 the estimate below would change nothing, and the test could not tell a
  // restored lock from an untouched one.
  ASSERT_GT(count, 0);
  AttributeAllocator* allocator = manager->AttributeAllocator();
  ASSERT_NE(allocator, nullptr);
  allocator->Object()->SetActive(true);
  allocator->OnCharacterUpdated(store->Character(), false);
  // One point is placed and never confirmed, so the panel is hidden with a change pending.
  allocator->Slots.back()->OnUpClicked();
  // Plays the part of an estimate that leaves no open slot; without the restoring step every slot
  // would stay locked.
  spells->UpdateSpellSlotCount(0);
  allocator->Object()->SetActive(false);
  app.Step();
  const auto& slots = spells->LearnedSpellSlotPanel->SpellSlots;
  // The slots below the fighter's own count are open and the rest locked: with a count of 2,
  // indexes 0 and 1 are open and 2 onwards locked.
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->IsLocked(), static_cast<int32_t>(i) >= count) << i;
}

TEST_F(CharacterTabsTest, TheFighterButtonsShowWithTwoFightersAndTheStoryUnlocksTheTabs) {
  EXPECT_FALSE(Shown("Button NextCharacter")) << "one fighter";
  auto& player = *LocalServerManager::PlayerInstance();
  // This adds the fighter on the server side only. The client's store learns of her through the
  // payload handed to UpdatePlayerData below.
  player.CharacterManager->AddNewCharacter("Ayla", ClassType::Warrior, CharacterCreationData{}, nullptr);
  const PlayerCombinedPayLoad payLoad = player.CreatePayLoad();
  store->UpdatePlayerData(&payLoad);
  // The page is left and opened again so that the fighter buttons are judged against the new
  // roster.
  lobby->GoToSubMenu(0);
  lobby->GoToCharacter();
  app.Step();
  EXPECT_TRUE(Shown("Button NextCharacter"));
  EXPECT_TRUE(Shown("Button PreviousCharacter"));

  SceneObject* spells = page->FindChild("Tabs")->FindChild("Tab Spells");
  SceneObject* smith = page->FindChild("Tabs")->FindChild("Tab Blacksmith");
  // Both flags are cleared together, then GameProgressChanged is raised by hand to make the tabs
  // follow the edited progress.
  store->EditGameProgress([](PlayerGameProgress& p) { p.HasSpellBook = p.HasBlacksmith = false; });
  PlayerData::GameProgressChanged.Invoke(*store->GameProgress());
  EXPECT_FALSE(spells->ActiveSelf());
  EXPECT_FALSE(smith->ActiveSelf());
  // Only the spell book is given back. HasBlacksmith is still false from the edit above, which
  // shows that each tab follows its own flag.
  store->EditGameProgress([](PlayerGameProgress& p) { p.HasSpellBook = true; });
  PlayerData::GameProgressChanged.Invoke(*store->GameProgress());
  EXPECT_TRUE(spells->ActiveSelf());
  EXPECT_FALSE(smith->ActiveSelf());
  ASSERT_NE(ProgressManager::Instance(), nullptr);
}

TEST_F(CharacterTabsTest, TheHungerBarShowsItsValueColourAndWarningAndClampsBadValues) {
  auto* view = page->GetComponentInChildren<CharacterStatsView>(true);
  ASSERT_NE(view, nullptr);
  view->Init();
  LobbyHungerManager* hunger = view->LobbyHungerManager.Get();
  ASSERT_NE(hunger, nullptr);
  // The colour of a well-fed fighter is the manager's own InitialColor and not a fixed constant,
  // so the expected value is read from it.
  const platform::Color initial = hunger->InitialColor;
  const platform::Color amber = GameColors::GetColor(LobbyHungerManager::kAmber);
  const platform::Color red = GameColors::GetColor(LobbyHungerManager::kRed);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The text drops the fraction while the fill keeps it: 33.9 shows "33/100" with a fill of 0.339.
  // The colour is chosen from the unrounded value, so 15 is red with the warning but 15.5 is amber
  // without it, though both read "15/100". Values outside 0 to 100 are clamped, and a NaN counts
  // as 0.
  const struct {
    float hunger;
    const char* text;
    float fill;
    platform::Color colour;
    bool warning;
  } cases[] = {
      {45, "45/100", 0.45f, amber, false},   {15, "15/100", 0.15f, red, true},   {15.5f, "15/100", 0.155f, amber, false},
      {100, "100/100", 1, initial, false},   {33.9f, "33/100", 0.339f, amber, false},
      {nan, "0/100", 0, red, true},          {1e9f, "100/100", 1, initial, false}, {-20, "0/100", 0, red, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hunger);
    CharacterDataExpanded fighter;
    fighter.CombinedData.Hunger = c.hunger;
    hunger->OnCharacterUpdated(&fighter);
    EXPECT_EQ(hunger->ValueText->Text(), c.text);
    EXPECT_NEAR(hunger->_HungerBar->FillAmount(), c.fill, 1e-4f);
    EXPECT_EQ(hunger->_HungerBar->GetColor(), c.colour);
    EXPECT_EQ(hunger->Animator->GetBool("IsOn"), c.warning);
  }
  hunger->OnCharacterUpdated(nullptr);  // no fighter: the bar stays as it was
  // The last case was -20, which was shown as 0, so this text is what that case left behind.
  EXPECT_EQ(hunger->ValueText->Text(), "0/100");
}

TEST_F(CharacterTabsTest, TheInjuryRowShowsOneIconPerKnownInjury) {
  auto* view = page->GetComponentInChildren<CharacterStatsView>(true);
  ASSERT_NE(view, nullptr);
  view->Init();
  LobbyEffectManager* row = view->LobbyEffectManager.Get();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->ContentTransform);
  // Counts only active children named "Effect", so hidden icons and other objects in the row do
  // not matter.
  auto icons = [row] {
    int shown = 0;
    for (SceneObject* o : row->ContentTransform->Children())
      if (o->ActiveSelf() && o->Name() == "Effect") ++shown;
    return shown;
  };
  // 5: effects 1403 and 1404 are not in the catalog; -4 and 99 come from a damaged record.
  const struct {
    // Five injuries leave 3 icons because two of their effects are unknown. 99 also ends at 3, and
    // a negative count shows none.
    int32_t injuries, icons;
  } cases[] = {{0, 0}, {2, 2}, {5, 3}, {-4, 0}, {99, 3}, {1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.injuries);
    CharacterDataExpanded fighter;
    fighter.CombinedData.Injuries = c.injuries;
    row->OnCharacterUpdated(&fighter);
    // Read before the next step, so the row must be right at once. Going from 5 to -4 or from 99
    // to 1 also checks that icons of the earlier count no longer show.
    EXPECT_EQ(icons(), c.icons);
    app.Step();
  }
  // Having no fighter empties the row, unlike the hunger bar, which keeps its last state.
  row->OnCharacterUpdated(nullptr);
  EXPECT_EQ(icons(), 0);
}

TEST_F(CharacterTabsTest, HubSpotsShowTheRosterAtTheirPlacesAndATapOpensTheCharacterPage) {
  auto& player = *LocalServerManager::PlayerInstance();
  player.CharacterManager->AddNewCharacter("Ayla", ClassType::Warrior, CharacterCreationData{}, nullptr);
  std::vector<std::string>& setUp = shell.setUp;
  std::vector<float>& hungers = shell.hungers;
  std::vector<CharacterLobbyManager*> spots;
  {
    // Three spots for a roster of two leave one spot without a fighter.
    for (int32_t i = 0; i < 3; ++i) {
      SceneObject* spot = SceneObject::Create("Fighter " + std::to_string(i));
      // The x position equals the spot's index, so a position read back later tells which spot it
      // came from.
      spot->SetLocalPosition({static_cast<float>(i), -1, 0});
      SceneObject* actor = SceneObject::Create("Player", spot);
      SceneObject::Create("Body", actor);
      SceneObject* marker = SceneObject::Create("LevelUp", spot);
      // Inside this loop `manager` is the spot's own component and hides the fixture's tab
      // manager. Its index, marker and actor are set before the first step.
      auto* manager = spot->AddComponent<CharacterLobbyManager>();
      manager->_characterIndex = i;
      manager->_levelUpEffect = marker;
      manager->Player = actor;
      spots.push_back(manager);
    }
  }
  app.Step();
  EXPECT_EQ(std::count(setUp.begin(), setUp.end(), "none"), 3) << "each actor starts empty";
  ASSERT_TRUE(CharacterLobbyManager::BodyManagers.has_value());
  // The roster changes: two fighters, the second with points to spend and a damaged hunger.
  PlayerCombinedPayLoad payLoad = player.CreatePayLoad();
  store->UpdatePlayerData(&payLoad);
  ASSERT_EQ(store->CharacterCount(), 2);
  // Forgets the calls made so far, so that the lists below hold only what SetCharacterList causes.
  setUp.clear();
  hungers.clear();
  std::vector<CharacterDataExpanded> roster = *store->CharacterList();
  roster[0].CombinedData.Pts = 0;
  roster[0].CombinedData.Hunger = 50;
  roster[1].CombinedData.Pts = 2;
  roster[1].CombinedData.Hunger = std::numeric_limits<float>::quiet_NaN();
  store->SetCharacterList(&roster);
  EXPECT_TRUE(spots[0]->Player->ActiveSelf());
  EXPECT_TRUE(spots[1]->Player->ActiveSelf());
  EXPECT_FALSE(spots[2]->Player->ActiveSelf()) << "spot 2 of two fighters";
  EXPECT_FALSE(spots[0]->_levelUpEffect->ActiveSelf());
  EXPECT_TRUE(spots[1]->_levelUpEffect->ActiveSelf());
  // Exactly two calls in roster order: the hidden third spot sets up no actor, not even an empty
  // one.
  EXPECT_EQ(setUp, (std::vector<std::string>{roster[0].CombinedData.CharacterName, roster[1].CombinedData.CharacterName}));
  // 50 of 100 becomes 0.5, and the NaN reaches the shell as 0.
  EXPECT_EQ(hungers, (std::vector<float>{0.5f, 0.f}));
  // The camera's zoom finds the current fighter's spot.
  store->SetCharacter(&roster[1]);
  const std::optional<platform::Vector2> at = CharacterLobbyManager::GetCurrentCharacterPosition();
  ASSERT_TRUE(at.has_value());
  // The second fighter is current and stands at spot 1, whose x is 1.
  EXPECT_FLOAT_EQ(at->x, 1);
  // A tap on an own fighter opens the character page; a hidden spot takes no tap.
  lobby->GoToSubMenu(0);
  // The tap is given the actor's child, the part that would be hit, and the result tells whether a
  // spot took it.
  EXPECT_FALSE(HubPort::Get().TapFighter(spots[2]->Player->GetChild(0)));
  EXPECT_NE(lobby->CurrentSubMenu()->_SubMenuType, SubMenu::SubMenuType::Character);
  EXPECT_TRUE(HubPort::Get().TapFighter(spots[0]->Player->GetChild(0)));
  EXPECT_EQ(lobby->CurrentSubMenu()->_SubMenuType, SubMenu::SubMenuType::Character);
  // A destroyed spot leaves the list; the others keep the tap.
  SceneObject::Destroy(spots[0]->Object());
  app.Step();
  // Three spots less one makes 2: the hidden spot still counts as a member of the list.
  EXPECT_EQ(CharacterLobbyManager::BodyManagers->size(), 2u);
  EXPECT_TRUE(HubPort::Get().TapFighter(spots[1]->Player->GetChild(0)));
}

}  // namespace
