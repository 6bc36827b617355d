/*
 * Moves a UI element along with the pointer and sends it to an edge of its parent at start and
 * when a drag ends. Start looks up the canvas whose scale OnDrag needs; AdhereEdge picks the line
 * and the matching callback, and the Move coroutine applies the position later.
 */
#include "foundation/floating_graphic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using engine::Vector2;

engine::RectTransform* FloatingGraphic::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void FloatingGraphic::Start() {
  _canvas = transform()->Root()->gameObject()->GetComponent<engine::Canvas>();
  AdhereEdge();
}

void FloatingGraphic::OnDrag(engine::PointerEventData& eventData) {
  if (eventData.delta == Vector2::Zero()) return;
  engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  // At a scale factor of 2, a pointer delta of 10 moves the element by 5; without a canvas the
  // delta is applied unscaled.
  float scale = _canvas ? _canvas->scaleFactor : 1.0f;
  rect->SetAnchoredPosition(rect->AnchoredPosition() + eventData.delta / scale);
}

void FloatingGraphic::OnEndDrag(engine::PointerEventData&) { AdhereEdge(); }

void FloatingGraphic::OnBeginDrag(engine::PointerEventData&) {}

void FloatingGraphic::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  if (OnPotentialDrag) OnPotentialDrag(eventData);
}

void FloatingGraphic::AdhereEdge() {
  engine::Transform* parent = transform()->Parent();
  auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  engine::RectTransform* rect = rectTransform();
  if (!parentRect || !rect) return;
  float width = parentRect->rect().width;
  float height = parentRect->rect().height;
  Vector2 position = rect->AnchoredPosition();
  // The lines are measured from the parent's centre: a width of 1000 with offset.x 20 and offset.z
  // -20 gives left -480 and right 480.
  float left = offset.x - width / 2, right = width / 2 + offset.z;
  float top = height / 2 + offset.y, bottom = offset.w - height / 2;
  bool toLeft = position.x <= 0;
  bool toBottom = position.y <= 0;
  float sideLine = toLeft ? left : right;
  float edgeLine = toBottom ? bottom : top;
  // A tie goes to the side: at (300, 100) in a 1000 by 600 parent without offsets, the right and
  // the top line are both 200 away, so the element moves right.
  if (std::fabs(position.x - sideLine) <= std::fabs(position.y - edgeLine))
    StartCoroutine(Move({sideLine, position.y}, toLeft ? OnAdhereLeft : OnAdhereRight));
  else
    StartCoroutine(Move({position.x, edgeLine}, toBottom ? OnAdhereDown : OnAdhereUp));
}

engine::Routine FloatingGraphic::Move(Vector2 target, AdhereAction callback) {
  co_await engine::NextFrame{};
  engine::RectTransform* rect = rectTransform();
  if (!rect) co_return;
  rect->SetAnchoredPosition(target);
  if (callback) callback(rect);
}
