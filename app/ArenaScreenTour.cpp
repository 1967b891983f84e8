/*
 * Runs the arena game headless, puts one screen at a time in front of it and inspects whatever is
 * up. The constructor registers the scenes and loads the first of them, StartGame steps until the
 * main scene appears, and Show then swaps the object held in _shown for the next stop's canvas.
 * The two checks take no stop as argument: they search the live scenes, so their answers depend on
 * the last Show and on the frames stepped since.
 */
#include "app/ArenaScreenTour.h"

#include "app/ScreenTour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "app/Scenes.h"
#include "arena/client/kit/ArenaScreens.h"
#include "foundation/Option.h"
#include "foundation/records/SceneCode.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// Tests the root objects alone, so an inactive root drops its whole subtree; callers search below
// each root themselves.
template <class F>
void ForEachShown(F&& f) {
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      if (root->ActiveInHierarchy()) f(root);
}

}  // namespace

ArenaScreenTour::ArenaScreenTour(int width, int height, uint64_t seed, bool drawEveryFrame)
    : _app(std::make_unique<testing::HeadlessApp>(
          testing::HeadlessOptions{.width = width, .height = height, .seed = seed, .drawEveryFrame = drawEveryFrame})),
      _width(width),
      _height(height) {
  RegisterScenes("arena");
  SceneManager::LoadScene(0);
}

// Members go in reverse order of declaration, so _shown is released before the app.
ArenaScreenTour::~ArenaScreenTour() = default;

// Steps before it looks, so a limit of 0 fails without running a frame. If the scene appears on
// the third step, four frames have run on return.
bool ArenaScreenTour::StartGame(int maxFrames) {
  const std::string first = EnumToString(SceneCode::Main);
  for (int i = 0; i < maxFrames; ++i) {
    Step();
    for (Scene* scene : World::Get().Scenes())
      if (scene->Name() == first) {
        Step();
        return true;
      }
  }
  return false;
}

std::vector<ArenaScreenTour::Stop> ArenaScreenTour::Stops() {
  std::vector<Stop> stops{{"manager", ""}};
  // ARENA_TOUR_ONLY=part keeps the stops whose name holds it: a quick look at one feature's screens.
  const char* only = std::getenv("ARENA_TOUR_ONLY");
  // The filter is a case-sensitive substring match and does not touch the manager stop, which
  // stays first. The registry is read on each call, so a screen added later needs a fresh call.
  for (const ArenaScreen& screen : ArenaScreens::All())
    if (!only || screen.name.find(only) != std::string::npos) stops.push_back({screen.name, screen.templatePath});
  return stops;
}

bool ArenaScreenTour::Show(const Stop& stop) {
  if (SceneObject* previous = _shown.Get()) SceneObject::Destroy(previous);
  _shown = nullptr;
  // The old screen gets a frame to go before the new one is built.
  Step();
  if (!stop.templatePath.empty()) {
    if (!Templates::Exists(stop.templatePath)) return false;
    // Above the scene's own canvases, as a window the feature opens would be.
    Canvas* canvas = DefaultControls::CreateCanvas("Tour " + stop.name, 1000);
    // Recorded before the template is built, so that the next Show also removes the canvas of a
    // build that failed.
    _shown = canvas->Object();
    if (!Templates::Instantiate(stop.templatePath, canvas->Object())) return false;
  }
  // Settling is counted at 60 frames a second: 0.5 gives 30 frames, and 0 is raised to 1 so that a
  // new screen has had a frame.
  Step(std::max(1, static_cast<int>(std::lround(settleSeconds * 60))));
  return true;
}

void ArenaScreenTour::SetLanguage(LanguageType language) {
  if (Option* option = Option::Instance()) option->SetLanguage(language);
  Step();
}

void ArenaScreenTour::Step(int frames) { _app->Step(frames); }

bool ArenaScreenTour::Screenshot(const std::string& path) { return _app->Screenshot(path); }

namespace {

// A text wholly outside an enclosing mask is not drawn at all.
bool ClippedAway(SceneObject* o, const Rect& r) {
  // Starts at the parent, so a mask on the text's own object is not considered.
  for (SceneObject* p = o->Parent(); p; p = p->Parent()) {
    auto* mask = p->GetComponent<RectMask2D>();
    if (!mask || !mask->Enabled()) continue;
    const Rect m = RectTransform::Get(p)->ScreenRect();
    // Touching edges count as outside: with a mask from x 100 to 300, a text starting at 300 is
    // clipped away and one starting at 299 is not.
    if (r.x >= m.x + m.width || r.x + r.width <= m.x || r.y >= m.y + m.height || r.y + r.height <= m.y) return true;
  }
  return false;
}

// Where a text stands on the screen: a text in the world goes through its canvas's camera.
Rect OnScreen(Label* label, bool& inWorld) {
  RectTransform* box = RectTransform::Get(label->Object());
  Canvas* canvas = label->Object()->GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  Camera* camera = root && root->IsWorldSpace() ? root->WorldCamera() : nullptr;
  inWorld = camera != nullptr;
  if (!camera) return box->ScreenRect();
  // The projected corners can come in any order, so their bounding rectangle is gathered; the
  // first corner seeds it, since starting from 0 would stretch it to the screen's origin.
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool first = true;
  for (const Vector3& corner : box->GetWorldCorners()) {
    const Vector3 p = camera->WorldToScreenPoint(corner);
    x0 = first ? p.x : std::min(x0, p.x);
    x1 = first ? p.x : std::max(x1, p.x);
    y0 = first ? p.y : std::min(y0, p.y);
    y1 = first ? p.y : std::max(y1, p.y);
    first = false;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<std::string> ArenaScreenTour::OffScreenTexts() const {
  std::vector<std::string> found;
  // Pixels of tolerance for rounding: on a 1920 wide screen a right edge at 1921 passes and one at
  // 1921.5 is reported.
  constexpr float kSlack = 1.0f;
  const auto w = static_cast<float>(_width), h = static_cast<float>(_height);
  ForEachShown([&](SceneObject* root) {
    for (Label* label : root->GetComponentsInChildren<Label>(false)) {
      if (!label->Enabled() || label->Text().empty() || label->GetColor().a <= 0.01f) continue;
      bool inWorld = false;
      const Rect r = OnScreen(label, inWorld);
      if (ClippedAway(label->Object(), r)) continue;  // scrolled out of its list: not shown
      // A world's text its camera does not see at all is not drawn (a unit out of a close-up).
      if (inWorld && (r.x >= w || r.x + r.width <= 0 || r.y >= h || r.y + r.height <= 0)) continue;
      if (r.x < -kSlack || r.y < -kSlack || r.x + r.width > w + kSlack || r.y + r.height > h + kSlack)
        found.push_back(ScreenTour::PathOf(label->Object()) + ": " + label->Text() +
                        fmt::format(" ({:.0f},{:.0f} {:.0f}x{:.0f})", r.x, r.y, r.width, r.height));
    }
  });
  return found;
}

std::vector<std::string> ArenaScreenTour::StandInPictures() const {
  std::vector<std::string> found;
  auto check = [&](const SceneObject* o, const SpritePtr& sprite) {
    if (sprite && sprite->GetTexture() && sprite->GetTexture()->IsPlaceholder())
      found.push_back(ScreenTour::PathOf(o) + ": " + sprite->GetTexture()->Name());
  };
  ForEachShown([&](SceneObject* root) {
    for (Image* image : root->GetComponentsInChildren<Image>(false)) check(image->Object(), image->Sprite());
    for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(false)) check(r->Object(), r->GetSprite());
  });
  return found;
}
