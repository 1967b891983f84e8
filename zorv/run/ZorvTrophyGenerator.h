#pragma once
// Builds the trophy definition table that the resource "Setup/TrophyDataGenerated" holds.
#include <optional>
#include <string>
#include <string_view>

#include "zorv/run/ZorvTrophyData.h"
#include "zorv/run/ZorvTrophyName.h"

class ZorvTrophyGenerator {
 public:
  static ZorvTrophiesData GenerateTrophies();
  // The table as the resource's JSON text.
  static std::optional<std::string> GenerateTrophiesText();
  static void AddTrophy(ZorvTrophyName trophy, std::string_view title, std::string_view description,
                        ZorvTrophiesData& table);
};
