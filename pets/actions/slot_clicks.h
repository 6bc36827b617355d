#pragma once
// The click wiring of the tap actions: a component on a slot's scene object hears the slot's taps
// for its lifetime.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

class SlotClicks {
 public:
  // Calls `self->OnClick()` on every tap of the slot on self's scene object while self lives; the
  // slot, or none (logged under `tag`) when the object has none.
  template <class T>
  static SandboxSlot* Listen(T* self, const char* tag) {
    SandboxSlot* slot = self->template GetComponent<SandboxSlot>();
    ENGINE_FAIL_COND_V_MSG(slot == nullptr, nullptr, tag, "no SandboxSlot on " + self->gameObject()->Name());
    engine::Ref<T> ref = self;
    slot->onClick().AddListener([ref] {
      if (T* listener = ref.Get()) listener->OnClick();
    });
    return slot;
  }
};

}  // namespace Sandbox
