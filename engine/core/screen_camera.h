#pragma once
// What the UI needs of a camera: the projections between world points and screen pixels. A
// canvas drawn through a camera, and the raycasters that hit-test through one, take it; the
// renderer's camera provides it.

#include "engine/math/vector3.h"

namespace engine {

class IScreenCamera {
 public:
  virtual ~IScreenCamera() = default;
  // A world point to screen pixels (origin at the bottom-left corner); z is the distance in front
  // of the camera.
  virtual Vector3 WorldToScreenPoint(const Vector3& world) const = 0;
  // Screen pixels and a distance in front of the camera (z) to a world point.
  virtual Vector3 ScreenToWorldPoint(const Vector3& screen) const = 0;
};

}  // namespace engine
