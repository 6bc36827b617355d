#pragma once
// The base of everything a canvas draws: a colour, a rectangle (the RectTransform beside it) and
// whether pointer hits may land on it. Graphics are drawn in hierarchy order within their
// canvas, so a later one lies in front.

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class Canvas;
class IScreenCamera;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The rectangle of the graphic (added at first use when the object has none).
  RectTransform* rectTransform() const;
  // The nearest enabled canvas on this object or above it.
  Canvas* canvas() const;
  // The place in the drawing order of its canvas's sorting (0 is drawn first); -1 when the
  // graphic is not drawn.
  int depth() const;

  // Whether a hit at the screen point may land here: the graphic is drawn, and no raycast filter on
  // it or above it (a canvas group that blocks no raycasts) says no. Canvas groups above a group
  // that ignores its parents, and anything above a canvas that overrides the sorting, do not count.
  virtual bool Raycast(Vector2 screenPoint, IScreenCamera* eventCamera) const;

  void Awake() override;

  template <class V>
  void VisitFields(V& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }
};

}  // namespace engine
