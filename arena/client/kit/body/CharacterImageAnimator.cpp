/*
 * Drives a screen fighter's animator triggers, spot lights, consumed item and dimming. Tick adds
 * up time and fires a jump whenever the current wait is over, then draws a new wait. Eating and
 * equipping set the timer back to 0, so an idle jump does not follow them at once. Dimming works
 * on two parallel lists, images and their base colours, which Init or RefreshColors must fill
 * first.
 */
#include "arena/client/kit/body/CharacterImageAnimator.h"

#include "arena/client/kit/body/CharacterBodyPart.h"
#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

using platform::Color;

void CharacterImageAnimator::Fire(const char* trigger) {
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

void CharacterImageAnimator::Init() {
  if (_initialised) return;
  _initialised = true;
  SetSpotLight(false);
  Images.clear();
  InitialColors.clear();
  for (platform::Image* image : Object()->GetComponentsInChildren<platform::Image>(false)) {
    if (!image->Enabled()) continue;
    Images.push_back(image);
    InitialColors.push_back(image->GetColor());
  }
  if (_consumedItem) _consumedItem->SetActive(false);
}

void CharacterImageAnimator::SetSpotLight(bool value) {
  if (value) Fire("Jump");
  for (platform::Image* light : {_bottomSpotLight, _topSpotLight})
    if (light) light->Object()->SetActive(value);
}

// Takes the colours drawn now as the base for SetDim, so call it at full brightness: at half
// brightness, 0.4 would replace 0.8 as the base.
void CharacterImageAnimator::RefreshColors() {
  Images.clear();
  InitialColors.clear();
  for (CharacterImageBodyPart* part : Object()->GetComponentsInChildren<CharacterImageBodyPart>(true)) {
    if (!part->Image) part->Image = part->Object()->GetComponent<platform::Image>();
    if (!part->Image) continue;
    Images.push_back(part->Image);
    InitialColors.push_back(part->Image->GetColor());
  }
}

void CharacterImageAnimator::Animate(bool value) {
  Init();
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->SetBool("IsFixed", !value);
}

void CharacterImageAnimator::SetDim(float factor) {
  for (size_t i = 0; i < Images.size() && i < InitialColors.size(); ++i) {
    const Color c = InitialColors[i];
    Images[i]->SetColor({c.r * factor, c.g * factor, c.b * factor, c.a});
  }
}

void CharacterImageAnimator::Jump() { Fire("Jump"); }

void CharacterImageAnimator::Eat(const platform::SpritePtr& sprite, bool isFood, const std::string& message) {
  Fire("Jump");
  // Only the elapsed time is cleared; the wait already chosen stays and starts over.
  JumpTimer = 0;
  if (!_consumedItem || _consumedItem->ChildCount() == 0) return;
  platform::SceneObject* picture = _consumedItem->GetChild(0);
  if (auto* image = picture->GetComponent<platform::Image>()) image->SetSprite(sprite);
  _consumedItem->SetActive(true);
  if (auto* animator = _consumedItem->GetComponent<platform::Animator>()) animator->SetBool("IsFood", isFood);
  if (isFood)
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("eat", 1);
  if (platform::SceneObject* line = picture->GetChild(0))
    if (auto* label = line->GetComponent<platform::Label>()) label->SetText(message);
}

void CharacterImageAnimator::Equip() {
  Fire("Equip");
  JumpTimer = 0;
}

// The range yields 0 to 3, so the wait is 4, 5, 6 or 7 whole seconds.
void CharacterImageAnimator::GetNewJumpTime() { JumpTime = static_cast<float>(4 + platform::Random::Range(0, 4)); }

void CharacterImageAnimator::Tick() {
  JumpTimer += platform::Time::DeltaTime();
  if (JumpTimer < JumpTime) return;
  JumpTimer = 0;
  GetNewJumpTime();
  Fire("Jump");
}
