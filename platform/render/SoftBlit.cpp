#include "platform/render/SoftBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "platform/application/Application.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace platform::soft {
namespace {

// x / 255, truncated, for x up to 255 × 255 (the renderer's own division).
inline uint32_t Div255(uint32_t x) { return (x * 32897u) >> 23; }

// One pixel as the renderer's general blitter blends it: colour and alpha modulated, colour
// premultiplied, then laid over (or added to) the target.
template <bool Add, bool Modulate>
inline uint32_t Over(uint32_t d, uint32_t s, SDL_Color m) {
  uint32_t sa = s >> 24, sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
  if constexpr (Modulate) {
    sr = Div255(sr * m.r), sg = Div255(sg * m.g), sb = Div255(sb * m.b), sa = Div255(sa * m.a);
  }
  if (sa < 255) sr = Div255(sr * sa), sg = Div255(sg * sa), sb = Div255(sb * sa);
  uint32_t da = d >> 24, dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
  if constexpr (Add) {
    dr = std::min(255u, sr + dr), dg = std::min(255u, sg + dg), db = std::min(255u, sb + db);
  } else {
    const uint32_t keep = 255 - sa;
    dr = sr + Div255(keep * dr), dg = sg + Div255(keep * dg), db = sb + Div255(keep * db), da = sa + Div255(keep * da);
  }
  return (da << 24) | (dr << 16) | (dg << 8) | db;
}

// One pixel as the renderer's blitter for unscaled, unmodulated pictures blends it: each channel
// s × a / 256 + d × (255 - a) / 256, each term rounded down, the alpha channel as if s were 255.
inline uint32_t OverUnscaled(uint32_t d, uint32_t s) {
  const uint32_t alpha = s >> 24;
  if (alpha == 0) return d;
  if (alpha == 255) return s;
  const uint32_t keep = 255 - alpha;
  auto mix = [alpha, keep](uint32_t sc, uint32_t dc) { return ((sc * alpha) >> 8) + ((dc * keep) >> 8); };
  return (mix(255, d >> 24) << 24) | (mix((s >> 16) & 255, (d >> 16) & 255) << 16) | (mix((s >> 8) & 255, (d >> 8) & 255) << 8) |
         mix(s & 255, d & 255);
}

using U16x8 = uint16_t __attribute__((vector_size(16)));
using U32x4 = uint32_t __attribute__((vector_size(16)));

// Div255 in 16-bit lanes: (x + 1 + x / 256) / 256 is x / 255 rounded down for x up to 255 × 255.
inline U16x8 Div255x8(U16x8 x) { return (x + 1 + (x >> 8)) >> 8; }

// Over<false, Modulate> on four pixels at once, one channel per 16-bit lane (red and blue in one
// vector, green and alpha in the other). A channel times 255 then ÷ 255 is itself, so opaque pixels
// need no case of their own.
template <bool Modulate>
inline void OverFour(uint32_t* out, const uint32_t* in, U16x8 mRB, U16x8 mAG) {
  const U32x4 lanes = {0x00ff00ffu, 0x00ff00ffu, 0x00ff00ffu, 0x00ff00ffu};
  const U32x4 alphaLane = {0x00ff0000u, 0x00ff0000u, 0x00ff0000u, 0x00ff0000u};
  U32x4 s, d;
  std::memcpy(&s, in, sizeof s);
  std::memcpy(&d, out, sizeof d);
  U16x8 sRB = reinterpret_cast<U16x8>(s & lanes), sAG = reinterpret_cast<U16x8>((s >> 8) & lanes);
  if constexpr (Modulate) sRB = Div255x8(sRB * mRB), sAG = Div255x8(sAG * mAG);
  const U32x4 a = reinterpret_cast<U32x4>(sAG) >> 16;
  const U16x8 a16 = reinterpret_cast<U16x8>(a | (a << 16));
  sRB = Div255x8(sRB * a16);
  sAG = Div255x8(sAG * reinterpret_cast<U16x8>(a | alphaLane));  // the alpha lane stays as it is
  const U16x8 keep = reinterpret_cast<U16x8>(lanes) - a16;
  const U16x8 rb = sRB + Div255x8(reinterpret_cast<U16x8>(d & lanes) * keep);
  const U16x8 ag = sAG + Div255x8(reinterpret_cast<U16x8>((d >> 8) & lanes) * keep);
  const U32x4 q = reinterpret_cast<U32x4>(rb) | (reinterpret_cast<U32x4>(ag) << 8);
  std::memcpy(out, &q, sizeof q);
}

// Four opaque pixels tinted by a colour without fading: what Over<false, true> makes of them
// whatever lies below (nothing of it is kept).
inline void TintFour(uint32_t* out, const uint32_t* in, U16x8 mRB, U16x8 mAG) {
  const U32x4 lanes = {0x00ff00ffu, 0x00ff00ffu, 0x00ff00ffu, 0x00ff00ffu};
  U32x4 s;
  std::memcpy(&s, in, sizeof s);
  const U16x8 rb = Div255x8(reinterpret_cast<U16x8>(s & lanes) * mRB), ag = Div255x8(reinterpret_cast<U16x8>((s >> 8) & lanes) * mAG);
  const U32x4 q = reinterpret_cast<U32x4>(rb) | (reinterpret_cast<U32x4>(ag) << 8);
  std::memcpy(out, &q, sizeof q);
}

// Whether sixteen pixels from `in` on are all clear (most of a text's or a figure's picture).
inline bool ClearSixteen(const uint32_t* in) {
  U32x4 a, b, c, d;
  std::memcpy(&a, in, sizeof a);
  std::memcpy(&b, in + 4, sizeof b);
  std::memcpy(&c, in + 8, sizeof c);
  std::memcpy(&d, in + 12, sizeof d);
  const U32x4 any = (a | b | c | d) >> 24;
#if defined(__SSE2__)
  return _mm_movemask_epi8(_mm_cmpeq_epi32(reinterpret_cast<__m128i>(any), _mm_setzero_si128())) == 0xffff;
#else
  return (any[0] | any[1] | any[2] | any[3]) == 0;
#endif
}

template <bool Add, bool Modulate>
void RowAs(uint32_t* out, const uint32_t* in, int count, SDL_Color m) {
  int i = 0;
  if constexpr (!Add) {
    const uint32_t rb = (uint32_t{m.r} << 16) | m.b, ag = (uint32_t{m.a} << 16) | m.g;
    const U16x8 mRB = reinterpret_cast<U16x8>((U32x4){rb, rb, rb, rb}), mAG = reinterpret_cast<U16x8>((U32x4){ag, ag, ag, ag});
    // Four at a time: a group all clear is nothing (most of a picture), all opaque and untinted a
    // copy, all opaque and tinted but not faded its tinted colours.
    for (; i + 4 <= count; i += 4) {
      if (i % 16 == 0 && i + 16 <= count && ClearSixteen(in + i)) {
        i += 12;
        continue;
      }
      const uint32_t all = in[i] & in[i + 1] & in[i + 2] & in[i + 3], any = in[i] | in[i + 1] | in[i + 2] | in[i + 3];
      if ((any >> 24) == 0) continue;
      if (all >= 0xff000000u) {
        if constexpr (!Modulate) {
          std::memcpy(out + i, in + i, 16);
          continue;
        } else if (m.a == 255) {
          TintFour(out + i, in + i, mRB, mAG);
          continue;
        }
      }
      OverFour<Modulate>(out + i, in + i, mRB, mAG);
    }
  }
  for (; i < count; ++i) {
    // Nothing to add: the blend leaves the target as it is.
    if (!Modulate && (in[i] >> 24) == 0) continue;
    out[i] = Over<Add, Modulate>(out[i], in[i], m);
  }
}

void RowUnscaledFour(uint32_t* out, const uint32_t* in, int count) {
  const U32x4 lanes = {0x00ff00ffu, 0x00ff00ffu, 0x00ff00ffu, 0x00ff00ffu};
  const U32x4 opaqueAlpha = {0x00ff0000u, 0x00ff0000u, 0x00ff0000u, 0x00ff0000u};
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    if (i % 16 == 0 && i + 16 <= count && ClearSixteen(in + i)) {
      i += 12;
      continue;
    }
    const uint32_t all = in[i] & in[i + 1] & in[i + 2] & in[i + 3], any = in[i] | in[i + 1] | in[i + 2] | in[i + 3];
    if (all >= 0xff000000u) {
      std::memcpy(out + i, in + i, 16);  // all opaque: a copy
      continue;
    }
    if ((any >> 24) == 0) continue;  // all clear: nothing
    // OverUnscaled on four pixels at once, one channel per 16-bit lane.
    U32x4 s, d;
    std::memcpy(&s, in + i, sizeof s);
    std::memcpy(&d, out + i, sizeof d);
    const U32x4 alpha = s >> 24;
    const U16x8 a16 = reinterpret_cast<U16x8>(alpha | (alpha << 16));
    const U16x8 k16 = reinterpret_cast<U16x8>(lanes) - a16;
#if defined(__SSE2__)
    // As in FillRect: the high half of a 16-bit product, the colour in a lane's low byte times the
    // weight × 256, in its high byte times the weight.
    const U32x4 high = lanes << 8;
    const __m128i aLow = reinterpret_cast<__m128i>(a16), kLow = reinterpret_cast<__m128i>(k16);
    const __m128i aHigh = _mm_slli_epi16(aLow, 8), kHigh = _mm_slli_epi16(kLow, 8);
    const __m128i rb = _mm_add_epi16(_mm_mulhi_epu16(reinterpret_cast<__m128i>(s & lanes), aHigh),
                                     _mm_mulhi_epu16(reinterpret_cast<__m128i>(d & lanes), kHigh));
    const __m128i ag = _mm_add_epi16(_mm_mulhi_epu16(reinterpret_cast<__m128i>((s & high) | (opaqueAlpha << 8)), aLow),
                                     _mm_mulhi_epu16(reinterpret_cast<__m128i>(d & high), kLow));
    const U32x4 mixed = reinterpret_cast<U32x4>(_mm_or_si128(rb, _mm_slli_epi16(ag, 8)));
#else
    const U16x8 rb = ((reinterpret_cast<U16x8>(s & lanes) * a16) >> 8) + ((reinterpret_cast<U16x8>(d & lanes) * k16) >> 8);
    const U16x8 ag = ((reinterpret_cast<U16x8>(((s >> 8) & lanes) | opaqueAlpha) * a16) >> 8) +
                     ((reinterpret_cast<U16x8>((d >> 8) & lanes) * k16) >> 8);
    const U32x4 mixed = reinterpret_cast<U32x4>(rb) | (reinterpret_cast<U32x4>(ag) << 8);
#endif
    const U32x4 clear = reinterpret_cast<U32x4>(alpha == 0), opaque = reinterpret_cast<U32x4>(alpha == 255);
    const U32x4 q = (mixed & ~(clear | opaque)) | (d & clear) | (s & opaque);
    std::memcpy(out + i, &q, sizeof q);
  }
  for (; i < count; ++i) out[i] = OverUnscaled(out[i], in[i]);
}

