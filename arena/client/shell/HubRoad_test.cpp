// The hub as a player meets it, by input on the real scenes at 1280x720 and 1920x1080 (and the smaller
// in Russian and Spanish): the back key's steps
// through a class description, the next-class panel after a second-tier class is granted. After
// each step the screen is checked: no two live buttons overlap, no text leaves its box, and no
// English word shows where the language has its own.
// ROAD_SHOTS=<folder> keeps a picture of each step.
#include "arena/client/shell/RoadFixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/client/shell/RoadLookFixture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

using Code = kit::Menu::TypeOfMenu;

template <int W, int H, LanguageType L = LanguageType::English>
struct Screen {
  static constexpr int kWidth = W, kHeight = H;
  static constexpr LanguageType kLanguage = L;
};

template <class S>
class HubRoadTest : public road_testing::TitleRoadTest {
 public:
  static void SetUpTestSuite() {
    road_testing::g_titleRoadScreen.width = S::kWidth;
    road_testing::g_titleRoadScreen.height = S::kHeight;
  }
  static void TearDownTestSuite() {
    road_testing::g_titleRoadScreen.width = 1920;
    road_testing::g_titleRoadScreen.height = 1080;
  }
  void SetUp() override {
    TitleRoadTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NE(Option::Instance(), nullptr);
    Option::Instance()->SetLanguage(S::kLanguage);
    app.Step(2);
  }

 protected:
  // The screen as the player sees it after `step`: checked, and kept when asked.
  void Look(const std::string& step) { road_testing::LookAt(app, step); }
  void Escape() {
    app.Key(KeyCode::Escape);
    app.Step(3);
  }
  using TitleRoadTest::app;
  static CharacterDescription* ShownDescription() {
    CharacterDescription* d = CharacterDescription::Instance();
    return d && d->IsShown() ? d : nullptr;
  }
  static std::string ShownTitle() {
    CharacterDescription* d = ShownDescription();
    return d && d->_classTitle ? d->_classTitle->Text() : std::string();
  }
};

// The tighter screen in the languages whose words run longest or differ most from English.
using Screens = ::testing::Types<Screen<1280, 720>, Screen<1920, 1080>, Screen<1280, 720, LanguageType::Russian>,
                                 Screen<1280, 720, LanguageType::Spanish>>;
TYPED_TEST_SUITE(HubRoadTest, Screens);

TYPED_TEST(HubRoadTest, TheBackKeyStepsBackThroughTheClassDescriptionThenToTheClassList) {
  this->MakeAccountByTaps("new@player.test", "secret-77");
  if (this->HasFatalFailure()) return;
  this->Look("class-list");
  ClassSlot* warrior = nullptr;
  for (ClassSlot* slot : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<ClassSlot>())
    if (slot->CatalogItemExpanded && ClassOf(*slot->CatalogItemExpanded) == ClassType::Warrior) warrior = slot;
  ASSERT_NE(warrior, nullptr);
  this->TapOn(warrior->Object());
  ASSERT_NE(this->ShownDescription(), nullptr) << "the warrior's description opened";
  const std::string warriorTitle = this->ShownTitle();
  this->Look("warrior-description");
  // One of its second-tier classes, from the description's own row.
  ClassImageSlot* second = nullptr;
  for (const auto& slot : this->ShownDescription()->_secondTierPanel->ClassImageSlots)
    if (slot && slot->Object()->ActiveInHierarchy() && slot->IsPressable && !second) second = slot.Get();
  ASSERT_NE(second, nullptr) << "a first-tier class shows its second tier";
  this->TapOn(second->Object());
  ASSERT_NE(this->ShownTitle(), warriorTitle) << "the second-tier class is shown";
  this->Look("second-tier-description");

  this->Escape();
  EXPECT_EQ(this->Current(), Code::CharacterCreation);
  EXPECT_EQ(this->ShownTitle(), warriorTitle) << "the first Escape goes back to the warrior";
  this->Look("back-to-warrior");
  this->Escape();
  EXPECT_EQ(this->Current(), Code::CharacterCreation) << "not back to the sign-in";
  EXPECT_EQ(this->ShownDescription(), nullptr) << "the second Escape closes the description on the class list";
  this->Look("back-to-class-list");
}

