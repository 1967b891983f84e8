#include "arena/server/facade/ServerReplies.h"

#include "foundation/SceneLoaderView.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"

namespace arena::server {

namespace {
ServerReplies g_default;
ServerReplies* g_replies = nullptr;
}  // namespace

void ServerReplies::LoadScene(SceneCode code) { SceneLoaderMediator::LoadScene(code); }

void ServerReplies::OpenUrl(const std::string& url) { platform::Links::Instance().OpenUrl(url); }

std::string ServerReplies::InstalledVersion() const { return platform::Device::Instance().ApplicationVersion(); }

void ServerReplies::Set(ServerReplies* replies) { g_replies = replies; }

ServerReplies& ServerReplies::Current() { return g_replies ? *g_replies : g_default; }

}  // namespace arena::server
