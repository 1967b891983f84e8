/*
 * Looks up the stored camera position of a place for a screen shape: first in the entry whose
 * ratio agrees to the hundredth, then in the nearest entry that has the place. The answers point
 * into the table itself, so they last only while its lists stay unchanged, and writing through
 * them changes the table.
 */
#include "arena/client/world/cameras/CameraRatioFinder.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"

using platform::Log;

namespace {
// Cuts off instead of rounding: 1.771 and 1.778 both give 177 and count as the same shape.
int Hundredths(float v) { return static_cast<int>(v * 100); }

CameraPosition* FirstOf(CameraRatioObject& entry, BackgroundTarget target) {
  for (CameraPosition& p : entry.CameraPositions)
    if (p.background_target == static_cast<uint8_t>(target)) return &p;
  return nullptr;
}
}  // namespace

int CameraRatioFinder::ExactShapeIndex(const CameraRatioObjects& table, float aspect) {
  // Infinity and NaN have no int value, so they are turned away before the conversion.
  if (!std::isfinite(aspect)) return -1;
  const int wanted = Hundredths(aspect);
  for (size_t i = 0; i < table.Ratios.size(); ++i)
    if (Hundredths(table.Ratios[i].ratio) == wanted) return static_cast<int>(i);
  return -1;
}

CameraPosition* CameraRatioFinder::GetCoordinates(BackgroundTarget target) {
  platform::Camera* main = platform::Camera::Main();
  if (!main) {
    Log::Debug("Ratios not found...");
    return nullptr;
  }
  return GetCoordinates(CameraRatioObjects::Loaded.get(), target, main->Aspect());
}

CameraPosition* CameraRatioFinder::GetCoordinates(CameraRatioObjects* table, BackgroundTarget target, float aspect) {
  // A zero-height screen has no shape to look up.
  if (!table || table->Ratios.empty() || !std::isfinite(aspect)) {
    Log::Debug("Ratios not found...");
    return nullptr;
  }
  const int exact = ExactShapeIndex(*table, aspect);
  // A matching entry may lack this place; the search then goes on to the nearest one that has it.
  if (exact >= 0)
    if (CameraPosition* p = FirstOf(table->Ratios[exact], target)) return p;
  int best = -1;
  int bestScore = std::numeric_limits<int>::max();
  CameraPosition* answer = nullptr;
  for (size_t i = 0; i < table->Ratios.size(); ++i) {
    CameraPosition* p = FirstOf(table->Ratios[i], target);
    if (!p) continue;
    const int score = Hundredths(std::fabs(table->Ratios[i].ratio - aspect));
    // For aspect 1.5, ratio 2 scores 50 and ratio 1.25 scores 25, so the latter wins. On a tie the
    // earlier entry stays.
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
      answer = p;
    }
  }
  if (answer) {
    Log::Debug("Closest available index: " + std::to_string(best) + " with Ratio: " + std::to_string(table->Ratios[best].ratio));
    return answer;
  }
  Log::Debug("Could not find in list of" + std::to_string(table->Ratios.size()));
  Log::Debug("CameraPostions = null");
  return nullptr;
}
