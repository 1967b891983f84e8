/*
 * Draws pictures and flat quads straight into a surface with the soft functions and checks the
 * pixels against a reference drawing. A comparison runs in a Pair, whose two targets start from
 * the same background: one takes the reference, the other the direct drawing, and MaxDifference
 * tells how far they ended apart. The pair's second renderer carries the clip and is handed to the
 * soft functions together with its surface. Renderer calls are queued, so they have to be flushed
 * before the surfaces are compared. The soft functions answer false for work they leave to the
 * renderer, and those refusals are tested as well.
 */
#include "platform/render/SoftBlit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace platform {
namespace {

// The direct drawing copies the arithmetic of the renderer's x86-64 blitters, to the bit; on
// other machines the renderer's own blitters round a little differently.
#if defined(__x86_64__)
constexpr int kRounding = 0;
#else
// The largest channel difference, in steps of 0 to 255, allowed against the renderer. Comparisons
// between two soft drawings demand 0 on every machine.
constexpr int kRounding = 2;
#endif

// Two software targets over the same background: one the renderer draws into, one drawn directly.
struct Pair {
  // A row is 96 pixels of four bytes without padding, so the loops below may index the pixels as
  // one run of kW * kH words.
  static constexpr int kW = 96, kH = 64;
  SDL_Surface* viaRenderer = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* direct = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  // Members are initialised in the order of their declaration, so the surfaces have to stand above
  // the renderers made over them.
  SDL_Renderer* a = SDL_CreateSoftwareRenderer(viaRenderer);
  SDL_Renderer* b = SDL_CreateSoftwareRenderer(direct);
  Pair() {
    uint32_t seed = 12345;
    for (int i = 0; i < kW * kH; ++i) {
      // The seed is fixed and unsigned arithmetic wraps at 32 bits, so each run gets the same
      // background and a failure can be repeated. The alpha byte is then forced to 255, which
      // makes the background opaque.
      seed = seed * 1664525u + 1013904223u;
      static_cast<uint32_t*>(viaRenderer->pixels)[i] = static_cast<uint32_t*>(direct->pixels)[i] = seed | 0xff000000u;
    }
  }
  ~Pair() {
    // The renderers go first, since they draw into the surfaces freed after them.
    SDL_DestroyRenderer(a);
    SDL_DestroyRenderer(b);
    SDL_FreeSurface(viaRenderer);
    SDL_FreeSurface(direct);
  }
  // The largest difference of any channel of any pixel.
  int MaxDifference() const {
    int most = 0;
    for (int i = 0; i < kW * kH; ++i) {
      const uint32_t p = static_cast<uint32_t*>(viaRenderer->pixels)[i], q = static_cast<uint32_t*>(direct->pixels)[i];
      // Visits the bytes at bits 0, 8, 16 and 24, alpha included. The casts to int come before the
      // subtraction because an unsigned 3 - 5 would wrap to a huge number instead of giving a
      // distance of 2.
      for (int k = 0; k < 32; k += 8) most = std::max(most, std::abs(static_cast<int>((p >> k) & 255) - static_cast<int>((q >> k) & 255)));
    }
    return most;
  }
};

// A picture of four flat quarters, some translucent.
std::shared_ptr<Texture> Quarters() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  // In reading order: an opaque quarter, one of alpha 128, a fully clear one and one of alpha 192.
  // The clear quarter still holds white, so a drawing that ignored its alpha would show at once.
  const uint32_t colours[4] = {0xffd04020u, 0x8020c040u, 0x00ffffffu, 0xc01030f0u};
  // The quarter is found by integer division: x = 5, y = 2 gives (2 / 4) * 2 + 5 / 4 = 1, the
  // second colour.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = colours[(y / 4) * 2 + x / 4];
  return std::make_shared<Texture>("quarters", s);
}

// A picture of every alpha from clear to opaque over scattered colours, with clear and opaque runs.
std::shared_ptr<Texture> Noise() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  uint32_t seed = 777;
  for (int i = 0; i < 16 * 32; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The first 256 pixels take the alphas 0 to 255 in turn and fill rows 0 to 15. After them come
    // runs of eight: i = 256 gives 32, which is even, so clear; i = 264 gives 33, so opaque. Rows
    // 16 to 31 are thus clear on the left half and opaque on the right.
    const uint32_t alpha = i < 256 ? static_cast<uint32_t>(i) : (i / 8) % 2 ? 255u : 0u;
    // The shift keeps the seed's upper 24 bits as the colour and leaves the top byte free for the
    // alpha.
    static_cast<uint32_t*>(s->pixels)[i] = (alpha << 24) | (seed >> 8);
  }
  return std::make_shared<Texture>("noise", s);
}

