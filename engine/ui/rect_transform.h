#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (a fraction of its own), the anchored position (of the pivot,
// from the anchors' reference point) and the size delta (its size beyond the anchors' span).
//
// It sits beside the object's Transform, which keeps the hierarchy, rotation, scale and the local
// position the rectangle places. The two stay one placement: setting the anchored position (or the
// anchors, or the pivot) moves the transform's local position; moving the transform (a tween, a
// re-parenting that keeps the world position) shows in the anchored position; and when a parent's
// rectangle changes, the child rectangles are placed again in it. A parent without a
// RectTransform counts as an empty rectangle at its origin.

#include <array>
#include <limits>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchorMin);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchorMax);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 anchoredPosition);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 sizeDelta);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);

  // The rectangle in the object's local space: its lower-left corner relative to the pivot, and
  // its size.
  Rect rect() const;
  // The corners in the object's local space and in the world, in the order bottom-left, top-left,
  // top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // Places this rectangle's ancestors and then this one again now, for code that reads the world
  // placement after changing transforms directly.
  void ForceUpdateRectTransforms() const;

  template <class V>
  void VisitFields(V& v) {
    v("anchorMin", anchorMin_);
    v("anchorMax", anchorMax_);
    v("anchoredPosition", anchoredPosition_);
    v("sizeDelta", sizeDelta_);
    v("pivot", pivot_);
  }

 private:
  // The parent's rectangle, or an empty one.
  Rect ParentRect() const;
  // Where the pivot stands in the parent's space when the anchored position is zero.
  Vector2 AnchorReference() const;
  // Brings the anchored position and the transform's local position together (see the header).
  void Sync() const;
  // Keeps the anchored position through a change of the rectangle's layout values.
  template <class Change>
  void ChangeLayout(Change change);
  // Places the child rectangles again after this rectangle changed.
  void SyncChildren() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  // NaN until the first sync: a rectangle whose anchored position was never given (a component
  // just added) takes its position from the transform; one read from content places the transform.
  mutable Vector2 anchoredPosition_{std::numeric_limits<float>::quiet_NaN(), 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 pivot_{0.5f, 0.5f};

  // What the last sync saw: the local position it left and the reference point it used.
  mutable Vector2 syncedLocal_;
  mutable Vector2 syncedReference_;
  mutable Rect syncedRect_;
  mutable bool synced_ = false;
};

}  // namespace engine
