#pragma once
// Small pieces the local services share: how they open their database, and random identifiers.
#include <cstddef>
#include <string>

#include "platform/base/CurrentInstance.h"
#include "platform/store/Database.h"

namespace platform {

// The device's own service files (sign-in, saved games, purchases) are treated as the stores treat
// theirs: a damaged one is kept aside and a fresh one started, so the game can go on.
inline constexpr DatabaseOptions kServiceDatabase{DamagedFile::MoveAside, /*fullSync=*/false};
// The backend stands for a server holding other people's accounts: a damaged file is left as it is
// (it may still be recovered) and every request answers an error.
inline constexpr DatabaseOptions kBackendDatabase{DamagedFile::LeaveUntouched, /*fullSync=*/false};

std::string HexText(const unsigned char* bytes, size_t count, bool upper = false);
// `bytes` random bytes as hex digits (libsodium, which the caller has started).
std::string RandomHex(size_t bytes, bool upper = false);

}  // namespace platform
