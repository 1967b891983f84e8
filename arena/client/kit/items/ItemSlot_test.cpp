// Item slots and panels on a 1920x1080 canvas, with the shipped catalogue and a recording inventory.
#include "arena/client/kit/items/ItemSlot.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/kit/ports/fakes/FakeHubPort.h"
#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/items/ItemHealthBar.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "arena/client/kit/items/ItemSlotScreens.h"
#include "arena/data/LobbyContent.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "foundation/Option.h"
#include "arena/client/kit/menu/MenuTexts.h"

namespace {

using platform::SceneObject;

// Writes down the drag calls in order so that tests can compare whole sequences. SetCurrentSlot is
// left out of the record on purpose of those comparisons, and IsHoldingItem answers false
// throughout.
class RecordingHost : public ItemSlotHost {
 public:
  void PickUp(ItemSlot*, bool entireStack) override { calls.push_back(entireStack ? "pick up stack" : "pick up one"); }
  void Drop() override { calls.push_back("drop"); }
  void SetCurrentSlot(ItemSlot*) override {}
  bool IsHoldingItem() const override { return false; }
  void ShakeCharacterSurroundings() override { calls.push_back("shake"); }
  std::vector<std::string> calls;
};

// Gives each test a freshly loaded catalogue, the registered templates and one panel that is not
// yet initialised, so a test can set its location first. Clearing the catalogue before and after
// keeps one test's data from reaching the next.
class ItemSlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    RegisterArenaItemSlotScreens();
    app.BuildScene([&](platform::Scene&) {
      platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
      owner = SceneObject::Create("Owner")->AddComponent<platform::Image>();
      panelObject = SceneObject::Create("Panel", canvas->Object());
      panel = panelObject->AddComponent<ItemSlotPanel>();
    });
    hub.dragHost = &host;
    app.Step();
  }
  void TearDown() override { LobbyContent::Clear(); }

  // Makes a new item from the first catalogue entry of the type, whole and placed in the
  // inventory. The slot id is not checked, which lets tests pass ids such as -1 or 99. Returns
  // null if the catalogue has no such type.
  static std::shared_ptr<InventoryItem> Make(ItemType type, int32_t slot, int32_t quantity = 1) {
    for (const auto& entry : LobbyContent::Items()) {
      auto item = std::make_shared<InventoryItem>(entry);
      if (item->ItemType() != type) continue;
      item->SetSlotId(slot);
      item->SetLocation(static_cast<int32_t>(ItemLocation::Inventory));
      item->SetQuantity(quantity);
      item->SetItemHP(100);
      return item;
    }
    return nullptr;
  }
  // at() throws for an index outside the array, so a wrong index fails the test instead of reading
  // past the end.
  ItemSlot* Slot(size_t i) { return panel->ItemSlotArray.at(i).Get(); }

  platform::testing::HeadlessApp app{{.width = 1920, .height = 1080}};
  platform::Image* owner = nullptr;
  SceneObject* panelObject = nullptr;
  ItemSlotPanel* panel = nullptr;
  RecordingHost host;
  FakeHubPort hub;
  // The effects played ("kind[:amount]") and the windows opened ("id/type"), as the hub saw them.
  std::vector<std::string> Seen(const std::string& call) const {
    std::vector<std::string> out;
    // The hub records a call as its name, a space and the arguments. Cutting the name and that
    // space turns "PlayItemEffect 0:45" into "0:45".
    for (const std::string& c : hub.Calls(call + " ")) out.push_back(c.substr(call.size() + 1));
    return out;
  }
  std::vector<std::string> Effects() const { return Seen("PlayItemEffect"); }
  std::vector<std::string> Opened() const { return Seen("ShowItemDescription"); }
};

