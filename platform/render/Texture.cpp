#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/base/Saturate.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RichText.h"
#include "platform/render/SoftBlit.h"

namespace platform {

namespace {

// A colour as the copies are keyed by it (ARGB), and back.
uint32_t KeyOf(const SDL_Color& color) {
  return (static_cast<uint32_t>(color.a) << 24) | (static_cast<uint32_t>(color.r) << 16) | (static_cast<uint32_t>(color.g) << 8) |
         color.b;
}
SDL_Color ColorOf(uint32_t key) {
  return {static_cast<Uint8>(key >> 16), static_cast<Uint8>(key >> 8), static_cast<Uint8>(key), static_cast<Uint8>(key >> 24)};
}

}  // namespace

PixelSpan SpanOfRow(const uint32_t* row, int width) {
  using U32x4 = uint32_t __attribute__((vector_size(16)));
  auto four = [row](int x) {
    U32x4 v;
    std::memcpy(&v, row + x, sizeof v);
    return v >> 24;
  };
  auto none = [](U32x4 v) { return (v[0] | v[1] | v[2] | v[3]) == 0; };
  PixelSpan span;
  int from = 0, to = width;
  // Four at a time through the clear margins and the translucent stretches: most of a text's row.
  while (from + 4 <= to && none(four(from))) from += 4;
  while (from < to && (row[from] >> 24) == 0) ++from;
  while (to - 4 >= from && none(four(to - 4))) to -= 4;
  while (to > from && (row[to - 1] >> 24) == 0) --to;
  span.from = from, span.to = to, span.solidFrom = span.solidTo = from;
  const U32x4 opaque = {0xffu, 0xffu, 0xffu, 0xffu};
  for (int x = from; x < to;) {
    if (x + 4 <= to && none(reinterpret_cast<U32x4>(four(x) == opaque))) {
      x += 4;
      continue;
    }
    if ((row[x] >> 24) != 0xffu) {
      ++x;
      continue;
    }
    int end = x;
    while (end < to && (row[end] >> 24) == 0xffu) ++end;
    if (end - x > span.solidTo - span.solidFrom) span.solidFrom = x, span.solidTo = end;
    x = end;
  }
  return span;
}
namespace {

uint64_t Hash(std::string_view s) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a: stable across runs and machines
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string ShortName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

SDL_Surface* ToArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

// Pictures belong to what shows them: the cache only finds a picture while something holds it, so a
// screen's pictures go with the screen and one still shown elsewhere is never decoded twice.
struct Cache {
  std::unordered_map<std::string, std::weak_ptr<Texture>> textures;
  std::unordered_map<std::string, std::weak_ptr<Sprite>> sprites;
  std::unordered_map<std::string, std::vector<std::weak_ptr<Sprite>>> sheets;
  std::unordered_set<std::string> warned;  // missing pictures already reported
  size_t stores = 0;

