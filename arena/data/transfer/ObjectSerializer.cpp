/*
 * Supplies the text conversions beneath the serializer's templates: floats, Base64, whitespace
 * trimming, a check before parsing and the final output. On writing, values become text here and
 * the finished document is saved to a string. On reading, the markup check runs over the raw text
 * before the parser sees it, and the value parsers then work on the text of single elements. They
 * report bad input as an empty optional, which the reader turns into an error naming the element.
 */
#include "arena/data/transfer/ObjectSerializer.h"

#include <array>

namespace transfer::xml_detail {

std::string FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  std::array<char, 64> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float,
  // whatever the locale.
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::optional<float> ParseFloat(std::string_view text) {
  if (text == "NaN") return std::nanf("");
  if (text == "INF" || text == "Infinity") return INFINITY;
  if (text == "-INF" || text == "-Infinity") return -INFINITY;
  // from_chars does not take a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is compared too: "1.5x" is
  // refused, not read as 1.5.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string ToBase64(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Up to three bytes fill 24 bits from the top, with zeros for absent ones. The single byte
    // 0x4D gives sextets 19 and 16, hence "TQ==".
    const uint32_t n = (uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                       (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
  std::string digits;
  digits.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') digits += c;
  if (digits.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(digits.size() / 4 * 3);
  for (size_t i = 0; i < digits.size(); i += 4) {
    const bool last = i + 4 == digits.size();
    int pad = 0;
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = digits[i + k];
      int v;
      // Padding counts only in the last two places of the final group; elsewhere '=' reaches
      // Sextet and is refused as -1.
      if (c == '=' && last && k >= 2) {
        ++pad;
        v = 0;
      } else {
        if (pad > 0) return std::nullopt;  // data after padding
        v = Sextet(c);
        if (v < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    // Padding shifted in zero bits, so the first byte is at bit 16 in every group. "TQ==" has two
    // pads and yields that byte alone.
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string RefusedMarkup(std::string_view xml) {
  // A plain search over the whole text, so these words are refused inside comments and CDATA as
  // well.
  if (xml.find("<!DOCTYPE") != std::string_view::npos || xml.find("<!ENTITY") != std::string_view::npos)
    return "a DOCTYPE is not read";
  for (size_t at = xml.find('&'); at != std::string_view::npos; at = xml.find('&', at + 1)) {
    const size_t end = xml.find(';', at);
    if (end == std::string_view::npos) return "an unterminated entity reference";
    const std::string_view name = xml.substr(at + 1, end - at - 1);
    if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") continue;
    // Only the '#' is checked here; the number after it is left to the parser.
    if (!name.empty() && name.front() == '#') continue;
    return "the entity &" + std::string(name.substr(0, 40)) + "; is not declared";
  }
  return {};
}

std::string Save(const pugi::xml_document& doc) {
  struct StringWriter : pugi::xml_writer {
    std::string text;
    // Appends, because the document may arrive in several pieces.
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  } writer;
  writer.text.reserve(512);
  doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
  // The text is a member of a local object, so without the move it would be copied.
  return std::move(writer.text);
}

}  // namespace transfer::xml_detail
