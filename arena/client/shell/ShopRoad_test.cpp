// The shop by input, through the real scenes and menus: offline into the lobby, the shop's button,
// a good's slot, the item window's gold button; the offline server sells it, the purchase's quick
// animation shows the good until tapped, and the saved records follow.
#include <gtest/gtest.h>

#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/hub/descriptions/ShopView.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/data/SpritePool.h"
#include "arena/data/LobbyContent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"
#include "arena/client/shell/ShellFixture.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"

using namespace platform;
using namespace shell_testing;
using Code = kit::Menu::TypeOfMenu;

namespace {

// The helpers read the offline server's own player rather than the client's store, so the test can
// hold the two balances against each other. The suite runs once for each language in
// kRoadLanguages.
class ShopRoadTest : public road_testing::InLanguage<road_testing::TitleRoadTest> {
 protected:
  static arena::server::PlayerInstance& Player() { return *LocalServerManager::PlayerInstance(); }
  // A missing gold entry gives -1, which keeps it apart from a true balance of 0.
  static int32_t Gold() {
    const int32_t* gold = Player().CurrencyManager->GetCurrency().Find(std::string(CurrencyInfo::Gold));
    return gold ? *gold : -1;
  }
};

TEST_P(ShopRoadTest, AGoodIsBoughtWithGoldByTapsAndTheSavedRecordsFollow) {
  // A fatal assertion inside a helper only leaves that helper; the macro ends this test as well,
  // so nothing below runs without a signed-in fighter.
  ASSERT_NO_FATAL_FAILURE(SignInWithAWarrior("Rookie"));
  auto* lobby = dynamic_cast<hub::Menu*>(Menus().CurrentMenu());
  ASSERT_NE(lobby, nullptr);
  CloseLobbyGreetings();

  TapOn(lobby->Object()->FindChild("LandingLobby/Button Shop"));
  ASSERT_EQ(lobby->CurrentSubMenu()->_SubMenuType, SubMenu::SubMenuType::Shop);
  // The shop's tutorial plays on the first visit; the player taps through it.
  CinematicViewer* viewer = CinematicViewer::Instance();
  ASSERT_TRUE(viewer && viewer->isPlaying) << "the first visit plays the shop's tutorial";
  // The frame limit keeps a tutorial that never ends from hanging the run. A tap is spent only
  // while the skip button is visible; otherwise a single frame passes.
  for (int frame = 0; frame < 1200 && viewer->isPlaying; ++frame) {
    if (viewer->_btn_Skip && viewer->_btn_Skip->Object()->ActiveInHierarchy())
      app.Tap({960, 540});
    else
      app.Step();
  }
  // The slot is tapped only after the menu's view is active again and the viewer's object has gone
  // inactive, two things that isPlaying alone does not tell.
  ASSERT_TRUE(app.StepUntil([&] { return Menus().View()->Object()->ActiveSelf() && !viewer->Object()->ActiveSelf(); }, 300));
  app.Step(3);
  ShopView* shop = ShopMediator::Instance() ? ShopMediator::Instance()->View() : nullptr;
  ASSERT_NE(shop, nullptr);
  ASSERT_GT(shop->ShopItemSlots.Count(), 0u) << "a new player's shop is stocked";
  // The cheapest good comes first.
  ShopItemSlot* first = nullptr;
  // Inactive children are passed over, and so is an active one without a ShopItemSlot, because
  // first stays null and the loop goes on.
  for (size_t i = 0; i < shop->_content->ChildCount() && !first; ++i)
    if (SceneObject* child = shop->_content->GetChild(i); child->ActiveSelf()) first = child->GetComponent<ShopItemSlot>();
  ASSERT_NE(first, nullptr);
  // Id is the slot's key in ShopItemSlots, while ItemId, used further down, names the good in the
  // catalog and in the bags.
  const std::string id = first->Id;
  const int32_t price = first->InventoryItem->GoldCost();
  // A new player has no gold yet: a battle's winnings, say.
  Player().CurrencyManager->AddCurrency(::CurrencyType::Gold, price + 500);
  // Read after the top-up, so it is the base for each later balance check: from no gold, a good
  // costing 200 gives 700 here and must leave 500.
  const int32_t gold = Gold();
  // Taken before the purchase, because it decides whether the slot should still be there
  // afterwards.
  const int32_t quantity = first->InventoryItem->Quantity();

  TapOn(first->Object());
  auto* descriptions = DescriptionManagerMediator::Instance()->GetView();
  ASSERT_TRUE(descriptions->CurrentDescriptionView);
  ItemButton* buy = nullptr;
  // The window's list can hold hidden buttons and buttons of other types, so both visibility and
  // type are checked. Without a visible gold button, buy stays null and the test stops at the
  // assertion.
  for (auto& button : descriptions->CurrentDescriptionView->ItemButtonList)
    if (button->Object()->ActiveInHierarchy() && button->ButtonType() == DescriptionButtonType::Buy_Gold) buy = button.Get();
  ASSERT_NE(buy, nullptr);
  TapOn(buy->Object());
  app.StepSeconds(0.5f);

  // The server's balance comes first, then the client's copy of it: the reply has to reach the
  // store as well.
  EXPECT_EQ(Gold(), gold - price);
  EXPECT_EQ(PlayerData::Instance()->Currencies()->Find(std::string(CurrencyInfo::Gold)) ?
                *PlayerData::Instance()->Currencies()->Find(std::string(CurrencyInfo::Gold)) : -1,
            gold - price)
      << "the store shows the new balance";
  // The id alone is not enough: the item must also be located in Inventory, so the same good lying
  // elsewhere does not count.
  bool inBags = false;
  for (const auto& item : Player().InventoryManager->Inventory())
    if (item->Location() == static_cast<int32_t>(ItemLocation::Inventory) && item->ItemId() == first->ItemId) inBags = true;
  EXPECT_TRUE(inBags);
  // The window closes after every unit bought; a stack's slot stays for the next one, the last
  // unit's slot goes.
  EXPECT_FALSE(descriptions->CurrentDescriptionView->Object()->ActiveInHierarchy()) << "the window closed";
  // With a quantity of 1 the key must be gone; with 3 it must remain for the other two.
  EXPECT_EQ(shop->ShopItemSlots.ContainsKey(id), quantity > 1);
  // The purchase is celebrated over the shop: the good's picture and name, on top, until tapped.
  QuickUIAnimationManager* quick = QuickUIAnimationManager::Instance();
  ASSERT_NE(quick, nullptr) << "the menus hold the quick animations";
  QuickUIAnimation* shown = nullptr;
  // The manager keeps several animations, and the visible one is looked up so that its type can be
  // checked next.
  for (QuickUIAnimation* animation : quick->Animations)
    if (animation->Object()->ActiveInHierarchy()) shown = animation;
  ASSERT_NE(shown, nullptr) << "the quick animation shows";
  EXPECT_EQ(shown->AnimationType(), QuickUIAnimation::QuickUIAnimationType::ItemPurchased);
  CatalogItemExpanded::Ptr good = LobbyContent::GetCatalogItem(first->ItemId);
  ASSERT_TRUE(good);
  EXPECT_EQ(shown->_text->Text(), good->DisplayName());
  ASSERT_NE(shown->Object()->FindChild("Heading"), nullptr);
  // English is checked against the literal word, which pins the key's wording there; the other
  // languages are checked against their own menu text.
  EXPECT_EQ(shown->Object()->FindChild("Heading")->GetComponent<Label>()->Text(),
            InEnglish() ? "Bought!" : kit::MenuText("HUB_QUICK_TITLE_ITEM"));
  // Equality alone would also pass if the pool gave its question mark on both sides, so the next
  // line rules that picture out.
  EXPECT_EQ(shown->_Image->Sprite(), SpritePool::GetItemSprite(good->SpriteId().value_or("")));
  EXPECT_NE(shown->_Image->Sprite(), SpritePool::QuestionMark()) << "the good has a picture";
  // Being active does not prove that nothing covers the animation. A raycast at its centre must
  // hit the animation itself or one of its children.
  const Vector2 middle = RectTransform::Get(shown->Object())->ScreenRect().Center();
  Graphic* top = EventSystem::Raycast(middle);
  EXPECT_TRUE(top && (top->Object() == shown->Object() || top->Object()->IsChildOf(shown->Object())))
      << "on top: " << (top ? top->Object()->Name() : std::string("nothing"));
  road_testing::LookAt(app, "shop-bought");
  // The language in the name keeps one run's picture from overwriting another's.
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-shop-bought-" + Option::CurrentLanguage() + ".png");
  app.StepSeconds(1);
  TapOn(shown->Object());
  EXPECT_FALSE(shown->Object()->ActiveInHierarchy()) << "a tap closes it";
  EXPECT_FALSE(quick->IsShowing());
  // The device's copy holds the spent gold.
  auto saved = arena::server::PlayerSave::ReadDeviceCopy(Player().BackendPlayerId());
  ASSERT_TRUE(saved);
  // The device copy is looked up by record name, and the text found there is parsed back into a
  // UserDefaultData before its gold is compared.
  auto account = saved->find("UserDefaultData");
  ASSERT_NE(account, saved->end());
  auto data = RecordSerializer::Deserialize<UserDefaultData>(account->second);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Gold, gold - price);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopRoadTest, road_testing::kRoadLanguages, road_testing::LanguageCaseName);

}  // namespace
