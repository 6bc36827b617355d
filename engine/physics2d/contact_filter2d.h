#pragma once
// The filter of the 2D queries that take one: which layers and which depths (world z) count. A
// switch left off lets every collider through on that account, whatever its value holds. Trigger
// colliders always count.

#include "engine/math/mathf.h"

namespace engine {

struct ContactFilter2D {
  bool useLayerMask = false;
  int layerMask = ~0;
  bool useDepth = false;
  float minDepth = -Mathf::Infinity;
  float maxDepth = Mathf::Infinity;

  static ContactFilter2D NoFilter() { return {}; }
  // Sets the mask and switches layer filtering on.
  void SetLayerMask(int mask) {
    layerMask = mask;
    useLayerMask = true;
  }
  void ClearLayerMask() { useLayerMask = false; }
  // Sets the depth range (either order) and switches depth filtering on.
  void SetDepth(float min, float max) {
    minDepth = min;
    maxDepth = max;
    useDepth = true;
  }
  void ClearDepth() { useDepth = false; }
};

}  // namespace engine
