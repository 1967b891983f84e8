#include "platform/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/render/RenderSystem.h"

namespace platform {
namespace {

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch, static_cast<char*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4))
      return false;
  return true;
}

TEST(Placeholder, SameNameGivesTheSamePictureAndOtherNamesDiffer) {
  SDL_Surface* a = placeholder::Make("Sprites/Items/Hat", "Hat", 128, 128);
  SDL_Surface* b = placeholder::Make("Sprites/Items/Hat", "Hat", 128, 128);
  SDL_Surface* c = placeholder::Make("Sprites/Items/Bandana", "Bandana", 128, 128);
  ASSERT_TRUE(a && b && c);
  EXPECT_TRUE(SamePixels(a, b));
  EXPECT_FALSE(SamePixels(a, c));
  EXPECT_NE(placeholder::ColorFor("Sprites/Items/Hat"), placeholder::ColorFor("Sprites/Items/Bandana"));
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  SDL_FreeSurface(c);
}

TEST(Placeholder, MissingPicturesAndSheetsAreGeneratedCachedAndLogged) {
  Texture::ClearCache();
  LogCapture log;
  auto t1 = Texture::Load("Sprites/NoSuchPicture");
  auto t2 = Texture::Load("Sprites/NoSuchPicture");
  EXPECT_EQ(t1, t2);
  EXPECT_TRUE(t1->IsPlaceholder());
  EXPECT_GT(t1->Width(), 0);
  EXPECT_TRUE(log.Contains("Sprites/NoSuchPicture"));
  EXPECT_EQ(Texture::TryLoad("Sprites/NoSuchPicture"), nullptr);
  auto s = Sprite::Load("Sprites/NoSuchPicture");
  EXPECT_EQ(s->Name(), "NoSuchPicture");
  EXPECT_EQ(s, Sprite::Load("Sprites/NoSuchPicture"));

  auto sheet = Sprite::LoadSheet("TileSprites/NoSuchSheet");
  ASSERT_EQ(sheet.size(), 16u);
  EXPECT_EQ(sheet[5]->Name(), "NoSuchSheet_5");
  EXPECT_EQ(sheet[5]->Rect(), (IntRect{64, 64, 64, 64}));
  EXPECT_TRUE(Sprite::TryLoadSheet("TileSprites/NoSuchSheet").empty());
  EXPECT_EQ(Sprite::TryLoad("Sprites/NoSuchPicture"), nullptr);
  // A path that tries to leave the resource folder is refused and gets a placeholder too.
  EXPECT_TRUE(Texture::Load("../../etc/passwd")->IsPlaceholder());
}

// A picture scaled far past the screen keeps only its visible part; that part must hold the very
// pixels a whole scaled copy has there, wherever the part lies.
TEST(Variants, AVisiblePartMatchesTheSameWindowOfTheWholeScaledCopy) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(picture);
  auto* px = static_cast<uint32_t*>(picture->pixels);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) px[y * picture->pitch / 4 + x] = 0xff000000u | static_cast<uint32_t>(y * 16 + x + 1);
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 61, 43, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  ASSERT_EQ(SDL_BlitScaled(picture, nullptr, whole, nullptr), 0);
  Texture texture("grid", picture);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 20, 15, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(screen && renderer);
  const SDL_Color white{255, 255, 255, 255};
  for (IntRect part : {IntRect{0, 0, 20, 15}, IntRect{13, 9, 20, 15}, IntRect{41, 28, 20, 15}}) {
    SCOPED_TRACE(part.x);
    SDL_Texture* v = texture.Variant(renderer, {0, 0, 7, 5}, 61, 43, white, part);
    ASSERT_TRUE(v);
    EXPECT_EQ(v, texture.Variant(renderer, {0, 0, 7, 5}, 61, 43, white, part));  // kept
    SDL_SetTextureBlendMode(v, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, v, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    int wrong = 0;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 20; ++x)
        wrong += static_cast<uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x] !=
                 static_cast<uint32_t*>(whole->pixels)[(part.y + y) * whole->pitch / 4 + part.x + x];
    EXPECT_EQ(wrong, 0);
  }
  // A part outside the scaled copy is refused.
  EXPECT_EQ(texture.Variant(renderer, {0, 0, 7, 5}, 61, 43, white, IntRect{50, 0, 20, 15}), nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  SDL_FreeSurface(whole);
}

