#pragma once
// The opponent's sprite rigs. Their clips show one template sprite set; after each frame's
// animation the rig swaps those sprites for the chosen variant's (the head by sprite, the body by
// sprite name), so one set of clips serves every look. The head also picks its face by the
// opponent's remaining health and shows the punch, hit, mask, tired, stunned, screaming and sleep
// reactions; the bosses' head sets its head and mouth sprites directly and wears a crown.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "zorv/boxing/BoxingTypes.h"

namespace platform {
class Animator;
class SpriteRenderer;
}  // namespace platform

class Boxer_Opponent;

class BoxerHead : public platform::Component {
 public:
  struct BoxerHeadData {
    std::vector<platform::SpritePtr> _sprites;
  };
  static constexpr const char* hit_left = "HitLeft";
  static constexpr const char* hit_right = "HitRight";
  static constexpr const char* hit = "Hit";
  static constexpr const char* punch_right = "PunchRight";
  static constexpr const char* punch_left = "PunchLeft";
  static constexpr const char* punch_mask = "Mask";
  static constexpr const char* Is_Tired = "IsTired";
  static constexpr const char* Stunned = "Stunned";
  static constexpr const char* Is_Screaming = "IsScreaming";
  static constexpr const char* Dead = "Dead";
  // Sprites of one face set: the template shows 6 per damage level, 4 levels.
  static constexpr int32_t FaceSprites = 6;
  static constexpr int32_t DamageLevels = 4;

  std::vector<BoxerHeadData> _heads;
  Boxer_Opponent* Boxer = nullptr;
  std::unique_ptr<std::unordered_map<const platform::Sprite*, platform::SpritePtr>> SpriteDictionary;
  platform::SpriteRenderer* SpriteRenderer = nullptr;
  std::vector<platform::SpritePtr> CurrentBoxer;
  std::vector<platform::SpritePtr> templateBoxer;
  platform::Animator* Animator = nullptr;
  bool isDead = false, isSleep = false, isStun = false;
  int32_t DamageValue = 0;
  int32_t value = -1;

  virtual void Init(Boxer_Opponent* boxer, int32_t level);
  virtual void OnPunch(Direction direction);
  virtual void OnGetPunched(Direction direction);
  virtual void OnMaskPunch();
  virtual void ChangeDirection(Direction direction);
  virtual void OnBoxerHit() { RefreshFace(); }
  virtual void RefreshFace();
  void Kill();
  void SetTired(bool tired);
  void SetStunned(bool stunned);
  void SetScreaming(bool screaming);
  void SetSleep(bool sleep);
  void SayNo();
  void SayNo2();
  void RefreshDamageValue();
  // Which template sprite the head's clip shows now (0..5), from its animator state.
  int32_t TemplateFrame() const;

 protected:
  // After each frame's animation.
  void LateTick() override;
};

class BoxerHeadZorv : public BoxerHead {
 public:
  static constexpr int32_t head_state_count = 4;
  // Per boss 8 sprites: 4 heads by damage level, then 4 mouths.
  std::vector<platform::SpritePtr> _headSpriteList;
  platform::SpriteRenderer* Head = nullptr;
  platform::SpriteRenderer* Mouth = nullptr;
  int32_t headIndex = 0;
  std::vector<platform::SpritePtr> _crown;
  platform::SpriteRenderer* _crownSpriteRenderer = nullptr;

  void Init(Boxer_Opponent* boxer, int32_t level) override;
  void RefreshFace() override;

 protected:
  void LateTick() override {}
};

class BoxerBody : public platform::Component {
 public:
  static constexpr const char* OnHit = "OnHit";
  static constexpr const char* Block = "Blocking";
  static constexpr const char* Attack = "Attack";

  std::vector<BoxerHead::BoxerHeadData> _bodies;
  std::vector<platform::SpriteRenderer*> _fists, _arms, _shoulders;
  Boxer_Opponent* Boxer = nullptr;
  std::unique_ptr<std::unordered_map<std::string, platform::SpritePtr>> SpriteDictionary;
  platform::SpriteRenderer* SpriteRenderer = nullptr;
  std::vector<platform::SpritePtr> CurrentBoxer;
  std::vector<platform::SpritePtr> templateBoxer;
  platform::Animator* Animator = nullptr;
  int32_t alternateIndex = -1;

  void Init(Boxer_Opponent* boxer, int32_t level, int32_t newAlternate);
  void OnGetPunched();
  void OnBlocking(bool blocking);
  void OnPunch();
  void ChangeDirection(Direction direction);

 protected:
  void LateTick() override;
};
