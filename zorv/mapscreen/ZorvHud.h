#pragma once
// Heads-up pieces around play: the map picture's colour, the cloud layer over the map, the fill
// bars and the gold and gem counters (a tap on one opens the gold store), and two markers.
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Image;
class Label;
class SpriteRenderer;
}  // namespace platform

// A chapter picture of the map: the colour the camera clears to around it.
class ZorvMap : public platform::Component {
 public:
  platform::Color _color{0, 0, 0, 1};
  platform::Color MapColor() const { return _color; }

 protected:
  // Every direct child of the picture shows.
  void OnFirstFrame() override;
};

// An object whose active state is a flag of its template, set when it starts.
class ZorvMobileOnlyObject : public platform::Component {
 public:
  bool _isMobileOnly = false;

 protected:
  void OnFirstFrame() override { Object()->SetActive(_isMobileOnly); }
};

// The badge on a main button: a character button's badge shows while the player has stat points
// to spend; the other kinds never show one. It looks again at the end of the frame in which the
// button shows.
class Zorv_ButtonNotification : public platform::Component {
 public:
  enum class ZorvNotificationType : int32_t { Null = 0, Inventory = 1, Character = 2, SpellBook = 3 };
  platform::Ref<platform::SceneObject> _icon;
  ZorvNotificationType _type = ZorvNotificationType::Null;
  bool visible = false;
  void Refresh();

 protected:
  void OnShown() override;
};

// Marks the object that stands for the player's hand; it carries nothing.
class ZorvPlayerHand : public platform::Component {};

class ZorvCloudSystem : public platform::Component {
 public:
  class ZorvCloud {
   public:
    static constexpr float cloud_speed = 0.2f;
    platform::Ref<platform::SceneObject> Cloud, CloudShaddow;
    std::vector<platform::SpritePtr> Sprites;
    platform::Vector3 LocalPosition{};
    float height = 0;
    float groundHeight = 0;
    platform::Vector2 Min{}, Max{};
    float cloudSpeed = cloud_speed;

    ZorvCloud(platform::SceneObject* parent, std::vector<platform::SpritePtr> sprites, platform::Vector2 min,
              platform::Vector2 max, platform::SceneObject* ground, float rotation);
    void UpdateCloud(float dt);
    void GenerateCloudSprite();
    void PlaceAtRandomPosition();
    void PlaceAtNewPosition();
  };

  std::vector<platform::SpritePtr> _sprites;
  platform::Ref<platform::SceneObject> _ground;
  // The area the clouds cross (centre and half size).
  platform::Vector2 _cloudBoundsCentre{}, _cloudBoundsExtents{5, 5};
  // The area of the current set: centre and half size.
  std::pair<platform::Vector2, platform::Vector2> CloudBounds() const { return {_cloudBoundsCentre, _cloudBoundsExtents}; }
  int cloudCount = 1;
  std::vector<std::shared_ptr<ZorvCloud>> Clouds;
  float Rotation = 0;

  void SetCloudRotation(float rotation);
  void CreateClouds();

 protected:
  void Tick() override;
};

class ZorvBar : public platform::Component {
 public:
  enum class BarType : int32_t { Null = 0, HP = 1, SP = 2, MP = 3, Opponent_HP = 4, Channeling = 5 };
  static constexpr float speedUp = 0.5f;
  static constexpr float speedDown = 0.5f;
  // Changes smaller than this share of the shown value jump instead of running.
  static constexpr float JumpShare = 0.07f;

  BarType _barType = BarType::Null;
  platform::Ref<platform::Image> _fill, _fillBack;
  platform::Ref<platform::Label> _tmp;
  float CurrentValue = 0;
  float testValue = 0;
  float cachedValue = -1;

  BarType Type() const { return _barType; }
  float TargetValue() const { return _target; }
  void SetTargetValue(float v);
  void SetValue(float value, float valueMax, bool scroll);
  void RefreshValue(bool withScroll);
  void Clear();
  void SetFillColor(platform::Color c);
  void Refresh() { SetTargetValue(testValue); }
  void GetDamaged();
  void GetHealed();
  // One frame of the running fill.
  void Step(float dt);

 protected:
  void Tick() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  void ShowBack(bool on, float amount);
  float _target = -1;
};

#define ZORV_CURRENCY_TYPE_MEMBERS(X) X(Gold, 0) X(Gem, 1)
NAMED_ENUM(ZorvCurrencyType, int32_t, ZORV_CURRENCY_TYPE_MEMBERS)

class ZorvCurrency : public platform::Component {
 public:
  // The coin sound plays at most this often.
  static constexpr float CoinSoundGap = 0.05f;
  ZorvCurrencyType _type = ZorvCurrencyType::Gold;
  platform::Ref<platform::Label> _tmp;
  // The coin or gem picture beside the number; given its sprite once the pictures are loaded.
  platform::Ref<platform::Image> _icon;
  int32_t TargetValue = 0;
  float CurrentValue = 0;
  float speed = 100;
  float lastCoinSound = -1;
  bool isReached = true;
  // Counts the coin sounds played (tests and the sound board).
  int CoinSounds = 0;

  ZorvCurrencyType CurrencyType() const { return _type; }
  int32_t Value() const { return _value; }
  void SetValue(int32_t v);
  void UpdateTarget();
  void RefreshCurrency();
  void InitCurrency();
  void Init();
  void AddGold(int32_t amount);
  void Add100Gold() { AddGold(100); }
  void OnReached();
  // Starts counting toward the run's value when it changed; shows a run not seen before at once.
  void Follow();
  void Step(float dt);

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  int32_t _value = -1;
  // The run shown; never read through, only compared.
  const void* _run = nullptr;
};
