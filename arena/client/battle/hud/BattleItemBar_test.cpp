// The pouch's item bar: slots by battle place, quantities and cooldowns, slots emptied when an
// update leaves them out, and using an item through the item window into target selection.
#include <gtest/gtest.h>

#include "arena/client/battle/hud/BattleItemSlotPanel.h"
#include "arena/client/battle/BattleTestSupport.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "arena/client/kit/ports/fakes/FakeHubPort.h"

namespace battle_test {
namespace {

// The tests need this catalogue id to exist, so SetUp asserts it first. A missing entry would
// otherwise surface later as an empty slot.
constexpr const char* kPotion = "95";

class ItemBarTest : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    Field();
    ASSERT_NE(LobbyContent::GetCatalogItem(kPotion), nullptr);
    // The first spell with custom spell data serves as the ability listed beside the potion in the
    // updates.
    for (const CatalogItemExpanded::Ptr& spell : LobbyContent::Spells())
      if (spell && spell->CustomCatalogSpellData) {
        spellId = spell->ItemId();
        break;
      }
  }
  BattleAbilityPanel& Bar() { return *View()._abilityPanel; }
  BattleItemSlot& Slot(int32_t place) {
    // Looks the slot up by its place number, not by its index in Slots. An unknown place throws,
    // so a wrong number in a test fails there and does not dereference nothing.
    for (auto& slot : Bar().BattleItemSlotPanel->Slots)
      if (slot->SlotId == place) return *slot;
    throw std::out_of_range("no slot");
  }
  // A potion carried at battle place `place`.
  static BattleSpellData Potion(float quantity, float place, bool available = true, int32_t cooldown = 0) {
    // The values follow the field order of BattleSpellData, which the slot code reads as ID, I, A,
    // C and M, with H last. Potion(3, 2) is therefore three pieces at place 2, available and
    // without cooldown.
    return {kPotion, true, available, cooldown, quantity, 0, place};
  }
  std::string spellId;
};

TEST_F(ItemBarTest, SlotsShowTheirPlacesItemsQuantitiesAndCooldowns) {
  ASSERT_EQ(Bar().BattleItemSlotPanel->Slots.size(), static_cast<size_t>(GameSpecs::BATTLE_EQUIPMENT_SIZE));
  struct Case {
    const char* name;
    BattleSpellData entry;
    bool icon;
    const char* quantity;
    const char* cooldown;
    platform::Color tint;
  };
  const platform::Color white = platform::Color::White(), blue{0, 0, 1, 1};
  // The cases run in order on the same slot. "None left" therefore meets a slot that the case
  // before has filled, and the last case has to bring the icon back after it was hidden.
  const Case cases[] = {{"three carried", Potion(3, 2), true, "3", "", white},
                        {"one carried shows no number", Potion(1, 2), true, "", "", white},
                        {"none left empties the slot", Potion(0, 2), false, "", "", white},
                        {"cooling down: every cooldown shows", Potion(2, 2, false, 150), true, "2", "150", blue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bar().SetInventoryVisible(false);
    // One ability and one potion go in together, so ShownCount must stay at 1 while the potion
    // appears at place 2.
    View().UpdateSpells({{spellId, false, true, 0, 1, 0, 0}, c.entry});
    EXPECT_EQ(Bar().ShownCount(), 1) << "the potion is not an ability";
    BattleItemSlot& slot = Slot(2);
    EXPECT_EQ(slot.IconShown(), c.icon);
    EXPECT_EQ(slot.QuantityShown(), c.quantity);
    EXPECT_EQ(slot.CooldownShown(), c.cooldown);
    if (c.icon) {
      EXPECT_EQ(slot._itemImage->GetColor(), c.tint);
    }
    // The ability entry's last field is 0, which is also the number of the first slot, so this
    // catches an ability drawn into the item bar.
    EXPECT_FALSE(Slot(0).IconShown()) << "other places stay empty";
  }
  // An update without the potion empties its slot and forgets the item.
  View().UpdateSpells({{spellId, false, true, 0, 1, 0, 0}});
  EXPECT_FALSE(Slot(2).IconShown());
  // The null item tells Clear from MakeEmpty, which would hide the pictures but keep the item.
  EXPECT_EQ(Slot(2).InventoryItem, nullptr);
}

TEST_F(ItemBarTest, APotionIsUsedFromThePouchThroughTheItemWindowIntoTargetSelection) {
  View().UpdateSpells({Potion(2, 3, false, 1)});
  Bar().OpenBattleInventory();
  ASSERT_TRUE(Bar().InventoryVisible());
  BattleItemWindow& window = *BattleItemWindow::Instance();
  // Place 3 holds a potion with A false, so the tap must end at the availability check before any
  // window is chosen.
  Slot(3)._button->onClick.Invoke();
  EXPECT_FALSE(window.IsShown()) << "an unavailable item only plays a sound";

  View().UpdateSpells({Potion(2, 3)});
  Bar().OpenBattleInventory();
  Slot(3)._button->onClick.Invoke();
  ASSERT_TRUE(window.IsShown()) << "without the hub's description manager the battle's own window opens";
  // The back key closes the window, then the pouch, before anything else.
  Mediator().OnEscapePressed();
  EXPECT_FALSE(window.IsShown());
  EXPECT_TRUE(Bar().InventoryVisible());
  Mediator().OnEscapePressed();
  EXPECT_FALSE(Bar().InventoryVisible());
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection);

  // The hub's window, when loaded, gets the item and its use button reaches the battle through its port.
  FakeHubPort hub;
  // The second back key closed the pouch, so it is opened again. With the fake hub in place, the
  // same tap now goes to the port and not to the battle's own window.
  Bar().OpenBattleInventory();
  Slot(3)._button->onClick.Invoke();
  std::shared_ptr<InventoryItem> described = hub.lastItem;
  ASSERT_NE(described, nullptr);
  EXPECT_EQ(hub.Calls("ShowItemDescription"),
            (std::vector<std::string>{"ShowItemDescription " + described->ItemId() + "/" +
                                      std::string(EnumToString(DescriptionType::ItemUse_In_Battle))}));
  ASSERT_TRUE(BattlePort::IsLent()) << "the battle answers the item window's use button";
  // The very object the hub received is passed back, because the panel finds the slot by pointer
  // and a copy of the potion would match none.
  BattlePort::Get().UseItemInBattle(described);
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::TargetSelection);
  EXPECT_EQ(Mediator().BattleActionBuilder->SlotId, 3) << "the place travels with the action";
  EXPECT_EQ(Mediator().BattleActionBuilder->InventoryItem, described);
  EXPECT_FALSE(Bar().InventoryVisible()) << "a state change hides the pouch";
}

TEST_F(ItemBarTest, TheItemBarIsRefilledWhenTheListHasMoreThanTwelveEntries) {
  // Thirteen abilities put the potion at index 13, behind more entries than the twelve abilities
  // shown. Its quantity must still reach place 1.
  std::vector<BattleSpellData> entries(13, BattleSpellData{spellId, false, true, 0, 1, 0, 0});
  entries.push_back(Potion(4, 1));
  View().UpdateSpells(entries);
  EXPECT_EQ(Bar().ShownCount(), 12);
  EXPECT_EQ(Slot(1).QuantityShown(), "4");
  // Nothing to use: the bar ignores it.
  Bar().UseItem(nullptr);
  EXPECT_EQ(Mediator().UIState(), BattleMediator::BattleUIState::AbilitySelection);
}

}  // namespace
}  // namespace battle_test
