/*
 * Forwards drag events to the scroll view that was set beforehand or found in Awake, and passes
 * nothing on if there is none. m_DragEnabled holds back the remaining moves of a drag once either
 * side was disabled.
 */
#include "flow/drag_scroll_rect.h"

#include "engine/ui/scroll_rect.h"

void DragScrollRect::Awake() {
  if (!scrollRect) scrollRect = GetComponentInParent<engine::ScrollRect>();
}

void DragScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
  // Clears the cut-off an earlier drag may have left.
  m_DragEnabled = true;
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->OnBeginDrag(eventData);
}

void DragScrollRect::OnDrag(engine::PointerEventData& eventData) {
  if (!m_DragEnabled) return;
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  // A scroll view switched off mid-drag gets no more of it, and no end-drag either.
  if (!scroll->IsActiveAndEnabled() || !IsActiveAndEnabled()) {
    m_DragEnabled = false;
    return;
  }
  scroll->OnDrag(eventData);
}

void DragScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->OnEndDrag(eventData);
}
