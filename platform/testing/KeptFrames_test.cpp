// A headless frame that would draw what the last one drew keeps its pixels: each kind of drawing
// notes itself, so a change to any of them draws the frame again, and a kept frame is the frame drawn.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {
namespace {

struct Screen {
  SpriteRenderer* sprite = nullptr;
  LineRenderer* line = nullptr;
  WorldText* text = nullptr;
  Image* flat = nullptr;
  Image* bar = nullptr;
  Label* label = nullptr;
  RawImage* feed = nullptr;
  SceneObject* feedCamera = nullptr;
};

// A world camera and one of each drawn thing, with a second camera feeding a picture to the interface.
Screen Build(HeadlessApp& app) {
  Screen s;
  app.BuildScene([&](Scene&) {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    s.sprite = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>(Sprite::Load("Sprites/Icons/MiniGame_Boxing"));
    SceneObject* line = SceneObject::Create("Line");
    s.line = line->AddComponent<LineRenderer>();
    s.line->SetPositions({{-2, -1, 0}, {2, 1, 0}});
    s.line->SetWidth(0.1f);
    SceneObject* words = SceneObject::Create("Words");
    words->SetLayer(5);
    s.text = words->AddComponent<WorldText>();
    s.text->SetText("Round 1");
    s.feedCamera = SceneObject::Create("Feed Camera");
    s.feedCamera->SetLocalPosition({0, 0, -10});
    auto* feed = s.feedCamera->AddComponent<Camera>();
    feed->SetTargetTexture(std::make_shared<RenderTexture>(64, 36));
    feed->SetCullingMask(~(1u << 5));  // text seen at two sizes is laid out again at each
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    s.flat = DefaultControls::CreateImage(canvas->Object(), "Flat", {200, 100}, {0.2f, 0.4f, 0.8f, 0.5f});
    s.bar = DefaultControls::CreateImage(canvas->Object(), "Bar", {300, 20}, {0.9f, 0.7f, 0.2f, 1});
    s.bar->SetType(ImageType::Filled);
    s.bar->SetFillMethod(FillMethod::Horizontal);
    s.bar->SetFillAmount(0.5f);
    RectTransform::Get(s.bar->Object())->SetAnchoredPosition({0, -120});
    s.label = DefaultControls::CreateLabel(canvas->Object(), "Label", "Ready", 40);
    s.feed = DefaultControls::CreateRawImage(canvas->Object(), "Feed", {128, 72});
    s.feed->SetRenderTexture(feed->TargetTexture());
    RectTransform::Get(s.feed->Object())->SetAnchoredPosition({200, 120});
  });
  return s;
}

std::vector<uint32_t> Pixels(const std::string& path) {
  std::vector<uint32_t> out;
  SDL_Surface* png = IMG_Load(path.c_str());
  if (!png) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  if (!s) return out;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) out.push_back(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
  SDL_FreeSurface(s);
  return out;
}

class KeptFrames : public ::testing::Test {
 protected:
  void SetUp() override { RenderSystem::SetCheckKeptFrames(true); }
  void TearDown() override { RenderSystem::SetCheckKeptFrames(false); }
};

// A camera over a map about the screen's size (a kept copy drawn 1:1), and a sprite above it.
SceneObject* MapWithSpriteAbove(const std::string& name, Vector2 scale) {
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->SetLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  SceneObject* map = SceneObject::Create("Map");
  map->SetLocalScale({7, 4});
  map->AddComponent<SpriteRenderer>(Sprite::Load("Sprites/Icons/MiniGame_Boxing"));
  SceneObject* sprite = SceneObject::Create(name);
  sprite->SetLocalScale(scale);
  sprite->AddComponent<SpriteRenderer>(Sprite::Load("Sprites/Icons/MiniGame_ArmWrestling"))->SetSortingOrder(1);
  return sprite;
}

TEST_F(KeptFrames, AStillFrameIsKeptAndEveryChangeDrawsAgain) {
  HeadlessApp app({.width = 320, .height = 180});
  Screen s = Build(app);
  app.Step(2);
  const long long differed = RenderSystem::KeptFramesThatDiffered();
  long long kept = RenderSystem::FramesKept();
  app.Step(3);
  EXPECT_EQ(RenderSystem::FramesKept(), kept + 3) << "nothing changed";

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"sprite colour", [&] { s.sprite->SetColor({1, 0.5f, 0.5f, 1}); }},
      {"sprite place", [&] { s.sprite->Object()->SetLocalPosition({0.5f, 0, 0}); }},
      {"sprite picture", [&] { s.sprite->SetSprite(Sprite::Load("Sprites/Icons/MiniGame_ArmWrestling")); }},
      {"line", [&] { s.line->SetPositions({{-2, 1, 0}, {2, -1, 0}}); }},
      {"world text", [&] { s.text->SetText("Round 2"); }},
      {"interface colour", [&] { s.flat->SetColor({0.8f, 0.4f, 0.2f, 0.5f}); }},
      {"bar fill", [&] { s.bar->SetFillAmount(0.75f); }},
      {"label text", [&] { s.label->SetText("Go"); }},
      {"camera feed", [&] { s.feedCamera->SetLocalPosition({1, 0, -10}); }},
      {"hidden", [&] { s.flat->Object()->SetActive(false); }},
  };
  for (const auto& [what, change] : changes) {
    kept = RenderSystem::FramesKept();
    change();
    app.Step();
    EXPECT_EQ(RenderSystem::FramesKept(), kept) << what << ": the frame is drawn";
    app.Step();
    EXPECT_EQ(RenderSystem::FramesKept(), kept + 1) << what << ": then kept";
  }
  EXPECT_EQ(RenderSystem::KeptFramesThatDiffered(), differed) << "a kept frame is the frame drawn";
}