  // Forgets entries whose pictures are gone, now and then, so the maps do not grow with every name met.
  void Stored() {
    if (++stores % 256 != 0) return;
    std::erase_if(textures, [](const auto& e) { return e.second.expired(); });
    std::erase_if(sprites, [](const auto& e) { return e.second.expired(); });
    std::erase_if(sheets, [](const auto& e) { return e.second.empty() || e.second.front().expired(); });
  }
};

template <typename T>
std::shared_ptr<T> Live(const std::unordered_map<std::string, std::weak_ptr<T>>& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second.lock();
}

Cache& TheCache() {
  static auto* c = new Cache();
  return *c;
}

SDL_Surface* LoadPng(std::string_view path, bool quiet) {
  auto file = Resources::Find(path, {".png", ""});
  if (!file) return nullptr;
  SDL_Surface* s = IMG_Load(file->c_str());
  if (!s) {
    if (!quiet) Log::Error("picture unreadable: " + std::string(path) + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  return ToArgb(s);
}

// The size a PNG file's header gives, read without decoding its pixels; false when the file does
// not start as a PNG (it is then decoded whole at once, as any other picture).
bool PngSize(const std::string& file, int& width, int& height) {
  unsigned char head[24];
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto be32 = [&head](int at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
  };
  const uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

// ---- placeholders ----

Color placeholder::ColorFor(std::string_view name) {
  uint64_t h = Hash(name);
  float hue = static_cast<float>(h % 360);
  float s = 0.45f + static_cast<float>((h >> 16) % 30) / 100.f;
  float v = 0.70f + static_cast<float>((h >> 24) % 25) / 100.f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.f, 2.f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  int sector = SaturateCast<int>(hue / 60) % 6;
  switch (sector) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

SDL_Surface* placeholder::Make(std::string_view name, std::string_view label, int width, int height) {
  width = std::max(width, 4);
  height = std::max(height, 4);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  Color c = ColorFor(name);
  auto pack = [](Color k) {
    return (uint32_t{SaturateCast<uint8_t>(k.a * 255)} << 24) | (uint32_t{SaturateCast<uint8_t>(k.r * 255)} << 16) |
           (uint32_t{SaturateCast<uint8_t>(k.g * 255)} << 8) | uint32_t{SaturateCast<uint8_t>(k.b * 255)};
  };
  uint32_t fill = pack(c);
  uint32_t edge = pack({c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1});
  int shape = static_cast<int>((Hash(name) >> 40) % 3);  // box, disc or diamond
  SDL_LockSurface(s);
  auto* px = static_cast<uint32_t*>(s->pixels);
  int pitch = s->pitch / 4;
  float cx = (width - 1) / 2.f, cy = (height - 1) / 2.f;
  int border = std::max(2, std::min(width, height) / 24);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float dx = std::fabs(x - cx) / (width / 2.f), dy = std::fabs(y - cy) / (height / 2.f);
      float d = shape == 0 ? std::max(dx, dy) : shape == 1 ? std::sqrt(dx * dx + dy * dy) : dx + dy;
      float inner = 1.f - static_cast<float>(border) / (std::min(width, height) / 2.f);
      px[y * pitch + x] = d > 1.f ? 0u : (d > inner ? edge : fill);
    }
  SDL_UnlockSurface(s);
  if (!label.empty()) {
    // Words split at underscores so long names wrap onto lines instead of shrinking.
    std::string text(label);
    std::replace(text.begin(), text.end(), '_', ' ');
    size_t longest = 1;
    for (size_t i = 0, start = 0; i <= text.size(); ++i)
      if (i == text.size() || text[i] == ' ') {
        longest = std::max(longest, i - start);
        start = i + 1;
      }
    TextStyle style;
    bool light = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f < 0.55f;
    style.color = light ? Color::White() : Color::Black();
    style.richText = false;
    style.bold = true;
    float inner = shape == 0 ? 0.9f : 0.65f;
    style.size = std::max(6.f, std::min(height * 0.22f, width * inner / (0.62f * static_cast<float>(longest))));
    style.maxWidth = width * inner;
    style.align = TextAlign::Center;
    if (SDL_Surface* pic = RichText::Render(text, style)) {
      SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
      SDL_Rect dst{(width - pic->w) / 2, (height - pic->h) / 2, pic->w, pic->h};
      SDL_BlitSurface(pic, nullptr, s, &dst);
      SDL_FreeSurface(pic);
    }
  }
  return s;
}

// ---- Texture ----

Texture::Texture(std::string name, SDL_Surface* surface, bool isPlaceholder)
    : _name(std::move(name)), _surface(ToArgb(surface)), _placeholder(isPlaceholder) {
  if (_surface) SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_BLEND);
  if (_surface) _width = _surface->w, _height = _surface->h;
}

struct Texture::VariantEntry {
  IntRect src;
  int width = 0, height = 0;
  IntRect part;
  bool smooth = false;  // a part sampled as the whole smooth copy, not as nearest scaling
  bool modulated = false;  // ModulatedCopy's kind
  uint32_t color = 0;
  SDL_Surface* surface = nullptr;  // given back once uploaded, unless the software target reads it
  bool opaque = false;  // every pixel fully covering: drawn as a plain copy
  std::vector<PixelSpan> rows;
  DeviceTexture device;
  bool uploaded = false;
  bool read = false;  // drawn from its pixels straight into the software target
  size_t size = 0;    // of one copy of its pixels
  size_t bytes = 0;   // its pixels and its upload, as held now
  uint64_t lastUsed = 0;
  uint64_t frame = 0;  // frame drawn when last used
  ~VariantEntry() {
    if (surface) soft::Forget(surface), SDL_FreeSurface(surface);
  }
};

namespace {
constexpr size_t kMaxVariants = 64;   // per texture: a tile sheet shows many of its pictures at once
constexpr int kMaxNewPerFrame = 48;   // beyond this (animated sizes or fades) draw directly
uint64_t g_variantFrame = 0;
int g_variantsThisFrame = 0;
long long g_variantTick = 0;

// Copies of all pictures share one byte budget: a screen upscales its backgrounds to the screen's
// size, and a long run meets many screens.
struct VariantLedger {
  size_t budget = size_t{32} << 20;
  size_t bytes = 0;
  std::unordered_set<Texture*> holders;
};
VariantLedger& Ledger() {
  static auto* ledger = new VariantLedger();  // outlives static destructors of pictures
  return *ledger;
}
size_t BytesOf(const SDL_Surface* s) { return s ? static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h) : 0; }
}  // namespace

Texture::~Texture() {
  DropVariants();
  if (_surface) SDL_FreeSurface(_surface);
  if (_silhouette) SDL_FreeSurface(_silhouette);
}

void Texture::DropVariants() {
  auto& ledger = Ledger();
  for (auto& v : _variants) ledger.bytes -= std::min(ledger.bytes, v->bytes);
  _variants.clear();
  ledger.holders.erase(this);
}

void Texture::SetVariantBudget(size_t bytes) {
  Ledger().budget = bytes;
  MakeRoomForVariant(0);
}
size_t Texture::VariantBytes() { return Ledger().bytes; }

bool Texture::HasVariant(const IntRect& src, int width, int height, const SDL_Color& color) const {
  const uint32_t key = KeyOf(color);
  const IntRect whole{0, 0, width, height};
  return std::any_of(_variants.begin(), _variants.end(), [&](const auto& v) {
    return v->src == src && v->width == width && v->height == height && v->color == key && v->part == whole && !v->modulated;
  });
}

namespace {

// Which scaled, tinted copies were asked for in this frame and the one before. A copy is worth
// keeping once its size is asked for again; a size asked for once (a camera zooming through a new
// size every frame) is sampled straight into the target instead.
class AskedCopies {
 public:
  // Notes the ask; whether the same was asked before, in this frame or the last.
  bool AskedBefore(uint64_t texture, bool modulated, const IntRect& src, int width, int height, SDL_Color color) {
    const long long frame = RenderSystem::FramesDrawn();
    if (frame != _frame) {
      _before.swap(_now);
      if (frame != _frame + 1) _before.clear();
      _now.clear();
      _frame = frame;
    }
    const Ask ask{texture, modulated, src, width, height, KeyOf(color)};
    // Hundreds a frame (every fading particle asks for its own colour and size).
    if (!_now.insert(ask).second) return true;
    return _before.count(ask) != 0;
  }

 private:
  struct Ask {
    uint64_t texture;
    bool modulated;
    IntRect src;
    int width, height;
    uint32_t color;
    bool operator==(const Ask&) const = default;
  };
  struct AskHash {
    size_t operator()(const Ask& a) const {
      uint64_t h = (a.texture * 2 + a.modulated) * 0x9e3779b97f4a7c15ull;
      for (const int v : {a.src.x, a.src.y, a.src.width, a.src.height, a.width, a.height, static_cast<int>(a.color)})
        h = (h ^ static_cast<uint32_t>(v)) * 0x100000001b3ull;
      return static_cast<size_t>(h ^ (h >> 29));
    }
  };
  long long _frame = -1;
  std::unordered_set<Ask, AskHash> _now, _before;
};

AskedCopies& Asked() {
  static auto* asked = new AskedCopies();  // outlives static destructors of pictures
  return *asked;
}

}  // namespace

bool Texture::AskedBefore(const IntRect& src, int width, int height, const SDL_Color& color, bool modulated) const {
  return Asked().AskedBefore(_id, modulated, src, width, height, color);
}

SDL_Surface* Texture::ModulatedCopy(const IntRect& src, int width, int height, const SDL_Color& color, const PixelSpan** rows) {
  VariantEntry* v = FindVariant(src, width, height, color, IntRect{0, 0, width, height}, false, true);
  if (v && !v->read) {
    v->read = true;  // never uploaded: the software target blends from it
    CountVariant(*v);
  }
  if (rows) *rows = v ? v->rows.data() : nullptr;
  return v ? v->surface : nullptr;
}

void Texture::MakeRoomForVariant(size_t bytes) {
  auto& ledger = Ledger();
  // The least recently used copies go first; none used in this frame or the one before, so that a
  // screen whose copies alone pass the budget keeps them instead of making them again every frame.
  // A part of a copy drawn in the frame before may go: a backdrop scrolled into a new part each
  // frame leaves one behind it, which nothing draws again.
  const uint64_t frame = static_cast<uint64_t>(RenderSystem::FramesDrawn());
  while (ledger.bytes + bytes > ledger.budget) {
    Texture* owner = nullptr;
    size_t at = 0;
    uint64_t oldest = 0;
    for (Texture* t : ledger.holders)
      for (size_t i = 0; i < t->_variants.size(); ++i) {
        const VariantEntry& v = *t->_variants[i];
        const bool whole = v.part == IntRect{0, 0, v.width, v.height};
        if (v.frame >= frame || (whole && v.frame + 1 >= frame)) continue;
        if (!owner || v.lastUsed < oldest) owner = t, at = i, oldest = v.lastUsed;
      }
    if (!owner) return;
    owner->EraseVariant(at);
  }
}

// Modulated copies spare only a little work a frame: they keep to a small share of the budget,
// taken back from the least recently used not drawn in this frame or the last.
bool Texture::MakeRoomForModulated(size_t bytes) {
  constexpr size_t kModulatedBudget = size_t{4} << 20;
  const uint64_t frame = static_cast<uint64_t>(RenderSystem::FramesDrawn());
  for (;;) {
    size_t held = 0;
    Texture* owner = nullptr;
    size_t at = 0;
    uint64_t oldest = 0;
    for (Texture* t : Ledger().holders)
      for (size_t i = 0; i < t->_variants.size(); ++i) {
        const VariantEntry& v = *t->_variants[i];
        if (!v.modulated) continue;
        held += v.size;
        if (v.frame + 1 < frame && (!owner || v.lastUsed < oldest)) owner = t, at = i, oldest = v.lastUsed;
      }
    if (held + bytes <= kModulatedBudget) return true;
    if (!owner) return false;
    owner->EraseVariant(at);
  }
}

void Texture::EraseVariant(size_t at) {
  auto& ledger = Ledger();
  ledger.bytes -= std::min(ledger.bytes, _variants[at]->bytes);
  _variants.erase(_variants.begin() + static_cast<ptrdiff_t>(at));
  if (_variants.empty()) ledger.holders.erase(this);
}

namespace {
// Which source pixel nearest scaling from `from` to `to` pixels takes for each output pixel: asked of
// SDL's own scaler on one row, so the copy matches a direct scaled draw pixel for pixel.
std::vector<int> NearestMap(int from, int to, bool columns) {
  std::vector<int> map;
  SDL_Surface* in = SDL_CreateRGBSurfaceWithFormat(0, columns ? from : 1, columns ? 1 : from, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, columns ? to : 1, columns ? 1 : to, 32, SDL_PIXELFORMAT_ARGB8888);
  if (in && out) {
    auto* px = static_cast<uint32_t*>(in->pixels);
    for (int i = 0; i < from; ++i) px[columns ? i : i * in->pitch / 4] = static_cast<uint32_t>(i);
    SDL_SetSurfaceBlendMode(in, SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(in, nullptr, out, nullptr) == 0) {
      map.resize(static_cast<size_t>(to));
      const auto* o = static_cast<const uint32_t*>(out->pixels);
      for (int i = 0; i < to; ++i) map[static_cast<size_t>(i)] = static_cast<int>(o[columns ? i : i * out->pitch / 4]);
    }
  }
  if (in) SDL_FreeSurface(in);
  if (out) SDL_FreeSurface(out);
  return map;
}
}  // namespace

SDL_Texture* Texture::Variant(SDL_Renderer* renderer, const IntRect& src, int width, int height, const SDL_Color& color) {
  return Variant(renderer, src, width, height, color, IntRect{0, 0, width, height});
}

SDL_Texture* Texture::Variant(SDL_Renderer* renderer, const IntRect& src, int width, int height, const SDL_Color& color,
                              const IntRect& part) {
  if (part == IntRect{0, 0, width, height}) DropOutgrownVariants(renderer, src, width, height, color);
  return Upload(renderer, FindVariant(src, width, height, color, part));
}

SDL_Texture* Texture::SmoothPart(SDL_Renderer* renderer, const IntRect& src, int width, int height, const SDL_Color& color,
                                 const IntRect& part) {
  if (part == IntRect{0, 0, width, height}) return Variant(renderer, src, width, height, color);
  return Upload(renderer, FindVariant(src, width, height, color, part, true));
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer, VariantEntry* v) {
  if (!v) return nullptr;
  SDL_Texture* t = v->device.Current(renderer);
  if (!t) {
    if (!v->surface && !RefillVariant(*v)) return nullptr;  // its upload went with another renderer
    t = v->device.Get(renderer, v->surface);
    v->uploaded = t != nullptr;
    // The renderer draws from its own copy (a software one too): ours goes unless read directly.
    if (t && !v->read) {
      soft::Forget(v->surface);
      SDL_FreeSurface(v->surface);
      v->surface = nullptr;
    }
    CountVariant(*v);
  }
  // A copy that covers every pixel blends as a plain copy, which software renderers do far faster.
  if (t) SDL_SetTextureBlendMode(t, v->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Surface* Texture::VariantSurface(const IntRect& src, int width, int height, const SDL_Color& color, const IntRect& part,
                                     const PixelSpan** rows) {
  VariantEntry* v = FindVariant(src, width, height, color, part);
  if (v && !v->read) {
    // Read from now on: its pixels stay beside any upload.
    v->read = true;
    if (!v->surface && !RefillVariant(*v)) v = nullptr;
    if (v) CountVariant(*v);
  }
  if (rows) *rows = v ? v->rows.data() : nullptr;
  return v ? v->surface : nullptr;
}

void Texture::CountVariant(VariantEntry& v) {
  auto& ledger = Ledger();
  const size_t now = (v.surface ? v.size : 0) + (v.uploaded ? v.size : 0);
  if (now > v.bytes) MakeRoomForVariant(now - v.bytes);  // never this copy: it is drawn in this frame
  ledger.bytes -= std::min(ledger.bytes, v.bytes);
  v.bytes = now;
  ledger.bytes += now;
}

bool Texture::RefillVariant(VariantEntry& v) {
  if (!Surface()) return false;
  v.surface = ScaledPixels(v.src, v.width, v.height, v.color, v.part, v.smooth, v.modulated);
  return v.surface != nullptr;
}

void Texture::DropOutgrownVariants(SDL_Renderer* renderer, const IntRect& src, int width, int height, const SDL_Color& color) {
  // A picture larger than the screen drawn at a new size or window of it (a zoom, a scrolling
  // backdrop) leaves its copy from before behind; nothing draws that again, and two such copies are
  // most of a frame's memory. One already drawn in this frame stays.
  int w = 0, h = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return;
  const long long screen = static_cast<long long>(w) * h;
  if (static_cast<long long>(width) * height <= screen || HasVariant(src, width, height, color)) return;
  const uint32_t key = KeyOf(color);
  const uint64_t frame = static_cast<uint64_t>(RenderSystem::FramesDrawn());
  for (size_t i = _variants.size(); i-- > 0;) {
    const VariantEntry& v = *_variants[i];
    if (v.color == key && v.frame != frame && v.part == IntRect{0, 0, v.width, v.height} &&
        static_cast<long long>(v.width) * v.height > screen)
      EraseVariant(i);
  }
}

// `src` scaled to width × height and multiplied by `key` (ARGB), only its `part`: a whole copy
// smoothly, a part as nearest scaling samples the whole; null on failure.
SDL_Surface* Texture::ScaledPixels(const IntRect& src, int width, int height, uint32_t key, const IntRect& part, bool smooth,
                                   bool modulated) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, part.width, part.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  if (modulated) {
    const SDL_Color color = ColorOf(key);
    if (part == IntRect{0, 0, width, height} && soft::NearestModulated(_surface, src, color, out)) {
      SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
      return out;
    }
    SDL_FreeSurface(out);
    return nullptr;
  }
  const bool whole = part == IntRect{0, 0, width, height};
  // A smooth part, or a whole smooth copy: the same pixels as the renderer's stretch then the tint
  // below, several times faster (a zooming camera asks for a new size of each picture every frame).
  if (whole ? src.width != width || src.height != height : smooth) {
    const SDL_Color color = ColorOf(key);
    if (soft::SmoothPart(_surface, src, width, height, SDL_Rect{part.x, part.y, part.width, part.height}, color, out)) {
      SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
      return out;
    }
    if (!whole) {
      SDL_FreeSurface(out);
      return nullptr;
    }
  }
  SDL_Rect from{src.x, src.y, src.width, src.height};
  bool ok = false;
  if (!whole) {
    const std::vector<int> cols = NearestMap(src.width, width, true), rows = NearestMap(src.height, height, false);
    ok = !cols.empty() && !rows.empty() && SDL_LockSurface(_surface) == 0;
    if (ok) {
      for (int y = 0; y < part.height; ++y) {
        const auto* in = static_cast<const uint32_t*>(_surface->pixels) +
                         static_cast<ptrdiff_t>(src.y + rows[static_cast<size_t>(part.y + y)]) * (_surface->pitch / 4) + src.x;
        auto* o = static_cast<uint32_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * (out->pitch / 4);
        for (int x = 0; x < part.width; ++x) o[x] = in[cols[static_cast<size_t>(part.x + x)]];
      }
      SDL_UnlockSurface(_surface);
    }
  } else
    ok = (src.width == width && src.height == height)
                ? (SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_NONE), SDL_BlitSurface(_surface, &from, out, nullptr) == 0)
                : SDL_SoftStretchLinear(_surface, &from, out, nullptr) == 0;
  SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_BLEND);
  if (!ok) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  if (key != 0xffffffffu) {
    auto* px = static_cast<uint32_t*>(out->pixels);
    int n = out->pitch / 4 * out->h;
    const uint32_t ma = key >> 24, mr = (key >> 16) & 0xff, mg = (key >> 8) & 0xff, mb = key & 0xff;
    for (int i = 0; i < n; ++i) {
      uint32_t p = px[i];
      uint32_t a = ((p >> 24) * ma + 127) / 255, r = (((p >> 16) & 0xff) * mr + 127) / 255;
      uint32_t g = (((p >> 8) & 0xff) * mg + 127) / 255, b = ((p & 0xff) * mb + 127) / 255;
      px[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
  return out;
}

Texture::VariantEntry* Texture::FindVariant(const IntRect& src, int width, int height, const SDL_Color& color, const IntRect& part,
                                            bool smooth, bool modulated) {
  if (_width <= 0 || width <= 0 || height <= 0 || part.width <= 0 || part.height <= 0 || part.x < 0 || part.y < 0 ||
      part.x + part.width > width || part.y + part.height > height || part.width > 4096 || part.height > 4096)
    return nullptr;
  if (src.x < 0 || src.y < 0 || src.width <= 0 || src.height <= 0 || src.x + src.width > _width || src.y + src.height > _height)
    return nullptr;
  uint32_t key = KeyOf(color);
  ++g_variantTick;
  for (auto& v : _variants)
    if (v->src == src && v->width == width && v->height == height && v->color == key && v->part == part && v->smooth == smooth &&
        v->modulated == modulated) {
      v->lastUsed = static_cast<uint64_t>(g_variantTick);
      v->frame = static_cast<uint64_t>(RenderSystem::FramesDrawn());
      return v.get();
    }
  uint64_t frame = static_cast<uint64_t>(RenderSystem::FramesDrawn());
  if (frame != g_variantFrame) {
    g_variantFrame = frame;
    g_variantsThisFrame = 0;
  }
  if (++g_variantsThisFrame > kMaxNewPerFrame || !Surface()) return nullptr;
  if (modulated && !MakeRoomForModulated(static_cast<size_t>(part.width) * static_cast<size_t>(part.height) * 4)) return nullptr;
  SDL_Surface* out = ScaledPixels(src, width, height, key, part, smooth, modulated);
  if (!out) return nullptr;
  if (_variants.size() >= kMaxVariants) {
    auto oldest = std::min_element(_variants.begin(), _variants.end(), [](auto& a, auto& b) { return a->lastUsed < b->lastUsed; });
    EraseVariant(static_cast<size_t>(oldest - _variants.begin()));
  }
  MakeRoomForVariant(BytesOf(out));
  auto entry = std::make_unique<VariantEntry>();
  entry->opaque = true;
  entry->rows.resize(static_cast<size_t>(out->h));
  for (int y = 0; y < out->h; ++y) {
    const auto* row = static_cast<const uint32_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * (out->pitch / 4);
    const PixelSpan& span = entry->rows[static_cast<size_t>(y)] = SpanOfRow(row, out->w);
    if (span.solidFrom > 0 || span.solidTo < out->w) entry->opaque = false;
  }
  // A part blends as the whole copy would: opaque only when all of it is, which a smooth copy is
  // when its source is (a plain copy also writes the target's alpha, a blend keeps it).
  if (smooth && entry->opaque && key >> 24 == 0xffu)
    for (int y = src.y; y < src.y + src.height && entry->opaque; ++y) {
      const auto* row = static_cast<const uint32_t*>(_surface->pixels) + static_cast<ptrdiff_t>(y) * (_surface->pitch / 4);
      for (int x = src.x; x < src.x + src.width; ++x)
        if (row[x] >> 24 != 0xffu) {
          entry->opaque = false;
          break;
        }
    }
  entry->src = src;
  entry->width = width;
  entry->height = height;
  entry->color = key;
  entry->part = part;
  entry->smooth = smooth;
  entry->modulated = modulated;
  entry->surface = out;
  entry->size = entry->bytes = BytesOf(out);
  entry->lastUsed = static_cast<uint64_t>(g_variantTick);
  entry->frame = frame;
  _variants.push_back(std::move(entry));
  Ledger().bytes += BytesOf(out);
  Ledger().holders.insert(this);
  return _variants.back().get();
}

std::shared_ptr<Texture> Texture::TryLoad(std::string_view path) {
  auto& cache = TheCache();
  std::string key(path);
  if (auto t = Live(cache.textures, key)) return t->IsPlaceholder() ? nullptr : t;
  auto file = Resources::Find(path, {".png", ""});
  if (!file) return nullptr;
  std::shared_ptr<Texture> t;
  // Most pictures loaded are never shown in a run (whole sheets for one cell, screens not visited):
  // only the header is read now, the pixels on first use.
  if (int w = 0, h = 0; PngSize(*file, w, h)) {
    t = std::make_shared<Texture>(ShortName(path), nullptr);
    t->_width = w;
    t->_height = h;
    t->_undecoded = true;
  } else {
    SDL_Surface* s = LoadPng(path, false);
    if (!s) return nullptr;
    t = std::make_shared<Texture>(ShortName(path), s);
  }
  t->_path = key;
  cache.textures[key] = t;
  cache.Stored();
  return t;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
  auto& cache = TheCache();
  std::string key(path);
  if (auto t = Live(cache.textures, key)) return t;
  if (auto t = TryLoad(path)) return t;
  if (cache.warned.insert(key).second) Log::Warning("picture not found, using a placeholder: " + key);
  std::string shortName = ShortName(path);
  auto t = std::make_shared<Texture>(shortName, placeholder::Make(key, shortName, 128, 128), true);
  cache.textures[key] = t;
  cache.Stored();
  return t;
}

void Texture::ClearCache() {
  auto& c = TheCache();
  c.textures.clear();
  c.sprites.clear();
  c.sheets.clear();
  c.warned.clear();
}

bool Texture::Cached(std::string_view path) { return Live(TheCache().textures, std::string(path)) != nullptr; }

int Texture::Width() const { return _width; }
int Texture::Height() const { return _height; }

namespace {
bool g_releaseOnAnyUpload = false;
}

void Texture::SetReleaseOnAnyUpload(bool on) { g_releaseOnAnyUpload = on; }

SDL_Surface* Texture::Surface() const {
  if (!_surface && !_path.empty()) {
    if (SDL_Surface* s = LoadPng(_path, false); s && s->w == _width && s->h == _height) {
      _surface = ToArgb(s);
      if (_surface) SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_BLEND);
    } else {
      if (s) SDL_FreeSurface(s);
      if (_undecoded) {
        // Its header promised a picture its body does not hold: shown as a missing one would be,
        // at the size already used to cut its cells.
        Log::Warning("picture unreadable, using a placeholder: " + _path);
        _surface = placeholder::Make(_path, ShortName(_path), _width, _height);
        if (_surface) SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_BLEND);
        _placeholder = true;
        _path.clear();
      } else {
        Log::Warning("picture changed or unreadable since it was shown: " + _path);
      }
    }
    // The first decode is the load put off; a later one is a reader's after the pixels went.
    if (!_undecoded) _keepPixels = true;
    _undecoded = false;
  }
  return _surface;
}

uint32_t Texture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height || !Surface()) return 0;
  return static_cast<const uint32_t*>(_surface->pixels)[y * (_surface->pitch / 4) + x];
}

SDL_Texture* Texture::Handle(SDL_Renderer* renderer) {
  if (!_surface)
    if (SDL_Texture* uploaded = _device.Current(renderer)) return uploaded;
  if (SDL_Texture* uploaded = _device.Get(renderer, Surface())) {
    // A GPU renderer draws from its own copy: the pixels go unless a reader needed them, or the
    // renderer is a software one drawing straight from them.
    static SDL_Renderer* known = nullptr;
    static uint64_t knownGeneration = 0;
    static bool software = true;
    if (known != renderer || knownGeneration != RenderDevice::Generation()) {
      SDL_RendererInfo info{};
      software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
      known = renderer;
      knownGeneration = RenderDevice::Generation();
    }
    if (_surface && !_keepPixels && !_path.empty() && _variants.empty() && (!software || g_releaseOnAnyUpload)) {
      SDL_FreeSurface(_surface);
      _surface = nullptr;
    }
    return uploaded;
  }
  return nullptr;
}

SDL_Texture* Texture::Silhouette(SDL_Renderer* renderer) {
  if (!Surface()) return nullptr;
  if (!_silhouette) {
    _silhouette = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!_silhouette) return nullptr;
    auto* px = static_cast<uint32_t*>(_silhouette->pixels);
    int n = _silhouette->pitch / 4 * _silhouette->h;
    for (int i = 0; i < n; ++i) px[i] |= 0x00ffffffu;
  }
  return _silhouetteDevice.Get(renderer, _silhouette);
}

