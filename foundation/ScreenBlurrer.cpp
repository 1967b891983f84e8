/*
 * Gives images a shared dark backdrop look, borrowing the material of an image found among the
 * blurrer's children. Init has to claim the instance first, since SetBlurImage works through it.
 */
#include "foundation/ScreenBlurrer.h"

#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void ScreenBlurrer::Init() {
  if (isInitialized) return;
  ObjectToOpenAfterScreenshot = nullptr;
  isInitialized = true;
  Log::Info("initializing ScreenBlurrer!!");
  s_instance.Claim(this);
  // The first child holding an Image wins, inactive ones included; it is then hidden and serves as
  // the material's source.
  for (SceneObject* child : Object()->Children())
    if (Image* image = child->GetComponentInChildren<Image>(true)) {
      blur = image;
      image->Object()->SetActive(false);
      break;
    }
}

void ScreenBlurrer::OnDestroyed() {
  s_instance.Release(this);
}

bool ScreenBlurrer::SetBlurImage(Image* image, SceneObject* openAfter) {
  ScreenBlurrer* b = Instance();
  if (!b) return false;
  b->ObjectToOpenAfterScreenshot = openAfter;
  if (openAfter) openAfter->SetActive(false);
  // Without an image the call ends here, with `openAfter` stored and left inactive.
  if (!image) return true;
  b->Object()->SetActive(false);
  image->SetSprite(nullptr);
  image->SetColor({0, 0, 0, Opacity});
  image->SetEnabled(true);
  // With no source image the target keeps its own material and only the dark colour applies.
  if (b->blur) image->SetMaterial(b->blur->GetMaterial());
  if (openAfter) openAfter->SetActive(true);
  return true;
}

void ScreenBlurrer::PrintScreen() {
  for (SceneObject* child : Object()->Children()) {
    child->SetActive(false);
    SceneObject::Destroy(child);
  }
  Object()->SetAsLastSibling();
  SceneObject* shot = SceneObject::Create("Screenshot", Object());
  auto* rt = shot->AddComponent<RectTransform>();
  shot->SetLocalScale({1, 1});
  shot->SetLocalPosition({0, 0, 0});
  if (auto* own = RectTransform::Get(Object())) {
    rt->SetAnchoredPosition(own->AnchoredPosition());
    rt->SetAnchorMin(own->AnchorMin());
    rt->SetAnchorMax(own->AnchorMax());
  }
  SetBlurImage(shot->AddComponent<Image>(), nullptr);
  // Has to follow SetBlurImage, which deactivates the blurrer's object and the new backdrop under
  // it.
  Object()->SetActive(true);
}
