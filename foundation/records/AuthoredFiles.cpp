/*
 * Stores authored data as numbered set folders with a small pointer file naming the current one.
 * Commit checks its input, clears leftovers, fills a new folder with the given files, carries the
 * remaining files over from the current set, flushes, and only then switches the pointer. The read
 * functions start from that pointer, so a half-filled folder is never taken for the current set.
 * Because carried files can be hard links shared between sets, a file in a finished set must not
 * be written in place.
 */
#include "foundation/records/AuthoredFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSets = "sets";
constexpr const char* kSetPrefix = "set-";

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes and flushes one file; the text is on disk before the call returns true.
bool WriteDurably(const fs::path& path, const std::string& text, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Errno("cannot create " + path.string());
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the text, so the loop goes on from the bytes done; a signal
    // before any byte was written (EINTR) is simply retried.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Errno("cannot write " + path.string());
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    error = Errno("cannot flush " + path.string());
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = Errno("cannot close " + path.string());
    return false;
  }
  return true;
}

// A rename is durable only once its folder is flushed.
bool SyncFolder(const fs::path& folder, std::string& error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = Errno("cannot open " + folder.string());
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) error = Errno("cannot flush " + folder.string());
  ::close(fd);
  return ok;
}

// Replaces a pointer file by one rename: readers see the old name or the new one.
bool WritePointer(const fs::path& root, const std::string& name, const std::string& target, std::string& error) {
  // The temporary file lies in the same folder as the pointer, so the rename stays within one file
  // system, and it is flushed first so that the new name never stands for unwritten text.
  const fs::path temp = root / (name + ".tmp");
  if (!WriteDurably(temp, target + "\n", error)) return false;
  std::error_code ec;
  fs::rename(temp, root / name, ec);
  if (ec) {
    error = "cannot replace " + (root / name).string() + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return SyncFolder(root, error);
}

// Gives the set name only if it has the set prefix, holds no slash and its folder exists; anything
// else counts as no current set. The slash test keeps the joined path directly under the sets
// folder.
std::optional<std::string> ReadPointer(const fs::path& root, const std::string& name) {
  std::error_code ec;
  const fs::path file = root / name;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return std::nullopt;
  char buffer[128] = {};
  const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  std::string text(buffer, n);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!text.starts_with(kSetPrefix) || text.find('/') != std::string::npos) return std::nullopt;
  if (!fs::is_directory(root / kSets / text, ec)) return std::nullopt;
  return text;
}

// Gives -1 for any name that is not the prefix followed by 1 to 12 digits, so other entries in the
// folder never win a search for the highest number. The length limit keeps the value within a
// 64-bit long.
long SetNumber(const std::string& name) {
  if (!name.starts_with(kSetPrefix)) return -1;
  const std::string digits = name.substr(std::strlen(kSetPrefix));
  if (digits.empty() || digits.size() > 12 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return -1;
  return std::stol(digits);
}

// Pads to eight digits: 42 becomes set-00000042. SetNumber reads it back as 42, and longer numbers
// are kept whole.
std::string SetName(long number) {
  std::string digits = std::to_string(number);
  return kSetPrefix + std::string(digits.size() < 8 ? 8 - digits.size() : 0, '0') + digits;
}

// Carries a file of the previous set into the new one; a hard link costs nothing and the old file
// is never written again, so sharing it is safe.
bool CarryForward(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  // An error here is not reported on its own: without the folder, the link and the copy below fail
  // too, and the copy's error is returned.
  fs::create_directories(to.parent_path(), ec);
  fs::create_hard_link(from, to, ec);
  if (!ec) return true;
  // Hard links are not possible on every file system, so a plain copy is the fallback.
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    error = "cannot carry " + from.string() + " forward: " + ec.message();
    return false;
  }
  return true;
}

AuthoredResult Fail(std::string error) {
  platform::Log::Error("authored data not saved: " + error);
  AuthoredResult r;
  r.error = std::move(error);
  return r;
}

}  // namespace

std::string AuthoredFiles::DefaultRoot(const std::string& dataFolder) { return (fs::path(dataFolder) / "authoring").string(); }

bool AuthoredFiles::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  size_t start = 0;
  // Walks the parts between slashes: "a/b" gives "a" and "b", then start is 4, past the size of 3,
  // and the loop ends. "a//b" gives an empty part and is refused.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (const char c : part)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> AuthoredFiles::CurrentSet() {
  const std::string root = platform::Resources::AuthoredRoot();
  if (root.empty()) return std::nullopt;
  auto name = ReadPointer(root, platform::Resources::kAuthoredPointer);
  if (!name) return std::nullopt;
  return (fs::path(root) / kSets / *name).string();
}

// Every set numbered below the current one was current once (a stopped commit's leftover is
// numbered above it and cleared by the next commit), so the highest of them is the backup.
std::optional<std::string> AuthoredFiles::BackupSet() {
  const std::string root = platform::Resources::AuthoredRoot();
  if (root.empty()) return std::nullopt;
  auto name = ReadPointer(root, platform::Resources::kAuthoredPointer);
  if (!name) return std::nullopt;
  const long current = SetNumber(*name);
  long best = -1;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(root) / kSets, ec), end; !ec && it != end; it.increment(ec)) {
    const long n = SetNumber(it->path().filename().string());
    // With sets 3, 5 and 6 and 5 current, only 3 passes: 6 is above the current set, and names
    // that are not sets give -1, which never beats the starting value.
    if (n < current && n > best && it->is_directory()) best = n;
  }
  if (best < 0) return std::nullopt;
  return (fs::path(root) / kSets / SetName(best)).string();
}

