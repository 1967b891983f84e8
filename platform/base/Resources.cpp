#include "platform/base/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"

#ifndef ZORV_SOURCE_RESOURCES
#define ZORV_SOURCE_RESOURCES "resources"
#endif

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string g_root;
std::string g_authoredRoot;

// Resource paths come from data; keep them inside the resource folder.
bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  fs::path p{std::string(path)};
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// A copy of the build carries its own resources/ beside the executable (or beside its folder);
// the source tree's folder is the last resort, for runs from the build tree.
std::string FoundRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& dir : {exe.parent_path(), exe.parent_path().parent_path()}) {
      fs::path candidate = dir / "resources";
      if (fs::is_directory(candidate, ec)) return candidate.string();
    }
  }
  return ZORV_SOURCE_RESOURCES;
}

}  // namespace

std::string Resources::SourceTree() {
  fs::path tree = fs::path(ZORV_SOURCE_RESOURCES).parent_path();
  return tree.empty() ? std::string(".") : tree.string();
}

std::string Resources::Root() {
  if (!g_root.empty()) return g_root;
  if (const char* env = std::getenv("ZORV_RESOURCES"); env && *env) return env;
  static const std::string found = FoundRoot();
  return found;
}

void Resources::SetRoot(std::string root) { g_root = std::move(root); }

std::string Resources::AuthoredRoot() { return g_authoredRoot; }

void Resources::SetAuthoredRoot(std::string root) { g_authoredRoot = std::move(root); }

std::optional<std::string> Resources::AuthoredSetFolder() {
  if (g_authoredRoot.empty()) return std::nullopt;
  std::ifstream in(fs::path(g_authoredRoot) / kAuthoredPointer, std::ios::binary);
  std::string name;
  if (!in || !std::getline(in, name)) return std::nullopt;
  // The pointer names a folder beside it, nothing else.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
  fs::path folder = fs::path(g_authoredRoot) / "sets" / name;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  return folder.string();
}

std::optional<std::string> Resources::Find(std::string_view path, const std::vector<std::string>& extensions) {
  if (!SafeRelative(path)) return std::nullopt;
  // Authored data overrides the installed setup files, whole set by whole set.
  if (path.starts_with("Setup/")) {
    if (std::optional<std::string> set = AuthoredSetFolder()) {
      for (const auto& ext : extensions) {
        fs::path full = fs::path(*set) / (std::string(path) + ext);
        std::error_code ec;
        if (fs::is_regular_file(full, ec)) return full.string();
      }
    }
  }
  for (const auto& ext : extensions) {
    fs::path full = fs::path(Root()) / (std::string(path) + ext);
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) return full.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto full = Find(path);
  if (!full) {
    Log::Warning("resource not found: " + std::string(path));
    return std::nullopt;
  }
  std::ifstream in(*full, std::ios::binary);
  if (!in) {
    Log::Warning("resource unreadable: " + std::string(path));
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  if (!SafeRelative(folder)) return names;
  fs::path dir = fs::path(Root()) / std::string(folder);
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    fs::path p = it->path();
    if (!extension.empty() && p.extension() != extension) continue;
    names.push_back(p.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
