#pragma once
// Records to JSON text and back, the one JSON mechanism of the system.
//
// A record is a struct with a RECORD(...) field list (Record.h). Members are written under the
// fields' exact names; reading matches exact names, leaves fields missing from the text at their
// defaults and ignores members that match nothing. A record with a ClampStoredValues() member has it called after a
// successful read, to hold levels, counts and prices to the range the game can reach. Enumerations go by member name (read in any
// letter case), floats with the digits that read back the same double, date-times as
// "yyyy-MM-ddTHH:mm:ss.FFFZ", time spans as seconds. Any failure gives no value and never throws.
//
// The templates below walk the fields; the JSON work itself is out of line (RecordSerializer.cpp),
// so this header stays light. A type outside these rules can join by declaring, next to it,
//   void RecordWriteValue(record_json::Writer&, const T&);
//   bool RecordReadValue(const record_json::Value&, T&, record_json::ReadContext&);
#include <chrono>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Record.h"
#include "platform/base/Clock.h"
#include "platform/base/Dictionary.h"

namespace record_json {

// Builds one JSON value (compact text) from a sequence of calls.
class Writer {
 public:
  Writer();
  // Writes on after `text`, which stays as it is: the value comes after it.
  explicit Writer(std::string text);
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  // Written from its double value with the digits that read back the same double;
  // NaN and the infinities as the strings "NaN", "Infinity" and "-Infinity".
  void Double(double value);
  void String(std::string_view value);
  void BeginObject();
  void Key(std::string_view name);
  // The same for a key as WrittenKey() gave it.
  void KeyAsWritten(std::string_view written);
  void EndObject();
  // A member under a key as WrittenKey() gave it, with its value, in one call: what
  // KeyAsWritten() and then the value write.
  void IntField(std::string_view written, int64_t value);
  void UIntField(std::string_view written, uint64_t value);
  void BoolField(std::string_view written, bool value);
  void DoubleField(std::string_view written, double value);
  void StringField(std::string_view written, std::string_view value);
  void BeginArray();
  void EndArray();
  // A value given as JSON text, kept as JSON (no re-encoding); false when the text is no JSON.
  bool Raw(std::string_view jsonText);

  std::string Text() const;
  // The length of the text so far, a key still waiting for its value included.
  size_t Size() const;
  // The same text, closing what is open, without copying it; the writer starts afresh.
  std::string TakeText();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// A key as the writer puts it down inside an object after a first member: ",\"name\":".
std::string WrittenKey(std::string_view name);

// A read-only view of one node of a parsed document; valid while the document lives.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsNumber() const {
    Kind k = GetKind();
    return k == Kind::Integer || k == Kind::Unsigned || k == Kind::Float;
  }
  bool AsBool() const;
  int64_t AsInt() const;
  uint64_t AsUInt() const;
  double AsDouble() const;
  std::string_view AsString() const;

  // Arrays and objects.
  size_t Size() const;
  Value At(size_t index) const;
  std::string_view KeyAt(size_t index) const;
  // The member of that exact name; nothing when absent (or when this is no object).
  std::optional<Value> Find(std::string_view name) const;

  // The node as compact JSON text.
  std::string Text() const;

  // Which kind, in words, for error messages.
  std::string_view KindName() const;

 private:
  friend class Document;
  explicit Value(const void* node) : _node(node) {}
  const void* _node;
};

// A parsed JSON text.
class Document {
 public:
  // Nothing for text that is not JSON (never throws); the reason goes to `error`.
  static std::optional<Document> Parse(std::string_view text, std::string* error = nullptr);
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();
  Value Root() const;

 private:
  Document();
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Carries the reason of a failed read, with the member path that led to it.
struct ReadContext {
  std::string error;
  std::string path;  // "Stages[2].Chance"
  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }
  bool FailIn(std::string_view member) {
    if (path.empty() || path[0] == '[')
      path = std::string(member) + path;
    else
      path = std::string(member) + "." + path;
    return false;
  }
  std::string Message() const { return path.empty() ? error : path + ": " + error; }
};

// Out-of-line primitives.
bool ReadInteger(const Value& v, int64_t min, uint64_t max, bool isSigned, int64_t& sOut, uint64_t& uOut,
                 ReadContext& ctx);
