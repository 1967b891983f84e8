#pragma once
// Compares a record written now with one written by an earlier build: members the earlier build did
// not know are left out, so fields added since do not count as a change of form.
#include <nlohmann/json.hpp>

namespace platform {

inline nlohmann::ordered_json MembersOf(const nlohmann::ordered_json& now, const nlohmann::ordered_json& earlier) {
  if (now.is_object() && earlier.is_object()) {
    nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    for (auto it = now.begin(); it != now.end(); ++it)
      if (earlier.contains(it.key())) kept[it.key()] = MembersOf(it.value(), earlier[it.key()]);
    return kept;
  }
  if (now.is_array() && earlier.is_array() && now.size() == earlier.size()) {
    nlohmann::ordered_json kept = nlohmann::ordered_json::array();
    for (size_t i = 0; i < now.size(); ++i) kept.push_back(MembersOf(now[i], earlier[i]));
    return kept;
  }
  return now;
}

}  // namespace platform
