// Spells through the arena's real hub by input: a tome's offer chosen in the inventory's choice
// window (3111), the spell learned from the spells tab's book (3151) and dragged to another place
// (3150), each answered by the offline server; a forged choice adds nothing.
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>

#include "arena/client/hub/characters/CharacterSubMenuManager.h"
#include "arena/client/hub/characters/SpellHolder.h"
#include "arena/client/hub/characters/SpellManagerView.h"
#include "arena/client/hub/characters/SpellScreens.h"
#include "arena/client/hub/characters/SpellSelectManager.h"
#include "arena/client/hub/characters/SpellSlot.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/hub/descriptions/DescriptionView.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/data/LobbyContent.h"
#include "foundation/records/GameSpecs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// The helpers shared by the three tests below, which run once per language. Those that return a
// pointer report failure as null, because a fatal assertion is allowed only in a function
// returning void; the calling test asserts on the result.
class SpellRoadTest : public road_testing::InLanguage<road_testing::SheetRoadTest> {
 protected:
  static Vector2 Centre(SceneObject* o) { return RectTransform::Get(o)->ScreenRect().Center(); }
  // The null check has to come first, as the next line dereferences the object. A failed assertion
  // leaves only this helper, not the calling test. The steps after the tap give the screens time
  // to react before the caller looks at them.
  void TapOn(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name();
    app.Tap(Centre(o));
    app.Step(3);
  }
  // Looks at the server's own record of the player. StoreBookHolds asks the client's copy the same
  // question, so checking both shows that a change was made and that its reply was applied.
  static bool BookHolds(const std::string& id) {
    const auto& book = Player()->PlayerSpellData.SpellBook;
    return std::any_of(book.begin(), book.end(), [&](const SpellData& s) { return s.ItemId == id; });
  }
  static bool StoreBookHolds(const std::string& id) {
    // The client's book may be absent, which counts as not holding the spell.
    return Store()->SpellBook && std::any_of(Store()->SpellBook->begin(), Store()->SpellBook->end(),
                                             [&](const SpellDataExpanded& s) { return s.SpellData.ItemId == id; });
  }
  // The lobby's character page by input, with the spells tab placed on it as its tabs place it.
  SpellManagerView* OpenSpellTab() {
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
    app.Step(30);
    kit::Menu* lobby = ShellPort::Get().CurrentMenu();
    if (!lobby) return nullptr;
    SceneObject* character = nullptr;
    // Inactive buttons are searched too, so the button is found even if it is not shown yet.
    for (Button* b : lobby->Object()->GetComponentsInChildren<Button>(true))
      if (b->Object()->Name() == "Button Character") character = b->Object();
    if (!character) return nullptr;
    app.Tap(Centre(character));
    SceneObject* page = nullptr;
    // The page is looked up again on every step, because it may appear only some time after the
    // tap. The lambda writes to the outer variable, so the page found last is still at hand when
    // the wait ends.
    if (!app.StepUntil(
            [&] {
              page = lobby->Object()->FindChild("Character");
              return page && page->ActiveInHierarchy();
            },
            600))
      return nullptr;
    app.Step(10);
    // The tab is instantiated straight under the page instead of being opened through its tab
    // button; the back key test takes the button's road.
    Templates::Instantiate("Prefabs/Hub/SpellTab", page);
    app.Step(3);
    return SpellManagerView::Instance();
  }
  // A tome read from the bag: the server's offer, shown in the inventory's choice window.
  SpellSelectManager* ReadTome(InventoryView* inventory) {
    // The tome goes into the bag first, since the signal carries the item itself. Dispatching it
    // replaces the taps on the item and its description.
    std::shared_ptr<InventoryItem> tome = Give("11", 24);
    if (!tome) return nullptr;
    Hub().Get<UseItemSignal>()->Dispatch(tome);
    app.Step(3);
    // Being active is what counts, not merely being there: the inventory still holds the selector
    // after a choice has closed it, so a second tome must be seen to open it again.
    if (!inventory->_spellSelector || !inventory->_spellSelector->ActiveInHierarchy()) return nullptr;
    return SpellSelectManager::Instance();
  }
  // Keeps the order of the slots, so the first id belongs to the slot at index 0, the one the test
  // taps. Every slot must carry a spell item, so call this only for a window that shows an offer.
  static std::vector<std::string> Offered(SpellSelectManager* window) {
    std::vector<std::string> ids;
    for (SpellSelectSlot* slot : window->Slots()) ids.push_back(slot->SpellItem->ItemId());
    return ids;
  }
};

