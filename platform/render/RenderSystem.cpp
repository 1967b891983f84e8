#include "platform/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/render/Font.h"
#include "platform/render/FrameNotes.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderInternal.h"
#include "platform/render/SoftBlit.h"

namespace platform {
namespace {

struct Pass {
  int id;
  int order;
  RenderSystem::OverlayPass fn;
  bool notes;
};

// Per application; owned by its render-phase system, so it goes with the application, while the
// renderer still exists (the systems are destroyed before the backend).
struct RenderState {
  Application* app = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<Pass> passes;
  // The notes of the frame on the target; valid only when that frame was drawn from them.
  std::vector<uint32_t> onTarget;
  bool onTargetValid = false;
  // A picture that changes every frame (a moving camera) is noted only now and then: noting costs
  // an eighth of such a frame and never spares one. Noted frames in a row that drew something new,
  // and frames left to draw unnoted.
  int moving = 0;
  int unnoted = 0;
  // The last drawn frame's overlays laid opaque pixels over the whole screen: the screen cameras'
  // drawing would not show.
  bool screenCovered = false;
  // The largest opaque fill on the screen in the last drawn frame and the one before (a window's
  // body), and frames left in which nothing is left out under it (a blur read under it).
  SDL_Rect cover{}, coverBefore{};
  SDL_Rect inner{}, innerBefore{};  // a large opaque fill after that one (a window over a window)
  int hideBlocked = 0;
  ~RenderState() {
    if (renderer) RenderDevice::Release(renderer);
  }
};

std::map<Application*, std::weak_ptr<RenderState>>& States() {
  static auto* states = new std::map<Application*, std::weak_ptr<RenderState>>();
  return *states;
}

int g_nextPass = 0;
long long g_frames = 0;
std::vector<Pass>* g_drawingPasses = nullptr;
// The frame being drawn, for the pictures shown straight in it.
int g_frameWidth = 0, g_frameHeight = 0;
bool g_straightDrawn = false;
long long g_straight = 0;

bool g_keep = true;
bool g_check = false;
// After this many noted frames in a row that changed, frames go unnoted for a while; two noted in
// a row then tell whether the picture has come to rest.
constexpr int kMovingFrames = 3, kUnnotedFrames = 6;
// A fill hiding at least a quarter of the screen is worth leaving out what lies under it; after a
// blur read under one, nothing is left out for a while.
constexpr long long kLargeCover = 4;
constexpr int kSpoiledFrames = 120;
long long g_kept = 0;
bool g_leaveOut = true;
long long g_leftOut = 0;
long long g_innerLeftOut = 0;
long long g_differed = 0;
bool g_checkBases = false;
long long g_baseFrames = 0;
long long g_baseDiffered = 0;

// The frame being noted or drawn: its size, whether its screen cameras are left out, and whether
// a draw in it covered the whole screen.
int g_coverWidth = 0, g_coverHeight = 0;
bool g_hideScreenCameras = false;
bool g_screenCovered = false;

// The frame being noted.
bool g_noting = false;
bool g_unknown = false;
std::vector<uint32_t> g_notes;
// A camera's picture was noted (BeginNotes); the notes' bounds so far, and whether the last note
// has none.
bool g_pictureNoted = false;
bool g_unbounded = false, g_lastUnbounded = false;
SDL_FRect g_bounds{};

// Notes of a camera's picture (BeginNotes) are nested in the frame's: how deep.
int g_depth = 0;

// While the frame is noted: the fill of the last frames that is to hide what lies wholly under it,
// whether it came yet, where the note now being made began when it is wholly under it (to be taken
// back), whether any was, and whether something read under it first (a blur).
SDL_Rect g_noteHidden{};
constexpr size_t kNoStart = static_cast<size_t>(-1);
size_t g_frameNoteStart = kNoStart;
SDL_FPoint g_noteOrigin{};  // the note's viewport on the screen
bool g_noteHiding = false, g_noteCovered = false, g_noteDropped = false, g_noteSpoiled = false;
size_t g_dropFrom = 0;
bool g_dropping = false;

void TakeBackHidden() {
  if (g_dropping) g_notes.resize(g_dropFrom), g_dropping = false;
}

void Push(uint64_t v) {
  g_notes.push_back(static_cast<uint32_t>(v));
  g_notes.push_back(static_cast<uint32_t>(v >> 32));
}

// What the frame would draw (world and passes), noted without drawing; false when some draw of it
// cannot be told by its notes.
// With `hide`, the screen cameras are left out, and the notes tell nothing unless the screen was
// covered after all.
// With `hidden`, draws wholly under it that come before an opaque fill of it are left out of the
// notes: they do not show. Should the fill not come, or a blur read under it first, the notes tell
// nothing.
bool NoteFrame(SDL_Renderer* renderer, int width, int height, std::vector<Pass>& passes, std::vector<uint32_t>& out, bool hide,
               const SDL_Rect& hidden) {
  g_notes.clear();
  g_noteHidden = hidden;
  g_noteHiding = hidden.w > 0 && hidden.h > 0;
  g_noteCovered = g_noteDropped = g_noteSpoiled = g_dropping = false;
  g_unknown = false;
  g_noting = true;
  g_screenCovered = false;
  g_coverWidth = width, g_coverHeight = height;
  struct Done {
    ~Done() { g_noting = false, g_coverWidth = g_coverHeight = 0, g_noteHiding = g_dropping = false; }  // a pass that throws leaves drawing on
  } done;
  Push(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
  Push(RenderDevice::Generation());
  Push(hide);
  for (int v : {hidden.x, hidden.y, hidden.w, hidden.h}) Push(static_cast<uint32_t>(v));
  detail::DrawWorld(renderer, width, height, !hide);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  auto copy = passes;  // a pass may add or remove passes
  for (auto& p : copy) p.fn(renderer);
  TakeBackHidden();
  out.swap(g_notes);
  const bool hiddenKnown = !g_noteDropped || (g_noteCovered && !g_noteSpoiled);
  g_noteHiding = false;
  return !g_unknown && (!hide || g_screenCovered) && hiddenKnown;
}

bool Keepable(Application& app, const std::vector<Pass>& passes) {
  if (!g_keep || !app.IsHeadless()) return false;
  return std::all_of(passes.begin(), passes.end(), [](const Pass& p) { return p.notes; });
}

// The target's pixels, for the check of a kept frame.
std::vector<uint8_t> Pixels(SDL_Surface* s) {
  std::vector<uint8_t> out;
  if (!s || SDL_MUSTLOCK(s)) return out;
  const size_t row = static_cast<size_t>(s->w) * s->format->BytesPerPixel;
  out.resize(row * static_cast<size_t>(s->h));
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.data() + row * static_cast<size_t>(y), static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, row);
  return out;
}

// An opaque fill over a good part of the screen, in the same place as in the frame before.
bool LargeAndStill(const SDL_Rect& now, const SDL_Rect& before, int w, int h) {
  return SDL_RectEquals(&now, &before) && static_cast<long long>(now.w) * now.h * kLargeCover >= static_cast<long long>(w) * h;
}

// Whether this frame leaves out what the window's body of the last two frames hides: the drawing
// and the frame's notes ask alike.
bool LeavesOutUnderCover(const RenderState& state, int w, int h) {
  return g_leaveOut && state.hideBlocked == 0 && LargeAndStill(state.cover, state.coverBefore, w, h);
}

std::shared_ptr<RenderState> StateFor(Application& app) {
  auto& states = States();
  if (auto it = states.find(&app); it != states.end())
    if (auto s = it->second.lock()) return s;
  auto state = std::make_shared<RenderState>();
  state->app = &app;
  states[&app] = state;
  Application* appPtr = &app;
  app.SetClearBeforeRender(false);
  app.AddSystem(Phase::Render, [state, appPtr]() {
    SDL_Renderer* r = appPtr->GetBackend().Renderer();
    if (!r) return;
    if (state->renderer && state->renderer != r) {
      RenderDevice::Release(state->renderer);
      state->onTargetValid = false;
    }
    state->renderer = r;
    RenderDevice::Bind(r);
    const int w = appPtr->GetBackend().Width(), h = appPtr->GetBackend().Height();
    std::vector<uint8_t> kept;
    if (Keepable(*appPtr, state->passes) && state->unnoted == 0) {
      std::vector<uint32_t> notes;
      // The window's body of the last two frames (as the drawing below leaves out what it hides).
      const bool hides = LeavesOutUnderCover(*state, w, h);
      const bool known = NoteFrame(r, w, h, state->passes, notes, state->screenCovered, hides ? state->cover : SDL_Rect{});
      const bool comparable = known && state->onTargetValid;
      if (comparable && notes == state->onTarget) {
        ++g_kept;
        state->moving = 0;
        if (!g_check) return;
        SDL_RenderFlush(r);
        kept = Pixels(appPtr->GetBackend().SoftwareSurface());
      } else if (comparable && ++state->moving >= kMovingFrames) {
        state->unnoted = kUnnotedFrames;
      }
      state->onTarget.swap(notes);
      state->onTargetValid = known;
    } else {
      if (state->unnoted > 0) --state->unnoted;
      state->onTargetValid = false;
    }
    // The world's first camera clears the screen itself, or a picture drawn straight will cover it,
    // or the overlays will, as they did last frame.
    const bool covered = detail::PictureWillCoverScreen(w, h);
    const bool cleared = covered || detail::WorldCoversScreen(w, h);
    g_drawingPasses = &state->passes;
    struct Done {
      ~Done() { g_drawingPasses = nullptr, g_hideScreenCameras = false; }
    } done;
    auto draw = [&](bool hide, bool clear) {
      if (clear) soft::DrawnByRenderer(r), appPtr->ClearFrame();
      g_hideScreenCameras = hide;
      g_screenCovered = false;
      RenderSystem::RenderFrame(r, w, h);
    };
    const bool hideAtStart = state->screenCovered;
    auto drawAll = [&] {
      bool hide = hideAtStart;
      draw(hide, !hide && !cleared);
      if (hide && !g_screenCovered) {
        // Nothing covered the screen this time: drawn again with the screen cameras.
        hide = false;
        draw(false, !cleared);
      }
      if (covered && !g_straightDrawn) {
        // It did not after all: what was drawn lies over the last frame. Drawn again, cleared.
        draw(hide, true);
        if (hide && !g_screenCovered) draw(false, true);
      }
    };
    // An opaque fill over a good part of the screen, in the same place two frames running (a
    // window's body): what it hides is left out of what is drawn before it. When it does not come
    // after all, the frame is drawn again whole.
    SDL_Surface* screen = appPtr->GetBackend().SoftwareSurface();
    const long long restoredBefore = soft::BasesRestored();
    const bool leaveOut = LeavesOutUnderCover(*state, w, h);
    // A second window's body over the first, in the same place two frames running too.
    SDL_Rect within{};
    const bool leaveInner = leaveOut && LargeAndStill(state->inner, state->innerBefore, w, h) &&
                            SDL_IntersectRect(&state->inner, &state->cover, &within) && SDL_RectEquals(&within, &state->inner);
    soft::StartCovers(screen, leaveOut ? state->cover : SDL_Rect{}, leaveInner ? state->inner : SDL_Rect{});
    drawAll();
    if (leaveOut && soft::HiddenCovered()) ++g_leftOut;
    if (leaveInner && soft::HiddenCovered()) ++g_innerLeftOut;
    if (leaveOut && !soft::HiddenCovered()) {
      if (soft::HideSpoiled()) state->hideBlocked = kSpoiledFrames;
      soft::StartCovers(screen, SDL_Rect{});
      drawAll();
    }
    if (soft::BasesRestored() != restoredBefore) {
      ++g_baseFrames;
      if (g_checkBases) {
        SDL_RenderFlush(r);
        const std::vector<uint8_t> restored = Pixels(screen);
        soft::PauseBase(true);
        soft::StartCovers(screen, SDL_Rect{});
        drawAll();
        soft::PauseBase(false);
        SDL_RenderFlush(r);
        if (Pixels(screen) != restored) {
          ++g_baseDiffered;
          Log::Error("a frame drawn over its restored base differs from the same frame drawn whole: some write is not told");
        }
      }
    }
    state->coverBefore = state->cover;
    state->cover = soft::LargestCover();
    state->innerBefore = state->inner;
    state->inner = soft::LaterCover();
    soft::StopCovers();
    if (state->hideBlocked > 0) --state->hideBlocked;
    state->screenCovered = g_screenCovered;
    if (!kept.empty()) {
      SDL_RenderFlush(r);
      if (Pixels(appPtr->GetBackend().SoftwareSurface()) != kept) {
        ++g_differed;
        Log::Error("a kept frame differs from the same frame drawn: some draw call is not noted");
      }
    }
  });
  return state;
}

}  // namespace

void InstallRendering(Application& app) { StateFor(app); }

int RenderSystem::AddOverlayPass(int order, OverlayPass pass, bool notes) {
  Application* app = Application::Instance();
  if (!app) {
    Log::Error("overlay pass added without a running application; it is not drawn");
    return 0;
  }
  return AddOverlayPass(*app, order, std::move(pass), notes);
}

int RenderSystem::AddOverlayPass(Application& app, int order, OverlayPass pass, bool notes) {
  auto state = StateFor(app);
  int id = ++g_nextPass;
  state->passes.push_back({id, order, std::move(pass), notes});
  std::stable_sort(state->passes.begin(), state->passes.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
  return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
  for (auto& [app, weak] : States())
    if (auto s = weak.lock()) std::erase_if(s->passes, [id](const Pass& p) { return p.id == id; });
}

void RenderSystem::RenderFrame(SDL_Renderer* renderer, int width, int height) {
  if (!renderer) return;
  ++g_frames;
  g_frameWidth = width;
  g_frameHeight = height;
  g_coverWidth = width, g_coverHeight = height;
  struct Done {
    ~Done() {
      g_straightDrawn = detail::EndStraightFrame();
      soft::EndFrame();
      g_frameWidth = g_frameHeight = 0;
      g_coverWidth = g_coverHeight = 0;
      Font::EndFrame();
    }
  } done;
  detail::DrawWorld(renderer, width, height, !g_hideScreenCameras);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (g_drawingPasses) {
    auto passes = *g_drawingPasses;  // a pass may add or remove passes
    for (auto& p : passes) p.fn(renderer);
  }
}

bool RenderSystem::ShowPicture(SDL_Renderer* renderer, RenderTexture& picture, bool whole) {
  // Outside a frame (or while one is only noted) there is no screen to draw onto.
  if (!renderer || g_frameWidth <= 0) return false;
  const bool straight = detail::ShowPicture(renderer, picture, whole, g_frameWidth, g_frameHeight);
  if (straight) ++g_straight;
  return straight;
}

long long RenderSystem::PicturesDrawnStraight() { return g_straight; }

long long RenderSystem::FramesDrawn() { return g_frames; }

void RenderSystem::SetKeepUnchangedFrames(bool on) { g_keep = on; }
long long RenderSystem::FramesKept() { return g_kept; }
void RenderSystem::SetCheckKeptFrames(bool on) { g_check = on; }
long long RenderSystem::KeptFramesThatDiffered() { return g_differed; }
void RenderSystem::SetLeaveOutHidden(bool on) { g_leaveOut = on; }
long long RenderSystem::FramesWithPartsLeftOut() { return g_leftOut; }
long long RenderSystem::FramesWithInnerPartsLeftOut() { return g_innerLeftOut; }
void RenderSystem::SetCheckRestoredBases(bool on) { g_checkBases = on; }
long long RenderSystem::FramesWithBaseRestored() { return g_baseFrames; }
long long RenderSystem::RestoredBasesThatDiffered() { return g_baseDiffered; }
long long RenderSystem::FramesWithKeptItemsRepainted() { return detail::KeptItemsRepainted(); }

namespace frame {

bool Noting() { return g_noting; }

void CoversScreen(SDL_Renderer* renderer, const SDL_Rect& area) {
  if (g_coverWidth <= 0 || g_coverHeight <= 0 || !renderer || SDL_GetRenderTarget(renderer) ||
      SDL_RenderIsClipEnabled(renderer) == SDL_TRUE)
    return;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1 || sy != 1 || viewport.x != 0 || viewport.y != 0 || viewport.w != g_coverWidth || viewport.h != g_coverHeight) return;
  if (area.x <= 0 && area.y <= 0 && area.x + area.w >= g_coverWidth && area.y + area.h >= g_coverHeight) g_screenCovered = true;
  if (g_noting && g_noteHiding && area.x <= g_noteHidden.x && area.y <= g_noteHidden.y &&
      area.x + area.w >= g_noteHidden.x + g_noteHidden.w && area.y + area.h >= g_noteHidden.y + g_noteHidden.h)
    g_noteHiding = false, g_noteCovered = true;
}
void Unknown() { g_unknown = true; }

Note::Note(SDL_Renderer* renderer, Kind kind) {
  TakeBackHidden();
  // A blur reads what lies under it: what was left out there would show.
  if (kind == Kind::Blur && g_noteHiding) g_noteSpoiled = true;
  g_unbounded = g_unbounded || g_lastUnbounded;
  g_lastUnbounded = true;
  g_frameNoteStart = kNoStart;
  const size_t start = g_notes.size();
  g_notes.push_back(static_cast<uint32_t>(kind));
  SDL_Rect viewport{}, clip{};
  SDL_RenderGetViewport(renderer, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(renderer, &clip);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  // Only a draw onto the screen itself may be hidden by a fill on it.
  if (g_noteHiding && g_depth == 0 && !SDL_GetRenderTarget(renderer) && sx == 1 && sy == 1)
    g_frameNoteStart = start, g_noteOrigin = {static_cast<float>(viewport.x), static_cast<float>(viewport.y)};
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer, &blend);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  Add(SDL_GetRenderTarget(renderer)).Add(viewport).Add(clipped).Add(clip).Add(sx).Add(sy).Add(static_cast<int>(blend)).Add(SDL_Color{r, g, b, a});
}

Note& Note::Add(uint64_t v) {
  Push(v);
  return *this;
}

Note& Note::Add(float v) {
  uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  g_notes.push_back(bits);
  return *this;
}

Note& Note::Add(SDL_Color c) {
  g_notes.push_back(static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a);
  return *this;
}

Note& Note::Within(const SDL_FRect& area) {
  // Wholly under the fill to come (a pixel or two of rounding aside): taken back once made.
  constexpr float kRounding = 2;
  const float x = area.x + g_noteOrigin.x, y = area.y + g_noteOrigin.y;
  if (g_noteHiding && g_depth == 0 && !g_dropping && g_frameNoteStart != kNoStart && x - kRounding >= static_cast<float>(g_noteHidden.x) &&
      y - kRounding >= static_cast<float>(g_noteHidden.y) && x + area.w + kRounding <= static_cast<float>(g_noteHidden.x + g_noteHidden.w) &&
      y + area.h + kRounding <= static_cast<float>(g_noteHidden.y + g_noteHidden.h))
    g_dropping = true, g_dropFrom = g_frameNoteStart, g_noteDropped = true;
  g_frameNoteStart = kNoStart;
  if (!g_lastUnbounded) return *this;
  g_lastUnbounded = false;
  if (g_bounds.w <= 0 || g_bounds.h <= 0) {
    g_bounds = area;
  } else {
    const float x0 = std::min(g_bounds.x, area.x), y0 = std::min(g_bounds.y, area.y);
    const float x1 = std::max(g_bounds.x + g_bounds.w, area.x + area.w), y1 = std::max(g_bounds.y + g_bounds.h, area.y + area.h);
    g_bounds = {x0, y0, x1 - x0, y1 - y0};
  }
  return *this;
}

Note& Note::Add(const SDL_Rect& r) { return Add(r.x).Add(r.y).Add(r.w).Add(r.h); }
Note& Note::Add(const SDL_FRect& r) { return Add(r.x).Add(r.y).Add(r.w).Add(r.h); }
Note& Note::Add(const SDL_FPoint& p) { return Add(p.x).Add(p.y); }
Note& Note::Add(const SDL_Vertex& v) { return Add(v.position).Add(v.color).Add(v.tex_coord); }

Note& Note::Add(SDL_Texture* texture) {
  if (!texture) return Add(uint64_t{0});
  const uint64_t serial = RenderDevice::Serial(texture);
  if (serial == 0) Unknown();
  int access = 0;
  if (SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_TARGET) g_pictureNoted = true;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &blend);
  return Add(serial).Add(SDL_Color{r, g, b, a}).Add(static_cast<int>(blend));
}

}  // namespace frame

