#pragma once
// A review prompt whose answers the test chooses; answers arrive on the main loop like the real
// ones. Installed as Review::Instance() while it lives.
#include "platform/services/Review.h"

namespace platform::testing {

class FakeReview : public Review {
 public:
  FakeReview();
  ~FakeReview() override;

  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;

  ReviewError requestResult = ReviewError::None;
  ReviewError launchResult = ReviewError::None;
  int requests = 0;
  int launches = 0;

 private:
  Lease _lease;  // takes this fake out again when it goes
};

}  // namespace platform::testing
