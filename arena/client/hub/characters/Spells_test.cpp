// The spells tab and the spell choice window against a player signed in on the offline server with
// the shipped content: slot fills and locks, the drag's target and swap, the paged book, the offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/SpellBook.h"
#include "arena/client/hub/characters/SpellHolder.h"
#include "arena/client/hub/characters/SpellManagerView.h"
#include "arena/client/hub/characters/SpellScreens.h"
#include "arena/client/hub/characters/SpellSelectManager.h"
#include "arena/client/hub/characters/SpellSlot.h"
#include "arena/client/hub/HubSceneFixture.h"
#include "arena/client/kit/ports/fakes/FakeHubPort.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace {

using arena::server::LocalServerManager;
using arena::server::PlayerInstance;
using platform::SceneObject;

// Each test opens the tab or the choice window itself on the shared canvas. Pointer events are
// passed straight to the slots, and the results are read from the view, from swaps and from the
// fake hub port.
class SpellsTest : public HubSceneTest {
 protected:
  void SetUp() override {
    // The content and the signed-in player come first, then the screen templates, because the
    // tests instantiate those by path once the scene has its canvas.
    LoadShippedContent();
    SignIn(Roster::Chosen, "bob");
    RegisterHubSpellScreens();
    app.BuildScene([&](platform::Scene&) {
      CreateHubObjects();
      canvas = platform::DefaultControls::CreateCanvas("Canvas")->Object();
    });
    app.Step();
    FillStore();
  }

  // Runs two frames after creating the tab and then looks up its instance, which may be null, so
  // callers assert on it before use. The swap signal is replaced by a recorder: a drop lands in
  // swaps and gets no reply, which is why a test has to empty the holder itself.
  SpellManagerView* OpenTab() {
    platform::Templates::Instantiate("Prefabs/Hub/SpellTab", canvas);
    app.Step(2);
    SpellManagerView* view = SpellManagerView::Instance();
    if (view) view->SwapSpellSignal = [this](std::vector<SpellData> slots) { swaps.push_back(std::move(slots)); };
    return view;
  }
  static std::string SpellId(size_t i) { return LobbyContent::Spells().at(i)->ItemId(); }
  // Builds the spell from catalogue entry i so that its id and its catalogue item agree. The slot
  // is not checked, which lets a test pass -1 or 99 on purpose.
  static SpellDataExpanded Spell(size_t i, SpellLocation location, int32_t slot, int32_t qty = 1, bool native = false) {
    SpellDataExpanded s;
    s.CatalogItemExpanded = LobbyContent::Spells().at(i);
    s.SpellData.ItemId = s.CatalogItemExpanded->ItemId();
    s.SpellData.Location = location;
    s.SpellData.SlotId = slot;
    s.SpellData.Qty = qty;
    s.SpellData.IsNative = native;
    return s;
  }
  static std::string QtyText(const SpellSlot* slot) {
    // A missing label and a hidden one both read as an empty string, so an expected count such as
    // "2" also proves that the label is visible.
    if (!slot->_qtyDescription || !slot->_qtyDescription->Object()->ActiveSelf()) return "";
    return slot->_qtyDescription->Text();
  }
  static bool IconShown(const SpellSlot* slot) { return slot->_spellImage && slot->_spellImage->Object()->ActiveSelf(); }

  SceneObject* canvas = nullptr;
  // The description windows: a spell slot's press asks the hub for one.
  FakeHubPort hub;
  // One entry per swap sent: element 0 is the dragged spell and element 1 describes the target
  // slot.
  std::vector<std::vector<SpellData>> swaps;
};

