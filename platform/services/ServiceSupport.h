#pragma once
// Small pieces the local services share: how they open their database, and random identifiers.
#include <cstddef>
#include <string>

#include "platform/base/CurrentInstance.h"
#include "platform/store/Database.h"

namespace platform {

// A service leaves a damaged file as it is (it may still be recovered) and answers errors.
inline constexpr DatabaseOptions kServiceDatabase{DamagedFile::LeaveUntouched, /*fullSync=*/false};

std::string HexText(const unsigned char* bytes, size_t count, bool upper = false);
// `bytes` random bytes as hex digits (libsodium, which the caller has started).
std::string RandomHex(size_t bytes, bool upper = false);

}  // namespace platform
