// The hub's shared widgets: the page navigator's layouts, the pooled slot effects, the currency
// amounts and their deltas, the durability bar and the shop's tabs.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/items/CurrencyView.h"
#include "arena/client/kit/items/ItemHealthBar.h"
#include "arena/client/kit/widgets/PageNavigator.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/items/ShopTabManager.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/client/kit/popups/UIAnimationManager.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "foundation/Option.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/binding/MediationBinder.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// A navigator as a book holds it: the left arrow first, the page slots, the right arrow last.
struct Navigator {
  PageNavigator* navigator = nullptr;
  // Every slot built, in order, so the ones the navigator leaves out of its own Slots can still be
  // checked.
  std::vector<PageNavigatorSlot*> slots;
  // The pages reported through the navigator's callback, oldest first.
  std::vector<int32_t> told;

  Image* Arrow(bool left) const {
    return navigator->Object()->GetChild(left ? 0 : navigator->Object()->ChildCount() - 1)->GetComponent<Image>();
  }
  std::string Texts() const {
    std::string out;
    for (PageNavigatorSlot* slot : navigator->Slots) out += (out.empty() ? "" : " ") + slot->Text->Text();
    return out;
  }
  int Highlighted() const {
    // -1 means no slot is lit, an index means exactly that one is, and -2 means several are, so
    // two lit slots can't pass for one.
    int found = -1;
    for (size_t i = 0; i < navigator->Slots.size(); ++i)
      if (navigator->Slots[i]->Image->Enabled()) found = found == -1 ? static_cast<int>(i) : -2;
    return found;
  }
};

Navigator BuildNavigator(platform::testing::HeadlessApp& app, int slots) {
  Navigator n;
  app.BuildScene([&](Scene&) {
    SceneObject* root = SceneObject::Create("Navigator");
    n.navigator = root->AddComponent<PageNavigator>();
    auto arrow = [&](const char* name) {
      SceneObject* o = SceneObject::Create(name, root);
      o->AddComponent<Image>();
      o->AddComponent<Button>();
    };
    // Creation order becomes child order, and Arrow() counts on it: the first child is the left
    // arrow and the last is the right one.
    arrow("Left");
    for (int i = 0; i < slots; ++i) {
      SceneObject* slot = SceneObject::Create("Slot" + std::to_string(i), root);
      slot->AddComponent<Image>();
      n.slots.push_back(slot->AddComponent<PageNavigatorSlot>());
      // The slot's button and label sit on a child while its image sits on the slot itself, which
      // is why a press in a later test goes through GetChild(0).
      SceneObject* press = SceneObject::Create("Press", slot);
      press->AddComponent<Button>();
      press->AddComponent<Label>();
    }
    arrow("Right");
  });
  n.navigator->Init([&told = n.told](int32_t page) { told.push_back(page); });
  return n;
}

TEST(PageNavigatorTest, LaysOutThePagesAroundTheCurrentOne) {
  struct Case {
    int slots, pages, current;
    const char* texts;
    int highlighted;
    bool left, right;
  };
  // Pages count from 0 but their texts count from 1: page 5 reads "6", which stands at index 2 of
  // "... 5 6 7 ...". With four slots the window holds two numbers, and the current page is still
  // at index 2. A single page needs no navigation: no slot is listed, nothing is lit and both
  // arrows are off.
  const Case cases[] = {
      {5, 10, 5, "... 5 6 7 ...", 2, true, true},
      {4, 10, 5, "... 5 6 ...", 2, true, true},
      {5, 10, 0, "1 2 3 4 ...", 0, false, true},
      {5, 10, 9, "... 7 8 9 10", 4, true, false},
      {5, 10, 1, "1 2 3 4 ...", 1, true, true},
      {5, 3, 0, "1 2 3", 0, false, true},
      {5, 3, 2, "1 2 3", 2, true, false},
      {5, 1, 0, "", -1, false, false},
      {5, 5, 2, "1 2 3 4 5", 2, true, true},
  };
  for (const Case& c : cases) {
    // A fresh app for each row, so no page or layout carries over from the one before.
    platform::testing::HeadlessApp app;
    Navigator n = BuildNavigator(app, c.slots);
    // The count goes in before the page, because a page outside the known count is wrapped.
    n.navigator->UpdatePageCount(c.pages);
    n.navigator->SetCurrentPageID(c.current);
    const std::string what = std::to_string(c.slots) + " slots, " + std::to_string(c.pages) + " pages, page " +
                             std::to_string(c.current);
    EXPECT_EQ(n.Texts(), c.texts) << what;
    EXPECT_EQ(n.Highlighted(), c.highlighted) << what;
    EXPECT_EQ(n.Arrow(true)->Enabled(), c.left) << what;
    EXPECT_EQ(n.Arrow(false)->Enabled(), c.right) << what;
    // The last report is checked and not the number of them, since setting the count already moves
    // the navigator to page 0.
    EXPECT_EQ(n.told.back(), c.current) << what;
    // Slots past the page count are hidden and out of the list.
    for (int i = 0; i < c.slots; ++i) EXPECT_EQ(n.slots[i]->Object()->ActiveSelf(), c.pages > 1 && i < c.pages) << what;
  }
}

