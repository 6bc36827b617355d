/*
 * Keeps child rectangles in a centred row by comparing the active children at each late update
 * with the list laid out last. A new width or spacing alone does not trigger this; call
 * SetLayoutHorizontal for it.
 */
#include "engine/ui/horizontal_layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalLayoutGroup::OnEnable() { dirty_ = true; }

void HorizontalLayoutGroup::LateUpdate() {
  if (dirty_ || ActiveChildren() != laidOut_) SetLayoutHorizontal();
}

std::vector<const Transform*> HorizontalLayoutGroup::ActiveChildren() const {
  std::vector<const Transform*> children;
  for (int i = 0; i < transform()->ChildCount(); ++i) {
    Transform* child = transform()->GetChild(i);
    if (child->gameObject()->ActiveSelf() && child->gameObject()->GetComponent<RectTransform>() != nullptr)
      children.push_back(child);
  }
  return children;
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
  dirty_ = false;
  laidOut_ = ActiveChildren();
  auto* own = GetComponent<RectTransform>();
  if (own == nullptr) return;
  const Rect area = own->rect();
  float total = 0.0f;
  for (const Transform* child : laidOut_) total += child->gameObject()->GetComponent<RectTransform>()->rect().width;
  // The check keeps the unsigned size() - 1 from wrapping round on an empty row.
  if (!laidOut_.empty()) total += spacing * static_cast<float>(laidOut_.size() - 1);
  // For an area from -100 to 100, widths 50 and 30 and spacing 10, the total is 90 and the row
  // runs from -45 to 45.
  float x = area.x + (area.width - total) * 0.5f;
  const float middle = area.y + area.height * 0.5f;
  for (const Transform* c : laidOut_) {
    auto* rect = c->gameObject()->GetComponent<RectTransform>();
    const Rect r = rect->rect();
    Transform* child = rect->transform();
    const Vector3 p = child->LocalPosition();
    // The position is that of the pivot: a child 40 high with pivot y 0 goes 20 below the middle.
    child->SetLocalPosition({x + r.width * rect->Pivot().x, middle + (rect->Pivot().y - 0.5f) * r.height, p.z});
    x += r.width + spacing;
  }
}

}  // namespace engine
