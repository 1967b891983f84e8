#pragma once
// Text to gzip bytes and back (one gzip member of deflate data, no further encoding).
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class StringCompressor {
 public:
  // Largest text Unzip gives back; bigger output is refused (a small input can inflate to gigabytes).
  static constexpr size_t MaxUnzippedBytes = 64u * 1024u * 1024u;

  // The UTF-8 bytes of the text as gzip data (empty, with a log line, only if zlib fails).
  static std::vector<uint8_t> Zip(std::string_view str);
  // The text in gzip data (concatenated members are read in turn); nothing, with a log line,
  // for data that is not gzip, is damaged or truncated, or inflates beyond the limit.
  static std::optional<std::string> Unzip(std::span<const uint8_t> bytes, size_t maxBytes = MaxUnzippedBytes);
  // Copies a stream into another in blocks of 4096 bytes until the source is exhausted.
  static void CopyTo(std::istream& src, std::ostream& dest);
};