#if defined(__x86_64__) && defined(__GNUC__)
// RowUnscaledFour eight pixels at a time, where the processor has the wider vectors: the same
// arithmetic, lane for lane. Most of a fight's frame is blending its translucent layers.
__attribute__((target("avx2"))) void RowUnscaledEight(uint32_t* out, const uint32_t* in, int count) {
  const __m256i low = _mm256_set1_epi32(0x00ff00ff), high = _mm256_set1_epi32(static_cast<int>(0xff00ff00u));
  const __m256i alphaByte = _mm256_set1_epi32(static_cast<int>(0xff000000u)), zero = _mm256_setzero_si256();
  const __m256i opaqueAlpha = _mm256_set1_epi32(255);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    if (_mm256_testz_si256(s, alphaByte)) continue;  // all clear: nothing
    const __m256i alpha = _mm256_srli_epi32(s, 24);
    const __m256i opaque = _mm256_cmpeq_epi32(alpha, opaqueAlpha);
    if (_mm256_movemask_epi8(opaque) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), s);  // all opaque: a copy
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
    const __m256i aLow = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16)), kLow = _mm256_sub_epi16(low, aLow);
    const __m256i aHigh = _mm256_slli_epi16(aLow, 8), kHigh = _mm256_slli_epi16(kLow, 8);
    const __m256i rb = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_and_si256(s, low), aHigh),
                                        _mm256_mulhi_epu16(_mm256_and_si256(d, low), kHigh));
    const __m256i ag = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_or_si256(_mm256_and_si256(s, high), alphaByte), aLow),
                                        _mm256_mulhi_epu16(_mm256_and_si256(d, high), kLow));
    const __m256i mixed = _mm256_or_si256(rb, _mm256_slli_epi16(ag, 8));
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    // Clear lanes keep the target, opaque ones take the source, the rest their blend.
    const __m256i q = _mm256_blendv_epi8(_mm256_blendv_epi8(mixed, d, clear), s, opaque);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), q);
  }
  if (i < count) RowUnscaledFour(out + i, in + i, count - i);
}

void RowUnscaled(uint32_t* out, const uint32_t* in, int count) {
  static const bool wide = __builtin_cpu_supports("avx2");
  wide ? RowUnscaledEight(out, in, count) : RowUnscaledFour(out, in, count);
}
#else
void RowUnscaled(uint32_t* out, const uint32_t* in, int count) { RowUnscaledFour(out, in, count); }
#endif

void Row(uint32_t* out, const uint32_t* in, int count, SDL_Color m, bool add) {
  const bool modulate = m.r != 255 || m.g != 255 || m.b != 255 || m.a != 255;
  if (add)
    modulate ? RowAs<true, true>(out, in, count, m) : RowAs<true, false>(out, in, count, m);
  else
    modulate ? RowAs<false, true>(out, in, count, m) : RowAs<false, false>(out, in, count, m);
}

// Which source pixel the renderer's nearest scaling from `from` to `to` pixels takes for each one,
// kept per pair of sizes.
struct NearestMaps {
  std::unordered_map<uint64_t, std::vector<int>> maps;
  size_t held = 0;  // entries over all maps

  // Sizes that animate make a new map each frame: start again past a megabyte or so. Called before
  // a draw takes its maps, which then stay valid for the draw.
  void Trim() {
    if (held > (size_t{1} << 18)) maps.clear(), held = 0;
  }
  const std::vector<int>& Get(int from, int to) {
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32) | static_cast<uint32_t>(to);
    auto it = maps.find(key);
    if (it != maps.end()) return it->second;
    held += static_cast<size_t>(to);
    std::vector<int> map(static_cast<size_t>(to));
    const uint64_t step = (static_cast<uint64_t>(from) << 16) / static_cast<uint64_t>(to);
    uint64_t at = step / 2;
    for (int i = 0; i < to; ++i, at += step) map[static_cast<size_t>(i)] = std::min(from - 1, static_cast<int>(at >> 16));
    return maps.emplace(key, std::move(map)).first->second;
  }
};

NearestMaps& Maps() {
  static auto* maps = new NearestMaps();  // outlives static destructors of pictures
  return *maps;
}

bool g_fullCover = false;
bool g_clipCover = false;

// What a later opaque fill of the frame hides (see StartCovers).
struct Covers {
  SDL_Surface* target = nullptr;
  SDL_Rect hidden{};
  bool hiding = false;   // leaving `hidden` out now
  bool covered = false;  // the fill over it came
  bool spoiled = false;  // a blur read under it before the fill
  bool held = false;     // drawn all the same for now (HoldHiding)
  // A window's body laid over the larger one: after that fill, `inner` is left out until its own.
  SDL_Rect inner{};
  bool innerHiding = false, innerCovered = false;
  SDL_Rect largest{}, later{};
  bool Hides(const SDL_Surface* on) const { return hiding && !held && on == target; }
  // What is left out now: `hidden`, or once that came, `inner`.
  const SDL_Rect* Left(const SDL_Surface* on) const {
    if (held || on != target) return nullptr;
    return hiding ? &hidden : innerHiding ? &inner : nullptr;
  }
};
Covers g_covers;

// Parts of each row of the screen, as a few sorted, disjoint column ranges a row.
class RowParts {
 public:
  void Reset(int rows) { _count.assign(static_cast<size_t>(rows), 0), _parts.resize(static_cast<size_t>(rows) * kStride); }
  void Clear() { std::fill(_count.begin(), _count.end(), uint8_t{0}); }
  int Rows() const { return static_cast<int>(_count.size()); }
  const std::pair<int, int>* Row(int y, int& n) const {
    n = _count[static_cast<size_t>(y)];
    return _parts.data() + static_cast<size_t>(y) * kStride;
  }
  // Adds columns [a, b) to row y; `fresh` hears each range not held before (with too many ranges, the
  // gap between the two nearest is taken in too, and heard).
  template <class Fresh>
  void Add(int y, int a, int b, Fresh&& fresh) {
    std::pair<int, int>* p = _parts.data() + static_cast<size_t>(y) * kStride;
    int n = _count[static_cast<size_t>(y)];
    int at = a, i = 0;
    for (; i < n && at < b; ++i) {
      if (p[i].second <= at) continue;
      if (p[i].first >= b) break;
      if (p[i].first > at) fresh(at, p[i].first);
      at = std::max(at, p[i].second);
    }
    if (at < b) fresh(at, b);
    // Merged with every range it meets or touches.
    int first = 0;
    while (first < n && p[first].second < a) ++first;
    int last = first;
    int from = a, to = b;
    while (last < n && p[last].first <= b) from = std::min(from, p[last].first), to = std::max(to, p[last].second), ++last;
    const int removed = last - first;
    if (removed == 0)
      std::copy_backward(p + first, p + n, p + n + 1);
    else if (removed > 1)
      std::copy(p + last, p + n, p + first + 1);
    n += 1 - removed;
    p[first] = {from, to};
    if (n > kPerRow) {
      int k = 0;
      for (int j = 1; j + 1 < n; ++j)
        if (p[j + 1].first - p[j].second < p[k + 1].first - p[k].second) k = j;
      fresh(p[k].second, p[k + 1].first);
      p[k].second = p[k + 1].second;
      std::copy(p + k + 2, p + n, p + k + 1);
      --n;
    }
    _count[static_cast<size_t>(y)] = static_cast<uint8_t>(n);
  }
  void Add(int y, int a, int b) {
    Add(y, a, b, [](int, int) {});
  }
  // Calls `gap` for each range of [0, width) of row y not held.
  template <class Gap>
  void Gaps(int y, int width, Gap&& gap) const {
    int n = 0;
    const std::pair<int, int>* p = Row(y, n);
    int at = 0;
    for (int i = 0; i < n; ++i) {
      if (p[i].first > at) gap(at, p[i].first);
      at = std::max(at, p[i].second);
    }
    if (at < width) gap(at, width);
  }
  RowParts& operator=(const RowParts&) = default;

 private:
  static constexpr int kPerRow = 8, kStride = kPerRow + 1;  // room for one more while adding
  std::vector<uint8_t> _count;
  std::vector<std::pair<int, int>> _parts;
};

// The screen's base (see DrawUnscaled). While `valid`, the target holds the base's pixels (or, once
// `composite` is, the base with the overlay laid over it) everywhere but in `dirty`. After the base in
// a frame that will lay the overlay again, nothing is put back at once (`pending`): a draw first puts
// back the base under itself (`live` holds what was), and the overlay then is laid only there, the
// rest of the screen already holding it; anything else first puts back the rest (Settle).
struct Base {
  const SDL_Surface* target = nullptr;
  const void* targetPixels = nullptr;
  uint64_t generation = 0;
  const SDL_Surface* source = nullptr;
  SDL_Rect src{};
  int x = 0, y = 0;
  bool valid = false;
  RowParts dirty;
  // A translucent layer over the whole screen (a picture or a flat colour) drawn over the base in
  // frame after frame, and the base with it laid over (`blended`).
  struct Overlay {
    const SDL_Surface* source = nullptr;  // null: a flat colour
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    int x = 0, y = 0;
    uint32_t colour = 0;
    bool operator==(const Overlay&) const = default;
  };
  Overlay overlay{};
  bool composite = false;
  bool laid = false;  // an overlay was laid since the base
  std::vector<uint32_t> blended;
  bool pending = false;
  RowParts live;
};
Base g_base;
bool g_restoreBase = true;
bool g_basePaused = false;
long long g_basesRestored = 0;

const uint32_t* BaseRow(int y) {
  const Base& b = g_base;
  return static_cast<const uint32_t*>(b.source->pixels) + static_cast<ptrdiff_t>(b.src.y + y - b.y) * (b.source->pitch / 4) +
         (b.src.x - b.x);
}
uint32_t* TargetRow(const SDL_Surface* target, int y) {
  return static_cast<uint32_t*>(target->pixels) + static_cast<ptrdiff_t>(y) * (target->pitch / 4);
}

void DropOverlay() {
  Base& b = g_base;
  b.composite = false;
  std::vector<uint32_t>().swap(b.blended);
}

