/*
 * Turns backend error codes into names and hands out the backend in use, by default one kept in a
 * database file.
 */
#include "platform/services/GameBackend.h"

#include "platform/services/LocalGameBackend.h"
#include "platform/services/ServiceSupport.h"
#include "platform/store/DataDirectory.h"

namespace platform {
std::string BackendErrorName(BackendErrorCode code) {
  switch (code) {
// Each use becomes a case that returns the member's own spelling. A member added to the enum needs
// a line here, or its number comes out as the text.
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

GameBackend& GameBackend::Instance() {
  // The path is built inside the function, so the data directory is asked for when a backend is
  // made.
  return DataFolderSlot<GameBackend, LocalGameBackend>::Get(
      [] { return std::make_shared<LocalGameBackend>(DataDirectory() + "/backend.sqlite"); });
}

void GameBackend::SetInstance(std::shared_ptr<GameBackend> backend) {
  DataFolderSlot<GameBackend, LocalGameBackend>::Install(std::move(backend));
}

}  // namespace platform
