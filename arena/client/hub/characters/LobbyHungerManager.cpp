/*
 * Turns a fighter's stored hunger into the bar's text, fill, colour and animator flag. Each
 * character update cleans the raw value through SaneHunger and keeps it in HungerValue, from which
 * the rest is derived. Init has to come first, since it finds the label and animator and captures
 * the colour that a well-fed bar returns to.
 */
#include "arena/client/hub/characters/LobbyHungerManager.h"

#include <cmath>

#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/rules/GameColors.h"
#include "foundation/records/GameSpecs.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

using platform::Log;

float LobbyHungerManager::SaneHunger(float hunger) {
  // NaN needs its own test: both range comparisons below are false for it, so it would pass
  // through unchanged.
  if (std::isnan(hunger)) {
    Log::Warning("hunger is not a number; shown as 0");
    return 0;
  }
  if (hunger < 0 || hunger > GameSpecs::HUNGER_MAX) {
    const float clamped = hunger < 0 ? 0.f : GameSpecs::HUNGER_MAX;
    Log::Warning("hunger " + std::to_string(hunger) + " is outside 0.." + std::to_string(static_cast<int>(GameSpecs::HUNGER_MAX)) +
                 "; shown as " + std::to_string(static_cast<int>(clamped)));
    return clamped;
  }
  return hunger;
}

std::string LobbyHungerManager::HungerText(float hunger) {
  const float ratio = SaneHunger(hunger) / GameSpecs::HUNGER_MAX;
  // The cast cuts rather than rounds: a ratio of 0.459 reads "45/100".
  return std::to_string(static_cast<int>(ratio * 100)) + "/100";
}

void LobbyHungerManager::Init() {
  // A second run could capture a bar already tinted red as InitialColor, and the normal colour
  // would be lost.
  if (isInit) return;
  isInit = true;
  ValueText = Object()->GetComponentInChildren<platform::Label>(true);
  Animator = GetComponent<platform::Animator>();
  if (ValueText) ValueText->SetText("");
  if (_HungerBar) InitialColor = _HungerBar->GetColor();
}

void LobbyHungerManager::OnCharacterUpdated(const CharacterDataExpanded* character) {
  if (!character) return;
  HungerValue = SaneHunger(character->CombinedData.Hunger);
  if (ValueText) ValueText->SetText(HungerText(HungerValue));
  if (_HungerBar) _HungerBar->SetFillAmount(HungerValue / GameSpecs::HUNGER_MAX);
  UpdateFlicker();
}

void LobbyHungerManager::UpdateFlicker() {
  platform::Color colour = InitialColor;
  bool warn = false;
  // The lower limit is tested first because a hunger of 10 satisfies both conditions and has to
  // end up red.
  if (HungerValue <= GameSpecs::HUNGER_LV_1) {
    colour = GameColors::GetColor(kRed);
    warn = true;
  } else if (HungerValue <= GameSpecs::HUNGER_LV_0) {
    colour = GameColors::GetColor(kAmber);
  }
  if (_HungerBar) _HungerBar->SetColor(colour);
  SetAnimatorFlicker(warn);
}

void LobbyHungerManager::SetAnimatorFlicker(bool on) {
  if (Animator) Animator->SetBool("IsOn", on);
}

void LobbyHungerManager::OnEatAnimation() {
  if (Animator) Animator->SetTrigger("Eat");
}

// A food reply plays the eat animation.
void LobbyHungerManager::Initialise() {
  ItemRequestSeams::OnEatAnimation.Add(this, [this] { OnEatAnimation(); });
}

// The animator forgets its parameters while inactive.
void LobbyHungerManager::OnShown() {
  // Before Init there is no captured colour to restore, so the refresh waits for it.
  if (isInit) UpdateFlicker();
}
