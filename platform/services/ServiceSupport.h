#pragma once
// Small pieces the local services share: how they open their database, and random identifiers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Database.h"

namespace platform {

// The device's own service files (sign-in, saved games, purchases) are treated as the stores treat
// theirs: a damaged one is kept aside and a fresh one started, so the game can go on.
inline constexpr DatabaseOptions kServiceDatabase{DamagedFile::MoveAside, /*fullSync=*/false};
// The backend stands for a server holding other people's accounts: a damaged file is left as it is
// (it may still be recovered) and every request answers an error.
inline constexpr DatabaseOptions kBackendDatabase{DamagedFile::LeaveUntouched, /*fullSync=*/false};

// The slot of a service whose local form lives in the data folder: each folder gets its own, as
// each were its own install. One stays while its folder is known, so going back to a folder finds
// it as it was (and a reference taken there still holds); it goes once the folder is forgotten.
template <class T, class Local>
class DataFolderSlot {
 public:
  template <class Make>
  static T& Get(Make&& make) {
    return ServiceSlot<T>::GetFor(DataDirectoryId(), [&] { return Kept(make); });
  }
  // As ServiceSlot::Install; the current folder's local one goes too, so nullptr brings a fresh one.
  static void Install(std::shared_ptr<T> instance) {
    const uint64_t folder = DataDirectoryId();
    std::erase_if(_kept, [folder](const auto& kept) { return kept.first == folder; });
    ServiceSlot<T>::Install(std::move(instance));
  }

 private:
  template <class Make>
  static std::shared_ptr<T> Kept(Make& make) {
    std::erase_if(_kept, [](const auto& kept) { return !IsDataDirectoryLive(kept.first); });
    const uint64_t folder = DataDirectoryId();
    for (const auto& [id, service] : _kept)
      if (id == folder) return service;
    _kept.emplace_back(folder, make());
    return _kept.back().second;
  }
  static inline std::vector<std::pair<uint64_t, std::shared_ptr<Local>>> _kept;
};

std::string HexText(const unsigned char* bytes, size_t count, bool upper = false);
// `bytes` random bytes as hex digits (libsodium, which the caller has started).
std::string RandomHex(size_t bytes, bool upper = false);

}  // namespace platform
