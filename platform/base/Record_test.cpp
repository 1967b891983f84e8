#include "platform/base/Record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
#define FIST_TYPE(X) X(None, 0) X(Fist, 3) X(Sword, 7)
NAMED_ENUM(WeaponKind, int32_t, FIST_TYPE)

struct Sample {
  int32_t Chance = 100;
  std::string Name;
  WeaponKind Kind = WeaponKind::None;
};
RECORD(Sample, Chance, Name, Kind)

TEST(Record, VisitsFieldsInOrderWithNames) {
  Sample s;
  std::vector<std::string> names;
  VisitRecordFields(s, [&](const char* n, auto&) { names.push_back(n); });
  EXPECT_EQ(names, (std::vector<std::string>{"Chance", "Name", "Kind"}));
  EXPECT_EQ(RecordName<Sample>(), "Sample");
}

TEST(Record, EnumNamesReadInEitherCase) {
  EXPECT_EQ(EnumName(WeaponKind::Fist), "Fist");
  EXPECT_EQ(EnumToString(static_cast<WeaponKind>(42)), "42");
  EXPECT_EQ(EnumParse<WeaponKind>("FIST"), WeaponKind::Fist);
  EXPECT_EQ(EnumParse<WeaponKind>("sword"), WeaponKind::Sword);
  EXPECT_FALSE(EnumParse<WeaponKind>("Axe").has_value());
  EXPECT_EQ(EnumCount<WeaponKind>(), 3u);
}
}  // namespace
