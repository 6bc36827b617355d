#include "engine/ui/layout_element.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The value the elements of the highest priority agree on (their largest), among the enabled
// elements that have an opinion; elements set to ignore layout take no part.
float Property(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& read) {
  if (!rect) return 0.0f;
  float value = 0.0f;
  int priority = INT_MIN;
  for (ILayoutElement* element : rect->gameObject()->GetComponents<ILayoutElement>()) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(element); behaviour && !behaviour->IsActiveAndEnabled())
      continue;
    if (auto* manual = dynamic_cast<LayoutElement*>(element); manual && manual->m_IgnoreLayout) continue;
    float v = read(*element);
    if (v < 0.0f) continue;
    int p = element->layoutPriority();
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority) {
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return Property(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float preferred = Property(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
  return std::max(GetMinSize(rect, axis), preferred);
}

}  // namespace engine
