/*
 * Writes JSON straight into one growing buffer, and reads it through a parsed nlohmann tree that
 * callers see only as Value nodes. On the way out, a stack of open containers tells Next and the
 * key methods where commas and keys belong. On the way in, Document::Parse checks the nesting,
 * builds the tree and gives out Values, and the Read functions turn a Value into a C++ type or
 * hand the reason to ReadContext::Fail. Values point into their Document, so they must not outlive
 * it.
 */
#include "platform/base/RecordSerializer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/base/Log.h"

namespace record_json {

using Json = nlohmann::ordered_json;

namespace {

// Nodes travel as const void*. The cast holds only for a pointer taken from an ordered_json
// element, and null must not reach it.
const Json& J(const void* node) { return *static_cast<const Json*>(node); }

// Looks for the words anywhere in the key, whatever the letter case, so "AccessToken" and
// "ticketCount" both match.
bool IsSensitiveKey(std::string_view key) {
  std::string lower;
  lower.reserve(key.size());
  for (char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view word : {"password", "token", "ticket", "secret"})
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

// The text for a log line: the values of password, token, ticket and secret members masked (the
// text may be damaged, so this scans string literals rather than parsing), and long texts cut.
std::string TextForLog(std::string_view text) {
  std::string out;
  out.reserve(std::min<size_t>(text.size(), 4096) + 16);
  // Set after a sensitive key and kept across the colon and white space, so the string that
  // follows is the one masked: {"authToken": "abc"} comes out as {"authToken": "***"}.
  bool maskNext = false;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '"') {
      if (c != ':' && c != ' ' && c != '\t' && c != '\r' && c != '\n') maskNext = false;
      out += c;
      ++i;
      continue;
    }
    // A backslash steps over the byte behind it, so an escaped quote does not end the literal. In
    // a text that breaks off, end can pass the last byte, hence the std::min below.
    size_t end = i + 1;
    while (end < text.size() && text[end] != '"') end += (text[end] == '\\') ? 2 : 1;
    std::string_view literal = text.substr(i + 1, std::min(end, text.size()) - (i + 1));
    size_t after = end + 1;
    while (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\r' || text[after] == '\n'))
      ++after;
    // A colon behind the literal is all that tells a key from a value here.
    const bool isKey = after < text.size() && text[after] == ':';
    if (maskNext && !isKey) {
      out += "\"***\"";
      maskNext = false;
    } else {
      out += '"';
      out += literal;
      // A literal that was never closed gets no closing quote, so the log line shows where the
      // text broke off.
      if (end < text.size()) out += '"';
      maskNext = isKey && IsSensitiveKey(literal);
    }
    i = end + 1;
  }
  constexpr size_t cap = 4096;
  // Cut after masking, so the limit applies to the text as logged: at most 4096 bytes and the
  // three dots.
  if (out.size() > cap) {
    out.resize(cap);
    out += "...";
  }
  return out;
}

// Arrays and objects nested deeper than this are refused before parsing: no record comes near it,
// and the parsed tree is walked recursively (reading, dumping, copying).
constexpr int kMaxDepth = 256;

// Counts open brackets in one pass without recursion and ignores those inside strings. A depth of
// 256 passes and one more is refused. Unbalanced brackets are left for the parser to reject.
bool NestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Takes exactly count digits, with no sign or space: "07" gives 7. On failure out keeps its value.
bool ParseDigits(std::string_view s, size_t pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t k = 0; k < count; ++k) {
    char c = s[pos + k];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

// One optional sign and then at least one digit: "-5" and "+12" pass, while "", "-" and "1.0" do
// not. Callers count on this when they look at s[0] afterwards.
bool IsDigitsText(std::string_view s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  if (i >= s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

std::string_view NameOf(Value::Kind k) {
  switch (k) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return "a boolean";
    case Value::Kind::Integer:
    case Value::Kind::Unsigned: return "an integer";
    case Value::Kind::Float: return "a number";
    case Value::Kind::String: return "a text";
    case Value::Kind::Array: return "an array";
    case Value::Kind::Object: return "an object";
  }
  return "a value";
}

}  // namespace

// ---- Writer

namespace {
// Keys and most texts are short: copied by two overlapping moves of a fixed size, with no call.
inline void CopyShort(char* to, const char* from, size_t n) {
  // The two moves overlap, so any length in the range is covered without a loop: for n = 20 they
  // copy bytes 0 to 15 and then 4 to 19. Nothing is written past to + n.
  if (n >= 16 && n <= 32) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8 && n < 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n < 4) {
    for (size_t i = 0; i < n; ++i) to[i] = from[i];
  } else {
    std::memcpy(to, from, n);
  }
}
}  // namespace

// The text is written as the values come, once: no document is built and dumped. Each value
// reads as nlohmann's dump of the same document would write it (scalars go through its
// serializer), so the bytes match the earlier writer's. A save writes megabytes of small values,
// so the text goes into one growing buffer and a key is put down as it comes.
struct Writer::Impl {
  // One open container. The count is of the values begun in it and decides whether the next one
  // needs a comma.
  struct Frame {
    bool object = false;
    size_t count = 0;
  };
  // out[0, len) is the text; the rest is room already made. The value starts at `base`, after
  // the text the writer was given.
  std::string out;
  size_t len = 0;
  size_t base = 0;
  std::vector<Frame> stack;
  // The key of the open object's next value, written (with its comma) from keyStart.
  bool keyPending = false;
  size_t keyStart = 0;
  // The last key as written ("\"name\":"), reused by a value given without a key: in the text at
  // lastAt when lastInText, else in lastKey.
  bool lastInText = false;
  size_t lastAt = 0, lastLength = 0;
  std::string lastKey = "\"\":";

