#pragma once
// Shared by the fuzz targets: a scratch folder per process and the entry point's signature.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A new empty folder for this process under $TMPDIR (or /tmp), removed at exit.
inline const std::string& ScratchDir() {
  static const std::string path = [] {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zorv-fuzz-XXXXXX";
    std::string made = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    static struct Cleanup {
      std::string dir;
      ~Cleanup() {
        std::error_code ec;
        if (dir != "/tmp") std::filesystem::remove_all(dir, ec);
      }
    } cleanup{made};
    return made;
  }();
  return path;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
