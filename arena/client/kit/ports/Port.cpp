/*
 * Remembers which port calls got a default answer, so each distinct port and method pair is logged
 * once until the list is cleared.
 */
#include "arena/client/kit/ports/Port.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/core/ResetList.h"

namespace arena::ports {
namespace {
// Built on first use, so registration or calls during static initialisation find a constructed
// list.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
const bool kReset = platform::ResetList::Add("arena::ports unanswered calls", [] { Calls().clear(); });
}  // namespace

const std::vector<std::string>& UnansweredCalls() { return Calls(); }
void ClearUnansweredCalls() { Calls().clear(); }

void NoteUnanswered(const char* port, const char* method) {
  std::string call = fmt::format("{}.{}", port, method);
  auto& calls = Calls();
  // Linear search keeps first-call order.
  if (std::find(calls.begin(), calls.end(), call) != calls.end()) return;
  calls.push_back(call);
  platform::Log::Warning(fmt::format("{} was called with nothing to answer it", call));
}

}  // namespace arena::ports
