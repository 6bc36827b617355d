#pragma once
// A draggable interface element that snaps to the nearest edge of its parent when released.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class FloatingGraphic : public engine::Behaviour,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IInitializePotentialDragHandler {
 public:
  using AdhereAction = std::function<void(engine::RectTransform*)>;

  AdhereAction OnAdhereLeft;
  AdhereAction OnAdhereRight;
  AdhereAction OnAdhereUp;
  AdhereAction OnAdhereDown;
  std::function<void(engine::PointerEventData&)> OnPotentialDrag;
  // Shifts of the snap lines: x the left one, y the top one, z the right one, w the bottom one.
  engine::Vector4 offset;

  engine::RectTransform* rectTransform();
  // Snaps to the nearer of the closest side line and the closest top or bottom line.
  void AdhereEdge();
  // Waits a frame, then puts the element at target and calls callback.
  engine::Routine Move(engine::Vector2 target, AdhereAction callback);

  void Start() override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;

  template <class V>
  void VisitFields(V& v) {
    v("offset", offset);
  }

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Canvas> _canvas;
};
