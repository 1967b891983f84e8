#pragma once
// Lines through a list of points, and trails behind a moving object. Widths are world units.
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  void SetPositions(std::vector<Vector3> points) { _points = std::move(points); }
  const std::vector<Vector3>& Positions() const { return _points; }
  int PositionCount() const { return static_cast<int>(_points.size()); }
  void SetPositionCount(int count) { _points.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
  // Out-of-range indexes are ignored.
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  // Points in world space (default) or in the object's local space.
  bool UseWorldSpace() const { return _world; }
  void SetUseWorldSpace(bool on) { _world = on; }
  bool Loop() const { return _loop; }
  void SetLoop(bool on) { _loop = on; }
  float StartWidth() const { return _startWidth; }
  float EndWidth() const { return _endWidth; }
  void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
  void SetWidth(float w) { SetWidth(w, w); }
  Color StartColor() const { return _startColor; }
  Color EndColor() const { return _endColor; }
  void SetColors(Color start, Color end) { _startColor = start, _endColor = end; }
  void SetColor(Color c) { SetColors(c, c); }

  void Draw(RenderView& view) override;

 private:
  std::vector<Vector3> _points;
  bool _world = true;
  bool _loop = false;
  float _startWidth = 0.1f, _endWidth = 0.1f;
  Color _startColor = Color::White(), _endColor = Color::White();
};

class TrailRenderer : public Renderer {
 public:
  // Seconds a point of the trail lasts.
  float Lifetime() const { return _lifetime; }
  void SetLifetime(float seconds) { _lifetime = seconds; }
  bool Emitting() const { return _emitting; }
  // Off: no new points (the trail fades out); on: it grows again from where the object is.
  void SetEmitting(bool on) { _emitting = on; }
  float MinVertexDistance() const { return _minDistance; }
  void SetMinVertexDistance(float d) { _minDistance = d; }
  void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
  void SetColors(Color start, Color end) { _startColor = start, _endColor = end; }
  void Clear() { _points.clear(); }
  int PositionCount() const { return static_cast<int>(_points.size()); }

  void Draw(RenderView& view) override;

 protected:
  void LateTick() override;
  void OnHidden() override { Clear(); }

 private:
  struct Point {
    Vector3 position;
    float time;
  };
  std::vector<Point> _points;
  float _lifetime = 0.5f;
  bool _emitting = true;
  float _minDistance = 0.05f;
  float _startWidth = 0.2f, _endWidth = 0;
  Color _startColor = Color::White(), _endColor{1, 1, 1, 0};
};

}  // namespace platform
