// Every clip name the code plays has a file under resources/Audio/: the name lists of the sound
// player, and any literal name handed to a play call anywhere in the sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <set>
#include <sstream>

#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Resources.h"

namespace fs = std::filesystem;

namespace {

bool HasClip(const std::string& folder, const std::string& name) {
  return platform::Resources::Find("Audio/" + folder + "/" + name, {".wav", ".ogg"}).has_value();
}

TEST(AudioResourcesTest, EveryNamedClipHasAFile) {
  struct List {
    const char* folder;
    std::vector<std::string> names;
  };
  auto names = [](std::span<const char* const> span) { return std::vector<std::string>(span.begin(), span.end()); };
  const List lists[] = {
      {"Loops", names(GameSounds::LoopNames())},
      {"InGame", names(GameSounds::MusicNames())},
      {"InGame", {SoundPlayer::LobbyMusicName, SoundPlayer::TitleScreenMusicName, SoundPlayer::VictoryMusicName}},
      {"Sounds", names(GameSounds::OneShotNames())},
  };
  for (const List& list : lists) {
    EXPECT_FALSE(list.names.empty());
    for (const auto& name : list.names) EXPECT_TRUE(HasClip(list.folder, name)) << list.folder << "/" << name;
  }
}

// The clip names given as whole literals to `call(` in a source text.
std::vector<std::string> LiteralArguments(const std::string& source, const std::string& call) {
  std::vector<std::string> names;
  const std::string opening = call + "(";
  for (size_t at = source.find(opening); at != std::string::npos; at = source.find(opening, at + 1)) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_')) continue;
    size_t i = source.find_first_not_of(" \n\t", at + opening.size());
    if (i == std::string::npos || source[i] != '"') continue;
    const size_t close = source.find('"', i + 1);
    if (close == std::string::npos) break;
    const size_t after = source.find_first_not_of(" \n\t", close + 1);
    // A literal that is only the start of a built name ("voice_" + kind) is left to the other test.
    if (after == std::string::npos || (source[after] != ',' && source[after] != ')')) continue;
    names.push_back(source.substr(i + 1, close - i - 1));
  }
  return names;
}

TEST(AudioResourcesTest, EveryLiteralClipNameInTheSourcesHasAFile) {
  const fs::path root = fs::path(platform::Resources::SourceTree());
  // A call that takes a clip name, and the folders it looks in ("" for a path under Audio/).
  struct Call {
    const char* name;
    std::vector<std::string> folders;
  };
  const Call calls[] = {
      {"PlayOneShot", {"Sounds"}}, {"GetClip", {"Sounds"}},         {"PlayLoop", {"Loops"}},
      {"PlayMusic", {"InGame"}},   {"PlayClip", {"InGame", "Loops"}}, {"LoadClip", {"Zorv"}},
      {"AudioClip::Load", {""}},
  };
  int found = 0;
  for (const char* dir : {"platform", "foundation", "zorv", "arena", "app", "authoring", "leftovers"}) {
    if (!fs::exists(root / dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
      const std::string file = entry.path().filename().string();
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") || file.ends_with("_test.cpp")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (const Call& call : calls) {
        for (const std::string& name : LiteralArguments(source, call.name)) {
          bool resolved = false;
          for (const auto& folder : call.folders)
            resolved |= folder.empty() ? name.starts_with("Audio/") &&
                                             platform::Resources::Find(name, {".wav", ".ogg"}).has_value()
                                       : HasClip(folder, name);
          EXPECT_TRUE(resolved) << entry.path().string() << ": " << call.name << "(\"" << name << "\")";
          ++found;
        }
      }
    }
  }
  EXPECT_GT(found, 0);  // the scan reads the sources at all
}

}  // namespace
