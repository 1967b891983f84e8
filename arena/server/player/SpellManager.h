#pragma once
// Which spells exist to be learned: the learnable spells of the catalogue, the base spells,
// random picks for computer fighters and random choices offered by a spell book. Stateless.
#include <cstdint>
#include <vector>

#include "foundation/records/ActionEventName.h"
#include "arena/rules/InventoryItem.h"

namespace arena::server {

class SpellManager {
 public:
  // Actions of the catalogue's spells of rarity Uncommon to Legendary, catalogue order, without
  // the base and class-specific abilities.
  static std::vector<ActionEventName> GetLearnableSpells();
  static std::vector<CatalogEntryPtr> Get_BaseSpells();
  // Up to amount distinct learnable actions in at most 102 draws.
  static std::vector<ActionEventName> GetRandomSpells(int32_t amount);
  static int32_t GetRandomRarity();
  // Up to spellCount learnable spells, one draw each, leaving out those known MAX_SPELL_KNOWN times.
  static std::vector<CatalogEntryPtr> GetPossibleSpellsToLearn(const std::vector<CatalogEntryPtr>& knownSpells,
                                                               int32_t spellCount);
};

}  // namespace arena::server
