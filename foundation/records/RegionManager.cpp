#include "foundation/records/RegionManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

const std::vector<std::pair<BackendRegion, float>>& RegionManager::Servers() {
  static const std::vector<std::pair<BackendRegion, float>> servers = {
      {BackendRegion::USCentral, -7.f}, {BackendRegion::USEast, -5.f}, {BackendRegion::EUWest, 2.f},
      {BackendRegion::Brazil, -3.f},    {BackendRegion::Singapore, 8.f}};
  return servers;
}

int32_t RegionManager::GetServerIndex(BackendRegion region) {
  const auto& servers = Servers();
  for (size_t i = 0; i < servers.size(); ++i)
    if (servers[i].first == region) return static_cast<int32_t>(i);
  return -1;
}

BackendRegion RegionManager::GetRegionFromIndex(int32_t index) {
  if (index < 0) return BackendRegion::USEast;
  const auto& servers = Servers();
  return servers[static_cast<size_t>(index) % servers.size()].first;
}

std::string RegionManager::GetServerName(BackendRegion region) {
  if (region == BackendRegion::Singapore) return "Asia";
  return EnumToString(region);
}

std::pair<float, float> RegionManager::GetDistanceFromServer(float localHrs, float center) {
  float d0 = 0, d1 = 24;
  float a = std::fmod(localHrs, 24.f);
  if (a > 12)
    a -= 24;
  else if (a <= -12)
    a += 24;
  if (a < center) {
    d0 = a - center;
    d1 = d0 + 24;
  } else if (a > center) {
    d1 = a - center;
    d0 = d1 - 24;
  }
  platform::Log::Debug(fmt::format("f: {0} {1}", d0, d1));
  return {d0, d1};
}

std::vector<BackendRegion> RegionManager::GetClosestServers() {
  const float offset = static_cast<float>(platform::Clock::TimeZoneBaseOffsetMinutes()) / 60.f;
  platform::Log::Debug("<color=purple>    UTC offset: </color>" + fmt::format("{}", offset));
  std::vector<ServerRegion> regions;
  for (const auto& [region, center] : Servers()) {
    auto [d0, d1] = GetDistanceFromServer(offset, center);
    regions.push_back({std::min(std::fabs(d0), std::fabs(d1)), region});
  }
  std::stable_sort(regions.begin(), regions.end(),
                   [](const ServerRegion& a, const ServerRegion& b) { return a.Distance < b.Distance; });
  std::vector<BackendRegion> out;
  for (const ServerRegion& r : regions) {
    platform::Log::Debug(fmt::format("<color=yellow>   Closest Servers: {0} at distance of {1}</color> ", EnumToString(r.Region), r.Distance));
    out.push_back(r.Region);
  }
  return out;
}

BackendRegion RegionManager::GetClosestServer() {
  std::vector<BackendRegion> closest = GetClosestServers();
  return closest.empty() ? BackendRegion::USEast : closest.front();
}
