/*
 * Builds the strips that RenderView::DrawStrip paints, blending width and colour from the start to
 * the end values. A line takes its points from the caller and blends by point index. A trail
 * collects its own in LateTick, drops them there by age, and blends by age in Draw.
 */
#include "platform/render/LineRenderer.h"

#include "platform/base/Time.h"
#include "platform/render/RenderView.h"

namespace platform {

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index >= 0 && index < PositionCount()) _points[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? _points[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::Draw(RenderView& view) {
  if (_points.size() < 2 || !Object()) return;
  std::vector<Vector3> pts;
  pts.reserve(_points.size() + 1);
  for (auto& p : _points) pts.push_back(_world ? p : Object()->TransformPoint(p));
  // Repeating the first point closes the loop: three points become four and t runs 0, 1/3, 2/3, 1,
  // so the start and end widths and colours meet there.
  if (_loop) pts.push_back(pts.front());
  std::vector<float> widths;
  std::vector<Color> colors;
  size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    widths.push_back(_startWidth + (_endWidth - _startWidth) * t);
    colors.push_back(Color::Lerp(_startColor, _endColor, t));
  }
  view.DrawStrip(pts, widths, colors, _material);
}

void TrailRenderer::LateTick() {
  float now = Time::GameTime();
  // Old points go before the emitting check, so a trail that no longer emits still fades out.
  std::erase_if(_points, [&](const Point& p) { return now - p.time >= _lifetime; });
  if (!_emitting || !Object()) return;
  Vector3 here = Object()->Position();
  // The newest point is at the back; the empty test must come first for back() to be valid.
  if (_points.empty() || Vector3::Distance(_points.back().position, here) >= _minDistance) _points.push_back({here, now});
}

void TrailRenderer::Draw(RenderView& view) {
  if (_points.size() < 2 || _lifetime <= 0) return;
  float now = Time::GameTime();
  std::vector<Vector3> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  // Newest point first: the head of the trail gets the start width and colour.
  for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
    float t = math::Clamp01((now - it->time) / _lifetime);
    pts.push_back(it->position);
    widths.push_back(_startWidth + (_endWidth - _startWidth) * t);
    colors.push_back(Color::Lerp(_startColor, _endColor, t));
  }
  view.DrawStrip(pts, widths, colors, _material);
}

}  // namespace platform