// Later labels overwrite earlier ones: LOCKED over BROKEN over BATTLE over the level.
TEST_F(ItemSlotTest, LabelsStatusAndTintFollowTheItemsState) {
  struct Case {
    const char* what;
    ItemType type;
    bool broken, locked, battle;
    std::string level;
    bool status;
  } cases[] = {
      {"a plain weapon", ItemType::Weapon, false, false, false, "Lv:\u00a05", false},
      {"a broken weapon", ItemType::Weapon, true, false, false, "<color=#ff0000ff>Broken</color>", true},
      {"a broken locked weapon", ItemType::Weapon, true, true, false, "<color=#808080ff>Locked</color>", true},
      {"a potion carried into battle", ItemType::Potion, false, false, true, "<color=#00ff00ff>Battle</color>", false},
      {"a broken potion carried into battle", ItemType::Potion, true, false, true, "<color=#ff0000ff>Broken</color>", true},
      {"a potion", ItemType::Potion, false, false, false, "", false},
  };
  // All cases go through the same slot, so each one also checks that nothing of the previous item
  // stays behind. The plain potion comes right after a broken one and must clear both the label
  // and the status icon.
  panel->Init(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto item = Make(c.type, 0);
    ASSERT_TRUE(item);
    // Potions get a level as well, yet the last case expects no label: the level is shown for the
    // weapon but not for the potion.
    item->UpdateItemLevel(5, false);
    if (c.broken) item->SetItemHP(0);
    if (c.locked) item->SetStatus(static_cast<int32_t>(ItemStatus::RewardLocked));
    item->SetIsEquipedToBattle(c.battle);
    panel->AddItem(item);
    ItemSlot* slot = Slot(0);
    EXPECT_EQ(slot->_levelText->Text(), c.level);
    EXPECT_EQ(slot->ItemLvlBG->Object()->ActiveSelf(), !c.level.empty()) << "no empty label bar";
    EXPECT_EQ(slot->StatusIcon->Object()->ActiveSelf(), c.status);
    // The tint follows the broken state alone. A broken item that is also locked still has its
    // picture darkened to 0.5.
    EXPECT_EQ(slot->ItemImage->GetColor().r, c.broken ? 0.5f : 1.f);
  }
}

// The level reads in the player's language, as do the other level captions built the same way; a
// wrapping caption never parts the number from its mark.
TEST_F(ItemSlotTest, TheLevelReadsInThePlayersLanguage) {
  Option* option = SceneObject::Create("Settings")->AddComponent<Option>();
  // Lets the new settings component start before its language is changed.
  app.Step();
  const std::pair<LanguageType, const char*> languages[] = {
      {LanguageType::Russian, "Ур.\u00a05"}, {LanguageType::Spanish, "Nv:\u00a05"}, {LanguageType::Portuguese, "Nv:\u00a05"},
      {LanguageType::English, "Lv:\u00a05"}};
  panel->Init(1);
  for (const auto& [language, shown] : languages) {
    SCOPED_TRACE(EnumToString(language));
    // Set before the item is placed, since the caption is checked on a newly placed item and not
    // on one already in the slot.
    option->SetLanguage(language);
    auto item = Make(ItemType::Weapon, 0);
    ASSERT_TRUE(item);
    item->UpdateItemLevel(5, false);
    panel->AddItem(item);
    EXPECT_EQ(Slot(0)->_levelText->Text(), shown);
    EXPECT_EQ(kit::LevelText(5), shown);
  }
}

