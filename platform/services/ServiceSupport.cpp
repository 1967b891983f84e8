/*
 * Turns raw bytes into hex text, and fills a buffer from libsodium to make random identifiers of
 * twice as many characters.
 */
#include "platform/services/ServiceSupport.h"

#include <sodium.h>

#include <vector>

namespace platform {

std::string HexText(const unsigned char* bytes, size_t count, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // High half first: the byte 47 is 0x2F and gives "2f".
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 15]);
  }
  return out;
}

std::string RandomHex(size_t bytes, bool upper) {
  std::vector<unsigned char> buf(bytes);
  randombytes_buf(buf.data(), buf.size());
  return HexText(buf.data(), buf.size(), upper);
}

}  // namespace platform
