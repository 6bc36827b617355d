#pragma once
// One hit of a raycast from a pointer's screen position: the object hit, the raycaster that found
// it and what orders it against the other hits.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0.0f;  // along the ray from the camera (0 for screen overlays)
  float index = 0.0f;     // place in the raycaster's own result list
  int depth = 0;          // drawing order within the canvas; later drawn is in front
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  int displayIndex = 0;

  bool IsValid() const { return module && gameObject; }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
