/*
 * Supplies the reply defaults that do more than drop the call, and routes Lend and Instance
 * through one shared service slot.
 */
#include "arena/server/facade/ServerReplies.h"

#include "platform/base/CurrentInstance.h"

#include "platform/base/Log.h"
#include "platform/services/Device.h"

namespace arena::server {

namespace {
using Slot = platform::ServiceSlot<ServerReplies>;
}  // namespace

void ServerReplies::LoadScene(SceneCode code) {
  platform::Log::Warning("server: no client to load scene " + std::to_string(static_cast<int>(code)));
}

void ServerReplies::OpenUrl(const std::string& /*url*/) { platform::Log::Warning("server: no client to open a link"); }

// Unlike RateLink, whose default is empty, this gives a real answer, asked of the device layer on
// each call.
std::string ServerReplies::InstalledVersion() const { return platform::Device::Instance().ApplicationVersion(); }

platform::Lease ServerReplies::Lend(ServerReplies* replies) { return Slot::Lend(replies); }

ServerReplies& ServerReplies::Instance() { return Slot::Get(); }

}  // namespace arena::server
