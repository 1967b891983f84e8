/*
 * Turns action texts into numbers, decides which targets an action's hit cannot affect, and gives
 * the steps that an action plays. The steps are constant tables, and GenerateSubEvents picks one
 * by the action's number and returns a view of it. ActivationTurnCount derives its answer from
 * that same table, so a change to the steps can also change the turn count. The functions here
 * keep no state between calls.
 */
#include "arena/rules/ActionEventInfo.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {
// The limit is inclusive: 2200 can be returned, while 2201 gives 0.
constexpr int32_t kLastTried = 2200;
}

// A result of 0 stands for no match, but a match on number 0 returns it too, so a caller cannot
// tell the two apart.
int32_t ActionEventNameBuilder::GetActionEventName(std::string_view text) {
  // Same answer as trying every number in order: members by exact name, other numbers by their
  // canonical decimal text.
  if (auto member = EnumParse<ActionEventName>(text, false)) {
    const auto n = static_cast<int32_t>(*member);
    // A member outside the range is not returned here; its text goes on to the numeric checks
    // below.
    if (n >= 0 && n <= kLastTried) return n;
  }
  int32_t n = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Parsing stops at the first character that is not a digit, so the pointer check refuses "12x".
  // Empty text and numbers too big for 32 bits come back as an error code.
  if (ec != std::errc() || ptr != text.data() + text.size()) return 0;
  // Writing the number back refuses other spellings: "007" parses as 7, but "7" differs from
  // "007". The same test refuses "-0".
  if (n < 0 || n > kLastTried || std::to_string(n) != text) return 0;
  // A number that has a member name is matched only by that name, so its digits give 0.
  if (!EnumName(static_cast<ActionEventName>(n)).empty()) return 0;
  return n;
}

bool ActionEventInfo::IsCritical(SpecialSubAction action) {
  return action == SpecialSubAction::Criticalx2 || action == SpecialSubAction::Criticalx3 ||
         action == SpecialSubAction::Criticalx4;
}

bool ActionEventInfo::IsTargetImmuneToSubEvent(UnitNameType kind, ActionSubEvent subEvent, ActionEventName action) {
  // Immunity concerns the hit alone; the movement, charge and cast steps are never blocked.
  if (subEvent != ActionSubEvent::CollideWithTarget) return false;
  const auto k = static_cast<int32_t>(kind);
  if (action == ActionEventName::MindControl) {
    // For this action kinds 0, 2, 3 and those from 500 up are immune. Kind 1 stops at the next
    // line with false, and 4 to 499 fail the last test.
    if (k == 0 || k == 2 || k == 3) return true;
    if (k <= 3) return false;
    return k >= 500;
  }
  // The low kinds get no exception here: kind 3 is immune to MindControl but not to these two.
  if (action == ActionEventName::BodySlam || action == ActionEventName::DrkAng_Drop) return k >= 500;
  return false;
}

namespace {

using E = ActionSubEvent;

// Each action's steps, shared by all that play alike.
constexpr ActionSubEvent kDie[] = {E::Die};
// The tables have static storage, so the spans handed out stay valid for the whole run; a local
// array would leave them dangling.
constexpr ActionSubEvent kRunToTargetCollideWithTargetRunBack[] = {E::RunToTarget, E::CollideWithTarget, E::RunBack};
constexpr ActionSubEvent kJumpToTargetCollideWithTargetJumpBack[] =
    {E::JumpToTarget, E::CollideWithTarget, E::JumpBack};
constexpr ActionSubEvent kJumpToAbilityPositionCollideWithTargetJumpBack[] =
    {E::JumpToAbilityPosition, E::CollideWithTarget, E::JumpBack};
constexpr ActionSubEvent kTeleportToTargetCollideWithTargetJumpBack[] =
    {E::TeleportToTarget, E::CollideWithTarget, E::JumpBack};
constexpr ActionSubEvent kCollideWithTarget[] = {E::CollideWithTarget};
constexpr ActionSubEvent kDefendFinishTurn[] = {E::Defend, E::FinishTurn};
constexpr ActionSubEvent kShoutCollideWithTarget[] = {E::Shout, E::CollideWithTarget};
constexpr ActionSubEvent kTeleportToAbilityPositionCollideWithTargetTeleportBack[] =
    {E::TeleportToAbilityPosition, E::CollideWithTarget, E::TeleportBack};
constexpr ActionSubEvent kJumpToTargetChargeShortCollideWithTarget[] =
    {E::JumpToTarget, E::ChargeShort, E::CollideWithTarget};
constexpr ActionSubEvent kRunToTargetCollideWithTarget[] = {E::RunToTarget, E::CollideWithTarget};
constexpr ActionSubEvent kChargeLongCastCollideWithTarget[] = {E::ChargeLong, E::Cast, E::CollideWithTarget};
constexpr ActionSubEvent kChargeLongRunToAbilityPositionCollideWithTargetRunBack[] =
    {E::ChargeLong, E::RunToAbilityPosition, E::CollideWithTarget, E::RunBack};
constexpr ActionSubEvent kChanneling[] = {E::Channeling};
constexpr ActionSubEvent kChargeLongTeleportToAbilityPositionCollideWithTargetJumpBack[] =
    {E::ChargeLong, E::TeleportToAbilityPosition, E::CollideWithTarget, E::JumpBack};
constexpr ActionSubEvent kChargeLongCollideWithTarget[] = {E::ChargeLong, E::CollideWithTarget};
constexpr ActionSubEvent kShoutCollideWithTargetRunBack[] = {E::Shout, E::CollideWithTarget, E::RunBack};
constexpr ActionSubEvent kChargeShortChanneling[] = {E::ChargeShort, E::Channeling};
constexpr ActionSubEvent kJumpToAbilityPositionChargeShortChannelingJumpBack[] =
    {E::JumpToAbilityPosition, E::ChargeShort, E::Channeling, E::JumpBack};
constexpr ActionSubEvent kChargeShortCollideWithTarget[] = {E::ChargeShort, E::CollideWithTarget};
constexpr ActionSubEvent kRunBack[] = {E::RunBack};
constexpr ActionSubEvent kRunAwayFromScreen[] = {E::RunAwayFromScreen};
constexpr ActionSubEvent kJumpToTargetDAngFlyDropCollideWithTargetJumpBack[] =
    {E::JumpToTarget, E::D_Ang_FlyDrop, E::CollideWithTarget, E::JumpBack};
constexpr ActionSubEvent kChargeLongTeleportToTargetCollideWithTargetJumpBack[] =
    {E::ChargeLong, E::TeleportToTarget, E::CollideWithTarget, E::JumpBack};
constexpr ActionSubEvent kAnticipateFinishTurn[] = {E::Anticipate, E::FinishTurn};
constexpr ActionSubEvent kChargeLongJumpToTargetCollideWithTargetJumpBack[] =
    {E::ChargeLong, E::JumpToTarget, E::CollideWithTarget, E::JumpBack};
constexpr ActionSubEvent kCastCollideWithTarget[] = {E::Cast, E::CollideWithTarget};
constexpr ActionSubEvent kChargeShortCastCollideWithTarget[] = {E::ChargeShort, E::Cast, E::CollideWithTarget};
constexpr ActionSubEvent kRecoverFinishTurn[] = {E::Recover, E::FinishTurn};

}  // namespace

