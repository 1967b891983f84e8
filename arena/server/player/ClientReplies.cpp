#include "arena/server/player/ClientReplies.h"

#include "platform/base/CurrentInstance.h"

namespace arena::server {

namespace {
using Slot = platform::ServiceSlot<ClientReplies>;
}  // namespace

void ClientReplies::SetInstance(ClientReplies* client) {
  // Not owned: whoever sets one keeps it alive and sets nullptr before it goes.
  Slot::Install(client ? std::shared_ptr<ClientReplies>(client, [](auto*) {}) : nullptr);
}

ClientReplies& ClientReplies::Instance() { return Slot::Get(); }

}  // namespace arena::server
