/*
 * Shows spells in slots and lets the player drag or tap them. A panel makes its slots from a
 * template, then fills them either by each spell's own slot id or by list position. Each slot
 * keeps its own copy of the spell and redraws icon, text, quantity and lock from it. Drags go to
 * the shared SpellManagerView, which is told the picked-up slot and the slot under the pointer,
 * while taps open a description through HubPort. Slots must exist before a panel is filled or its
 * open count is set.
 */
#include "arena/client/hub/characters/SpellSlot.h"

#include <algorithm>

#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/characters/SpellHolder.h"
#include "arena/client/hub/characters/SpellManagerView.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/items/ItemSlot.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace {

constexpr uint8_t kSpellDrop = 8;  // ItemDropType.Spell: a spell just put into a loadout slot
constexpr int32_t kSpellEffect = 3;

void Show(SceneObject* object, bool on) {
  if (object && object->ActiveSelf() != on) object->SetActive(on);
}

// Spells in the other locations can't be picked up, and their slots never become the view's
// current slot.
bool Draggable(SpellLocation location) { return location == SpellLocation::SpellBook || location == SpellLocation::Equiped; }

}  // namespace

// --- slot ---

void SpellSlot::InitializeSlot(int32_t id, ::SpellLocation location) {
  SpellLocation = location;
  ShowIcon(true);
  if (!Animation) Animation = Object()->GetComponentInChildren<Animator>(true);
  if (location == ::SpellLocation::Native && _nativeImage) _nativeImage->SetEnabled(true);
  // The id and location must be set before SetSpell(nullptr), which copies both into the
  // placeholder.
  SlotId = id;
  SetSpell(nullptr);
  // Slots outside the book start locked. A native spell opens its slot in SetSpell;
  // UpdateSlotCount opens the first slots of a panel.
  SetIsLocked(location != ::SpellLocation::SpellBook);
}

void SpellSlot::ShowIcon(bool on) {
  if (_spellImage) Show(_spellImage->Object(), on);
}

void SpellSlot::SetSpell(const ::SpellDataExpanded* spell) {
  if (!spell) {
    ::SpellDataExpanded placeholder;
    placeholder.SpellData.SlotId = SlotId;
    placeholder.SpellData.Location = SpellLocation;
    SpellDataExpanded = placeholder;
  } else {
    Log::Debug(FormatText("<color=orange>Setting spell slot at location: {0} --- SpellData: {1} </color> ",
                          {std::string(EnumToString(SpellLocation)), spell->SpellData.ToString()}));
    // A copy, so the caller's list may change or go away afterwards.
    SpellDataExpanded = *spell;
  }
  UpdateQuantity();
  const auto& entry = SpellDataExpanded.CatalogItemExpanded;
  // Both the item id and the catalogue entry are needed. A spell with an id but no entry is drawn
  // as empty, though its data stays stored; IsEmpty then keeps it from being dragged, described or
  // returned by SpellId.
  if (!SpellDataExpanded.SpellData.ItemId.empty() && entry) {
    if (_spellImage) {
      _spellImage->SetSprite(SpritePool::GetSpellSprite(entry->SpriteId().value_or("")));
      ShowIcon(true);
    }
    Object()->SetName("SpellSlot_" + entry->DisplayName() + "_ID_" + std::to_string(SlotId));
    if (_spellShortDescription) {
      std::string text = FormatText("<color={0}>{1} ({2})</color>",
                                    {"#ff9c00ff", entry->DisplayName(), std::to_string(SpellDataExpanded.SpellData.Qty)}) +
                         "\n";
      const int32_t type = entry->CustomCatalogSpellData ? entry->CustomCatalogSpellData->type : -1;
      if (type == static_cast<int32_t>(SpellType::Passive))
        text += FormatText("<size=36><color={0}>{1}</color></size>",
                           {"#464646ff", GameStringPool::GetString(StringValueType::PASSIVE)}) +
                "\n";
      else if (type == static_cast<int32_t>(SpellType::Aura_Friendly) || type == static_cast<int32_t>(SpellType::Aura_Enemy))
        text += FormatText("<size=36><color={0}>{1}</color></size>",
                           {"#00ffffff", GameStringPool::GetString(StringValueType::AURA)}) +
                "\n";
      _spellShortDescription->SetText(text);
    }
    if (SpellDataExpanded.SpellData.IsNative) SetIsLocked(false);
    // Tests the slot's own location, not the one in the spell's data. The effect plays on each
    // SetSpell whose data still carries this drop type, not just the first.
    if (SpellLocation == ::SpellLocation::Equiped && SpellDataExpanded.SpellData.DropType == kSpellDrop) PlayDropAnimation();
    IsEmpty = false;
  } else {
    if (_spellImage) {
      _spellImage->SetSprite(nullptr);
      ShowIcon(false);
    }
    if (_spellShortDescription) _spellShortDescription->SetText("");
    SpellDataExpanded.SpellData.SlotId = SlotId;
    IsEmpty = true;
    Object()->SetName("SpellSlot_" + std::string(EnumToString(SpellLocation)) + "_ID_" + std::to_string(SlotId));
  }
}

