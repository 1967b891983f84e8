/*
 * Round-trips sample records through RecordSerializer, compares the JSON text with exact literals,
 * and checks that unusable input gives an empty optional instead of an exception. The sample
 * structs are tied to the serializer by RECORD, and their default values double as expected
 * results, so changing a default changes what the tests demand. Most tests go from a record to
 * text and back, or from handwritten text to a record. The failure tests also read the log through
 * LogCapture, whose content depends on a process-wide debug switch that they set and put back. The
 * last test drives the Writer directly, without any record.
 */
#include "platform/base/RecordSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/base/Log.h"

namespace {

// The numbers have gaps, so a member's position in the list cannot pass for its value: Sword is
// third but stands for 7.
#define WEAPON_KIND(X) X(None, 0) X(Fist, 3) X(Sword, 7)
NAMED_ENUM(WeaponKind, int32_t, WEAPON_KIND)

#define SMALL_KIND(X) X(Low, 0) X(High, 200)
NAMED_ENUM(SmallKind, uint8_t, SMALL_KIND)

struct StageData {
  // The tests for missing members and for a null nested record expect exactly 100 and "stage".
  int32_t Chance = 100;
  std::string Name = "stage";
  bool operator==(const StageData&) const = default;
};
// The order given here is the order in the text, which the tests compare literally: Chance comes
// before Name.
RECORD(StageData, Chance, Name)

struct Everything {
  int8_t I8 = -8;
  uint8_t U8 = 200;
  int16_t I16 = -16000;
  uint16_t U16 = 65000;
  int32_t I32 = -2000000000;
  uint32_t U32 = 4000000000u;
  int64_t I64 = std::numeric_limits<int64_t>::min();
  // The largest uint64_t has no exact double, so a reader that went through a double would round
  // it up to 2^64 and the round trip would fail.
  uint64_t U64 = std::numeric_limits<uint64_t>::max();
  float F = 0.65f;
  double D = 0.1;
  bool B = true;
  // Holds a quote, a backslash, a line break and characters of several bytes in UTF-8, so both
  // escaping and multi-byte text take part in the round trip.
  std::string S = "quote \" slash \\ line\n Ñandú Привет";
  WeaponKind Kind = WeaponKind::Fist;
  // High is 200, which fits the unsigned 8-bit base type but would turn negative in a signed one.
  SmallKind Small = SmallKind::High;
  // Left empty, so it is written as null, while MaybeFloat below covers an optional that holds a
  // value.
  std::optional<int32_t> MaybeNumber;
  std::optional<float> MaybeFloat = 2.5f;
  std::vector<int32_t> Numbers{1, 2, 3};
  std::vector<bool> Flags{true, false};
  std::vector<StageData> Stages{{5, "a"}, {7, "b"}};
  std::optional<std::vector<StageData>> MaybeStages;
  StageData Nested{42, "nested"};
  std::optional<StageData> MaybeNested;
  std::shared_ptr<StageData> Shared = std::make_shared<StageData>(StageData{9, "shared"});
  std::vector<std::shared_ptr<StageData>> SharedList;
  // "z" is put in before "a", so a dictionary that sorted its keys would be noticed.
  platform::Dictionary<std::string, StageData> ByName{{"z", {1, "one"}}, {"a", {2, "two"}}};
  std::optional<platform::Dictionary<std::string, uint32_t>> MaybePrices;
  std::map<std::string, std::string> Texts{{"k", "v"}};
  platform::DateTime When = platform::MakeDateTime(2024, 1, 2, 3, 4, 5, 120);
  platform::TimeSpan Span{90.5};

