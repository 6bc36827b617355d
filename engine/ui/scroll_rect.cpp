/*
 * Scrolls a content rectangle by rewriting its anchored position, from drags, from the wheel and
 * from the spring and glide that LateUpdate runs once the pointer lets go. UpdateBounds measures
 * viewport and content in the viewport's local space and caches both boxes; the offset and
 * normalised-position code reads them, so they have to be fresh first. LateUpdate builds up the
 * velocity during a drag, spends it afterwards, and notifies the listeners when the boxes or the
 * position differ from the last recorded ones.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

// Movements smaller than these are taken as none.
constexpr float kPositionEpsilon = 0.01f;
constexpr float kOffsetEpsilon = 0.001f;
// In units per second. Decay by a factor alone would not bring the speed to exactly zero, so
// LateUpdate cuts it off below this.
constexpr float kStopSpeed = 1.0f;
// How much a drag past the edge still moves the content, as a share of the viewport's size.
constexpr float kRubberStiffness = 0.55f;
// How quickly the inertia speed follows the dragged speed.
constexpr float kVelocityFollow = 10.0f;

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a drag of `overStretching` past the edge moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // The result nears viewSize without reaching it and keeps the sign of the stretch: with a view
  // of 100, a stretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
  return (1.0f - 1.0f / ((Mathf::Abs(overStretching) * kRubberStiffness / viewSize) + 1.0f)) * viewSize *
         Mathf::Sign(overStretching);
}

// A critically damped spring from `current` towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x). With smoothTime 0.1 and deltaTime 0.02, omega is 20, x is 0.4 and decay
  // comes to about 0.67.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetOrAddComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  Rect viewRect = view->rect();
  Vector2 center = viewRect.Center();
  viewBounds_ = Bounds(Vector3(center.x, center.y, 0.0f), Vector3(viewRect.width, viewRect.height, 0.0f));
  RectTransform* c = content.Get();
  if (!c) {
    contentBounds_ = Bounds();
    return;
  }
  Matrix4x4 toView = view->transform()->WorldToLocalMatrix();
  // The limits start inverted, so that the first corner replaces both of them.
  Vector3 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             std::numeric_limits<float>::max());
  Vector3 hi = -lo;
  for (const Vector3& corner : c->GetWorldCorners()) {
    Vector3 p = toView.MultiplyPoint3x4(corner);
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  Bounds b;
  b.SetMinMax(lo, hi);
  // A content smaller than the viewport spans the viewport, placed by the content's pivot, so that
  // clamping keeps it where its pivot puts it.
  Vector3 size = b.Size();
  Vector3 position = b.center;
  Vector2 pivot = c->Pivot();
  Vector3 excess = viewBounds_.Size() - size;
  if (excess.x > 0.0f) {
    // A pivot of 0.5 leaves the centre alone. With a view 100 wide, a content from 60 to 100 and
    // pivot.x 1, excess is 60 and the centre goes from 80 to 50: the box becomes 0 to 100 and
    // keeps its right edge.
    position.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.Size().x;
  }
  if (excess.y > 0.0f) {
    position.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.Size().y;
  }
  contentBounds_ = Bounds(position, size);
}

float ScrollRect::NormalizedOnAxis(int axis) {
  UpdateBounds();
  float contentSize = Axis(contentBounds_.Size(), axis);
  float viewSize = Axis(viewBounds_.Size(), axis);
  float contentMin = Axis(contentBounds_.Min(), axis);
  float viewMin = Axis(viewBounds_.Min(), axis);
  // Nothing is hidden, so the ratio below would divide by zero or by a negative size; the answer
  // is one of the two ends.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of NormalizedOnAxis: it finds where the content's lower edge has to be and shifts
// the anchored position by the difference. value is not clamped, and the horizontal and vertical
// switches are not consulted here.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  float hidden = Axis(contentBounds_.Size(), axis) - Axis(viewBounds_.Size(), axis);
  float wantedMin = Axis(viewBounds_.Min(), axis) - value * hidden;
  Vector2 position = c->AnchoredPosition();
  float moved = Axis(position, axis) + wantedMin - Axis(contentBounds_.Min(), axis);
  if (Mathf::Abs(moved - Axis(position, axis)) <= kPositionEpsilon) return;
  Axis(position, axis) = moved;
  c->SetAnchoredPosition(position);
  // Otherwise a glide under way would carry the content off the position just set.
  Axis(velocity_, axis) = 0.0f;
  UpdateBounds();
}

Vector2 ScrollRect::NormalizedPosition() {
  return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}
void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedOnAxis(value.x, 0);
  SetNormalizedOnAxis(value.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = Axis(contentBounds_.Min(), axis) + Axis(delta, axis);
    float hi = Axis(contentBounds_.Max(), axis) + Axis(delta, axis);
    float minOffset = Axis(viewBounds_.Min(), axis) - lo;
    float maxOffset = Axis(viewBounds_.Max(), axis) - hi;
    // A negative minOffset is a gap at the lower edge, a positive maxOffset one at the upper.
    // UpdateBounds makes the content box at least as large as the viewport, so both can't be open
    // at once. View 0 to 100 and content 10 to 310 give -10, the move that closes the gap.
    if (minOffset < -kOffsetEpsilon)
      Axis(offset, axis) = minOffset;
    else if (maxOffset > kOffsetEpsilon)
      Axis(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 current = c->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position.x == current.x && position.y == current.y) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2::Zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(
      ViewRect(), eventData.position, eventData.PressEventCamera(), pointerStartLocalCursor_);
  // OnDrag works from these start values instead of adding up steps, so the content stays tied to
  // the point where it was grabbed.
  contentStartPosition_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
      !content)
    return;
  Vector2 localCursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                                eventData.PressEventCamera(), localCursor))
    return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  // Past an edge the content follows less and less (elastic) or not at all (clamped).
  Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  // This puts the content exactly on the edge; the elastic case then lets part of the stretch back
  // in. With a view of 200 and a drag 40 past the edge, the content ends about 19.8 past it.
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis)
      if (Axis(offset, axis) != 0.0f)
        Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(viewBounds_.Size(), axis));
  }
  SetContentAnchoredPosition(position);
}

// velocity_ is left as it is, because LateUpdate glides on from it.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // Wheels scroll down with positive values; the UI's y grows upwards.
  delta.y *= -1.0f;
  if (vertical && !horizontal) {
    if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::Start() {
  if (!content) return;
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  UpdateBounds();
  float deltaTime = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::Zero());
  if (!dragging_ && deltaTime > 0.0f && (!(offset == Vector2::Zero()) || !(velocity_ == Vector2::Zero()))) {
    Vector2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Axis(velocity_, axis);
      if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
        // The target is the position with the gap closed. speed carries over from the drag or
        // glide, so the spring takes over without a jolt.
        Axis(position, axis) = SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis),
                                          speed, elasticity, deltaTime);
        if (Mathf::Abs(speed) < kStopSpeed) speed = 0.0f;
      } else if (inertia) {
        // The power makes the slowdown independent of the frame rate: with 0.135, two steps of 0.5
        // s keep about 0.367 each, 0.135 together.
        speed *= std::pow(decelerationRate, deltaTime);
        if (Mathf::Abs(speed) < kStopSpeed) speed = 0.0f;
        Axis(position, axis) += speed * deltaTime;
      } else {
        speed = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && deltaTime > 0.0f) {
    Vector2 dragged = (c->AnchoredPosition() - prevPosition_) / deltaTime;
    // Closes part of the distance to the dragged speed, a fifth at a deltaTime of 0.02, so the
    // speed dies down while the pointer is held still before release. It needs the earlier
    // prevPosition_ and therefore comes before UpdatePrevData.
    velocity_ = Vector2::Lerp(velocity_, dragged, deltaTime * kVelocityFollow);
  }
  if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      c->AnchoredPosition() != prevPosition_) {
    // Recorded before the listeners run: if one of them moves the content, the next LateUpdate
    // sees a difference and reports that too.
    UpdatePrevData();
    onValueChanged.Invoke(NormalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content.Get()) prevPosition_ = c->AnchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

// OnDrag is ignored until a new OnBeginDrag, and no old glide resumes when the component is
// enabled again.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::Zero();
}

}  // namespace engine
