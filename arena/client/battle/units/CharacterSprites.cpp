/*
 * Drives the look and scale of a unit's drawn body. Init finds the object to scale and the layered
 * body, or makes a body out of a creature's single picture, and the other methods work on what it
 * found. Effects are first reduced by Transform to size, animation speed and pitch, which
 * UpdateUnitTransformations then hands to the unit, its animator, the body and SetSize. SetSize is
 * the point where body, shadow and status bars change together, with InitialSize as the base of
 * the shares it passes on.
 */
#include "arena/client/battle/units/CharacterSprites.h"

#include <cmath>
#include <limits>

#include "arena/client/battle/units/Shaddow.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/rules/UnitInfo.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr int32_t RIGHT_TEAM = 1;

// The tolerance is a millionth of the larger value, so 1 and 1.00001 count as different. The tiny
// lower bound is needed for zero: two zeros differ by 0, and 0 < 0 would call them unequal.
bool NearlyEqual(float a, float b) {
  return std::fabs(a - b) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8 * std::numeric_limits<float>::min());
}
}  // namespace

// The unit and shadow are stored first because SetSize and AdjustHair read them. The appearance is
// used only where a layered body already exists.
void CharacterSprites::Init(::Unit* unit, const ::CharacterAppearanceData& appearance, ::Shaddow* shadow, float offset) {
  Unit = unit;
  Shaddow = shadow;
  const std::vector<platform::SceneObject*> children = Object()->Children();
  // The first child is scaled, or this object itself if it has no children. In that last case no
  // body is added below.
  SizableTransform = children.empty() ? Object() : children.front();
  SetSize(1);
  InitialSize = CurrentSize;
  CharacterBodyManager = Object()->GetComponentInChildren<::CharacterBodyManager>(true);
  if (Object()->Parent()) Object()->SetSiblingIndex(0);
  if (!CharacterBodyManager && SizableTransform != Object()) {
    // A creature template without a layered body: its first drawn child becomes the body.
    CharacterBodyManager = SizableTransform->AddComponent<::CharacterBodyManager>();
    if (auto* drawn = SizableTransform->GetComponentInChildren<platform::SpriteRenderer>(true))
      drawn->Object()->AddComponent<CharacterBodyPart>()->type = CharacterBodyPartType::Body;
    // No look is passed, so the creature keeps the picture it came with.
    CharacterBodyManager->Init(offset, nullptr);
  } else if (CharacterBodyManager) {
    CharacterBodyManager->Init(offset, &appearance);
  }
  // Comes last because the hair is looked up through the body manager found or added above.
  AdjustHair();
}

float CharacterSprites::SizeOf(UnitSize size) {
  switch (size) {
    case UnitSize::Big: return 2.f;
    case UnitSize::Giant: return 3.f;
    case UnitSize::Small:
    case UnitSize::Tiny: return 0.6f;
    default: return 1.f;
  }
}

void CharacterSprites::SetSize(float size) {
  // An unchanged size stops here, so the shadow is left alone and OnSizeChanged is not called.
  if (NearlyEqual(size, CurrentSize)) return;
  CurrentSize = size;
  // The shadow gets the share of the starting size, not the size itself: from 1 to 2 it is told 2.
  // A starting size of 0 would divide by zero, so the shadow is told 0.
  if (Shaddow) Shaddow->ChangeShadowSize(InitialSize != 0 ? CurrentSize / InitialSize : 0);
  if (SizableTransform) SizableTransform->SetLocalScale({CurrentSize, CurrentSize});
  AdjustUIStatus();
}

void CharacterSprites::AdjustUIStatus() {
  if (InitialSize == 0) return;
  // A callback that has been set takes the place of the unit's own status bar update; the two do
  // not both run.
  if (OnSizeChanged) OnSizeChanged(Unit, CurrentSize / InitialSize);
  else if (Unit) Unit->AdjustUIStatusBar(CurrentSize / InitialSize);
}

