/*
 * Runs whole application frames over small scenes and checks the colours of chosen pixels. The
 * fixture supplies the app, the scene and the helpers that make cameras and sprites and read
 * pixels. With the usual camera the 320 by 180 view shows 18 pixels per unit, with the world's
 * origin at pixel (160, 90); world y runs up while pixel rows run down. Tests that go through a
 * table of scenes reset the world for each case and must then create the scene and the camera
 * again before their sprites.
 */
#include "platform/render/SpriteRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/RenderTestSupport.h"
#include "platform/render/RenderView.h"

namespace platform {
namespace {

using testsupport::FlatSprite;
using testsupport::RenderFixture;

class SpriteDrawing : public RenderFixture {};

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

TEST_F(SpriteDrawing, SortingLayerThenOrderThenDepthThenHierarchy) {
  MakeCamera();
  struct Case {
    const char* name;
    const char* layerA;
    int orderA;
    // Smaller z is nearer to the camera, so the case with A at -1 expects A on top.
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool aOnTop;
  } cases[] = {
      {"higher order wins", "Default", 1, 0, "Default", 0, 0, true},
      {"layer beats order", "Background", 9, 0, "Default", 0, 0, false},
      {"nearer z wins at equal order", "Default", 0, -1, "Default", 0, 0, true},
      {"later in hierarchy wins at a tie", "Default", 0, 0, "Default", 0, 0, false},
      {"unknown layer counts as Default", "NoSuchLayer", 2, 0, "Default", 1, 0, true},
  };
  for (auto& c : cases) {
    // Clears away the sprites of the case before, which would otherwise still cover the centre.
    World::Get().Reset();
    scene = World::Get().CreateScene("Test", 0);
    MakeCamera();
    // A is made before B, so at a full tie B comes later in the hierarchy and covers it.
    SpriteRenderer* a = MakeSprite("A", FlatSprite(kRed, kRed), {0, 0, c.zA});
    SpriteRenderer* b = MakeSprite("B", FlatSprite(kBlue, kBlue), {0, 0, c.zB});
    a->SetSortingLayerName(c.layerA);
    a->SetSortingOrder(c.orderA);
    b->SetSortingLayerName(c.layerB);
    b->SetSortingOrder(c.orderB);
    app->Step();
    uint32_t p = PixelAt(160, 90);
    // Both sprites cover this pixel. Checking red and blue together also catches a frame in which
    // neither was drawn, as exactly one of the two has to be bright.
    EXPECT_EQ(Red(p) > 200, c.aOnTop) << c.name;
    EXPECT_EQ(Blue(p) > 200, !c.aOnTop) << c.name;
  }
}

TEST_F(SpriteDrawing, HeadlessFrameWithFlipsMaterialsAndAlphaWritesPng) {
  // A grey of 0.2 is 51 in each channel, the background value expected further down.
  MakeCamera({0.2f, 0.2f, 0.2f, 1});
  // 100 px at 100 px per unit = 1 unit = 18 screen pixels.
  MakeSprite("Plain", FlatSprite(kRed, kGreen), {-4, 0, 0});
  SpriteRenderer* flipped = MakeSprite("Flipped", FlatSprite(kRed, kGreen), {-2, 0, 0});
  flipped->SetFlipX(true);
  SpriteRenderer* tinted = MakeSprite("Tinted", FlatSprite(kRed, kRed), {0, 0, 0});
  // The red sprite is expected to come out white, so the tint replaces its colours; a multiplied
  // tint of white would have left it red.
  tinted->SetMaterial(Material::Tinted({1, 1, 1, 1}));
  // Holds no red, so the red channel must stay at the background's 51, while blue rises by half of
  // 255 to about 179.
  SpriteRenderer* added = MakeSprite("Added", FlatSprite({0, 0, 0.5f, 1}, {0, 0, 0.5f, 1}), {2, 0, 0});
  added->SetMaterial(Material::Additive());
  SpriteRenderer* faded = MakeSprite("Faded", FlatSprite(kBlue, kBlue), {4, 0, 0});
  faded->SetColor({1, 1, 1, 0.5f});
  SpriteRenderer* turned = MakeSprite("Turned", FlatSprite(kRed, kGreen), {-4, -3, 0});
  turned->Object()->SetRotation(90);  // counter-clockwise: the left half ends at the bottom
  SpriteRenderer* tilted = MakeSprite("Tilted", FlatSprite(kBlue, kBlue), {4, -3, 0});
  tilted->Object()->SetRotation(45);
  SpriteRenderer* turnedFlipped = MakeSprite("TurnedFlipped", FlatSprite(kRed, kGreen), {-1, -3, 0});
  turnedFlipped->Object()->SetRotation(30);
  turnedFlipped->SetFlipX(true);
  SpriteRenderer* turnedMirrored = MakeSprite("TurnedMirrored", FlatSprite(kRed, kGreen), {1.5f, -3, 0});
  // The negative scale mirrors along the sprite's own x axis before the turn, so the colours are
  // expected where the flipped sprite beside it has them.
  turnedMirrored->Object()->SetRotation(30);
  turnedMirrored->Object()->SetLocalScale({-1, 1});
  SpriteRenderer* scaled = MakeSprite("Scaled", FlatSprite(kGreen, kGreen), {0, 3, 0});
  // Four units wide, from x = -2 to 2; the checks at 1.8 and 2.2 stand on either side of the right
  // edge.
  scaled->Object()->SetLocalScale({4, 1});

  std::string path = testsupport::OutputDir() + "/render-sprites.png";
  // Removes the picture of an earlier run, which could otherwise be loaded and pass although this
  // run wrote none.
  std::remove(path.c_str());
  ASSERT_TRUE(Screenshot(path));
  app->Step();
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << path;
  // The loaded picture may have another pixel layout; after the conversion a pixel can be read as
  // one ARGB word. The converted surface is a copy, so the loaded one can be freed at once.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  auto at = [&](float wx, float wy) {  // world point → pixel of the picture
    // World point (-4.25, 0) gives x = 160 - 76.5, cut to 83, and y = 90. The sprite at -4 starts
    // at column 79 and changes colour at 88, so this lies in its left half.
    int x = static_cast<int>(160 + wx * 18), y = static_cast<int>(90 - wy * 18);
    return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
  };
  auto rgb = [](uint32_t p) { return std::array<int, 3>{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)}; };
  EXPECT_EQ(rgb(at(-7, -4)), (std::array<int, 3>{51, 51, 51})) << "background";
  EXPECT_EQ(rgb(at(-4.25f, 0)), (std::array<int, 3>{255, 0, 0})) << "left half";
  EXPECT_EQ(rgb(at(-3.75f, 0)), (std::array<int, 3>{0, 255, 0})) << "right half";
  EXPECT_EQ(rgb(at(-2.25f, 0)), (std::array<int, 3>{0, 255, 0})) << "flipped left half";
  EXPECT_EQ(rgb(at(-1.75f, 0)), (std::array<int, 3>{255, 0, 0})) << "flipped right half";
  EXPECT_EQ(rgb(at(0, 0)), (std::array<int, 3>{255, 255, 255})) << "fully tinted white";
  auto add = rgb(at(2, 0));
  EXPECT_EQ(add[0], 51);
  EXPECT_NEAR(add[2], 51 + 128, 2) << "additive adds to the background";
  auto half = rgb(at(4, 0));
  // Blue at half alpha over 51 is (51 + 255) / 2 = 153.
  EXPECT_NEAR(half[2], (51 + 255) / 2, 2) << "half alpha";
  EXPECT_EQ(rgb(at(1.8f, 3)), (std::array<int, 3>{0, 255, 0})) << "scaled to four units wide";
  EXPECT_EQ(rgb(at(2.2f, 3)), (std::array<int, 3>{51, 51, 51})) << "not past it";
  EXPECT_EQ(rgb(at(-4, -3.25f)), (std::array<int, 3>{255, 0, 0})) << "turned: red below";
  EXPECT_EQ(rgb(at(-4, -2.75f)), (std::array<int, 3>{0, 255, 0})) << "turned: green above";
  EXPECT_EQ(rgb(at(4, -3)), (std::array<int, 3>{0, 0, 255})) << "rotated centre";
  // Along the sprite's own x axis, turned 30°: (cos 30°, sin 30°) × 0.3.
  EXPECT_EQ(rgb(at(-1 - 0.26f, -3 - 0.15f)), (std::array<int, 3>{0, 255, 0})) << "turned and flipped: green on its left";
  EXPECT_EQ(rgb(at(-1 + 0.26f, -3 + 0.15f)), (std::array<int, 3>{255, 0, 0})) << "turned and flipped: red on its right";
  EXPECT_EQ(rgb(at(1.5f + 0.26f, -3 + 0.15f)), (std::array<int, 3>{255, 0, 0})) << "turned, mirrored by scale";
  EXPECT_EQ(rgb(at(1.5f - 0.26f, -3 - 0.15f)), (std::array<int, 3>{0, 255, 0})) << "turned, mirrored by scale";
  // Turned by 45 degrees, the unit square reaches 0.707 from its centre, up to y = -2.29. An
  // upright one would end at -2.5, below this point.
  EXPECT_EQ(rgb(at(4, -2.35f)), (std::array<int, 3>{0, 0, 255})) << "rotated corner reaches up";
  // The point lies 0.45 from the centre on both axes: inside an upright square, but outside the
  // turned one, where the two distances may add up to 0.707 at most.
  EXPECT_EQ(rgb(at(4.45f, -2.55f)), (std::array<int, 3>{51, 51, 51})) << "the unrotated corner is empty";
  SDL_FreeSurface(s);
}