// Pending, the rest of the screen gets the base back: from now on it is the base but where `live` is.
void Settle() {
  Base& b = g_base;
  if (!b.pending) return;
  b.pending = false;
  const SDL_Surface* target = b.target;
  for (int y = 0; y < target->h; ++y) {
    const uint32_t* in = BaseRow(y);
    uint32_t* out = TargetRow(target, y);
    b.live.Gaps(y, target->w, [&](int a, int e) { std::memcpy(out + a, in + a, static_cast<size_t>(e - a) * 4); });
  }
  b.dirty = b.live;
  b.composite = false;
}

// Columns [a, b) of row y, clipped to the target already.
void TouchRow(const SDL_Surface* target, int y, int a, int b) {
  Base& bs = g_base;
  if (!bs.valid || target != bs.target || g_basePaused || a >= b) return;
  if (bs.pending) {
    const uint32_t* in = BaseRow(y);
    uint32_t* out = TargetRow(target, y);
    bs.live.Add(y, a, b, [&](int f, int e) { std::memcpy(out + f, in + f, static_cast<size_t>(e - f) * 4); });
    return;
  }
  bs.dirty.Add(y, a, b);
}

// With `overwritten`, nothing is put back under `area`: it is written whole before it is read.
void Touch(const SDL_Surface* target, const SDL_Rect& area, bool overwritten = false) {
  Base& b = g_base;
  if (!b.valid || target != b.target || g_basePaused) return;
  SDL_Rect r{};
  const SDL_Rect whole{0, 0, target->w, target->h};
  if (!SDL_IntersectRect(&area, &whole, &r)) return;
  if (b.pending && overwritten) {
    for (int y = r.y; y < r.y + r.h; ++y) b.live.Add(y, r.x, r.x + r.w);
    return;
  }
  if (b.pending) {
    // What lies under this draw is the base: put back where it is not yet.
    for (int y = r.y; y < r.y + r.h; ++y) {
      const uint32_t* in = BaseRow(y);
      uint32_t* out = TargetRow(target, y);
      b.live.Add(y, r.x, r.x + r.w, [&](int a, int e) { std::memcpy(out + a, in + a, static_cast<size_t>(e - a) * 4); });
    }
    return;
  }
  for (int y = r.y; y < r.y + r.h; ++y) b.dirty.Add(y, r.x, r.x + r.w);
}

// Columns [x0, x1) of target row y that are drawn: all, or those left and right of the part left out.
template <class Draw>
inline void Visible(const SDL_Surface* target, int y, int x0, int x1, Draw&& draw) {
  const SDL_Rect* left = g_covers.Left(target);
  if (left && y >= left->y && y < left->y + left->h) {
    const int hx0 = left->x, hx1 = left->x + left->w;
    if (x0 < hx0) draw(x0, std::min(x1, hx0));
    if (x1 > hx1) draw(std::max(x0, hx1), x1);
    return;
  }
  draw(x0, x1);
}

// The part of the target a draw may touch: viewport and clip.

bool Clip(SDL_Renderer* renderer, SDL_Surface* target, SDL_Rect& clip) {
  clip = {0, 0, target->w, target->h};
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  if (view.w > 0 && view.h > 0 && !SDL_IntersectRect(&clip, &view, &clip)) return false;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect r{};
    SDL_RenderGetClipRect(renderer, &r);
    if (!SDL_IntersectRect(&clip, &r, &clip)) return false;
  }
  return true;
}

}  // namespace

bool DirectFormat(const SDL_Surface* target) {
  // A window's surface often has no alpha channel (its top byte is unused); colours blend the same.
  const uint32_t f = target->format->format;
  return (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(target);
}

SDL_Surface* Target(SDL_Renderer* renderer) {
  static SDL_Renderer* known = nullptr;
  static uint64_t knownGeneration = 0;
  static bool knownSoftware = false;
  if (!renderer) return nullptr;
  if (known != renderer || knownGeneration != RenderDevice::Generation()) {
    SDL_RendererInfo info{};
    knownSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    known = renderer;
    knownGeneration = RenderDevice::Generation();
  }
  if (!knownSoftware) return nullptr;
  Application* app = Application::Instance();
  if (!app || app->GetBackend().Renderer() != renderer || SDL_GetRenderTarget(renderer)) return nullptr;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1 || sy != 1) return nullptr;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  if (view.x != 0 || view.y != 0) return nullptr;
  SDL_Surface* target = app->GetBackend().SoftwareSurface();
  return target && DirectFormat(target) ? target : nullptr;
}

namespace {

// One pixel modulated as Over<Add, true> modulates it.
inline uint32_t Modulated(uint32_t p, SDL_Color m) {
  return Div255((p >> 24) * m.a) << 24 | Div255(((p >> 16) & 255) * m.r) << 16 | Div255(((p >> 8) & 255) * m.g) << 8 |
         Div255((p & 255) * m.b);
}

// DrawSurface, with the copies of `owner` when it is known.
bool DrawFrom(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, Texture* owner, const IntRect& src,
              const SDL_Rect& dst, bool flipX, bool flipY, SDL_Color color, SDL_BlendMode blend);

}  // namespace

bool NearestModulated(SDL_Surface* source, const IntRect& src, SDL_Color color, SDL_Surface* out) {
  if (!source || !out || source->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(source) ||
      out->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(out) || out->w <= 0 || out->h <= 0)
    return false;
  if (src.width <= 0 || src.height <= 0 || src.x < 0 || src.y < 0 || src.x + src.width > source->w || src.y + src.height > source->h)
    return false;
  Maps().Trim();
  const std::vector<int>& cols = Maps().Get(src.width, out->w);
  const std::vector<int>& rows = Maps().Get(src.height, out->h);
  const bool modulated = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  for (int y = 0; y < out->h; ++y) {
    const auto* in = static_cast<const uint32_t*>(source->pixels) +
                     static_cast<ptrdiff_t>(src.y + rows[static_cast<size_t>(y)]) * (source->pitch / 4) + src.x;
    auto* o = static_cast<uint32_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * (out->pitch / 4);
    for (int x = 0; x < out->w; ++x) {
      const uint32_t p = in[cols[static_cast<size_t>(x)]];
      o[x] = modulated ? Modulated(p, color) : p;
    }
  }
  return true;
}

bool DrawPicture(SDL_Renderer* renderer, SDL_Surface* target, Texture& texture, const IntRect& src, const SDL_Rect& dst,
                 bool flipX, bool flipY, SDL_Color color, SDL_BlendMode blend) {
  return DrawFrom(renderer, target, texture.Surface(), &texture, src, dst, flipX, flipY, color, blend);
}

bool DrawSurface(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, const IntRect& src, const SDL_Rect& dst,
                 bool flipX, bool flipY, SDL_Color color, SDL_BlendMode blend) {
  return DrawFrom(renderer, target, source, nullptr, src, dst, flipX, flipY, color, blend);
}

bool DrawText(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, const IntRect& src, const SDL_Rect& dst,
              SDL_Color color, SDL_BlendMode blend, const PixelSpan* rows) {
  if (rows && src.width == dst.w && src.height == dst.h && blend == SDL_BLENDMODE_BLEND && color.r == 255 && color.g == 255 &&
      color.b == 255 && color.a == 255 &&
      DrawUnscaled(renderer, target, source, SDL_Rect{src.x, src.y, src.width, src.height}, dst.x, dst.y, rows))
    return true;
  return DrawSurface(renderer, target, source, src, dst, false, false, color, blend);
}

namespace {

bool DrawFrom(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, Texture* owner, const IntRect& src,
              const SDL_Rect& dst, bool flipX, bool flipY, SDL_Color color, SDL_BlendMode blend) {
  if (!target || !source || source->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(source)) return false;
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
  if (src.width <= 0 || src.height <= 0 || src.x < 0 || src.y < 0 || src.x + src.width > source->w ||
      src.y + src.height > source->h || dst.w > 16384 || dst.h > 16384)
    return false;
  if (dst.w <= 0 || dst.h <= 0 || color.a == 0) return true;
  SDL_Rect clip, seen;
  if (!Clip(renderer, target, clip) || !SDL_IntersectRect(&dst, &clip, &seen)) return true;
  // A mirrored picture the renderer scales into a copy aside, mirrors that and blends it 1:1, so a
  // clip cuts whole pixels of it.
  const bool mirrored = flipX || flipY;
  // A clip inside the target cuts a scaled picture with the renderer's own source rounding.
  const SDL_Rect whole{0, 0, target->w, target->h};
  SDL_Rect onTarget{};
  SDL_IntersectRect(&dst, &whole, &onTarget);
  if (!mirrored && !SDL_RectEquals(&seen, &onTarget) && (src.width != dst.w || src.height != dst.h)) return false;
  // The renderer blends an unmodulated picture it need not scale, or one it scaled aside first (one
  // reaching past the target, or mirrored), with its own blitter for that case.
  const bool modulated = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  const bool pastTarget = dst.x < 0 || dst.y < 0 || dst.x + dst.w > target->w || dst.y + dst.h > target->h;
  const bool unscaled = !modulated && blend == SDL_BLENDMODE_BLEND &&
                        ((src.width == dst.w && src.height == dst.h) || pastTarget || mirrored);
  const int outPitch = target->pitch / 4;
  auto* outPixels = static_cast<uint32_t*>(target->pixels);
  // A small picture scaled or tinted the same way frame after frame (an interface's icons and
  // portraits) blends from a kept copy sampled and tinted so: the same pixels, neither sampled nor
  // tinted again each frame. Small: a copy past 128 KB is a mapping of its own in the allocator,
  // and once freed, later ones of its size come from the heap and leave it fragmented.
  constexpr long long kLargestCopy = 32 * 1024;
  if (owner && !flipX && !flipY && blend == SDL_BLENDMODE_BLEND && (modulated || src.width != dst.w || src.height != dst.h) &&
      static_cast<long long>(dst.w) * dst.h <= kLargestCopy && owner->AskedBefore(src, dst.w, dst.h, color, true))
    if (const PixelSpan* spans = nullptr; SDL_Surface* copy = owner->ModulatedCopy(src, dst.w, dst.h, color, &spans)) {
      SDL_RenderFlush(renderer);
      for (int y = seen.y; y < seen.y + seen.h; ++y) {
        // Only the row's span: its clear ends leave the target as it is.
        const int first = seen.x - dst.x;
        const int from = spans ? std::max(first, spans[y - dst.y].from) : first;
        const int to = spans ? std::min(first + seen.w, spans[y - dst.y].to) : first + seen.w;
        if (from >= to) continue;
        TouchRow(target, y, dst.x + from, dst.x + to);
        const uint32_t* in = static_cast<const uint32_t*>(copy->pixels) + static_cast<ptrdiff_t>(y - dst.y) * (copy->pitch / 4) + from;
        uint32_t* out = outPixels + static_cast<ptrdiff_t>(y) * outPitch + dst.x + from;
        Visible(target, y, dst.x + from, dst.x + to, [&](int a, int b) {
          const int at = a - (dst.x + from);
          unscaled ? RowUnscaled(out + at, in + at, b - a) : Row(out + at, in + at, b - a, SDL_Color{255, 255, 255, 255}, false);
        });
      }
      return true;
    }
  Maps().Trim();
  const std::vector<int>& cols = Maps().Get(src.width, dst.w);
  const std::vector<int>& rows = Maps().Get(src.height, dst.h);
  SDL_RenderFlush(renderer);  // what was queued before lies under this picture
  const bool add = blend == SDL_BLENDMODE_ADD;
  const bool straight = src.width == dst.w && !flipX;
  static std::vector<uint32_t> scratch;
  if (scratch.size() < static_cast<size_t>(seen.w)) scratch.resize(static_cast<size_t>(seen.w));
  const int inPitch = source->pitch / 4;
  const auto* pixels = static_cast<const uint32_t*>(source->pixels);
  uint32_t* gathered = scratch.data();
  int gatheredRow = -1;  // the source row `gathered` holds: a picture scaled up repeats rows
  // Where the row to lay holds anything: a clear pixel leaves the target as it is, in every blend.
  int spanRow = -1, lo = 0, hi = 0;
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    const int ry = y - dst.y;
    const int sy = src.y + rows[static_cast<size_t>(flipY ? dst.h - 1 - ry : ry)];
    const uint32_t* in = pixels + static_cast<ptrdiff_t>(sy) * inPitch + src.x;
    uint32_t* out = outPixels + static_cast<ptrdiff_t>(y) * outPitch + seen.x;
    const uint32_t* row = in + (seen.x - dst.x);
    if (!straight) {
      if (sy != gatheredRow) {
        const int* map = cols.data();
        const int rx0 = seen.x - dst.x;
        if (flipX)
          for (int x = 0; x < seen.w; ++x) gathered[x] = in[map[dst.w - 1 - rx0 - x]];
        else
          for (int x = 0; x < seen.w; ++x) gathered[x] = in[map[rx0 + x]];
        gatheredRow = sy;
      }
      row = gathered;
    }
    if (sy != spanRow) {
      spanRow = sy;
      for (lo = 0; lo < seen.w && (row[lo] >> 24) == 0;) ++lo;
      for (hi = seen.w; hi > lo && (row[hi - 1] >> 24) == 0;) --hi;
    }
    if (lo >= hi) continue;
    TouchRow(target, y, seen.x + lo, seen.x + hi);
    // What a later opaque fill hides is left out (see StartCovers): a fighter under a window.
    Visible(target, y, seen.x + lo, seen.x + hi, [&](int a, int b) {
      const int at = a - seen.x;
      unscaled ? RowUnscaled(out + at, row + at, b - a) : Row(out + at, row + at, b - a, color, add);
    });
  }
  return true;
}

