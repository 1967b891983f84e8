#pragma once
// What the games ask about the device: language, model, a stable id, the version, the platform.
#include "platform/base/CurrentInstance.h"
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The device's own language list (as the locale names it), not the games' language table.
enum class SystemLanguage {
  Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, French, German, Italian,
  Japanese, Korean, Polish, Portuguese, Russian, Spanish, Dutch, Turkish, Ukrainian, Other
};
const char* SystemLanguageName(SystemLanguage language);

enum class PlatformKind { Android, IPhone, Desktop };

class Device {
 public:
  virtual ~Device() = default;

  // The device in use: the local one unless a test put another in place.
  static Device& Instance();
  // Puts `device` in place (not owned) while the lease lives; the local device again once every lease has ended.
  [[nodiscard]] static Lease SetInstance(Device* device);

  virtual SystemLanguage Language() const = 0;
  virtual std::string Model() const = 0;
  // Stable for this installation; made once and kept in the data directory.
  virtual std::string UniqueId() = 0;
  virtual std::string ApplicationVersion() const = 0;
  virtual PlatformKind Platform() const = 0;
  // A phone or tablet rather than a desktop.
  virtual bool IsHandheld() const = 0;
  virtual bool IsDebugBuild() const = 0;
};

// This computer. Reads the locale (LC_ALL, then LC_MESSAGES, then LANG), the DMI product name,
// the version from the build settings and the debug flag of the log.
class LocalDevice : public Device {
 public:
  // The id file lives in `dataDirectory` (DataDirectory() when empty).
  explicit LocalDevice(std::string dataDirectory = {});

  SystemLanguage Language() const override;
  std::string Model() const override;
  std::string UniqueId() override;
  std::string ApplicationVersion() const override;
  PlatformKind Platform() const override;
  bool IsHandheld() const override;
  bool IsDebugBuild() const override;

  // A locale name such as "pt_BR.UTF-8" to a language; "C" and "POSIX" are English.
  static SystemLanguage LanguageFromLocale(std::string_view locale);
  static constexpr const char* kIdFile = "device-id";

 private:
  std::string _dataDirectory;
  std::string _id;
  std::string _idDirectory;  // where _id was read, so a changed data directory reads again
};

}  // namespace platform