TEST_F(SpriteDrawing, TurnedSpritesBlendAsUprightOnesDo) {
  // Turned sprites take another road to the pixels than upright ones; the colours must agree.
  const struct {
    const char* name;
    Color color;
    Material material;
  } cases[] = {
      {"opaque", {1, 1, 1, 1}, Material{}},
      {"half alpha", {1, 1, 1, 0.5f}, Material{}},
      {"tinted and faded", {1, 0.5f, 0.25f, 0.75f}, Material{}},
      {"additive", {1, 1, 1, 0.6f}, Material::Additive()},
  };
  for (const auto& c : cases) {
    World::Get().Reset();
    scene = World::Get().CreateScene("Test", 0);
    World::Get().SetActiveScene(scene);
    MakeCamera({0.2f, 0.3f, 0.4f, 1});
    // Two equal sprites three units to either side of the centre; only the right one is turned.
    for (float x : {-3.f, 3.f}) {
      // Both halves have the same colour, so the turn cannot change which colour lies at the
      // centre.
      SpriteRenderer* sr = MakeSprite("S", FlatSprite({0.9f, 0.6f, 0.3f, 1}, {0.9f, 0.6f, 0.3f, 1}), {x, 0, 0});
      sr->SetColor(c.color);
      sr->SetMaterial(c.material);
      if (x > 0) sr->Object()->SetRotation(33);
    }
    app->Step();
    // Three units are 54 pixels, so these are the centres of the two sprites.
    const uint32_t upright = PixelAt(160 - 54, 90), turned = PixelAt(160 + 54, 90);
    EXPECT_NEAR(Red(turned), Red(upright), 2) << c.name;
    EXPECT_NEAR(Green(turned), Green(upright), 2) << c.name;
    EXPECT_NEAR(Blue(turned), Blue(upright), 2) << c.name;
    // The middle of the view is background, as neither sprite reaches it. Without this check two
    // sprites that were both missing would agree and pass.
    EXPECT_NE(upright, PixelAt(160, 90)) << c.name << ": the sprite is drawn at all";
  }
}