std::span<const ActionSubEvent> ActionSubEventCreator::GenerateSubEvents(ActionEventName action) {
  const auto a = static_cast<int32_t>(action);
  auto in = [a](int32_t lo, int32_t hi) { return a >= lo && a <= hi; };
  // Switching on the integer allows numbers without an enumerator, but the compiler will not warn
  // when a new enumerator has no case. Numbers not listed go on to the two groups below.
  switch (a) {
    case 1: return kDie;
    case 250:
    case 254:
    case 513: return kRunToTargetCollideWithTargetRunBack;
    case 251:
    case 2007: return kJumpToTargetCollideWithTargetJumpBack;
    case 252: return kJumpToAbilityPositionCollideWithTargetJumpBack;
    case 253:
    case 2006: return kTeleportToTargetCollideWithTargetJumpBack;
    case 255:
    case 2200: return kCollideWithTarget;
    case 500: return kDefendFinishTurn;
    case 502:
    case 528: return kShoutCollideWithTarget;
    case 507:
    case 524: return kTeleportToAbilityPositionCollideWithTargetTeleportBack;
    case 510: return kJumpToTargetChargeShortCollideWithTarget;
    case 512: return kRunToTargetCollideWithTarget;
    case 514:
    case 758: return kChargeLongCastCollideWithTarget;
    case 515:
    case 2004: return kChargeLongRunToAbilityPositionCollideWithTargetRunBack;
    case 518:
    case 529:
    case 763:
    case 1002:
    case 1003: return kChanneling;
    case 521: return kChargeLongTeleportToAbilityPositionCollideWithTargetJumpBack;
    case 523:
    case 754:
    case 756:
    case 764: return kChargeLongCollideWithTarget;
    case 525: return kShoutCollideWithTargetRunBack;
    case 530: return kChargeShortChanneling;
    case 760:
    case 761:
    case 762: return kJumpToAbilityPositionChargeShortChannelingJumpBack;
    case 766:
    case 2008: return kChargeShortCollideWithTarget;
    case 1500: return kRunBack;
    case 1501: return kRunAwayFromScreen;
    case 2000: return kJumpToTargetDAngFlyDropCollideWithTargetJumpBack;
    case 2001: return kChargeLongTeleportToTargetCollideWithTargetJumpBack;
    case 2002: return kAnticipateFinishTurn;
    case 2003:
    case 2005: return kChargeLongJumpToTargetCollideWithTargetJumpBack;
    default: break;
  }
  // The ranges include both ends. 837 is left out of its range and, being in no other group, ends
  // at the fallback.
  const bool cast = a == 503 || a == 504 || a == 516 || a == 517 || a == 526 || a == 527 || a == 536 ||
                    in(750, 753) || a == 755 || a == 757 || a == 759 || a == 765 || in(800, 803) ||
                    (in(830, 843) && a != 837) || in(900, 904);
  if (cast) return kCastCollideWithTarget;
  const bool charged = a == 505 || a == 506 || a == 509 || a == 511 || a == 519 || a == 520 || a == 522 ||
                       in(531, 535) || a == 1000 || a == 1001 || a == 1004 || a == 1005 || a == 1008 || a == 1250;
  if (charged) return kChargeShortCastCollideWithTarget;
  // Numbers matched nowhere above, 0 among them, recover and finish the turn, so the returned span
  // is never empty.
  return kRecoverFinishTurn;
}

int32_t ActionSubEventCreator::ActivationTurnCount(ActionEventName action) {
  const auto events = GenerateSubEvents(action);
  // Only ChargeLong counts. Action 514 plays ChargeLong, Cast, CollideWithTarget and gives 1;
  // action 505 starts with ChargeShort and gives 0. No table holds ChargeLong twice, so the result
  // is 0 or 1.
  return static_cast<int32_t>(std::count(events.begin(), events.end(), ActionSubEvent::ChargeLong));
}