// A picture scaled larger than the render target it is drawn into keeps only the part that shows,
// smoothly: that part must hold the very pixels of the whole smooth copy there, scaled up or down,
// on one axis or both, tinted or not, wherever the part lies; the whole copy those of the
// renderer's own stretch, tinted.
TEST(Variants, ASmoothPartMatchesTheSameWindowOfTheWholeSmoothCopy) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(picture);
  uint32_t seed = 12345;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      seed = seed * 1664525u + 1013904223u;
      // Clear, opaque and translucent pixels, as a cloud's edge has.
      const uint32_t alpha = (seed >> 30) == 0 ? 0u : (seed >> 30) == 1 ? 255u : (seed >> 8) & 0xffu;
      static_cast<uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] = (alpha << 24) | (seed >> 8 & 0xffffffu);
    }
  Texture texture("noise", picture);
  struct Case {
    IntRect src;
    int width, height;
    SDL_Color color;
    IntRect part;
  };
  const Case cases[] = {
      {{0, 0, 40, 30}, 173, 131, {255, 255, 255, 255}, {0, 0, 21, 17}},    // up, at the corner
      {{3, 2, 30, 20}, 97, 211, {255, 255, 255, 255}, {60, 180, 37, 31}},  // up, a window at the far end
      {{0, 0, 40, 30}, 23, 17, {255, 255, 255, 255}, {5, 4, 11, 9}},       // down
      {{0, 0, 40, 30}, 40, 77, {255, 255, 255, 255}, {9, 30, 20, 20}},     // one axis only
      {{0, 0, 40, 30}, 150, 90, {200, 120, 60, 180}, {70, 33, 80, 57}},    // tinted
      {{0, 0, 4, 4}, 480, 300, {255, 255, 255, 255}, {285, 0, 195, 180}},  // a tiny picture blown up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, c.part.width, c.part.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_TRUE(screen && renderer);
    SDL_Surface* whole = texture.VariantSurface(c.src, c.width, c.height, c.color, IntRect{0, 0, c.width, c.height});
    ASSERT_TRUE(whole);
    // The whole copy: the renderer's own stretch, then tinted.
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect from{c.src.x, c.src.y, c.src.width, c.src.height};
    ASSERT_EQ(SDL_SoftStretchLinear(texture.Surface(), &from, stretched, nullptr), 0);
    int wrongWhole = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const uint32_t p = static_cast<uint32_t*>(stretched->pixels)[y * stretched->pitch / 4 + x];
        const uint32_t want = (((p >> 24) * c.color.a + 127) / 255 << 24) | ((((p >> 16) & 255) * c.color.r + 127) / 255 << 16) |
                              ((((p >> 8) & 255) * c.color.g + 127) / 255 << 8) | ((p & 255) * c.color.b + 127) / 255;
        wrongWhole += static_cast<uint32_t*>(whole->pixels)[y * whole->pitch / 4 + x] != want;
      }
    EXPECT_EQ(wrongWhole, 0);
    SDL_FreeSurface(stretched);
    SDL_Texture* v = texture.SmoothPart(renderer, c.src, c.width, c.height, c.color, c.part);
    ASSERT_TRUE(v);
    EXPECT_EQ(v, texture.SmoothPart(renderer, c.src, c.width, c.height, c.color, c.part));  // kept
    SDL_SetTextureBlendMode(v, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, v, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    int wrong = 0;
    for (int y = 0; y < c.part.height; ++y)
      for (int x = 0; x < c.part.width; ++x)
        wrong += static_cast<uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x] !=
                 static_cast<uint32_t*>(whole->pixels)[(c.part.y + y) * whole->pitch / 4 + c.part.x + x];
    EXPECT_EQ(wrong, 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
  }
}

