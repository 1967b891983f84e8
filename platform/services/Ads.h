#pragma once
// The two ad networks: each is initialised once per process with its ids from the build settings;
// rewarded and interstitial placements load and show, and every outcome arrives later on the main loop.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Callbacks.h"

namespace platform {

enum class AdNetwork { First = 0, Second = 1 };
enum class AdKind { Rewarded = 0, Interstitial = 1 };
enum class AdInitializationError { None = 0, Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdShowResult { Completed = 0, Skipped = 1, Failed = 2 };
const char* AdInitializationErrorName(AdInitializationError error);
const char* AdShowResultName(AdShowResult result);

class Ads {
 public:
  using InitCallback = Callback<void(bool success, AdInitializationError error, const std::string& message)>;
  using LoadCallback = Callback<void(bool loaded, const std::string& message)>;
  using ShowCallback = Callback<void(AdShowResult result, const std::string& message)>;

  virtual ~Ads() = default;

  // The ads in use: the local stand-in unless replaced.
  static Ads& Instance();
  // Replaces them (tests); nullptr goes back to the local stand-in.
  static void SetInstance(std::shared_ptr<Ads> ads);

  // Initialises a network with its ids from the build settings. Once per process: a later call
  // starts nothing and answers success.
  virtual void Initialize(AdNetwork network, bool testMode, InitCallback onDone) = 0;
  virtual bool IsInitialized(AdNetwork network) const = 0;
  // Network-wide user metadata ("nonbehavioral" = "true" asks for non-personalised ads).
  virtual void SetUserMetadata(AdNetwork network, const std::string& key, const std::string& value) = 0;

  virtual void Load(AdKind kind, const std::string& placementId, LoadCallback onDone) = 0;
  virtual bool IsLoaded(const std::string& placementId) const = 0;
  // Shows a loaded placement; the answer comes when it has been watched, skipped or failed.
  virtual void Show(AdKind kind, const std::string& placementId, ShowCallback onDone) = 0;
};

}  // namespace platform
