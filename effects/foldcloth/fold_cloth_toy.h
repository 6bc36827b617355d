#pragma once
// A garment toy that folds with its fold players (`AnimatedMeshAnimator` below it). On the garment,
// a drag unfolds it: it hangs flat from the finger. On a shelf, a garment landing in one of the
// shelf's slots folds itself back up; one that already lies folded (as its template has it, or as
// it is restored in place) stays as it is.

#include "engine/core/behaviour.h"
#include "sandbox/i_behaviour_hooks.h"

namespace OSTREL::PointCache {

class FoldClothToy : public engine::Behaviour,
                     public Sandbox::ICustomActionDrag,
                     public Sandbox::ICustomActionAfterPlace {
 public:
  // The dragged object (the giver) unfolds.
  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  // The object placed in this one's slot (the giver) folds.
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};

}  // namespace OSTREL::PointCache
