#include "foundation/modified_input_module.h"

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
  bool follower = m_FocusedPointer && m_FocusedPointer.get() != &pointerEvent;
  if (!pressed || !follower) {
    StandaloneInputModule::ProcessTouchPress(pointerEvent, pressed, released);
    return;
  }
  // A following finger drags what the leading finger drags, without a potential drag of its own.
  BeginPress(pointerEvent, true);
  pointerEvent.pointerDrag = m_FocusedPointer->pointerDrag;
  inputPointerEvent_ = pointerEvent.SharedFromThis();
  StandaloneInputModule::ProcessTouchPress(pointerEvent, false, released);
}
