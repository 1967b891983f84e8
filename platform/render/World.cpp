// Collects what the loaded scenes draw and lets every camera draw it, in sorting order.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/application/Application.h"
#include "platform/core/KindOf.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameNotes.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderInternal.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderView.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/Texture.h"
#include "platform/base/Saturate.h"

namespace platform::detail {
namespace {

struct Item {
  Renderer* renderer;
  int layer;
  int order;
  float z;
  int index;  // hierarchy order
  uint32_t objectLayerBit;
};

std::vector<Item> Collect() {
  std::vector<Item> items;
  int index = 0;
  for (Scene* scene : World::Get().Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (SceneObject* root : scene->RootObjects())
      root->VisitDown(false, [&](const SceneObject* o) {
        for (auto& c : o->Components()) {
          Renderer* r = c && detail::IsA<Renderer>(*c) ? static_cast<Renderer*>(c.get()) : nullptr;
          if (!r || !r->Enabled() || r->IsDestroying()) continue;
          uint32_t bit = o->Layer() >= 0 && o->Layer() < 32 ? (1u << o->Layer()) : 0u;
          items.push_back({r, r->SortingLayerID(), r->SortingOrder(), o->Position().z, index++, bit});
        }
        return true;
      });
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // far first
    return a.index < b.index;
  });
  return items;
}

void Clear(SDL_Renderer* sdl, const Camera& camera, int w, int h) {
  if (camera.ClearMode() != CameraClear::SolidColor) return;
  Color bg = camera.BackgroundColor();
  if (frame::Noting()) {
    frame::Note(sdl, frame::Kind::Clear).Add(bg.r).Add(bg.g).Add(bg.b).Add(bg.a).Add(w).Add(h);
    return;
  }
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, SaturateCast<Uint8>(math::Clamp01(bg.r) * 255), SaturateCast<Uint8>(math::Clamp01(bg.g) * 255),
                         SaturateCast<Uint8>(math::Clamp01(bg.b) * 255), SaturateCast<Uint8>(math::Clamp01(bg.a) * 255));
  SDL_FRect all{0, 0, static_cast<float>(w), static_cast<float>(h)};
  soft::DrawnByRenderer(sdl);
  SDL_RenderFillRectF(sdl, &all);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

// The pixels of the screen a camera without a target texture draws in.
SDL_Rect ScreenViewport(const Camera& camera, int screenW, int screenH) {
  Rect v = camera.ViewportRect();
  SDL_Rect viewport{};
  viewport.x = SaturateCast<int>(v.x * static_cast<float>(screenW));
  viewport.w = SaturateCast<int>(v.width * static_cast<float>(screenW));
  viewport.h = SaturateCast<int>(v.height * static_cast<float>(screenH));
  viewport.y = SaturatingSub(screenH, SaturateCast<int>((v.y + v.height) * static_cast<float>(screenH)));
  return viewport;
}

// Per camera, the item that last covered its whole view (compared, never followed: it may be gone).
std::unordered_map<const Camera*, const Renderer*>& CoverHints() {
  static auto* hints = new std::unordered_map<const Camera*, const Renderer*>();
  return *hints;
}

// Cameras drawing straight onto the screen in place of their picture (see Camera::DrawsStraight).
struct Straight {
  std::unordered_map<const RenderTexture*, bool> shownWhole;  // last time it was shown
  std::vector<Camera*> waiting;  // left out of this frame's world, for the image that shows them
  std::vector<Item> items;       // what this frame's world draws, for them
  bool drawn = false;            // one was drawn onto the screen this frame
};
Straight& StraightState() {
  static auto* state = new Straight();
  return *state;
}

// The leading items of a camera's view, from the one that covers all of it, that draw what they drew
// in the frame before (the map under a window: its backdrop, paths and nodes), kept as one picture
// of the screen. In their place it is laid as the screen's base (soft::DrawUnscaled), so that only
// what the later draws touch is put back and drawn again. When some of them change (icons step
// their frames), the picture is drawn again where they were and are, from a second picture of the
// items before the first that changed; when that cannot be, the frame is drawn whole and both are
// taken again.
struct Prefix {
  struct Picture {
    SDL_Surface* pixels = nullptr;
    size_t items = 0;  // the items it holds; none without pixels
    void Drop() {
      if (pixels) soft::Forget(pixels), SDL_FreeSurface(pixels);
      pixels = nullptr, items = 0;
    }
  };
  // The last frame's items from the cover on, noted: each one's notes end at its `ends`, and it
  // draws within its `bounds`.
  std::vector<uint32_t> notes;
  std::vector<size_t> ends;
  std::vector<SDL_Rect> bounds;
  Picture upper, lower;
  std::vector<PixelSpan> rows;  // the pictures' rows: opaque throughout
  uint64_t generation = 0;
  long long used = 0;  // the last frame that noted its items
  int missed = 0;      // frames in a row that could not lay the picture
  int quiet = 0;       // noted frames in a row with too few items alike
  int idle = 0;        // frames left that note nothing
  void Drop() { upper.Drop(), lower.Drop(); }
};
// Fewer items alike (the cover among them) are not worth a picture; after a few noted frames in a
// row with fewer, a camera's items go unnoted for a while.
constexpr size_t kLeastKept = 3;
constexpr int kQuietFrames = 3, kIdleFrames = 8;
// Past this share of the screen, drawing the picture again where items changed costs what drawing
// the frame whole does.
constexpr long long kMostRepainted = 3;

// Rectangles made disjoint: those that meet are joined, until none meet.
void Disjoint(std::vector<SDL_Rect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
          joined = true;
          break;
        }
  }
}