// Frames that keep changing are noted only now and then: a frame drawn unnoted is never taken for
// one noted before it (here the picture goes round a few places, as many as each cycle says), and
// a picture coming to rest is kept again within a few frames.
TEST_F(KeptFrames, APictureThatKeepsChangingIsDrawnEveryFrameAndKeptSoonAfterItRests) {
  HeadlessApp app({.width = 320, .height = 180});
  Screen s = Build(app);
  app.Step(2);
  const long long differed = RenderSystem::KeptFramesThatDiffered();
  long long kept = RenderSystem::FramesKept();
  for (int cycle = 2; cycle <= 9; ++cycle)
    for (int i = 0; i < 30; ++i) {
      s.sprite->Object()->SetLocalPosition({0.1f + 0.2f * static_cast<float>(i % cycle), 0, 0});
      app.Step();
    }
  EXPECT_EQ(RenderSystem::FramesKept(), kept) << "every frame moved";
  app.Step(10);
  EXPECT_GT(RenderSystem::FramesKept(), kept) << "at rest";
  kept = RenderSystem::FramesKept();
  app.Step(3);
  EXPECT_EQ(RenderSystem::FramesKept(), kept + 3) << "and kept from then on";
  EXPECT_EQ(RenderSystem::KeptFramesThatDiffered(), differed);
}

TEST_F(KeptFrames, AScreenshotOfAKeptFrameIsTheDrawnFrame) {
  const std::string dir = OutputDir();
  std::vector<uint32_t> drawn, kept;
  {
    RenderSystem::SetKeepUnchangedFrames(false);
    HeadlessApp app({.width = 320, .height = 180});
    Build(app);
    app.Step(3);
    app.Screenshot(dir + "/kept-frames-drawn.png");
    drawn = Pixels(dir + "/kept-frames-drawn.png");
    RenderSystem::SetKeepUnchangedFrames(true);
  }
  {
    HeadlessApp app({.width = 320, .height = 180});
    Build(app);
    app.Step(3);
    const long long before = RenderSystem::FramesKept();
    app.Screenshot(dir + "/kept-frames-kept.png");
    EXPECT_EQ(RenderSystem::FramesKept(), before + 1);
    kept = Pixels(dir + "/kept-frames-kept.png");
  }
  ASSERT_FALSE(drawn.empty());
  EXPECT_TRUE(drawn == kept);
}