// Copies of all pictures share one byte budget, their uploads counted; past it the least recently
// used copy goes, but never one drawn in this frame or the one before.
TEST(Variants, TheBudgetEvictsTheLeastRecentlyUsedCopy) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(screen && renderer);
  auto picture = [] { return SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888); };
  Texture a("a", picture()), b("b", picture()), c("c", picture());
  const SDL_Color tint{200, 100, 50, 255};
  const IntRect all{0, 0, 4, 4};
  auto frame = [&] { RenderSystem::RenderFrame(renderer, 8, 8); };
  // Copies other pictures still hold go first.
  frame();
  frame();
  Texture::SetVariantBudget(0);
  const size_t before = Texture::VariantBytes();
  constexpr size_t kCopy = 32 * 32 * 4;  // one 32 × 32 upload: the copy's own pixels went with it
  Texture::SetVariantBudget(before + 2 * kCopy);
  ASSERT_TRUE(a.Variant(renderer, all, 32, 32, tint));
  frame();
  ASSERT_TRUE(b.Variant(renderer, all, 32, 32, tint));
  frame();
  frame();
  ASSERT_TRUE(a.Variant(renderer, all, 32, 32, tint));  // a used again: b is now the oldest
  frame();
  frame();
  ASSERT_TRUE(c.Variant(renderer, all, 32, 32, tint));
  EXPECT_TRUE(a.HasVariant(all, 32, 32, tint));
  EXPECT_FALSE(b.HasVariant(all, 32, 32, tint));
  EXPECT_TRUE(c.HasVariant(all, 32, 32, tint));
  EXPECT_EQ(Texture::VariantBytes(), before + 2 * kCopy);
  // Both kept copies drawn in this frame: a third one goes past the budget rather than making them
  // again next frame.
  ASSERT_TRUE(a.Variant(renderer, all, 32, 32, tint));
  ASSERT_TRUE(b.Variant(renderer, all, 32, 32, tint));
  EXPECT_TRUE(a.HasVariant(all, 32, 32, tint) && c.HasVariant(all, 32, 32, tint));
  EXPECT_EQ(Texture::VariantBytes(), before + 3 * kCopy);
  Texture::SetVariantBudget(size_t{48} << 20);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

// Modulated copies keep to their own few megabytes: past them a new one is refused while the kept
// ones are drawn, and takes the place of the oldest once that is no longer drawn.
TEST(Variants, ModulatedCopiesKeepToTheirOwnShare) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(screen && renderer);
  Texture icon("icon", SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
  auto frame = [&] { RenderSystem::RenderFrame(renderer, 8, 8); };
  frame();
  frame();
  const size_t before = Texture::VariantBytes();
  constexpr size_t kCopy = 512 * 512 * 4;
  auto tint = [](int i) { return SDL_Color{static_cast<Uint8>(10 * i), 80, 160, 255}; };
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(icon.ModulatedCopy({0, 0, 4, 4}, 512, 512, tint(i))) << i;
  EXPECT_FALSE(icon.ModulatedCopy({0, 0, 4, 4}, 512, 512, tint(4))) << "all four drawn in this frame";
  EXPECT_EQ(Texture::VariantBytes(), before + 4 * kCopy);
  frame();
  frame();
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(icon.ModulatedCopy({0, 0, 4, 4}, 512, 512, tint(i))) << i;
  EXPECT_TRUE(icon.ModulatedCopy({0, 0, 4, 4}, 512, 512, tint(4))) << "in place of the first";
  EXPECT_EQ(Texture::VariantBytes(), before + 4 * kCopy);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

// A backdrop scrolled into a new part of its scaled copy each frame keeps the copy it draws, not
// one for each frame it was drawn in.
TEST(Variants, APictureShownANewPartEachFrameKeepsOneCopy) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(screen && renderer);
  Texture backdrop("backdrop", SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
  const SDL_Color white{255, 255, 255, 255};
  auto frame = [&] { RenderSystem::RenderFrame(renderer, 8, 8); };
  frame();
  frame();
  Texture::SetVariantBudget(0);
  const size_t before = Texture::VariantBytes();
  constexpr size_t kPart = 16 * 16 * 4;
  Texture::SetVariantBudget(before + kPart);
  for (int x = 0; x < 5; ++x) {
    ASSERT_TRUE(backdrop.VariantSurface({0, 0, 4, 4}, 64, 64, white, IntRect{x, 0, 16, 16}));
    EXPECT_EQ(Texture::VariantBytes(), before + kPart) << "frame " << x;
    frame();
  }
  Texture::SetVariantBudget(size_t{48} << 20);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

// A copy the renderer draws is held once, as its upload; read straight into the software target
// later, its pixels come back the same as those uploaded, and then both count.
TEST(Variants, ACopyGivenToTheRendererKeepsOnlyItsUpload) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(screen && renderer);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(picture);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      static_cast<uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] = (static_cast<uint32_t>(40 + 50 * y) << 24) | (x * 0x330000u) | 0x80u;
  Texture texture("ramp", picture);
  const SDL_Color tint{255, 200, 100, 230};
  const IntRect all{0, 0, 5, 3};
  RenderSystem::RenderFrame(renderer, 24, 24);
  const size_t before = Texture::VariantBytes();
  constexpr size_t kCopy = 24 * 24 * 4;
  SDL_Texture* uploaded = texture.Variant(renderer, all, 24, 24, tint);
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(Texture::VariantBytes(), before + kCopy);
  EXPECT_EQ(texture.Variant(renderer, all, 24, 24, tint), uploaded);  // kept
  SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, uploaded, nullptr, nullptr);
  SDL_RenderFlush(renderer);
  SDL_Surface* pixels = texture.VariantSurface(all, 24, 24, tint, IntRect{0, 0, 24, 24});
  ASSERT_TRUE(pixels);
  EXPECT_EQ(Texture::VariantBytes(), before + 2 * kCopy);
  int wrong = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      wrong += static_cast<uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x] != static_cast<uint32_t*>(pixels->pixels)[y * pixels->pitch / 4 + x];
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(texture.Variant(renderer, all, 24, 24, tint), uploaded);  // read and drawn: both stay
  EXPECT_EQ(texture.VariantSurface(all, 24, 24, tint, IntRect{0, 0, 24, 24}), pixels);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