// `area` of `from` copied onto `to`: both 32 bits a pixel, and holding it.
void CopyArea(const SDL_Surface* from, SDL_Surface* to, const SDL_Rect& area) {
  for (int y = area.y; y < area.y + area.h; ++y)
    std::memcpy(static_cast<uint8_t*>(to->pixels) + static_cast<ptrdiff_t>(y) * to->pitch + static_cast<ptrdiff_t>(area.x) * 4,
                static_cast<const uint8_t*>(from->pixels) + static_cast<ptrdiff_t>(y) * from->pitch + static_cast<ptrdiff_t>(area.x) * 4,
                static_cast<size_t>(area.w) * 4);
}

// One camera's kept items in one frame: noted, compared with the last frame's and laid from the
// picture (or drawn again where they changed), and the pictures taken again while the rest is drawn.
// All cameras' pictures, and the lists a frame's noting fills, live in one place between frames.
class KeptItems {
 public:
  // The pictures of `camera`'s items from its cover on, when they may be kept this frame (drawn
  // straight into a headless software screen over all of it, and not drawn a second time to be
  // compared); the pictures of cameras no longer drawing go.
  KeptItems(SDL_Renderer* sdl, const Camera& camera, int w, int h, SDL_Surface* screen)
      : sdl_(sdl), screen_(screen), w_(w), h_(h), prefix_(PrefixFor(camera)) {}
  KeptItems(const KeptItems&) = delete;
  KeptItems& operator=(const KeptItems&) = delete;

  // Notes the items from `first` (the cover) on and lays what is alike from the picture, or draws
  // it again where it changed. Returns the item drawing goes on from (`first` when nothing was
  // laid); `cover` is the cover when the picture was laid.
  size_t Lay(const std::vector<Item>& items, size_t first, uint32_t mask, RenderView& view, const Renderer*& cover);
  // Before item `i` is drawn (or, with the items' count, after all): the pictures due there are taken.
  void Before(size_t i) {
    if (!Taking()) return;
    if (i == takeLower_) Take(prefix_->lower, lowerItems_), takeLower_ = kNone;
    if (i == takeUpper_) Take(prefix_->upper, upperItems_), takeUpper_ = kNone;
    if (!Taking()) soft::HoldHiding(false);
  }
  // The cover no longer covers: nothing is taken, and the pictures go.
  void Abandon() {
    if (!Taking()) return;
    soft::HoldHiding(false), takeLower_ = takeUpper_ = kNone, prefix_->Drop();
  }

