#pragma once
// The description windows live with the hub; the item slots, the battle's item bar and the road
// open them through these answers, which the hub's description manager installs while it is
// registered. Unset, a call opens nothing.
#include <memory>
#include <string>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemLocationFinder.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Event.h"

struct DescriptionSeams {
  // The item window for an owned item, with the actions of the type.
  static inline platform::Provider<void(std::shared_ptr<InventoryItem>, DescriptionType)> ShowItemDescription;
  // The item window for a catalogue good the player does not own yet.
  static inline platform::Provider<void(const std::string& /*itemId*/, DescriptionType)> ShowCatalogItemDescription;
  static inline platform::Provider<void(const SpellDataExpanded&, DescriptionType)> ShowSpellDescription;
  static inline platform::Provider<void()> CloseDescription;

  // The inventory shows an opened chest (a second one asks first); installed by the inventory.
  static inline platform::Provider<bool()> InventoryHasChest;
  // A purchase with real money; the gem store takes it.
  static inline platform::Event<const std::shared_ptr<InventoryItem>&> BuyWithMoney;
};
