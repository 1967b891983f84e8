#pragma once
// Short vibration pulses. Whether the player wants them is the settings' business, not this one's.
#include "platform/base/CurrentInstance.h"
#include <vector>

namespace platform {

enum class HapticStrength { Light, Medium, Heavy };
const char* HapticStrengthName(HapticStrength strength);

class Haptics {
 public:
  virtual ~Haptics() = default;

  static Haptics& Instance();
  // Puts `haptics` in place (not owned) while the lease lives; the local one again once every lease has ended.
  [[nodiscard]] static Lease SetInstance(Haptics* haptics);

  virtual void Vibrate(HapticStrength strength) = 0;
};

// A desktop has no motor: pulses are counted and logged in debug builds.
class LocalHaptics : public Haptics {
 public:
  void Vibrate(HapticStrength strength) override;
  int Pulses() const { return _pulses; }

 private:
  int _pulses = 0;
};

}  // namespace platform
