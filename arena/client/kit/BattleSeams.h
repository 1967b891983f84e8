#pragma once
// What the battle screen asks of the client's shell and stores, which live above or beside it: the
// shell installs each answer while it runs. Left empty, a call gives the empty answer (false, none)
// and the battle says so in the log, so the battle goes on alone in tests and before the shell is up.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/LobbyRecords.h"
#include "platform/base/Event.h"

struct BattleSeams {
  // The client's way out of a broken state (the client manager): true when it left.
  static inline platform::Provider<bool(bool hardDisconnect)> TryDisconnectAndQuit;
  // The client watches a battle instead of playing it.
  static inline platform::Provider<bool()> IsSpectator;
  // The menu shell shows a cinematic over the battle; false when it cannot.
  static inline platform::Provider<bool(int32_t cinematicId, bool fromMenu)> TryShowCinematic;
  // The player store holds a fighter of that character id.
  static inline platform::Provider<bool(const std::string& characterId)> IsOwnCharacter;
  // The battle map's start data from the player store's game preferences; none without them.
  static inline platform::Provider<std::optional<::MapInitialData>()> MapInitialData;
  // The player store's game preferences name an online game type.
  static inline platform::Provider<bool()> IsOnlineGame;
};