TEST_F(SpellsTest, TheStoresSpellsFillTheirPanelsAndTheSlotCountOpensTheLoadout) {
  SpellManagerView* view = OpenTab();
  ASSERT_NE(view, nullptr);
  // Stops the test here if a part of the tab is missing, since the lines below dereference all
  // four.
  ASSERT_TRUE(view->LearnedSpellSlotPanel && view->NativeSpellSlotPanel && view->KnownSpells && view->SpellBook);
  EXPECT_EQ(view->LearnedSpellSlotPanel->SpellSlots.size(), 6u);
  EXPECT_EQ(view->NativeSpellSlotPanel->SpellSlots.size(), 6u);
  EXPECT_EQ(view->KnownSpells->SpellSlots.size(), 16u);
  // A warrior comes with its class's spells: they show, the empty native places do not.
  size_t natives = 0;
  for (const auto& slot : view->NativeSpellSlotPanel->SpellSlots) {
    EXPECT_EQ(slot->Object()->ActiveSelf(), !slot->IsEmpty);
    // The negated flag adds 1 for a filled slot and 0 for an empty one.
    natives += !slot->IsEmpty;
  }
  size_t expected = 0;
  // The expected number is counted from the store's own flags, so the test holds however many
  // spells the class brings.
  for (const SpellDataExpanded& spell : *store->CharacterSpells) expected += spell.SpellData.IsNative;
  EXPECT_EQ(natives, expected);

  // Count 2 locks 2 to 5; bad counts are clamped to the panel.
  const struct {
    int32_t count;
    // How many slots stay open for that count. The order matters too: the row with 0 locks the
    // whole panel before 6 has to open it again.
    int32_t open;
  } counts[] = {{2, 2}, {-1, 0}, {20, 6}, {0, 0}, {6, 6}};
  for (const auto& c : counts) {
    // Slot i must be locked when i >= open: count 2 leaves slots 0 and 1 open, -1 behaves as 0 and
    // 20 as 6.
    view->UpdateSpellSlotCount(c.count);
    for (int32_t i = 0; i < 6; ++i)
      EXPECT_EQ(view->LearnedSpellSlotPanel->SpellSlots[static_cast<size_t>(i)]->IsLocked(), i >= c.open)
          << "count " << c.count << " slot " << i;
  }
}

TEST_F(SpellsTest, AddSpellsPlacesBySlotIdAndLeavesOutWhatDoesNotFit) {
  SpellManagerView* view = OpenTab();
  ASSERT_NE(view, nullptr);
  SpellSlotPanel& book = *view->KnownSpells;
  // Seventeen entries: sixteen show, the last is left out.
  std::vector<SpellDataExpanded> seventeen;
  // Slot ids run from 0 to 16 while the panel ends at 15, so the entry with id 16 is the one
  // without a place.
  for (int32_t i = 0; i < 17; ++i) seventeen.push_back(Spell(static_cast<size_t>(i), SpellLocation::SpellBook, i));
  book.AddSpells(&seventeen);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(book.SpellSlots[i]->SpellId(), SpellId(i)) << i;
  // Slot ids outside the panel are left out; the others land on their own slots.
  std::vector<SpellDataExpanded> odd{Spell(0, SpellLocation::SpellBook, -1), Spell(1, SpellLocation::SpellBook, 99),
                                     Spell(2, SpellLocation::SpellBook, 5)};
  // No clearing call stands between the two fills, so this also proves that AddSpells replaces the
  // earlier content: fifteen of the sixteen slots filled before must now be empty.
  book.AddSpells(&odd);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(book.SpellSlots[i]->IsEmpty, i != 5) << i;
  EXPECT_EQ(book.SpellSlots[5]->SpellId(), SpellId(2));
  // A null list is valid input and empties the panel.
  book.AddSpells(nullptr);
  for (const auto& slot : book.SpellSlots) EXPECT_TRUE(slot->IsEmpty);
}

TEST_F(SpellsTest, AHeldStackShowsOneLessAndComesBackWhenDroppedOnItsOwnSlot) {
  SpellManagerView* view = OpenTab();
  ASSERT_NE(view, nullptr);
  std::vector<SpellDataExpanded> book{Spell(4, SpellLocation::SpellBook, 0, 3)};
  view->KnownSpells->AddSpells(&book);
  // The pointer stays usable through the later AddSpells call, which refills the same slot object.
  SpellSlot* slot = view->KnownSpells->SpellSlots[0].Get();
  EXPECT_EQ(QtyText(slot), "3");
  platform::PointerEventData data;
  slot->OnPointerDown(data);
  slot->OnBeginDrag(data);
  ASSERT_TRUE(view->SpellHolder->IsHolding);
  // The stack of 3 shows 3 - 1 = 2, because one copy is on the holder; the icon stays since copies
  // remain.
  EXPECT_EQ(QtyText(slot), "2");
  EXPECT_TRUE(IconShown(slot));
  // The source is its own target from the start of the drag. A release without entering another
  // slot is therefore a drop on itself, which restores the count and sends no swap.
  EXPECT_EQ(view->CurrentSpellSlot(), slot);
  slot->OnPointerUp(data);
  EXPECT_FALSE(view->SpellHolder->IsHolding);
  EXPECT_EQ(QtyText(slot), "3");
  EXPECT_TRUE(swaps.empty());
  // A single copy hides its icon while held and shows it again.
  std::vector<SpellDataExpanded> one{Spell(4, SpellLocation::SpellBook, 0, 1)};
  view->KnownSpells->AddSpells(&one);
  // No press comes before this drag, so lifting a spell does not depend on OnPointerDown.
  slot->OnBeginDrag(data);
  EXPECT_FALSE(IconShown(slot));
  slot->OnPointerUp(data);
  EXPECT_TRUE(IconShown(slot));
}