  static long long Repainted() { return State().repainted; }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  struct Shared {
    // Each camera's own, while it draws; a camera's address may come again for another, whose notes
    // then differ.
    std::unordered_map<const Camera*, Prefix> prefixes;
    // This frame's notes, filled again each frame and swapped with a prefix's.
    std::vector<uint32_t> notes;
    std::vector<size_t> ends, at;
    std::vector<SDL_Rect> bounds, changed;
    long long repainted = 0;
  };
  static Shared& State() {
    static auto* state = new Shared();
    return *state;
  }

  Prefix* PrefixFor(const Camera& camera) const;
  bool Taking() const { return takeLower_ != kNone || takeUpper_ != kNone; }
  // Taken from the screen as drawn up to here, what later draws will hide drawn too.
  void Take(Prefix::Picture& picture, size_t held);

  SDL_Renderer* sdl_;
  SDL_Surface* screen_;
  int w_, h_;
  Prefix* prefix_;  // none: nothing is kept this frame
  size_t takeLower_ = kNone, takeUpper_ = kNone, lowerItems_ = 0, upperItems_ = 0;
};

Prefix* KeptItems::PrefixFor(const Camera& camera) const {
  const Application* app = Application::Instance();
  if (!screen_ || !app || !app->IsHeadless() || soft::BasePaused() || screen_->w != w_ || screen_->h != h_) return nullptr;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(sdl_, &viewport);
  if (viewport.x != 0 || viewport.y != 0 || viewport.w != w_ || viewport.h != h_ || SDL_RenderIsClipEnabled(sdl_)) return nullptr;
  const long long frame = RenderSystem::FramesDrawn();
  auto& prefixes = State().prefixes;
  for (auto it = prefixes.begin(); it != prefixes.end();)
    if (it->first != &camera && it->second.used < frame - 2)
      it->second.Drop(), it = prefixes.erase(it);
    else
      ++it;
  Prefix& p = prefixes[&camera];
  p.used = frame;
  if (p.idle > 0) {
    --p.idle;
    return nullptr;
  }
  return &p;
}