  // Written by hand because shared_ptr compares addresses, and a record read back owns new
  // objects. A new field has to be added here as well as to RECORD, or the round trip will not
  // notice when its value is lost.
  bool operator==(const Everything& o) const {
    // Two null pointers are equal, a null and a non-null one are not, and two non-null ones are
    // compared by what they point to.
    auto sharedEq = [](const std::shared_ptr<StageData>& a, const std::shared_ptr<StageData>& b) {
      return (!a && !b) || (a && b && *a == *b);
    };
    bool listEq = SharedList.size() == o.SharedList.size();
    // The sizes are compared first, so the index stays inside both lists, and the loop ends at the
    // first difference.
    for (size_t i = 0; listEq && i < SharedList.size(); ++i) listEq = sharedEq(SharedList[i], o.SharedList[i]);
    return I8 == o.I8 && U8 == o.U8 && I16 == o.I16 && U16 == o.U16 && I32 == o.I32 && U32 == o.U32 && I64 == o.I64 &&
           U64 == o.U64 && F == o.F && D == o.D && B == o.B && S == o.S && Kind == o.Kind && Small == o.Small &&
           MaybeNumber == o.MaybeNumber && MaybeFloat == o.MaybeFloat && Numbers == o.Numbers && Flags == o.Flags &&
           Stages == o.Stages && MaybeStages == o.MaybeStages && Nested == o.Nested && MaybeNested == o.MaybeNested &&
           sharedEq(Shared, o.Shared) && listEq && ByName == o.ByName && MaybePrices == o.MaybePrices &&
           Texts == o.Texts && When == o.When && Span == o.Span;
  }
};
// Names the fields in the order they are declared. The layout test looks for single pieces of the
// text, so a field added here does not disturb it.
RECORD(Everything, I8, U8, I16, U16, I32, U32, I64, U64, F, D, B, S, Kind, Small, MaybeNumber, MaybeFloat, Numbers,
       Flags, Stages, MaybeStages, Nested, MaybeNested, Shared, SharedList, ByName, MaybePrices, Texts, When, Span)

struct Weapon {
  WeaponKind Kind = WeaponKind::None;
  bool operator==(const Weapon&) const = default;
};
RECORD(Weapon, Kind)

struct Stamp {
  platform::DateTime When{};
};
RECORD(Stamp, When)

struct Numbers {
  uint8_t Small = 0;
  int32_t Whole = 0;
  uint32_t Unsigned = 0;
  float Real = 0;
  platform::TimeSpan Span{};
};
RECORD(Numbers, Small, Whole, Unsigned, Real, Span)

TEST(RecordSerializer, EveryFieldKindRoundTrips) {
  Everything e;
  // The null entry must come back as a null at the same place, not be dropped, since equality
  // compares the lists by size and index.
  e.SharedList = {std::make_shared<StageData>(StageData{3, "x"}), nullptr};
  // The optional has to hold a dictionary before a key can be set in it.
  e.MaybePrices.emplace();
  (*e.MaybePrices)["Gold"] = 30;
  std::optional<std::string> text = RecordSerializer::Serialize(e);
  ASSERT_TRUE(text.has_value());
  // The default of S contains a line break, so this also shows that it is written as an escape and
  // not as a raw byte.
  EXPECT_EQ(text->find('\n'), std::string::npos) << "compact";
  std::optional<Everything> back = RecordSerializer::Deserialize<Everything>(*text);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(*back == e) << *text;
  // Writing the copy again must give identical text, which also catches differences that
  // operator== cannot see, such as a changed key order.
  EXPECT_EQ(RecordSerializer::Serialize(*back), text);
  // Dictionary order is kept as written.
  EXPECT_EQ(back->ByName.Keys(), (std::vector<std::string>{"z", "a"}));
}

TEST(RecordSerializer, WritesTheLayoutStoredFilesUse) {
  Everything e;
  std::string text = *RecordSerializer::Serialize(e);
  // The pieces come from the defaults of Everything. Absent optionals appear as null instead of
  // being left out, and the 120 thousandths of When lose their trailing zero and become ".12".
  for (const char* part : {"\"Kind\":\"Fist\"", "\"Small\":\"High\"", "\"MaybeNumber\":null", "\"MaybeStages\":null",
                           "\"MaybeNested\":null", "\"MaybePrices\":null", "\"U64\":18446744073709551615",
                           "\"I64\":-9223372036854775808", "\"B\":true", "\"Numbers\":[1,2,3]",
                           "\"ByName\":{\"z\":{\"Chance\":1,\"Name\":\"one\"},\"a\":", "\"When\":\"2024-01-02T03:04:05.12Z\"",
                           "\"Span\":90.5", "\"Stages\":[{\"Chance\":5,\"Name\":\"a\"}"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST(RecordSerializer, FloatsAreWrittenFromTheirDoubleValue) {
  std::string text = *RecordSerializer::Serialize(Numbers{0, 0, 0, 0.65f, {}});
  // Seven is the length of "Real": with its two quotes and the colon, so strtod starts at the
  // first character of the number.
  const size_t at = text.find("\"Real\":") + 7;
  const double written = std::strtod(text.c_str() + at, nullptr);
  EXPECT_EQ(written, static_cast<double>(0.65f));  // 0.64999997615814209..., not 0.65
  EXPECT_NE(written, 0.65);
  // Narrowing the written double gives back the same float, so the longer digits cost no
  // precision.
  EXPECT_EQ(RecordSerializer::Deserialize<Numbers>(text)->Real, 0.65f);

  // Values JSON has no number for survive as texts.
  Numbers odd;
  // NaN is unequal to itself, hence the isnan check after reading; infinity below can be compared
  // directly.
  odd.Real = std::numeric_limits<float>::quiet_NaN();
  auto nan = RecordSerializer::Deserialize<Numbers>(*RecordSerializer::Serialize(odd));
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(nan->Real));
  odd.Real = -std::numeric_limits<float>::infinity();
  EXPECT_EQ(RecordSerializer::Deserialize<Numbers>(*RecordSerializer::Serialize(odd))->Real, odd.Real);
}

TEST(RecordSerializer, EnumsGoByNameReadInAnyCase) {
  EXPECT_EQ(RecordSerializer::Serialize(Weapon{WeaponKind::Fist}), "{\"Kind\":\"Fist\"}");
  // Five spellings of one value: the name in three cases, the number 3, and the digit 3 inside a
  // text.
  for (const char* text : {"{\"Kind\":\"fist\"}", "{\"Kind\":\"FIST\"}", "{\"Kind\":\"Fist\"}", "{\"Kind\":3}", "{\"Kind\":\"3\"}"})
    EXPECT_EQ(RecordSerializer::Deserialize<Weapon>(text), Weapon{WeaponKind::Fist}) << text;

  // A value without a member goes as its digits in a text, and comes back.
  Weapon odd{static_cast<WeaponKind>(42)};
  // The number has no name to go by, so it is written in quotes like a name. Reading accepts it
  // because digits in a text count as the number.
  EXPECT_EQ(RecordSerializer::Serialize(odd), "{\"Kind\":\"42\"}");
  EXPECT_EQ(RecordSerializer::Deserialize<Weapon>("{\"Kind\":\"42\"}"), odd);

  platform::LogCapture log;
  // A name that is neither a member nor a number fails the whole record, and so does null, unlike
  // a text member, which takes null as empty.
  EXPECT_FALSE(RecordSerializer::Deserialize<Weapon>("{\"Kind\":\"Axe\"}").has_value());
  EXPECT_FALSE(RecordSerializer::Deserialize<Weapon>("{\"Kind\":null}").has_value());
  // 300 does not fit an 8-bit enumeration.
  EXPECT_FALSE(RecordSerializer::Deserialize<Everything>("{\"Small\":\"300\"}").has_value());
}

TEST(RecordSerializer, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  auto stage = RecordSerializer::Deserialize<StageData>("{\"Name\":\"Cave\"}");
  ASSERT_TRUE(stage.has_value());
  EXPECT_EQ(stage->Chance, 100);
  EXPECT_EQ(stage->Name, "Cave");

  // The unknown member is skipped with its nested content. Were names matched in any case, the
  // later "chance" would overwrite 5 with 9.
  stage = RecordSerializer::Deserialize<StageData>("{\"Chance\":5,\"Extra\":{\"deep\":[1,2]},\"chance\":9}");
  ASSERT_TRUE(stage.has_value());
  EXPECT_EQ(stage->Chance, 5);  // names match exactly: "chance" is someone else's member
  EXPECT_EQ(stage->Name, "stage");

  // An object without members is still a valid record, made entirely of defaults.
  EXPECT_EQ(RecordSerializer::Deserialize<StageData>("{}"), StageData{});
  // A null text member reads as empty text.
  EXPECT_EQ(RecordSerializer::Deserialize<StageData>("{\"Name\":null}")->Name, "");
}

TEST(RecordSerializer, BadTextGivesNoRecordAndNoException) {
  // The switch is static and outlives the test, so it is set back to false further down. With it
  // on, a failed read logs its text.
  platform::Log::SetDebugBuild(true);
  // The cases cover broken or unfinished JSON, valid JSON whose top value is not an object, and
  // objects whose member has the wrong kind. Null is refused for a number.
  for (const char* bad : {"", "not json", "{\"Chance\":", "{\"Chance\":1,}", "[1,2", "null", "[]", "\"text\"", "42",
                          "{\"Chance\":\"many\"}", "{\"Chance\":[1]}", "{\"Chance\":null}", "{\"Name\":{}}"}) {
    // A new capture for each text keeps the message of an earlier case from satisfying the check.
    platform::LogCapture log;
    std::optional<StageData> r;
    EXPECT_NO_THROW(r = RecordSerializer::Deserialize<StageData>(bad));
    EXPECT_FALSE(r.has_value()) << bad;
    EXPECT_TRUE(log.Contains("FAILED TO DESERIALIZE! ")) << bad;
  }
  // The input may itself be an optional text, and an absent one gives no record.
  EXPECT_FALSE(RecordSerializer::Deserialize<StageData>(std::optional<std::string>()).has_value());
  platform::Log::SetDebugBuild(false);
  // With the switch off the read fails in the same way, but the failure message is not logged.
  platform::LogCapture quiet;
  EXPECT_FALSE(RecordSerializer::Deserialize<StageData>("oops").has_value());
  EXPECT_FALSE(quiet.Contains("FAILED"));
}

TEST(RecordSerializer, DeeplyNestedTextGivesNoRecordWithoutExhaustingTheStack) {
  // Puts the nesting into a member that StageData does not have. A depth of 2 with square brackets
  // gives {"Chance":5,"Extra":[[]]}.
  auto nested = [](int depth, const char* open, const char* close) {
    std::string text = "{\"Chance\":5,\"Extra\":";
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text + "}";
  };
  // Depth counts even inside a member that would be ignored, so the whole record is refused
  // although Chance is readable. The last two texts open their brackets and never close them.
  for (const std::string& deep : {nested(20000, "[", "]"), nested(20000, "{\"a\":", "}"),
                                  std::string(100000, '['), std::string(50000, '{')}) {
    std::optional<StageData> r;
    EXPECT_NO_THROW(r = RecordSerializer::Deserialize<StageData>(deep));
    // Shows just the first 40 characters, as the texts run to tens of thousands.
    EXPECT_FALSE(r.has_value()) << deep.substr(0, 40);
  }
  // Brackets inside texts do not count, and a modest depth still reads.
  std::string quoted = "{\"Name\":\"" + std::string(5000, '[') + "\"}";
  // The 5000 brackets are content of Name, so a check that counted raw characters would wrongly
  // refuse this text.
  ASSERT_TRUE(RecordSerializer::Deserialize<StageData>(quoted).has_value());
  // Together with the cases above this places the limit somewhere between about 100 and 20000
  // levels, without fixing the exact number.
  std::optional<StageData> ok = RecordSerializer::Deserialize<StageData>(nested(100, "[", "]"));
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->Chance, 5);
}

TEST(RecordSerializer, NumbersMustFitTheirField) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Values next to the ends of a range show that nothing wraps or is cut off: 255 fits Small,
  // while 256 and -1 fail. A fraction is accepted for a whole field if it is zero, so 3.0 passes
  // and 1.5 does not. Numbers inside texts are read, but true is not taken as 1. For Real, 1e39 is
  // beyond the largest float, about 3.4e38, and fails instead of becoming infinity.
  for (Case c : {Case{"{\"Small\":255}", true}, {"{\"Small\":256}", false}, {"{\"Small\":-1}", false},
                 {"{\"Whole\":2147483647}", true}, {"{\"Whole\":2147483648}", false}, {"{\"Whole\":-2147483648}", true},
                 {"{\"Whole\":1.5}", false}, {"{\"Whole\":3.0}", true}, {"{\"Whole\":\"12\"}", true},
                 {"{\"Whole\":true}", false}, {"{\"Unsigned\":4294967295}", true}, {"{\"Unsigned\":-3}", false},
                 {"{\"Unsigned\":1e20}", false}, {"{\"Real\":3}", true}, {"{\"Real\":1e39}", false},
                 {"{\"Real\":\"2.25\"}", true}, {"{\"Span\":\"12.5\"}", true}, {"{\"Span\":12}", true}}) {
    EXPECT_EQ(RecordSerializer::Deserialize<Numbers>(c.text).has_value(), c.ok) << c.text;
  }
  // The table checks acceptance alone; this checks the values that come out of texts and of a
  // whole number read into a float.
  auto n = RecordSerializer::Deserialize<Numbers>("{\"Whole\":\"12\",\"Real\":3,\"Span\":\"12.5\"}");
  ASSERT_TRUE(n.has_value());
  EXPECT_EQ(n->Whole, 12);
  EXPECT_EQ(n->Real, 3.f);
  EXPECT_EQ(n->Span.count(), 12.5);
}

TEST(RecordSerializer, DateTimesAsWrittenWithoutZoneConversion) {
  EXPECT_EQ(RecordSerializer::Serialize(Stamp{platform::MakeDateTime(2024, 1, 2, 3, 4, 5, 120)}),
            "{\"When\":\"2024-01-02T03:04:05.12Z\"}");
  EXPECT_EQ(RecordSerializer::Serialize(Stamp{platform::MakeDateTime(2024, 1, 2, 3, 4, 5, 0)}),
            "{\"When\":\"2024-01-02T03:04:05Z\"}");
  // Leading zeros of the fraction are kept: 7 thousandths is ".007", whereas ".7" would mean 700.
  EXPECT_EQ(RecordSerializer::Serialize(Stamp{platform::MakeDateTime(2024, 1, 2, 3, 4, 5, 7)}),
            "{\"When\":\"2024-01-02T03:04:05.007Z\"}");

  using namespace std::chrono;
  // A leap day, so the accepted dates also test the calendar; the same day in 2023 is among the
  // refused ones.
  const platform::DateTime base = platform::MakeDateTime(2024, 2, 29, 23, 58, 7);
  struct Case {
    const char* text;
    microseconds fraction;
  };
  // Fraction digits count from the left, so ".1234" is 123400 microseconds and ".5" is 500000.
  // Date and time may be joined by "T" with a closing "Z", or by a space, and the form with a
  // space also allows a dot between minutes and seconds.
  for (Case c : {Case{"2024-02-29T23:58:07.123456Z", microseconds(123456)}, {"2024-02-29T23:58:07.1234Z", microseconds(123400)},
                 {"2024-02-29T23:58:07.123Z", microseconds(123000)}, {"2024-02-29T23:58:07.12Z", microseconds(120000)},
                 {"2024-02-29T23:58:07.5Z", microseconds(500000)}, {"2024-02-29T23:58:07Z", microseconds(0)},
                 {"2024-02-29 23:58:07Z", microseconds(0)}, {"2024-02-29 23:58:07.123456", microseconds(123456)},
                 {"2024-02-29 23:58:07.12", microseconds(120000)}, {"2024-02-29 23:58:07", microseconds(0)},
                 {"2024-02-29 23:58.07.1234", microseconds(123400)}, {"2024-02-29 23:58.07.12", microseconds(120000)},
                 {"2024-02-29 23:58.07", microseconds(0)}}) {
    std::string json = std::string("{\"When\":\"") + c.text + "\"}";
    auto s = RecordSerializer::Deserialize<Stamp>(json);
    ASSERT_TRUE(s.has_value()) << c.text;
    EXPECT_EQ(s->When, base + c.fraction) << c.text;
  }
  // Each text is close to an accepted form: "T" without "Z", seven fraction digits, a fraction
  // with "Z" after the form with a space, five digits after the dotted form, hour 24, or a dot
  // with no digits behind it.
  for (const char* bad : {"2024-02-29T23:58:07", "2024-02-29T23:58:07.1234567Z", "2024-02-29 23:58:07.12Z",
                          "2024-02-29 23:58.07Z", "2024-02-29 23:58.07.12345", "2023-02-29 23:58:07",
                          "2024-02-29 24:00:00", "2024/02/29 23:58:07", "29.02.2024 23:58:07", "2024-02-29T23:58:07.Z", ""}) {
    std::string json = std::string("{\"When\":\"") + bad + "\"}";
    EXPECT_FALSE(RecordSerializer::Deserialize<Stamp>(json).has_value()) << bad;
  }
}

TEST(RecordSerializer, EmptyAndAbsentDictionariesAndLists) {
  Everything e;
  // An optional that holds an empty container is different from an absent one: it is written as {}
  // or [], not null, and must come back present.
  e.MaybePrices.emplace();
  e.MaybeStages.emplace();
  std::string text = *RecordSerializer::Serialize(e);
  EXPECT_NE(text.find("\"MaybePrices\":{}"), std::string::npos);
  EXPECT_NE(text.find("\"MaybeStages\":[]"), std::string::npos);
  auto back = RecordSerializer::Deserialize<Everything>(text);
  ASSERT_TRUE(back.has_value());
  ASSERT_TRUE(back->MaybePrices.has_value());
  EXPECT_TRUE(back->MaybePrices->empty());
  ASSERT_TRUE(back->MaybeStages.has_value());

  // Null overrides the defaults of the member instead of keeping them: Numbers loses its 1, 2, 3,
  // and ByName its two entries. Nested becomes a plain StageData with 100 and "stage", not the 42
  // and "nested" that Everything gives it.
  back = RecordSerializer::Deserialize<Everything>("{\"MaybePrices\":null,\"ByName\":null,\"Numbers\":null,\"Nested\":null}");
  ASSERT_TRUE(back.has_value());
  EXPECT_FALSE(back->MaybePrices.has_value());
  EXPECT_TRUE(back->ByName.empty());
  EXPECT_TRUE(back->Numbers.empty());
  EXPECT_EQ(back->Nested, StageData{});
}

TEST(RecordSerializer, TopLevelListsAndStoresKeyedByRecordName) {
  std::vector<StageData> list{{1, "a"}, {2, "b"}};
  auto text = RecordSerializer::Serialize(list);
  EXPECT_EQ(text, "[{\"Chance\":1,\"Name\":\"a\"},{\"Chance\":2,\"Name\":\"b\"}]");
  EXPECT_EQ(RecordSerializer::Deserialize<std::vector<StageData>>(*text), list);

  platform::Dictionary<std::string, std::string> store;
  // The record's type name is the key and its JSON text the value, so a store holds one entry for
  // each record type, and renaming a struct would change the key looked up.
  ASSERT_TRUE(RecordSerializer::SerializeInto(store, StageData{3, "c"}));
  EXPECT_EQ(*store.Find("StageData"), "{\"Chance\":3,\"Name\":\"c\"}");
  EXPECT_EQ(RecordSerializer::DeserializeFrom<StageData>(store), (StageData{3, "c"}));
  // No entry is stored under the name Weapon, which gives an empty result, the same as a failed
  // read.
  EXPECT_FALSE(RecordSerializer::DeserializeFrom<Weapon>(store).has_value());
  // The store itself is a record field like any other: texts inside JSON.
  auto storeText = RecordSerializer::Serialize(store);
  using TextStore = platform::Dictionary<std::string, std::string>;
  // The inner JSON has its quotes escaped when the store is written, and comes back as the same
  // text.
  EXPECT_EQ(RecordSerializer::Deserialize<TextStore>(*storeText), store);
}

TEST(RecordSerializer, FailureLogMasksSecrets) {
  platform::Log::SetDebugBuild(true);
  platform::LogCapture log;
  // The text for Chance makes the read fail, which is what brings the input into the log. The
  // space before one colon checks that masking does not rely on compact JSON.
  EXPECT_FALSE(RecordSerializer::Deserialize<StageData>(
                   "{\"username\":\"ann\",\"password\" : \"hunter2\",\"AuthTicket\":\"T-1\",\"Chance\":\"x\"}")
                   .has_value());
  EXPECT_TRUE(log.Contains("FAILED TO DESERIALIZE! {\"username\":\"ann\""));
  EXPECT_FALSE(log.Contains("hunter2"));
  EXPECT_FALSE(log.Contains("T-1"));
  // Masking replaces values, not the rest of the input, so the member that caused the failure can
  // still be found in the log.
  EXPECT_TRUE(log.Contains("Chance"));
  platform::Log::SetDebugBuild(false);
}

// Has keys that are not texts: an enumeration in a dictionary, which keeps insertion order, and
// integers in a map, which sorts them.
struct Sheet {
  int32_t Base = 2;
  platform::Dictionary<WeaponKind, int32_t> ByKind;
  std::map<int32_t, std::string> ByNumber;
  // Derived from Base at each call, so a value read from JSON has nowhere to be stored.
  int32_t Doubled() const { return Base * 2; }
};
RECORD(Sheet, Base, ByKind, ByNumber)
RECORD_COMPUTED(Sheet, Doubled)

TEST(RecordSerializer, KeysByNameOrNumberAndComputedValuesWrittenOnly) {
  Sheet sheet;
  sheet.ByKind[WeaponKind::Sword] = 1;
  sheet.ByKind[WeaponKind::Fist] = 2;
  sheet.ByNumber[10] = "ten";
  sheet.ByNumber[-3] = "minus three";
  std::string text = *RecordSerializer::Serialize(sheet);
  // Sword stays ahead of Fist because it was inserted first, while -3 precedes 10 by number
  // although it came later. The computed value follows the stored fields: 2 * 2 gives 4.
  EXPECT_EQ(text, "{\"Base\":2,\"ByKind\":{\"Sword\":1,\"Fist\":2},\"ByNumber\":{\"-3\":\"minus three\",\"10\":\"ten\"},"
                  "\"Doubled\":4}");
  auto back = RecordSerializer::Deserialize<Sheet>(
      "{\"Base\":5,\"ByKind\":{\"sword\":1,\"7\":3},\"ByNumber\":{\"10\":\"ten\"},\"Doubled\":99}");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Doubled(), 10);  // the stored value is ignored
  EXPECT_EQ(back->ByKind.size(), 1u);  // "sword" and "7" are both Sword: the later one wins
  EXPECT_EQ(*back->ByKind.Find(WeaponKind::Sword), 3);
  EXPECT_EQ(back->ByNumber.at(10), "ten");