// Runs the honest choice first and the forged one second, so the forged request meets a player
// whose book has already accepted a spell and who has a new offer open.
TEST_P(SpellRoadTest, ATomesOfferIsChosenByInputAndAForgedChoiceAddsNothing) {
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::InventorySelect);
  app.Step(30);
  InventoryView* inventory = InventoryMediator::Instance() ? InventoryMediator::Instance()->View.Get() : nullptr;
  ASSERT_NE(inventory, nullptr);
  SpellSelectManager* window = ReadTome(inventory);
  ASSERT_NE(window, nullptr) << "the choice window shows";
  const std::vector<std::string> ids = Offered(window);
  ASSERT_FALSE(ids.empty());
  road_testing::LookAt(app, "spell-choice");

  // Tapping an offered spell opens its description; choosing it there adds it and closes the window.
  TapOn(window->Slots().at(0)->Object());
  road_testing::LookAt(app, "spell-choice-description");
  TapOn(road_testing::DescriptionButton(DescriptionButtonType::ChooseSpell));
  app.Step(3);
  EXPECT_TRUE(BookHolds(ids[0]));
  EXPECT_TRUE(StoreBookHolds(ids[0]));
  EXPECT_FALSE(inventory->_spellSelector->ActiveInHierarchy()) << "the window closed after the choice";

  // A second tome shows its own offer; a spell it did not offer, sent as if chosen, adds nothing.
  window = ReadTome(inventory);
  ASSERT_NE(window, nullptr);
  const std::vector<std::string> second = Offered(window);
  std::string forged;
  for (const auto& entry : LobbyContent::Spells())
    if (std::find(second.begin(), second.end(), entry->ItemId()) == second.end() && !BookHolds(entry->ItemId())) {
      forged = entry->ItemId();
      break;
    }
  ASSERT_FALSE(forged.empty());
  // The size is compared as well as the id, so that an offered spell added in place of the forged
  // one would also be noticed.
  const size_t bookSize = Player()->PlayerSpellData.SpellBook.size();
  // Dispatched directly, as the window has no slot for this spell and no tap could send it.
  Hub().Get<SelectSpellSignal>()->Dispatch(forged);
  app.Step(2);
  EXPECT_FALSE(BookHolds(forged));
  EXPECT_FALSE(StoreBookHolds(forged));
  EXPECT_EQ(Player()->PlayerSpellData.SpellBook.size(), bookSize);
}

