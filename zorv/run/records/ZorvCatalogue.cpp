/*
 * Holds the item, spell and effect definitions in three static dictionaries, filled from folders
 * of JSON assets or one at a time through the Add methods. The three Load methods share LoadFolder
 * and differ only in the asset type and the field that serves as key. Definitions are stored as
 * shared pointers to const, so callers share one copy, cannot alter it, and can go on using it
 * after the catalogue is cleared or reloaded.
 */
#include "zorv/run/records/ZorvCatalogue.h"

#include <fmt/format.h>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"
#include "platform/base/Resources.h"

platform::Dictionary<ZorvItemName, std::shared_ptr<const ZorvItemScriptable>> ZorvCatalogue::Items;
platform::Dictionary<ZorvSpellName, std::shared_ptr<const ZorvSpellScriptable>> ZorvCatalogue::Spells;
platform::Dictionary<MiniGameEffectType, std::shared_ptr<const ZorvEffectScriptable>> ZorvCatalogue::Effects;

namespace {

// Reads every asset of a folder, in name order, into the catalogue keyed by keyOf.
template <class Asset, class Map, class KeyOf>
size_t LoadFolder(std::string_view folder, Map& target, KeyOf keyOf) {
  // Emptied first, so a load replaces the dictionary, entries from the Add methods included; a
  // folder without assets leaves it empty.
  target = Map{};
  for (const std::string& name : platform::Resources::ListFolder(folder, ".json")) {
    const std::string path = std::string(folder) + "/" + name;
    std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) {
      platform::Log::Error(fmt::format("Catalogue asset \"{}\" could not be read; skipped", path));
      // One unreadable or damaged asset costs only itself; the rest of the folder still loads.
      continue;
    }
    std::string reason;
    std::optional<Asset> asset = RecordSerializer::Deserialize<Asset>(*text, reason);
    if (!asset) {
      platform::Log::Error(fmt::format("Catalogue asset \"{}\" is damaged; skipped: {}", path, reason));
      continue;
    }
    auto key = keyOf(*asset);
    // Names come in order, so of two assets with the same key the one whose file name sorts first
    // wins.
    if (target.ContainsKey(key)) {
      platform::Log::Warning(fmt::format("Catalogue asset \"{}\" repeats {}; the first one stays", path, EnumToString(key)));
      continue;
    }
    target.Add(key, std::make_shared<const Asset>(std::move(*asset)));
  }
  // Counts the stored assets, without the skipped ones.
  return target.size();
}

// Gives a null pointer for an unknown key, so the lookups built on it need a check by the caller.
template <class Map, class Key>
auto FindIn(const Map& map, Key key) -> typename Map::mapped_type {
  const auto* found = map.Find(key);
  return found ? *found : nullptr;
}

// The vector is a snapshot: later changes to the catalogue do not reach it, though the definitions
// themselves are shared.
template <class Map>
auto ListOf(const Map& map) {
  std::vector<typename Map::mapped_type> list;
  list.reserve(map.size());
  for (const auto& [key, value] : map) list.push_back(value);
  return list;
}

}  // namespace

size_t ZorvCatalogue::LoadItems(std::string_view folder) {
  return LoadFolder<ZorvItemScriptable>(folder, Items, [](const ZorvItemScriptable& a) { return a._itemName; });
}

size_t ZorvCatalogue::LoadSpells(std::string_view folder) {
  return LoadFolder<ZorvSpellScriptable>(folder, Spells, [](const ZorvSpellScriptable& a) { return a._spellName; });
}

size_t ZorvCatalogue::LoadEffects(std::string_view folder) {
  return LoadFolder<ZorvEffectScriptable>(folder, Effects, [](const ZorvEffectScriptable& a) { return a._effect; });
}

void ZorvCatalogue::LoadAll() {
  LoadItems();
  LoadSpells();
  LoadEffects();
}

namespace {
// Evaluated during static initialisation, which registers Clear without any explicit setup call.
// It stands below the dictionaries, so they are constructed first.
const bool kReset = platform::ResetList::Add("Zorv catalogue", &ZorvCatalogue::Clear);
}

void ZorvCatalogue::Clear() {
  Items = {};
  Spells = {};
  Effects = {};
}

bool ZorvCatalogue::AddItem(ZorvItemScriptable item) {
  // Read before the move below, which may leave the item's members changed. AddSpell and AddEffect
  // keep the same order.
  const ZorvItemName key = item._itemName;
  return Items.Add(key, std::make_shared<const ZorvItemScriptable>(std::move(item)));
}

bool ZorvCatalogue::AddSpell(ZorvSpellScriptable spell) {
  const ZorvSpellName key = spell._spellName;
  return Spells.Add(key, std::make_shared<const ZorvSpellScriptable>(std::move(spell)));
}

bool ZorvCatalogue::AddEffect(ZorvEffectScriptable effect) {
  const MiniGameEffectType key = effect._effect;
  return Effects.Add(key, std::make_shared<const ZorvEffectScriptable>(std::move(effect)));
}

// The result shares ownership, so it stays valid even if Clear runs while the caller holds it.
std::shared_ptr<const ZorvItemScriptable> ZorvCatalogue::FindItemByName(ZorvItemName name) { return FindIn(Items, name); }
std::shared_ptr<const ZorvSpellScriptable> ZorvCatalogue::GetScriptableSpell(ZorvSpellName name) {
  return FindIn(Spells, name);
}
std::shared_ptr<const ZorvEffectScriptable> ZorvCatalogue::GetScriptableEffect(MiniGameEffectType type) {
  return FindIn(Effects, type);
}
std::vector<std::shared_ptr<const ZorvItemScriptable>> ZorvCatalogue::GetAllItemsList() { return ListOf(Items); }
std::vector<std::shared_ptr<const ZorvSpellScriptable>> ZorvCatalogue::GetSpells() { return ListOf(Spells); }