TEST_F(SpriteDrawing, KeptTurnedCopiesDrawTheSamePixelsWithinTheirBudget) {
  // A picture whose every pixel differs (colour and alpha), so a copy sampled at another angle,
  // size, flip or sub-pixel place than the one it stands for shows.
  constexpr int kSide = 40;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Each fifth diagonal is clear, and some of the remaining pixels are translucent. The colour
      // factors stay within a byte: 39 * 6 is 234.
      const uint32_t a = (x + y) % 5 == 0 ? 0 : (x * 7 + y * 3) % 4 == 0 ? 140 : 255;
      static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] =
          (a << 24) | (static_cast<uint32_t>(x * 6) << 16) | (static_cast<uint32_t>(y * 6) << 8) | static_cast<uint32_t>((x * y) & 0xff);
    }
  auto picture = Sprite::Create(std::make_shared<Texture>("pattern", surface), {0, 0, kSide, kSide}, {0.5f, 0.5f}, 20);
  MakeCamera({0.1f, 0.2f, 0.3f, 1});
  // Pairs that differ in one thing only, so a key that forgot it would hand one the other's copy.
  const struct {
    Vector3 at;
    float angle;
    Vector2 scale;
    bool flipX;
    Color color;
    bool additive;
  } sprites[] = {
      {{-6, 2.5f, 0}, 30, {1, 1}, false, {1, 1, 1, 1}, false},
      {{-3.02f, 2.51f, 0}, 30, {1, 1}, false, {1, 1, 1, 1}, false},  // a fraction of a pixel off
      {{0, 2.5f, 0}, 30.5f, {1, 1}, false, {1, 1, 1, 1}, false},
      {{3, 2.5f, 0}, 30, {1.1f, 1}, false, {1, 1, 1, 1}, false},
      // The first one's turn and sub-pixel place, 63 pixels lower, tinted: it shares that copy.
      {{-6, -1, 0}, 30, {1, 1}, false, {1, 0.5f, 0.25f, 0.8f}, false},
      {{-6, -4.5f, 0}, 30, {1, 1}, true, {1, 1, 1, 1}, false},  // the same again, flipped
      {{-3, -1, 0}, 30, {-1, 1}, false, {1, 1, 1, 1}, false},
      {{0, -1, 0}, 210, {1, 1}, false, {1, 1, 1, 0.6f}, true},
      {{3, -1, 0}, 75, {0.6f, 1.4f}, false, {1, 1, 1, 1}, false},
      {{9.2f, -4.4f, 0}, 30, {1, 1}, false, {1, 1, 1, 1}, false},  // cut by the right and bottom edges
      {{-9.1f, 4.8f, 0}, 130, {1, 1}, false, {1, 1, 1, 1}, false},  // cut by the left and top edges
  };
  for (const auto& d : sprites) {
    SpriteRenderer* sr = MakeSprite("Turned", picture, d.at);
    sr->Object()->SetRotation(d.angle);
    sr->Object()->SetLocalScale(d.scale);
    sr->SetFlipX(d.flipX);
    sr->SetColor(d.color);
    if (d.additive) sr->SetMaterial(Material::Additive());
  }
  auto frame = [&]() {
    // Reads back the whole view after one step, as 320 by 180 words with rows of 320 * 4 bytes.
    // Whole frames are compared, so a stray pixel far from the sprites counts too.
    app->Step();
    std::vector<uint32_t> px(320 * 180);
    SDL_RenderReadPixels(app->GetBackend().Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 320 * 4);
    return px;
  };
  // The budget is static and outlasts this test, so the usual value is remembered here and put
  // back at the end.
  const size_t usual = TurnedCopies::Budget();
  TurnedCopies::Clear();
  // With no budget nothing can be kept, which makes this frame a fresh drawing of each sprite and
  // the reference for the frames below. The count of 0 after it confirms that.
  TurnedCopies::SetBudget(0);
  const std::vector<uint32_t> fresh = frame();
  EXPECT_EQ(TurnedCopies::Kept(), 0u);
  const struct {
    const char* name;
    // In bytes, since it is held against Bytes() after each frame.
    size_t budget;
    bool keepsAll;
  } budgets[] = {{"room for all", usual, true}, {"room for a few", 20000, false}};
  // Eleven sprites make ten shapes, because the tinted one shares the first one's copy: it stands
  // 3.5 * 18 = 63 whole pixels lower and differs otherwise only in colour, which a copy does not
  // depend on.
  const size_t shapes = std::size(sprites) - 1;
  for (const auto& b : budgets) {
    TurnedCopies::Clear();
    TurnedCopies::SetBudget(b.budget);
    // The first frame starts with no copies, and the later ones can draw from those kept before.
    // Each of the four has to equal the fresh frame, so both making a copy and using it again are
    // covered.
    for (int i = 0; i < 4; ++i) {
      const std::vector<uint32_t> drawn = frame();
      size_t differ = 0;
      for (size_t k = 0; k < drawn.size(); ++k) differ += drawn[k] != fresh[k];
      EXPECT_EQ(differ, 0u) << b.name << ", frame " << i << ": pixels unlike a fresh draw";
      EXPECT_LE(TurnedCopies::Bytes(), b.budget) << b.name;
    }
    // If nothing were kept, the equal pixels above would say nothing about the copies.
    EXPECT_GT(TurnedCopies::Kept(), 0u) << b.name;
    if (b.keepsAll)
      EXPECT_EQ(TurnedCopies::Kept(), shapes) << b.name;
    else
      EXPECT_LT(TurnedCopies::Kept(), shapes) << b.name;
  }
  // No frame is drawn between this call and the check, so lowering the budget has to drop copies
  // by itself.
  TurnedCopies::SetBudget(5000);
  EXPECT_LE(TurnedCopies::Bytes(), 5000u) << "a smaller budget lets go at once";
  TurnedCopies::SetBudget(usual);
}

