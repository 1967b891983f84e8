/*
 * Checks one time in both directions, then texts that must be refused.
 */
#include "foundation/records/CraftStamp.h"

#include <gtest/gtest.h>

TEST(CraftStamp, WritesAndReadsTheForgeTimes) {
  // 123 milliseconds plus 400 microseconds make 123400 microseconds, hence the final digits 1234.
  const platform::DateTime t = platform::MakeDateTime(2026, 12, 29, 7, 5, 9, 123) + std::chrono::microseconds(400);
  EXPECT_EQ(FormatCraftStamp(t), "202612290705091234");
  EXPECT_EQ(ParseCraftStamp("202612290705091234"), t);
  for (const char* bad : {"", "2026-13-99", "20261229070509123", "2026122907050912345", "202613290705091234",
                          "202602300705091234", "20261229250509123x", "20261229240000000"})
    EXPECT_FALSE(ParseCraftStamp(bad)) << bad;
}
