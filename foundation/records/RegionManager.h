#pragma once
// The backend's server regions with their offsets from UTC, and the choice of the closest one by
// the device's time zone.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Record.h"

// The hosted backend's own region numbers.
#define BACKEND_REGION_MEMBERS(X) \
  X(USCentral, 0)                 \
  X(USEast, 1)                    \
  X(EUWest, 2)                    \
  X(Singapore, 3)                 \
  X(Japan, 4)                     \
  X(Brazil, 5)                    \
  X(Australia, 6)
NAMED_ENUM(BackendRegion, int32_t, BACKEND_REGION_MEMBERS)

class RegionManager {
 public:
  struct ServerRegion {
    float Distance = 0;  // hours
    BackendRegion Region = BackendRegion::USEast;
  };

  // (region, offset from UTC in hours), in the order the options screen steps through.
  static const std::vector<std::pair<BackendRegion, float>>& Servers();

  static int32_t GetServerIndex(BackendRegion region);
  static BackendRegion GetRegionFromIndex(int32_t index);
  static std::string GetServerName(BackendRegion region);
  // The signed distances (behind, ahead) in hours from a local offset to a region's offset.
  static std::pair<float, float> GetDistanceFromServer(float localHrs, float center);
  // Nearest first; on a tie the earlier region of Servers() comes first.
  static std::vector<BackendRegion> GetClosestServers();
  static BackendRegion GetClosestServer();
};
