#pragma once
// Keeps an object's size and offset constant while its parent is scaled: after every frame's work
// the object takes the inverse of the parent's scale and its offset divided by it.

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

class ScaleAdapt : public engine::Behaviour {
 public:
  // The parent's scale as last seen.
  engine::Vector2 Scale2D;
  bool scaleAdapt = false;
  engine::Vector3 initLocalPosition;

  void Awake() override;
  // The z scale becomes 0, as the templates expect. A parent scale of 0 on an axis leaves the
  // object as it is (logged), instead of an infinite scale.
  void LateUpdate() override;

  template <class V>
  void VisitFields(V& v) {
    v("scaleAdapt", scaleAdapt);
    v("initLocalPosition", initLocalPosition);
  }
};
