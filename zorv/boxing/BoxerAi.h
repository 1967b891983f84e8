#pragma once
// The opponent's action chooser: a stance re-drawn every second by level, and on each free moment a
// move read from the player's habits of the last 8 s, the pace of its own punches and its level.
#include <array>
#include <cstdint>

#include "platform/base/Record.h"
#include "zorv/boxing/BoxingRecord.h"

class Boxer_Opponent;

class BoxerAi {
 public:
#define BOXER_AI_STANCE_MEMBERS(X) X(Null, 0) X(Defence, 1) X(Offense, 2) X(Aggressive, 3)
  NAMED_MEMBER_ENUM(BoxerAiStance, int32_t, BOXER_AI_STANCE_MEMBERS)
#define BOXER_AI_ACTION_MEMBERS(X)                                                                  \
  X(Null, 0) X(Idle, 1) X(Evade, 2) X(Block_Up, 3) X(Block_Down, 4) X(Punch_Up, 5) X(Punch_Down, 6) \
  X(Punch_Left, 7) X(Punch_Right, 8) X(FakeOut, 9) X(ChargingPunch, 10) X(Grabbing, 11)
  NAMED_MEMBER_ENUM(BoxerAiAction, int32_t, BOXER_AI_ACTION_MEMBERS)
#define PLAYER_AI_ACTION_MEMBERS(X)                                                                        \
  X(Null, 0) X(BlockUp, 1) X(BlockDown, 2) X(BlockRight, 3) X(BlockLeft, 4) X(Hit_Head, 5) X(Hit_Body, 6) \
  X(Rest, 7) X(Offence, 8)
  NAMED_MEMBER_ENUM(PlayerAiAction, int32_t, PLAYER_AI_ACTION_MEMBERS)

  struct BoxerAiActionData {
    BoxerAiAction Action = BoxerAiAction::Idle;
    int32_t Count = 0;
    float Time = 1;
  };

  static constexpr std::array<int32_t, 4> StanceLow{20, 10, 10, 10};
  static constexpr std::array<int32_t, 4> StanceMid{10, 20, 10, 10};
  static constexpr std::array<int32_t, 4> StanceHigh{10, 10, 20, 10};
  static constexpr std::array<int32_t, 4> MoveAfterNull{10, 10, 2, 50};
  static constexpr std::array<int32_t, 4> MoveAfterBlock{5, 5, 40, 20};
  static constexpr std::array<int32_t, 4> MoveAfterHead{5, 50, 10, 10};
  static constexpr std::array<int32_t, 4> MoveAfterBody{50, 5, 10, 10};
  static constexpr std::array<int32_t, 4> MoveAfterOffence{5, 5, 20, 10};

  // Drives that opponent (its level and its fight's action log).
  explicit BoxerAi(Boxer_Opponent* opponent);
  // A chooser of a fixed level over a log (no opponent).
  BoxerAi(int32_t level, const BoxingRecord* record);

  void ChangeStance();
  void Update(float dt);
  BoxerAiActionData DecideNextMove();
  float GetTimeSinceLastPunch() const;
  BoxerAiAction GetPunch(PlayerAiAction mostProbable, bool hasPunchUp);
  BoxerAiAction GetRandomPunch(bool hasUpPunch);
  BoxerAiAction TryBlockUp(bool hasEvade);
  BoxerAiAction PunchInWeakest(const BoxingRecord& record, bool hasPunchUp);
  BoxerAiStance Stance() const { return _stance; }
  void SetStance(BoxerAiStance stance) { _stance = stance; }
  int32_t ActionCount() const { return actionCount; }

  Boxer_Opponent* _opponent = nullptr;
  float stanceTimer = 0;
  float lastPunchTimeStamp = 0;
  int32_t actionCount = -1;

 private:
  int32_t Level() const;
  const BoxingRecord* Log() const;
  // The habit the recent actions show most (BlockDown when none).
  static PlayerAiAction MostProbable(const std::vector<BoxingRecordData>& recent);

  BoxerAiStance _stance = BoxerAiStance::Null;
  int32_t _level = 1;
  const BoxingRecord* _record = nullptr;
};
