#pragma once
// What the authoring tool of a developer run answers for the shell while it is open.
#include "arena/client/kit/ports/Port.h"

class AuthoringPort : public Port<AuthoringPort> {
 public:
  static constexpr const char* kPortName = "AuthoringPort";
  // The tool is open. Its absence is the usual case, so asking is not an unanswered call.
  virtual bool IsOpen() { return false; }
  // The tool takes the lobby entry; false when it is not open.
  virtual bool EnterLobby() { return false; }
  // The tool's panel had a back button and pressed it.
  virtual bool TakesBackKey() { return false; }
};
