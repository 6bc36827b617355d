#pragma once
// A seed pack of the farm: held over a pit that can be sown it tips over by itself and, after
// `dur` seconds over the pit, sows it with its seed kind; away from pits it tips back upright.
// Held over several pits it sows them one after another.

#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Transform;
}

namespace Runtime::P103 {

class PitController;

class CustomActionAfterDragSeedPack : public Sandbox::SandboxMonoBehaviour,
                                      public Sandbox::ICustomActionDrag,
                                      public Sandbox::ICustomActionContact {
 public:
  // Settings of the template.
  int index = 0;
  float dur = 0.25f;
  engine::Ref<engine::Transform> pack;
  float angle = 30.0f;

  void Update() override;

  void StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;

  PitController* target() const { return _pit.Get(); }
  float counting() const { return _counting; }
  size_t cachedPits() const { return _cachePits.size(); }
  // The pack's tilt about the depth axis, in degrees.
  float Tilt() const;

  template <class V>
  void VisitFields(V& v) {
    v("index", index);
    v("dur", dur);
    v("pack", pack);
    v("angle", angle);
  }

 private:
  void Retarget();
  void SetTilt(float degrees);
  static PitController* PitOfReceiver(Sandbox::SandboxSlot* receiver);

  float _counting = 0.0f;
  engine::Ref<PitController> _pit;
  std::vector<engine::Ref<PitController>> _cachePits;
};

}  // namespace Runtime::P103