  // Returns the place for n more bytes but leaves len to the caller. The pointer holds only until
  // the next call that may grow the buffer.
  char* Room(size_t n) {
    if (out.size() - len < n) [[unlikely]]
      Grow(n);
    return out.data() + len;
  }
  [[gnu::noinline]] void Grow(size_t n) {
    // Takes up spare capacity first and otherwise at least doubles the buffer, so many small
    // appends cause few reallocations.
    out.resize(len + n <= out.capacity() ? out.capacity() : std::max(out.size() * 2, len + n + 4096));
  }
  void Put(char c) {
    *Room(1) = c;
    ++len;
  }
  void Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    len += text.size();
  }
  // The replace handler matters: by default dump throws on bytes that are not UTF-8.
  void Dump(const Json& value) { Put(value.dump(-1, ' ', false, Json::error_handler_t::replace)); }
  // True when no byte needs an escape: no control character, quote, backslash or non-ASCII
  // byte. Eight bytes at a time.
  static bool Plain(std::string_view text) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // Nonzero when some byte of x is zero. A borrow can also mark a byte above a real zero, which
    // does no harm because only the yes or no is used.
    auto hasZero = [](uint64_t x) { return (x - ones) & ~x & highs; };
    const char* p = text.data();
    size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      // The four parts find bytes of 0x80 and up, bytes below 0x20, quotes and backslashes. XOR
      // with a word full of quotes turns each quote into a zero byte, which hasZero then finds.
      if ((w & highs) | ((w - ones * 0x20) & ~w & highs) | hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\\')))
        return false;
    }
    for (; n > 0; ++p, --n)
      if (Escaped(static_cast<unsigned char>(*p))) return false;
    return true;
  }
  static bool Escaped(unsigned char c) { return c < 0x20 || c >= 0x80 || c == '"' || c == '\\'; }
  // Plain ASCII needs no more than its quotes, and `extra` bytes of room are made after them;
  // anything else goes through the serializer.
  void Quote(std::string_view text, size_t extra = 0) {
    const size_t n = text.size();
    char* at = Room(n + 2 + extra);
    if (!Plain(text)) [[unlikely]] {
      // The dump brings its own quotes and may move the buffer, so `at` is not used after it and
      // the extra room is asked for again.
      Dump(Json(std::string(text)));
      Room(extra);
      return;
    }
    at[0] = '"';
    CopyShort(at + 1, text.data(), n);
    at[n + 1] = '"';
    len += n + 2;
  }
  template <class Int>
  void Number(Int value) {
    // Next may write a comma and a key and so move the buffer, which is why Room comes after it.
    // The longest 64-bit integer takes 20 characters with its sign, so 24 bytes are enough.
    Next();
    char* at = Room(24);
    len = static_cast<size_t>(std::to_chars(at, at + 24, value).ptr - out.data());
  }
  // The serializer's own shortest round-trip digits, without making a value and a dump for each.
  void Float(double value) {
    Next();
    FloatValue(value);
  }
  void FloatValue(double value) {
    char* at = Room(64);
    // Most saved numbers are whole (ratios of 1, stat sums): below 10^15 the serializer writes
    // their digits and ".0" (minus zero keeps its sign there, so it takes the long road).
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && (value != 0 || !std::signbit(value))) {
      // In this range the cast to int64_t is exact: 3.0 becomes "3" and then gets its ".0".
      char* end = std::to_chars(at, at + 24, static_cast<int64_t>(value)).ptr;
      end[0] = '.';
      end[1] = '0';
      len = static_cast<size_t>(end + 2 - out.data());
      return;
    }
    len = static_cast<size_t>(nlohmann::detail::to_chars(at, at + 64, value) - out.data());
  }
  void Literal(std::string_view text) {
    Next();
    Put(text);
  }
  void Text(std::string_view text) {
    Next();
    Quote(text);
  }
  // The last key kept apart from the text, before the text it stands in is dropped.
  void KeepLastKey() {
    if (!lastInText) return;
    lastKey.assign(out, lastAt, lastLength);
    lastInText = false;
  }
  void Key(std::string_view name) {
    if (stack.empty() || !stack.back().object) {
      // Nothing to write it in yet; a later value of an object may still take it.
      lastKey.clear();
      lastInText = false;
      // The name is quoted at the end of the text, copied into lastKey and then dropped by setting
      // len back, so the text stays as it was.
      const size_t mark = len;
      Quote(name);
      lastKey.assign(out, mark, len - mark);
      lastKey += ':';
      len = mark;
      return;
    }
    if (keyPending) len = keyStart;  // a second key replaces the first
    // Taken before the comma, so going back to keyStart removes the comma together with the key.
    keyStart = len;
    if (stack.back().count > 0) Put(',');
    lastAt = len;
    // The one extra byte is for the colon, which the next line stores without asking for room.
    Quote(name, 1);
    out[len++] = ':';
    lastLength = len - lastAt;
    lastInText = true;
    keyPending = true;
  }
  // `written` is ",\"name\":"; the comma goes with all but the first member.
  void KeyAsWritten(std::string_view written) {
    // Four bytes is the shortest written key: a comma, two quotes around an empty name and a
    // colon.
    if (stack.empty() || !stack.back().object || written.size() < 4) [[unlikely]] {
      KeyFromWritten(written);
      return;
    }
    if (keyPending) len = keyStart;
    keyStart = len;
    // The first member loses its comma, so ,"hp": is copied as "hp":. For later members lastAt
    // skips the comma, so the remembered key never contains one.
    if (stack.back().count == 0) written.remove_prefix(1);
    CopyShort(Room(written.size()), written.data(), written.size());
    lastAt = len + (written.front() == ',' ? 1 : 0);
    len += written.size();
    lastLength = len - lastAt;
    lastInText = true;
    keyPending = true;
  }
  // A field's key as WrittenKey() gave it, put down with `room` bytes made for its value; false
  // where the usual road (KeyAsWritten, then the value) must take it.
  bool FieldKey(std::string_view written, size_t room) {
    if (stack.empty() || !stack.back().object || written.size() < 4 || keyPending) [[unlikely]]
      return false;
    // The member is counted here and keyPending stays false, so the caller must write the value at
    // once, without going through Next.
    if (stack.back().count++ == 0) written.remove_prefix(1);
    CopyShort(Room(written.size() + room), written.data(), written.size());
    lastAt = len + (written.front() == ',' ? 1 : 0);
    len += written.size();
    lastLength = len - lastAt;
    lastInText = true;
    return true;
  }
  template <class Int>
  void IntField(std::string_view written, Int value) {
    // A refusal comes before anything is written or counted, so the usual road can start afresh.
    if (!FieldKey(written, 24)) [[unlikely]] {
      KeyAsWritten(written);
      Number(value);
      return;
    }
    char* at = out.data() + len;
    len = static_cast<size_t>(std::to_chars(at, at + 24, value).ptr - out.data());
  }
  // Kept out of the common road, which then needs no frame of its own.
  [[gnu::noinline]] void KeyFromWritten(std::string_view written) {
    // Strips the comma and the colon and parses the rest as a JSON string. That undoes the
    // escapes, which Key then puts back. The parsed value is a temporary, but it lives until Key
    // returns.
    Key(written.size() < 4 ? std::string_view() : Json::parse(written.substr(1, written.size() - 2)).get_ref<const std::string&>());
  }
  // Room for the next value: a comma and its key inside a container; at the top a new value
  // replaces what was written.
  void Next() {
    if (stack.empty()) {
      KeepLastKey();
      len = base;
      return;
    }
    Frame& top = stack.back();
    // The waiting key has already brought its comma, so only the count changes.
    if (top.object && keyPending) {
      keyPending = false;
      ++top.count;
      return;
    }
    if (top.count++ > 0) Put(',');
    if (top.object) {
      // A value given to an object without a key repeats the last key: after "a":1 a bare 2 gives
      // "a":1,"a":2. Room is called before out.data() is read, because it may move the buffer.
      if (lastInText) {
        char* at = Room(lastLength);
        std::memmove(at, out.data() + lastAt, lastLength);
        len += lastLength;
      } else {
        Put(lastKey);
      }
    }
  }
  // A key that no value took is not part of the text.
  size_t Written() const { return keyPending ? keyStart : len; }
  void DropPendingKey() {
    if (!keyPending) return;
    // Must come before len goes back, since the next write would cover the key's bytes.
    KeepLastKey();
    len = keyStart;
    keyPending = false;
  }
  void Scalar(const Json& value) {
    Next();
    Dump(value);
  }
  void Open(bool object) {
    // The container is itself a value of its parent, so its comma and key are settled before its
    // own frame is pushed.
    Next();
    Put(object ? '{' : '[');
    stack.push_back(Frame{object, 0});
  }
  void Close() {
    // Closing with nothing open does nothing. The bracket follows the frame and not the caller, so
    // EndArray on an open object writes a brace.
    if (stack.empty()) return;
    DropPendingKey();
    Put(stack.back().object ? '}' : ']');
    stack.pop_back();
  }
};

