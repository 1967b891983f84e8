/*
 * Shows the time left in a turn above a unit and keeps it running between updates. UpdateCountdown
 * sets the starting value, and Tick takes the elapsed real time off it while IsOnPlayer is set.
 * Both go through SetCountDownTime, which refreshes text, animation and heartbeat when the whole
 * second changes. SetTimerOnUnit and UpdateCountdown may come in either order, since both work out
 * IsOnPlayer from the unit and the _unlimited flag.
 */
#include "arena/client/battle/hud/BattleTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/units/Unit.h"
#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Texture.h"
#include "platform/render/SpriteRenderer.h"

using platform::Log;
using platform::SceneObject;

namespace {
// The tolerance is a millionth of the larger value, about 0.00001 at 10. The tiny floor lets 0
// equal 0, which the strict comparison would otherwise refuse.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
}
}  // namespace

BattleTimer* BattleTimer::Create(SceneObject* parent) {
  SceneObject* root = SceneObject::Create("BattleTimer", parent);
  auto* timer = root->AddComponent<BattleTimer>();
  SceneObject* dial = SceneObject::Create("Time", root);
  dial->SetLocalPosition({0, 2.6f, -0.1f});
  auto* face = dial->AddComponent<platform::SpriteRenderer>();
  face->SetSprite(platform::Sprite::Load("Sprites/Arena/Hud/TimerDial"));
  SceneObject* text = SceneObject::Create("Text", dial);
  text->SetLocalPosition({0, 0, -0.05f});
  auto* label = text->AddComponent<platform::WorldText>();
  label->SetFontSize(6);
  label->SetBold(true);
  SceneObject* shield = SceneObject::Create("Shield", root);
  shield->SetLocalPosition({0.7f, 2.9f, -0.1f});
  shield->AddComponent<platform::SpriteRenderer>()->SetSprite(platform::Sprite::Load("Sprites/Arena/Hud/TimerShield"));
  // Init finds the dial and shield by name and the label by type, so the children must exist
  // before it runs.
  timer->Init();
  return timer;
}

float BattleTimer::HeartBeatVolume(int32_t displayTime) {
  // Five seconds left gives 1.5; the clamp holds 20 seconds at 1.
  return std::clamp(1.f + static_cast<float>(10 - displayTime) / 10.f, 1.f, 2.f);
}

// The turn is tested before the time, so another side's last seconds stay white. On the player's
// turn 3 gives red and 4 gives gold.
BattleTimer::Look BattleTimer::LookFor(int32_t displayTime, bool playersTurn) {
  if (!playersTurn) return {"#ffffffff", ""};
  if (displayTime <= WARNING_SECONDS) return {"#ff0000ff", "animation_1"};
  return {"#ffd200ff", "animation_2"};
}

void BattleTimer::Init() {
  if (!BattleText)
    if (auto* text = Object()->GetComponentInChildren<platform::WorldText>(true))
      BattleText = platform::Ref<platform::WorldText>(text);
  if (SceneObject* time = Object()->FindChild("Time")) _timeGO = platform::Ref<SceneObject>(time);
  if (SceneObject* shield = Object()->FindChild("Shield")) _shieldGO = platform::Ref<SceneObject>(shield);
  SetShow(false);
  IsInitiated = true;
}

void BattleTimer::SetShow(bool value) {
  if (value) {
    BattleMediator* mediator = BattleMediator::Instance();
    if (Unit* current = mediator ? mediator->CurrentUnit.Get() : nullptr) SetTimerOnUnit(current);
  } else {
    // Forgetting the unit makes the next showing count as a change of unit, so the sound plays
    // even over the same one.
    OnUnit = {};
  }
  Object()->SetActive(value);
}

void BattleTimer::SetTimerOnUnit(Unit* unit) {
  if (IsGameOver || !unit) return;
  // The comparison has to come before OnUnit is replaced, or no change would be noticed.
  if (unit != OnUnit.Get()) PlaySound("miss", 2.5f);
  OnUnit = platform::Ref<Unit>(unit);
  const platform::Vector3 at = unit->Object()->Position();
  Object()->SetPosition({at.x, at.y, 0});
  // Without a time limit the countdown stays off even over a fighter; the shield still shows, but
  // the dial does not.
  IsOnPlayer = unit->UnitType == ::UnitNameType::Player && !_unlimited;
  const bool fighter = unit->UnitType == ::UnitNameType::Player;
  if (_shieldGO) _shieldGO->SetActive(fighter);
  if (_timeGO) _timeGO->SetActive(fighter && !_unlimited);
}