// The bar stands only over a damaged item of a kind that wears, wherever the slot is.
TEST_F(ItemSlotTest, DurabilityBarShowsOnlyAWornItemsRemainingShare) {
  // The cases stand at the edges: 99 of 100 shows the bar, while 100 and 0 do not. Food at 40
  // shows that the kind of item matters as well as its hit points.
  const struct {
    const char* what;
    ItemType type;
    float hp;
    bool shown;
  } cases[] = {
      {"a worn sword", ItemType::Weapon, 40, true},   {"a worn helmet", ItemType::Helmet, 99, true},
      {"a whole sword", ItemType::Weapon, 100, false}, {"a broken sword", ItemType::Weapon, 0, false},
      {"food, which does not wear", ItemType::Food, 40, false},
  };
  for (ItemLocation location : {ItemLocation::Inventory, ItemLocation::Loot}) {
    panel->_itemLocation = location;
    // On the second pass the count still fits, so Init adopts the same two slots. They were
    // emptied at the end of the first pass, which is why the bar is expected to be off again.
    panel->Init(2);
    ItemHealthBar* bar = Slot(0)->ItemHealthBar.Get();
    ASSERT_NE(bar, nullptr) << "the template carries the bar";
    EXPECT_FALSE(bar->IsOn()) << "an empty slot shows none";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " in " + EnumToString(location));
      auto item = Make(c.type, 0);
      ASSERT_TRUE(item);
      item->SetLocation(static_cast<int32_t>(location));
      item->SetItemHP(c.hp);
      panel->AddItem(item);
      EXPECT_EQ(bar->IsOn(), c.shown);
      if (c.shown) {
        // The bar holds a share from 0 to 1, so 40 hit points read as 0.4.
        EXPECT_FLOAT_EQ(bar->HP(), c.hp / 100);
      }
    }
    // The last case left the bar off, so a worn item has to switch it on first; otherwise the
    // check after AddEmpties would prove nothing.
    auto worn = Make(ItemType::Weapon, 0);
    worn->SetItemHP(50);
    panel->AddItem(worn);
    ASSERT_TRUE(bar->IsOn());
    panel->AddEmpties();
    EXPECT_FALSE(bar->IsOn()) << "emptied, the slot drops the bar";
  }
}

TEST_F(ItemSlotTest, QuantityLabelShowsOnlyForStacksAndAnEmptiedEquipmentSlotShowsItsSilhouette) {
  panel->Init(2);
  const struct {
    // A quantity of 1 still writes its text; only the label object is hidden. INT_MAX shows that
    // large stacks are printed in full, without shortening.
    int32_t quantity;
    bool shown;
    std::string text;
  } cases[] = {{1, false, "1"}, {2, true, "2"}, {INT_MAX, true, "2147483647"}};
  for (const auto& c : cases) {
    panel->AddItem(Make(ItemType::Food, 0, c.quantity));
    EXPECT_EQ(Slot(0)->_quantityText->Object()->ActiveSelf(), c.shown) << c.quantity;
    EXPECT_EQ(Slot(0)->_quantityText->Text(), c.text);
  }

  ItemSlotPanel* weapons = SceneObject::Create("Weapons", panelObject->Parent())->AddComponent<ItemSlotPanel>();
  weapons->_itemLocation = ItemLocation::Weapon;
  // Location and sprite have to be set before Init. The weapon location falls to the default count
  // of 1, and Init passes the sprite to slot 0 as it creates it.
  weapons->_specialSprite = platform::Sprite::Load("Sprites/Arena/Items/SlotEquipment");
  weapons->Init();
  auto sword = Make(ItemType::Weapon, 0);
  sword->SetLocation(static_cast<int32_t>(ItemLocation::Weapon));
  weapons->AddItem(sword);
  ItemSlot* slot = weapons->ItemSlotArray.at(0).Get();
  EXPECT_NE(slot->ItemImage->Sprite(), weapons->_specialSprite);
  weapons->AddEmpties();
  EXPECT_TRUE(slot->IsEmpty);
  EXPECT_EQ(slot->ItemImage->Sprite(), weapons->_specialSprite);
  // The picture object stays active in the empty slot, as it now carries the silhouette.
  EXPECT_TRUE(slot->_itemImageObject->ActiveSelf());
}

TEST_F(ItemSlotTest, AnAnnotationPlaysOnceAndAnUnlockOpensTheDescription) {
  panel->Init(2);
  auto dropped = Make(ItemType::Food, 0, 3);
  dropped->SetAnnotation(Annotation{static_cast<uint8_t>(ItemDropType::ItemDropOnEmpty), 0});
  panel->AddItem(dropped);
  // Placing the same item again must not replay the effect: the first placement consumes the
  // annotation, which the check below confirms.
  panel->AddItem(dropped);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"1"}));
  EXPECT_FALSE(dropped->Annotation());

  // With a quantity of 0 the slot ends up empty, but the sale's effect still plays with its
  // amount, 45.
  auto sold = Make(ItemType::Food, 1, 0);
  sold->SetAnnotation(Annotation{static_cast<uint8_t>(ItemDropType::ItemSold), 45});
  panel->AddItem(sold);
  EXPECT_EQ(Effects().back(), "0:45");
  EXPECT_TRUE(Slot(1)->IsEmpty);

  auto odd = Make(ItemType::Food, 1, 2);
  // An annotation of an unknown kind is removed from the item all the same, so it is not looked at
  // again on the next placement.
  odd->SetAnnotation(Annotation{200, 0});
  const size_t before = Effects().size();
  panel->AddItem(odd);
  EXPECT_EQ(Effects().size(), before) << "an unknown annotation plays nothing";
  EXPECT_FALSE(odd->Annotation());

  auto unlocked = Make(ItemType::Chest, 1, 1);
  unlocked->SetAnnotation(Annotation{static_cast<uint8_t>(ItemDropType::ItemUnlocked), 0});
  panel->AddItem(unlocked);
  panel->AddItem(unlocked);
  EXPECT_EQ(Opened().size(), 1u);
}

