#pragma once
// The raycaster of the 2D physics world: hit-tests the pointer against the colliders seen through
// the camera on its own object, so that the pointer events of the event system reach the
// components of scene objects that carry a collider. Only colliders on the layers of `eventMask`
// take part; by default every layer but "Ignore Raycast".
//
// Hits sort like those of 2D renderers: by the sorting layer and order of the nearest sorting group
// above the collider (or of a sprite renderer on its own object), then nearest to the camera.

#include "engine/physics2d/physics2d.h"
#include "engine/ui/base_raycaster.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  int eventMask = Physics2D::DefaultRaycastLayers;

  template <class V>
  void VisitFields(V& v) {
    v("eventMask", eventMask);
  }

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  // The camera component on the raycaster's object, or nullptr.
  IScreenCamera* EventCamera() const override;
};

}  // namespace engine
