#pragma once
// A rule tile that joins up with its own kind, its 47 rules made from a 64-cell sheet
// ("TileSprites/<texture name>") laid out by one fixed index table: the full interior with its corner
// combinations, the edges, the outer corners, straight pieces, ends and the lone tile. Some indexes
// are extra variants of an earlier rule, picked at random per cell.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Tilemap.h"

namespace world {

class SheetAutoTile : public platform::RuleTile {
 public:
  static constexpr int kSheetCells = 64;
  // The interior's main picture: rule 9 carries it as often as all its other variants together.
  static constexpr int kInteriorMain = 36;

  std::string _texture2D;  // the sheet's name
  bool a = true;           // rules still to be built from the sheet
  bool _isBG = false;

  // Builds the rules from the sheet on first use, then redraws the map once with them.
  void StartUp(platform::Vector3Int cell, platform::Tilemap& map) override;
  // Loads the sheet and builds the rules (clears `a`); false when the sheet gave nothing.
  bool BuildRulesFromSheet();
  // The rules for these sprites in sheet order (indexes past 63 ignored).
  void BuildRules(const std::vector<platform::SpritePtr>& sprites);
};

}  // namespace world