void CharacterSprites::AdjustHair() {
  CharacterBodyPart* hair = CharacterBodyManager ? CharacterBodyManager->GetPart(CharacterBodyPartType::Hair) : nullptr;
  if (!hair) return;
  // Without a unit the hair is placed as for the left-hand team. Both branches write full values,
  // so calling this again does not flip the hair back.
  const bool right = Unit && Unit->TeamId == RIGHT_TEAM;
  hair->Object()->SetLocalPosition({right ? -0.01f : 0.f, 0, 0});
  hair->Object()->SetLocalScale({right ? -1.f : 1.f, 1});
}

void CharacterSprites::UpdateCharacterAppearanceData(const ::CharacterAppearanceData& data) {
  if (CharacterBodyManager) CharacterBodyManager->UpdateAppearance(&data, false);
}

void CharacterSprites::UpdateInitialCharacterAppearanceData(const ::CharacterAppearanceData& data) {
  if (CharacterBodyManager) CharacterBodyManager->UpdateAppearance(&data, true);
}

// Sizes and speeds multiply, so their order does not matter, but the last effect with a voice
// decides the pitch. For a small unit Berserk then Weaken gives High, and Weaken then Berserk
// gives Low.
UnitTransformation CharacterSprites::Transform(const std::vector<EffectName>& effects, bool smallUnit) {
  UnitTransformation t;
  for (EffectName effect : effects) {
    switch (effect) {
      case EffectName::Weaken:
        if (smallUnit) t.size *= 0.75f, t.animation *= 1.4f, t.pitch = VoicePitch::High;
        else t.size *= 0.95f;
        break;
      case EffectName::Berserk:
        if (smallUnit) t.size *= 1.1f, t.animation *= 0.95f, t.pitch = VoicePitch::Low;
        else t.size *= 1.05f;
        break;
      case EffectName::Grow:
        if (smallUnit) t.size *= 2.f, t.animation *= 0.8f, t.pitch = VoicePitch::Low;
        else t.size *= 1.1f;
        break;
      case EffectName::Etheral: t.animation *= 0.9f; break;
      case EffectName::DemonForm: t.size *= 1.2f; break;
      default: break;
    }
  }
  return t;
}

const UnitTransformation& CharacterSprites::UpdateUnitTransformations(const std::vector<EffectName>& effects) {
  // Without a unit the stronger changes for small units apply.
  bool small = true;
  if (Unit) small = !UnitInfo::IsBoss(Unit->UnitType) && !UnitInfo::IsGiant(Unit->UnitType);
  LastTransformation = Transform(effects, small);
  if (Unit) {
    using P = SoundPitchLevels::PitchLevel;
    // With no voice effect the pitch returns to the unit's own, which is how an earlier High or
    // Low is undone.
    Unit->PitchLevel = LastTransformation.pitch == VoicePitch::High  ? P::High
                       : LastTransformation.pitch == VoicePitch::Low ? P::Low
                                                                     : Unit->InitialPitchLevel;
    // The speed is worked out from the starting speed, not the current one, so repeated updates do
    // not pile up: at a starting speed of 1.5, Grow gives 1.2 each time.
    if (platform::Animator* animator = Unit->Animator())
      animator->speed = LastTransformation.animation * Unit->InitialAnimatorSpeed;
  }
  if (CharacterBodyManager) CharacterBodyManager->UpdateUnitTransformations(effects);
  SetSize(LastTransformation.size);
  return LastTransformation;
}

void CharacterSprites::SetDefendAnimation(bool defending) {
  if (!CharacterBodyManager || !CharacterBodyManager->HasShield) return;
  if (CharacterBodyPart* shield = CharacterBodyManager->GetPart(CharacterBodyPartType::Shield))
    shield->Object()->SetLocalPosition({defending ? 0.05f : 0.f, 0, 0});
}

// Points at the data the body manager holds, and is null when there is no manager or it has no
// look yet.
const ::CharacterAppearanceData* CharacterSprites::CharacterAppearanceData() const {
  return CharacterBodyManager && CharacterBodyManager->CharacterAppearanceData ? &*CharacterBodyManager->CharacterAppearanceData
                                                                         : nullptr;
}
