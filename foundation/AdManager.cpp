/*
 * Pays rewarded offers through one static path and starts the ad networks. ShowRewardAd stores the
 * caller's callback, raises the load cover and goes straight to OnReward, which raises the reward
 * event, runs the callback and lowers the cover. Concluding ad reports and the rewarded unit's
 * answers enter at OnReward too, so a payment may find no callback stored. Callback, events and
 * initialised flag are shared by the whole process, not held per component.
 */
#include "foundation/AdManager.h"

#include "foundation/Diagnostics.h"
#include "platform/base/Log.h"
#include "platform/services/Ads.h"
#include "platform/base/BuildSettings.h"
#include "platform/services/Device.h"

using platform::Log;

AdManager::Method AdManager::OnRewardMethod;
bool AdManager::AdsInitialized = false;
platform::Event<> AdManager::OnRewardPaid;
platform::Event<bool> AdManager::OnLoadScreen;

void AdManager::Initialise() {
  s_instance.Claim(this);
  const auto& settings = platform::BuildSettings::Get();
  // A game id set beforehand wins; the build setting only fills an empty one.
  if (gameId.empty()) gameId = settings.Text("Ads.SecondNetwork.GameIdOther");
  Init();
}

void AdManager::OnDestroyed() {
  s_instance.Release(this);
}

void AdManager::Init() {
  // The flag is static and set before the networks answer, so a second component returns here, and
  // a failed initialisation is not tried again by a later one.
  if (AdsInitialized) return;
  AdsInitialized = true;
  auto report = [](bool success, platform::AdInitializationError error, const std::string& message) {
    if (!Log::IsDebugBuild()) return;
    if (success)
      Log::Debug(" ADS INITIALIZED");
    else
      Log::Debug(std::string(" ADS FAILED TO INITIALIZE ERROR: ") + platform::AdInitializationErrorName(error) +
                 " msg: " + message);
  };
  auto& ads = platform::Ads::Instance();
  ads.Initialize(platform::AdNetwork::Second, testMode, {this, report});
  // This network's answer leads to LoadRewardAd whether it succeeded or not; only the second
  // network's result is logged.
  ads.Initialize(platform::AdNetwork::First, testMode,
                 {this, [](bool, platform::AdInitializationError, const std::string&) { LoadRewardAd(); }});
  DebugText::DisplayString("Ads Initialized...");
}

void AdManager::ShowRewardAd(Method onRewardMethod) {
  // Stored before anything is raised, because OnReward takes the callback from this field and not
  // from an argument.
  OnRewardMethod = std::move(onRewardMethod);
  OnLoadScreen.Invoke(true);
  OnReward();
}

void AdManager::OnReward() {
  if (Log::IsDebugBuild()) Log::Debug("ON REWARD!");
  OnRewardPaid.Invoke();
  if (OnRewardMethod) {
    // Cleared before the call: a reward that starts another offer stores its own callback.
    Method reward = std::move(OnRewardMethod);
    // A moved-from std::function may still hold something, so only this assignment makes the field
    // surely empty.
    OnRewardMethod = nullptr;
    reward();
  }
  LoadRewardAd();
  // Sent on each payment, even one that came from an ad report and never raised the cover, so
  // listeners must accept a false without a true before it. Nested offers send one false each.
  OnLoadScreen.Invoke(false);
}

// Loaded, Opened and Failed only log, in debug builds. If one ad sends two concluding reports,
// such as RewardEarned and then Closed, the callback runs once, as the first call empties it, but
// OnRewardPaid is raised both times.
void AdManager::OnAdReport(AdReport report) {
  switch (report) {
    case AdReport::Closed:
    case AdReport::LeftApplication:
    case AdReport::ShowFailed:
    case AdReport::RewardEarned:
    case AdReport::Finished:
    case AdReport::Skipped:
      OnReward();
      return;
    default:
      if (Log::IsDebugBuild()) Log::Debug("Ad report " + std::to_string(static_cast<int>(report)));
  }
}

void AdNetworkSetup::Init() {
  testMode = platform::Device::Instance().IsDebugBuild();
  const auto& settings = platform::BuildSettings::Get();
  // Unlike AdManager, this replaces a game id already set, and it neither reads nor sets
  // AdsInitialized.
  gameId = settings.Text(platform::Device::Instance().Platform() == platform::PlatformKind::IPhone
                             ? "Ads.SecondNetwork.GameIdIPhone"
                             : "Ads.SecondNetwork.GameIdOther");
  auto& ads = platform::Ads::Instance();
  ads.Initialize(platform::AdNetwork::Second, testMode,
                 {this, [](bool success, platform::AdInitializationError error, const std::string& message) {
                    if (success)
                      Log::Info("Ad network initialised");
                    else
                      Log::Warning(std::string("Ad network failed to initialise: ") +
                                   platform::AdInitializationErrorName(error) + " " + message);
                  }});
  ads.SetUserMetadata(platform::AdNetwork::Second, "nonbehavioral", "true");
  rewarded.androidAdUnitId = settings.Text("Ads.SecondNetwork.RewardedPlacementAndroid");
  interstitial.androidAdUnitId = settings.Text("Ads.SecondNetwork.InterstitialPlacementAndroid");
  interstitial.iOsAdUnitId = settings.Text("Ads.SecondNetwork.InterstitialPlacementIPhone");
}

void InterstitialAdUnit::LoadAd(const platform::Lifetimed* owner) {
  const std::string id = platform::Device::Instance().Platform() == platform::PlatformKind::IPhone ? iOsAdUnitId
                                                                                                  : androidAdUnitId;
  // One lifetime guards both the load answer and the show answer. The callbacks hold copies of it
  // and of the id, so they never reach back into the unit.
  const platform::Lifetime life = owner ? owner->GetLifetime() : platform::Lifetime{};
  platform::Ads::Instance().Load(platform::AdKind::Interstitial, id, {life, [id, life](bool loaded, const std::string& message) {
    if (!loaded) {
      Log::Debug("Interstitial failed to load: " + message);
      return;
    }
    platform::Ads::Instance().Show(platform::AdKind::Interstitial, id, {life, [](platform::AdShowResult result, const std::string& m) {
      if (result == platform::AdShowResult::Failed) Log::Debug("Interstitial failed to show: " + m);
    }});
  }});
}

void RewardedAdUnit::LoadAd(const platform::Lifetimed* owner) {
  const std::string id = androidAdUnitId;
  const platform::Lifetime life = owner ? owner->GetLifetime() : platform::Lifetime{};
  platform::Ads::Instance().Load(platform::AdKind::Rewarded, id, {life, [id, life](bool loaded, const std::string&) {
    // A failed load pays at once without a show, so the player does not lose the reward for want
    // of an ad.
    if (!loaded) return AdManager::OnReward();
    platform::Ads::Instance().Show(platform::AdKind::Rewarded, id, {life, [](platform::AdShowResult result, const std::string& m) {
      // Only a completed show pays; a failed one is logged, and other results do nothing.
      if (result == platform::AdShowResult::Completed)
        AdManager::OnReward();
      else if (result == platform::AdShowResult::Failed)
        Log::Debug("Rewarded ad failed to show: " + m);
    }});
  }});
}
