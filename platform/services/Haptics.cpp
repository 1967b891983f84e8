#include "platform/services/Haptics.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {
Haptics* g_haptics = nullptr;
}  // namespace

const char* HapticStrengthName(HapticStrength strength) {
  switch (strength) {
    case HapticStrength::Light: return "Light";
    case HapticStrength::Medium: return "Medium";
    case HapticStrength::Heavy: return "Heavy";
  }
  return "Light";
}

Haptics& Haptics::Instance() {
  static LocalHaptics local;
  return g_haptics ? *g_haptics : local;
}

void Haptics::SetInstance(Haptics* haptics) { g_haptics = haptics; }

void LocalHaptics::Vibrate(HapticStrength strength) {
  ++_pulses;
  Log::Debug(std::string("haptic pulse: ") + HapticStrengthName(strength));
}

}  // namespace platform
