#pragma once
// Test stand-in for the battle screen: keeps every snapshot and confirms each one at the end of
// the frame it arrived in (never inside the delivery, which would nest the battle), and a driver
// that runs one battle tick per 0.5 s of game time with the screen's frames in between. Test use only.
#include <cstdint>
#include <utility>
#include <vector>

#include "arena/server/battle/BattleInstance.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"

namespace arena::server::testing {

class BattleScreenFake : public platform::Lifetimed {
 public:
  // A screen that does not read snapshots only hears their ids (and none are made for it).
  explicit BattleScreenFake(bool readsSnapshots = true) {
    if (!readsSnapshots) {
      BattleInstance::OnBattleEventSent.Add(this, [this](int32_t id) { pending.push_back(id); });
      return;
    }
    BattleInstance::OnBattleUpdate.Add(this, [this](const BattleMessage& message) {
      stream.push_back(message);
      pending.push_back(message.BattleEventId);
    });
  }

  // The end of a frame: what arrived during it is confirmed, in arrival order.
  void EndFrame(BattleInstance& room) {
    for (int32_t id : std::exchange(pending, {})) room.OnEventResponse(id);
  }

  // One tick: the clock moves on, the room ticks, and the frames until the next tick confirm
  // what arrives (a confirmation may bring the next snapshot, confirmed a frame later).
  void Frame(BattleInstance& room, float seconds = 0.5f) {
    platform::Time::Advance(seconds);
    room.BattleController->UpdateBattleController(platform::Time::GameTime());
    for (int32_t frame = 0; confirm && !pending.empty() && frame < 1000; ++frame) EndFrame(room);
  }

  // Frames until the room is finished or the bound is reached; the frames run.
  int32_t RunUntilDone(BattleInstance& room, int32_t maxFrames) {
    int32_t frames = 0;
    while (!room.IsCompleted() && frames < maxFrames) {
      Frame(room);
      ++frames;
    }
    return frames;
  }

  std::vector<BattleMessage> stream;
  std::vector<int32_t> pending;
  bool confirm = true;
};

}  // namespace arena::server::testing
