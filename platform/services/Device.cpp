/*
 * Answers questions about this computer from the environment, system files and build settings, and
 * keeps a device id in a file. Language and Model are worked out on each call, while UniqueId
 * caches the id together with its folder and goes to the disk again when that folder changes. A
 * stored id is checked for its shape first; a damaged one is set aside and a new one is written
 * through WriteIdFile.
 */
#include "platform/services/Device.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/base/BuildSettings.h"
#include "platform/store/DataDirectory.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string Trimmed(std::string text) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() of the reverse iterator points just past the last non-space character, so only the
  // trailing blanks are erased.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trimmed(line);
}

// Checks the shape alone: 36 characters, dashes at 8, 13, 18 and 23 (groups of 8-4-4-4-12),
// hexadecimal digits of either case elsewhere.
bool LooksLikeGuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Written to a new file and renamed into place: a crash never leaves a half-written id.
bool WriteIdFile(const std::string& path, const std::string& id) {
  // Beside the target, because a rename cannot cross file systems.
  std::string temp = path + ".new";
  {
    // The end of this block closes the stream before the file is synced and renamed.
    std::ofstream out(temp, std::ios::trunc);
    out << id << '\n';
    out.flush();
    if (!out) return false;
  }
  // The stream offers no descriptor to sync, so the file is opened again: its contents should
  // reach the disk before the rename does. A failed open is passed over and the rename still goes
  // ahead.
  int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  return !ec;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Polish: return "Polish";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Dutch: return "Dutch";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::Ukrainian: return "Ukrainian";
    case SystemLanguage::Other: return "Other";
  }
  return "Unknown";
}

Device& Device::Instance() { return ServiceSlot<Device, LocalDevice>::Get(); }

Lease Device::SetInstance(Device* device) { return ServiceSlot<Device, LocalDevice>::Lend(device); }

LocalDevice::LocalDevice(std::string dataDirectory) : _dataDirectory(std::move(dataDirectory)) {}

// Drops the encoding and modifier, lowers the case and splits at the first "_" or "-":
// "zh_TW.UTF-8" becomes "zh_tw", then "zh" and "tw", which gives ChineseTraditional.
SystemLanguage LocalDevice::LanguageFromLocale(std::string_view locale) {
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.empty()) return SystemLanguage::Unknown;
  if (name == "c" || name == "posix") return SystemLanguage::English;
  std::string lang = name.substr(0, name.find_first_of("_-"));
  // Without a region lang is the whole name, and substr from one past its size would throw.
  std::string region = name.size() > lang.size() ? name.substr(lang.size() + 1) : "";
  if (lang == "zh") {
    if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
    if (region == "cn" || region == "sg" || region == "hans") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  static const std::pair<const char*, SystemLanguage> table[] = {
      {"en", SystemLanguage::English},  {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"it", SystemLanguage::Italian},  {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"pl", SystemLanguage::Polish},   {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
      {"es", SystemLanguage::Spanish},  {"nl", SystemLanguage::Dutch},      {"tr", SystemLanguage::Turkish},
      {"uk", SystemLanguage::Ukrainian}};
  for (const auto& [code, language] : table)
    if (lang == code) return language;
  return SystemLanguage::Other;
}

// A variable that is set but empty counts as unset, and the next one is tried.
SystemLanguage LocalDevice::Language() const {
  // The locale precedence of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return LanguageFromLocale(value);
  return SystemLanguage::Unknown;
}

std::string LocalDevice::Model() const {
  std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // rfind from 0 can match only at the start, so a product that already begins with its vendor
  // does not get it twice: "Maker" with "Maker Book" stays "Maker Book", while "Maker" with "Book"
  // becomes "Maker Book".
  if (!product.empty()) return vendor.empty() || product.rfind(vendor, 0) == 0 ? product : vendor + " " + product;
  // Without a product name the system and machine names stand in, such as "Linux x86_64".
  struct utsname names {};
  if (::uname(&names) == 0) return std::string(names.sysname) + " " + names.machine;
  return "Unknown device";
}

std::string LocalDevice::UniqueId() {
  std::string dir = _dataDirectory.empty() ? DataDirectory() : _dataDirectory;
  if (!_id.empty() && dir == _idDirectory) return _id;
  _idDirectory = dir;
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string path = (fs::path(dir) / kIdFile).string();
  if (fs::exists(path, ec)) {
    std::string stored = FirstLine(path);
    // A file that is empty or cannot be read fails here too and is treated as damaged.
    if (LooksLikeGuid(stored)) return _id = stored;
    // Accounts may be bound to the old id: keep the file for a maintainer to look at.
    std::string aside;
    // Takes the first free number, so files set aside earlier are not overwritten: with .damaged-1
    // present the next is .damaged-2.
    for (int n = 1;; ++n)
      if (aside = path + ".damaged-" + std::to_string(n); !fs::exists(aside, ec)) break;
    fs::rename(path, aside, ec);
    Log::Error("device: the stored device id is unreadable; kept as \"" + aside + "\" and a new id made");
  }
  // Cached before the write, so this object goes on answering the same id for the folder even when
  // the file cannot be written.
  _id = Guid::NewGuid();
  if (!WriteIdFile(path, _id)) Log::Error("device: cannot write the device id to \"" + path + "\"; it lasts this run only");
  return _id;
}

std::string LocalDevice::ApplicationVersion() const {
  return BuildSettings::Get().Text("Application.Version", "0.0.0");
}

PlatformKind LocalDevice::Platform() const {
#if defined(__ANDROID__)
  return PlatformKind::Android;
#else
  return PlatformKind::Desktop;
#endif
}

// Follows from the platform, so another kind that is not Desktop counts as handheld without a
// change here.
bool LocalDevice::IsHandheld() const { return Platform() != PlatformKind::Desktop; }

bool LocalDevice::IsDebugBuild() const { return Log::IsDebugBuild(); }

}  // namespace platform
