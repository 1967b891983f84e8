#include "platform/services/GameBackend.h"

#include "platform/services/LocalGameBackend.h"
#include "platform/store/DataDirectory.h"

namespace platform {
namespace {

std::shared_ptr<GameBackend>& Slot() {
  static std::shared_ptr<GameBackend> current;
  return current;
}

}  // namespace

std::string BackendErrorName(BackendErrorCode code) {
  switch (code) {
#define ZBE(name) \
  case BackendErrorCode::name: return #name;
    ZBE(Success)
    ZBE(InvalidParams)
    ZBE(AccountNotFound)
    ZBE(InvalidUsernameOrPassword)
    ZBE(EmailAddressNotAvailable)
    ZBE(UsernameNotAvailable)
    ZBE(LinkedAccountAlreadyClaimed)
    ZBE(AccountAlreadyLinked)
    ZBE(BuildNotFound)
    ZBE(DisplayNameNotAvailable)
    ZBE(NotAuthenticated)
    ZBE(InvalidSessionTicket)
    ZBE(DeviceAlreadyClaimed)
    ZBE(ServiceUnavailable)
    ZBE(BuildNotAvailable)
    ZBE(MatchmakingUnavailable)
    ZBE(TooManyRequests)
#undef ZBE
  }
  return std::to_string(static_cast<int32_t>(code));
}

GameBackend& GameBackend::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_shared<LocalGameBackend>(DataDirectory() + "/backend.sqlite");
  return *slot;
}

void GameBackend::SetCurrent(std::shared_ptr<GameBackend> backend) { Slot() = std::move(backend); }

}  // namespace platform
