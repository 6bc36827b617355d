/*
 * Places and sizes interface rectangles through their anchored position and size delta, without
 * touching the anchors. A null child, rectangle or image makes a call do nothing.
 */
#include "painting/doodling/bar_layout.h"

#include "engine/render/sprite.h"

void BarLayout::PlaceUnder(engine::GameObject* child, engine::Transform* parent, engine::Vector2 anchored) {
  if (!child) return;
  engine::Transform* t = child->transform();
  t->SetParent(parent, false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  t->SetLocalRotation(engine::Quaternion::Identity());
  // Comes after the local position is zeroed, so that the anchored position is the one that stays.
  if (auto* rect = child->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(anchored);
}

void BarLayout::SetAnchoredX(engine::RectTransform* rect, float x) {
  if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// With the anchors apart the size delta is what the rectangle adds to the parent's span, so the
// width is changed by the difference, as a size along the current anchors.
void BarLayout::SetWidth(engine::RectTransform* rect, float width) {
  if (!rect) return;
  engine::Vector2 size = rect->SizeDelta();
  // With a size delta of -100 and a current width of 200, asking for 250 adds 50 and leaves a
  // delta of -50.
  size.x += width - rect->rect().width;
  rect->SetSizeDelta(size);
}

void BarLayout::SetHeight(engine::RectTransform* rect, float height) {
  if (!rect) return;
  engine::Vector2 size = rect->SizeDelta();
  size.y += height - rect->rect().height;
  rect->SetSizeDelta(size);
}

void BarLayout::SetNativeSize(engine::Image* image) {
  if (!image) return;
  engine::Sprite* sprite = image->sprite<engine::Sprite>();
  auto* rect = image->gameObject()->GetComponent<engine::RectTransform>();
  if (!sprite || !rect) return;
  SetWidth(rect, sprite->rect().width);
  SetHeight(rect, sprite->rect().height);
}

void BarLayout::SetOffsets(engine::RectTransform* rect, engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
  if (!rect) return;
  const engine::Vector2 size = offsetMax - offsetMin;
  const engine::Vector2 pivot = rect->Pivot();
  rect->SetSizeDelta(size);
  // The anchored position is where the pivot lies: offsets (10, 20) and (110, 60) with pivot (0.5,
  // 0.5) give size (100, 40) and position (60, 40).
  rect->SetAnchoredPosition({offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y});
}
