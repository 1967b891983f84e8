// Text forms of the records that have one (debug logs and loot lists).
#include <fmt/format.h>

#include "arena/rules/ClassType.h"
#include "arena/rules/UnitNameType.h"
#include "foundation/CatalogRecords.h"
#include "foundation/CharacterRecords.h"

std::string SpellData::ToString() const {
  return fmt::format("SPELLDATA: {0} Location: {1} Slot: {2} Qty: {3} Character: {4}", ItemId,
                     EnumToString(Location), SlotId, Qty, CharacterId);
}

// Percent is printed unscaled: a stored 25 reads as 25%.
std::string LootDropData::ToString() const { return fmt::format("ItemId {0}: percent {1}%", ItemID, Percent); }

// Prints only the caller's text; neither the item id nor the percentage of this record appears.
std::string LootDropData::ToString(std::string_view catalogEntry) const {
  return fmt::format("Loot Item: {0}", catalogEntry);
}

// Inside the record, ClassType and UnitNameType name its fields, so the leading :: is needed to
// reach the enum types of the same names for the casts.
std::string Gen_EnemyData::ToString() const {
  return fmt::format("EnemyData - {0} Lv: {1} Class: {2}, Type: {3} ", DisplayName, Level,
                     EnumToString(static_cast<::ClassType>(ClassType)),
                     EnumToString(static_cast<::UnitNameType>(UnitNameType)));
}
