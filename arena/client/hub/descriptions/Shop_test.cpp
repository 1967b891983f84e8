// The shop page inside a context of its own over a stock the test lays out; the item window it
// opens is the real one, its requests recorded.
#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/hub/descriptions/ShopView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/hub/descriptions/DescriptionScreens.h"
#include "arena/client/hub/HubSceneFixture.h"
#include "arena/client/hub/descriptions/ListedStock.h"
#include "arena/client/hub/descriptions/ShopScreens.h"
#include "arena/client/kit/items/ItemSlotScreens.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ShopManager.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/Option.h"
#include "foundation/records/TextFormat.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/binding/BindingPackage.h"
#include "platform/binding/Command.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/scene/Templates.h"
#include "platform/testing/ContextFixture.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

using arena::server::LocalServerManager;
using platform::SceneObject;
using Tab = ShopTabManager::ShopTabType;

// Global because the command binder, not the test, deals with BuyCommand objects; SetUp empties it
// so that no test sees another's requests.
std::vector<std::string> g_sent;

// Takes the place of the real purchase. The request is recorded when the payload is set and
// Execute does nothing, so the stock stays as it was. A first good bought with code 3050 gives
// "buy 3050 stock-0".
class BuyCommand : public platform::Command {
 public:
  void SetPayload(int16_t code, const std::shared_ptr<InventoryItem>& item) {
    g_sent.push_back("buy " + std::to_string(code) + " " + (item ? item->Id : std::string("none")));
  }
  void Execute() override {}
};

// A sold good leaves the stock as the player's shop would take it.
class Stock : public ListedStock {
 public:
  Stock() { data = ShopData{0, 0}; }
  // Lowers the quantity but keeps the entry, even at zero; UpdateCatalog then skips it as sold
  // out. Items that share the id are all reduced.
  void DeleteItemById(const std::string& id, int32_t quantity) override {
    for (auto& item : items)
      if (item->Id == id) item->SetQuantity(item->Quantity() - quantity);
  }
};

// Binding ShopView to ShopMediator is what gets Init called in these tests, through OnRegister.
class ShopPackage : public platform::BindingPackage {
 protected:
  void MapBindings(platform::CommandBinder& commands, platform::InjectionBinder&,
                   platform::MediationBinder& mediations) override {
    mediations.Bind<DescriptionManagerView, DescriptionManagerMediator>();
    mediations.Bind<ShopView, ShopMediator>();
    commands.Bind<BuyItemRequestSignal, BuyCommand>();
  }
};

// Builds the hub with the shop page closed, so that each test can lay out its stock before calling
// Open. Tests may also change the stock later and call UpdateCatalog themselves.
class ShopTest : public HubSceneTest {
 protected:
  ShopTest() : HubSceneTest({.width = 1920, .height = 1080, .drawEveryFrame = false}) {}
  void SetUp() override {
    g_sent.clear();
    LoadShippedContent();
    // Templates are registered before the scene is built, since BuildShopPage instantiates a slot
    // straight away.
    RegisterArenaItemSlotScreens();
    RegisterHubDescriptionScreens();
    SignIn(Roster::OneFighter);
    ShopStock::SetInstance(&stock);
    app.BuildScene([&](platform::Scene&) {
      CreateHubObjects();
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
      SceneObject* root = SceneObject::Create("Hub", canvas->Object());
      platform::RectTransform::Get(root)->Stretch();
      root->AddComponent<platform::testing::PlainContextView>();
      root->AddComponent<ShopPackage>();
      menu = SceneObject::Create("Menu", root);
      platform::RectTransform::Get(menu)->Stretch();
      page = BuildShopPage(*menu);
      // Inactive from the start, so that OnShown runs only when Open activates the page over the
      // finished stock.
      page->SetActive(false);
      platform::Templates::Instantiate("Prefabs/Hub/Descriptions", root);
    });
    app.Step();
    FillStore(/*chooseFighter=*/false);
  }
  void TearDown() override {
    // The stock is a member of the fixture, so the shared pointer to it is cleared before the
    // fixture goes.
    ShopStock::SetInstance(nullptr);
    HubSceneTest::TearDown();
  }

