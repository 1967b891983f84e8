// Saves written by an earlier build (every field set) load into the same records and write back
// the same text: moving records between libraries changed no name, number or JSON form.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/RecordSerializer.h"
#include "zorv/run/ZorvGameData.h"
#include "zorv/run/ZorvPlayerData.h"

namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ZORV_TEST_SOURCE_DIR) + "/testdata/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

template <class T>
void ExpectLoadsAndWritesBackTheSame(const std::string& name) {
  SCOPED_TRACE(name);
  const std::string saved = ReadFixture(name);
  ASSERT_FALSE(saved.empty());
  std::optional<T> record = RecordSerializer::Deserialize<T>(saved);
  ASSERT_TRUE(record.has_value());
  EXPECT_NE(saved, RecordSerializer::Serialize(T{}).value_or(""));  // every field was set
  EXPECT_EQ(RecordSerializer::Serialize(*record).value_or(""), saved);
}

TEST(OlderSaves, LoadAndWriteBackUnchanged) {
  ExpectLoadsAndWritesBackTheSame<ZorvGameData>("ZorvGameData");  // holds earned trophies
  ExpectLoadsAndWritesBackTheSame<ZorvPlayerData>("ZorvPlayerData");
  ExpectLoadsAndWritesBackTheSame<PlayerCombinedPayLoad>("PlayerCombinedPayLoad");
}

}  // namespace
