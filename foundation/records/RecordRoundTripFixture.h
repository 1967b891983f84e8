#pragma once
// Round trips of every record of a family: each test file instantiates the suite for its own
// records, so the families compile apart (and in parallel).
//   INSTANTIATE_TYPED_TEST_SUITE_P(Family, EveryRecord, ::testing::Types<...>, RecordNames);
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Dictionary.h"
#include "platform/base/Record.h"
#include "platform/base/RecordSerializer.h"

namespace {

using record_json::IsOptional;
using record_json::IsSharedPtr;
using record_json::IsVector;
// Only the insertion-ordered dictionary: it is the one keyed container the records hold.
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class H>
struct IsDictionary<platform::Dictionary<K, V, H>> : std::true_type {};

// Gives every field a value that differs from its default, so a field that is lost or read into
// the wrong member on the way shows up in the comparison.
struct Populator {
  int next = 1;

  template <class V>
  void Fill(V& v) {
    if constexpr (std::is_same_v<V, bool>) {
      v = !v;
    } else if constexpr (IsNamedEnum<V>) {
      auto entries = EnumEntries(V{});
      v = entries[1 + next++ % (entries.size() - 1)].value;
    } else if constexpr (std::is_integral_v<V>) {
      v = static_cast<V>(v + 1 + next++ % 90);
    } else if constexpr (std::is_floating_point_v<V>) {
      v = static_cast<V>(next++) + static_cast<V>(0.65);
    } else if constexpr (std::is_same_v<V, std::string>) {
      v = "text " + std::to_string(next++) + " \"quoted\" ÿ";
    } else if constexpr (IsOptional<V>::value) {
      v.emplace();
      Fill(*v);
    } else if constexpr (IsVector<V>::value) {
      v.resize(2);
      for (auto& item : v) Fill(item);
    } else if constexpr (IsDictionary<V>::value) {
      for (int i = 0; i < 2; ++i) {
        typename V::value_type::second_type value{};
        Fill(value);
        v.Add(std::to_string(next++), value);
      }
    } else if constexpr (IsSharedPtr<V>::value) {
      // Shared objects of other modules (nodes, catalogue entries) stay empty.
    } else if constexpr (IsRecord<V>) {
      VisitRecordFields(v, [this](const char*, auto& field) { Fill(field); });
    } else {
      static_assert(sizeof(V) == 0, "field type without a populate rule");
    }
  }
};

template <class T>
T Populated() {
  T record{};
  Populator().Fill(record);
  return record;
}

struct RecordNames {
  template <class T>
  static std::string GetName(int index) {
    return std::string(RecordName<T>()) + "_" + std::to_string(index);
  }
};

template <class T>
class EveryRecord : public ::testing::Test {};
TYPED_TEST_SUITE_P(EveryRecord);

TYPED_TEST_P(EveryRecord, PopulatedRecordReadsBackEqual) {
  const TypeParam written = Populated<TypeParam>();
  ASSERT_FALSE(written == TypeParam{}) << "populating changed nothing";
  std::optional<std::string> json = RecordSerializer::Serialize(written);
  ASSERT_TRUE(json.has_value());
  std::optional<TypeParam> read = RecordSerializer::Deserialize<TypeParam>(*json);
  ASSERT_TRUE(read.has_value()) << *json;
  EXPECT_TRUE(*read == written) << *json;
}

// Older files lack newer members; each missing member keeps the constructor's default.
TYPED_TEST_P(EveryRecord, EmptyObjectGivesTheDefaults) {
  std::optional<TypeParam> read = RecordSerializer::Deserialize<TypeParam>("{}");
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(*read == TypeParam{});
}

REGISTER_TYPED_TEST_SUITE_P(EveryRecord, PopulatedRecordReadsBackEqual, EmptyObjectGivesTheDefaults);

}  // namespace
