/*
 * Draws user interface scenes with the real renderer and checks the result by reading pixels back.
 * Each test builds a scene with the default control builders, runs one or more frames through the
 * fixture's step, then probes points chosen well inside or just across an expected edge. Some
 * tests compare two ways of drawing the same thing, pixel by pixel, with a small allowance where
 * the processor's blitters round differently. The small fixtures use a 320 × 180 window, where one
 * pixel is six canvas units; the others work at 1920 × 1080, where the two are equal. Pixel rows
 * count from the top, while pointer positions count from the bottom.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/RichText.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestSupport.h"

namespace platform::uitest {
namespace {

// Gives the tests a small window, a canvas and a red panel over all of it. The panel starts as a
// filled image, so tests that want it plain switch it to the simple type first.
class Drawing : public UiFixture {
 protected:
  void SetUp() override {
    Open(320, 180);  // canvas scale 1/6
    canvas = DefaultControls::CreateCanvas("Canvas");
    image = DefaultControls::CreatePanel(canvas->Object(), "Fill", {1, 0, 0, 1});
    image->SetType(ImageType::Filled);
  }
  // This overload hides the fixture's function of the same name, which takes a packed pixel, so
  // the tests here call that one with its class name in front.
  bool Red(int x, int y) { return UiFixture::Red(PixelAt(x, y)) > 200; }
  Canvas* canvas = nullptr;
  Image* image = nullptr;
};

TEST_F(Drawing, FilledImagesShowTheFilledPartOnly) {
  struct Case {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    // Pixels (from the top-left of the 320 × 180 frame) expected filled and empty.
    std::vector<std::pair<int, int>> filled, empty;
  };
  // The probes sit near the expected edge where they can. A quarter of 320 pixels is 80, so x = 70
  // is filled and x = 90 is not; half the height is 90, so row 100 is filled and row 80 is empty.
  // A clockwise quarter from the bottom sweeps from six to nine o'clock, the lower left. Three
  // quarters from the top leave only the upper left empty.
  const Case cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, 0.25f, true, {{10, 90}, {70, 90}}, {{90, 90}, {300, 90}}},
      {"horizontal from the right", FillMethod::Horizontal, 1, 0.25f, true, {{300, 90}}, {{200, 90}, {10, 90}}},
      {"vertical from the bottom", FillMethod::Vertical, 0, 0.5f, true, {{160, 170}, {160, 100}}, {{160, 80}, {160, 10}}},
      {"radial quarter from the bottom, clockwise", FillMethod::Radial360, 0, 0.25f, true, {{40, 150}, {150, 170}},
       {{40, 30}, {280, 150}, {280, 30}}},
      {"radial quarter from the bottom, anticlockwise", FillMethod::Radial360, 0, 0.25f, false, {{280, 150}},
       {{40, 150}, {40, 30}, {280, 30}}},
      {"radial three quarters from the top", FillMethod::Radial360, 2, 0.75f, true, {{280, 30}, {280, 150}, {40, 150}},
       {{40, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    image->SetFillClockwise(c.clockwise);
    // One image serves all the cases, so each sets the method, origin, amount and direction afresh
    // before its frame is drawn.
    Step();
    for (auto [x, y] : c.filled) EXPECT_TRUE(Red(x, y)) << x << "," << y;
    for (auto [x, y] : c.empty) EXPECT_FALSE(Red(x, y)) << x << "," << y;
  }
}

TEST_F(Drawing, CanvasGroupAlphaFadesWhatIsBelowIt) {
  image->SetType(ImageType::Simple);
  canvas->Object()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Step();
  int r = UiFixture::Red(PixelAt(160, 90));
  // Half of 255 is about 128. The bounds are loose on rounding but still tell this from no fade
  // (255) and from a fade applied twice (about 64).
  EXPECT_GT(r, 100);
  EXPECT_LT(r, 160);
}

// A text picture drawn straight into the running application's software target lands on the pixels
// the renderer's own copy gives a second target over the same background, at positions and sizes
// between whole pixels, tinted, faded and partly off the target.
TEST_F(Drawing, TextStraightIntoTheTargetMatchesTheRenderersCopy) {
#if defined(__x86_64__)
  constexpr int kRounding = 0;  // the renderer's x86-64 blitters, to the bit
#else
  constexpr int kRounding = 2;
#endif
  SDL_Renderer* renderer = app->GetBackend().Renderer();
  SDL_Surface* target = app->GetBackend().SoftwareSurface();
  // The two checks on the renderers make sure the comparison means something: the application's
  // renderer has a target to write into directly, the second one has none and must copy. If both
  // took the same path, the pictures would agree whatever the direct path did.
  ASSERT_NE(soft::Target(renderer), nullptr);
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* copier = SDL_CreateSoftwareRenderer(other);
  ASSERT_EQ(soft::Target(copier), nullptr);
  TextStyle style;
  style.size = 22;
  TextImage text;
  text.Set("Rat <color=#40c0ff>Lv</color> 3", style, 1);
  const float w = static_cast<float>(text.Width()), h = static_cast<float>(text.Height());
  ASSERT_GT(w, 0);
  struct Case {
    const char* what;
    SDL_FRect dst;
    Color tint;
  } cases[] = {
      {"between pixels", {10.7f, 5.2f, w, h}, {1, 1, 1, 1}},
      {"tinted and faded", {40.5f, 60.9f, w, h}, {1, 0.5f, 0.2f, 0.6f}},
      {"a size between pixels", {3.5f, 90.4f, w * 1.5f + 0.6f, h * 1.5f + 0.3f}, {1, 1, 1, 0.9f}},
      {"partly off the target", {-7.3f, 170.6f, w, h}, {0.3f, 1, 0.6f, 1}},
  };
  for (const Case& c : cases) {
    // The same seed for every case gives both surfaces the same noise, wiping out the last case's
    // text. Noise makes the text blend over many different background values, where a flat colour
    // could hide a rounding error. The alpha byte is forced to opaque.
    uint32_t seed = 4242;
    for (int y = 0; y < target->h; ++y)
      for (int x = 0; x < target->w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        static_cast<uint32_t*>(target->pixels)[y * target->pitch / 4 + x] = seed | 0xff000000u;
        static_cast<uint32_t*>(other->pixels)[y * other->pitch / 4 + x] = seed | 0xff000000u;
      }
    text.Draw(renderer, c.dst, c.tint, 0);
    text.Draw(copier, c.dst, c.tint, 0);
    // SDL may hold drawing commands back in a queue, so both renderers are flushed before the
    // surfaces' memory is read.
    SDL_RenderFlush(renderer);
    SDL_RenderFlush(copier);
    // Holds the largest difference found in any colour channel. The shifts 0, 8 and 16 cover blue,
    // green and red; the alpha byte is left out.
    int most = 0;
    for (int y = 0; y < target->h; ++y)
      for (int x = 0; x < target->w; ++x) {
        const uint32_t p = static_cast<uint32_t*>(target->pixels)[y * target->pitch / 4 + x];
        const uint32_t q = static_cast<uint32_t*>(other->pixels)[y * other->pitch / 4 + x];
        for (int k = 0; k < 24; k += 8) most = std::max(most, std::abs(static_cast<int>((p >> k) & 255) - static_cast<int>((q >> k) & 255)));
      }
    EXPECT_LE(most, kRounding) << c.what;
  }
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(copier);
  SDL_FreeSurface(other);
}

// A white half beside a red half, under a half-dark backdrop: the blur material softens the edge
// and lays the backdrop's colour over it; without it the edge stays sharp.
TEST_F(Drawing, TheBlurMaterialBlursWhatIsBehindAndLaysItsColourOver) {
  image->SetType(ImageType::Simple);
  // The image is 960 units wide and centred 480 left of the middle, so it covers exactly the left
  // half: pixels 0 to 159. The backdrop is made after it and therefore lies on top of both
  // colours.
  Image* white = DefaultControls::CreateImage(canvas->Object(), "White", {960, 1080});
  RectTransform::Get(white->Object())->SetAnchoredPosition({-480, 0});
  Image* backdrop = DefaultControls::CreatePanel(canvas->Object(), "Backdrop", {0, 0, 0, 0.5f});
  for (bool blur : {false, true}) {
    SCOPED_TRACE(blur ? "blur" : "plain");
    backdrop->SetMaterial(blur ? Material::Blur() : Material::Default());
    Step();
    // The outer probes are 120 pixels from the colour edge at x = 160, too far for the blur to
    // change them. The third is two pixels inside the white half. Green is what tells the halves
    // apart, since white and red both have full red.
    const uint32_t left = PixelAt(40, 90), right = PixelAt(280, 90), edge = PixelAt(158, 90);
    EXPECT_NEAR(Green(left), 127, 3);
    EXPECT_NEAR(UiFixture::Red(right), 127, 3);
    EXPECT_NEAR(Green(right), 0, 3);
    if (blur) {
      // Under the half-dark backdrop white has a green of about 127 and red has 0. A blurred pixel
      // at the edge must lie clearly between them, whereas the plain one keeps the full 127.
      EXPECT_GT(Green(edge), 20);
      EXPECT_LT(Green(edge), 110);
    } else {
      EXPECT_NEAR(Green(edge), 127, 3);
    }
  }
}

TEST_F(Drawing, MasksClipTheirChildren) {
  image->SetType(ImageType::Simple);
  // The panel turns blue so that a red pixel can only come from the masked child.
  image->SetColor({0, 0, 1, 1});
  // The mask's own image is clear: it clips but adds no colour. Anchored and pivoted at the left
  // middle, its 960 units cover pixels 0 to 159.
  Image* mask = DefaultControls::CreateImage(canvas->Object(), "Mask", {960, 1080}, Color::Clear());
  mask->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  mask->GetRectTransform()->SetPivot({0, 0.5f});
  mask->Object()->AddComponent<RectMask2D>();
  Image* inner = DefaultControls::CreatePanel(mask->Object(), "Inner", {1, 0, 0, 1});
  // The child would reach across all 320 pixels if it were not clipped, so x = 240 is red unless
  // the mask works.
  inner->GetRectTransform()->SetOffsetMax({960, 0});  // twice as wide as the mask
  Step();
  EXPECT_TRUE(Red(80, 90));
  EXPECT_FALSE(Red(240, 90));
}

// A long list's rows past its mask hold no text picture, and come back whole when scrolled in; a
// row across the mask's edge still shows its part inside, as if nothing were left out.
TEST_F(Drawing, LabelsOutOfSightHoldNoPictureAndThoseAtTheMasksEdgeStillShow) {
  image->Object()->SetActive(false);
  // In pixels the mask covers x from 0 to 159 and y from 45 to 134, which are the bounds of the
  // comparison loops below.
  Image* mask = DefaultControls::CreateImage(canvas->Object(), "Mask", {960, 540}, Color::Clear());
  mask->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  mask->GetRectTransform()->SetPivot({0, 0.5f});
  auto* clip = mask->Object()->AddComponent<RectMask2D>();
  // Anchors and pivot are all at the bottom left, so the position given is the distance in canvas
  // units from the mask's bottom left corner to the label's.
  auto label = [&](const char* name, Vector2 at) {
    Label* l = DefaultControls::CreateLabel(mask->Object(), name, "Iron Sword 950 g", 120);
    l->SetColor({1, 1, 0.2f, 1});
    l->SetWordWrap(false);
    auto* rt = l->GetRectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({1200, 160});
    rt->SetAnchoredPosition(at);
    return l;
  };
  Label* across = label("Across", {300, 200});   // runs past the mask's right edge
  // The mask's bottom edge is 270 units above the screen's. The row therefore spans -130 to 30
  // from the screen's bottom, so a thin strip of it is on screen while all of it is outside the
  // mask.
  Label* below = label("Below", {100, -400});    // under the mask, still on screen
  Label* right = label("Right", {1100, 200});    // right of the mask
  Label* offScreen = label("Off", {100, 2000});  // past the top of the screen
  Step();
  EXPECT_TRUE(across->HoldsPicture());
  EXPECT_FALSE(below->HoldsPicture());
  EXPECT_FALSE(right->HoldsPicture());
  EXPECT_FALSE(offScreen->HoldsPicture());
  // Keeps the left half of the frame row by row, 160 pixels to a row, so pixel (x, y) is at y *
  // 160 + x. Both comparisons below rely on that order.
  std::vector<uint32_t> masked;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 160; ++x) masked.push_back(PixelAt(x, y));
  // The same frame without the mask, seen through the mask's rectangle.
  clip->SetEnabled(false);
  Step();
  // Counts bright pixels, so that two blank pictures cannot pass as equal. The yellow text has
  // full green, which is why that channel is read.
  int lit = 0;
  for (int y = 45, i = 45 * 160; y < 135; ++y, i = y * 160)
    for (int x = 0; x < 160; ++x, ++i) {
      ASSERT_EQ(masked[static_cast<size_t>(i)], PixelAt(x, y)) << x << "," << y;
      lit += Green(PixelAt(x, y)) > 128;
    }
  EXPECT_GT(lit, 0);
  // With the clipping off, these two rows are within the screen and need their pictures. The last
  // one starts 2270 units above the screen's bottom, past its height of 1080, and still needs
  // none.
  EXPECT_TRUE(below->HoldsPicture());
  EXPECT_TRUE(right->HoldsPicture());
  EXPECT_FALSE(offScreen->HoldsPicture());
  // Scrolled into sight again, a row shows as it did.
  clip->SetEnabled(true);
  // The row takes the place of the one across the edge, which is hidden. Both have the same text
  // and style, so the frame kept from the start is the right answer, pixel for pixel.
  right->GetRectTransform()->SetAnchoredPosition({300, 200});
  across->Object()->SetActive(false);
  Step();
  for (int y = 45, i = 45 * 160; y < 135; ++y, i = y * 160)
    for (int x = 0; x < 160; ++x, ++i) ASSERT_EQ(masked[static_cast<size_t>(i)], PixelAt(x, y)) << x << "," << y;
}

TEST_F(Drawing, AWorldSpriteSetToTheMaskShowsOnlyInsideIt) {
  image->Object()->SetActive(false);
  SceneObject* eye = SceneObject::Create("Camera");
  eye->SetPosition({0, 0, -10});
  eye->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});
  Image* mask = DefaultControls::CreateImage(canvas->Object(), "Mask", {960, 1080}, Color::Clear());
  mask->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  mask->GetRectTransform()->SetPivot({0, 0.5f});
  mask->Object()->AddComponent<RectMask2D>();
  // The sprite's object is a child of the mask's object. As the first check shows, that alone does
  // not clip it; its mask interaction has to be set.
  SceneObject* figure = SceneObject::Create("Figure", mask->Object());
  auto* sprite = figure->AddComponent<SpriteRenderer>(testsupport::FlatSprite({0, 1, 0, 1}, {0, 1, 0, 1}));
  figure->SetLocalScale({5000, 5000});  // over the whole view wherever the layout puts it
  Step();
  EXPECT_EQ(Green(PixelAt(240, 90)), 255) << "a sprite not set to the mask is drawn everywhere";
  sprite->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  Step();
  EXPECT_EQ(Green(PixelAt(80, 90)), 255);
  EXPECT_EQ(Green(PixelAt(240, 90)), 0) << "cut at the mask's right edge";
  // Disabling the mask does not free the sprite. One that asks to be visible only inside a mask
  // then has no inside left, so even a point that showed before goes black.
  mask->Object()->GetComponent<RectMask2D>()->SetEnabled(false);
  Step();
  EXPECT_EQ(Green(PixelAt(80, 90)), 0) << "no mask in force: nothing";
}

TEST_F(Drawing, ARawImageShowsWhatACameraDrewIntoItsTexture) {
  image->SetType(ImageType::Simple);
  SceneObject* o = SceneObject::Create("MapCamera");
  o->SetPosition({500, 0, -10});
  auto* camera = o->AddComponent<Camera>();
  camera->SetBackgroundColor({0, 1, 0, 1});
  // The camera and the raw image share this texture: the first draws into it, the second shows it.
  // A single step must do both in that order for the check below to hold.
  auto target = std::make_shared<RenderTexture>(64, 64);
  camera->SetTargetTexture(target);
  // In the small window the image covers pixels 80 to 239 across and 45 to 134 down. The centre is
  // therefore inside it, and (10, 10) still shows the red panel.
  RawImage* raw = DefaultControls::CreateRawImage(canvas->Object(), "WorldMap", {960, 540});
  raw->SetRenderTexture(target);
  Step();
  EXPECT_EQ(Green(PixelAt(160, 90)), 255) << "the camera's picture";
  EXPECT_EQ(UiFixture::Red(PixelAt(160, 90)), 0);
  EXPECT_TRUE(Red(10, 10)) << "the panel around it";
  // A released target leaves the camera drawing to the screen again.
  camera->SetTargetTexture(nullptr);
  // The width follows the target: the texture was 64 pixels wide, the window is 320.
  EXPECT_EQ(camera->PixelWidth(), 320);
}

// A camera drawing straight onto the screen in place of its full-screen picture shows, frame by
// frame, exactly what the picture would: while the image covers the screen, once it no longer
// does (smaller, tinted, hidden: the frame is cleared, not left over the last one), and back.
class StraightPicture : public UiFixture {};

TEST_F(StraightPicture, ShowsWhatItsPictureWouldFrameByFrame) {
  Open(320, 180);
  // With this off, every step is drawn anew and a kept frame cannot stand in for one. The setting
  // belongs to the render system rather than to this fixture, so the end of the test turns it back
  // on.
  RenderSystem::SetKeepUnchangedFrames(false);
  struct Stage {
    const char* name;
    bool whole;
    Color tint;
    bool shown;
  };
  // The order matters for the count checked below. The first three whole frames give two straight
  // ones, the next pair gives one, the single one after the tint gives none, and the last pair
  // gives one: four in all. The stages between them each break the condition in a different way:
  // size, tint and visibility.
  const Stage steps[] = {{"whole", true, {1, 1, 1, 1}, true},      {"whole, moved on", true, {1, 1, 1, 1}, true},
                        {"whole again", true, {1, 1, 1, 1}, true},  {"smaller", false, {1, 1, 1, 1}, true},
                        {"whole after", true, {1, 1, 1, 1}, true},  {"whole, later", true, {1, 1, 1, 1}, true},
                        {"tinted", true, {1, 0.5f, 1, 1}, true},    {"whole once more", true, {1, 1, 1, 1}, true},
                        {"hidden", true, {1, 1, 1, 1}, false},      {"shown again", true, {1, 1, 1, 1}, true},
                        {"and on", true, {1, 1, 1, 1}, true}};
  // Each step's whole frame, drawn with the camera going straight or not.
  auto run = [&](bool straight) {
    // Everything in a run hangs below this object, the canvas included, so destroying it clears
    // the scene and the second run starts from the same state as the first.
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* eye = SceneObject::Create("Eye", root);
    eye->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor({0, 0, 0.5f, 1});
    auto picture = std::make_shared<RenderTexture>(320, 180);
    camera->SetTargetTexture(picture);
    camera->SetDrawsStraight(straight);
    SceneObject* mover = SceneObject::Create("Mover", root);
    mover->AddComponent<SpriteRenderer>(testsupport::FlatSprite({1, 0, 0, 0.5f}, {0, 1, 0, 1}, 40));
    Canvas* ui = DefaultControls::CreateCanvas("Ui");
    ui->Object()->SetParent(root);
    // The yellow panel lies below the picture in the canvas. Drawing straight to the screen must
    // not let it show through while the picture covers it.
    Image* under = DefaultControls::CreatePanel(ui->Object(), "Under", {1, 1, 0, 1});  // hidden under the picture
    Place(under, {100, 90}, {80, 60});
    RawImage* raw = DefaultControls::CreateRawImage(ui->Object(), "Picture", {320, 180});
    raw->SetRenderTexture(picture);
    RectTransform::Get(raw->Object())->Stretch();
    Image* over = DefaultControls::CreateImage(ui->Object(), "Over", {40, 20}, {1, 1, 1, 0.5f});
    Place(over, {30, 30}, {40, 20});
    std::vector<std::vector<uint32_t>> frames;
    // The counter keeps running across runs, so a run's own count is the difference from its value
    // here.
    const long long before = RenderSystem::PicturesDrawnStraight();
    for (size_t i = 0; i < std::size(steps); ++i) {
      const Stage& s = steps[i];
      // The sprite moves by 0.7 units a step, from -3 to 4, so neighbouring frames differ and a
      // picture left over from the step before would be found out.
      mover->SetPosition({static_cast<float>(i) * 0.7f - 3, 0, 0});
      RectTransform* rt = RectTransform::Get(raw->Object());
      if (s.whole)
        rt->Stretch();
      else
        Place(raw, {160, 90}, {200, 120});
      raw->SetColor(s.tint);
      raw->Object()->SetActive(s.shown);
      UiFixture::Step();
      // Read back as 320 × 180 pixels of four bytes each, which is why the row length passed is
      // 320 * 4.
      std::vector<uint32_t> pixels(320 * 180);
      SDL_RenderReadPixels(app->GetBackend().Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 320 * 4);
      frames.push_back(std::move(pixels));
    }
    SceneObject::Destroy(root);
    // One more frame runs after the destroy, before the next run builds its own scene.
    UiFixture::Step();
    return std::pair{frames, RenderSystem::PicturesDrawnStraight() - before};
  };
  // The reference run sends the camera through its texture on every frame. The second run changes
  // only the straight setting, so any difference between the frames comes from that.
  const auto [viaPicture, noneStraight] = run(false);
  const auto [straight, drawnStraight] = run(true);
  EXPECT_EQ(noneStraight, 0);
  // Straight from the second whole frame of each run of them: 2 + 1 + 1.
  EXPECT_EQ(drawnStraight, 4);
#if defined(__x86_64__)
  constexpr int kRounding = 0;  // the renderer's x86-64 blitters, to the bit
#else
  constexpr int kRounding = 1;  // its other blitters round blends apart from the straight path
#endif
  auto channelsDiffer = [&](uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
      // Both bytes become signed integers before the subtraction; unsigned values would wrap
      // around when the second is larger. Unlike the text comparison above, this one includes the
      // alpha byte.
      const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
      if (d > kRounding || d < -kRounding) return true;
    }
    return false;
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].name);
    size_t differ = 0;
    // A pixel that differs adds one, so a failure tells how many pixels are off, and the trace
    // names the stage.
    for (size_t p = 0; p < viaPicture[i].size(); ++p) differ += channelsDiffer(viaPicture[i][p], straight[i][p]);
    EXPECT_EQ(differ, 0u);
  }
  RenderSystem::SetKeepUnchangedFrames(true);
}

// A screen-sized picture on a screen-sized image (the map camera's texture) is drawn where it
// belongs: the software renderer's triangles overflow at this size unless they are split.
class ScreenSizedPicture : public UiFixture {};

TEST_F(ScreenSizedPicture, ARawImageShowsEachQuarterInItsPlace) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  SDL_Surface* quarters = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(quarters, nullptr);
  const uint32_t colours[4] = {0xffff0000, 0xff0000ff, 0xff00ff00, 0xffffffff};  // top left, top right, bottom left, bottom right
  for (int q = 0; q < 4; ++q) {
    // The remainder picks the column and the quotient the row: quarter 3 starts at (960, 540), the
    // bottom right.
    SDL_Rect r{(q % 2) * 960, (q / 2) * 540, 960, 540};
    SDL_FillRect(quarters, &r, colours[q]);
  }
  // Image, texture and screen have the same size, so each texel lands on one pixel and the colours
  // can be compared exactly.
  RawImage* raw = DefaultControls::CreateRawImage(canvas->Object(), "Map", {1920, 1080});
  raw->SetTexture(std::make_shared<Texture>("Quarters", quarters));
  Step();
  // The probes lie close to the outer corners and on both sides of the inner edges: 950 and 970
  // around x = 960, 530 and 550 around y = 540. A quarter that is shifted by more than a few
  // pixels or stretched gives a wrong colour at one of them.
  const struct {
    int x, y;
    uint32_t colour;
  } probes[] = {{5, 5, colours[0]},       {950, 530, colours[0]},  {970, 5, colours[1]},  {1914, 530, colours[1]},
                {5, 550, colours[2]},     {950, 1074, colours[2]}, {970, 550, colours[3]}, {1914, 1074, colours[3]},
                {480, 270, colours[0]},   {1440, 810, colours[3]}};
  for (const auto& p : probes) EXPECT_EQ(PixelAt(p.x, p.y), p.colour) << p.x << ", " << p.y;
}

// Everything the toolkit draws, over a world sprite and a particle effect.
class WidgetPicture : public UiFixture {};

// Lays out one scene with the toolkit's widgets and saves it as an image for a person to look at.
// The checks themselves cover only that the dropdown opens and that the screenshot file is
// written.
TEST_F(WidgetPicture, EveryWidgetLegibleOverTheWorld) {
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->SetPosition({0, 0, -10});
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetBackgroundColor({0.16f, 0.22f, 0.3f, 1});
  SceneObject* hero = SceneObject::Create("Hero");
  hero->SetPosition({-6.5f, -3, 0});
  hero->SetLocalScale({2, 2});
  hero->AddComponent<SpriteRenderer>(Sprite::Load("Sprites/Hero"));
  // A world-space canvas floating over the hero: its name and a bar.
  Canvas* heroUi = DefaultControls::CreateCanvas("Hero UI");
  heroUi->SetRenderMode(RenderMode::WorldSpace);
  heroUi->SetReferencePixelsPerUnit(100);
  heroUi->Object()->SetPosition({-6.5f, -1.2f, 0});
  // At 100 canvas units to a world unit, the canvas is 2.4 × 0.7 units in the world.
  RectTransform::Get(heroUi->Object())->SetSizeDelta({240, 70});
  Label* heroName = DefaultControls::CreateLabel(heroUi->Object(), "Name", "<b>Герой</b> Lv 7", 34, {240, 40});
  heroName->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform::Get(heroName->Object())->SetAnchoredPosition({0, 15});
  Image* heroBar = DefaultControls::CreateImage(heroUi->Object(), "Bar", {200, 16}, {0.3f, 0.9f, 0.3f, 1});
  heroBar->SetType(ImageType::Filled);
  heroBar->SetFillAmount(0.7f);
  RectTransform::Get(heroBar->Object())->SetAnchoredPosition({0, -20});
  SceneObject* sparks = SceneObject::Create("Sparks");
  sparks->SetPosition({8.5f, -4.3f, 0});
  ParticleSettings ps;
  ps.rateOverTime = 60;
  ps.startSize = MinMax{0.3f, 0.6f};
  ps.startSpeed = MinMax{1, 3};
  ps.coneAngle = 30;
  ps.direction = {-1, 0.4f};
  ps.startColor = {1, 0.8f, 0.2f, 1};
  // The end colour has no alpha, so a spark fades out as it turns red.
  ps.endColor = {1, 0.2f, 0.1f, 0};
  sparks->AddComponent<ParticleSystem>(ps);

  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  SceneObject* root = canvas->Object();
  auto place = [](Component* c, Vector2 centre) {
    // Takes the centre as measured on the picture, right and down from the top left corner. The
    // rect transform's y grows upwards, hence the minus sign: {960, 60} puts the title 60 units
    // below the top edge.
    auto* rt = RectTransform::Get(c->Object());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetAnchoredPosition({centre.x, -centre.y});  // from the top-left
  };

  Label* title = DefaultControls::CreateLabel(root, "Title",
                                              "<b>Widgets</b> · <color=#ffd200>Привет, мир</color> · "
                                              "<i>Hello, world</i> · <size=40><color=lime>1,234,567</color></size>",
                                              56, {1800, 90});
  title->SetAlignment(TextAnchor::MiddleCenter);
  place(title, {960, 60});

  Label* wrapped = DefaultControls::CreateLabel(
      root, "Wrapped",
      "<align=left>Rich text wraps inside its rectangle: <color=red>red</color>, <color=#4af>blue</color>, "
      "<b>bold</b> and <i>italic</i> words.\nСъешь же ещё этих мягких французских булок.</align>",
      30, {700, 170});
  wrapped->SetColor({0.95f, 0.95f, 0.95f, 1});
  place(wrapped, {400, 210});
  Label* gold = DefaultControls::CreateLabel(root, "Gold", "", 44, {420, 60});
  // The label turns the number into text itself; that text is then read back and given its prefix.
  gold->SetNumber(1234567);
  gold->SetText("Gold: " + gold->Text());
  gold->SetColor({1, 0.92f, 0.016f, 1});
  gold->SetAlignment(TextAnchor::MiddleRight);
  place(gold, {1650, 160});

  Button* play = DefaultControls::CreateButton(root, "Play", "Play");
  place(play, {1000, 170});
  Button* off = DefaultControls::CreateButton(root, "Disabled", "Disabled");
  off->SetInteractable(false);
  place(off, {1000, 270});

  SceneObject* groupObj = SceneObject::Create("Group", root);
  auto* group = groupObj->AddComponent<ToggleGroup>();
  const char* names[] = {"Sound", "Music", "Звук"};
  for (int i = 0; i < 3; ++i) {
    Toggle* t = DefaultControls::CreateToggle(root, names[i], names[i]);
    // The rows are 70 apart, at 360, 430 and 500. The toggle outside the group follows at 570, in
    // the same step.
    place(t, {220, 360.f + 70.f * static_cast<float>(i)});
    // A toggle joins the group before it is switched on, so the group is already in place when its
    // state changes.
    t->SetGroup(group);
    if (i == 1) t->SetIsOn(true);
  }
  Toggle* solo = DefaultControls::CreateToggle(root, "Blood", "Blood (off)");
  place(solo, {220, 570});

  Slider* volume = DefaultControls::CreateSlider(root, "Volume", {440, 40});
  volume->SetValue(0.7f);
  place(volume, {660, 380});
  Label* sliderLabel = DefaultControls::CreateLabel(root, "VolumeLabel", "Volume 70%", 28, {440, 40});
  sliderLabel->SetColor(Color::White());
  place(sliderLabel, {660, 340});

  Dropdown* lang = DefaultControls::CreateDropdown(root, "Language", {"English", "Português", "Русский", "Español"});
  // Options count from 0, so this selects the third.
  lang->SetValue(2);
  place(lang, {660, 470});
  Dropdown* open = DefaultControls::CreateDropdown(root, "Region", {"USCentral", "USEast", "EUWest", "Brazil", "Asia"});
  place(open, {1050, 400});

  InputField* name = DefaultControls::CreateInputField(root, "Name", "Player name...");
  name->SetText("Игрок_42");
  place(name, {660, 570});
  InputField* pass = DefaultControls::CreateInputField(root, "Password", "Password");
  pass->SetContentType(InputField::ContentType::Password);
  pass->SetText("hunter2");
  place(pass, {660, 660});
  InputField* empty = DefaultControls::CreateInputField(root, "Empty", "Type here...");
  place(empty, {660, 750});

  ScrollRect* list = DefaultControls::CreateScrollView(root, "List", {420, 300});
  place(list, {1500, 420});
  auto* layout = list->Content()->Object()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({10, 10, 10, 10});
  layout->SetSpacing(8);
  layout->SetChildForceExpand(true, false);
  // The rows set the content's height, which the fitter takes over: 8 rows of 60, 7 gaps of 8 and
  // 20 of padding make 556. That is more than the view's 300, so there is something to scroll. The
  // width is left unconstrained because the content already follows the viewport.
  list->Content()->Object()->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                                       ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 1; i <= 8; ++i) {
    Button* row = DefaultControls::CreateButton(list->Content()->Object(), "Row" + std::to_string(i),
                                                "Row " + std::to_string(i) + " · Строка", {380, 60});
    row->Object()->AddComponent<LayoutElement>()->SetPreferredSize(-1, 60);
  }

  // Bars and a cooldown: horizontal and radial fills, and an icon keeping its aspect.
  Image* back = DefaultControls::CreateImage(root, "HpBack", {440, 36}, {0.2f, 0.05f, 0.05f, 1});
  place(back, {660, 850});
  // The bar has the same size and place as its dark back and is made after it, so it lies on top.
  // Its fill matches the text over it: 87 / 150 = 0.58.
  Image* hp = DefaultControls::CreateImage(root, "Hp", {440, 36}, {0.85f, 0.15f, 0.15f, 1});
  hp->SetType(ImageType::Filled);
  hp->SetFillAmount(0.58f);
  place(hp, {660, 850});
  Label* hpText = DefaultControls::CreateLabel(root, "HpText", "87/150", 28, {440, 36});
  hpText->SetAlignment(TextAnchor::MiddleCenter);
  place(hpText, {660, 850});
  Image* cooldown = DefaultControls::CreateImage(root, "Cooldown", {120, 120}, {0.3f, 0.8f, 1, 1});
  cooldown->SetType(ImageType::Filled);
  cooldown->SetFillMethod(FillMethod::Radial360);
  // Origin 2 starts the sweep at the top, as in the radial case of the fill test.
  cooldown->SetFillOrigin(2);
  cooldown->SetFillAmount(0.65f);
  place(cooldown, {780, 960});
  Image* icon = DefaultControls::CreateImage(root, "Icon", {200, 120});
  icon->SetSprite(Sprite::Load("Sprites/Sword"));
  icon->SetPreserveAspect(true);
  place(icon, {960, 960});
  RawImage* raw = DefaultControls::CreateRawImage(root, "Raw", {160, 120});
  raw->SetTexture(Texture::Load("Sprites/Shield"));
  place(raw, {1140, 960});

  // A faded panel with a grid of slots and a row of buttons.
  Image* panel = DefaultControls::CreateImage(root, "Inventory", {560, 330}, {0.1f, 0.1f, 0.12f, 0.9f});
  place(panel, {1500, 800});
  // The group's alpha multiplies with the panel's own, 0.9 × 0.85 = 0.765, and fades the slots and
  // buttons inside as well.
  panel->Object()->AddComponent<CanvasGroup>()->SetAlpha(0.85f);
  SceneObject* grid = SceneObject::Create("Grid", panel->Object());
  auto* grt = RectTransform::Get(grid);
  grt->Stretch();
  grt->SetOffsetMax({0, -10});
  // The lower 90 units stay free for the button row, which is 70 high and starts 10 above the
  // panel's bottom. With 10 off the top as well, the grid has 230 of the 330 units. Two rows of 80
  // with a gap of 10 need 170.
  grt->SetOffsetMin({0, 90});
  auto* gl = grid->AddComponent<GridLayoutGroup>();
  gl->SetCellSize({80, 80});
  gl->SetSpacing({10, 10});
  gl->SetPadding({15, 15, 0, 0});
  gl->SetChildAlignment(TextAnchor::UpperCenter);
  // Five columns of 80 with four gaps of 10 and 30 of padding take 470 of the panel's 560 units,
  // so the ten slots make two full rows.
  gl->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 5);
  for (int i = 0; i < 10; ++i) {
    // The size given here does not matter: the grid sets each slot to its cell size.
    Image* slot = DefaultControls::CreateImage(grid, "Slot", {10, 10}, placeholder::ColorFor("slot" + std::to_string(i)));
    Label* n = DefaultControls::CreateLabel(slot->Object(), "Qty", std::to_string(i + 1), 26, {70, 30});
    n->SetAlignment(TextAnchor::LowerRight);
    n->GetRectTransform()->SetAnchors({1, 0}, {1, 0});
    n->GetRectTransform()->SetPivot({1, 0});
  }
  SceneObject* row = SceneObject::Create("Buttons", panel->Object());
  auto* rrt = RectTransform::Get(row);
  rrt->SetAnchors({0, 0}, {1, 0});
  rrt->SetPivot({0.5f, 0});
  // The anchors span the panel's width, so the negative delta makes the row 20 narrower than the
  // panel: 540 of 560, or 10 free on each side.
  rrt->SetSizeDelta({-20, 70});
  rrt->SetAnchoredPosition({0, 10});
  auto* hl = row->AddComponent<HorizontalLayoutGroup>();
  hl->SetSpacing(10);
  DefaultControls::CreateButton(row, "Equip", "Equip");
  DefaultControls::CreateButton(row, "Sell", "Sell");
  DefaultControls::CreateButton(row, "Use", "Use");

  Step();
  // The content is 556 high in a view of 300, which leaves 256 to scroll; the middle position
  // hides 128 at either end.
  list->SetVerticalNormalizedPosition(0.5f);  // once the content has its size
  Step();
  // The pointer over the play button (highlighted), the region list opened with a press.
  Move({1000, 1080 - 170});
  // The pointer's y counts from the bottom and the widgets were placed from the top, so the height
  // is turned round. This is the centre of the closed dropdown.
  Tap({1050, 1080 - 400});
  ASSERT_TRUE(open->IsExpanded());
  name->ActivateInputField();  // shows the caret
  Step(30);  // let the sparks fly
  // The folder comes from the environment, or is the working directory if the variable is not set.
  // It is tested before a string is made from it, because a string cannot be built from a null
  // pointer.
  std::string path = (std::getenv("ZORV_TEST_OUTPUT") ? std::string(std::getenv("ZORV_TEST_OUTPUT")) : std::string(".")) +
                     "/platform-widgets.png";
  ASSERT_TRUE(Screenshot(path));
  // One more frame runs before the file is looked for.
  Step();
  FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr) << path;
  std::fclose(file);
}

}  // namespace
}  // namespace platform::uitest

namespace platform::uitest {
namespace {

class WorldCanvas : public UiFixture {};

// Follows one button from world units to screen pixels, both for drawing and for taps, and then
// checks that an overlay canvas wins over it in both.
TEST_F(WorldCanvas, StandsInTheWorldSeenThroughTheCameraAndTakesTaps) {
  SceneObject* cam = SceneObject::Create("Camera");
  cam->SetPosition({0, 0, -10});
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});  // size 5: 108 pixels per unit
  Canvas* world = DefaultControls::CreateCanvas("Unit UI");
  world->SetRenderMode(RenderMode::WorldSpace);
  world->SetReferencePixelsPerUnit(100);
  world->Object()->SetPosition({2, 1, 0});
  RectTransform::Get(world->Object())->SetSizeDelta({200, 100});  // 2 × 1 world units
  Button* b = DefaultControls::CreateButton(world->Object(), "Select", "Select", {200, 100});
  // Red stands out against the camera's black background, so the red channel alone tells where the
  // button ends.
  b->TargetGraphic()->SetColor({1, 0, 0, 1});
  int clicks = 0;
  b->onClick.Add(b, [&] { ++clicks; });
  Step();
  // Centre on screen: (960 + 2 × 108, 540 + 108); 216 × 108 pixels.
  EXPECT_GT(Red(PixelAt(1176, 1080 - 648)), 200);
  // The button reaches 108 pixels to each side of its centre, so 100 to the right is still on it
  // and 115 is past its edge. The taps below use the same two points.
  EXPECT_GT(Red(PixelAt(1176 + 100, 1080 - 648)), 200);
  EXPECT_LT(Red(PixelAt(1176 + 115, 1080 - 648)), 50);
  // Taps count from the bottom and pixels from the top: 648 here is the row 1080 - 648 = 432 read
  // above.
  Tap({1176 + 100, 648});
  Tap({1176 + 115, 648});
  EXPECT_EQ(clicks, 1);

  // An overlay canvas lies over it.
  Canvas* overlay = DefaultControls::CreateCanvas("HUD");
  Image* cover = DefaultControls::CreateImage(overlay->Object(), "Cover", {100, 100}, {0, 0, 1, 1});
  // Centred on the button but smaller, the cover hides its middle only.
  Place(cover, {1176, 648}, {100, 100});
  Step();
  EXPECT_GT(Blue(PixelAt(1176, 1080 - 648)), 200);
  Tap({1176, 648});
  // The count stays at 1: the plain image has no click action of its own, yet it keeps the tap
  // from reaching the button below.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::uitest