// An upright picture lands on whole pixels: moving by a quarter of one (a sprite bobbing as it
// breathes) it draws what it drew until it crosses a pixel, and only then is the frame drawn.
TEST_F(KeptFrames, ASpriteMovingByLessThanAPixelIsKeptUntilItCrossesOne) {
  HeadlessApp app({.width = 320, .height = 180});
  Screen s = Build(app);
  app.Step(3);
  const long long differed = RenderSystem::KeptFramesThatDiffered();
  const long long kept = RenderSystem::FramesKept(), drawn = RenderSystem::FramesDrawn();
  // 18 pixels a unit at the camera's default size.
  constexpr float kQuarterPixel = 1.f / 18.f / 4.f;
  for (int i = 1; i <= 16; ++i) {
    s.sprite->Object()->SetLocalPosition({kQuarterPixel * static_cast<float>(i), 0, 0});
    app.Step();
  }
  const long long keptNow = RenderSystem::FramesKept() - kept, drawnNow = RenderSystem::FramesDrawn() - drawn;
  EXPECT_GE(keptNow, 8) << "between pixels";
  EXPECT_GE(drawnNow, 3) << "four pixels crossed";
  EXPECT_EQ(RenderSystem::KeptFramesThatDiffered(), differed) << "a kept frame is the frame drawn";
}

// A sprite moving about wholly off the screen draws nothing; one reaching a pixel of it is drawn.
TEST_F(KeptFrames, ASpriteMovingOffTheScreenLeavesTheFrameKept) {
  HeadlessApp app({.width = 320, .height = 180});
  Screen s = Build(app);
  s.sprite->Object()->SetLocalPosition({20, 0, 0});
  app.Step(3);
  const long long differed = RenderSystem::KeptFramesThatDiffered();
  long long kept = RenderSystem::FramesKept();
  for (int i = 0; i < 10; ++i) {
    s.sprite->Object()->SetLocalPosition({20.f + 0.3f * static_cast<float>(i), 3.f * static_cast<float>(i % 3), 0});
    app.Step();
  }
  EXPECT_EQ(RenderSystem::FramesKept(), kept + 10) << "off the screen";
  // The screen is 320 / 180 × 10 units wide at the camera's default size: its right edge at x 8.9;
  // the picture reaches a few pixels into it.
  kept = RenderSystem::FramesKept();
  s.sprite->Object()->SetLocalPosition({9.0f, 0, 0});
  app.Step();
  EXPECT_EQ(RenderSystem::FramesKept(), kept) << "at the edge";
  EXPECT_EQ(RenderSystem::KeptFramesThatDiffered(), differed);
}

