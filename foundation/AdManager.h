#pragma once
// The ad service of both games. A rewarded offer pays at once inside ShowRewardAd, no interstitial
// is ever shown, and the two networks are initialised once per process. The games hear of a reward
// and of the load cover through class-wide events, so this floor knows nothing of them.
#include <functional>
#include <string>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"

class AdManager : public platform::Component {
 public:
  using Method = std::function<void()>;

  static AdManager* Instance() { return s_instance.Get(); }
  static inline platform::SingleInstance<AdManager> s_instance;
  static Method OnRewardMethod;
  static bool AdsInitialized;

  // Raised on the reward path before the caller's reward runs (the run's reward event listens).
  static platform::Event<> OnRewardPaid;
  // The game's full-screen load cover: true to show, false to hide. Nobody listening: nothing shown.
  static platform::Event<bool> OnLoadScreen;

  // Build settings: the second network's game id and test mode.
  std::string gameId;
  bool testMode = false;

  static void ShowRewardAd(Method onRewardMethod);
  static void OnReward();
  static void ShowInterstitial() {}
  static void LoadRewardAd() {}
  void Init();

  // The networks' reports about ads they display; every one that concludes an ad pays.
  enum class AdReport { Loaded, Opened, Closed, LeftApplication, ShowFailed, RewardEarned, Finished, Skipped, Failed };
  static void OnAdReport(AdReport report);

 protected:
  void Initialise() override;
  void OnDestroyed() override;
};

// A placement of the second network: loads when asked and shows as soon as it has loaded.
class InterstitialAdUnit {
 public:
  std::string androidAdUnitId, iOsAdUnitId;
  // Answers reach the unit only while `owner` lives.
  void LoadAd(const platform::Lifetimed* owner);
};

// The rewarded placement pays when its show completes, and also when it fails to load.
class RewardedAdUnit {
 public:
  std::string androidAdUnitId;
  // Answers reach the unit only while `owner` lives.
  void LoadAd(const platform::Lifetimed* owner);
};

// The second network's own set-up; nothing calls its Init, as in the shipped game.
class AdNetworkSetup : public platform::Component {
 public:
  bool testMode = false;
  std::string gameId;
  RewardedAdUnit rewarded;
  InterstitialAdUnit interstitial;
  void Init();
};

// The third network's component: no behaviour.
class ThirdAdNetworkManager : public platform::Component {};
