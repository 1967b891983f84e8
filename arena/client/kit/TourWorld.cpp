/*
 * Sets a world apart from the rest of the loaded scenes by layer, camera and canvas state, and
 * undoes the canvas part at the end. Initialise detaches the world, KeepApart can then run every
 * frame because it repeats the same settings, and OnDestroyed turns back on what _hidden lists.
 */
#include "arena/client/kit/TourWorld.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace kit {

void TourWorld::Initialise() {
  if (world) world->SetParent(nullptr, false);
}

void TourWorld::KeepApart() {
  SceneObject* w = world.Get();
  if (!w) return;
  std::vector<SceneObject*> pending{w};
  while (!pending.empty()) {
    SceneObject* o = pending.back();
    pending.pop_back();
    o->SetLayer(kLayer);
    for (SceneObject* child : o->Children()) pending.push_back(child);
  }
  Camera* camera = w->GetComponentInChildren<Camera>(true);
  if (camera) {
    camera->SetCullingMask(1u << kLayer);
    camera->SetDepth(50);
  }
  for (Canvas* canvas : w->GetComponentsInChildren<Canvas>(true))
    if (canvas->IsRootCanvas() && canvas->IsWorldSpace()) canvas->SetWorldCamera(camera);
  // The scene's own menus and bubbles would draw over the world.
  SceneObject* own = Object();
  while (own->Parent()) own = own->Parent();
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects()) {
      if (root == own || root == w) continue;
      for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(false))
        if (canvas->Enabled()) {
          // Only canvases found enabled are recorded, so one still off from an earlier pass is not
          // listed twice and one that was off beforehand stays off afterwards.
          canvas->SetEnabled(false);
          _hidden.emplace_back(canvas);
        }
    }
}

void TourWorld::OnDestroyed() {
  for (const Ref<Canvas>& held : _hidden)
    if (Canvas* canvas = held.Get()) canvas->SetEnabled(true);
  _hidden.clear();
  // Initialise detached the world from this object, so it has to be destroyed separately.
  if (world) SceneObject::Destroy(world.Get());
}

}  // namespace kit
