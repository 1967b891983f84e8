#pragma once
// Property tests of stored records: every number of a record's JSON text set in turn to each value
// a damaged or edited save may hold. Test use only.
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::testing {

// The values every numeric field is tried with; the last three as the texts the record layer reads.
inline std::vector<nlohmann::ordered_json> ExtremeNumbers() {
  return {0,
          -1,
          std::numeric_limits<int32_t>::min(),
          std::numeric_limits<int32_t>::max(),
          1e30,
          -1e30,
          "NaN",
          "Infinity",
          "-Infinity"};
}

// Calls `visit` with the text of `json` once for every numeric member and every extreme value,
// that one member changed (`where` names it). False when `json` is no JSON.
inline bool ForEachNumberAtExtremes(std::string_view json,
                                    const std::function<void(const std::string& text, const std::string& where)>& visit) {
  using Json = nlohmann::ordered_json;
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) return false;
  std::vector<Json::json_pointer> numbers;
  std::function<void(const Json&, const Json::json_pointer&)> walk = [&](const Json& j, const Json::json_pointer& at) {
    if (j.is_number()) numbers.push_back(at);
    if (j.is_object())
      for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), at / it.key());
    if (j.is_array())
      for (size_t i = 0; i < j.size(); ++i) walk(j[i], at / i);
  };
  walk(root, Json::json_pointer());
  for (const auto& at : numbers) {
    const Json original = root[at];
    for (const Json& value : ExtremeNumbers()) {
      root[at] = value;
      visit(root.dump(), at.to_string() + " = " + value.dump());
    }
    root[at] = original;
  }
  return true;
}

}  // namespace platform::testing