// Follows one spell through three places, from the book to the loadout and on to a different book
// slot, and looks for it by id each time.
TEST_P(SpellRoadTest, ABookSpellIsLearnedFromItsDescriptionAndDraggedBackByInput) {
  std::string id;
  // A spell neither in the book nor the fighter's own.
  auto fighters = [](const std::string& spell) {
    return Store()->CharacterSpells && std::any_of(Store()->CharacterSpells->begin(), Store()->CharacterSpells->end(),
                                                   [&](const SpellDataExpanded& s) { return s.SpellData.ItemId == spell; });
  };
  for (const auto& entry : LobbyContent::Spells())
    if (!BookHolds(entry->ItemId()) && !fighters(entry->ItemId())) {
      id = entry->ItemId();
      break;
    }
  ASSERT_TRUE(Player()->AddSpellToSpellbook(id));
  // The spell was added on the server directly, with no reply to bring it over, so the client's
  // copy is refreshed by hand. This must happen before the tab opens, or the book list would be
  // built without the spell.
  Store()->UpdateSpellBook(&Player()->PlayerSpellData.SpellBook);
  SpellManagerView* view = OpenSpellTab();
  ASSERT_NE(view, nullptr);
  SpellSlot* inBook = nullptr;
  for (const auto& slot : view->KnownSpells->SpellSlots)
    if (slot->SpellId() == id) inBook = slot.Get();
  ASSERT_NE(inBook, nullptr) << "the book list shows the spell";
  road_testing::LookAt(app, "spell-tab");

  // Learn (3151): the spell takes the first open loadout slot.
  // The new day's banner over the lobby goes by itself.
  ASSERT_TRUE(app.StepUntil(
      [&] {
        // A tap goes to the topmost graphic, so the wait ends only when the one under the slot's
        // centre belongs to this very slot. Tapping earlier would hit whatever covers it.
        Graphic* hit = EventSystem::Raycast(Centre(inBook->Object()));
        return hit && hit->Object()->GetComponentInParent<SpellSlot>() == inBook;
      },
      900));
  TapOn(inBook->Object());
  TapOn(road_testing::DescriptionButton(DescriptionButtonType::Learn));
  app.Step(3);
  SpellSlot* learned = nullptr;
  // The loadout is searched by id, so the test does not depend on which slot the spell was given.
  for (const auto& slot : view->LearnedSpellSlotPanel->SpellSlots)
    if (slot->SpellId() == id) learned = slot.Get();
  ASSERT_NE(learned, nullptr) << "the loadout shows the learned spell";
  EXPECT_FALSE(learned->IsLocked());

  // Drag it (3150) onto an empty book slot: it leaves the fighter and lies there.
  SpellSlot* empty = nullptr;
  for (const auto& slot : view->KnownSpells->SpellSlots)
    if (slot->IsEmpty && slot->SlotId > inBook->SlotId && slot->SlotId < GameSpecs::SPELLBOOK_SPELLS_SIZE) {
      empty = slot.Get();
      break;
    }
  ASSERT_NE(empty, nullptr);
  // Kept as a number, so the checks after the drag do not rely on the slot widget still describing
  // an empty place.
  const int32_t target = empty->SlotId;
  app.Drag(Centre(learned->Object()), Centre(empty->Object()), 20);
  app.Step(5);
  EXPECT_FALSE(view->SpellHolder->IsHolding);
  bool lies = false;
  for (const SpellData& spell : Player()->PlayerSpellData.SpellBook)
    lies |= spell.ItemId == id && spell.Location == SpellLocation::SpellBook && spell.SlotId == target;
  EXPECT_TRUE(lies) << "the server holds the spell at the book slot it was dropped on";
  // Indexing by the target relies on the book's slots being stored in the order of their slot ids,
  // starting at 0.
  EXPECT_EQ(view->KnownSpells->SpellSlots[static_cast<size_t>(target)]->SpellId(), id);
  // Together with the check above, this shows the spell was moved and not copied.
  for (const auto& slot : view->LearnedSpellSlotPanel->SpellSlots) EXPECT_NE(slot->SpellId(), id);
}


}  // namespace

