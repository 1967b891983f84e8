/*
 * Routes vibration requests to the Haptics held in the service slot; LocalHaptics, the slot's own
 * implementation, counts each pulse and writes its strength to the debug log.
 */
#include "platform/services/Haptics.h"

#include <string>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"

namespace platform {

const char* HapticStrengthName(HapticStrength strength) {
  switch (strength) {
    case HapticStrength::Light: return "Light";
    case HapticStrength::Medium: return "Medium";
    case HapticStrength::Heavy: return "Heavy";
  }
  // Reached only by a value cast from outside the enum's names.
  return "Light";
}

Haptics& Haptics::Instance() { return ServiceSlot<Haptics, LocalHaptics>::Get(); }

Lease Haptics::SetInstance(Haptics* haptics) { return ServiceSlot<Haptics, LocalHaptics>::Lend(haptics); }

void LocalHaptics::Vibrate(HapticStrength strength) {
  ++_pulses;
  Log::Debug(std::string("haptic pulse: ") + HapticStrengthName(strength));
}

}  // namespace platform