bool ReadDouble(const Value& v, double& out, ReadContext& ctx);
bool ReadBool(const Value& v, bool& out, ReadContext& ctx);
bool ReadString(const Value& v, std::string& out, ReadContext& ctx);
// The enumeration's text: a name, or decimal digits for a value without a member.
bool ReadEnumText(const Value& v, std::string& nameOrDigits, bool& isNumber, int64_t& number, ReadContext& ctx);
std::string FormatDateTime(platform::DateTime t);
std::optional<platform::DateTime> ParseDateTime(std::string_view text);
void ReportSerializeFailure(std::string_view record, std::string_view reason);
void ReportDeserializeFailure(std::string_view text, std::string_view reason);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsKeyedMap : std::false_type {};
template <class K, class V, class H>
struct IsKeyedMap<platform::Dictionary<K, V, H>> : std::true_type {};
template <class K, class V, class C, class A>
struct IsKeyedMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
concept HasCustomJson = requires(Writer& w, const T& c, const Value& v, T& t, ReadContext& ctx) {
  RecordWriteValue(w, c);
  { RecordReadValue(v, t, ctx) } -> std::same_as<bool>;
};

template <class T>
void WriteValue(Writer& w, const T& value);
template <class T>
bool ReadValue(const Value& v, T& out, ReadContext& ctx);

bool ParseKeyInteger(std::string_view text, int64_t min, uint64_t max, bool isSigned, int64_t& sOut, uint64_t& uOut);

// Dictionary keys are member names of the JSON object: texts as they are, whole numbers in
// decimal, enumerations by member name.
template <class K>
std::string KeyToText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
    return std::to_string(key);
  } else if constexpr (std::is_enum_v<K>) {
    static_assert(IsNamedEnum<K>, "record enumerations are declared with NAMED_ENUM");
    return EnumToString(key);
  } else {
    static_assert(sizeof(K) == 0, "dictionary keys are texts, whole numbers or enumerations");
  }
}

template <class K>
bool TextToKey(std::string_view text, K& key, ReadContext& ctx) {
  if constexpr (std::is_same_v<K, std::string>) {
    key.assign(text);
    return true;
  } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
    int64_t s = 0;
    uint64_t u = 0;
    if (!ParseKeyInteger(text, static_cast<int64_t>(std::numeric_limits<K>::min()),
                         static_cast<uint64_t>(std::numeric_limits<K>::max()), std::is_signed_v<K>, s, u))
      return ctx.Fail("key \"" + std::string(text) + "\" is no whole number of the key's range");
    key = std::is_signed_v<K> ? static_cast<K>(s) : static_cast<K>(u);
    return true;
  } else if constexpr (std::is_enum_v<K>) {
    using Under = std::underlying_type_t<K>;
    if (std::optional<K> parsed = EnumParse<K>(text, true)) {
      key = *parsed;
      return true;
    }
    int64_t s = 0;
    uint64_t u = 0;
    if (!ParseKeyInteger(text, static_cast<int64_t>(std::numeric_limits<Under>::min()),
                         static_cast<uint64_t>(std::numeric_limits<Under>::max()), std::is_signed_v<Under>, s, u))
      return ctx.Fail("key \"" + std::string(text) + "\" is no member of " + std::string(EnumTypeName(K{})));
    key = static_cast<K>(std::is_signed_v<Under> ? static_cast<Under>(s) : static_cast<Under>(u));
    return true;
  } else {
    static_assert(sizeof(K) == 0, "dictionary keys are texts, whole numbers or enumerations");
    return false;
  }
}

// The fields' keys of a record type as the writer puts them down (",\"Name\":"), made once.
template <class T>
const std::vector<std::string>& WrittenFieldKeys(const T& record) {
  static const std::vector<std::string> keys = [&record] {
    std::vector<std::string> made;
    VisitRecordFields(record, [&](const char* name, const auto&) { made.push_back(WrittenKey(name)); });
    return made;
  }();
  return keys;
}

