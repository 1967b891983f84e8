/*
 * Formats a server status record as two lines of text, without a trailing newline.
 */
#include "arena/data/transfer/TransferObjects.h"

namespace transfer {

std::string ServerStatusObject::ToString() const {
  return "Server currently has " + std::to_string(onlineUsers) + " users online.\nTotal user count: " +
         std::to_string(accountsCreated);
}

}  // namespace transfer
