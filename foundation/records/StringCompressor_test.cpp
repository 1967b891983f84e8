/*
 * Tests StringCompressor by round trips, by exchanging files with the system gzip in both
 * directions, and by feeding it damaged and oversized data. The exchange goes through files in
 * TestDir and a shell pipe, so it needs a POSIX shell and gzip. Refusals are checked by the empty
 * optional and by the captured log.
 */
#include "foundation/records/StringCompressor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"

namespace {

std::string TestDir() {
  const char* dir = std::getenv("ZORV_TEST_OUTPUT");
  return dir ? dir : "/tmp";
}

std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

TEST(StringCompressor, RoundTripsAnyText) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "line " + std::to_string(i) + " ";
  for (const std::string& text : {std::string(), std::string("a"), std::string("Привет, мир! Ñandú ação 日本"),
                                  std::string("nul\0inside", 10), big}) {
    std::vector<uint8_t> zipped = StringCompressor::Zip(text);
    // Ten header bytes and eight trailer bytes are the least a gzip member has, even for empty
    // text.
    ASSERT_GE(zipped.size(), 18u);
    EXPECT_EQ(zipped[0], 0x1F);
    EXPECT_EQ(zipped[1], 0x8B);
    EXPECT_EQ(StringCompressor::Unzip(zipped), text);
  }
  EXPECT_LT(StringCompressor::Zip(big).size(), big.size() / 4);
}

TEST(StringCompressor, InteroperatesWithTheSystemGzip) {
  const std::string text = "Zorv round trip ✓ Ελληνικά\nsecond line\n";
  const std::string path = TestDir() + "/string_compressor_roundtrip.gz";
  WriteFile(path, StringCompressor::Zip(text));
  EXPECT_EQ(RunCommand("gzip -dc '" + path + "'"), text);

  // Two members, as `gzip -c a; gzip -c b` writes them.
  const std::string plain = TestDir() + "/string_compressor_plain.gz";
  // The first redirection truncates and the second appends, leaving two members in one file for
  // Unzip to join.
  RunCommand("printf 'first ' | gzip -c > '" + plain + "'; printf 'second' | gzip -c >> '" + plain + "'");
  EXPECT_EQ(StringCompressor::Unzip(ReadFile(plain)), "first second");
  std::remove(path.c_str());
  std::remove(plain.c_str());
}

TEST(StringCompressor, DamagedDataGivesNoText) {
  platform::LogCapture log;
  std::vector<uint8_t> good = StringCompressor::Zip("some text worth keeping, some text worth keeping");

  std::vector<uint8_t> badCrc = good;
  // The trailer is a 4-byte CRC followed by a 4-byte length, so size - 6 falls inside the CRC.
  badCrc[badCrc.size() - 6] ^= 0xFF;
  // Cutting 5 bytes leaves the text itself decodable and only the trailer incomplete.
  std::vector<uint8_t> truncated(good.begin(), good.end() - 5);
  std::vector<uint8_t> notGzip{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0x42);
  for (const auto& bytes : {badCrc, truncated, notGzip, trailing}) EXPECT_FALSE(StringCompressor::Unzip(bytes).has_value());
  EXPECT_TRUE(log.Contains("Unzip failed"));
}

TEST(StringCompressor, RefusesOutputBeyondTheLimit) {
  platform::LogCapture log;
  std::vector<uint8_t> bomb = StringCompressor::Zip(std::string(1 << 20, '\0'));
  EXPECT_LT(bomb.size(), 4096u);
  // Four rounds of 16384 bytes reach the 65536 limit exactly and the fifth exceeds it, long before
  // the full megabyte is inflated.
  EXPECT_FALSE(StringCompressor::Unzip(bomb, 64 * 1024).has_value());
  EXPECT_TRUE(log.Contains("larger than the limit"));
  EXPECT_EQ(StringCompressor::Unzip(bomb, 1 << 20)->size(), size_t(1) << 20);
}

TEST(StringCompressor, CopyToMovesEveryByte) {
  std::string data(10000, 'x');
  // 7 and 256 share no factor, so these writes place every byte value, nul and newline included,
  // among the x's.
  for (size_t i = 0; i < data.size(); i += 7) data[i] = static_cast<char>(i);
  std::istringstream src(data);
  std::ostringstream dest;
  StringCompressor::CopyTo(src, dest);
  EXPECT_EQ(dest.str(), data);
}

}  // namespace