// One field of a record: plain values go down with their key in one call.
template <class T>
void WriteField(Writer& w, std::string_view key, const T& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (HasCustomJson<U>) {
    w.KeyAsWritten(key);
    WriteValue(w, value);
  } else if constexpr (std::is_same_v<U, bool>) {
    w.BoolField(key, value);
  } else if constexpr (std::is_integral_v<U>) {
    if constexpr (std::is_signed_v<U>)
      w.IntField(key, static_cast<int64_t>(value));
    else
      w.UIntField(key, static_cast<uint64_t>(value));
  } else if constexpr (std::is_floating_point_v<U>) {
    w.DoubleField(key, static_cast<double>(value));
  } else if constexpr (std::is_same_v<U, std::string>) {
    w.StringField(key, value);
  } else if constexpr (std::is_enum_v<U>) {
    static_assert(IsNamedEnum<U>, "record enumerations are declared with NAMED_ENUM");
    if (const std::string_view name = EnumName(value); !name.empty())
      w.StringField(key, name);
    else
      w.StringField(key, EnumToString(value));
  } else {
    w.KeyAsWritten(key);
    WriteValue(w, value);
  }
}

template <class T>
void WriteRecord(Writer& w, const T& record) {
  w.BeginObject();
  const std::vector<std::string>& keys = WrittenFieldKeys(record);
  size_t field = 0;
  VisitRecordFields(record, [&](const char*, const auto& value) { WriteField(w, keys[field++], value); });
  if constexpr (HasComputedFields<T>) {
    VisitRecordComputed(record, [&](const char* name, const auto& value) {
      w.Key(name);
      WriteValue(w, value);
    });
  }
  w.EndObject();
}

template <class T>
bool ReadRecord(const Value& v, T& record, ReadContext& ctx) {
  if (v.GetKind() != Value::Kind::Object) return ctx.Fail(std::string("expected an object, found ") + std::string(v.KindName()));
  bool ok = true;
  VisitRecordFields(record, [&](const char* name, auto& field) {
    if (!ok) return;
    std::optional<Value> member = v.Find(name);
    if (!member) return;  // missing members keep their defaults
    if (!ReadValue(*member, field, ctx)) ok = ctx.FailIn(name);
  });
  // A record whose numbers have a reachable range holds what it read to that range.
  if constexpr (requires { record.ClampStoredValues(); })
    if (ok) record.ClampStoredValues();
  return ok;
}

template <class T>
void WriteValue(Writer& w, const T& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (HasCustomJson<U>) {
    RecordWriteValue(w, value);
  } else if constexpr (std::is_same_v<U, bool>) {
    w.Bool(value);
  } else if constexpr (std::is_integral_v<U>) {
    if constexpr (std::is_signed_v<U>)
      w.Int(static_cast<int64_t>(value));
    else
      w.UInt(static_cast<uint64_t>(value));
  } else if constexpr (std::is_floating_point_v<U>) {
    w.Double(static_cast<double>(value));
  } else if constexpr (std::is_same_v<U, std::string>) {
    w.String(value);
  } else if constexpr (std::is_enum_v<U>) {
    static_assert(IsNamedEnum<U>, "record enumerations are declared with NAMED_ENUM");
    // A member's name is written from its table, without a copy.
    if (const std::string_view name = EnumName(value); !name.empty())
      w.String(name);
    else
      w.String(EnumToString(value));
  } else if constexpr (std::is_same_v<U, platform::DateTime>) {
    w.String(FormatDateTime(value));
  } else if constexpr (std::is_same_v<U, platform::TimeSpan>) {
    w.Double(value.count());
  } else if constexpr (IsOptional<U>::value) {
    if (value)
      WriteValue(w, *value);
    else
      w.Null();
  } else if constexpr (IsSharedPtr<U>::value) {
    if (value)
      WriteValue(w, *value);
    else
      w.Null();
  } else if constexpr (IsVector<U>::value) {
    w.BeginArray();
    for (const auto& item : value) {
      if constexpr (std::is_same_v<typename U::value_type, bool>)
        w.Bool(static_cast<bool>(item));
      else
        WriteValue(w, item);
    }
    w.EndArray();
  } else if constexpr (IsKeyedMap<U>::value) {
    w.BeginObject();
    for (const auto& [key, item] : value) {
      if constexpr (std::is_same_v<typename U::key_type, std::string>)
        w.Key(key);
      else
        w.Key(KeyToText(key));
      WriteValue(w, item);
    }
    w.EndObject();
  } else if constexpr (IsRecord<U>) {
    WriteRecord(w, value);
  } else {
    static_assert(sizeof(U) == 0, "this field type has no JSON form");
  }
}

