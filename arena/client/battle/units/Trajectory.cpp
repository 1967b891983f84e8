/*
 * Draws the arcs that join a unit to its marked target. TrajectoryManager picks the friendly or
 * enemy arc by selector type, and that Trajectory moves its two end markers, switches itself on
 * and fills a line renderer with points of a parabola. While ticking it recomputes the points at a
 * fixed interval from the markers' current places. Init must run before Set, since it finds the
 * markers and sizes the line.
 */
#include "arena/client/battle/units/Trajectory.h"

#include <algorithm>
#include <cmath>

#include "arena/client/battle/units/Unit.h"
#include "platform/base/Time.h"
#include "platform/render/LineRenderer.h"

using platform::Vector2;
using platform::Vector3;

Trajectory::Points Trajectory::GetParabolicTrajectory(Vector3 src, Vector3 dst, float arcHeightAdjust) {
  Points out{};
  const float dx = dst.x - src.x;
  const float ddy = dst.y - src.y, ddz = dst.z - src.z;
  const float distance = std::sqrt(dx * dx + ddy * ddy + ddz * ddz);
  // This is the arc's peak above the straight line between the ends. From (0, 0) to (4, 0) with an
  // adjust of 0.5, distance is 4 and h is 1.
  const float h = distance * 0.5f * arcHeightAdjust;
  const float step = std::fabs(dx / GameSpecs::TRAJECTORY_NODE_COUNT);
  for (int i = 0; i < POINTS; ++i) {
    if (dx == 0) {
      // Two units on one vertical: a straight line between them (no horizontal span to bend over).
      const float t = static_cast<float>(i) / GameSpecs::TRAJECTORY_NODE_COUNT;
      out[static_cast<size_t>(i)] = {src.x, src.y + ddy * t, src.z};
      continue;
    }
    float x = src.x + (dx > 0 ? step * i : -step * i);
    // Rounding in the steps could carry the last point past the target; the clamp ends the arc on
    // it.
    x = dx > 0 ? std::min(x, dst.x) : std::max(x, dst.x);
    const float t = std::clamp((x - src.x) / dx, 0.f, 1.f);
    // A straight line plus a bend that is zero at both ends and h in the middle. In the example
    // above, x = 2 gives 1 * 2 * -2 / (-0.25 * 16) = 1, and x = 1 gives 0.75.
    const float y = src.y + ddy * t + h * (x - src.x) * (x - dst.x) / (-0.25f * dx * dx);
    out[static_cast<size_t>(i)] = {x, y, src.z};
  }
  return out;
}

// Returns slope and intercept: (1, 3) and (3, 7) give {2, 1}. A vertical pair has no slope and
// gets {1, 0}.
Vector2 Trajectory::GetLinearTrajectory(Vector2 a, Vector2 b) {
  if (a.x == b.x) return {1, 0};
  const float slope = (b.y - a.y) / (b.x - a.x);
  return {slope, a.y - slope * a.x};
}

void Trajectory::Init() {
  _line = Object()->GetComponent<platform::LineRenderer>();
  if (!_line) _line = Object()->AddComponent<platform::LineRenderer>();
  _line->SetPositionCount(POINTS);
  const std::vector<platform::SceneObject*> children = Object()->Children();
  _source = children.size() > 0 ? children[0] : nullptr;
  _destination = children.size() > 1 ? children[1] : nullptr;
  // Arcs start hidden until a target is marked.
  _isActive = false;
  // Set directly, because SetActive(false) would return early on a flag that is already false and
  // leave the object showing.
  Object()->SetActive(false);
}

void Trajectory::Set(platform::SceneObject* src, platform::SceneObject* dst) {
  if (src && src == dst) return;
  // A null end leaves its marker where it was.
  if (_source && src) _source->SetPosition(src->Position());
  if (_destination && dst) _destination->SetPosition(dst->Position());
  // On an arc already showing this does nothing, so moved markers reach the line with the next
  // refresh in Tick.
  SetActive(true);
}

void Trajectory::SetActive(bool active) {
  if (active == _isActive) return;
  _isActive = active;
  Object()->SetActive(active);
  if (active) SetTrajectory();
}

void Trajectory::SetTrajectory() {
  // Reset before the early return, so an arc without markers also waits a full interval before
  // trying again.
  timer = 0;
  if (!_source || !_destination) return;
  _points = GetParabolicTrajectory(_source->Position(), _destination->Position(), 0.5f);
  if (_line) _line->SetPositions(std::vector<Vector3>(_points.begin(), _points.end()));
}

void Trajectory::Tick() {
  timer += platform::Time::DeltaTime();
  if (timer >= REFRESH_SECONDS) SetTrajectory();
}

void TrajectoryManager::Init() {
  // Child order is the contract: the first child is the friendly arc, the second the enemy one.
  const std::vector<platform::SceneObject*> children = Object()->Children();
  FriendlyTrajectory = children.size() > 0 ? children[0]->GetComponent<Trajectory>() : nullptr;
  EnemyTrajectory = children.size() > 1 ? children[1]->GetComponent<Trajectory>() : nullptr;
  for (Trajectory* t : {FriendlyTrajectory, EnemyTrajectory})
    if (t) t->Init();
}

// Marking one arc leaves the other as it was; any other selector type hides both.
void TrajectoryManager::Select(int32_t selectorType, platform::SceneObject* src, platform::SceneObject* dst) {
  const auto type = static_cast<Selector::SelectorType>(selectorType);
  if (type == Selector::SelectorType::Target) {
    if (EnemyTrajectory) EnemyTrajectory->Set(src, dst);
  } else if (type == Selector::SelectorType::TargetFriendly) {
    if (FriendlyTrajectory) FriendlyTrajectory->Set(src, dst);
  } else {
    UnselectAll();
  }
}

void TrajectoryManager::UnselectAll() {
  for (Trajectory* t : {FriendlyTrajectory, EnemyTrajectory})
    if (t) t->SetActive(false);
}
