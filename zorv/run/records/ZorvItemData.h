#pragma once
// One stack of a catalogue item (inventory, shop stock, loot, a node's reward), and a loot bundle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "zorv/run/records/ZorvAttribute.h"
#include "zorv/run/records/ZorvItemName.h"

struct ZorvItemScriptable;

struct ZorvItemData {
  // Items come in levels 1 to 3 (0 for items without levels).
  static constexpr int32_t MAX_LEVEL = 3;

  ZorvItemName Name = ZorvItemName::Null;
  int32_t Qty = 1;
  int32_t TurnLength = 0;
  int32_t Level = 0;
  // Amount of gold or gems a currency item carries.
  int32_t Value = 0;
  // Artifact slot, -1 when in none.
  int32_t ItemSlotId = -1;

  // The catalogue entry, looked up by Name on first use and then kept; null without an entry.
  std::shared_ptr<const ZorvItemScriptable> GetScriptable() const;
  ZorvItemType GetItemType() const;
  // Gold price at this level: a 25 % rise per level above 1, rounded down to a multiple of 5.
  int32_t GetCost() const;
  // Gem price at this level: a 25 % rise per level above 1, truncated.
  int32_t GetGemCost() const;
  int32_t GetSellPrice() const;
  bool IsUpgradable() const;
  // Same name, quantity, turn length and level; no value and no slot.
  ZorvItemData GetCopy() const;
  // Resource name of the item's picture; empty without an entry.
  std::string GetSprite() const;
  std::string GetItemName() const;
  std::vector<ZorvAttributeData> GetAttributes() const;
  // The lines that count at this level (all lines for tomes, chests, throwables and the rest).
  std::vector<ZorvAttributeData> GetRelevantAttributes() const;
  std::string GetItemDescription() const;
  std::string ToString() const;
  // After reading: level, quantity and value held to what the game can reach.
  void ClampStoredValues();

  // Stored fields only; the cached entry is no part of the value.
  bool operator==(const ZorvItemData& o) const {
    return Name == o.Name && Qty == o.Qty && TurnLength == o.TurnLength && Level == o.Level && Value == o.Value &&
           ItemSlotId == o.ItemSlotId;
  }

 private:
  mutable std::shared_ptr<const ZorvItemScriptable> _scriptable;
};
RECORD(ZorvItemData, Name, Qty, TurnLength, Level, Value, ItemSlotId)

// Items won but not yet handed over. No list until items are added.
struct ZorvLoot {
  std::optional<std::vector<ZorvItemData>> Items;
  bool operator==(const ZorvLoot&) const = default;
};
RECORD(ZorvLoot, Items)