Writer::Writer() : _impl(std::make_unique<Impl>()) {}
Writer::Writer(std::string text) : _impl(std::make_unique<Impl>()) {
  // The size must be read before the move below takes the text away. A new top value goes back to
  // base and so leaves the given text in place.
  _impl->len = _impl->base = text.size();
  _impl->out = std::move(text);
}
Writer::~Writer() = default;

void Writer::Null() { _impl->Literal("null"); }
void Writer::Bool(bool value) { _impl->Literal(value ? "true" : "false"); }
void Writer::Int(int64_t value) { _impl->Number(value); }
void Writer::UInt(uint64_t value) { _impl->Number(value); }
void Writer::Double(double value) {
  // JSON has no number for these, so they go out as strings, in the spellings ReadDouble takes
  // back.
  if (std::isnan(value))
    _impl->Scalar("NaN");
  else if (std::isinf(value))
    _impl->Scalar(value > 0 ? "Infinity" : "-Infinity");
  else
    _impl->Float(value);
}
void Writer::String(std::string_view value) { _impl->Text(value); }
void Writer::BeginObject() { _impl->Open(true); }
void Writer::Key(std::string_view name) { _impl->Key(name); }
void Writer::KeyAsWritten(std::string_view written) { _impl->KeyAsWritten(written); }
void Writer::EndObject() { _impl->Close(); }

