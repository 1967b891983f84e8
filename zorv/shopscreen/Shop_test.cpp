// The shop node's room: entering completes the node; the vendor greets, opens the stock list, sells
// and takes punches only while idle; buying for gold or gems waits for the confirmation; leaving asks
// first. Screenshots at 1920x1080 in every language.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/ScreenShotLanguages.h"
#include "foundation/records/GameMath.h"
#include "foundation/records/StringValueType.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/play/PlayFixture.h"
#include "zorv/run/ZorvPoolTexts.h"
#include "zorv/run/ZorvShopManager.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/screens/ZorvItemDescriptionWindow.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvPurchaseWindow.h"
#include "zorv/screens/ZorvShopInventoryPanel.h"
#include "zorv/screens/ZorvWindowManager.h"
#include "zorv/shopscreen/ShopMiniGame.h"
#include "zorv/shopscreen/ShopScreens.h"
#include "zorv/shopscreen/Tinhelm.h"
#include "zorv/shopscreen/ZorvItem.h"

using namespace platform;

namespace {

// Fields not set here keep the defaults of ZorvItemData. A single unit at level 0 is also what the
// tests ask for its price.
ZorvItemData Item(ZorvItemName name, int32_t qty = 1, int32_t level = 0) {
  ZorvItemData item;
  item.Name = name;
  item.Qty = qty;
  item.Level = level;
  return item;
}

struct ShopArea : PlayArea {
  explicit ShopArea(platform::testing::HeadlessOptions options = {}) : PlayArea(options) {
    Templates::Clear();
    RegisterZorvWindowTemplates();
    RegisterPlayScreens();
    RegisterShopScreens();
    RegisterStandInScreens();
    ZorvGameManager::LoadItems();
    InstallZorvPoolTexts(manager);
    // As the game's rig: the perspective camera stands 10 units in front of the rig.
    rig->PerspectiveCamera()->Object()->SetLocalPosition({0, 0, -10});
    SceneObject::Create("ZorvWindowManager", SceneObject::Find("MainCanvas"))->AddComponent<ZorvWindowManager>();
    // One frame lets the new window manager start before a test asks it for the pop-up.
    app->Step();
  }

