#pragma once
// Small pieces the local services share: how they open their database, the slot behind each
// service's Current()/SetCurrent(), and random identifiers.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "platform/store/Database.h"

namespace platform {

// A service leaves a damaged file as it is (it may still be recovered) and answers errors.
inline constexpr DatabaseOptions kServiceDatabase{DamagedFile::LeaveUntouched, /*fullSync=*/false};

// The implementation in use of one service: whatever start-up or a test set, else the local one,
// made on first use.
template <class Service>
class CurrentService {
 public:
  template <class MakeLocal>
  static Service& Get(MakeLocal&& makeLocal) {
    auto& slot = Slot();
    if (!slot) slot = makeLocal();
    return *slot;
  }
  static void Set(std::shared_ptr<Service> service) { Slot() = std::move(service); }

 private:
  static std::shared_ptr<Service>& Slot() {
    static std::shared_ptr<Service> current;
    return current;
  }
};

std::string HexText(const unsigned char* bytes, size_t count, bool upper = false);
// `bytes` random bytes as hex digits (libsodium, which the caller has started).
std::string RandomHex(size_t bytes, bool upper = false);

}  // namespace platform