TEST(PageNavigatorTest, ArrowsWrapAndJumpSlotsGoToTheEnds) {
  platform::testing::HeadlessApp app;
  Navigator n = BuildNavigator(app, 5);
  // -1 stands for no page yet; the first page count turns it into 0.
  EXPECT_EQ(n.navigator->CurrentPageID(), -1);
  n.navigator->UpdatePageCount(10);
  EXPECT_EQ(n.navigator->CurrentPageID(), 0);
  n.navigator->BtnLeft->onClick.Invoke();
  EXPECT_EQ(n.navigator->CurrentPageID(), 9);
  n.navigator->BtnRight->onClick.Invoke();
  EXPECT_EQ(n.navigator->CurrentPageID(), 0);
  // On page 5 the five slots read "... 5 6 7 ...", so both end slots are jump slots, as the next
  // presses need.
  n.navigator->SetCurrentPageID(5);
  // The "..." slots: first and last page; a numbered slot its page.
  n.slots[4]->Object()->GetChild(0)->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(n.navigator->CurrentPageID(), 9);
  // The jump to page 9 laid the slots out anew, so page 5 is set again to bring back the leading
  // "...".
  n.navigator->SetCurrentPageID(5);
  n.slots[0]->OnSelect();
  EXPECT_EQ(n.navigator->CurrentPageID(), 0);
  // From page 0 the slots read "1 2 3 4 ...", so the slot at index 2 is the one for page 2.
  n.slots[2]->OnSelect();
  EXPECT_EQ(n.navigator->CurrentPageID(), 2);
  // Writing a page outside the book wraps it; the same page again tells the book nothing.
  n.navigator->SetCurrentPageID(10);
  EXPECT_EQ(n.navigator->CurrentPageID(), 0);
  n.navigator->SetCurrentPageID(-1);
  EXPECT_EQ(n.navigator->CurrentPageID(), 9);
  const size_t told = n.told.size();
  n.navigator->SetCurrentPageID(9);
  EXPECT_EQ(n.told.size(), told);

  // A count of 0 or below changes nothing; the bad one says so.
  LogCapture log;
  n.navigator->UpdatePageCount(0);
  n.navigator->UpdatePageCount(-3);
  EXPECT_EQ(n.navigator->NumberOfPages, 10);
  EXPECT_EQ(n.navigator->CurrentPageID(), 9);
  EXPECT_EQ(n.navigator->Slots.size(), 5u);
  EXPECT_TRUE(log.Contains("-3 pages"));
}