// A backdrop scaled past the screen hides what lies behind it; what it hid shows again in the very
// frame the backdrop moves off, or turns translucent.
TEST_F(SpriteDrawing, WhatABackdropHidShowsAgainTheFrameItStopsCovering) {
  MakeCamera();
  SpriteRenderer* behind = MakeSprite("Behind", FlatSprite(kRed, kRed), {0, 0, 0});
  // The red sprite is below the backdrop by its order and never moves, so any change at the centre
  // is due to the backdrop.
  behind->SetSortingOrder(0);
  SpriteRenderer* backdrop = MakeSprite("Backdrop", FlatSprite(kBlue, kBlue), {0, 0, 0});
  backdrop->SetSortingOrder(1);
  backdrop->Object()->SetLocalScale({25, 25});  // 450 pixels square over a 320 × 180 view
  struct Step {
    const char* name;
    // At x = 0.5 the backdrop shifts by 9 pixels and still covers, as it reaches 225 from its
    // centre and the view only 160. At x = 20 its left edge lies at column 295: part of it is
    // still on screen, but it has left the centre and the left corner.
    Vector3 at;
    float alpha;
    bool redShows;
  } steps[] = {
      {"covering", {0, 0, 0}, 1, false},
      {"still covering", {0.5f, 0, 0}, 1, false},
      {"moved off", {20, 0, 0}, 1, true},
      {"covering again", {0, 0, 0}, 1, false},
      {"translucent", {0, 0, 0}, 0.5f, true},
      {"opaque again", {0, 0, 0}, 1, false},
  };
  // The steps share one world and run without a reset, so each is judged in the first frame after
  // the change. Their order matters: a covering step has to come before the one that uncovers.
  for (const Step& s : steps) {
    backdrop->Object()->SetPosition(s.at);
    backdrop->SetColor({1, 1, 1, s.alpha});
    app->Step();
    // Through a backdrop of half alpha the red comes out near 128, so the limit is 60 here and not
    // the 200 used for opaque sprites.
    EXPECT_EQ(Red(PixelAt(160, 90)) > 60, s.redShows) << s.name;
    EXPECT_EQ(Blue(PixelAt(1, 1)) > 60, s.at.x < 10) << s.name << ": the backdrop drawn where it lies";
  }
}