size_t KeptItems::Lay(const std::vector<Item>& items, size_t first, uint32_t mask, RenderView& view, const Renderer*& cover) {
  if (!prefix_) return first;
  Prefix& prefix = *prefix_;
  Shared& s = State();
  auto& notes = s.notes;
  auto& ends = s.ends;
  auto& at = s.at;
  auto& bounds = s.bounds;
  auto& changed = s.changed;
  notes.clear(), ends.clear(), at.clear(), bounds.clear();
  const int w = w_, h = h_;
  size_t start = first;
  size_t stop = items.size();
  for (size_t i = first; i < items.size(); ++i) {
    if (!(items[i].objectLayerBit & mask)) continue;
    BeginNotes(notes);
    items[i].renderer->Draw(view);
    SDL_Rect drawn{};
    if (!EndNotes(notes, &drawn)) {
      stop = i;
      break;
    }
    ends.push_back(notes.size());
    bounds.push_back(drawn);
    at.push_back(i);
  }
  // Item k as the last frame noted it.
  auto same = [&](size_t k) {
    const size_t from = k == 0 ? 0 : ends[k - 1];
    return k < prefix.ends.size() && (k == 0 ? 0 : prefix.ends[k - 1]) == from && prefix.ends[k] == ends[k] &&
           std::equal(notes.begin() + static_cast<ptrdiff_t>(from), notes.begin() + static_cast<ptrdiff_t>(ends[k]),
                      prefix.notes.begin() + static_cast<ptrdiff_t>(from));
  };
  size_t alike = 0;
  while (alike < ends.size() && same(alike)) ++alike;
  const uint64_t generation = RenderDevice::Generation();
  auto held = [&](const Prefix::Picture& p) {
    return p.pixels && p.items > 0 && prefix.generation == generation && p.pixels->w == w && p.pixels->h == h;
  };
  auto itemAt = [&](size_t k) { return k < at.size() ? at[k] : stop; };
  auto lay = [&] { return soft::DrawUnscaled(sdl_, screen_, prefix.upper.pixels, SDL_Rect{0, 0, w, h}, 0, 0, prefix.rows.data(), true); };
  // Where the items between the pictures that changed were and are drawn, disjoint; false when
  // that is not known or is too much of the screen.
  auto repainted = [&] {
    changed.clear();
    const SDL_Rect whole{0, 0, w, h};
    long long area = 0;
    for (size_t k = alike; k < prefix.upper.items; ++k) {
      if (same(k)) continue;
      for (const SDL_Rect& r : {prefix.bounds[k], bounds[k]}) {
        SDL_Rect seen{};
        if (r.w <= 0 || r.h <= 0 || !SDL_IntersectRect(&r, &whole, &seen)) continue;
        if (static_cast<long long>(r.w) * r.h > static_cast<long long>(w) * h) return false;  // not told
        changed.push_back(seen);
      }
    }
    Disjoint(changed);
    for (const SDL_Rect& r : changed) area += static_cast<long long>(r.w) * r.h;
    return area * kMostRepainted <= static_cast<long long>(w) * h;
  };
  const bool upperHeld = held(prefix.upper), lowerHeld = held(prefix.lower) && prefix.lower.items <= prefix.upper.items;
  if (upperHeld && alike >= prefix.upper.items) {
    prefix.missed = 0;
    if (lay()) {
      start = itemAt(prefix.upper.items);
      cover = items[first].renderer;
      // More alike than it holds: taken again further on.
      if (alike > prefix.upper.items) takeUpper_ = itemAt(alike), upperItems_ = alike;
    }
  } else if (upperHeld && lowerHeld && alike >= prefix.lower.items && ends.size() >= prefix.upper.items &&
             prefix.bounds.size() >= prefix.upper.items && repainted() && lay()) {
    // Drawn again where they changed: the lower picture there, and over it every item between the
    // two pictures that reaches there, clipped to it.
    prefix.missed = 0;
    soft::HoldHiding(true);
    for (const SDL_Rect& r : changed) {
      soft::Replaced(screen_, r);
      CopyArea(prefix.lower.pixels, screen_, r);
      SDL_RenderSetClipRect(sdl_, &r);
      for (size_t k = prefix.lower.items; k < prefix.upper.items; ++k)
        if (SDL_HasIntersection(&bounds[k], &r)) items[at[k]].renderer->Draw(view);
      SDL_RenderSetClipRect(sdl_, nullptr);
      CopyArea(screen_, prefix.upper.pixels, r);
      soft::BaseRepainted(prefix.upper.pixels, r);
    }
    soft::HoldHiding(false);
    ++s.repainted;
    start = itemAt(prefix.upper.items);
    cover = items[first].renderer;
  } else {
    // An item it holds changed (an icon stepped): the picture is taken again as far, with the
    // lower one before that item, unless that was so the frame before too.
    size_t reach = alike;
    if (upperHeld && prefix.missed++ == 0) reach = std::max(alike, prefix.upper.items);
    if (!upperHeld) prefix.missed = 0;
    reach = std::min(reach, at.size());
    if (reach >= kLeastKept) {
      takeUpper_ = itemAt(reach), upperItems_ = reach;
      if (alike < reach && alike >= kLeastKept) takeLower_ = itemAt(alike), lowerItems_ = alike;
    } else {
      prefix.Drop();
    }
    if (takeLower_ == kNone) prefix.lower.Drop();
  }
  if (prefix.ends.empty() || alike >= kLeastKept) {
    prefix.quiet = 0;
  } else if (++prefix.quiet >= kQuietFrames) {
    prefix.quiet = 0, prefix.idle = kIdleFrames;
    ends.clear(), bounds.clear();
  }
  prefix.notes.swap(notes), prefix.ends.swap(ends), prefix.bounds.swap(bounds);
  if (Taking()) {
    soft::HoldHiding(true);
    if (prefix.lower.pixels && (prefix.lower.pixels->w != w || prefix.lower.pixels->h != h)) prefix.lower.Drop();
    if (prefix.upper.pixels && (prefix.upper.pixels->w != w || prefix.upper.pixels->h != h)) prefix.upper.Drop();
  }
  return start;
}

void KeptItems::Take(Prefix::Picture& picture, size_t held) {
  Prefix& prefix = *prefix_;
  if (picture.pixels) soft::Forget(picture.pixels);
  if (!picture.pixels) picture.pixels = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!picture.pixels || !soft::CopyScreen(screen_, picture.pixels)) {
    prefix.Drop();
    takeLower_ = takeUpper_ = kNone;
    return;
  }
  prefix.rows.assign(static_cast<size_t>(h_), PixelSpan{0, w_, 0, w_});
  picture.items = held, prefix.generation = RenderDevice::Generation();
}

