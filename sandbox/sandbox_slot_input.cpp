#include "sandbox/sandbox_slot.h"

// The slot's share of the drag and click input: the wiring of a main slot's drag gesture and of
// a slot's click receiver. Until the input receivers are built, the click wiring only marks the
// slot as wired and a main slot's drag gesture is not wired.

namespace Sandbox {

void SandboxSlot::CheckAddClickTrigger() {
  if (_isAddedClickTrigger) return;
  _isAddedClickTrigger = true;
}

void SandboxSlot::WireMainSlotDrag() {}

}  // namespace Sandbox
