#include "arena/client/world/CameraRatioObjects.h"

#include "platform/core/ResetList.h"

namespace {
// Loaded again by the next hub camera that finds none.
const bool kReset = platform::ResetList::Add("camera ratios", [] { CameraRatioObjects::Loaded.reset(); });
}  // namespace
