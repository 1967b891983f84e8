/*
 * Builds the backdrop of a map type and shifts its layers against the battle camera.
 * CreateBackground only makes the copy; Init must then record the layers' places and parents, as
 * UpdatePosition moves no layer without them. Each update starts from those recorded places, so
 * repeated calls with the same offset change nothing.
 */
#include "arena/client/world/cameras/BattleBackground.h"

#include <string>

#include "arena/rules/GameColors.h"
#include "arena/server/player/MapManager.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"

using namespace platform;

void BattleBackgroundParallax::Init(platform::Camera* camera) {
  Camera = camera;
  InitialPositions.clear();
  Parents.clear();
  for (const Ref<SceneObject>& layer : _transforms) {
    // Empty layers get entries too, since one index serves the layers, places, parents and
    // amplitudes.
    InitialPositions.push_back(layer ? layer->Position() : Vector3{});
    Parents.emplace_back(layer ? layer->Parent() : nullptr);
  }
  if (camera) camera->SetBackgroundColor(BattleBackgroundSkyColors::GetBackgroundCameraColor(_mapType));
}

// The first layer tagged Foreground ends the search, even when it has no renderer; the answer is
// then null.
SpriteRenderer* BattleBackgroundParallax::GetForeGroundSpriteRenderer() const {
  for (const Ref<SceneObject>& layer : _transforms) {
    if (!layer) continue;
    auto* tag = layer->GetComponent<BattleBackground>();
    if (tag && tag->Type == BattleBackground::BattleBackgroundType::Foreground) return layer->GetComponent<SpriteRenderer>();
  }
  return nullptr;
}

void BattleBackgroundParallax::UpdatePosition(Vector2 delta) {
  for (size_t i = 0; i < _transforms.size() && i < InitialPositions.size(); ++i) {
    SceneObject* layer = _transforms[i].Get();
    if (!layer) continue;
    const Vector3 p = InitialPositions[i];
    const Vector3 limits = i < _amplitude_MinH_MaxH.size() ? _amplitude_MinH_MaxH[i] : Vector3{};
    const float a = limits.x, lo = limits.y, hi = limits.z;
    float y = p.y + delta.y * a;
    if (SceneObject* parent = i < Parents.size() ? Parents[i].Get() : nullptr) {
      // The limits are heights within the parent, so the world height is converted, compared and
      // converted back. With an unscaled, unturned parent at height 10 and a highest of 2, a y of
      // 13 is 3 inside it and comes back as 12.
      const float h = parent->InverseTransformPoint({0, y, 0}).y;
      if (hi != 0 && h > hi)
        y = parent->TransformPoint({0, hi, 0}).y;
      else if (lo != 0 && h < lo)
        y = parent->TransformPoint({0, lo, 0}).y;
    } else if (hi != 0 && y > hi) {
      // Without a parent the limits are compared with the world height itself.
      y = hi;
    } else if (lo != 0 && y < lo) {
      y = lo;
    }
    // Only the height is limited; x moves freely and the depth stays as recorded.
    layer->SetPosition({p.x + delta.x * a, y, p.z});
  }
}

BattleBackgroundParallax* BattleBackgroundManager::CreateBackground(int32_t mapType) {
  for (SceneObject* child : Object()->Children())
    if (child->GetComponent<BattleBackgroundParallax>()) SceneObject::Destroy(child);
  Log::Debug("     ---- Creating background: " + EnumToString(static_cast<arena::server::MapType>(mapType)));
  const std::vector<std::string> paths = Templates::ListFolder(kFolder);
  if (paths.empty()) {
    Log::Warning("No battle backdrop under " + std::string(kFolder));
    return nullptr;
  }
  // Templates are made to look inside them; the one kept is made again under this object.
  std::string chosen;
  for (const std::string& path : paths) {
    SceneObject* probe = Templates::Instantiate(path, Object());
    if (!probe) continue;
    auto* backdrop = probe->GetComponent<BattleBackgroundParallax>();
    // The map type is stored inside the template, not in its path, so a template has to be made
    // before it can be compared.
    const bool match = backdrop && backdrop->_mapType == mapType;
    probe->SetActive(false);
    SceneObject::Destroy(probe);
    if (match) {
      // The first match in folder order wins, and the templates after it are not made.
      chosen = path;
      break;
    }
  }
  if (chosen.empty()) {
    Log::Error("Error - Background is null.");
    chosen = paths.front();
  }
  SceneObject* copy = Templates::Instantiate(chosen, Object());
  // Null as well when the template could not be made or its root has no BattleBackgroundParallax,
  // which can happen with the fallback.
  return copy ? copy->GetComponent<BattleBackgroundParallax>() : nullptr;
}
