/*
 * Ties each request to the handling of its answer. The command base takes the class itself, the
 * typed reply record, the message code, the payload type and the flags as template arguments, so a
 * command here adds just its sending and its reading. Read is handed the reply already typed, and
 * the static ProcessCommand works from plain records, so it needs no command object and keeps no
 * state between calls. The last two classes stand outside this scheme: they derive from the plain
 * command, and their payload has to be set before Execute runs.
 */
#pragma once
// The spell screens' and the forge's requests, each a RequestCommand whose Send calls the offline
// server and whose static ProcessCommand applies its answer.
//
//   command                 code  server operation   reply
//   SelectSpellCommand      3111  SelectSpell        ProcessCommand(items)
//   SwapSpellCommand        3150  SwapSpells         ProcessCommand(spells)
//   LearnSpellCommand       3151  LearnSpell         ProcessCommand(spells), on success
//   UnlearnSpellCommand     3152  UnlearnSpell       ProcessCommand(spells), on success
//   CraftItemCommand        3400  CraftItem          ProcessCommand(userData, code, location)
//   CraftCompletedCommand   3401  CraftCompleted     ProcessCommand(items, crafting, code, location)
//   CraftCancelCommand      3402  CraftCancel        ProcessCommand(userData, code, location)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/kit/ports/RequestCodes.h"
#include "arena/client/shell/RequestCommand.h"
#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

using SpellReplyItems = platform::Dictionary<std::string, InventoryData>;

using request_command::kLocalOnBothRoads;
using request_command::kQuiet;

// The spell requests close the item's description first, whatever the reply.
void CloseSpellDescription();

// The payload is the chosen spell's item id alone; the reply is an inventory record, unlike the
// other spell requests, which are answered with spell slot data.
class SelectSpellCommand : public RequestCommand<SelectSpellCommand, InventoryMessage, LobbyMessageType::SpellSelected,
                                                 std::string, kLocalOnBothRoads> {
 public:
  void Send();
  void BeforeReading() { CloseSpellDescription(); }
  void Unreadable();
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const SpellReplyItems* items);
  static void OnBookRead(const std::string& itemId);
};

// One request carries a list of spells, where learning and unlearning carry a single one. Each
// entry brings its own slot data, so the whole exchange travels together.
class SwapSpellCommand : public RequestCommand<SwapSpellCommand, SpellSlotDataMessage, LobbyMessageType::Spell_Swap,
                                               std::vector<SpellData>, kQuiet | kLocalOnBothRoads> {
 public:
  void Send();
  void BeforeReading() { CloseSpellDescription(); }
  // Deliberately empty: this command does nothing of its own for an unreadable reply. The
  // description is closed by BeforeReading and not here.
  void Unreadable() {}
  void Read(const SpellSlotDataMessage& reply);
  static void ProcessCommand(const std::vector<SpellData>* spells);
};

// Sends one spell but is answered with a list, so ProcessCommand works on a set of spells and not
// just on the one that was asked for.
class LearnSpellCommand : public RequestCommand<LearnSpellCommand, SpellSlotDataMessage, LobbyMessageType::Spell_Learn,
                                                ::SpellData, kLocalOnBothRoads> {
 public:
  void Send();
  void BeforeReading() { CloseSpellDescription(); }
  void Read(const SpellSlotDataMessage& reply);
  static void ProcessCommand(const std::vector<::SpellData>* spells);
};

class UnlearnSpellCommand : public RequestCommand<UnlearnSpellCommand, SpellSlotDataMessage,
                                                  LobbyMessageType::Spell_Unlearn, ::SpellData, kLocalOnBothRoads> {
 public:
  void Send();
  void BeforeReading() { CloseSpellDescription(); }
  void Read(const SpellSlotDataMessage& reply);
  static void ProcessCommand(const std::vector<::SpellData>* spells);
};

// The forge's three requests carry the panel's crafting location (21 to 23).
class CraftItemCommand : public RequestCommand<CraftItemCommand, PlayerDataMessage, LobbyMessageType::Craft_Item,
                                               int32_t, kQuiet | kLocalOnBothRoads> {
 public:
  void Send();
  void Unreadable();
  void Read(const PlayerDataMessage& reply);
  static void ProcessCommand(const UserDefaultData* userData, uint8_t code, int32_t location);
};

// The only forge request answered with an inventory record; its ProcessCommand takes items and
// crafting data together, where starting and cancelling a craft hand over the user's data instead.
class CraftCompletedCommand : public RequestCommand<CraftCompletedCommand, InventoryMessage,
                                                    LobbyMessageType::Craft_Completed, int32_t, kQuiet | kLocalOnBothRoads> {
 public:
  void Send();
  void Read(const InventoryMessage& reply);
  static void ProcessCommand(const SpellReplyItems* items, const CraftingData* craftingData, uint8_t code,
                             int32_t location);
};

class CraftCancelCommand : public RequestCommand<CraftCancelCommand, PlayerDataMessage, LobbyMessageType::Craft_Cancel,
                                                 int32_t, kQuiet | kLocalOnBothRoads> {
 public:
  void Send();
  void Read(const PlayerDataMessage& reply);
  static void ProcessCommand(const UserDefaultData* userData, uint8_t code, int32_t location);
};

// Takes a raw message instead of a typed reply, and has no Send. Its ProcessCommand gets no code
// or location, so the crafting data is all it has to go by.
class CraftingUpdateCommand : public platform::Command {
 public:
  std::shared_ptr<NetworkMessage> NetMsg;
  // Shares ownership of the message, which therefore stays alive until the command lets go of it,
  // even if the sender drops its own pointer first.
  void SetPayload(const std::shared_ptr<NetworkMessage>& message) { NetMsg = message; }
  void Execute() override;
  static void ProcessCommand(const CraftingData* craftingData);
};

class TutorialRequestCommand : public platform::Command {
 public:
  int32_t TutorialType = 0;
  // Without this call Execute would run with type 0, the field's default.
  void SetPayload(int32_t type) { TutorialType = type; }
  void Execute() override;
};
