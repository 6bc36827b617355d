/*
 * Keeps the current and previous press targets, and finds event cameras through the raycasters
 * stored in the hits.
 */
#include "engine/ui/pointer_event_data.h"

#include "engine/ui/base_raycaster.h"

namespace engine {

void PointerEventData::SetPointerPress(GameObject* press) {
  // Without this return, setting the same object twice would overwrite the earlier press in
  // lastPress_.
  if (pointerPress_.Get() == press) return;
  lastPress_ = pointerPress_;
  pointerPress_ = press;
}

IScreenCamera* PointerEventData::EnterEventCamera() const {
  BaseRaycaster* module = pointerCurrentRaycast.module.Get();
  return module ? module->EventCamera() : nullptr;
}

IScreenCamera* PointerEventData::PressEventCamera() const {
  BaseRaycaster* module = pointerPressRaycast.module.Get();
  return module ? module->EventCamera() : nullptr;
}

}  // namespace engine
