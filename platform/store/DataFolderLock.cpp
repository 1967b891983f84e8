#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/base/Log.h"

namespace platform {

DataFolderLock::DataFolderLock(const std::string& directory)
    : _path((std::filesystem::path(directory) / kFileName).string()) {
  _fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A folder that cannot be written may still hold the file of an earlier run: locking needs no write.
  if (_fd < 0) _fd = ::open(_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (_fd < 0) {
    Log::Warning("data folder: no lock file \"" + _path + "\" can be made (" + std::strerror(errno) +
                 "); another copy of the game on this folder would not be noticed");
    return;
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::Held;
    return;
  }
  const int error = errno;
  ::close(_fd);
  _fd = -1;
  if (error == EWOULDBLOCK) {
    _state = State::InUse;
    return;
  }
  Log::Warning("data folder: the lock file \"" + _path + "\" cannot be locked (" + std::strerror(error) + ")");
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);  // closing drops the lock
}

}  // namespace platform