// An opaque fill over the whole screen hides the world under it: what moves there (seen only by the
// screen's camera) neither draws nor stops the frame being kept, and once the fill lets it show again the frame is drawn whole, as
// a frame drawn every time draws it.
TEST_F(KeptFrames, AWorldUnderAnOpaqueFillOverTheScreenLeavesTheFrameKept) {
  const std::string dir = OutputDir();
  auto shoot = [&](HeadlessApp& app, const std::string& name) {
    app.Screenshot(dir + "/" + name);
    return Pixels(dir + "/" + name);
  };
  struct Cover {
    Color color{0.1f, 0.1f, 0.15f, 1};
    Vector2 inset{0, 0};  // of the stretched fill's size
    bool shown = true;
  };
  const Cover opaque;
  auto build = [&](HeadlessApp& app, const Cover& c) {
    Screen s = Build(app);
    Image* cover = nullptr;
    app.BuildScene([&](Scene&) {
      Canvas* canvas = DefaultControls::CreateCanvas("Cover Canvas");
      canvas->SetSortingOrder(50);
      cover = DefaultControls::CreateImage(canvas->Object(), "Cover", {1, 1}, c.color);
      RectTransform::Get(cover->Object())->Stretch();
      RectTransform::Get(cover->Object())->SetSizeDelta(c.inset);
      cover->Object()->SetActive(c.shown);
      DefaultControls::CreateLabel(canvas->Object(), "Title", "Title", 40);
    });
    return std::pair{s, cover};
  };
  const std::vector<std::pair<const char*, Cover>> uncovers = {
      {"translucent", {.color = {0.1f, 0.1f, 0.15f, 0.5f}}},
      {"smaller", {.inset = {-20, 0}}},
      {"gone", {.shown = false}},
  };
  for (const auto& [what, uncovered] : uncovers) {
    std::vector<uint32_t> shown;
    const Vector3 moved{1, 0, 0};
    {
      HeadlessApp app({.width = 320, .height = 180});
      auto [s, cover] = build(app, opaque);
      app.Step(3);
      const long long differed = RenderSystem::KeptFramesThatDiffered();
      const std::vector<uint32_t> still = shoot(app, "covered-still.png");
      const long long kept = RenderSystem::FramesKept();
      for (int i = 1; i <= 20; ++i) {
        s.text->Object()->SetLocalPosition(moved * (0.05f * static_cast<float>(i)));
        app.Step();
      }
      EXPECT_GE(RenderSystem::FramesKept(), kept + 19) << what << ": the moving text is hidden";
      EXPECT_TRUE(shoot(app, "covered-moved.png") == still) << what;
      cover->SetColor(uncovered.color);
      RectTransform::Get(cover->Object())->SetSizeDelta(uncovered.inset);
      cover->Object()->SetActive(uncovered.shown);
      const long long before = RenderSystem::FramesKept();
      app.Step();
      EXPECT_EQ(RenderSystem::FramesKept(), before) << what << ": drawn";
      shown = shoot(app, "uncovered.png");
      EXPECT_FALSE(shown == still) << what;
      cover->SetColor(opaque.color);
      RectTransform::Get(cover->Object())->SetSizeDelta(opaque.inset);
      cover->Object()->SetActive(true);
      app.Step(2);
      EXPECT_TRUE(shoot(app, "covered-again.png") == still) << what;
      EXPECT_EQ(RenderSystem::KeptFramesThatDiffered(), differed) << what << ": a kept frame is the frame drawn";
    }
    // The same screen drawn every frame from the start.
    RenderSystem::SetKeepUnchangedFrames(false);
    std::vector<uint32_t> drawn;
    {
      HeadlessApp app({.width = 320, .height = 180});
      auto [s, cover] = build(app, uncovered);
      s.text->Object()->SetLocalPosition(moved);
      app.Step(3);
      drawn = shoot(app, "uncovered-drawn.png");
    }
    RenderSystem::SetKeepUnchangedFrames(true);
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(shown == drawn) << what << ": the world shows again as drawn";
  }
}

