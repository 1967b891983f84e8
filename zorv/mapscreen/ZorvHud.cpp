/*
 * Draws the parts of the run's display that change over time: drifting clouds, value bars,
 * currency counters and a notification icon. Bars and counters take their numbers from
 * ZorvGameManager::GameData and keep a target apart from the value shown; Tick passes the frame
 * time to Step, which closes the gap. A counter polls the run each frame, whereas a bar reads it
 * only when RefreshValue is called. The clouds do not depend on the run and are rebuilt whenever
 * their rotation is set.
 */
#include "zorv/mapscreen/ZorvHud.h"

#include <cmath>
#include <limits>

#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

void ZorvMap::OnFirstFrame() {
  for (SceneObject* child : Object()->Children()) child->SetActive(true);
}

void Zorv_ButtonNotification::Refresh() {
  // Cleared first, so another type or a missing player hides the icon.
  visible = false;
  if (_type == ZorvNotificationType::Character)
    if (const ZorvPlayerData* p = ZorvGameManager::GetPlayerData()) visible = p->Stats() > 0;
  if (_icon) _icon->SetActive(visible);
}

// Waits for the end of the frame, so the stat count is read after the frame's other changes.
void Zorv_ButtonNotification::OnShown() { Updater::InvokeAtEndOfFrame([this] { Refresh(); }, this); }

// ---- Clouds ----

ZorvCloudSystem::ZorvCloud::ZorvCloud(SceneObject* parent, std::vector<SpritePtr> sprites, Vector2 min, Vector2 max,
                                      SceneObject* ground, float rotation)
    : Sprites(std::move(sprites)), Min(min), Max(max) {
  SceneObject* under = ground ? ground : parent;
  // The ground's local depth is the level the shadow lies on; without a ground it is 0.
  groundHeight = ground ? ground->LocalPosition().z : 0;
  SceneObject* cloud = SceneObject::Create("cloud", under);
  auto* cloudRenderer = cloud->AddComponent<SpriteRenderer>();
  cloudRenderer->SetSortingOrder(25);
  SceneObject* shadow = SceneObject::Create("cloudShaddow", under);
  auto* shadowRenderer = shadow->AddComponent<SpriteRenderer>();
  // The lower sorting order draws the shadow beneath its cloud.
  shadowRenderer->SetSortingOrder(12);
  for (SceneObject* o : {cloud, shadow}) {
    o->SetRotation(rotation);
    o->SetParent(parent, true);
    o->SetLocalScale({1, 1});
  }
  cloudRenderer->SetFlipX(true);
  shadowRenderer->SetFlipX(true);
  shadowRenderer->SetColor({0, 0, 0, 0.4f});
  Cloud = cloud;
  CloudShaddow = shadow;
  // Needs Cloud and CloudShaddow to be assigned already, because it also puts the sprite on both
  // renderers.
  PlaceAtRandomPosition();
  // Each cloud gets a slightly different speed, so they don't drift as one block.
  cloudSpeed = cloud_speed + Random::Range(-0.1f, 0.1f);
}

void ZorvCloudSystem::ZorvCloud::GenerateCloudSprite() {
  if (Sprites.empty()) return;
  // One pick serves both objects, so the shadow has the outline of its cloud.
  const SpritePtr& s = Sprites[Random::Range(0, static_cast<int32_t>(Sprites.size()))];
  for (auto& o : {Cloud, CloudShaddow})
    if (o)
      if (auto* r = o->GetComponent<SpriteRenderer>()) r->SetSprite(s);
}

// Used for the first placement: clouds start anywhere across the width, so the sky is filled from
// the beginning instead of from the right edge.
void ZorvCloudSystem::ZorvCloud::PlaceAtRandomPosition() {
  LocalPosition = {Max.x - Random::Range(0.f, Max.x - Min.x), Random::Range(Min.y, Max.y), groundHeight};
  height = Random::Range(1.f, 4.f);
  GenerateCloudSprite();
}

// A cloud that has left on the left comes back at the right edge with a new row, height and
// sprite, so the same objects are used over and over.
void ZorvCloudSystem::ZorvCloud::PlaceAtNewPosition() {
  LocalPosition = {Max.x, Random::Range(Min.y, Max.y), groundHeight};
  height = Random::Range(1.f, 4.f);
  GenerateCloudSprite();
}

void ZorvCloudSystem::ZorvCloud::UpdateCloud(float dt) {
  LocalPosition.x -= cloudSpeed * dt;
  // Height only separates the two in depth. With the ground at z 0 and a height of 3, the cloud is
  // at z -3 while its shadow stays at 0, both at the same x and y.
  if (Cloud) Cloud->SetLocalPosition({LocalPosition.x, LocalPosition.y, LocalPosition.z - height});
  if (CloudShaddow) CloudShaddow->SetLocalPosition(LocalPosition);
  if (LocalPosition.x < Min.x) PlaceAtNewPosition();
}

