/*
 * Runs a timed tapping round and its display. Delayed callbacks lead through the count to
 * StartTimer, which sets _isActive; from then on Tick drains gameTimer while OnPointerDown raises
 * hitCounter. When the time is used up Tick calls OnWin, which keeps the best count in the run's
 * records, and RefreshEndResults turns the same counter into the reward. The game half pushes
 * score, time and callouts to the UI half, and checks the UI for null each time because the cast
 * in OnGameStart can fail.
 */
#include "zorv/hubscreens/TapTapMiniGame.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/lobby/Boxer_Player_Lobby.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

namespace {
void OneShot(const char* name) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, 1);
}
}  // namespace

// Integer division drops the remainder: 59 hits give 5 on mobile and 4 elsewhere. The lower bound
// turns 0 hits, or any count below the divisor, into 1.
int32_t MiniGame_TapTap::DamageFor(int32_t hits, bool mobile) { return std::max(1, hits / (mobile ? 10 : 12)); }

// Both limits are inclusive. In a six-second round the bar colour turns yellow at 2.7 seconds left
// and red at 1.2.
Color MiniGame_TapTap::TimeColour(float share) {
  if (share <= 0.2f) return {1, 0, 0, 1};
  if (share <= 0.45f) return {1, 0.92156863f, 0.015686275f, 1};
  return {0, 1, 0, 1};
}

// A missing or inactive collider is never hit, even when the point lies within its bounds.
bool MiniGame_TapTap::ColliderContains(Vector2 position, const SpriteRenderer* collider) {
  return collider && collider->Object()->ActiveInHierarchy() && collider->Bounds().Contains(position);
}

void MiniGame_TapTap::Initialise() {
  MiniGame::Initialise();
  if (_timer) {
    // Tick computes each width from this starting value; scaling the current width instead would
    // shrink the bar by the share again every frame.
    initialTimerWidth = _timer->LocalScale().x;
    TimerSpriteRenderer = _timer->GetComponent<SpriteRenderer>();
  }
  gameTimer = gameTime;
  Boxer_Player_Lobby::Mount();
  if (_face && !_faces.empty()) _face->SetSprite(_faces[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(_faces.size())))]);
}

Vector2 MiniGame_TapTap::BodyCentre() const {
  if (!_bodyCollider) return {0, 0};
  return _bodyCollider->Bounds().Center();
}

void MiniGame_TapTap::OnGameStart() {
  MiniGame::OnGameStart();
  // Inactive until "GO!".
  _isActive = false;
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::PunchMyself);
  UI = dynamic_cast<TapTapUI*>(MiniGameManager::MiniGameUI());
  // The four delays all count from this moment and are not chained, so the steps come one second
  // apart and the start follows the last number by one second.
  Updater::InvokeOnDelay([this] { Count_3(); }, 0.15f, this);
  Updater::InvokeOnDelay([this] { Count_2(); }, 1.15f, this);
  Updater::InvokeOnDelay([this] { Count_1(); }, 2.15f, this);
  Updater::InvokeOnDelay([this] { StartTimer(); }, 3.15f, this);
}

void MiniGame_TapTap::Count(int32_t n) {
  if (_onCount) SoundPlayer::PlayClip(_onCount);
  const Vector2 at = BodyCentre();
  if (MiniGameEffect* e = PlayEffect(MiniGameEffectType::DmgText, at.x, at.y)) e->SetString(std::to_string(n), -1);
  if (UI) UI->ShowCallout(std::to_string(n), Color::White());
}

void MiniGame_TapTap::StartTimer() {
  if (_onGo) SoundPlayer::PlayClip(_onGo);
  _isActive = true;
  const std::string go = GameStringPool::GetString(StringValueType::ZORV_TAP_GO);
  const Vector2 at = BodyCentre();
  if (MiniGameEffect* e = PlayEffect(MiniGameEffectType::DmgText, at.x, at.y)) e->SetString(go, -1);
  if (UI) UI->ShowCallout(go, {1, 0.82f, 0, 1});
  PlayTimerLoop(true);
}