void SpellSlot::SetIsLocked(bool value) {
  // Without a lock object isLocked is left untouched, so such a slot keeps its initial unlocked
  // state.
  if (!_spellLockedObject) return;
  isLocked = value;
  Show(_spellLockedObject.Get(), value);
  // Locking doesn't hide the icon or remove the spell; unlocking makes sure the icon of a filled
  // slot is visible.
  if (!value && !IsEmpty) ShowIcon(true);
}

void SpellSlot::UpdateQuantity() {
  if (!_qtyDescription) return;
  const int32_t qty = SpellDataExpanded.SpellData.Qty;
  Show(_qtyDescription->Object(), qty > 1);
  if (qty > 1) _qtyDescription->SetText(std::to_string(qty));
}

void SpellSlot::SetBackgroundImage(const Image* preset) {
  // A missing preset keeps the present background, which is what happens when the preset has no
  // image for a slot kind.
  if (!preset || !_slotBackgroundImage) return;
  _slotBackgroundImage->SetSprite(preset->Sprite());
  _slotBackgroundImage->SetColor(preset->GetColor());
}

// Changes only what is drawn; the stored quantity stays, so OnDropped can restore the view from
// it. With 3 the label reads 2, with 2 the label is hidden as one is left, and with 1 the icon
// disappears.
void SpellSlot::OnPickedUp() {
  const int32_t qty = SpellDataExpanded.SpellData.Qty;
  if (qty > 1) {
    if (_qtyDescription) {
      _qtyDescription->SetText(std::to_string(qty - 1));
      Show(_qtyDescription->Object(), qty - 1 > 1);
    }
  } else {
    ShowIcon(false);
  }
}

void SpellSlot::OnDropped() {
  ShowIcon(SpellDataExpanded.SpellData.Qty > 0 && !IsEmpty);
  UpdateQuantity();
}

void SpellSlot::PlayDropAnimation() {
  HubPort::Get().PlayItemEffect(kSpellEffect, Object(), std::nullopt);
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("equip_spell", 1);
  if (Animation) Animation->SetTrigger("Drop");
}

std::optional<std::string> SpellSlot::SpellId() const {
  if (IsEmpty || SpellDataExpanded.SpellData.ItemId.empty()) return std::nullopt;
  return SpellDataExpanded.SpellData.ItemId;
}

std::string SpellSlot::ToString() const {
  return FormatText(" SpellslotID: {0} Location: {1} SpellData: {2}",
                    {std::to_string(SlotId), std::string(EnumToString(SpellLocation)),
                     IsEmpty ? std::string("null") : std::string(EnumToString(SpellDataExpanded.SpellData.Location))});
}

// --- pointer ---

void SpellSlot::OnPointerDown(PointerEventData&) { IsClicked = true; }

void SpellSlot::OnBeginDrag(PointerEventData&) {
  // A drag cancels the click noted on pointer down, so letting go doesn't also open the
  // description.
  IsClicked = false;
  if (!Draggable(SpellLocation)) return;
  SpellManagerView* view = SpellManagerView::Instance();
  if (!view) return;
  if (!IsEmpty && !isLocked) {
    grabbedSpellFromSlot = true;
    view->PickUp(this);
  }
  // Reached for empty and locked slots too: they pick nothing up but still become the current
  // slot.
  view->SetCurrentSpellSlot(this);
}

void SpellSlot::OnDrag(PointerEventData&) {
  if (!grabbedSpellFromSlot) return;
  SpellManagerView* view = SpellManagerView::Instance();
  if (view && view->SpellHolder) view->UpdatePosition(view->SpellHolder->PointerWorld());
}