void ZorvCloudSystem::SetCloudRotation(float rotation) {
  Rotation = rotation;
  // Rotation is applied only in the cloud's constructor, so a new angle needs new clouds.
  CreateClouds();
}

void ZorvCloudSystem::CreateClouds() {
  // The extents are half sizes: centre 0 and extent 12 let clouds drift from x 12 to -12.
  const Vector2 c = _cloudBoundsCentre, e = _cloudBoundsExtents;
  Clouds.clear();
  for (int i = 0; i < cloudCount; ++i)
    Clouds.push_back(std::make_shared<ZorvCloud>(Object(), _sprites, Vector2{c.x - e.x, c.y - e.y},
                                                 Vector2{c.x + e.x, c.y + e.y}, _ground.Get(), Rotation));
}

void ZorvCloudSystem::Tick() {
  const float dt = Time::DeltaTime();
  for (auto& cloud : Clouds) cloud->UpdateCloud(dt);
}

// ---- Bar ----

void ZorvBar::ShowBack(bool on, float amount) {
  if (!_fillBack) return;
  _fillBack->Object()->SetActive(on);
  if (on) _fillBack->SetFillAmount(amount);
}

// A rise shows the new value at once on the back bar while the front grows towards it. A fall
// drops the front at once and leaves the back at the old level to shrink: from 0.8 to 0.5, the
// strip between them shows the loss.
void ZorvBar::SetTargetValue(float v) {
  if (v == _target) return;
  v = std::clamp(v, 0.f, 1.f);
  _target = v;
  if (v > CurrentValue) {
    ShowBack(true, v);
  } else {
    ShowBack(true, _fill ? _fill->FillAmount() : CurrentValue);
    if (_fill) _fill->SetFillAmount(v);
  }
}

void ZorvBar::SetValue(float value, float valueMax, bool scroll) {
  if (value == cachedValue) return;
  cachedValue = value;
  // A maximum of zero gives an empty bar instead of a division by zero.
  const float target = valueMax == 0 ? 0 : value / valueMax;
  SetTargetValue(target);
  // The change is relative to the value shown: from 0.5 to 0.45 is 0.1. From an empty bar it
  // counts as infinite, so the first fill scrolls if scrolling is allowed.
  const float share = CurrentValue == 0 ? std::numeric_limits<float>::infinity()
                                        : std::fabs((target - CurrentValue) / CurrentValue);
  // Small changes, or a call without scrolling, skip the animation and hide the back bar that
  // SetTargetValue has just shown.
  if (share < JumpShare || !scroll) {
    CurrentValue = _target;
    ShowBack(false, 0);
    if (_fill) _fill->SetFillAmount(CurrentValue);
  }
  // Fractions are cut off, not rounded: 12.7 of 50 reads 12/50.
  if (_tmp)
    _tmp->SetText(std::to_string(static_cast<int64_t>(value)) + "/" + std::to_string(static_cast<int64_t>(valueMax)));
}

void ZorvBar::RefreshValue(bool withScroll) {
  auto& run = ZorvGameManager::GameData;
  if (!run || !run->PlayerData) return;
  const ZorvPlayerData& p = *run->PlayerData;
  switch (_barType) {
    case BarType::HP: SetValue(static_cast<float>(p.HP()), static_cast<float>(p.HPMax()), withScroll); break;
    case BarType::SP: SetValue(p.SP(), p.SPMax(), withScroll); break;
    case BarType::MP: SetValue(p.MP(), static_cast<float>(p.MPMax()), withScroll); break;
    default: break;
  }
}

void ZorvBar::Clear() {
  SetTargetValue(0);
  CurrentValue = 0;
}

// Lowers only the displayed target by a tenth of the bar, clamped at empty; the player's data is
// not touched.
void ZorvBar::GetDamaged() {
  SetTargetValue(_target - 0.1f);
  Log::Debug("New Target: " + std::to_string(_target));
}

void ZorvBar::GetHealed() {
  SetTargetValue(_target + 0.1f);
  Log::Debug("New Target: " + std::to_string(_target));
}

void ZorvBar::SetFillColor(Color c) {
  if (_fill) _fill->SetColor(c);
}

void ZorvBar::Step(float dt) {
  // SetTargetValue never stores a negative target, so a negative one means that none has been set
  // yet.
  if (_target < 0 || _target == CurrentValue) return;
  if (_target > CurrentValue) {
    CurrentValue += dt * speedUp;
    // Landing exactly on the target lets the equality test above end the animation; otherwise the
    // value would swing around it.
    if (CurrentValue >= _target) {
      CurrentValue = _target;
      ShowBack(false, 0);
    }
    if (_fill) _fill->SetFillAmount(CurrentValue);
  } else {
    CurrentValue -= dt * speedDown;
    if (CurrentValue <= _target) {
      CurrentValue = _target;
      ShowBack(false, 0);
    } else if (_fillBack) {
      _fillBack->SetFillAmount(CurrentValue);
    }
  }
}