// Where the renderer's linear stretch from `from` to `to` pixels samples each output pixel: the
// first of two neighbouring source pixels and the second's weight out of 128. The centre of output
// pixel 0 maps to half a step, rounded as the renderer rounds it; past either end it holds the
// edge pixel.
struct LinearAxis {
  struct Tap {
    int at, weight;
  };
  int from;
  int step;
  int64_t start;
  LinearAxis(int from_, int to) : from(from_), step(static_cast<int>((static_cast<uint32_t>(from_) << 16) / static_cast<uint32_t>(to))) {
    start = ((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
  }
  Tap operator()(int i) const {
    const int64_t at = start + static_cast<int64_t>(i) * step;
    if (at < 0) return {0, 0};
    const int whole = static_cast<int>(at >> 16);
    if (whole > from - 2) return {from - 2, 128};
    return {whole, static_cast<int>((at >> 9) & 127)};
  }
};

using U16x4 = uint16_t __attribute__((vector_size(8)));
using U8x4 = uint8_t __attribute__((vector_size(4)));

// One source row blended across: each seen column's two neighbours by their weights, every channel
// kept to 16 bits (at most 255 × 128) so that nothing is rounded before the end. Returns whether
// every blended pixel is opaque (its alpha the largest sum, 255 × 128).
constexpr uint16_t kOpaqueSum = 255 * 128;
// `weights`: each tap's two weights as 16-bit halves, the second's above.
bool Across(U16x4* out, const uint32_t* in, const LinearAxis::Tap* taps, [[maybe_unused]] const uint32_t* weights, size_t count) {
  size_t x = 0;
  bool opaque = true;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // Colour lanes raised past any sum, so that the least lane is the least alpha.
  const __m128i colours = _mm_set_epi16(0, 0x7fff, 0x7fff, 0x7fff, 0, 0x7fff, 0x7fff, 0x7fff);
  __m128i least = _mm_set1_epi16(0x7fff);
  auto one = [&](size_t at, __m128i weight) {
    const __m128i pair = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + taps[at].at)), zero);
    return _mm_madd_epi16(_mm_unpacklo_epi16(pair, _mm_unpackhi_epi64(pair, pair)), weight);
  };
  for (; x + 4 <= count; x += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + x));
    const __m128i a = _mm_packs_epi32(one(x, _mm_shuffle_epi32(four, 0x00)), one(x + 1, _mm_shuffle_epi32(four, 0x55)));
    const __m128i b = _mm_packs_epi32(one(x + 2, _mm_shuffle_epi32(four, 0xaa)), one(x + 3, _mm_shuffle_epi32(four, 0xff)));
    least = _mm_min_epi16(least, _mm_min_epi16(_mm_or_si128(a, colours), _mm_or_si128(b, colours)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 2), b);
  }
  for (; x + 2 <= count; x += 2) {
    __m128i mixed[2];
    for (size_t k = 0; k < 2; ++k) {
      const LinearAxis::Tap& tap = taps[x + k];
      const __m128i pair = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + tap.at)), zero);
      const __m128i sides = _mm_unpacklo_epi16(pair, _mm_unpackhi_epi64(pair, pair));
      mixed[k] = _mm_madd_epi16(sides, _mm_set1_epi32((tap.weight << 16) | (128 - tap.weight)));
    }
    const __m128i two = _mm_packs_epi32(mixed[0], mixed[1]);
    least = _mm_min_epi16(least, _mm_or_si128(two, colours));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), two);
  }
  least = _mm_min_epi16(least, _mm_shuffle_epi32(least, 0x4e));
  opaque = static_cast<uint16_t>(_mm_extract_epi16(least, 3)) == kOpaqueSum;
#endif
  for (; x < count; ++x) {
    const LinearAxis::Tap& tap = taps[x];
    U8x4 l, r;
    std::memcpy(&l, in + tap.at, 4);
    std::memcpy(&r, in + tap.at + 1, 4);
    out[x] = __builtin_convertvector(l, U16x4) * static_cast<uint16_t>(128 - tap.weight) +
             __builtin_convertvector(r, U16x4) * static_cast<uint16_t>(tap.weight);
    opaque = opaque && out[x][3] == kOpaqueSum;
  }
  return opaque;
}

// Two rows blended across, then down by their weights, truncated once as the renderer does.
void Down(uint32_t* out, const U16x4* upper, const U16x4* lower, int weight, size_t count) {
  size_t x = 0;
#if defined(__SSE2__)
  // (u × (128 - w) + l × w) >> 14 is (u + ⌊(l - u) × w / 128⌋) >> 7: nested floors of divisions
  // compose, and u × 128 divides by 128 exactly. The product's high half takes ⌊d × w / 128⌋ in 16
  // bits when w × 512 fits a signed lane (w < 64); past the middle the same from the lower row.
  const bool fromLower = weight > 64;
  const U16x4* base = fromLower ? lower : upper;
  const U16x4* other = fromLower ? upper : lower;
  const int w = fromLower ? 128 - weight : weight;
  const __m128i factor = _mm_set1_epi16(static_cast<short>(w == 64 ? 0 : w * 512));
  auto two = [&](size_t at) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
    const __m128i d = _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(other + at)), b);
    const __m128i part = w == 64 ? _mm_srai_epi16(d, 1) : _mm_mulhi_epi16(d, factor);
    return _mm_srli_epi16(_mm_add_epi16(b, part), 7);  // two pixels, a channel in each 16 bits
  };
  for (; x + 4 <= count; x += 4) {
    const __m128i four = _mm_packus_epi16(two(x), two(x + 2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), four);
  }
#endif
  for (; x < count; ++x) {
    const U32x4 v = (__builtin_convertvector(upper[x], U32x4) * static_cast<uint32_t>(128 - weight) +
                     __builtin_convertvector(lower[x], U32x4) * static_cast<uint32_t>(weight)) >>
                    14;
    const U8x4 p = __builtin_convertvector(v, U8x4);
    std::memcpy(out + x, &p, 4);
  }
}

// Each output column's tap from `first` on, and its two weights as 16-bit halves (for Across).
void Taps(const LinearAxis& across, int first, size_t count, LinearAxis::Tap* taps, uint32_t* weights) {
  for (size_t x = 0; x < count; ++x) {
    taps[x] = across(first + static_cast<int>(x));
    weights[x] = (static_cast<uint32_t>(taps[x].weight) << 16) | static_cast<uint32_t>(128 - taps[x].weight);
  }
}

