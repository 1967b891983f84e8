#include "platform/fakes/FakeReview.h"

#include "platform/base/MainLoop.h"

namespace platform::testing {

FakeReview::FakeReview() : _lease(Review::SetInstance(this)) {}
FakeReview::~FakeReview() = default;

void FakeReview::RequestReviewFlow(RequestDone done) {
  ++requests;
  ReviewError result = requestResult;
  if (done) MainLoop::Post(done.Owner(), [done, result] {
    if (done) done(result, ReviewInfo{result == ReviewError::None ? "fake-review-flow" : ""});
  });
}

void FakeReview::LaunchReviewFlow(const ReviewInfo&, LaunchDone done) {
  ++launches;
  ReviewError result = launchResult;
  if (done) MainLoop::Post(done.Owner(), [done, result] {
    if (done) done(result);
  });
}

}  // namespace platform::testing