// ---- Sprite ----

Sprite::Sprite(std::shared_ptr<Texture> texture, IntRect rect, Vector2 pivot, float pixelsPerUnit, std::string name)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      _name(std::move(name)) {
  if (_name.empty() && _texture) _name = _texture->Name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, IntRect rect, Vector2 pivot, float pixelsPerUnit,
                                       std::string name) {
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, std::move(name));
}

Vector2 Sprite::Size() const {
  return {static_cast<float>(_rect.width) / _pixelsPerUnit, static_cast<float>(_rect.height) / _pixelsPerUnit};
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
  auto& cache = TheCache();
  std::string key(path);
  if (auto sprite = Live(cache.sprites, key)) return sprite;
  auto tex = Texture::Load(path);
  auto sprite = Create(tex, {0, 0, tex->Width(), tex->Height()}, {0.5f, 0.5f}, kDefaultPixelsPerUnit, ShortName(path));
  cache.sprites[key] = sprite;
  cache.Stored();
  return sprite;
}

std::shared_ptr<Sprite> Sprite::TryLoad(std::string_view path) {
  if (!Texture::TryLoad(path)) return nullptr;
  return Load(path);
}

std::vector<std::shared_ptr<Sprite>> Sprite::TryLoadSheet(std::string_view path) {
  if (!Texture::TryLoad(path)) return {};
  return LoadSheet(path);
}

