/*
 * Ties a container type set in the template to one sound and one particle. The particle paths are
 * shared by the asset list and the playing code, so a changed path stays the same in both.
 */
#pragma once
// The farm's flower pot and vase: a flower put in plays the container's sound and particle.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Transform;
}

class CustomActionAfterPlaceFlower : public Sandbox::SandboxMonoBehaviour,
                                     public Sandbox::ICustomActionAfterPlace,
                                     public IPrefabRequiredAssets {
 public:
  // None is the default and makes placing silent, so a template has to choose Pot or Vase to get
  // an effect.
  enum class ContainerType : int32_t { None = 0, Pot = 1, Vase = 2 };
  static constexpr const char* kPotParticle = "Particles/Prefabs/P103/P103_Flowerpot.prefab";
  static constexpr const char* kVaseParticle = "Particles/Prefabs/P103/P103_Vase.prefab";
  static constexpr const char* kPotSound = "P103Planting_FlowerPot";
  static constexpr const char* kVaseSound = "P103Planting_FlowerVase";

  // Settings of the template.
  ContainerType type = ContainerType::None;
  // Just its local position is read, as the offset of the particle from this component's
  // transform.
  engine::Ref<engine::Transform> parPos;
  int sortingLayer = 50;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // A setting left out here never reaches the visitor.
  template <class V>
  void VisitFields(V& v) {
    v("type", type);
    v("parPos", parPos);
    v("sortingLayer", sortingLayer);
  }
};