// The picture drawn by SDL's renderer into one target and straight into the other: the same pixels.
void ExpectDrawnAsTheRenderer(Texture& picture, IntRect from, SDL_Rect to, SDL_Color color, SDL_BlendMode blend,
                              SDL_RendererFlip flip, bool clipped, const std::string& what) {
  // A fresh pair for each call, so that no earlier drawing lies under this one.
  Pair pair;
  const SDL_Rect clip{16, 12, 40, 30};
  // Renderer b draws nothing here; it gets the clip because DrawPicture is given that renderer and
  // has to cut at the same edges as a.
  if (clipped) SDL_RenderSetClipRect(pair.a, &clip), SDL_RenderSetClipRect(pair.b, &clip);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(pair.a, picture.Surface());
  // Blend mode, tint and fade are states of the texture on the renderer's side, while DrawPicture
  // takes the same three as arguments.
  SDL_SetTextureBlendMode(tex, blend);
  SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(tex, color.a);
  const SDL_Rect src{from.x, from.y, from.width, from.height};
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopy(pair.a, tex, &src, &to);
  else
    SDL_RenderCopyEx(pair.a, tex, &src, &to, 0, nullptr, flip);
  // SDL batches its drawing; without the flush the copy could still be waiting when the surfaces
  // are compared.
  SDL_RenderFlush(pair.a);
  SDL_DestroyTexture(tex);
  // The result is asserted before the pixels are compared, so a refused case reads as a refusal
  // and not as a wrong colour. The flip is a bit set, and a nonzero bit converts to true.
  ASSERT_TRUE(soft::DrawPicture(pair.b, pair.direct, picture, from, to, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL,
                                color, blend))
      << what;
  EXPECT_LE(pair.MaxDifference(), kRounding) << what;
}

TEST(SoftBlit, DrawsWhatTheRendererDraws) {
  // Both pictures outlive the two rounds below, so the second round hands over the very same
  // Texture objects as the first. With pictures made anew for each case, a copy kept for one of
  // them could not be met again.
  auto quarters = Quarters(), noise = Noise();
  struct Case {
    const char* what;
    IntRect src;
    SDL_Rect dst;
    SDL_Color color;
    SDL_BlendMode blend;
    // The one clipped case covers columns 24 to 31 and rows 16 to 23, wholly inside the clip of
    // columns 16 to 55 and rows 12 to 41, so it is drawn under a clip without being cut.
    bool clip;
    // Picks the 16 by 32 noise instead of the 8 by 8 quarters. The source rectangle has to fit the
    // picture chosen here, or DrawPicture refuses it.
    bool noisy = false;
  };
  // Whole scale factors: both sample the same source pixel for every target pixel.
  const Case cases[] = {
      {"as it is", {0, 0, 8, 8}, {5, 7, 8, 8}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false},
      {"as it is, an odd width", {1, 0, 7, 7}, {5, 7, 7, 7}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false},
      {"scaled up", {0, 0, 8, 8}, {10, 3, 40, 24}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false},
      {"tinted and faded", {0, 0, 8, 8}, {10, 3, 40, 40}, {200, 90, 255, 140}, SDL_BLENDMODE_BLEND, false},
      {"tinted, not faded", {0, 0, 8, 8}, {9, 2, 41, 37}, {153, 51, 0, 255}, SDL_BLENDMODE_BLEND, false},
      {"added", {0, 0, 8, 8}, {0, 0, 32, 32}, {255, 255, 255, 180}, SDL_BLENDMODE_ADD, false},
      {"part of it", {4, 0, 4, 8}, {20, 8, 12, 24}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false},
      {"half off the target", {0, 0, 8, 8}, {-16, 40, 48, 48}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false},
      {"clipped", {0, 0, 8, 8}, {24, 16, 8, 8}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, true},
      {"every alpha as it is", {0, 0, 16, 32}, {3, 5, 16, 32}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false, true},
      {"every alpha scaled", {0, 0, 16, 32}, {1, 0, 48, 64}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, false, true},
      {"every alpha tinted", {0, 0, 16, 32}, {7, 2, 32, 32}, {230, 40, 170, 200}, SDL_BLENDMODE_BLEND, false, true},
      {"every alpha tinted, not faded", {0, 0, 16, 32}, {4, 3, 37, 58}, {153, 51, 0, 255}, SDL_BLENDMODE_BLEND, false, true},
      {"every alpha faded", {0, 0, 16, 32}, {7, 2, 16, 32}, {255, 255, 255, 77}, SDL_BLENDMODE_BLEND, false, true},
  };
  // Drawn again the same way, a scaled or tinted picture blends from a copy kept for it.
  for (const char* round : {"", ", again"})
    for (const Case& c : cases)
      ExpectDrawnAsTheRenderer(*(c.noisy ? noise : quarters), c.src, c.dst, c.color, c.blend, SDL_FLIP_NONE, c.clip,
                               std::string(c.what) + round);
}

