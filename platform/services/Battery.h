#pragma once
// The battery's state and charge level, for the battery indicator.
#include "platform/base/CurrentInstance.h"
#include <string>

namespace platform {

enum class BatteryState { Unknown, Charging, Discharging, NotCharging, Full };
const char* BatteryStateName(BatteryState state);

class Battery {
 public:
  virtual ~Battery() = default;

  static Battery& Instance();
  // Puts `battery` in place (not owned) while the lease lives; the local one again once every lease has ended.
  [[nodiscard]] static Lease SetInstance(Battery* battery);

  virtual BatteryState State() const = 0;
  // 0 to 1; -1 when unknown (no battery).
  virtual float Level() const = 0;
};

// Reads the first battery under /sys/class/power_supply (in name order) at every call;
// Unknown and -1 on a computer without one.
class LocalBattery : public Battery {
 public:
  explicit LocalBattery(std::string powerSupplyRoot = "/sys/class/power_supply");
  BatteryState State() const override;
  float Level() const override;

 private:
  std::string _root;
  std::string FindBattery() const;
};

}  // namespace platform
