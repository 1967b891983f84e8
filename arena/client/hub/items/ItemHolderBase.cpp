/*
 * Moves one shared glow between drop targets and keeps the lifted picture beside the pointer. The
 * white and the red request both end in GlowOn, which reparents the glow object. UpdatePosition
 * reads the Width and Height stored by CalculateWidthAndHeight, so the measuring has to come
 * first.
 */
#include "arena/client/hub/items/ItemHolderBase.h"

#include "foundation/SoundPlayer.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void ItemHolderBase::Initialise() {
  if (_glow && !GlowImage && _glow->GetChild(0)) GlowImage = _glow->GetChild(0)->GetComponent<Image>();
}

// Corner 0 is the bottom left and corner 3 the bottom right: a rectangle from x 100 to 220 gives
// Width 60 and Height 120. UpdatePosition then turns the point (700, 400) into (640, 520).
void ItemHolderBase::CalculateWidthAndHeight(const RectTransform* rect) {
  if (!rect) return;
  const auto corners = rect->GetWorldCorners();
  Width = (corners[3].x - corners[0].x) / 2;
  Height = Width * 2;
}

void ItemHolderBase::GlowOn(SceneObject* target, Color colour) {
  if (!_glow) return;
  if (!target) {
    _glow->SetParent(Object(), false);
    _glow->SetActive(false);
    return;
  }
  _glow->SetParent(target, false);
  if (RectTransform* rect = RectTransform::Get(_glow.Get())) rect->Stretch();
  _glow->SetActive(true);
  if (GlowImage) GlowImage->SetColor(colour);
}

void ItemHolderBase::SetGlowOn(SceneObject* target) { GlowOn(target, Color::White()); }
void ItemHolderBase::SetRedGlowOn(SceneObject* target) { GlowOn(target, {1, 0, 0, 1}); }

void ItemHolderBase::UpdatePosition(Vector3 world) { Object()->SetPosition({world.x - Width, world.y + Height, world.z}); }

void ItemHolderBase::ShowImage(const SpritePtr& sprite) {
  Image* image = HeldImage();
  if (!image) return;
  image->SetSprite(sprite);
  image->Object()->SetActive(true);
}

void ItemHolderBase::HideImage() {
  if (Image* image = HeldImage()) image->Object()->SetActive(false);
}

void ItemHolderBase::PlayBubbleSound() {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("bubble", 1);
}

Vector3 ItemHolderBase::PointerWorld() const {
  const Vector2 screen = Input::MousePosition();
  Vector3 world{screen.x, screen.y, 0};
  const Canvas* canvas = Object()->GetComponentInParent<Canvas>();
  // A world canvas with neither its own camera nor a main one falls through, and the screen pixels
  // are returned unconverted.
  if (canvas && canvas->GetRenderMode() == RenderMode::WorldSpace)
    if (const Camera* camera = canvas->WorldCamera() ? canvas->WorldCamera() : Camera::Main())
      world = camera->ScreenToWorldPoint({screen.x, screen.y, 100});
  return world;
}