namespace detail {

void BeginNotes(std::vector<uint32_t>& out) {
  TakeBackHidden();
  g_notes.swap(out);
  ++g_depth;
  g_noting = true;
  g_unknown = false;
  g_pictureNoted = false;
  g_unbounded = g_lastUnbounded = false;
  g_bounds = {};
}

bool EndNotes(std::vector<uint32_t>& out, SDL_Rect* bounds) {
  g_notes.swap(out);
  --g_depth;
  g_noting = false;
  const bool known = !g_unknown && !g_pictureNoted;
  g_unknown = false;
  if (bounds) {
    *bounds = {};
    if (g_unbounded || g_lastUnbounded) {
      *bounds = {std::numeric_limits<int>::min() / 4, std::numeric_limits<int>::min() / 4, std::numeric_limits<int>::max() / 2,
                 std::numeric_limits<int>::max() / 2};
    } else if (g_bounds.w > 0 && g_bounds.h > 0) {
      // A pixel or two of rounding either side.
      constexpr float kFar = 1e6f;
      const float x0 = std::clamp(std::floor(g_bounds.x) - 2, -kFar, kFar), y0 = std::clamp(std::floor(g_bounds.y) - 2, -kFar, kFar);
      const float x1 = std::clamp(std::ceil(g_bounds.x + g_bounds.w) + 2, -kFar, kFar);
      const float y1 = std::clamp(std::ceil(g_bounds.y + g_bounds.h) + 2, -kFar, kFar);
      *bounds = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    }
  }
  g_unbounded = g_lastUnbounded = false;
  return known;
}

}  // namespace detail

bool Screenshot(const std::string& path) {
  Application* app = Application::Instance();
  if (!app) {
    Log::Error("screenshot without a running application: " + path);
    return false;
  }
  app->RequestScreenshot(path);
  return true;
}

}  // namespace platform
