/*
 * Simulates two ad networks locally, behind the Ads interface that Instance hands out. The calls
 * build on each other: Initialize at least one network, Load a placement, then Show it, which uses
 * the load up. Results reach the caller through callbacks posted to MainLoop under the callback's
 * owner, not from inside the call. Network state is shared by the whole process, while loaded
 * placements, running shows and metadata belong to the LocalAds object.
 */
#include "platform/services/Ads.h"

#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/services/ServiceScreens.h"
#include "platform/services/AdsLocal.h"
#include "platform/base/BuildSettings.h"
#include "platform/services/ServiceSupport.h"

namespace platform {
namespace {

// Class-wide: the networks are process-wide, whichever object asks.
struct NetworkState {
  bool initialized = false;
  int starts = 0;
};
// Indexed by the number of the AdNetwork value, so a further network needs a further element here
// and its own name in NetworkName.
NetworkState g_networks[2];

const char* NetworkName(AdNetwork n) { return n == AdNetwork::First ? "first" : "second"; }

}  // namespace

const char* AdInitializationErrorName(AdInitializationError error) {
  switch (error) {
    case AdInitializationError::None: return "None";
    case AdInitializationError::Unknown: return "UNKNOWN";
    case AdInitializationError::InternalError: return "INTERNAL_ERROR";
    case AdInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdInitializationError::AdBlockerDetected: return "AD_BLOCKER_DETECTED";
  }
  // Reached only by a number outside the cases above; with no default label, a compiler can still
  // warn about a missed one.
  return "UNKNOWN";
}

const char* AdShowResultName(AdShowResult result) {
  switch (result) {
    case AdShowResult::Completed: return "COMPLETED";
    case AdShowResult::Skipped: return "SKIPPED";
    case AdShowResult::Failed: return "FAILED";
  }
  return "FAILED";
}

Ads& Ads::Instance() {
  return ServiceSlot<Ads>::Get([] { return std::make_shared<LocalAds>(); });
}

void Ads::SetInstance(std::shared_ptr<Ads> ads) { ServiceSlot<Ads>::Install(std::move(ads)); }

void LocalAds::Initialize(AdNetwork network, bool testMode, InitCallback onDone) {
  // Copies onDone, since the posted call runs after Initialize has returned.
  auto answer = [onDone](bool ok, AdInitializationError e, std::string message) {
    if (onDone) MainLoop::Post(onDone.Owner(), [onDone, ok, e, message] { onDone(ok, e, message); });
  };
  auto& state = g_networks[static_cast<int>(network)];
  if (state.initialized) {
    Log::Debug(std::string("ads: the ") + NetworkName(network) + " network is already initialised");
    // A repeated call counts as success but does not raise starts.
    return answer(true, AdInitializationError::None, "");
  }
  // This build runs on Android and desktops: the non-iPhone id of the second network applies.
  std::string key = network == AdNetwork::First ? "Ads.FirstNetwork.AppId" : "Ads.SecondNetwork.GameIdOther";
  std::string id = BuildSettings::Get().Text(key);
  if (id.empty()) {
    Log::Error(std::string("ads: the ") + NetworkName(network) + " network has no id (build setting " + key + ")");
    // The network is not marked as initialised, so a later call can succeed once the setting is
    // there.
    return answer(false, AdInitializationError::InvalidArgument, "no id for the network in the build settings");
  }
  state.initialized = true;
  ++state.starts;
  Log::Info(std::string("ads: the ") + NetworkName(network) + " network started" + (testMode ? " in test mode" : ""));
  answer(true, AdInitializationError::None, "");
}

bool LocalAds::IsInitialized(AdNetwork network) const { return g_networks[static_cast<int>(network)].initialized; }

int LocalAds::InitializationCount(AdNetwork network) { return g_networks[static_cast<int>(network)].starts; }

// Forgets the networks only; placements that a LocalAds has loaded stay loaded.
void LocalAds::ResetProcessState() {
  for (auto& n : g_networks) n = NetworkState{};
}

void LocalAds::SetUserMetadata(AdNetwork network, const std::string& key, const std::string& value) {
  // The pair keeps the same key separate for each network; a second value replaces the first.
  _metadata[{static_cast<int>(network), key}] = value;
}

std::string LocalAds::UserMetadata(AdNetwork network, const std::string& key) const {
  auto it = _metadata.find({static_cast<int>(network), key});
  return it == _metadata.end() ? std::string() : it->second;
}

void LocalAds::Load(AdKind /*kind*/, const std::string& placementId, LoadCallback onDone) {
  auto answer = [onDone](bool ok, std::string message) {
    if (onDone) MainLoop::Post(onDone.Owner(), [onDone, ok, message] { onDone(ok, message); });
  };
  // Either network will do, as a placement is not tied to one here.
  if (!IsInitialized(AdNetwork::First) && !IsInitialized(AdNetwork::Second)) {
    Log::Warning("ads: load of " + placementId + " before any network is initialised");
    return answer(false, "no ad network is initialised");
  }
  if (placementId.empty()) {
    Log::Warning("ads: load without a placement id");
    return answer(false, "no placement id");
  }
  // A set, so loading twice before a show still allows just one show.
  _loaded.insert(placementId);
  answer(true, "");
}

bool LocalAds::IsLoaded(const std::string& placementId) const { return _loaded.count(placementId) > 0; }

void LocalAds::Show(AdKind kind, const std::string& placementId, ShowCallback onDone) {
  // A placement loaded again while its ad is up is refused too, since _showing holds one card per
  // id; that load is kept for a later show.
  if (!IsLoaded(placementId) || _showing->count(placementId)) {
    Log::Warning("ads: show of " + placementId + " that is not loaded");
    if (onDone) MainLoop::Post(onDone.Owner(), [onDone] { onDone(AdShowResult::Failed, "the placement is not loaded"); });
    return;
  }
  // Spent at the start, so the next show needs a new Load.
  _loaded.erase(placementId);
  bool rewarded = kind == AdKind::Rewarded;
  int frames = rewarded ? kRewardedFrames : kInterstitialFrames;
  Log::Info(std::string("ads: ") + (rewarded ? "rewarded placeholder" : "interstitial placeholder") + " for " +
            placementId);
  // Without a frame loop there is nothing to draw on; the offer still runs its frames.
  Ref<Component> card;
  if (ServiceScreens::Instance().HasFrameLoop()) card = ServiceScreens::Instance().ShowAdCard(rewarded, frames);
  (*_showing)[placementId] = card;
  // The answer holds only a weak link to the state, so a stand-in destroyed meanwhile is never touched.
  std::weak_ptr<Showing> showing = _showing;
  // The card's end belongs to the stand-in (it closes its cards when it goes); the answer belongs to
  // the asker and comes even when the stand-in has gone.
  MainLoop::Post(
      Lifetime(_showing), [showing, placementId, card] {
        ServiceScreens::Instance().Close(card);
        if (auto map = showing.lock()) map->erase(placementId);
      },
      frames);
  // Waits as many frames as the card does. A show that was accepted ends as Completed; Skipped is
  // not reported here.
  if (onDone) MainLoop::Post(onDone.Owner(), [onDone] { onDone(AdShowResult::Completed, ""); }, frames);
}

Component* LocalAds::Placeholder(const std::string& placementId) const {
  auto it = _showing->find(placementId);
  // Null has two meanings: no show is running, or one runs without a card because there was no
  // frame loop.
  return it == _showing->end() ? nullptr : it->second.Get();
}

LocalAds::~LocalAds() {
  // Only cards still up ask the screens: at exit they may have gone first.
  for (auto& [id, card] : *_showing)
    if (card) ServiceScreens::Instance().Close(card);
}

}  // namespace platform
