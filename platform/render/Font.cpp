/*
 * Opens fonts on demand and keeps them in one table keyed by pixel size and style. Get stamps an
 * entry with the current frame number; EndFrame advances that number and closes the entries unused
 * for longest, so it has to run once per frame for the stamps to tell age.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace platform {
namespace {

struct FontState {
  std::string folder = "/usr/share/fonts/truetype/dejavu";
  struct Open {
    TTF_Font* font;
    uint64_t used;  // the frame it was last asked for in
  };
  std::map<std::tuple<int, bool, bool>, Open> open;
  uint64_t frame = 0;
  bool initialised = false;
  bool failed = false;
  bool warned = false;
};

FontState& State() {
  static FontState* s = new FontState();  // fonts stay open for the whole run
  return *s;
}

const char* FileName(bool bold, bool italic) {
  if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
  if (bold) return "DejaVuSans-Bold.ttf";
  if (italic) return "DejaVuSans-Oblique.ttf";
  return "DejaVuSans.ttf";
}

}  // namespace

void Font::SetFolder(std::string folder) {
  auto& s = State();
  s.folder = std::move(folder);
  // Lets a failure in the new folder be logged again. Fonts already open stay in the table and
  // keep coming from the old folder.
  s.warned = false;
}

TTF_Font* Font::Get(int pixelSize, bool bold, bool italic) {
  auto& s = State();
  if (!s.initialised) {
    // Set before the attempt, so a failed start is logged once and not tried again.
    s.initialised = true;
    if (TTF_Init() != 0) {
      s.failed = true;
      Log::Error(std::string("font engine failed: ") + TTF_GetError());
    }
  }
  if (s.failed) return nullptr;
  // Clamped before the key is made, so sizes 1 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_tuple(pixelSize, bold, italic);
  if (auto it = s.open.find(key); it != s.open.end()) {
    it->second.used = s.frame;
    return it->second.font;
  }
  std::string path = s.folder + "/" + FileName(bold, italic);
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font && (bold || italic)) {
    // Fall back to the regular face and let the engine fake the style.
    path = s.folder + "/" + FileName(false, false);
    font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  }
  if (!font) {
    if (!s.warned) Log::Error("font not found: " + path + " (" + TTF_GetError() + "); text is not drawn");
    s.warned = true;
    return nullptr;
  }
  // Stored under the style asked for, so a fallback face is found directly next time.
  s.open[key] = {font, s.frame};
  return font;
}

void Font::EndFrame() {
  auto& s = State();
  ++s.frame;
  if (s.open.size() <= kKept) return;
  std::vector<std::pair<uint64_t, std::tuple<int, bool, bool>>> byUse;
  byUse.reserve(s.open.size());
  for (const auto& [key, open] : s.open) byUse.emplace_back(open.used, key);
  std::sort(byUse.begin(), byUse.end());
  // With 35 fonts open, at most the 3 oldest go. A font last used in frame 10 can be closed once
  // the count reaches 13; the list is sorted, so the first one too recent ends the loop.
  for (size_t i = 0; i + kKept < byUse.size() && byUse[i].first + 2 < s.frame; ++i) {
    auto it = s.open.find(byUse[i].second);
    TTF_CloseFont(it->second.font);
    s.open.erase(it);
  }
}

size_t Font::OpenCount() { return State().open.size(); }

}  // namespace platform
