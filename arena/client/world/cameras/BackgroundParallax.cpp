/*
 * Moves a hub backdrop's layers by their share of each camera step and, on the chapter map, turns
 * a step or an index into the place where the camera stops. Init records the layers' places, and
 * on the chapter map the buttons, so it has to come before resets and arena moves. The three arena
 * moves bring ArenaIndex into range, then let Focus light the button and give its position.
 */
#include "arena/client/world/cameras/BackgroundParallax.h"

#include <string>

#include "arena/client/world/story/ArenaButton.h"
#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

void BackgroundParallax::Init(Vector3 cameraPosition) {
  Log::Debug(Object()->Name() + " Init Parallax ... ");
  if (IsChapterSelect()) {
    ArenaButtons.clear();
    // The order found here is the arena order: ArenaIndex and the ids count into this list.
    for (ArenaButton* button : Object()->GetComponentsInChildren<ArenaButton>(true)) ArenaButtons.emplace_back(button);
  }
  InitialPositions.clear();
  // An empty layer still gets an entry, so that both lists keep the same indices.
  for (const Ref<SceneObject>& layer : _transforms) InitialPositions.push_back(layer ? layer->Position() : Vector3{});
  InitialCameraPosition = cameraPosition;
}

void BackgroundParallax::ResetInitialPosition() {
  Log::Debug("ResetInitialPosition() for " + Object()->Name());
  for (size_t i = 0; i < _transforms.size() && i < InitialPositions.size(); ++i)
    if (SceneObject* layer = _transforms[i].Get()) {
      const Vector3 p = InitialPositions[i];
      Log::Debug("ResetInitialPosition() Setting " + layer->Name() + " to position: " + std::to_string(p.x) + ", " +
                 std::to_string(p.y) + ", " + std::to_string(p.z));
      layer->SetPosition(p);
    }
}

// Adds to where each layer stands now, so `delta` is the movement since the last call and not the
// distance from the start. With amplitude 0.5, two calls with x 2 move a layer by 2 in all.
void BackgroundParallax::UpdateParallaxPosition(Vector2 delta) {
  for (size_t i = 0; i < _transforms.size(); ++i) {
    SceneObject* layer = _transforms[i].Get();
    if (!layer) continue;
    // A layer without an amplitude stays still.
    const float a = i < _amplitude.size() ? _amplitude[i] : 0.f;
    layer->SetPosition(layer->Position() + Vector3{delta.x * a, delta.y * a, 0});
  }
}

std::optional<Vector3> BackgroundParallax::Bounds_MinX_MaxX_MinY() const {
  if (!_bounds || !_bounds->GetSprite()) return std::nullopt;
  const Rect r = _bounds->Bounds();
  return Vector3{r.x, r.x + r.width, r.y};
}

bool BackgroundParallax::IsButtonVisible(int32_t id) const {
  if (id < 0 || id >= static_cast<int32_t>(ArenaButtons.size()) || !ArenaButtons[id]) return false;
  return ArenaButtons[id]->State() != ArenaLockType::Hidden;
}

// Reads ArenaButtons at ArenaIndex unchecked: the list must not be empty and the index must be in
// range, which each move sees to first. An empty entry gives the origin.
Vector3 BackgroundParallax::Focus() {
  for (size_t i = 0; i < ArenaButtons.size(); ++i)
    if (ArenaButton* button = ArenaButtons[i].Get()) button->OnFocus(static_cast<int32_t>(i) == ArenaIndex);
  if (Option* option = Option::Instance()) option->SetCurrentArenaIndex(ArenaIndex);
  ArenaButton* picked = ArenaButtons[ArenaIndex].Get();
  return picked ? picked->Position() : Vector3{};
}

// Answers whether a visible button follows the new one. With 5 buttons, going from 2 to 3 asks
// about 4; going from 3 to 4 ends at the last and answers false.
bool BackgroundParallax::MoveToNextArena(Vector3& position) {
  const auto n = static_cast<int32_t>(ArenaButtons.size());
  if (!IsChapterSelect() || n == 0) {
    position = {};
    return false;
  }
  bool further = false;
  ArenaIndex = std::max(ArenaIndex + 1, 0);
  if (ArenaIndex < n - 1)
    further = IsButtonVisible(ArenaIndex + 1);
  else
    ArenaIndex = n - 1;
  position = Focus();
  return further;
}

bool BackgroundParallax::MoveToPreviousArena(Vector3& position) {
  const auto n = static_cast<int32_t>(ArenaButtons.size());
  if (!IsChapterSelect() || n == 0) {
    position = {};
    return false;
  }
  bool further = false;
  // An index beyond the list comes back to its end: with 3 buttons, 7 becomes 2.
  ArenaIndex = std::min(ArenaIndex - 1, n - 1);
  if (ArenaIndex < 1)
    ArenaIndex = 0;
  else
    further = IsButtonVisible(ArenaIndex - 1);
  position = Focus();
  return further;
}

// Out-of-range indices are held to the ends: with 5 buttons, 9 becomes 4 and answers kAtLast. In
// between, the previous button is asked first, so kAtFirst wins when both neighbours are hidden.
int BackgroundParallax::MoveToArena(int32_t index, Vector3& position) {
  const auto n = static_cast<int32_t>(ArenaButtons.size());
  if (!IsChapterSelect() || n == 0) {
    position = {};
    Log::Debug("Not in ChapterSelect!");
    return kNotInChapterSelect;
  }
  Log::Debug("Moving to arena INDEX: " + std::to_string(index));
  ArenaIndex = index;
  int code;
  if (index < 1) {
    ArenaIndex = 0;
    code = kAtFirst;
  } else if (index >= n - 1) {
    ArenaIndex = n - 1;
    code = kAtLast;
  } else if (!IsButtonVisible(index - 1)) {
    code = kAtFirst;
  } else if (!IsButtonVisible(index + 1)) {
    code = kAtLast;
  } else {
    code = kBetween;
  }
  position = Focus();
  Log::Debug("Arena button pos: " + std::to_string(position.x) + ", " + std::to_string(position.y));
  return code;
}
