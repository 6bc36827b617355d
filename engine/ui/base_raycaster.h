#pragma once
// The raycaster interface: a component that finds what lies under a pointer's screen position,
// for the event system to sort together with the hits of every other raycaster. Canvases have a
// GraphicRaycaster; the 2D physics layer provides one for colliders seen through a camera.
//
// A raycaster takes part while it is enabled and active. Subclasses that override OnEnable or
// OnDisable call the base's.

#include <climits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class IScreenCamera;

class BaseRaycaster : public Behaviour {
 public:
  // Appends the hits at the pointer's position to `resultAppendList`.
  virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
  // The camera the raycaster looks through; nullptr for a screen overlay.
  virtual IScreenCamera* EventCamera() const = 0;
  // Raycasters with a higher priority have their hits sorted in front; INT_MIN leaves the order to
  // the hits' sorting and distance.
  virtual int SortOrderPriority() const { return INT_MIN; }
  virtual int RenderOrderPriority() const { return INT_MIN; }
  // The topmost raycaster on this object's ancestors (or this one): hits of one root compare by
  // drawing depth.
  BaseRaycaster* RootRaycaster() const;

  void OnEnable() override;
  void OnDisable() override;

  // The enabled raycasters in the order they were enabled.
  static void GetActiveRaycasters(std::vector<BaseRaycaster*>& out);
};

}  // namespace engine
