#include "platform/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/Log.h"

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
  // A path that tries to leave the resource folder is refused and gets a placeholder too.
  EXPECT_TRUE(Texture::Load("../../etc/passwd")->IsPlaceholder());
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