TEST_F(SpellsTest, ADropSendsOneSwapToTheLastOpenSlotEnteredAndNeverToALockedOne) {
  SpellManagerView* view = OpenTab();
  ASSERT_NE(view, nullptr);
  // Leaves slots 0 and 1 open and locks 2 to 5, which makes slot 1 a valid target and slot 3 a
  // locked one.
  view->UpdateSpellSlotCount(2);
  std::vector<SpellDataExpanded> book{Spell(4, SpellLocation::SpellBook, 0), Spell(5, SpellLocation::SpellBook, 1)};
  view->KnownSpells->AddSpells(&book);
  SpellSlot* source = view->KnownSpells->SpellSlots[0].Get();
  SpellSlot* open = view->LearnedSpellSlotPanel->SpellSlots[1].Get();
  SpellSlot* locked = view->LearnedSpellSlotPanel->SpellSlots[3].Get();
  platform::PointerEventData data;
  // Entering a slot while nothing is held picks no target.
  open->OnPointerEnter(data);
  EXPECT_EQ(view->CurrentSpellSlot(), nullptr);
  source->OnBeginDrag(data);
  open->OnPointerEnter(data);
  // The locked slot is entered last, yet the target stays on the open slot entered before it.
  locked->OnPointerEnter(data);
  EXPECT_EQ(view->CurrentSpellSlot(), open);
  // The glow is a single object that moves under the current target's glow parent.
  EXPECT_EQ(view->SpellHolder->Glow()->Parent(), open->_glowParent.Get());
  // Released over empty space: the release reaches the source slot.
  source->OnPointerUp(data);
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0][0].ItemId, SpellId(4));
  // The target is empty, so its half of the swap has no item id; its location, slot id and
  // character id alone say where the spell goes.
  EXPECT_EQ(swaps[0][1].ItemId, "");
  EXPECT_EQ(swaps[0][1].Location, SpellLocation::Equiped);
  EXPECT_EQ(swaps[0][1].SlotId, 1);
  EXPECT_EQ(swaps[0][1].CharacterId, store->Character()->CombinedData.CharacterId);
  // The holder keeps the spell until the reply drops it.
  EXPECT_TRUE(view->SpellHolder->IsHolding);
  // Does by hand what the reply would do. Without it the holder would still be full and the checks
  // in the loop below would fail.
  view->SpellHolder->Drop();
  EXPECT_FALSE(view->SpellHolder->IsHolding);

  // Native and locked sources lift nothing, so the release sends nothing.
  SpellSlot* native = nullptr;
  // Keeps the last filled native slot; any filled one would serve.
  for (const auto& slot : view->NativeSpellSlotPanel->SpellSlots)
    if (!slot->IsEmpty) native = slot.Get();
  ASSERT_NE(native, nullptr);
  // Slot 3 is locked but now holds a spell, so the refusal to lift it comes from the lock and not
  // from an empty slot.
  std::vector<SpellDataExpanded> loadout{Spell(6, SpellLocation::Equiped, 3)};
  view->LearnedSpellSlotPanel->AddSpells(&loadout);
  for (SpellSlot* from : {native, locked}) {
    from->OnBeginDrag(data);
    EXPECT_FALSE(view->SpellHolder->IsHolding);
    from->OnPointerUp(data);
  }
  // Still the one swap from the first drop.
  EXPECT_EQ(swaps.size(), 1u);
}

