/*
 * Both functions forward to one service slot for this type, so Instance answers from what Lend
 * installed.
 */
#include "arena/server/player/ClientReplies.h"

#include "platform/base/CurrentInstance.h"

namespace arena::server {

namespace {
using Slot = platform::ServiceSlot<ClientReplies>;
}  // namespace

platform::Lease ClientReplies::Lend(ClientReplies* client) { return Slot::Lend(client); }

ClientReplies& ClientReplies::Instance() { return Slot::Get(); }

}  // namespace arena::server
