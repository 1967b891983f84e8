/*
 * Plays through the two steps of a review prompt locally, writing a log line where the prompt
 * would open. The request hands out a fixed token, the launch accepts only that token, and both
 * answers are posted to the main loop under the callback's owner, so they arrive after the call
 * has returned.
 */
#include "platform/services/Review.h"

#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"

namespace platform {
namespace {
constexpr const char* kLocalToken = "local-review-flow";
}  // namespace

const char* ReviewErrorName(ReviewError error) {
  switch (error) {
    case ReviewError::None: return "None";
    case ReviewError::NotAvailable: return "NotAvailable";
    case ReviewError::FlowNotRequested: return "FlowNotRequested";
  }
  return "None";
}

Review& Review::Instance() { return ServiceSlot<Review, LocalReview>::Get(); }

Lease Review::SetInstance(Review* review) { return ServiceSlot<Review, LocalReview>::Lend(review); }

void LocalReview::RequestReviewFlow(RequestDone done) {
  ++_requests;
  if (done) MainLoop::Post(done.Owner(), [done] {
    if (done) done(ReviewError::None, ReviewInfo{kLocalToken});
  });
}

void LocalReview::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
  // Any other token, such as an empty one, gives FlowNotRequested and leaves _launches unchanged.
  ReviewError result = info.token == kLocalToken ? ReviewError::None : ReviewError::FlowNotRequested;
  if (result == ReviewError::None) {
    ++_launches;
    Log::Info("review: the review prompt would open here (no store on this platform)");
  }
  if (done) MainLoop::Post(done.Owner(), [done, result] {
    if (done) done(result);
  });
}

}  // namespace platform
