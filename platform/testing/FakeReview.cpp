/*
 * Replaces the Review instance while it lives, counting calls and answering them from the main
 * loop, never inside the call.
 */
#include "platform/testing/FakeReview.h"

#include "platform/base/MainLoop.h"

namespace platform::testing {

FakeReview::FakeReview() : _previous(&Review::Instance()) { Review::SetInstance(this); }
FakeReview::~FakeReview() { Review::SetInstance(_previous); }

void FakeReview::RequestReviewFlow(RequestDone done) {
  ++requests;
  // Copied now, so changing requestResult before the loop runs does not alter this answer.
  ReviewError result = requestResult;
  MainLoop::Post([done = std::move(done), result] {
    if (done) done(result, ReviewInfo{result == ReviewError::None ? "fake-review-flow" : ""});
  });
}

void FakeReview::LaunchReviewFlow(const ReviewInfo&, LaunchDone done) {
  ++launches;
  ReviewError result = launchResult;
  MainLoop::Post([done = std::move(done), result] {
    if (done) done(result);
  });
}

}  // namespace platform::testing
