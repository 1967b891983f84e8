#pragma once
// The item, spell and effect catalogues of the main game, built from their resource folders and
// shared read-only for the whole process. The first asset of a name wins.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Dictionary.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvEffectScriptable.h"
#include "zorv/run/records/ZorvItemScriptable.h"
#include "zorv/run/records/ZorvSpellScriptable.h"

class ZorvCatalogue {
 public:
  static constexpr std::string_view ITEMS_FOLDER = "ZorvItems";
  static constexpr std::string_view SPELLS_FOLDER = "ZorvSpells";
  static constexpr std::string_view EFFECTS_FOLDER = "ZorvSpells/ZorvEffects";

  static platform::Dictionary<ZorvItemName, std::shared_ptr<const ZorvItemScriptable>> Items;
  static platform::Dictionary<ZorvSpellName, std::shared_ptr<const ZorvSpellScriptable>> Spells;
  static platform::Dictionary<MiniGameEffectType, std::shared_ptr<const ZorvEffectScriptable>> Effects;

  // Each replaces its catalogue with the assets of its folder; an unreadable asset is logged and skipped.
  // Returns the number of entries.
  static size_t LoadItems(std::string_view folder = ITEMS_FOLDER);
  static size_t LoadSpells(std::string_view folder = SPELLS_FOLDER);
  static size_t LoadEffects(std::string_view folder = EFFECTS_FOLDER);
  static void LoadAll();
  static void Clear();

  // Adds an entry unless its name is taken (tests and tools); false when taken.
  static bool AddItem(ZorvItemScriptable item);
  static bool AddSpell(ZorvSpellScriptable spell);
  static bool AddEffect(ZorvEffectScriptable effect);

  // Null for a name without an entry.
  static std::shared_ptr<const ZorvItemScriptable> FindItemByName(ZorvItemName name);
  static std::shared_ptr<const ZorvSpellScriptable> GetScriptableSpell(ZorvSpellName name);
  static std::shared_ptr<const ZorvEffectScriptable> GetScriptableEffect(MiniGameEffectType type);
  // In catalogue order.
  static std::vector<std::shared_ptr<const ZorvItemScriptable>> GetAllItemsList();
  static std::vector<std::shared_ptr<const ZorvSpellScriptable>> GetSpells();
};