  platform::LogCapture log;
  // A key that cannot be read as its type fails the whole record; the entry is not just skipped.
  EXPECT_FALSE(RecordSerializer::Deserialize<Sheet>("{\"ByKind\":{\"Axe\":1}}").has_value());
  EXPECT_FALSE(RecordSerializer::Deserialize<Sheet>("{\"ByNumber\":{\"ten\":\"x\"}}").has_value());
}

// A type with its own JSON form: a point written as "x,y".
struct Point {
  int X = 0, Y = 0;
  bool operator==(const Point&) const = default;
};
// This overload and the one for reading take the place of RECORD for Point, and must agree on the
// form: X = -3, Y = 4 is written as "-3,4".
void RecordWriteValue(record_json::Writer& w, const Point& p) { w.String(std::to_string(p.X) + "," + std::to_string(p.Y)); }
bool RecordReadValue(const record_json::Value& v, Point& p, record_json::ReadContext& ctx) {
  // The kind is checked before AsString is called. The result of Fail is returned directly, so the
  // reason is recorded and the read stops in one step.
  if (v.GetKind() != record_json::Value::Kind::String) return ctx.Fail("expected a point");
  std::string s(v.AsString());
  size_t comma = s.find(',');
  if (comma == std::string::npos) return ctx.Fail("expected x,y");
  // For "-3,4" the comma is at index 2, so X is read from "-3" and Y from the "4" behind it.
  p.X = std::stoi(s.substr(0, comma));
  p.Y = std::stoi(s.substr(comma + 1));
  return true;
}
struct Path {
  std::vector<Point> Points;
};
RECORD(Path, Points)