void SpellSlot::OnPointerEnter(PointerEventData&) {
  if (!Draggable(SpellLocation) || isLocked) return;
  if (SpellManagerView* view = SpellManagerView::Instance()) view->SetCurrentSpellSlot(this);
}

void SpellSlot::OnPointerUp(PointerEventData&) {
  // Runs on every release over a pressed slot, even when nothing was picked up. The drag ends
  // here, as OnEndDrag does nothing.
  if (SpellManagerView* view = SpellManagerView::Instance()) view->Drop();
  grabbedSpellFromSlot = false;
}

void SpellSlot::OnPointerClick(PointerEventData&) {
  if (IsClicked && !IsEmpty && SpellDataExpanded.CatalogItemExpanded) {
    DescriptionType type = DescriptionType::SpellSpellBook;
    if (SpellDataExpanded.SpellData.IsNative) {
      type = DescriptionType::Nothing;
    } else if (PlayerData* store = PlayerData::Instance(); store && store->CharacterSpells) {
      const std::string& id = SpellDataExpanded.SpellData.ItemId;
      // Matches by item id, not by slot, so a book slot whose spell is also among the character's
      // spells opens as equipped. Without player data the spell book type stands.
      if (std::any_of(store->CharacterSpells->begin(), store->CharacterSpells->end(),
                      [&](const ::SpellDataExpanded& s) { return s.SpellData.ItemId == id; }))
        type = DescriptionType::SpellEquiped;
    }
    HubPort::Get().ShowSpellDescription(SpellDataExpanded, type);
  }
  IsClicked = false;
}

// --- presets ---

void SpellBookSlotPreset::Init() {
  auto image = [this](size_t i) -> Image* {
    SceneObject* child = Object()->GetChild(i);
    return child ? child->GetComponent<Image>() : nullptr;
  };
  // The child order differs from the slot kinds used by For: kind 0 reads child 1, kind 1 reads
  // child 2 and kind 2 reads child 0. Reordering the children swaps the backgrounds.
  NativeSlotPreset = image(0);
  SlotPreset = image(1);
  SelectedSlotPreset = image(2);
  // The preset only lends its sprites and colours, so it is itself hidden.
  Object()->SetActive(false);
}

const Image* SpellBookSlotPreset::For(uint8_t spellSlotType) const {
  switch (spellSlotType) {
    case 0: return SlotPreset.Get();
    case 1: return SelectedSlotPreset.Get();
    case 2: return NativeSlotPreset.Get();
    default: return nullptr;
  }
}

// --- panel ---

int32_t SpellSlotPanel::SlotCountFor(::SpellLocation location) {
  switch (location) {
    case ::SpellLocation::SpellBook: return 16;
    case ::SpellLocation::Equiped: return GameSpecs::EQUIPED_SPELLS_SIZE;
    case ::SpellLocation::Native: return GameSpecs::NATIVE_SPELLS_SIZE;
    default: return 0;
  }
}

void SpellSlotPanel::Init() {
  // A second run would append another set of slots with the same ids.
  if (_initialised) return;
  _initialised = true;
  if (SpellSlotTemplate.empty()) Log::Debug("Spell slot not found");
  Object()->SetName("SpellPanel_" + std::string(EnumToString(location)));
  SlotCount = SlotCountFor(location);
  if (location == ::SpellLocation::Locked) return;
  CreateSlots();
}

// Returns null and adds nothing when the template is empty or holds no SpellSlot. The slot takes
// the panel's location, so that must be set before slots are made.
SpellSlot* SpellSlotPanel::MakeSlot(SceneObject* under, int32_t id) {
  SceneObject* copy = SpellSlotTemplate.empty() ? nullptr : Templates::Instantiate(SpellSlotTemplate, under);
  SpellSlot* slot = copy ? copy->GetComponentInChildren<SpellSlot>(true) : nullptr;
  if (!slot) return nullptr;
  copy->SetActive(true);
  SpellSlots.emplace_back(slot);
  slot->InitializeSlot(id, location);
  return slot;
}

void SpellSlotPanel::CreateSlots() {
  for (int32_t id = 0; id < SlotCount; ++id) MakeSlot(Object(), id);
}

