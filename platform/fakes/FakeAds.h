#pragma once
// Ads for tests: per-instance state (not process-wide), answers one frame later, outcomes chosen by the test.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services/Ads.h"

namespace platform::testing {

class FakeAds : public Ads {
 public:
  static std::shared_ptr<FakeAds> Install();

  // Test controls.
  bool InitializeSucceeds = true;
  bool LoadSucceeds = true;
  AdShowResult ShowResult = AdShowResult::Completed;

  // What was asked.
  int InitializeCalls[2] = {0, 0};
  int NetworkStarts[2] = {0, 0};
  std::map<std::string, std::string> Metadata;  // "network/key" -> value
  std::vector<std::string> Shown;                // placement ids, in order

  void Initialize(AdNetwork network, bool testMode, InitCallback onDone) override;
  bool IsInitialized(AdNetwork network) const override { return _initialized[static_cast<int>(network)]; }
  void SetUserMetadata(AdNetwork network, const std::string& key, const std::string& value) override;
  void Load(AdKind kind, const std::string& placementId, LoadCallback onDone) override;
  bool IsLoaded(const std::string& placementId) const override { return _loaded.count(placementId) > 0; }
  void Show(AdKind kind, const std::string& placementId, ShowCallback onDone) override;

 private:
  bool _initialized[2] = {false, false};
  std::set<std::string> _loaded;
};

}  // namespace platform::testing
