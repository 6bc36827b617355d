#pragma once
// The pet sketch: a drawing of one kind of pet; a tap on it looks for a pet of that kind in the
// scene (the last one listed) and does nothing visible with it.

#include <string>

#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustumActionPetSketch : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag {
 public:
  // Setting: the kind of pet drawn.
  std::string petKey;

  void Start() override;
  // The pet of the sketch's kind found by a tap; none when the scene has none.
  Sandbox::SandboxObject* FindEgg();
  void ScrollScrollRectToObject(Sandbox::SandboxObject*) {}
  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("petKey", petKey);
  }
};
