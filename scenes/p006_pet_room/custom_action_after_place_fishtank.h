#pragma once
// The fish tank: whatever is placed into it bobs up and down on the water, and it passes its start
// and end on to the entering object's own fish-tank hooks (dolls, pets and animals react their own
// way, a burning candle goes out). It saves nothing of its own.

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/water_bobbing.h"

class CustomActionAfterPlaceFishtank : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kLivelySound = "P006PetRoom_bubble";
  static constexpr const char* kPlainSound = "Common_FallInto_Water";

  void Start() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  const WaterBobbing::Objects& upDownObjects() const { return _upDownObjects; }
  // The sound of an object falling in: a doll, an animal or a hatched pet sounds alive.
  static const char* EntrySound(const Sandbox::SandboxObject& giver);

  template <class V>
  void VisitFields(V&) {}

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  WaterBobbing::Objects _upDownObjects;
};