// A window's opaque body over the world, two frames running: what moves wholly under it is not
// noted, so those frames are kept; a move that reaches past its edge, and the body's closing, draw
// the frame again. Every frame is the frame drawn each time from the start.
TEST_F(KeptFrames, ASpriteMovingWhollyUnderAWindowsBodyLeavesTheFrameKept) {
  struct Step {
    Vector3 at;
    bool open = true;
    bool kept;
  };
  // The body is about 233 × 117 pixels in the middle, 13 × 6.5 units.
  const std::vector<Step> steps = {
      {{0.3f, 0, 0}, true, true},     {{0.6f, 0.2f, 0}, true, true}, {{-0.5f, -0.3f, 0}, true, true},
      {{0.1f, 0.4f, 0}, true, true},  {{6.4f, 0, 0}, true, false},   {{6.4f, 0, 0}, true, true},
      {{0.2f, 0, 0}, true, false},    {{0.2f, 0, 0}, false, false},  {{-0.4f, 0, 0}, false, false},
  };
  auto run = [&](bool keep) {
    RenderSystem::SetKeepUnchangedFrames(keep);
    HeadlessApp app({.width = 320, .height = 180});
    SceneObject* mover = nullptr;
    Image* body = nullptr;
    app.BuildScene([&](Scene&) {
      mover = MapWithSpriteAbove("Mover", {0.5f, 0.5f});
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      DefaultControls::CreatePanel(canvas->Object(), "Dim", {0, 0, 0, 0.6f});
      body = DefaultControls::CreateImage(canvas->Object(), "Window", {1400, 700}, {0.13f, 0.14f, 0.2f, 1});
      DefaultControls::CreateLabel(body->Object(), "Title", "Spell", 120);
    });
    app.Step(4);
    const long long differed = RenderSystem::KeptFramesThatDiffered();
    std::vector<std::vector<uint32_t>> frames;
    for (size_t i = 0; i < steps.size(); ++i) {
      mover->SetLocalPosition(steps[i].at);
      body->Object()->SetActive(steps[i].open);
      const long long kept = RenderSystem::FramesKept();
      const std::string path = OutputDir() + "/under-body-" + std::to_string(keep) + "-" + std::to_string(i) + ".png";
      app.Screenshot(path);
      frames.push_back(Pixels(path));
      if (keep) {
        EXPECT_EQ(RenderSystem::FramesKept(), kept + (steps[i].kept ? 1 : 0)) << "step " << i;
      }
    }
    EXPECT_EQ(RenderSystem::KeptFramesThatDiffered(), differed) << "a kept frame is the frame drawn";
    RenderSystem::SetKeepUnchangedFrames(true);
    return frames;
  };
  const auto drawn = run(false);
  const auto kept = run(true);
  ASSERT_EQ(drawn.size(), kept.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    ASSERT_FALSE(drawn[i].empty()) << "step " << i;
    EXPECT_TRUE(drawn[i] == kept[i]) << "step " << i;
  }
  EXPECT_TRUE(drawn[3] != drawn[4]) << "past the body's edge it shows";
  EXPECT_TRUE(drawn[7] != drawn[8]) << "with the body closed it shows";
}

TEST_F(KeptFrames, AFrameWithAPassThatDoesNotNoteIsAlwaysDrawn) {
  HeadlessApp app({.width = 64, .height = 64});
  int drawnByPass = 0;
  RenderSystem::AddOverlayPass(app.App(), 10, [&](SDL_Renderer*) { ++drawnByPass; });
  app.Step(4);
  EXPECT_EQ(drawnByPass, 4);
}

// Each frame drawn with parts left out is the frame drawn whole.
void ExpectSameFrames(const std::vector<std::vector<uint32_t>>& whole, const std::vector<std::vector<uint32_t>>& leftOut) {
  ASSERT_EQ(whole.size(), leftOut.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    ASSERT_FALSE(whole[i].empty()) << "frame " << i;
    EXPECT_TRUE(whole[i] == leftOut[i]) << "frame " << i;
  }
}

// A window's opaque body over a moving world: what it hides is left out of the draws before it (a
// picture scaled and mirrored where it lands too), and each frame is the frame drawn whole, the
// frames it stands and closes in too.
TEST(PartsLeftOut, FramesUnderAnOpaqueWindowAreTheFramesDrawnWhole) {
  auto run = [](bool leaveOut, const std::string& name) {
    RenderSystem::SetLeaveOutHidden(leaveOut);
    HeadlessApp app({.width = 320, .height = 180});
    SceneObject* cloud = nullptr;
    SceneObject* fist = nullptr;
    Image* body = nullptr;
    app.BuildScene([&](Scene&) {
      cloud = MapWithSpriteAbove("Cloud", {2, 2});
      // A mirrored picture scaled where it lands (a fighter facing the other way).
      fist = SceneObject::Create("Fist");
      fist->SetLocalScale({1.6f, 1.6f});
      auto* mirrored = fist->AddComponent<SpriteRenderer>(Sprite::Load("Sprites/Icons/MiniGame_Boxing"));
      mirrored->SetFlipX(true);
      mirrored->SetSortingOrder(2);
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      DefaultControls::CreatePanel(canvas->Object(), "Dim", {0, 0, 0, 0.6f});
      body = DefaultControls::CreateImage(canvas->Object(), "Window", {1400, 700}, {0.13f, 0.14f, 0.2f, 1});
      DefaultControls::CreateLabel(body->Object(), "Title", "Store", 120);
    });
    std::vector<std::vector<uint32_t>> frames;
    auto shoot = [&] {
      const std::string path = OutputDir() + "/parts-left-out-" + name + std::to_string(frames.size()) + ".png";
      app.Screenshot(path);
      frames.push_back(Pixels(path));
    };
    // The cloud drifts along the window's edge, half under it.
    for (int i = 0; i < 6; ++i) {
      cloud->SetLocalPosition({-4 + 0.5f * static_cast<float>(i), 1.6f, 0});
      fist->SetLocalPosition({3.5f - 0.4f * static_cast<float>(i), -2.2f, 0});
      shoot();
    }
    body->Object()->SetActive(false);  // the window closes
    shoot();
    shoot();
    return frames;
  };
  const long long before = RenderSystem::FramesWithPartsLeftOut();
  const auto whole = run(false, "whole");
  EXPECT_EQ(RenderSystem::FramesWithPartsLeftOut(), before);
  const auto leftOut = run(true, "left");
  EXPECT_GE(RenderSystem::FramesWithPartsLeftOut(), before + 3) << "the window's body hid the world";
  ExpectSameFrames(whole, leftOut);
  EXPECT_TRUE(whole[5] != whole[6]) << "the closed window shows the world under it";
  RenderSystem::SetLeaveOutHidden(true);
}

