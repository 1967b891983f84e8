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
  // The source tree this program was built from, for tests that read fixture files beside their
  // sources (compiled into one file only, so no other object depends on where the tree lies).
  static std::string SourceTree();

  // The text of a resource path; tries the path as given, then with .json and .txt.
  // Nothing (and a log line) when it is missing or unreadable, or the path leaves the folder.
  static std::optional<std::string> LoadText(std::string_view path);
  // The full file path of an existing resource (extensions tried as above), or nothing.
  static std::optional<std::string> Find(std::string_view path, const std::vector<std::string>& extensions = {"", ".json", ".txt"});
  // Names of the files in a resource folder (no extension), in name order.
  static std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension = "");

  // The authored-data root (developer tools write there, never into the resources). Its committed
  // set is named by the pointer file "current"; "Setup/..." paths are looked up in that set first.
  // Empty: no overlay.
  static std::string AuthoredRoot();
  static void SetAuthoredRoot(std::string root);
  // The folder of the committed set, or nothing while none is committed.
  static std::optional<std::string> AuthoredSetFolder();
  static constexpr const char* kAuthoredPointer = "current";
};

}  // namespace platform