std::vector<std::shared_ptr<Sprite>> Sprite::Split(const std::shared_ptr<Texture>& texture, int columns, int rows, float ppu) {
  std::vector<std::shared_ptr<Sprite>> out;
  if (!texture || columns <= 0 || rows <= 0) return out;
  int cw = texture->Width() / columns, ch = texture->Height() / rows;
  if (cw <= 0 || ch <= 0) return out;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      out.push_back(Create(texture, {c * cw, r * ch, cw, ch}, {0.5f, 0.5f}, ppu,
                           texture->Name() + "_" + std::to_string(r * columns + c)));
  return out;
}

namespace {

// A member as a whole number of pixels, or the fallback when it is absent or no number.
int PixelsOf(const nlohmann::json& e, const char* name, int fallback) {
  auto it = e.find(name);
  if (it == e.end() || !it->is_number()) return fallback;
  if (it->is_number_float()) return SaturateCast<int>(it->get<double>());
  if (it->is_number_unsigned()) return SaturateCast<int>(it->get<uint64_t>());
  return SaturateCast<int>(it->get<int64_t>());
}

float FiniteOf(const nlohmann::json& e, const char* name, float fallback) {
  auto it = e.find(name);
  if (it == e.end() || !it->is_number()) return fallback;
  const double v = it->get<double>();
  return std::isfinite(v) && std::fabs(v) < 1e30 ? static_cast<float>(v) : fallback;
}

}  // namespace

