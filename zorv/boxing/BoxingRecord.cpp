/*
 * Keeps a growing log of the fight's actions and four running hit counters beside it. RecordAction
 * feeds both, GetRecentActions reads only the log, and GetWeakestDirection reads only the
 * counters.
 */
#include "zorv/boxing/BoxingRecord.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/base/Time.h"

using platform::Log;

void BoxingRecord::RecordAction(platform::Vector2 position, Direction direction, PlayerAction action) {
  int32_t* side = &rightHit;
  if (direction == Direction::Up) side = &upHit;
  else if (direction == Direction::Down) side = &downHit;
  else if (direction == Direction::Left) side = &leftHit;
  // A block clears its side, a hit adds one, and other actions leave the counters alone: hit, hit,
  // block, hit on the left gives leftHit 1. A direction other than Up, Down or Left counts as
  // right.
  if (action == PlayerAction::Blocked_By_Player) *side = 0;
  else if (action == PlayerAction::Hit_Received) ++*side;
  const float now = platform::Time::GameTime();
  _record.push_back(BoxingRecordData{position, direction, action, now});
  Log::Debug(fmt::format("<color=lime>#{4} Record Action: {0} dir: {1} pos: {2}      at : {3}</color>", EnumToString(action),
                         EnumToString(direction), fmt::format("({}, {})", position.x, position.y), now, _record.size()));
}

std::vector<BoxingRecordData> BoxingRecord::GetRecentActions(float timeSpan) const {
  const float from = platform::Time::GameTime() - timeSpan;
  std::vector<BoxingRecordData> out;
  for (const auto& r : _record)
    if (r.TimeStamp >= from) out.push_back(r);
  return out;
}

Direction BoxingRecord::GetWeakestDirection(bool includingUp) const {
  if (upHit == 0 && downHit == 0 && leftHit == 0 && rightHit == 0) return Direction::Center;
  Log::Debug(fmt::format("Weak Spot up: {} Weak Spot down: {} Weak Spot left: {} Weak Spot right: {}", upHit, downHit,
                         leftHit, rightHit));
  struct Side {
    Direction d;
    int32_t n;
  };
  std::vector<Side> sides;
  if (includingUp) sides.push_back({Direction::Up, upHit});
  sides.push_back({Direction::Down, downHit});
  sides.push_back({Direction::Left, leftHit});
  sides.push_back({Direction::Right, rightHit});
  Side best = sides.front();
  // Only a strictly larger count replaces the best, so ties go to the side listed first: down 2
  // and left 2 gives Down.
  for (const Side& s : sides)
    if (s.n > best.n) best = s;
  return best.d;
}