TEST_F(SpellsTest, ATapOpensTheDescriptionWithTheActionsOfWhereTheSpellIs) {
  SpellManagerView* view = OpenTab();
  ASSERT_NE(view, nullptr);
  view->UpdateSpellSlotCount(6);
  std::vector<SpellDataExpanded> book{Spell(7, SpellLocation::SpellBook, 0)};
  view->KnownSpells->AddSpells(&book);
  SpellSlot* native = nullptr;
  for (const auto& slot : view->NativeSpellSlotPanel->SpellSlots)
    if (!slot->IsEmpty) native = slot.Get();
  ASSERT_NE(native, nullptr);
  platform::PointerEventData data;
  // Three taps, on a native spell, a book spell and an empty slot. The empty one must ask for
  // nothing, which is why two requests are expected below.
  for (SpellSlot* slot : {native, view->KnownSpells->SpellSlots[0].Get(), view->KnownSpells->SpellSlots[1].Get()}) {
    slot->OnPointerDown(data);
    slot->OnPointerClick(data);
  }
  // A drag between press and click opens nothing.
  native->OnPointerDown(data);
  // A native spell is not lifted, but the started drag still cancels the tap.
  native->OnBeginDrag(data);
  native->OnPointerClick(data);
  ASSERT_EQ(hub.spells.size(), 2u);
  // Nothing maps to an empty button set, so a native spell can be read but not learned or
  // unlearned.
  EXPECT_EQ(hub.spells[0].second, DescriptionType::Nothing);
  EXPECT_EQ(hub.spells[1].first, SpellId(7));
  EXPECT_EQ(hub.spells[1].second, DescriptionType::SpellSpellBook);
}

TEST_F(SpellsTest, ThePagedBookWrapsAndHidesTheArrowsAtItsEnds) {
  SpellManagerView* view = OpenTab();
  ASSERT_NE(view, nullptr);
  hub::SpellBook& book = *view->SpellBook;
  ASSERT_EQ(book.SpellSlotPanel->SlotCount, 8);
  std::vector<SpellDataExpanded> spells;
  // Twenty spells at eight to a page make pages of 8, 8 and 4.
  for (int32_t i = 0; i < 20; ++i) spells.push_back(Spell(static_cast<size_t>(i), SpellLocation::SpellBook, i));
  // Kind 2 takes the native background and 1 the selected one; the other spells keep their default
  // kind and take the plain one.
  spells[0].SpellSlotType = 2;
  spells[1].SpellSlotType = 1;
  book.Load(spells);
  // LastPage is the number of pages, not the last index: the last of the 3 pages has CurrentPage
  // 2.
  ASSERT_EQ(book.LastPage, 3);
  // Reads both arrows anew on each call, so the one lambda serves after every page turn.
  auto arrows = [&] { return std::pair(book._arrowLeft->ActiveSelf(), book._arrowRight->ActiveSelf()); };
  EXPECT_EQ(arrows(), std::pair(false, true));
  const auto& slots = book.SpellSlotPanel->SpellSlots;
  // The backgrounds follow the kinds: native, on the fighter, in the book.
  EXPECT_EQ(slots[0]->_slotBackgroundImage->Sprite(), book.SpellBookSlotPreset->NativeSlotPreset->Sprite());
  EXPECT_EQ(slots[1]->_slotBackgroundImage->Sprite(), book.SpellBookSlotPreset->SelectedSlotPreset->Sprite());
  EXPECT_EQ(slots[2]->_slotBackgroundImage->Sprite(), book.SpellBookSlotPreset->SlotPreset->Sprite());
  book.GoRight();
  EXPECT_EQ(arrows(), std::pair(true, true));
  book.GoRight();
  EXPECT_EQ(book.CurrentPage(), 2);
  EXPECT_EQ(arrows(), std::pair(true, false));
  // The last page holds four: the other four places hide.
  EXPECT_EQ(slots[3]->SpellId(), SpellId(19));
  EXPECT_FALSE(slots[4]->Object()->ActiveSelf());
  // Going right from the last page wraps to the first, even though the right arrow is hidden
  // there.
  book.GoRight();
  EXPECT_EQ(book.CurrentPage(), 0);
  EXPECT_EQ(arrows(), std::pair(false, true));
  // Going left does not wrap: on page 0 it stays where it is.
  book.GoLeft();
  EXPECT_EQ(book.CurrentPage(), 0);
  EXPECT_EQ(slots[0]->SpellId(), SpellId(0));
}

