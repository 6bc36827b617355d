/*
 * Stores a corner and a size, and derives edges, centre, containment and overlap from them. Width
 * and height may be negative: the edge getters sort the two ends, and Contains and Overlaps use
 * those sorted edges. Position and Size return the stored values as they are.
 */
#pragma once
// An axis-aligned 2D rectangle given by its lower-left corner and its size.

#include "engine/math/vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  // With x 5 and width -3 the ends are 5 and 2, so XMin gives 2 and XMax gives 5.
  float XMin() const { return Mathf::Min(x, x + width); }
  float XMax() const { return Mathf::Max(x, x + width); }
  float YMin() const { return Mathf::Min(y, y + height); }
  float YMax() const { return Mathf::Max(y, y + height); }
  Vector2 Position() const { return {x, y}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 Min() const { return {XMin(), YMin()}; }
  Vector2 Max() const { return {XMax(), YMax()}; }

  // Lower edges inclusive, upper edges exclusive.
  bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  bool Overlaps(const Rect& o) const {
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }

  // Compares the stored fields exactly, so the same area written with a negative width is not
  // equal.
  bool operator==(const Rect& o) const = default;

  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
    v("width", width);
    v("height", height);
  }
};

}  // namespace engine
