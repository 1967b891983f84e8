/*
 * Connects the player's stored spells to the spell panels and the paged book, and turns a drag
 * into a swap request. The mediator listens to the store and calls the view, which sorts the
 * spells by kind and refills the panels. A drag runs through PickUp, SetCurrentSpellSlot and Drop,
 * sharing the holder and _currentSlot. Sending a swap moves nothing on the panels; they are
 * refilled when the store reports a change.
 */
#include "arena/client/hub/characters/SpellManagerView.h"

#include "arena/client/hub/HubMediator.h"

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/SpellBook.h"
#include "arena/client/hub/characters/SpellHolder.h"
#include "arena/client/hub/characters/SpellSlot.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"

using namespace platform;

// --- view ---

void SpellManagerView::Init() {
  if (_initialised) return;
  _initialised = true;
  s_instance.Claim(this);
  Log::Debug("Initializing spell manager");
  for (SpellSlotPanel* panel : Object()->GetComponentsInChildren<SpellSlotPanel>(true)) {
    // Panels are told apart by location alone; if two share one, the later one found takes the
    // place.
    switch (panel->location) {
      case SpellLocation::Equiped: LearnedSpellSlotPanel = panel; break;
      case SpellLocation::Native: NativeSpellSlotPanel = panel; break;
      case SpellLocation::SpellBook: KnownSpells = panel; break;
      default: break;  // the paged book's own panel
    }
    panel->Init();
  }
  if (!SpellHolder) SpellHolder = Object()->GetComponentInChildren<::SpellHolder>(true);
  if (!SpellBook) SpellBook = Object()->GetComponentInChildren<hub::SpellBook>(true);
  // The book's slots are created before the book receives the panel, so its pages have places to
  // fill.
  if (SpellBook && SpellBook->SpellSlotPanel) {
    SpellBook->SpellSlotPanel->CreateSpellBookSlots();
    SpellBook->Init(SpellBook->SpellSlotPanel.Get());
  }
}

void SpellManagerView::OnShown() {
  // The screen starts with the book closed, even if it was left open last time.
  if (SpellBook) SpellBook->Object()->SetActive(false);
}

void SpellManagerView::OnHidden() {
  _currentSlot.Reset();
  if (SpellHolder && SpellHolder->IsHolding) SpellHolder->Drop();
}

std::vector<SpellDataExpanded> SpellManagerView::BookSpells() const {
  std::vector<SpellDataExpanded> out;
  PlayerData* store = PlayerData::Instance();
  if (!store) return out;
  if (store->CharacterSpells) {
    // Iterates over copies, so setting SpellSlotType leaves the store's entries alone. The types
    // given here are 2 for native, 1 for equipped and 0 for the book.
    for (SpellDataExpanded spell : *store->CharacterSpells)
      if (spell.SpellData.IsNative) {
        spell.SpellSlotType = 2;
        out.push_back(std::move(spell));
      }
    // A second pass over the same list keeps native spells ahead of the loadout, whatever their
    // order in the store.
    for (SpellDataExpanded spell : *store->CharacterSpells)
      if (!spell.SpellData.IsNative && spell.SpellData.Location == SpellLocation::Equiped) {
        spell.SpellSlotType = 1;
        out.push_back(std::move(spell));
      }
  }
  if (store->SpellBook)
    for (SpellDataExpanded spell : *store->SpellBook)
      if (spell.SpellData.Location == SpellLocation::SpellBook) {
        spell.SpellSlotType = 0;
        out.push_back(std::move(spell));
      }
  return out;
}

void SpellManagerView::OnCharacterSpellsUpdated() {
  PlayerData* store = PlayerData::Instance();
  // Without a store these stay empty and the panels are still given them, which clears out earlier
  // spells.
  std::vector<SpellDataExpanded> natives, learned, book;
  if (store && store->CharacterSpells)
    for (const SpellDataExpanded& spell : *store->CharacterSpells) {
      // Native is tested first, so a native spell whose location is Equiped goes to the native
      // panel and not to the loadout.
      if (spell.SpellData.IsNative)
        natives.push_back(spell);
      else if (spell.SpellData.Location == SpellLocation::Equiped)
        learned.push_back(spell);
    }
  if (store && store->SpellBook)
    for (const SpellDataExpanded& spell : *store->SpellBook)
      if (spell.SpellData.Location == SpellLocation::SpellBook) book.push_back(spell);
  if (LearnedSpellSlotPanel) LearnedSpellSlotPanel->AddSpells(&learned);
  if (NativeSpellSlotPanel) NativeSpellSlotPanel->AddSpells(&natives);
  if (KnownSpells) KnownSpells->AddSpells(&book);
  if (SpellBook) SpellBook->Load(BookSpells());
}

// The book list follows the store's spell book, which changes apart from the fighter's spells
// (a spell chosen from a tome, one moved): it is redrawn whenever its entries differ.
void SpellManagerView::OnSpellBookUpdated() {
  if (SpellBook) SpellBook->UpdateSpellBook();
  PlayerData* store = PlayerData::Instance();
  std::vector<SpellDataExpanded> book;
  if (store && store->SpellBook)
    for (const SpellDataExpanded& spell : *store->SpellBook)
      if (spell.SpellData.Location == SpellLocation::SpellBook) book.push_back(spell);
  // The loadout and native panels are left as they are; the paged book is rebuilt from both store
  // lists, as it shows the fighter's spells too.
  if (KnownSpells) KnownSpells->AddSpells(&book);
  if (SpellBook) SpellBook->Load(BookSpells());
}

