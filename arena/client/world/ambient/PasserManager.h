#pragma once
// The figures walking the hub's street: a fixed set made from the templates under "Prefabs/Passers/",
// sent in from the street's ends; they walk, look around, chat when they bump into each other and
// leave at an end to be sent in again. The Plumbo figures push a cart. A tap makes a figure yelp
// and hurry off; a picked daily chest sends them all hurrying.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace world {

class PasserManager;

class Passer : public platform::Component, public platform::ContactHandler2D {
 public:
  enum class PasserState : int32_t { Null = 0, Walking = 1, Talking = 2, Looking = 3 };
  static constexpr float kBusyTime = 2;

  bool _isPlumbo = false;
  bool isBusy = false;
  float Speed = 0;
  platform::Ref<world::PasserManager> PasserManager;
  platform::Vector3 InitialLocalPosition, FinalPosition;
  platform::Ref<platform::SpriteRenderer> SpriteRenderer;
  std::vector<platform::SpritePtr> SpriteSheet;
  platform::Ref<platform::Animator> _cartAnimator;
  platform::Ref<platform::SpriteRenderer> _cartSpriteRenderer;
  float AnimationTimer = 0, StateTimer = 0, BusyTimer = 0, StateMaxTime = 3;
  PasserState state = PasserState::Null;

  bool IsBusy() const { return isBusy; }
  PasserState State() const { return state; }
  void SetState(PasserState value);
  // +1 faces left, -1 faces right (the sprite's x scale).
  float FacingDirection() const;
  void Init(world::PasserManager* manager);
  void StartWalking(bool fromEnd);
  void OnPressed();
  void OnQuietPressed();
  void UpdatePasser(float dt);
  void FaceTo(platform::Vector3 localPoint);
  void OnTriggerEnter2D(platform::Collider2D* other) override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  // What a bump into another figure does (the contact callbacks call it).
  void OnBumped(Passer* other);

 protected:
  void OnShown() override;

 private:
  void OnStateChanged();
  void SetBusy();
  void ShowFrame(int32_t frame);
  void PickEnd();
};

class PasserManager : public platform::Component {
 public:
  static constexpr const char* kTemplates = "Prefabs/Passers";
  static constexpr const char* kSheets = "Sprites/Background/PasserBy/";

  std::vector<platform::Ref<Passer>> Passers;
  // The street's end points (the manager's local space).
  platform::Vector3 _leftLimit{-8, 0, 0}, _rightLimit{8, 0, 0};
  std::vector<std::string> _textures, _plumbo_textures;
  std::string _cart_texture;
  std::vector<std::vector<platform::SpritePtr>> SpriteSheets, CartSpriteSheets;
  std::vector<platform::SpritePtr> CartSprites;
  int32_t special_count = 0;
  float Timer = 0;
  float PasserTimer = 0.5f;
  int32_t cart_count = 3;
  int32_t passerby_count = 8;

  static PasserManager* Instance() { return s_instance.Get(); }
  void Init();
  void AnimatePasser(int32_t count, bool fromEnd);
  void OnDailyChestPicked();
  void Step(float dt);
  bool IsInit() const { return _isInit; }

 protected:
  void Initialise() override;
  void OnFirstFrame() override { Init(); }
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  bool _isInit = false;
  static inline platform::SingleInstance<PasserManager> s_instance;
};

}  // namespace world