// Whether a camera's picture is opaque throughout: cleared with an opaque colour each frame.
bool PictureOpaque(const Camera& c) { return c.ClearMode() == CameraClear::SolidColor && c.BackgroundColor().a >= 1; }

// With `straight`, a camera with a target texture draws onto the screen, as it would into the
// picture (which has the screen's size).
void DrawCamera(SDL_Renderer* sdl, Camera& camera, const std::vector<Item>& items, int screenW, int screenH, bool straight = false) {
  SDL_Texture* target = nullptr;
  int w = screenW, h = screenH;
  SDL_Rect viewport{0, 0, screenW, screenH};
  if (straight) {
    // The picture's place is taken: it stays as it was.
  } else if (auto& rt = camera.TargetTexture()) {
    target = rt->Handle(sdl);
    if (!target) return;
    w = rt->Width();
    h = rt->Height();
    viewport = {0, 0, w, h};
  } else {
    viewport = ScreenViewport(camera, screenW, screenH);
    w = viewport.w;
    h = viewport.h;
  }
  if (w <= 0 || h <= 0) return;
  const bool noting = frame::Noting();
  // A texture drawn over again without a clear holds more than this frame's draws.
  if (noting && target && camera.ClearMode() != CameraClear::SolidColor) frame::Unknown();
  SDL_SetRenderTarget(sdl, target);
  SDL_RenderSetViewport(sdl, &viewport);
  if (auto& rt = camera.TargetTexture(); rt && !straight)
    rt->SetOpaque(PictureOpaque(camera));
  RenderView view(sdl, camera, w, h);
  uint32_t mask = camera.CullingMask();
  // Straight into the software target, a backdrop that covers the whole view hides all drawn before
  // it, the clear too: the next frame starts at the last one that did, and starts over (cleared)
  // when it no longer covers.
  const bool direct = !noting && !target && camera.ClearMode() == CameraClear::SolidColor && soft::Target(sdl);
  const Renderer* hint = nullptr;
  if (direct)
    if (auto it = CoverHints().find(&camera); it != CoverHints().end()) hint = it->second;
  size_t first = 0;
  bool hinted = false;
  if (hint)
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].renderer == hint && (items[i].objectLayerBit & mask)) first = i, hinted = true;
  if (!hinted) Clear(sdl, camera, w, h);
  const Renderer* cover = nullptr;
  SDL_Surface* screen = direct ? soft::Target(sdl) : nullptr;
  KeptItems kept(sdl, camera, w, h, hinted ? screen : nullptr);
  const size_t start = kept.Lay(items, first, mask, view, cover);
  for (size_t i = start; i < items.size(); ++i) {
    const Item& it = items[i];
    kept.Before(i);
    if (!(it.objectLayerBit & mask)) continue;
    if (direct) soft::ResetFullCover();
    it.renderer->Draw(view);
    if (direct && soft::FullCover()) cover = it.renderer;
    if (hinted && i == first && cover != it.renderer) {
      // It no longer covers: clear again and draw everything.
      Clear(sdl, camera, w, h);
      hinted = false;
      first = 0;
      i = static_cast<size_t>(-1);
      kept.Abandon();
    }
  }
  kept.Before(items.size());
  if (direct) {
    if (cover)
      CoverHints()[&camera] = cover;
    else
      CoverHints().erase(&camera);
  }
  SDL_RenderSetViewport(sdl, nullptr);
  if (target) SDL_SetRenderTarget(sdl, nullptr);
}

}  // namespace

long long KeptItemsRepainted() { return KeptItems::Repainted(); }

