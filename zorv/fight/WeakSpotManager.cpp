#include "zorv/fight/WeakSpotManager.h"

#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/QuickTargetManager.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;
using Pitch = SoundPitchLevels::PitchLevel;

namespace {
void OneShot(std::string_view name, float volume, Pitch pitch = Pitch::Normal) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, volume, pitch);
}
}  // namespace

void WeakSpot::Init(float time, WeakSpotType type, WeakSpotManager* manager) {
  Manager = manager;
  timer = initialTime = time;
  Object()->SetActive(true);
  Log::Debug("Adding weakspot for: " + std::to_string(time));
  Type = type;
  if (type == WeakSpotType::Forcing) UI_Boxing::UpdateGrabbingBar(1);
  isActive = true;
}

void WeakSpot::Tick() {
  if (!BoxingFight::IsPaused && isActive) UpdateTime(Time::DeltaTime());
}

void WeakSpot::UpdateTime(float dt) {
  timer -= dt;
  if (Type == WeakSpotType::Forcing && initialTime > 0) UI_Boxing::UpdateGrabbingBar(timer / initialTime);
  if (timer <= 0) OnTimesUp();
}

void WeakSpot::OnTimesUp() {
  const bool grab = Type == WeakSpotType::Forcing;
  Kill();
  if (grab && Manager && Manager->_miniGame) Manager->_miniGame->OnGrabFinished();
}

bool WeakSpot::CheckCollision(float x, float y) {
  const Vector3 c = Object()->Position();
  const float r = radius * Object()->LossyScale().x;
  const bool hit = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r;
  if (hit) OnHit(x, y);
  return hit;
}

void WeakSpot::OnHit(float x, float y) {
  Boxing_MiniGame* screen = Manager ? Manager->_miniGame : nullptr;
  switch (Type) {
    case WeakSpotType::Default:
      if (screen) screen->OnSpectatorThrow(50);
      MiniGameCamera::ShakeDown();
      Kill();
      break;
    case WeakSpotType::Charging:
      Kill();
      OneShot("cure", 1);
      MiniGameCamera::ShakeDown();
      if (Manager) Manager->ChargeCheck();
      OneShot("spell_collision_1", 0.7f, Pitch::High);
      break;
    case WeakSpotType::Forcing:
      // Each tap takes time off the grab; a finger on the screen pushes harder.
      UpdateTime(WeakSpotManager::TouchActive ? 0.6f : 0.4f);
      MiniGameCamera::ShakeDown();
      OneShot("spell_collision_0", 0.5f, Pitch::High);
      OneShot("hit_wood", 1);
      if (screen) screen->PlayEffect(MiniGameEffectType::Hit, x, y);
      if (IsDead()) {
        if (screen) screen->OnGrabInterrupted();
        OneShot("hit_hammer", 1, Pitch::Low);
      }
      break;
  }
}

void WeakSpot::Kill() {
  isActive = false;
  Object()->SetActive(false);
  if (Type == WeakSpotType::Forcing) UI_Boxing::UpdateGrabbingBar(0);
  if (Manager) Manager->RemoveWeakSpot(this);
}

void WeakSpotManager::Initialise() {
  WeakSpots = Object()->GetComponentsInChildren<WeakSpot>(true);
  s_instance = this;
  for (WeakSpot* s : WeakSpots) s->Object()->SetActive(false);
  timer = 3;
}

void WeakSpotManager::OnDestroyed() {
  if (s_instance.Get() == this) s_instance = nullptr;
}

void WeakSpotManager::Tick() {
  if (BoxingFight::IsPaused || !Boxing_MiniGame::Has_Weakspots) return;
  timer -= Time::DeltaTime();
  if (timer <= 0) CreateWeakSpot();
}

void WeakSpotManager::CreateWeakSpot() {
  if (!_miniGame || !_miniGame->IsActive()) return;
  const auto state = _miniGame->Opponent ? _miniGame->Opponent->State() : Boxer_Opponent::BoxerState::Null;
  const int32_t combo = _miniGame->ComboCount;
  if (state != Boxer_Opponent::BoxerState::ChargingPunch && state != Boxer_Opponent::BoxerState::Grabbing && combo > 3) {
    timer = combo == 4 ? FightDice::Get().Range(3.f, 5.f) : FightDice::Get().Range(2.f, 3.f);
    const float speed = ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::Speed);
    Start(GetWeakSpot(), (speed + 100) * 0.01f, WeakSpotType::Default);
  } else {
    timer = 0.5f;
  }
}

void WeakSpotManager::Start(WeakSpot* spot, float life, WeakSpotType type) {
  if (!spot) return;
  spot->Init(life, type, this);
  if (_miniGame) _miniGame->AddWeakSpot(spot);
  QuickTargetManager::PlaceOnTarget(spot);
  OneShot("bubble", 1);
}

WeakSpot* WeakSpotManager::GetWeakSpot() {
  for (WeakSpot* s : WeakSpots)
    if (s->IsDead()) return s;
  if (WeakSpots.empty()) return nullptr;
  // A new member like the first: same picture, scale 1.
  SceneObject* copy = SceneObject::Create("WeakSpot", Object());
  copy->SetLocalScale({1, 1});
  if (auto* sr = WeakSpots.front()->Object()->GetComponent<SpriteRenderer>()) {
    auto* r = copy->AddComponent<SpriteRenderer>(sr->GetSprite());
    r->SetSortingOrder(sr->SortingOrder());
  }
  WeakSpot* s = copy->AddComponent<WeakSpot>();
  s->radius = WeakSpots.front()->radius;
  WeakSpots.push_back(s);
  return s;
}

void WeakSpotManager::CreateChargeWeakSpots(int32_t count, float life) {
  KillAll();
  for (int32_t i = 0; i < count; ++i) Start(GetWeakSpot(), life, WeakSpotType::Charging);
}

void WeakSpotManager::AddWeakSpotGrabbing(float life) {
  KillAll();
  Start(GetWeakSpot(), life, WeakSpotType::Forcing);
}

bool WeakSpotManager::CheckCollision(float x, float y) {
  bool any = false;
  const std::vector<WeakSpot*> spots = WeakSpots;
  for (WeakSpot* s : spots)
    if (!s->IsDead() && s->CheckCollision(x, y)) any = true;
  return any;
}

void WeakSpotManager::OnInterrupt() {
  for (WeakSpot* s : WeakSpots)
    if (s->Type == WeakSpotType::Forcing) s->Kill();
}

void WeakSpotManager::KillAll() {
  for (WeakSpot* s : WeakSpots)
    if (!s->IsDead()) s->Kill();
}

bool WeakSpotManager::HasWeakSpot(WeakSpotType type) const {
  for (WeakSpot* s : WeakSpots)
    if (!s->IsDead() && s->Type == type) return true;
  return false;
}

void WeakSpotManager::ChargeCheck() {
  if (!HasWeakSpot(WeakSpotType::Charging) && _miniGame) _miniGame->TryDestroyCharge();
}

void WeakSpotManager::RemoveWeakSpot(WeakSpot* spot) {
  if (_miniGame) _miniGame->RemoveWeakSpot(spot);
}
