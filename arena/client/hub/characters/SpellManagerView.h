#pragma once
// The spells screen of the selected fighter: its loadout, its class's own spells and the player's
// spell book, with the drag that equips, moves and takes back spells (one swap request per drop)
// and the paged book. The mediator is the one entry through which the store's changes reach it.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
}
namespace hub {
class SpellBook;
}
class SpellHolder;
class SpellSlot;
class SpellSlotPanel;

class SpellManagerView : public platform::Component {
 public:
  static SpellManagerView* Instance() { return s_instance.Get(); }
  // What a drop sends (source, target); unset, the hub's request road carries it.
  std::function<void(std::vector<SpellData>)> SwapSpellSignal;

  platform::Ref<SpellSlotPanel> LearnedSpellSlotPanel;
  platform::Ref<SpellSlotPanel> NativeSpellSlotPanel;
  platform::Ref<SpellSlotPanel> KnownSpells;
  platform::Ref<::SpellHolder> SpellHolder;
  platform::Ref<hub::SpellBook> SpellBook;
  platform::Ref<platform::Animator> _spellBookAnimation;

  void Init();
  void OnCharacterSpellsUpdated();
  void OnSpellBookUpdated();
  void UpdateSpellSlotCount(int32_t count);
  void PickUp(SpellSlot* slot);
  void Drop();
  void UpdatePosition(platform::Vector3 world);
  void SendRequestSwap(SpellSlot* source, SpellSlot* target);
  SpellSlot* CurrentSpellSlot() const { return _currentSlot.Get(); }
  void SetCurrentSpellSlot(SpellSlot* slot);
  void ShowSpellDescription() {}
  void MakeBookAppear();
  // The paged book opens over the panels / closes.
  void OpenBook();
  void CloseBook();

 protected:
  void OnShown() override;
  // Leaving the screen puts a held spell back.
  void OnHidden() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  // Every spell the player holds, for the book: the fighter's own, then its loadout, then the book.
  std::vector<SpellDataExpanded> BookSpells() const;
  platform::Ref<SpellSlot> _currentSlot;
  bool _initialised = false;
  static inline platform::SingleInstance<SpellManagerView> s_instance;
};

class SpellManagerMediator : public platform::Component {
 public:
  static SpellManagerMediator* Instance() { return s_instance.Get(); }
  platform::Ref<SpellManagerView> View;

  void OnRegister();
  void OnRemove();
  void OnCharacterUpdated();
  void OnSpellBookUpdated();
  void UpdateSlotCount(int32_t count);

 protected:
  void OnFirstFrame() override {
    if (!_registered) OnRegister();
  }
  void OnDestroyed() override { OnRemove(); }

 private:
  bool _registered = false;
  static inline platform::SingleInstance<SpellManagerMediator> s_instance;
};
