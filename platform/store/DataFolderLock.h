#pragma once
// One running copy of the game per data folder: a lock on "zorv.lock" in the folder, held for the
// life of the run. The system drops it when the process ends, however it ends, so a crash never
// leaves the folder locked.
#include <string>

namespace platform {

class DataFolderLock {
 public:
  enum class State {
    Held,         // this run holds the folder
    InUse,        // another running copy holds it
    Unavailable,  // no lock file can be made (a folder that cannot be written): nothing is held
  };

  explicit DataFolderLock(const std::string& directory);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State GetState() const { return _state; }
  const std::string& Path() const { return _path; }

  static constexpr const char* kFileName = "zorv.lock";

 private:
  std::string _path;
  int _fd = -1;
  State _state = State::Unavailable;
};

}  // namespace platform
