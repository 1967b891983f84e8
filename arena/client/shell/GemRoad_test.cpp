// A gem pack bought through the real hub by input: the gem window's pack opens its item window,
// a purchase cancelled at the store leaves it as it was, and the next one credits the gems.
#include <gtest/gtest.h>

#include "arena/client/accounts/login/GemWindowManager.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/accounts/login/IAPManager.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/data/SpritePool.h"
#include "foundation/GameStringPool.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"
#include "arena/server/player/CurrencyManager.h"
#include "platform/fakes/FakePurchases.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// The window on the small screen in English, on the large one in the other languages.
struct GemScreen {
  // English returns early and leaves the shared g_roadScreen as it stands; each other language
  // sets it to 1920 by 1080.
  explicit GemScreen(LanguageType language) {
    if (language == LanguageType::English) return;
    road_testing::g_roadScreen.width = 1920;
    road_testing::g_roadScreen.height = 1080;
  }
};

// GemScreen comes first in the base list because bases are constructed in that order: the screen
// size is set before any constructor of the road fixture runs. Swapping the two bases would let
// the fixture start with the earlier size.
class GemRoadTest : private GemScreen, public road_testing::InLanguage<road_testing::MenuRoadTest> {
 public:
  // GetParam() is static in gtest, so it can be called here, before the parameterised base has
  // been constructed.
  GemRoadTest() : GemScreen(GetParam()) {}
  // g_roadScreen is global and outlives the test, so it goes back to its defaults here; otherwise
  // a later test would inherit the large screen.
  ~GemRoadTest() override { road_testing::g_roadScreen = {}; }

 protected:
  // The order matters: IAPManager is cleared and the fake store installed before the base set-up,
  // so anything that set-up starts already meets the fake.
  void SetUp() override {
    IAPManager::ResetForTests();
    purchases = platform::testing::FakePurchases::Install();
    InLanguage::SetUp();
  }
  // The reverse of SetUp: the base is taken down while the fake is still installed, and only then
  // are the store instance and IAPManager cleared for the next test.
  void TearDown() override {
    MenuRoadTest::TearDown();
    Purchases::SetInstance(nullptr);
    IAPManager::ResetForTests();
  }
  // Taps the centre of the object's screen rectangle, so the input goes through the position and
  // not straight to the object. A failed ASSERT leaves only this helper, not the test that called
  // it.
  void TapOn(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name();
    app.Tap(RectTransform::Get(o)->ScreenRect().Center());
    app.Step(3);
  }
  // The balance held by the player's CurrencyManager, apart from the copy in Store(). The entry
  // must exist, as the result of Find is dereferenced at once.
  static int32_t Gems() { return *Player()->CurrencyManager->GetCurrency().Find("GM"); }
  static DescriptionView* Window() {
    DescriptionView* view = DescriptionManagerMediator::Instance()->GetView()->CurrentDescriptionView.Get();
    return view && view->Object()->ActiveInHierarchy() ? view : nullptr;
  }
  // Looks the button up afresh at each call, since the window may have closed or changed after a
  // tap; null when no window is on show or it has no active money button.
  static SceneObject* MoneyButton() {
    DescriptionView* view = Window();
    if (!view) return nullptr;
    for (auto& button : view->ItemButtonList)
      if (button && button->Object()->ActiveInHierarchy() && button->ButtonType() == DescriptionButtonType::Buy_Money)
        return button->Object();
    return nullptr;
  }

  std::shared_ptr<platform::testing::FakePurchases> purchases;
};

