/*
 * Sends the player's spell and crafting requests to the local server and carries the replies into
 * PlayerData and the hub's panels. Each Send hands Sent to LocalServerManager, and the matching
 * Read takes the needed part out of the reply, mostly for a static ProcessCommand that updates the
 * store and then the panel. A reply code other than 0 means the request was not fulfilled. The
 * store is looked up at each use and skipped when there is none, while the panels are still told,
 * so they do not stay waiting. The two commands with their own Execute finish by calling Release.
 */
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/shell/SpellCraftCommands.h"

#include <exception>
#include <limits>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/shell/ReplyReading.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/MessageRecords.h"
#include "platform/base/Log.h"
#include "arena/client/kit/ports/HubPort.h"
#include "foundation/records/StringValueType.h"

using arena::server::LocalServerManager;
using platform::Log;

namespace {

void CloseDescription() { ItemRequestSeams::CloseDescription.Invoke(); }

// Without a SoundPlayer the sound is simply skipped, so the replies can be processed where no
// audio exists.
void Play(std::string_view sound, float volume = 1) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, volume);
}

using reply_reading::As;
using reply_reading::kUnknownMessage;
using reply_reading::ShowError;

}  // namespace

// --- spells ----------------------------------------------------------------------------------

void CloseSpellDescription() { CloseDescription(); }

// The description closes before the request goes out, so it is gone whatever the reply turns out
// to be.
void SelectSpellCommand::Send() {
  CloseDescription();
  LocalServerManager::SelectSpell(Sent);
}

// ProcessCommand does not run for such a reply, so the selection has to be closed here.
void SelectSpellCommand::Unreadable() {
  ShowError(kUnknownMessage);
  HubPort::Get().CloseSpellSelection();
}

void SelectSpellCommand::Read(const InventoryMessage& reply) {
  // The second function is the fallback for a reply that fails while being processed. It names the
  // requested item and closes the selection, which ProcessCommand may not have reached.
  request_command::Guarded(
      "the spell choice", [&] { ProcessCommand(&reply.Data.Inventory); },
      [&] {
        ShowError(StringValueType::ERROR_READING_ITEM, {Sent});
        HubPort::Get().CloseSpellSelection();
      });
}

void SelectSpellCommand::ProcessCommand(const SpellReplyItems* items) {
  // Only a reply with exactly one entry counts as a book read. A null, empty or longer list
  // changes nothing in the store, but the selection still closes.
  if (items && items->Count() == 1) {
    const InventoryData& entry = items->begin()->second;
    OnBookRead(entry.ItemInstanceData.ItemId);
    // The largest int32 value, 2147483647, is no real level here: it marks that the player now has
    // all the spells.
    if (entry.ItemInstanceData.Lvl == std::numeric_limits<int32_t>::max())
      if (PlayerData* store = PlayerData::Instance()) store->SetHasAllSpells(true);
  }
  HubPort::Get().CloseSpellSelection();
}

// Adds the learned spell on the client from its item id alone, as a non-native spell placed in the
// spell book, and then shows the animation.
void SelectSpellCommand::OnBookRead(const std::string& itemId) {
  if (PlayerData* store = PlayerData::Instance()) {
    SpellData learned;
    learned.ItemId = itemId;
    learned.IsNative = false;
    learned.Location = SpellLocation::SpellBook;
    // UpdateSpellBook takes a pointer to a list, so the one spell is wrapped in a local vector
    // that lives only until the end of this block.
    const std::vector<SpellData> book{learned};
    store->UpdateSpellBook(&book);
  }
  // An id the catalog does not know has no name to show, so the animation is left out; the book
  // was already updated above.
  if (CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(itemId))
    ShellPort::Get().ShowQuickUIAnimation(itemId, entry->DisplayName(), 1, true);
}

void SwapSpellCommand::Send() { LocalServerManager::SwapSpells(Sent); }

void SwapSpellCommand::Read(const SpellSlotDataMessage& reply) {
  // On a refusal the held spell is dropped and the store keeps the spells it had.
  if (reply.Code != 0) {
    HubPort::Get().DropHeldSpell();
    ShowError(kUnknownMessage);
    return;
  }
  ProcessCommand(&reply.Spells.LearnedSpells);
}

void SwapSpellCommand::ProcessCommand(const std::vector<SpellData>* spells) {
  if (PlayerData* store = PlayerData::Instance()) store->UpdateCharacterSpells(spells);
  HubPort::Get().DropHeldSpell();
}

void LearnSpellCommand::Send() { LocalServerManager::LearnSpell(Sent); }

void LearnSpellCommand::Read(const SpellSlotDataMessage& reply) {
  if (reply.Code == 0)
    if (PlayerData* store = PlayerData::Instance()) store->UpdateCharacterSpells(&reply.Spells.LearnedSpells);
  Play("spell_learned");
}