// A quick tap opens one window, a hold lifts the whole stack, a drag lifts one unit and opens none.
TEST_F(ItemSlotTest, PointerTimingTellsTapHoldAndDragApart) {
  panel->Init(1);
  panel->AddItem(Make(ItemType::Food, 0, 4));
  // The slot's screen rectangle is read after a frame, once layout has placed it.
  app.Step();
  const platform::Vector2 at = platform::RectTransform::Get(Slot(0)->Object())->ScreenRect().Center();

  app.Press(at);
  // Three frames make the 0.05 s named below, so a frame is 1/60 s and the 20 frames used for the
  // hold are about 0.33 s.
  app.Step(3);
  app.Release(at);
  app.Step(2);
  EXPECT_EQ(Opened().size(), 1u) << "a 0.05 s tap";
  // Releasing calls Drop even though nothing was picked up.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"drop"}));

  host.calls.clear();
  app.Press(at);
  app.Step(20);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"pick up stack"}));
  app.Release(at);
  app.Step(2);
  EXPECT_EQ(Opened().size(), 2u) << "the click that ends a hold";

  host.calls.clear();
  // The drag ends 300 units to the right, well outside the 150-unit slot. Only the first recorded
  // call is compared, since further calls may follow it.
  app.Drag(at, at + platform::Vector2{300, 0}, 6);
  app.Step(2);
  EXPECT_EQ(host.calls.front(), "pick up one");
  EXPECT_EQ(Opened().size(), 2u) << "a drag opens nothing";

  // Repeats the hold from above on a locked slot: the press lasts just as long, but the release is
  // all that reaches the host.
  Slot(0)->LockPickUp();
  host.calls.clear();
  app.Press(at);
  app.Step(20);
  app.Release(at);
  app.Step(2);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"drop"})) << "a locked slot never lifts";
}

TEST_F(ItemSlotTest, PanelsRouteItemsByLocationAndSlotId) {
  // A ring panel shows the ring of its own slot id only.
  ItemSlotPanel* ring = SceneObject::Create("Ring", panelObject->Parent())->AddComponent<ItemSlotPanel>();
  ring->_itemLocation = ItemLocation::Ring;
  ring->_ringSlotId = 1;
  // The panel's one slot has id 1 at index 0, so an ordered lookup would reject id 1 as out of
  // range. Matching by id accepts the ring with id 1 and ignores the one with id 0.
  ring->_orderedSlots = false;
  ring->Init();
  auto other = Make(ItemType::Ring, 0);
  ASSERT_TRUE(other);
  ring->AddItem(other);
  EXPECT_TRUE(ring->ItemSlotArray.at(0)->IsEmpty);
  ring->AddItem(Make(ItemType::Ring, 1));
  EXPECT_FALSE(ring->ItemSlotArray.at(0)->IsEmpty);

  // Out-of-range ids place nothing; the rest stays as it was.
  panel->_itemLocation = ItemLocation::Loot;
  // The default count comes from the loot location, and the assertion below pins it at five.
  panel->Init();
  ASSERT_EQ(panel->ItemSlotArray.size(), 5u);
  // Covers both ends: -1 lies before the first slot, 5 is the first id past the last valid one, 4,
  // and 99 is far beyond.
  for (int32_t id : {-1, 5, 99}) panel->AddItem(Make(ItemType::Food, id));
  for (const auto& slot : panel->ItemSlotArray) EXPECT_TRUE(slot->IsEmpty);

  // Initialising again with the same count keeps the slot objects; another count makes new ones.
  ItemSlot* first = Slot(0);
  panel->Init();
  EXPECT_EQ(Slot(0), first);
  panel->Init(3);
  // Replaced slots leave the hierarchy only after a frame. Counting the children earlier could
  // still include the five old ones.
  app.Step();
  EXPECT_EQ(panel->ItemSlotArray.size(), 3u);
  EXPECT_EQ(panel->Object()->GetComponentsInChildren<ItemSlot>(true).size(), 3u);
}

