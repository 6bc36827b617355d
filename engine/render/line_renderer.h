#pragma once
// Draws a polyline of positions as a triangle strip: each point widened across the line by the
// width curve at its share of the line's length, in one colour times the material, placed among
// the other 2D renderers by sorting layer and order. Hoses and drawn lines use it.

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  // A point of the width curve: the width at `time` (0 the first point, 1 the last).
  struct WidthKey {
    float time = 0.0f;
    float value = 1.0f;

    template <class V>
    void VisitFields(V& v) {
      v("time", time);
      v("value", value);
    }
  };

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin or drops the last ones.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // An index outside the line is ignored.
  void SetPosition(int index, const Vector3& position);
  // Replaces all points; the count becomes theirs.
  void SetPositions(const std::vector<Vector3>& positions);
  const std::vector<Vector3>& positions() const { return positions_; }

  // Points in world space (default), or in the object's space.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

  // The width curve, piecewise linear between its keys (sorted by time) and flat past its ends,
  // times the multiplier. The start and end widths set a straight curve of two keys.
  const std::vector<WidthKey>& widthCurve() const { return widthCurve_; }
  void SetWidthCurve(std::vector<WidthKey> keys);
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) { widthMultiplier_ = multiplier; }
  float startWidth() const;
  void SetStartWidth(float width);
  float endWidth() const;
  void SetEndWidth(float width);
  // The width at `t` along the line, multiplier included.
  float WidthAt(float t) const;

  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  // The strip in world space: two vertices a point (left, then right of the direction of
  // travel), u the share of the length and v 0 or 1, and two triangles a segment. Empty below
  // two points; a point that repeats the one before keeps the direction it had.
  struct Strip {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
  };
  Strip BuildStrip() const;

  // The box of the points in world space, widened by half the widest width.
  Bounds bounds() const override;

  template <class V>
  void VisitFields(V& v) {
    Renderer::VisitFields(v);
    v("positions", positions_);
    v("useWorldSpace", useWorldSpace_);
    v("widthCurve", widthCurve_);
    v("widthMultiplier", widthMultiplier_);
    v("color", color_);
  }

 private:
  std::vector<Vector3> WorldPositions() const;

  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  std::vector<WidthKey> widthCurve_{{0.0f, 1.0f}, {1.0f, 1.0f}};
  float widthMultiplier_ = 1.0f;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
