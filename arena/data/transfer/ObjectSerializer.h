#pragma once
// Transfer objects to XML text and back. The document is indented two spaces a level, declares
// utf-16 (the reader takes text and ignores it), names its root after the class and has one child
// element per field in declaration order; a list is an element holding one element per entry,
// named after the entry's type ("int", "StatObject"); an absent member is left out.
//
// The reader takes only plain documents: a DOCTYPE or an entity reference other than the five
// predefined ones and character references is refused, so no entity is ever expanded.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "arena/data/transfer/TransferResult.h"
#include "platform/base/Record.h"

namespace transfer {

namespace xml_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

// The element name of a list entry.
template <class T>
std::string_view EntryName() {
  if constexpr (std::same_as<T, int32_t>) return "int";
  else if constexpr (std::same_as<T, int64_t>) return "long";
  else if constexpr (std::same_as<T, uint8_t>) return "unsignedByte";
  else if constexpr (std::same_as<T, float>) return "float";
  else if constexpr (std::same_as<T, bool>) return "boolean";
  else if constexpr (std::same_as<T, std::string>) return "string";
  else return RecordName<T>();
}

std::string FormatFloat(float value);
std::optional<float> ParseFloat(std::string_view text);
std::string ToBase64(const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);
std::string_view Trimmed(std::string_view text);
// Why the text must not reach the parser (a DOCTYPE, an undeclared entity), or empty.
std::string RefusedMarkup(std::string_view xml);
std::string Save(const pugi::xml_document& doc);

inline void SetText(pugi::xml_node node, std::string_view text) {
  if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

template <class T>
void Write(pugi::xml_node parent, std::string_view name, const T& value);

template <class T>
void WriteFields(pugi::xml_node node, const T& record) {
  VisitRecordFields(record, [&](const char* field, const auto& value) { Write(node, field, value); });
}

template <class T>
void Write(pugi::xml_node parent, std::string_view name, const T& value) {
  if constexpr (IsOptional<T>::value) {
    if (value) Write(parent, name, *value);
  } else {
    pugi::xml_node node = parent.append_child(std::string(name).c_str());
    if constexpr (std::same_as<T, bool>) {
      SetText(node, value ? "true" : "false");
    } else if constexpr (std::same_as<T, float>) {
      SetText(node, FormatFloat(value));
    } else if constexpr (Number<T>) {
      SetText(node, std::to_string(static_cast<std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>>(value)));
    } else if constexpr (std::same_as<T, std::string>) {
      SetText(node, value);
    } else if constexpr (std::same_as<T, std::vector<uint8_t>>) {
      SetText(node, ToBase64(value));
    } else if constexpr (IsVector<T>::value) {
      for (const auto& entry : value) Write(node, EntryName<typename T::value_type>(), entry);
    } else {
      WriteFields(node, value);
    }
  }
}

template <class T>
bool Read(pugi::xml_node node, T& out, std::string& error);

template <class T>
bool ReadFields(pugi::xml_node node, T& record, std::string& error) {
  bool ok = true;
  VisitRecordFields(record, [&](const char* field, auto& value) {
    if (!ok) return;
    if (pugi::xml_node child = node.child(field)) ok = Read(child, value, error);
  });
  return ok;
}

template <class T>
bool Read(pugi::xml_node node, T& out, std::string& error) {
  const std::string_view text = node.text().get();
  auto fail = [&](std::string_view what) {
    error = std::string("element ") + node.name() + ": " + std::string(what);
    return false;
  };
  if constexpr (IsOptional<T>::value) {
    out.emplace();
    return Read(node, *out, error);
  } else if constexpr (std::same_as<T, bool>) {
    std::string_view t = Trimmed(text);
    if (t == "true" || t == "1") out = true;
    else if (t == "false" || t == "0") out = false;
    else return fail("not a bool");
    return true;
  } else if constexpr (std::same_as<T, float>) {
    std::optional<float> v = ParseFloat(Trimmed(text));
    if (!v) return fail("not a number");
    out = *v;
    return true;
  } else if constexpr (Number<T>) {
    std::string_view t = Trimmed(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    T v{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return fail("not a whole number in range");
    out = v;
    return true;
  } else if constexpr (std::same_as<T, std::string>) {
    out = std::string(text);
    return true;
  } else if constexpr (std::same_as<T, std::vector<uint8_t>>) {
    std::optional<std::vector<uint8_t>> bytes = FromBase64(text);
    if (!bytes) return fail("not Base64");
    out = std::move(*bytes);
    return true;
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    const std::string entry(EntryName<typename T::value_type>());
    for (pugi::xml_node child = node.child(entry.c_str()); child; child = child.next_sibling(entry.c_str())) {
      typename T::value_type value{};
      if (!Read(child, value, error)) return false;
      out.push_back(std::move(value));
    }
    return true;
  } else {
    return ReadFields(node, out, error);
  }
}

}  // namespace xml_detail

class ObjectSerializer {
 public:
  static constexpr const char* ReadFailure = "Failed to create object from xml string";

  // The object's XML document; the empty text for no object.
  template <class T>
  static std::string XMLSerialize(const T* object) {
    if (!object) return {};
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-16";
    pugi::xml_node root = doc.append_child(std::string(RecordName<T>()).c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    xml_detail::WriteFields(root, *object);
    return xml_detail::Save(doc);
  }
  template <class T>
    requires IsRecord<T>
  static std::string XMLSerialize(const T& object) {
    return XMLSerialize(&object);
  }

  // A new object of the template's type read from the text: none for an absent or empty text
  // (the template is not looked at); a failure with ReadFailure and the reader's reason for text
  // that is not a document of that type, and when there is no template to name the type.
  template <class T>
  static Result<T> XMLDeSerialize(const T* templateObject, std::optional<std::string_view> xml) {
    if (!xml || xml->empty()) return Result<T>::None();
    if (!templateObject) return Result<T>::Failure(ReadFailure, "no type to read");
    if (std::string refused = xml_detail::RefusedMarkup(*xml); !refused.empty())
      return Result<T>::Failure(ReadFailure, refused);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml->data(), xml->size(), (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_doctype, pugi::encoding_utf8);
    if (!parsed) return Result<T>::Failure(ReadFailure, std::string("not XML: ") + parsed.description());
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
      if (n.type() == pugi::node_doctype) return Result<T>::Failure(ReadFailure, "a DOCTYPE is not read");
    pugi::xml_node root = doc.document_element();
    const std::string_view expected = RecordName<T>();
    if (!root || root.name() != expected)
      return Result<T>::Failure(ReadFailure, std::string("<") + (root ? root.name() : "") + "> was not expected, <" +
                                                 std::string(expected) + "> was");
    T value{};
    std::string error;
    if (!xml_detail::ReadFields(root, value, error)) return Result<T>::Failure(ReadFailure, error);
    return Result<T>::Of(std::move(value));
  }
};

}  // namespace transfer
