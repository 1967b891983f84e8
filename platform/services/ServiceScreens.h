#pragma once
// What the local stand-ins of the ad networks and the store put on the screen. The floor with a
// screen installs the real cards with the platform's systems; without them nothing is shown: an ad
// offer still runs its frames, and a purchase goes through without asking.
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class ServiceScreens {
 public:
  using Answer = std::function<void(bool buy)>;
  virtual ~ServiceScreens() = default;

  // Whether a frame loop runs that a card can be shown in, and whether it has a window.
  virtual bool HasFrameLoop() const { return false; }
  virtual bool IsWindowed() const { return false; }
  // The ad card counting down `frames` frames; null when nothing can be shown.
  virtual Component* ShowAdCard(bool /*rewarded*/, int /*frames*/) { return nullptr; }
  // The store's confirmation, answering once; null when nothing can be shown.
  virtual Component* ShowPurchaseDialog(const std::string& /*title*/, const std::string& /*price*/,
                                        Answer /*answer*/) {
    return nullptr;
  }
  // Takes a card or dialog down at once without an answer (nothing when it has gone already).
  virtual void Close(const Ref<Component>& /*shown*/) {}

  static ServiceScreens& Instance();
  static void SetInstance(std::shared_ptr<ServiceScreens> screens);
};

}  // namespace platform