TEST_F(ItemSlotTest, TabFilterHidesEmptiesAndOtherKindsUntilAllReturns) {
  // Slots 2 and 3 stay empty, so the filters have empties to hide and the All tab has them to
  // bring back.
  panel->Init(4);
  panel->AddItem(Make(ItemType::Weapon, 0));
  panel->AddItem(Make(ItemType::Food, 1));
  panel->OnInventoryTab(InventoryTabType::Weapon);
  EXPECT_TRUE(Slot(0)->Object()->ActiveSelf());
  EXPECT_FALSE(Slot(1)->Object()->ActiveSelf());
  EXPECT_FALSE(Slot(2)->Object()->ActiveSelf());
  // Goes straight from one filter to another: the food slot, hidden until now, must reappear
  // without passing through All.
  panel->OnInventoryTab(InventoryTabType::Food);
  EXPECT_TRUE(Slot(1)->Object()->ActiveSelf());
  EXPECT_FALSE(Slot(0)->Object()->ActiveSelf());
  panel->OnInventoryTab(InventoryTabType::All);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Slot(i)->Object()->ActiveSelf());
}

TEST_F(ItemSlotTest, ShownMarksLeadInTheOrderOfTheEffectsAndGoWithTheLastEffect) {
  panel->Init(2);
  auto sword = Make(ItemType::Weapon, 0);
  sword->AddEnchantment(1751);  // the armour's storm stands on the blue mark
  // Added after the blue effect although the template lists the red mark first. The expected order
  // therefore comes from the item's effects and not from the template.
  sword->AddEnchantment(1500);
  panel->AddItem(sword);
  ItemSlotEnchantments* marks = Slot(0)->ItemSlotEnchantments.Get();
  ASSERT_TRUE(marks);
  std::vector<std::string> shown;
  for (SceneObject* child : marks->Object()->Children())
    if (child->ActiveSelf()) shown.push_back(child->Name());
  EXPECT_EQ(shown, (std::vector<std::string>{"Mark_Blue", "Mark_Red"}));
  // The shown mark must really move to the front of the children, because the layout group places
  // them in that order.
  EXPECT_EQ(marks->Object()->GetChild(0)->Name(), "Mark_Blue");

  // Food without effects takes the sword's place. The slot drops its reference at once, but the
  // marks object is gone only after the next frame.
  panel->AddItem(Make(ItemType::Food, 0));
  EXPECT_FALSE(Slot(0)->ItemSlotEnchantments);
  app.Step();
  EXPECT_TRUE(Slot(0)->Object()->GetComponentsInChildren<ItemSlotEnchantments>(true).empty());
}

// Needs no scene, as the caption depends on the type alone. Learn and ChooseSpell share one
// caption, while Buy_Gold and a value outside the listed types give an empty one.
TEST(ItemButtonCaption, FollowsTheActionType) {
  const struct {
    DescriptionButtonType type;
    std::string caption;
  } cases[] = {
      {DescriptionButtonType::Buy_Gold, ""},       {DescriptionButtonType::Equip, "Equip"},
      {DescriptionButtonType::EquipSecondary, "Equip x2"}, {DescriptionButtonType::Learn, "Learn"},
      {DescriptionButtonType::ChooseSpell, "Learn"}, {DescriptionButtonType::UnequipBattle, "Remove from Battle"},
      {static_cast<DescriptionButtonType>(20), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemButton::Caption(c.type), c.caption) << EnumToString(c.type);
}

}  // namespace
