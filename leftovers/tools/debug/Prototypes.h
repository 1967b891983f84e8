#pragma once
// First-person 3D prototypes (a gun and a mouse look) and an empty marine. The platform has no 3D
// camera or bodies yet: the gun's ray from the view goes through a seam the battle camera's 3D ray
// fills later, and its bullets and the player's body are the minimal bodies below.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Label;
class ParticleSystem;
}  // namespace platform

namespace leftovers::debug {

// A point mass with impulses, velocity and gravity.
struct Body3D {
  platform::Vector3 position{};
  platform::Vector3 velocity{};
  float mass = 1;
  bool useGravity = true;
  void AddImpulse(platform::Vector3 impulse) {
    velocity = velocity + impulse * (1.0f / (mass > 0 ? mass : 1));
  }
  void Step(float dt, float gravity = -9.81f) {
    if (useGravity) velocity.y += gravity * dt;
    position = position + velocity * dt;
  }
};

class Marine : public platform::Component {
 public:
  enum class MarineState { Walking = 0, Attacking = 1, Dieing = 2 };
  static inline int32_t HP_Base = 100;
  int32_t hp = 100;
  MarineState State = MarineState::Walking;

 protected:
  void OnFirstFrame() override { HP_Base = hp; }
};

class Carbineshoot : public platform::Component {
 public:
  // The ray from the view's point (0.5, 0.5 is its centre): the first hit, or none.
  using ViewRay = std::function<std::optional<platform::Vector3>(platform::Vector2 viewportPoint)>;
  struct Bullet {
    Body3D body;
    platform::Vector3 facing{};
  };

  int32_t magazineSize = 30, bulletsPerTap = 1;
  bool allowButtonHold = true;
  float timeBetweenShooting = 0.1f, timeBetweenShots = 0.05f, reloadTime = 1.5f, spread = 0.02f;
  float shootForce = 60, upwardForce = 0, recoilForce = 2;
  // The view the shots leave from, and where the muzzle is.
  struct View {
    platform::Vector3 position{}, forward{0, 0, 1}, up{0, 1, 0};
  } fpsCam;
  platform::Vector3 attackPoint{};
  ViewRay CastViewRay;
  Body3D playerRb;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::AudioSource> audioSource;
  std::shared_ptr<platform::AudioClip> Shootsound, Loading, Empty_ClickSound;
  platform::Ref<platform::ParticleSystem> particles;
  platform::Ref<platform::Label> ammunitionDisplay;
  bool muzzleFlash = true;

  int32_t bulletsLeft = 0, bulletsShot = 0;
  bool shooting = false, readyToShoot = false, reloading = false, allowInvoke = true;
  std::vector<Bullet> bullets;
  int32_t muzzleFlashes = 0;
  std::string lastAnimation;

  void MyInput();
  void Shoot();
  void Reload();
  void ReloadFinished();
  void ResetShot();
  void reloadingfx();
  // "10 / 30" in taps; nothing with no bullets per tap.
  std::string AmmunitionText() const;

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  void Play(const char* animation);
  void PlaySound(const std::shared_ptr<platform::AudioClip>& clip);
};

// Turns about the vertical axis with the mouse's x and pitches the view with its y, held inside
// the limits.
class FirstPersonMovement : public platform::Component {
 public:
  float mouseSensitivity = 100, minPitch = -80, maxPitch = 80;
  float Yaw = 0, Pitch = 0;  // degrees; the pitch is the view's local x angle
  // The mouse's movement this frame (the "Mouse X" and "Mouse Y" axes, a tenth of its pixels).
  platform::Vector2 MouseAxes();
  void Look(platform::Vector2 axes, float dt);

 protected:
  void Tick() override;

 private:
  std::optional<platform::Vector2> _lastMouse;
};

class Walker : public platform::Component {};

}  // namespace leftovers::debug
