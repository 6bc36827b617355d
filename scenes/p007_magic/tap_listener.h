#pragma once
// The magic room's tapped toys listen to their slot's taps for as long as the toy lives.

#include "engine/core/ref.h"
#include "sandbox/sandbox_slot.h"

namespace P007Taps {

// Calls `toy`'s `onTap` at each tap on `slot` while the toy lives; nothing without a slot.
template <class T>
void Listen(Sandbox::SandboxSlot* slot, T* toy, void (T::*onTap)()) {
  if (slot == nullptr || toy == nullptr) return;
  engine::Ref<T> self(toy);
  slot->onClick().AddListener([self, onTap] {
    if (T* live = self.Get()) (live->*onTap)();
  });
}

}  // namespace P007Taps
