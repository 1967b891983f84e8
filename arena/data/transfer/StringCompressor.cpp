#include "arena/data/transfer/StringCompressor.h"

#include <optional>

#include "foundation/records/StringCompressor.h"

namespace transfer {

std::vector<uint8_t> StringCompressor::Zip(std::string_view text) { return ::StringCompressor::Zip(text); }

Result<std::string> StringCompressor::Unzip(std::span<const uint8_t> bytes, size_t maxBytes) {
  // An empty array holds no gzip member at all, so it is not a packed text (Zip of "" is not empty).
  if (bytes.size() < 18 || bytes[0] != 0x1f || bytes[1] != 0x8b)
    return Result<std::string>::Failure("Unzip failed", "the data is not gzip");
  std::optional<std::string> text = ::StringCompressor::Unzip(bytes, maxBytes);
  if (!text)
    return Result<std::string>::Failure("Unzip failed", "the data is damaged, truncated or inflates past " +
                                                            std::to_string(maxBytes) + " bytes");
  return Result<std::string>::Of(std::move(*text));
}

void StringCompressor::CopyTo(std::istream& source, std::ostream& destination) {
  ::StringCompressor::CopyTo(source, destination);
}

}  // namespace transfer