TEST_F(SpriteDrawing, PerspectiveShrinksWithDistanceAndNearerDrawsInFront) {
  Camera* cam = MakeCamera({0, 0, 0, 1});
  cam->SetOrthographic(false);
  // At 90 degrees the view reaches as far up as the camera is away: 90 pixels for 10 units gives 9
  // per unit, and at twice the distance half as much.
  cam->SetFieldOfView(90);  // 9 px per unit at z = 0 (10 units away), 4.5 at z = 10
  MakeSprite("Near", FlatSprite(kRed, kRed), {0, 0, 0});
  SpriteRenderer* far = MakeSprite("Far", FlatSprite(kBlue, kBlue), {0, 0, 10});
  far->Object()->SetLocalScale({4, 4});  // 18 px wide there
  SpriteRenderer* hidden = MakeSprite("OtherLayer", FlatSprite(kGreen, kGreen), {-8, 0, 0});
  hidden->Object()->SetLayer(5);
  // Clears bit 5 alone, so only the sprite put on layer 5 is left out.
  cam->SetCullingMask(~(1u << 5));
  app->Step();
  EXPECT_EQ(Red(PixelAt(160, 90)), 255) << "near in front";
  // The near sprite is 9 pixels wide, about 155 to 164, and the far one 18, from 151 to 169.
  // Column 163 is therefore still red, 166 blue and 171 empty.
  EXPECT_EQ(Red(PixelAt(163, 90)), 255);
  EXPECT_EQ(Blue(PixelAt(166, 90)), 255) << "far, larger sprite around it";
  EXPECT_EQ(Blue(PixelAt(171, 90)), 0);
  EXPECT_EQ(Green(PixelAt(160 - 72, 90)), 0) << "layer not in the culling mask";
}

