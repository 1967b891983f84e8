#pragma once
// Fixed resource locations of the arena game.
#include <string>

#include "platform/base/BuildSettings.h"

class AssetLocations {
 public:
  static constexpr const char* PREFAB_LOCATION = "Prefabs/Units/Rev1";
  static constexpr const char* BACKGROUND_PREFAB_LOCATION = "Prefabs/BackgroundPrefabs";
  // The authoring tool's catalog folder on a developer machine (a build setting).
  static std::string DEFAULT_CATALOG_LOCATION() {
    return platform::BuildSettings::Get().Text("Application.DefaultCatalogLocation", "authoring/Catalog");
  }
};
