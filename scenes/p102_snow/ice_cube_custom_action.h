#pragma once
// An ice cube with a frozen object hidden inside: it floats in the ice hole until the child drags
// it out; then a tap cracks it, the cube is gone for good and the object falls free. A cube whose
// record does not say it was taken out floats in the hole again when the scene comes back.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class IceCubeCustomAction : public Sandbox::SandboxMonoBehaviour,
                            public Sandbox::ICustomActionDrag,
                            public Sandbox::ICustomActionAfterPlace,
                            public Sandbox::IObjectSerializable,
                            public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "IceCubeCustomAction";
  static constexpr const char* kStatusSuffix = "_iceCubeStatus";
  static constexpr const char* kSmashIceParticle = "Particles/Prefabs/p102/P102_SmashIce.prefab";
  static constexpr const char* kCrackSound = "P102Ice_IceCrack";

  // The running bobbing routine (on the cube's object) and the cube's water wave, set by the hole.
  engine::RoutineHandle upNdown;
  engine::Ref<engine::GameObject> waterWaveGo;

  Sandbox::SandboxSlot* slot() const;
  // The slot that holds the frozen object: "Container" under the main slot's object.
  Sandbox::SandboxSlot* ContainerSlot();
  bool clickable() const { return _clickable; }
  // "<main slot>_IceCubeCustomAction_iceCubeStatus".
  std::string SaveKey() const;

  // Puts the cube into the scene's ice hole to float and bob on a wave of its own.
  void PlaceIceCube();
  // A tap on the cube: once it was taken out, it cracks and lets the frozen object fall.
  void Crack();

  void Awake() override;
  void Start() override;
  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V&) {}

 private:
  // A cube may come back before the hole it floats in: it waits for the hole, a few frames at most.
  engine::Routine FloatOnceTheHoleIsBack();

 private:
  engine::Ref<Sandbox::SandboxObject> obj;
  engine::Ref<Sandbox::SandboxSlot> container;
  bool _clickable = false;
};
