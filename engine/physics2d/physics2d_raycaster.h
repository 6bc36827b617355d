#pragma once
// The raycaster of 2D colliders, put on a camera: a pointer hits every collider that contains the
// world point under it, nearest to the camera first (in creation order at equal depth), so scene
// objects receive the same pointer events, and the same pointer record per gesture, as UI
// elements do.

#include <climits>

#include "engine/physics2d/physics2d.h"
#include "engine/ui/base_raycaster.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  // The layers whose colliders take pointer hits; by default all but "Ignore Raycast", where
  // colliders that only answer overlap queries lie.
  int eventMask = Physics2D::DefaultRaycastLayers;

  template <class V>
  void VisitFields(V& v) {
    v("eventMask", eventMask);
  }

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  // The camera on the raycaster's own object.
  IScreenCamera* EventCamera() const override;
};

}  // namespace engine
