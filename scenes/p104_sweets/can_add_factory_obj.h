#pragma once
// On every factory food (cake, cream, fruit): counts the factory cakes for the dispenser and
// remembers whether the child has dragged the food, which the cream pipes ask before topping it.

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
}

class CanAddFactoryObj : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag {
 public:
  bool CanAddCream = false;

  // Marks the dragged food and every food it carries through foods, recursively.
  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  static void MarkHandled(Sandbox::SandboxObject* food);

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("CanAddCream", CanAddCream);
  }

 private:
  // A cake subtracts from the count only when it was counted.
  bool _counted = false;
};

// The drag hooks of a factory food that do nothing of their own.
class CustomActionDragFactoryObj : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionDrag {
 public:
  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V&) {}
};
