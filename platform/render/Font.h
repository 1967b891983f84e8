#pragma once
// The DejaVu fonts by pixel size and style, opened once and kept.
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
};

}  // namespace platform
