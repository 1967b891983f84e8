#pragma once
// What the item window asks of the rooms around it (the windows themselves are the hub's, on its
// port): the battle's use of an item, the gem store's purchase with money.
#include <memory>
#include <string>

#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemLocationFinder.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Event.h"

struct DescriptionSeams {
  // A purchase with real money; the gem store takes it.
  static inline platform::Event<const std::shared_ptr<InventoryItem>&> BuyWithMoney;
};
