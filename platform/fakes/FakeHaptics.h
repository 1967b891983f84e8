#pragma once
// Records every pulse. Installed as Haptics::Instance() while it lives.
#include <vector>

#include "platform/services/Haptics.h"

namespace platform::testing {

class FakeHaptics : public Haptics {
 public:
  FakeHaptics();
  ~FakeHaptics() override;

  void Vibrate(HapticStrength strength) override { pulses.push_back(strength); }

  std::vector<HapticStrength> pulses;

 private:
  Lease _lease;  // takes this fake out again when it goes
};

}  // namespace platform::testing
