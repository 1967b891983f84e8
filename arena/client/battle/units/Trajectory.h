#pragma once
// The arcs drawn from the acting unit to each marked target: one friendly and one enemy arc per
// unit, recomputed from their end nodes at most every 0.3 s so moving units are followed.
#include <array>

#include "foundation/records/GameSpecs.h"
#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

class Unit;
namespace platform {
class LineRenderer;
}

class Trajectory : public platform::Component {
 public:
  static constexpr int POINTS = GameSpecs::TRAJECTORY_NODE_COUNT + 1;
  static constexpr float REFRESH_SECONDS = 0.3f;
  using Points = std::array<platform::Vector3, POINTS>;

  float timer = 0;

  // The arc from src to dst, its height above the straight line set by the distance.
  static Points GetParabolicTrajectory(platform::Vector3 src, platform::Vector3 dst, float arcHeightAdjust);
  // (slope, intercept) of the line through a and b; (1, 0) when they share an x.
  static platform::Vector2 GetLinearTrajectory(platform::Vector2 a, platform::Vector2 b);
  static float GetLinearY(platform::Vector2 line, float x) { return line.y + line.x * x; }

  void Init();
  // Moves the ends to the two nodes and shows the arc; a node aimed at itself gets none.
  void Set(platform::SceneObject* src, platform::SceneObject* dst);
  bool IsActive() const { return _isActive; }
  void SetActive(bool active);
  void SetTrajectory();
  const Points& CurrentPoints() const { return _points; }

 protected:
  void Tick() override;

 private:
  platform::LineRenderer* _line = nullptr;
  platform::SceneObject* _source = nullptr;
  platform::SceneObject* _destination = nullptr;
  bool _isActive = false;
  Points _points{};
};

class TrajectoryManager : public platform::Component {
 public:
  Trajectory* FriendlyTrajectory = nullptr;
  Trajectory* EnemyTrajectory = nullptr;

  void Init();
  // Target shows the enemy arc, TargetFriendly the friendly one; other styles hide both.
  void Select(int32_t selectorType, platform::SceneObject* src, platform::SceneObject* dst);
  void UnselectAll();
};