std::optional<std::string> AuthoredFiles::PathInCurrentSet(const std::string& path) {
  auto set = CurrentSet();
  if (!set || !IsSafePath(path)) return std::nullopt;
  std::error_code ec;
  fs::path full = fs::path(*set) / path;
  if (!fs::is_regular_file(full, ec)) return std::nullopt;
  return full.string();
}

AuthoredResult AuthoredFiles::Commit(const std::vector<AuthoredFile>& files) {
  const std::string rootText = platform::Resources::AuthoredRoot();
  if (rootText.empty()) return Fail("no authored-data folder is set");
  if (files.empty()) return Fail("nothing to save");
  // Also used further down to tell which files of the old set are replaced. A path given twice is
  // refused, since the second text would overwrite the first.
  std::set<std::string> paths;
  for (const AuthoredFile& f : files) {
    if (!IsSafePath(f.path)) return Fail("\"" + f.path + "\" is not a file of the authored data");
    if (!paths.insert(f.path).second) return Fail("\"" + f.path + "\" given twice");
  }
  const fs::path root(rootText);
  const fs::path sets = root / kSets;
  std::error_code ec;
  fs::create_directories(sets, ec);
  if (ec) return Fail("cannot create " + sets.string() + ": " + ec.message());

  const std::optional<std::string> current = ReadPointer(root, platform::Resources::kAuthoredPointer);
  // Leftovers of stopped commits (numbered above the current set) and sets older than the
  // backup go before anything is written, so stopped saves never pile up.
  const std::optional<std::string> backup = BackupSet();
  // Starts at 0, so the first set is number 1. The highest number counts folders about to be
  // cleared: with 5 current, 3 as backup and a leftover 6, the 6 is removed and the new set
  // becomes 7.
  long highest = 0;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(sets, ec), end; !ec && it != end; it.increment(ec)) {
    highest = std::max(highest, SetNumber(it->path().filename().string()));
    // Without a current set nothing is marked stale, as there is no way to tell a leftover from a
    // good set.
    if (current && it->path().filename() != *current && (!backup || it->path() != fs::path(*backup)))
      stale.push_back(it->path());
  }
  for (const fs::path& p : stale) fs::remove_all(p, ec);
  const std::string name = SetName(highest + 1);
  const fs::path folder = sets / name;

  std::string error;
  // Drops the unfinished folder on failure; the pointer is switched last, so the steps before it
  // can give up this way with the current set untouched.
  auto abandon = [&](std::string why) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return Fail(std::move(why));
  };
  fs::create_directory(folder, ec);
  if (ec) return Fail("cannot create " + folder.string() + ": " + ec.message());
  // Gathers the folders that receive files, each once, so they can be flushed together before the
  // switch.
  std::set<fs::path> folders{folder};
  for (const AuthoredFile& f : files) {
    const fs::path target = folder / f.path;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return abandon("cannot create " + target.parent_path().string() + ": " + ec.message());
    folders.insert(target.parent_path());
    if (!WriteDurably(target, f.text, error)) return abandon(error);
  }
  if (current) {
    const fs::path old = sets / *current;
    for (fs::recursive_directory_iterator it(old, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      const std::string relative = fs::relative(it->path(), old).generic_string();
      // Skipping the replaced paths matters: the new text is already in the folder, and the copy
      // fallback would overwrite it with the old one.
      if (paths.count(relative)) continue;
      const fs::path target = folder / relative;
      if (!CarryForward(it->path(), target, error)) return abandon(error);
      folders.insert(target.parent_path());
    }
    // The walk also stops on an error, so this test keeps a partly read old set from being
    // committed as if it were complete.
    if (ec) return abandon("cannot read " + old.string() + ": " + ec.message());
  }
  // Flushing a file does not cover its name in the folder, so the folders are flushed before the
  // pointer may name the set.
  for (const fs::path& f : folders)
    if (!SyncFolder(f, error)) return abandon(error);
  if (!SyncFolder(sets, error)) return abandon(error);
  // The one moment the new set becomes the authored data.
  if (!WritePointer(root, platform::Resources::kAuthoredPointer, name, error)) return abandon(error);

  // Only the previous set stays, as the backup; a failure here loses nothing. Without a readable
  // pointer before, nothing is known to be a leftover, so nothing is cleared.
  if (current) {
    for (fs::directory_iterator it(sets, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string other = it->path().filename().string();
      // Keeps the new set and the one that was current until now, which BackupSet finds from here
      // on as the highest number below the new one.
      if (other == name || other == *current) continue;
      std::error_code ignored;
      fs::remove_all(it->path(), ignored);  // older sets and the leftovers of stopped saves
    }
  }
  AuthoredResult r;
  r.ok = true;
  r.folder = folder.string();
  return r;
}
