/*
 * Turns colour texts, rarities and map numbers into colours and answers a few small fixed lookups.
 * Sky colours go through GetColor, so unreadable text and unlisted maps both end in opaque white.
 */
#include "arena/rules/GameColors.h"

#include "platform/base/ColorText.h"

// On failure the caller's colour is left as it was, unlike GetColor, which substitutes white.
bool GameColors::TryParseHtmlColor(std::string_view text, platform::Color& color) {
  auto parsed = platform::ParseHtmlColor(text);
  if (parsed) color = *parsed;
  return parsed.has_value();
}

platform::Color GameColors::GetColor(std::string_view text) {
  return platform::ParseHtmlColor(text).value_or(platform::Color::White());
}

std::string GameColors::GetRarityColor(RarityType rarity) {
  switch (rarity) {
    case RarityType::Rare:
      return COLOR_YELLOW;
    case RarityType::Very_Rare:
      return COLOR_ORANGE;
    case RarityType::Extremly_Rare:
      return COLOR_PINK;
    // The two highest rarities share purple; rarities without a case are white.
    case RarityType::Legendary:
    case RarityType::EpicOrBoss:
      return COLOR_PURPLE;
    default:
      return COLOR_WHITE;
  }
}

platform::Color BattleBackgroundSkyColors::GetBackgroundCameraColor(int32_t mapType) {
  const char* text = nullptr;
  // Numbers from 100 up are black and never reach the switch; negative ones do and fall to its
  // default.
  if (mapType >= 100) {
    text = BLACK;
  } else {
    switch (mapType) {
      case 0:  // Capital_City
      // Maps 7 to 10 reuse the skies of maps 0 to 3.
      case 7:  // New_Arena_0
        text = THE_CAPITAL_COLOR;
        break;
      case 1:  // Enchanted_Jungle
      case 8:  // New_Arena_1
        text = THE_FOREST_COLOR;
        break;
      case 2:  // Desert_Slum
      case 9:  // New_Arena_2
        text = THE_DESERT_COLOR;
        break;
      case 3:   // Winters_Peak
      case 10:  // New_Arena_3
        text = THE_MOUNTAIN_COLOR;
        break;
      case 4:  // No_Man_Land
        text = THE_VOLCANO_COLOR;
        break;
      case 5:  // Depths_Of_Hades
        text = THE_ABYSSE_COLOR;
        break;
      case 6:  // Flying_Arena
        text = THE_SKY_CASTLE_COLOR;
        break;
      default:
        break;
    }
  }
  // Null marks a map without a colour, so it must be tested before GetColor builds a string_view
  // from it.
  return text ? GameColors::GetColor(text) : platform::Color::White();
}

int32_t SortingLayerInfo::GetSortingLayerId(std::string_view layerName) {
  if (layerName == HIDDEN) return 1;
  return 0;  // "Default" and every unknown name
}

bool TileInfo::BlocksView(TileMapLayer layer) { return layer == TileMapLayer::Wall; }

bool CinematicInfo::IsGameOver(int32_t cinematicName) { return cinematicName >= 2200 && cinematicName <= 2204; }
