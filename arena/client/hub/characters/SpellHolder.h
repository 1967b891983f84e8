#pragma once
// The spell lifted from a slot of the spell screen: the inventory's holder with a spell slot.
#include "arena/client/hub/items/ItemHolderBase.h"
#include "platform/base/CurrentInstance.h"

class SpellSlot;

class SpellHolder : public ItemHolderBase {
 public:
  static SpellHolder* Instance() { return s_instance.Get(); }
  platform::Ref<::SpellSlot> SpellSlot;
  platform::Ref<platform::Image> _spellImage;
  bool IsHolding = false;

  // Lifts the slot's spell; none puts the held one back on its slot.
  void PickUp(::SpellSlot* slot);
  void Drop() { PickUp(nullptr); }

 protected:
  platform::Image* HeldImage() const override { return _spellImage.Get(); }
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<SpellHolder> s_instance;
};
