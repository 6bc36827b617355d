#pragma once
// The tray stand: it shows a pile of trays (or, for cake trays, a pile of cake trays) only while no
// tray lies on it.

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterPlacePiledTray : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kTrayVariety = "Tray";
  static constexpr const char* kCakeTraySubvariety = "151caketray";

  engine::Ref<Sandbox::SandboxSlot> PlateSlot;
  engine::Ref<Sandbox::SandboxSlot> ContainerSlot;

  void Awake() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("PlateSlot", PlateSlot);
    v("ContainerSlot", ContainerSlot);
  }

 private:
  // The pile the giver covers, when it lies on the stand itself.
  Sandbox::SandboxSlot* PileFor(const Sandbox::SandboxSlot* receiver, const Sandbox::SandboxObject* giver) const;

  engine::Ref<Sandbox::SandboxObject> _sandObj;
};
