#pragma once
// A battery with the state and level the test sets. Installed as Battery::Instance() while it lives.
#include "platform/services/Battery.h"

namespace platform::testing {

class FakeBattery : public Battery {
 public:
  FakeBattery();
  ~FakeBattery() override;

  BatteryState State() const override { return state; }
  float Level() const override { return level; }

  BatteryState state = BatteryState::Unknown;
  float level = -1.f;

 private:
  Lease _lease;  // takes this fake out again when it goes
};

}  // namespace platform::testing