void Writer::IntField(std::string_view written, int64_t value) { _impl->IntField(written, value); }
void Writer::UIntField(std::string_view written, uint64_t value) { _impl->IntField(written, value); }
void Writer::BoolField(std::string_view written, bool value) {
  const std::string_view text = value ? "true" : "false";
  if (!_impl->FieldKey(written, text.size())) [[unlikely]] {
    _impl->KeyAsWritten(written);
    _impl->Literal(text);
    return;
  }
  // FieldKey made room for these bytes along with the key.
  std::memcpy(_impl->out.data() + _impl->len, text.data(), text.size());
  _impl->len += text.size();
}
void Writer::DoubleField(std::string_view written, double value) {
  // The finite test must come first: FieldKey writes the key and counts the member, so falling
  // back after it had succeeded would add the member twice.
  if (!std::isfinite(value) || !_impl->FieldKey(written, 64)) [[unlikely]] {
    KeyAsWritten(written);
    Double(value);
    return;
  }
  _impl->FloatValue(value);
}
void Writer::StringField(std::string_view written, std::string_view value) {
  // No room is asked for the value because Quote makes its own.
  if (!_impl->FieldKey(written, 0)) [[unlikely]] {
    _impl->KeyAsWritten(written);
    _impl->Text(value);
    return;
  }
  _impl->Quote(value);
}

// Writes a sample object and cuts the key out of it, so the name is quoted like any other key. The
// dummy first member brings out the comma: for "hp" the text has 19 bytes, and without the 8 in
// front and the 5 behind, the 6 bytes ,"hp": remain.
std::string WrittenKey(std::string_view name) {
  Writer w;
  w.BeginObject();
  w.Key("");
  w.Null();
  w.Key(name);
  w.Null();
  std::string text = w.Text();
  // {"":null,"name":null}
  return text.substr(8, text.size() - 8 - 5);
}
void Writer::BeginArray() { _impl->Open(false); }
void Writer::EndArray() { _impl->Close(); }