// A stretched row multiplied by `color`, each channel rounded as the renderer's tint rounds it.
void Tint(uint32_t* row, size_t count, SDL_Color color) {
  for (size_t x = 0; x < count; ++x) {
    const uint32_t p = row[x];
    const uint32_t a = ((p >> 24) * color.a + 127) / 255, r = (((p >> 16) & 0xff) * color.r + 127) / 255;
    const uint32_t g = (((p >> 8) & 0xff) * color.g + 127) / 255, b = ((p & 0xff) * color.b + 127) / 255;
    row[x] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

// Scaled up, several target rows blend the same two source rows, each by its own weight. Where the
// two agree the weight does not matter: a row after the first is the one before it, blended again
// only across the columns where they differ (a flat sky's few edges).
class SameRows {
 public:
  // For a stretch of the source rows from `origin` on (`pitch` pixels apart), sampled across by `taps`.
  void Reset(const uint32_t* origin, int pitch, const LinearAxis::Tap* taps, size_t count) {
    _origin = origin, _pitch = pitch, _taps = taps, _count = count, _top = _bottom = -1;
  }
  // Target row `out` from the blended rows of source rows `top` and `bottom`; `before`, when not
  // null, already holds a blend of the same two rows (or rows alike) by another weight (and `tint`,
  // if any, applied).
  void Blend(uint32_t* out, const uint32_t* before, const U16x4* upper, const U16x4* lower, int top, int bottom, int weight,
             const SDL_Color* tint) {
    if (!before) {
      Down(out, upper, lower, weight, _count);
      if (tint) Tint(out, _count, *tint);
      return;
    }
    if (_top != top || _bottom != bottom) Differ(top, bottom), _top = top, _bottom = bottom;
    if (before != out) std::memcpy(out, before, _count * 4);
    for (const auto& [from, to] : _spans) {
      Down(out + from, upper + from, lower + from, weight, static_cast<size_t>(to - from));
      if (tint) Tint(out + from, static_cast<size_t>(to - from), *tint);
    }
  }

 private:
  // The target columns reading a source pixel that differs between rows `top` and `bottom`: found
  // in the source, a few times narrower than the target when scaled up.
  void Differ(int top, int bottom) {
    _spans.clear();
    if (top == bottom) return;
    const uint32_t* upper = _origin + static_cast<ptrdiff_t>(top) * _pitch;
    const uint32_t* lower = _origin + static_cast<ptrdiff_t>(bottom) * _pitch;
    const LinearAxis::Tap* end = _taps + _count;
    const int last = _taps[_count - 1].at + 1;  // the taps read source columns taps[0].at .. last
    for (int s = _taps[0].at; s <= last;) {
      if (upper[s] == lower[s]) {
        ++s;
        continue;
      }
      int e = s + 1;
      while (e <= last && upper[e] != lower[e]) ++e;
      // Columns whose two taps reach into [s, e).
      const auto* first = std::partition_point(_taps, end, [s](const LinearAxis::Tap& t) { return t.at + 1 < s; });
      const auto* past = std::partition_point(first, end, [e](const LinearAxis::Tap& t) { return t.at < e; });
      const int from = static_cast<int>(first - _taps), to = static_cast<int>(past - _taps);
      if (from < to) {
        if (!_spans.empty() && _spans.back().second >= from)
          _spans.back().second = std::max(_spans.back().second, to);
        else
          _spans.emplace_back(from, to);
      }
      s = e;
    }
  }
  const uint32_t* _origin = nullptr;
  int _pitch = 0;
  const LinearAxis::Tap* _taps = nullptr;
  size_t _count = 0;
  std::vector<std::pair<int, int>> _spans;  // target columns [from, to) where the two rows differ
  int _top = -1, _bottom = -1;              // the source rows the spans were found from
};

uint32_t Every(const uint32_t* row, size_t count) {
  uint32_t all = 0xffffffffu;
  for (size_t x = 0; x < count; ++x) all &= row[x];
  return all;
}

}  // namespace

bool DrawSmooth(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, const IntRect& src, const SDL_Rect& dst,
                SDL_Color color) {
  if (!target || !source || source->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(source)) return false;
  // The renderer's stretch blends two neighbours on each axis: a picture one pixel across is not its case.
  if (src.width < 2 || src.height < 2 || src.x < 0 || src.y < 0 || src.x + src.width > source->w ||
      src.y + src.height > source->h || dst.w > 16384 || dst.h > 16384)
    return false;
  if (dst.w <= 0 || dst.h <= 0 || color.a == 0) return true;
  SDL_Rect clip, seen;
  if (!Clip(renderer, target, clip) || !SDL_IntersectRect(&dst, &clip, &seen)) return true;
  SDL_RenderFlush(renderer);
  Touch(target, seen);
  const LinearAxis across(src.width, dst.w), down(src.height, dst.h);
  // Kept from draw to draw: a frame of zooming pictures allocates nothing.
  static std::vector<LinearAxis::Tap> taps;
  static std::vector<uint32_t> weights;
  static std::vector<U16x4> blended[2];  // two source rows blended across, for the seen columns
  static std::vector<uint32_t> row;
  const size_t w = static_cast<size_t>(seen.w);
  if (taps.size() < w) taps.resize(w), row.resize(w), blended[0].resize(w), blended[1].resize(w);
  if (weights.size() < w) weights.resize(w);
  Taps(across, seen.x - dst.x, w, taps.data(), weights.data());
  // Rows alike over the columns the taps read (most of a flat sky's) each name the first of their
  // run: such a row is blended across once, and a target row from the same two is the one above.
  static std::vector<int> alike;
  const int inPitch = source->pitch / 4;
  const auto* origin = static_cast<const uint32_t*>(source->pixels) + static_cast<ptrdiff_t>(src.y) * inPitch + src.x;
  auto sourceRow = [&](int r) { return origin + static_cast<ptrdiff_t>(r) * inPitch; };
  const int firstRow = down(seen.y - dst.y).at, lastRow = down(seen.y + seen.h - 1 - dst.y).at + 1;
  const int firstColumn = taps[0].at;
  const size_t rowBytes = static_cast<size_t>(taps[w - 1].at + 2 - firstColumn) * 4;
  alike.resize(static_cast<size_t>(lastRow - firstRow + 1));
  for (int r = firstRow; r <= lastRow; ++r) {
    const bool same = r > firstRow && std::memcmp(sourceRow(r) + firstColumn, sourceRow(r - 1) + firstColumn, rowBytes) == 0;
    alike[static_cast<size_t>(r - firstRow)] = same ? alike[static_cast<size_t>(r - 1 - firstRow)] : r;
  }
  auto kind = [&](int r) { return alike[static_cast<size_t>(r - firstRow)]; };
  int held[2] = {-1, -1};  // the source row each of `blended` holds
  bool heldOpaque[2] = {false, false};
  // The sum of four products is the same in either order: across first lets a picture scaled up
  // blend each source row across once for the several target rows it feeds.
  auto acrossRow = [&](int r, int keep, bool& opaque) -> const U16x4* {
    for (int k = 0; k < 2; ++k)
      if (held[k] == r) return opaque = heldOpaque[k], blended[k].data();
    const int k = held[0] == keep ? 1 : 0;
    heldOpaque[k] = opaque = Across(blended[k].data(), sourceRow(r), taps.data(), weights.data(), w);
    held[k] = r;
    return blended[k].data();
  };
  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  bool covers = SDL_RectEquals(&seen, &clip);
  const int outPitch = target->pitch / 4;
  auto* outPixels = static_cast<uint32_t*>(target->pixels);
  static SameRows same;  // its spans kept from draw to draw
  same.Reset(origin, inPitch, taps.data(), w);
  // The two source rows the target row above was blended straight from, and those `row` holds a
  // blend of (as named by `kind`).
  std::pair<int, int> above{-1, -1}, inRow{-1, -1};
  for (int y = seen.y; y < seen.y + seen.h; ++y) {
    const LinearAxis::Tap t = down(y - dst.y);
    const std::pair<int, int> rows{kind(t.at), kind(t.at + 1)};
    bool upperOpaque = false, lowerOpaque = false;
    const U16x4* upper = acrossRow(rows.first, rows.second, upperOpaque);
    const U16x4* lower = acrossRow(rows.second, rows.first, lowerOpaque);
    uint32_t* out = outPixels + static_cast<ptrdiff_t>(y) * outPitch + seen.x;
    // Two opaque rows blend to an opaque one: straight into the target, which it replaces.
    if (!tinted && upperOpaque && lowerOpaque) {
      same.Blend(out, above == rows ? out - outPitch : nullptr, upper, lower, rows.first, rows.second, t.weight, nullptr);
      above = rows;
      continue;
    }
    above = {-1, -1};
    same.Blend(row.data(), inRow == rows ? row.data() : nullptr, upper, lower, rows.first, rows.second, t.weight,
               tinted ? &color : nullptr);
    inRow = rows;
    const bool opaque = Every(row.data(), w) >= 0xff000000u;
    covers = covers && opaque;
    // An opaque row replaces what it lands on.
    opaque ? static_cast<void>(std::memcpy(out, row.data(), w * 4)) : RowUnscaled(out, row.data(), seen.w);
  }
  if (covers) g_clipCover = true;
  if (covers && !SDL_RenderIsClipEnabled(renderer)) g_fullCover = true;
  return true;
}

bool SmoothPart(SDL_Surface* source, const IntRect& src, int width, int height, const SDL_Rect& part, SDL_Color color,
                SDL_Surface* out) {
  if (!source || !out || source->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(source) ||
      out->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(out) || out->w != part.w || out->h != part.h)
    return false;
  if (src.width < 2 || src.height < 2 || src.x < 0 || src.y < 0 || src.x + src.width > source->w ||
      src.y + src.height > source->h || width <= 0 || height <= 0 || width > 16384 || height > 16384 || part.x < 0 ||
      part.y < 0 || part.w <= 0 || part.h <= 0 || part.x + part.w > width || part.y + part.h > height)
    return false;
  const LinearAxis across(src.width, width), down(src.height, height);
  const size_t w = static_cast<size_t>(part.w);
  std::vector<LinearAxis::Tap> taps(w);
  std::vector<uint32_t> weights(w);
  std::vector<U16x4> upper(w), lower(w);
  Taps(across, part.x, w, taps.data(), weights.data());
  const auto* pixels = static_cast<const uint32_t*>(source->pixels);
  const int inPitch = source->pitch / 4;
  int heldUpper = -1, heldLower = -1;
  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  SameRows same;
  same.Reset(pixels + static_cast<ptrdiff_t>(src.y) * inPitch + src.x, inPitch, taps.data(), w);
  for (int y = 0; y < part.h; ++y) {
    const LinearAxis::Tap t = down(part.y + y);
    if (heldUpper != t.at) {
      if (heldLower == t.at) {  // one source row on: the row below becomes the one above
        std::swap(upper, lower);
        std::swap(heldUpper, heldLower);
      } else {
        Across(upper.data(), pixels + static_cast<ptrdiff_t>(src.y + t.at) * inPitch + src.x, taps.data(), weights.data(), w);
        heldUpper = t.at;
      }
    }
    if (heldLower != t.at + 1) {
      Across(lower.data(), pixels + static_cast<ptrdiff_t>(src.y + t.at + 1) * inPitch + src.x, taps.data(), weights.data(), w);
      heldLower = t.at + 1;
    }
    auto* row = static_cast<uint32_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * (out->pitch / 4);
    same.Blend(row, y > 0 && down(part.y + y - 1).at == t.at ? row - out->pitch / 4 : nullptr, upper.data(), lower.data(),
               t.at, t.at + 1, t.weight, tinted ? &color : nullptr);
  }
  return true;
}

namespace {

// Whether `src` of a source with row spans, drawn at (x, y), reaches every pixel of `target`, with
// the whole target in reach (no clip, the viewport all of it).
bool Reaches(SDL_Renderer* renderer, const SDL_Surface* target, const SDL_Rect& src, int x, int y, const SDL_Rect& clip,
             const PixelSpan* rows) {
  if (!rows || clip.x != 0 || clip.y != 0 || clip.w != target->w || clip.h != target->h || SDL_RenderIsClipEnabled(renderer))
    return false;
  return x <= 0 && y <= 0 && x + src.w >= target->w && y + src.h >= target->h;
}

// Whether it lays opaque pixels over every pixel of the target.
bool Opaque(const SDL_Surface* target, const SDL_Rect& src, int x, int y, const PixelSpan* rows) {
  const int first = src.x - x, end = first + target->w;
  for (int row = 0; row < target->h; ++row) {
    const PixelSpan& span = rows[src.y + row - y];
    if (span.solidFrom > first || span.solidTo < end) return false;
  }
  return true;
}

bool Headless() {
  const Application* app = Application::Instance();
  return app && app->IsHeadless();
}

}  // namespace

void Touched(const SDL_Surface* target, const SDL_Rect& area) { Touch(target, area); }
void Replaced(const SDL_Surface* target, const SDL_Rect& area) { Touch(target, area, true); }

void DrawnByRenderer(SDL_Renderer* renderer) {
  if (!g_base.valid || g_basePaused || SDL_GetRenderTarget(renderer)) return;
  Settle();
  g_base.valid = false;
}

void DrawnByRenderer(SDL_Renderer* renderer, const SDL_FRect& bounds) {
  if (!g_base.valid || g_basePaused || SDL_GetRenderTarget(renderer)) return;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  constexpr float kFar = 1e6f;
  if (sx != 1 || sy != 1 || !(std::fabs(bounds.x) < kFar && std::fabs(bounds.y) < kFar && bounds.w < kFar && bounds.h < kFar)) {
    DrawnByRenderer(renderer);
    return;
  }
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer, &view);
  // A pixel of rounding either side.
  const int x0 = static_cast<int>(std::floor(bounds.x)) - 1, y0 = static_cast<int>(std::floor(bounds.y)) - 1;
  const int x1 = static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1, y1 = static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1;
  SDL_Rect area{view.x + x0, view.y + y0, x1 - x0, y1 - y0};
  if (view.w > 0 && view.h > 0 && !SDL_IntersectRect(&area, &view, &area)) return;
  Touch(g_base.target, area);
}

