/*
 * Keeps an opponent's effect list, with AddEffect renewing an entry instead of adding a second of
 * its type, and runs down the timer of a separate effect record.
 */
#include "zorv/map/BoxerData.h"

#include <fmt/format.h>

#include "platform/base/Log.h"

ZorvEffectInformation& BoxerData::AddEffect(const ZorvEffectInformation& effect) {
  if (!Buffs) Buffs.emplace();
  platform::Log::Debug("Adding buff " + EnumToString(effect._effect));
  for (auto& existing : *Buffs) {
    if (existing._effect == effect._effect) {
      // The new time replaces what was left instead of adding to it; the entry's other fields
      // stay.
      existing.timer = effect.timer;
      platform::Log::Debug("Buff already found! " + EnumToString(effect._effect));
      return existing;
    }
  }
  Buffs->push_back(effect);
  return Buffs->back();
}

std::string BoxerData::ToString() const { return fmt::format("{} R: {}", EnumToString(Type), HP_Ratio); }

bool BoxerEffectData::UpdateEffect(float deltaTime) {
  Timer -= deltaTime;
  HitTimer += deltaTime;
  return Timer > 0;
}
