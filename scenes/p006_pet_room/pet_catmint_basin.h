#pragma once
// The catmint basin: every tap makes a new catmint piece that falls out of it, up to ten pieces out
// at once across all the scene's basins; a catmint put into a basin is taken back.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class PetCatmintBasin : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr int32_t kMaxOut = 10;
  // Pieces made by any basin and not taken back; zero again whenever a basin starts.
  static inline int32_t CatmintBasinCount = 0;

  // Setting: the content path of the template a tap makes a copy of.
  std::string foodPrefab;

  void Start() override;
  void OnClick();
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("foodPrefab", foodPrefab);
  }

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _mainSlot;
};