void LearnSpellCommand::ProcessCommand(const std::vector<::SpellData>* spells) {
  if (spells)
    if (PlayerData* store = PlayerData::Instance()) store->UpdateCharacterSpells(spells);
  Play("spell_learned");
  CloseDescription();
}

void UnlearnSpellCommand::Send() { LocalServerManager::UnlearnSpell(Sent); }

// A refused request leaves the spells as they were, plays no sound and keeps the description open.
void UnlearnSpellCommand::Read(const SpellSlotDataMessage& reply) {
  if (reply.Code == 0) ProcessCommand(&reply.Spells.LearnedSpells);
}

void UnlearnSpellCommand::ProcessCommand(const std::vector<::SpellData>* spells) {
  if (PlayerData* store = PlayerData::Instance()) store->UpdateCharacterSpells(spells);
  Play("spell_learned");
  CloseDescription();
}

// --- crafting --------------------------------------------------------------------------------

void CraftItemCommand::Send() { LocalServerManager::CraftItem(Sent); }

// Sent is the craft's location, and the panel needs it to know which craft failed.
void CraftItemCommand::Unreadable() {
  ShowError(kUnknownMessage);
  HubPort::Get().FailedToCraft(Sent);
}

void CraftItemCommand::Read(const PlayerDataMessage& reply) {
  ProcessCommand(&reply.Payload.DefaultData, reply.Code, Sent);
}

// The player's data is stored before the code is looked at, so a refused craft still brings the
// client up to the reply's figures.
void CraftItemCommand::ProcessCommand(const UserDefaultData* userData, uint8_t code, int32_t location) {
  if (PlayerData* store = PlayerData::Instance()) store->UpdateUserDefaultData(userData);
  if (code != 0) HubPort::Get().FailedToCraft(location);
}

void CraftCompletedCommand::Send() { LocalServerManager::CraftCompleted(Sent); }

void CraftCompletedCommand::Read(const InventoryMessage& reply) {
  ProcessCommand(&reply.Data.Inventory, &reply.Data.CraftingData, reply.Code, Sent);
}

// There are three outcomes: a code other than 0 refreshes the timers only, code 0 with items
// completes the craft, and code 0 without items is reported as failed so that the panel does not
// wait on.
void CraftCompletedCommand::ProcessCommand(const SpellReplyItems* items, const CraftingData* craftingData,
                                           uint8_t code, int32_t location) {
  PlayerData* store = PlayerData::Instance();
  if (code != 0) {
    // Asked before its time: only the timers change, the panel keeps waiting.
    if (store) store->UpdateCraftingData(craftingData);
    return;
  }
  if (items && !items->empty()) {
    Play("anvil", 0.4f);
    Play("success_sound", 0.4f);
    // The items enter the store before the panel is told of the completion, so whatever the panel
    // then looks up there is already present.
    if (store) store->UpdateInventoryItems(items);
    HubPort::Get().AddButtonNotification(2);
    // The place passed on is read from the first returned item, not from the requested location;
    // further items are stored but not reported here.
    HubPort::Get().CraftingCompleted(items->begin()->second.ItemLocationData.LId);
    return;
  }
  Log::Debug("A finished craft came back without items");
  HubPort::Get().FailedToCraft(location);
}

void CraftCancelCommand::Send() { LocalServerManager::CraftCancel(Sent); }

// The reply's own code is not passed on: a fixed 0 stands in its place, and ProcessCommand ignores
// that parameter.
void CraftCancelCommand::Read(const PlayerDataMessage& reply) { ProcessCommand(&reply.Payload.DefaultData, 0, Sent); }

void CraftCancelCommand::ProcessCommand(const UserDefaultData* userData, uint8_t /*code*/, int32_t location) {
  if (PlayerData* store = PlayerData::Instance()) store->UpdateUserDefaultData(userData);
  // Whatever the server answered, the panel is usable again.
  HubPort::Get().FailedToCraft(location);
}

void CraftingUpdateCommand::Execute() {
  // The read result stays in a local because the pointer passed on points into its message. An
  // unreadable message is passed on as null.
  MessageRead<InventoryMessage> read = ::ReadMessage<InventoryMessage>(NetMsg);
  ProcessCommand(read ? &read.Message->Data.CraftingData : nullptr);
  Release();
}

void CraftingUpdateCommand::ProcessCommand(const CraftingData* craftingData) {
  if (PlayerData* store = PlayerData::Instance()) store->UpdateCraftingData(craftingData);
}

void TutorialRequestCommand::Execute() {
  // With server authority no request goes to the local server, but the command is released either
  // way.
  if (!CallbackCommand::HasServerAuthority())
    LocalServerManager::TutorialRequest(static_cast<arena::server::TutorialType>(TutorialType));
  Release();
}
