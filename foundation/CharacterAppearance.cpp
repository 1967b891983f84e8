/*
 * Animates a character from its own motion and redraws the animator's frames with another sheet.
 * Follow turns the position change of a physics step into animator parameters; LateTick then
 * replaces the sprite on the renderer by the one of the same name in spriteSheet. Changing
 * SpriteSheetName is enough to reload the sheet on the next LateTick.
 */
#include "foundation/CharacterAppearance.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"

void CharacterAppearance::Initialise() {
  s_instance.Claim(this);
  animator = GetComponent<platform::Animator>();
  spriteRenderer = GetComponent<platform::SpriteRenderer>();
  const platform::Vector3 p = Object()->Position();
  previousPosition = {p.x, p.y};
  LoadSheet();
  if (animator) {
    animator->SetFloat("speed", 0);
    animator->SetInteger("orientation", 4);
  }
}

void CharacterAppearance::LoadSheet() {
  auto sprites = platform::Sprite::LoadSheet("Characters/" + SpriteSheetName + "/spritesheet");
  if (sprites.empty()) {
    platform::Log::Warning("no sprite sheet for the character '" + SpriteSheetName + "'; the first character's instead");
    sprites = platform::Sprite::LoadSheet(std::string("Characters/") + "chara_01/spritesheet");
  }
  spriteSheet.clear();
  for (const auto& sprite : sprites)
    if (sprite) spriteSheet[sprite->Name()] = sprite;
  // Records the requested name even when the fallback sheet was loaded; otherwise LateTick would
  // try the missing sheet again every frame.
  LoadedSpriteSheetName = SpriteSheetName;
}

void CharacterAppearance::Follow() {
  const platform::Vector3 p = Object()->Position();
  movement = {p.x - previousPosition.x, p.y - previousPosition.y};
  previousPosition = {p.x, p.y};
  if (!animator) return;
  animator->SetFloat("speed", std::fabs(movement.x) + std::fabs(movement.y));
  int32_t orientation = animator->GetInteger("orientation");
  // Later tests win, so vertical movement overrides horizontal: a step of (1, -1) sets 6, then 4.
  // Without movement the last orientation stays.
  if (movement.x > 0) orientation = 6;
  if (movement.x < 0) orientation = 2;
  if (movement.y > 0) orientation = 0;
  if (movement.y < 0) orientation = 4;
  animator->SetInteger("orientation", orientation);
}

void CharacterAppearance::LateTick() {
  if (SpriteSheetName != LoadedSpriteSheetName) LoadSheet();
  if (!spriteRenderer || !spriteRenderer->GetSprite()) return;
  auto found = spriteSheet.find(spriteRenderer->GetSprite()->Name());
  if (found != spriteSheet.end() && found->second != spriteRenderer->GetSprite()) spriteRenderer->SetSprite(found->second);
}
