#pragma once
// The dispenser box of plastic bags: an empty bag put in vanishes into the box's stack, a bag with
// something in it falls out below the box; the stack shows while the box holds a bag, and pulling
// a bag out rustles.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterPlacePlasticBagBox : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kBagContainer = "Container";
  // How far below the box a refused bag is let go.
  static constexpr float kRefuseDrop = 1.0f;

  engine::Ref<Sandbox::SandboxSlot> Container;
  std::vector<engine::Ref<engine::GameObject>> Parts;
  std::string soundEvent;

  void Start() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("Container", Container);
    v("Parts", Parts);
    v("soundEvent", soundEvent);
  }

 private:
  // The stack shows while the box holds a bag other than `leaving`.
  void UpdateStack(const Sandbox::SandboxObject* leaving = nullptr);

  engine::Ref<Sandbox::SandboxSlot> _mainSlot;
};