// A picture larger than the screen drawn at a new size or window leaves no copy of it from before;
// a smaller one, or one drawn at both sizes in a frame, keeps it.
TEST(Variants, ACopyLargerThanTheScreenGoesWhenItsPictureIsDrawnAnew) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(screen && renderer);
  Texture backdrop("backdrop", SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
  const SDL_Color white{255, 255, 255, 255};
  const IntRect all{0, 0, 4, 4};
  auto frame = [&] { RenderSystem::RenderFrame(renderer, 16, 16); };
  frame();
  ASSERT_TRUE(backdrop.Variant(renderer, all, 40, 40, white));
  ASSERT_TRUE(backdrop.Variant(renderer, all, 8, 8, white));
  frame();
  ASSERT_TRUE(backdrop.Variant(renderer, all, 44, 44, white));
  EXPECT_FALSE(backdrop.HasVariant(all, 40, 40, white));
  EXPECT_TRUE(backdrop.HasVariant(all, 8, 8, white));
  ASSERT_TRUE(backdrop.Variant(renderer, all, 48, 48, white));  // the same frame: both drawn
  EXPECT_TRUE(backdrop.HasVariant(all, 44, 44, white));
  // Scrolled: a new window of the picture at the same size.
  frame();
  const IntRect scrolled{1, 0, 3, 4};
  ASSERT_TRUE(backdrop.Variant(renderer, scrolled, 48, 48, white));
  EXPECT_FALSE(backdrop.HasVariant(all, 48, 48, white) || backdrop.HasVariant(all, 44, 44, white));
  EXPECT_TRUE(backdrop.HasVariant(all, 8, 8, white));
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

// A row's span: from its first to past its last pixel that is not clear, and its longest run of
// opaque pixels (the first of the longest), for rows of every length and mix.
TEST(Spans, ARowsSpanIsItsShownExtentAndItsLongestOpaqueRun) {
  uint32_t seed = 99;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int trial = 0; trial < 400; ++trial) {
    const int width = static_cast<int>(next() % 41);
    std::vector<uint32_t> row(static_cast<size_t>(width) + 1, 0);
    // Stretches of one kind, as text and figures have: clear, opaque, or translucent.
    for (int x = 0; x < width;) {
      const uint32_t kind = next() % 3, length = 1 + next() % 9;
      for (uint32_t k = 0; k < length && x < width; ++k, ++x)
        row[static_cast<size_t>(x)] = (kind == 0 ? 0u : kind == 1 ? 0xffu : 1 + next() % 254) << 24 | (next() & 0xffffffu);
    }
    int from = 0, to = width;
    while (from < to && row[static_cast<size_t>(from)] >> 24 == 0) ++from;
    while (to > from && row[static_cast<size_t>(to - 1)] >> 24 == 0) --to;
    int solidFrom = from, solidTo = from;
    for (int x = from, run = 0; x < to; ++x) {
      run = row[static_cast<size_t>(x)] >> 24 == 0xffu ? run + 1 : 0;
      if (run > solidTo - solidFrom) solidFrom = x + 1 - run, solidTo = x + 1;
    }
    const PixelSpan span = SpanOfRow(row.data(), width);
    EXPECT_EQ(span.from, from) << trial;
    EXPECT_EQ(span.to, to) << trial;
    EXPECT_EQ(span.solidFrom, solidFrom) << trial;
    EXPECT_EQ(span.solidTo, solidTo) << trial;
  }
}

