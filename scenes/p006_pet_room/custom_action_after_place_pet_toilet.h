#pragma once
// The pet toilet: a pet or animal placed on it relieves itself (its own droppings hooks), and the
// toilet chooses where each dropping lands, across its width between its floor marker and the
// animal's height.

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionAfterPlacePetToilet : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  // Settings: the markers of the dropping area.
  engine::Ref<engine::Transform> shitTsLeft;
  engine::Ref<engine::Transform> shitTsRight;
  engine::Ref<engine::Transform> shitTsDown;
  engine::Ref<engine::Transform> shitTsUp;

  // A world position for a new dropping left by an animal at `animalPosition`; z is 0.
  engine::Vector3 GetRandomShitPos(engine::Vector3 animalPosition) const;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("shitTsLeft", shitTsLeft);
    v("shitTsRight", shitTsRight);
    v("shitTsDown", shitTsDown);
    v("shitTsUp", shitTsUp);
  }
};
