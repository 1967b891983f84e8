#pragma once
// The player's actions in one fight, time-stamped, and per side the hits taken since the last block
// on that side. The opponent's AI reads the recent ones.
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "zorv/boxing/BoxingTypes.h"

struct BoxingRecordData {
  platform::Vector2 Position;
  ::Direction Direction = ::Direction::Up;
  PlayerAction Action = PlayerAction::Miss;
  float TimeStamp = 0;
};

class BoxingRecord {
 public:
  BoxingRecord() { _record.reserve(20000); }

  void RecordAction(platform::Vector2 position, Direction direction, PlayerAction action);
  // The actions stamped at or after now - timeSpan, in log order.
  std::vector<BoxingRecordData> GetRecentActions(float timeSpan) const;
  Direction GetWeakestDirection(bool includingUp) const;
  const std::vector<BoxingRecordData>& Record() const { return _record; }

  int32_t upHit = 0, downHit = 0, leftHit = 0, rightHit = 0;

 private:
  std::vector<BoxingRecordData> _record;
};