void Forget(const SDL_Surface* source) {
  Base& b = g_base;
  if (!source || (b.source != source && b.overlay.source != source)) return;
  if (b.valid) Settle();
  b.valid = false, b.source = nullptr;
  DropOverlay();
}

void EndFrame() { Settle(); }

void SetRestoreBase(bool on) {
  Settle();
  g_restoreBase = on;
  if (!on) g_base.valid = false, DropOverlay();
}
long long BasesRestored() { return g_basesRestored; }
void PauseBase(bool paused) {
  Settle();
  g_basePaused = paused;
}
bool BasePaused() { return g_basePaused; }

bool CopyScreen(const SDL_Surface* target, SDL_Surface* out) {
  if (!target || !out || out->w != target->w || out->h != target->h || out->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      !DirectFormat(target) || SDL_MUSTLOCK(out))
    return false;
  if (g_base.target == target) Settle();
  for (int y = 0; y < target->h; ++y)
    std::memcpy(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch, TargetRow(target, y),
                static_cast<size_t>(target->w) * 4);
  return true;
}

namespace {

// A translucent layer over the whole screen: lays its row `y` over columns [from, to) of `out`.
using LayRow = void (*)(const void* layer, int y, uint32_t* out, int from, int to);

// Whether the draw of `layer` (`key`) over the whole target was taken care of here: laid only where
// the screen holds something other than the base and it together.
bool LayOverlay(const SDL_Surface* target, const Base::Overlay& key, const void* layer, LayRow lay) {
  Base& b = g_base;
  if (!b.valid || target != b.target || g_basePaused || !Headless()) return false;
  const int w = target->w, h = target->h;
  if (b.pending && b.composite && key == b.overlay) {
    b.pending = false, b.laid = true;
    // What a later opaque fill is to hide (see StartCovers) is left as it is, and stays to be put
    // back: should the fill not come, the frame is drawn again.
    const Covers& c = g_covers;
    const bool hiding = c.Hides(target);
    static std::vector<int> left;  // rows where stale pixels were left under it
    left.clear();
    for (int y = 0; y < h; ++y) {
      uint32_t* out = TargetRow(target, y);
      const bool hidden = hiding && y >= c.hidden.y && y < c.hidden.y + c.hidden.h;
      const int hx0 = hidden ? c.hidden.x : 0, hx1 = hidden ? c.hidden.x + c.hidden.w : 0;
      // [a, b) but the hidden columns.
      auto shown = [&](int a, int e, auto&& draw) {
        if (!hidden || e <= hx0 || a >= hx1) return draw(a, e);
        if (a < hx0) draw(a, hx0);
        if (e > hx1) draw(hx1, e);
      };
      int n = 0;
      const std::pair<int, int>* parts = b.live.Row(y, n);
      for (int i = 0; i < n; ++i) shown(parts[i].first, parts[i].second, [&](int a, int e) { lay(layer, y, out, a, e); });
      // Drawn over last time, not now: the base with the overlay over it.
      const uint32_t* kept = b.blended.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
      auto copy = [&](int a, int e) { std::memcpy(out + a, kept + a, static_cast<size_t>(e - a) * 4); };
      int d = 0;
      const std::pair<int, int>* stale = b.dirty.Row(y, d);
      for (int i = 0; i < d; ++i) {
        int at = stale[i].first;
        const int end = stale[i].second;
        if (hidden && at < hx1 && end > hx0) left.push_back(y);
        for (int j = 0; j < n && at < end; ++j) {
          if (parts[j].second <= at) continue;
          if (parts[j].first >= end) break;
          if (parts[j].first > at) shown(at, parts[j].first, copy);
          at = std::max(at, parts[j].second);
        }
        if (at < end) shown(at, end, copy);
      }
    }
    b.dirty = b.live;
    for (const int y : left) b.dirty.Add(y, c.hidden.x, c.hidden.x + c.hidden.w);
    return true;
  }
  Settle();
  if (b.laid) return false;  // a second layer in the frame: drawn as any other
  b.laid = true;
  if (b.composite && key == b.overlay) {
    // Not over the base this time (it was not drawn first in the frame): drawn whole.
    for (int y = 0; y < h; ++y) {
      lay(layer, y, TargetRow(target, y), 0, w);
      b.dirty.Add(y, 0, w);
    }
    return true;
  }
  if (b.composite) return false;  // the screen holds another layer's copy: drawn as any other
  // Laid over the screen, which holds the base but where `dirty` is; what it makes of the base is
  // kept: the screen's row there, the base's row laid over in `dirty`.
  b.blended.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    uint32_t* out = TargetRow(target, y);
    lay(layer, y, out, 0, w);
    uint32_t* kept = b.blended.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    std::memcpy(kept, out, static_cast<size_t>(w) * 4);
    int n = 0;
    const std::pair<int, int>* parts = b.dirty.Row(y, n);
    const uint32_t* in = BaseRow(y);
    for (int i = 0; i < n; ++i) {
      std::memcpy(kept + parts[i].first, in + parts[i].first, static_cast<size_t>(parts[i].second - parts[i].first) * 4);
      lay(layer, y, kept, parts[i].first, parts[i].second);
    }
  }
  b.overlay = key, b.composite = true;
  return true;
}

// A picture laid 1:1 over the whole target (see DrawUnscaled): its row spans.
struct PictureLayer {
  const SDL_Surface* source;
  const PixelSpan* rows;
  int dx, dy;  // target column c, row y read source column c + dx, row y + dy
};
void LayPicture(const void* layer, int y, uint32_t* out, int from, int to) {
  const auto& p = *static_cast<const PictureLayer*>(layer);
  const int sy = y + p.dy;
  const uint32_t* in = static_cast<const uint32_t*>(p.source->pixels) + static_cast<ptrdiff_t>(sy) * (p.source->pitch / 4) + p.dx;
  const PixelSpan& span = p.rows[sy];
  const int f = std::max(from, span.from - p.dx), t = std::min(to, span.to - p.dx);
  if (f >= t) return;
  const int solidFrom = std::clamp(span.solidFrom - p.dx, f, t), solidTo = std::clamp(span.solidTo - p.dx, solidFrom, t);
  if (solidFrom > f) RowUnscaled(out + f, in + f, solidFrom - f);
  if (solidTo > solidFrom) std::memcpy(out + solidFrom, in + solidFrom, static_cast<size_t>(solidTo - solidFrom) * 4);
  if (t > solidTo) RowUnscaled(out + solidTo, in + solidTo, t - solidTo);
}

}  // namespace

