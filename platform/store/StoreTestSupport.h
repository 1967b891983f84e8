#pragma once
// Helpers for the store tests: a fresh folder per test and raw file reads.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::storetest {

// A new empty folder under $ZORV_TEST_OUTPUT (or /tmp), removed when the object goes.
class ScratchDir {
 public:
  ScratchDir() {
    const char* base = std::getenv("ZORV_TEST_OUTPUT");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/store-XXXXXX";
    _path = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& Path() const { return _path; }
  std::string File(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every byte the store left in its folder, database, journal and key files alike.
inline std::string AllBytesIn(const std::string& dir) {
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) all += ReadFile(entry.path().string());
  return all;
}

}  // namespace platform::storetest