template <class T>
bool ReadValue(const Value& v, T& out, ReadContext& ctx) {
  using U = std::remove_cvref_t<T>;
  if constexpr (HasCustomJson<U>) {
    return RecordReadValue(v, out, ctx);
  } else if constexpr (std::is_same_v<U, bool>) {
    return ReadBool(v, out, ctx);
  } else if constexpr (std::is_integral_v<U>) {
    int64_t s = 0;
    uint64_t u = 0;
    if (!ReadInteger(v, static_cast<int64_t>(std::numeric_limits<U>::min()),
                     static_cast<uint64_t>(std::numeric_limits<U>::max()), std::is_signed_v<U>, s, u, ctx))
      return false;
    out = std::is_signed_v<U> ? static_cast<U>(s) : static_cast<U>(u);
    return true;
  } else if constexpr (std::is_floating_point_v<U>) {
    double d = 0;
    if (!ReadDouble(v, d, ctx)) return false;
    if constexpr (std::is_same_v<U, float>) {
      if (std::isfinite(d) && (d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max()))
        return ctx.Fail("number " + v.Text() + " does not fit a float");
    }
    out = static_cast<U>(d);
    return true;
  } else if constexpr (std::is_same_v<U, std::string>) {
    return ReadString(v, out, ctx);
  } else if constexpr (std::is_enum_v<U>) {
    static_assert(IsNamedEnum<U>, "record enumerations are declared with NAMED_ENUM");
    std::string text;
    bool isNumber = false;
    int64_t number = 0;
    if (!ReadEnumText(v, text, isNumber, number, ctx)) return false;
    if (!isNumber) {
      std::optional<U> parsed = EnumParse<U>(text, true);
      if (!parsed) return ctx.Fail("\"" + text + "\" is no member of " + std::string(EnumTypeName(U{})));
      out = *parsed;
      return true;
    }
    using Under = std::underlying_type_t<U>;
    if (number < static_cast<int64_t>(std::numeric_limits<Under>::min()) ||
        (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<Under>::max())))
      return ctx.Fail(std::to_string(number) + " does not fit " + std::string(EnumTypeName(U{})));
    out = static_cast<U>(static_cast<Under>(number));
    return true;
  } else if constexpr (std::is_same_v<U, platform::DateTime>) {
    if (v.GetKind() != Value::Kind::String) return ctx.Fail("expected a date-time text, found " + std::string(v.KindName()));
    std::optional<platform::DateTime> t = ParseDateTime(v.AsString());
    if (!t) return ctx.Fail("\"" + std::string(v.AsString()) + "\" is no date-time");
    out = *t;
    return true;
  } else if constexpr (std::is_same_v<U, platform::TimeSpan>) {
    double seconds = 0;
    if (!ReadDouble(v, seconds, ctx)) return false;
    out = platform::TimeSpan(seconds);
    return true;
  } else if constexpr (IsOptional<U>::value) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    typename U::value_type inner{};
    if (!ReadValue(v, inner, ctx)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (IsSharedPtr<U>::value) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    auto inner = std::make_shared<std::remove_const_t<typename U::element_type>>();
    if (!ReadValue(v, *inner, ctx)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (IsVector<U>::value) {
    U result;
    if (v.IsNull()) {
      out = std::move(result);
      return true;
    }
    if (v.GetKind() != Value::Kind::Array) return ctx.Fail("expected an array, found " + std::string(v.KindName()));
    const size_t n = v.Size();
    result.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      typename U::value_type item{};
      if (!ReadValue(v.At(i), item, ctx)) return ctx.FailIn("[" + std::to_string(i) + "]");
      result.push_back(std::move(item));
    }
    out = std::move(result);
    return true;
  } else if constexpr (IsKeyedMap<U>::value) {
    U result;
    if (v.IsNull()) {
      out = std::move(result);
      return true;
    }
    if (v.GetKind() != Value::Kind::Object) return ctx.Fail("expected an object, found " + std::string(v.KindName()));
    const size_t n = v.Size();
    for (size_t i = 0; i < n; ++i) {
      typename U::mapped_type item{};
      typename U::key_type key{};
      const std::string_view keyText = v.KeyAt(i);
      if (!TextToKey(keyText, key, ctx) || !ReadValue(v.At(i), item, ctx))
        return ctx.FailIn("[\"" + std::string(keyText) + "\"]");
      result[key] = std::move(item);
    }
    out = std::move(result);
    return true;
  } else if constexpr (IsRecord<U>) {
    if (v.IsNull()) {
      out = U{};
      return true;
    }
    return ReadRecord(v, out, ctx);
  } else {
    static_assert(sizeof(U) == 0, "this field type has no JSON form");
    return false;
  }
}