TYPED_TEST(HubRoadTest, ASecondTierClassGrantedClosesTheNextClassPanel) {
  this->MakeAccountByTaps("tier@player.test", "secret-77");
  if (this->HasFatalFailure()) return;
  this->CreateWarriorByTaps("Tiers");
  if (this->HasFatalFailure()) return;
  this->CloseLobbyGreetings();
  // The fighter has reached the second tier's level.
  auto* player = arena::server::LocalServerManager::PlayerInstance();
  ASSERT_NE(player, nullptr);
  player->CharacterManager->Characters().front()->CharacterData->Lvl = CharacterSpecs::SECOND_TIER_LEVEL;
  const PlayerCombinedPayLoad payLoad = player->CreatePayLoad();
  PlayerData::Instance()->UpdatePlayerData(&payLoad);
  PlayerData::Instance()->SetCharacter(&PlayerData::Instance()->CharacterList()->front());
  // The sheet's tutorials have been seen: none plays over the page.
  PlayerData::Instance()->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_LvlUp = p.TutSeen_Char = true; });
  this->app.Step(3);

  SceneObject* character = nullptr;
  for (Button* b : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(false))
    if (b->Object()->Name() == "Button Character") character = b->Object();
  this->TapOn(character);
  this->app.StepSeconds(3);
  this->Look("character-page");
  NextClassSelectionManager* next = nullptr;
  ASSERT_TRUE(this->app.StepUntil([&] {
    next = nullptr;
    for (auto* panel : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<NextClassSelectionManager>(false))
      next = panel;
    return next != nullptr;
  }, 600)) << "the character page offers the next class";
  this->app.Step(30);
  this->Look("next-class-panel");
  ClassSlot* choice = nullptr;
  for (ClassSlot* slot : next->Object()->GetComponentsInChildren<ClassSlot>(false))
    if (!choice && slot->CatalogItemExpanded) choice = slot;
  ASSERT_NE(choice, nullptr);
  const ClassType chosen = ClassOf(*choice->CatalogItemExpanded);
  this->TapOn(choice->Object());
  CharacterDescription* description = this->ShownDescription();
  ASSERT_NE(description, nullptr);
  ASSERT_TRUE(description->_selectButton && description->_selectButton->Object()->ActiveInHierarchy());
  this->Look("second-tier-choice");
  this->TapOn(description->_selectButton->Object());
  ASSERT_TRUE(this->app.StepUntil([&] { return !next->Object()->ActiveInHierarchy(); }, 300)) << "the panel closes";
  ASSERT_FALSE(PlayerData::Instance()->CharacterList()->empty());
  EXPECT_EQ(static_cast<ClassType>(PlayerData::Instance()->CharacterList()->front().CombinedData.ClassId), chosen)
      << "the roster holds the new class";
  this->Look("after-grant");
}

}  // namespace

namespace {

// A new fighter's sheet with a point raised, then the inventory, as a player reaches them by taps.
TYPED_TEST(HubRoadTest, TheFightersSheetAndTheInventoryHoldTheirLayout) {
  this->MakeAccountByTaps("sheet@player.test", "secret-77");
  if (this->HasFatalFailure()) return;
  this->CreateWarriorByTaps("Sheets");
  if (this->HasFatalFailure()) return;
  this->CloseLobbyGreetings();
  PlayerData::Instance()->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_LvlUp = p.TutSeen_Char = true; });
  // The lobby shows the quote of the hour.
  QuoteManager* quote = nullptr;
  for (QuoteManager* q : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<QuoteManager>(false))
    quote = q;
  ASSERT_NE(quote, nullptr) << "a quote on the lobby";
  const Label* quoteText = quote->Object()->GetComponent<Label>();
  ASSERT_NE(quoteText, nullptr);
  EXPECT_GT(quoteText->Text().size(), 2u);
  EXPECT_EQ(quoteText->Text().front(), '"');
  this->Look("lobby");
  SceneObject* character = nullptr;
  for (Button* b : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(false))
    if (b->Object()->Name() == "Button Character") character = b->Object();
  this->TapOn(character);
  this->app.StepSeconds(2);
  this->Look("sheet");
  // Every point placed on the allocator: its Confirm shows beside the attributes' buttons.
  auto confirm = [] {
    for (Button* b : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(false))
      if (b->Object()->Name() == "Confirm") return b->Object();
    return static_cast<SceneObject*>(nullptr);
  };
  for (int tap = 0; tap < 10 && !confirm(); ++tap) {
    SceneObject* plus = nullptr;
    for (Button* b : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(false))
      if (!plus && b->Object()->Name() == "Plus") plus = b->Object();
    ASSERT_NE(plus, nullptr) << "a new fighter has points to place";
    this->TapOn(plus);
  }
  ASSERT_NE(confirm(), nullptr) << "Confirm shows once the points are placed";
  this->Look("sheet-points-placed");
  // A won battle's potions wait in the loot: the inventory shows its Loot button beside the tabs.
  auto* player = arena::server::LocalServerManager::PlayerInstance();
  std::string potionId;
  for (const auto& entry : LobbyContent::Items())
    if (potionId.empty() && InventoryItem(entry).ItemType() == ItemType::Potion) potionId = entry->ItemId();
  auto loot = player->InventoryManager->AddNewItemToInventory(potionId, 0, 100, "", 3, false);
  ASSERT_NE(loot, nullptr);
  ReplyItems added;
  added.Set(loot->Id, loot->GetInventoryItemDataForClient());
  PlayerData::Instance()->UpdateInventoryItems(&added);
  this->app.Step();
  SceneObject* inventory = nullptr;
  for (Button* b : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(false))
    if (b->Object()->Name() == "Button Inventory") inventory = b->Object();
  this->TapOn(inventory);
  ASSERT_TRUE(this->WaitFor(Code::InventorySelect));
  this->app.StepSeconds(1);
  this->Look("inventory");
  // Every filter tab's caption reads against its face, the selected one's too.
  auto light = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  int tabs = 0;
  for (InventoryTab* tab : road_testing::TitleRoadTest::Menus().CurrentMenu()->Object()->GetComponentsInChildren<InventoryTab>(false)) {
    Image* face = tab->Object()->GetComponent<Image>();
    Label* caption = tab->Object()->GetComponentInChildren<Label>(false);
    if (!face || !caption) continue;
    ++tabs;
    EXPECT_GT(std::abs(light(face->GetColor()) - light(caption->GetColor())), 0.4f)
        << caption->Text() << (tab->IsSelected ? " (selected)" : "");
  }
  EXPECT_GT(tabs, 0);
}

}  // namespace