// A mirrored picture the renderer scales into a copy of its own, mirrors and blends 1:1: drawn
// straight, the same pixels at any scale, also where a clip or the target's edge cuts it.
TEST(SoftBlit, MirrorsAsTheRendererMirrors) {
  auto quarters = Quarters(), noise = Noise();
  struct Case {
    const char* what;
    IntRect src;
    // May reach past the target: the case off every edge covers columns -23 to 126 and rows -31 to
    // 98 around a target of 96 by 64, so the first visible column comes from the middle of the
    // mirrored picture.
    SDL_Rect dst;
    SDL_Color color;
    SDL_BlendMode blend;
    // Flipping both ways needs a cast in the table, because or-ing two enumerators gives an int.
    SDL_RendererFlip flip;
    bool clip = false;
    // True by default here, unlike the table of the test above; the cases with an 8 by 8 source
    // turn it off.
    bool noisy = true;
  };
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  const Case cases[] = {
      {"at its own size", {0, 0, 16, 32}, {5, 7, 16, 32}, kWhite, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"up by an odd amount", {0, 0, 16, 32}, {3, 2, 37, 53}, kWhite, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"down", {0, 0, 16, 32}, {40, 5, 11, 19}, kWhite, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"a cell of a sheet", {3, 5, 9, 20}, {10, 4, 31, 47}, kWhite, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"tinted and faded", {0, 0, 16, 32}, {7, 1, 29, 61}, {230, 40, 170, 200}, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"tinted, not faded", {0, 0, 16, 32}, {4, 3, 37, 58}, {153, 51, 0, 255}, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"faded at its own size", {0, 0, 16, 32}, {7, 2, 16, 32}, {255, 255, 255, 77}, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"added", {0, 0, 8, 8}, {2, 1, 35, 29}, {255, 255, 255, 180}, SDL_BLENDMODE_ADD, SDL_FLIP_HORIZONTAL, false, false},
      {"added, untinted", {0, 0, 16, 32}, {2, 1, 35, 29}, kWhite, SDL_BLENDMODE_ADD, SDL_FLIP_HORIZONTAL},
      {"off every edge", {0, 0, 16, 32}, {-23, -31, 150, 130}, kWhite, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"half off the target, tinted", {0, 0, 16, 32}, {-16, 30, 47, 51}, {120, 255, 60, 255}, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL},
      {"clipped", {0, 0, 16, 32}, {5, 3, 60, 58}, kWhite, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL, true},
      {"clipped and tinted", {1, 2, 15, 29}, {9, 6, 41, 43}, {90, 200, 255, 128}, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL, true},
      {"upside down", {0, 0, 16, 32}, {3, 2, 37, 53}, kWhite, SDL_BLENDMODE_BLEND, SDL_FLIP_VERTICAL},
      {"both ways", {3, 5, 9, 20}, {10, 4, 31, 47}, {200, 90, 255, 140}, SDL_BLENDMODE_BLEND,
       static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)},
      {"flat quarters", {0, 0, 8, 8}, {12, 6, 45, 33}, kWhite, SDL_BLENDMODE_BLEND, SDL_FLIP_HORIZONTAL, false, false},
  };
  for (const Case& c : cases)
    ExpectDrawnAsTheRenderer(*(c.noisy ? noise : quarters), c.src, c.dst, c.color, c.blend, c.flip, c.clip, c.what);
}

// An opaque sky: flat colours parted by a slope and a step, as the backdrops are drawn.
std::shared_ptr<Texture> Sky() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  // The ground starts below row 20 + x / 3, so at row 21 in column 0 and at row 26 in column 15.
  // The dark step fills columns 11 to 15 of rows 6 to 8, and the rest is sky.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x)
      static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = y > 20 + x / 3 ? 0xff2a6030u : x >= 11 && y >= 6 && y < 9 ? 0xff101018u : 0xff3050a0u;
  return std::make_shared<Texture>("sky", s);
}

