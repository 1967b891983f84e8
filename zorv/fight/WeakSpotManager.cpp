/*
 * Keeps a pool of spots that the player taps during a fight. The manager takes a hidden spot from
 * the pool, or builds another, gives it a kind and a lifetime, places it on the target and hands
 * it to the fight screen. A spot ends by running out of time or by being hit, and both ways go
 * through Kill, which hides its object. That hidden state is what marks a spot as dead and free
 * for reuse, so no separate free list is kept. Hiding also takes the spot out of the fight's list
 * and sends it back under the manager.
 */
#include "zorv/fight/WeakSpotManager.h"

#include "foundation/SoundPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/core/Callbacks.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/QuickTargetManager.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;
using Pitch = SoundPitchLevels::PitchLevel;

namespace {
void OneShot(std::string_view name, float volume, Pitch pitch = Pitch::Normal) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, volume, pitch);
}
}  // namespace

void WeakSpot::Init(float time, WeakSpotType type, WeakSpotManager* manager) {
  // Pictures are gathered once, hidden ones included, and kept for later uses of the same pooled
  // spot.
  if (spriteRenderers.empty()) spriteRenderers = Object()->GetComponentsInChildren<SpriteRenderer>(true);
  Manager = manager;
  timer = initialTime = time;
  Object()->SetActive(true);
  Log::Debug("Adding weakspot for: " + std::to_string(time));
  Type = type;
  switch (type) {
    case WeakSpotType::Forcing:
      SetColor(_forcing);
      UI_Boxing::UpdateGrabbingBar(1);
      break;
    case WeakSpotType::Charging: SetColor(_charging); break;
    case WeakSpotType::Default: SetColor(_default); break;
  }
  isActive = true;
}

// With fewer than two colours or two pictures nothing is recoloured, so the spot keeps the look of
// its last use.
void WeakSpot::SetColor(const std::vector<Color>& colors) {
  if (colors.size() < 2 || spriteRenderers.size() < 2) return;
  spriteRenderers[0]->SetColor(colors[0]);
  spriteRenderers[1]->SetColor(colors[1]);
}

void WeakSpot::Tick() {
  if (!BoxingFight::IsPaused && isActive) UpdateTime(Time::DeltaTime());
}

void WeakSpot::UpdateTime(float dt) {
  timer -= dt;
  if (Type == WeakSpotType::Forcing && initialTime > 0) UI_Boxing::UpdateGrabbingBar(timer / initialTime);
  if (timer <= 0) OnTimesUp();
}

// A grab drained by taps also ends here, so the screen gets OnGrabFinished first and
// OnGrabInterrupted afterwards from OnHit.
void WeakSpot::OnTimesUp() {
  const bool grab = Type == WeakSpotType::Forcing;
  Kill();
  if (Boxing_MiniGame* screen = Manager ? Manager->BoxingMiniGame() : nullptr; grab && screen) screen->OnGrabFinished();
}

// More than a query: a hit is carried out at once through OnHit. The test is a flat circle that
// ignores z and counts its edge, with the radius following the scale on screen, so 0.6 at scale
// 0.5 reaches 0.3.
bool WeakSpot::CheckCollision(float x, float y) {
  const Vector3 c = Object()->Position();
  const float r = radius * Object()->LossyScale().x;
  const bool hit = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r;
  if (hit) OnHit(x, y);
  return hit;
}

void WeakSpot::OnHit(float x, float y) {
  Log::Debug("OnCollision weakspot: " + EnumToString(Type));
  Boxing_MiniGame* screen = Manager ? Manager->BoxingMiniGame() : nullptr;
  switch (Type) {
    case WeakSpotType::Default:
      if (screen) screen->OnSpectatorThrow(50);
      MiniGameCamera::ShakeDown();
      Kill();
      break;
    case WeakSpotType::Charging:
      // The spot must be dead before ChargeCheck, which would otherwise find this one still alive
      // and never see the charge as broken.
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
      // Dead here means that the time taken off above used up the grab.
      if (IsDead()) {
        if (screen) screen->OnGrabInterrupted();
        OneShot("hit_hammer", 1, Pitch::Low);
      }
      break;
  }
}

