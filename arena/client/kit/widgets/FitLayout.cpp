/*
 * Turns a screen into a fixed-size centred box and rescales it every tick to its parent's current
 * size.
 */
#include "arena/client/kit/widgets/FitLayout.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

using namespace platform;

namespace kit {

void FitLayout::Tick() {
  SceneObject* parent = Object()->Parent();
  const RectTransform* area = parent ? RectTransform::Get(parent) : nullptr;
  if (!area) return;
  const Vector2 size = area->Size();
  // An empty parent would scale the screen to nothing.
  if (size.x <= 0 || size.y <= 0) return;
  // The tighter axis decides: a 2340x1000 parent gives min(1, 1.22, 0.926) = 0.926.
  const float scale = std::min({1.f, size.x / 1920.f, size.y / 1080.f});
  Object()->SetLocalScale({scale, scale});
}

void FitToScreen(SceneObject* screen) {
  if (!screen) return;
  RectTransform* rt = RectTransform::Get(screen);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta({1920, 1080});
  rt->SetAnchoredPosition({0, 0});
  screen->AddComponent<FitLayout>();
}

}  // namespace kit