// The text is parsed and written again, so its spacing is lost. A refused text returns before
// Scalar, so the writer is unchanged and a waiting key still waits.
bool Writer::Raw(std::string_view jsonText) {
  if (NestedTooDeep(jsonText)) return false;
  Json parsed = Json::parse(jsonText, nullptr, false);
  if (parsed.is_discarded()) return false;
  _impl->Scalar(parsed);
  return true;
}

std::string Writer::Text() const {
  // Bytes that are not UTF-8 become U+FFFD rather than failing the whole record.
  const size_t written = _impl->Written();
  // With no value written, the result is the given text followed by null.
  if (written == _impl->base && _impl->stack.empty()) return _impl->out.substr(0, written) + "null";
  std::string text(_impl->out, 0, written);
  // Closes the copy only, innermost first: an array inside an object adds ] and then }. The writer
  // stays open and can go on.
  for (auto it = _impl->stack.rbegin(); it != _impl->stack.rend(); ++it) text += it->object ? '}' : ']';
  return text;
}

// Counts the given text and a key still waiting for its value, but no closing brackets.
size_t Writer::Size() const { return _impl->len; }

std::string Writer::TakeText() {
  if (_impl->stack.empty() && _impl->len == _impl->base) {
    // Drops the spare room first, so that null lands right behind the given text.
    _impl->out.resize(_impl->len);
    _impl->out += "null";
    _impl->len = _impl->out.size();
  }
  while (!_impl->stack.empty()) _impl->Close();
  // lastAt is an offset into the buffer that is about to be given away, so the key is copied out
  // first.
  _impl->KeepLastKey();
  std::string text = std::move(_impl->out);
  text.resize(_impl->len);
  _impl->out.clear();
  // The writer can be used again, now without a starting text.
  _impl->len = _impl->base = 0;
  return text;
}

// ---- Value and Document

Value::Kind Value::GetKind() const {
  switch (J(_node).type()) {
    case Json::value_t::null: return Kind::Null;
    case Json::value_t::boolean: return Kind::Bool;
    case Json::value_t::number_integer: return Kind::Integer;
    case Json::value_t::number_unsigned: return Kind::Unsigned;
    case Json::value_t::number_float: return Kind::Float;
    case Json::value_t::string: return Kind::String;
    case Json::value_t::array: return Kind::Array;
    case Json::value_t::object: return Kind::Object;
    // Binary and discarded values have no kind of their own here and count as Null.
    default: return Kind::Null;
  }
}

// The As methods do not test the kind. nlohmann throws when the value cannot be converted, so look
// at GetKind first, as the Read functions do.
bool Value::AsBool() const { return J(_node).get<bool>(); }
int64_t Value::AsInt() const { return J(_node).get<int64_t>(); }
uint64_t Value::AsUInt() const { return J(_node).get<uint64_t>(); }
double Value::AsDouble() const { return J(_node).get<double>(); }
// A view into the tree, not a copy: it ends with the Document.
std::string_view Value::AsString() const { return J(_node).get_ref<const std::string&>(); }

// Scalars give 0, where nlohmann's own size() would give 1.
size_t Value::Size() const {
  const Json& j = J(_node);
  return (j.is_array() || j.is_object()) ? j.size() : 0;
}

// ordered_json keeps an object's members in a vector in insertion order, so an index reaches a
// member directly. It is not checked and must be below Size().
Value Value::At(size_t index) const {
  const Json& j = J(_node);
  if (j.is_object()) {
    const auto& obj = j.get_ref<const Json::object_t&>();
    return Value(&(obj.begin() + static_cast<std::ptrdiff_t>(index))->second);
  }
  return Value(&j[index]);
}

// Goes with At: the same index gives the key and the value of one member. Needs an object, as
// get_ref throws for other kinds.
std::string_view Value::KeyAt(size_t index) const {
  const auto& obj = J(_node).get_ref<const Json::object_t&>();
  return (obj.begin() + static_cast<std::ptrdiff_t>(index))->first;
}

// A value that is not an object simply has no members. A member that holds null is still found.
std::optional<Value> Value::Find(std::string_view name) const {
  const Json& j = J(_node);
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(name);
  if (it == j.end()) return std::nullopt;
  return Value(&*it);
}

