/*
 * Turns a list of points and a width curve into a flat triangle strip in world space. BuildStrip
 * takes the points from WorldPositions, finds each one's share of the line's length, asks WidthAt
 * for the width there and sets two vertices at either side of the point. Lengths, directions and
 * widths are measured in x and y only; z is just carried along. The width curve must stay sorted
 * by time, as SetWidthCurve leaves it.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/matrix4x4.h"

namespace engine {

// A negative count empties the line; a smaller count drops points from the end and keeps the rest.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::Zero();
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }

void LineRenderer::SetWidthCurve(std::vector<WidthKey> keys) {
  // The stable sort keeps keys of equal time in the order given, so two such keys make a step in
  // the width.
  std::stable_sort(keys.begin(), keys.end(), [](const WidthKey& a, const WidthKey& b) { return a.time < b.time; });
  widthCurve_ = std::move(keys);
}

float LineRenderer::startWidth() const { return widthCurve_.empty() ? 0.0f : widthCurve_.front().value; }
float LineRenderer::endWidth() const { return widthCurve_.empty() ? 0.0f : widthCurve_.back().value; }

// The curve is cut down to two keys, losing those between: widths 1, 5, 3 with a new start of 2
// become 2 to 3.
void LineRenderer::SetStartWidth(float width) { widthCurve_ = {{0.0f, width}, {1.0f, endWidth()}}; }
void LineRenderer::SetEndWidth(float width) { widthCurve_ = {{0.0f, startWidth()}, {1.0f, width}}; }

float LineRenderer::WidthAt(float t) const {
  if (widthCurve_.empty()) return 0.0f;
  if (t <= widthCurve_.front().time) return widthCurve_.front().value * widthMultiplier_;
  if (t >= widthCurve_.back().time) return widthCurve_.back().value * widthMultiplier_;
  for (size_t i = 1; i < widthCurve_.size(); ++i) {
    const WidthKey& a = widthCurve_[i - 1];
    const WidthKey& b = widthCurve_[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    // With keys (0, 2) and (1, 4) and a multiplier of 0.5, t = 0.25 gives (2 + 2 x 0.25) x 0.5 =
    // 1.25.
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return (a.value + (b.value - a.value) * f) * widthMultiplier_;
  }
  return widthCurve_.back().value * widthMultiplier_;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace_) return positions_;
  const Matrix4x4 toWorld = transform()->LocalToWorldMatrix();
  std::vector<Vector3> world;
  world.reserve(positions_.size());
  for (const Vector3& p : positions_) world.push_back(toWorld.MultiplyPoint3x4(p));
  return world;
}

LineRenderer::Strip LineRenderer::BuildStrip() const {
  Strip strip;
  const std::vector<Vector3> points = WorldPositions();
  const size_t n = points.size();
  if (n < 2) return strip;

  // Share of the length at each point; a line of no length spreads its points evenly.
  std::vector<float> along(n, 0.0f);
  // Points at x = 0, 1 and 4 add up to 0, 1 and 4, which the division below turns into 0, 0.25 and
  // 1.
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(Vector2(points[i - 1]), Vector2(points[i]));
  const float length = along.back();
  for (size_t i = 0; i < n; ++i)
    along[i] = length > 0.0f ? along[i] / length : static_cast<float>(i) / static_cast<float>(n - 1);

  // Each point's direction is that of the segments around it; a repeated point keeps the last,
  // and the points before the first segment of some length take that segment's.
  Vector2 last(1.0f, 0.0f);
  for (size_t i = 1; i < n; ++i) {
    const Vector2 d = Vector2(points[i] - points[i - 1]).Normalized();
    if (d.SqrMagnitude() > 0.0f) {
      last = d;
      break;
    }
  }
  strip.vertices.reserve(n * 2);
  strip.uv.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    const Vector2 before = i > 0 ? Vector2(points[i] - points[i - 1]) : Vector2::Zero();
    const Vector2 after = i + 1 < n ? Vector2(points[i + 1] - points[i]) : Vector2::Zero();
    // Unit vectors are added so that a long segment does not outweigh a short one: (1, 0) followed
    // by (0, 1) points along the diagonal.
    Vector2 dir = before.Normalized() + after.Normalized();
    // Where the line turns straight back the two cancel out, and the segment ahead decides.
    if (dir.SqrMagnitude() < 1e-12f) dir = after.SqrMagnitude() > 0.0f ? after : before;
    if (dir.SqrMagnitude() > 1e-12f) last = dir.Normalized();
    // The direction turned a quarter to the left, half a width long: heading along +x with width 2
    // gives (0, 1). The left vertex comes first and carries v = 1.
    const Vector3 side(-last.y * WidthAt(along[i]) * 0.5f, last.x * WidthAt(along[i]) * 0.5f, 0.0f);
    strip.vertices.push_back(points[i] + side);
    strip.vertices.push_back(points[i] - side);
    strip.uv.emplace_back(along[i], 1.0f);
    strip.uv.emplace_back(along[i], 0.0f);
  }
  strip.triangles.reserve((n - 1) * 6);
  // Each segment joins its two vertex pairs with two triangles of the same winding; the first
  // gives 0, 2, 1 and 1, 2, 3.
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    const int l = i * 2, r = l + 1, nl = l + 2, nr = l + 3;
    strip.triangles.insert(strip.triangles.end(), {l, nl, r, r, nl, nr});
  }
  return strip;
}

Bounds LineRenderer::bounds() const {
  const std::vector<Vector3> points = WorldPositions();
  if (points.empty()) return Bounds(transform()->Position(), Vector3::Zero());
  Bounds box(points.front(), Vector3::Zero());
  for (const Vector3& p : points) box.Encapsulate(p);
  float widest = 0.0f;
  // Widths between keys never exceed the larger neighbour, so looking at the keys is enough.
  for (const WidthKey& k : widthCurve_) widest = std::max(widest, std::abs(k.value * widthMultiplier_));
  box.Expand(widest);
  return box;
}

}  // namespace engine