// A window opened over another (a description over a book): what the second body hides is left out
// of what is drawn after the first, a counter under it that changes every frame and the dim between
// them too, and each frame is the frame drawn whole, the frames it closes in too.
TEST(PartsLeftOut, FramesUnderAWindowOverAWindowAreTheFramesDrawnWhole) {
  auto run = [](bool leaveOut, const std::string& name) {
    RenderSystem::SetLeaveOutHidden(leaveOut);
    HeadlessApp app({.width = 320, .height = 180});
    SceneObject* cloud = nullptr;
    Label* counter = nullptr;
    Image* over = nullptr;
    app.BuildScene([&](Scene&) {
      cloud = MapWithSpriteAbove("Cloud", {2, 2});
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      DefaultControls::CreatePanel(canvas->Object(), "Dim", {0, 0, 0, 0.6f});
      Image* book = DefaultControls::CreateImage(canvas->Object(), "Book", {1700, 950}, {0.13f, 0.14f, 0.2f, 1});
      counter = DefaultControls::CreateLabel(book->Object(), "Counter", "0", 140);
      DefaultControls::CreatePanel(canvas->Object(), "Dim Over Book", {0, 0, 0, 0.5f});
      over = DefaultControls::CreateImage(canvas->Object(), "Description", {1100, 620}, {0.15f, 0.15f, 0.22f, 1});
      DefaultControls::CreateLabel(over->Object(), "Title", "Fire", 100);
    });
    std::vector<std::vector<uint32_t>> frames;
    auto shoot = [&] {
      const std::string path = OutputDir() + "/inner-left-out-" + name + std::to_string(frames.size()) + ".png";
      app.Screenshot(path);
      frames.push_back(Pixels(path));
    };
    cloud->SetLocalPosition({-3, 1.6f, 0});
    for (int i = 0; i < 12; ++i) {
      counter->SetText(std::to_string(i * 37));
      shoot();
    }
    over->Object()->SetActive(false);  // the description closes: the counter under it shows
    shoot();
    shoot();
    return frames;
  };
  const long long before = RenderSystem::FramesWithInnerPartsLeftOut();
  const auto whole = run(false, "whole");
  EXPECT_EQ(RenderSystem::FramesWithInnerPartsLeftOut(), before);
  const auto leftOut = run(true, "left");
  EXPECT_GE(RenderSystem::FramesWithInnerPartsLeftOut(), before + 3) << "the second body hid the first one's counter";
  ExpectSameFrames(whole, leftOut);
  EXPECT_TRUE(whole[11] != whole[12]) << "the closed description shows the book under it";
  RenderSystem::SetLeaveOutHidden(true);
}

}  // namespace
}  // namespace platform::testing
