#pragma once
// What the online lobby's match-making and battle-entry commands ask of the client manager (the
// shell's). Each is installed by the client manager while it exists; unset, a call does nothing
// (or answers none/false).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Event.h"

struct OnlineSeams {
  static inline platform::Provider<bool()> IsLocalNetwork;
  static inline platform::Provider<bool()> IsHostingGame;
  static inline platform::Provider<void(bool)> SetHostingGame;
  static inline platform::Provider<std::string()> BackendId;
  static inline platform::Provider<std::string()> GameServerAuthTicket;
  // The signed-in player's user name.
  static inline platform::Provider<std::string()> Username;
  static inline platform::Provider<std::string()> GameRegion;
  static inline platform::Provider<void(const std::string&)> SetSessionTicket;
  static inline platform::Provider<void(const std::string&)> SetBattleId;
  // Loads the battle scene as a player (false) or a spectator (true).
  static inline platform::Provider<void(bool /*isSpectator*/)> EnterBattle;
  // The item catalog has arrived (the lobby data's expanded catalog is set).
  static inline platform::Provider<bool()> CatalogLoaded;
  // Puts a match-making or a battle entry aside until the player's data arrives; one replaces the other.
  static inline platform::Provider<void(std::function<void()>)> SetCachedMatchMake;
  static inline platform::Provider<void(std::function<void()>)> SetCachedEnterBattle;
  // A backend error as its error pop-up.
  static inline platform::Provider<void(int32_t /*code*/, const std::string& /*message*/)> HandleBackendError;
};