std::string Value::Text() const { return J(_node).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string_view Value::KindName() const { return NameOf(GetKind()); }

// Held by pointer, so moving a Document keeps the root at its address and Values taken from it
// stay valid.
struct Document::Impl {
  Json root;
};

Document::Document() : _impl(std::make_unique<Impl>()) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Value Document::Root() const { return Value(&_impl->root); }

std::optional<Document> Document::Parse(std::string_view text, std::string* error) {
  Document doc;
  if (NestedTooDeep(text)) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    // Parsed with exceptions on, unlike Raw, because the exception's message becomes the caller's
    // reason.
    doc._impl->root = Json::parse(text);
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  return doc;
}

// ---- Primitives

bool ReadInteger(const Value& v, int64_t min, uint64_t max, bool isSigned, int64_t& sOut, uint64_t& uOut,
                 ReadContext& ctx) {
  // Every accepted form ends in one of the two range checks below. Only the output that matches
  // isSigned is set, and neither is set on failure.
  auto outOfRange = [&]() { return ctx.Fail("number " + v.Text() + " does not fit the field"); };
  auto fromSigned = [&](int64_t s) {
    if (isSigned) {
      // The s > 0 test keeps negative numbers away from the cast, which would turn them into huge
      // ones.
      if (s < min || (s > 0 && static_cast<uint64_t>(s) > max)) return outOfRange();
      sOut = s;
    } else {
      if (s < 0 || static_cast<uint64_t>(s) > max) return outOfRange();
      uOut = static_cast<uint64_t>(s);
    }
    return true;
  };
  auto fromUnsigned = [&](uint64_t u) {
    if (u > max) return outOfRange();
    // For a signed field, max must not be above the largest int64_t, or the cast would change the
    // value.
    if (isSigned)
      sOut = static_cast<int64_t>(u);
    else
      uOut = u;
    return true;
  };
  switch (v.GetKind()) {
    case Value::Kind::Integer: return fromSigned(v.AsInt());
    case Value::Kind::Unsigned: return fromUnsigned(v.AsUInt());
    case Value::Kind::Float: {
      double d = v.AsDouble();
      // 3.0 is read as 3, while 3.5 is refused rather than rounded.
      if (d != std::trunc(d)) return ctx.Fail("number " + v.Text() + " is not a whole number");
      if (d < 0) {
        // This bound and the one below are -2^63 and 2^64, both exact as doubles. They are tested
        // before the casts because casting a double that does not fit is undefined.
        if (d < -9223372036854775808.0) return outOfRange();
        return fromSigned(static_cast<int64_t>(d));
      }
      if (d >= 18446744073709551616.0) return outOfRange();
      return fromUnsigned(static_cast<uint64_t>(d));
    }
    case Value::Kind::String: {
      std::string_view s = v.AsString();
      if (!IsDigitsText(s)) return ctx.Fail("\"" + std::string(s) + "\" is not a whole number");
      // from_chars takes a minus but no plus.
      if (s[0] == '+') s.remove_prefix(1);
      // Negative texts go through int64_t and all others through uint64_t, so the whole range of
      // both types can be read.
      if (s[0] == '-') {
        int64_t x = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), x);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return outOfRange();
        return fromSigned(x);
      }
      uint64_t x = 0;
      auto r = std::from_chars(s.data(), s.data() + s.size(), x);
      if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return outOfRange();
      return fromUnsigned(x);
    }
    default: return ctx.Fail("expected a whole number, found " + std::string(v.KindName()));
  }
}

// For a number that stands as plain text, so there is no message on failure. Unlike ReadInteger,
// an unsigned target refuses every minus sign, even "-0".
bool ParseKeyInteger(std::string_view text, int64_t min, uint64_t max, bool isSigned, int64_t& sOut, uint64_t& uOut) {
  if (!IsDigitsText(text)) return false;
  if (text[0] == '+') text.remove_prefix(1);
  if (text[0] == '-') {
    int64_t x = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), x);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !isSigned || x < min) return false;
    sOut = x;
    return true;
  }
  uint64_t x = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), x);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || x > max) return false;
  if (isSigned)
    sOut = static_cast<int64_t>(x);
  else
    uOut = x;
  return true;
}

