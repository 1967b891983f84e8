/*
 * Builds spell lists by joining on action names: ClassInfo deals in actions, the catalogue in
 * entries, and FirstSpellWithAction leads from an action back to an entry. GetLearnableSpells
 * supplies the pool from which both random pickers draw. Nothing is kept between calls, and
 * without a catalogue the spell lists come out empty.
 */
#include "arena/server/player/SpellManager.h"

#include <algorithm>
#include <unordered_map>

#include "arena/rules/ClassInfo.h"
#include "arena/rules/ItemCatalog.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {

// Bounds the loop in GetRandomSpells, which would never end if more spells were asked for than
// there are distinct actions to draw.
constexpr int32_t kRandomSpellDraws = 102;

// Scans in catalogue order, so when several entries share an action the first one wins. Null means
// no catalogue or no match.
CatalogEntryPtr FirstSpellWithAction(ActionEventName action) {
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog) return nullptr;
  for (const auto& entry : catalog->Spells())
    if (entry->CustomCatalogSpellData && entry->CustomCatalogSpellData->actionName == static_cast<int32_t>(action))
      return entry;
  return nullptr;
}

}  // namespace

std::vector<ActionEventName> SpellManager::GetLearnableSpells() {
  std::vector<ActionEventName> actions;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  if (!catalog) return actions;
  for (const auto& entry : catalog->Spells()) {
    if (!entry->CustomCatalogSpellData) continue;
    const int32_t rarity = entry->CustomCatalogSpellData->rarity;
    if (rarity >= static_cast<int32_t>(RarityType::Uncommon) && rarity <= static_cast<int32_t>(RarityType::Legendary))
      actions.push_back(static_cast<ActionEventName>(entry->CustomCatalogSpellData->actionName));
  }
  return ClassInfo::Get_Learnables(&actions);
}

// Keeps the order of the base abilities. An ability without a catalogue entry is logged and
// skipped, so the list can be shorter than theirs.
std::vector<CatalogEntryPtr> SpellManager::Get_BaseSpells() {
  std::vector<CatalogEntryPtr> spells;
  for (ActionEventName action : ClassInfo::Get_Base_Abilities()) {
    if (CatalogEntryPtr entry = FirstSpellWithAction(action))
      spells.push_back(entry);
    else
      platform::Log::Debug("Item not found: " + std::to_string(static_cast<int32_t>(action)));
  }
  return spells;
}

std::vector<ActionEventName> SpellManager::GetRandomSpells(int32_t amount) {
  const std::vector<ActionEventName> learnable = GetLearnableSpells();
  std::vector<ActionEventName> picked;
  if (learnable.empty()) return picked;
  for (int32_t draw = 0; draw < kRandomSpellDraws && static_cast<int32_t>(picked.size()) < amount; ++draw) {
    const ActionEventName action =
        learnable[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(learnable.size())))];
    // A repeat uses up a draw and adds nothing, so the result may fall short: asking for 3 when
    // there are 2 distinct actions gives at most 2.
    if (std::find(picked.begin(), picked.end(), action) == picked.end()) picked.push_back(action);
  }
  return picked;
}

int32_t SpellManager::GetRandomRarity() { return platform::Random::Range(1, 6); }

std::vector<CatalogEntryPtr> SpellManager::GetPossibleSpellsToLearn(const std::vector<CatalogEntryPtr>& knownSpells,
                                                                    int32_t spellCount) {
  std::vector<ActionEventName> learnable = GetLearnableSpells();
  // One spell-book entry per known spell: its copies are counted in the entry's quantity, which
  // the caller passes as repeated entries, so the tally counts entries.
  std::unordered_map<std::string, int32_t> tally;
  for (const CatalogEntryPtr& known : knownSpells) {
    if (!known) continue;
    if (!known->CustomCatalogSpellData) {
      platform::Log::Debug("Not a spell: " + known->DisplayName());
      continue;
    }
    // The entry at hand is counted before the comparison: with a limit of 3, the third copy takes
    // the action out of the pool.
    if (++tally[known->ItemId()] >= GameSpecs::MAX_SPELL_KNOWN) {
      const auto action = static_cast<ActionEventName>(known->CustomCatalogSpellData->actionName);
      learnable.erase(std::remove(learnable.begin(), learnable.end(), action), learnable.end());
    }
  }
  std::vector<CatalogEntryPtr> chosen;
  const ItemCatalog* catalog = ItemCatalog::Instance();
  for (int32_t i = 0; i < spellCount; ++i) {
    if (learnable.empty() || !catalog || catalog->Spells().empty()) break;
    const auto at = static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(learnable.size())));
    if (CatalogEntryPtr entry = FirstSpellWithAction(learnable[at])) chosen.push_back(entry);
    // The drawn slot leaves the pool even when no entry was found for it. With 2 actions and a
    // spellCount of 3, the third pass finds the pool empty and stops.
    learnable.erase(learnable.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return chosen;
}

}  // namespace arena::server