// The record's text form in failure logs: its ToString() when it has one, else its name.
template <class T>
std::string DescribeRecord(const T& record) {
  if constexpr (requires { { record.ToString() } -> std::convertible_to<std::string>; })
    return record.ToString();
  else if constexpr (IsRecord<T>)
    return std::string(RecordName<T>());
  else
    return "value";
}

}  // namespace record_json

class RecordSerializer {
 public:
  // The record's compact JSON text; nothing when it cannot be converted.
  template <class T>
  static std::optional<std::string> Serialize(const T& record) {
    try {
      record_json::Writer w;
      record_json::WriteValue(w, record);
      return w.TakeText();
    } catch (const std::exception& e) {
      record_json::ReportSerializeFailure(record_json::DescribeRecord(record), e.what());
    } catch (...) {
      record_json::ReportSerializeFailure(record_json::DescribeRecord(record), "unknown failure");
    }
    return std::nullopt;
  }

  // A new record filled from the JSON text; nothing for malformed text, a value that does not fit
  // its field, or no text at all.
  template <class T>
  static std::optional<T> Deserialize(std::string_view text) {
    try {
      std::string error;
      std::optional<record_json::Document> doc = record_json::Document::Parse(text, &error);
      if (!doc) {
        record_json::ReportDeserializeFailure(text, error);
        return std::nullopt;
      }
      T record{};
      record_json::ReadContext ctx;
      if (!ReadTop(doc->Root(), record, ctx)) {
        record_json::ReportDeserializeFailure(text, ctx.Message());
        return std::nullopt;
      }
      return record;
    } catch (const std::exception& e) {
      record_json::ReportDeserializeFailure(text, e.what());
    } catch (...) {
      record_json::ReportDeserializeFailure(text, "unknown failure");
    }
    return std::nullopt;
  }
  // The same for data files whose failures are reported by the caller: `reason` says why there is
  // no record (malformed JSON with its place, or the field that does not fit), and nothing is logged.
  template <class T>
  static std::optional<T> Deserialize(std::string_view text, std::string& reason) {
    try {
      std::optional<record_json::Document> doc = record_json::Document::Parse(text, &reason);
      if (!doc) return std::nullopt;
      T record{};
      record_json::ReadContext ctx;
      if (!ReadTop(doc->Root(), record, ctx)) {
        reason = ctx.Message();
        return std::nullopt;
      }
      return record;
    } catch (const std::exception& e) {
      reason = e.what();
    } catch (...) {
      reason = "unknown failure";
    }
    return std::nullopt;
  }
  // An absent text is no record.
  template <class T, class O>
    requires std::same_as<O, std::optional<std::string>>
  static std::optional<T> Deserialize(const O& text) {
    if (!text) {
      record_json::ReportDeserializeFailure("null", "no text");
      return std::nullopt;
    }
    return Deserialize<T>(std::string_view(*text));
  }

  // Stores keyed by record type ("TitleCatalog" -> the record's JSON text).
  template <IsRecord T>
  static bool SerializeInto(platform::Dictionary<std::string, std::string>& store, const T& record) {
    std::optional<std::string> text = Serialize(record);
    if (!text) return false;
    store[std::string(RecordName<T>())] = std::move(*text);
    return true;
  }
  // The record stored under its type name; nothing when absent or unreadable.
  template <IsRecord T>
  static std::optional<T> DeserializeFrom(const platform::Dictionary<std::string, std::string>& store) {
    const std::string* text = store.Find(std::string(RecordName<T>()));
    if (!text) return std::nullopt;
    return Deserialize<T>(std::string_view(*text));
  }

 private:
  template <class T>
  static bool ReadTop(const record_json::Value& root, T& record, record_json::ReadContext& ctx) {
    // A top-level null is no record (a field that is null keeps its own rules).
    if constexpr (IsRecord<T>) {
      if (root.IsNull()) return ctx.Fail("the text holds null");
      return record_json::ReadRecord(root, record, ctx);
    } else {
      return record_json::ReadValue(root, record, ctx);
    }
  }
};