// Tells the screen nothing about the outcome; callers do that themselves. For a grab spot it also
// empties the bar, even when the spot was hidden already.
void WeakSpot::Kill() {
  isActive = false;
  Log::Debug("Killing weakspot: " + Name() + " Type: " + EnumToString(Type));
  Object()->SetActive(false);
  if (Type == WeakSpotType::Forcing) UI_Boxing::UpdateGrabbingBar(0);
}

void WeakSpot::OnHidden() {
  FollowableTransform::OnHidden();
  // A screen being torn down takes its spots with it; there is no list left to leave.
  if (!Manager || IsDestroying()) return;
  // The fight's list loses the spot at once, while the change of parent waits for the end of the
  // frame.
  Callbacks::AtEndOfFrame(this, [this] { ReturnToParent(); });
  Manager->RemoveWeakSpot(this);
}

void WeakSpot::ReturnToParent() {
  if (!Manager || Object()->Parent() == Manager->Object()) return;
  // The same size on screen as under the opponent's rig, which scaled it to keep its size there.
  const Vector2 size = Object()->LossyScale(), home = Manager->Object()->LossyScale();
  // The local scale is worked out from the size measured before the move: 0.5 on screen under a
  // manager scaled 2 becomes 0.25. A manager scaled to 0 would mean dividing by zero, so the scale
  // is then left alone.
  Object()->SetParent(Manager->Object(), false);
  if (home.x != 0 && home.y != 0) Object()->SetLocalScale({size.x / home.x, size.y / home.y});
}

void WeakSpotManager::Initialise() {
  WeakSpots = Object()->GetComponentsInChildren<WeakSpot>(true);
  s_instance.Claim(this);
  // Hiding them all makes the whole pool free. Spots that have not been through Init have no
  // manager yet, so their OnHidden stops early.
  for (WeakSpot* s : WeakSpots) s->Object()->SetActive(false);
  timer = 3;
}

void WeakSpotManager::OnDestroyed() {
  s_instance.Release(this);
}

// The countdown stands still during a pause or while default spots are switched off. If
// CreateWeakSpot finds no active screen it leaves the timer spent, so it is tried again on the
// next frame.
void WeakSpotManager::Tick() {
  if (BoxingFight::IsPaused || !Boxing_MiniGame::Has_Weakspots) return;
  timer -= Time::DeltaTime();
  if (timer <= 0) CreateWeakSpot();
}

Boxing_MiniGame* WeakSpotManager::BoxingMiniGame() {
  // A current game of another kind casts to null, which is not remembered, so the next call looks
  // again.
  if (!_miniGame) _miniGame = dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame());
  return _miniGame;
}

void WeakSpotManager::CreateWeakSpot() {
  Boxing_MiniGame* screen = BoxingMiniGame();
  if (!screen || !screen->IsActive()) return;
  const auto state = screen->Opponent ? screen->Opponent->State() : Boxer_Opponent::BoxerState::Null;
  const int32_t combo = screen->ComboCount;
  // Default spots need a combo of at least 4 and stay away during charges and grabs. A combo of
  // exactly 4 brings the next one in 3 to 5 s, a higher one in 2 to 3 s; otherwise the conditions
  // are tested again after half a second.
  if (state != Boxer_Opponent::BoxerState::ChargingPunch && state != Boxer_Opponent::BoxerState::Grabbing && combo > 3) {
    timer = combo == 4 ? FightDice::Get().Range(3.f, 5.f) : FightDice::Get().Range(2.f, 3.f);
    const float speed = ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::Speed);
    // Speed lengthens the spot's life: 0 gives 1 s and 20 gives 1.2 s.
    Start(GetWeakSpot(), (speed + 100) * 0.01f, WeakSpotType::Default);
  } else {
    timer = 0.5f;
  }
}