TEST_P(GemRoadTest, APackIsBoughtByTapsAndACancelledPurchaseChangesNothing) {
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
  app.Step(30);
  ASSERT_TRUE(IAPManager::IsInitialized());
  Player()->UserDefaultData.AccountRegistered = true;
  Store()->SetUserDefaultData(&Player()->UserDefaultData);
  // Later checks compare with this balance, so they hold whatever a new player starts with.
  const int32_t gems = Gems();

  ShellPort::Get().OpenGemWindow();
  app.StepSeconds(0.5f);
  SceneObject* window = MenuManagerMediator::Instance()->View()->_gemWindow.Get();
  // Before anything is bought the window asks for a choice, and each pack shows its picture, its
  // gems and its store price.
  Label* heading = window->FindChild("Frame/Description")->GetComponent<Label>();
  EXPECT_EQ(heading->Text(), GameStringPool::GetString(StringValueType::GEM_PURCHASE));
  EXPECT_EQ(heading->Text().find("purchased"), std::string::npos);
  GemSlot* pouch = nullptr;
  std::vector<GemSlot*> packs = window->GetComponentsInChildren<GemSlot>(false);
  ASSERT_EQ(packs.size(), 4u);
  // The thousand grouped as the language groups it.
  const std::string gemsOf[] = {"100", "250", "600", InEnglish() ? "1,000" : Option::Count(1000)};
  for (GemSlot* slot : packs) {
    if (slot->Id == 0) pouch = slot;
    SCOPED_TRACE(slot->Id);
    ASSERT_TRUE(slot->CatalogItemExpanded);
    EXPECT_EQ(slot->_title->Text(), slot->CatalogItemExpanded->DisplayName());
    EXPECT_NE(slot->_gemImg->Sprite(), nullptr);
    EXPECT_NE(slot->_gemImg->Sprite(), SpritePool::QuestionMark()) << "the pack's own picture";
    // The expected amount is picked by the slot's Id, not by its place in the list, so Ids must
    // run from 0 to 3: Id 0 shows 100, Id 2 shows 600.
    EXPECT_EQ(slot->_amount->Text(), gemsOf[slot->Id]);
    EXPECT_EQ(slot->_price->Text(), "$0.99") << "the store's price";
    EXPECT_TRUE(slot->_price->Object()->ActiveInHierarchy());
  }
  if (InEnglish()) EXPECT_EQ(pouch->_title->Text(), "Gem Pouch");
  // Nothing of the menus over the window: the top bar's options icon hides while it is open.
  road_testing::LookAt(app, "gem-window");
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      for (platform::RectTransform* r : root->GetComponentsInChildren<platform::RectTransform>(false))
        EXPECT_NE(r->Object()->Name(), "OptionsIcon") << "the options icon shows over the gem window";
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-gem-window-" + Option::CurrentLanguage() + ".png");
  ASSERT_NE(pouch, nullptr);
  TapOn(pouch->Object()->GetComponentInChildren<Button>()->Object());
  ASSERT_NE(MoneyButton(), nullptr) << "the pack is offered at the store's price";

  // Set once and not cleared below: the fake has to use it up on the first tap for the second
  // purchase to go through.
  purchases->NextPurchaseFailure = PurchaseFailureReason::UserCancelled;
  TapOn(MoneyButton());
  app.StepSeconds(0.3f);
  EXPECT_EQ(Gems(), gems);
  EXPECT_FALSE(PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveInHierarchy()) << "a cancel shows nothing";
  ASSERT_NE(MoneyButton(), nullptr) << "the window and its buttons stay";

  TapOn(MoneyButton());
  app.StepSeconds(0.3f);
  // The pouch is the pack with Id 0, hence 100 gems: a balance of 50 would become 150.
  EXPECT_EQ(Gems(), gems + 100);
  EXPECT_EQ(*Store()->Currencies()->Find("GM"), gems + 100) << "the store shows the new balance";
  EXPECT_EQ(Window(), nullptr) << "a success closes the item window";
  // The pack bought is celebrated by the quick animation.
  QuickUIAnimationManager* quick = QuickUIAnimationManager::Instance();
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(quick->IsShowing());
  // Two purchases were tried but one confirmation is expected: the cancelled one must not be
  // confirmed.
  EXPECT_EQ(purchases->Confirmed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, GemRoadTest, road_testing::kRoadLanguages, road_testing::LanguageCaseName);

}  // namespace
