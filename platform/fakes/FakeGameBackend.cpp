/*
 * Keeps one error queue per call name, and Intercept takes from it as calls come in.
 */
#include "platform/fakes/FakeGameBackend.h"

#include <algorithm>

#include "platform/base/MainLoop.h"

namespace platform::testing {

FakeGameBackend::FakeGameBackend() : LocalGameBackend(":memory:", PasswordHashCost::Minimum) {}

std::shared_ptr<FakeGameBackend> FakeGameBackend::Install() {
  auto fake = std::make_shared<FakeGameBackend>();
  GameBackend::SetInstance(fake);
  return fake;
}

void FakeGameBackend::FailNext(const std::string& call, BackendErrorCode code, std::string message) {
  // Failures add up: two queued for one name fail its next two calls, in the order queued.
  _failures[call].push_back(BackendError{code, std::move(message), {}});
}

int FakeGameBackend::CallCount(const std::string& call) const {
  return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
}

bool FakeGameBackend::Intercept(const char* call, const ErrorCallback& onError) {
  _calls.emplace_back(call);
  auto it = _failures.find(call);
  // A used-up queue stays in the map, so an empty one also means no failure.
  if (it == _failures.end() || it->second.empty()) return false;
  BackendError e = it->second.front();
  // The failure is used up even when there is no onError to hear it.
  it->second.pop_front();
  if (onError) MainLoop::Post(onError.Owner(), [onError, e] { onError(e); });
  return true;
}

void FakeGameBackend::ForgetSession() {
  // Recorded here by hand, as there is no error callback to pass to Intercept.
  _calls.emplace_back("ForgetSession");
  LocalGameBackend::ForgetSession();
}

}  // namespace platform::testing
