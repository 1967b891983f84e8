#pragma once
// The field lists of records and the name tables of enumerations. Kept free of any JSON header:
// RecordSerializer walks a record through VisitRecordFields, found by argument-dependent lookup.
//
//   struct StageData { int32_t Chance = 100; std::string Name; bool operator==(const StageData&) const = default; };
//   RECORD(StageData, Chance, Name)
//
//   #define RARITY_TYPE(X) X(Common, 0) X(Rare, 1)
//   NAMED_ENUM(RarityType, int32_t, RARITY_TYPE)
//
// RECORD_COMPUTED(Type, getters...) adds values that are written but never read.
//
// Inside a class, use NAMED_MEMBER_ENUM for a nested enumeration and RECORD after the class with the
// qualified name (RECORD(Outer::Inner, ...)).
#include <cctype>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#define ZREC_PARENS ()
#define ZREC_EXPAND(...) ZREC_EXPAND4(ZREC_EXPAND4(ZREC_EXPAND4(ZREC_EXPAND4(__VA_ARGS__))))
#define ZREC_EXPAND4(...) ZREC_EXPAND3(ZREC_EXPAND3(ZREC_EXPAND3(ZREC_EXPAND3(__VA_ARGS__))))
#define ZREC_EXPAND3(...) ZREC_EXPAND2(ZREC_EXPAND2(ZREC_EXPAND2(ZREC_EXPAND2(__VA_ARGS__))))
#define ZREC_EXPAND2(...) ZREC_EXPAND1(ZREC_EXPAND1(ZREC_EXPAND1(ZREC_EXPAND1(__VA_ARGS__))))
#define ZREC_EXPAND1(...) __VA_ARGS__
#define ZREC_FOR_EACH(macro, ctx, ...) __VA_OPT__(ZREC_EXPAND(ZREC_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define ZREC_FOR_EACH_HELPER(macro, ctx, a1, ...) \
  macro(ctx, a1) __VA_OPT__(ZREC_FOR_EACH_AGAIN ZREC_PARENS(macro, ctx, __VA_ARGS__))
#define ZREC_FOR_EACH_AGAIN() ZREC_FOR_EACH_HELPER

#define ZREC_VISIT_FIELD(r, f) visitor(#f, r.f);

// Lists a record's fields, by their exact names, for every serializer.
#define RECORD(Type, ...)                                                                \
  template <class Visitor>                                                              \
  inline void VisitRecordFields(Type& record, Visitor&& visitor) {                      \
    ZREC_FOR_EACH(ZREC_VISIT_FIELD, record, __VA_ARGS__)                                \
  }                                                                                     \
  template <class Visitor>                                                              \
  inline void VisitRecordFields(const Type& record, Visitor&& visitor) {                \
    ZREC_FOR_EACH(ZREC_VISIT_FIELD, record, __VA_ARGS__)                                \
  }                                                                                     \
  inline constexpr std::string_view RecordTypeName(const Type*) { return #Type; }

#define ZREC_VISIT_COMPUTED(r, f) visitor(#f, r.f());

// Read-only values a record also writes under their names (computed from its state, so never
// read back): const member functions without arguments.
//   RECORD_COMPUTED(ZorvPlayerData, Level, HP)
#define RECORD_COMPUTED(Type, ...)                                                      \
  template <class Visitor>                                                              \
  inline void VisitRecordComputed(const Type& record, Visitor&& visitor) {              \
    ZREC_FOR_EACH(ZREC_VISIT_COMPUTED, record, __VA_ARGS__)                             \
  }

template <class T>
concept IsRecord = requires(T& t) { VisitRecordFields(t, [](const char*, auto&) {}); };

template <class T>
concept HasComputedFields = requires(const T& t) { VisitRecordComputed(t, [](const char*, const auto&) {}); };

// The name a record is stored under ("TitleCatalog"): its type name without C++ scopes.
template <IsRecord T>
constexpr std::string_view RecordName() {
  std::string_view n = RecordTypeName(static_cast<const T*>(nullptr));
  size_t pos = n.rfind("::");
  return pos == std::string_view::npos ? n : n.substr(pos + 2);
}

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

#define ZREC_ENUM_DECL(name, value) name = value,
#define ZREC_ENUM_ENTRY(name, value) {ZrecEnum::name, #name},

// An enumeration with its member names and numbers from one list, so they cannot drift apart.
#define NAMED_ENUM(Enum, Underlying, LIST)                                        \
  enum class Enum : Underlying { LIST(ZREC_ENUM_DECL) };                          \
  inline std::span<const EnumEntry<Enum>> EnumEntries(Enum) {                     \
    using ZrecEnum = Enum;                                                        \
    static constexpr EnumEntry<Enum> entries[] = {LIST(ZREC_ENUM_ENTRY)};         \
    return entries;                                                               \
  }                                                                               \
  inline constexpr std::string_view EnumTypeName(Enum) { return #Enum; }

// The same, for an enumeration declared inside a class.
#define NAMED_MEMBER_ENUM(Enum, Underlying, LIST)                                 \
  enum class Enum : Underlying { LIST(ZREC_ENUM_DECL) };                          \
  friend std::span<const EnumEntry<Enum>> EnumEntries(Enum) {                     \
    using ZrecEnum = Enum;                                                        \
    static constexpr EnumEntry<Enum> entries[] = {LIST(ZREC_ENUM_ENTRY)};         \
    return entries;                                                               \
  }                                                                               \
  friend constexpr std::string_view EnumTypeName(Enum) { return #Enum; }

template <class E>
concept IsNamedEnum = std::is_enum_v<E> && requires(E e) { EnumEntries(e); };

// The member's name; empty when the value has no member.
template <IsNamedEnum E>
std::string_view EnumName(E value) {
  for (const auto& e : EnumEntries(E{}))
    if (e.value == value) return e.name;
  return {};
}

// The member's name, or its decimal digits when the value has no member.
template <IsNamedEnum E>
std::string EnumToString(E value) {
  std::string_view n = EnumName(value);
  if (!n.empty()) return std::string(n);
  return std::to_string(static_cast<long long>(value));
}

// Reads a member by name (letter case ignored unless told otherwise).
template <IsNamedEnum E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = true) {
  for (const auto& e : EnumEntries(E{})) {
    if (e.name.size() != text.size()) continue;
    bool same = true;
    for (size_t i = 0; i < text.size() && same; ++i) {
      char a = e.name[i], b = text[i];
      same = ignoreCase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                        : a == b;
    }
    if (same) return e.value;
  }
  return std::nullopt;
}

template <IsNamedEnum E>
size_t EnumCount() {
  return EnumEntries(E{}).size();
}
