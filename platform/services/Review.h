#pragma once
// The platform's in-app review prompt: ask for a review flow, then launch it. The platform alone
// decides whether a prompt is shown. Answers arrive on the main loop, never inside the call.
#include "platform/base/CurrentInstance.h"
#include <functional>
#include <string>

#include "platform/core/Callbacks.h"

namespace platform {

enum class ReviewError { None, NotAvailable, FlowNotRequested };
const char* ReviewErrorName(ReviewError error);

// What a requested flow hands to the launch.
struct ReviewInfo {
  std::string token;
};

class Review {
 public:
  virtual ~Review() = default;

  static Review& Instance();
  // Puts `review` in place (not owned) while the lease lives; the local one again once every lease has ended.
  [[nodiscard]] static Lease SetInstance(Review* review);

  using RequestDone = Callback<void(ReviewError, ReviewInfo)>;
  using LaunchDone = Callback<void(ReviewError)>;
  virtual void RequestReviewFlow(RequestDone done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
};

// No store on this computer: a request always gives a flow, and a launch logs one line.
class LocalReview : public Review {
 public:
  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;

  int Requests() const { return _requests; }
  int Launches() const { return _launches; }

 private:
  int _requests = 0;
  int _launches = 0;
};

}  // namespace platform
