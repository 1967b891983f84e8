// A fighter's spells: learning from the player's spell book into a slot, unlearning back into the
// book, and dragging entries between book slots and spell slots.
#include <algorithm>

#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"

namespace arena::server {

namespace {

constexpr int32_t kOK = static_cast<int32_t>(StringValueType::OK);
constexpr int32_t kError = static_cast<int32_t>(StringValueType::ERROR);
constexpr int32_t kFailedLearn = static_cast<int32_t>(StringValueType::FAILED_LEARN_SPELL);
constexpr int32_t kFailedUnlearn = static_cast<int32_t>(StringValueType::FAILED_UNLEARN_SPELL);
// Put on entries that are newly created by splitting a stack; ResetSpellDropType sets it back to
// 0.
constexpr uint8_t kSpellDrop = 8;

}  // namespace

// The fighter's own slot count applies until it exceeds the fixed maximum. Learning and dragging
// both use this limit, so they agree on which slots exist.
int32_t CharacterInstance::SpellSlotLimit() {
  return std::min(GetCombinedData().SpellSlotCount, GameSpecs::EQUIPED_SPELLS_SIZE);
}

// Assigns one copy of an unassigned book spell to the fighter's lowest free slot. Learned spells
// stay in the same vector as the book and are told apart by CharacterId and Location. Each failure
// returns before any book entry is changed.
int32_t CharacterInstance::LearnSpell(const std::string& spellId) {
  if (!_owner) return kFailedLearn;
  const int32_t limit = SpellSlotLimit();
  if (CharacterData->CharacterSpells.empty()) RefreshSpells();
  std::vector<SpellData>& book = *_owner->SpellBook();
  auto stack = std::find_if(book.begin(), book.end(), [&](const SpellData& e) {
    return e.ItemId == spellId && e.CharacterId.empty() && !e.IsNative && e.Location == SpellLocation::SpellBook;
  });
  if (stack == book.end() || stack->Qty < 1) return kFailedLearn;
  int32_t slot = -1;
  // Finds the lowest slot that no entry of this fighter uses: with slots 0 and 2 taken and a limit
  // of 4, the result is 1. It stays -1 when all are full.
  for (int32_t s = 0; s < limit && slot < 0; ++s)
    if (std::none_of(book.begin(), book.end(),
                     [&](const SpellData& e) { return e.CharacterId == CharacterId() && e.SlotId == s; }))
      slot = s;
  if (slot < 0) return kFailedLearn;
  // A stack gives up one copy as a new entry and keeps its place in the book. A last copy is moved
  // itself, which frees its book slot.
  if (stack->Qty > 1) {
    --stack->Qty;
    SpellData entry;
    entry.CharacterId = CharacterId();
    entry.ItemId = spellId;
    entry.DropType = kSpellDrop;
    entry.Qty = 1;
    entry.Location = SpellLocation::Equiped;
    entry.SlotId = slot;
    // Appending can reallocate the vector, so the stack iterator must not be used after this.
    book.push_back(entry);
  } else {
    stack->CharacterId = CharacterId();
    stack->Location = SpellLocation::Equiped;
    stack->Qty = 1;
    stack->SlotId = slot;
  }
  RefreshSpells();
  OnCharacterStatsUpdated();
  return kOK;
}

// Puts one assigned copy back among the unassigned entries, first onto a stack of the same item
// with room, otherwise into the lowest free book slot. Returns false with the book unchanged when
// neither exists. The caller must pass the index of an entry that belongs to a fighter, because
// the search for a stack does not exclude the entry itself.
bool CharacterInstance::ReturnSpellToBook(std::vector<SpellData>& book, size_t index) {
  if (index >= book.size()) return false;
  SpellData& own = book[index];
  auto merge = std::find_if(book.begin(), book.end(), [&](const SpellData& e) {
    return e.Location == SpellLocation::SpellBook && e.CharacterId.empty() && e.ItemId == own.ItemId &&
           e.Qty < GameSpecs::ITEM_STACK_SIZE;
  });
  if (merge != book.end()) {
    // The stack is raised before the erase, which shifts the entries behind the removed one and
    // invalidates references to them.
    ++merge->Qty;
    book.erase(book.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
  }
  int32_t slot = -1;
  for (int32_t s = 0; s < GameSpecs::SPELLBOOK_SPELLS_SIZE && slot < 0; ++s)
    if (std::none_of(book.begin(), book.end(), [&](const SpellData& e) {
          return e.Location == SpellLocation::SpellBook && e.CharacterId.empty() && e.SlotId == s;
        }))
      slot = s;
  if (slot < 0) return false;
  own.CharacterId.clear();
  own.SlotId = slot;
  own.Location = SpellLocation::SpellBook;
  own.Qty = 1;
  return true;
}

int32_t CharacterInstance::UnlearnSpell(const std::string& spellId) {
  if (!_owner) return kFailedUnlearn;
  std::vector<SpellData>& book = *_owner->SpellBook();
  auto own = std::find_if(book.begin(), book.end(), [&](const SpellData& e) {
    return !e.IsNative && e.ItemId == spellId && e.CharacterId == CharacterId();
  });
  if (own == book.end()) return kFailedUnlearn;
  // With a full book the spell stays learned. After this call the iterator may no longer be valid,
  // as the entry can have been merged away.
  if (!ReturnSpellToBook(book, static_cast<size_t>(own - book.begin()))) return kFailedUnlearn;
  RefreshSpells();
  OnCharacterStatsUpdated();
  return kOK;
}

// Exchanges only the places, meaning location, slot and owner. Item, quantity and drop type stay
// with their entries.
void CharacterInstance::DoSwap(SpellData& a, SpellData& b) {
  std::swap(a.Location, b.Location);
  std::swap(a.SlotId, b.SlotId);
  std::swap(a.CharacterId, b.CharacterId);
}

// Moves, merges, splits or swaps, depending on what lies at the two places. The arguments only
// name places: item and quantity are read from the book itself, so values sent along with them
// have no effect.
int32_t CharacterInstance::SwapSpells(const SpellData& source, const SpellData& destination) {
  if (!_owner) return kError;
  const int32_t limit = SpellSlotLimit();
  // A place is a book slot 0 to 7, or one of this fighter's spell slots below its limit; an entry
  // of another fighter is that fighter's to move.
  auto placeValid = [&](const SpellData& place) {
    if (place.Location == SpellLocation::SpellBook)
      return place.CharacterId.empty() && place.SlotId >= 0 && place.SlotId < GameSpecs::SPELLBOOK_SPELLS_SIZE;
    if (place.Location == SpellLocation::Equiped)
      return place.CharacterId == CharacterId() && place.SlotId >= 0 && place.SlotId < limit;
    return false;
  };
  if (!placeValid(source) || !placeValid(destination)) {
    platform::Log::Warning("Refused a spell drag to or from an invalid place");
    return kError;
  }
  // Location and slot are enough to compare here, because the check above has already fixed the
  // owner for each location.
  if (source.Location == destination.Location && source.SlotId == destination.SlotId) return kError;
  std::vector<SpellData>& book = *_owner->SpellBook();
  auto find = [&](const SpellData& place) {
    return std::find_if(book.begin(), book.end(), [&](const SpellData& e) {
      return !e.IsNative && e.SlotId == place.SlotId && e.Location == place.Location && e.CharacterId == place.CharacterId;
    });
  };
  // The destination is cleaned up before the source is looked up, since an erase would invalidate
  // an iterator found earlier.
  auto dst = find(destination);
  if (dst != book.end() && dst->Qty < 0) {
    book.erase(dst);
    dst = book.end();
  }
  auto src = find(source);
  if (src == book.end()) return kError;
  if (src->Qty <= 0) {
    book.erase(src);
    return kError;
  }
  const std::string owner = destination.Location == SpellLocation::Equiped ? CharacterId() : std::string();
  if (dst != book.end()) {
    // A drag onto a stack moves one copy: 3 dragged onto 2 leaves 2 and 3. The empty owner limits
    // merging to book stacks, so a spell slot never grows past one copy this way.
    if (src->ItemId == dst->ItemId && dst->Qty < GameSpecs::SPELL_STACK_SIZE && dst->CharacterId.empty()) {
      ++dst->Qty;
      if (--src->Qty <= 0) book.erase(src);
    } else {
      // A swap moves whole entries, so a source stack of several copies is refused and not split.
      if (src->Qty != 1) return kError;
      // A spell slot holds one copy: a book stack is not swapped into one.
      if (source.Location == SpellLocation::Equiped && dst->Qty != 1) return kError;
      DoSwap(*src, *dst);
    }
  } else if (src->Qty > 1) {
    // Dragging a stack to an empty place leaves the stack where it is and puts a single copy at
    // the destination.
    --src->Qty;
    SpellData entry;
    entry.CharacterId = owner;
    entry.ItemId = src->ItemId;
    entry.Qty = 1;
    entry.DropType = kSpellDrop;
    entry.Location = destination.Location;
    entry.SlotId = destination.SlotId;
    book.push_back(entry);
  } else {
    src->CharacterId = owner;
    src->Location = destination.Location;
    src->SlotId = destination.SlotId;
  }
  RefreshSpells();
  ClientReplies::Instance().UpdateSpellBook(book);
  return kOK;
}

// The fighter's record and the player's book hold separate entries, so both need clearing; without
// an owner only the record is reached.
void CharacterInstance::ResetSpellDropType() {
  for (SpellData& spell : CharacterData->CharacterSpells) spell.DropType = 0;
  if (!_owner) return;
  for (SpellData& spell : *_owner->SpellBook())
    if (spell.CharacterId == CharacterId()) spell.DropType = 0;
}

}  // namespace arena::server
