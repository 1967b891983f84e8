/*
 * Turns a sheet of sprites into neighbour rules through a fixed table with one entry per sheet
 * index. The first StartUp loads the sheet, walks the table once to create rules or add pictures
 * to earlier ones, and redraws the map; later calls go straight to the base rule tile. The flag
 * that triggers the build is cleared before loading, so a sheet is tried once whether or not it
 * loads.
 */
#include "arena/client/world/tileworld/SheetAutoTile.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/render/Texture.h"

using platform::Log;

namespace world {
namespace {

// Each sheet index: a new rule with its eight tests (top-left, top, top-right, left, right,
// bottom-left, bottom, bottom-right; S the same tile, N not, - any) and its output, or one more
// picture of an earlier rule.
struct SheetCell {
  // When set, exactly eight characters in the order of a rule's neighbours.
  const char* tests;  // null: a variant
  bool random;
  int variantOf;
};
constexpr SheetCell New(const char* tests, bool random = false) { return {tests, random, -1}; }
constexpr SheetCell Variant(int of) { return {nullptr, false, of}; }

// Position in the table is the sheet index, so entries cannot be reordered. A variant names the
// sheet index of its owner, not the rule's position, and that owner must come earlier.
constexpr std::array<SheetCell, 64> kSheet{{
    New("-N-NS-SS"),       New("-N-SSSSS", true), Variant(1),  Variant(1),  New("-N-SNSS-"),  New("SSSSSSSN"),
    New("SSSSSNSS"),       New("NSNSSSSS"),       New("-SSNS-SS", true),    New("SSSSSSSS", true), Variant(9),
    Variant(9),            New("SS-SNSS-", true), New("SSNSSSSS"),          New("NSSSSSSS"),  New("NSSSSNSS"),
    Variant(8),            Variant(9),            Variant(9),  Variant(9),  Variant(12),      New("NSNSSSSN"),
    New("NSSSSNSN"),       New("SSNSSSSN"),       New("-SSNS-N-"),          New("SSSSS-N-", true), Variant(25),
    Variant(25),           New("SS-SN-N-"),       New("SSNSSNSN"),          New("NSNSSNSS"),  New("SSSSSNSN"),
    New("-N-NN-S-"),       Variant(8),            Variant(12), Variant(9),  Variant(9),       New("-N-NS-SN"),
    New("-N-SSNSN"),       New("-N-SNNS-"),       New("-S-NN-S-", true),    New("-SSNS-SN"),  New("SS-SNNS-"),
    New("-N-SSSSN"),       New("-N-SSNSS"),       New("-SNNS-SN"),          New("NSNSSNSN"),  New("NS-SNNS-"),
    Variant(40),           New("-SNNS-SS"),       New("NS-SNSS-"),          New("SSNSS-N-"),  New("NSSSS-N-"),
    New("-SNNS-N-"),       New("NSNSS-N-"),       New("NS-SN-N-"),          New("-S-NN-N-"),  New("SSNSSNSS"),
    New("NSSSSSSN"),       New("-N-NN-N-"),       New("-N-NS-N-"),          New("-N-SS-N-", true), Variant(61),
    New("-N-SN-N-"),
}};

platform::RuleTile::Neighbor TestOf(char c) {
  using N = platform::RuleTile::Neighbor;
  return c == 'S' ? N::This : c == 'N' ? N::NotThis : N::DontCare;
}

}  // namespace

void SheetAutoTile::StartUp(platform::Vector3Int cell, platform::Tilemap& map) {
  // The flag is already down when the map redraws, so a StartUp reached from that redraw does not
  // build again.
  if (a) {
    BuildRulesFromSheet();
    // The cells placed before the rules existed show their proper picture now.
    map.RefreshAllTiles();
  }
  RuleTile::StartUp(cell, map);
}

bool SheetAutoTile::BuildRulesFromSheet() {
  a = false;
  Log::Error("Creating new rules from texture: " + _texture2D);
  std::vector<std::shared_ptr<platform::Sprite>> loaded = platform::Sprite::TryLoadSheet("TileSprites/" + _texture2D);
  if (loaded.empty()) {
    Log::Error("Sprites null!");
    // Rules left from before are dropped, so a failed load does not keep showing old pictures.
    rules.clear();
    return false;
  }
  Log::Error("Sprites: " + std::to_string(loaded.size()));
  BuildRules(std::vector<platform::SpritePtr>(loaded.begin(), loaded.end()));
  return !rules.empty();
}

void SheetAutoTile::BuildRules(const std::vector<platform::SpritePtr>& sprites) {
  rules.clear();
  if (sprites.empty()) Log::Error("Sprites: 0");
  // Maps a sheet index to a position in the rules, which drift apart after the first variants:
  // indexes 2 and 3 add no rule, so index 4 becomes rule position 2.
  std::array<int, kSheetCells> ruleOfIndex;
  ruleOfIndex.fill(-1);
  // A short sheet simply ends the walk early, giving the rules and variants its indexes reach.
  for (size_t i = 0; i < sprites.size() && i < kSheetCells; ++i) {
    Log::Debug("Creating sprite index: " + std::to_string(i) + " rules: " + std::to_string(rules.size()));
    const SheetCell& c = kSheet[i];
    if (c.tests) {
      Rule rule;
      rule.id = static_cast<int>(i);
      for (int t = 0; t < 8; ++t) rule.neighbors[t] = TestOf(c.tests[t]);
      rule.output = c.random ? Output::Random : Output::Single;
      rule.sprites.push_back(sprites[i]);
      ruleOfIndex[i] = static_cast<int>(rules.size());
      rules.push_back(std::move(rule));
      continue;
    }
    const int owner = ruleOfIndex[static_cast<size_t>(c.variantOf)];
    if (owner < 0) continue;
    std::vector<platform::SpritePtr>& list = rules[static_cast<size_t>(owner)].sprites;
    list.push_back(sprites[i]);
    if (static_cast<int>(i) == kInteriorMain) {
      Log::Error("Index: " + std::to_string(3 * list.size()));
      // At index 36 rule 9 holds eight pictures (9, 10, 11, 17, 18, 19, 35, 36). Doubling the list
      // fills the eight new places with picture 36, which then has 9 of 16 places.
      const size_t half = list.size();
      list.resize(half * 2, sprites[i]);
    }
  }
}

}  // namespace world
