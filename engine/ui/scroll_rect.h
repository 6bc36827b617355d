#pragma once
// A scroll view: its content rectangle moves inside its viewport, dragged by a pointer or
// scrolled by the mouse wheel, along the axes it allows. Past the viewport's edges the content
// moves freely, springs back (elastic) or stops (clamped); let go, it glides on and slows down.
//
// The normalised position is 0 to 1 per axis: 0 shows the content's left or bottom edge, 1 its
// right or top edge. Listeners of onValueChanged get it once per frame in which the content or
// the viewport moved or changed size.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  // The visible area; the scroll view's own rectangle when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes back into the viewport
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed kept after one second
  float scrollSensitivity = 1.0f;
  Event<Vector2> onValueChanged;

  template <class V>
  void VisitFields(V& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
    v("elasticity", elasticity);
    v("inertia", inertia);
    v("decelerationRate", decelerationRate);
    v("scrollSensitivity", scrollSensitivity);
  }

  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 value);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2::Zero(); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

  // The rectangle the content scrolls in: the viewport, else the scroll view's own.
  RectTransform* ViewRect() const;

 private:
  // The viewport's box and the content's box in the viewport's local space; a content smaller than
  // the viewport counts as the viewport's size around its pivot.
  void UpdateBounds();
  float NormalizedOnAxis(int axis);
  void SetNormalizedOnAxis(float value, int axis);
  // How far the content, moved by `delta`, would have to move back to stay in the viewport.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void UpdatePrevData();

  Bounds viewBounds_;
  Bounds contentBounds_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Bounds prevContentBounds_;
  Bounds prevViewBounds_;
};

}  // namespace engine
