#pragma once
// Settings shared by a UI subtree: its alpha, whether its controls are interactable and whether
// its graphics take pointer hits. Groups nest: an ancestor group's "no" holds below it unless a
// group ignores its parents.

#include "engine/core/behaviour.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  template <class V>
  void VisitFields(V& v) {
    v("alpha", alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
  }

  bool IsRaycastLocationValid(Vector2 screenPoint, IScreenCamera* eventCamera) const override {
    (void)screenPoint;
    (void)eventCamera;
    return blocksRaycasts;
  }

  // Whether the groups on `go` and its ancestors let its controls be used.
  static bool GroupsAllowInteraction(const GameObject* go);
};

}  // namespace engine