bool ShowPicture(SDL_Renderer* sdl, RenderTexture& picture, bool whole, int screenW, int screenH) {
  if (frame::Noting()) return false;
  Straight& state = StraightState();
  Camera* camera = nullptr;
  auto waiting = std::find_if(state.waiting.begin(), state.waiting.end(), [&](Camera* c) { return c->TargetTexture().get() == &picture; });
  if (waiting != state.waiting.end()) {
    camera = *waiting;
    state.waiting.erase(waiting);
  }
  const bool fits = whole && picture.Width() == screenW && picture.Height() == screenH && screenW > 0 && screenH > 0 &&
                    SDL_RenderIsClipEnabled(sdl) != SDL_TRUE;
  if (!camera) {
    // Drawn into the picture this frame; next frame it may go straight.
    bool straightOne = false;
    for (Camera* c : Camera::AllCameras())
      if (c->TargetTexture().get() == &picture && c->DrawsStraight() && PictureOpaque(*c)) straightOne = true;
    state.shownWhole[&picture] = fits && straightOne;
    return false;
  }
  // The image's own drawing state, given back as it was.
  SDL_Texture* const target = SDL_GetRenderTarget(sdl);
  SDL_Rect viewport{}, clip{};
  SDL_RenderGetViewport(sdl, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(sdl) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(sdl, &clip);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(sdl, &blend);
  const bool straight = fits && PictureOpaque(*camera) && !target;
  // Shown some other way after all: the picture is drawn now, before the image copies it.
  if (!straight) state.shownWhole[&picture] = false;
  SDL_RenderSetClipRect(sdl, nullptr);
  DrawCamera(sdl, *camera, state.items, screenW, screenH, straight);
  SDL_SetRenderTarget(sdl, target);
  SDL_RenderSetViewport(sdl, &viewport);
  SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
  SDL_SetRenderDrawBlendMode(sdl, blend);
  state.drawn = state.drawn || straight;
  return straight;
}

bool PictureWillCoverScreen(int width, int height) {
  Straight& state = StraightState();
  for (Camera* c : Camera::AllCameras()) {
    const auto& rt = c->TargetTexture();
    if (!rt || !c->DrawsStraight() || !PictureOpaque(*c) || rt->Width() != width || rt->Height() != height) continue;
    if (auto it = state.shownWhole.find(rt.get()); it != state.shownWhole.end() && it->second) return true;
  }
  return false;
}

bool EndStraightFrame() {
  Straight& state = StraightState();
  // A camera whose image was not shown draws into its picture again from the next frame.
  for (Camera* c : state.waiting)
    if (c->TargetTexture()) state.shownWhole[c->TargetTexture().get()] = false;
  state.waiting.clear();
  state.items.clear();
  // Pictures gone since.
  std::erase_if(state.shownWhole, [](const auto& entry) {
    for (Camera* c : Camera::AllCameras())
      if (c->TargetTexture().get() == entry.first) return false;
    return true;
  });
  const bool drawn = state.drawn;
  state.drawn = false;
  return drawn;
}

bool WorldCoversScreen(int width, int height) {
  // The first camera drawn on the screen clears it all (or lays a backdrop over all of it).
  for (Camera* c : Camera::AllCameras())
    if (!c->TargetTexture()) {
      const SDL_Rect v = ScreenViewport(*c, width, height);
      return width > 0 && height > 0 && c->ClearMode() == CameraClear::SolidColor && v.x == 0 && v.y == 0 && v.w == width && v.h == height;
    }
  return false;
}

void DrawWorld(SDL_Renderer* sdl, int width, int height, bool screenCameras) {
  auto cameras = Camera::AllCameras();
  if (cameras.empty()) return;
  auto items = Collect();
  // Cameras that feed a texture first, so screen cameras and overlays can show it this frame.
  Straight& straight = StraightState();
  for (Camera* c : cameras)
    if (c->TargetTexture()) {
      // Shown whole last time: the image that shows it draws it straight onto the screen.
      if (!frame::Noting() && c->DrawsStraight()) {
        auto it = straight.shownWhole.find(c->TargetTexture().get());
        if (it != straight.shownWhole.end() && it->second) {
          straight.waiting.push_back(c);
          continue;
        }
      }
      DrawCamera(sdl, *c, items, width, height);
    }
  if (screenCameras)
    for (Camera* c : cameras)
      if (!c->TargetTexture()) DrawCamera(sdl, *c, items, width, height);
  if (!straight.waiting.empty()) straight.items = std::move(items);
}

}  // namespace platform::detail
