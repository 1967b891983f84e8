/*
 * Picks a boxer's next action by weighted dice. Update redraws the stance from time to time, and
 * DecideNextMove combines that stance with the player's recent habits, the time since the last
 * punch and the level to choose a weight table. The roll on that table becomes a block, an evade,
 * a punch or idling, and a punch may still turn into a fake-out, a charged punch or a grab. The
 * decision counter and the time of the last punch carry over from one decision to the next.
 */
#include "zorv/boxing/BoxerAi.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/FightDice.h"

using platform::Log;
using Action = BoxerAi::BoxerAiAction;
using Habit = BoxerAi::PlayerAiAction;

// The count starts at -1 so that the first decision is number 0. Drawing a stance asks the
// opponent for its level at once, so it must already be able to answer.
BoxerAi::BoxerAi(Boxer_Opponent* opponent) : _opponent(opponent) {
  actionCount = -1;
  ChangeStance();
}

// Works without an opponent, from a fixed level and a record that is kept by pointer and must
// outlive this object. A null record counts as no recent actions.
BoxerAi::BoxerAi(int32_t level, const BoxingRecord* record) : _level(level), _record(record) {
  actionCount = -1;
  ChangeStance();
}

int32_t BoxerAi::Level() const { return _opponent ? _opponent->Level() : _level; }

// Log::Debug in the members still reaches the logger, because a name before :: is looked up among
// types and namespaces and skips this function.
const BoxingRecord* BoxerAi::Log() const { return _opponent ? _opponent->ActionLog() : _record; }

void BoxerAi::ChangeStance() {
  const int32_t l = Level();
  // Levels up to 4, 5 to 9, and 10 upwards each have their own stance weights.
  const auto& table = l <= 4 ? StanceLow : l <= 9 ? StanceMid : StanceHigh;
  static constexpr BoxerAiStance order[] = {BoxerAiStance::Defence, BoxerAiStance::Offense, BoxerAiStance::Aggressive,
                                            BoxerAiStance::Null};
  const int32_t i = FightDice::Get().Weighted(table);
  // A roll outside the table counts as no stance, which lets the player's habits decide.
  _stance = i >= 0 && i < 4 ? order[i] : BoxerAiStance::Null;
  stanceTimer = 1;
}

void BoxerAi::Update(float dt) {
  stanceTimer -= dt;
  // The timer restarts at 1 and drops any overshoot, so one long frame redraws the stance once,
  // not several times.
  if (stanceTimer <= 0) ChangeStance();
}

float BoxerAi::GetTimeSinceLastPunch() const {
  const float t = platform::Time::GameTime() - lastPunchTimeStamp;
  Log::Debug("<color=lime>Last Punch Time: </color>" + std::to_string(t));
  return t;
}

// Counts habits in the list, and a tie goes to the one seen first. Head, block left, block left,
// head gives two each, and head wins with index 0. With nothing to count the answer is BlockDown.
BoxerAi::PlayerAiAction BoxerAi::MostProbable(const std::vector<BoxingRecordData>& recent) {
  std::map<Habit, std::pair<int32_t, size_t>> seen;  // count, first index
  for (size_t i = 0; i < recent.size(); ++i) {
    const auto& r = recent[i];
    Habit h = Habit::Null;
    switch (r.Action) {
      case PlayerAction::Stomach_Punch: h = Habit::Hit_Body; break;
      case PlayerAction::Head_Punch: h = Habit::Hit_Head; break;
      // A punch the opponent blocked still tells where the player aims, so it counts as an attempt
      // at the head or body.
      case PlayerAction::Blocked_By_Opponent: h = r.Direction == Direction::Up ? Habit::Hit_Head : Habit::Hit_Body; break;
      case PlayerAction::Blocked_By_Player:
        switch (r.Direction) {
          case Direction::Up: h = Habit::BlockUp; break;
          case Direction::Left: h = Habit::BlockLeft; break;
          case Direction::Right: h = Habit::BlockRight; break;
          default: h = Habit::BlockDown; break;
        }
        break;
      default: continue;
    }
    // Inserts just the first time, so the stored index stays that of the habit's earliest entry.
    auto [it, fresh] = seen.try_emplace(h, 0, i);
    ++it->second.first;
  }
  Habit best = Habit::BlockDown;
  int32_t bestCount = 0;
  size_t bestFirst = 0;
  for (const auto& [h, v] : seen) {
    if (v.first > bestCount || (v.first == bestCount && v.second < bestFirst)) {
      best = h;
      bestCount = v.first;
      bestFirst = v.second;
    }
  }
  return best;
}

