#pragma once
// A port is what one room of the arena client answers for the others (the hub moving the world's
// camera, the battle asking the shell for a cutscene). Each port is one class deriving from
// Port<Self>; every method has a default body that answers what an absent room would (nothing,
// false, zero) and names the call in the log once, so a missing answer is never silent. The owning
// room's mediator derives from the port, overrides what it answers and lends itself while it lives.
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/CurrentInstance.h"

namespace arena::ports {

// The calls that reached a port with nothing lent, once each, in the order they first came.
const std::vector<std::string>& UnansweredCalls();
void ClearUnansweredCalls();
// Logs "<port>.<method> was called with nothing to answer it" the first time only.
void NoteUnanswered(const char* port, const char* method);

}  // namespace arena::ports

template <class Self>
class Port {
 public:
  virtual ~Port() = default;
  // The lent answer, or the port's own defaults when no room has lent one.
  static Self& Get() { return platform::ServiceSlot<Self>::Get(); }
  // True while a room answers (a test's fake counts).
  static bool IsLent() { return platform::ServiceSlot<Self>::Peek() != nullptr && !IsDefault(); }
  // A room lends its answer while the lease lives.
  static platform::Lease Lend(Self* answer) { return platform::ServiceSlot<Self>::Lend(answer); }

 protected:
  // For the default bodies: returns `value` after noting the call.
  template <class R = int>
  R Unanswered(const char* method, R value = R{}) const {
    arena::ports::NoteUnanswered(Self::kPortName, method);
    return value;
  }

 private:
  static bool IsDefault() {
    Self* p = platform::ServiceSlot<Self>::Peek();
    return p && typeid(*p) == typeid(Self);
  }
};