TEST(Sheets, SplitCutsRowMajorFromTheTop) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 192, 128, 32, SDL_PIXELFORMAT_ARGB8888);
  auto tex = std::make_shared<Texture>("icons", s);
  auto cells = Sprite::Split(tex, 3, 2);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[1]->Rect(), (IntRect{64, 0, 64, 64}));
  EXPECT_EQ(cells[3]->Rect(), (IntRect{0, 64, 64, 64}));
  EXPECT_EQ(cells[4]->Name(), "icons_4");
  EXPECT_FLOAT_EQ(cells[0]->Size().x, 0.64f);
  EXPECT_TRUE(Sprite::Split(tex, 0, 2).empty());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class ResourcePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("ZORV_TEST_OUTPUT");
    // Test cases run as parallel processes: one folder each.
    root = std::string(out && *out ? out : ".") + "/render-resources-" + std::to_string(getpid());
    std::filesystem::create_directories(root + "/Sprites");
    Resources::SetRoot(root);
    Texture::ClearCache();
  }
  void TearDown() override {
    Resources::SetRoot("");
    Texture::ClearCache();
    std::filesystem::remove_all(root);
  }
  // A 128 × 64 picture: left half red, right half opaque blue.
  void WritePng(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect l{0, 0, 64, 64}, r{64, 0, 64, 64};
    SDL_FillRect(s, &l, 0xffff0000u);
    SDL_FillRect(s, &r, 0xff0000ffu);
    ASSERT_EQ(IMG_SavePNG(s, (root + "/" + path + ".png").c_str()), 0);
    SDL_FreeSurface(s);
  }
  void WriteText(const std::string& path, const std::string& text) { std::ofstream(root + "/" + path) << text; }
  std::string root;
};

TEST_F(ResourcePictures, PngLoadsByResourcePathAndIsCached) {
  WritePng("Sprites/Pair");
  auto t = Texture::Load("Sprites/Pair");
  ASSERT_FALSE(t->IsPlaceholder());
  EXPECT_EQ(t->Width(), 128);
  EXPECT_EQ(t->Pixel(10, 10), 0xffff0000u);
  EXPECT_EQ(t->Pixel(100, 10), 0xff0000ffu);
  EXPECT_EQ(t, Texture::Load("Sprites/Pair"));
  auto s = Sprite::Load("Sprites/Pair");
  EXPECT_EQ(s->Name(), "Pair");
  EXPECT_FLOAT_EQ(s->Size().x, 1.28f);
  EXPECT_EQ(Sprite::TryLoad("Sprites/Pair"), s);
}

