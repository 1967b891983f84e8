/*
 * Runs a magazine-fed gun and a mouse look from per-frame input. Each gun tick plays the
 * animations and sounds for the keys first, then lets MyInput decide on a shot, then refreshes the
 * ammunition label and moves the bullets and the player's body. Shots and reloads finish later, in
 * delayed routines that flip the flags gating the next shot. The mouse look turns the change in
 * pointer position into yaw and a clamped pitch.
 */
#include "leftovers/tools/debug/Prototypes.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/core/Routine.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace leftovers::debug {

namespace {

// The callback is taken by value so that the coroutine frame owns it across the wait; a reference
// to the caller's temporary would dangle by the time it is called.
Routine After(float seconds, std::function<void()> call) {
  co_await WaitSeconds(seconds);
  call();
}

// A vector too short to divide by gives zero instead of infinities.
Vector3 Normalised(Vector3 v) {
  const float length = v.Magnitude();
  return length < 0.00001f ? Vector3{} : v / length;
}

}  // namespace

void Carbineshoot::Initialise() {
  Play("carbineEquip");
  readyToShoot = true;
  bulletsLeft = magazineSize;
}

void Carbineshoot::Play(const char* animation) {
  lastAnimation = animation;
  if (Animator* a = animator.Get()) a->Play(animation, 0);
}

void Carbineshoot::PlaySound(const std::shared_ptr<AudioClip>& clip) {
  if (AudioSource* source = audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void Carbineshoot::Tick() {
  if (Input::GetKeyDown(KeyCode::R)) {
    Play("carbineReload");
    Reload();
    PlaySound(Loading);
  }
  // "Fire1" is the primary button.
  if (Input::GetMouseButtonDown(0)) Play("carbineShoot");
  else if (Input::GetMouseButtonUp(0)) Play("carbineIdle");
  if (bulletsLeft > 0) {
    if (Input::GetMouseButtonDown(0)) {
      if (AudioSource* source = audioSource.Get()) source->Play();
      if (ParticleSystem* p = particles.Get()) p->Play();
    } else if (ParticleSystem* p = particles.Get()) {
      // Runs on each frame without a fresh press, so the particles stop on the frame after the
      // click even while the button is held.
      p->Stop();
    }
  } else if (Input::GetMouseButtonDown(0)) {
    PlaySound(Empty_ClickSound);
  }
  MyInput();
  if (Label* display = ammunitionDisplay.Get()) display->SetText(AmmunitionText());
  for (Bullet& bullet : bullets) bullet.body.Step(Time::DeltaTime());
  // Zero gravity keeps the player's body from falling; recoil still pushes it.
  playerRb.Step(Time::DeltaTime(), 0);
}

std::string Carbineshoot::AmmunitionText() const {
  if (bulletsPerTap <= 0) return {};
  // Whole taps by integer division: 29 bullets of 30 at 3 per tap read "9 / 10".
  return std::to_string(bulletsLeft / bulletsPerTap) + " / " + std::to_string(magazineSize / bulletsPerTap);
}

void Carbineshoot::MyInput() {
  shooting = allowButtonHold ? Input::GetMouseButton(0) : Input::GetMouseButtonDown(0);
  if (Input::GetKeyDown(KeyCode::R) && !reloading && bulletsLeft < magazineSize) {
    Play("carbineReload");
    PlaySound(Loading);
  }
  if (Input::GetKeyDown(KeyCode::R) && !reloading && bulletsLeft == 0) Play("carbineReload");
  // No bullets per tap would fire nothing and divide the display by zero: the gun stays silent.
  if (bulletsPerTap <= 0) return;
  if (readyToShoot && shooting && !reloading && bulletsLeft > 0) {
    // Counts the shots of one burst, so it restarts here and not in Shoot, which the burst calls
    // again.
    bulletsShot = 0;
    Shoot();
  }
}

void Carbineshoot::Shoot() {
  if (bulletsLeft <= 0) return;
  readyToShoot = false;
  std::optional<Vector3> hit = CastViewRay ? CastViewRay({0.5f, 0.5f}) : std::nullopt;
  // With nothing hit, the shot aims at a point 75 units ahead of the view. The direction then runs
  // from the muzzle to that point, so bullets head for the centre of the view.
  const Vector3 target = hit ? *hit : fpsCam.position + Normalised(fpsCam.forward) * 75.0f;
  Vector3 direction = target - attackPoint;
  // The offset is added before normalising, so the same spread makes a wider angle on a near
  // target than on a far one.
  direction.x += Random::Range(-spread, spread);
  direction.y += Random::Range(-spread, spread);
  const Vector3 facing = Normalised(direction);
  Bullet bullet;
  bullet.body.position = attackPoint;
  bullet.facing = facing;
  bullet.body.AddImpulse(facing * shootForce);
  bullet.body.AddImpulse(fpsCam.up * upwardForce);
  bullets.push_back(bullet);
  if (muzzleFlash) ++muzzleFlashes;
  --bulletsLeft;
  ++bulletsShot;
  // Until ResetShot sets the flag again, further shots of the burst neither schedule another reset
  // nor add recoil.
  if (allowInvoke) {
    StartRoutine(After(timeBetweenShooting, [this] { ResetShot(); }));
    allowInvoke = false;
    playerRb.AddImpulse(facing * -recoilForce);
  }
  // With 3 bullets per tap, bulletsShot reaches 1 and 2, each scheduling another shot, and at 3
  // the burst ends. An emptied magazine ends it early.
  if (bulletsShot < bulletsPerTap && bulletsLeft > 0) StartRoutine(After(timeBetweenShots, [this] { Shoot(); }));
}

void Carbineshoot::Reload() {
  if (AudioSource* source = audioSource.Get()) source->Stop();
  reloading = true;
  StartRoutine(After(reloadTime, [this] { ReloadFinished(); }));
  Play("carbineReload");
}

void Carbineshoot::ReloadFinished() {
  reloading = false;
  bulletsLeft = magazineSize;
}

void Carbineshoot::ResetShot() {
  readyToShoot = true;
  allowInvoke = true;
}

void Carbineshoot::reloadingfx() { PlaySound(Loading); }

Vector2 FirstPersonMovement::MouseAxes() {
  const Vector2 now = Input::MousePosition();
  // The first call has no earlier position and reports no movement, so the view does not jump.
  const Vector2 moved = _lastMouse ? Vector2{now.x - _lastMouse->x, now.y - _lastMouse->y} : Vector2{};
  _lastMouse = now;
  return moved * 0.1f;
}

void FirstPersonMovement::Look(Vector2 axes, float dt) {
  Yaw += axes.x * mouseSensitivity * dt;
  // Angles above 180 become negative before clamping: 350 turns into -10, which lies inside the
  // default limits.
  float pitch = Pitch > 180 ? Pitch - 360 : Pitch;
  // Held inside the limits, so a large step cannot leave the view stuck past one.
  pitch -= axes.y * mouseSensitivity * dt;
  if (pitch < minPitch) pitch = minPitch;
  if (pitch > maxPitch) pitch = maxPitch;
  Pitch = pitch;
}

void FirstPersonMovement::Tick() { Look(MouseAxes(), Time::DeltaTime()); }

}  // namespace leftovers::debug
