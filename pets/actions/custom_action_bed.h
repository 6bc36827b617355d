#pragma once
// A bed: the quilt lies flat or is drawn over the sleepers, and a doll placed onto the bed sleeps
// as in it.

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"

namespace Sandbox {

class CustomActionBed : public engine::Behaviour, public ICustomActionAfterPlace {
 public:
  // Holds "Quilt" (lying flat) and "QuiltFold" (drawn over a sleeper).
  engine::Ref<engine::Transform> QuiltRoot;

  // The objects held by the bed slots of the bed's sandbox object; 0 without one.
  int32_t SleepCount() const { return SleepCountExcept(nullptr); }
  // The same without `leaving`: an end hook may run before the bed's slot lets its sleeper go.
  int32_t SleepCountExcept(const SandboxObject* leaving) const;
  // Shows the drawn quilt (true) or the flat one; nothing without a quilt.
  void ShowQuiltFolded(bool folded);

  // The placed object's sleep hooks run as if it had been put into the bed.
  void StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("QuiltRoot", QuiltRoot);
  }
};

}  // namespace Sandbox
