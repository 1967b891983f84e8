#pragma once
// The developer tools' one writer. Files go only under the authored-data root
// (platform::Resources::AuthoredRoot: <data folder>/authoring or --authoring-dir), never into the
// installed resources. A commit writes a whole set into a fresh folder, each file flushed to disk,
// and then switches the root's pointer to it with one atomic rename, so a reader (the resources'
// overlay) sees the old set or the new one whole, whenever the writer is stopped. Files of the
// previous set that a commit does not replace are carried into the new set; the previous set stays
// as the one backup. Failures come back as results; nothing throws.
#include <optional>
#include <string>
#include <vector>

struct AuthoredFile {
  std::string path;  // relative to the set, e.g. "Setup/Catalog.json"
  std::string text;
};

struct AuthoredResult {
  bool ok = false;
  std::string error;   // what failed, for the tool's output line
  std::string folder;  // the committed set's folder
  explicit operator bool() const { return ok; }
};

class AuthoredFiles {
 public:
  // Where a data folder keeps its authored data unless the command line names another root.
  static std::string DefaultRoot(const std::string& dataFolder);
  // Commits the files as the new set; an empty root, a path outside the set or a failed write
  // refuses the commit and leaves the current set as it was.
  static AuthoredResult Commit(const std::vector<AuthoredFile>& files);
  // The committed set's folder and its backup (the set committed before it), if any.
  static std::optional<std::string> CurrentSet();
  static std::optional<std::string> BackupSet();
  // Where a file of the committed set lies (for messages), or nothing.
  static std::optional<std::string> PathInCurrentSet(const std::string& path);
  // A relative path made only of plain names (letters, digits, "_", "-", "."), no "." or "..".
  static bool IsSafePath(const std::string& path);
};