bool ReadDouble(const Value& v, double& out, ReadContext& ctx) {
  switch (v.GetKind()) {
    case Value::Kind::Integer: out = static_cast<double>(v.AsInt()); return true;
    case Value::Kind::Unsigned: out = static_cast<double>(v.AsUInt()); return true;
    case Value::Kind::Float: out = v.AsDouble(); return true;
    case Value::Kind::String: {
      std::string_view s = v.AsString();
      if (s == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
      }
      if (s == "Infinity" || s == "-Infinity") {
        out = s[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
      }
      std::string_view digits = (!s.empty() && s[0] == '+') ? s.substr(1) : s;
      double d = 0;
      auto r = std::from_chars(digits.data(), digits.data() + digits.size(), d, std::chars_format::general);
      // The pointer test refuses trailing characters, as in "1.5x". The isfinite test refuses
      // spellings such as "inf", which from_chars would accept.
      if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || !std::isfinite(d))
        return ctx.Fail("\"" + std::string(s) + "\" is not a number");
      out = d;
      return true;
    }
    default: return ctx.Fail("expected a number, found " + std::string(v.KindName()));
  }
}

bool ReadBool(const Value& v, bool& out, ReadContext& ctx) {
  // Any integer but zero is true. Fractional numbers, null and digit texts such as "1" are
  // refused.
  switch (v.GetKind()) {
    case Value::Kind::Bool: out = v.AsBool(); return true;
    case Value::Kind::Integer: out = v.AsInt() != 0; return true;
    case Value::Kind::Unsigned: out = v.AsUInt() != 0; return true;
    case Value::Kind::String: {
      std::string_view s = v.AsString();
      std::string lower;
      for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == "true") {
        out = true;
        return true;
      }
      if (lower == "false") {
        out = false;
        return true;
      }
      return ctx.Fail("\"" + std::string(s) + "\" is not a boolean");
    }
    default: return ctx.Fail("expected a boolean, found " + std::string(v.KindName()));
  }
}

bool ReadString(const Value& v, std::string& out, ReadContext& ctx) {
  // Scalars are taken in their JSON spelling, so 7 gives "7" and 1.0 gives "1.0", and null empties
  // the field.
  switch (v.GetKind()) {
    case Value::Kind::String: out.assign(v.AsString()); return true;
    case Value::Kind::Null: out.clear(); return true;
    case Value::Kind::Bool: out = v.AsBool() ? "true" : "false"; return true;
    case Value::Kind::Integer:
    case Value::Kind::Unsigned:
    case Value::Kind::Float: out = v.Text(); return true;
    default: return ctx.Fail("expected a text, found " + std::string(v.KindName()));
  }
}

