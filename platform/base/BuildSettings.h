#pragma once
// Values fixed per build and distribution (account ids, product ids, links, seeds), read from
// the resource "BuildSettings.json". Keys are dotted paths into its objects: "Backend.TitleId",
// "Purchases.GoldPacks". No id, link or seed of the build is a constant in code.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BuildSettings {
 public:
  // The settings of this build, loaded from the resources on first use.
  static const BuildSettings& Get();

  // Replaces the current settings with those in a JSON text (tests; a build variant).
  // A text that does not parse leaves the settings empty and returns false.
  static bool LoadFromText(std::string_view jsonText);
  // Drops what LoadFromText set: the next Get() reads the resource again.
  // References from Get() stay valid across both calls.
  static void Reload();

  // The text at a key, or the fallback when the key is missing or not a text.
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  // The integer at a key, or the fallback when the key is missing or not an integer.
  int64_t Int(std::string_view key, int64_t fallback = 0) const;
  // The texts of a list at a key, in order; empty when the key is missing or not a list of texts.
  std::vector<std::string> TextList(std::string_view key) const;
  // The text members of an object at a key (an id per name); empty when missing.
  std::map<std::string, std::string> TextMap(std::string_view key) const;
  bool Has(std::string_view key) const;

  BuildSettings();
  ~BuildSettings();
  BuildSettings(const BuildSettings&) = delete;
  BuildSettings& operator=(const BuildSettings&) = delete;

 private:
  struct Data;
  std::unique_ptr<Data> _data;
  mutable std::set<std::string, std::less<>> _reported;  // keys already logged as missing

  void ReportMissing(std::string_view key, std::string_view what) const;
};

}  // namespace platform
