#pragma once
// The pooled visual effects of a screen: sparks, explosions, flying texts, coins, missiles, click
// marks and the lasting buff marks. A screen's pool makes copies of chosen effect templates up
// front, hands out a free copy of a type and grows by one copy when all of that type are in use.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/records/MiniGameEffectType.h"
#include "zorv/run/records/ZorvEffectInformation.h"
#include "zorv/run/records/ZorvSpellData.h"

namespace platform {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace platform

class MiniGameEffect : public platform::Component {
 public:
  using Method = std::function<void(MiniGameEffect*)>;
  using ClipPtr = std::shared_ptr<platform::AudioClip>;

  // Template values.
  platform::Ref<platform::SpriteRenderer> _mainSpriteRenderer;
  MiniGameEffectType _effectType = MiniGameEffectType::Null;
  ClipPtr _onCast, _onKill;
  bool _startDieing = false;

  // State.
  std::vector<platform::ParticleSystem*> ParticleSystems;
  platform::Ref<platform::SceneObject> InitialParent;
  platform::Vector2 InitialLocalScale{1, 1};
  float Timer = 0;
  std::optional<ZorvEffectInformation> Buff;
  std::optional<::ZorvSpellData> ZorvSpellData;
  Method OnKill;
  bool IsFresh = false;
  platform::Ref<platform::SceneObject> TransformToFollow;
  // The template this copy was made from, so the pool can make another; empty for effects placed
  // in a screen template.
  std::string TemplatePath;

  MiniGameEffectType EffectType() const { return _effectType; }
  // Buff marks (types 20 to 49) stay until they are killed; every other effect dies out by itself.
  static bool IsBuffType(MiniGameEffectType type);
  bool IsBuff() const { return IsBuffType(_effectType); }
  bool IsDying() const { return _dying; }

  void Init();
  void Refresh();
  void ReInit();
  void Play(float x, float y);
  void Kill();
  void Follow(platform::SceneObject* target);
  void AddOnKillMethod(Method callback) { OnKill = std::move(callback); }
  void SetString(const std::string& text, int sortingOrder);
  void SetTextColor(platform::Color colour);
  void SetMainSprite(std::shared_ptr<const platform::Sprite> sprite);
  void SetAnimationId();
  void RefreshScale();
  void SetInitialScale(float factor);
  void ChangeScale(float factor);
  void SetInitialParent(platform::SceneObject* parent) { InitialParent = parent; }
  void ReturnToInitialParent();

 protected:
  void Tick() override;
  void LateTick() override;
  void OnHidden() override;

 private:
  bool _dying = false;
  bool _particlesKnown = false;
  bool _scaleKnown = false;
  bool _textOrderKnown = false;
  int _initialTextOrder = 0;
  std::vector<bool> _loopCache;
};

class MiniGameEffectManager : public platform::Component {
 public:
  // Where the effect templates live; each is named after its effect type.
  static constexpr const char* EffectFolder = "MiniGamePrefabs/MiniGameEffects";

  struct EffectPreset {
    MiniGameEffectType _type = MiniGameEffectType::Null;
    int32_t _count = 0;
  };

  std::vector<EffectPreset> Presets;
  float _effectScale = 1;
  std::vector<platform::Ref<MiniGameEffect>> MiniGameEffects;

  // Fills the pool; the screen calls it when it is created.
  void InitEffects();
  // A free or new effect of the type, inactive and ready to play; null when there is no template.
  MiniGameEffect* GetEffect(MiniGameEffectType type);
  // The effect of that type, reset and playing at (x, y); null when the pool can make none.
  MiniGameEffect* PlayEffect(MiniGameEffectType type, float x, float y);
  // The template path of a type, or empty.
  static std::string TemplateOf(MiniGameEffectType type);

 private:
  MiniGameEffect* MakeCopy(const std::string& path, const std::string& name);
};
