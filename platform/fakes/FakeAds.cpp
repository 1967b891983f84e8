/*
 * Decides each outcome at call time and posts it through MainLoop, so a test that changes a
 * control afterwards doesn't alter an answer already on its way.
 */
#include "platform/fakes/FakeAds.h"

#include "platform/base/MainLoop.h"

namespace platform::testing {

std::shared_ptr<FakeAds> FakeAds::Install() {
  auto fake = std::make_shared<FakeAds>();
  Ads::SetInstance(fake);
  return fake;
}

void FakeAds::Initialize(AdNetwork network, bool /*testMode*/, InitCallback onDone) {
  int n = static_cast<int>(network);
  ++InitializeCalls[n];
  // A network that has started keeps succeeding even with InitializeSucceeds off. Two successful
  // calls give InitializeCalls 2 but NetworkStarts 1.
  bool ok = _initialized[n] || InitializeSucceeds;
  if (!_initialized[n] && ok) {
    _initialized[n] = true;
    ++NetworkStarts[n];
  }
  auto error = ok ? AdInitializationError::None : AdInitializationError::InternalError;
  if (onDone)
    MainLoop::Post(onDone.Owner(), [onDone, ok, error] { onDone(ok, error, ok ? "" : "injected failure"); });
}

void FakeAds::SetUserMetadata(AdNetwork network, const std::string& key, const std::string& value) {
  Metadata[std::to_string(static_cast<int>(network)) + "/" + key] = value;
}

void FakeAds::Load(AdKind, const std::string& placementId, LoadCallback onDone) {
  bool ok = LoadSucceeds && !placementId.empty();
  // A failed load leaves an ad loaded earlier under the same id in place.
  if (ok) _loaded.insert(placementId);
  if (onDone) MainLoop::Post(onDone.Owner(), [onDone, ok] { onDone(ok, ok ? "" : "injected failure"); });
}

void FakeAds::Show(AdKind, const std::string& placementId, ShowCallback onDone) {
  AdShowResult result = IsLoaded(placementId) ? ShowResult : AdShowResult::Failed;
  // One load pays for one show: a second Show without a new Load answers Failed, yet still lands
  // in Shown.
  _loaded.erase(placementId);
  Shown.push_back(placementId);
  if (onDone) MainLoop::Post(onDone.Owner(), [onDone, result] { onDone(result, ""); });
}

}  // namespace platform::testing
