#pragma once
// The local stand-in for the ad networks: nothing is fetched. A rewarded offer runs a short
// placeholder (a delay of frames; the on-screen card waits for the interface toolkit) and
// reports completion; an interstitial closes after a few frames.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/Ads.h"

namespace platform {

class LocalAds : public Ads {
 public:
  // Frames a rewarded placeholder stays up (about half a second at 60 frames per second).
  static constexpr int kRewardedFrames = 30;
  static constexpr int kInterstitialFrames = 5;

  void Initialize(AdNetwork network, bool testMode, InitCallback onDone) override;
  bool IsInitialized(AdNetwork network) const override;
  void SetUserMetadata(AdNetwork network, const std::string& key, const std::string& value) override;
  void Load(AdKind kind, const std::string& placementId, LoadCallback onDone) override;
  bool IsLoaded(const std::string& placementId) const override;
  void Show(AdKind kind, const std::string& placementId, ShowCallback onDone) override;

  // How often a network really started in this process (tests).
  static int InitializationCount(AdNetwork network);
  std::string UserMetadata(AdNetwork network, const std::string& key) const;
  // As if the process had just started (tests).
  static void ResetProcessState();

 private:
  std::set<std::string> _loaded;
  std::shared_ptr<std::set<std::string>> _showing = std::make_shared<std::set<std::string>>();
  std::map<std::pair<int, std::string>, std::string> _metadata;
};

}  // namespace platform
