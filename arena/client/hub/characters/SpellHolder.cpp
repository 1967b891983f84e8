/*
 * Carries one spell during a drag: a slot passed to PickUp lends its sprite to the held image, and
 * null ends the hold and gives the icon back.
 */
#include "arena/client/hub/characters/SpellHolder.h"

#include "arena/client/hub/characters/SpellSlot.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void SpellHolder::Initialise() {
  ItemHolderBase::Initialise();
  SetGlowOn(nullptr);
  HideImage();
  s_instance.Claim(this);
}

void SpellHolder::PickUp(::SpellSlot* slot) {
  if (!slot) {
    ::SpellSlot* held = SpellSlot.Get();
    // A slot that was emptied during the hold keeps its icon hidden.
    if (held && !held->IsEmpty && held->HasCatalogEntry() && held->_spellImage) held->_spellImage->Object()->SetActive(true);
    HideImage();
    SetGlowOn(nullptr);
    // Cleared before the slot's callbacks run, while SpellSlot still names the slot until the end.
    IsHolding = false;
    if (held) {
      held->PlayDropAnimation();
      held->OnDropped();
    }
    SpellSlot.Reset();
    return;
  }
  PlayBubbleSound();
  if (_spellImage) CalculateWidthAndHeight(RectTransform::Get(_spellImage->Object()));
  SpellSlot = slot;
  ShowImage(slot->_spellImage ? slot->_spellImage->Sprite() : nullptr);
  IsHolding = true;
  slot->OnPickedUp();
}
