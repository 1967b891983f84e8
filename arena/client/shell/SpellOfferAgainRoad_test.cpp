// A tome's spell offer left unanswered is offered again: read by taps in the inventory, the game
// closed with its choice window open, started again and the lobby entered; the inventory shows the
// same choice, and the spell chosen there is learned.
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"

#include <algorithm>

#include "arena/client/hub/characters/SpellSelectManager.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/hub/descriptions/DescriptionView.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

class SpellOfferAgainRoadTest : public road_testing::InLanguage<road_testing::TitleRoadTest> {
 protected:
  static arena::server::PlayerInstance* Player() { return arena::server::LocalServerManager::PlayerInstance(); }
  static InventoryView* Inventory() { return InventoryMediator::Instance() ? InventoryMediator::Instance()->View.Get() : nullptr; }
  // The lobby's fighter button, then the character page's Inventory button.
  void TapIntoInventory() {
    ASSERT_EQ(Current(), Code::Lobby);
    SceneObject* character = nullptr;
    for (Button* b : Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(true))
      if (b->Object()->Name() == "Button Character") character = b->Object();
    TapOn(character);
    SceneObject* inventory = nullptr;
    ASSERT_TRUE(app.StepUntil(
        [&] {
          for (Button* b : Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(false))
            if (b->Object()->Name() == "Button Inventory") inventory = b->Object();
          return inventory != nullptr;
        },
        600));
    app.Step(10);
    TapOn(inventory);
    ASSERT_TRUE(WaitFor(Code::InventorySelect));
    app.Step(30);
  }
  // The choice window as the player sees it: shown, on top where its offers are, and what it offers.
  std::vector<std::string> OfferedOnScreen() {
    std::vector<std::string> ids;
    SpellSelectManager* window = SpellSelectManager::Instance();
    if (!window || !window->Object()->ActiveInHierarchy()) return ids;
    for (SpellSelectSlot* slot : window->Slots()) {
      Graphic* hit = EventSystem::Raycast(RectTransform::Get(slot->Object())->ScreenRect().Center());
      EXPECT_TRUE(hit && hit->Object()->GetComponentInParent<SpellSelectSlot>() == slot) << "an offer is covered";
      if (slot->SpellItem) ids.push_back(slot->SpellItem->ItemId());
    }
    return ids;
  }
};

TEST_P(SpellOfferAgainRoadTest, AnUnansweredTomesOfferIsShownAgainAfterTheLobbyIsEnteredAndItsChoiceIsLearned) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("reader@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Reader"));
  CloseLobbyGreetings();
  PlayerData::Instance()->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_LvlUp = p.TutSeen_Char = true; });
  // A tome in the bag, as a shop or a chest leaves it.
  auto tome = Player()->InventoryManager->AddNewItemToInventory("11", 24, 20, "", 1, false);
  ASSERT_NE(tome, nullptr);
  ReplyItems added;
  added.Set(tome->Id, tome->GetInventoryItemDataForClient());
  PlayerData::Instance()->UpdateInventoryItems(&added);
  ASSERT_NO_FATAL_FAILURE(TapIntoInventory());
  InventoryView* view = Inventory();
  ASSERT_NE(view, nullptr);
  ItemSlot* slot = nullptr;
  for (const auto& panel : view->SlotPanelArray)
    if (panel && panel->Location() == ItemLocation::Inventory)
      for (const auto& s : panel->ItemSlotArray)
        if (s && s->InventoryItem && s->InventoryItem->Id == tome->Id) slot = s.Get();
  ASSERT_NE(slot, nullptr) << "the tome lies in the bag";
  TapOn(slot->Object());
  TapOn(road_testing::DescriptionButton(DescriptionButtonType::Read));
  app.Step(3);
  const std::vector<std::string> offered = OfferedOnScreen();
  ASSERT_FALSE(offered.empty()) << "reading the tome offers its spells";

  // Closed with the offer open; started again, the player is back in the lobby.
  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  CloseLobbyGreetings();
  ASSERT_NO_FATAL_FAILURE(TapIntoInventory());
  const std::vector<std::string> again = OfferedOnScreen();
  EXPECT_EQ(again, offered) << "the same offer, in its order";
  road_testing::LookAt(app, "spell-offer-again");
  ASSERT_FALSE(again.empty());

  // The first one chosen from its description: learned into the book, the window closed.
  TapOn(SpellSelectManager::Instance()->Slots().front()->Object());
  TapOn(road_testing::DescriptionButton(DescriptionButtonType::ChooseSpell));
  app.Step(3);
  const auto& book = Player()->PlayerSpellData.SpellBook;
  EXPECT_TRUE(std::any_of(book.begin(), book.end(), [&](const SpellData& s) { return s.ItemId == again.front(); }));
  EXPECT_TRUE(Player()->PlayerSpellData.TempSpells.empty()) << "the offer is answered";
  EXPECT_FALSE(SpellSelectManager::Instance() && SpellSelectManager::Instance()->Object()->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Languages, SpellOfferAgainRoadTest, road_testing::kRoadLanguages, road_testing::LanguageCaseName);

}  // namespace