TEST(SlotEffectsTest, EffectsAreBorrowedPlayedAndGivenBack) {
  platform::testing::HeadlessApp app;
  UIAnimationManager* manager = nullptr;
  SceneObject *slot = nullptr, *hiddenSlot = nullptr;
  using Kind = UIAnimationEffect::AnimationEffectType;
  app.BuildScene([&](Scene&) {
    SceneObject* root = SceneObject::Create("Inventory");
    manager = root->AddComponent<UIAnimationManager>();
    // One Sell effect can run out, while Drop has a spare. No Spell effect is made, so asking for
    // one later must give null.
    for (Kind kind : {Kind::Sell, Kind::Drop, Kind::Drop}) {
      SceneObject* effect = SceneObject::Create("Effect", root);
      effect->AddComponent<UIAnimationEffect>()->_animationEffectType = kind;
      SceneObject::Create("Amount", effect)->AddComponent<Label>();
    }
    slot = SceneObject::Create("Slot", root);
    // Placed away from the origin, so the position check below shows that the effect really moved
    // to the slot.
    slot->SetPosition({300, 200, 0});
    hiddenSlot = SceneObject::Create("HiddenSlot", root);
    hiddenSlot->SetActive(false);
  });
  manager->Init();
  ASSERT_EQ(manager->UiAnimationEffects.size(), 3u);
  for (const Ref<UIAnimationEffect>& effect : manager->UiAnimationEffects) EXPECT_FALSE(effect->Object()->ActiveSelf());

  // Two sells at once with one Sell effect: the second caller gets nothing.
  UIAnimationEffect* sell = manager->GetEffect(Kind::Sell);
  ASSERT_TRUE(sell);
  {
    // Effects play many times a minute: their line is a developer's only.
    LogCapture log;
    sell->Play(slot, 250);
    EXPECT_FALSE(log.Contains("Playing: "));
  }
  EXPECT_FALSE(manager->GetEffect(Kind::Sell));
  EXPECT_EQ(sell->Object()->Parent(), slot);
  EXPECT_FLOAT_EQ(sell->Object()->Position().x, 300);
  EXPECT_EQ(sell->Text->Text(), "+250");
  EXPECT_FALSE(manager->GetEffect(Kind::Spell));
  // Still on loan after 0.9 seconds and back after 1.1 in all, so the test pins the end of a play
  // between those two times.
  app.StepSeconds(0.9f);
  EXPECT_FALSE(manager->GetEffect(Kind::Sell));
  app.StepSeconds(0.2f);
  EXPECT_EQ(manager->GetEffect(Kind::Sell), sell);
  EXPECT_EQ(sell->Object()->Parent(), manager->Object());

  // On a slot not shown yet, the countdown starts when the slot shows.
  UIAnimationEffect* drop = manager->GetEffect(Kind::Drop);
  drop->Play(hiddenSlot);
  EXPECT_FALSE(drop->isPlaying);
  // The waiting effect isn't playing yet but is already on loan, so the pool has to hand out the
  // other Drop.
  UIAnimationEffect* second = manager->GetEffect(Kind::Drop);
  ASSERT_TRUE(second);
  EXPECT_NE(second, drop);
  // Two seconds is longer than a whole play, so the effect still being on the slot shows that
  // hidden time isn't counted.
  app.StepSeconds(2);
  EXPECT_EQ(drop->Object()->Parent(), hiddenSlot);
  hiddenSlot->SetActive(true);
  EXPECT_TRUE(drop->isPlaying);
  app.StepSeconds(0.85f);
  EXPECT_FALSE(drop->Object()->ActiveSelf());
  // A slot destroyed with its effect on it: the pool carries on without it.
  UIAnimationEffect* last = manager->GetEffect(Kind::Drop);
  last->Play(slot);
  SceneObject::Destroy(slot);
  // Gives the destruction a frame to take effect before the pool is asked again.
  app.Step();
  EXPECT_EQ(manager->GetEffect(Kind::Sell), sell);
  EXPECT_TRUE(manager->GetEffect(Kind::Drop));
}

// Creates and starts the binding context on the hub's root object, above the currency views the
// test builds.
class CurrencyContextView : public ContextView {
 protected:
  void Initialise() override {
    CreateContext<Context>(*this);
    StartContext();
  }
};

class CurrencyPackage : public BindingPackage {
 protected:
  void MapBindings(CommandBinder&, InjectionBinder&, MediationBinder& mediation) override {
    // The one pairing the test needs; the command and injection binders stay unused.
    mediation.Bind<CurrencyView, CurrencyMediator>();
  }
};

