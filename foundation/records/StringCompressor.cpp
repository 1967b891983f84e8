/*
 * Turns text into gzip bytes and back through zlib, and copies streams block by block. Zip sizes
 * its output up front and compresses in one deflate call; Unzip cannot know the size, so it
 * inflates through a fixed buffer in a loop. Each call has its own z_stream and frees it before
 * judging the outcome, and a zlib failure becomes a log line plus an empty result.
 */
#include "foundation/records/StringCompressor.h"

#include <zlib.h>

#include <limits>

#include "platform/base/Log.h"

namespace {

// Window bits for gzip framing only.
constexpr int kGzipWindow = 15 + 16;

}  // namespace

std::vector<uint8_t> StringCompressor::Zip(std::string_view str) {
  if (str.size() > std::numeric_limits<uInt>::max()) {
    platform::Log::Error("Zip: the text is too large");
    return {};
  }
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    platform::Log::Error("Zip: the compressor could not start");
    return {};
  }
  std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(str.size())));
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(str.data()));
  zs.avail_in = static_cast<uInt>(str.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  const size_t written = zs.total_out;
  deflateEnd(&zs);
  // deflateBound guarantees room for one pass.
  if (rc != Z_STREAM_END) {
    platform::Log::Error("Zip: compression failed");
    return {};
  }
  out.resize(written);
  return out;
}

std::optional<std::string> StringCompressor::Unzip(std::span<const uint8_t> bytes, size_t maxBytes) {
  // No bytes count as the empty text, without a log line, although Zip writes a whole gzip member
  // even for an empty string.
  if (bytes.empty()) return std::string();
  if (bytes.size() > std::numeric_limits<uInt>::max()) {
    platform::Log::Error("Unzip failed: the data is too large");
    return std::nullopt;
  }
  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindow) != Z_OK) {
    platform::Log::Error("Unzip: the decompressor could not start");
    return std::nullopt;
  }
  std::string out;
  unsigned char buffer[16384];
  zs.next_in = const_cast<Bytef*>(bytes.data());
  zs.avail_in = static_cast<uInt>(bytes.size());
  const char* failure = nullptr;
  while (true) {
    zs.next_out = buffer;
    zs.avail_out = sizeof buffer;
    int rc = inflate(&zs, Z_NO_FLUSH);
    const size_t produced = sizeof buffer - zs.avail_out;
    // Tested before appending, so out never exceeds maxBytes; reaching it exactly is allowed.
    if (out.size() + produced > maxBytes) {
      failure = "the text is larger than the limit";
      break;
    }
    out.append(reinterpret_cast<const char*>(buffer), produced);
    if (rc == Z_STREAM_END) {
      // Leftover input is read as a new member's header, so stray trailing bytes fail the whole
      // call and the text decoded so far is dropped.
      if (zs.avail_in == 0) break;
      // Another gzip member follows.
      if (inflateReset(&zs) != Z_OK) {
        failure = "the data is damaged";
        break;
      }
      continue;
    }
    if (rc == Z_OK) continue;
    // The output buffer is fresh each round, so no progress with no input left means the stream
    // ended early.
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
      failure = "the data is truncated";
      break;
    }
    failure = (rc == Z_DATA_ERROR) ? "the data is not gzip or is damaged" : "the data cannot be inflated";
    break;
  }
  inflateEnd(&zs);
  if (failure) {
    platform::Log::Error(std::string("Unzip failed: ") + failure);
    return std::nullopt;
  }
  return out;
}

void StringCompressor::CopyTo(std::istream& src, std::ostream& dest) {
  char buffer[4096];
  while (true) {
    src.read(buffer, sizeof buffer);
    // A short last read sets the fail state, but gcount still counts its bytes: 10000 bytes go out
    // as 4096, 4096 and 1808, then 0 ends the loop.
    const std::streamsize n = src.gcount();
    if (n <= 0) break;
    dest.write(buffer, n);
  }
}
