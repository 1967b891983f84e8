#pragma once
// What the hub (the character pages, the description windows, the inventory, the shop, the lobby's
// buttons and backdrops) answers for the other rooms: the shell's request replies, the menu shell's
// back step, the battle's item bar, the world's ambient life and the kit's item slots and tabs.
// With no hub lent a call does nothing and answers none/false.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "arena/client/kit/ports/Port.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemLocationFinder.h"
#include "foundation/records/PlayerRecords.h"

namespace platform {
class SceneObject;
}
class ItemSlotHost;
class SubMenu;

class HubPort : public Port<HubPort> {
 public:
  static constexpr const char* kPortName = "HubPort";

  // --- the description windows
  // The item window for an owned item, with the actions of the type.
  virtual void ShowItemDescription(std::shared_ptr<InventoryItem>, DescriptionType) { Unanswered("ShowItemDescription"); }
  // The item window for a catalogue good the player does not own yet.
  virtual void ShowCatalogItemDescription(const std::string& /*itemId*/, DescriptionType) {
    Unanswered("ShowCatalogItemDescription");
  }
  virtual void ShowSpellDescription(const SpellDataExpanded&, DescriptionType) { Unanswered("ShowSpellDescription"); }
  virtual void CloseDescription() { Unanswered("CloseDescription"); }
  // The back key's step inside an open class description; true when it took the key.
  virtual bool StepBackDescription() { return Unanswered("StepBackDescription", false); }
  // The back key's step from another tab of the character page to the fighter's; true when it took the key.
  virtual bool StepBackCharacterTab() { return Unanswered("StepBackCharacterTab", false); }
  // Sends the grab request for `quantity` of the item into the inventory; false when nothing could send it.
  virtual bool GrabItemFrom(int32_t /*quantity*/, const std::string& /*characterId*/, const InventoryItem&) {
    return Unanswered("GrabItemFrom", false);
  }

  // --- the inventory
  virtual bool InventoryHasChest() { return Unanswered("InventoryHasChest", false); }
  // Whether the inventory is dragging an item; none when there is no inventory screen.
  virtual std::optional<bool> InventoryIsHoldingItem() {
    return Unanswered<std::optional<bool>>("InventoryIsHoldingItem", std::nullopt);
  }
  // The screen that picks up and drops a slot's item while it is shown; none elsewhere.
  virtual ItemSlotHost* ItemDragHost() { return Unanswered<ItemSlotHost*>("ItemDragHost", nullptr); }
  // The inventory's shared effects (kinds: Sell 0, Drop 1, Burn 4) at an object, with an amount or none.
  virtual void PlayItemEffect(int32_t /*kind*/, platform::SceneObject* /*at*/, std::optional<int32_t> /*amount*/) {
    Unanswered("PlayItemEffect");
  }
  // Drops an item being dragged.
  virtual void DropHeldItems() { Unanswered("DropHeldItems"); }
  // Completes the crafting of each forge panel.
  virtual void InventoryOnDisconnect() { Unanswered("InventoryOnDisconnect"); }
  // The forge panels of that location go idle / show their finished craft.
  virtual void FailedToCraft(int32_t /*itemLocation*/) { Unanswered("FailedToCraft"); }
  virtual void CraftingCompleted(int32_t /*itemLocation*/) { Unanswered("CraftingCompleted"); }
  // The inventory refreshes what the user data decides (its size).
  virtual void InventoryUserDataUpdated() { Unanswered("InventoryUserDataUpdated"); }

  // --- the fighter pages
  // The character page selects its tab (1 character, 2 blacksmith, 3 spells) without a click sound,
  // when `page` is that page or holds it (none: wherever it is).
  virtual void SelectCharacterTab(SubMenu* /*page*/, int32_t /*tab*/) { Unanswered("SelectCharacterTab"); }
  // The fighter selection selects the player's last fighter.
  virtual void AutoSelectCharacter() { Unanswered("AutoSelectCharacter"); }
  // A tap on the hub's world reached this object: true when it was a fighter's on the base (the
  // character page opens).
  virtual bool TapFighter(platform::SceneObject* /*tapped*/) { return Unanswered("TapFighter", false); }
  // The spell selection window closes; a dragged spell is dropped.
  virtual void CloseSpellSelection() { Unanswered("CloseSpellSelection"); }
  virtual void DropHeldSpell() { Unanswered("DropHeldSpell"); }
  // The attribute allocator's button hides; the next-class choice panel closes.
  virtual void HideAllocatorButton() { Unanswered("HideAllocatorButton"); }
  virtual void CloseNextClassSelection() { Unanswered("CloseNextClassSelection"); }

  // --- the shop
  // Its list rebuilt (keeping its tab unless asked), the catalog arrived or changed.
  virtual void ShopUpdateCatalog(bool /*changeTab*/) { Unanswered("ShopUpdateCatalog"); }
  virtual void ShopCatalogReceived() { Unanswered("ShopCatalogReceived"); }
  virtual void ShopCatalogUpdated() { Unanswered("ShopCatalogUpdated"); }

  // --- the lobby
  // A hub button gets its badge (1 character, 2 blacksmiths).
  virtual void AddButtonNotification(int32_t /*button*/) { Unanswered("AddButtonNotification"); }
  // The rating prompt.
  virtual void ShowRate() { Unanswered("ShowRate"); }
  // The hub's backdrops shown or hidden; their object activated and shown.
  virtual void SetBackgroundsVisible(bool) { Unanswered("SetBackgroundsVisible"); }
  virtual void ActivateBackgrounds() { Unanswered("ActivateBackgrounds"); }
};
