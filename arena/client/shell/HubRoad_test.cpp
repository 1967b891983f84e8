// The hub as a player meets it, by input on the real scenes at 1920x1080: the back key's steps
// through a class description, the next-class panel after a second-tier class is granted. After
// each step the screen is checked: no two live buttons overlap and no text leaves its box.
// HUB_ROAD_SHOTS=<folder> keeps a picture of each step.
#include "arena/client/shell/RoadFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/server/player/CharacterInstance.h"
#include "platform/testing/LayoutCheck.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

class HubRoadTest : public road_testing::TitleRoadTest {
 protected:
  // The screen as the player sees it after `step`: checked, and kept when asked.
  void Look(const std::string& step) {
    app.Step(2);
    for (const std::string& fault : platform::testing::LayoutFaults()) ADD_FAILURE() << step << ": " << fault;
    if (const char* folder = std::getenv("HUB_ROAD_SHOTS"))
      app.Screenshot(std::string(folder) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                     step + ".png");
  }
  void Escape() {
    app.Key(KeyCode::Escape);
    app.Step(3);
  }
  static CharacterDescription* ShownDescription() {
    CharacterDescription* d = CharacterDescription::Instance();
    return d && d->IsShown() ? d : nullptr;
  }
  static std::string ShownTitle() {
    CharacterDescription* d = ShownDescription();
    return d && d->_classTitle ? d->_classTitle->Text() : std::string();
  }
};

TEST_F(HubRoadTest, TheBackKeyStepsBackThroughTheClassDescriptionThenToTheClassList) {
  MakeAccountByTaps("new@player.test", "secret-77");
  if (HasFatalFailure()) return;
  Look("class-list");
  ClassSlot* warrior = nullptr;
  for (ClassSlot* slot : Menus().CurrentMenu()->Object()->GetComponentsInChildren<ClassSlot>())
    if (slot->CatalogItemExpanded && ClassOf(*slot->CatalogItemExpanded) == ClassType::Warrior) warrior = slot;
  ASSERT_NE(warrior, nullptr);
  TapOn(warrior->Object());
  ASSERT_NE(ShownDescription(), nullptr) << "the warrior's description opened";
  const std::string warriorTitle = ShownTitle();
  Look("warrior-description");
  // One of its second-tier classes, from the description's own row.
  ClassImageSlot* second = nullptr;
  for (const auto& slot : ShownDescription()->_secondTierPanel->ClassImageSlots)
    if (slot && slot->Object()->ActiveInHierarchy() && slot->IsPressable && !second) second = slot.Get();
  ASSERT_NE(second, nullptr) << "a first-tier class shows its second tier";
  TapOn(second->Object());
  ASSERT_NE(ShownTitle(), warriorTitle) << "the second-tier class is shown";
  Look("second-tier-description");

  Escape();
  EXPECT_EQ(Current(), Code::CharacterCreation);
  EXPECT_EQ(ShownTitle(), warriorTitle) << "the first Escape goes back to the warrior";
  Look("back-to-warrior");
  Escape();
  EXPECT_EQ(Current(), Code::CharacterCreation) << "not back to the sign-in";
  EXPECT_EQ(ShownDescription(), nullptr) << "the second Escape closes the description on the class list";
  Look("back-to-class-list");
}

TEST_F(HubRoadTest, ASecondTierClassGrantedClosesTheNextClassPanel) {
  MakeAccountByTaps("tier@player.test", "secret-77");
  if (HasFatalFailure()) return;
  CreateWarriorByTaps("Tiers");
  if (HasFatalFailure()) return;
  CloseLobbyGreetings();
  // The fighter has reached the second tier's level.
  auto* player = arena::server::LocalServerManager::PlayerInstance();
  ASSERT_NE(player, nullptr);
  player->CharacterManager->Characters().front()->CharacterData->Lvl = CharacterSpecs::SECOND_TIER_LEVEL;
  const PlayerCombinedPayLoad payLoad = player->CreatePayLoad();
  PlayerData::Instance()->UpdatePlayerData(&payLoad);
  PlayerData::Instance()->SetCharacter(&PlayerData::Instance()->CharacterList()->front());
  // The sheet's tutorials have been seen: none plays over the page.
  PlayerData::Instance()->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_LvlUp = p.TutSeen_Char = true; });
  app.Step(3);

  SceneObject* character = nullptr;
  for (Button* b : Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(false))
    if (b->Object()->Name() == "Button Character") character = b->Object();
  TapOn(character);
  app.StepSeconds(3);
  Look("character-page");
  NextClassSelectionManager* next = nullptr;
  ASSERT_TRUE(app.StepUntil([&] {
    next = nullptr;
    for (auto* panel : Menus().CurrentMenu()->Object()->GetComponentsInChildren<NextClassSelectionManager>(false))
      next = panel;
    return next != nullptr;
  }, 600)) << "the character page offers the next class";
  app.Step(30);
  Look("next-class-panel");
  ClassSlot* choice = nullptr;
  for (ClassSlot* slot : next->Object()->GetComponentsInChildren<ClassSlot>(false))
    if (!choice && slot->CatalogItemExpanded) choice = slot;
  ASSERT_NE(choice, nullptr);
  const ClassType chosen = ClassOf(*choice->CatalogItemExpanded);
  TapOn(choice->Object());
  CharacterDescription* description = ShownDescription();
  ASSERT_NE(description, nullptr);
  ASSERT_TRUE(description->_selectButton && description->_selectButton->Object()->ActiveInHierarchy());
  Look("second-tier-choice");
  TapOn(description->_selectButton->Object());
  ASSERT_TRUE(app.StepUntil([&] { return !next->Object()->ActiveInHierarchy(); }, 300)) << "the panel closes";
  ASSERT_FALSE(PlayerData::Instance()->CharacterList()->empty());
  EXPECT_EQ(static_cast<ClassType>(PlayerData::Instance()->CharacterList()->front().CombinedData.ClassId), chosen)
      << "the roster holds the new class";
  Look("after-grant");
}

}  // namespace