// Gives either a number or a text, told apart by isNumber, and leaves the other output alone.
// Whether the name or number belongs to a member is not checked here.
bool ReadEnumText(const Value& v, std::string& nameOrDigits, bool& isNumber, int64_t& number, ReadContext& ctx) {
  switch (v.GetKind()) {
    case Value::Kind::String: {
      std::string_view s = v.AsString();
      if (IsDigitsText(s)) {
        std::string_view d = s[0] == '+' ? s.substr(1) : s;
        auto r = std::from_chars(d.data(), d.data() + d.size(), number);
        if (r.ec != std::errc() || r.ptr != d.data() + d.size()) return ctx.Fail("\"" + std::string(s) + "\" is out of range");
        isNumber = true;
        return true;
      }
      nameOrDigits.assign(s);
      isNumber = false;
      return true;
    }
    case Value::Kind::Integer: number = v.AsInt(); isNumber = true; return true;
    case Value::Kind::Unsigned:
      // nlohmann stores parsed integers without a minus as unsigned, so a plain 3 comes this way.
      if (v.AsUInt() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return ctx.Fail("number out of range");
      number = static_cast<int64_t>(v.AsUInt());
      isNumber = true;
      return true;
    default: return ctx.Fail("expected a member name, found " + std::string(v.KindName()));
  }
}

std::string FormatDateTime(platform::DateTime t) {
  platform::DateParts p = platform::SplitDateTime(t);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
  std::string out = buf;
  // Up to three fraction digits, trailing zeros and then the point dropped.
  int ms = p.microsecond / 1000;
  // Anything below a millisecond is cut off, not rounded: 120999 microseconds give 120, then
  // ".120" and in the end ".12". As ms is above zero, a nonzero digit stops the loop before the
  // point.
  if (ms > 0) {
    std::snprintf(buf, sizeof buf, ".%03d", ms);
    std::string frac = buf;
    while (frac.back() == '0') frac.pop_back();
    out += frac;
  }
  out += 'Z';
  return out;
}

namespace {

// The stored forms a date-time is read from. F digits are optional (and so is the point before
// them); T and Z are literal.
constexpr std::string_view kDateForms[] = {
    "yyyy-MM-ddTHH:mm:ss.FFFFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFZ",
    "yyyy-MM-ddTHH:mm:ss.FFZ",     "yyyy-MM-ddTHH:mm:ssZ",      "yyyy-MM-dd HH:mm:ssZ",
    "yyyy-MM-dd HH:mm:ss.FFFFFF",  "yyyy-MM-dd HH:mm:ss.FFFF",  "yyyy-MM-dd HH:mm:ss.FFF",
    "yyyy-MM-dd HH:mm:ss.FF",      "yyyy-MM-dd HH:mm:ss",       "yyyy-MM-dd HH:mm.ss.FFFF",
    "yyyy-MM-dd HH:mm.ss.FFF",     "yyyy-MM-dd HH:mm.ss.FF",    "yyyy-MM-dd HH:mm.ss",
};

// Walks the text (i) and the form (f) side by side. Form letters take a fixed number of digits,
// other characters must match exactly, and the first mismatch gives up.
std::optional<platform::DateTime> ParseWithForm(std::string_view s, std::string_view form) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micro = 0;
  size_t i = 0, f = 0;
  auto field = [&](std::string_view token, int& out) {
    if (form.substr(f, token.size()) != token) return false;
    if (!ParseDigits(s, i, token.size(), out)) return false;
    i += token.size();
    f += token.size();
    return true;
  };
  while (f < form.size()) {
    const char c = form[f];
    bool ok;
    if (c == 'y') ok = field("yyyy", year);
    else if (c == 'M') ok = field("MM", month);
    else if (c == 'd') ok = field("dd", day);
    else if (c == 'H') ok = field("HH", hour);
    else if (c == 'm') ok = field("mm", minute);
    else if (c == 's') ok = field("ss", second);
    else if (c == '.' && f + 1 < form.size() && form[f + 1] == 'F') {
      size_t maxDigits = 0;
      while (f + 1 + maxDigits < form.size() && form[f + 1 + maxDigits] == 'F') ++maxDigits;
      f += 1 + maxDigits;
      ok = true;
      if (i < s.size() && s[i] == '.') {
        size_t digits = 0;
        int value = 0;
        while (i + 1 + digits < s.size() && s[i + 1 + digits] >= '0' && s[i + 1 + digits] <= '9') {
          value = value * 10 + (s[i + 1 + digits] - '0');
          ++digits;
        }
        // A point needs at least one digit behind it and no more than the form has F's.
        ok = digits >= 1 && digits <= maxDigits;
        // Scales the fraction to microseconds: ".12" is read as 12 and multiplied by 10 four
        // times, giving 120000.
        for (size_t k = digits; k < 6; ++k) value *= 10;
        micro = value;
        i += 1 + digits;
      }
    } else {
      ok = i < s.size() && s[i] == c;
      ++i;
      ++f;
    }
    if (!ok) return std::nullopt;
  }
  // Text left over means the form does not fit, as when a final Z meets a form without one.
  if (i != s.size()) return std::nullopt;

  using namespace std::chrono;
  const year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
  // ymd.ok() knows month lengths and leap years, so 30 February is refused. A leap second, 60, is
  // refused too.
  if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return platform::DateTime(sys_days(ymd)) + hours(hour) + minutes(minute) + seconds(second) + microseconds(micro);
}

}  // namespace

// The whole text must fit one form. No offset is applied, so a text with Z and one without give
// the same time, but the T forms require the Z.
std::optional<platform::DateTime> ParseDateTime(std::string_view s) {
  for (std::string_view form : kDateForms)
    if (auto t = ParseWithForm(s, form)) return t;
  return std::nullopt;
}

void ReportSerializeFailure(std::string_view record, std::string_view reason) {
  // Tested before formatting, so a release run does not build the line.
  if (!platform::Log::IsDebugBuild()) return;
  platform::Log::Debug(fmt::format("<color=red> FAILED TO SERIALIZE! </color> {1} - {0}", reason, record));
}

void ReportDeserializeFailure(std::string_view text, std::string_view reason) {
  // The early return also saves TextForLog its pass over the whole text.
  if (!platform::Log::IsDebugBuild()) return;
  platform::Log::Debug(fmt::format("<color=red>FAILED TO DESERIALIZE! </color>{1} - {0}", reason, TextForLog(text)));
}

}  // namespace record_json