void WeakSpotManager::Start(WeakSpot* spot, float life, WeakSpotType type) {
  if (!spot) return;
  // Init shows the spot, which takes it out of the free ones, so a loop of starts gets a different
  // spot each time.
  spot->Init(life, type, this);
  // The marker first: the placement on the body may take it off again.
  QuickTargetManager::PlaceOnTarget(spot);
  if (Boxing_MiniGame* screen = BoxingMiniGame()) screen->AddWeakSpot(spot);
  if (auto clip = AudioClip::Load(_onAppearSound)) SoundPlayer::PlayClip(clip);
}

void WeakSpotManager::CreateChargeSpot(float time) { Start(GetWeakSpot(), time, WeakSpotType::Charging); }
void WeakSpotManager::CreateGrabSpot(float time) { Start(GetWeakSpot(), time, WeakSpotType::Forcing); }

WeakSpot* WeakSpotManager::GetWeakSpot() {
  for (WeakSpot* s : WeakSpots)
    if (s->IsDead()) return s;
  // A new spot is modelled on the first, so an empty pool has nothing to copy and Start does
  // nothing with the null.
  if (WeakSpots.empty()) return nullptr;
  // A new member like the first: the same pictures in the same places, its colours, scale 1.
  WeakSpot* first = WeakSpots.front();
  SceneObject* copy = SceneObject::Create("WeakSpot", Object());
  copy->SetLocalScale({1, 1});
  // Hidden from the beginning, so the copy counts as dead until Init wakes it.
  copy->SetActive(false);
  for (SpriteRenderer* sr : first->Object()->GetComponentsInChildren<SpriteRenderer>(true)) {
    SceneObject* at = copy;
    if (sr->Object() != first->Object()) {
      at = SceneObject::Create(sr->Object()->Name(), copy);
      at->SetLocalPosition(sr->Object()->LocalPosition());
      at->SetLocalScale(sr->Object()->LocalScale());
    }
    at->AddComponent<SpriteRenderer>(sr->GetSprite())->SetSortingOrder(sr->SortingOrder());
  }
  WeakSpot* s = copy->AddComponent<WeakSpot>();
  s->radius = first->radius;
  s->_default = first->_default;
  s->_charging = first->_charging;
  s->_forcing = first->_forcing;
  WeakSpots.push_back(s);
  return s;
}

// Spots of every kind are cleared first, so a count of 0 just empties the opponent of spots.
void WeakSpotManager::CreateChargeWeakSpots(int32_t count, float life) {
  KillAll();
  for (int32_t i = 0; i < count; ++i) CreateChargeSpot(life);
}

void WeakSpotManager::AddWeakSpotGrabbing(float life) {
  KillAll();
  CreateGrabSpot(life);
}

bool WeakSpotManager::CheckCollision(float x, float y) {
  bool any = false;
  // Works on a copy because a hit calls out to the fight, and a spot added meanwhile could move
  // the vector's storage under the loop. One tap hits all living spots that overlap at the point.
  const std::vector<WeakSpot*> spots = WeakSpots;
  for (WeakSpot* s : spots)
    if (!s->IsDead() && s->CheckCollision(x, y)) any = true;
  return any;
}

// Kills directly instead of through OnTimesUp, so the screen gets no OnGrabFinished.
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

// Called after each charging hit: with three spots the first two calls return early and the third
// breaks the charge. A spot that times out does not call this.
void WeakSpotManager::ChargeCheck() {
  if (HasWeakSpot(WeakSpotType::Charging)) return;
  if (Boxing_MiniGame* screen = BoxingMiniGame()) screen->TryDestroyCharge();
  else Log::Error("OOPs...");
}

void WeakSpotManager::RemoveWeakSpot(WeakSpot* spot) {
  if (Boxing_MiniGame* screen = BoxingMiniGame()) screen->RemoveWeakSpot(spot);
}