SheetDescription SheetDescription::Read(std::string_view text, int width, int height, const std::string& shortName,
                                        const std::string& key) {
  SheetDescription d;
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("sheet description unreadable, cutting 64-pixel cells: " + key);
    return d;
  }
  d.readable = true;
  const float ppu = FiniteOf(j, "pixelsPerUnit", d.pixelsPerUnit);
  if (ppu > 0) d.pixelsPerUnit = ppu;
  auto sprites = j.find("sprites");
  if (sprites != j.end() && sprites->is_array()) {
    d.listed = true;
    int i = 0;
    for (const auto& e : *sprites) {
      if (!e.is_object()) continue;
      IntRect r{PixelsOf(e, "x", 0), PixelsOf(e, "y", 0), PixelsOf(e, "width", 0), PixelsOf(e, "height", 0)};
      if (r.x < 0 || r.y < 0 || r.x >= width || r.y >= height || r.width <= 0 || r.height <= 0) {
        Log::Warning("sheet " + key + ": cell " + std::to_string(i) + " lies outside the picture");
        ++i;
        continue;
      }
      r.width = std::min(r.width, width - r.x);
      r.height = std::min(r.height, height - r.y);
      auto name = e.find("name");
      Cell cell{r, {FiniteOf(e, "pivotX", 0.5f), FiniteOf(e, "pivotY", 0.5f)},
                name != e.end() && name->is_string() ? name->get<std::string>() : shortName + "_" + std::to_string(i)};
      d.cells.push_back(std::move(cell));
      ++i;
    }
    return d;
  }
  d.cellWidth = std::max(1, PixelsOf(j, "cellWidth", d.cellWidth));
  d.cellHeight = std::max(1, PixelsOf(j, "cellHeight", d.cellHeight));
  return d;
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadSheet(std::string_view path) {
  auto& cache = TheCache();
  std::string key(path);
  std::vector<std::shared_ptr<Sprite>> out;
  std::vector<std::shared_ptr<Sprite>> held;  // cells of an earlier cut still in use
  if (auto it = cache.sheets.find(key); it != cache.sheets.end()) {
    // The sheet while every cell is still held; else cut again (from the same picture if it lives).
    for (const auto& cell : it->second) held.push_back(cell.lock());
    if (std::all_of(held.begin(), held.end(), [](const auto& c) { return c != nullptr; })) return held;
  }
  // A cell still shown somewhere stays that same object: code keys tables by a sprite's address.
  auto keep = [&cache, &key, &held](std::vector<std::shared_ptr<Sprite>>& cells) {
    if (held.size() == cells.size())
      for (size_t i = 0; i < cells.size(); ++i)
        if (held[i] && held[i]->Rect() == cells[i]->Rect()) cells[i] = held[i];
    cache.sheets[key] = std::vector<std::weak_ptr<Sprite>>(cells.begin(), cells.end());
    cache.Stored();
  };
  std::string shortName = ShortName(path);
  auto tex = Texture::TryLoad(path);
  if (!tex) {
    if (cache.warned.insert("sheet " + key).second) Log::Warning("sheet not found, using a placeholder: " + key);
    constexpr int kCells = 4, kCell = 64;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kCells * kCell, kCells * kCell, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; sheet && i < kCells * kCells; ++i) {
      SDL_Surface* cell = placeholder::Make(key, std::to_string(i), kCell, kCell);
      if (!cell) continue;
      SDL_SetSurfaceBlendMode(cell, SDL_BLENDMODE_NONE);
      SDL_Rect dst{(i % kCells) * kCell, (i / kCells) * kCell, kCell, kCell};
      SDL_BlitSurface(cell, nullptr, sheet, &dst);
      SDL_FreeSurface(cell);
    }
    tex = std::make_shared<Texture>(shortName, sheet, true);
    out = Split(tex, kCells, kCells);
    keep(out);
    return out;
  }
  int cellW = 64, cellH = 64;
  float ppu = kDefaultPixelsPerUnit;
  if (Resources::Find(path, {".json"})) {
    auto text = Resources::LoadText(std::string(path) + ".json");
    const SheetDescription d = SheetDescription::Read(text ? *text : std::string{}, tex->Width(), tex->Height(), shortName, key);
    ppu = d.pixelsPerUnit;
    if (d.listed) {
      for (const auto& cell : d.cells) out.push_back(Create(tex, cell.rect, cell.pivot, ppu, cell.name));
      keep(out);
      return out;
    }
    cellW = d.cellWidth;
    cellH = d.cellHeight;
  }
  out = Split(tex, std::max(1, tex->Width() / cellW), std::max(1, tex->Height() / cellH), ppu);
  // Split divides evenly; keep exact cell sizes when the picture has a ragged edge.
  if (!out.empty() && (out[0]->Rect().width != cellW || out[0]->Rect().height != cellH) && tex->Width() >= cellW &&
      tex->Height() >= cellH) {
    out.clear();
    int cols = tex->Width() / cellW, rows = tex->Height() / cellH;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        out.push_back(Create(tex, {c * cellW, r * cellH, cellW, cellH}, {0.5f, 0.5f}, ppu, shortName + "_" + std::to_string(r * cols + c)));
  }
  keep(out);
  return out;
}

}  // namespace platform