TEST(CurrencyViewTest, AmountsFollowTheBalancesWithTheirChangeAnimated) {
  platform::testing::HeadlessApp app;
  BackendLoginResult login;
  // The player instance is static state that outlives the app, so it is set up here and reset at
  // the end of the test.
  arena::server::LocalServerManager::InitPlayerInstance(&login);
  // A reference into that instance: writing through it changes what the views read, and it must
  // not be used after the reset.
  PlayerData::Currencies_t& balances = arena::server::LocalServerManager::PlayerInstance()->CurrencyManager->Currency;
  // Just GD and GM are put back, which leaves the RealMoney view without a balance to find.
  balances.Clear();
  balances.Add("GD", 250);
  balances.Add("GM", 1234567);
  CurrencyView *gold = nullptr, *gems = nullptr, *money = nullptr;
  PlayerData* store = nullptr;
  Option* option = nullptr;
  app.BuildScene([&](Scene&) {
    store = SceneObject::Create("Store")->AddComponent<PlayerData>();
    option = SceneObject::Create("Settings")->AddComponent<Option>();
    SceneObject* root = SceneObject::Create("Hub");
    root->AddComponent<CurrencyContextView>();
    root->AddComponent<CurrencyPackage>();
    auto make = [&](const char* name, CurrencyView::CurrencyType type) {
      SceneObject* o = SceneObject::Create(name, root);
      o->AddComponent<Animator>()->SetController("ArenaCurrencyDelta");
      auto* view = o->AddComponent<CurrencyView>();
      view->currencyType = type;
      // The amount alone gets this colour; the check after the first steps expects the delta label
      // to have taken it over.
      SceneObject::Create("Amount", o)->AddComponent<Label>()->SetColor({1, 0.8f, 0, 1});
      SceneObject::Create("Delta", o)->AddComponent<Label>();
      return view;
    };
    gold = make("Gold", CurrencyView::CurrencyType::Gold);
    gems = make("Gems", CurrencyView::CurrencyType::Gem);
    money = make("Money", CurrencyView::CurrencyType::RealMoney);
  });
  option->SetLanguage(LanguageType::English);
  store->SetCurrencies(&balances);
  app.Step(2);
  EXPECT_EQ(gold->deltaCurrency->GetColor(), (Color{1, 0.8f, 0, 1}));
  // The first amount animates no change.
  EXPECT_EQ(gold->currencyValueText->Text(), "250");
  EXPECT_EQ(gold->deltaCurrency->Text(), "");
  EXPECT_EQ(gems->currencyValueText->Text(), "1,234,567");
  // Grouped as the player's language groups, regrouped when the language changes.
  const std::pair<LanguageType, const char*> languages[] = {{LanguageType::Spanish, "1.234.567"},
                                                            {LanguageType::Portuguese, "1.234.567"},
                                                            {LanguageType::Russian, "1\u00a0234\u00a0567"},
                                                            {LanguageType::English, "1,234,567"}};
  for (const auto& [language, shown] : languages) {
    // No balance event is raised in this loop, so the regrouped text must come from the language
    // change itself.
    option->SetLanguage(language);
    EXPECT_EQ(gems->currencyValueText->Text(), shown) << EnumName(language);
  }
  // A currency the store lacks keeps what it showed.
  EXPECT_EQ(money->currencyValueText->Text(), "0");
  *balances.Find("GD") = 200;
  // Writing into the map tells nobody, so the event is what makes the views read it again: 200 -
  // 250 gives the red -50, and later 260 - 200 gives +60.
  ShellSeams::UpdateCurrencies.Invoke();
  EXPECT_EQ(gold->currencyValueText->Text(), "200");
  EXPECT_EQ(gold->deltaCurrency->Text(), "<color=red>-50</color>");
  *balances.Find("GD") = 260;
  ShellSeams::UpdateCurrencies.Invoke();
  EXPECT_EQ(gold->deltaCurrency->Text(), "+60");
  // The same amount again: the last change stays as it was.
  ShellSeams::UpdateCurrencies.Invoke();
  EXPECT_EQ(gold->deltaCurrency->Text(), "+60");

  // A view that has gone hears no more balance replies.
  SceneObject::Destroy(gold->Object());
  app.Step();
  *balances.Find("GD") = 10;
  // Both balance events are raised, so a listener left behind on either one would run for the
  // destroyed view.
  ShellSeams::UpdateCurrencies.Invoke();
  PlayerData::CurrenciesChanged.Invoke();
  EXPECT_EQ(gems->currencyValueText->Text(), "1,234,567");
  // No store at all: 0.
  SceneObject::Destroy(store->Object());
  app.Step();
  // Falling from 1,234,567 to 0 counts as a change like any other, so the delta shows the whole
  // amount in red.
  gems->UpdateCurrency();
  EXPECT_EQ(gems->currencyValueText->Text(), "0");
  EXPECT_EQ(gems->deltaCurrency->Text(), "<color=red>-1,234,567</color>");
  // Clears the shared player so that later tests don't start with these balances.
  arena::server::LocalServerManager::Reset();
}

