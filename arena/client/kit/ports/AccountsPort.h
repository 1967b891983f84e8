#pragma once
// What the accounts room (sign-in, the online screens, the server monitor) answers for the others.
#include <string>

#include "arena/client/kit/ports/Port.h"
#include "foundation/records/LobbyRecords.h"

class AccountsPort : public Port<AccountsPort> {
 public:
  static constexpr const char* kPortName = "AccountsPort";

  // The title's tap reaches the login router; false when no login menu is placed.
  virtual bool TapToPlay() { return Unanswered("TapToPlay", false); }
  // The back key inside an online game lobby asks to leave it; false when the player is in none.
  virtual bool GameLobbyTakesBackKey() { return Unanswered("GameLobbyTakesBackKey", false); }
  // The account screens check the player's user name (the sign-in view's check).
  virtual void CheckUsername() { Unanswered("CheckUsername"); }
  // The client disconnected: the sign-in view closes its user-name request.
  virtual void LoginOnDisconnect() { Unanswered("LoginOnDisconnect"); }
  // A status snapshot the lobby server pushed, for the server monitor; false when it could not be taken.
  virtual bool ServerStatusUpdate(const ServerStatusData&) { return Unanswered("ServerStatusUpdate", true); }
  // Where the game server of a local-network match listens.
  virtual std::string LocalGameServerAddress() { return Unanswered("LocalGameServerAddress", std::string()); }
};
