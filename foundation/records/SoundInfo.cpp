#include "foundation/records/SoundInfo.h"

bool SoundInfo::IsWeaponSound(SoundType soundType) {
  const auto v = static_cast<uint8_t>(soundType);
  return v >= 31 && v <= 61;
}