// A flat picture whose rows differ only at its edges: its first column from row 14 on, its last
// from row 10 on.
std::shared_ptr<Texture> Edges() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  // Rows 9 and 10 differ in their last pixel alone, rows 13 and 14 in their first alone. A
  // comparison of rows that left out either end would take such a pair for equal.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x)
      static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
          x == 15 && y >= 10 ? 0xffd0a040u : x == 0 && y >= 14 ? 0xff102030u : 0xff3050a0u;
  return std::make_shared<Texture>("edges", s);
}

// A zooming picture sampled straight into the target lands on the pixels of a copy made by the
// renderer's own linear stretch at that size, tinted, then drawn 1:1 (what a kept copy would show);
// a smooth copy of it holds those pixels too.
TEST(SoftBlit, SmoothScalingMatchesAStretchedCopy) {
  auto quarters = Quarters(), noise = Noise(), opaque = Noise(), sky = Sky(), edges = Edges();
  // Each call of Noise builds a surface of its own, so forcing this one opaque leaves the other
  // noise picture with its alphas.
  for (int i = 0; i < 16 * 32; ++i) static_cast<uint32_t*>(opaque->Surface()->pixels)[i] |= 0xff000000u;
  // The values index the pictures array below, so both have to keep the same order.
  enum Picture { kNoise, kQuarters, kOpaque, kSky, kEdges };
  struct Case {
    const char* what;
    IntRect src;
    SDL_Rect dst;
    SDL_Color color;
    bool clip;
    Picture picture = kNoise;
  };
  const Case cases[] = {
      {"up by an odd amount", {0, 0, 16, 32}, {3, 2, 37, 53}, {255, 255, 255, 255}, false},
      {"down", {0, 0, 16, 32}, {40, 5, 11, 19}, {255, 255, 255, 255}, false},
      {"wider, shorter", {0, 0, 16, 32}, {1, 9, 70, 20}, {255, 255, 255, 255}, false},
      {"a part of it", {3, 5, 9, 20}, {10, 4, 31, 47}, {255, 255, 255, 255}, false},
      {"tinted and faded", {0, 0, 16, 32}, {7, 1, 29, 61}, {230, 40, 170, 200}, false},
      {"off every edge", {0, 0, 16, 32}, {-23, -31, 150, 130}, {255, 255, 255, 255}, false},
      {"clipped", {0, 0, 16, 32}, {5, 3, 60, 58}, {255, 255, 255, 255}, true},
      {"flat quarters", {0, 0, 8, 8}, {12, 6, 45, 33}, {255, 255, 255, 255}, false, kQuarters},
      {"two pixels across", {2, 0, 2, 8}, {30, 8, 17, 40}, {255, 255, 255, 255}, false, kQuarters},
      {"opaque, over the whole target", {0, 0, 16, 32}, {-5, -7, 107, 83}, {255, 255, 255, 255}, false, kOpaque},
      {"opaque and tinted", {0, 0, 16, 32}, {2, 3, 61, 45}, {120, 255, 60, 255}, false, kOpaque},
      {"tinted and faded at its own size", {0, 0, 16, 32}, {9, 4, 16, 32}, {255, 140, 26, 243}, false},
      {"a part at its own size, clipped", {3, 5, 9, 20}, {12, 8, 9, 20}, {90, 200, 255, 128}, true},
      // Many target rows from each two source rows, agreeing but at the shapes' edges.
      {"flat shapes far up", {0, 0, 16, 32}, {-40, -150, 170, 290}, {255, 255, 255, 255}, false, kSky},
      {"flat shapes far up, tinted", {1, 2, 15, 29}, {-9, -60, 120, 190}, {140, 128, 166, 255}, false, kSky},
      {"flat shapes far up, faded", {0, 0, 16, 32}, {-3, -100, 90, 250}, {255, 255, 255, 160}, false, kSky},
      {"rows alike but at their ends, far up", {0, 0, 16, 32}, {-4, -70, 96, 260}, {255, 255, 255, 255}, false, kEdges},
  };
  const Texture* pictures[] = {noise.get(), quarters.get(), opaque.get(), sky.get(), edges.get()};
  for (const Case& c : cases) {
    const Texture* picture = pictures[c.picture];
    Pair pair;
    const SDL_Rect clip{16, 12, 40, 30};
    if (c.clip) SDL_RenderSetClipRect(pair.a, &clip), SDL_RenderSetClipRect(pair.b, &clip);
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, c.dst.w, c.dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect from{c.src.x, c.src.y, c.src.width, c.src.height};
    // Stretches the chosen part over the whole copy, which the null rectangle stands for. Source
    // and copy share one 32-bit format, as the linear stretch needs.
    ASSERT_EQ(SDL_SoftStretchLinear(picture->Surface(), &from, copy, nullptr), 0) << c.what;
    auto* px = static_cast<uint32_t*>(copy->pixels);
    for (int i = 0; i < copy->pitch / 4 * copy->h; ++i) {
      const uint32_t p = px[i];
      // Adding 127 before dividing by 255 rounds to the nearest step: 200 tinted by 140 is 28000,
      // and 28127 / 255 gives 110, where plain division would give 109. A factor of 255 leaves a
      // channel as it was, so the untinted cases pass through unchanged.
      px[i] = (((p >> 24) * c.color.a + 127) / 255 << 24) | ((((p >> 16) & 255) * c.color.r + 127) / 255 << 16) |
              ((((p >> 8) & 255) * c.color.g + 127) / 255 << 8) | ((p & 255) * c.color.b + 127) / 255;
    }
    // The reference is placed by DrawUnscaled and not by an SDL copy; pair.a is there to supply
    // the clip.
    ASSERT_TRUE(soft::DrawUnscaled(pair.a, pair.viaRenderer, copy, {0, 0, c.dst.w, c.dst.h}, c.dst.x, c.dst.y)) << c.what;
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, c.dst.w, c.dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
    // SmoothPart is asked only when the size changes; the two cases at their own size go through
    // DrawSmooth alone.
    if (c.src.width != c.dst.w || c.src.height != c.dst.h) {
      ASSERT_TRUE(soft::SmoothPart(picture->Surface(), c.src, c.dst.w, c.dst.h, {0, 0, c.dst.w, c.dst.h}, c.color, made)) << c.what;
      int wrong = 0;
      // The copy and the made surface have the same width and format, hence the same row length,
      // so one index serves both.
      for (int i = 0; i < c.dst.w * c.dst.h; ++i) wrong += static_cast<uint32_t*>(made->pixels)[i] != px[i];
      EXPECT_EQ(wrong, 0) << c.what << ": the smooth copy";
    }
    SDL_FreeSurface(made);
    SDL_FreeSurface(copy);
    ASSERT_TRUE(soft::DrawSmooth(pair.b, pair.direct, picture->Surface(), c.src, c.dst, c.color)) << c.what;
    // Exactly 0 even where kRounding is 2, since both targets were drawn by the soft functions.
    EXPECT_EQ(pair.MaxDifference(), 0) << c.what;
  }
  // A new pair for the refusals: nothing is drawn into either target before the check for 0 below,
  // so a refused call that had already written pixels would be found.
  Pair pair;
  EXPECT_FALSE(soft::DrawSmooth(pair.b, pair.direct, quarters->Surface(), {0, 0, 1, 8}, {0, 0, 20, 20}, {255, 255, 255, 255}))
      << "one pixel across: nothing to blend with";
  EXPECT_FALSE(soft::DrawSmooth(pair.b, pair.direct, quarters->Surface(), {4, 4, 8, 8}, {0, 0, 20, 20}, {255, 255, 255, 255}))
      << "a part reaching outside the picture";
  EXPECT_EQ(pair.MaxDifference(), 0);
  // Opaque over the whole target it hides what was drawn before; with clear parts it does not.
  SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(solid, nullptr, 0xff336699u);
  // Covers columns -3 to 101 and rows -2 to 66, past each edge of the 96 by 64 target.
  const SDL_Rect past{-3, -2, Pair::kW + 9, Pair::kH + 5};
  // The cover flag is not part of the pair and lasts between calls, so it is reset ahead of each
  // draw to make the answer speak of that draw alone.
  soft::ResetFullCover();
  ASSERT_TRUE(soft::DrawSmooth(pair.b, pair.direct, solid, {0, 0, 4, 4}, past, {255, 255, 255, 255}));
  EXPECT_TRUE(soft::FullCover());
  soft::ResetFullCover();
  ASSERT_TRUE(soft::DrawSmooth(pair.b, pair.direct, quarters->Surface(), {0, 0, 8, 8}, past, {255, 255, 255, 255}));
  EXPECT_FALSE(soft::FullCover());
  SDL_FreeSurface(solid);
}

