#include "arena/client/world/cameras/BackdropDetails.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

void Parallax::OnFirstFrame() {
  initialPositions.clear();
  for (const Ref<SceneObject>& layer : parallaxLayers) initialPositions.push_back(layer ? layer->Position() : Vector3{});
  if (targetTransform) previousTargetPosition = targetTransform->Position();
}

void Parallax::LateTick() {
  if (!targetTransform) {
    Log::Warning("Target transform is not assigned.");
    return;
  }
  const Vector3 now = targetTransform->Position();
  const Vector3 moved = now - previousTargetPosition;
  const auto n = static_cast<float>(parallaxLayers.size());
  for (size_t i = 0; i < parallaxLayers.size(); ++i) {
    SceneObject* layer = parallaxLayers[i].Get();
    if (!layer) continue;
    const float share = (1 - static_cast<float>(i) / n) * (i < layerSensitivity.size() ? layerSensitivity[i] : 0.f);
    layer->SetPosition(layer->Position() + moved * share);
  }
  previousTargetPosition = now;
}

void SpriteRendererRandomizer::OnFirstFrame() {
  if (_randomSprites.empty()) return;
  if (auto* renderer = Object()->GetComponent<SpriteRenderer>())
    {
      const auto n = static_cast<int32_t>(_randomSprites.size());
      renderer->SetSprite(_randomSprites[static_cast<size_t>(std::clamp(Random::Range(0, n), 0, n - 1))]);
    }
}

void ScrollBackground::Tick() {
  time += Time::DeltaTime();
  for (size_t i = 0; i < _renderer.size(); ++i)
    if (SpriteRenderer* r = _renderer[i].Get()) {
      // The offset is kept within one turn so a long session keeps its precision.
      const float turn = time * (i < _speed.size() ? _speed[i] : 0);
      r->SetTextureOffset({turn - std::floor(turn), 0});
    }
}

void TransformSpinner::Tick() { Object()->SetRotation(Object()->Rotation() + rotationSpeed * Time::DeltaTime()); }

void BackgroundAnimator::OnFirstFrame() {
  Arenas.clear();
  if (_canvas)
    for (SceneObject* child : _canvas->Children()) Arenas.emplace_back(child);
}

void BackgroundAnimator::Tick() {
  int32_t k = 0;
  for (size_t i = 0; i < Arenas.size(); ++i)
    if (Arenas[i] && Arenas[i]->ActiveSelf()) {
      k = static_cast<int32_t>(i);
      break;
    }
  const auto f = static_cast<int32_t>(std::fmod(Time::GameTime() * 2, 2.f));
  const int32_t index = f + 2 * k;
  if (index == previousSpriteIndex) return;
  previousSpriteIndex = index;
  if (_bg && index >= 0 && index < static_cast<int32_t>(bg_sprites.size())) _bg->SetSprite(bg_sprites[index]);
}

void TargetManager::OnFirstFrame() {
  Targets.clear();
  for (Target* target : Object()->GetComponentsInChildren<Target>(true)) Targets.emplace_back(target);
}