void ZorvBar::Tick() { Step(Time::DeltaTime()); }
// Forgets the last value, so the next SetValue isn't skipped as unchanged after the bar has been
// hidden.
void ZorvBar::OnHidden() { cachedValue = std::numeric_limits<float>::lowest(); }
void ZorvBar::OnDestroyed() {
  _fill = nullptr;
  _fillBack = nullptr;
  _tmp = nullptr;
}

// ---- Counter ----

void ZorvCurrency::SetValue(int32_t v) {
  if (v == _value) return;
  _value = v;
  const float now = Time::GameTime();
  // Counting changes the number on many frames, so coin sounds are kept at least CoinSoundGap
  // apart. A negative time means that none has played yet.
  if (lastCoinSound < 0 || now - lastCoinSound > CoinSoundGap) {
    lastCoinSound = now;
    ++CoinSounds;
    SoundPlayer::PlayClip(SoundPlayer::GetClip("coin"), 0.25f);
  }
  if (_tmp) _tmp->SetText(Option::Count(v));
}

void ZorvCurrency::UpdateTarget() {
  auto& run = ZorvGameManager::GameData;
  if (!run) return;
  TargetValue = _type == ZorvCurrencyType::Gold ? run->Gold : run->Gems;
}

void ZorvCurrency::RefreshCurrency() {
  UpdateTarget();
  // The speed equals the whole gap, so a count takes about one second whatever its size: from 100
  // to 350 it runs at 250 per second.
  speed = std::fabs(static_cast<float>(TargetValue) - CurrentValue);
  Log::Debug(EnumToString(_type) + " target set to: " + std::to_string(TargetValue) +
             " Current: " + std::to_string(CurrentValue));
  if (CurrentValue == static_cast<float>(TargetValue)) return;
  isReached = false;
  if (_tmp)
    _tmp->SetColor(static_cast<float>(TargetValue) > CurrentValue ? Color{1, 0.92156863f, 0.015686275f, 1}
                                                                   : Color{1, 0, 0, 1});
}

// Shows the run's amount without counting and remembers which run it came from, which Follow
// relies on.
void ZorvCurrency::InitCurrency() {
  _run = ZorvGameManager::GameData.get();
  UpdateTarget();
  CurrentValue = static_cast<float>(TargetValue);
  SetValue(TargetValue);
}

void ZorvCurrency::Init() {
  if (_tmp) _tmp->SetText("0");
  _value = 0;
}

void ZorvCurrency::AddGold(int32_t amount) {
  TargetValue += amount;
  speed = static_cast<float>(amount) * 0.1f;
  RefreshCurrency();
}

void ZorvCurrency::OnReached() {
  if (_tmp) _tmp->SetColor(Color::White());
}

void ZorvCurrency::Step(float dt) {
  if (isReached) return;
  if (_value == TargetValue) {
    if (_tmp) _tmp->SetColor(Color::White());
    return;
  }
  const float target = static_cast<float>(TargetValue);
  // The limit stops the count exactly on the target. At speed 250, a 0.02 s frame adds 5, so from
  // 348 it goes to 350 and not 353.
  if (target > CurrentValue) CurrentValue = std::min(target, CurrentValue + speed * dt);
  else CurrentValue = std::max(target, CurrentValue - speed * dt);
  SetValue(static_cast<int32_t>(CurrentValue));
}

void ZorvCurrency::Tick() {
  // Runs before Step, so a changed amount starts counting in the same frame.
  Follow();
  Step(Time::DeltaTime());
}

// Gold and gems change in many places (rewards, the stores, the shop, a new run); the counter
// watches the run instead of waiting to be told. A run it has not shown yet (a load, a new run)
// is shown at once, without counting.
void ZorvCurrency::Follow() {
  const auto& run = ZorvGameManager::GameData;
  if (!run) return;
  // Runs are told apart by address. InitCurrency stores the new one, so this branch is taken once
  // per run and not on every frame.
  if (run.get() != _run) return InitCurrency();
  // Compared with the target, not with the number shown; otherwise a count under way would be
  // restarted each frame.
  if ((_type == ZorvCurrencyType::Gold ? run->Gold : run->Gems) != TargetValue) RefreshCurrency();
}

void ZorvCurrency::OnFirstFrame() {
  // The number is grouped as the language groups it.
  Option::LanguageChanged.Add(this, [this] {
    if (_tmp && _value >= 0) _tmp->SetText(Option::Count(_value));
  });
  // A tap on the counter opens the gold store.
  if (auto* button = GetComponent<Button>()) {
    // Handlers already on the button are dropped, so this is the only one a tap runs.
    button->onClick.Clear();
    button->onClick.Add(this, [] { ZorvWindowManager::OpenPurchaseWindow(); });
  }
  // A sprite set in the template is kept; only an empty icon gets the pooled one.
  if (_icon && !_icon->Sprite())
    _icon->SetSprite(ZorvSpritePool::GetAttribute(_type == ZorvCurrencyType::Gold ? ZorvAttribute::Gold : ZorvAttribute::Gem));
  if (_type == ZorvCurrencyType::Gem) Object()->SetActive(false);
}
