#pragma once
// Named colours of the arena screens, the sky behind each battle map, and other small fixed tables.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arena/rules/ItemEnums.h"
#include "arena/rules/TileMapLayer.h"
#include "platform/base/Math.h"

class GameColors {
 public:
  static constexpr const char* COLOR_AQUA = "#00ffffff";
  static constexpr const char* COLOR_BLUE = "#0000ffff";
  static constexpr const char* COLOR_DARK_GREY = "#464646ff";
  static constexpr const char* COLOR_GOLD = "#FFDF00ff";
  static constexpr const char* COLOR_GREEN = "#45bb25ff";
  static constexpr const char* COLOR_GREY = "#808080ff";
  static constexpr const char* COLOR_LIGHT_BLUE = "#8be2ffff";
  static constexpr const char* COLOR_LIME = "#00ff00ff";
  static constexpr const char* COLOR_ORANGE = "#ff9c00ff";
  static constexpr const char* COLOR_PURPLE = "#c851d6";
  static constexpr const char* COLOR_RED = "#ff0000ff";
  static constexpr const char* COLOR_TEAL = "#0bec9fff";
  static constexpr const char* COLOR_WHITE = "#ffffffff";
  static constexpr const char* COLOR_YELLOW = "#ffd200ff";
  static constexpr const char* COLOR_MANA = "#0091e4ff";
  static constexpr const char* COLOR_PINK = "#ff66e0ff";

  // Parses an HTML colour ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name);
  // opaque white when the text does not parse.
  static platform::Color GetColor(std::string_view text);
  // False when the text is not an HTML colour.
  static bool TryParseHtmlColor(std::string_view text, platform::Color& color);
  static std::string GetRarityColor(RarityType rarity);
};

class BattleBackgroundSkyColors {
 public:
  static constexpr const char* THE_CAPITAL_COLOR = "#00C0FFFF";
  static constexpr const char* THE_FOREST_COLOR = "#388182";
  static constexpr const char* THE_DESERT_COLOR = "#60C1FF";
  static constexpr const char* THE_MOUNTAIN_COLOR = "#62CCEF";
  static constexpr const char* THE_VOLCANO_COLOR = "#FA8480FF";
  static constexpr const char* THE_ABYSSE_COLOR = "#FF7B00FF";
  static constexpr const char* THE_SKY_CASTLE_COLOR = "#61B2F1FF";
  static constexpr const char* BLACK = "#000000FF";

  // Sky colour of a battle map (a MapType number); opaque white for a number without one.
  static platform::Color GetBackgroundCameraColor(int32_t mapType);
};

// Names of the two drawing layers the arena uses.
class SortingLayerInfo {
 public:
  static constexpr const char* DEFAULT = "Default";
  static constexpr const char* HIDDEN = "Hidden";
  // Layer numbers of our renderer: "Default" 0, "Hidden" 1; 0 for any other name.
  static int32_t GetSortingLayerId(std::string_view layerName);
};

class TagTypes {
 public:
  static constexpr const char* PLAYER_TAG = "PlayerTag";
  static constexpr const char* TARGET = "Target";
  static constexpr const char* WALL = "OutsideWall";
};

class TileInfo {
 public:
  static bool BlocksView(TileMapLayer layer);
};

class CinematicInfo {
 public:
  // The game-over cinematics are OnDeath_0 to OnDeath_4 (2200 to 2204).
  static bool IsGameOver(int32_t cinematicName);
};

// Message codes a client mediator listens for; empty when made.
struct HandlerRegister {
  std::vector<int16_t> handlers;
};
