#pragma once
// The spell screens' and the forge's requests, each a CallbackCommand whose SendMessage calls the
// offline server and whose static ProcessCommand applies its answer.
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

#include "arena/client/kit/CallbackCommand.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/Dictionary.h"

using SpellReplyItems = platform::Dictionary<std::string, InventoryData>;

class SelectSpellCommand : public CallbackCommand {
 public:
  std::string SpellSelected;
  void SetPayload(const std::string& spellId) { SpellSelected = spellId; }
  void Execute() override;
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const SpellReplyItems* items);
  static void OnBookRead(const std::string& itemId);
};

class SwapSpellCommand : public CallbackCommand {
 public:
  SwapSpellCommand();
  std::vector<SpellData> SlotsToSwap;
  void SetPayload(const std::vector<SpellData>& slots) { SlotsToSwap = slots; }
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const std::vector<SpellData>* spells);
};

class LearnSpellCommand : public CallbackCommand {
 public:
  LearnSpellCommand();
  ::SpellData SpellData;
  void SetPayload(const ::SpellData& spell) { SpellData = spell; }
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const std::vector<::SpellData>* spells);
};

class UnlearnSpellCommand : public CallbackCommand {
 public:
  UnlearnSpellCommand();
  ::SpellData SpellData;
  void SetPayload(const ::SpellData& spell) { SpellData = spell; }
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const std::vector<::SpellData>* spells);
};

// The forge's three requests carry the panel's crafting location (21 to 23).
class CraftItemCommand : public CallbackCommand {
 public:
  int32_t Location = 0;
  void SetPayload(int32_t location) { Location = location; }
  void Execute() override;
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const UserDefaultData* userData, uint8_t code, int32_t location);
};

class CraftCompletedCommand : public CallbackCommand {
 public:
  int32_t Location = 0;
  void SetPayload(int32_t location) { Location = location; }
  void Execute() override;
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const SpellReplyItems* items, const CraftingData* craftingData, uint8_t code,
                             int32_t location);
};

class CraftCancelCommand : public CallbackCommand {
 public:
  int32_t Location = 0;
  void SetPayload(int32_t location) { Location = location; }
  void Execute() override;
  void SendMessage() override;
  void ReadMessage() override;
  static void ProcessCommand(const UserDefaultData* userData, uint8_t code, int32_t location);
};

class CraftingUpdateCommand : public platform::Command {
 public:
  std::shared_ptr<NetworkMessage> NetMsg;
  void SetPayload(const std::shared_ptr<NetworkMessage>& message) { NetMsg = message; }
  void Execute() override;
  static void ProcessCommand(const CraftingData* craftingData);
};

class TutorialRequestCommand : public platform::Command {
 public:
  int32_t TutorialType = 0;
  void SetPayload(int32_t type) { TutorialType = type; }
  void Execute() override;
};
