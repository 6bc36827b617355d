#pragma once
// Slots of one object of which only one is used at a time (the places of a bench, the hooks of a
// rack): while one holds something the others are hidden; they come back when it is empty again.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

class CustomActionSlotsMutex : public engine::Behaviour, public ICustomActionAfterPlace, public ICustomActionSit {
 public:
  std::vector<engine::Ref<SandboxSlot>> slots;

  void Awake() override;
  void StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EnterCustomActionSit(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  void StartCustomActionSit(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionSit(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("slots", slots);
  }

 private:
  bool IsOwn(const SandboxSlot* receiver) const;
  bool IsListed(const SandboxSlot* receiver) const;
  // Shows only `used` of the listed slots.
  void ShowOnly(const SandboxSlot* used);
  // Shows every listed slot again once `receiver` holds nothing but the leaving giver, after a
  // behaviour that had started.
  void ShowAllWhenEmpty(const SandboxSlot* receiver, const SandboxObject* giver, const SandboxBehaviour* behaviour);

  engine::Ref<SandboxObject> _sandboxObject;
};

}  // namespace Sandbox