BoxerAi::BoxerAiActionData BoxerAi::DecideNextMove() {
  const int32_t L = Level();
  ++actionCount;
  const BoxingRecord* log = Log();
  const std::vector<BoxingRecordData> recent = log ? log->GetRecentActions(8) : std::vector<BoxingRecordData>{};
  BoxerAiActionData answer;
  const float t = GetTimeSinceLastPunch();
  Habit m = MostProbable(recent);
  Log::Debug("Most Probable Action: " + EnumToString(m));
  // A drawn stance replaces the habit read from the record, which survives only when the stance is
  // Null.
  switch (_stance) {
    case BoxerAiStance::Defence: m = Habit::Null; break;
    case BoxerAiStance::Offense: m = Habit::Offence; break;
    case BoxerAiStance::Aggressive: m = Habit::BlockDown; break;
    default: break;
  }
  // Timing comes after the stance and overrides it. Beyond 5 seconds the block table is used
  // whatever the stance, and below level 10 a punch less than 1.5 seconds ago leads to the Null
  // table.
  if (t > 5) m = Habit::BlockDown;
  else if (t < 1.5f && L < 10) m = Habit::Null;

  const std::array<int32_t, 4>* table = nullptr;
  bool aimed = false;
  switch (m) {
    case Habit::Null: table = &MoveAfterNull; break;
    case Habit::BlockUp:
    case Habit::BlockDown:
    case Habit::BlockRight:
    case Habit::BlockLeft: table = &MoveAfterBlock; aimed = true; break;
    case Habit::Hit_Head: table = &MoveAfterHead; break;
    case Habit::Hit_Body: table = &MoveAfterBody; break;
    case Habit::Offence: table = &MoveAfterOffence; aimed = true; break;
    default: break;
  }
  if (table) {
    switch (FightDice::Get().Weighted(*table)) {
      case 0: answer.Action = Action::Block_Down; break;
      // From level 11 the high block becomes an even choice between blocking and evading.
      case 1: answer.Action = L <= 10 ? Action::Block_Up : TryBlockUp(true); break;
      case 2: answer.Action = aimed ? GetPunch(m, L >= 20) : GetRandomPunch(L >= 20); break;
      default: answer.Action = Action::Idle; break;
    }
  }
  // Relies on the punches standing together in the enum from Punch_Up to Punch_Right. A value
  // inserted between them would be treated as a punch.
  const bool punch = answer.Action >= Action::Punch_Up && answer.Action <= Action::Punch_Right;
  if (!punch) return answer;
  if (L >= 20 && FightDice::Get().IsSuccess(10)) {
    answer.Action = Action::FakeOut;
    answer.Count = 2;
  }
  // Fake-outs restart the clock too, while blocks and idling let it run on towards the 5 second
  // limit.
  lastPunchTimeStamp = platform::Time::GameTime();
  // Decisions 0 and 1 stay plain. Without this, 0 % 7 == 0 would allow a special move on the very
  // first one.
  if (answer.Action == Action::FakeOut || actionCount < 2) return answer;
  const bool seventh = actionCount % 7 == 0;
  if (L >= 11) {
    // Success ends the decision here, charged or not. Failure goes on to the grab roll below.
    if (FightDice::Get().IsSuccess(50)) {
      if (seventh) answer.Action = Action::ChargingPunch;
      return answer;
    }
  }
  // The die is rolled before the count is looked at, so swapping the two would change the sequence
  // of rolls.
  if (L >= 10 && FightDice::Get().IsSuccess(50) && seventh) answer.Action = Action::Grabbing;
  return answer;
}

// Aims away from the player's guard. With the upward punch available, BlockDown leads to left,
// right or up, BlockRight leaves out Punch_Left, and BlockLeft leaves out Punch_Right.
BoxerAi::BoxerAiAction BoxerAi::GetPunch(PlayerAiAction mostProbable, bool hasPunchUp) {
  const int32_t r = FightDice::Get().Range(0, 3);
  // Without the upward punch this falls back to a fresh random roll, which may hit the guarded
  // side after all.
  auto third = [&] { return hasPunchUp ? Action::Punch_Up : GetRandomPunch(hasPunchUp); };
  switch (mostProbable) {
    case Habit::BlockUp:
      if (!hasPunchUp) return GetRandomPunch(hasPunchUp);
      return r == 0 ? Action::Punch_Left : r == 1 ? Action::Punch_Right : Action::Punch_Down;
    case Habit::BlockDown: return r == 0 ? Action::Punch_Left : r == 1 ? Action::Punch_Right : third();
    case Habit::BlockRight: return r == 0 ? Action::Punch_Down : r == 1 ? Action::Punch_Right : third();
    case Habit::BlockLeft: return r == 0 ? Action::Punch_Left : r == 1 ? Action::Punch_Down : third();
    default: return GetRandomPunch(hasPunchUp);
  }
}

BoxerAi::BoxerAiAction BoxerAi::GetRandomPunch(bool hasUpPunch) {
  Log::Debug("Getting Random Punch");
  switch (FightDice::Get().Range(0, 4)) {
    case 0: return Action::Punch_Down;
    // Without the upward punch its share goes to Punch_Down, which then has two of the outcomes.
    case 1: return hasUpPunch ? Action::Punch_Up : Action::Punch_Down;
    case 2: return Action::Punch_Left;
    default: return Action::Punch_Right;
  }
}

BoxerAi::BoxerAiAction BoxerAi::TryBlockUp(bool hasEvade) {
  if (!hasEvade) return Action::Block_Up;
  return FightDice::Get().Range(0, 2) == 0 ? Action::Block_Up : Action::Evade;
}

BoxerAi::BoxerAiAction BoxerAi::PunchInWeakest(const BoxingRecord& record, bool hasPunchUp) {
  const Direction d = record.GetWeakestDirection(hasPunchUp);
  Log::Debug("Punching in weakest! " + EnumToString(d));
  switch (d) {
    case Direction::Up: return Action::Punch_Up;
    case Direction::Down: return Action::Punch_Down;
    case Direction::Left: return Action::Punch_Left;
    case Direction::Right: return Action::Punch_Right;
    // A direction that matches no punch falls back to a random one.
    default: return GetRandomPunch(hasPunchUp);
  }
}
