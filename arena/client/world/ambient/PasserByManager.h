#pragma once
// The street's second crowd: a pool of figures chosen by rarity that walk from one end zone of the
// street to the other, chat with figures coming the other way and now and then look ahead.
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

class PasserByManager;

class PasserBy : public platform::Component, public platform::ContactHandler2D {
 public:
  enum class PasserState : int32_t { Walking = 0, Talking = 1, LookingForward = 2 };
  static constexpr const char* kSheets = "Sprites/Background/Lobby/PasserBy/";
  static constexpr const char* kTag = "PasserBy";

  platform::Vector3 SrcPosition, DstPosition;
  platform::Ref<platform::BoxCollider2D> SrcCollider, DstCollider;
  platform::Ref<PasserBy> TalkingTo;
  int32_t _passerId = 0;
  static inline int32_t id = 0;
  bool isTalkable = true;
  bool hasLookForward = true;
  bool isSpecial = false;
  int32_t _rarityPercentage = 50;
  std::string _texture;
  // The template this figure is copied from (its pool entries are new copies of it).
  std::string _templatePath;
  platform::Ref<platform::SpriteRenderer> Sprite;
  std::vector<platform::SpritePtr> SpriteSheet;
  float animationTimer = 0;
  std::string stateString;
  PasserState currentState = PasserState::Walking;
  bool IsReady = false;
  int32_t direction = 0;
  float speed = 0;
  float initialSpeed = 0.1f;
  float timer = 0;
  float chatTime = 0.2f;
  float lookForwardTimer = 0;
  platform::Ref<platform::Animator> Animator;

  // Never below 0: a negative rarity would never be accepted.
  int32_t Rarity() const { return _rarityPercentage < 0 ? 0 : _rarityPercentage; }
  PasserState State() const { return currentState; }
  void SetState(PasserState value);
  void Initialize(platform::BoxCollider2D* source, platform::BoxCollider2D* destination);
  void StartWalking();
  void Step(float dt);
  void OnTriggerEnter2D(platform::Collider2D* other) override;
  void OnTriggerExit2D(platform::Collider2D* other) override;
  void OnCollisionEnter2D(const platform::Collision2D& collision) override;
  // A bump into another figure (the contact callbacks call it).
  void OnBumped(PasserBy* other);

 protected:
  void Tick() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  void ShowFrame(int32_t frame);
  void SetDirection(int32_t value);
  bool _counted = false;
};

class PasserByManager : public platform::Component {
 public:
  static constexpr int32_t kMaxDraws = 1000;

  platform::Ref<platform::BoxCollider2D> _leftCollider2D, _rightCollider2D;
  float _generationTime = 1.5f;
  platform::Ref<platform::SceneObject> PasserBysPrefab;
  std::vector<platform::Ref<PasserBy>> PasserBys;
  float timer = 0;
  int32_t passerCount = 0;
  int32_t passerMax = 20;
  int32_t activePasserByCount = 0;

  static PasserByManager* Instance() { return s_instance.Get(); }
  int32_t ActivePasserByCount() const { return activePasserByCount; }
  void Init();
  void FillPool();
  void DestroyPasserBy(PasserBy* figure);
  void Step(float dt);

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnFirstFrame() override { Init(); }
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  std::vector<platform::Ref<PasserBy>> _templates;
  bool _isInit = false;
  static inline platform::SingleInstance<PasserByManager> s_instance;
};

}  // namespace world
