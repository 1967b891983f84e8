/*
 * Puts together an interface-image fighter as one object tree: a clear root image whose children
 * are the spot lights, the body part layers, the lock and the consumed item, created in drawing
 * order. Offsets and extents are fractions of the requested size, so apart from the message line's
 * font and height the figure scales as a whole. The components that drive the tree go on the root
 * last, once the children they point at exist.
 */
#include "arena/client/kit/body/CharacterImageFigure.h"

#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/render/Texture.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// Raycasts are turned off so that a layer doesn't catch presses meant for controls around or
// beneath the figure.
Image* Layer(SceneObject* parent, const std::string& name, Vector2 size, Vector2 at) {
  Image* image = DefaultControls::CreateImage(parent, name, size);
  image->SetRaycastTarget(false);
  RectTransform::Get(image->Object())->SetAnchoredPosition(at);
  return image;
}

}  // namespace

CharacterBodyManager* CreateCharacterImageFigure(SceneObject* parent, const std::string& name, float size) {
  Image* root = DefaultControls::CreateImage(parent, name, {size, size}, Color::Clear());
  root->SetRaycastTarget(false);
  SceneObject* figure = root->Object();
  Image* bottom = Layer(figure, "SpotLightBottom", {size, size * 0.3f}, {0, -size * 0.42f});
  bottom->SetSprite(Sprite::Load("Sprites/Arena/Hub/Widgets/SpotLight"));
  using P = CharacterBodyPartType;
  // Back to front; the off-hand is held in front, smaller than the figure.
  for (P type : {P::Body, P::Boots, P::Gloves, P::Armor, P::Eyes, P::Brows, P::Beard, P::Hair, P::Helmet, P::Sword,
                 P::Shield}) {
    // With a size of 200 the sword layer is 200 x 200 and sits 60 to the right, while the shield
    // layer is 100 x 100 at (-44, -20).
    const bool offHand = type == P::Shield;
    const Vector2 at = type == P::Sword ? Vector2{size * 0.3f, 0} : offHand ? Vector2{-size * 0.22f, -size * 0.1f}
                                                                           : Vector2{0, 0};
    Image* layer = Layer(figure, std::string(EnumToString(type)), {offHand ? size * 0.5f : size, offHand ? size * 0.5f : size}, at);
    // The layer has no sprite yet, so only its image is off; the object stays active.
    layer->SetEnabled(false);
    layer->Object()->AddComponent<CharacterImageBodyPart>()->type = type;
  }
  Image* top = Layer(figure, "SpotLightTop", {size, size * 0.3f}, {0, size * 0.42f});
  top->SetSprite(Sprite::Load("Sprites/Arena/Hub/Widgets/SpotLight"));
  Image* lock = Layer(figure, "Lock", {size * 0.4f, size * 0.4f}, {0, 0});
  lock->SetSprite(Sprite::Load("Sprites/Arena/Hub/Widgets/Lock"));
  lock->Object()->SetActive(false);
  // The consumed item: its picture, and the picture's text line.
  SceneObject* consumed = DefaultControls::CreateImage(figure, "ConsumedItem", {size * 0.4f, size * 0.4f}, Color::Clear())->Object();
  RectTransform::Get(consumed)->SetAnchoredPosition({0, size * 0.55f});
  consumed->AddComponent<ItemConsumedAnimation>();
  consumed->AddComponent<Animator>()->SetController("ArenaConsumedItem");
  // The consumed item is read by child position, so nothing may be added to the container before
  // the picture, or to the picture before the label.
  Image* picture = Layer(consumed, "Picture", {size * 0.4f, size * 0.4f}, {0, 0});
  Label* line = DefaultControls::CreateLabel(picture->Object(), "Message", "", 24, {size, 40});
  line->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(line->Object())->SetAnchoredPosition({0, size * 0.3f});

  figure->AddComponent<Animator>()->SetController("ArenaFighterImage");
  auto* face = figure->AddComponent<CharacterFacialExpressionManager>();
  // In interface pixels.
  face->lower_brows_sprite = -size * 0.02f;
  auto* animator = figure->AddComponent<CharacterImageAnimator>();
  // These are plain pointers into this tree, so the children must not be destroyed on their own
  // while the animator lives.
  animator->_bottomSpotLight = bottom;
  animator->_topSpotLight = top;
  animator->_consumedItem = consumed;
  auto* body = figure->AddComponent<CharacterBodyManager>();
  body->LockIcon = lock->Object();
  return body;
}