TEST(ItemHealthBarTest, ShowsOnlyADamagedItemsRoundedPercentage) {
  platform::testing::HeadlessApp app;
  ItemHealthBar* bar = nullptr;
  Label* text = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("Durability");
    bar = o->AddComponent<ItemHealthBar>();
    SceneObject::Create("Back", o)->AddComponent<Image>();
    SceneObject::Create("Fill", o)->AddComponent<Image>()->SetType(ImageType::Filled);
    text = SceneObject::Create("Percent", o)->AddComponent<Label>();
    bar->_hp_text = text;
  });
  bar->Init();
  EXPECT_FALSE(bar->IsOn());
  struct Case {
    float ratio;
    bool shown;
    const char* text;
  };
  // The rows show halves going to the even number: 12.5 becomes 12, while 13.5 becomes 14 and 99.5
  // becomes 100. A full, empty or NaN ratio hides the bar and leaves its text untouched.
  const Case cases[] = {
      {0.125f, true, "12%"}, {0.135f, true, "14%"}, {0.995f, true, "100%"}, {0.5f, true, "50%"},
      {1, false, nullptr},   {0, false, nullptr},   {std::nanf(""), false, nullptr},
  };
  for (const Case& c : cases) {
    // A marker unlike any percentage: finding it again proves that SetHP did not write the text.
    text->SetText("-");
    bar->SetHP(c.ratio);
    EXPECT_EQ(bar->IsOn(), c.shown) << c.ratio;
    EXPECT_EQ(text->Text(), c.text ? c.text : "-") << c.ratio;
    // NaN equals nothing, itself included, so the stored ratio is compared for real numbers alone.
    // 0 and 1 are stored even though they hide the bar.
    if (!std::isnan(c.ratio)) {
      EXPECT_FLOAT_EQ(bar->HP(), c.ratio);
    }
  }
  // The NaN row left the bar off, so this shows that it can be switched on without a ratio.
  bar->SetIsOn(true);
  EXPECT_TRUE(bar->Object()->ActiveSelf());
}

TEST(ShopTabsTest, ThePositionGivesTheCategoryAndTheFirstTabOpensOnShow) {
  platform::testing::HeadlessApp app;
  ShopTabManager* manager = nullptr;
  std::vector<kit::Tab*> tabs;
  app.BuildScene([&](Scene&) {
    SceneObject* root = SceneObject::Create("ShopTabs");
    manager = root->AddComponent<ShopTabManager>();
    manager->_tabParent = SceneObject::Create("Tabs", root);
    for (int i = 0; i < 7; ++i) {
      SceneObject* tab = SceneObject::Create("Tab" + std::to_string(i), manager->_tabParent);
      tab->AddComponent<Button>();
      tabs.push_back(tab->AddComponent<kit::Tab>());
    }
  });
  std::vector<int32_t> shown;
  // The shop is an object apart from the tabs, so it can be destroyed later while the tabs and
  // their buttons live on.
  SceneObject* shop = nullptr;
  app.BuildScene([&](Scene&) { shop = SceneObject::Create("ShopView"); });
  manager->Init(shop->AddComponent<Label>(), [&](int32_t id, bool force) {
    // Runs for presses and for showing alike, and neither may ask to force the change.
    EXPECT_FALSE(force);
    shown.push_back(id);
  });
  // Ids follow the position and start at 1, so the tab at index 5 has id 6, the Gems category.
  for (size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(tabs[i]->Id, static_cast<int32_t>(i + 1));
  EXPECT_EQ(static_cast<ShopTabManager::ShopTabType>(tabs[5]->Id), ShopTabManager::ShopTabType::Gems);
  // Index 2 carries id 3, hence the 3 in the list.
  tabs[2]->Object()->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(shown, (std::vector<int32_t>{3}));
  EXPECT_TRUE(tabs[2]->IsInFront);
  EXPECT_FALSE(tabs[0]->IsInFront);
  manager->Object()->SetActive(false);
  // Showing again goes back to the first tab, id 1, and doesn't keep tab 3 in front.
  manager->Object()->SetActive(true);
  EXPECT_EQ(shown, (std::vector<int32_t>{3, 1}));
  EXPECT_TRUE(tabs[0]->IsInFront);
  EXPECT_FALSE(tabs[2]->IsInFront);
  // The shop gone: presses reach nothing.
  SceneObject::Destroy(shop);
  app.Step();
  // The button still exists and its click does fire, but with the shop's label gone the callback
  // isn't reached, so the list keeps its two entries.
  tabs[4]->Object()->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
