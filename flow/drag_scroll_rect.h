#pragma once
// Passes the drags of a UI element on to the scroll view it sits in, so that a drag that starts
// on a button inside a list scrolls the list.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"

class DragScrollRect : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  // The nearest scroll view on the object or its ancestors when not set.
  engine::Ref<engine::ScrollRect> scrollRect;

  template <class V>
  void VisitFields(V& v) {
    v("scrollRect", scrollRect);
  }

  void Awake() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  bool m_DragEnabled = true;
};