// A spell chosen from a tome reaches the store's spell book alone: the list and the book follow it.
TEST_F(SpellsTest, ASpellAddedToTheStoresBookShowsWithoutAFighterChange) {
  SpellManagerView* view = OpenTab();
  ASSERT_NE(view, nullptr);
  const size_t before = view->SpellBook->SpellBookSpells.size();
  // UpdateSpellBook receives the whole book, so the present spells are copied first and the new
  // one is appended.
  std::vector<SpellData> book;
  if (store->SpellBook)
    for (const SpellDataExpanded& s : *store->SpellBook) book.push_back(s.SpellData);
  SpellData added;
  added.ItemId = SpellId(9);
  added.Location = SpellLocation::SpellBook;
  added.SlotId = 7;
  added.Qty = 1;
  book.push_back(added);
  store->UpdateSpellBook(&book);
  // No frame runs and the view is not called in between, so the store's change must reach the list
  // and the paged book within UpdateSpellBook itself.
  EXPECT_EQ(view->KnownSpells->SpellSlots[7]->SpellId(), SpellId(9));
  EXPECT_EQ(view->SpellBook->SpellBookSpells.size(), before + 1);
}

class SpellChoiceTest : public SpellsTest {
 protected:
  // The ids are stored before the window appears, because a window shown with none pending closes.
  // Switching it off and on makes each call a fresh showing of the same object, so a test can
  // offer several sets in turn.
  SpellSelectManager* Show(const std::vector<std::string>& ids) {
    store->SetTempSpellChoices(ids);
    if (!window) window = platform::Templates::Instantiate("Prefabs/Hub/SpellSelect", canvas);
    window->SetActive(false);
    window->SetActive(true);
    app.Step(2);
    return SpellSelectManager::Instance();
  }
  // Gives the offered ids in slot order. A slot without a spell adds an empty string, so it would
  // show up in a comparison instead of being skipped.
  std::vector<std::string> Offered() const {
    std::vector<std::string> ids;
    if (SpellSelectManager* manager = SpellSelectManager::Instance())
      for (SpellSelectSlot* slot : manager->Slots()) ids.push_back(slot->SpellItem ? slot->SpellItem->ItemId() : "");
    return ids;
  }
  SceneObject* window = nullptr;
};

TEST_F(SpellChoiceTest, EachShowingOffersThePendingSpellsTheCatalogueKnows) {
  // The unknown id and the empty one are dropped without leaving a gap, and the order of the rest
  // is kept.
  SpellSelectManager* manager = Show({SpellId(1), "no-such-spell", "", SpellId(2)});
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(Offered(), (std::vector<std::string>{SpellId(1), SpellId(2)}));
  // Showing the window takes the pending ids out of the store, so they are not offered a second
  // time.
  EXPECT_FALSE(store->TempSpellChoices.has_value());
  // A second tome read later shows its own spells, not the first one's.
  Show({SpellId(3), SpellId(4), SpellId(5)});
  EXPECT_EQ(Offered(), (std::vector<std::string>{SpellId(3), SpellId(4), SpellId(5)}));
  // Tapping one opens its description with the choose action; the window stays with every button.
  manager->Slots().at(1)->OnPressed();
  ASSERT_EQ(hub.spells.size(), 1u);
  EXPECT_EQ(hub.spells[0].first, SpellId(4));
  EXPECT_EQ(hub.spells[0].second, DescriptionType::SpellChoose);
  EXPECT_TRUE(window->ActiveSelf());
  EXPECT_EQ(Offered().size(), 3u);
  // Fifty offered ids: one row of buttons.
  std::vector<std::string> fifty;
  // Uses the first fifty catalogue spells, so all the ids are known and the cut to kMaxChoices
  // comes from the limit alone.
  for (size_t i = 0; i < 50; ++i) fifty.push_back(SpellId(i));
  Show(fifty);
  EXPECT_EQ(Offered().size(), SpellSelectManager::kMaxChoices);
  SpellSelectManager::Close();
  EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(SpellChoiceTest, AWindowShownWithNothingPendingClosesAtOnce) {
  // Clears the pending ids before the window exists, and Show is avoided because it would store a
  // list.
  store->TempSpellChoices.reset();
  window = platform::Templates::Instantiate("Prefabs/Hub/SpellSelect", canvas);
  app.Step(2);
  EXPECT_FALSE(window->ActiveSelf());
}

}  // namespace
