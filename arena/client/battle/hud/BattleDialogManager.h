#pragma once
// The short spoken lines of battle units and spectators: the battle server asks for a line of a
// kind and mood (chosen by its place in the English list), the screen turns the choice back into
// text in the player's language. The lines are the title data's quote table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/LobbyRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"

// The mood of a line: selects the line list of a unit kind.
#define BATTLE_QUOTE_TYPE_MEMBERS(X)                                                                             \
  X(Generic, 0) X(Happy_Or_Taunting, 1) X(Angry_Or_Charging, 2) X(Boss, 3) X(Capital_City, 4) X(Forest, 5) X(Desert, 6) \
      X(Mountain, 7) X(No_Man_Land, 8) X(Abyss, 9) X(Flying_Arena, 10)
NAMED_ENUM(BattleQuoteType, int32_t, BATTLE_QUOTE_TYPE_MEMBERS)

class BattleDialogManager : public platform::Lifetimed {
 public:
  // Made by the battle scene's unit registry: the battle server's units speak through it while it lives.
  BattleDialogManager();
  ~BattleDialogManager() override;
  BattleDialogManager(const BattleDialogManager&) = delete;
  BattleDialogManager& operator=(const BattleDialogManager&) = delete;

  static std::optional<UnitBattleDialog> GenerateUnitQuote(const std::string& characterId, int32_t quoteType,
                                                           int32_t unitNameType);
  static std::optional<UnitBattleDialog> GenerateSpectatorQuote(int32_t spectatorId, int32_t quoteType,
                                                                int32_t unitNameType);
  static std::optional<UnitBattleDialog> GenerateBattleQuoteByType(int32_t quoteType, int32_t unitNameType);
  static std::optional<std::string> GetDialogString(const UnitBattleDialog* dialog);
  // None without the quote table; an empty list when the kind or the mood has no lines.
  static std::optional<std::vector<std::string>> GetDialogStrings(int32_t unitNameType, int32_t battleQuoteType);
  // Spectators' lines; each one that names a spectator of the crowd is shown in its bubble.
  void UpdateBattlDialogs(const std::vector<UnitBattleDialog>* dialogs);

  // The crowd's size and its bubbles, installed by the crowd while it exists (none here yet).
  static inline platform::Provider<int32_t()> SpectatorCount;
  static inline platform::Provider<void(int32_t spectator, const std::string& text)> ShowSpectatorLine;

 private:
  int32_t _installed = 0;
};
