#pragma once
// The local stand-in for the ad networks: nothing is fetched. A rewarded offer shows a short
// placeholder card (the ad card of ServiceScreens, while an application runs, windowed or headless) for a number of
// frames and reports completion; an interstitial shows the same card for a few frames.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Ads.h"

namespace platform {

class LocalAds : public Ads {
 public:
  LocalAds() = default;
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;
  // Takes down the cards of offers still running; their answers still come.
  ~LocalAds() override;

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
  // The card of a placement being shown (null when none is up, or without an application).
  Component* Placeholder(const std::string& placementId) const;

 private:
  std::set<std::string> _loaded;
  // Placements being shown, with their cards.
  using Showing = std::map<std::string, Ref<Component>>;
  std::shared_ptr<Showing> _showing = std::make_shared<Showing>();
  std::map<std::pair<int, std::string>, std::string> _metadata;
};

}  // namespace platform
