#pragma once
// Text resources by path under the resource folder: "Setup/StringData" reads resources/Setup/StringData.json.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources {
 public:
  // The folder resources load from: $ZORV_RESOURCES when set, else a resources/ folder beside the
  // executable or beside its folder, else the source tree's resources/ folder (baked in at build).
  static std::string Root();
  static void SetRoot(std::string root);

  // The text of a resource path; tries the path as given, then with .json and .txt.
  // Nothing (and a log line) when it is missing or unreadable, or the path leaves the folder.
  static std::optional<std::string> LoadText(std::string_view path);
  // The full file path of an existing resource (extensions tried as above), or nothing.
  static std::optional<std::string> Find(std::string_view path, const std::vector<std::string>& extensions = {"", ".json", ".txt"});
  // Names of the files in a resource folder (no extension), in name order.
  static std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension = "");
};

}  // namespace platform
