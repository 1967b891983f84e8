/*
 * Answers the battery's state and charge from small text files, read anew on each call with
 * nothing cached. State and Level both let FindBattery pick a folder and then read one file in it
 * through ReadWord; what is absent or not understood ends as Unknown or -1.
 */
#include "platform/services/Battery.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/base/CurrentInstance.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// A file that cannot be opened leaves the line empty, so callers see it like an empty file. Only
// trailing blanks go: "Not charging" keeps its inner space, which State relies on.
std::string ReadWord(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

}  // namespace

const char* BatteryStateName(BatteryState state) {
  switch (state) {
    case BatteryState::Unknown: return "Unknown";
    case BatteryState::Charging: return "Charging";
    case BatteryState::Discharging: return "Discharging";
    case BatteryState::NotCharging: return "NotCharging";
    case BatteryState::Full: return "Full";
  }
  return "Unknown";
}

Battery& Battery::Instance() { return ServiceSlot<Battery, LocalBattery>::Get(); }

Lease Battery::SetInstance(Battery* battery) { return ServiceSlot<Battery, LocalBattery>::Lend(battery); }

LocalBattery::LocalBattery(std::string powerSupplyRoot) : _root(std::move(powerSupplyRoot)) {}

std::string LocalBattery::FindBattery() const {
  std::error_code ec;
  std::vector<fs::path> supplies;
  // With ec a missing folder does not throw: the loop is not entered and the result is empty.
  for (fs::directory_iterator it(_root, ec), end; !ec && it != end; it.increment(ec)) supplies.push_back(it->path());
  std::sort(supplies.begin(), supplies.end());
  for (const auto& supply : supplies)
    if (ReadWord(supply / "type") == "Battery") return supply.string();
  return {};
}

BatteryState LocalBattery::State() const {
  std::string battery = FindBattery();
  if (battery.empty()) return BatteryState::Unknown;
  std::string status = ReadWord(fs::path(battery) / "status");
  if (status == "Charging") return BatteryState::Charging;
  if (status == "Discharging") return BatteryState::Discharging;
  if (status == "Not charging") return BatteryState::NotCharging;
  if (status == "Full") return BatteryState::Full;
  return BatteryState::Unknown;
}

float LocalBattery::Level() const {
  std::string battery = FindBattery();
  if (battery.empty()) return -1.f;
  std::string capacity = ReadWord(fs::path(battery) / "capacity");
  char* end = nullptr;
  long percent = std::strtol(capacity.c_str(), &end, 10);
  // Empty text needs its own test, since strtol would stop at its end and yield 0. "85" gives
  // 0.85, "85%" gives -1 and "103" is clamped to 1.
  if (capacity.empty() || *end != '\0') return -1.f;
  return static_cast<float>(std::clamp(percent, 0L, 100L)) / 100.f;
}

}  // namespace platform