  // A stock good of the first catalogue entry of that type (and sub-type), at a gold price.
  std::shared_ptr<InventoryItem> Add(ItemType type, int32_t price, int32_t quantity = 1,
                                     std::optional<ItemSubType> sub = std::nullopt) {
    // Uses the first matching entry and returns null if the catalogue has none, which a caller has
    // to check before using the result.
    for (const auto& entry : LobbyContent::Items()) {
      if (entry->ItemType() != type || (sub && entry->ItemSubType() != *sub)) continue;
      auto item = std::make_shared<InventoryItem>(entry);
      // The id comes from the current size: the first good is stock-0, the next stock-1. It stays
      // unique as long as goods are only added.
      item->Id = "stock-" + std::to_string(stock.items.size());
      item->SetLocation(static_cast<int32_t>(ItemLocation::Shop));
      item->SetQuantity(quantity);
      // The price is set on this instance, so goods made from the same catalogue entry can cost
      // different amounts.
      item->ItemInstanceData()->Price = static_cast<uint32_t>(price);
      stock.items.push_back(item);
      return item;
    }
    return nullptr;
  }
  // Within the two frames the view registers, fills its slots and has its first tab selected.
  // Returns null if no mediator was registered.
  ShopView* Open() {
    page->SetActive(true);
    app.Step(2);
    return ShopMediator::Instance() ? ShopMediator::Instance()->View() : nullptr;
  }
  // The slots' item ids in grid order, with "-" for a hidden one.
  static std::vector<std::string> Grid(const ShopView& view) {
    std::vector<std::string> out;
    for (size_t i = 0; i < view._content->ChildCount(); ++i) {
      SceneObject* child = view._content->GetChild(i);
      // A destroyed object can still be listed as a child until it is really gone. A slot that is
      // only playing its removal is still counted.
      if (child->IsDestroying()) continue;
      auto* slot = child->GetComponentInChildren<ShopItemSlot>(true);
      out.push_back(child->ActiveSelf() ? slot->Id : "-");
    }
    return out;
  }
  // Null both for an id the view does not hold and for a slot whose object is gone.
  ShopItemSlot* SlotOf(ShopView& view, const std::string& id) {
    auto* held = view.ShopItemSlots.Find(id);
    return held ? held->Get() : nullptr;
  }

  Stock stock;
  SceneObject* menu = nullptr;
  SceneObject* page = nullptr;
  FakeShellPort shell;
  // Declared after shell, because members are initialised in order and this refers into it.
  std::vector<int32_t>& cutscenes = shell.cinematics;
};

// The gold prices 40, 60, 120, 120 and 300 fix the order except for the two equal ones. The
// sold-out good at 10 and the one in the inventory at 15 would come first if they were let in, so
// a missing check shows up at once.
TEST_F(ShopTest, StockIsSortedByGoldThenSubTypeAndEachTabShowsItsGoods) {
  auto sword = Add(ItemType::Weapon, 300);
  auto armour = Add(ItemType::Armor, 120);
  auto ring = Add(ItemType::Ring, 120);
  auto food = Add(ItemType::Food, 40, 3);
  auto throwable = Add(ItemType::Throwable, 60, 2);
  auto soldOut = Add(ItemType::Shield, 10, 0);
  auto elsewhere = Add(ItemType::Helmet, 15);
  ASSERT_TRUE(sword && armour && ring && food && throwable && soldOut && elsewhere);
  elsewhere->SetLocation(static_cast<int32_t>(ItemLocation::Inventory));
  ShopView* view = Open();
  ASSERT_NE(view, nullptr);
  // Equal gold: the lower sub-type first; sold-out and non-shop goods get no slot.
  std::vector<std::shared_ptr<InventoryItem>> tied = {armour, ring};
  // The sub-types come from the shipped catalogue, so the expected order of the tied pair is
  // worked out here. If they are equal too, the armour stays first, as it was added first.
  std::stable_sort(tied.begin(), tied.end(), [](const auto& a, const auto& b) {
    return static_cast<int32_t>(a->ItemSubType()) < static_cast<int32_t>(b->ItemSubType());
  });
  const std::vector<std::string> all = {food->Id, throwable->Id, tied[0]->Id, tied[1]->Id, sword->Id};
  EXPECT_EQ(view->CurrentTab, Tab::All) << "the first tab is pressed on showing";
  EXPECT_EQ(Grid(*view), all);
  EXPECT_FALSE(view->_failedToLoadItems->ActiveSelf());

  auto shown = [&](Tab tab) {
    // Not forced, so each call has to name a tab other than the current one, or the filter is not
    // applied.
    view->OnTabSelected(tab, false);
    std::vector<std::string> ids;
    for (const std::string& id : Grid(*view))
      if (id != "-") ids.push_back(id);
    return ids;
  };
  EXPECT_EQ(shown(Tab::Weapons), std::vector<std::string>{sword->Id});
  // The ring belongs under Armor by its type, the armour only if its sub-type number lies from 5
  // to 7, so the expected list follows the catalogue.
  const std::vector<std::string> armours = [&] {
    std::vector<std::string> ids;
    for (const std::string& id : all)
      if (id == ring->Id || (id == armour->Id && static_cast<int32_t>(armour->ItemSubType()) >= 5 &&
                             static_cast<int32_t>(armour->ItemSubType()) <= 7))
        ids.push_back(id);
    return ids;
  }();
  EXPECT_EQ(shown(Tab::Armor), armours);
  EXPECT_EQ(shown(Tab::Gems), std::vector<std::string>{}) << "no stock good has a gem price";

  // The same tab again changes nothing; a forced refresh applies the filter again.
  SlotOf(*view, sword->Id)->Object()->SetActive(true);
  // Gems is already the current tab, so the sword switched on by hand stays visible until the
  // forced call hides it.
  view->OnTabSelected(Tab::Gems, false);
  EXPECT_TRUE(SlotOf(*view, sword->Id)->Object()->ActiveSelf());
  view->OnTabSelected(Tab::Gems, true);
  EXPECT_FALSE(SlotOf(*view, sword->Id)->Object()->ActiveSelf());
}