TEST_F(SpriteDrawing, BloomGlowsAroundAdditiveSpritesOnly) {
  Camera* cam = MakeCamera({0, 0, 0, 1});
  SpriteRenderer* glow = MakeSprite("Glow", FlatSprite(kRed, kRed), {-3, 0, 0});
  glow->SetMaterial(Material::Additive());
  MakeSprite("Plain", FlatSprite(kRed, kRed), {3, 0, 0});
  // Just outside each sprite (half a unit = 9 px from its centre, 18 px per unit).
  auto outside = [&](float wx) { return Red(PixelAt(static_cast<int>(160 + wx * 18 + 11), 90)); };
  // The frame without bloom shows that the sprite does not reach this pixel itself, so the light
  // found there later is the glow.
  app->Step();
  EXPECT_EQ(outside(-3), 0);
  cam->SetBloom(true);
  app->Step();
  EXPECT_GT(outside(-3), 40);
  EXPECT_EQ(outside(3), 0);
}

TEST_F(SpriteDrawing, CameraDrawsIntoATextureThatAnOverlayShows) {
  Camera* screenCam = MakeCamera({0, 0, 0, 1});
  (void)screenCam;
  SceneObject* o = SceneObject::Create("Offscreen");
  // A hundred units aside, far outside the screen camera's view of about 18 units, so the sprite
  // there can reach the screen only through the texture.
  o->SetPosition({100, 0, -10});
  auto* offCam = o->AddComponent<Camera>();
  offCam->SetBackgroundColor({0, 1, 0, 1});
  auto target = std::make_shared<RenderTexture>(64, 64);
  offCam->SetTargetTexture(target);
  MakeSprite("FarAway", FlatSprite(kRed, kRed), {100, 0, 0});
  int drawn = 0;
  int pass = RenderSystem::AddOverlayPass(*app, 10, [&](SDL_Renderer* r) {
    ++drawn;
    // The same size as the texture, so its pixels land one to one in the view's top left corner
    // and the sprite at its centre shows at (32, 32).
    SDL_Rect dst{0, 0, 64, 64};
    SDL_RenderCopy(r, target->Handle(r), nullptr, &dst);
  });
  app->Step();
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(Green(PixelAt(2, 2)), 255) << "the texture camera's background";
  EXPECT_EQ(Red(PixelAt(32, 32)), 255) << "its sprite";
  EXPECT_EQ(Red(PixelAt(160, 90)), 0) << "the screen camera does not see the far sprite";
  // After removal the pass must not run again: the next step leaves the count at 1.
  RenderSystem::RemoveOverlayPass(pass);
  app->Step();
  EXPECT_EQ(drawn, 1);
}