// Makes one slot under each marker and replaces SlotCount with the number of markers. AddSpells
// uses slot ids as indexes into SpellSlots, so ids match positions only if the list was empty
// before.
void SpellSlotPanel::CreateSpellBookSlots() {
  std::vector<SpellSlotParent*> markers = Object()->GetComponentsInChildren<SpellSlotParent>(true);
  SlotCount = static_cast<int32_t>(markers.size());
  for (size_t i = 0; i < markers.size(); ++i) MakeSlot(markers[i]->Object(), static_cast<int32_t>(i));
}

// Empties the slots of whichever panel it is called on, not just the loadout.
void SpellSlotPanel::EmptyEquipedSpells() {
  for (const auto& slot : SpellSlots)
    if (slot) slot->SetSpell(nullptr);
}

void SpellSlotPanel::AddSpells(const std::vector<::SpellDataExpanded>* list) {
  Log::Debug("Adding spells to panel: " + std::string(EnumToString(location)));
  // Done before the null check, so a missing list still clears the book and loadout; other
  // locations keep their contents in that case.
  if (location == ::SpellLocation::SpellBook || location == ::SpellLocation::Equiped) EmptyEquipedSpells();
  if (!list) {
    Log::Debug("No spells received");
    return;
  }
  size_t shown = list->size();
  // Cuts by list position before slot ids are read: with 6 slots and 8 entries, the last two are
  // ignored whatever slot they name.
  if (shown > SpellSlots.size()) {
    Log::Debug("List too long! " + std::to_string(list->size()));
    shown = SpellSlots.size();
  }
  EmptyEquipedSpells();
  for (size_t i = 0; i < shown; ++i) {
    const ::SpellDataExpanded& spell = (*list)[i];
    if (spell.SpellData.ItemId.empty()) {
      Log::Debug("NULL Spell received!");
      continue;
    }
    const int32_t id = spell.SpellData.SlotId;
    if (id < 0 || id >= static_cast<int32_t>(SpellSlots.size())) {
      Log::Warning(FormatText("A spell for slot {0} lies outside the {1} slots of the {2} panel; not shown",
                              {std::to_string(id), std::to_string(SpellSlots.size()), std::string(EnumToString(location))}));
      continue;
    }
    // When two spells name the same slot, the later one in the list stays.
    if (SpellSlot* slot = SpellSlots[static_cast<size_t>(id)].Get()) slot->SetSpell(&spell);
  }
  // SetSpell never switches the slot object itself, so this both hides empty slots and brings back
  // ones filled again.
  if (location == ::SpellLocation::Native || location == ::SpellLocation::Locked)
    for (const auto& slot : SpellSlots)
      if (slot) Show(slot->Object(), !slot->IsEmpty);
}

// Ignores each spell's SlotId and fills by position. Surplus entries aren't shown, surplus slots
// are emptied but keep their last background, and a missing list changes nothing.
void SpellSlotPanel::AddSpellsInOrder(const std::vector<::SpellDataExpanded>* list, const SpellBookSlotPreset* preset) {
  if (!list) {
    Log::Debug("No spells received");
    return;
  }
  for (size_t i = 0; i < SpellSlots.size(); ++i) {
    SpellSlot* slot = SpellSlots[i].Get();
    if (!slot) continue;
    if (i < list->size()) {
      slot->SetSpell(&(*list)[i]);
      if (preset) slot->SetBackgroundImage(preset->For((*list)[i].SpellSlotType));
    } else {
      slot->SetSpell(nullptr);
    }
  }
  if (location == ::SpellLocation::Native || location == ::SpellLocation::Locked)
    for (const auto& slot : SpellSlots)
      if (slot) Show(slot->Object(), !slot->IsEmpty);
}

void SpellSlotPanel::UpdateSlotCount(int32_t count) {
  const int32_t slots = static_cast<int32_t>(SpellSlots.size());
  // With 6 slots, a count of 4 opens slots 0 to 3 and locks 4 and 5; 9 becomes 6 and opens them
  // all; -1 becomes 0 and locks them all.
  const int32_t open = std::clamp(count, 0, slots);
  if (open != count)
    Log::Warning(FormatText("Spell slot count {0} lies outside 0 to {1}; {2} slots open",
                            {std::to_string(count), std::to_string(slots), std::to_string(open)}));
  for (int32_t i = 0; i < slots; ++i)
    if (SpellSlot* slot = SpellSlots[static_cast<size_t>(i)].Get()) slot->SetIsLocked(i >= open);
}
