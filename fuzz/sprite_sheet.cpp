// Sprite data: a sheet description of any content reads, and every cell it keeps lies inside the
// picture with a usable scale.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kWidth = 256, kHeight = 128;
  const auto d = platform::SheetDescription::Read(fuzz::Text(data, size), kWidth, kHeight, "fuzz", "fuzz");
  if (!(d.pixelsPerUnit > 0) || d.cellWidth < 1 || d.cellHeight < 1) std::abort();
  for (const auto& cell : d.cells) {
    const auto& r = cell.rect;
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > kWidth || r.y + r.height > kHeight)
      std::abort();
  }
  return 0;
}
