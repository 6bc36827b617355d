#pragma once
// The sweets factory's conveyor belt: an object placed on it is checked for size (a sticking,
// too tall or too wide object falls below the belt), snapped to the belt's line and carried along
// it to the packing machine at constant speed. Every fifth frame the riders get their drawing
// order from where they stand and are saved, so a scene left mid-ride restores them close to where
// they were and they ride on.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/physics2d/edge_collider2d.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

class PackCake;

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterPlaceBelt : public Sandbox::SandboxMonoBehaviour,
                                   public Sandbox::ICustomActionAfterPlace,
                                   public Sandbox::IChildrenBehaviourStatusChanged {
 public:
  static constexpr const char* kRideSuffix = "BeltMove";
  static constexpr int kPassFrames = 5;

  float speed = 1.0f;
  engine::Ref<engine::EdgeCollider2D> PlaceCollider;
  engine::Ref<Sandbox::SandboxSlot> Container;
  engine::Ref<PackCake> PackingMachine;
  float maxhigh = 0.0f;
  float maxweight = 0.0f;
  engine::Ref<Sandbox::SandboxObject> thisobj;

  // The measuring box of the latest size check.
  engine::Bounds TotalBounds;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  using engine::Behaviour::Start;
  void Start(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
             Sandbox::SandboxBehaviour* behaviour) override;
  void End(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  // True when the object may not ride: it sticks, or it measures taller than maxhigh or wider than
  // maxweight (equal passes).
  bool CanNotPlaceBelt(Sandbox::SandboxObject* giver);
  // The ride's tween id: the instance number and "BeltMove".
  static std::string RideId(const Sandbox::SandboxObject* giver);
  // The order of a rider at world (x, y): trunc(|x / y * 10|) - trunc(y * 1000), the first term 0
  // at y = 0.
  static int32_t RiderOrder(float x, float y);

  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("speed", speed);
    v("PlaceCollider", PlaceCollider);
    v("Container", Container);
    v("PackingMachine", PackingMachine);
    v("maxhigh", maxhigh);
    v("maxweight", maxweight);
    v("thisobj", thisobj);
  }

 private:
  void JudgePos(Sandbox::SandboxObject* giver);
  void Refuse(Sandbox::SandboxObject* giver);
};
