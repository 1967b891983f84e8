#pragma once
// A backend for tests: the real local backend on a private in-memory database (quick password
// hashing), with every call recorded and failures that can be queued per call name.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/LocalGameBackend.h"

namespace platform::testing {

class FakeGameBackend : public LocalGameBackend {
 public:
  FakeGameBackend();

  // Installs a new fake as GameBackend::Instance() and returns it.
  static std::shared_ptr<FakeGameBackend> Install();

  // The next call of that name ("LoginWithDeviceId", "UpdateUserData", ...) answers this error.
  void FailNext(const std::string& call, BackendErrorCode code, std::string message = "injected failure");
  // Names of the calls made, in order.
  const std::vector<std::string>& Calls() const { return _calls; }
  int CallCount(const std::string& call) const;

  void ForgetSession() override;

 protected:
  // Records the call; true (and the queued error posted) when it is to fail.
  bool Intercept(const char* call, const ErrorCallback& onError) override;

 private:
  std::vector<std::string> _calls;
  std::map<std::string, std::deque<BackendError>> _failures;
};

}  // namespace platform::testing
