#include "arena/server/player/ClientReplies.h"

namespace arena::server {

namespace {
ClientReplies g_silent;
ClientReplies* g_client = nullptr;
}  // namespace

void ClientReplies::Set(ClientReplies* client) { g_client = client; }

ClientReplies& ClientReplies::Current() { return g_client ? *g_client : g_silent; }

}  // namespace arena::server