TEST_F(SpriteDrawing, OverlayPassesRunAfterTheWorldInOrder) {
  MakeCamera({0, 0, 1, 1});
  std::string order;
  // Added first but with the higher number. The expected "ab" shows that passes run by their
  // number and not in the order they were added.
  RenderSystem::AddOverlayPass(*app, 5, [&](SDL_Renderer*) { order += "b"; });
  RenderSystem::AddOverlayPass(*app, -1, [&](SDL_Renderer* r) {
    order += "a";
    // Reads the target from inside the pass, so blue here proves that the world was drawn before
    // the first overlay.
    EXPECT_EQ(Blue(PixelAt(1, 1)), 255) << "the world is already drawn";
    (void)r;
  });
  app->Step();
  EXPECT_EQ(order, "ab");
}

// An offset slides the picture inside its quad and wraps: what leaves one side comes in at the other.
TEST_F(SpriteDrawing, TextureOffsetWrapsThePictureAround) {
  struct Case {
    const char* name;
    // In turns of the picture's width. For 0.25 the halves RRGG are read from the second quarter
    // on, R G G, and then the first quarter R follows: RGGR. For -0.25 reading starts at three
    // quarters and gives GRRG.
    float offset;
    bool flip;
    // Red or green at a quarter-unit step across the unit-wide sprite (x = -0.375 .. 0.375).
    const char* colours;
  } cases[] = {
      {"no offset", 0, false, "RRGG"},
      {"half a turn swaps the halves", 0.5f, false, "GGRR"},
      {"a quarter turn", 0.25f, false, "RGGR"},
      {"whole turns change nothing", 2, false, "RRGG"},
      {"a negative offset runs the other way", -0.25f, false, "GRRG"},
      {"a flipped picture slides mirrored", 0.25f, true, "RGGR"},
      {"a flipped picture, half a turn", 0.5f, true, "RRGG"},
  };
  for (const Case& c : cases) {
    World::Get().Reset();
    scene = World::Get().CreateScene("Test", 0);
    MakeCamera();
    // 100 px at 100 px per unit: one unit, 18 screen pixels wide.
    SpriteRenderer* sprite = MakeSprite("Scrolled", FlatSprite(kRed, kGreen), {0, 0, 0});
    // Enlarged to four units, so each quarter of the picture is one unit wide, and the samples at
    // -1.5, -0.5, 0.5 and 1.5 fall in the middle of the quarters, away from the seams.
    sprite->Object()->SetLocalScale({4, 4});
    sprite->SetTextureOffset({c.offset, 0});
    sprite->SetFlipX(c.flip);
    app->Step();
    std::string seen;
    for (float wx : {-1.5f, -0.5f, 0.5f, 1.5f}) {
      const uint32_t p = PixelAt(static_cast<int>(160 + wx * 18), 90);
      // A pixel that is neither red nor green adds a question mark, so a missing piece shows in
      // the failure text at its place.
      seen += Red(p) > 200 ? 'R' : Green(p) > 200 ? 'G' : '?';
    }
    EXPECT_EQ(seen, c.colours) << c.name;
  }
}

