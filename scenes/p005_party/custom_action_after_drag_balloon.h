#pragma once
// The party balloon bunch: each balloon stands on a spring stick that bends while the bunch is
// dragged, and the sticks freeze while the bunch lies out of view (the bunch is a renderer clipper
// with the rectangle of its main slot's collider). The balloons themselves pop (ClickSlotBalloon).
// Nothing is saved.

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_renderer_clipper.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "scenes/shared/hard_stick.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterDragBalloon : public Sandbox::SandboxMonoBehaviour,
                                     public Sandbox::ICustomActionDrag,
                                     public Sandbox::IRendererClipper {
 public:
  // The sticks of the balloons still there.
  std::vector<engine::Ref<HardStick>> Sticks;

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  engine::Rect GetRendererRect() override;
  void Cull(const engine::Rect& clipRect, bool validRect) override;

  // A popped balloon's stick reacts no more.
  void RemoveStick(const HardStick* stick);
  Sandbox::SandboxSlot* mainSlot() const { return slot.Get(); }
  Sandbox::SandboxObject* sandboxObject() const { return _sandboxObject.Get(); }

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("Sticks", Sticks);
  }

 private:
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<engine::Collider2D> _collider;
  bool _registered = false;
};