void SpellManagerView::UpdateSpellSlotCount(int32_t count) {
  if (LearnedSpellSlotPanel) LearnedSpellSlotPanel->UpdateSlotCount(count);
}

void SpellManagerView::PickUp(SpellSlot* slot) {
  if (SpellHolder) SpellHolder->PickUp(slot);
}

void SpellManagerView::UpdatePosition(Vector3 world) {
  if (SpellHolder) SpellHolder->UpdatePosition(world);
}

void SpellManagerView::SetCurrentSpellSlot(SpellSlot* slot) {
  // Slots become drop targets only while a spell is held; plain hovering changes nothing.
  if (!SpellHolder || !SpellHolder->IsHolding) return;
  _currentSlot = slot;
  // Null forgets the target but leaves the glow where it was.
  if (!slot) return;
  Log::Debug("Current Slot: " + slot->ToString());
  SpellHolder->SetGlowOn(slot->_glowParent ? slot->_glowParent.Get() : slot->Object());
}

void SpellManagerView::Drop() {
  SpellSlot* target = _currentSlot.Get();
  // With no target nothing is sent, and the holder keeps its spell.
  if (!target) return;
  ::SpellHolder* holder = SpellHolder.Get();
  // Dropping a spell on the slot it came from puts it back without a request.
  if (holder && holder->SpellSlot.Get() == target) {
    _currentSlot.Reset();
    holder->Drop();
    return;
  }
  Log::Debug(" Dropping on slot : " + target->ToString() +
             (holder && holder->SpellSlot ? holder->SpellSlot->ToString() : std::string(" none")));
  if (holder && holder->SpellSlot) SendRequestSwap(holder->SpellSlot.Get(), target);
  // Only the target is forgotten here; after a request has gone out, the holder still has the
  // spell.
  _currentSlot.Reset();
}

void SpellManagerView::SendRequestSwap(SpellSlot* source, SpellSlot* target) {
  if (!source || !target) return;
  // Source first, target second. The vector has its own entries, so the fighter's id filled in
  // below does not alter the target slot.
  std::vector<SpellData> slots{source->SpellDataExpanded.SpellData, target->SpellDataExpanded.SpellData};
  // An empty loadout slot is the selected fighter's place.
  if (target->IsEmpty && target->SpellLocation == SpellLocation::Equiped)
    if (PlayerData* store = PlayerData::Instance(); store && store->Character())
      slots[1].CharacterId = store->Character()->CombinedData.CharacterId;
  // A callback that is set replaces the hub request altogether, including the put-back on failure.
  if (SwapSpellSignal) return SwapSpellSignal(std::move(slots));
  if (!SendHubRequest<::SwapSpellSignal>(slots)) {
    // Nothing could carry the request: the spell goes back at once.
    Log::Warning("No hub context to send the spell swap; the spell goes back");
    // This has to be the holder's Drop: the view's own would find _currentSlot still set and send
    // the same swap again, without end.
    if (SpellHolder) SpellHolder->Drop();
  }
}

void SpellManagerView::MakeBookAppear() {
  if (_spellBookAnimation) _spellBookAnimation->SetTrigger("OnAppear");
}

void SpellManagerView::OpenBook() {
  if (!SpellBook) return;
  SpellBook->Object()->SetActive(true);
  // Load returns early when the spells are unchanged, so reopening the book stays on the page it
  // was left at.
  SpellBook->Load(BookSpells());
  SpellBook->PlaySpellBookSound();
  MakeBookAppear();
}

void SpellManagerView::CloseBook() {
  if (SpellBook) SpellBook->Object()->SetActive(false);
}

// --- mediator ---

void SpellManagerMediator::OnRegister() {
  // OnFirstFrame and outside callers can both get here; a second pass would subscribe each handler
  // twice.
  if (_registered) return;
  _registered = true;
  s_instance.Claim(this);
  if (!View) View = Object()->GetComponent<SpellManagerView>();
  // The view finds its panels before the subscriptions and the first refresh below, which need
  // them.
  if (View) View->Init();
  PlayerData::CharacterSpellsChanged.Add(this, [this] { OnCharacterUpdated(); });
  PlayerData::SpellBookChanged.Add(this, [this] { OnSpellBookUpdated(); });
  auto followFighter = [this] {
    if (PlayerData* store = PlayerData::Instance(); store && store->Character())
      UpdateSlotCount(store->Character()->CombinedData.SpellSlotCount);
  };
  PlayerData::CharacterChanged.Add(this, followFighter);
  PlayerData::CharacterListChanged.Add(this, followFighter);
  HubMediator::Serve(Object());
  // The subscriptions report later changes only, so the present slot count and spells are pulled
  // once by hand.
  followFighter();
  OnCharacterUpdated();
}

void SpellManagerMediator::OnRemove() {
  if (!_registered) return;
  // Lets OnDestroyed follow an explicit OnRemove harmlessly, and allows registering again.
  _registered = false;
  s_instance.Release(this);
}

void SpellManagerMediator::OnCharacterUpdated() {
  if (View) View->OnCharacterSpellsUpdated();
}

void SpellManagerMediator::OnSpellBookUpdated() {
  if (View) View->OnSpellBookUpdated();
}

void SpellManagerMediator::UpdateSlotCount(int32_t count) {
  if (View) View->UpdateSpellSlotCount(count);
}
