#include "foundation/modified_input_module.h"

#include "engine/ui/execute_events.h"

using engine::ExecuteEvents;
using engine::PointerEventData;

void ModifiedInputModule::DeactivateModule() {
  StandaloneInputModule::DeactivateModule();
  // The records are gone with the selection; a finger that lifts later must not stay the leader.
  m_FocusedPointer.reset();
}

bool ModifiedInputModule::ProcessTouchEvents() {
  engine::BaseInput* input = GetInput();
  int count = input->TouchCount();
  for (int i = 0; i < count; ++i) {
    engine::Touch touch = input->GetTouch(i);
    if (touch.type == engine::TouchType::Indirect) continue;
    bool pressed = false, released = false;
    PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
    // Held while the record may be removed below.
    std::shared_ptr<PointerEventData> keep = pointer.SharedFromThis();
    // Focus is taken only at a press, and never by a tap that ends in the frame it began.
    if (!m_FocusedPointer && pressed && !released)
      m_FocusedPointer = keep;
    else if (m_FocusedPointer && m_FocusedPointer != keep)
      pointer.pointerCurrentRaycast = m_FocusedPointer->pointerCurrentRaycast;
    ProcessTouchPress(pointer, pressed, released);
    if (released) {
      if (m_FocusedPointer == keep) m_FocusedPointer.reset();
      RemovePointerData(pointer);
    } else {
      ProcessMove(pointer);
      ProcessDrag(pointer);
    }
  }
  return count > 0;
}

void ModifiedInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released) {
  engine::GameObject* currentOverGo = pointerEvent.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    BeginPress(pointerEvent, true);
    if (m_FocusedPointer && m_FocusedPointer.get() != &pointerEvent) {
      // A following finger drags what the leading finger drags, without a drag of its own.
      pointerEvent.pointerDrag = m_FocusedPointer->pointerDrag;
    } else {
      pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<engine::IDragHandler>(currentOverGo);
      if (pointerEvent.pointerDrag)
        ExecuteEvents::Execute(pointerEvent.pointerDrag.Get(), pointerEvent,
                               ExecuteEvents::initializePotentialDrag);
    }
    inputPointerEvent_ = pointerEvent.SharedFromThis();
  }
  if (released) {
    EndPress(pointerEvent, currentOverGo);
    ExecuteEvents::ExecuteHierarchy(pointerEvent.pointerEnter.Get(), pointerEvent,
                                    ExecuteEvents::pointerExitHandler);
    pointerEvent.pointerEnter.Reset();
    inputPointerEvent_ = pointerEvent.SharedFromThis();
  }
}