TEST_F(ShopTest, ASlotShowsItsPricesAndAPressOpensTheBuyWindowWhoseGoldButtonSendsTheRequest) {
  auto food = Add(ItemType::Food, 40, 3);
  ASSERT_TRUE(food);
  ShopView* view = Open();
  ShopItemSlot* slot = SlotOf(*view, food->Id);
  ASSERT_NE(slot, nullptr);
  // Compared with GoldCost rather than the 40 passed to Add, since that is the amount the slot
  // shows.
  EXPECT_EQ(slot->Cost_Gold, std::to_string(food->GoldCost()));
  EXPECT_TRUE(slot->_goldPriceBadge->ActiveSelf());
  EXPECT_FALSE(slot->_gemPriceBadge->ActiveSelf());
  EXPECT_TRUE(slot->_qty->Object()->ActiveSelf());
  EXPECT_EQ(slot->_qty->Text(), "3");
  EXPECT_NE(slot->_itemTitle->Text().find("<color=#c851d6>"), std::string::npos);

  const platform::Rect r = platform::RectTransform::Get(slot->Object())->ScreenRect();
  // Taps the slot's centre on the screen, so layout, raycast and button all take part, not just
  // the handler.
  app.Tap(r.Center());
  app.Step(2);
  auto* manager = DescriptionManagerMediator::Instance()->GetView();
  ASSERT_TRUE(manager->CurrentDescriptionView && manager->CurrentDescriptionView->Object()->ActiveInHierarchy());
  EXPECT_EQ(manager->CurrentDescriptionView->DescriptionType, DescriptionType::ItemBuy);
  // The window's first button is the gold one.
  auto& buttons = dynamic_cast<DescriptionView&>(*manager->CurrentDescriptionView).ItemButtonList;
  ASSERT_FALSE(buttons.empty());
  EXPECT_EQ(buttons[0]->ButtonType(), DescriptionButtonType::Buy_Gold);
  app.Tap(platform::RectTransform::Get(buttons[0]->Object())->ScreenRect().Center());
  app.Step(2);
  // Comparing the whole list also proves that a single tap sends a single request.
  EXPECT_EQ(g_sent, std::vector<std::string>{"buy 3050 " + food->Id});

  // Removed during its removal animation, a slot opens nothing.
  manager->CloseDescription();
  // Sets the mark by hand and calls the handler directly, so no removal animation is needed to
  // reach this state.
  slot->IsDeleted = true;
  slot->ShowItemBuyDescriptionRequest();
  EXPECT_FALSE(manager->CurrentDescriptionView && manager->CurrentDescriptionView->Object()->ActiveInHierarchy());
}

// A price groups its digits as the player's language does, and follows a change of language while
// the shop is open.
TEST_F(ShopTest, APriceFollowsTheLanguage) {
  // The price needs more than three digits, or there would be no groups to tell the languages
  // apart.
  auto sword = Add(ItemType::Weapon, 12450);
  ASSERT_TRUE(sword);
  Option::Instance()->SetLanguage(LanguageType::English);
  ShopView* view = Open();
  ShopItemSlot* slot = SlotOf(*view, sword->Id);
  ASSERT_NE(slot, nullptr);
  const std::string english = slot->Cost_Gold;
  EXPECT_EQ(english, FormatCount(sword->GoldCost(), "ENG"));
  EXPECT_NE(english.find(','), std::string::npos) << english;
  Option::Instance()->SetLanguage(LanguageType::Spanish);
  // The slot is not touched by the test here: one frame is enough for it to rewrite its price.
  app.Step();
  EXPECT_EQ(slot->Cost_Gold, FormatCount(sword->GoldCost(), "SPA"));
  EXPECT_NE(slot->Cost_Gold, english);
  // Option is shared, so the language is put back for the tests that follow.
  Option::Instance()->SetLanguage(LanguageType::English);
}