void MiniGame_TapTap::OnPointerDown(Vector2 position) {
  MiniGame::OnPointerDown(position);
  if (!_isActive) return;
  // Press and release both reach the base class within this one event, so a tap counts on touch
  // without waiting for the finger to lift.
  MiniGame::OnPointerUp(position);
  // Head and body are joined into one result, so a point inside both still adds a single hit.
  const bool hit = ColliderContains(position, _headCollider.Get()) || ColliderContains(position, _bodyCollider.Get());
  if (hit) {
    hitCounter += 1;
    if (_animator)
      if (auto* a = _animator->GetComponent<Animator>()) a->SetTrigger(OnHit);
    if (UI) UI->UpdateScore(hitCounter);
    PlayEffect(MiniGameEffectType::Hit, position.x, position.y);
    OneShot("hit_fist");
  } else {
    const std::string miss = GameStringPool::GetString(StringValueType::ZORV_TAP_MISS);
    if (MiniGameEffect* e = PlayEffect(MiniGameEffectType::DmgText, position.x, position.y)) e->SetString(miss, -1);
    if (UI) UI->ShowCallout(miss, {0.9f, 0.9f, 0.9f, 1});
    OneShot("miss");
  }
  Boxer_Player_Lobby::Punch(position, hit);
}

void MiniGame_TapTap::Tick() {
  // Checked before the activity test so that the escape button also works during the count.
  CheckEscapeButton();
  if (!_isActive) return;
  gameTimer -= Time::DeltaTime();
  // The last frame can take gameTimer below zero; the clamp keeps the bar from getting a negative
  // width. With 1.5 seconds left the share is 0.25.
  const float share = std::max(0.f, gameTimer) / gameTime;
  if (_timer) {
    const Vector2 s = _timer->LocalScale();
    _timer->SetLocalScale({initialTimerWidth * share, s.y});
  }
  const Color colour = TimeColour(share);
  // Rounding up shows 6 while 5.2 seconds remain and 0 only once the time is out. Label and tick
  // sound change when this whole number changes, not every frame; previousTime starts at -1, so
  // the first active frame differs.
  const auto shown = static_cast<int32_t>(std::ceil(std::max(0.f, gameTimer)));
  if (shown != previousTime) {
    previousTime = shown;
    if (UI) UI->UpdateTimer(shown, colour);
    if (_ticSound) SoundPlayer::PlayClip(_ticSound);
  }
  if (gameTimer <= 0) {
    PlayWhistle();
    // Ends the loop that StartTimer switched on.
    PlayTimerLoop(false);
    OnWin();
  }
}

void MiniGame_TapTap::OnWin() {
  Log::Debug(" HIT COUNTER: " + std::to_string(hitCounter));
  MiniGame::OnWin();
  if (auto& run = ZorvGameManager::GameData) {
    if (!run->GameRecords) run->GameRecords = std::make_shared<ZorvRecords>();
    // Keeps the best round: with 30 stored, a round of 24 leaves 30.
    run->GameRecords->TapTap = std::max(run->GameRecords->TapTap, hitCounter);
  }
}

void MiniGame_TapTap::RefreshEndResults() {
  // Assigns a whole new list instead of appending, so a repeated call does not add the reward
  // twice.
  EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::Damage, DamageFor(hitCounter, IsMobilePlatform())}};
}

void TapTapUI::Initialise() {
  MiniGameUI::Initialise();
  if (_score) Score = _score->GetComponentInChildren<Label>(true);
  if (_timer) _timer->SetText("");
  if (Score) Score->SetText("");
  if (_callout) _callout->SetText("");
  UpdateScore(0);
}

void TapTapUI::UpdateScore(int32_t hits) {
  if (!Score) return;
  // Zero shows as blank and returns before the animator trigger, so the reset in Initialise plays
  // no hit animation.
  if (hits == 0) return Score->SetText("");
  Score->SetText(std::to_string(hits));
  if (_score)
    if (auto* a = _score->GetComponent<Animator>()) a->SetTrigger("OnHit");
}

void TapTapUI::UpdateTimer(int32_t seconds, Color colour) {
  if (!_timer) return;
  _timer->SetColor(colour);
  _timer->SetText(std::to_string(seconds));
}

void TapTapUI::ShowCallout(const std::string& text, Color colour) {
  if (!_callout) return;
  _callout->SetColor(colour);
  _callout->SetText(text);
  // Each callout takes a number, and its delayed clear acts only if that number is still the
  // latest. With misses at 0 and 0.3 seconds, the clear at 0.8 finds a newer callout and leaves it
  // alone; the one at 1.1 empties the label.
  const int shown = ++_callouts;
  Updater::InvokeOnDelay([this, shown] {
    if (shown == _callouts && _callout) _callout->SetText("");
  }, CalloutTime, this);
}

void TapTapUI::OnGameMiniGameFinished() {
  if (_callout) _callout->SetText("");
  Object()->SetSiblingIndex(0);
}
