#pragma once
// A running effect on the player or an opponent, the effect-table asset, and the buff-tick event.
#include <string>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/Event.h"
#include "zorv/run/records/MiniGameEffectType.h"

struct ZorvEffectInformation {
  MiniGameEffectType _effect = MiniGameEffectType::Null;
  ZorvDamageType _dmgType = ZorvDamageType::Normal;
  // Seconds left.
  float timer = 0;
  // Seconds since the last interval tick.
  float interval_timer = 0;

  // Same effect, damage type and timer; a fresh interval.
  ZorvEffectInformation GetCopy() const;
  std::string ToString() const;
  bool operator==(const ZorvEffectInformation&) const = default;
};
RECORD(ZorvEffectInformation, _effect, _dmgType, timer, interval_timer)

// The fight's effect table asset.
struct ZorvEffectData {
  std::vector<ZorvEffectInformation> Effects;
  bool operator==(const ZorvEffectData&) const = default;
};
RECORD(ZorvEffectData, Effects)

// Raised at each interval tick of an effect on the player.
using BuffEvent = platform::Event<const ZorvEffectInformation&>;