TEST_F(ShopTest, ASoldOutSlotIsKilledAndDestroyedAfterAQuarterSecondAndTheOthersPopSoonAfter) {
  auto a = Add(ItemType::Food, 40, 1), b = Add(ItemType::Weapon, 300), c = Add(ItemType::Armor, 200);
  ShopView* view = Open();
  ASSERT_EQ(view->ShopItemSlots.Count(), 3u);
  ShopItemSlot* gone = SlotOf(*view, a->Id);
  // Taken while the object is alive; the raw pointer cannot tell later whether it has been
  // destroyed.
  platform::Ref<SceneObject> goneObject(gone->Object());
  // The stock holds this same item, while the view works on copies, so the slot learns of the
  // change only through UpdateCatalog.
  a->SetQuantity(0);
  view->UpdateCatalog(false);
  EXPECT_EQ(view->ShopItemSlots.Count(), 2u);
  // The state may be entered at once or on the next frame, so a second look follows one step.
  EXPECT_TRUE(gone->_animator->IsInState("Kill") || (app.Step(), gone->_animator->IsInState("Kill")));
  app.StepSeconds(0.2f);
  EXPECT_TRUE(goneObject) << "still there before 0.25 s";
  app.StepSeconds(0.1f);
  EXPECT_FALSE(goneObject) << "destroyed after 0.25 s";
  app.StepSeconds(0.17f);
  for (const auto& id : {b->Id, c->Id})
    EXPECT_TRUE(SlotOf(*view, id)->_animator->IsInState("Pop")) << "each remaining slot popped within 0.15 s";
}

TEST_F(ShopTest, TheTutorialPlaysOnTheFirstShowingOnly) {
  Add(ItemType::Food, 40);
  // Sets the starting state explicitly, so the result does not depend on what the sign-in left in
  // the record.
  store->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_Shop = false; });
  Open();
  // Hiding the page and opening it again makes OnShown run a second time, now with the flag set.
  page->SetActive(false);
  app.Step();
  Open();
  EXPECT_EQ(cutscenes, std::vector<int32_t>{2111});
  // Reads the server's own progress record, not the client's store that the view wrote through.
  EXPECT_TRUE(LocalServerManager::PlayerInstance()->PlayerProgressManager->PlayerGameProgress.TutSeen_Shop) << "the flag is in the saved records";
}

TEST_F(ShopTest, AnEmptyShopSaysSoAndBadStockDoesNotBreakIt) {
  ShopView* view = Open();
  EXPECT_TRUE(view->_failedToLoadItems->ActiveSelf());
  // 500 goods, some sharing an id, one with a price text carrying tags.
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(Add(ItemType::Food, 1 + i % 50));
  // Goods 10 and 11 now share an id, which leaves 499 distinct ones. The tagged good below brings
  // the slots to 500 for 501 goods in stock.
  stock.items[10]->Id = stock.items[11]->Id;
  // A copy of the entry, because the original is shared with the catalogue and the other food and
  // must keep its own price text.
  auto entry = std::make_shared<CatalogItemExpanded>(*stock.items[0]->CatalogItemExpanded());
  entry->MoneyString = "<color=red>9.99</color>";
  auto tagged = std::make_shared<InventoryItem>(entry);
  tagged->Id = "tagged";
  tagged->SetLocation(static_cast<int32_t>(ItemLocation::Shop));
  tagged->SetQuantity(1);
  stock.items.push_back(tagged);
  view->UpdateCatalog(true);
  EXPECT_EQ(view->ShopItemSlots.Count(), 500u) << "one slot per distinct id";
  EXPECT_FALSE(view->_failedToLoadItems->ActiveSelf());
  ShopItemSlot* slot = SlotOf(*view, "tagged");
  ASSERT_NE(slot, nullptr);
  const std::string shown = slot->_moneyPriceBadge->GetComponentInChildren<platform::Label>(true)->Text();
  EXPECT_EQ(shown.find("<color"), std::string::npos) << shown;
}

}  // namespace
