// The real screens at 1920x1080 as a player sees them: the heads-up display covers nothing of the
// screens that show it, and no screen shows an empty box.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenTour.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "zorv/lobby/Boxer_Player_Lobby.h"
#include "zorv/mapscreen/NodeMapView.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameUI.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

namespace {

constexpr float kSettle = 0.5f;

bool Shown(const Graphic* g) { return g->Enabled() && g->Object()->ActiveInHierarchy() && g->GetColor().a > 0.05f; }

// What a graphic draws, in screen pixels (y up); a label only its laid-out text, placed in its box
// as it is aligned. Nothing for what is hidden, clear or without a box.
std::optional<Rect> DrawnRect(Graphic* g) {
  RectTransform* rect = RectTransform::Get(g->Object());
  if (!rect || !Shown(g)) return std::nullopt;
  Rect r = rect->ScreenRect();
  if (r.width < 1 || r.height < 1) return std::nullopt;
  if (auto* label = dynamic_cast<Label*>(g)) {
    if (label->Text().empty()) return std::nullopt;
    const float scale = r.width / std::max(1.f, rect->Size().x);
    const Vector2 text = label->TextSize();
    const float w = std::min(r.width, text.x * scale), h = std::min(r.height, text.y * scale);
    const int column = static_cast<int>(label->Alignment()) % 3, row = static_cast<int>(label->Alignment()) / 3;
    r.x += column == 0 ? 0 : column == 1 ? (r.width - w) / 2 : r.width - w;
    r.y += row == 0 ? r.height - h : row == 1 ? (r.height - h) / 2 : 0;
    r.width = w;
    r.height = h;
  }
  return r;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Drawn {
  std::string path;
  Rect rect;
  const SceneObject* object = nullptr;
};

// Pieces closer than this read as touching.
constexpr float kGap = 6;

Rect Grown(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Shades, covers, backgrounds and bands across the whole screen: what other pieces lie on.
bool Backdrop(const Rect& r) { return r.width * r.height >= 1920.f * 1080.f / 4 || r.width >= 1900 || r.height >= 1060; }

// The shown graphics under an object, backdrops left out.
std::vector<Drawn> DrawnUnder(SceneObject* root) {
  std::vector<Drawn> out;
  for (Graphic* g : root->GetComponentsInChildren<Graphic>(false))
    if (std::optional<Rect> r = DrawnRect(g); r && !Backdrop(*r)) out.push_back({ScreenTour::PathOf(g->Object()), *r, g->Object()});
  return out;
}

bool HasDrawnImageAbove(const SceneObject* o, const SceneObject* root) {
  for (const SceneObject* p = o->Parent(); p && p != root->Parent(); p = p->Parent())
    if (auto* image = p->GetComponent<Image>(); image && DrawnRect(image)) return true;
  return false;
}

// The part of the display a piece belongs to: one bar, the level, one counter, a row, the bag.
const SceneObject* PartOf(const SceneObject* o, const ZorvStats& hud) {
  const SceneObject* root = hud.Object();
  const SceneObject* main = hud._main.Get();
  while (o->Parent() && o->Parent() != root && o->Parent() != main) o = o->Parent();
  return o;
}

SceneObject* Overlay() {
  MiniGameUI* ui = MiniGameManager::MiniGameUI();
  return ui ? ui->Object() : nullptr;
}

}  // namespace

// Every screen that shows the display: none of its pieces (bars, level, counters, the effect and
// artifact rows, kept as areas even while empty, and the bag) lies over or against what the
// screen's own overlay draws: its titles, names, buttons and bars; nor do its parts touch.
TEST(ScreenLayout, TheHeadsUpDisplayCoversNothingOfTheScreensThatShowIt) {
  ScreenTour tour(1920, 1080, 7, false);
  tour.settleSeconds = kSettle;
  ASSERT_TRUE(tour.StartGame());
  std::vector<std::string> found;
  for (MiniGameType type : {MiniGameType::NodeMap, MiniGameType::Boxing, MiniGameType::Lobby, MiniGameType::Shop,
                            MiniGameType::BlobWars, MiniGameType::Avatar, MiniGameType::TrophyRoom}) {
    SCOPED_TRACE(EnumToString(type));
    ASSERT_TRUE(tour.ShowScreen(type));
    tour.CloseWindows();  // a first visit's tutorial
    tour.StepSeconds(kSettle);
    ZorvStats* hud = ZorvStats::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->Object()->ActiveInHierarchy());
    SceneObject* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    std::vector<Drawn> pieces = DrawnUnder(hud->Object());
    for (SceneObject* area : {hud->_effectsPanel.Get(), hud->_artifactsPanel.Get()})
      if (area && area->ActiveInHierarchy()) pieces.push_back({ScreenTour::PathOf(area), RectTransform::Get(area)->ScreenRect()});
    for (const Drawn& mine : pieces)
      for (const Drawn& theirs : DrawnUnder(overlay))
        if (Overlap(Grown(mine.rect, kGap), theirs.rect))
          found.push_back(fmt::format("{}: {} covers or touches {}", EnumToString(type), mine.path, theirs.path));
    // Nor do the display's own parts touch each other (the level and the gold counter).
    const std::vector<Drawn> own = DrawnUnder(hud->Object());
    for (size_t i = 0; i < own.size(); ++i)
      for (size_t j = i + 1; j < own.size(); ++j)
        if (PartOf(own[i].object, *hud) != PartOf(own[j].object, *hud) && Overlap(Grown(own[i].rect, kGap), own[j].rect))
          found.push_back(fmt::format("{}: {} touches {}", EnumToString(type), own[i].path, own[j].path));
  }
  EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

// A box drawn without a picture and with nothing shown on it reads as something missing: on every
// screen (after its tutorial), in its overlay and in the display. A bar's fill and other pieces
// drawn on a box are its content, not boxes of their own.
TEST(ScreenLayout, NoScreenShowsAnEmptyBox) {
  ScreenTour tour(1920, 1080, 7, false);
  tour.settleSeconds = kSettle;
  ASSERT_TRUE(tour.StartGame());
  std::vector<std::string> found;
  for (const ScreenTour::Stop& stop : ScreenTour::Stops()) {
    if (stop.name.rfind("window-", 0) == 0) continue;
    if (!stop.show(tour)) continue;
    tour.CloseWindows();
    tour.StepSeconds(kSettle);
    std::vector<SceneObject*> roots;
    if (SceneObject* overlay = Overlay()) roots.push_back(overlay);
    if (ZorvStats* hud = ZorvStats::Instance(); hud && hud->Object()->ActiveInHierarchy()) roots.push_back(hud->Object());
    std::vector<Drawn> drawn;
    for (SceneObject* root : roots)
      for (const Drawn& d : DrawnUnder(root)) drawn.push_back(d);
    for (SceneObject* root : roots)
      for (Image* box : root->GetComponentsInChildren<Image>(false)) {
        if (box->Sprite() || box->GetColor().a < 0.3f || HasDrawnImageAbove(box->Object(), root)) continue;
        std::optional<Rect> r = DrawnRect(box);
        if (!r || r->width * r->height < 40 * 40 || Backdrop(*r)) continue;
        const std::string path = ScreenTour::PathOf(box->Object());
        bool holdsSomething = false;
        for (const Drawn& other : drawn) holdsSomething |= other.path != path && Overlap(other.rect, *r);
        if (!holdsSomething) found.push_back(fmt::format("{}: {}", stop.name, path));
      }
  }
  EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

// The player's fists stand at the bottom of the screens that show them, in front of the world and
// behind the overlay: in the trophy room no trophy, label or button lies over them.
TEST(ScreenLayout, TheFistsStandClearOfTheTrophies) {
  ScreenTour tour(1920, 1080, 7, false);
  tour.settleSeconds = kSettle;
  ASSERT_TRUE(tour.StartGame());
  ASSERT_TRUE(tour.ShowScreen(MiniGameType::TrophyRoom));
  tour.CloseWindows();
  tour.StepSeconds(kSettle);
  Boxer_Player_Lobby* fists = Boxer_Player_Lobby::Instance();
  ASSERT_TRUE(fists && fists->Object()->ActiveInHierarchy());
  Camera* camera = MiniGameCamera::CurrentCamera();
  ASSERT_NE(camera, nullptr);
  SceneObject* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  std::vector<std::string> found;
  int shown = 0;
  for (const SpriteRenderer* r : fists->Object()->GetComponentsInChildren<SpriteRenderer>(false)) {
    if (!r->GetSprite()) continue;
    ++shown;
    // Only the painted part of the picture: its cell is mostly clear around the fist.
    const IntRect cell = r->GetSprite()->Rect();
    int x0 = cell.width, x1 = -1, y0 = cell.height, y1 = -1;
    for (int y = 0; y < cell.height; ++y)
      for (int x = 0; x < cell.width; ++x)
        if (r->GetSprite()->GetTexture()->Pixel(cell.x + x, cell.y + y) >> 24)
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    ASSERT_GE(x1, x0);
    Rect b = r->Bounds();
    const float w = b.width / static_cast<float>(cell.width), h = b.height / static_cast<float>(cell.height);
    if (r->FlipX()) {
      const int left = cell.width - 1 - x1;
      x1 = cell.width - 1 - x0;
      x0 = left;
    }
    b = {b.x + static_cast<float>(x0) * w, b.y + static_cast<float>(cell.height - 1 - y1) * h, static_cast<float>(x1 - x0 + 1) * w,
         static_cast<float>(y1 - y0 + 1) * h};
    const Vector3 a = camera->WorldToScreenPoint({b.x, b.y, 0}), c = camera->WorldToScreenPoint({b.x + b.width, b.y + b.height, 0});
    const Rect fist{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
    for (const Drawn& piece : DrawnUnder(overlay))
      if (Overlap(fist, piece.rect))
        found.push_back(fmt::format("{} ({},{} {}x{}) lies over {} ({},{} {}x{})", piece.path, piece.rect.x, piece.rect.y, piece.rect.width,
                                    piece.rect.height, ScreenTour::PathOf(r->Object()), fist.x, fist.y, fist.width, fist.height));
  }
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
}

// The windows over the map (the busiest frames of the game): each frame that puts back only what
// was drawn over the kept map since, the map's paths and nodes under a translucent or an opaque
// body, shows what the same frame drawn whole shows, while a window's content changes too.
TEST(ScreenLayout, FramesOfTheWindowsOverTheMapAreTheFramesDrawnWhole) {
  ScreenTour tour(1920, 1080);
  tour.settleSeconds = kSettle;
  ASSERT_TRUE(tour.StartGame());
  const long long restored = RenderSystem::FramesWithBaseRestored(), differed = RenderSystem::RestoredBasesThatDiffered();
  int shown = 0;
  for (const ScreenTour::Stop& stop : ScreenTour::Stops()) {
    if (stop.name != "map" && stop.name != "window-quit" && stop.name != "window-store" && stop.name != "window-loot" &&
        stop.name != "window-inventory" && stop.name != "window-spelldescription")
      continue;
    SCOPED_TRACE(stop.name);
    ASSERT_TRUE(stop.show(tour));
    ++shown;
    RenderSystem::SetCheckRestoredBases(true);
    tour.Step(4);
    // The gold counter under the window counts on: a price row and the counter change.
    ZorvGameManager::AddGold(37);
    tour.Step(4);
    RenderSystem::SetCheckRestoredBases(false);
  }
  EXPECT_EQ(shown, 6);
  EXPECT_GT(RenderSystem::FramesWithBaseRestored() - restored, 8);
  EXPECT_EQ(RenderSystem::RestoredBasesThatDiffered() - differed, 0);
}

// The fight held under its first tutorial: the fighter's body bobs by fractions of a pixel, so most
// frames are kept, and each one in which it crosses a pixel draws the kept ring again only where the
// body was and is. Kept or drawn over the kept ring, every frame shows what it shows drawn whole.
TEST(ScreenLayout, FramesOfTheFightUnderItsTutorialAreTheFramesDrawnWhole) {
  ScreenTour tour(1920, 1080);
  tour.settleSeconds = kSettle;
  ASSERT_TRUE(tour.StartGame());
  const std::vector<ScreenTour::Stop> stops = ScreenTour::Stops();
  const auto fight = std::find_if(stops.begin(), stops.end(), [](const ScreenTour::Stop& s) { return s.name == "fight"; });
  ASSERT_NE(fight, stops.end());
  ASSERT_TRUE(fight->show(tour));
  tour.Step(30);
  const long long kept = RenderSystem::FramesKept(), repainted = RenderSystem::FramesWithKeptItemsRepainted();
  const long long keptDiffered = RenderSystem::KeptFramesThatDiffered(), basesDiffered = RenderSystem::RestoredBasesThatDiffered();
  RenderSystem::SetCheckKeptFrames(true);
  RenderSystem::SetCheckRestoredBases(true);
  tour.Step(60);
  RenderSystem::SetCheckRestoredBases(false);
  RenderSystem::SetCheckKeptFrames(false);
  EXPECT_GE(RenderSystem::FramesKept() - kept, 20) << "the body between pixels";
  EXPECT_GE(RenderSystem::FramesWithKeptItemsRepainted() - repainted, 5) << "the body crossing pixels";
  EXPECT_EQ(RenderSystem::KeptFramesThatDiffered() - keptDiffered, 0);
  EXPECT_EQ(RenderSystem::RestoredBasesThatDiffered() - basesDiffered, 0);
}

// The map's node icons step their frames now and then under an open window: each frame drawn over
// the kept map, the one an icon steps in and those after it, shows what the same frame drawn whole
// shows, under a translucent window and under one whose opaque body hides the map.
TEST(ScreenLayout, FramesInWhichAnIconStepsUnderAWindowAreTheFramesDrawnWhole) {
  ScreenTour tour(1920, 1080);
  tour.settleSeconds = kSettle;
  ASSERT_TRUE(tour.StartGame());
  const long long differed = RenderSystem::RestoredBasesThatDiffered(), keptDiffered = RenderSystem::KeptFramesThatDiffered();
  int windows = 0, repainted = 0;
  for (const ScreenTour::Stop& stop : ScreenTour::Stops()) {
    if (stop.name != "map" && stop.name != "window-quit" && stop.name != "window-store") continue;
    SCOPED_TRACE(stop.name);
    ASSERT_TRUE(stop.show(tour));
    if (stop.name == "map") {
      tour.Step(120);  // the map's first showing: it comes to rest
      continue;
    }
    ++windows;
    std::vector<SpriteRenderer*> icons;
    for (Scene* scene : World::Get().Scenes())
      for (SceneObject* root : scene->RootObjects())
        for (Node* node : root->GetComponentsInChildren<Node>(false))
          if (node->isAnimating && node->iconSprite) icons.push_back(node->iconSprite.Get());
    ASSERT_FALSE(icons.empty());
    tour.Step(30);  // the map under the window is kept
    RenderSystem::SetCheckRestoredBases(true);
    RenderSystem::SetCheckKeptFrames(true);
    int steps = 0, overKept = 0;
    for (int frame = 0; frame < 40; ++frame) {
      std::vector<const Sprite*> before;
      for (SpriteRenderer* icon : icons) before.push_back(icon->GetSprite().get());
      const long long restored = RenderSystem::FramesWithBaseRestored(), kept = RenderSystem::FramesWithKeptItemsRepainted();
      const long long whole = RenderSystem::FramesKept();
      tour.Step();
      bool stepped = false;
      for (size_t i = 0; i < icons.size(); ++i) stepped = stepped || icons[i]->GetSprite().get() != before[i];
      if (!stepped) continue;
      ++steps;
      // Drawn over the kept map laid as the base, and compared: the kept map drawn again where the
      // icons are, or (an icon that has stepped in every frame drawn since the map came to rest,
      // the frames between kept whole) the icon drawn over it.
      // Or, where every icon that stepped is under the window's body, the frame kept whole.
      if (RenderSystem::FramesWithBaseRestored() > restored || RenderSystem::FramesKept() > whole) ++overKept;
      if (RenderSystem::FramesWithKeptItemsRepainted() > kept) ++repainted;
    }
    RenderSystem::SetCheckKeptFrames(false);
    RenderSystem::SetCheckRestoredBases(false);
    EXPECT_GE(steps, 2);
    EXPECT_GE(overKept, steps - 1);  // the first may come before the map is kept
  }
  EXPECT_EQ(windows, 2);
  EXPECT_GE(repainted, 2) << "the kept map drawn again where icons step";
  EXPECT_EQ(RenderSystem::RestoredBasesThatDiffered() - differed, 0);
  EXPECT_EQ(RenderSystem::KeptFramesThatDiffered() - keptDiffered, 0);
}
