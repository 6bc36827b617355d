#pragma once
// A gift bag from the packing table: it keeps the wrapped object hidden in its container, and a tap
// (not while it lies on the packing table) pops it open: the object comes out, into the hand of the
// doll holding the bag when it can be held, and the bag is gone, or packed back onto its content
// when the designers put it in the scene.

#include <vector>
#include <string>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterClickGiftBag : public Sandbox::SandboxMonoBehaviour,
                                      public Sandbox::ICustomActionAfterPlace,
                                      public IPrefabRequiredAssets {
 public:
  static constexpr const char* kPackingTableVariety = "PackingTable";
  static constexpr const char* kPopSound = "Common_Pop";

  engine::Ref<Sandbox::SandboxObject> sandObj;
  engine::Ref<Sandbox::SandboxSlot> main;
  engine::Ref<Sandbox::SandboxSlot> container;

  bool isOpened() const { return _opened; }
  // The tap on `main`.
  void Open();

  void LateUpdate() override;
  void OnDestroy() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("sandObj", sandObj);
    v("main", main);
    v("container", container);
  }

 private:
  int _listener = 0;
  bool _opened = false;
};
