/*
 * Each engine handler method gives Forward the flag of its kind and a lambda that repeats the call
 * on one handler of the target. Drags carry extra state: OnBeginDrag opens one, OnDrag checks
 * before passing a step on that it can still go on, and both that check and OnDisable close it
 * through EndDragEarly. While m_DragEnabled is set a drag is open; dragEndedEarly_ makes OnEndDrag
 * drop the engine's own end of a drag that was already closed.
 */
#include "flow/forward_event.h"

#include <utility>
#include <vector>

#include "engine/core/game_object.h"

// The handlers are gathered before the first call, so one that adds or removes components cannot
// upset the walk over the target's list. Each is then fetched again through its Ref, and one
// destroyed by an earlier handler is skipped.
template <class Handler, class Call>
void ForwardEvent::Forward(bool kindFlag, Call call) {
  if (!forwardAll && !kindFlag) return;
  engine::GameObject* receiver = target.Get();
  if (!receiver) return;
  std::vector<engine::Ref<engine::Component>> handlers;
  for (size_t i = 0; i < receiver->ComponentCount(); ++i) {
    engine::Component* component = receiver->GetComponentAt(i);
    if (dynamic_cast<Handler*>(component)) handlers.emplace_back(component);
  }
  for (const engine::Ref<engine::Component>& handler : handlers)
    if (engine::Component* live = handler.Get()) call(*dynamic_cast<Handler*>(live));
}

void ForwardEvent::OnPointerEnter(engine::PointerEventData& e) {
  Forward<engine::IPointerEnterHandler>(onPointerEnter, [&e](auto& h) { h.OnPointerEnter(e); });
}
void ForwardEvent::OnPointerExit(engine::PointerEventData& e) {
  Forward<engine::IPointerExitHandler>(onPointerExit, [&e](auto& h) { h.OnPointerExit(e); });
}
void ForwardEvent::OnDrop(engine::PointerEventData& e) {
  Forward<engine::IDropHandler>(onDrop, [&e](auto& h) { h.OnDrop(e); });
}
void ForwardEvent::OnPointerDown(engine::PointerEventData& e) {
  Forward<engine::IPointerDownHandler>(onPointerDown, [&e](auto& h) { h.OnPointerDown(e); });
}
void ForwardEvent::OnPointerUp(engine::PointerEventData& e) {
  Forward<engine::IPointerUpHandler>(onPointerUp, [&e](auto& h) { h.OnPointerUp(e); });
}
void ForwardEvent::OnPointerClick(engine::PointerEventData& e) {
  Forward<engine::IPointerClickHandler>(onPointerClick, [&e](auto& h) { h.OnPointerClick(e); });
}
void ForwardEvent::OnSelect(engine::BaseEventData& e) {
  Forward<engine::ISelectHandler>(onSelect, [&e](auto& h) { h.OnSelect(e); });
}
void ForwardEvent::OnDeselect(engine::BaseEventData& e) {
  Forward<engine::IDeselectHandler>(onDeselect, [&e](auto& h) { h.OnDeselect(e); });
}
void ForwardEvent::OnScroll(engine::PointerEventData& e) {
  Forward<engine::IScrollHandler>(onScroll, [&e](auto& h) { h.OnScroll(e); });
}
void ForwardEvent::OnMove(engine::AxisEventData& e) {
  Forward<engine::IMoveHandler>(onMove, [&e](auto& h) { h.OnMove(e); });
}
void ForwardEvent::OnUpdateSelected(engine::BaseEventData& e) {
  Forward<engine::IUpdateSelectedHandler>(onUpdateSelected, [&e](auto& h) { h.OnUpdateSelected(e); });
}
void ForwardEvent::OnInitializePotentialDrag(engine::PointerEventData& e) {
  Forward<engine::IInitializePotentialDragHandler>(onInitializePotentialDrag,
                                                   [&e](auto& h) { h.OnInitializePotentialDrag(e); });
}
void ForwardEvent::OnSubmit(engine::BaseEventData& e) {
  Forward<engine::ISubmitHandler>(onSubmit, [&e](auto& h) { h.OnSubmit(e); });
}
void ForwardEvent::OnCancel(engine::BaseEventData& e) {
  Forward<engine::ICancelHandler>(onCancel, [&e](auto& h) { h.OnCancel(e); });
}

void ForwardEvent::OnBeginDrag(engine::PointerEventData& e) {
  // Kept because OnDisable receives no event of its own and needs one to end the drag with.
  m_DragEventData = e.SharedFromThis();
  m_DragEnabled = true;
  // Clears a mark left by an earlier drag whose engine end-drag never arrived; left set, it would
  // swallow the end of this one.
  dragEndedEarly_ = false;
  Forward<engine::IBeginDragHandler>(onBeginDrag, [&e](auto& h) { h.OnBeginDrag(e); });
}

void ForwardEvent::OnDrag(engine::PointerEventData& e) {
  m_DragEventData = e.SharedFromThis();
  if (!m_DragEnabled) return;
  engine::GameObject* receiver = target.Get();
  // An empty target does not cut the drag short: the drag stays open and Forward does nothing.
  if ((receiver && !receiver->ActiveSelf()) || !IsActiveAndEnabled()) {
    EndDragEarly(e);
    return;
  }
  Forward<engine::IDragHandler>(onDrag, [&e](auto& h) { h.OnDrag(e); });
}

void ForwardEvent::OnEndDrag(engine::PointerEventData& e) {
  m_DragEventData = e.SharedFromThis();
  // Cleared before the handlers run, so a handler that disables this component does not end the
  // drag a second time through OnDisable.
  m_DragEnabled = false;
  // The target already heard the end of this drag when it was cut short.
  if (std::exchange(dragEndedEarly_, false)) return;
  Forward<engine::IEndDragHandler>(onEndDrag, [&e](auto& h) { h.OnEndDrag(e); });
}

void ForwardEvent::OnDisable() {
  if (m_DragEnabled && m_DragEventData) EndDragEarly(*m_DragEventData);
}

void ForwardEvent::EndDragEarly(engine::PointerEventData& e) {
  // OnEndDrag must run before the mark is set, because it tests and clears that mark: set first,
  // it would hold back the very end-drag meant for the target.
  OnEndDrag(e);
  dragEndedEarly_ = true;
}
