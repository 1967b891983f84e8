#include "arena/server/facade/ServerReplies.h"

#include "platform/base/CurrentInstance.h"

#include "foundation/SceneLoaderView.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"

namespace arena::server {

namespace {
using Slot = platform::ServiceSlot<ServerReplies>;
}  // namespace

void ServerReplies::LoadScene(SceneCode code) { SceneLoaderMediator::LoadScene(code); }

void ServerReplies::OpenUrl(const std::string& url) { platform::Links::Instance().OpenUrl(url); }

std::string ServerReplies::InstalledVersion() const { return platform::Device::Instance().ApplicationVersion(); }

void ServerReplies::SetInstance(ServerReplies* replies) {
  // Not owned: whoever sets one keeps it alive and sets nullptr before it goes.
  Slot::Install(replies ? std::shared_ptr<ServerReplies>(replies, [](auto*) {}) : nullptr);
}

ServerReplies& ServerReplies::Instance() { return Slot::Get(); }

}  // namespace arena::server
