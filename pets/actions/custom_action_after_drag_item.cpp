#include "pets/actions/custom_action_after_drag_item.h"

namespace Sandbox {

namespace {

// Empties the notice before calling it, so a listener may arm it again for the next time.
void FireOnce(engine::Event<SandboxObject*>& notice, SandboxObject* giver) {
  if (notice.Count() == 0) return;
  engine::Event<SandboxObject*> armed = std::move(notice);
  notice.Clear();
  armed.Invoke(giver);
}

}  // namespace

void CustomActionAfterDragItem::StartCustomActionDrag(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  FireOnce(onFirstStartDrag, giver);
}

void CustomActionAfterDragItem::EndCustomActionDrag(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  FireOnce(onFirstEndDrag, giver);
}

void CustomActionAfterDragItem::StartCustomActionAfterGround(SandboxSlot*, SandboxObject* giver, SandboxBehaviour*) {
  FireOnce(onFirstStartGround, giver);
}

}  // namespace Sandbox
