/*
 * Climbs from an object to the root of its hierarchy: the first enabled group that is not
 * interactable answers no, and an interactable one that ignores its parents answers yes at once.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/transform.h"

namespace engine {

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->Parent()) {
    for (CanvasGroup* group : t->GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine
