/*
 * Answers which canvas a graphic belongs to, where it falls in the drawing order and whether a hit
 * may land on it, mostly by climbing the parents from its own object. Results are worked out anew
 * at each call and kept nowhere here, so a reparented object or a disabled canvas counts at the
 * next call.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetOrAddComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->Parent())
    for (Canvas* c : t->GetComponents<Canvas>())
      if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

int Graphic::depth() const {
  Canvas* own = canvas();
  if (!own || !IsActiveAndEnabled()) return -1;
  std::vector<Graphic*> drawn;
  own->SortingCanvas()->GetGraphicsInDrawOrder(drawn);
  auto it = std::find(drawn.begin(), drawn.end(), this);
  return it == drawn.end() ? -1 : static_cast<int>(it - drawn.begin());
}

bool Graphic::Raycast(Vector2 screenPoint, IScreenCamera* eventCamera) const {
  if (!IsActiveAndEnabled()) return false;
  bool ignoringGroups = false;
  for (Transform* t = transform(); t; t = t->Parent()) {
    GameObject* go = t->gameObject();
    // Ends the climb only after this object's components are done, so filters beside the
    // overriding canvas count whatever their order.
    bool lastLevel = false;
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
      Component* c = go->GetComponentAt(i);
      if (auto* nested = dynamic_cast<Canvas*>(c); nested && nested->Enabled() && nested->overrideSorting)
        lastLevel = true;
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
      if (!filter) continue;
      if (c->Type().isBehaviour && !static_cast<Behaviour*>(c)->Enabled()) continue;
      if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
        // Only groups are passed over; other filters higher up are still asked. The group that
        // sets the flag is itself tested below.
        if (ignoringGroups) continue;
        if (group->ignoreParentGroups) ignoringGroups = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    if (lastLevel) break;
  }
  return true;
}

void Graphic::Awake() { rectTransform(); }

}  // namespace engine