TEST(RecordSerializer, TypesWithTheirOwnForm) {
  Path path{{{1, 2}, {-3, 4}}};
  std::string text = *RecordSerializer::Serialize(path);
  EXPECT_EQ(text, "{\"Points\":[\"1,2\",\"-3,4\"]}");
  EXPECT_EQ(RecordSerializer::Deserialize<Path>(text)->Points, path.Points);
  platform::LogCapture log;
  // The second element is a number, so the reader for Point refuses it, and one bad element fails
  // the whole list.
  EXPECT_FALSE(RecordSerializer::Deserialize<Path>("{\"Points\":[\"1,2\",7]}").has_value());
}

}  // namespace

// The writer puts the text down as the values come; it reads byte for byte as the dump of the
// same document would.
TEST(RecordSerializer, TheWriterWritesWhatTheDocumentsDumpWouldWrite) {
  using record_json::Writer;
  // The lambdas capture nothing, which lets them convert to plain function pointers.
  const struct {
    const char* name;
    void (*write)(Writer&);
    std::string text;
  } cases[] = {
      {"nothing", [](Writer&) {}, "null"},
      {"nested",
       [](Writer& w) {
         // Inside an object a Key call precedes its value, and containers used as values are
         // opened and closed the same way. Commas are left to the writer. NaN and infinity become
         // texts, as JSON has no numbers for them.
         w.BeginObject();
         w.Key("a"), w.Int(-3);
         w.Key("b"), w.BeginArray(), w.Bool(true), w.Null(), w.String("x\"y\\\n"), w.UInt(18446744073709551615ull), w.EndArray();
         w.Key("c"), w.BeginObject(), w.EndObject();
         w.Key("d"), w.BeginArray(), w.EndArray();
         w.Key("e"), w.Double(0.1);
         w.Key("f"), w.Double(1e300);
         w.Key("g"), w.Double(std::nan(""));
         w.Key("h"), w.Double(-INFINITY);
         w.EndObject();
       },
       "{\"a\":-3,\"b\":[true,null,\"x\\\"y\\\\\\n\",18446744073709551615],\"c\":{},\"d\":[],\"e\":0.1,\"f\":1e+300,"
       "\"g\":\"NaN\",\"h\":\"-Infinity\"}"},
      {"raw kept as JSON",
       [](Writer& w) {
         // Raw drops the spaces outside texts. For broken input it returns false and writes
         // nothing, so 7 follows the first element with a single comma.
         w.BeginArray();
         EXPECT_TRUE(w.Raw("{ \"k\" : [1, 2.5] }"));
         EXPECT_FALSE(w.Raw("{broken"));
         w.Int(7);
         w.EndArray();
       },
       "[{\"k\":[1,2.5]},7]"},
      {"not UTF-8", [](Writer& w) { w.String("a\xff"); }, "\"a\xef\xbf\xbd\""},
      {"escapes in texts and keys",
       [](Writer& w) {
         // The length 9 counts seven single bytes and the two of the last character. Control
         // characters are escaped, but 0x7f and the slash go out unchanged.
         w.BeginObject(), w.Key("k\"\t"), w.String(std::string("\x01\x1f\x7f\b\f\r/\u0416", 9)), w.EndObject();
       },
       "{\"k\\\"\\t\":\"\\u0001\\u001f\x7f\\b\\f\\r/\u0416\"}"},
      {"whole numbers as the serializer writes them",
       [](Writer& w) {
         w.BeginArray();
         // Whole doubles keep ".0", so they can be told from integers, and negative zero keeps its
         // sign. From 1e15 on the exponent form is used: 999999999999999.0 is still written out in
         // full.
         for (double d : {1.0, 0.0, -0.0, -3.0, 100.0, 999999999999999.0, -999999999999999.0, 1e15, 4294967296.0, 2.5})
           w.Double(d);
         w.EndArray();
       },
       "[1.0,0.0,-0.0,-3.0,100.0,999999999999999.0,-999999999999999.0,1e+15,4294967296.0,2.5]"},
      {"fields with their keys in one call",
       [](Writer& w) {
         w.BeginObject();
         w.IntField(record_json::WrittenKey("a"), -3), w.UIntField(record_json::WrittenKey("u"), 7);
         w.BoolField(record_json::WrittenKey("b"), false), w.DoubleField(record_json::WrittenKey("d"), 2.0);
         w.DoubleField(record_json::WrittenKey("n"), std::nan("")), w.StringField(record_json::WrittenKey("s"), "x\"y");
         // After a key that no value took, the field's key replaces it.
         w.Key("lost"), w.IntField(record_json::WrittenKey("k"), 1);
         // No key is given for this object, and the expected text puts it under the last one used,
         // so "k" appears twice.
         w.BeginObject(), w.StringField(record_json::WrittenKey("first"), "1"), w.EndObject();
         w.EndObject();
       },
       "{\"a\":-3,\"u\":7,\"b\":false,\"d\":2.0,\"n\":\"NaN\",\"s\":\"x\\\"y\",\"k\":1,\"k\":{\"first\":\"1\"}}"},
      {"a field outside an object is its value alone", [](Writer& w) { w.IntField(record_json::WrittenKey("a"), 5); }, "5"},
      {"integers at their ends",
       [](Writer& w) { w.BeginArray(), w.Int(INT64_MIN), w.Int(0), w.UInt(0), w.Bool(false), w.EndArray(); },
       "[-9223372036854775808,0,0,false]"},
      {"a second top value replaces the first", [](Writer& w) { w.Int(1), w.String("two"); }, "\"two\""},
      {"open containers close", [](Writer& w) { w.BeginObject(), w.Key("l"), w.BeginArray(), w.Int(1); }, "{\"l\":[1]}"},
      {"a key without a value is left out",
       [](Writer& w) { w.BeginObject(), w.Key("a"), w.Int(1), w.Key("b"), w.EndObject(); }, "{\"a\":1}"},
      {"a second key replaces the first",
       [](Writer& w) { w.BeginObject(), w.Key("a"), w.Int(1), w.Key("b"), w.Key("c"), w.Int(2), w.EndObject(); },
       "{\"a\":1,\"c\":2}"},
      {"long texts, plain and escaped at any place",
       [](Writer& w) {
         // The character to escape comes late, at index 37 or at the very end at index 33, and the
         // two-byte character at index 9, so long runs of plain bytes before and after them must
         // be copied whole.
         w.BeginArray(), w.String(std::string(40, 'p')), w.String(std::string(37, 'q') + "\"rs");
         w.String(std::string(9, 'u') + "\xc3\xa9" + std::string(30, 'v')), w.String(std::string(33, 'w') + "\\");
         w.EndArray();
       },
       "[\"" + std::string(40, 'p') + "\",\"" + std::string(37, 'q') + "\\\"rs\",\"" + std::string(9, 'u') +
           "\xc3\xa9" + std::string(30, 'v') + "\",\"" + std::string(33, 'w') + "\\\\\"]"},
  };
  for (const auto& c : cases) {
    Writer w;
    c.write(w);
    // Text is read before TakeText and must leave the writer's state intact, including in the case
    // whose containers are still open.
    EXPECT_EQ(w.Text(), c.text) << c.name;
    EXPECT_EQ(w.TakeText(), c.text) << c.name;
    // Written on after a text, the value follows it and the text stays.
    Writer after(std::string("[1,"));
    // The starting text is kept as it is, though it is not complete JSON. Closing or replacing
    // applies just to what is written after it: the case with two top values gives [1,"two" with
    // the first bracket still open.
    c.write(after);
    EXPECT_EQ(after.TakeText(), "[1," + c.text) << c.name;
  }
}