// A GPU renderer draws from its own copy: once uploaded, a picture loaded from a file gives its
// pixels back; a reader asking later decodes them again and they then stay. A made picture has no
// file to come back from and keeps them.
TEST_F(ResourcePictures, UploadedPixelsGoUnlessAReaderNeedsThem) {
  WritePng("Sprites/Pair");
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  auto t = Texture::Load("Sprites/Pair");
  SDL_Texture* uploaded = t->Handle(renderer);
  ASSERT_TRUE(uploaded);
  EXPECT_TRUE(t->HasPixels()) << "a software renderer draws from them";
  Texture::SetReleaseOnAnyUpload(true);
  EXPECT_EQ(t->Handle(renderer), uploaded);
  EXPECT_FALSE(t->HasPixels());
  EXPECT_EQ(t->Width(), 128);
  EXPECT_EQ(t->Handle(renderer), uploaded) << "drawn again without its pixels";
  EXPECT_FALSE(t->HasPixels());
  EXPECT_EQ(t->Pixel(100, 10), 0xff0000ffu);
  t->Handle(renderer);
  EXPECT_TRUE(t->HasPixels()) << "a reader needed them";
  Texture made("made", SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(made.Handle(renderer));
  EXPECT_TRUE(made.HasPixels());
  Texture::SetReleaseOnAnyUpload(false);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

// Two holders of a picture share one decoded object; once the last lets go the picture is gone, and
// a later load decodes it afresh.
TEST_F(ResourcePictures, APictureLivesWhileSomethingHoldsItAndIsDecodedOnce) {
  WritePng("Sprites/Shared");
  WritePng("Sprites/Sheet");
  std::weak_ptr<Texture> seen;
  {
    auto first = Sprite::Load("Sprites/Shared");
    auto second = Texture::Load("Sprites/Shared");
    auto sheet = Sprite::LoadSheet("Sprites/Sheet");
    EXPECT_EQ(first->GetTexture(), second);
    EXPECT_EQ(Sprite::Load("Sprites/Shared"), first);
    EXPECT_EQ(Sprite::LoadSheet("Sprites/Sheet")[1], sheet[1]);
    seen = second;
    first.reset();
    EXPECT_TRUE(Texture::Cached("Sprites/Shared")) << "still held by the other holder";
    EXPECT_EQ(Sprite::Load("Sprites/Shared")->GetTexture(), second) << "not decoded again while in use";
  }
  EXPECT_TRUE(seen.expired());
  EXPECT_FALSE(Texture::Cached("Sprites/Shared"));
  EXPECT_FALSE(Texture::Cached("Sprites/Sheet"));
  auto again = Texture::Load("Sprites/Shared");
  EXPECT_EQ(again->Pixel(100, 10), 0xff0000ffu);
  // A sheet cut again keeps the cell still held as that same object.
  auto kept = Sprite::LoadSheet("Sprites/Sheet")[1];
  auto recut = Sprite::LoadSheet("Sprites/Sheet");
  ASSERT_EQ(recut.size(), 2u);
  EXPECT_EQ(recut[1], kept);
  EXPECT_EQ(recut[0]->GetTexture(), kept->GetTexture());
}

// Loading reads a picture's size only: a sheet cut into cells and never drawn is never decoded, and
// its first draw gives the very pixels an eager decode of the same file gives.
TEST_F(ResourcePictures, ALoadedPictureDecodesItsPixelsOnlyWhenFirstDrawn) {
  WritePng("Sprites/Lazy");
  WritePng("Sprites/Eager");
  auto sheet = Sprite::LoadSheet("Sprites/Lazy");
  ASSERT_EQ(sheet.size(), 2u);
  EXPECT_EQ(sheet[1]->Rect(), (IntRect{64, 0, 64, 64})) << "cut by the header's size";
  const auto& texture = sheet[0]->GetTexture();
  EXPECT_EQ(texture->Width(), 128);
  EXPECT_EQ(texture->Height(), 64);
  EXPECT_FALSE(texture->IsPlaceholder());
  EXPECT_FALSE(texture->HasPixels()) << "loaded and cut, never drawn";
  EXPECT_FALSE(Texture::Load("Sprites/Eager")->HasPixels());
  EXPECT_FALSE(Sprite::Load("Sprites/Eager")->GetTexture()->HasPixels());

  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_TRUE(texture->Handle(renderer));
  EXPECT_TRUE(texture->HasPixels()) << "the software renderer draws from them";
  SDL_Surface* decoded = IMG_Load((root + "/Sprites/Lazy.png").c_str());
  SDL_Surface* expected = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  EXPECT_TRUE(SamePixels(texture->Surface(), expected));
  EXPECT_EQ(texture->Pixel(10, 10), 0xffff0000u);
  EXPECT_EQ(texture->Pixel(100, 10), 0xff0000ffu);
  SDL_FreeSurface(expected);
  SDL_FreeSurface(decoded);

  // A GPU renderer's upload still gives the pixels back after that first decode.
  auto other = Texture::Load("Sprites/Eager");
  Texture::SetReleaseOnAnyUpload(true);
  ASSERT_TRUE(other->Handle(renderer));
  EXPECT_FALSE(other->HasPixels());
  Texture::SetReleaseOnAnyUpload(false);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

// A file whose header reads but whose body does not: nothing is said at load, the warning comes at
// its first decode, and it then shows placeholder pixels of the size its cells were cut to. A file
// that is no picture at all is still refused at load.
TEST_F(ResourcePictures, AnUnreadablePictureIsReportedAtItsFirstDecode) {
  WritePng("Sprites/Torn");
  const std::string file = root + "/Sprites/Torn.png";
  std::filesystem::resize_file(file, 40);
  WriteText("Sprites/Garbage.png", "no picture here, just words long enough for a header");
  LogCapture log;
  auto sheet = Sprite::LoadSheet("Sprites/Torn");
  ASSERT_EQ(sheet.size(), 2u);
  const auto& texture = sheet[0]->GetTexture();
  EXPECT_FALSE(log.Contains("Sprites/Torn")) << "only the header was read";
  EXPECT_FALSE(texture->IsPlaceholder());
  EXPECT_NE(texture->Pixel(64, 32), 0u) << "a placeholder shape fills its middle";
  EXPECT_TRUE(log.Contains("picture unreadable, using a placeholder: Sprites/Torn"));
  EXPECT_TRUE(texture->IsPlaceholder());
  EXPECT_EQ(texture->Width(), 128);
  ASSERT_TRUE(texture->Surface());
  EXPECT_GE(texture->Surface()->w, 128);
  EXPECT_EQ(Texture::TryLoad("Sprites/Torn"), nullptr) << "as any unreadable picture";
  EXPECT_EQ(Texture::Load("Sprites/Torn"), texture);

  EXPECT_EQ(Texture::TryLoad("Sprites/Garbage"), nullptr);
  EXPECT_TRUE(log.Contains("picture unreadable: Sprites/Garbage"));
  EXPECT_TRUE(Texture::Load("Sprites/Garbage")->IsPlaceholder());
}

TEST_F(ResourcePictures, SheetsAreCutByTheirDescriptionOrIn64PixelCells) {
  WritePng("Sprites/Cells");
  auto plain = Sprite::LoadSheet("Sprites/Cells");
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[1]->Rect(), (IntRect{64, 0, 64, 64}));

  WritePng("Sprites/Small");
  WriteText("Sprites/Small.json", R"({"cellWidth": 32, "cellHeight": 32})");
  auto small = Sprite::LoadSheet("Sprites/Small");
  ASSERT_EQ(small.size(), 8u);
  EXPECT_EQ(small[5]->Rect(), (IntRect{32, 32, 32, 32}));

  WritePng("Sprites/Named");
  WriteText("Sprites/Named.json",
            R"({"pixelsPerUnit": 64, "sprites": [{"name": "head", "x": 0, "y": 0, "width": 64, "height": 64},
                {"name": "outside", "x": 500, "y": 0, "width": 8, "height": 8},
                {"name": "hand", "x": 64, "y": 16, "width": 32, "height": 48, "pivotY": 0}]})");
  LogCapture log;
  auto named = Sprite::LoadSheet("Sprites/Named");
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[1]->Name(), "hand");
  EXPECT_FLOAT_EQ(named[1]->Pivot().y, 0);
  EXPECT_FLOAT_EQ(named[0]->Size().x, 1);
  EXPECT_TRUE(log.Contains("outside the picture"));

  WritePng("Sprites/Damaged");
  WriteText("Sprites/Damaged.json", "{ not json");
  auto damaged = Sprite::LoadSheet("Sprites/Damaged");
  EXPECT_EQ(damaged.size(), 2u) << "falls back to 64-pixel cells";
  EXPECT_TRUE(log.Contains("unreadable"));
}

}  // namespace
}  // namespace platform
