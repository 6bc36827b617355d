#pragma once
// A bath bomb: the colours it swirls into the wash basin's water, in order, and the picture that
// floats up on the water as it dissolves (none: the basin fills with bubbles instead).

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class BathBall : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace, public IPrefabRequiredAssets {
 public:
  std::vector<engine::Color> colors;
  std::string picPath;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override { assets.push_back(picPath); }

  template <class V>
  void VisitFields(V& v) {
    v("colors", colors);
    v("picPath", picPath);
  }
};

// The path a bath bomb takes through the water, in world positions.
class WashBasinHelper : public Sandbox::SandboxMonoBehaviour {
 public:
  std::vector<engine::Vector3> pos;

  template <class V>
  void VisitFields(V& v) {
    v("pos", pos);
  }
};