TEST(SoftBlit, FillsAsTheRendererFillsAFlatQuad) {
  struct Case {
    const char* what;
    SDL_Rect dst;
    SDL_Color color;
    SDL_BlendMode blend;
  };
  const Case cases[] = {
      {"the dark backdrop behind windows", {0, 0, Pair::kW, Pair::kH}, {0, 0, 0, 217}, SDL_BLENDMODE_BLEND},
      {"a translucent panel", {3, 5, 61, 33}, {40, 200, 120, 100}, SDL_BLENDMODE_BLEND},
      {"an opaque one", {-5, 50, 30, 30}, {10, 20, 30, 255}, SDL_BLENDMODE_BLEND},
      {"a window's opaque body, rows of several wide stores and a ragged end", {1, 2, 77, 40}, {33, 35, 52, 255}, SDL_BLENDMODE_BLEND},
      {"a glow", {20, 10, 7, 41}, {250, 120, 10, 90}, SDL_BLENDMODE_ADD},
      {"nothing to see", {20, 10, 30, 30}, {250, 120, 10, 0}, SDL_BLENDMODE_BLEND},
  };
  for (const Case& c : cases) {
    Pair pair;
    // As the interface draws a flat panel: two triangles.
    SDL_SetRenderDrawBlendMode(pair.a, c.blend);
    // The far edges are x0 + w and y0 + h, one past the last pixel filled: a quad at 3 with width
    // 61 ends at 64 and fills columns 3 to 63.
    const float x0 = static_cast<float>(c.dst.x), y0 = static_cast<float>(c.dst.y);
    const float x1 = x0 + static_cast<float>(c.dst.w), y1 = y0 + static_cast<float>(c.dst.h);
    const SDL_Vertex v[4] = {{{x0, y1}, c.color, {0, 0}}, {{x1, y1}, c.color, {0, 0}}, {{x1, y0}, c.color, {0, 0}}, {{x0, y0}, c.color, {0, 0}}};
    // Both triangles share the diagonal from corner 0, bottom left, to corner 2, top right. Its
    // pixels must be blended once, or a translucent quad would show a seam that FillRect does not
    // have.
    const int corners[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(pair.a, nullptr, v, 4, corners, 6);
    SDL_RenderFlush(pair.a);
    // The invisible case, alpha 0, also has to return true: it counts as handled, with the target
    // left as it was.
    ASSERT_TRUE(soft::FillRect(pair.b, pair.direct, c.dst, c.color, c.blend)) << c.what;
    EXPECT_LE(pair.MaxDifference(), kRounding) << c.what;
  }
}

TEST(SoftBlit, LeavesToTheRendererWhatItDoesNotHandle) {
  auto picture = Quarters();
  Pair pair;
  // The modulating blend mode is refused although the rectangles fit.
  EXPECT_FALSE(soft::DrawPicture(pair.b, pair.direct, *picture, {0, 0, 8, 8}, {0, 0, 8, 8}, false, false, {255, 255, 255, 255},
                                 SDL_BLENDMODE_MOD));
  // The source would run to column and row 11 of a picture that ends at 7.
  EXPECT_FALSE(soft::DrawPicture(pair.b, pair.direct, *picture, {4, 4, 8, 8}, {0, 0, 8, 8}, false, false, {255, 255, 255, 255},
                                 SDL_BLENDMODE_BLEND))
      << "a part reaching outside the picture";
  const SDL_Rect clip{16, 12, 40, 30};
  // Set only now, so that the two refusals above cannot be owed to the clip.
  SDL_RenderSetClipRect(pair.b, &clip);
  // The target rectangle spans columns 8 to 71 and is eight times the source's width, while the
  // clip shows columns 16 to 55 only.
  EXPECT_FALSE(soft::DrawPicture(pair.b, pair.direct, *picture, {0, 0, 8, 8}, {8, 8, 64, 48}, false, false, {255, 255, 255, 255},
                                 SDL_BLENDMODE_BLEND))
      << "a scaled picture cut by a clip (the renderer rounds its source its own way)";
  EXPECT_EQ(soft::Target(pair.b), nullptr) << "not the running application's target";
  // Neither target was drawn into by a renderer, so a difference could only come from a refused
  // call that wrote pixels first.
  EXPECT_EQ(pair.MaxDifference(), 0);
}

}  // namespace
}  // namespace platform
