#pragma once
// The DejaVu fonts by pixel size and style, opened when first asked for. Each open size holds a
// few hundred kilobytes, and zooming views ask for many: sizes left unused are closed between frames.
#include <cstddef>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace platform {

class Font {
 public:
  // The font for this size (pixels, clamped to 4..400) and style; null (and one log line) when the
  // font files are missing.
  static TTF_Font* Get(int pixelSize, bool bold = false, bool italic = false);
  // Where the fonts come from (DejaVu Sans in the system font folder unless changed).
  static void SetFolder(std::string folder);
  // Closes the least recently used fonts past kKept, sparing any used in this frame or the one
  // before. Only between frames: nothing may hold a font from Get across the call.
  static void EndFrame();
  static constexpr size_t kKept = 32;
  static size_t OpenCount();
};

}  // namespace platform