void BattleTimer::UpdateCountdown(float countdown) {
  // NaN fails the range comparisons below, so it needs its own test first.
  if (std::isnan(countdown)) {
    Log::Warning("A turn time that is not a number is shown as 0 s");
    countdown = 0;
  } else if (countdown < 0) {
    Log::Warning("A negative turn time of " + std::to_string(countdown) + " s is shown as 0 s");
    countdown = 0;
  }
  if (countdown >= std::numeric_limits<float>::max()) {
    // No time limit (the story's turns): nothing counts.
    _unlimited = true;
    IsOnPlayer = false;
    if (_timeGO) _timeGO->SetActive(false);
    return;
  }
  // The cap also keeps the later conversion to a 32-bit integer in range.
  if (countdown > MAX_SHOWN_SECONDS) {
    Log::Warning("A turn time of " + std::to_string(countdown) + " s is shown as " +
                 std::to_string(static_cast<int32_t>(MAX_SHOWN_SECONDS)) + " s");
    countdown = MAX_SHOWN_SECONDS;
  }
  _unlimited = false;
  // A unit placed while _unlimited was set had its countdown switched off, so it is worked out
  // again here.
  if (Unit* unit = OnUnit.Get()) {
    IsOnPlayer = unit->UnitType == ::UnitNameType::Player;
    if (_timeGO) _timeGO->SetActive(IsOnPlayer);
  }
  // Without this the first Tick would also take off the time that passed before this turn.
  PreviousTime = platform::Time::RealtimeSinceStartup();
  SetCountDownTime(countdown);
}

void BattleTimer::SetCountDownTime(float value) {
  _countdown = std::max(0.f, value);
  // The fraction is cut off, so 3.9 shows as 3. Comparing whole seconds keeps the heartbeat to one
  // per second instead of one per frame.
  const auto whole = static_cast<int32_t>(_countdown);
  if (whole != _displayTime) SetDisplayTime(whole);
}

void BattleTimer::SetDisplayTime(int32_t value) {
  if (value == _displayTime) return;
  _displayTime = value;
  UpdateCountDownText();
}

void BattleTimer::SetGameOver() {
  // Once set, the flag makes SetTimerOnUnit return without moving the timer.
  IsGameOver = true;
  SetShow(false);
}

void BattleTimer::OnUnitDeath(Unit* deadUnit) {
  if (deadUnit && deadUnit == OnUnit.Get()) SetShow(false);
}

void BattleTimer::Tick() {
  if (!IsOnPlayer) return;
  const float now = platform::Time::RealtimeSinceStartup();
  SetCountDownTime(_countdown - (now - PreviousTime));
  PreviousTime = now;
  if (Unit* unit = OnUnit.Get()) {
    const float x = unit->Object()->Position().x;
    platform::Vector3 at = Object()->Position();
    // The timer follows the unit sideways and keeps its own height, and it is not moved when
    // already in place.
    if (!Approximately(at.x, x)) Object()->SetPosition({x, at.y, at.z});
  }
}

void BattleTimer::UpdateCountDownText() {
  BattleMediator* mediator = BattleMediator::Instance();
  // Without a mediator it counts as not the player's turn, giving white text and no trigger.
  const Look look = LookFor(_displayTime, mediator && mediator->IsTurn());
  if (!look.trigger.empty()) {
    LastTrigger = look.trigger;
    if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetTrigger(look.trigger);
  }
  if (BattleText) BattleText->SetText("<color=" + look.colour + ">" + std::to_string(_displayTime) + "</color>");
  PlaySound("heart_beat", HeartBeatVolume(_displayTime));
}

void BattleTimer::PlaySound(const std::string& name, float volume) {
  // The request is recorded even when there is no SoundPlayer to play it.
  LastSound = name;
  LastSoundVolume = volume;
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot(name, volume);
}