bool DrawUnscaled(SDL_Renderer* renderer, SDL_Surface* target, SDL_Surface* source, const SDL_Rect& src, int x, int y,
                  const PixelSpan* rows, bool fixed) {
  if (!target || !source || source->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(source)) return false;
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > source->w || src.y + src.h > source->h) return false;
  const SDL_Rect dst{x, y, src.w, src.h};
  SDL_Rect clip, seen;
  if (!Clip(renderer, target, clip) || !SDL_IntersectRect(&dst, &clip, &seen)) return true;
  SDL_RenderFlush(renderer);
  const int inPitch = source->pitch / 4, outPitch = target->pitch / 4;
  const auto* pixels = static_cast<const uint32_t*>(source->pixels);
  auto* outPixels = static_cast<uint32_t*>(target->pixels);
  const bool reachesAll = fixed && Reaches(renderer, target, src, x, y, clip, rows);
  if (reachesAll && Opaque(target, src, x, y, rows) && Headless() && !g_basePaused) {
    // The screen's base: every pixel of it replaced. Drawn as last time onto the same screen, only
    // what was drawn over it since differs from it. Left-out parts are drawn too: the base is whole.
    Settle();
    Base& b = g_base;
    b.laid = false;
    const uint64_t generation = RenderDevice::Generation();
    const bool same = g_restoreBase && b.valid && b.target == target && b.targetPixels == target->pixels &&
                      b.generation == generation && b.source == source && SDL_RectEquals(&b.src, &src) && b.x == x && b.y == y;
    if (same && b.composite) {
      // The overlay is likely to come again: nothing put back before a draw needs it.
      b.pending = true;
      b.live.Clear();
      ++g_basesRestored;
    } else if (same) {
      for (int row = 0; row < target->h; ++row) {
        const uint32_t* in = BaseRow(row);
        uint32_t* out = TargetRow(target, row);
        int n = 0;
        const std::pair<int, int>* parts = b.dirty.Row(row, n);
        for (int i = 0; i < n; ++i)
          std::memcpy(out + parts[i].first, in + parts[i].first, static_cast<size_t>(parts[i].second - parts[i].first) * 4);
      }
      b.dirty.Clear();
      ++g_basesRestored;
    } else {
      for (int row = 0; row < target->h; ++row)
        std::memcpy(outPixels + static_cast<ptrdiff_t>(row) * outPitch,
                    pixels + static_cast<ptrdiff_t>(src.y + row - y) * inPitch + (src.x - x), static_cast<size_t>(target->w) * 4);
      b.target = target, b.targetPixels = target->pixels, b.generation = generation, b.source = source;
      b.src = src, b.x = x, b.y = y, b.valid = g_restoreBase;
      b.dirty.Reset(target->h);
      b.live.Reset(target->h);
      DropOverlay();
    }
    g_fullCover = true;
    return true;
  }
  if (reachesAll) {
    const PictureLayer layer{source, rows, src.x - x, src.y - y};
    if (LayOverlay(target, Base::Overlay{source, src.x, src.y, src.w, src.h, x, y, 0}, &layer, LayPicture)) return true;
  }
  if (!rows) Touch(target, seen);
  bool covers = rows && SDL_RectEquals(&seen, &clip) && !SDL_RenderIsClipEnabled(renderer);
  for (int row = seen.y; row < seen.y + seen.h; ++row) {
    const int sy = src.y + row - y, first = src.x + (seen.x - x), end = first + seen.w;  // source columns
    const uint32_t* in = pixels + static_cast<ptrdiff_t>(sy) * inPitch + first;
    uint32_t* out = outPixels + static_cast<ptrdiff_t>(row) * outPitch + seen.x;
    if (!rows) {
      Visible(target, row, seen.x, seen.x + seen.w, [&](int a, int b) { RowUnscaled(out + (a - seen.x), in + (a - seen.x), b - a); });
      continue;
    }
    // Clear pixels leave the target as it is and opaque ones replace it.
    const PixelSpan& span = rows[sy];
    const int from = std::max(first, span.from), to = std::min(end, span.to);
    if (from >= to) {
      covers = false;
      continue;
    }
    covers = covers && std::clamp(span.solidFrom, from, to) == first && std::clamp(span.solidTo, std::clamp(span.solidFrom, from, to), to) == end;
    TouchRow(target, row, seen.x + (from - first), seen.x + (to - first));
    // Source columns [a, b) of the row's span.
    Visible(target, row, seen.x + (from - first), seen.x + (to - first), [&](int a, int b) {
      const int f = first + (a - seen.x), t = first + (b - seen.x);
      const int solidFrom = std::clamp(span.solidFrom, f, t), solidTo = std::clamp(span.solidTo, solidFrom, t);
      if (solidFrom > f) RowUnscaled(out + (f - first), in + (f - first), solidFrom - f);
      if (solidTo > solidFrom)
        std::memcpy(out + (solidFrom - first), in + (solidFrom - first), static_cast<size_t>(solidTo - solidFrom) * 4);
      if (t > solidTo) RowUnscaled(out + (solidTo - first), in + (solidTo - first), t - solidTo);
    });
  }
  if (covers) g_fullCover = true;
  return true;
}

void ResetFullCover() { g_fullCover = false; }
void ResetClipCover() { g_clipCover = false; }
bool ClipCover() { return g_clipCover; }
bool FullCover() { return g_fullCover; }
void MarkFullCover() { g_fullCover = true; }

void StartCovers(SDL_Surface* target, const SDL_Rect& hidden, const SDL_Rect& inner) {
  g_covers = {};
  g_covers.target = target;
  g_covers.hidden = hidden;
  g_covers.hiding = target && hidden.w > 0 && hidden.h > 0;
  SDL_Rect both{};
  if (g_covers.hiding && inner.w > 0 && inner.h > 0 && SDL_IntersectRect(&inner, &hidden, &both) && SDL_RectEquals(&both, &inner))
    g_covers.inner = inner, g_covers.innerHiding = true;
}
bool HiddenCovered() {
  const Covers& c = g_covers;
  return c.covered && !c.spoiled && (c.inner.w <= 0 || c.innerCovered);
}
bool HideSpoiled() { return g_covers.spoiled; }
SDL_Rect LargestCover() { return g_covers.largest; }
SDL_Rect LaterCover() { return g_covers.later; }
void StopCovers() { g_covers = {}; }
void HoldHiding(bool hold) { g_covers.held = hold; }

namespace {
#if defined(__x86_64__) && defined(__GNUC__)
// FillRect's translucent blend eight pixels at a time where the processor can, as its four at a
// time do it: the high half of a 16-bit product. Returns how many pixels of the row it blended.
__attribute__((target("avx2"))) int FillEight(uint32_t* out, int width, uint32_t keep, uint32_t addRB, uint32_t addAG) {
  const __m256i keepHigh = _mm256_set1_epi16(static_cast<short>(keep << 8)), keepLow = _mm256_set1_epi16(static_cast<short>(keep));
  const __m256i low = _mm256_set1_epi32(0x00ff00ff), high = _mm256_set1_epi32(static_cast<int>(0xff00ff00u));
  const __m256i addRBv = _mm256_set1_epi32(static_cast<int>(addRB)), addAGv = _mm256_set1_epi32(static_cast<int>(addAG));
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
    const __m256i rb = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_and_si256(d, low), keepHigh), addRBv);
    const __m256i ag = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_and_si256(d, high), keepLow), addAGv);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_or_si256(rb, _mm256_slli_epi16(ag, 8)));
  }
  return x;
}
#endif
// A row of one colour, sixteen bytes a store: the plain loop is left a pixel a store, and a
// window's opaque body and panels are a good part of its frame.
void FillRow(uint32_t* out, int n, uint32_t colour) {
  const U32x4 four = {colour, colour, colour, colour};
  int x = 0;
  for (; x + 16 <= n; x += 16) {
    std::memcpy(out + x, &four, sizeof four);
    std::memcpy(out + x + 4, &four, sizeof four);
    std::memcpy(out + x + 8, &four, sizeof four);
    std::memcpy(out + x + 12, &four, sizeof four);
  }
  for (; x + 4 <= n; x += 4) std::memcpy(out + x, &four, sizeof four);
  for (; x < n; ++x) out[x] = colour;
}

// A translucent flat colour as OverUnscaled lays it with a constant source: its terms once, then
// d × (255 - a) / 256 per channel.
struct Flat {
  uint32_t keep, addRB, addAG, solid;
};
Flat FlatOf(SDL_Color color) {
  const uint32_t a = color.a;
  return {255 - a, (((uint32_t{color.r} * a) >> 8) << 16) | ((uint32_t{color.b} * a) >> 8),
          (((255 * a) >> 8) << 16) | ((uint32_t{color.g} * a) >> 8),
          (a << 24) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b};
}

// One channel per 16-bit lane, eight pixels at a time.
void BlendFlat(uint32_t* out, int n, const Flat& f) {
  const U16x8 addRB16 = reinterpret_cast<U16x8>((U32x4){f.addRB, f.addRB, f.addRB, f.addRB});
  const U16x8 addAG16 = reinterpret_cast<U16x8>((U32x4){f.addAG, f.addAG, f.addAG, f.addAG});
#if defined(__SSE2__)
  // The high half of a 16-bit product is that product over 65536: with the colour in the low byte
  // of a lane, times keep × 256; in the high byte, times keep; either way d × keep / 256.
  const __m128i keepHigh = _mm_set1_epi16(static_cast<short>(f.keep << 8)), keepLow = _mm_set1_epi16(static_cast<short>(f.keep));
  const __m128i low = _mm_set1_epi32(0x00ff00ff), high = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
  const __m128i addRBv = reinterpret_cast<__m128i>(addRB16), addAGv = reinterpret_cast<__m128i>(addAG16);
  auto four = [&](uint32_t* at) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i rb = _mm_add_epi16(_mm_mulhi_epu16(_mm_and_si128(d, low), keepHigh), addRBv);
    const __m128i ag = _mm_add_epi16(_mm_mulhi_epu16(_mm_and_si128(d, high), keepLow), addAGv);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_or_si128(rb, _mm_slli_epi16(ag, 8)));
  };
#else
  const U16x8 keep16 = (U16x8){1, 1, 1, 1, 1, 1, 1, 1} * static_cast<uint16_t>(f.keep);
  const U32x4 lanes = {0x00ff00ffu, 0x00ff00ffu, 0x00ff00ffu, 0x00ff00ffu};
  auto four = [&](uint32_t* at) {
    U32x4 d;
    std::memcpy(&d, at, sizeof d);
    const U16x8 rb = ((reinterpret_cast<U16x8>(d & lanes) * keep16) >> 8) + addRB16;
    const U16x8 ag = ((reinterpret_cast<U16x8>((d >> 8) & lanes) * keep16) >> 8) + addAG16;
    const U32x4 q = reinterpret_cast<U32x4>(rb) | (reinterpret_cast<U32x4>(ag) << 8);
    std::memcpy(at, &q, sizeof q);
  };
#endif
  int x = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) x = FillEight(out, n, f.keep, f.addRB, f.addAG);
#endif
  for (; x + 8 <= n; x += 8) four(out + x), four(out + x + 4);
  if (x + 4 <= n) four(out + x), x += 4;
  for (; x < n; ++x) out[x] = OverUnscaled(out[x], f.solid);
}

void LayFlat(const void* layer, int, uint32_t* out, int from, int to) { BlendFlat(out + from, to - from, *static_cast<const Flat*>(layer)); }

}  // namespace

void BaseRepainted(const SDL_Surface* source, const SDL_Rect& area) {
  Base& b = g_base;
  if (!b.valid || g_basePaused || !source || b.source != source || !b.composite) return;
  if (b.overlay.source) {
    // A picture laid over it: made again whole when next laid.
    Settle();
    DropOverlay();
    return;
  }
  const SDL_Rect whole{0, 0, b.target->w, b.target->h};
  SDL_Rect r{};
  if (!SDL_IntersectRect(&area, &whole, &r)) return;
  const uint32_t c = b.overlay.colour;
  const Flat flat = FlatOf(SDL_Color{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), static_cast<Uint8>(c >> 24)});
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* kept = b.blended.data() + static_cast<size_t>(y) * static_cast<size_t>(whole.w) + r.x;
    std::memcpy(kept, BaseRow(y) + r.x, static_cast<size_t>(r.w) * 4);
    BlendFlat(kept, r.w, flat);
  }
}

