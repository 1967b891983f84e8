#pragma once
// The transfer format's packer: text as the gzip stream of its UTF-8 bytes, and back. The packed
// form is those raw bytes. Unpacking refuses data that is not gzip and anything that would inflate
// past the cap (transfer objects are small; a few hundred bytes must not become gigabytes).
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arena/data/transfer/TransferResult.h"

namespace transfer {

class StringCompressor {
 public:
  static constexpr size_t MaxUnzippedBytes = 4u * 1024u * 1024u;

  static std::vector<uint8_t> Zip(std::string_view text);
  static Result<std::string> Unzip(std::span<const uint8_t> bytes, size_t maxBytes = MaxUnzippedBytes);

 private:
  static void CopyTo(std::istream& source, std::ostream& destination);
};

}  // namespace transfer
