#pragma once
// The spell screen's slots and their panels: the fighter's loadout, its class's own spells, and the
// player's spell book, each slot showing one spell with its quantity, kind, lock and background.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiForward.h"

class SpellSlot : public platform::Component,
                  public platform::IPointerDownHandler,
                  public platform::IBeginDragHandler,
                  public platform::IDragHandler,
                  public platform::IEndDragHandler,
                  public platform::IPointerEnterHandler,
                  public platform::IPointerUpHandler,
                  public platform::IPointerClickHandler {
 public:
  // Layout.
  platform::Ref<platform::Image> _spellImage;
  platform::Ref<platform::Image> _nativeImage;
  platform::Ref<platform::Image> _slotBackgroundImage;
  platform::Ref<platform::Label> _spellShortDescription;
  platform::Ref<platform::Label> _qtyDescription;
  platform::Ref<platform::SceneObject> _spellLockedObject;
  platform::Ref<platform::SceneObject> _glowParent;

  int32_t SlotId = 0;
  platform::Ref<platform::Animator> Animation;
  ::SpellDataExpanded SpellDataExpanded;
  bool isLocked = false;
  bool IsEmpty = true;
  bool grabbedSpellFromSlot = false;
  ::SpellLocation SpellLocation = ::SpellLocation::SpellBook;
  bool IsClicked = false;

  void InitializeSlot(int32_t id, ::SpellLocation location);
  // A spell, or none for an empty slot (a placeholder holding the slot's id and location).
  void SetSpell(const ::SpellDataExpanded* spell);
  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool value);
  void UpdateQuantity();
  void SetBackgroundImage(const platform::Image* preset);
  void OnPickedUp();
  void OnDropped();
  void PlayDropAnimation();
  // The shown spell's item id; none for an empty slot.
  std::optional<std::string> SpellId() const;
  bool HasCatalogEntry() const { return SpellDataExpanded.CatalogItemExpanded != nullptr; }
  std::string ToString() const;

  void OnPointerDown(platform::PointerEventData& data) override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData&) override {}
  void OnPointerEnter(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  void OnPointerClick(platform::PointerEventData& data) override;

 private:
  void ShowIcon(bool on);
};

// A slot on the book's pages.
class SpellBookSlot : public SpellSlot {};

// Marks a slot position on the book's pages.
class SpellSlotParent : public platform::Component {};

// The three slot backgrounds of the book, taken from its children 0, 1 and 2.
class SpellBookSlotPreset : public platform::Component {
 public:
  platform::Ref<platform::Image> NativeSlotPreset, SlotPreset, SelectedSlotPreset;
  void Init();
  // The background for a slot kind (0 normal, 1 selected, 2 native); none for another kind.
  const platform::Image* For(uint8_t spellSlotType) const;
};

class SpellSlotPanel : public platform::Component {
 public:
  std::vector<platform::Ref<SpellSlot>> SpellSlots;
  ::SpellLocation location = ::SpellLocation::SpellBook;
  // The slot made for each position (a template path).
  std::string SpellSlotTemplate;
  int32_t SlotCount = 0;

  // Slots per location: spell book 16, loadout and native 6, locked none.
  static int32_t SlotCountFor(::SpellLocation location);

  void Init();
  void CreateSlots();
  void CreateSpellBookSlots();
  // Each spell goes to the slot of its SlotId; none leaves the panel empty.
  void AddSpells(const std::vector<::SpellDataExpanded>* list);
  // Slot i shows entry i, its background from the preset.
  void AddSpellsInOrder(const std::vector<::SpellDataExpanded>* list, const SpellBookSlotPreset* preset);
  // Loadout slots at or past count lock; count outside 0..slots is clamped (logged).
  void UpdateSlotCount(int32_t count);
  void EmptyEquipedSpells();

 private:
  SpellSlot* MakeSlot(platform::SceneObject* under, int32_t id);
  bool _initialised = false;
};
