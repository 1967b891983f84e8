// Text forms of the records that have one (debug logs and loot lists).
#include <fmt/format.h>

#include "foundation/records/ClassType.h"
#include "foundation/records/UnitNameType.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/GeneratedStoryRecords.h"
#include "foundation/records/CharacterRecords.h"

std::string SpellData::ToString() const {
  // EnumToString gives the member's name, so Location reads Equiped and not a number.
  return fmt::format("SPELLDATA: {0} Location: {1} Slot: {2} Qty: {3} Character: {4}", ItemId,
                     EnumToString(Location), SlotId, Qty, CharacterId);
}

std::string LootDropData::ToString() const { return fmt::format("ItemId {0}: percent {1}%", ItemID, Percent); }

// Uses just the caller's text; the entry's own ItemID and Percent do not appear.
std::string LootDropData::ToString(std::string_view catalogEntry) const {
  return fmt::format("Loot Item: {0}", catalogEntry);
}

std::string Gen_EnemyData::ToString() const {
  // Both fields are plain numbers named like their enum types, so the casts need the leading :: to
  // reach the types. The text ends in a space.
  return fmt::format("EnemyData - {0} Lv: {1} Class: {2}, Type: {3} ", DisplayName, Level,
                     EnumToString(static_cast<::ClassType>(ClassType)),
                     EnumToString(static_cast<::UnitNameType>(UnitNameType)));
}