bool FillRect(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& dst, SDL_Color color, SDL_BlendMode blend) {
  if (!target || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)) return false;
  if (dst.w <= 0 || dst.h <= 0 || color.a == 0) return true;
  SDL_Rect clip, seen;
  if (!Clip(renderer, target, clip) || !SDL_IntersectRect(&dst, &clip, &seen)) return true;
  SDL_RenderFlush(renderer);
  if (blend == SDL_BLENDMODE_BLEND && color.a < 255 && SDL_RectEquals(&seen, &clip) && clip.x == 0 && clip.y == 0 &&
      clip.w == target->w && clip.h == target->h && !SDL_RenderIsClipEnabled(renderer)) {
    // A dim over the whole screen, most likely as in the frame before.
    const Flat flat = FlatOf(color);
    if (LayOverlay(target, Base::Overlay{nullptr, 0, 0, 0, 0, 0, 0, flat.solid}, &flat, LayFlat)) return true;
  }
  Touch(target, seen);
  if (blend == SDL_BLENDMODE_BLEND && color.a == 255 && target == g_covers.target) {
    // Opaque: what lies under it no longer shows.
    Covers& c = g_covers;
    const long long area = static_cast<long long>(seen.w) * seen.h;
    if (area > static_cast<long long>(c.largest.w) * c.largest.h) c.largest = seen, c.later = {};
    else if (area > static_cast<long long>(c.later.w) * c.later.h) c.later = seen;
    SDL_Rect both{};
    // Only a fill after the outer one covers the inner part: that one leaves it out.
    if (c.innerHiding && !c.hiding && SDL_IntersectRect(&seen, &c.inner, &both) && SDL_RectEquals(&both, &c.inner))
      c.innerHiding = false, c.innerCovered = true;
    if (c.hiding && SDL_IntersectRect(&seen, &c.hidden, &both) && SDL_RectEquals(&both, &c.hidden)) c.hiding = false, c.covered = true;
  }
  const uint32_t a = color.a;
  const int pitch = target->pitch / 4;
  // Kept in locals: stores through the pixels could otherwise reach them.
  const int width = seen.w, top = seen.y, bottom = seen.y + seen.h;
  uint32_t* const first = static_cast<uint32_t*>(target->pixels) + seen.x;
  if (blend == SDL_BLENDMODE_ADD) {
    const uint32_t r = Div255(color.r * a), g = Div255(color.g * a), b = Div255(color.b * a);
    for (int y = top; y < bottom; ++y) {
      uint32_t* out = first + static_cast<ptrdiff_t>(y) * pitch;
      Visible(target, y, seen.x, seen.x + width, [&](int x0, int x1) {
        for (int x = x0 - seen.x; x < x1 - seen.x; ++x) {
          const uint32_t d = out[x];
          out[x] = (d & 0xff000000u) | (std::min(255u, ((d >> 16) & 255) + r) << 16) |
                   (std::min(255u, ((d >> 8) & 255) + g) << 8) | std::min(255u, (d & 255) + b);
        }
      });
    }
    return true;
  }
  if (a == 255) {
    const uint32_t solid = 0xff000000u | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    for (int y = top; y < bottom; ++y) {
      uint32_t* out = first + static_cast<ptrdiff_t>(y) * pitch;
      Visible(target, y, seen.x, seen.x + width, [&](int x0, int x1) { FillRow(out + (x0 - seen.x), x1 - x0, solid); });
    }
    return true;
  }
  const Flat flat = FlatOf(color);
  for (int y = top; y < bottom; ++y)
    Visible(target, y, seen.x, seen.x + width, [&](int x0, int x1) { BlendFlat(first + static_cast<ptrdiff_t>(y) * pitch + (x0 - seen.x), x1 - x0, flat); });
  return true;
}

bool BlurRect(SDL_Renderer* renderer, SDL_Surface* target, const SDL_Rect& dst, int radius, SDL_Color over) {
  if (!target) return false;
  SDL_Rect clip, seen;
  if (dst.w <= 0 || dst.h <= 0 || !Clip(renderer, target, clip) || !SDL_IntersectRect(&dst, &clip, &seen)) return true;
  SDL_RenderFlush(renderer);
  Touch(target, seen);
  // It reads what lies under it: a part left out there would show through.
  if (const SDL_Rect* left = target == g_covers.target ? (g_covers.hiding ? &g_covers.hidden : g_covers.innerHiding ? &g_covers.inner : nullptr) : nullptr;
      left && SDL_HasIntersection(&seen, left))
    g_covers.spoiled = true;
  constexpr int kBlock = 4;
  radius = std::clamp(radius, 0, 16);
  const int bw = (seen.w + kBlock - 1) / kBlock, bh = (seen.h + kBlock - 1) / kBlock;
  const size_t cells = static_cast<size_t>(bw) * static_cast<size_t>(bh);
  // Per block: red and blue in one word (16-bit lanes, at most 16 × 255 each), green in another.
  static std::vector<uint32_t> rbSum, gSum;
  static std::vector<uint32_t> blocks, pass;  // then three channels per block, averaged
  if (rbSum.size() < cells) rbSum.resize(cells), gSum.resize(cells);
  if (blocks.size() < cells * 3) blocks.resize(cells * 3), pass.resize(cells * 3);
  std::fill(rbSum.begin(), rbSum.begin() + static_cast<ptrdiff_t>(cells), 0u);
  std::fill(gSum.begin(), gSum.begin() + static_cast<ptrdiff_t>(cells), 0u);
  const int pitch = target->pitch / 4;
  auto* pixels = static_cast<uint32_t*>(target->pixels);
  const int wholeBlocks = seen.w / kBlock;
  for (int y = 0; y < seen.h; ++y) {
    const uint32_t* in = pixels + static_cast<ptrdiff_t>(seen.y + y) * pitch + seen.x;
    uint32_t* rb = rbSum.data() + static_cast<size_t>(y / kBlock) * static_cast<size_t>(bw);
    uint32_t* g = gSum.data() + static_cast<size_t>(y / kBlock) * static_cast<size_t>(bw);
    for (int b = 0; b < wholeBlocks; ++b, in += kBlock) {
      rb[b] += (in[0] & 0x00ff00ffu) + (in[1] & 0x00ff00ffu) + (in[2] & 0x00ff00ffu) + (in[3] & 0x00ff00ffu);
      g[b] += ((in[0] >> 8) & 255u) + ((in[1] >> 8) & 255u) + ((in[2] >> 8) & 255u) + ((in[3] >> 8) & 255u);
    }
    for (int x = wholeBlocks * kBlock; x < seen.w; ++x, ++in) {
      rb[wholeBlocks] += *in & 0x00ff00ffu;
      g[wholeBlocks] += (*in >> 8) & 255u;
    }
  }
  for (int by = 0; by < bh; ++by)
    for (int bx = 0; bx < bw; ++bx) {
      const size_t i = static_cast<size_t>(by) * static_cast<size_t>(bw) + static_cast<size_t>(bx);
      const uint32_t n = static_cast<uint32_t>(std::min(kBlock, seen.w - bx * kBlock) * std::min(kBlock, seen.h - by * kBlock));
      if (n == kBlock * kBlock) {
        blocks[i * 3] = rbSum[i] >> 20, blocks[i * 3 + 1] = gSum[i] >> 4, blocks[i * 3 + 2] = (rbSum[i] & 0xffffu) >> 4;
      } else {
        blocks[i * 3] = (rbSum[i] >> 16) / n, blocks[i * 3 + 1] = gSum[i] / n, blocks[i * 3 + 2] = (rbSum[i] & 0xffffu) / n;
      }
    }
  // Division by the window's width (1 to 33 blocks) as a multiplication.
  uint32_t inverse[34];
  for (uint32_t n = 1; n < 34; ++n) inverse[n] = (65536u + n - 1) / n;
  auto smooth = [&](const uint32_t* from, uint32_t* to, int lines, int length, size_t lineStep, size_t itemStep) {
    for (int l = 0; l < lines; ++l) {
      const uint32_t* src = from + static_cast<size_t>(l) * lineStep;
      uint32_t* out = to + static_cast<size_t>(l) * lineStep;
      for (int c = 0; c < 3; ++c) {
        uint32_t sum = 0;
        int n = 0;
        for (int i = 0; i <= radius && i < length; ++i) sum += src[static_cast<size_t>(i) * itemStep + static_cast<size_t>(c)], ++n;
        for (int i = 0; i < length; ++i) {
          out[static_cast<size_t>(i) * itemStep + static_cast<size_t>(c)] = std::min(255u, (sum * inverse[n]) >> 16);
          const int add = i + radius + 1, drop = i - radius;
          if (add < length) sum += src[static_cast<size_t>(add) * itemStep + static_cast<size_t>(c)], ++n;
          if (drop >= 0) sum -= src[static_cast<size_t>(drop) * itemStep + static_cast<size_t>(c)], --n;
        }
      }
    }
  };
  if (radius > 0) {
    smooth(blocks.data(), pass.data(), bh, bw, static_cast<size_t>(bw) * 3, 3);
    smooth(pass.data(), blocks.data(), bw, bh, 3, static_cast<size_t>(bw) * 3);
  }
  // Written back with each row of pixels between two rows of blocks (weights in sixteenths), so the
  // rows do not show as bands; along a row each block's four pixels share its colour (what little
  // step remains lies under the backdrop's dark overlay).
  static std::vector<uint32_t> line;
  if (line.size() < static_cast<size_t>(bw)) line.resize(static_cast<size_t>(bw));
  const uint32_t keep = 255u - over.a, overR = uint32_t{over.r} * over.a, overG = uint32_t{over.g} * over.a,
                 overB = uint32_t{over.b} * over.a;
  for (int y = 0; y < seen.h; ++y) {
    int f = (y * 16 + 8) / kBlock - 8;
    int by = f >= 0 ? f / 16 : 0;
    uint32_t wy = f >= 0 ? static_cast<uint32_t>(f - by * 16) : 0;
    if (by >= bh - 1) by = bh - 1, wy = 0;
    const uint32_t* top = blocks.data() + static_cast<size_t>(by) * static_cast<size_t>(bw) * 3;
    const uint32_t* bottom = blocks.data() + static_cast<size_t>(std::min(by + 1, bh - 1)) * static_cast<size_t>(bw) * 3;
    const uint32_t wt = 16 - wy;
    for (int b = 0; b < bw; ++b) {
      const uint32_t r = (top[b * 3] * wt + bottom[b * 3] * wy) >> 4, g = (top[b * 3 + 1] * wt + bottom[b * 3 + 1] * wy) >> 4,
                     bl = (top[b * 3 + 2] * wt + bottom[b * 3 + 2] * wy) >> 4;
      // The colour laid over it, blended once per block rather than once per pixel.
      line[static_cast<size_t>(b)] = (((r * keep + overR) / 255) << 16) | (((g * keep + overG) / 255) << 8) | ((bl * keep + overB) / 255);
    }
    uint32_t* out = pixels + static_cast<ptrdiff_t>(seen.y + y) * pitch + seen.x;
    for (int x = 0; x < seen.w; ++x) out[x] = (out[x] & 0xff000000u) | line[static_cast<size_t>(x / kBlock)];
  }
  return true;
}

}  // namespace platform::soft