namespace {

// The back key from an open spell card steps back one screen at a time: the card, then the book
// (the character page's spells tab) back to the fighter's tab, then the lobby.
TEST_P(SpellRoadTest, TheBackKeyClosesTheSpellCardThenLeavesTheBookForTheCharacterPageThenTheLobby) {
  kit::Menu* lobby = ShellPort::Get().CurrentMenu();
  ASSERT_NE(lobby, nullptr);
  auto shown = [&](const std::string& name) -> SceneObject* {
    // Only active buttons are searched, so null means the button is not on the screen now. The
    // search is repeated on each call and can therefore serve as a wait condition.
    for (Button* b : lobby->Object()->GetComponentsInChildren<Button>(false))
      if (b->Object()->Name() == name) return b->Object();
    return nullptr;
  };
  // With no submenu open this gives Unknown, so a comparison simply fails instead of following a
  // null pointer.
  auto page = [&] { return lobby->CurrentSubMenu() ? lobby->CurrentSubMenu()->_SubMenuType : SubMenu::SubMenuType::Unknown; };
  auto card = [] {
    DescriptionManagerView* d = DescriptionManagerMediator::Instance()->GetView();
    // The view may still be set after its card is hidden, so its object must also be active.
    return d && d->CurrentDescriptionView && d->CurrentDescriptionView->Object()->ActiveInHierarchy();
  };
  auto tab = [] { return CharacterSubMenuManager::Instance() ? CharacterSubMenuManager::Instance()->TabType() : kit::Tab::TabType{}; };
  auto escape = [&] {
    app.Key(KeyCode::Escape);
    // Lets each press finish its work before the checks, and before the next press is sent.
    app.Step(10);
  };
  ASSERT_TRUE(app.StepUntil([&] { return shown("Button Character") != nullptr; }, 600));
  TapOn(shown("Button Character"));
  // The page can be current before its tabs are shown, so both are awaited; otherwise the next tap
  // could be given a null button.
  ASSERT_TRUE(app.StepUntil([&] { return page() == SubMenu::SubMenuType::Character && shown("Tab Spells"); }, 600));
  app.Step(10);
  TapOn(shown("Tab Spells"));
  app.Step(10);
  ASSERT_EQ(tab(), kit::Tab::TabType::Spells);
  SpellManagerView* book = SpellManagerView::Instance();
  ASSERT_TRUE(book && book->Object()->ActiveInHierarchy()) << "the book shows";
  SpellSlot* spell = nullptr;
  // A new warrior's own spells lie in the native row.
  for (const auto& slot : book->NativeSpellSlotPanel->SpellSlots)
    if (!spell && !slot->IsEmpty) spell = slot.Get();
  ASSERT_NE(spell, nullptr) << "a new warrior knows a spell";
  ASSERT_TRUE(app.StepUntil([&] {
    Graphic* hit = EventSystem::Raycast(Centre(spell->Object()));
    return hit && hit->Object()->GetComponentInParent<SpellSlot>() == spell;
  }, 900)) << "nothing covers the spell";
  TapOn(spell->Object());
  ASSERT_TRUE(card()) << "the spell's card opened";
  road_testing::LookAt(app, "spell-card");

  escape();
  EXPECT_FALSE(card()) << "the first Escape closes the card";
  // The card closing is not enough: a press that also left the page or switched the tab would pass
  // the check above but fail here.
  EXPECT_EQ(page(), SubMenu::SubMenuType::Character);
  EXPECT_EQ(tab(), kit::Tab::TabType::Spells) << "the book stays";
  road_testing::LookAt(app, "book-after-card");
  escape();
  EXPECT_EQ(page(), SubMenu::SubMenuType::Character) << "the second Escape stays on the character page";
  EXPECT_EQ(tab(), kit::Tab::TabType::Character) << "and shows the fighter's tab";
  // The book is hidden and not destroyed when the tab changes, which is why the pointer taken
  // earlier can still be asked.
  EXPECT_FALSE(book->Object()->ActiveInHierarchy());
  road_testing::LookAt(app, "character-after-book");
  escape();
  EXPECT_EQ(page(), SubMenu::SubMenuType::LandingLobby) << "the third Escape goes back to the lobby";
}

// Parameterised tests run only when instantiated. This one line covers all three tests of the
// fixture, including those in the earlier unnamed namespace, since both blocks are the same
// namespace within one source file.
INSTANTIATE_TEST_SUITE_P(Languages, SpellRoadTest, road_testing::kRoadLanguages, road_testing::LanguageCaseName);

}  // namespace