  // Opens the first unlocked node of the chapter as a shop and waits for the room.
  ShopMiniGame* Enter() {
    // Stock must be laid out before this call. The result is null if the current chapter has no
    // unlocked node, or if the room has not opened within 120 frames, so callers assert on it
    // first.
    auto& run = *ZorvGameManager::GameData;
    std::shared_ptr<NodeData> node;
    if (run.Story)
      for (NodeMapData& map : run.Story->Maps)
        if (map.ArenaID == run.StoryId)
          for (auto& n : map.Nodes)
            if (!node && n && n->GetLockType() == StageLockType::Unlocked) node = n;
    if (!node) return nullptr;
    // The node's kind is overwritten, so the tests do not depend on which kinds the map happens to
    // hold.
    node->NodeType = static_cast<int32_t>(NodeType::Shop);
    _node = node;
    // The stock the test laid out is all the shop is owed: no first batch joins it.
    run.ShopLevel = std::max(run.ShopLevel, 0);
    // The current level is raised to at least the shop level: -1 and -1 become 0 and 0, while 2
    // and 0 become 2 and 2.
    run.ShopLevelCurrent = std::max(run.ShopLevelCurrent, run.ShopLevel);
    ZorvGameManager::GoToNode(node);
    ShopMiniGame* shop = nullptr;
    // The condition assigns as it tests, so after a timeout the variable holds the null of the
    // last failed cast.
    app->StepUntil([&] { return (shop = dynamic_cast<ShopMiniGame*>(MiniGameManager::MiniGame())) != nullptr; }, 120);
    app->Step(2);
    return shop;
  }
  UI_Shop_MiniGame* UI() { return dynamic_cast<UI_Shop_MiniGame*>(MiniGameManager::MiniGameUI()); }
  ZorvConfirmationPopUp* PopUp() { return ZorvWindowManager::Instance()->PopUp(); }
  std::shared_ptr<NodeData> _node;
};

// Only active slots count, because the slot of a sold-out entry is hidden and not removed.
int ShownSlots(const ZorvShopInventoryPanel& panel) {
  int n = 0;
  for (auto& s : panel.slots)
    if (s && s->Object()->ActiveSelf()) ++n;
  return n;
}

// Hidden slots are passed over, so null means the item is no longer on offer. The sold-out check
// relies on that.
ZorvItemSlot* SlotOf(ZorvShopInventoryPanel& panel, ZorvItemName name) {
  for (auto& s : panel.slots)
    if (s && s->Object()->ActiveSelf() && s->Item && s->Item->Name == name) return s.Get();
  return nullptr;
}

// The panel and the details window exist from the start but are inactive, so the test checks first
// that they are there and then that they are hidden.
TEST(ShopScreen, EnteringCompletesTheNodeAndTheVendorOpensTheStockListAfterHalfASecond) {
  ShopArea area;
  auto& run = *ZorvGameManager::GameData;
  run.AddedShopItems = std::vector<ZorvItemData>{Item(ZorvItemName::Potion_Red, 2), Item(ZorvItemName::Ration)};
  ShopMiniGame* shop = area.Enter();
  ASSERT_NE(shop, nullptr);
  UI_Shop_MiniGame* ui = area.UI();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(run.ShopUnlocked);
  EXPECT_EQ(area._node->Status, NodeState::Completed);
  ASSERT_NE(ui->ItemPanel.Get(), nullptr);
  EXPECT_FALSE(ui->ItemPanel->Object()->ActiveSelf()) << "hidden until the vendor opens it";
  ASSERT_NE(ui->DescriptionWindow.Get(), nullptr);
  EXPECT_FALSE(ui->DescriptionWindow->Object()->ActiveSelf());
  ASSERT_NE(shop->ItemTable.Get(), nullptr);
  EXPECT_FALSE(shop->ItemTable->Object()->ActiveSelf()) << "the table hides itself";
  // The table holds a piece for each item in the game's list, whatever the stock, even while it is
  // hidden.
  EXPECT_EQ(shop->ItemTable->Items.size(), ZorvGameManager::GetAllItemsList().size());
  // Just past the half second the vendor waits before opening the list.
  area.app->StepSeconds(0.6f);
  EXPECT_TRUE(ui->ItemPanel->Object()->ActiveSelf());
  // Slots stand for entries and not units: two potions and one ration make two slots.
  EXPECT_EQ(ShownSlots(*ui->ItemPanel), 2);
}

TEST(ShopScreen, BuyingForGoldOrGemsWaitsForTheConfirmationAndTheVendorSells) {
  ShopArea area;
  auto& run = *ZorvGameManager::GameData;
  run.Inventory = std::vector<ZorvItemData>{};
  run.AddedShopItems = std::vector<ZorvItemData>{Item(ZorvItemName::Potion_Red, 2), Item(ZorvItemName::Ration)};
  ShopMiniGame* shop = area.Enter();
  ASSERT_NE(shop, nullptr);
  UI_Shop_MiniGame* ui = area.UI();
  // Long enough for the greeting to run out, so that a later Sell state can only come from a
  // purchase.
  area.app->StepSeconds(2.5f);
  ASSERT_EQ(shop->Vendor->State(), Tinhelm::TinhelmState::Idle) << "the greeting is over";

  // One purchase attempt: the purse it starts with, the currency used and the result expected. The
  // flag soldOut means that this attempt takes the last unit.
  struct Case {
    const char* what;
    ZorvItemName name;
    int32_t gold, gems;
    bool withGems, bought, soldOut;
  };
  const ZorvItemData potion = Item(ZorvItemName::Potion_Red);
  const ZorvItemData ration = Item(ZorvItemName::Ration);
  // With a price of zero, the purse of one less than the price would be negative and the refusal
  // would prove nothing.
  ASSERT_GT(potion.GetCost(), 0);
  // The order matters, since the cases share one stock. The refusal leaves two potions, the next
  // case leaves one and the third leaves none, with 5 gold over. The single ration then goes for
  // gems.
  const Case cases[] = {
      {"not enough gold", ZorvItemName::Potion_Red, potion.GetCost() - 1, 0, false, false, false},
      {"gold, one left", ZorvItemName::Potion_Red, potion.GetCost(), 0, false, true, false},
      {"gold, the last one", ZorvItemName::Potion_Red, potion.GetCost() + 5, 0, false, true, true},
      {"gems", ZorvItemName::Ration, 0, ration.GetGemCost(), true, ration.GetGemCost() > 0, ration.GetGemCost() > 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A ration without a gem price cannot be bought this way, so the case is passed over.
    if (c.withGems && ration.GetGemCost() <= 0) continue;
    run.Gold = c.gold;
    run.Gems = c.gems;
    // Looked up afresh each round, because a sale can hide a slot.
    ZorvItemSlot* slot = SlotOf(*ui->ItemPanel, c.name);
    ASSERT_NE(slot, nullptr);
    // Taken as a number before the sale, since the entry itself changes.
    const int32_t stockBefore = slot->Item->Qty;
    slot->OnPressed();
    area.app->Step();
    ZorvItemDescriptionWindow* window = ui->DescriptionWindow.Get();
    ASSERT_TRUE(window->Object()->ActiveSelf());
    EXPECT_EQ(slot->State(), ZorvItemSlot::SlotState::Selected);
    if (c.withGems) window->TryToPurchaseItemGems();
    else window->TryToPurchaseItem();
    ASSERT_TRUE(area.PopUp()->Object()->ActiveSelf());
    // Opening the question must not touch the purse; the payment belongs to the answer.
    EXPECT_EQ(run.Gold, c.gold) << "nothing moves before the answer";
    // Button 0 is yes and button 1 is no.
    ASSERT_TRUE(area.PopUp()->Press(0));
    area.app->Step(2);
    // The entry stays in the run's list when its quantity reaches 0, so it must be found even
    // after the last unit is sold. Only its slot disappears.
    auto stock = std::find_if(run.AddedShopItems->begin(), run.AddedShopItems->end(),
                              [&](const ZorvItemData& e) { return e.Name == c.name; });
    ASSERT_NE(stock, run.AddedShopItems->end());
    if (!c.bought) {
      EXPECT_EQ(run.Gold, c.gold);
      EXPECT_EQ(stock->Qty, stockBefore);
      // The same pop-up object that asked the question now shows the refusal, so it is still
      // active but with another text.
      EXPECT_TRUE(area.PopUp()->Object()->ActiveSelf()) << "the not-enough pop-up";
      EXPECT_EQ(area.PopUp()->Text(), GameStringPool::GetString(StringValueType::FAILED_BUY_NOT_ENOUGH_GOLD));
      EXPECT_NE(shop->Vendor->State(), Tinhelm::TinhelmState::Sell);
      // Nothing closes by itself after a refusal. Both windows are closed here so that the next
      // case starts from the plain list.
      area.PopUp()->Close();
      window->Close();
      area.app->Step();
      continue;
    }
    EXPECT_EQ(stock->Qty, stockBefore - 1);
    EXPECT_TRUE(ZorvGameManager::HasItem(c.name));
    if (c.withGems) {
      // The purse held exactly the price, so nothing is left.
      EXPECT_EQ(run.Gems, 0);
    }
    else EXPECT_EQ(run.Gold, c.gold - potion.GetCost());
    EXPECT_EQ(shop->Vendor->State(), Tinhelm::TinhelmState::Sell);
    EXPECT_EQ(window->Object()->ActiveSelf(), !c.soldOut) << "a sold-out entry closes the details";
    if (c.soldOut) {
      EXPECT_EQ(SlotOf(*ui->ItemPanel, c.name), nullptr) << "its slot is hidden";
      // After the last potion the ration's slot is still shown and must have lost any selection.
      // Once the ration is gone too, no slot is active and the loop has nothing to check.
      for (auto& s : ui->ItemPanel->slots)
        if (s->Object()->ActiveSelf()) {
          EXPECT_EQ(s->State(), ZorvItemSlot::SlotState::Default) << "selection cleared";
        }
    } else {
      // With stock left the details stay open for another purchase, so the test closes them.
      window->Close();
    }
    // A little over the one second of a sale, which also brings the vendor back to idle before the
    // next case.
    area.app->StepSeconds(1.1f);
    EXPECT_EQ(shop->Vendor->State(), Tinhelm::TinhelmState::Idle) << "a sale lasts one second";
  }
}

TEST(ShopScreen, LeavingAsksFirstAndGoesBackThroughTheRouter) {
  ShopArea area;
  ShopMiniGame* shop = area.Enter();
  ASSERT_NE(shop, nullptr);
  UI_Shop_MiniGame* ui = area.UI();
  ui->OnReturn();
  ASSERT_TRUE(area.PopUp()->Object()->ActiveSelf());
  EXPECT_EQ(area.PopUp()->Text(), "Are you sure you want to exit the Shop?");
  ASSERT_TRUE(area.PopUp()->Press(1));
  // Ten frames give a wrongly started exit time to show itself.
  area.app->Step(10);
  EXPECT_NE(dynamic_cast<ShopMiniGame*>(MiniGameManager::MiniGame()), nullptr) << "no keeps the player in the shop";
  // The view is tilted before leaving. Without this drag the camera would already be level and the
  // last check would pass whatever the exit does.
  shop->previous = {0, 0};
  shop->OnDrag({3, 0});
  ui->OnReturn();
  ASSERT_TRUE(area.PopUp()->Press(0));
  // The change of screen takes several frames, so the test waits for the shop to be gone, for at
  // most 240 of them.
  area.app->StepUntil([] { return dynamic_cast<ShopMiniGame*>(MiniGameManager::MiniGame()) == nullptr; }, 240);
  ASSERT_NE(MiniGameManager::MiniGame(), nullptr);
  EXPECT_NE(MiniGameManager::MiniGame()->Type(), MiniGameType::Shop);
  EXPECT_EQ(area.rig->PerspectiveCamera()->Tilt().y, 0) << "the next screen starts level";
}

// Pointer positions are given in the world units of the collider bounds, not in screen pixels.
TEST(ShopScreen, TheVendorTakesPunchesOnlyWhileIdleAndADragTiltsTheCamera) {
  ShopArea area;
  ShopMiniGame* shop = area.Enter();
  ASSERT_NE(shop, nullptr);
  Tinhelm* vendor = shop->Vendor.Get();
  ASSERT_NE(vendor, nullptr);
  ASSERT_NE(vendor->_head.Get(), nullptr);
  Animator* head = vendor->_head->Animator;
  ASSERT_NE(head, nullptr);
  // Enter runs only a few frames after the room appears, so the greeting is still going on.
  EXPECT_EQ(vendor->State(), Tinhelm::TinhelmState::Talk) << "greeting";
  ASSERT_FALSE(vendor->Colliders.empty());
  const Bounds2D b = vendor->Colliders.front()->Bounds();
  ASSERT_GT(b.Size().x, 0);
  // The upper right corner of the first collider is the hardest point that must still count as a
  // hit.
  const Vector2 edge{b.max.x, b.max.y};
  shop->OnPointerDown(edge);
  area.app->Step(2);
  EXPECT_FALSE(head->IsInState(TinhelmHead::OnHit)) << "no reaction while greeting";
  // The wait is on the state and not on a fixed time, because the greeting's length depends on the
  // clip picked.
  area.app->StepUntil([&] { return vendor->State() == Tinhelm::TinhelmState::Idle; }, 300);
  ASSERT_EQ(vendor->State(), Tinhelm::TinhelmState::Idle);
  // A hundredth of a unit beyond the corner on both axes has to miss.
  shop->OnPointerDown({b.max.x + 0.01f, b.max.y + 0.01f});
  area.app->Step(2);
  EXPECT_FALSE(head->IsInState(TinhelmHead::OnHit)) << "a miss";
  shop->OnPointerDown(edge);
  area.app->Step(2);
  EXPECT_TRUE(head->IsInState(TinhelmHead::OnHit)) << "the edge counts";

  // A purchase mid-greeting turns the greeting into a sale.
  vendor->SayHi();
  // Half a second in, the greeting still has time left. The sale replaces that time, so 1.1
  // seconds later the vendor is idle.
  area.app->StepSeconds(0.5f);
  vendor->OnItemPressed(Item(ZorvItemName::Ration));
  EXPECT_EQ(vendor->State(), Tinhelm::TinhelmState::Sell);
  area.app->StepSeconds(1.1f);
  EXPECT_EQ(vendor->State(), Tinhelm::TinhelmState::Idle);

  // The greeting lasts as long as its clip; without a clip it is the fixed 1.5 s.
  struct Greeting {
    float clip;
    float talks;
  };
  // Two clip lengths and no clip at all. The short clip shows that 1.5 seconds is not a minimum,
  // as 0.2 seconds of sound gives 0.2 seconds of talk.
  for (Greeting g : {Greeting{2.0f, 2.0f}, Greeting{0.2f, 0.2f}, Greeting{0, 1.5f}}) {
    SCOPED_TRACE(g.clip);
    vendor->audioClips.clear();
    // A list of one clip makes the random pick certain.
    if (g.clip > 0) vendor->audioClips = {AudioClip::Generated("greeting", g.clip)};
    vendor->SayHi();
    EXPECT_NEAR(vendor->actionTimer, g.talks, 0.02f);
    // Checks both sides of the end: with the 2 second clip the vendor still talks at 1.9 and is
    // idle at 2.1.
    area.app->StepSeconds(g.talks - 0.1f);
    EXPECT_EQ(vendor->State(), Tinhelm::TinhelmState::Talk);
    area.app->StepSeconds(0.2f);
    EXPECT_EQ(vendor->State(), Tinhelm::TinhelmState::Idle);
  }

  shop->previous = {0, 0};
  // Ten units at a sensitivity of 2 would be 20 degrees, which the limit cuts to 15. A drag to the
  // right turns the view the negative way.
  shop->OnDrag({10, 0});
  EXPECT_FLOAT_EQ(shop->totalRotationY, -15);
  // Movement counts from the last drag position, so going from 10, 0 to 10, 3 adds nothing
  // sideways and 3 times 2, or 6 degrees, on the other axis.
  shop->OnDrag({10, 3});
  EXPECT_FLOAT_EQ(shop->totalRotationX, 6);
  ASSERT_NE(MiniGameCamera::CurrentCamera(), nullptr);
  // The total must reach the camera that draws the room, not just the field.
  EXPECT_FLOAT_EQ(MiniGameCamera::CurrentCamera()->Tilt().y, -15);
}

TEST(ShopScreen, TheItemTableGlidesToTheReleasedPieceOrElseTheNearest) {
  ShopArea area;
  ShopMiniGame* shop = area.Enter();
  ASSERT_NE(shop, nullptr);
  ZorvItemManager* table = shop->ItemTable.Get();
  ASSERT_GE(table->Items.size(), 3u);
  ASSERT_GT(ZorvItem::radius, 0);
  // Only the template can show the table; a test does, so its glide runs.
  table->Object()->SetActive(true);
  const Vector3 start = table->Object()->Position();
  ZorvItem* second = table->Items[1].Get();
  ZorvItem* third = table->Items[2].Get();
  // A drag to the left stops just short of the second piece; releasing on empty space glides to it.
  const float gap = second->position.x - table->Items[0]->position.x;
  ASSERT_GT(gap, 2 * ZorvItem::radius) << "pieces do not overlap";
  table->OnBeginDrag({0, start.y});
  // Eight tenths of the gap leaves the second piece 0.2 gaps from the middle and the first 0.8
  // away, so the second is the nearest.
  table->OnDrag({-gap * 0.8f, start.y});
  EXPECT_EQ(table->State(), ZorvItemManager::AnimationState::Null);
  // This point is far from the pieces, so the choice falls back to the nearest one.
  table->OnPointerUp({100, 100});
  EXPECT_EQ(table->State(), ZorvItemManager::AnimationState::Auto);
  EXPECT_FLOAT_EQ(table->TargetPosition.x, second->ItemTablePosition.x);
  // The state changes from Auto to Animating once the glide arrives, so the position is compared
  // only then.
  area.app->StepUntil([&] { return table->State() == ZorvItemManager::AnimationState::Animating; }, 120);
  EXPECT_NEAR(table->Object()->Position().x, second->ItemTablePosition.x, 1e-3f);
  // Releasing on the third piece glides there though the second is nearer.
  third->RefreshPosition();
  table->OnPointerUp(third->position);
  EXPECT_FLOAT_EQ(table->TargetPosition.x, third->ItemTablePosition.x);

  // A gold piece shows its amount in gold with the coin; a level-2 potion its level.
  ZorvItemData gold = Item(ZorvItemName::Gold);
  // Gold carries its amount in Value, while Qty stays at 1.
  gold.Value = 150;
  second->SetItem(gold);
  EXPECT_NE(second->_priceTag->Text().find("150"), std::string::npos);
  EXPECT_NE(second->_priceTag->Text().find(ZorvItemSlot::GoldColour), std::string::npos);
  EXPECT_TRUE(second->_coin->Object()->ActiveSelf());
  EXPECT_FALSE(second->_sprite->Object()->ActiveSelf());
  // At level 0 the tag is hidden altogether, not left blank.
  third->SetItem(Item(ZorvItemName::Potion_Red, 1, 0));
  EXPECT_FALSE(third->_priceTag->Object()->ActiveSelf());
  third->SetItem(Item(ZorvItemName::Potion_Red, 1, 2));
  EXPECT_TRUE(third->_priceTag->Object()->ActiveSelf());
  EXPECT_NE(third->_priceTag->Text().find("Lv: 2"), std::string::npos);
}

// Gives the point to tap in screen coordinates, taken from the control's rectangle as laid out.
Vector2 CentreOf(SceneObject* control) { return RectTransform::Get(control)->ScreenRect().Center(); }

// Goes through real taps where the other tests call methods directly, so it also fails if
// something covers a button or the pointer does not reach the vendor.
TEST(ShopScreen, TapsBuyAnItemPunchTheVendorAndLeaveToTheMap) {
  ShopArea area({.width = 1920, .height = 1080});
  auto& run = *ZorvGameManager::GameData;
  run.Gold = 1000;
  run.Inventory = std::vector<ZorvItemData>{};
  run.AddedShopItems = std::vector<ZorvItemData>{Item(ZorvItemName::Potion_Red, 3)};
  ShopMiniGame* shop = area.Enter();
  ASSERT_NE(shop, nullptr);
  UI_Shop_MiniGame* ui = area.UI();
  area.app->StepSeconds(2.5f);
  ASSERT_EQ(shop->Vendor->State(), Tinhelm::TinhelmState::Idle);

  // With one entry in stock, the first slot is the potion's.
  area.app->Tap(CentreOf(ui->ItemPanel->slots.front()->Object()));
  area.app->Step(2);
  ZorvItemDescriptionWindow* window = ui->DescriptionWindow.Get();
  ASSERT_TRUE(window->Object()->ActiveSelf());
  // The field holds an object around the button, so the button itself is searched for among its
  // children.
  area.app->Tap(CentreOf(window->_purchaseButton->GetComponentInChildren<Button>(true)->Object()));
  area.app->Step(2);
  ZorvConfirmationPopUp* popUp = area.PopUp();
  ASSERT_TRUE(popUp->Object()->ActiveSelf());
  area.app->Tap(CentreOf(popUp->_buttons.front().Get()));
  area.app->Step(2);
  EXPECT_EQ(run.Gold, 1000 - Item(ZorvItemName::Potion_Red).GetCost());
  EXPECT_TRUE(ZorvGameManager::HasItem(ZorvItemName::Potion_Red));
  EXPECT_EQ(shop->Vendor->State(), Tinhelm::TinhelmState::Sell);
  // The details are closed before the vendor is tapped, and 1.2 seconds outlast the sale, since he
  // ignores punches until he is idle.
  window->Close();
  area.app->StepSeconds(1.2f);

  // A tap on the vendor's head while idle is a punch.
  Camera* camera = MiniGameCamera::CurrentCamera();
  ASSERT_NE(camera, nullptr);
  // Taps are in screen pixels, so the head's place in the world is projected through the camera
  // that draws the room.
  const Vector3 head = camera->WorldToScreenPoint(shop->Vendor->_head->Object()->Position());
  area.app->Tap({head.x, head.y});
  area.app->Step(2);
  EXPECT_TRUE(shop->Vendor->_head->Animator->IsInState(TinhelmHead::OnHit));

  // The store button opens the gold store.
  area.app->Tap(CentreOf(ui->_purchaseButton->GetComponentInChildren<Button>(true)->Object()));
  area.app->Step(2);
  ASSERT_NE(ZorvWindowManager::Instance()->_purchaseWindow.Get(), nullptr);
  EXPECT_TRUE(ZorvWindowManager::Instance()->_purchaseWindow->Object()->ActiveSelf());
  // The store must be out of the way before the return button can be tapped.
  ZorvWindow::CloseAllWindows();
  area.app->Step();

  area.app->Tap(CentreOf(ui->_returnButton->GetComponentInChildren<Button>(true)->Object()));
  area.app->Step(2);
  ASSERT_TRUE(popUp->Object()->ActiveSelf());
  area.app->Tap(CentreOf(popUp->_buttons.front().Get()));
  area.app->StepUntil([] { return dynamic_cast<ShopMiniGame*>(MiniGameManager::MiniGame()) == nullptr; }, 240);
  ASSERT_NE(MiniGameManager::MiniGame(), nullptr);
  EXPECT_NE(MiniGameManager::MiniGame()->Type(), MiniGameType::Shop);
}

// The old picture is removed first, so the file measured below comes from this run. Asking for
// more than eight colours catches an empty or single-coloured screen.
void Shoot(ShopArea& area, const std::string& name) {
  const std::string path = platform::testing::OutputDir() + "/" + name + ".png";
  std::remove(path.c_str());
  EXPECT_TRUE(area.app->Screenshot(path)) << path;
  area.app->Step();
  EXPECT_GT(platform::testing::DistinctColours(path), 8u) << path;
}

TEST(ShopScreenShots, TheRoomTheDetailsAndTheQuestionInEveryLanguage) {
  for (const ScreenShotLanguage& l : ScreenShotLanguages) {
    SCOPED_TRACE(l.name);
    // Each language gets a fresh area, so no open window or bought item carries over to the next
    // pictures.
    ShopArea area({.width = 1920, .height = 1080});
    area.option->SetLanguage(l.type);
    auto& run = *ZorvGameManager::GameData;
    run.Gold = 2500;
    run.AddedShopItems = std::vector<ZorvItemData>{};
    // Starting from an empty list, the stock comes from the shop's own filling and not from
    // entries written by hand.
    ZorvShopManager::AddShopItems(1);
    ASSERT_NE(area.Enter(), nullptr);
    // One second is past the vendor's delay, so the stock list is in the picture.
    area.app->StepSeconds(1.0f);
    Shoot(area, std::string("zorv-shop-") + l.name);
    UI_Shop_MiniGame* ui = area.UI();
    ZorvItemSlot* slot = nullptr;
    // Looks for an entry with both a gold and a gem price, so that the details show both. The loop
    // does not stop early, so the last match wins.
    for (auto& s : ui->ItemPanel->slots)
      if (s->Object()->ActiveSelf() && s->Item && s->Item->GetGemCost() > 0 && s->Item->GetCost() > 0) slot = s.Get();
    if (!slot) slot = ui->ItemPanel->slots.front().Get();
    slot->OnPressed();
    area.app->Step(3);
    Shoot(area, std::string("zorv-shop-details-") + l.name);
    ui->DescriptionWindow->TryToPurchaseItem();
    area.app->Step(3);
    Shoot(area, std::string("zorv-shop-buy-") + l.name);
  }
  {
    // The vendor taking a punch, once.
    ShopArea area({.width = 1920, .height = 1080});
    ShopMiniGame* shop = area.Enter();
    ASSERT_NE(shop, nullptr);
    // The greeting has to be over, or the punch would be ignored.
    area.app->StepSeconds(2.5f);
    const Vector3 head = shop->Vendor->_head->Object()->Position();
    shop->OnPointerDown({head.x, head.y});
    // Six frames give the hit face and the effect time to appear.
    area.app->Step(6);
    Shoot(area, "zorv-shop-punch");
    shop->previous = {0, 0};
    // At a sensitivity of 2 this makes 8 and 4 degrees, both inside the limit of 15.
    shop->OnDrag({-4, 2});
    area.app->Step(2);
    Shoot(area, "zorv-shop-tilted");
  }
}

}  // namespace