// A clip of a fixed screen rectangle, as an interface mask lays one out.
class FixedClip : public InterfaceClip {
 public:
  Rect rect;
  // Returns the rectangle exactly as the test set it, so the cases do not depend on any interface
  // layout.
  Rect VisibleScreenRect() const override { return rect; }
};

TEST_F(SpriteDrawing, AMaskedSpriteShowsOnlyInsideTheInterfaceMasksAboveIt) {
  // Screen rectangles, y up, on the 320 × 180 screen.
  const Rect wide{100, 50, 100, 80}, left{0, 0, 150, 180};
  const struct {
    const char* name;
    SpriteMaskInteraction interaction;
    std::vector<Rect> clips;  // outermost first
    float turn;
    // Red or not at pixels (top-left origin): inside both clips, inside `wide` only, outside.
    bool inBoth, inWideOnly, outside;
  } cases[] = {
      {"not masked draws everywhere", SpriteMaskInteraction::None, {wide}, 0, true, true, true},
      {"masked: only inside", SpriteMaskInteraction::VisibleInsideMask, {wide}, 0, true, true, false},
      {"nested masks intersect", SpriteMaskInteraction::VisibleInsideMask, {left, wide}, 0, true, false, false},
      {"turned sprites are cut too", SpriteMaskInteraction::VisibleInsideMask, {wide}, 20, true, true, false},
      {"no mask above: nothing", SpriteMaskInteraction::VisibleInsideMask, {}, 0, false, false, false},
      {"an empty mask: nothing", SpriteMaskInteraction::VisibleInsideMask, {Rect{10, 10, 0, 0}}, 0, false, false, false},
  };
  for (const auto& c : cases) {
    World::Get().Reset();
    scene = World::Get().CreateScene("Test", 0);
    World::Get().SetActiveScene(scene);
    MakeCamera();
    SceneObject* parent = nullptr;
    // Each mask becomes the child of the one before it, and the sprite goes under the last. An
    // empty list leaves no parent, which is the case without a mask above.
    for (const Rect& r : c.clips) {
      SceneObject* o = SceneObject::Create("Mask", parent);
      o->AddComponent<FixedClip>()->rect = r;
      parent = o;
    }
    SpriteRenderer* sprite = MakeSprite("Masked", FlatSprite(kRed, kRed), {0, 0, 0});
    if (parent) sprite->Object()->SetParent(parent, true);
    // Forty units are 720 pixels, enough to cover the whole view even when turned by 20 degrees.
    // Whatever is missing from the frame was therefore cut by a mask.
    sprite->Object()->SetLocalScale({40, 40});
    sprite->Object()->SetRotation(c.turn);
    sprite->SetMaskInteraction(c.interaction);
    // Drawn after it, unmasked: the clip does not outlive the masked sprite.
    SpriteRenderer* after = MakeSprite("After", FlatSprite(kBlue, kBlue), {-7, -4, 0});
    after->SetSortingOrder(1);
    app->Step();
    // Column 120 lies inside both masks and column 190 only inside the wide one, which tells an
    // intersection of the masks from the innermost mask alone.
    EXPECT_EQ(Red(PixelAt(120, 90)) > 200, c.inBoth) << c.name;
    EXPECT_EQ(Red(PixelAt(190, 90)) > 200, c.inWideOnly) << c.name;
    EXPECT_EQ(Red(PixelAt(20, 20)) > 200, c.outside) << c.name;
    // Column 160 is within the wide mask but row 140 is below its last row, so this checks the cut
    // along y.
    EXPECT_EQ(Red(PixelAt(160, 140)) > 200, c.outside) << c.name << ": below the mask";
    EXPECT_GT(Blue(PixelAt(34, 162)), 200) << c.name << ": the next sprite draws unclipped";
  }
}

}  // namespace
}  // namespace platform
