#include "arena/rules/GameColors.h"

#include <array>
#include <cctype>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  std::string_view name;
  platform::Color color;
};

// The colour names the HTML parser of the screens has always accepted.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160.0f / 255.0f, 1}},
    {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1}},
    {"purple", {128.0f / 255.0f, 0, 128.0f / 255.0f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1}},
    {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165.0f / 255.0f, 0, 1}},
    {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1}},
    {"maroon", {128.0f / 255.0f, 0, 0, 1}},
    {"green", {0, 128.0f / 255.0f, 0, 1}},
    {"olive", {128.0f / 255.0f, 128.0f / 255.0f, 0, 1}},
    {"navy", {0, 0, 128.0f / 255.0f, 1}},
    {"teal", {0, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
}};

}  // namespace

bool GameColors::TryParseHtmlColor(std::string_view text, platform::Color& color) {
  if (text.empty()) return false;
  if (text[0] != '#') {
    for (const auto& named : kNamedColors) {
      if (named.name.size() != text.size()) continue;
      bool same = true;
      for (size_t i = 0; i < text.size() && same; ++i)
        same = std::tolower(static_cast<unsigned char>(text[i])) == named.name[i];
      if (same) {
        color = named.color;
        return true;
      }
    }
    return false;
  }
  std::string_view digits = text.substr(1);
  for (char c : digits)
    if (HexDigit(c) < 0) return false;
  std::array<int, 4> channels{0, 0, 0, 255};
  if (digits.size() == 3 || digits.size() == 4) {
    // Short form: each digit stands for itself twice ("f" is "ff").
    for (size_t i = 0; i < digits.size(); ++i) channels[i] = HexDigit(digits[i]) * 17;
  } else if (digits.size() == 6 || digits.size() == 8) {
    for (size_t i = 0; i < digits.size() / 2; ++i)
      channels[i] = HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
  } else {
    return false;
  }
  color = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
  return true;
}

platform::Color GameColors::GetColor(std::string_view text) {
  platform::Color color;
  if (!TryParseHtmlColor(text, color)) return platform::Color::White();
  return color;
}

std::string GameColors::GetRarityColor(RarityType rarity) {
  switch (rarity) {
    case RarityType::Rare:
      return COLOR_YELLOW;
    case RarityType::Very_Rare:
      return COLOR_ORANGE;
    case RarityType::Extremly_Rare:
      return COLOR_PINK;
    case RarityType::Legendary:
    case RarityType::EpicOrBoss:
      return COLOR_PURPLE;
    default:
      return COLOR_WHITE;
  }
}

platform::Color BattleBackgroundSkyColors::GetBackgroundCameraColor(int32_t mapType) {
  const char* text = nullptr;
  if (mapType >= 100) {
    text = BLACK;
  } else {
    switch (mapType) {
      case 0:  // Capital_City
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
  return text ? GameColors::GetColor(text) : platform::Color::White();
}

int32_t SortingLayerInfo::GetSortingLayerId(std::string_view layerName) {
  if (layerName == HIDDEN) return 1;
  return 0;  // "Default" and every unknown name
}

bool TileInfo::BlocksView(TileMapLayer layer) { return layer == TileMapLayer::Wall; }

bool CinematicInfo::IsGameOver(int32_t cinematicName) { return cinematicName >= 2200 && cinematicName <= 2204; }
